<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Access</name>
    <message>
        <source>column %1</source>
        <translation>kolumn %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rad %1</translation>
    </message>
    <message>
        <source>Place spider</source>
        <extracomment>The action an assistive tool offers on an empty cell.</extracomment>
        <translation>Placera spindel</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Game Analysis</source>
        <translation>Partianalys</translation>
    </message>
    <message>
        <source>Analysing the game...</source>
        <translation>Partiet analyseras...</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The progress bar&apos;s text: %v the positions analysed so far, %m all of them.</extracomment>
        <translation>%v av %m ställningar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>move %1, %2 at %3: cost 1 spider; best was %4</source>
        <extracomment>One of the costliest moves: its number, the side, the cell it filled and the best cell instead.</extracomment>
        <translation>drag %1, %2 på %3: kostade 1 spindel; bäst var %4</translation>
    </message>
    <message numerus="yes">
        <source>move %1, %2 at %3: cost %n spiders; best was %4</source>
        <translation>
            <numerusform>drag %1, %2 på %3: kostade %n spindel; bäst var %4</numerusform>
            <numerusform>drag %1, %2 på %3: kostade %n spindlar; bäst var %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 made no costly move</source>
        <translation>%1 gjorde inget dyrt drag</translation>
    </message>
    <message>
        <source>Costliest moves</source>
        <translation>Dyraste dragen</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <translation>Partiet slutade oavgjort.</translation>
    </message>
    <message>
        <source>Yellow won by 1 spider.</source>
        <translation>Gul vann med 1 spindel.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow won by %n spiders.</source>
        <translation>
            <numerusform>Gul vann med %n spindel.</numerusform>
            <numerusform>Gul vann med %n spindlar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red won by 1 spider.</source>
        <translation>Röd vann med 1 spindel.</translation>
    </message>
    <message numerus="yes">
        <source>Red won by %n spiders.</source>
        <translation>
            <numerusform>Röd vann med %n spindel.</numerusform>
            <numerusform>Röd vann med %n spindlar.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, the game ends in a draw.</source>
        <translation>Med bästa spel från det sista draget slutar partiet oavgjort.</translation>
    </message>
    <message>
        <source>With best play from the last move on, Yellow wins by 1 spider.</source>
        <translation>Med bästa spel från det sista draget vinner Gul med 1 spindel.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Yellow wins by %n spiders.</source>
        <translation>
            <numerusform>Med bästa spel från det sista draget vinner Gul med %n spindel.</numerusform>
            <numerusform>Med bästa spel från det sista draget vinner Gul med %n spindlar.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, Red wins by 1 spider.</source>
        <translation>Med bästa spel från det sista draget vinner Röd med 1 spindel.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Red wins by %n spiders.</source>
        <translation>
            <numerusform>Med bästa spel från det sista draget vinner Röd med %n spindel.</numerusform>
            <numerusform>Med bästa spel från det sista draget vinner Röd med %n spindlar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>Alla värden är exakta.</translation>
    </message>
    <message>
        <source>Every value is an estimate.</source>
        <translation>Alla värden är uppskattningar.</translation>
    </message>
    <message>
        <source>From move %1 on every value is exact.</source>
        <translation>Från drag %1 är alla värden exakta.</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>Analysen avbröts.</translation>
    </message>
    <message>
        <source>The game changed, so its analysis stopped. Choose Analyse Game to analyse the game as it is now.</source>
        <translation>Partiet ändrades, så dess analys stoppades. Välj ”Analysera parti” för att analysera partiet som det är nu.</translation>
    </message>
    <message>
        <source>There is not enough memory to analyse the game.</source>
        <translation>Det finns inte tillräckligt med minne för att analysera partiet.</translation>
    </message>
    <message>
        <source>The game has changed since this analysis. Choose Analyse Game to analyse it as it is now.</source>
        <translation>Partiet har ändrats sedan den här analysen. Välj ”Analysera parti” för att analysera det som det är nu.</translation>
    </message>
    <message>
        <source>Yellow&apos;s expected margin after each move</source>
        <translation>Guls förväntade marginal efter varje drag</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The moves plotted, then how many of their points are exact.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 drag</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n drag</numerusform>
            <numerusform>%n drag</numerusform>
        </translation>
    </message>
    <message>
        <source>1 exact point</source>
        <translation>1 exakt punkt</translation>
    </message>
    <message numerus="yes">
        <source>%n exact points</source>
        <translation>
            <numerusform>%n exakt punkt</numerusform>
            <numerusform>%n exakta punkter</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; highest %2 after move %3, lowest %4 after move %5. The list of costliest moves names the worst moves.</source>
        <translation>%1; högst %2 efter drag %3, lägst %4 efter drag %5. Listan över de dyraste dragen visar de sämsta dragen.</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>uppskattning</translation>
    </message>
    <message>
        <source>costly move</source>
        <translation>dyrt drag</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, exact</source>
        <translation>Efter drag %1, %2 på %3: Guls marginal %4, exakt</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, estimated</source>
        <translation>Efter drag %1, %2 på %3: Guls marginal %4, uppskattad</translation>
    </message>
    <message>
        <source>+%1</source>
        <comment>a margin above zero</comment>
        <translation>+%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2 (see %1 --help)</source>
        <translation>%1: %2 (se %1 --help)</translation>
    </message>
    <message>
        <source>The nearest-neighbour spider game: two people at one window, or one person against the computer.
The choices given here hold for this run only; the Play menu changes them for the next games
and remembers them. A file named opens the game record it holds.</source>
        <translation>Spindelspelet om närmaste grannar: två personer vid ett fönster, eller en person mot datorn.
Valen som görs här gäller bara den här körningen; menyn Spela ändrar dem för kommande partier
och kommer ihåg dem. En angiven fil öppnas som partifil.</translation>
    </message>
    <message>
        <source>The side the computer plays: red, yellow, or none for two people.</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>Sidan som datorn spelar: red (Röd), yellow (Gul) eller none för två personer.</translation>
    </message>
    <message>
        <source>side</source>
        <extracomment>The value of --computer, as the help shows it: --computer &lt;side&gt;.</extracomment>
        <translation>sida</translation>
    </message>
    <message>
        <source>The computer&apos;s strength: easy, medium or hard.</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>Datorns svårighetsgrad: easy (Lätt), medium (Medel) eller hard (Svår).</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value of --level, as the help shows it: --level &lt;level&gt;.</extracomment>
        <translation>svårighetsgrad</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Visa den här hjälpen och avsluta.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Visa versionen och avsluta.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The argument&apos;s name in the help&apos;s list of arguments.</extracomment>
        <translation>fil</translation>
    </message>
    <message>
        <source>A game record to open, as the Game menu&apos;s Save Game writes.</source>
        <translation>En partifil att öppna, som Spara parti i menyn Parti skriver den.</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The argument as the help&apos;s usage line shows it.</extracomment>
        <translation>[fil]</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>värde saknas efter &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>okänd flagga %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>oväntat argument %1</translation>
    </message>
    <message>
        <source>--computer takes red, yellow or none, not %1</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>--computer tar red, yellow eller none, inte %1</translation>
    </message>
    <message>
        <source>--level takes easy, medium or hard, not %1</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>--level tar easy, medium eller hard, inte %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]
</source>
        <extracomment>The help&apos;s first line; &quot;[file]&quot; as given for the argument above.</extracomment>
        <translation>Användning: %1 [flaggor] [fil]
</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>The text is not valid UTF-8 here.</source>
        <translation>Texten är inte giltig UTF-8 här.</translation>
    </message>
    <message>
        <source>A carriage return stands here without a line feed.</source>
        <translation>Här står en vagnretur utan radmatning.</translation>
    </message>
    <message>
        <source>The move number %1. is not followed by its move.</source>
        <translation>Dragnumret %1. följs inte av sitt drag.</translation>
    </message>
    <message>
        <source>“%1” is neither a move nor a move number such as “12.”.</source>
        <translation>”%1” är varken ett drag eller ett dragnummer som ”12.”.</translation>
    </message>
    <message>
        <source>The move number %1. stands before move %2.</source>
        <translation>Dragnumret %1. står före drag %2.</translation>
    </message>
    <message>
        <source>Moves are written in lower case: %1, not %2.</source>
        <translation>Drag skrivs med små bokstäver: %1, inte %2.</translation>
    </message>
    <message>
        <source>“%1” is not a cell of the board: the columns run from a to j, the rows from 1 to 10.</source>
        <translation>”%1” är ingen ruta på brädet: kolumnerna går från a till j, raderna från 1 till 10.</translation>
    </message>
    <message>
        <source>“%1” is not a move: a move names a cell, such as e5.</source>
        <translation>”%1” är inget drag: ett drag anger en ruta, till exempel e5.</translation>
    </message>
    <message>
        <source>Move %1, %2, is one too many: the board is full after %3 moves.</source>
        <translation>Drag %1, %2, är ett för mycket: brädet är fullt efter %3 drag.</translation>
    </message>
    <message>
        <source>Move %1, %2, is on a cell that is already filled.</source>
        <translation>Drag %1, %2, är på en ruta som redan är upptagen.</translation>
    </message>
    <message>
        <source>A header line “Key: value” or the blank line before the moves was expected here.</source>
        <translation>Här väntades en huvudrad ”Nyckel: värde” eller den tomma raden före dragen.</translation>
    </message>
    <message>
        <source>The header “%1” holds a control character.</source>
        <translation>Huvudraden ”%1” innehåller ett styrtecken.</translation>
    </message>
    <message>
        <source>Unknown header “%1”: header keys are case-sensitive; did you mean “%2”?</source>
        <translation>Okänd huvudrad ”%1”: nycklarna skiljer på stora och små bokstäver; menade du ”%2”?</translation>
    </message>
    <message>
        <source>Unknown header “%1”: the headers are Format, Date, Yellow, Red, Result, Event and Comment, and other programs&apos; own begin with X-.</source>
        <translation>Okänd huvudrad ”%1”: huvudraderna är Format, Date, Yellow, Red, Result, Event och Comment, och andra programs egna börjar med X-.</translation>
    </message>
    <message>
        <source>The header begins with “Format: %1”.</source>
        <translation>Huvudet börjar med ”Format: %1”.</translation>
    </message>
    <message>
        <source>The header “%1” is given twice; the first is on line %2.</source>
        <translation>Huvudraden ”%1” finns två gånger; den första står på rad %2.</translation>
    </message>
    <message>
        <source>The header “%1” is longer than %2 characters.</source>
        <translation>Huvudraden ”%1” är längre än %2 tecken.</translation>
    </message>
    <message>
        <source>“%1” is not a format version.</source>
        <translation>”%1” är ingen formatversion.</translation>
    </message>
    <message>
        <source>Format version %1 is not known; this program reads version %2.</source>
        <translation>Formatversion %1 är okänd; det här programmet läser version %2.</translation>
    </message>
    <message>
        <source>“%1” is not a date: write it as 2026-03-14T15:09:26+01:00, or with Z for UTC.</source>
        <translation>”%1” är inget datum: skriv det som 2026-03-14T15:09:26+01:00, eller med Z för UTC.</translation>
    </message>
    <message>
        <source>“%1” is not a player: write person, person and a name, or computer easy, medium or hard.</source>
        <translation>”%1” är ingen spelare: skriv person, person och ett namn, eller computer easy, medium eller hard.</translation>
    </message>
    <message>
        <source>“%1” is not a result: write the winner first, as in Red 63 : Yellow 37, or Draw 50 : 50, or unfinished after 37 moves.</source>
        <translation>”%1” är inget resultat: skriv vinnaren först, som i Red 63 : Yellow 37, eller Draw 50 : 50, eller unfinished after 37 moves.</translation>
    </message>
    <message>
        <source>This is not a Varnokel game record: it does not begin with the line “%1”.</source>
        <translation>Det här är ingen partifil för Varnokel: den börjar inte med raden ”%1”.</translation>
    </message>
    <message>
        <source>The record ends before the blank line that opens its moves.</source>
        <translation>Partifilen slutar före den tomma raden som inleder dragen.</translation>
    </message>
    <message>
        <source>The header has no “%1:” line.</source>
        <translation>Huvudet saknar raden ”%1:”.</translation>
    </message>
    <message>
        <source>The result says “%1”, but the moves give “%2”.</source>
        <translation>Resultatet säger ”%1”, men dragen ger ”%2”.</translation>
    </message>
    <message>
        <source>The result says “%1”, but the number of moves that follow is %2.</source>
        <translation>Resultatet säger ”%1”, men antalet drag som följer är %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Rad %1: %2</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Rad %1, kolumn %2: %3</translation>
    </message>
    <message>
        <source>The date %1 cannot be written: it lies outside the years 1 to 9999 or its offset from UTC is not whole minutes.</source>
        <translation>Datumet %1 kan inte skrivas: det ligger utanför åren 1 till 9999, eller dess avvikelse från UTC är inte hela minuter.</translation>
    </message>
    <message>
        <source>A player is neither a person with a name that can be written nor the computer at a strength.</source>
        <translation>En spelare är varken en person med ett namn som kan skrivas eller datorn på en svårighetsgrad.</translation>
    </message>
    <message>
        <source>The event or the comment holds a line break or another control character, begins or ends with white space, or is longer than %1 characters.</source>
        <translation>Evenemanget eller kommentaren innehåller en radbrytning eller ett annat styrtecken, börjar eller slutar med blanktecken eller är längre än %1 tecken.</translation>
    </message>
    <message>
        <source>The header “%1” cannot be written: its key is not X- followed by letters, digits and dashes, it is given twice, or its value breaks the rules of a text header.</source>
        <translation>Huvudraden ”%1” kan inte skrivas: dess nyckel är inte X- följt av bokstäver, siffror och bindestreck, den finns två gånger, eller dess värde bryter mot reglerna för en texthuvudrad.</translation>
    </message>
    <message>
        <source>Move %1 is not a legal move.</source>
        <translation>Drag %1 är inget tillåtet drag.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long; a game record holds at most %2.</source>
        <translation>Filen är %1 byte lång; en partifil rymmer högst %2.</translation>
    </message>
    <message>
        <source>The text is %1 characters long; moves take at most %2.</source>
        <translation>Texten är %1 tecken lång; drag tar högst %2.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>gradient border</source>
        <translation>toningskant</translation>
    </message>
    <message>
        <source>Next To Move Spider</source>
        <translation>Spindel på tur</translation>
    </message>
    <message>
        <source>next to move</source>
        <translation>på tur</translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <extracomment>The form&apos;s button; its access key (Alt+key) must differ from the menu bar&apos;s titles&apos; keys.</extracomment>
        <translation>&amp;Starta parti</translation>
    </message>
    <message>
        <source>red score</source>
        <translation>Röds poäng</translation>
    </message>
    <message>
        <source>yellow score</source>
        <translation>Guls poäng</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>röd spindel</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>gul spindel</translation>
    </message>
    <message>
        <source>       100 Moves Game Board</source>
        <extracomment>The board&apos;s caption; its leading spaces place it on the frame, keep as many.</extracomment>
        <translation>       Spelbräde för 100 drag</translation>
    </message>
    <message>
        <source>How To Play Instructions</source>
        <translation>Så spelar du</translation>
    </message>
    <message>
        <source>instructions picture</source>
        <translation>bild till instruktionerna</translation>
    </message>
    <message>
        <source>The nearest neighbour spiders change colour when placed diagonally or next to the opposing coloured spider. The spider that wins is the one that is most prevailent at the end.</source>
        <translation>En placerad spindel vänder den andra färgens spindlar i rutorna intill, även diagonalt, till sin färg. Den färg som har flest spindlar i slutet vinner.</translation>
    </message>
    <message>
        <source>A  GAME  FOR  TOLVERANE MEMBERS</source>
        <extracomment>The window&apos;s heading, in capitals with two spaces between words.</extracomment>
        <translation>ETT  SPEL  FÖR  TOLVERANES MEDLEMMAR</translation>
    </message>
    <message>
        <source> Nearest Neighbour Varnokel Game</source>
        <extracomment>The window&apos;s title, its leading space included.</extracomment>
        <translation> Varnokel – spelet om närmaste grannar</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>About Varnokel</source>
        <translation>Om Varnokel</translation>
    </message>
    <message>
        <source>Varnokel</source>
        <translation>Varnokel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A board game of spiders for two people, or for one against the computer: every spider you place turns the other colour&apos;s spiders around it into yours.</source>
        <translation>Ett brädspel med spindlar för två personer, eller för en mot datorn: varje spindel du placerar vänder den andra färgens spindlar runt omkring till din färg.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Varnokel developers</source>
        <translation>Copyright © 2026 Varnokels utvecklare</translation>
    </message>
    <message>
        <source>Varnokel is free software: you can share and change it under the terms of the &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 or (at your option) any later version.</source>
        <translation>Varnokel är fri programvara: du får dela och ändra den enligt villkoren i &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 eller (om du vill) någon senare version.</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Byggd med Qt %1</translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2</source>
        <translation>Byggd med Qt %1, körs med Qt %2</translation>
    </message>
    <message>
        <source>The Varnokel icon</source>
        <translation>Varnokels ikon</translation>
    </message>
    <message>
        <source>Varnokel Handbook</source>
        <translation>Handbok för Varnokel</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Handbok</translation>
    </message>
    <message>
        <source>Move the focus cell one row up</source>
        <translation>Flytta fokusrutan en rad uppåt</translation>
    </message>
    <message>
        <source>Move the focus cell one row down</source>
        <translation>Flytta fokusrutan en rad nedåt</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the left</source>
        <translation>Flytta fokusrutan en kolumn åt vänster</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the right</source>
        <translation>Flytta fokusrutan en kolumn åt höger</translation>
    </message>
    <message>
        <source>Go to the first cell of the row</source>
        <translation>Gå till radens första ruta</translation>
    </message>
    <message>
        <source>Go to the last cell of the row</source>
        <translation>Gå till radens sista ruta</translation>
    </message>
    <message>
        <source>Go to the first cell of the board, row 1, column 1</source>
        <translation>Gå till brädets första ruta, rad 1, kolumn 1</translation>
    </message>
    <message>
        <source>Go to the last cell of the board, row 10, column 10</source>
        <translation>Gå till brädets sista ruta, rad 10, kolumn 10</translation>
    </message>
    <message>
        <source>Place a spider on the focus cell</source>
        <translation>Placera en spindel i fokusrutan</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the next control</source>
        <translation>Flytta tangentbordsfokus till brädet, eller därifrån till nästa kontroll</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the previous control</source>
        <translation>Flytta tangentbordsfokus till brädet, eller därifrån till föregående kontroll</translation>
    </message>
    <message>
        <source>New Game: clear the board and start again</source>
        <translation>Nytt parti: töm brädet och börja om</translation>
    </message>
    <message>
        <source>Start Game: the window&apos;s button, which also clears the board and starts again</source>
        <translation>Starta parti: knappen i fönstret, som också tömmer brädet och börjar om</translation>
    </message>
    <message>
        <source>Take Back: take back your last move (against the computer, its reply too)</source>
        <translation>Ångra drag: ångra ditt senaste drag (mot datorn även dess svar)</translation>
    </message>
    <message>
        <source>Redo: make a taken-back move again</source>
        <translation>Gör om drag: gör om ett ångrat drag</translation>
    </message>
    <message>
        <source>Suggest a Move: a green ring marks a good move for the side to move</source>
        <translation>Föreslå drag: en grön ring markerar ett bra drag för den sida som står på tur</translation>
    </message>
    <message>
        <source>Save Game: keep the game in a game record file</source>
        <translation>Spara parti: spara partiet i en partifil</translation>
    </message>
    <message>
        <source>Open Game: open a game record file</source>
        <translation>Öppna parti: öppna en partifil</translation>
    </message>
    <message>
        <source>Quit: close the game</source>
        <translation>Avsluta: stäng spelet</translation>
    </message>
    <message>
        <source>Show Menu Bar: show or hide the menu bar</source>
        <translation>Visa menyrad: visa eller dölj menyraden</translation>
    </message>
    <message>
        <source>Handbook: how to play, in full</source>
        <translation>Handbok: hur man spelar, utförligt</translation>
    </message>
    <message>
        <source>Close the handbook or the list of keyboard shortcuts</source>
        <translation>Stäng handboken eller listan med kortkommandon</translation>
    </message>
    <message>
        <source>Go to the menu bar</source>
        <translation>Gå till menyraden</translation>
    </message>
    <message>
        <source>Go to the menu bar: press Alt and let go of it</source>
        <translation>Gå till menyraden: tryck på Alt och släpp</translation>
    </message>
    <message>
        <source>Open the game menu</source>
        <translation>Öppna spelmenyn</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>På brädet</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Parti</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menyer</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Varnokel Keyboard Shortcuts</source>
        <translation>Kortkommandon i Varnokel</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>row %1, column %2</source>
        <translation>rad %1, kolumn %2</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>gul spindel</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>röd spindel</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>rad %1, kolumn %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A side of the game, as in &quot;Yellow to move&quot;.</extracomment>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <extracomment>Two sentences one after the other; a language that writes none between sentences leaves out the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Svår</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Red at %1.</source>
        <translation>Från nästa parti spelar datorn Röd på svårighetsgraden %1.</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Yellow at %1 and moves first.</source>
        <translation>Från nästa parti spelar datorn Gul på svårighetsgraden %1 och gör första draget.</translation>
    </message>
    <message>
        <source>From the next game on, two people play at this window.</source>
        <translation>Från nästa parti spelar två personer vid det här fönstret.</translation>
    </message>
    <message>
        <source>Red %1 : Yellow %2.</source>
        <translation>Röd %1 : Gul %2.</translation>
    </message>
    <message>
        <source>Yellow %1 : Red %2.</source>
        <translation>Gul %1 : Röd %2.</translation>
    </message>
    <message>
        <source>%1 A draw against the computer (%2).</source>
        <translation>%1 Oavgjort mot datorn (%2).</translation>
    </message>
    <message>
        <source>%1 The computer (%2) wins.</source>
        <translation>%1 Datorn (%2) vinner.</translation>
    </message>
    <message>
        <source>%1 You win against the computer (%2).</source>
        <translation>%1 Du vinner mot datorn (%2).</translation>
    </message>
    <message>
        <source>WINNER:  The Red Spider !!!</source>
        <translation>VINNARE:  Den röda spindeln!!!</translation>
    </message>
    <message>
        <source>WINNER:  The Yellow Spider !!!</source>
        <translation>VINNARE:  Den gula spindeln!!!</translation>
    </message>
    <message>
        <source>The Match is A DRAW !!!</source>
        <translation>Partiet slutar OAVGJORT!!!</translation>
    </message>
    <message>
        <source> and the victorious winner is ... </source>
        <extracomment>The title of the result box, its leading and trailing space included.</extracomment>
        <translation> och den segerrika vinnaren är ... </translation>
    </message>
    <message>
        <source> What an INCREDIBLE MATCH !!!</source>
        <extracomment>The title of the result box when the game is drawn, its leading space included.</extracomment>
        <translation> Vilket OTROLIGT PARTI!!!</translation>
    </message>
    <message>
        <source>next to move: %1</source>
        <translation>på tur: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spara parti</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Öppna parti</translation>
    </message>
    <message>
        <source>Varnokel games</source>
        <translation>Partifiler för Varnokel</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2. It is still here, as it was.</source>
        <translation>Partiet kunde inte sparas i %1: %2. Det finns kvar här, som det var.</translation>
    </message>
    <message>
        <source>%1 could not be opened as a game: %2. The game on the board is as it was.</source>
        <translation>%1 kunde inte öppnas som ett parti: %2. Partiet på brädet är som det var.</translation>
    </message>
    <message>
        <source>The clipboard holds no game to play: %1. The game on the board is as it was.</source>
        <translation>Urklipp innehåller inget parti att spela: %1. Partiet på brädet är som det var.</translation>
    </message>
    <message>
        <source>its moves cannot be played</source>
        <translation>dess drag kan inte spelas</translation>
    </message>
    <message>
        <source>Replace the game in progress?</source>
        <translation>Ersätta det pågående partiet?</translation>
    </message>
    <message>
        <source>The game on the board has not been saved; it is lost when another takes its place.</source>
        <translation>Partiet på brädet har inte sparats; det går förlorat när ett annat tar dess plats.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Behåll det här partiet</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>&amp;Ersätt det</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>Game and moves</source>
        <translation>Parti och drag</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Början</translation>
    </message>
    <message numerus="yes">
        <source>%1. Yellow %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Gul %2 (vände %n)</numerusform>
            <numerusform>%1. Gul %2 (vände %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. Red %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Röd %2 (vände %n)</numerusform>
            <numerusform>%1. Röd %2 (vände %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>last move</source>
        <translation>senaste draget</translation>
    </message>
    <message>
        <source>turned by the last move</source>
        <translation>vänd av senaste draget</translation>
    </message>
    <message>
        <source>suggested move</source>
        <translation>föreslaget drag</translation>
    </message>
    <message>
        <source>last move: %1</source>
        <translation>senaste draget: %1</translation>
    </message>
    <message>
        <source>suggested move: %1</source>
        <translation>föreslaget drag: %1</translation>
    </message>
    <message>
        <source>yellow score: %1</source>
        <translation>Guls poäng: %1</translation>
    </message>
    <message>
        <source>red score: %1</source>
        <translation>Röds poäng: %1</translation>
    </message>
</context>
<context>
    <name>window::BestPlayLine</name>
    <message>
        <source>Best play</source>
        <translation>Bästa spel</translation>
    </message>
    <message numerus="yes">
        <source>With best play Yellow wins by %n</source>
        <translation>
            <numerusform>Med bästa spel vinner Gul med %n poäng</numerusform>
            <numerusform>Med bästa spel vinner Gul med %n poäng</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With best play Red wins by %n</source>
        <translation>
            <numerusform>Med bästa spel vinner Röd med %n poäng</numerusform>
            <numerusform>Med bästa spel vinner Röd med %n poäng</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play the game is a draw</source>
        <translation>Med bästa spel slutar partiet oavgjort</translation>
    </message>
    <message>
        <source>Best play is worked out from %1 empty cells on</source>
        <translation>Bästa spel räknas ut från %1 tomma rutor</translation>
    </message>
</context>
<context>
    <name>window::GameActions</name>
    <message>
        <source>The Computer Plays &amp;Red</source>
        <translation>Datorn spelar &amp;Röd</translation>
    </message>
    <message>
        <source>The Computer Plays &amp;Yellow</source>
        <translation>Datorn spelar &amp;Gul</translation>
    </message>
    <message>
        <source>&amp;Another Person</source>
        <translation>En &amp;annan person</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Lätt</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medel</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Svår</translation>
    </message>
    <message>
        <source>A computer that overlooks good moves now and then: beatable by a beginner</source>
        <translation>En dator som då och då missar bra drag: går att slå för en nybörjare</translation>
    </message>
    <message>
        <source>A computer that looks two moves ahead and sometimes settles for less</source>
        <translation>En dator som tänker två drag framåt och ibland nöjer sig med mindre</translation>
    </message>
    <message>
        <source>The computer at its strongest, exact in the last moves of a game</source>
        <translation>Datorn när den är som starkast, felfri i ett partis sista drag</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nytt parti</translation>
    </message>
    <message>
        <source>Clear the board and start again, Yellow to move</source>
        <translation>Töm brädet och börja om, Gul på tur</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Ångra drag</translation>
    </message>
    <message>
        <source>Take back your last move (against the computer, its reply too)</source>
        <translation>Ångra ditt senaste drag (mot datorn även dess svar)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om drag</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Gör om det ångrade draget</translation>
    </message>
    <message>
        <source>S&amp;uggest a Move</source>
        <translation>&amp;Föreslå drag</translation>
    </message>
    <message>
        <source>Ring a good move for the side to move in green</source>
        <translation>Ringa in ett bra drag för den sida som står på tur med grönt</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Stäng spelet</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>&amp;Spara parti...</translation>
    </message>
    <message>
        <source>Keep the game in a file, to open or share later</source>
        <translation>Spara partiet i en fil, för att öppna eller dela senare</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>&amp;Öppna parti...</translation>
    </message>
    <message>
        <source>Open a game kept in a file, at its last position</source>
        <translation>Öppna ett parti som sparats i en fil, vid dess sista ställning</translation>
    </message>
    <message>
        <source>&amp;Copy Moves</source>
        <translation>&amp;Kopiera drag</translation>
    </message>
    <message>
        <source>Put the game&apos;s moves on the clipboard as text</source>
        <translation>Lägg partiets drag på urklipp som text</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>Klistra &amp;in drag</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard, a move list or a whole game record</source>
        <translation>Spela dragen på urklipp, en draglista eller en hel partifil</translation>
    </message>
    <message>
        <source>Varnokel &amp;Handbook</source>
        <translation>&amp;Handbok för Varnokel</translation>
    </message>
    <message>
        <source>How to play: the rules, the keys, the computer, records and settings</source>
        <translation>Så spelar du: reglerna, tangenterna, datorn, partifiler och inställningar</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Kortkommandon</translation>
    </message>
    <message>
        <source>Every key of the game in one table</source>
        <translation>Alla tangenter i spelet i en tabell</translation>
    </message>
    <message>
        <source>&amp;About Varnokel</source>
        <translation>&amp;Om Varnokel</translation>
    </message>
    <message>
        <source>The game&apos;s version and licence</source>
        <translation>Spelets version och licens</translation>
    </message>
    <message>
        <source>Game Menu</source>
        <translation>Spelmeny</translation>
    </message>
    <message>
        <source>&amp;Animate Turning Spiders</source>
        <translation>&amp;Animera vända spindlar</translation>
    </message>
    <message>
        <source>Let the spiders a move turns turn briefly, so that you see what changed</source>
        <translation>Låt spindlarna som ett drag vänder vändas i en kort animation, så att du ser vad som ändrades</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <translation>&amp;Markera senaste draget</translation>
    </message>
    <message>
        <source>Mark the last move and the spiders it turned until the next move</source>
        <translation>Markera senaste draget och spindlarna det vände fram till nästa drag</translation>
    </message>
    <message>
        <source>Show Scores &amp;During the Game</source>
        <translation>Visa &amp;poäng under partiet</translation>
    </message>
    <message>
        <source>Count the spiders after every move, not only at the end</source>
        <translation>Räkna spindlarna efter varje drag, inte bara i slutet</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>&amp;Draglista</translation>
    </message>
    <message>
        <source>List the game&apos;s moves beside the board; choose one to see its position</source>
        <translation>Lista partiets drag bredvid brädet; välj ett för att se dess ställning</translation>
    </message>
    <message>
        <source>Show Menu &amp;Bar</source>
        <translation>Visa m&amp;enyrad</translation>
    </message>
    <message>
        <source>Show or hide the menu bar; Ctrl+M brings it back</source>
        <translation>Visa eller dölj menyraden; Ctrl+M tar tillbaka den</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Motståndare</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Motståndare</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>S&amp;vårighetsgrad</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Svårighetsgrad</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Parti</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Spelmeny</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Parti</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>Sp&amp;ela</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Start a new game now?</source>
        <translation>Starta ett nytt parti nu?</translation>
    </message>
    <message>
        <source>%1 If you keep playing this game, it goes on as it is.</source>
        <translation>%1 Om du fortsätter det här partiet går det vidare som det är.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Behåll det här partiet</translation>
    </message>
    <message>
        <source>Start &amp;New Game</source>
        <translation>Starta &amp;nytt parti</translation>
    </message>
    <message>
        <source>Show B&amp;est Play</source>
        <translation>Visa &amp;bästa spel</translation>
    </message>
    <message>
        <source>Say below the board how the game ends with best play, from %1 empty cells on</source>
        <translation>Visa under brädet hur partiet slutar med bästa spel, från %1 tomma rutor</translation>
    </message>
    <message>
        <source>&amp;Analyse Game</source>
        <translation>Anal&amp;ysera parti</translation>
    </message>
    <message>
        <source>Work out what every move of the game was worth, and show the costliest</source>
        <translation>Räkna ut vad varje drag i partiet var värt och visa de dyraste</translation>
    </message>
</context>
<context>
    <name>window::GameForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Analyse this game</source>
        <translation>Anal&amp;ysera detta parti</translation>
    </message>
</context>
<context>
    <name>window::GameStatus</name>
    <message>
        <source>Yellow to move.</source>
        <translation>Gul står på tur.</translation>
    </message>
    <message>
        <source>Red to move.</source>
        <translation>Röd står på tur.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, a draw.</source>
        <translation>Partiet är slut: Gul %1, Röd %2, oavgjort.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Yellow wins.</source>
        <translation>Partiet är slut: Gul %1, Röd %2, Gul vinner.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Red wins.</source>
        <translation>Partiet är slut: Gul %1, Röd %2, Röd vinner.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned no red spiders.</source>
        <translation>Gul på %1 vände inga röda spindlar.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned 1 red spider.</source>
        <translation>Gul på %1 vände 1 röd spindel.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow at %1 turned %n red spiders.</source>
        <translation>
            <numerusform>Gul på %1 vände %n röd spindel.</numerusform>
            <numerusform>Gul på %1 vände %n röda spindlar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red at %1 turned no yellow spiders.</source>
        <translation>Röd på %1 vände inga gula spindlar.</translation>
    </message>
    <message>
        <source>Red at %1 turned 1 yellow spider.</source>
        <translation>Röd på %1 vände 1 gul spindel.</translation>
    </message>
    <message numerus="yes">
        <source>Red at %1 turned %n yellow spiders.</source>
        <translation>
            <numerusform>Röd på %1 vände %n gul spindel.</numerusform>
            <numerusform>Röd på %1 vände %n gula spindlar.</numerusform>
        </translation>
    </message>
    <message>
        <source>No moves made.</source>
        <translation>Inga drag gjorda.</translation>
    </message>
    <message>
        <source>1 move made.</source>
        <translation>1 drag gjort.</translation>
    </message>
    <message numerus="yes">
        <source>%n moves made.</source>
        <translation>
            <numerusform>%n drag gjort.</numerusform>
            <numerusform>%n drag gjorda.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nytt parti.</translation>
    </message>
</context>
<context>
    <name>window::MainWindow</name>
    <message>
        <source>Menu bar</source>
        <translation>Menyrad</translation>
    </message>
</context>
</TS>

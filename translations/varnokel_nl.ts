<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Access</name>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>Place spider</source>
        <extracomment>The action an assistive tool offers on an empty cell.</extracomment>
        <translation>Spin plaatsen</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Game Analysis</source>
        <translation>Spelanalyse</translation>
    </message>
    <message>
        <source>Analysing the game...</source>
        <translation>Het spel wordt geanalyseerd...</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The progress bar&apos;s text: %v the positions analysed so far, %m all of them.</extracomment>
        <translation>%v van %m posities</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Afbreken</translation>
    </message>
    <message>
        <source>move %1, %2 at %3: cost 1 spider; best was %4</source>
        <extracomment>One of the costliest moves: its number, the side, the cell it filled and the best cell instead.</extracomment>
        <translation>zet %1, %2 op %3: kostte 1 spin; het beste was %4</translation>
    </message>
    <message numerus="yes">
        <source>move %1, %2 at %3: cost %n spiders; best was %4</source>
        <translation>
            <numerusform>zet %1, %2 op %3: kostte %n spin; het beste was %4</numerusform>
            <numerusform>zet %1, %2 op %3: kostte %n spinnen; het beste was %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 made no costly move</source>
        <translation>%1 deed geen dure zet</translation>
    </message>
    <message>
        <source>Costliest moves</source>
        <translation>Duurste zetten</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <translation>Het spel eindigde gelijk.</translation>
    </message>
    <message>
        <source>Yellow won by 1 spider.</source>
        <translation>Geel won met 1 spin verschil.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow won by %n spiders.</source>
        <translation>
            <numerusform>Geel won met %n spin verschil.</numerusform>
            <numerusform>Geel won met %n spinnen verschil.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red won by 1 spider.</source>
        <translation>Rood won met 1 spin verschil.</translation>
    </message>
    <message numerus="yes">
        <source>Red won by %n spiders.</source>
        <translation>
            <numerusform>Rood won met %n spin verschil.</numerusform>
            <numerusform>Rood won met %n spinnen verschil.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, the game ends in a draw.</source>
        <translation>Met het beste spel vanaf de laatste zet eindigt het spel gelijk.</translation>
    </message>
    <message>
        <source>With best play from the last move on, Yellow wins by 1 spider.</source>
        <translation>Met het beste spel vanaf de laatste zet wint Geel met 1 spin verschil.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Yellow wins by %n spiders.</source>
        <translation>
            <numerusform>Met het beste spel vanaf de laatste zet wint Geel met %n spin verschil.</numerusform>
            <numerusform>Met het beste spel vanaf de laatste zet wint Geel met %n spinnen verschil.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, Red wins by 1 spider.</source>
        <translation>Met het beste spel vanaf de laatste zet wint Rood met 1 spin verschil.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Red wins by %n spiders.</source>
        <translation>
            <numerusform>Met het beste spel vanaf de laatste zet wint Rood met %n spin verschil.</numerusform>
            <numerusform>Met het beste spel vanaf de laatste zet wint Rood met %n spinnen verschil.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>Elke waarde is exact.</translation>
    </message>
    <message>
        <source>Every value is an estimate.</source>
        <translation>Elke waarde is een schatting.</translation>
    </message>
    <message>
        <source>From move %1 on every value is exact.</source>
        <translation>Vanaf zet %1 is elke waarde exact.</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>De analyse is afgebroken.</translation>
    </message>
    <message>
        <source>The game changed, so its analysis stopped. Choose Analyse Game to analyse the game as it is now.</source>
        <translation>Het spel is veranderd, dus de analyse is gestopt. Kies ‘Spel analyseren’ om het spel te analyseren zoals het nu is.</translation>
    </message>
    <message>
        <source>There is not enough memory to analyse the game.</source>
        <translation>Er is niet genoeg geheugen om het spel te analyseren.</translation>
    </message>
    <message>
        <source>The game has changed since this analysis. Choose Analyse Game to analyse it as it is now.</source>
        <translation>Het spel is veranderd sinds deze analyse. Kies ‘Spel analyseren’ om het te analyseren zoals het nu is.</translation>
    </message>
    <message>
        <source>Yellow&apos;s expected margin after each move</source>
        <translation>Verwacht verschil voor Geel na elke zet</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The moves plotted, then how many of their points are exact.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 zet</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n zet</numerusform>
            <numerusform>%n zetten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 exact point</source>
        <translation>1 exact punt</translation>
    </message>
    <message numerus="yes">
        <source>%n exact points</source>
        <translation>
            <numerusform>%n exact punt</numerusform>
            <numerusform>%n exacte punten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; highest %2 after move %3, lowest %4 after move %5. The list of costliest moves names the worst moves.</source>
        <translation>%1; hoogste %2 na zet %3, laagste %4 na zet %5. De lijst met duurste zetten noemt de slechtste zetten.</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>schatting</translation>
    </message>
    <message>
        <source>costly move</source>
        <translation>dure zet</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, exact</source>
        <translation>Na zet %1, %2 op %3: verschil voor Geel %4, exact</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, estimated</source>
        <translation>Na zet %1, %2 op %3: verschil voor Geel %4, geschat</translation>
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
        <translation>%1: %2 (zie %1 --help)</translation>
    </message>
    <message>
        <source>The nearest-neighbour spider game: two people at one window, or one person against the computer.
The choices given here hold for this run only; the Play menu changes them for the next games
and remembers them. A file named opens the game record it holds.</source>
        <translation>Het spinnenspel van de naaste buren: twee mensen achter één venster, of één persoon tegen de computer.
De keuzes die je hier opgeeft, gelden alleen voor deze keer; het menu Spelen wijzigt ze voor de volgende
spellen en onthoudt ze. Een opgegeven bestand wordt als partijbestand geopend.</translation>
    </message>
    <message>
        <source>The side the computer plays: red, yellow, or none for two people.</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>De kant die de computer speelt: red (Rood), yellow (Geel), of none voor twee mensen.</translation>
    </message>
    <message>
        <source>side</source>
        <extracomment>The value of --computer, as the help shows it: --computer &lt;side&gt;.</extracomment>
        <translation>kant</translation>
    </message>
    <message>
        <source>The computer&apos;s strength: easy, medium or hard.</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>De sterkte van de computer: easy (Makkelijk), medium (Gemiddeld) of hard (Moeilijk).</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value of --level, as the help shows it: --level &lt;level&gt;.</extracomment>
        <translation>sterkte</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The argument&apos;s name in the help&apos;s list of arguments.</extracomment>
        <translation>bestand</translation>
    </message>
    <message>
        <source>A game record to open, as the Game menu&apos;s Save Game writes.</source>
        <translation>Een partijbestand om te openen, zoals Spel opslaan in het menu Spel het schrijft.</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The argument as the help&apos;s usage line shows it.</extracomment>
        <translation>[bestand]</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>waarde ontbreekt na &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>onverwacht argument %1</translation>
    </message>
    <message>
        <source>--computer takes red, yellow or none, not %1</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>--computer accepteert red, yellow of none, niet %1</translation>
    </message>
    <message>
        <source>--level takes easy, medium or hard, not %1</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>--level accepteert easy, medium of hard, niet %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]
</source>
        <extracomment>The help&apos;s first line; &quot;[file]&quot; as given for the argument above.</extracomment>
        <translation>Gebruik: %1 [opties] [bestand]
</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>The text is not valid UTF-8 here.</source>
        <translation>De tekst is hier geen geldige UTF-8.</translation>
    </message>
    <message>
        <source>A carriage return stands here without a line feed.</source>
        <translation>Hier staat een regelterugloop (CR) zonder regelopschuiving (LF).</translation>
    </message>
    <message>
        <source>The move number %1. is not followed by its move.</source>
        <translation>Na het zetnummer %1. volgt geen zet.</translation>
    </message>
    <message>
        <source>“%1” is neither a move nor a move number such as “12.”.</source>
        <translation>‘%1’ is geen zet en ook geen zetnummer zoals ‘12.’.</translation>
    </message>
    <message>
        <source>The move number %1. stands before move %2.</source>
        <translation>Het zetnummer %1. staat voor zet %2.</translation>
    </message>
    <message>
        <source>Moves are written in lower case: %1, not %2.</source>
        <translation>Zetten worden in kleine letters geschreven: %1, niet %2.</translation>
    </message>
    <message>
        <source>“%1” is not a cell of the board: the columns run from a to j, the rows from 1 to 10.</source>
        <translation>‘%1’ is geen veld van het bord: de kolommen lopen van a tot en met j, de rijen van 1 tot en met 10.</translation>
    </message>
    <message>
        <source>“%1” is not a move: a move names a cell, such as e5.</source>
        <translation>‘%1’ is geen zet: een zet noemt een veld, zoals e5.</translation>
    </message>
    <message>
        <source>Move %1, %2, is one too many: the board is full after %3 moves.</source>
        <translation>Zet %1, %2, is er één te veel: het bord is vol na %3 zetten.</translation>
    </message>
    <message>
        <source>Move %1, %2, is on a cell that is already filled.</source>
        <translation>Zet %1, %2, staat op een veld dat al bezet is.</translation>
    </message>
    <message>
        <source>A header line “Key: value” or the blank line before the moves was expected here.</source>
        <translation>Hier werd een kopregel ‘Sleutel: waarde’ of de lege regel vóór de zetten verwacht.</translation>
    </message>
    <message>
        <source>The header “%1” holds a control character.</source>
        <translation>De kopregel ‘%1’ bevat een stuurteken.</translation>
    </message>
    <message>
        <source>Unknown header “%1”: header keys are case-sensitive; did you mean “%2”?</source>
        <translation>Onbekende kopregel ‘%1’: bij de sleutels telt het verschil tussen hoofdletters en kleine letters; bedoelde je ‘%2’?</translation>
    </message>
    <message>
        <source>Unknown header “%1”: the headers are Format, Date, Yellow, Red, Result, Event and Comment, and other programs&apos; own begin with X-.</source>
        <translation>Onbekende kopregel ‘%1’: de kopregels zijn Format, Date, Yellow, Red, Result, Event en Comment, en die van andere programma&apos;s beginnen met X-.</translation>
    </message>
    <message>
        <source>The header begins with “Format: %1”.</source>
        <translation>De kop begint met ‘Format: %1’.</translation>
    </message>
    <message>
        <source>The header “%1” is given twice; the first is on line %2.</source>
        <translation>De kopregel ‘%1’ staat er twee keer; de eerste staat op regel %2.</translation>
    </message>
    <message>
        <source>The header “%1” is longer than %2 characters.</source>
        <translation>De kopregel ‘%1’ is langer dan %2 tekens.</translation>
    </message>
    <message>
        <source>“%1” is not a format version.</source>
        <translation>‘%1’ is geen formaatversie.</translation>
    </message>
    <message>
        <source>Format version %1 is not known; this program reads version %2.</source>
        <translation>Formaatversie %1 is onbekend; dit programma leest versie %2.</translation>
    </message>
    <message>
        <source>“%1” is not a date: write it as 2026-03-14T15:09:26+01:00, or with Z for UTC.</source>
        <translation>‘%1’ is geen datum: schrijf haar als 2026-03-14T15:09:26+01:00, of met Z voor UTC.</translation>
    </message>
    <message>
        <source>“%1” is not a player: write person, person and a name, or computer easy, medium or hard.</source>
        <translation>‘%1’ is geen speler: schrijf person, person en een naam, of computer easy, medium of hard.</translation>
    </message>
    <message>
        <source>“%1” is not a result: write the winner first, as in Red 63 : Yellow 37, or Draw 50 : 50, or unfinished after 37 moves.</source>
        <translation>‘%1’ is geen uitslag: schrijf de winnaar eerst, zoals in Red 63 : Yellow 37, of Draw 50 : 50, of unfinished after 37 moves.</translation>
    </message>
    <message>
        <source>This is not a Varnokel game record: it does not begin with the line “%1”.</source>
        <translation>Dit is geen Varnokel-partijbestand: het begint niet met de regel ‘%1’.</translation>
    </message>
    <message>
        <source>The record ends before the blank line that opens its moves.</source>
        <translation>Het partijbestand houdt op vóór de lege regel waarmee de zetten beginnen.</translation>
    </message>
    <message>
        <source>The header has no “%1:” line.</source>
        <translation>De kop heeft geen regel ‘%1:’.</translation>
    </message>
    <message>
        <source>The result says “%1”, but the moves give “%2”.</source>
        <translation>De uitslag zegt ‘%1’, maar de zetten geven ‘%2’.</translation>
    </message>
    <message>
        <source>The result says “%1”, but the number of moves that follow is %2.</source>
        <translation>De uitslag zegt ‘%1’, maar het aantal zetten dat volgt is %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Regel %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>The date %1 cannot be written: it lies outside the years 1 to 9999 or its offset from UTC is not whole minutes.</source>
        <translation>De datum %1 kan niet worden geschreven: ze ligt buiten de jaren 1 tot en met 9999, of haar verschil met UTC is geen geheel aantal minuten.</translation>
    </message>
    <message>
        <source>A player is neither a person with a name that can be written nor the computer at a strength.</source>
        <translation>Een speler is geen persoon met een naam die geschreven kan worden, en ook niet de computer op een sterkte.</translation>
    </message>
    <message>
        <source>The event or the comment holds a line break or another control character, begins or ends with white space, or is longer than %1 characters.</source>
        <translation>Het evenement of het commentaar bevat een regeleinde of een ander stuurteken, begint of eindigt met witruimte, of is langer dan %1 tekens.</translation>
    </message>
    <message>
        <source>The header “%1” cannot be written: its key is not X- followed by letters, digits and dashes, it is given twice, or its value breaks the rules of a text header.</source>
        <translation>De kopregel ‘%1’ kan niet worden geschreven: de sleutel is niet X- gevolgd door letters, cijfers en streepjes, hij staat er twee keer, of de waarde breekt de regels van een tekstkopregel.</translation>
    </message>
    <message>
        <source>Move %1 is not a legal move.</source>
        <translation>Zet %1 is geen geldige zet.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long; a game record holds at most %2.</source>
        <translation>Het bestand is %1 bytes lang; een partijbestand bevat hoogstens %2.</translation>
    </message>
    <message>
        <source>The text is %1 characters long; moves take at most %2.</source>
        <translation>De tekst is %1 tekens lang; zetten nemen hoogstens %2 in beslag.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>gradient border</source>
        <translation>verlooprand</translation>
    </message>
    <message>
        <source>Next To Move Spider</source>
        <translation>Spin aan zet</translation>
    </message>
    <message>
        <source>next to move</source>
        <translation>aan zet</translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <extracomment>The form&apos;s button; its access key (Alt+key) must differ from the menu bar&apos;s titles&apos; keys.</extracomment>
        <translation>Spel &amp;starten</translation>
    </message>
    <message>
        <source>red score</source>
        <translation>score Rood</translation>
    </message>
    <message>
        <source>yellow score</source>
        <translation>score Geel</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>rode spin</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>gele spin</translation>
    </message>
    <message>
        <source>       100 Moves Game Board</source>
        <extracomment>The board&apos;s caption; its leading spaces place it on the frame, keep as many.</extracomment>
        <translation>       Speelbord van 100 zetten</translation>
    </message>
    <message>
        <source>How To Play Instructions</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>instructions picture</source>
        <translation>afbeelding bij de uitleg</translation>
    </message>
    <message>
        <source>The nearest neighbour spiders change colour when placed diagonally or next to the opposing coloured spider. The spider that wins is the one that is most prevailent at the end.</source>
        <translation>Een geplaatste spin draait de spinnen van de andere kleur op de velden ernaast, ook diagonaal, om naar zijn kleur. De kleur met aan het einde de meeste spinnen wint.</translation>
    </message>
    <message>
        <source>A  GAME  FOR  TOLVERANE MEMBERS</source>
        <extracomment>The window&apos;s heading, in capitals with two spaces between words.</extracomment>
        <translation>EEN  SPEL  VOOR  TOLVERANE-LEDEN</translation>
    </message>
    <message>
        <source> Nearest Neighbour Varnokel Game</source>
        <extracomment>The window&apos;s title, its leading space included.</extracomment>
        <translation> Varnokel – het spel van de naaste buren</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>About Varnokel</source>
        <translation>Over Varnokel</translation>
    </message>
    <message>
        <source>Varnokel</source>
        <translation>Varnokel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>A board game of spiders for two people, or for one against the computer: every spider you place turns the other colour&apos;s spiders around it into yours.</source>
        <translation>Een bordspel met spinnen voor twee mensen, of voor één tegen de computer: elke spin die je plaatst, draait de spinnen van de andere kleur eromheen om naar jouw kleur.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Varnokel developers</source>
        <translation>Copyright © 2026 De ontwikkelaars van Varnokel</translation>
    </message>
    <message>
        <source>Varnokel is free software: you can share and change it under the terms of the &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 or (at your option) any later version.</source>
        <translation>Varnokel is vrije software: je mag het delen en wijzigen onder de voorwaarden van de &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, versie 3 of (naar keuze) een latere versie.</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Gebouwd met Qt %1</translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2</source>
        <translation>Gebouwd met Qt %1, draait met Qt %2</translation>
    </message>
    <message>
        <source>The Varnokel icon</source>
        <translation>Het pictogram van Varnokel</translation>
    </message>
    <message>
        <source>Varnokel Handbook</source>
        <translation>Varnokel-handleiding</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>Move the focus cell one row up</source>
        <translation>Het focusveld één rij omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move the focus cell one row down</source>
        <translation>Het focusveld één rij omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the left</source>
        <translation>Het focusveld één kolom naar links verplaatsen</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the right</source>
        <translation>Het focusveld één kolom naar rechts verplaatsen</translation>
    </message>
    <message>
        <source>Go to the first cell of the row</source>
        <translation>Naar het eerste veld van de rij gaan</translation>
    </message>
    <message>
        <source>Go to the last cell of the row</source>
        <translation>Naar het laatste veld van de rij gaan</translation>
    </message>
    <message>
        <source>Go to the first cell of the board, row 1, column 1</source>
        <translation>Naar het eerste veld van het bord gaan, rij 1, kolom 1</translation>
    </message>
    <message>
        <source>Go to the last cell of the board, row 10, column 10</source>
        <translation>Naar het laatste veld van het bord gaan, rij 10, kolom 10</translation>
    </message>
    <message>
        <source>Place a spider on the focus cell</source>
        <translation>Een spin op het focusveld plaatsen</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the next control</source>
        <translation>De toetsenbordfocus naar het bord brengen, of ervan af naar het volgende bedieningselement</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the previous control</source>
        <translation>De toetsenbordfocus naar het bord brengen, of ervan af naar het vorige bedieningselement</translation>
    </message>
    <message>
        <source>New Game: clear the board and start again</source>
        <translation>Nieuw spel: het bord leegmaken en opnieuw beginnen</translation>
    </message>
    <message>
        <source>Start Game: the window&apos;s button, which also clears the board and starts again</source>
        <translation>Spel starten: de knop in het venster, die ook het bord leegmaakt en opnieuw begint</translation>
    </message>
    <message>
        <source>Take Back: take back your last move (against the computer, its reply too)</source>
        <translation>Terugnemen: je laatste zet terugnemen (tegen de computer ook zijn antwoord)</translation>
    </message>
    <message>
        <source>Redo: make a taken-back move again</source>
        <translation>Opnieuw doen: een teruggenomen zet opnieuw doen</translation>
    </message>
    <message>
        <source>Suggest a Move: a green ring marks a good move for the side to move</source>
        <translation>Zet voorstellen: een groene ring markeert een goede zet voor de partij die aan zet is</translation>
    </message>
    <message>
        <source>Save Game: keep the game in a game record file</source>
        <translation>Spel opslaan: het spel bewaren in een partijbestand</translation>
    </message>
    <message>
        <source>Open Game: open a game record file</source>
        <translation>Spel openen: een partijbestand openen</translation>
    </message>
    <message>
        <source>Quit: close the game</source>
        <translation>Afsluiten: het spel sluiten</translation>
    </message>
    <message>
        <source>Show Menu Bar: show or hide the menu bar</source>
        <translation>Menubalk tonen: de menubalk tonen of verbergen</translation>
    </message>
    <message>
        <source>Handbook: how to play, in full</source>
        <translation>Handleiding: alles over hoe je speelt</translation>
    </message>
    <message>
        <source>Close the handbook or the list of keyboard shortcuts</source>
        <translation>De handleiding of de lijst met sneltoetsen sluiten</translation>
    </message>
    <message>
        <source>Go to the menu bar</source>
        <translation>Naar de menubalk gaan</translation>
    </message>
    <message>
        <source>Go to the menu bar: press Alt and let go of it</source>
        <translation>Naar de menubalk gaan: Alt indrukken en weer loslaten</translation>
    </message>
    <message>
        <source>Open the game menu</source>
        <translation>Het spelmenu openen</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Op het bord</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menu&apos;s</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Varnokel Keyboard Shortcuts</source>
        <translation>Sneltoetsen van Varnokel</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>gele spin</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>rode spin</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>rij %1, kolom %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A side of the game, as in &quot;Yellow to move&quot;.</extracomment>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <extracomment>Two sentences one after the other; a language that writes none between sentences leaves out the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Red at %1.</source>
        <translation>Vanaf het volgende spel speelt de computer Rood op sterkte %1.</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Yellow at %1 and moves first.</source>
        <translation>Vanaf het volgende spel speelt de computer Geel op sterkte %1 en begint hij.</translation>
    </message>
    <message>
        <source>From the next game on, two people play at this window.</source>
        <translation>Vanaf het volgende spel spelen twee mensen achter dit venster.</translation>
    </message>
    <message>
        <source>Red %1 : Yellow %2.</source>
        <translation>Rood %1 : Geel %2.</translation>
    </message>
    <message>
        <source>Yellow %1 : Red %2.</source>
        <translation>Geel %1 : Rood %2.</translation>
    </message>
    <message>
        <source>%1 A draw against the computer (%2).</source>
        <translation>%1 Onbeslist tegen de computer (%2).</translation>
    </message>
    <message>
        <source>%1 The computer (%2) wins.</source>
        <translation>%1 De computer (%2) wint.</translation>
    </message>
    <message>
        <source>%1 You win against the computer (%2).</source>
        <translation>%1 Je wint van de computer (%2).</translation>
    </message>
    <message>
        <source>WINNER:  The Red Spider !!!</source>
        <translation>WINNAAR:  De rode spin!!!</translation>
    </message>
    <message>
        <source>WINNER:  The Yellow Spider !!!</source>
        <translation>WINNAAR:  De gele spin!!!</translation>
    </message>
    <message>
        <source>The Match is A DRAW !!!</source>
        <translation>Het spel eindigt ONBESLIST!!!</translation>
    </message>
    <message>
        <source> and the victorious winner is ... </source>
        <extracomment>The title of the result box, its leading and trailing space included.</extracomment>
        <translation> en de glorieuze winnaar is ... </translation>
    </message>
    <message>
        <source> What an INCREDIBLE MATCH !!!</source>
        <extracomment>The title of the result box when the game is drawn, its leading space included.</extracomment>
        <translation> Wat een ONGELOOFLIJK SPEL!!!</translation>
    </message>
    <message>
        <source>next to move: %1</source>
        <translation>aan zet: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spel opslaan</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spel openen</translation>
    </message>
    <message>
        <source>Varnokel games</source>
        <translation>Varnokel-partijbestanden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2. It is still here, as it was.</source>
        <translation>Het spel kon niet worden opgeslagen in %1: %2. Het staat hier nog, zoals het was.</translation>
    </message>
    <message>
        <source>%1 could not be opened as a game: %2. The game on the board is as it was.</source>
        <translation>%1 kon niet als spel worden geopend: %2. Het spel op het bord is zoals het was.</translation>
    </message>
    <message>
        <source>The clipboard holds no game to play: %1. The game on the board is as it was.</source>
        <translation>Op het klembord staat geen spel om te spelen: %1. Het spel op het bord is zoals het was.</translation>
    </message>
    <message>
        <source>its moves cannot be played</source>
        <translation>de zetten kunnen niet worden gespeeld</translation>
    </message>
    <message>
        <source>Replace the game in progress?</source>
        <translation>Het lopende spel vervangen?</translation>
    </message>
    <message>
        <source>The game on the board has not been saved; it is lost when another takes its place.</source>
        <translation>Het spel op het bord is niet opgeslagen; het gaat verloren als een ander spel zijn plaats inneemt.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>Dit spel &amp;houden</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>&amp;Vervangen</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Game and moves</source>
        <translation>Spel en zetten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message numerus="yes">
        <source>%1. Yellow %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Geel %2 (%n omgedraaid)</numerusform>
            <numerusform>%1. Geel %2 (%n omgedraaid)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. Red %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Rood %2 (%n omgedraaid)</numerusform>
            <numerusform>%1. Rood %2 (%n omgedraaid)</numerusform>
        </translation>
    </message>
    <message>
        <source>last move</source>
        <translation>laatste zet</translation>
    </message>
    <message>
        <source>turned by the last move</source>
        <translation>omgedraaid door de laatste zet</translation>
    </message>
    <message>
        <source>suggested move</source>
        <translation>voorgestelde zet</translation>
    </message>
    <message>
        <source>last move: %1</source>
        <translation>laatste zet: %1</translation>
    </message>
    <message>
        <source>suggested move: %1</source>
        <translation>voorgestelde zet: %1</translation>
    </message>
    <message>
        <source>yellow score: %1</source>
        <translation>score Geel: %1</translation>
    </message>
    <message>
        <source>red score: %1</source>
        <translation>score Rood: %1</translation>
    </message>
</context>
<context>
    <name>window::BestPlayLine</name>
    <message>
        <source>Best play</source>
        <translation>Beste spel</translation>
    </message>
    <message numerus="yes">
        <source>With best play Yellow wins by %n</source>
        <translation>
            <numerusform>Bij het beste spel wint Geel met %n punt verschil</numerusform>
            <numerusform>Bij het beste spel wint Geel met %n punten verschil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With best play Red wins by %n</source>
        <translation>
            <numerusform>Bij het beste spel wint Rood met %n punt verschil</numerusform>
            <numerusform>Bij het beste spel wint Rood met %n punten verschil</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play the game is a draw</source>
        <translation>Bij het beste spel eindigt het spel onbeslist</translation>
    </message>
    <message>
        <source>Best play is worked out from %1 empty cells on</source>
        <translation>Het beste spel wordt berekend vanaf %1 lege velden</translation>
    </message>
</context>
<context>
    <name>window::GameActions</name>
    <message>
        <source>The Computer Plays &amp;Red</source>
        <translation>De computer speelt &amp;Rood</translation>
    </message>
    <message>
        <source>The Computer Plays &amp;Yellow</source>
        <translation>De computer speelt &amp;Geel</translation>
    </message>
    <message>
        <source>&amp;Another Person</source>
        <translation>Een &amp;ander persoon</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Makkelijk</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Gemiddeld</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>M&amp;oeilijk</translation>
    </message>
    <message>
        <source>A computer that overlooks good moves now and then: beatable by a beginner</source>
        <translation>Een computer die af en toe een goede zet over het hoofd ziet: te verslaan door een beginner</translation>
    </message>
    <message>
        <source>A computer that looks two moves ahead and sometimes settles for less</source>
        <translation>Een computer die twee zetten vooruitkijkt en soms genoegen neemt met minder</translation>
    </message>
    <message>
        <source>The computer at its strongest, exact in the last moves of a game</source>
        <translation>De computer op zijn sterkst, foutloos in de laatste zetten van een spel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>Clear the board and start again, Yellow to move</source>
        <translation>Het bord leegmaken en opnieuw beginnen, Geel aan zet</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Terugnemen</translation>
    </message>
    <message>
        <source>Take back your last move (against the computer, its reply too)</source>
        <translation>Je laatste zet terugnemen (tegen de computer ook zijn antwoord)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;doen</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>De teruggenomen zet opnieuw doen</translation>
    </message>
    <message>
        <source>S&amp;uggest a Move</source>
        <translation>Zet &amp;voorstellen</translation>
    </message>
    <message>
        <source>Ring a good move for the side to move in green</source>
        <translation>Een goede zet voor de partij die aan zet is groen omcirkelen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Het spel sluiten</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>Spel op&amp;slaan...</translation>
    </message>
    <message>
        <source>Keep the game in a file, to open or share later</source>
        <translation>Het spel in een bestand bewaren, om het later te openen of te delen</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>Spel &amp;openen...</translation>
    </message>
    <message>
        <source>Open a game kept in a file, at its last position</source>
        <translation>Een in een bestand bewaard spel openen, in de laatste stand</translation>
    </message>
    <message>
        <source>&amp;Copy Moves</source>
        <translation>Zetten &amp;kopiëren</translation>
    </message>
    <message>
        <source>Put the game&apos;s moves on the clipboard as text</source>
        <translation>De zetten van het spel als tekst op het klembord zetten</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>Zetten &amp;plakken</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard, a move list or a whole game record</source>
        <translation>De zetten op het klembord spelen, een lijst met zetten of een heel partijbestand</translation>
    </message>
    <message>
        <source>Varnokel &amp;Handbook</source>
        <translation>Varnokel-&amp;handleiding</translation>
    </message>
    <message>
        <source>How to play: the rules, the keys, the computer, records and settings</source>
        <translation>Zo speel je: de regels, de toetsen, de computer, partijbestanden en instellingen</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Sneltoetsen</translation>
    </message>
    <message>
        <source>Every key of the game in one table</source>
        <translation>Alle toetsen van het spel in één tabel</translation>
    </message>
    <message>
        <source>&amp;About Varnokel</source>
        <translation>&amp;Over Varnokel</translation>
    </message>
    <message>
        <source>The game&apos;s version and licence</source>
        <translation>De versie en de licentie van het spel</translation>
    </message>
    <message>
        <source>Game Menu</source>
        <translation>Spelmenu</translation>
    </message>
    <message>
        <source>&amp;Animate Turning Spiders</source>
        <translation>&amp;Omdraaiende spinnen animeren</translation>
    </message>
    <message>
        <source>Let the spiders a move turns turn briefly, so that you see what changed</source>
        <translation>De spinnen die een zet omdraait kort zichtbaar laten omdraaien, zodat je ziet wat er veranderde</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <translation>&amp;Laatste zet markeren</translation>
    </message>
    <message>
        <source>Mark the last move and the spiders it turned until the next move</source>
        <translation>De laatste zet en de spinnen die hij omdraaide markeren tot de volgende zet</translation>
    </message>
    <message>
        <source>Show Scores &amp;During the Game</source>
        <translation>&amp;Score tijdens het spel tonen</translation>
    </message>
    <message>
        <source>Count the spiders after every move, not only at the end</source>
        <translation>De spinnen na elke zet tellen, niet alleen aan het einde</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>&amp;Zettenlijst</translation>
    </message>
    <message>
        <source>List the game&apos;s moves beside the board; choose one to see its position</source>
        <translation>De zetten van het spel naast het bord tonen; kies er een om de stand te zien</translation>
    </message>
    <message>
        <source>Show Menu &amp;Bar</source>
        <translation>&amp;Menubalk tonen</translation>
    </message>
    <message>
        <source>Show or hide the menu bar; Ctrl+M brings it back</source>
        <translation>De menubalk tonen of verbergen; Ctrl+M haalt hem terug</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Tegenstander</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Tegenstander</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>&amp;Sterkte</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Sterkte</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Spelmenu</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>S&amp;pel</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>Spe&amp;len</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Start a new game now?</source>
        <translation>Nu een nieuw spel beginnen?</translation>
    </message>
    <message>
        <source>%1 If you keep playing this game, it goes on as it is.</source>
        <translation>%1 Als je dit spel verder speelt, gaat het gewoon door zoals het is.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>Dit spel &amp;houden</translation>
    </message>
    <message>
        <source>Start &amp;New Game</source>
        <translation>&amp;Nieuw spel beginnen</translation>
    </message>
    <message>
        <source>Show B&amp;est Play</source>
        <translation>&amp;Beste spel tonen</translation>
    </message>
    <message>
        <source>Say below the board how the game ends with best play, from %1 empty cells on</source>
        <translation>Onder het bord tonen hoe het spel bij het beste spel afloopt, vanaf %1 lege velden</translation>
    </message>
    <message>
        <source>&amp;Analyse Game</source>
        <translation>Spel anal&amp;yseren</translation>
    </message>
    <message>
        <source>Work out what every move of the game was worth, and show the costliest</source>
        <translation>Berekenen wat elke zet van het spel waard was, en de duurste tonen</translation>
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
        <translation>Dit spel anal&amp;yseren</translation>
    </message>
</context>
<context>
    <name>window::GameStatus</name>
    <message>
        <source>Yellow to move.</source>
        <translation>Geel is aan zet.</translation>
    </message>
    <message>
        <source>Red to move.</source>
        <translation>Rood is aan zet.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, a draw.</source>
        <translation>Spel afgelopen: Geel %1, Rood %2, onbeslist.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Yellow wins.</source>
        <translation>Spel afgelopen: Geel %1, Rood %2, Geel wint.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Red wins.</source>
        <translation>Spel afgelopen: Geel %1, Rood %2, Rood wint.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned no red spiders.</source>
        <translation>Geel op %1 draaide geen rode spinnen om.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned 1 red spider.</source>
        <translation>Geel op %1 draaide 1 rode spin om.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow at %1 turned %n red spiders.</source>
        <translation>
            <numerusform>Geel op %1 draaide %n rode spin om.</numerusform>
            <numerusform>Geel op %1 draaide %n rode spinnen om.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red at %1 turned no yellow spiders.</source>
        <translation>Rood op %1 draaide geen gele spinnen om.</translation>
    </message>
    <message>
        <source>Red at %1 turned 1 yellow spider.</source>
        <translation>Rood op %1 draaide 1 gele spin om.</translation>
    </message>
    <message numerus="yes">
        <source>Red at %1 turned %n yellow spiders.</source>
        <translation>
            <numerusform>Rood op %1 draaide %n gele spin om.</numerusform>
            <numerusform>Rood op %1 draaide %n gele spinnen om.</numerusform>
        </translation>
    </message>
    <message>
        <source>No moves made.</source>
        <translation>Nog geen zetten gedaan.</translation>
    </message>
    <message>
        <source>1 move made.</source>
        <translation>1 zet gedaan.</translation>
    </message>
    <message numerus="yes">
        <source>%n moves made.</source>
        <translation>
            <numerusform>%n zet gedaan.</numerusform>
            <numerusform>%n zetten gedaan.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nieuw spel.</translation>
    </message>
</context>
<context>
    <name>window::MainWindow</name>
    <message>
        <source>Menu bar</source>
        <translation>Menubalk</translation>
    </message>
</context>
</TS>

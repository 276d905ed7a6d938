<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Access</name>
    <message>
        <source>column %1</source>
        <translation>sloupec %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>řádek %1</translation>
    </message>
    <message>
        <source>Place spider</source>
        <extracomment>The action an assistive tool offers on an empty cell.</extracomment>
        <translation>Položit pavouka</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Game Analysis</source>
        <translation>Rozbor hry</translation>
    </message>
    <message>
        <source>Analysing the game...</source>
        <translation>Probíhá rozbor hry...</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The progress bar&apos;s text: %v the positions analysed so far, %m all of them.</extracomment>
        <translation>%v z %m pozic</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>move %1, %2 at %3: cost 1 spider; best was %4</source>
        <extracomment>One of the costliest moves: its number, the side, the cell it filled and the best cell instead.</extracomment>
        <translation>tah %1, %2 na %3: stál 1 pavouka; nejlepší byl %4</translation>
    </message>
    <message numerus="yes">
        <source>move %1, %2 at %3: cost %n spiders; best was %4</source>
        <translation>
            <numerusform>tah %1, %2 na %3: stál %n pavouka; nejlepší byl %4</numerusform>
            <numerusform>tah %1, %2 na %3: stál %n pavouky; nejlepší byl %4</numerusform>
            <numerusform>tah %1, %2 na %3: stál %n pavouků; nejlepší byl %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 made no costly move</source>
        <translation>%1 neudělal žádný drahý tah</translation>
    </message>
    <message>
        <source>Costliest moves</source>
        <translation>Nejdražší tahy</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <translation>Hra skončila remízou.</translation>
    </message>
    <message>
        <source>Yellow won by 1 spider.</source>
        <translation>Žlutý vyhrál o 1 pavouka.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow won by %n spiders.</source>
        <translation>
            <numerusform>Žlutý vyhrál o %n pavouka.</numerusform>
            <numerusform>Žlutý vyhrál o %n pavouky.</numerusform>
            <numerusform>Žlutý vyhrál o %n pavouků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red won by 1 spider.</source>
        <translation>Červený vyhrál o 1 pavouka.</translation>
    </message>
    <message numerus="yes">
        <source>Red won by %n spiders.</source>
        <translation>
            <numerusform>Červený vyhrál o %n pavouka.</numerusform>
            <numerusform>Červený vyhrál o %n pavouky.</numerusform>
            <numerusform>Červený vyhrál o %n pavouků.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, the game ends in a draw.</source>
        <translation>Při nejlepší hře od posledního tahu končí hra remízou.</translation>
    </message>
    <message>
        <source>With best play from the last move on, Yellow wins by 1 spider.</source>
        <translation>Při nejlepší hře od posledního tahu vyhrává Žlutý o 1 pavouka.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Yellow wins by %n spiders.</source>
        <translation>
            <numerusform>Při nejlepší hře od posledního tahu vyhrává Žlutý o %n pavouka.</numerusform>
            <numerusform>Při nejlepší hře od posledního tahu vyhrává Žlutý o %n pavouky.</numerusform>
            <numerusform>Při nejlepší hře od posledního tahu vyhrává Žlutý o %n pavouků.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, Red wins by 1 spider.</source>
        <translation>Při nejlepší hře od posledního tahu vyhrává Červený o 1 pavouka.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Red wins by %n spiders.</source>
        <translation>
            <numerusform>Při nejlepší hře od posledního tahu vyhrává Červený o %n pavouka.</numerusform>
            <numerusform>Při nejlepší hře od posledního tahu vyhrává Červený o %n pavouky.</numerusform>
            <numerusform>Při nejlepší hře od posledního tahu vyhrává Červený o %n pavouků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>Všechny hodnoty jsou přesné.</translation>
    </message>
    <message>
        <source>Every value is an estimate.</source>
        <translation>Všechny hodnoty jsou odhady.</translation>
    </message>
    <message>
        <source>From move %1 on every value is exact.</source>
        <translation>Od tahu %1 jsou všechny hodnoty přesné.</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>Rozbor byl zrušen.</translation>
    </message>
    <message>
        <source>The game changed, so its analysis stopped. Choose Analyse Game to analyse the game as it is now.</source>
        <translation>Hra se změnila, a proto se rozbor zastavil. Zvolte Rozbor hry a hra se rozebere tak, jak je teď.</translation>
    </message>
    <message>
        <source>There is not enough memory to analyse the game.</source>
        <translation>Na rozbor hry není dost paměti.</translation>
    </message>
    <message>
        <source>The game has changed since this analysis. Choose Analyse Game to analyse it as it is now.</source>
        <translation>Hra se od tohoto rozboru změnila. Zvolte Rozbor hry a hra se rozebere tak, jak je teď.</translation>
    </message>
    <message>
        <source>Yellow&apos;s expected margin after each move</source>
        <translation>Očekávaný rozdíl Žlutého po každém tahu</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The moves plotted, then how many of their points are exact.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 tah</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n tah</numerusform>
            <numerusform>%n tahy</numerusform>
            <numerusform>%n tahů</numerusform>
        </translation>
    </message>
    <message>
        <source>1 exact point</source>
        <translation>1 přesný bod</translation>
    </message>
    <message numerus="yes">
        <source>%n exact points</source>
        <translation>
            <numerusform>%n přesný bod</numerusform>
            <numerusform>%n přesné body</numerusform>
            <numerusform>%n přesných bodů</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; highest %2 after move %3, lowest %4 after move %5. The list of costliest moves names the worst moves.</source>
        <translation>%1; nejvýš %2 po tahu %3, nejníž %4 po tahu %5. Seznam nejdražších tahů uvádí nejhorší tahy.</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>přesná hodnota</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>odhad</translation>
    </message>
    <message>
        <source>costly move</source>
        <translation>drahý tah</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, exact</source>
        <translation>Po tahu %1, %2 na %3: rozdíl Žlutého %4, přesný</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, estimated</source>
        <translation>Po tahu %1, %2 na %3: rozdíl Žlutého %4, odhadnutý</translation>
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
        <translation>%1: %2 (viz %1 --help)</translation>
    </message>
    <message>
        <source>The nearest-neighbour spider game: two people at one window, or one person against the computer.
The choices given here hold for this run only; the Play menu changes them for the next games
and remembers them. A file named opens the game record it holds.</source>
        <translation>Hra s pavouky nejbližších sousedů: dva lidé u jednoho okna, nebo jeden člověk proti počítači.
Zde zadané volby platí jen pro toto spuštění; nabídka Hraní je mění pro další hry
a pamatuje si je. Zadaný soubor otevře záznam hry, který obsahuje.</translation>
    </message>
    <message>
        <source>The side the computer plays: red, yellow, or none for two people.</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>Strana, za kterou hraje počítač: red (Červený), yellow (Žlutý), nebo none pro dva hráče.</translation>
    </message>
    <message>
        <source>side</source>
        <extracomment>The value of --computer, as the help shows it: --computer &lt;side&gt;.</extracomment>
        <translation>strana</translation>
    </message>
    <message>
        <source>The computer&apos;s strength: easy, medium or hard.</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>Obtížnost počítače: easy (Snadná), medium (Střední), nebo hard (Těžká).</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value of --level, as the help shows it: --level &lt;level&gt;.</extracomment>
        <translation>obtížnost</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Zobrazí tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Zobrazí verzi a skončí.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The argument&apos;s name in the help&apos;s list of arguments.</extracomment>
        <translation>soubor</translation>
    </message>
    <message>
        <source>A game record to open, as the Game menu&apos;s Save Game writes.</source>
        <translation>Záznam hry k otevření, jaký ukládá příkaz Uložit hru v nabídce Hra.</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The argument as the help&apos;s usage line shows it.</extracomment>
        <translation>[soubor]</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>chybí hodnota za &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>neznámá volba %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nečekaný argument %1</translation>
    </message>
    <message>
        <source>--computer takes red, yellow or none, not %1</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>--computer přijímá red, yellow nebo none, ne %1</translation>
    </message>
    <message>
        <source>--level takes easy, medium or hard, not %1</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>--level přijímá easy, medium nebo hard, ne %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]
</source>
        <extracomment>The help&apos;s first line; &quot;[file]&quot; as given for the argument above.</extracomment>
        <translation>Použití: %1 [volby] [soubor]
</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>The text is not valid UTF-8 here.</source>
        <translation>Text zde není platné UTF-8.</translation>
    </message>
    <message>
        <source>A carriage return stands here without a line feed.</source>
        <translation>Zde stojí návrat vozíku bez odřádkování.</translation>
    </message>
    <message>
        <source>The move number %1. is not followed by its move.</source>
        <translation>Za číslem tahu %1. nenásleduje jeho tah.</translation>
    </message>
    <message>
        <source>“%1” is neither a move nor a move number such as “12.”.</source>
        <translation>„%1“ není tah ani číslo tahu jako „12.“.</translation>
    </message>
    <message>
        <source>The move number %1. stands before move %2.</source>
        <translation>Číslo tahu %1. stojí před tahem %2.</translation>
    </message>
    <message>
        <source>Moves are written in lower case: %1, not %2.</source>
        <translation>Tahy se píší malými písmeny: %1, ne %2.</translation>
    </message>
    <message>
        <source>“%1” is not a cell of the board: the columns run from a to j, the rows from 1 to 10.</source>
        <translation>„%1“ není pole desky: sloupce jdou od a do j, řádky od 1 do 10.</translation>
    </message>
    <message>
        <source>“%1” is not a move: a move names a cell, such as e5.</source>
        <translation>„%1“ není tah: tah udává pole, například e5.</translation>
    </message>
    <message>
        <source>Move %1, %2, is one too many: the board is full after %3 moves.</source>
        <translation>Tah %1, %2, je o jeden navíc: po %3 tazích je deska plná.</translation>
    </message>
    <message>
        <source>Move %1, %2, is on a cell that is already filled.</source>
        <translation>Tah %1, %2, je na poli, které už je obsazené.</translation>
    </message>
    <message>
        <source>A header line “Key: value” or the blank line before the moves was expected here.</source>
        <translation>Zde se čekal řádek záhlaví „Klíč: hodnota“ nebo prázdný řádek před tahy.</translation>
    </message>
    <message>
        <source>The header “%1” holds a control character.</source>
        <translation>Záhlaví „%1“ obsahuje řídicí znak.</translation>
    </message>
    <message>
        <source>Unknown header “%1”: header keys are case-sensitive; did you mean “%2”?</source>
        <translation>Neznámé záhlaví „%1“: klíče záhlaví rozlišují velká a malá písmena; nemysleli jste „%2“?</translation>
    </message>
    <message>
        <source>Unknown header “%1”: the headers are Format, Date, Yellow, Red, Result, Event and Comment, and other programs&apos; own begin with X-.</source>
        <translation>Neznámé záhlaví „%1“: záhlaví jsou Format, Date, Yellow, Red, Result, Event a Comment a vlastní záhlaví jiných programů začínají X-.</translation>
    </message>
    <message>
        <source>The header begins with “Format: %1”.</source>
        <translation>Záhlaví začíná „Format: %1“.</translation>
    </message>
    <message>
        <source>The header “%1” is given twice; the first is on line %2.</source>
        <translation>Záhlaví „%1“ je uvedeno dvakrát; první je na řádku %2.</translation>
    </message>
    <message>
        <source>The header “%1” is longer than %2 characters.</source>
        <translation>Záhlaví „%1“ je delší než %2 znaků.</translation>
    </message>
    <message>
        <source>“%1” is not a format version.</source>
        <translation>„%1“ není verze formátu.</translation>
    </message>
    <message>
        <source>Format version %1 is not known; this program reads version %2.</source>
        <translation>Verze formátu %1 není známá; tento program čte verzi %2.</translation>
    </message>
    <message>
        <source>“%1” is not a date: write it as 2026-03-14T15:09:26+01:00, or with Z for UTC.</source>
        <translation>„%1“ není datum: zapište ho jako 2026-03-14T15:09:26+01:00, nebo se Z pro UTC.</translation>
    </message>
    <message>
        <source>“%1” is not a player: write person, person and a name, or computer easy, medium or hard.</source>
        <translation>„%1“ není hráč: zapište person, person a jméno, nebo computer easy, medium či hard.</translation>
    </message>
    <message>
        <source>“%1” is not a result: write the winner first, as in Red 63 : Yellow 37, or Draw 50 : 50, or unfinished after 37 moves.</source>
        <translation>„%1“ není výsledek: zapište nejdřív vítěze, jako v Red 63 : Yellow 37, nebo Draw 50 : 50, nebo unfinished after 37 moves.</translation>
    </message>
    <message>
        <source>This is not a Varnokel game record: it does not begin with the line “%1”.</source>
        <translation>Toto není záznam hry Varnokel: nezačíná řádkem „%1“.</translation>
    </message>
    <message>
        <source>The record ends before the blank line that opens its moves.</source>
        <translation>Záznam končí před prázdným řádkem, kterým začínají jeho tahy.</translation>
    </message>
    <message>
        <source>The header has no “%1:” line.</source>
        <translation>V záhlaví chybí řádek „%1:“.</translation>
    </message>
    <message>
        <source>The result says “%1”, but the moves give “%2”.</source>
        <translation>Výsledek uvádí „%1“, ale z tahů vychází „%2“.</translation>
    </message>
    <message>
        <source>The result says “%1”, but the number of moves that follow is %2.</source>
        <translation>Výsledek uvádí „%1“, ale počet tahů, které následují, je %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Řádek %1: %2</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Řádek %1, sloupec %2: %3</translation>
    </message>
    <message>
        <source>The date %1 cannot be written: it lies outside the years 1 to 9999 or its offset from UTC is not whole minutes.</source>
        <translation>Datum %1 nelze zapsat: leží mimo roky 1 až 9999 nebo jeho posun od UTC není v celých minutách.</translation>
    </message>
    <message>
        <source>A player is neither a person with a name that can be written nor the computer at a strength.</source>
        <translation>Hráč není ani člověk se jménem, které lze zapsat, ani počítač s danou obtížností.</translation>
    </message>
    <message>
        <source>The event or the comment holds a line break or another control character, begins or ends with white space, or is longer than %1 characters.</source>
        <translation>Událost nebo komentář obsahuje zalomení řádku nebo jiný řídicí znak, začíná nebo končí bílým znakem, nebo je delší než %1 znaků.</translation>
    </message>
    <message>
        <source>The header “%1” cannot be written: its key is not X- followed by letters, digits and dashes, it is given twice, or its value breaks the rules of a text header.</source>
        <translation>Záhlaví „%1“ nelze zapsat: jeho klíč není X- následované písmeny, číslicemi a pomlčkami, je uvedeno dvakrát, nebo jeho hodnota porušuje pravidla textového záhlaví.</translation>
    </message>
    <message>
        <source>Move %1 is not a legal move.</source>
        <translation>Tah %1 není platný tah.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long; a game record holds at most %2.</source>
        <translation>Soubor má %1 bajtů; záznam hry má nejvýš %2.</translation>
    </message>
    <message>
        <source>The text is %1 characters long; moves take at most %2.</source>
        <translation>Text má %1 znaků; tahy zaberou nejvýš %2.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>gradient border</source>
        <translation>přechodový okraj</translation>
    </message>
    <message>
        <source>Next To Move Spider</source>
        <translation>Pavouk na tahu</translation>
    </message>
    <message>
        <source>next to move</source>
        <translation>na tahu</translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation>Skóre hry</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <extracomment>The form&apos;s button; its access key (Alt+key) must differ from the menu bar&apos;s titles&apos; keys.</extracomment>
        <translation>&amp;Spustit hru</translation>
    </message>
    <message>
        <source>red score</source>
        <translation>skóre Červeného</translation>
    </message>
    <message>
        <source>yellow score</source>
        <translation>skóre Žlutého</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>červený pavouk</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>žlutý pavouk</translation>
    </message>
    <message>
        <source>       100 Moves Game Board</source>
        <extracomment>The board&apos;s caption; its leading spaces place it on the frame, keep as many.</extracomment>
        <translation>       Deska na 100 tahů</translation>
    </message>
    <message>
        <source>How To Play Instructions</source>
        <translation>Jak hrát</translation>
    </message>
    <message>
        <source>instructions picture</source>
        <translation>obrázek s návodem</translation>
    </message>
    <message>
        <source>The nearest neighbour spiders change colour when placed diagonally or next to the opposing coloured spider. The spider that wins is the one that is most prevailent at the end.</source>
        <translation>Sousední pavouci změní barvu, když vedle nich nebo úhlopříčně položíte pavouka opačné barvy. Vyhrává barva, která má na konci nejvíc pavouků.</translation>
    </message>
    <message>
        <source>A  GAME  FOR  TOLVERANE MEMBERS</source>
        <extracomment>The window&apos;s heading, in capitals with two spaces between words.</extracomment>
        <translation>HRA  PRO  ČLENY  TOLVERANE</translation>
    </message>
    <message>
        <source> Nearest Neighbour Varnokel Game</source>
        <extracomment>The window&apos;s title, its leading space included.</extracomment>
        <translation> Varnokel – hra nejbližších sousedů</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>About Varnokel</source>
        <translation>O hře Varnokel</translation>
    </message>
    <message>
        <source>Varnokel</source>
        <translation>Varnokel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>A board game of spiders for two people, or for one against the computer: every spider you place turns the other colour&apos;s spiders around it into yours.</source>
        <translation>Desková hra s pavouky pro dva hráče, nebo pro jednoho proti počítači: každý pavouk, kterého položíte, otočí pavouky druhé barvy kolem sebe na vaši barvu.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Varnokel developers</source>
        <translation>Copyright © 2026 Vývojáři hry Varnokel</translation>
    </message>
    <message>
        <source>Varnokel is free software: you can share and change it under the terms of the &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 or (at your option) any later version.</source>
        <translation>Varnokel je svobodný software: můžete ho šířit a upravovat za podmínek licence &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, verze 3 nebo (podle vaší volby) jakékoli pozdější verze.</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Sestaveno s Qt %1</translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2</source>
        <translation>Sestaveno s Qt %1, běží s Qt %2</translation>
    </message>
    <message>
        <source>The Varnokel icon</source>
        <translation>Ikona hry Varnokel</translation>
    </message>
    <message>
        <source>Varnokel Handbook</source>
        <translation>Příručka hry Varnokel</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Příručka</translation>
    </message>
    <message>
        <source>Move the focus cell one row up</source>
        <translation>Posunout aktivní pole o řádek nahoru</translation>
    </message>
    <message>
        <source>Move the focus cell one row down</source>
        <translation>Posunout aktivní pole o řádek dolů</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the left</source>
        <translation>Posunout aktivní pole o sloupec doleva</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the right</source>
        <translation>Posunout aktivní pole o sloupec doprava</translation>
    </message>
    <message>
        <source>Go to the first cell of the row</source>
        <translation>Přejít na první pole řádku</translation>
    </message>
    <message>
        <source>Go to the last cell of the row</source>
        <translation>Přejít na poslední pole řádku</translation>
    </message>
    <message>
        <source>Go to the first cell of the board, row 1, column 1</source>
        <translation>Přejít na první pole desky, řádek 1, sloupec 1</translation>
    </message>
    <message>
        <source>Go to the last cell of the board, row 10, column 10</source>
        <translation>Přejít na poslední pole desky, řádek 10, sloupec 10</translation>
    </message>
    <message>
        <source>Place a spider on the focus cell</source>
        <translation>Položit pavouka na aktivní pole</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the next control</source>
        <translation>Přesunout fokus klávesnice na desku, nebo z ní na další ovládací prvek</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the previous control</source>
        <translation>Přesunout fokus klávesnice na desku, nebo z ní na předchozí ovládací prvek</translation>
    </message>
    <message>
        <source>New Game: clear the board and start again</source>
        <translation>Nová hra: vyčistit desku a začít znovu</translation>
    </message>
    <message>
        <source>Start Game: the window&apos;s button, which also clears the board and starts again</source>
        <translation>Spustit hru: tlačítko okna, které také vyčistí desku a začne znovu</translation>
    </message>
    <message>
        <source>Take Back: take back your last move (against the computer, its reply too)</source>
        <translation>Vrátit tah: vrátit váš poslední tah (při hře proti počítači i jeho odpověď)</translation>
    </message>
    <message>
        <source>Redo: make a taken-back move again</source>
        <translation>Znovu provést tah: znovu zahrát vrácený tah</translation>
    </message>
    <message>
        <source>Suggest a Move: a green ring marks a good move for the side to move</source>
        <translation>Navrhnout tah: zelený kroužek označí dobrý tah pro stranu, která je na tahu</translation>
    </message>
    <message>
        <source>Save Game: keep the game in a game record file</source>
        <translation>Uložit hru: uložit hru do souboru se záznamem hry</translation>
    </message>
    <message>
        <source>Open Game: open a game record file</source>
        <translation>Otevřít hru: otevřít soubor se záznamem hry</translation>
    </message>
    <message>
        <source>Quit: close the game</source>
        <translation>Ukončit: zavřít hru</translation>
    </message>
    <message>
        <source>Show Menu Bar: show or hide the menu bar</source>
        <translation>Zobrazit panel nabídek: zobrazit nebo skrýt panel nabídek</translation>
    </message>
    <message>
        <source>Handbook: how to play, in full</source>
        <translation>Příručka: jak hrát, podrobně</translation>
    </message>
    <message>
        <source>Close the handbook or the list of keyboard shortcuts</source>
        <translation>Zavřít příručku nebo seznam klávesových zkratek</translation>
    </message>
    <message>
        <source>Go to the menu bar</source>
        <translation>Přejít na panel nabídek</translation>
    </message>
    <message>
        <source>Go to the menu bar: press Alt and let go of it</source>
        <translation>Přejít na panel nabídek: stisknout a pustit Alt</translation>
    </message>
    <message>
        <source>Open the game menu</source>
        <translation>Otevřít nabídku hry</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Na desce</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Nabídky</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klávesa</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Činnost</translation>
    </message>
    <message>
        <source>Varnokel Keyboard Shortcuts</source>
        <translation>Klávesové zkratky hry Varnokel</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>row %1, column %2</source>
        <translation>řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>žlutý pavouk</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>červený pavouk</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>řádek %1, sloupec %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A side of the game, as in &quot;Yellow to move&quot;.</extracomment>
        <translation>Žlutý</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červený</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <extracomment>Two sentences one after the other; a language that writes none between sentences leaves out the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Snadná</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Těžká</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Red at %1.</source>
        <translation>Od příští hry hraje počítač za Červeného (obtížnost: %1).</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Yellow at %1 and moves first.</source>
        <translation>Od příští hry hraje počítač za Žlutého (obtížnost: %1) a táhne první.</translation>
    </message>
    <message>
        <source>From the next game on, two people play at this window.</source>
        <translation>Od příští hry hrají u tohoto okna dva lidé.</translation>
    </message>
    <message>
        <source>Red %1 : Yellow %2.</source>
        <translation>Červený %1 : Žlutý %2.</translation>
    </message>
    <message>
        <source>Yellow %1 : Red %2.</source>
        <translation>Žlutý %1 : Červený %2.</translation>
    </message>
    <message>
        <source>%1 A draw against the computer (%2).</source>
        <translation>%1 Remíza s počítačem (%2).</translation>
    </message>
    <message>
        <source>%1 The computer (%2) wins.</source>
        <translation>%1 Vyhrává počítač (%2).</translation>
    </message>
    <message>
        <source>%1 You win against the computer (%2).</source>
        <translation>%1 Vyhráváte nad počítačem (%2).</translation>
    </message>
    <message>
        <source>WINNER:  The Red Spider !!!</source>
        <translation>VÍTĚZ: Červený pavouk!!!</translation>
    </message>
    <message>
        <source>WINNER:  The Yellow Spider !!!</source>
        <translation>VÍTĚZ: Žlutý pavouk!!!</translation>
    </message>
    <message>
        <source>The Match is A DRAW !!!</source>
        <translation>Hra končí REMÍZOU!!!</translation>
    </message>
    <message>
        <source> and the victorious winner is ... </source>
        <extracomment>The title of the result box, its leading and trailing space included.</extracomment>
        <translation> a vítězem se stává... </translation>
    </message>
    <message>
        <source> What an INCREDIBLE MATCH !!!</source>
        <extracomment>The title of the result box when the game is drawn, its leading space included.</extracomment>
        <translation> Jaká NEUVĚŘITELNÁ HRA!!!</translation>
    </message>
    <message>
        <source>next to move: %1</source>
        <translation>na tahu: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Uložit hru</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Otevřít hru</translation>
    </message>
    <message>
        <source>Varnokel games</source>
        <translation>Záznamy her Varnokel</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2. It is still here, as it was.</source>
        <translation>Hru se nepodařilo uložit do %1: %2. Hra tu stále je, tak jak byla.</translation>
    </message>
    <message>
        <source>%1 could not be opened as a game: %2. The game on the board is as it was.</source>
        <translation>%1 se nepodařilo otevřít jako hru: %2. Hra na desce zůstává, jak byla.</translation>
    </message>
    <message>
        <source>The clipboard holds no game to play: %1. The game on the board is as it was.</source>
        <translation>Ve schránce není hra, kterou by šlo hrát: %1. Hra na desce zůstává, jak byla.</translation>
    </message>
    <message>
        <source>its moves cannot be played</source>
        <translation>její tahy nelze zahrát</translation>
    </message>
    <message>
        <source>Replace the game in progress?</source>
        <translation>Nahradit rozehranou hru?</translation>
    </message>
    <message>
        <source>The game on the board has not been saved; it is lost when another takes its place.</source>
        <translation>Hra na desce nebyla uložena; když ji nahradí jiná, bude ztracena.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Ponechat tuto hru</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>&amp;Nahradit ji</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Tahy</translation>
    </message>
    <message>
        <source>Game and moves</source>
        <translation>Hra a tahy</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začátek</translation>
    </message>
    <message numerus="yes">
        <source>%1. Yellow %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Žlutý %2 (otočil %n)</numerusform>
            <numerusform>%1. Žlutý %2 (otočil %n)</numerusform>
            <numerusform>%1. Žlutý %2 (otočil %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. Red %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Červený %2 (otočil %n)</numerusform>
            <numerusform>%1. Červený %2 (otočil %n)</numerusform>
            <numerusform>%1. Červený %2 (otočil %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>last move</source>
        <translation>poslední tah</translation>
    </message>
    <message>
        <source>turned by the last move</source>
        <translation>otočen posledním tahem</translation>
    </message>
    <message>
        <source>suggested move</source>
        <translation>navržený tah</translation>
    </message>
    <message>
        <source>last move: %1</source>
        <translation>poslední tah: %1</translation>
    </message>
    <message>
        <source>suggested move: %1</source>
        <translation>navržený tah: %1</translation>
    </message>
    <message>
        <source>yellow score: %1</source>
        <translation>skóre Žlutého: %1</translation>
    </message>
    <message>
        <source>red score: %1</source>
        <translation>skóre Červeného: %1</translation>
    </message>
</context>
<context>
    <name>window::BestPlayLine</name>
    <message>
        <source>Best play</source>
        <translation>Nejlepší hra</translation>
    </message>
    <message numerus="yes">
        <source>With best play Yellow wins by %n</source>
        <translation>
            <numerusform>Při nejlepší hře vyhrává Žlutý o %n</numerusform>
            <numerusform>Při nejlepší hře vyhrává Žlutý o %n</numerusform>
            <numerusform>Při nejlepší hře vyhrává Žlutý o %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With best play Red wins by %n</source>
        <translation>
            <numerusform>Při nejlepší hře vyhrává Červený o %n</numerusform>
            <numerusform>Při nejlepší hře vyhrává Červený o %n</numerusform>
            <numerusform>Při nejlepší hře vyhrává Červený o %n</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play the game is a draw</source>
        <translation>Při nejlepší hře končí hra remízou</translation>
    </message>
    <message>
        <source>Best play is worked out from %1 empty cells on</source>
        <translation>Nejlepší hra se počítá od %1 prázdných polí</translation>
    </message>
</context>
<context>
    <name>window::GameActions</name>
    <message>
        <source>The Computer Plays &amp;Red</source>
        <translation>Počítač hraje za Če&amp;rveného</translation>
    </message>
    <message>
        <source>The Computer Plays &amp;Yellow</source>
        <translation>Počítač hraje za Ž&amp;lutého</translation>
    </message>
    <message>
        <source>&amp;Another Person</source>
        <translation>&amp;Druhý hráč</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Snadná</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Stře&amp;dní</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Těžká</translation>
    </message>
    <message>
        <source>A computer that overlooks good moves now and then: beatable by a beginner</source>
        <translation>Počítač, který tu a tam přehlédne dobrý tah: porazí ho i začátečník</translation>
    </message>
    <message>
        <source>A computer that looks two moves ahead and sometimes settles for less</source>
        <translation>Počítač, který vidí dva tahy dopředu a občas se spokojí s menším</translation>
    </message>
    <message>
        <source>The computer at its strongest, exact in the last moves of a game</source>
        <translation>Počítač v nejlepší formě, bezchybný v posledních tazích hry</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>Clear the board and start again, Yellow to move</source>
        <translation>Vyčistit desku a začít znovu, na tahu je Žlutý</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Vrátit tah</translation>
    </message>
    <message>
        <source>Take back your last move (against the computer, its reply too)</source>
        <translation>Vrátit váš poslední tah (při hře proti počítači i jeho odpověď)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znovu provést tah</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Znovu zahrát vrácený tah</translation>
    </message>
    <message>
        <source>S&amp;uggest a Move</source>
        <translation>Navr&amp;hnout tah</translation>
    </message>
    <message>
        <source>Ring a good move for the side to move in green</source>
        <translation>Označit zeleným kroužkem dobrý tah pro stranu, která je na tahu</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ukonči&amp;t</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Zavřít hru</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>&amp;Uložit hru...</translation>
    </message>
    <message>
        <source>Keep the game in a file, to open or share later</source>
        <translation>Uložit hru do souboru, abyste ji mohli později otevřít nebo sdílet</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>&amp;Otevřít hru...</translation>
    </message>
    <message>
        <source>Open a game kept in a file, at its last position</source>
        <translation>Otevřít hru uloženou v souboru, v její poslední pozici</translation>
    </message>
    <message>
        <source>&amp;Copy Moves</source>
        <translation>&amp;Kopírovat tahy</translation>
    </message>
    <message>
        <source>Put the game&apos;s moves on the clipboard as text</source>
        <translation>Vložit tahy hry do schránky jako text</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>V&amp;ložit tahy</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard, a move list or a whole game record</source>
        <translation>Zahrát tahy ze schránky: seznam tahů nebo celý záznam hry</translation>
    </message>
    <message>
        <source>Varnokel &amp;Handbook</source>
        <translation>&amp;Příručka hry Varnokel</translation>
    </message>
    <message>
        <source>How to play: the rules, the keys, the computer, records and settings</source>
        <translation>Jak hrát: pravidla, klávesy, počítač, záznamy her a nastavení</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Klávesové zkratky</translation>
    </message>
    <message>
        <source>Every key of the game in one table</source>
        <translation>Všechny klávesy hry v jedné tabulce</translation>
    </message>
    <message>
        <source>&amp;About Varnokel</source>
        <translation>&amp;O hře Varnokel</translation>
    </message>
    <message>
        <source>The game&apos;s version and licence</source>
        <translation>Verze a licence hry</translation>
    </message>
    <message>
        <source>Game Menu</source>
        <translation>Nabídka hry</translation>
    </message>
    <message>
        <source>&amp;Animate Turning Spiders</source>
        <translation>&amp;Animovat otáčení pavouků</translation>
    </message>
    <message>
        <source>Let the spiders a move turns turn briefly, so that you see what changed</source>
        <translation>Pavouci, které tah otočí, se krátce otáčejí, abyste viděli, co se změnilo</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <translation>&amp;Označit poslední tah</translation>
    </message>
    <message>
        <source>Mark the last move and the spiders it turned until the next move</source>
        <translation>Označit poslední tah a pavouky, které otočil, až do dalšího tahu</translation>
    </message>
    <message>
        <source>Show Scores &amp;During the Game</source>
        <translation>Zobrazovat &amp;skóre během hry</translation>
    </message>
    <message>
        <source>Count the spiders after every move, not only at the end</source>
        <translation>Počítat pavouky po každém tahu, nejen na konci</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>Seznam &amp;tahů</translation>
    </message>
    <message>
        <source>List the game&apos;s moves beside the board; choose one to see its position</source>
        <translation>Vypsat tahy hry vedle desky; zvolte tah a uvidíte jeho pozici</translation>
    </message>
    <message>
        <source>Show Menu &amp;Bar</source>
        <translation>Zobrazit &amp;panel nabídek</translation>
    </message>
    <message>
        <source>Show or hide the menu bar; Ctrl+M brings it back</source>
        <translation>Zobrazit nebo skrýt panel nabídek; Ctrl+M ho vrátí</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Soupeř</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Soupeř</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>&amp;Obtížnost</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Obtížnost</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Nabídka hry</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>H&amp;raní</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Start a new game now?</source>
        <translation>Začít novou hru hned?</translation>
    </message>
    <message>
        <source>%1 If you keep playing this game, it goes on as it is.</source>
        <translation>%1 Pokud budete hrát dál, tato hra pokračuje tak, jak je.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Pokračovat v této hře</translation>
    </message>
    <message>
        <source>Start &amp;New Game</source>
        <translation>&amp;Začít novou hru</translation>
    </message>
    <message>
        <source>Show B&amp;est Play</source>
        <translation>Zobrazit &amp;nejlepší hru</translation>
    </message>
    <message>
        <source>Say below the board how the game ends with best play, from %1 empty cells on</source>
        <translation>Pod deskou ukazovat výsledek při nejlepší hře, od %1 prázdných polí</translation>
    </message>
    <message>
        <source>&amp;Analyse Game</source>
        <translation>&amp;Rozbor hry</translation>
    </message>
    <message>
        <source>Work out what every move of the game was worth, and show the costliest</source>
        <translation>Spočítat, jakou cenu měl každý tah hry, a ukázat ty nejdražší</translation>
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
        <translation>&amp;Rozbor této hry</translation>
    </message>
</context>
<context>
    <name>window::GameStatus</name>
    <message>
        <source>Yellow to move.</source>
        <translation>Na tahu je Žlutý.</translation>
    </message>
    <message>
        <source>Red to move.</source>
        <translation>Na tahu je Červený.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, a draw.</source>
        <translation>Konec hry: Žlutý %1, Červený %2, remíza.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Yellow wins.</source>
        <translation>Konec hry: Žlutý %1, Červený %2, vyhrává Žlutý.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Red wins.</source>
        <translation>Konec hry: Žlutý %1, Červený %2, vyhrává Červený.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned no red spiders.</source>
        <translation>Žlutý na %1 neotočil žádného červeného pavouka.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned 1 red spider.</source>
        <translation>Žlutý na %1 otočil 1 červeného pavouka.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow at %1 turned %n red spiders.</source>
        <translation>
            <numerusform>Žlutý na %1 otočil %n červeného pavouka.</numerusform>
            <numerusform>Žlutý na %1 otočil %n červené pavouky.</numerusform>
            <numerusform>Žlutý na %1 otočil %n červených pavouků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red at %1 turned no yellow spiders.</source>
        <translation>Červený na %1 neotočil žádného žlutého pavouka.</translation>
    </message>
    <message>
        <source>Red at %1 turned 1 yellow spider.</source>
        <translation>Červený na %1 otočil 1 žlutého pavouka.</translation>
    </message>
    <message numerus="yes">
        <source>Red at %1 turned %n yellow spiders.</source>
        <translation>
            <numerusform>Červený na %1 otočil %n žlutého pavouka.</numerusform>
            <numerusform>Červený na %1 otočil %n žluté pavouky.</numerusform>
            <numerusform>Červený na %1 otočil %n žlutých pavouků.</numerusform>
        </translation>
    </message>
    <message>
        <source>No moves made.</source>
        <translation>Zatím nebyl zahrán žádný tah.</translation>
    </message>
    <message>
        <source>1 move made.</source>
        <translation>Zahrán 1 tah.</translation>
    </message>
    <message numerus="yes">
        <source>%n moves made.</source>
        <translation>
            <numerusform>Zahrán %n tah.</numerusform>
            <numerusform>Zahrány %n tahy.</numerusform>
            <numerusform>Zahráno %n tahů.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nová hra.</translation>
    </message>
</context>
<context>
    <name>window::MainWindow</name>
    <message>
        <source>Menu bar</source>
        <translation>Panel nabídek</translation>
    </message>
</context>
</TS>

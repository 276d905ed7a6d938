<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Access</name>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Place spider</source>
        <extracomment>The action an assistive tool offers on an empty cell.</extracomment>
        <translation>Spinne setzen</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Game Analysis</source>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>Analysing the game...</source>
        <translation>Das Spiel wird analysiert...</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The progress bar&apos;s text: %v the positions analysed so far, %m all of them.</extracomment>
        <translation>%v von %m Stellungen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>move %1, %2 at %3: cost 1 spider; best was %4</source>
        <extracomment>One of the costliest moves: its number, the side, the cell it filled and the best cell instead.</extracomment>
        <translation>Zug %1, %2 in %3: kostete 1 Spinne; am besten war %4</translation>
    </message>
    <message numerus="yes">
        <source>move %1, %2 at %3: cost %n spiders; best was %4</source>
        <translation>
            <numerusform>Zug %1, %2 in %3: kostete %n Spinne; am besten war %4</numerusform>
            <numerusform>Zug %1, %2 in %3: kostete %n Spinnen; am besten war %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 made no costly move</source>
        <translation>%1 hat keinen teuren Zug gemacht</translation>
    </message>
    <message>
        <source>Costliest moves</source>
        <translation>Teuerste Züge</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <translation>Das Spiel endete unentschieden.</translation>
    </message>
    <message>
        <source>Yellow won by 1 spider.</source>
        <translation>Gelb gewann mit 1 Spinne Vorsprung.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow won by %n spiders.</source>
        <translation>
            <numerusform>Gelb gewann mit %n Spinne Vorsprung.</numerusform>
            <numerusform>Gelb gewann mit %n Spinnen Vorsprung.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red won by 1 spider.</source>
        <translation>Rot gewann mit 1 Spinne Vorsprung.</translation>
    </message>
    <message numerus="yes">
        <source>Red won by %n spiders.</source>
        <translation>
            <numerusform>Rot gewann mit %n Spinne Vorsprung.</numerusform>
            <numerusform>Rot gewann mit %n Spinnen Vorsprung.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, the game ends in a draw.</source>
        <translation>Bei bestem Spiel ab dem letzten Zug endet das Spiel unentschieden.</translation>
    </message>
    <message>
        <source>With best play from the last move on, Yellow wins by 1 spider.</source>
        <translation>Bei bestem Spiel ab dem letzten Zug gewinnt Gelb mit 1 Spinne Vorsprung.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Yellow wins by %n spiders.</source>
        <translation>
            <numerusform>Bei bestem Spiel ab dem letzten Zug gewinnt Gelb mit %n Spinne Vorsprung.</numerusform>
            <numerusform>Bei bestem Spiel ab dem letzten Zug gewinnt Gelb mit %n Spinnen Vorsprung.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, Red wins by 1 spider.</source>
        <translation>Bei bestem Spiel ab dem letzten Zug gewinnt Rot mit 1 Spinne Vorsprung.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Red wins by %n spiders.</source>
        <translation>
            <numerusform>Bei bestem Spiel ab dem letzten Zug gewinnt Rot mit %n Spinne Vorsprung.</numerusform>
            <numerusform>Bei bestem Spiel ab dem letzten Zug gewinnt Rot mit %n Spinnen Vorsprung.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>Jeder Wert ist exakt.</translation>
    </message>
    <message>
        <source>Every value is an estimate.</source>
        <translation>Jeder Wert ist eine Schätzung.</translation>
    </message>
    <message>
        <source>From move %1 on every value is exact.</source>
        <translation>Ab Zug %1 ist jeder Wert exakt.</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>Die Analyse wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The game changed, so its analysis stopped. Choose Analyse Game to analyse the game as it is now.</source>
        <translation>Das Spiel hat sich geändert, deshalb wurde seine Analyse beendet. Wählen Sie „Spiel analysieren“, um das Spiel so zu analysieren, wie es jetzt ist.</translation>
    </message>
    <message>
        <source>There is not enough memory to analyse the game.</source>
        <translation>Es ist nicht genug Speicher frei, um das Spiel zu analysieren.</translation>
    </message>
    <message>
        <source>The game has changed since this analysis. Choose Analyse Game to analyse it as it is now.</source>
        <translation>Das Spiel hat sich seit dieser Analyse geändert. Wählen Sie „Spiel analysieren“, um es so zu analysieren, wie es jetzt ist.</translation>
    </message>
    <message>
        <source>Yellow&apos;s expected margin after each move</source>
        <translation>Erwarteter Vorsprung von Gelb nach jedem Zug</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The moves plotted, then how many of their points are exact.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 Zug</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>1 exact point</source>
        <translation>1 exakter Punkt</translation>
    </message>
    <message numerus="yes">
        <source>%n exact points</source>
        <translation>
            <numerusform>%n exakter Punkt</numerusform>
            <numerusform>%n exakte Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; highest %2 after move %3, lowest %4 after move %5. The list of costliest moves names the worst moves.</source>
        <translation>%1; höchster Wert %2 nach Zug %3, niedrigster Wert %4 nach Zug %5. Die Liste der teuersten Züge nennt die schlechtesten Züge.</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>Schätzung</translation>
    </message>
    <message>
        <source>costly move</source>
        <translation>teurer Zug</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, exact</source>
        <translation>Nach Zug %1, %2 in %3: Vorsprung von Gelb %4, exakt</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, estimated</source>
        <translation>Nach Zug %1, %2 in %3: Vorsprung von Gelb %4, geschätzt</translation>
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
        <translation>%1: %2 (siehe %1 --help)</translation>
    </message>
    <message>
        <source>The nearest-neighbour spider game: two people at one window, or one person against the computer.
The choices given here hold for this run only; the Play menu changes them for the next games
and remembers them. A file named opens the game record it holds.</source>
        <translation>Das Spinnenspiel der nächsten Nachbarn: zwei Personen an einem Fenster oder eine Person gegen den Computer.
Die Wahl hier gilt nur für diesen Start; das Menü Spielen ändert sie für die nächsten Spiele
und merkt sie sich. Eine angegebene Datei wird als Partiedatei geöffnet.</translation>
    </message>
    <message>
        <source>The side the computer plays: red, yellow, or none for two people.</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>Die Seite des Computers: red (Rot), yellow (Gelb) oder none für zwei Personen.</translation>
    </message>
    <message>
        <source>side</source>
        <extracomment>The value of --computer, as the help shows it: --computer &lt;side&gt;.</extracomment>
        <translation>Seite</translation>
    </message>
    <message>
        <source>The computer&apos;s strength: easy, medium or hard.</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>Die Spielstärke des Computers: easy (Leicht), medium (Mittel) oder hard (Schwer).</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value of --level, as the help shows it: --level &lt;level&gt;.</extracomment>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The argument&apos;s name in the help&apos;s list of arguments.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A game record to open, as the Game menu&apos;s Save Game writes.</source>
        <translation>Eine zu öffnende Partiedatei, wie Spiel speichern im Menü Spiel sie schreibt.</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The argument as the help&apos;s usage line shows it.</extracomment>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>nach „%1“ fehlt ein Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--computer takes red, yellow or none, not %1</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>--computer nimmt red, yellow oder none an, nicht %1</translation>
    </message>
    <message>
        <source>--level takes easy, medium or hard, not %1</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>--level nimmt easy, medium oder hard an, nicht %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]
</source>
        <extracomment>The help&apos;s first line; &quot;[file]&quot; as given for the argument above.</extracomment>
        <translation>Aufruf: %1 [Optionen] [Datei]
</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>The text is not valid UTF-8 here.</source>
        <translation>Der Text ist hier kein gültiges UTF-8.</translation>
    </message>
    <message>
        <source>A carriage return stands here without a line feed.</source>
        <translation>Hier steht ein Wagenrücklauf ohne Zeilenvorschub.</translation>
    </message>
    <message>
        <source>The move number %1. is not followed by its move.</source>
        <translation>Auf die Zugnummer %1. folgt kein Zug.</translation>
    </message>
    <message>
        <source>“%1” is neither a move nor a move number such as “12.”.</source>
        <translation>„%1“ ist weder ein Zug noch eine Zugnummer wie „12.“.</translation>
    </message>
    <message>
        <source>The move number %1. stands before move %2.</source>
        <translation>Die Zugnummer %1. steht vor Zug %2.</translation>
    </message>
    <message>
        <source>Moves are written in lower case: %1, not %2.</source>
        <translation>Züge werden kleingeschrieben: %1, nicht %2.</translation>
    </message>
    <message>
        <source>“%1” is not a cell of the board: the columns run from a to j, the rows from 1 to 10.</source>
        <translation>„%1“ ist kein Feld des Bretts: Die Spalten reichen von a bis j, die Zeilen von 1 bis 10.</translation>
    </message>
    <message>
        <source>“%1” is not a move: a move names a cell, such as e5.</source>
        <translation>„%1“ ist kein Zug: Ein Zug nennt ein Feld, etwa e5.</translation>
    </message>
    <message>
        <source>Move %1, %2, is one too many: the board is full after %3 moves.</source>
        <translation>Zug %1, %2, ist einer zu viel: Das Brett ist nach %3 Zügen voll.</translation>
    </message>
    <message>
        <source>Move %1, %2, is on a cell that is already filled.</source>
        <translation>Zug %1, %2, geht auf ein Feld, das schon besetzt ist.</translation>
    </message>
    <message>
        <source>A header line “Key: value” or the blank line before the moves was expected here.</source>
        <translation>Hier wurde eine Kopfzeile „Schlüssel: Wert“ oder die Leerzeile vor den Zügen erwartet.</translation>
    </message>
    <message>
        <source>The header “%1” holds a control character.</source>
        <translation>Die Kopfzeile „%1“ enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>Unknown header “%1”: header keys are case-sensitive; did you mean “%2”?</source>
        <translation>Unbekannte Kopfzeile „%1“: Bei den Schlüsseln zählt die Groß- und Kleinschreibung; meinten Sie „%2“?</translation>
    </message>
    <message>
        <source>Unknown header “%1”: the headers are Format, Date, Yellow, Red, Result, Event and Comment, and other programs&apos; own begin with X-.</source>
        <translation>Unbekannte Kopfzeile „%1“: Die Kopfzeilen sind Format, Date, Yellow, Red, Result, Event und Comment; die anderer Programme beginnen mit X-.</translation>
    </message>
    <message>
        <source>The header begins with “Format: %1”.</source>
        <translation>Der Kopf beginnt mit „Format: %1“.</translation>
    </message>
    <message>
        <source>The header “%1” is given twice; the first is on line %2.</source>
        <translation>Die Kopfzeile „%1“ kommt zweimal vor; die erste steht in Zeile %2.</translation>
    </message>
    <message>
        <source>The header “%1” is longer than %2 characters.</source>
        <translation>Die Kopfzeile „%1“ ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>“%1” is not a format version.</source>
        <translation>„%1“ ist keine Formatversion.</translation>
    </message>
    <message>
        <source>Format version %1 is not known; this program reads version %2.</source>
        <translation>Die Formatversion %1 ist unbekannt; dieses Programm liest Version %2.</translation>
    </message>
    <message>
        <source>“%1” is not a date: write it as 2026-03-14T15:09:26+01:00, or with Z for UTC.</source>
        <translation>„%1“ ist kein Datum: Schreiben Sie es als 2026-03-14T15:09:26+01:00 oder mit Z für UTC.</translation>
    </message>
    <message>
        <source>“%1” is not a player: write person, person and a name, or computer easy, medium or hard.</source>
        <translation>„%1“ ist kein Spieler: Schreiben Sie person, person und einen Namen oder computer easy, medium oder hard.</translation>
    </message>
    <message>
        <source>“%1” is not a result: write the winner first, as in Red 63 : Yellow 37, or Draw 50 : 50, or unfinished after 37 moves.</source>
        <translation>„%1“ ist kein Ergebnis: Schreiben Sie den Sieger zuerst, wie in Red 63 : Yellow 37, oder Draw 50 : 50 oder unfinished after 37 moves.</translation>
    </message>
    <message>
        <source>This is not a Varnokel game record: it does not begin with the line “%1”.</source>
        <translation>Dies ist keine Varnokel-Partiedatei: Sie beginnt nicht mit der Zeile „%1“.</translation>
    </message>
    <message>
        <source>The record ends before the blank line that opens its moves.</source>
        <translation>Die Partiedatei endet vor der Leerzeile, mit der ihre Züge beginnen.</translation>
    </message>
    <message>
        <source>The header has no “%1:” line.</source>
        <translation>Im Kopf fehlt die Zeile „%1:“.</translation>
    </message>
    <message>
        <source>The result says “%1”, but the moves give “%2”.</source>
        <translation>Das Ergebnis lautet „%1“, aber die Züge ergeben „%2“.</translation>
    </message>
    <message>
        <source>The result says “%1”, but the number of moves that follow is %2.</source>
        <translation>Das Ergebnis lautet „%1“, aber die Zahl der folgenden Züge ist %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>The date %1 cannot be written: it lies outside the years 1 to 9999 or its offset from UTC is not whole minutes.</source>
        <translation>Das Datum %1 lässt sich nicht schreiben: Es liegt außerhalb der Jahre 1 bis 9999, oder sein Abstand zu UTC sind keine ganzen Minuten.</translation>
    </message>
    <message>
        <source>A player is neither a person with a name that can be written nor the computer at a strength.</source>
        <translation>Ein Spieler ist weder eine Person mit einem schreibbaren Namen noch der Computer mit einer Spielstärke.</translation>
    </message>
    <message>
        <source>The event or the comment holds a line break or another control character, begins or ends with white space, or is longer than %1 characters.</source>
        <translation>Das Ereignis oder der Kommentar enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, beginnt oder endet mit Leerraum oder ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The header “%1” cannot be written: its key is not X- followed by letters, digits and dashes, it is given twice, or its value breaks the rules of a text header.</source>
        <translation>Die Kopfzeile „%1“ lässt sich nicht schreiben: Ihr Schlüssel ist nicht X- gefolgt von Buchstaben, Ziffern und Bindestrichen, sie kommt zweimal vor, oder ihr Wert verletzt die Regeln einer Textkopfzeile.</translation>
    </message>
    <message>
        <source>Move %1 is not a legal move.</source>
        <translation>Zug %1 ist kein erlaubter Zug.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long; a game record holds at most %2.</source>
        <translation>Die Datei ist %1 Bytes lang; eine Partiedatei hat höchstens %2.</translation>
    </message>
    <message>
        <source>The text is %1 characters long; moves take at most %2.</source>
        <translation>Der Text ist %1 Zeichen lang; Züge haben höchstens %2.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>gradient border</source>
        <translation>Verlaufsrahmen</translation>
    </message>
    <message>
        <source>Next To Move Spider</source>
        <translation>Spinne am Zug</translation>
    </message>
    <message>
        <source>next to move</source>
        <translation>am Zug</translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <extracomment>The form&apos;s button; its access key (Alt+key) must differ from the menu bar&apos;s titles&apos; keys.</extracomment>
        <translation>&amp;Spiel starten</translation>
    </message>
    <message>
        <source>red score</source>
        <translation>Punkte Rot</translation>
    </message>
    <message>
        <source>yellow score</source>
        <translation>Punkte Gelb</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>rote Spinne</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>gelbe Spinne</translation>
    </message>
    <message>
        <source>       100 Moves Game Board</source>
        <extracomment>The board&apos;s caption; its leading spaces place it on the frame, keep as many.</extracomment>
        <translation>       Spielbrett für 100 Züge</translation>
    </message>
    <message>
        <source>How To Play Instructions</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>instructions picture</source>
        <translation>Bild zur Spielanleitung</translation>
    </message>
    <message>
        <source>The nearest neighbour spiders change colour when placed diagonally or next to the opposing coloured spider. The spider that wins is the one that is most prevailent at the end.</source>
        <translation>Eine gesetzte Spinne dreht die Spinnen der anderen Farbe auf den Nachbarfeldern, auch diagonal, in ihre Farbe um. Es gewinnt die Farbe, die am Ende die meisten Spinnen hat.</translation>
    </message>
    <message>
        <source>A  GAME  FOR  TOLVERANE MEMBERS</source>
        <extracomment>The window&apos;s heading, in capitals with two spaces between words.</extracomment>
        <translation>EIN  SPIEL  FÜR  TOLVERANE-MITGLIEDER</translation>
    </message>
    <message>
        <source> Nearest Neighbour Varnokel Game</source>
        <extracomment>The window&apos;s title, its leading space included.</extracomment>
        <translation> Varnokel – das Spiel der nächsten Nachbarn</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>About Varnokel</source>
        <translation>Über Varnokel</translation>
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
        <translation>Ein Brettspiel mit Spinnen für zwei Personen oder für eine gegen den Computer: Jede Spinne, die Sie setzen, dreht die Spinnen der anderen Farbe rundherum in Ihre Farbe um.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Varnokel developers</source>
        <translation>Copyright © 2026 Die Varnokel-Entwickler</translation>
    </message>
    <message>
        <source>Varnokel is free software: you can share and change it under the terms of the &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 or (at your option) any later version.</source>
        <translation>Varnokel ist freie Software: Sie können sie unter den Bedingungen der &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, Version 3 oder (nach Ihrer Wahl) jeder späteren Version, weitergeben und verändern.</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Erstellt mit Qt %1</translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2</source>
        <translation>Erstellt mit Qt %1, läuft mit Qt %2</translation>
    </message>
    <message>
        <source>The Varnokel icon</source>
        <translation>Das Varnokel-Symbol</translation>
    </message>
    <message>
        <source>Varnokel Handbook</source>
        <translation>Varnokel-Handbuch</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Move the focus cell one row up</source>
        <translation>Das Fokusfeld eine Zeile nach oben bewegen</translation>
    </message>
    <message>
        <source>Move the focus cell one row down</source>
        <translation>Das Fokusfeld eine Zeile nach unten bewegen</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the left</source>
        <translation>Das Fokusfeld eine Spalte nach links bewegen</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the right</source>
        <translation>Das Fokusfeld eine Spalte nach rechts bewegen</translation>
    </message>
    <message>
        <source>Go to the first cell of the row</source>
        <translation>Zum ersten Feld der Zeile gehen</translation>
    </message>
    <message>
        <source>Go to the last cell of the row</source>
        <translation>Zum letzten Feld der Zeile gehen</translation>
    </message>
    <message>
        <source>Go to the first cell of the board, row 1, column 1</source>
        <translation>Zum ersten Feld des Bretts gehen, Zeile 1, Spalte 1</translation>
    </message>
    <message>
        <source>Go to the last cell of the board, row 10, column 10</source>
        <translation>Zum letzten Feld des Bretts gehen, Zeile 10, Spalte 10</translation>
    </message>
    <message>
        <source>Place a spider on the focus cell</source>
        <translation>Eine Spinne auf das Fokusfeld setzen</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the next control</source>
        <translation>Den Tastaturfokus auf das Brett bringen oder von dort zum nächsten Bedienelement</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the previous control</source>
        <translation>Den Tastaturfokus auf das Brett bringen oder von dort zum vorigen Bedienelement</translation>
    </message>
    <message>
        <source>New Game: clear the board and start again</source>
        <translation>Neues Spiel: das Brett leeren und neu beginnen</translation>
    </message>
    <message>
        <source>Start Game: the window&apos;s button, which also clears the board and starts again</source>
        <translation>Spiel starten: die Schaltfläche im Fenster, die ebenfalls das Brett leert und neu beginnt</translation>
    </message>
    <message>
        <source>Take Back: take back your last move (against the computer, its reply too)</source>
        <translation>Zurücknehmen: Ihren letzten Zug zurücknehmen (gegen den Computer auch seine Antwort)</translation>
    </message>
    <message>
        <source>Redo: make a taken-back move again</source>
        <translation>Wiederholen: einen zurückgenommenen Zug erneut machen</translation>
    </message>
    <message>
        <source>Suggest a Move: a green ring marks a good move for the side to move</source>
        <translation>Zug vorschlagen: Ein grüner Ring markiert einen guten Zug für die Seite am Zug</translation>
    </message>
    <message>
        <source>Save Game: keep the game in a game record file</source>
        <translation>Spiel speichern: das Spiel in einer Partiedatei aufbewahren</translation>
    </message>
    <message>
        <source>Open Game: open a game record file</source>
        <translation>Spiel öffnen: eine Partiedatei öffnen</translation>
    </message>
    <message>
        <source>Quit: close the game</source>
        <translation>Beenden: das Spiel schließen</translation>
    </message>
    <message>
        <source>Show Menu Bar: show or hide the menu bar</source>
        <translation>Menüleiste anzeigen: die Menüleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Handbook: how to play, in full</source>
        <translation>Handbuch: das ganze Spiel ausführlich erklärt</translation>
    </message>
    <message>
        <source>Close the handbook or the list of keyboard shortcuts</source>
        <translation>Das Handbuch oder die Liste der Tastenkürzel schließen</translation>
    </message>
    <message>
        <source>Go to the menu bar</source>
        <translation>Zur Menüleiste gehen</translation>
    </message>
    <message>
        <source>Go to the menu bar: press Alt and let go of it</source>
        <translation>Zur Menüleiste gehen: Alt drücken und wieder loslassen</translation>
    </message>
    <message>
        <source>Open the game menu</source>
        <translation>Das Spielmenü öffnen</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Auf dem Brett</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Varnokel Keyboard Shortcuts</source>
        <translation>Varnokel-Tastenkürzel</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>gelbe Spinne</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>rote Spinne</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>Zeile %1, Spalte %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A side of the game, as in &quot;Yellow to move&quot;.</extracomment>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <extracomment>Two sentences one after the other; a language that writes none between sentences leaves out the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Red at %1.</source>
        <translation>Ab dem nächsten Spiel spielt der Computer Rot, Spielstärke %1.</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Yellow at %1 and moves first.</source>
        <translation>Ab dem nächsten Spiel spielt der Computer Gelb, Spielstärke %1, und zieht zuerst.</translation>
    </message>
    <message>
        <source>From the next game on, two people play at this window.</source>
        <translation>Ab dem nächsten Spiel spielen zwei Personen an diesem Fenster.</translation>
    </message>
    <message>
        <source>Red %1 : Yellow %2.</source>
        <translation>Rot %1 : Gelb %2.</translation>
    </message>
    <message>
        <source>Yellow %1 : Red %2.</source>
        <translation>Gelb %1 : Rot %2.</translation>
    </message>
    <message>
        <source>%1 A draw against the computer (%2).</source>
        <translation>%1 Unentschieden gegen den Computer (%2).</translation>
    </message>
    <message>
        <source>%1 The computer (%2) wins.</source>
        <translation>%1 Der Computer (%2) gewinnt.</translation>
    </message>
    <message>
        <source>%1 You win against the computer (%2).</source>
        <translation>%1 Sie gewinnen gegen den Computer (%2).</translation>
    </message>
    <message>
        <source>WINNER:  The Red Spider !!!</source>
        <translation>SIEGER:  Die rote Spinne!!!</translation>
    </message>
    <message>
        <source>WINNER:  The Yellow Spider !!!</source>
        <translation>SIEGER:  Die gelbe Spinne!!!</translation>
    </message>
    <message>
        <source>The Match is A DRAW !!!</source>
        <translation>Das Spiel endet UNENTSCHIEDEN!!!</translation>
    </message>
    <message>
        <source> and the victorious winner is ... </source>
        <extracomment>The title of the result box, its leading and trailing space included.</extracomment>
        <translation> und der glorreiche Sieger ist ... </translation>
    </message>
    <message>
        <source> What an INCREDIBLE MATCH !!!</source>
        <extracomment>The title of the result box when the game is drawn, its leading space included.</extracomment>
        <translation> Was für ein UNGLAUBLICHES SPIEL!!!</translation>
    </message>
    <message>
        <source>next to move: %1</source>
        <translation>am Zug: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spiel öffnen</translation>
    </message>
    <message>
        <source>Varnokel games</source>
        <translation>Varnokel-Partiedateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2. It is still here, as it was.</source>
        <translation>Das Spiel konnte nicht in %1 gespeichert werden: %2. Es ist unverändert noch da.</translation>
    </message>
    <message>
        <source>%1 could not be opened as a game: %2. The game on the board is as it was.</source>
        <translation>%1 konnte nicht als Spiel geöffnet werden: %2. Das Spiel auf dem Brett bleibt unverändert.</translation>
    </message>
    <message>
        <source>The clipboard holds no game to play: %1. The game on the board is as it was.</source>
        <translation>Die Zwischenablage enthält kein spielbares Spiel: %1. Das Spiel auf dem Brett bleibt unverändert.</translation>
    </message>
    <message>
        <source>its moves cannot be played</source>
        <translation>seine Züge lassen sich nicht spielen</translation>
    </message>
    <message>
        <source>Replace the game in progress?</source>
        <translation>Das laufende Spiel ersetzen?</translation>
    </message>
    <message>
        <source>The game on the board has not been saved; it is lost when another takes its place.</source>
        <translation>Das Spiel auf dem Brett ist nicht gespeichert; es geht verloren, wenn ein anderes an seine Stelle tritt.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>Dieses Spiel &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Game and moves</source>
        <translation>Spiel und Züge</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message numerus="yes">
        <source>%1. Yellow %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Gelb %2 (%n umgedreht)</numerusform>
            <numerusform>%1. Gelb %2 (%n umgedreht)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. Red %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Rot %2 (%n umgedreht)</numerusform>
            <numerusform>%1. Rot %2 (%n umgedreht)</numerusform>
        </translation>
    </message>
    <message>
        <source>last move</source>
        <translation>letzter Zug</translation>
    </message>
    <message>
        <source>turned by the last move</source>
        <translation>vom letzten Zug umgedreht</translation>
    </message>
    <message>
        <source>suggested move</source>
        <translation>vorgeschlagener Zug</translation>
    </message>
    <message>
        <source>last move: %1</source>
        <translation>letzter Zug: %1</translation>
    </message>
    <message>
        <source>suggested move: %1</source>
        <translation>vorgeschlagener Zug: %1</translation>
    </message>
    <message>
        <source>yellow score: %1</source>
        <translation>Punkte Gelb: %1</translation>
    </message>
    <message>
        <source>red score: %1</source>
        <translation>Punkte Rot: %1</translation>
    </message>
</context>
<context>
    <name>window::BestPlayLine</name>
    <message>
        <source>Best play</source>
        <translation>Bestes Spiel</translation>
    </message>
    <message numerus="yes">
        <source>With best play Yellow wins by %n</source>
        <translation>
            <numerusform>Bei bestem Spiel gewinnt Gelb mit %n Punkt Vorsprung</numerusform>
            <numerusform>Bei bestem Spiel gewinnt Gelb mit %n Punkten Vorsprung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With best play Red wins by %n</source>
        <translation>
            <numerusform>Bei bestem Spiel gewinnt Rot mit %n Punkt Vorsprung</numerusform>
            <numerusform>Bei bestem Spiel gewinnt Rot mit %n Punkten Vorsprung</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play the game is a draw</source>
        <translation>Bei bestem Spiel endet das Spiel unentschieden</translation>
    </message>
    <message>
        <source>Best play is worked out from %1 empty cells on</source>
        <translation>Das beste Spiel wird ab %1 leeren Feldern berechnet</translation>
    </message>
</context>
<context>
    <name>window::GameActions</name>
    <message>
        <source>The Computer Plays &amp;Red</source>
        <translation>Der Computer spielt &amp;Rot</translation>
    </message>
    <message>
        <source>The Computer Plays &amp;Yellow</source>
        <translation>Der Computer spielt &amp;Gelb</translation>
    </message>
    <message>
        <source>&amp;Another Person</source>
        <translation>Ein &amp;anderer Mensch</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>A computer that overlooks good moves now and then: beatable by a beginner</source>
        <translation>Ein Computer, der hin und wieder gute Züge übersieht: für Einsteiger schlagbar</translation>
    </message>
    <message>
        <source>A computer that looks two moves ahead and sometimes settles for less</source>
        <translation>Ein Computer, der zwei Züge vorausrechnet und sich manchmal mit weniger zufriedengibt</translation>
    </message>
    <message>
        <source>The computer at its strongest, exact in the last moves of a game</source>
        <translation>Der Computer in Bestform, fehlerlos in den letzten Zügen eines Spiels</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Clear the board and start again, Yellow to move</source>
        <translation>Das Brett leeren und neu beginnen, Gelb am Zug</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Zurücknehmen</translation>
    </message>
    <message>
        <source>Take back your last move (against the computer, its reply too)</source>
        <translation>Ihren letzten Zug zurücknehmen (gegen den Computer auch seine Antwort)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Den zurückgenommenen Zug erneut machen</translation>
    </message>
    <message>
        <source>S&amp;uggest a Move</source>
        <translation>Zug &amp;vorschlagen</translation>
    </message>
    <message>
        <source>Ring a good move for the side to move in green</source>
        <translation>Einen guten Zug für die Seite am Zug grün einkreisen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Das Spiel schließen</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>Spiel &amp;speichern...</translation>
    </message>
    <message>
        <source>Keep the game in a file, to open or share later</source>
        <translation>Das Spiel in einer Datei aufbewahren, um es später zu öffnen oder weiterzugeben</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>Spiel &amp;öffnen...</translation>
    </message>
    <message>
        <source>Open a game kept in a file, at its last position</source>
        <translation>Ein in einer Datei aufbewahrtes Spiel in seiner letzten Stellung öffnen</translation>
    </message>
    <message>
        <source>&amp;Copy Moves</source>
        <translation>Züge &amp;kopieren</translation>
    </message>
    <message>
        <source>Put the game&apos;s moves on the clipboard as text</source>
        <translation>Die Züge des Spiels als Text in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>Züge &amp;einfügen</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard, a move list or a whole game record</source>
        <translation>Die Züge aus der Zwischenablage spielen, eine Zugliste oder eine ganze Partiedatei</translation>
    </message>
    <message>
        <source>Varnokel &amp;Handbook</source>
        <translation>Varnokel-&amp;Handbuch</translation>
    </message>
    <message>
        <source>How to play: the rules, the keys, the computer, records and settings</source>
        <translation>So wird gespielt: die Regeln, die Tasten, der Computer, Partiedateien und Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>Every key of the game in one table</source>
        <translation>Alle Tasten des Spiels in einer Tabelle</translation>
    </message>
    <message>
        <source>&amp;About Varnokel</source>
        <translation>Ü&amp;ber Varnokel</translation>
    </message>
    <message>
        <source>The game&apos;s version and licence</source>
        <translation>Version und Lizenz des Spiels</translation>
    </message>
    <message>
        <source>Game Menu</source>
        <translation>Spielmenü</translation>
    </message>
    <message>
        <source>&amp;Animate Turning Spiders</source>
        <translation>&amp;Umdrehen animieren</translation>
    </message>
    <message>
        <source>Let the spiders a move turns turn briefly, so that you see what changed</source>
        <translation>Die Spinnen, die ein Zug umdreht, kurz sichtbar umdrehen, damit Sie sehen, was sich geändert hat</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <translation>Letzten Zug &amp;markieren</translation>
    </message>
    <message>
        <source>Mark the last move and the spiders it turned until the next move</source>
        <translation>Den letzten Zug und die von ihm umgedrehten Spinnen bis zum nächsten Zug markieren</translation>
    </message>
    <message>
        <source>Show Scores &amp;During the Game</source>
        <translation>&amp;Punkte während des Spiels anzeigen</translation>
    </message>
    <message>
        <source>Count the spiders after every move, not only at the end</source>
        <translation>Die Spinnen nach jedem Zug zählen, nicht erst am Ende</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>&amp;Zugliste</translation>
    </message>
    <message>
        <source>List the game&apos;s moves beside the board; choose one to see its position</source>
        <translation>Die Züge des Spiels neben dem Brett auflisten; wählen Sie einen, um seine Stellung zu sehen</translation>
    </message>
    <message>
        <source>Show Menu &amp;Bar</source>
        <translation>Menü&amp;leiste anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the menu bar; Ctrl+M brings it back</source>
        <translation>Die Menüleiste ein- oder ausblenden; Strg+M holt sie zurück</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Gegner</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>Spiel&amp;stärke</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Spielmenü</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>Sp&amp;iel</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>S&amp;pielen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Start a new game now?</source>
        <translation>Jetzt ein neues Spiel starten?</translation>
    </message>
    <message>
        <source>%1 If you keep playing this game, it goes on as it is.</source>
        <translation>%1 Wenn Sie dieses Spiel weiterspielen, geht es unverändert weiter.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>Dieses Spiel &amp;behalten</translation>
    </message>
    <message>
        <source>Start &amp;New Game</source>
        <translation>&amp;Neues Spiel starten</translation>
    </message>
    <message>
        <source>Show B&amp;est Play</source>
        <translation>&amp;Bestes Spiel anzeigen</translation>
    </message>
    <message>
        <source>Say below the board how the game ends with best play, from %1 empty cells on</source>
        <translation>Unter dem Brett anzeigen, wie das Spiel bei bestem Spiel ausgeht, ab %1 leeren Feldern</translation>
    </message>
    <message>
        <source>&amp;Analyse Game</source>
        <translation>Spiel &amp;analysieren</translation>
    </message>
    <message>
        <source>Work out what every move of the game was worth, and show the costliest</source>
        <translation>Ermittelt, was jeder Zug des Spiels wert war, und zeigt die teuersten</translation>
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
        <translation>Dieses Spiel &amp;analysieren</translation>
    </message>
</context>
<context>
    <name>window::GameStatus</name>
    <message>
        <source>Yellow to move.</source>
        <translation>Gelb ist am Zug.</translation>
    </message>
    <message>
        <source>Red to move.</source>
        <translation>Rot ist am Zug.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, a draw.</source>
        <translation>Spiel vorbei: Gelb %1, Rot %2, unentschieden.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Yellow wins.</source>
        <translation>Spiel vorbei: Gelb %1, Rot %2, Gelb gewinnt.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Red wins.</source>
        <translation>Spiel vorbei: Gelb %1, Rot %2, Rot gewinnt.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned no red spiders.</source>
        <translation>Gelb auf %1 hat keine roten Spinnen umgedreht.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned 1 red spider.</source>
        <translation>Gelb auf %1 hat 1 rote Spinne umgedreht.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow at %1 turned %n red spiders.</source>
        <translation>
            <numerusform>Gelb auf %1 hat %n rote Spinne umgedreht.</numerusform>
            <numerusform>Gelb auf %1 hat %n rote Spinnen umgedreht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red at %1 turned no yellow spiders.</source>
        <translation>Rot auf %1 hat keine gelben Spinnen umgedreht.</translation>
    </message>
    <message>
        <source>Red at %1 turned 1 yellow spider.</source>
        <translation>Rot auf %1 hat 1 gelbe Spinne umgedreht.</translation>
    </message>
    <message numerus="yes">
        <source>Red at %1 turned %n yellow spiders.</source>
        <translation>
            <numerusform>Rot auf %1 hat %n gelbe Spinne umgedreht.</numerusform>
            <numerusform>Rot auf %1 hat %n gelbe Spinnen umgedreht.</numerusform>
        </translation>
    </message>
    <message>
        <source>No moves made.</source>
        <translation>Noch kein Zug gemacht.</translation>
    </message>
    <message>
        <source>1 move made.</source>
        <translation>1 Zug gemacht.</translation>
    </message>
    <message numerus="yes">
        <source>%n moves made.</source>
        <translation>
            <numerusform>%n Zug gemacht.</numerusform>
            <numerusform>%n Züge gemacht.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
</context>
<context>
    <name>window::MainWindow</name>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Access</name>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>Place spider</source>
        <extracomment>The action an assistive tool offers on an empty cell.</extracomment>
        <translation>Postaw pająka</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Game Analysis</source>
        <translation>Analiza gry</translation>
    </message>
    <message>
        <source>Analysing the game...</source>
        <translation>Analizowanie gry...</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The progress bar&apos;s text: %v the positions analysed so far, %m all of them.</extracomment>
        <translation>%v z %m pozycji</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>move %1, %2 at %3: cost 1 spider; best was %4</source>
        <extracomment>One of the costliest moves: its number, the side, the cell it filled and the best cell instead.</extracomment>
        <translation>ruch %1, %2 na %3: kosztował 1 pająka; najlepszy był %4</translation>
    </message>
    <message numerus="yes">
        <source>move %1, %2 at %3: cost %n spiders; best was %4</source>
        <translation>
            <numerusform>ruch %1, %2 na %3: kosztował %n pająka; najlepszy był %4</numerusform>
            <numerusform>ruch %1, %2 na %3: kosztował %n pająki; najlepszy był %4</numerusform>
            <numerusform>ruch %1, %2 na %3: kosztował %n pająków; najlepszy był %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 made no costly move</source>
        <translation>%1 nie wykonał żadnego kosztownego ruchu</translation>
    </message>
    <message>
        <source>Costliest moves</source>
        <translation>Najkosztowniejsze ruchy</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <translation>Gra zakończyła się remisem.</translation>
    </message>
    <message>
        <source>Yellow won by 1 spider.</source>
        <translation>Żółty wygrał o 1 pająka.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow won by %n spiders.</source>
        <translation>
            <numerusform>Żółty wygrał o %n pająka.</numerusform>
            <numerusform>Żółty wygrał o %n pająki.</numerusform>
            <numerusform>Żółty wygrał o %n pająków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red won by 1 spider.</source>
        <translation>Czerwony wygrał o 1 pająka.</translation>
    </message>
    <message numerus="yes">
        <source>Red won by %n spiders.</source>
        <translation>
            <numerusform>Czerwony wygrał o %n pająka.</numerusform>
            <numerusform>Czerwony wygrał o %n pająki.</numerusform>
            <numerusform>Czerwony wygrał o %n pająków.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, the game ends in a draw.</source>
        <translation>Przy najlepszej grze od ostatniego ruchu gra kończy się remisem.</translation>
    </message>
    <message>
        <source>With best play from the last move on, Yellow wins by 1 spider.</source>
        <translation>Przy najlepszej grze od ostatniego ruchu Żółty wygrywa o 1 pająka.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Yellow wins by %n spiders.</source>
        <translation>
            <numerusform>Przy najlepszej grze od ostatniego ruchu Żółty wygrywa o %n pająka.</numerusform>
            <numerusform>Przy najlepszej grze od ostatniego ruchu Żółty wygrywa o %n pająki.</numerusform>
            <numerusform>Przy najlepszej grze od ostatniego ruchu Żółty wygrywa o %n pająków.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, Red wins by 1 spider.</source>
        <translation>Przy najlepszej grze od ostatniego ruchu Czerwony wygrywa o 1 pająka.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Red wins by %n spiders.</source>
        <translation>
            <numerusform>Przy najlepszej grze od ostatniego ruchu Czerwony wygrywa o %n pająka.</numerusform>
            <numerusform>Przy najlepszej grze od ostatniego ruchu Czerwony wygrywa o %n pająki.</numerusform>
            <numerusform>Przy najlepszej grze od ostatniego ruchu Czerwony wygrywa o %n pająków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>Wszystkie wartości są dokładne.</translation>
    </message>
    <message>
        <source>Every value is an estimate.</source>
        <translation>Wszystkie wartości są szacunkowe.</translation>
    </message>
    <message>
        <source>From move %1 on every value is exact.</source>
        <translation>Od ruchu %1 wszystkie wartości są dokładne.</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>Analiza została anulowana.</translation>
    </message>
    <message>
        <source>The game changed, so its analysis stopped. Choose Analyse Game to analyse the game as it is now.</source>
        <translation>Gra się zmieniła, więc analiza została przerwana. Wybierz Analizuj grę, aby przeanalizować grę w obecnym stanie.</translation>
    </message>
    <message>
        <source>There is not enough memory to analyse the game.</source>
        <translation>Za mało pamięci, aby przeanalizować grę.</translation>
    </message>
    <message>
        <source>The game has changed since this analysis. Choose Analyse Game to analyse it as it is now.</source>
        <translation>Gra zmieniła się od czasu tej analizy. Wybierz Analizuj grę, aby przeanalizować ją w obecnym stanie.</translation>
    </message>
    <message>
        <source>Yellow&apos;s expected margin after each move</source>
        <translation>Oczekiwana przewaga Żółtego po każdym ruchu</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The moves plotted, then how many of their points are exact.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 ruch</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruchy</numerusform>
            <numerusform>%n ruchów</numerusform>
        </translation>
    </message>
    <message>
        <source>1 exact point</source>
        <translation>1 dokładny punkt</translation>
    </message>
    <message numerus="yes">
        <source>%n exact points</source>
        <translation>
            <numerusform>%n dokładny punkt</numerusform>
            <numerusform>%n dokładne punkty</numerusform>
            <numerusform>%n dokładnych punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; highest %2 after move %3, lowest %4 after move %5. The list of costliest moves names the worst moves.</source>
        <translation>%1; najwyżej %2 po ruchu %3, najniżej %4 po ruchu %5. Lista najkosztowniejszych ruchów wskazuje najgorsze ruchy.</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>wartość dokładna</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>szacunek</translation>
    </message>
    <message>
        <source>costly move</source>
        <translation>kosztowny ruch</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, exact</source>
        <translation>Po ruchu %1, %2 na %3: przewaga Żółtego %4, dokładna</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, estimated</source>
        <translation>Po ruchu %1, %2 na %3: przewaga Żółtego %4, szacunkowa</translation>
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
        <translation>%1: %2 (zobacz %1 --help)</translation>
    </message>
    <message>
        <source>The nearest-neighbour spider game: two people at one window, or one person against the computer.
The choices given here hold for this run only; the Play menu changes them for the next games
and remembers them. A file named opens the game record it holds.</source>
        <translation>Gra w pająki najbliższych sąsiadów: dwie osoby przy jednym oknie albo jedna osoba przeciwko komputerowi.
Podane tu wybory obowiązują tylko w tym uruchomieniu; menu Rozgrywka zmienia je dla następnych gier
i je zapamiętuje. Podany plik otwiera zapis partii, który zawiera.</translation>
    </message>
    <message>
        <source>The side the computer plays: red, yellow, or none for two people.</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>Strona, którą gra komputer: red (Czerwony), yellow (Żółty) lub none dla dwóch osób.</translation>
    </message>
    <message>
        <source>side</source>
        <extracomment>The value of --computer, as the help shows it: --computer &lt;side&gt;.</extracomment>
        <translation>strona</translation>
    </message>
    <message>
        <source>The computer&apos;s strength: easy, medium or hard.</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>Poziom komputera: easy (Łatwy), medium (Średni) lub hard (Trudny).</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value of --level, as the help shows it: --level &lt;level&gt;.</extracomment>
        <translation>poziom</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The argument&apos;s name in the help&apos;s list of arguments.</extracomment>
        <translation>plik</translation>
    </message>
    <message>
        <source>A game record to open, as the Game menu&apos;s Save Game writes.</source>
        <translation>Zapis partii do otwarcia, taki, jaki tworzy polecenie Zapisz grę w menu Gra.</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The argument as the help&apos;s usage line shows it.</extracomment>
        <translation>[plik]</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>brak wartości po &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nieoczekiwany argument %1</translation>
    </message>
    <message>
        <source>--computer takes red, yellow or none, not %1</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>--computer przyjmuje red, yellow lub none, a nie %1</translation>
    </message>
    <message>
        <source>--level takes easy, medium or hard, not %1</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>--level przyjmuje easy, medium lub hard, a nie %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]
</source>
        <extracomment>The help&apos;s first line; &quot;[file]&quot; as given for the argument above.</extracomment>
        <translation>Użycie: %1 [opcje] [plik]
</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>The text is not valid UTF-8 here.</source>
        <translation>Tekst nie jest w tym miejscu poprawnym UTF-8.</translation>
    </message>
    <message>
        <source>A carriage return stands here without a line feed.</source>
        <translation>Stoi tu znak powrotu karetki bez znaku nowego wiersza.</translation>
    </message>
    <message>
        <source>The move number %1. is not followed by its move.</source>
        <translation>Po numerze ruchu %1. nie ma ruchu.</translation>
    </message>
    <message>
        <source>“%1” is neither a move nor a move number such as “12.”.</source>
        <translation>„%1” nie jest ani ruchem, ani numerem ruchu takim jak „12.”.</translation>
    </message>
    <message>
        <source>The move number %1. stands before move %2.</source>
        <translation>Numer ruchu %1. stoi przed ruchem %2.</translation>
    </message>
    <message>
        <source>Moves are written in lower case: %1, not %2.</source>
        <translation>Ruchy zapisuje się małymi literami: %1, a nie %2.</translation>
    </message>
    <message>
        <source>“%1” is not a cell of the board: the columns run from a to j, the rows from 1 to 10.</source>
        <translation>„%1” nie jest polem planszy: kolumny biegną od a do j, wiersze od 1 do 10.</translation>
    </message>
    <message>
        <source>“%1” is not a move: a move names a cell, such as e5.</source>
        <translation>„%1” nie jest ruchem: ruch wskazuje pole, na przykład e5.</translation>
    </message>
    <message>
        <source>Move %1, %2, is one too many: the board is full after %3 moves.</source>
        <translation>Ruch %1, %2, jest o jeden za dużo: po %3 ruchach plansza jest pełna.</translation>
    </message>
    <message>
        <source>Move %1, %2, is on a cell that is already filled.</source>
        <translation>Ruch %1, %2, jest na polu, które jest już zajęte.</translation>
    </message>
    <message>
        <source>A header line “Key: value” or the blank line before the moves was expected here.</source>
        <translation>Oczekiwano tu wiersza nagłówka „Klucz: wartość” albo pustego wiersza przed ruchami.</translation>
    </message>
    <message>
        <source>The header “%1” holds a control character.</source>
        <translation>Nagłówek „%1” zawiera znak sterujący.</translation>
    </message>
    <message>
        <source>Unknown header “%1”: header keys are case-sensitive; did you mean “%2”?</source>
        <translation>Nieznany nagłówek „%1”: w kluczach nagłówków wielkość liter ma znaczenie; czy chodziło o „%2”?</translation>
    </message>
    <message>
        <source>Unknown header “%1”: the headers are Format, Date, Yellow, Red, Result, Event and Comment, and other programs&apos; own begin with X-.</source>
        <translation>Nieznany nagłówek „%1”: nagłówki to Format, Date, Yellow, Red, Result, Event i Comment, a własne nagłówki innych programów zaczynają się od X-.</translation>
    </message>
    <message>
        <source>The header begins with “Format: %1”.</source>
        <translation>Nagłówek zaczyna się od „Format: %1”.</translation>
    </message>
    <message>
        <source>The header “%1” is given twice; the first is on line %2.</source>
        <translation>Nagłówek „%1” występuje dwa razy; pierwszy jest w wierszu %2.</translation>
    </message>
    <message>
        <source>The header “%1” is longer than %2 characters.</source>
        <translation>Nagłówek „%1” ma więcej niż %2 znaków.</translation>
    </message>
    <message>
        <source>“%1” is not a format version.</source>
        <translation>„%1” nie jest wersją formatu.</translation>
    </message>
    <message>
        <source>Format version %1 is not known; this program reads version %2.</source>
        <translation>Wersja formatu %1 jest nieznana; ten program czyta wersję %2.</translation>
    </message>
    <message>
        <source>“%1” is not a date: write it as 2026-03-14T15:09:26+01:00, or with Z for UTC.</source>
        <translation>„%1” nie jest datą: zapisz ją jako 2026-03-14T15:09:26+01:00 albo z Z dla UTC.</translation>
    </message>
    <message>
        <source>“%1” is not a player: write person, person and a name, or computer easy, medium or hard.</source>
        <translation>„%1” nie jest graczem: zapisz person, person i imię albo computer easy, medium lub hard.</translation>
    </message>
    <message>
        <source>“%1” is not a result: write the winner first, as in Red 63 : Yellow 37, or Draw 50 : 50, or unfinished after 37 moves.</source>
        <translation>„%1” nie jest wynikiem: zapisz najpierw zwycięzcę, jak w Red 63 : Yellow 37, albo Draw 50 : 50, albo unfinished after 37 moves.</translation>
    </message>
    <message>
        <source>This is not a Varnokel game record: it does not begin with the line “%1”.</source>
        <translation>To nie jest zapis partii Varnokel: nie zaczyna się od wiersza „%1”.</translation>
    </message>
    <message>
        <source>The record ends before the blank line that opens its moves.</source>
        <translation>Zapis kończy się przed pustym wierszem, który otwiera jego ruchy.</translation>
    </message>
    <message>
        <source>The header has no “%1:” line.</source>
        <translation>W nagłówku brak wiersza „%1:”.</translation>
    </message>
    <message>
        <source>The result says “%1”, but the moves give “%2”.</source>
        <translation>Wynik mówi „%1”, ale z ruchów wychodzi „%2”.</translation>
    </message>
    <message>
        <source>The result says “%1”, but the number of moves that follow is %2.</source>
        <translation>Wynik mówi „%1”, ale liczba następujących po nim ruchów to %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>The date %1 cannot be written: it lies outside the years 1 to 9999 or its offset from UTC is not whole minutes.</source>
        <translation>Nie można zapisać daty %1: leży poza latami od 1 do 9999 albo jej przesunięcie względem UTC nie jest pełną liczbą minut.</translation>
    </message>
    <message>
        <source>A player is neither a person with a name that can be written nor the computer at a strength.</source>
        <translation>Gracz nie jest ani osobą z imieniem, które da się zapisać, ani komputerem na jakimś poziomie.</translation>
    </message>
    <message>
        <source>The event or the comment holds a line break or another control character, begins or ends with white space, or is longer than %1 characters.</source>
        <translation>Wydarzenie lub komentarz zawiera znak nowego wiersza albo inny znak sterujący, zaczyna się lub kończy białym znakiem albo ma więcej niż %1 znaków.</translation>
    </message>
    <message>
        <source>The header “%1” cannot be written: its key is not X- followed by letters, digits and dashes, it is given twice, or its value breaks the rules of a text header.</source>
        <translation>Nie można zapisać nagłówka „%1”: jego klucz nie składa się z X- i następujących po nim liter, cyfr i łączników, występuje dwa razy albo jego wartość łamie zasady nagłówka tekstowego.</translation>
    </message>
    <message>
        <source>Move %1 is not a legal move.</source>
        <translation>Ruch %1 nie jest dozwolonym ruchem.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long; a game record holds at most %2.</source>
        <translation>Plik ma rozmiar %1 B; zapis partii ma najwyżej %2 B.</translation>
    </message>
    <message>
        <source>The text is %1 characters long; moves take at most %2.</source>
        <translation>Liczba znaków tekstu: %1; ruchy zajmują najwyżej %2.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>gradient border</source>
        <translation>gradientowa ramka</translation>
    </message>
    <message>
        <source>Next To Move Spider</source>
        <translation>Pająk, który ma ruch</translation>
    </message>
    <message>
        <source>next to move</source>
        <translation>kto ma ruch</translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation>Wynik gry</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <extracomment>The form&apos;s button; its access key (Alt+key) must differ from the menu bar&apos;s titles&apos; keys.</extracomment>
        <translation>&amp;Start gry</translation>
    </message>
    <message>
        <source>red score</source>
        <translation>wynik Czerwonego</translation>
    </message>
    <message>
        <source>yellow score</source>
        <translation>wynik Żółtego</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>czerwony pająk</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>żółty pająk</translation>
    </message>
    <message>
        <source>       100 Moves Game Board</source>
        <extracomment>The board&apos;s caption; its leading spaces place it on the frame, keep as many.</extracomment>
        <translation>       Plansza na 100 ruchów</translation>
    </message>
    <message>
        <source>How To Play Instructions</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>instructions picture</source>
        <translation>obrazek z instrukcją</translation>
    </message>
    <message>
        <source>The nearest neighbour spiders change colour when placed diagonally or next to the opposing coloured spider. The spider that wins is the one that is most prevailent at the end.</source>
        <translation>Sąsiednie pająki zmieniają kolor, gdy obok nich lub po przekątnej stanie pająk drugiego koloru. Wygrywa kolor, którego pająków jest na końcu najwięcej.</translation>
    </message>
    <message>
        <source>A  GAME  FOR  TOLVERANE MEMBERS</source>
        <extracomment>The window&apos;s heading, in capitals with two spaces between words.</extracomment>
        <translation>GRA  DLA  CZŁONKÓW  TOLVERANE</translation>
    </message>
    <message>
        <source> Nearest Neighbour Varnokel Game</source>
        <extracomment>The window&apos;s title, its leading space included.</extracomment>
        <translation> Varnokel – gra najbliższych sąsiadów</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>About Varnokel</source>
        <translation>O grze Varnokel</translation>
    </message>
    <message>
        <source>Varnokel</source>
        <translation>Varnokel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>A board game of spiders for two people, or for one against the computer: every spider you place turns the other colour&apos;s spiders around it into yours.</source>
        <translation>Planszowa gra z pająkami dla dwóch osób albo dla jednej przeciwko komputerowi: każdy pająk, którego stawiasz, odwraca otaczające go pająki drugiego koloru na twój kolor.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Varnokel developers</source>
        <translation>Copyright © 2026 Twórcy gry Varnokel</translation>
    </message>
    <message>
        <source>Varnokel is free software: you can share and change it under the terms of the &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 or (at your option) any later version.</source>
        <translation>Varnokel jest wolnym oprogramowaniem: możesz go rozpowszechniać i zmieniać na warunkach &lt;a href=&quot;%1&quot;&gt;Powszechnej Licencji Publicznej GNU&lt;/a&gt; w wersji 3 lub (według twojego wyboru) dowolnej późniejszej.</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Zbudowano z Qt %1</translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2</source>
        <translation>Zbudowano z Qt %1, działa z Qt %2</translation>
    </message>
    <message>
        <source>The Varnokel icon</source>
        <translation>Ikona gry Varnokel</translation>
    </message>
    <message>
        <source>Varnokel Handbook</source>
        <translation>Podręcznik gry Varnokel</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Podręcznik</translation>
    </message>
    <message>
        <source>Move the focus cell one row up</source>
        <translation>Przesuń aktywne pole o jeden wiersz w górę</translation>
    </message>
    <message>
        <source>Move the focus cell one row down</source>
        <translation>Przesuń aktywne pole o jeden wiersz w dół</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the left</source>
        <translation>Przesuń aktywne pole o jedną kolumnę w lewo</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the right</source>
        <translation>Przesuń aktywne pole o jedną kolumnę w prawo</translation>
    </message>
    <message>
        <source>Go to the first cell of the row</source>
        <translation>Przejdź do pierwszego pola wiersza</translation>
    </message>
    <message>
        <source>Go to the last cell of the row</source>
        <translation>Przejdź do ostatniego pola wiersza</translation>
    </message>
    <message>
        <source>Go to the first cell of the board, row 1, column 1</source>
        <translation>Przejdź do pierwszego pola planszy, wiersz 1, kolumna 1</translation>
    </message>
    <message>
        <source>Go to the last cell of the board, row 10, column 10</source>
        <translation>Przejdź do ostatniego pola planszy, wiersz 10, kolumna 10</translation>
    </message>
    <message>
        <source>Place a spider on the focus cell</source>
        <translation>Postaw pająka na aktywnym polu</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the next control</source>
        <translation>Przenieś fokus klawiatury na planszę albo z niej na następny element okna</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the previous control</source>
        <translation>Przenieś fokus klawiatury na planszę albo z niej na poprzedni element okna</translation>
    </message>
    <message>
        <source>New Game: clear the board and start again</source>
        <translation>Nowa gra: wyczyść planszę i zacznij od nowa</translation>
    </message>
    <message>
        <source>Start Game: the window&apos;s button, which also clears the board and starts again</source>
        <translation>Start gry: przycisk okna, który także czyści planszę i zaczyna od nowa</translation>
    </message>
    <message>
        <source>Take Back: take back your last move (against the computer, its reply too)</source>
        <translation>Cofnij ruch: cofnij swój ostatni ruch (w grze z komputerem także jego odpowiedź)</translation>
    </message>
    <message>
        <source>Redo: make a taken-back move again</source>
        <translation>Ponów ruch: wykonaj cofnięty ruch jeszcze raz</translation>
    </message>
    <message>
        <source>Suggest a Move: a green ring marks a good move for the side to move</source>
        <translation>Podpowiedz ruch: zielony pierścień wskazuje dobry ruch dla strony, która ma ruch</translation>
    </message>
    <message>
        <source>Save Game: keep the game in a game record file</source>
        <translation>Zapisz grę: zachowaj grę w pliku zapisu partii</translation>
    </message>
    <message>
        <source>Open Game: open a game record file</source>
        <translation>Otwórz grę: otwórz plik zapisu partii</translation>
    </message>
    <message>
        <source>Quit: close the game</source>
        <translation>Zakończ: zamknij grę</translation>
    </message>
    <message>
        <source>Show Menu Bar: show or hide the menu bar</source>
        <translation>Pokaż pasek menu: pokaż lub ukryj pasek menu</translation>
    </message>
    <message>
        <source>Handbook: how to play, in full</source>
        <translation>Podręcznik: jak grać, ze wszystkimi szczegółami</translation>
    </message>
    <message>
        <source>Close the handbook or the list of keyboard shortcuts</source>
        <translation>Zamknij podręcznik lub listę skrótów klawiszowych</translation>
    </message>
    <message>
        <source>Go to the menu bar</source>
        <translation>Przejdź do paska menu</translation>
    </message>
    <message>
        <source>Go to the menu bar: press Alt and let go of it</source>
        <translation>Przejdź do paska menu: naciśnij i puść Alt</translation>
    </message>
    <message>
        <source>Open the game menu</source>
        <translation>Otwórz menu gry</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Na planszy</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Varnokel Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe gry Varnokel</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>żółty pająk</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>czerwony pająk</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>wiersz %1, kolumna %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A side of the game, as in &quot;Yellow to move&quot;.</extracomment>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <extracomment>Two sentences one after the other; a language that writes none between sentences leaves out the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Red at %1.</source>
        <translation>Od następnej gry komputer gra jako Czerwony (poziom: %1).</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Yellow at %1 and moves first.</source>
        <translation>Od następnej gry komputer gra jako Żółty (poziom: %1) i wykonuje pierwszy ruch.</translation>
    </message>
    <message>
        <source>From the next game on, two people play at this window.</source>
        <translation>Od następnej gry przy tym oknie grają dwie osoby.</translation>
    </message>
    <message>
        <source>Red %1 : Yellow %2.</source>
        <translation>Czerwony %1 : Żółty %2.</translation>
    </message>
    <message>
        <source>Yellow %1 : Red %2.</source>
        <translation>Żółty %1 : Czerwony %2.</translation>
    </message>
    <message>
        <source>%1 A draw against the computer (%2).</source>
        <translation>%1 Remis z komputerem (%2).</translation>
    </message>
    <message>
        <source>%1 The computer (%2) wins.</source>
        <translation>%1 Wygrywa komputer (%2).</translation>
    </message>
    <message>
        <source>%1 You win against the computer (%2).</source>
        <translation>%1 Wygrywasz z komputerem (%2).</translation>
    </message>
    <message>
        <source>WINNER:  The Red Spider !!!</source>
        <translation>ZWYCIĘZCA: Czerwony pająk!!!</translation>
    </message>
    <message>
        <source>WINNER:  The Yellow Spider !!!</source>
        <translation>ZWYCIĘZCA: Żółty pająk!!!</translation>
    </message>
    <message>
        <source>The Match is A DRAW !!!</source>
        <translation>Gra kończy się REMISEM!!!</translation>
    </message>
    <message>
        <source> and the victorious winner is ... </source>
        <extracomment>The title of the result box, its leading and trailing space included.</extracomment>
        <translation> a zwycięzcą zostaje... </translation>
    </message>
    <message>
        <source> What an INCREDIBLE MATCH !!!</source>
        <extracomment>The title of the result box when the game is drawn, its leading space included.</extracomment>
        <translation> Co za NIESAMOWITA GRA!!!</translation>
    </message>
    <message>
        <source>next to move: %1</source>
        <translation>ruch ma: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Zapisz grę</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Otwórz grę</translation>
    </message>
    <message>
        <source>Varnokel games</source>
        <translation>Zapisy partii Varnokel</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2. It is still here, as it was.</source>
        <translation>Nie udało się zapisać gry w %1: %2. Gra nadal tu jest, bez zmian.</translation>
    </message>
    <message>
        <source>%1 could not be opened as a game: %2. The game on the board is as it was.</source>
        <translation>Nie udało się otworzyć %1 jako gry: %2. Gra na planszy pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The clipboard holds no game to play: %1. The game on the board is as it was.</source>
        <translation>Schowek nie zawiera gry do rozegrania: %1. Gra na planszy pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>its moves cannot be played</source>
        <translation>jej ruchów nie da się wykonać</translation>
    </message>
    <message>
        <source>Replace the game in progress?</source>
        <translation>Zastąpić bieżącą grę?</translation>
    </message>
    <message>
        <source>The game on the board has not been saved; it is lost when another takes its place.</source>
        <translation>Gra na planszy nie została zapisana; przepadnie, gdy zastąpi ją inna.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Zostaw tę grę</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>Za&amp;stąp ją</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Game and moves</source>
        <translation>Gra i ruchy</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message numerus="yes">
        <source>%1. Yellow %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Żółty %2 (odwr. %n)</numerusform>
            <numerusform>%1. Żółty %2 (odwr. %n)</numerusform>
            <numerusform>%1. Żółty %2 (odwr. %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. Red %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Czerwony %2 (odwr. %n)</numerusform>
            <numerusform>%1. Czerwony %2 (odwr. %n)</numerusform>
            <numerusform>%1. Czerwony %2 (odwr. %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>last move</source>
        <translation>ostatni ruch</translation>
    </message>
    <message>
        <source>turned by the last move</source>
        <translation>odwrócony ostatnim ruchem</translation>
    </message>
    <message>
        <source>suggested move</source>
        <translation>podpowiedziany ruch</translation>
    </message>
    <message>
        <source>last move: %1</source>
        <translation>ostatni ruch: %1</translation>
    </message>
    <message>
        <source>suggested move: %1</source>
        <translation>podpowiedziany ruch: %1</translation>
    </message>
    <message>
        <source>yellow score: %1</source>
        <translation>wynik Żółtego: %1</translation>
    </message>
    <message>
        <source>red score: %1</source>
        <translation>wynik Czerwonego: %1</translation>
    </message>
</context>
<context>
    <name>window::BestPlayLine</name>
    <message>
        <source>Best play</source>
        <translation>Najlepsza gra</translation>
    </message>
    <message numerus="yes">
        <source>With best play Yellow wins by %n</source>
        <translation>
            <numerusform>Przy najlepszej grze Żółty wygrywa o %n</numerusform>
            <numerusform>Przy najlepszej grze Żółty wygrywa o %n</numerusform>
            <numerusform>Przy najlepszej grze Żółty wygrywa o %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With best play Red wins by %n</source>
        <translation>
            <numerusform>Przy najlepszej grze Czerwony wygrywa o %n</numerusform>
            <numerusform>Przy najlepszej grze Czerwony wygrywa o %n</numerusform>
            <numerusform>Przy najlepszej grze Czerwony wygrywa o %n</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play the game is a draw</source>
        <translation>Przy najlepszej grze jest remis</translation>
    </message>
    <message>
        <source>Best play is worked out from %1 empty cells on</source>
        <translation>Najlepsza gra jest obliczana od %1 pustych pól</translation>
    </message>
</context>
<context>
    <name>window::GameActions</name>
    <message>
        <source>The Computer Plays &amp;Red</source>
        <translation>Komputer gra jako &amp;Czerwony</translation>
    </message>
    <message>
        <source>The Computer Plays &amp;Yellow</source>
        <translation>Komputer gra jako Żółt&amp;y</translation>
    </message>
    <message>
        <source>&amp;Another Person</source>
        <translation>&amp;Drugi gracz</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Ł&amp;atwy</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Ś&amp;redni</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Trudny</translation>
    </message>
    <message>
        <source>A computer that overlooks good moves now and then: beatable by a beginner</source>
        <translation>Komputer, który od czasu do czasu przeoczy dobry ruch: do pokonania przez początkującego</translation>
    </message>
    <message>
        <source>A computer that looks two moves ahead and sometimes settles for less</source>
        <translation>Komputer, który patrzy dwa ruchy naprzód i czasem zadowala się mniejszym zyskiem</translation>
    </message>
    <message>
        <source>The computer at its strongest, exact in the last moves of a game</source>
        <translation>Komputer w najlepszej formie, bezbłędny w ostatnich ruchach gry</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>Clear the board and start again, Yellow to move</source>
        <translation>Wyczyść planszę i zacznij od nowa; pierwszy ruch ma Żółty</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Cofnij ruch</translation>
    </message>
    <message>
        <source>Take back your last move (against the computer, its reply too)</source>
        <translation>Cofnij swój ostatni ruch (w grze z komputerem także jego odpowiedź)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ponów &amp;ruch</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Wykonaj cofnięty ruch jeszcze raz</translation>
    </message>
    <message>
        <source>S&amp;uggest a Move</source>
        <translation>Po&amp;dpowiedz ruch</translation>
    </message>
    <message>
        <source>Ring a good move for the side to move in green</source>
        <translation>Zaznacz zielonym pierścieniem dobry ruch dla strony, która ma ruch</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Zamknij grę</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>&amp;Zapisz grę...</translation>
    </message>
    <message>
        <source>Keep the game in a file, to open or share later</source>
        <translation>Zachowaj grę w pliku, aby ją później otworzyć lub komuś przekazać</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>&amp;Otwórz grę...</translation>
    </message>
    <message>
        <source>Open a game kept in a file, at its last position</source>
        <translation>Otwórz grę zachowaną w pliku, w jej ostatniej pozycji</translation>
    </message>
    <message>
        <source>&amp;Copy Moves</source>
        <translation>Kop&amp;iuj ruchy</translation>
    </message>
    <message>
        <source>Put the game&apos;s moves on the clipboard as text</source>
        <translation>Umieść ruchy gry w schowku jako tekst</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>&amp;Wklej ruchy</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard, a move list or a whole game record</source>
        <translation>Rozegraj ruchy ze schowka: listę ruchów albo cały zapis partii</translation>
    </message>
    <message>
        <source>Varnokel &amp;Handbook</source>
        <translation>&amp;Podręcznik gry Varnokel</translation>
    </message>
    <message>
        <source>How to play: the rules, the keys, the computer, records and settings</source>
        <translation>Jak grać: zasady, klawisze, komputer, zapisy partii i ustawienia</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Every key of the game in one table</source>
        <translation>Wszystkie klawisze gry w jednej tabeli</translation>
    </message>
    <message>
        <source>&amp;About Varnokel</source>
        <translation>&amp;O grze Varnokel</translation>
    </message>
    <message>
        <source>The game&apos;s version and licence</source>
        <translation>Wersja i licencja gry</translation>
    </message>
    <message>
        <source>Game Menu</source>
        <translation>Menu gry</translation>
    </message>
    <message>
        <source>&amp;Animate Turning Spiders</source>
        <translation>&amp;Animuj odwracanie pająków</translation>
    </message>
    <message>
        <source>Let the spiders a move turns turn briefly, so that you see what changed</source>
        <translation>Pająki odwracane przez ruch obracają się przez chwilę, żeby było widać, co się zmieniło</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <translation>&amp;Zaznacz ostatni ruch</translation>
    </message>
    <message>
        <source>Mark the last move and the spiders it turned until the next move</source>
        <translation>Zaznaczaj ostatni ruch i odwrócone przez niego pająki aż do następnego ruchu</translation>
    </message>
    <message>
        <source>Show Scores &amp;During the Game</source>
        <translation>Pokazuj &amp;wynik w trakcie gry</translation>
    </message>
    <message>
        <source>Count the spiders after every move, not only at the end</source>
        <translation>Licz pająki po każdym ruchu, nie tylko na końcu</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>&amp;Lista ruchów</translation>
    </message>
    <message>
        <source>List the game&apos;s moves beside the board; choose one to see its position</source>
        <translation>Pokazuj ruchy gry obok planszy; wybierz jeden, aby zobaczyć jego pozycję</translation>
    </message>
    <message>
        <source>Show Menu &amp;Bar</source>
        <translation>Pokaż pasek &amp;menu</translation>
    </message>
    <message>
        <source>Show or hide the menu bar; Ctrl+M brings it back</source>
        <translation>Pokaż lub ukryj pasek menu; Ctrl+M go przywraca</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Przeciwnik</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Przeciwnik</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>Po&amp;ziom</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Menu gry</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Rozgrywka</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Start a new game now?</source>
        <translation>Rozpocząć nową grę teraz?</translation>
    </message>
    <message>
        <source>%1 If you keep playing this game, it goes on as it is.</source>
        <translation>%1 Jeśli grasz dalej, bieżąca gra toczy się bez zmian.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Kontynuuj tę grę</translation>
    </message>
    <message>
        <source>Start &amp;New Game</source>
        <translation>&amp;Rozpocznij nową grę</translation>
    </message>
    <message>
        <source>Show B&amp;est Play</source>
        <translation>Pokaż &amp;najlepszą grę</translation>
    </message>
    <message>
        <source>Say below the board how the game ends with best play, from %1 empty cells on</source>
        <translation>Pokazuj pod planszą wynik przy najlepszej grze, od %1 pustych pól</translation>
    </message>
    <message>
        <source>&amp;Analyse Game</source>
        <translation>&amp;Analizuj grę</translation>
    </message>
    <message>
        <source>Work out what every move of the game was worth, and show the costliest</source>
        <translation>Oblicz, ile był wart każdy ruch gry, i pokaż najkosztowniejsze</translation>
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
        <translation>&amp;Analizuj tę grę</translation>
    </message>
</context>
<context>
    <name>window::GameStatus</name>
    <message>
        <source>Yellow to move.</source>
        <translation>Ruch Żółtego.</translation>
    </message>
    <message>
        <source>Red to move.</source>
        <translation>Ruch Czerwonego.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, a draw.</source>
        <translation>Koniec gry: Żółty %1, Czerwony %2, remis.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Yellow wins.</source>
        <translation>Koniec gry: Żółty %1, Czerwony %2, wygrywa Żółty.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Red wins.</source>
        <translation>Koniec gry: Żółty %1, Czerwony %2, wygrywa Czerwony.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned no red spiders.</source>
        <translation>Żółty na %1 nie odwrócił żadnego czerwonego pająka.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned 1 red spider.</source>
        <translation>Żółty na %1 odwrócił 1 czerwonego pająka.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow at %1 turned %n red spiders.</source>
        <translation>
            <numerusform>Żółty na %1 odwrócił %n czerwonego pająka.</numerusform>
            <numerusform>Żółty na %1 odwrócił %n czerwone pająki.</numerusform>
            <numerusform>Żółty na %1 odwrócił %n czerwonych pająków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red at %1 turned no yellow spiders.</source>
        <translation>Czerwony na %1 nie odwrócił żadnego żółtego pająka.</translation>
    </message>
    <message>
        <source>Red at %1 turned 1 yellow spider.</source>
        <translation>Czerwony na %1 odwrócił 1 żółtego pająka.</translation>
    </message>
    <message numerus="yes">
        <source>Red at %1 turned %n yellow spiders.</source>
        <translation>
            <numerusform>Czerwony na %1 odwrócił %n żółtego pająka.</numerusform>
            <numerusform>Czerwony na %1 odwrócił %n żółte pająki.</numerusform>
            <numerusform>Czerwony na %1 odwrócił %n żółtych pająków.</numerusform>
        </translation>
    </message>
    <message>
        <source>No moves made.</source>
        <translation>Nie wykonano żadnego ruchu.</translation>
    </message>
    <message>
        <source>1 move made.</source>
        <translation>Wykonano 1 ruch.</translation>
    </message>
    <message numerus="yes">
        <source>%n moves made.</source>
        <translation>
            <numerusform>Wykonano %n ruch.</numerusform>
            <numerusform>Wykonano %n ruchy.</numerusform>
            <numerusform>Wykonano %n ruchów.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nowa gra.</translation>
    </message>
</context>
<context>
    <name>window::MainWindow</name>
    <message>
        <source>Menu bar</source>
        <translation>Pasek menu</translation>
    </message>
</context>
</TS>

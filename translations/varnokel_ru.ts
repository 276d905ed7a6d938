<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Access</name>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>Place spider</source>
        <extracomment>The action an assistive tool offers on an empty cell.</extracomment>
        <translation>Поставить паука</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Game Analysis</source>
        <translation>Анализ партии</translation>
    </message>
    <message>
        <source>Analysing the game...</source>
        <translation>Идёт анализ партии...</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The progress bar&apos;s text: %v the positions analysed so far, %m all of them.</extracomment>
        <translation>%v из %m позиций</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>move %1, %2 at %3: cost 1 spider; best was %4</source>
        <extracomment>One of the costliest moves: its number, the side, the cell it filled and the best cell instead.</extracomment>
        <translation>ход %1, %2 — %3: стоил 1 паука; лучший ход: %4</translation>
    </message>
    <message numerus="yes">
        <source>move %1, %2 at %3: cost %n spiders; best was %4</source>
        <translation>
            <numerusform>ход %1, %2 — %3: стоил %n паука; лучший ход: %4</numerusform>
            <numerusform>ход %1, %2 — %3: стоил %n паука; лучший ход: %4</numerusform>
            <numerusform>ход %1, %2 — %3: стоил %n пауков; лучший ход: %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 made no costly move</source>
        <translation>%1 не сделали ни одного дорогого хода</translation>
    </message>
    <message>
        <source>Costliest moves</source>
        <translation>Самые дорогие ходы</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <translation>Партия закончилась вничью.</translation>
    </message>
    <message>
        <source>Yellow won by 1 spider.</source>
        <translation>Жёлтые выиграли с перевесом в 1 паука.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow won by %n spiders.</source>
        <translation>
            <numerusform>Жёлтые выиграли с перевесом в %n паука.</numerusform>
            <numerusform>Жёлтые выиграли с перевесом в %n паука.</numerusform>
            <numerusform>Жёлтые выиграли с перевесом в %n пауков.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red won by 1 spider.</source>
        <translation>Красные выиграли с перевесом в 1 паука.</translation>
    </message>
    <message numerus="yes">
        <source>Red won by %n spiders.</source>
        <translation>
            <numerusform>Красные выиграли с перевесом в %n паука.</numerusform>
            <numerusform>Красные выиграли с перевесом в %n паука.</numerusform>
            <numerusform>Красные выиграли с перевесом в %n пауков.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, the game ends in a draw.</source>
        <translation>При лучшей игре начиная с последнего хода партия закончится вничью.</translation>
    </message>
    <message>
        <source>With best play from the last move on, Yellow wins by 1 spider.</source>
        <translation>При лучшей игре начиная с последнего хода Жёлтые выиграют с перевесом в 1 паука.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Yellow wins by %n spiders.</source>
        <translation>
            <numerusform>При лучшей игре начиная с последнего хода Жёлтые выиграют с перевесом в %n паука.</numerusform>
            <numerusform>При лучшей игре начиная с последнего хода Жёлтые выиграют с перевесом в %n паука.</numerusform>
            <numerusform>При лучшей игре начиная с последнего хода Жёлтые выиграют с перевесом в %n пауков.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, Red wins by 1 spider.</source>
        <translation>При лучшей игре начиная с последнего хода Красные выиграют с перевесом в 1 паука.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Red wins by %n spiders.</source>
        <translation>
            <numerusform>При лучшей игре начиная с последнего хода Красные выиграют с перевесом в %n паука.</numerusform>
            <numerusform>При лучшей игре начиная с последнего хода Красные выиграют с перевесом в %n паука.</numerusform>
            <numerusform>При лучшей игре начиная с последнего хода Красные выиграют с перевесом в %n пауков.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>Все значения точные.</translation>
    </message>
    <message>
        <source>Every value is an estimate.</source>
        <translation>Все значения — оценки.</translation>
    </message>
    <message>
        <source>From move %1 on every value is exact.</source>
        <translation>Начиная с хода %1 все значения точные.</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>Анализ отменён.</translation>
    </message>
    <message>
        <source>The game changed, so its analysis stopped. Choose Analyse Game to analyse the game as it is now.</source>
        <translation>Партия изменилась, поэтому её анализ остановлен. Выберите «Анализ партии», чтобы проанализировать партию в её нынешнем виде.</translation>
    </message>
    <message>
        <source>There is not enough memory to analyse the game.</source>
        <translation>Недостаточно памяти для анализа партии.</translation>
    </message>
    <message>
        <source>The game has changed since this analysis. Choose Analyse Game to analyse it as it is now.</source>
        <translation>Партия изменилась после этого анализа. Выберите «Анализ партии», чтобы проанализировать её в нынешнем виде.</translation>
    </message>
    <message>
        <source>Yellow&apos;s expected margin after each move</source>
        <translation>Ожидаемый перевес Жёлтых после каждого хода</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The moves plotted, then how many of their points are exact.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 ход</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n ход</numerusform>
            <numerusform>%n хода</numerusform>
            <numerusform>%n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 exact point</source>
        <translation>1 точное значение</translation>
    </message>
    <message numerus="yes">
        <source>%n exact points</source>
        <translation>
            <numerusform>%n точное значение</numerusform>
            <numerusform>%n точных значения</numerusform>
            <numerusform>%n точных значений</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; highest %2 after move %3, lowest %4 after move %5. The list of costliest moves names the worst moves.</source>
        <translation>%1; максимум %2 после хода %3, минимум %4 после хода %5. Список самых дорогих ходов называет худшие ходы.</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>точно</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>оценка</translation>
    </message>
    <message>
        <source>costly move</source>
        <translation>дорогой ход</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, exact</source>
        <translation>После хода %1, %2 — %3: перевес Жёлтых %4, точно</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, estimated</source>
        <translation>После хода %1, %2 — %3: перевес Жёлтых %4, оценка</translation>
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
        <translation>%1: %2 (см. %1 --help)</translation>
    </message>
    <message>
        <source>The nearest-neighbour spider game: two people at one window, or one person against the computer.
The choices given here hold for this run only; the Play menu changes them for the next games
and remembers them. A file named opens the game record it holds.</source>
        <translation>Игра с пауками и их ближайшими соседями: два человека за одним окном или один против компьютера.
Заданный здесь выбор действует только в этом запуске; меню «Игра» меняет его для следующих партий
и запоминает. Указанный файл открывает хранящуюся в нём запись партии.</translation>
    </message>
    <message>
        <source>The side the computer plays: red, yellow, or none for two people.</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>Сторона компьютера: red (Красные), yellow (Жёлтые) или none для игры двух человек.</translation>
    </message>
    <message>
        <source>side</source>
        <extracomment>The value of --computer, as the help shows it: --computer &lt;side&gt;.</extracomment>
        <translation>сторона</translation>
    </message>
    <message>
        <source>The computer&apos;s strength: easy, medium or hard.</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>Уровень компьютера: easy (лёгкий), medium (средний) или hard (сложный).</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value of --level, as the help shows it: --level &lt;level&gt;.</extracomment>
        <translation>уровень</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The argument&apos;s name in the help&apos;s list of arguments.</extracomment>
        <translation>файл</translation>
    </message>
    <message>
        <source>A game record to open, as the Game menu&apos;s Save Game writes.</source>
        <translation>Запись партии, которую нужно открыть, в том виде, в каком её сохраняет пункт «Сохранить партию» меню «Партия».</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The argument as the help&apos;s usage line shows it.</extracomment>
        <translation>[файл]</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>нет значения после «%1»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>лишний аргумент %1</translation>
    </message>
    <message>
        <source>--computer takes red, yellow or none, not %1</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>--computer принимает red, yellow или none, а не %1</translation>
    </message>
    <message>
        <source>--level takes easy, medium or hard, not %1</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>--level принимает easy, medium или hard, а не %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]
</source>
        <extracomment>The help&apos;s first line; &quot;[file]&quot; as given for the argument above.</extracomment>
        <translation>Использование: %1 [параметры] [файл]
</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>The text is not valid UTF-8 here.</source>
        <translation>Здесь текст не является правильным UTF-8.</translation>
    </message>
    <message>
        <source>A carriage return stands here without a line feed.</source>
        <translation>Здесь стоит возврат каретки без перевода строки.</translation>
    </message>
    <message>
        <source>The move number %1. is not followed by its move.</source>
        <translation>За номером хода %1. не следует сам ход.</translation>
    </message>
    <message>
        <source>“%1” is neither a move nor a move number such as “12.”.</source>
        <translation>«%1» — это не ход и не номер хода вроде «12.».</translation>
    </message>
    <message>
        <source>The move number %1. stands before move %2.</source>
        <translation>Номер хода %1. стоит перед ходом %2.</translation>
    </message>
    <message>
        <source>Moves are written in lower case: %1, not %2.</source>
        <translation>Ходы пишутся строчными буквами: %1, а не %2.</translation>
    </message>
    <message>
        <source>“%1” is not a cell of the board: the columns run from a to j, the rows from 1 to 10.</source>
        <translation>«%1» — это не клетка доски: столбцы идут от a до j, строки — от 1 до 10.</translation>
    </message>
    <message>
        <source>“%1” is not a move: a move names a cell, such as e5.</source>
        <translation>«%1» — это не ход: ход называет клетку, например e5.</translation>
    </message>
    <message>
        <source>Move %1, %2, is one too many: the board is full after %3 moves.</source>
        <translation>Ход %1, %2, лишний: доска заполняется за %3 ходов.</translation>
    </message>
    <message>
        <source>Move %1, %2, is on a cell that is already filled.</source>
        <translation>Ход %1, %2, сделан на уже занятую клетку.</translation>
    </message>
    <message>
        <source>A header line “Key: value” or the blank line before the moves was expected here.</source>
        <translation>Здесь ожидалась строка заголовка «Ключ: значение» или пустая строка перед ходами.</translation>
    </message>
    <message>
        <source>The header “%1” holds a control character.</source>
        <translation>Заголовок «%1» содержит управляющий символ.</translation>
    </message>
    <message>
        <source>Unknown header “%1”: header keys are case-sensitive; did you mean “%2”?</source>
        <translation>Неизвестный заголовок «%1»: в ключах заголовков различаются прописные и строчные буквы; может быть, имелся в виду «%2»?</translation>
    </message>
    <message>
        <source>Unknown header “%1”: the headers are Format, Date, Yellow, Red, Result, Event and Comment, and other programs&apos; own begin with X-.</source>
        <translation>Неизвестный заголовок «%1»: заголовки — это Format, Date, Yellow, Red, Result, Event и Comment, а собственные заголовки других программ начинаются с X-.</translation>
    </message>
    <message>
        <source>The header begins with “Format: %1”.</source>
        <translation>Заголовок начинается со строки «Format: %1».</translation>
    </message>
    <message>
        <source>The header “%1” is given twice; the first is on line %2.</source>
        <translation>Заголовок «%1» указан дважды; первый раз — в строке %2.</translation>
    </message>
    <message>
        <source>The header “%1” is longer than %2 characters.</source>
        <translation>Заголовок «%1» длиннее %2 символов.</translation>
    </message>
    <message>
        <source>“%1” is not a format version.</source>
        <translation>«%1» — это не версия формата.</translation>
    </message>
    <message>
        <source>Format version %1 is not known; this program reads version %2.</source>
        <translation>Версия формата %1 неизвестна; эта программа читает версию %2.</translation>
    </message>
    <message>
        <source>“%1” is not a date: write it as 2026-03-14T15:09:26+01:00, or with Z for UTC.</source>
        <translation>«%1» — это не дата: запишите её в виде 2026-03-14T15:09:26+01:00 или с Z для UTC.</translation>
    </message>
    <message>
        <source>“%1” is not a player: write person, person and a name, or computer easy, medium or hard.</source>
        <translation>«%1» — это не игрок: напишите person, person и имя или computer easy, medium или hard.</translation>
    </message>
    <message>
        <source>“%1” is not a result: write the winner first, as in Red 63 : Yellow 37, or Draw 50 : 50, or unfinished after 37 moves.</source>
        <translation>«%1» — это не результат: напишите сначала победителя, например Red 63 : Yellow 37, или Draw 50 : 50, или unfinished after 37 moves.</translation>
    </message>
    <message>
        <source>This is not a Varnokel game record: it does not begin with the line “%1”.</source>
        <translation>Это не запись партии Varnokel: она не начинается со строки «%1».</translation>
    </message>
    <message>
        <source>The record ends before the blank line that opens its moves.</source>
        <translation>Запись заканчивается раньше пустой строки, за которой идут её ходы.</translation>
    </message>
    <message>
        <source>The header has no “%1:” line.</source>
        <translation>В заголовке нет строки «%1:».</translation>
    </message>
    <message>
        <source>The result says “%1”, but the moves give “%2”.</source>
        <translation>В результате указано «%1», но по ходам получается «%2».</translation>
    </message>
    <message>
        <source>The result says “%1”, but the number of moves that follow is %2.</source>
        <translation>В результате указано «%1», но число следующих ходов — %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>The date %1 cannot be written: it lies outside the years 1 to 9999 or its offset from UTC is not whole minutes.</source>
        <translation>Дату %1 нельзя записать: она лежит за пределами лет с 1 по 9999 или её смещение от UTC не равно целому числу минут.</translation>
    </message>
    <message>
        <source>A player is neither a person with a name that can be written nor the computer at a strength.</source>
        <translation>Игрок — это не человек с именем, которое можно записать, и не компьютер определённого уровня.</translation>
    </message>
    <message>
        <source>The event or the comment holds a line break or another control character, begins or ends with white space, or is longer than %1 characters.</source>
        <translation>Событие или комментарий содержит перевод строки или другой управляющий символ, начинается или заканчивается пробелом либо длиннее %1 символов.</translation>
    </message>
    <message>
        <source>The header “%1” cannot be written: its key is not X- followed by letters, digits and dashes, it is given twice, or its value breaks the rules of a text header.</source>
        <translation>Заголовок «%1» нельзя записать: его ключ — не X- с буквами, цифрами и дефисами после него, он указан дважды или его значение нарушает правила текстового заголовка.</translation>
    </message>
    <message>
        <source>Move %1 is not a legal move.</source>
        <translation>Ход %1 не разрешён правилами.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long; a game record holds at most %2.</source>
        <translation>Размер файла в байтах: %1; запись партии занимает не больше %2.</translation>
    </message>
    <message>
        <source>The text is %1 characters long; moves take at most %2.</source>
        <translation>Длина текста в символах: %1; ходы занимают не больше %2.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>gradient border</source>
        <translation>градиентная рамка</translation>
    </message>
    <message>
        <source>Next To Move Spider</source>
        <translation>Чей ход</translation>
    </message>
    <message>
        <source>next to move</source>
        <translation>чей ход</translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation>Счёт партии</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <extracomment>The form&apos;s button; its access key (Alt+key) must differ from the menu bar&apos;s titles&apos; keys.</extracomment>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>red score</source>
        <translation>счёт Красных</translation>
    </message>
    <message>
        <source>yellow score</source>
        <translation>счёт Жёлтых</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>красный паук</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>жёлтый паук</translation>
    </message>
    <message>
        <source>       100 Moves Game Board</source>
        <extracomment>The board&apos;s caption; its leading spaces place it on the frame, keep as many.</extracomment>
        <translation>       Доска на 100 ходов</translation>
    </message>
    <message>
        <source>How To Play Instructions</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>instructions picture</source>
        <translation>рисунок к правилам</translation>
    </message>
    <message>
        <source>The nearest neighbour spiders change colour when placed diagonally or next to the opposing coloured spider. The spider that wins is the one that is most prevailent at the end.</source>
        <translation>Соседние пауки меняют цвет, когда рядом с ними или по диагонали ставят паука другого цвета. Побеждает цвет, пауков которого в конце больше.</translation>
    </message>
    <message>
        <source>A  GAME  FOR  TOLVERANE MEMBERS</source>
        <extracomment>The window&apos;s heading, in capitals with two spaces between words.</extracomment>
        <translation>ИГРА  ДЛЯ  ЧЛЕНОВ  TOLVERANE</translation>
    </message>
    <message>
        <source> Nearest Neighbour Varnokel Game</source>
        <extracomment>The window&apos;s title, its leading space included.</extracomment>
        <translation> Varnokel — игра ближайших соседей</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>About Varnokel</source>
        <translation>О программе Varnokel</translation>
    </message>
    <message>
        <source>Varnokel</source>
        <translation>Varnokel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>A board game of spiders for two people, or for one against the computer: every spider you place turns the other colour&apos;s spiders around it into yours.</source>
        <translation>Настольная игра с пауками для двух человек или для одного против компьютера: каждый поставленный вами паук делает пауков другого цвета вокруг себя вашими.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Varnokel developers</source>
        <translation>© 2026 Разработчики Varnokel</translation>
    </message>
    <message>
        <source>Varnokel is free software: you can share and change it under the terms of the &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 or (at your option) any later version.</source>
        <translation>Varnokel — свободная программа: вы можете распространять и изменять её на условиях &lt;a href=&quot;%1&quot;&gt;Стандартной общественной лицензии GNU&lt;/a&gt; версии 3 или (по вашему выбору) любой более поздней версии.</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Собрано с Qt %1</translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2</source>
        <translation>Собрано с Qt %1, работает с Qt %2</translation>
    </message>
    <message>
        <source>The Varnokel icon</source>
        <translation>Значок Varnokel</translation>
    </message>
    <message>
        <source>Varnokel Handbook</source>
        <translation>Руководство по игре Varnokel</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>Move the focus cell one row up</source>
        <translation>Сдвинуть активную клетку на строку вверх</translation>
    </message>
    <message>
        <source>Move the focus cell one row down</source>
        <translation>Сдвинуть активную клетку на строку вниз</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the left</source>
        <translation>Сдвинуть активную клетку на столбец влево</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the right</source>
        <translation>Сдвинуть активную клетку на столбец вправо</translation>
    </message>
    <message>
        <source>Go to the first cell of the row</source>
        <translation>Перейти на первую клетку строки</translation>
    </message>
    <message>
        <source>Go to the last cell of the row</source>
        <translation>Перейти на последнюю клетку строки</translation>
    </message>
    <message>
        <source>Go to the first cell of the board, row 1, column 1</source>
        <translation>Перейти на первую клетку доски: строка 1, столбец 1</translation>
    </message>
    <message>
        <source>Go to the last cell of the board, row 10, column 10</source>
        <translation>Перейти на последнюю клетку доски: строка 10, столбец 10</translation>
    </message>
    <message>
        <source>Place a spider on the focus cell</source>
        <translation>Поставить паука на активную клетку</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the next control</source>
        <translation>Перевести фокус клавиатуры на доску или с доски на следующий элемент окна</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the previous control</source>
        <translation>Перевести фокус клавиатуры на доску или с доски на предыдущий элемент окна</translation>
    </message>
    <message>
        <source>New Game: clear the board and start again</source>
        <translation>Новая партия: очистить доску и начать заново</translation>
    </message>
    <message>
        <source>Start Game: the window&apos;s button, which also clears the board and starts again</source>
        <translation>Начать: кнопка в окне, которая тоже очищает доску и начинает партию заново</translation>
    </message>
    <message>
        <source>Take Back: take back your last move (against the computer, its reply too)</source>
        <translation>Отменить ход: отменить ваш последний ход (при игре против компьютера — и его ответ)</translation>
    </message>
    <message>
        <source>Redo: make a taken-back move again</source>
        <translation>Повторить ход: снова сделать отменённый ход</translation>
    </message>
    <message>
        <source>Suggest a Move: a green ring marks a good move for the side to move</source>
        <translation>Подсказать ход: зелёное кольцо отмечает хороший ход для стороны, которая ходит</translation>
    </message>
    <message>
        <source>Save Game: keep the game in a game record file</source>
        <translation>Сохранить партию: сохранить партию в файл записи партии</translation>
    </message>
    <message>
        <source>Open Game: open a game record file</source>
        <translation>Открыть партию: открыть файл записи партии</translation>
    </message>
    <message>
        <source>Quit: close the game</source>
        <translation>Выход: закрыть игру</translation>
    </message>
    <message>
        <source>Show Menu Bar: show or hide the menu bar</source>
        <translation>Показать строку меню: показать или скрыть строку меню</translation>
    </message>
    <message>
        <source>Handbook: how to play, in full</source>
        <translation>Руководство: всё о том, как играть</translation>
    </message>
    <message>
        <source>Close the handbook or the list of keyboard shortcuts</source>
        <translation>Закрыть руководство или список сочетаний клавиш</translation>
    </message>
    <message>
        <source>Go to the menu bar</source>
        <translation>Перейти в строку меню</translation>
    </message>
    <message>
        <source>Go to the menu bar: press Alt and let go of it</source>
        <translation>Перейти в строку меню: нажать и отпустить Alt</translation>
    </message>
    <message>
        <source>Open the game menu</source>
        <translation>Открыть меню партии</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>На доске</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Партия</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Varnokel Keyboard Shortcuts</source>
        <translation>Сочетания клавиш Varnokel</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>row %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>жёлтый паук</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>красный паук</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>строка %1, столбец %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A side of the game, as in &quot;Yellow to move&quot;.</extracomment>
        <translation>Жёлтые</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красные</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <extracomment>Two sentences one after the other; a language that writes none between sentences leaves out the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложный</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Red at %1.</source>
        <translation>Со следующей партии компьютер играет за Красных, уровень «%1».</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Yellow at %1 and moves first.</source>
        <translation>Со следующей партии компьютер играет за Жёлтых, уровень «%1», и ходит первым.</translation>
    </message>
    <message>
        <source>From the next game on, two people play at this window.</source>
        <translation>Со следующей партии за этим окном играют два человека.</translation>
    </message>
    <message>
        <source>Red %1 : Yellow %2.</source>
        <translation>Красные %1 : Жёлтые %2.</translation>
    </message>
    <message>
        <source>Yellow %1 : Red %2.</source>
        <translation>Жёлтые %1 : Красные %2.</translation>
    </message>
    <message>
        <source>%1 A draw against the computer (%2).</source>
        <translation>%1 Ничья с компьютером (%2).</translation>
    </message>
    <message>
        <source>%1 The computer (%2) wins.</source>
        <translation>%1 Выиграл компьютер (%2).</translation>
    </message>
    <message>
        <source>%1 You win against the computer (%2).</source>
        <translation>%1 Вы выиграли у компьютера (%2).</translation>
    </message>
    <message>
        <source>WINNER:  The Red Spider !!!</source>
        <translation>ПОБЕДИТЕЛЬ:  Красный паук!!!</translation>
    </message>
    <message>
        <source>WINNER:  The Yellow Spider !!!</source>
        <translation>ПОБЕДИТЕЛЬ:  Жёлтый паук!!!</translation>
    </message>
    <message>
        <source>The Match is A DRAW !!!</source>
        <translation>Партия закончилась НИЧЬЕЙ!!!</translation>
    </message>
    <message>
        <source> and the victorious winner is ... </source>
        <extracomment>The title of the result box, its leading and trailing space included.</extracomment>
        <translation> и победителем становится... </translation>
    </message>
    <message>
        <source> What an INCREDIBLE MATCH !!!</source>
        <extracomment>The title of the result box when the game is drawn, its leading space included.</extracomment>
        <translation> Какая НЕВЕРОЯТНАЯ ПАРТИЯ!!!</translation>
    </message>
    <message>
        <source>next to move: %1</source>
        <translation>ходит: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Сохранить партию</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Открыть партию</translation>
    </message>
    <message>
        <source>Varnokel games</source>
        <translation>Партии Varnokel</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2. It is still here, as it was.</source>
        <translation>Не удалось сохранить партию в %1: %2. Партия осталась здесь без изменений.</translation>
    </message>
    <message>
        <source>%1 could not be opened as a game: %2. The game on the board is as it was.</source>
        <translation>Не удалось открыть %1 как партию: %2. Партия на доске не изменилась.</translation>
    </message>
    <message>
        <source>The clipboard holds no game to play: %1. The game on the board is as it was.</source>
        <translation>В буфере обмена нет партии, которую можно сыграть: %1. Партия на доске не изменилась.</translation>
    </message>
    <message>
        <source>its moves cannot be played</source>
        <translation>её ходы нельзя сыграть</translation>
    </message>
    <message>
        <source>Replace the game in progress?</source>
        <translation>Заменить текущую партию?</translation>
    </message>
    <message>
        <source>The game on the board has not been saved; it is lost when another takes its place.</source>
        <translation>Партия на доске не сохранена; если её место займёт другая, она пропадёт.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Оставить эту партию</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Game and moves</source>
        <translation>Партия и ходы</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message numerus="yes">
        <source>%1. Yellow %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Жёлтые %2 (перевёрнуто: %n)</numerusform>
            <numerusform>%1. Жёлтые %2 (перевёрнуто: %n)</numerusform>
            <numerusform>%1. Жёлтые %2 (перевёрнуто: %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. Red %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Красные %2 (перевёрнуто: %n)</numerusform>
            <numerusform>%1. Красные %2 (перевёрнуто: %n)</numerusform>
            <numerusform>%1. Красные %2 (перевёрнуто: %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>last move</source>
        <translation>последний ход</translation>
    </message>
    <message>
        <source>turned by the last move</source>
        <translation>перевёрнут последним ходом</translation>
    </message>
    <message>
        <source>suggested move</source>
        <translation>подсказанный ход</translation>
    </message>
    <message>
        <source>last move: %1</source>
        <translation>последний ход: %1</translation>
    </message>
    <message>
        <source>suggested move: %1</source>
        <translation>подсказанный ход: %1</translation>
    </message>
    <message>
        <source>yellow score: %1</source>
        <translation>счёт Жёлтых: %1</translation>
    </message>
    <message>
        <source>red score: %1</source>
        <translation>счёт Красных: %1</translation>
    </message>
</context>
<context>
    <name>window::BestPlayLine</name>
    <message>
        <source>Best play</source>
        <translation>Лучшая игра</translation>
    </message>
    <message numerus="yes">
        <source>With best play Yellow wins by %n</source>
        <translation>
            <numerusform>При лучшей игре выиграют Жёлтые: на %n паука больше</numerusform>
            <numerusform>При лучшей игре выиграют Жёлтые: на %n паука больше</numerusform>
            <numerusform>При лучшей игре выиграют Жёлтые: на %n пауков больше</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With best play Red wins by %n</source>
        <translation>
            <numerusform>При лучшей игре выиграют Красные: на %n паука больше</numerusform>
            <numerusform>При лучшей игре выиграют Красные: на %n паука больше</numerusform>
            <numerusform>При лучшей игре выиграют Красные: на %n пауков больше</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play the game is a draw</source>
        <translation>При лучшей игре будет ничья</translation>
    </message>
    <message>
        <source>Best play is worked out from %1 empty cells on</source>
        <translation>Лучшая игра рассчитывается, когда остаётся пустых клеток: %1</translation>
    </message>
</context>
<context>
    <name>window::GameActions</name>
    <message>
        <source>The Computer Plays &amp;Red</source>
        <translation>Компьютер играет за &amp;Красных</translation>
    </message>
    <message>
        <source>The Computer Plays &amp;Yellow</source>
        <translation>Компьютер играет за &amp;Жёлтых</translation>
    </message>
    <message>
        <source>&amp;Another Person</source>
        <translation>&amp;Второй игрок</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Лёгкий</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Средний</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>Сл&amp;ожный</translation>
    </message>
    <message>
        <source>A computer that overlooks good moves now and then: beatable by a beginner</source>
        <translation>Компьютер время от времени упускает хорошие ходы: его может обыграть новичок</translation>
    </message>
    <message>
        <source>A computer that looks two moves ahead and sometimes settles for less</source>
        <translation>Компьютер смотрит на два хода вперёд и иногда довольствуется меньшим</translation>
    </message>
    <message>
        <source>The computer at its strongest, exact in the last moves of a game</source>
        <translation>Компьютер в полную силу, без ошибок в последних ходах партии</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая партия</translation>
    </message>
    <message>
        <source>Clear the board and start again, Yellow to move</source>
        <translation>Очистить доску и начать заново; первыми ходят Жёлтые</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Отменить ход</translation>
    </message>
    <message>
        <source>Take back your last move (against the computer, its reply too)</source>
        <translation>Отменить ваш последний ход (при игре против компьютера — и его ответ)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить ход</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Снова сделать отменённый ход</translation>
    </message>
    <message>
        <source>S&amp;uggest a Move</source>
        <translation>По&amp;дсказать ход</translation>
    </message>
    <message>
        <source>Ring a good move for the side to move in green</source>
        <translation>Отметить зелёным кольцом хороший ход для стороны, которая ходит</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Закрыть игру</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>&amp;Сохранить партию...</translation>
    </message>
    <message>
        <source>Keep the game in a file, to open or share later</source>
        <translation>Сохранить партию в файл, чтобы потом открыть её или поделиться ею</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>О&amp;ткрыть партию...</translation>
    </message>
    <message>
        <source>Open a game kept in a file, at its last position</source>
        <translation>Открыть сохранённую в файле партию на её последней позиции</translation>
    </message>
    <message>
        <source>&amp;Copy Moves</source>
        <translation>&amp;Копировать ходы</translation>
    </message>
    <message>
        <source>Put the game&apos;s moves on the clipboard as text</source>
        <translation>Поместить ходы партии в буфер обмена в виде текста</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>&amp;Вставить ходы</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard, a move list or a whole game record</source>
        <translation>Сыграть ходы из буфера обмена: список ходов или целую запись партии</translation>
    </message>
    <message>
        <source>Varnokel &amp;Handbook</source>
        <translation>&amp;Руководство по игре Varnokel</translation>
    </message>
    <message>
        <source>How to play: the rules, the keys, the computer, records and settings</source>
        <translation>Как играть: правила, клавиши, компьютер, записи партий и настройки</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Сочетания &amp;клавиш</translation>
    </message>
    <message>
        <source>Every key of the game in one table</source>
        <translation>Все клавиши игры в одной таблице</translation>
    </message>
    <message>
        <source>&amp;About Varnokel</source>
        <translation>&amp;О программе Varnokel</translation>
    </message>
    <message>
        <source>The game&apos;s version and licence</source>
        <translation>Версия игры и лицензия</translation>
    </message>
    <message>
        <source>Game Menu</source>
        <translation>Меню партии</translation>
    </message>
    <message>
        <source>&amp;Animate Turning Spiders</source>
        <translation>&amp;Анимация переворота пауков</translation>
    </message>
    <message>
        <source>Let the spiders a move turns turn briefly, so that you see what changed</source>
        <translation>Коротко показывать, как переворачиваются пауки, чтобы было видно, что изменил ход</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <translation>&amp;Отмечать последний ход</translation>
    </message>
    <message>
        <source>Mark the last move and the spiders it turned until the next move</source>
        <translation>Отмечать последний ход и перевёрнутых им пауков до следующего хода</translation>
    </message>
    <message>
        <source>Show Scores &amp;During the Game</source>
        <translation>Показывать &amp;счёт во время партии</translation>
    </message>
    <message>
        <source>Count the spiders after every move, not only at the end</source>
        <translation>Подсчитывать пауков после каждого хода, а не только в конце</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>Список &amp;ходов</translation>
    </message>
    <message>
        <source>List the game&apos;s moves beside the board; choose one to see its position</source>
        <translation>Показывать ходы партии рядом с доской; выберите ход, чтобы увидеть его позицию</translation>
    </message>
    <message>
        <source>Show Menu &amp;Bar</source>
        <translation>Показать строку &amp;меню</translation>
    </message>
    <message>
        <source>Show or hide the menu bar; Ctrl+M brings it back</source>
        <translation>Показать или скрыть строку меню; Ctrl+M возвращает её</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Соперник</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Соперник</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>&amp;Уровень</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Партия</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Меню партии</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Партия</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Start a new game now?</source>
        <translation>Начать новую партию сейчас?</translation>
    </message>
    <message>
        <source>%1 If you keep playing this game, it goes on as it is.</source>
        <translation>%1 Если продолжить эту партию, она останется как есть.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Продолжить эту партию</translation>
    </message>
    <message>
        <source>Start &amp;New Game</source>
        <translation>Начать &amp;новую партию</translation>
    </message>
    <message>
        <source>Show B&amp;est Play</source>
        <translation>Показывать &amp;лучшую игру</translation>
    </message>
    <message>
        <source>Say below the board how the game ends with best play, from %1 empty cells on</source>
        <translation>Показывать под доской, чем закончится партия при лучшей игре, когда остаётся пустых клеток: %1</translation>
    </message>
    <message>
        <source>&amp;Analyse Game</source>
        <translation>&amp;Анализ партии</translation>
    </message>
    <message>
        <source>Work out what every move of the game was worth, and show the costliest</source>
        <translation>Вычислить, чего стоил каждый ход партии, и показать самые дорогие</translation>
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
        <translation>&amp;Проанализировать эту партию</translation>
    </message>
</context>
<context>
    <name>window::GameStatus</name>
    <message>
        <source>Yellow to move.</source>
        <translation>Ходят Жёлтые.</translation>
    </message>
    <message>
        <source>Red to move.</source>
        <translation>Ходят Красные.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, a draw.</source>
        <translation>Партия окончена: Жёлтые %1, Красные %2, ничья.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Yellow wins.</source>
        <translation>Партия окончена: Жёлтые %1, Красные %2, выиграли Жёлтые.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Red wins.</source>
        <translation>Партия окончена: Жёлтые %1, Красные %2, выиграли Красные.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned no red spiders.</source>
        <translation>Ход Жёлтых (%1): ни один красный паук не перевёрнут.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned 1 red spider.</source>
        <translation>Ход Жёлтых (%1): перевёрнут 1 красный паук.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow at %1 turned %n red spiders.</source>
        <translation>
            <numerusform>Ход Жёлтых (%1): перевёрнут %n красный паук.</numerusform>
            <numerusform>Ход Жёлтых (%1): перевёрнуто %n красных паука.</numerusform>
            <numerusform>Ход Жёлтых (%1): перевёрнуто %n красных пауков.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red at %1 turned no yellow spiders.</source>
        <translation>Ход Красных (%1): ни один жёлтый паук не перевёрнут.</translation>
    </message>
    <message>
        <source>Red at %1 turned 1 yellow spider.</source>
        <translation>Ход Красных (%1): перевёрнут 1 жёлтый паук.</translation>
    </message>
    <message numerus="yes">
        <source>Red at %1 turned %n yellow spiders.</source>
        <translation>
            <numerusform>Ход Красных (%1): перевёрнут %n жёлтый паук.</numerusform>
            <numerusform>Ход Красных (%1): перевёрнуто %n жёлтых паука.</numerusform>
            <numerusform>Ход Красных (%1): перевёрнуто %n жёлтых пауков.</numerusform>
        </translation>
    </message>
    <message>
        <source>No moves made.</source>
        <translation>Ходов ещё не сделано.</translation>
    </message>
    <message>
        <source>1 move made.</source>
        <translation>Сделан 1 ход.</translation>
    </message>
    <message numerus="yes">
        <source>%n moves made.</source>
        <translation>
            <numerusform>Сделан %n ход.</numerusform>
            <numerusform>Сделано %n хода.</numerusform>
            <numerusform>Сделано %n ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Новая партия.</translation>
    </message>
</context>
<context>
    <name>window::MainWindow</name>
    <message>
        <source>Menu bar</source>
        <translation>Строка меню</translation>
    </message>
</context>
</TS>

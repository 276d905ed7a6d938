<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Access</name>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>Place spider</source>
        <extracomment>The action an assistive tool offers on an empty cell.</extracomment>
        <translation>Colocar araña</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Game Analysis</source>
        <translation>Análisis de la partida</translation>
    </message>
    <message>
        <source>Analysing the game...</source>
        <translation>Analizando la partida...</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The progress bar&apos;s text: %v the positions analysed so far, %m all of them.</extracomment>
        <translation>%v de %m posiciones</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>move %1, %2 at %3: cost 1 spider; best was %4</source>
        <extracomment>One of the costliest moves: its number, the side, the cell it filled and the best cell instead.</extracomment>
        <translation>jugada %1, %2 en %3: costó 1 araña; la mejor era %4</translation>
    </message>
    <message numerus="yes">
        <source>move %1, %2 at %3: cost %n spiders; best was %4</source>
        <translation>
            <numerusform>jugada %1, %2 en %3: costó %n araña; la mejor era %4</numerusform>
            <numerusform>jugada %1, %2 en %3: costó %n arañas; la mejor era %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 made no costly move</source>
        <translation>%1 no hizo ninguna jugada costosa</translation>
    </message>
    <message>
        <source>Costliest moves</source>
        <translation>Jugadas más costosas</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <translation>La partida terminó en empate.</translation>
    </message>
    <message>
        <source>Yellow won by 1 spider.</source>
        <translation>Amarillo ganó por 1 araña.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow won by %n spiders.</source>
        <translation>
            <numerusform>Amarillo ganó por %n araña.</numerusform>
            <numerusform>Amarillo ganó por %n arañas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red won by 1 spider.</source>
        <translation>Rojo ganó por 1 araña.</translation>
    </message>
    <message numerus="yes">
        <source>Red won by %n spiders.</source>
        <translation>
            <numerusform>Rojo ganó por %n araña.</numerusform>
            <numerusform>Rojo ganó por %n arañas.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, the game ends in a draw.</source>
        <translation>Con juego perfecto desde la última jugada, la partida acaba en empate.</translation>
    </message>
    <message>
        <source>With best play from the last move on, Yellow wins by 1 spider.</source>
        <translation>Con juego perfecto desde la última jugada, Amarillo gana por 1 araña.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Yellow wins by %n spiders.</source>
        <translation>
            <numerusform>Con juego perfecto desde la última jugada, Amarillo gana por %n araña.</numerusform>
            <numerusform>Con juego perfecto desde la última jugada, Amarillo gana por %n arañas.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, Red wins by 1 spider.</source>
        <translation>Con juego perfecto desde la última jugada, Rojo gana por 1 araña.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Red wins by %n spiders.</source>
        <translation>
            <numerusform>Con juego perfecto desde la última jugada, Rojo gana por %n araña.</numerusform>
            <numerusform>Con juego perfecto desde la última jugada, Rojo gana por %n arañas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>Todos los valores son exactos.</translation>
    </message>
    <message>
        <source>Every value is an estimate.</source>
        <translation>Todos los valores son estimaciones.</translation>
    </message>
    <message>
        <source>From move %1 on every value is exact.</source>
        <translation>A partir de la jugada %1, todos los valores son exactos.</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>Se ha cancelado el análisis.</translation>
    </message>
    <message>
        <source>The game changed, so its analysis stopped. Choose Analyse Game to analyse the game as it is now.</source>
        <translation>La partida ha cambiado, así que su análisis se ha detenido. Elija Analizar partida para analizar la partida tal como está ahora.</translation>
    </message>
    <message>
        <source>There is not enough memory to analyse the game.</source>
        <translation>No hay memoria suficiente para analizar la partida.</translation>
    </message>
    <message>
        <source>The game has changed since this analysis. Choose Analyse Game to analyse it as it is now.</source>
        <translation>La partida ha cambiado desde este análisis. Elija Analizar partida para analizarla tal como está ahora.</translation>
    </message>
    <message>
        <source>Yellow&apos;s expected margin after each move</source>
        <translation>Margen esperado de Amarillo tras cada jugada</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The moves plotted, then how many of their points are exact.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 jugada</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n jugada</numerusform>
            <numerusform>%n jugadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 exact point</source>
        <translation>1 punto exacto</translation>
    </message>
    <message numerus="yes">
        <source>%n exact points</source>
        <translation>
            <numerusform>%n punto exacto</numerusform>
            <numerusform>%n puntos exactos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; highest %2 after move %3, lowest %4 after move %5. The list of costliest moves names the worst moves.</source>
        <translation>%1; máximo %2 tras la jugada %3, mínimo %4 tras la jugada %5. La lista de jugadas más costosas nombra las peores jugadas.</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exacto</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimación</translation>
    </message>
    <message>
        <source>costly move</source>
        <translation>jugada costosa</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, exact</source>
        <translation>Tras la jugada %1, %2 en %3: margen de Amarillo %4, exacto</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, estimated</source>
        <translation>Tras la jugada %1, %2 en %3: margen de Amarillo %4, estimado</translation>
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
        <translation>%1: %2 (consulte %1 --help)</translation>
    </message>
    <message>
        <source>The nearest-neighbour spider game: two people at one window, or one person against the computer.
The choices given here hold for this run only; the Play menu changes them for the next games
and remembers them. A file named opens the game record it holds.</source>
        <translation>El juego de arañas de los vecinos más cercanos: dos personas en una misma ventana, o una persona
contra el ordenador. Lo que se elige aquí vale solo para esta ejecución; el menú Jugar lo cambia
para las partidas siguientes y lo recuerda. Un archivo indicado abre el archivo de partida que
contiene.</translation>
    </message>
    <message>
        <source>The side the computer plays: red, yellow, or none for two people.</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>El bando con el que juega el ordenador: red (Rojo), yellow (Amarillo), o none para dos personas.</translation>
    </message>
    <message>
        <source>side</source>
        <extracomment>The value of --computer, as the help shows it: --computer &lt;side&gt;.</extracomment>
        <translation>bando</translation>
    </message>
    <message>
        <source>The computer&apos;s strength: easy, medium or hard.</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>El nivel del ordenador: easy (Fácil), medium (Medio) o hard (Difícil).</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value of --level, as the help shows it: --level &lt;level&gt;.</extracomment>
        <translation>nivel</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The argument&apos;s name in the help&apos;s list of arguments.</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>A game record to open, as the Game menu&apos;s Save Game writes.</source>
        <translation>Un archivo de partida para abrir, como el que escribe Guardar partida del menú Partida.</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The argument as the help&apos;s usage line shows it.</extracomment>
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>falta un valor después de «%1»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>--computer takes red, yellow or none, not %1</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>--computer admite red, yellow o none, no %1</translation>
    </message>
    <message>
        <source>--level takes easy, medium or hard, not %1</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>--level admite easy, medium o hard, no %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]
</source>
        <extracomment>The help&apos;s first line; &quot;[file]&quot; as given for the argument above.</extracomment>
        <translation>Uso: %1 [opciones] [archivo]
</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>The text is not valid UTF-8 here.</source>
        <translation>El texto no es UTF-8 válido en este punto.</translation>
    </message>
    <message>
        <source>A carriage return stands here without a line feed.</source>
        <translation>Aquí hay un retorno de carro sin salto de línea.</translation>
    </message>
    <message>
        <source>The move number %1. is not followed by its move.</source>
        <translation>El número de jugada %1. no va seguido de su jugada.</translation>
    </message>
    <message>
        <source>“%1” is neither a move nor a move number such as “12.”.</source>
        <translation>«%1» no es ni una jugada ni un número de jugada como «12.».</translation>
    </message>
    <message>
        <source>The move number %1. stands before move %2.</source>
        <translation>El número de jugada %1. está delante de la jugada %2.</translation>
    </message>
    <message>
        <source>Moves are written in lower case: %1, not %2.</source>
        <translation>Las jugadas se escriben en minúsculas: %1, no %2.</translation>
    </message>
    <message>
        <source>“%1” is not a cell of the board: the columns run from a to j, the rows from 1 to 10.</source>
        <translation>«%1» no es una casilla del tablero: las columnas van de la a a la j, las filas del 1 al 10.</translation>
    </message>
    <message>
        <source>“%1” is not a move: a move names a cell, such as e5.</source>
        <translation>«%1» no es una jugada: una jugada nombra una casilla, como e5.</translation>
    </message>
    <message>
        <source>Move %1, %2, is one too many: the board is full after %3 moves.</source>
        <translation>La jugada %1, %2, sobra: el tablero está lleno tras %3 jugadas.</translation>
    </message>
    <message>
        <source>Move %1, %2, is on a cell that is already filled.</source>
        <translation>La jugada %1, %2, está en una casilla ya ocupada.</translation>
    </message>
    <message>
        <source>A header line “Key: value” or the blank line before the moves was expected here.</source>
        <translation>Aquí se esperaba una línea de cabecera «Clave: valor» o la línea en blanco que precede a las jugadas.</translation>
    </message>
    <message>
        <source>The header “%1” holds a control character.</source>
        <translation>La cabecera «%1» contiene un carácter de control.</translation>
    </message>
    <message>
        <source>Unknown header “%1”: header keys are case-sensitive; did you mean “%2”?</source>
        <translation>Cabecera desconocida «%1»: las claves de cabecera distinguen mayúsculas y minúsculas; ¿quería decir «%2»?</translation>
    </message>
    <message>
        <source>Unknown header “%1”: the headers are Format, Date, Yellow, Red, Result, Event and Comment, and other programs&apos; own begin with X-.</source>
        <translation>Cabecera desconocida «%1»: las cabeceras son Format, Date, Yellow, Red, Result, Event y Comment, y las propias de otros programas empiezan por X-.</translation>
    </message>
    <message>
        <source>The header begins with “Format: %1”.</source>
        <translation>La cabecera empieza por «Format: %1».</translation>
    </message>
    <message>
        <source>The header “%1” is given twice; the first is on line %2.</source>
        <translation>La cabecera «%1» aparece dos veces; la primera está en la línea %2.</translation>
    </message>
    <message>
        <source>The header “%1” is longer than %2 characters.</source>
        <translation>La cabecera «%1» tiene más de %2 caracteres.</translation>
    </message>
    <message>
        <source>“%1” is not a format version.</source>
        <translation>«%1» no es una versión de formato.</translation>
    </message>
    <message>
        <source>Format version %1 is not known; this program reads version %2.</source>
        <translation>La versión de formato %1 es desconocida; este programa lee la versión %2.</translation>
    </message>
    <message>
        <source>“%1” is not a date: write it as 2026-03-14T15:09:26+01:00, or with Z for UTC.</source>
        <translation>«%1» no es una fecha: escríbala como 2026-03-14T15:09:26+01:00, o con Z para UTC.</translation>
    </message>
    <message>
        <source>“%1” is not a player: write person, person and a name, or computer easy, medium or hard.</source>
        <translation>«%1» no es un jugador: escriba person, person seguido de un nombre, o computer easy, medium o hard.</translation>
    </message>
    <message>
        <source>“%1” is not a result: write the winner first, as in Red 63 : Yellow 37, or Draw 50 : 50, or unfinished after 37 moves.</source>
        <translation>«%1» no es un resultado: escriba primero el ganador, como en Red 63 : Yellow 37, o Draw 50 : 50, o unfinished after 37 moves.</translation>
    </message>
    <message>
        <source>This is not a Varnokel game record: it does not begin with the line “%1”.</source>
        <translation>Esto no es un archivo de partida de Varnokel: no empieza con la línea «%1».</translation>
    </message>
    <message>
        <source>The record ends before the blank line that opens its moves.</source>
        <translation>El archivo termina antes de la línea en blanco que abre sus jugadas.</translation>
    </message>
    <message>
        <source>The header has no “%1:” line.</source>
        <translation>La cabecera no tiene ninguna línea «%1:».</translation>
    </message>
    <message>
        <source>The result says “%1”, but the moves give “%2”.</source>
        <translation>El resultado dice «%1», pero las jugadas dan «%2».</translation>
    </message>
    <message>
        <source>The result says “%1”, but the number of moves that follow is %2.</source>
        <translation>El resultado dice «%1», pero el número de jugadas que siguen es %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>The date %1 cannot be written: it lies outside the years 1 to 9999 or its offset from UTC is not whole minutes.</source>
        <translation>La fecha %1 no se puede escribir: está fuera de los años 1 a 9999 o su diferencia con UTC no es un número entero de minutos.</translation>
    </message>
    <message>
        <source>A player is neither a person with a name that can be written nor the computer at a strength.</source>
        <translation>Un jugador no es ni una persona con un nombre que se pueda escribir ni el ordenador con un nivel.</translation>
    </message>
    <message>
        <source>The event or the comment holds a line break or another control character, begins or ends with white space, or is longer than %1 characters.</source>
        <translation>El evento o el comentario contiene un salto de línea u otro carácter de control, empieza o termina con espacio en blanco, o tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>The header “%1” cannot be written: its key is not X- followed by letters, digits and dashes, it is given twice, or its value breaks the rules of a text header.</source>
        <translation>La cabecera «%1» no se puede escribir: su clave no es X- seguido de letras, cifras y guiones, aparece dos veces, o su valor incumple las reglas de una cabecera de texto.</translation>
    </message>
    <message>
        <source>Move %1 is not a legal move.</source>
        <translation>La jugada %1 no es una jugada válida.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long; a game record holds at most %2.</source>
        <translation>El archivo ocupa %1 bytes; un archivo de partida ocupa como máximo %2.</translation>
    </message>
    <message>
        <source>The text is %1 characters long; moves take at most %2.</source>
        <translation>El texto tiene %1 caracteres; las jugadas ocupan como máximo %2.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>gradient border</source>
        <translation>borde degradado</translation>
    </message>
    <message>
        <source>Next To Move Spider</source>
        <translation>Turno de la araña</translation>
    </message>
    <message>
        <source>next to move</source>
        <translation>turno</translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <extracomment>The form&apos;s button; its access key (Alt+key) must differ from the menu bar&apos;s titles&apos; keys.</extracomment>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>red score</source>
        <translation>puntuación de Rojo</translation>
    </message>
    <message>
        <source>yellow score</source>
        <translation>puntuación de Amarillo</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>araña roja</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>araña amarilla</translation>
    </message>
    <message>
        <source>       100 Moves Game Board</source>
        <extracomment>The board&apos;s caption; its leading spaces place it on the frame, keep as many.</extracomment>
        <translation>       Tablero de 100 jugadas</translation>
    </message>
    <message>
        <source>How To Play Instructions</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>instructions picture</source>
        <translation>imagen de las instrucciones</translation>
    </message>
    <message>
        <source>The nearest neighbour spiders change colour when placed diagonally or next to the opposing coloured spider. The spider that wins is the one that is most prevailent at the end.</source>
        <translation>Las arañas vecinas cambian de color cuando se coloca a su lado o en diagonal una araña del otro color. Gana la araña más numerosa al final.</translation>
    </message>
    <message>
        <source>A  GAME  FOR  TOLVERANE MEMBERS</source>
        <extracomment>The window&apos;s heading, in capitals with two spaces between words.</extracomment>
        <translation>UN  JUEGO  PARA  LOS  SOCIOS  DE TOLVERANE</translation>
    </message>
    <message>
        <source> Nearest Neighbour Varnokel Game</source>
        <extracomment>The window&apos;s title, its leading space included.</extracomment>
        <translation> Varnokel, el juego de los vecinos más cercanos</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>About Varnokel</source>
        <translation>Acerca de Varnokel</translation>
    </message>
    <message>
        <source>Varnokel</source>
        <translation>Varnokel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>A board game of spiders for two people, or for one against the computer: every spider you place turns the other colour&apos;s spiders around it into yours.</source>
        <translation>Un juego de tablero con arañas para dos personas, o para una contra el ordenador: cada araña que coloca voltea las arañas del otro color que la rodean y las hace suyas.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Varnokel developers</source>
        <translation>Copyright © 2026 Los desarrolladores de Varnokel</translation>
    </message>
    <message>
        <source>Varnokel is free software: you can share and change it under the terms of the &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 or (at your option) any later version.</source>
        <translation>Varnokel es software libre: puede compartirlo y modificarlo según los términos de la &lt;a href=&quot;%1&quot;&gt;Licencia Pública General de GNU&lt;/a&gt;, versión 3 o (a su elección) cualquier versión posterior.</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Compilado con Qt %1</translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2</source>
        <translation>Compilado con Qt %1, en ejecución con Qt %2</translation>
    </message>
    <message>
        <source>The Varnokel icon</source>
        <translation>El icono de Varnokel</translation>
    </message>
    <message>
        <source>Varnokel Handbook</source>
        <translation>Manual de Varnokel</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Move the focus cell one row up</source>
        <translation>Mover la casilla con el foco una fila hacia arriba</translation>
    </message>
    <message>
        <source>Move the focus cell one row down</source>
        <translation>Mover la casilla con el foco una fila hacia abajo</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the left</source>
        <translation>Mover la casilla con el foco una columna a la izquierda</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the right</source>
        <translation>Mover la casilla con el foco una columna a la derecha</translation>
    </message>
    <message>
        <source>Go to the first cell of the row</source>
        <translation>Ir a la primera casilla de la fila</translation>
    </message>
    <message>
        <source>Go to the last cell of the row</source>
        <translation>Ir a la última casilla de la fila</translation>
    </message>
    <message>
        <source>Go to the first cell of the board, row 1, column 1</source>
        <translation>Ir a la primera casilla del tablero, fila 1, columna 1</translation>
    </message>
    <message>
        <source>Go to the last cell of the board, row 10, column 10</source>
        <translation>Ir a la última casilla del tablero, fila 10, columna 10</translation>
    </message>
    <message>
        <source>Place a spider on the focus cell</source>
        <translation>Colocar una araña en la casilla con el foco</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the next control</source>
        <translation>Llevar el foco del teclado al tablero, o sacarlo de él hacia el control siguiente</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the previous control</source>
        <translation>Llevar el foco del teclado al tablero, o sacarlo de él hacia el control anterior</translation>
    </message>
    <message>
        <source>New Game: clear the board and start again</source>
        <translation>Partida nueva: vaciar el tablero y empezar de nuevo</translation>
    </message>
    <message>
        <source>Start Game: the window&apos;s button, which also clears the board and starts again</source>
        <translation>Empezar: el botón de la ventana, que también vacía el tablero y empieza de nuevo</translation>
    </message>
    <message>
        <source>Take Back: take back your last move (against the computer, its reply too)</source>
        <translation>Deshacer: deshacer su última jugada (contra el ordenador, también su respuesta)</translation>
    </message>
    <message>
        <source>Redo: make a taken-back move again</source>
        <translation>Rehacer: volver a hacer una jugada deshecha</translation>
    </message>
    <message>
        <source>Suggest a Move: a green ring marks a good move for the side to move</source>
        <translation>Sugerir jugada: un anillo verde marca una buena jugada para el bando al que le toca</translation>
    </message>
    <message>
        <source>Save Game: keep the game in a game record file</source>
        <translation>Guardar partida: guardar la partida en un archivo de partida</translation>
    </message>
    <message>
        <source>Open Game: open a game record file</source>
        <translation>Abrir partida: abrir un archivo de partida</translation>
    </message>
    <message>
        <source>Quit: close the game</source>
        <translation>Salir: cerrar el juego</translation>
    </message>
    <message>
        <source>Show Menu Bar: show or hide the menu bar</source>
        <translation>Mostrar barra de menús: mostrar u ocultar la barra de menús</translation>
    </message>
    <message>
        <source>Handbook: how to play, in full</source>
        <translation>Manual: cómo jugar, con todo detalle</translation>
    </message>
    <message>
        <source>Close the handbook or the list of keyboard shortcuts</source>
        <translation>Cerrar el manual o la lista de atajos de teclado</translation>
    </message>
    <message>
        <source>Go to the menu bar</source>
        <translation>Ir a la barra de menús</translation>
    </message>
    <message>
        <source>Go to the menu bar: press Alt and let go of it</source>
        <translation>Ir a la barra de menús: pulsar Alt y soltarla</translation>
    </message>
    <message>
        <source>Open the game menu</source>
        <translation>Abrir el menú de juego</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>En el tablero</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menús</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Varnokel Keyboard Shortcuts</source>
        <translation>Atajos de teclado de Varnokel</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>araña amarilla</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>araña roja</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>fila %1, columna %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A side of the game, as in &quot;Yellow to move&quot;.</extracomment>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <extracomment>Two sentences one after the other; a language that writes none between sentences leaves out the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Red at %1.</source>
        <translation>A partir de la próxima partida, el ordenador juega con Rojo en el nivel %1.</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Yellow at %1 and moves first.</source>
        <translation>A partir de la próxima partida, el ordenador juega con Amarillo en el nivel %1 y hace la primera jugada.</translation>
    </message>
    <message>
        <source>From the next game on, two people play at this window.</source>
        <translation>A partir de la próxima partida, dos personas juegan en esta ventana.</translation>
    </message>
    <message>
        <source>Red %1 : Yellow %2.</source>
        <translation>Rojo %1 : Amarillo %2.</translation>
    </message>
    <message>
        <source>Yellow %1 : Red %2.</source>
        <translation>Amarillo %1 : Rojo %2.</translation>
    </message>
    <message>
        <source>%1 A draw against the computer (%2).</source>
        <translation>%1 Empate contra el ordenador (%2).</translation>
    </message>
    <message>
        <source>%1 The computer (%2) wins.</source>
        <translation>%1 Gana el ordenador (%2).</translation>
    </message>
    <message>
        <source>%1 You win against the computer (%2).</source>
        <translation>%1 Ha ganado al ordenador (%2).</translation>
    </message>
    <message>
        <source>WINNER:  The Red Spider !!!</source>
        <translation>GANADORA:  ¡¡¡la araña roja!!!</translation>
    </message>
    <message>
        <source>WINNER:  The Yellow Spider !!!</source>
        <translation>GANADORA:  ¡¡¡la araña amarilla!!!</translation>
    </message>
    <message>
        <source>The Match is A DRAW !!!</source>
        <translation>¡¡¡La partida acaba en EMPATE!!!</translation>
    </message>
    <message>
        <source> and the victorious winner is ... </source>
        <extracomment>The title of the result box, its leading and trailing space included.</extracomment>
        <translation> y la gran ganadora es... </translation>
    </message>
    <message>
        <source> What an INCREDIBLE MATCH !!!</source>
        <extracomment>The title of the result box when the game is drawn, its leading space included.</extracomment>
        <translation> ¡¡¡Qué partida tan INCREÍBLE!!!</translation>
    </message>
    <message>
        <source>next to move: %1</source>
        <translation>turno: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <source>Varnokel games</source>
        <translation>Partidas de Varnokel</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2. It is still here, as it was.</source>
        <translation>No se ha podido guardar la partida en %1: %2. Sigue aquí, tal como estaba.</translation>
    </message>
    <message>
        <source>%1 could not be opened as a game: %2. The game on the board is as it was.</source>
        <translation>No se ha podido abrir %1 como partida: %2. La partida del tablero sigue tal como estaba.</translation>
    </message>
    <message>
        <source>The clipboard holds no game to play: %1. The game on the board is as it was.</source>
        <translation>El portapapeles no contiene ninguna partida para jugar: %1. La partida del tablero sigue tal como estaba.</translation>
    </message>
    <message>
        <source>its moves cannot be played</source>
        <translation>sus jugadas no se pueden jugar</translation>
    </message>
    <message>
        <source>Replace the game in progress?</source>
        <translation>¿Reemplazar la partida en curso?</translation>
    </message>
    <message>
        <source>The game on the board has not been saved; it is lost when another takes its place.</source>
        <translation>La partida del tablero no se ha guardado; se pierde si otra ocupa su lugar.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Seguir con esta partida</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>&amp;Reemplazarla</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Game and moves</source>
        <translation>Partida y jugadas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message numerus="yes">
        <source>%1. Yellow %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Amarillo %2 (%n volteada)</numerusform>
            <numerusform>%1. Amarillo %2 (%n volteadas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. Red %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Rojo %2 (%n volteada)</numerusform>
            <numerusform>%1. Rojo %2 (%n volteadas)</numerusform>
        </translation>
    </message>
    <message>
        <source>last move</source>
        <translation>última jugada</translation>
    </message>
    <message>
        <source>turned by the last move</source>
        <translation>volteada por la última jugada</translation>
    </message>
    <message>
        <source>suggested move</source>
        <translation>jugada sugerida</translation>
    </message>
    <message>
        <source>last move: %1</source>
        <translation>última jugada: %1</translation>
    </message>
    <message>
        <source>suggested move: %1</source>
        <translation>jugada sugerida: %1</translation>
    </message>
    <message>
        <source>yellow score: %1</source>
        <translation>puntuación de Amarillo: %1</translation>
    </message>
    <message>
        <source>red score: %1</source>
        <translation>puntuación de Rojo: %1</translation>
    </message>
</context>
<context>
    <name>window::BestPlayLine</name>
    <message>
        <source>Best play</source>
        <translation>Juego perfecto</translation>
    </message>
    <message numerus="yes">
        <source>With best play Yellow wins by %n</source>
        <translation>
            <numerusform>Con juego perfecto, Amarillo gana por %n araña</numerusform>
            <numerusform>Con juego perfecto, Amarillo gana por %n arañas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With best play Red wins by %n</source>
        <translation>
            <numerusform>Con juego perfecto, Rojo gana por %n araña</numerusform>
            <numerusform>Con juego perfecto, Rojo gana por %n arañas</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play the game is a draw</source>
        <translation>Con juego perfecto, la partida acaba en empate</translation>
    </message>
    <message>
        <source>Best play is worked out from %1 empty cells on</source>
        <translation>El juego perfecto se calcula cuando quedan %1 casillas vacías</translation>
    </message>
</context>
<context>
    <name>window::GameActions</name>
    <message>
        <source>The Computer Plays &amp;Red</source>
        <translation>El ordenador juega con &amp;Rojo</translation>
    </message>
    <message>
        <source>The Computer Plays &amp;Yellow</source>
        <translation>El ordenador juega con &amp;Amarillo</translation>
    </message>
    <message>
        <source>&amp;Another Person</source>
        <translation>&amp;Otra persona</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>A computer that overlooks good moves now and then: beatable by a beginner</source>
        <translation>Un ordenador que pasa por alto buenas jugadas de vez en cuando: un principiante puede ganarle</translation>
    </message>
    <message>
        <source>A computer that looks two moves ahead and sometimes settles for less</source>
        <translation>Un ordenador que mira dos jugadas por delante y a veces se conforma con menos</translation>
    </message>
    <message>
        <source>The computer at its strongest, exact in the last moves of a game</source>
        <translation>El ordenador en su mejor forma, sin errores en las últimas jugadas de una partida</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>Partida &amp;nueva</translation>
    </message>
    <message>
        <source>Clear the board and start again, Yellow to move</source>
        <translation>Vaciar el tablero y empezar de nuevo, sale Amarillo</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Take back your last move (against the computer, its reply too)</source>
        <translation>Deshacer su última jugada (contra el ordenador, también su respuesta)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Volver a hacer la jugada deshecha</translation>
    </message>
    <message>
        <source>S&amp;uggest a Move</source>
        <translation>S&amp;ugerir jugada</translation>
    </message>
    <message>
        <source>Ring a good move for the side to move in green</source>
        <translation>Marcar con un anillo verde una buena jugada para el bando al que le toca</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Cerrar el juego</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>&amp;Guardar partida...</translation>
    </message>
    <message>
        <source>Keep the game in a file, to open or share later</source>
        <translation>Guardar la partida en un archivo, para abrirla o compartirla más tarde</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>&amp;Abrir partida...</translation>
    </message>
    <message>
        <source>Open a game kept in a file, at its last position</source>
        <translation>Abrir una partida guardada en un archivo, en su última posición</translation>
    </message>
    <message>
        <source>&amp;Copy Moves</source>
        <translation>&amp;Copiar jugadas</translation>
    </message>
    <message>
        <source>Put the game&apos;s moves on the clipboard as text</source>
        <translation>Poner las jugadas de la partida en el portapapeles como texto</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>&amp;Pegar jugadas</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard, a move list or a whole game record</source>
        <translation>Jugar las jugadas del portapapeles, una lista de jugadas o un archivo de partida completo</translation>
    </message>
    <message>
        <source>Varnokel &amp;Handbook</source>
        <translation>&amp;Manual de Varnokel</translation>
    </message>
    <message>
        <source>How to play: the rules, the keys, the computer, records and settings</source>
        <translation>Cómo jugar: las reglas, las teclas, el ordenador, los archivos de partida y las preferencias</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>Every key of the game in one table</source>
        <translation>Todas las teclas del juego en una tabla</translation>
    </message>
    <message>
        <source>&amp;About Varnokel</source>
        <translation>Acerca &amp;de Varnokel</translation>
    </message>
    <message>
        <source>The game&apos;s version and licence</source>
        <translation>La versión y la licencia del juego</translation>
    </message>
    <message>
        <source>Game Menu</source>
        <translation>Menú de juego</translation>
    </message>
    <message>
        <source>&amp;Animate Turning Spiders</source>
        <translation>&amp;Animar las arañas volteadas</translation>
    </message>
    <message>
        <source>Let the spiders a move turns turn briefly, so that you see what changed</source>
        <translation>Mostrar brevemente cómo se voltean las arañas en cada jugada, para ver qué ha cambiado</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <translation>&amp;Marcar la última jugada</translation>
    </message>
    <message>
        <source>Mark the last move and the spiders it turned until the next move</source>
        <translation>Marcar la última jugada y las arañas que volteó hasta la jugada siguiente</translation>
    </message>
    <message>
        <source>Show Scores &amp;During the Game</source>
        <translation>Mostrar la &amp;puntuación durante la partida</translation>
    </message>
    <message>
        <source>Count the spiders after every move, not only at the end</source>
        <translation>Contar las arañas después de cada jugada, no solo al final</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>&amp;Lista de jugadas</translation>
    </message>
    <message>
        <source>List the game&apos;s moves beside the board; choose one to see its position</source>
        <translation>Mostrar las jugadas de la partida junto al tablero; elija una para ver su posición</translation>
    </message>
    <message>
        <source>Show Menu &amp;Bar</source>
        <translation>Mostrar &amp;barra de menús</translation>
    </message>
    <message>
        <source>Show or hide the menu bar; Ctrl+M brings it back</source>
        <translation>Mostrar u ocultar la barra de menús; Ctrl+M la vuelve a mostrar</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>R&amp;ival</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Menú de juego</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Start a new game now?</source>
        <translation>¿Empezar una partida nueva ahora?</translation>
    </message>
    <message>
        <source>%1 If you keep playing this game, it goes on as it is.</source>
        <translation>%1 Si sigue jugando esta partida, continúa tal como está.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Seguir con esta partida</translation>
    </message>
    <message>
        <source>Start &amp;New Game</source>
        <translation>Empezar partida &amp;nueva</translation>
    </message>
    <message>
        <source>Show B&amp;est Play</source>
        <translation>Mostrar &amp;juego perfecto</translation>
    </message>
    <message>
        <source>Say below the board how the game ends with best play, from %1 empty cells on</source>
        <translation>Indicar bajo el tablero cómo termina la partida con juego perfecto, cuando quedan %1 casillas vacías</translation>
    </message>
    <message>
        <source>&amp;Analyse Game</source>
        <translation>Ana&amp;lizar partida</translation>
    </message>
    <message>
        <source>Work out what every move of the game was worth, and show the costliest</source>
        <translation>Calcular cuánto valió cada jugada de la partida y mostrar las más costosas</translation>
    </message>
</context>
<context>
    <name>window::GameForm</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Analyse this game</source>
        <translation>&amp;Analizar esta partida</translation>
    </message>
</context>
<context>
    <name>window::GameStatus</name>
    <message>
        <source>Yellow to move.</source>
        <translation>Turno de Amarillo.</translation>
    </message>
    <message>
        <source>Red to move.</source>
        <translation>Turno de Rojo.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, a draw.</source>
        <translation>Fin de la partida: Amarillo %1, Rojo %2, empate.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Yellow wins.</source>
        <translation>Fin de la partida: Amarillo %1, Rojo %2, gana Amarillo.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Red wins.</source>
        <translation>Fin de la partida: Amarillo %1, Rojo %2, gana Rojo.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned no red spiders.</source>
        <translation>Amarillo en %1 no volteó ninguna araña roja.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned 1 red spider.</source>
        <translation>Amarillo en %1 volteó 1 araña roja.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow at %1 turned %n red spiders.</source>
        <translation>
            <numerusform>Amarillo en %1 volteó %n araña roja.</numerusform>
            <numerusform>Amarillo en %1 volteó %n arañas rojas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red at %1 turned no yellow spiders.</source>
        <translation>Rojo en %1 no volteó ninguna araña amarilla.</translation>
    </message>
    <message>
        <source>Red at %1 turned 1 yellow spider.</source>
        <translation>Rojo en %1 volteó 1 araña amarilla.</translation>
    </message>
    <message numerus="yes">
        <source>Red at %1 turned %n yellow spiders.</source>
        <translation>
            <numerusform>Rojo en %1 volteó %n araña amarilla.</numerusform>
            <numerusform>Rojo en %1 volteó %n arañas amarillas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No moves made.</source>
        <translation>Ninguna jugada hecha.</translation>
    </message>
    <message>
        <source>1 move made.</source>
        <translation>1 jugada hecha.</translation>
    </message>
    <message numerus="yes">
        <source>%n moves made.</source>
        <translation>
            <numerusform>%n jugada hecha.</numerusform>
            <numerusform>%n jugadas hechas.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Partida nueva.</translation>
    </message>
</context>
<context>
    <name>window::MainWindow</name>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Access</name>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>Place spider</source>
        <extracomment>The action an assistive tool offers on an empty cell.</extracomment>
        <translation>Colocar aranha</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Game Analysis</source>
        <translation>Análise da partida</translation>
    </message>
    <message>
        <source>Analysing the game...</source>
        <translation>Analisando a partida...</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The progress bar&apos;s text: %v the positions analysed so far, %m all of them.</extracomment>
        <translation>%v de %m posições</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>move %1, %2 at %3: cost 1 spider; best was %4</source>
        <extracomment>One of the costliest moves: its number, the side, the cell it filled and the best cell instead.</extracomment>
        <translation>jogada %1, %2 em %3: custou 1 aranha; a melhor era %4</translation>
    </message>
    <message numerus="yes">
        <source>move %1, %2 at %3: cost %n spiders; best was %4</source>
        <translation>
            <numerusform>jogada %1, %2 em %3: custou %n aranha; a melhor era %4</numerusform>
            <numerusform>jogada %1, %2 em %3: custou %n aranhas; a melhor era %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 made no costly move</source>
        <translation>%1 não fez nenhuma jogada cara</translation>
    </message>
    <message>
        <source>Costliest moves</source>
        <translation>Jogadas mais caras</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <translation>A partida terminou empatada.</translation>
    </message>
    <message>
        <source>Yellow won by 1 spider.</source>
        <translation>O Amarelo venceu por 1 aranha.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow won by %n spiders.</source>
        <translation>
            <numerusform>O Amarelo venceu por %n aranha.</numerusform>
            <numerusform>O Amarelo venceu por %n aranhas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red won by 1 spider.</source>
        <translation>O Vermelho venceu por 1 aranha.</translation>
    </message>
    <message numerus="yes">
        <source>Red won by %n spiders.</source>
        <translation>
            <numerusform>O Vermelho venceu por %n aranha.</numerusform>
            <numerusform>O Vermelho venceu por %n aranhas.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, the game ends in a draw.</source>
        <translation>Com o melhor jogo a partir da última jogada, a partida termina empatada.</translation>
    </message>
    <message>
        <source>With best play from the last move on, Yellow wins by 1 spider.</source>
        <translation>Com o melhor jogo a partir da última jogada, o Amarelo vence por 1 aranha.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Yellow wins by %n spiders.</source>
        <translation>
            <numerusform>Com o melhor jogo a partir da última jogada, o Amarelo vence por %n aranha.</numerusform>
            <numerusform>Com o melhor jogo a partir da última jogada, o Amarelo vence por %n aranhas.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, Red wins by 1 spider.</source>
        <translation>Com o melhor jogo a partir da última jogada, o Vermelho vence por 1 aranha.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Red wins by %n spiders.</source>
        <translation>
            <numerusform>Com o melhor jogo a partir da última jogada, o Vermelho vence por %n aranha.</numerusform>
            <numerusform>Com o melhor jogo a partir da última jogada, o Vermelho vence por %n aranhas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>Todos os valores são exatos.</translation>
    </message>
    <message>
        <source>Every value is an estimate.</source>
        <translation>Todos os valores são estimativas.</translation>
    </message>
    <message>
        <source>From move %1 on every value is exact.</source>
        <translation>A partir da jogada %1, todos os valores são exatos.</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>A análise foi cancelada.</translation>
    </message>
    <message>
        <source>The game changed, so its analysis stopped. Choose Analyse Game to analyse the game as it is now.</source>
        <translation>A partida mudou, então a análise parou. Escolha Analisar partida para analisar a partida como ela está agora.</translation>
    </message>
    <message>
        <source>There is not enough memory to analyse the game.</source>
        <translation>Não há memória suficiente para analisar a partida.</translation>
    </message>
    <message>
        <source>The game has changed since this analysis. Choose Analyse Game to analyse it as it is now.</source>
        <translation>A partida mudou desde esta análise. Escolha Analisar partida para analisá-la como ela está agora.</translation>
    </message>
    <message>
        <source>Yellow&apos;s expected margin after each move</source>
        <translation>Diferença esperada do Amarelo depois de cada jogada</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The moves plotted, then how many of their points are exact.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 jogada</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n jogadas</numerusform>
            <numerusform>%n jogadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 exact point</source>
        <translation>1 ponto exato</translation>
    </message>
    <message numerus="yes">
        <source>%n exact points</source>
        <translation>
            <numerusform>%n pontos exatos</numerusform>
            <numerusform>%n pontos exatos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; highest %2 after move %3, lowest %4 after move %5. The list of costliest moves names the worst moves.</source>
        <translation>%1; máximo de %2 depois da jogada %3, mínimo de %4 depois da jogada %5. A lista de jogadas mais caras aponta as piores jogadas.</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>valor exato</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimativa</translation>
    </message>
    <message>
        <source>costly move</source>
        <translation>jogada cara</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, exact</source>
        <translation>Depois da jogada %1, %2 em %3: diferença do Amarelo %4, exata</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, estimated</source>
        <translation>Depois da jogada %1, %2 em %3: diferença do Amarelo %4, estimada</translation>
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
        <translation>%1: %2 (veja %1 --help)</translation>
    </message>
    <message>
        <source>The nearest-neighbour spider game: two people at one window, or one person against the computer.
The choices given here hold for this run only; the Play menu changes them for the next games
and remembers them. A file named opens the game record it holds.</source>
        <translation>O jogo de aranhas dos vizinhos mais próximos: duas pessoas na mesma janela, ou uma pessoa contra o computador.
As escolhas feitas aqui valem só para esta execução; o menu Jogar as muda para as próximas partidas
e as guarda. Um arquivo indicado abre o arquivo de partida que ele contém.</translation>
    </message>
    <message>
        <source>The side the computer plays: red, yellow, or none for two people.</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>O lado com que o computador joga: red (Vermelho), yellow (Amarelo) ou none para duas pessoas.</translation>
    </message>
    <message>
        <source>side</source>
        <extracomment>The value of --computer, as the help shows it: --computer &lt;side&gt;.</extracomment>
        <translation>lado</translation>
    </message>
    <message>
        <source>The computer&apos;s strength: easy, medium or hard.</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>O nível do computador: easy (Fácil), medium (Médio) ou hard (Difícil).</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value of --level, as the help shows it: --level &lt;level&gt;.</extracomment>
        <translation>nível</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The argument&apos;s name in the help&apos;s list of arguments.</extracomment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>A game record to open, as the Game menu&apos;s Save Game writes.</source>
        <translation>Um arquivo de partida para abrir, como o que Salvar partida, no menu Partida, grava.</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The argument as the help&apos;s usage line shows it.</extracomment>
        <translation>[arquivo]</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>falta um valor depois de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>--computer takes red, yellow or none, not %1</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>--computer aceita red, yellow ou none, não %1</translation>
    </message>
    <message>
        <source>--level takes easy, medium or hard, not %1</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>--level aceita easy, medium ou hard, não %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]
</source>
        <extracomment>The help&apos;s first line; &quot;[file]&quot; as given for the argument above.</extracomment>
        <translation>Uso: %1 [opções] [arquivo]
</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>The text is not valid UTF-8 here.</source>
        <translation>O texto não é UTF-8 válido aqui.</translation>
    </message>
    <message>
        <source>A carriage return stands here without a line feed.</source>
        <translation>Aqui há um retorno de carro sem uma quebra de linha.</translation>
    </message>
    <message>
        <source>The move number %1. is not followed by its move.</source>
        <translation>O número de jogada %1. não é seguido pela jogada.</translation>
    </message>
    <message>
        <source>“%1” is neither a move nor a move number such as “12.”.</source>
        <translation>“%1” não é uma jogada nem um número de jogada como “12.”.</translation>
    </message>
    <message>
        <source>The move number %1. stands before move %2.</source>
        <translation>O número de jogada %1. está antes da jogada %2.</translation>
    </message>
    <message>
        <source>Moves are written in lower case: %1, not %2.</source>
        <translation>As jogadas são escritas em minúsculas: %1, não %2.</translation>
    </message>
    <message>
        <source>“%1” is not a cell of the board: the columns run from a to j, the rows from 1 to 10.</source>
        <translation>“%1” não é uma casa do tabuleiro: as colunas vão de a a j, as linhas de 1 a 10.</translation>
    </message>
    <message>
        <source>“%1” is not a move: a move names a cell, such as e5.</source>
        <translation>“%1” não é uma jogada: uma jogada indica uma casa, como e5.</translation>
    </message>
    <message>
        <source>Move %1, %2, is one too many: the board is full after %3 moves.</source>
        <translation>A jogada %1, %2, é uma a mais: o tabuleiro fica cheio depois de %3 jogadas.</translation>
    </message>
    <message>
        <source>Move %1, %2, is on a cell that is already filled.</source>
        <translation>A jogada %1, %2, é em uma casa que já está ocupada.</translation>
    </message>
    <message>
        <source>A header line “Key: value” or the blank line before the moves was expected here.</source>
        <translation>Era esperada aqui uma linha de cabeçalho “Chave: valor” ou a linha em branco antes das jogadas.</translation>
    </message>
    <message>
        <source>The header “%1” holds a control character.</source>
        <translation>O cabeçalho “%1” contém um caractere de controle.</translation>
    </message>
    <message>
        <source>Unknown header “%1”: header keys are case-sensitive; did you mean “%2”?</source>
        <translation>Cabeçalho desconhecido “%1”: as chaves de cabeçalho diferenciam maiúsculas de minúsculas; você quis dizer “%2”?</translation>
    </message>
    <message>
        <source>Unknown header “%1”: the headers are Format, Date, Yellow, Red, Result, Event and Comment, and other programs&apos; own begin with X-.</source>
        <translation>Cabeçalho desconhecido “%1”: os cabeçalhos são Format, Date, Yellow, Red, Result, Event e Comment, e os próprios de outros programas começam com X-.</translation>
    </message>
    <message>
        <source>The header begins with “Format: %1”.</source>
        <translation>O cabeçalho começa com “Format: %1”.</translation>
    </message>
    <message>
        <source>The header “%1” is given twice; the first is on line %2.</source>
        <translation>O cabeçalho “%1” aparece duas vezes; o primeiro está na linha %2.</translation>
    </message>
    <message>
        <source>The header “%1” is longer than %2 characters.</source>
        <translation>O cabeçalho “%1” tem mais de %2 caracteres.</translation>
    </message>
    <message>
        <source>“%1” is not a format version.</source>
        <translation>“%1” não é uma versão de formato.</translation>
    </message>
    <message>
        <source>Format version %1 is not known; this program reads version %2.</source>
        <translation>A versão de formato %1 não é conhecida; este programa lê a versão %2.</translation>
    </message>
    <message>
        <source>“%1” is not a date: write it as 2026-03-14T15:09:26+01:00, or with Z for UTC.</source>
        <translation>“%1” não é uma data: escreva-a como 2026-03-14T15:09:26+01:00, ou com Z para UTC.</translation>
    </message>
    <message>
        <source>“%1” is not a player: write person, person and a name, or computer easy, medium or hard.</source>
        <translation>“%1” não é um jogador: escreva person, person e um nome, ou computer easy, medium ou hard.</translation>
    </message>
    <message>
        <source>“%1” is not a result: write the winner first, as in Red 63 : Yellow 37, or Draw 50 : 50, or unfinished after 37 moves.</source>
        <translation>“%1” não é um resultado: escreva primeiro o vencedor, como em Red 63 : Yellow 37, ou Draw 50 : 50, ou unfinished after 37 moves.</translation>
    </message>
    <message>
        <source>This is not a Varnokel game record: it does not begin with the line “%1”.</source>
        <translation>Este não é um arquivo de partida do Varnokel: ele não começa com a linha “%1”.</translation>
    </message>
    <message>
        <source>The record ends before the blank line that opens its moves.</source>
        <translation>O arquivo termina antes da linha em branco que abre as jogadas.</translation>
    </message>
    <message>
        <source>The header has no “%1:” line.</source>
        <translation>O cabeçalho não tem uma linha “%1:”.</translation>
    </message>
    <message>
        <source>The result says “%1”, but the moves give “%2”.</source>
        <translation>O resultado diz “%1”, mas as jogadas dão “%2”.</translation>
    </message>
    <message>
        <source>The result says “%1”, but the number of moves that follow is %2.</source>
        <translation>O resultado diz “%1”, mas o número de jogadas que vêm depois é %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>The date %1 cannot be written: it lies outside the years 1 to 9999 or its offset from UTC is not whole minutes.</source>
        <translation>A data %1 não pode ser gravada: ela está fora dos anos 1 a 9999 ou a diferença dela para o UTC não é de minutos inteiros.</translation>
    </message>
    <message>
        <source>A player is neither a person with a name that can be written nor the computer at a strength.</source>
        <translation>Um jogador não é nem uma pessoa com um nome que possa ser gravado nem o computador em um nível.</translation>
    </message>
    <message>
        <source>The event or the comment holds a line break or another control character, begins or ends with white space, or is longer than %1 characters.</source>
        <translation>O evento ou o comentário contém uma quebra de linha ou outro caractere de controle, começa ou termina com espaço em branco, ou tem mais de %1 caracteres.</translation>
    </message>
    <message>
        <source>The header “%1” cannot be written: its key is not X- followed by letters, digits and dashes, it is given twice, or its value breaks the rules of a text header.</source>
        <translation>O cabeçalho “%1” não pode ser gravado: a chave dele não é X- seguido de letras, dígitos e hifens, ele aparece duas vezes, ou o valor dele viola as regras de um cabeçalho de texto.</translation>
    </message>
    <message>
        <source>Move %1 is not a legal move.</source>
        <translation>A jogada %1 não é uma jogada válida.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long; a game record holds at most %2.</source>
        <translation>O arquivo tem %1 bytes; um arquivo de partida tem no máximo %2.</translation>
    </message>
    <message>
        <source>The text is %1 characters long; moves take at most %2.</source>
        <translation>O texto tem %1 caracteres; as jogadas ocupam no máximo %2.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>gradient border</source>
        <translation>borda em degradê</translation>
    </message>
    <message>
        <source>Next To Move Spider</source>
        <translation>Aranha da vez</translation>
    </message>
    <message>
        <source>next to move</source>
        <translation>de quem é a vez</translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation>Placar da partida</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <extracomment>The form&apos;s button; its access key (Alt+key) must differ from the menu bar&apos;s titles&apos; keys.</extracomment>
        <translation>Vamo&amp;s jogar</translation>
    </message>
    <message>
        <source>red score</source>
        <translation>placar do Vermelho</translation>
    </message>
    <message>
        <source>yellow score</source>
        <translation>placar do Amarelo</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>aranha vermelha</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>aranha amarela</translation>
    </message>
    <message>
        <source>       100 Moves Game Board</source>
        <extracomment>The board&apos;s caption; its leading spaces place it on the frame, keep as many.</extracomment>
        <translation>       Tabuleiro de 100 jogadas</translation>
    </message>
    <message>
        <source>How To Play Instructions</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>instructions picture</source>
        <translation>imagem das instruções</translation>
    </message>
    <message>
        <source>The nearest neighbour spiders change colour when placed diagonally or next to the opposing coloured spider. The spider that wins is the one that is most prevailent at the end.</source>
        <translation>As aranhas vizinhas mudam de cor quando uma aranha da cor oposta é colocada ao lado delas ou na diagonal. Vence a cor que tiver mais aranhas no fim.</translation>
    </message>
    <message>
        <source>A  GAME  FOR  TOLVERANE MEMBERS</source>
        <extracomment>The window&apos;s heading, in capitals with two spaces between words.</extracomment>
        <translation>UM  JOGO  PARA  MEMBROS  DE  TOLVERANE</translation>
    </message>
    <message>
        <source> Nearest Neighbour Varnokel Game</source>
        <extracomment>The window&apos;s title, its leading space included.</extracomment>
        <translation> Varnokel, o jogo dos vizinhos mais próximos</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>About Varnokel</source>
        <translation>Sobre o Varnokel</translation>
    </message>
    <message>
        <source>Varnokel</source>
        <translation>Varnokel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>A board game of spiders for two people, or for one against the computer: every spider you place turns the other colour&apos;s spiders around it into yours.</source>
        <translation>Um jogo de tabuleiro com aranhas para duas pessoas, ou para uma contra o computador: cada aranha que você coloca vira para a sua cor as aranhas da outra cor em volta dela.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Varnokel developers</source>
        <translation>Copyright © 2026 Os desenvolvedores do Varnokel</translation>
    </message>
    <message>
        <source>Varnokel is free software: you can share and change it under the terms of the &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 or (at your option) any later version.</source>
        <translation>O Varnokel é software livre: você pode compartilhá-lo e modificá-lo nos termos da &lt;a href=&quot;%1&quot;&gt;Licença Pública Geral GNU&lt;/a&gt;, versão 3 ou (a seu critério) qualquer versão posterior.</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Compilado com Qt %1</translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2</source>
        <translation>Compilado com Qt %1, executando com Qt %2</translation>
    </message>
    <message>
        <source>The Varnokel icon</source>
        <translation>O ícone do Varnokel</translation>
    </message>
    <message>
        <source>Varnokel Handbook</source>
        <translation>Manual do Varnokel</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Move the focus cell one row up</source>
        <translation>Mover a casa em foco uma linha para cima</translation>
    </message>
    <message>
        <source>Move the focus cell one row down</source>
        <translation>Mover a casa em foco uma linha para baixo</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the left</source>
        <translation>Mover a casa em foco uma coluna para a esquerda</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the right</source>
        <translation>Mover a casa em foco uma coluna para a direita</translation>
    </message>
    <message>
        <source>Go to the first cell of the row</source>
        <translation>Ir para a primeira casa da linha</translation>
    </message>
    <message>
        <source>Go to the last cell of the row</source>
        <translation>Ir para a última casa da linha</translation>
    </message>
    <message>
        <source>Go to the first cell of the board, row 1, column 1</source>
        <translation>Ir para a primeira casa do tabuleiro, linha 1, coluna 1</translation>
    </message>
    <message>
        <source>Go to the last cell of the board, row 10, column 10</source>
        <translation>Ir para a última casa do tabuleiro, linha 10, coluna 10</translation>
    </message>
    <message>
        <source>Place a spider on the focus cell</source>
        <translation>Colocar uma aranha na casa em foco</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the next control</source>
        <translation>Levar o foco do teclado para o tabuleiro, ou tirá-lo de lá para o próximo controle</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the previous control</source>
        <translation>Levar o foco do teclado para o tabuleiro, ou tirá-lo de lá para o controle anterior</translation>
    </message>
    <message>
        <source>New Game: clear the board and start again</source>
        <translation>Nova partida: limpar o tabuleiro e começar de novo</translation>
    </message>
    <message>
        <source>Start Game: the window&apos;s button, which also clears the board and starts again</source>
        <translation>Vamos jogar: o botão da janela, que também limpa o tabuleiro e começa de novo</translation>
    </message>
    <message>
        <source>Take Back: take back your last move (against the computer, its reply too)</source>
        <translation>Desfazer: desfazer a sua última jogada (contra o computador, também a resposta dele)</translation>
    </message>
    <message>
        <source>Redo: make a taken-back move again</source>
        <translation>Refazer: fazer de novo uma jogada desfeita</translation>
    </message>
    <message>
        <source>Suggest a Move: a green ring marks a good move for the side to move</source>
        <translation>Sugerir jogada: um anel verde marca uma boa jogada para o lado da vez</translation>
    </message>
    <message>
        <source>Save Game: keep the game in a game record file</source>
        <translation>Salvar partida: guardar a partida em um arquivo de partida</translation>
    </message>
    <message>
        <source>Open Game: open a game record file</source>
        <translation>Abrir partida: abrir um arquivo de partida</translation>
    </message>
    <message>
        <source>Quit: close the game</source>
        <translation>Sair: fechar o jogo</translation>
    </message>
    <message>
        <source>Show Menu Bar: show or hide the menu bar</source>
        <translation>Mostrar barra de menus: mostrar ou ocultar a barra de menus</translation>
    </message>
    <message>
        <source>Handbook: how to play, in full</source>
        <translation>Manual: como jogar, em detalhes</translation>
    </message>
    <message>
        <source>Close the handbook or the list of keyboard shortcuts</source>
        <translation>Fechar o manual ou a lista de atalhos de teclado</translation>
    </message>
    <message>
        <source>Go to the menu bar</source>
        <translation>Ir para a barra de menus</translation>
    </message>
    <message>
        <source>Go to the menu bar: press Alt and let go of it</source>
        <translation>Ir para a barra de menus: pressionar e soltar o Alt</translation>
    </message>
    <message>
        <source>Open the game menu</source>
        <translation>Abrir o menu do jogo</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>No tabuleiro</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Varnokel Keyboard Shortcuts</source>
        <translation>Atalhos de teclado do Varnokel</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>aranha amarela</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>aranha vermelha</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>linha %1, coluna %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A side of the game, as in &quot;Yellow to move&quot;.</extracomment>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Red at %1.</source>
        <translation>A partir da próxima partida, o computador joga com o Vermelho no nível %1.</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Yellow at %1 and moves first.</source>
        <translation>A partir da próxima partida, o computador joga com o Amarelo no nível %1 e faz a primeira jogada.</translation>
    </message>
    <message>
        <source>From the next game on, two people play at this window.</source>
        <translation>A partir da próxima partida, duas pessoas jogam nesta janela.</translation>
    </message>
    <message>
        <source>Red %1 : Yellow %2.</source>
        <translation>Vermelho %1 : Amarelo %2.</translation>
    </message>
    <message>
        <source>Yellow %1 : Red %2.</source>
        <translation>Amarelo %1 : Vermelho %2.</translation>
    </message>
    <message>
        <source>%1 A draw against the computer (%2).</source>
        <translation>%1 Empate contra o computador (%2).</translation>
    </message>
    <message>
        <source>%1 The computer (%2) wins.</source>
        <translation>%1 O computador (%2) vence.</translation>
    </message>
    <message>
        <source>%1 You win against the computer (%2).</source>
        <translation>%1 Você vence o computador (%2).</translation>
    </message>
    <message>
        <source>WINNER:  The Red Spider !!!</source>
        <translation>VENCEDORA: a aranha vermelha!!!</translation>
    </message>
    <message>
        <source>WINNER:  The Yellow Spider !!!</source>
        <translation>VENCEDORA: a aranha amarela!!!</translation>
    </message>
    <message>
        <source>The Match is A DRAW !!!</source>
        <translation>A partida terminou EMPATADA!!!</translation>
    </message>
    <message>
        <source> and the victorious winner is ... </source>
        <extracomment>The title of the result box, its leading and trailing space included.</extracomment>
        <translation> e a grande vencedora é... </translation>
    </message>
    <message>
        <source> What an INCREDIBLE MATCH !!!</source>
        <extracomment>The title of the result box when the game is drawn, its leading space included.</extracomment>
        <translation> Que partida INCRÍVEL!!!</translation>
    </message>
    <message>
        <source>next to move: %1</source>
        <translation>vez da %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Salvar partida</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <source>Varnokel games</source>
        <translation>Partidas do Varnokel</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2. It is still here, as it was.</source>
        <translation>Não foi possível salvar a partida em %1: %2. Ela continua aqui, como estava.</translation>
    </message>
    <message>
        <source>%1 could not be opened as a game: %2. The game on the board is as it was.</source>
        <translation>Não foi possível abrir %1 como partida: %2. A partida no tabuleiro continua como estava.</translation>
    </message>
    <message>
        <source>The clipboard holds no game to play: %1. The game on the board is as it was.</source>
        <translation>A área de transferência não contém uma partida para jogar: %1. A partida no tabuleiro continua como estava.</translation>
    </message>
    <message>
        <source>its moves cannot be played</source>
        <translation>as jogadas dela não podem ser feitas</translation>
    </message>
    <message>
        <source>Replace the game in progress?</source>
        <translation>Substituir a partida em andamento?</translation>
    </message>
    <message>
        <source>The game on the board has not been saved; it is lost when another takes its place.</source>
        <translation>A partida no tabuleiro não foi salva; ela se perde quando outra toma o lugar dela.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Manter esta partida</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Game and moves</source>
        <translation>Partida e jogadas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message numerus="yes">
        <source>%1. Yellow %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Amarelo %2 (virou %n)</numerusform>
            <numerusform>%1. Amarelo %2 (virou %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. Red %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Vermelho %2 (virou %n)</numerusform>
            <numerusform>%1. Vermelho %2 (virou %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>last move</source>
        <translation>última jogada</translation>
    </message>
    <message>
        <source>turned by the last move</source>
        <translation>virada pela última jogada</translation>
    </message>
    <message>
        <source>suggested move</source>
        <translation>jogada sugerida</translation>
    </message>
    <message>
        <source>last move: %1</source>
        <translation>última jogada: %1</translation>
    </message>
    <message>
        <source>suggested move: %1</source>
        <translation>jogada sugerida: %1</translation>
    </message>
    <message>
        <source>yellow score: %1</source>
        <translation>placar do Amarelo: %1</translation>
    </message>
    <message>
        <source>red score: %1</source>
        <translation>placar do Vermelho: %1</translation>
    </message>
</context>
<context>
    <name>window::BestPlayLine</name>
    <message>
        <source>Best play</source>
        <translation>Melhor jogo</translation>
    </message>
    <message numerus="yes">
        <source>With best play Yellow wins by %n</source>
        <translation>
            <numerusform>Com o melhor jogo, o Amarelo vence por %n</numerusform>
            <numerusform>Com o melhor jogo, o Amarelo vence por %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With best play Red wins by %n</source>
        <translation>
            <numerusform>Com o melhor jogo, o Vermelho vence por %n</numerusform>
            <numerusform>Com o melhor jogo, o Vermelho vence por %n</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play the game is a draw</source>
        <translation>Com o melhor jogo, a partida termina empatada</translation>
    </message>
    <message>
        <source>Best play is worked out from %1 empty cells on</source>
        <translation>O melhor jogo é calculado a partir de %1 casas vazias</translation>
    </message>
</context>
<context>
    <name>window::GameActions</name>
    <message>
        <source>The Computer Plays &amp;Red</source>
        <translation>O computador joga com o &amp;Vermelho</translation>
    </message>
    <message>
        <source>The Computer Plays &amp;Yellow</source>
        <translation>O computador joga com o &amp;Amarelo</translation>
    </message>
    <message>
        <source>&amp;Another Person</source>
        <translation>&amp;Outra pessoa</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Médio</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>A computer that overlooks good moves now and then: beatable by a beginner</source>
        <translation>Um computador que às vezes deixa passar boas jogadas: um iniciante consegue vencê-lo</translation>
    </message>
    <message>
        <source>A computer that looks two moves ahead and sometimes settles for less</source>
        <translation>Um computador que pensa duas jogadas à frente e às vezes se contenta com menos</translation>
    </message>
    <message>
        <source>The computer at its strongest, exact in the last moves of a game</source>
        <translation>O computador no seu melhor, exato nas últimas jogadas de uma partida</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>Clear the board and start again, Yellow to move</source>
        <translation>Limpar o tabuleiro e começar de novo, com a vez do Amarelo</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Take back your last move (against the computer, its reply too)</source>
        <translation>Desfazer a sua última jogada (contra o computador, também a resposta dele)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Fazer de novo a jogada desfeita</translation>
    </message>
    <message>
        <source>S&amp;uggest a Move</source>
        <translation>Su&amp;gerir jogada</translation>
    </message>
    <message>
        <source>Ring a good move for the side to move in green</source>
        <translation>Marcar com um anel verde uma boa jogada para o lado da vez</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Fechar o jogo</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>&amp;Salvar partida...</translation>
    </message>
    <message>
        <source>Keep the game in a file, to open or share later</source>
        <translation>Guardar a partida em um arquivo, para abrir ou compartilhar depois</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>A&amp;brir partida...</translation>
    </message>
    <message>
        <source>Open a game kept in a file, at its last position</source>
        <translation>Abrir uma partida guardada em um arquivo, na última posição dela</translation>
    </message>
    <message>
        <source>&amp;Copy Moves</source>
        <translation>&amp;Copiar jogadas</translation>
    </message>
    <message>
        <source>Put the game&apos;s moves on the clipboard as text</source>
        <translation>Colocar as jogadas da partida na área de transferência como texto</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>Co&amp;lar jogadas</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard, a move list or a whole game record</source>
        <translation>Jogar as jogadas da área de transferência: uma lista de jogadas ou um arquivo de partida inteiro</translation>
    </message>
    <message>
        <source>Varnokel &amp;Handbook</source>
        <translation>&amp;Manual do Varnokel</translation>
    </message>
    <message>
        <source>How to play: the rules, the keys, the computer, records and settings</source>
        <translation>Como jogar: as regras, as teclas, o computador, os arquivos de partida e as configurações</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atalhos de teclado</translation>
    </message>
    <message>
        <source>Every key of the game in one table</source>
        <translation>Todas as teclas do jogo em uma tabela</translation>
    </message>
    <message>
        <source>&amp;About Varnokel</source>
        <translation>&amp;Sobre o Varnokel</translation>
    </message>
    <message>
        <source>The game&apos;s version and licence</source>
        <translation>A versão e a licença do jogo</translation>
    </message>
    <message>
        <source>Game Menu</source>
        <translation>Menu do jogo</translation>
    </message>
    <message>
        <source>&amp;Animate Turning Spiders</source>
        <translation>&amp;Animar aranhas viradas</translation>
    </message>
    <message>
        <source>Let the spiders a move turns turn briefly, so that you see what changed</source>
        <translation>Fazer as aranhas viradas por uma jogada girarem por um instante, para você ver o que mudou</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <translation>&amp;Marcar última jogada</translation>
    </message>
    <message>
        <source>Mark the last move and the spiders it turned until the next move</source>
        <translation>Marcar a última jogada e as aranhas que ela virou até a próxima jogada</translation>
    </message>
    <message>
        <source>Show Scores &amp;During the Game</source>
        <translation>Mostrar &amp;placar durante a partida</translation>
    </message>
    <message>
        <source>Count the spiders after every move, not only at the end</source>
        <translation>Contar as aranhas depois de cada jogada, não só no fim</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>&amp;Lista de jogadas</translation>
    </message>
    <message>
        <source>List the game&apos;s moves beside the board; choose one to see its position</source>
        <translation>Listar as jogadas da partida ao lado do tabuleiro; escolha uma para ver a posição dela</translation>
    </message>
    <message>
        <source>Show Menu &amp;Bar</source>
        <translation>Mostrar &amp;barra de menus</translation>
    </message>
    <message>
        <source>Show or hide the menu bar; Ctrl+M brings it back</source>
        <translation>Mostrar ou ocultar a barra de menus; Ctrl+M a traz de volta</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Adversário</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversário</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>&amp;Nível</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Menu do jogo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Jogar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Start a new game now?</source>
        <translation>Começar uma nova partida agora?</translation>
    </message>
    <message>
        <source>%1 If you keep playing this game, it goes on as it is.</source>
        <translation>%1 Se você continuar esta partida, ela segue como está.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Manter esta partida</translation>
    </message>
    <message>
        <source>Start &amp;New Game</source>
        <translation>&amp;Começar nova partida</translation>
    </message>
    <message>
        <source>Show B&amp;est Play</source>
        <translation>Mostrar m&amp;elhor jogo</translation>
    </message>
    <message>
        <source>Say below the board how the game ends with best play, from %1 empty cells on</source>
        <translation>Dizer abaixo do tabuleiro como a partida termina com o melhor jogo, a partir de %1 casas vazias</translation>
    </message>
    <message>
        <source>&amp;Analyse Game</source>
        <translation>&amp;Analisar partida</translation>
    </message>
    <message>
        <source>Work out what every move of the game was worth, and show the costliest</source>
        <translation>Calcular quanto valeu cada jogada da partida e mostrar as mais caras</translation>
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
        <translation>&amp;Analisar esta partida</translation>
    </message>
</context>
<context>
    <name>window::GameStatus</name>
    <message>
        <source>Yellow to move.</source>
        <translation>Vez do Amarelo.</translation>
    </message>
    <message>
        <source>Red to move.</source>
        <translation>Vez do Vermelho.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, a draw.</source>
        <translation>Fim de partida: Amarelo %1, Vermelho %2, empate.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Yellow wins.</source>
        <translation>Fim de partida: Amarelo %1, Vermelho %2, vitória do Amarelo.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Red wins.</source>
        <translation>Fim de partida: Amarelo %1, Vermelho %2, vitória do Vermelho.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned no red spiders.</source>
        <translation>Amarelo em %1 não virou nenhuma aranha vermelha.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned 1 red spider.</source>
        <translation>Amarelo em %1 virou 1 aranha vermelha.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow at %1 turned %n red spiders.</source>
        <translation>
            <numerusform>Amarelo em %1 virou %n aranha vermelha.</numerusform>
            <numerusform>Amarelo em %1 virou %n aranhas vermelhas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red at %1 turned no yellow spiders.</source>
        <translation>Vermelho em %1 não virou nenhuma aranha amarela.</translation>
    </message>
    <message>
        <source>Red at %1 turned 1 yellow spider.</source>
        <translation>Vermelho em %1 virou 1 aranha amarela.</translation>
    </message>
    <message numerus="yes">
        <source>Red at %1 turned %n yellow spiders.</source>
        <translation>
            <numerusform>Vermelho em %1 virou %n aranha amarela.</numerusform>
            <numerusform>Vermelho em %1 virou %n aranhas amarelas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No moves made.</source>
        <translation>Nenhuma jogada feita.</translation>
    </message>
    <message>
        <source>1 move made.</source>
        <translation>1 jogada feita.</translation>
    </message>
    <message numerus="yes">
        <source>%n moves made.</source>
        <translation>
            <numerusform>%n jogada feita.</numerusform>
            <numerusform>%n jogadas feitas.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nova partida.</translation>
    </message>
</context>
<context>
    <name>window::MainWindow</name>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menus</translation>
    </message>
</context>
</TS>

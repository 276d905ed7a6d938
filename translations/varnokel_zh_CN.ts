<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Access</name>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Place spider</source>
        <extracomment>The action an assistive tool offers on an empty cell.</extracomment>
        <translation>放置蜘蛛</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Game Analysis</source>
        <translation>对局分析</translation>
    </message>
    <message>
        <source>Analysing the game...</source>
        <translation>正在分析对局...</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The progress bar&apos;s text: %v the positions analysed so far, %m all of them.</extracomment>
        <translation>%v / %m 个局面</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>move %1, %2 at %3: cost 1 spider; best was %4</source>
        <extracomment>One of the costliest moves: its number, the side, the cell it filled and the best cell instead.</extracomment>
        <translation>第 %1 步，%2 %3：损失 1 只蜘蛛；最佳为 %4</translation>
    </message>
    <message numerus="yes">
        <source>move %1, %2 at %3: cost %n spiders; best was %4</source>
        <translation>
            <numerusform>第 %1 步，%2 %3：损失 %n 只蜘蛛；最佳为 %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 made no costly move</source>
        <translation>%1 没有走出代价大的步</translation>
    </message>
    <message>
        <source>Costliest moves</source>
        <translation>代价最大的步</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <translation>对局以平局结束。</translation>
    </message>
    <message>
        <source>Yellow won by 1 spider.</source>
        <translation>黄方领先 1 只蜘蛛获胜。</translation>
    </message>
    <message numerus="yes">
        <source>Yellow won by %n spiders.</source>
        <translation>
            <numerusform>黄方领先 %n 只蜘蛛获胜。</numerusform>
        </translation>
    </message>
    <message>
        <source>Red won by 1 spider.</source>
        <translation>红方领先 1 只蜘蛛获胜。</translation>
    </message>
    <message numerus="yes">
        <source>Red won by %n spiders.</source>
        <translation>
            <numerusform>红方领先 %n 只蜘蛛获胜。</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, the game ends in a draw.</source>
        <translation>若从最后一步起双方都走最佳，对局将以平局结束。</translation>
    </message>
    <message>
        <source>With best play from the last move on, Yellow wins by 1 spider.</source>
        <translation>若从最后一步起双方都走最佳，黄方将领先 1 只蜘蛛获胜。</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Yellow wins by %n spiders.</source>
        <translation>
            <numerusform>若从最后一步起双方都走最佳，黄方将领先 %n 只蜘蛛获胜。</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, Red wins by 1 spider.</source>
        <translation>若从最后一步起双方都走最佳，红方将领先 1 只蜘蛛获胜。</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Red wins by %n spiders.</source>
        <translation>
            <numerusform>若从最后一步起双方都走最佳，红方将领先 %n 只蜘蛛获胜。</numerusform>
        </translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>所有数值都是精确的。</translation>
    </message>
    <message>
        <source>Every value is an estimate.</source>
        <translation>所有数值都是估计值。</translation>
    </message>
    <message>
        <source>From move %1 on every value is exact.</source>
        <translation>从第 %1 步起所有数值都是精确的。</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>分析已取消。</translation>
    </message>
    <message>
        <source>The game changed, so its analysis stopped. Choose Analyse Game to analyse the game as it is now.</source>
        <translation>对局已改变，因此分析已停止。要分析当前的对局，请选择“分析对局”。</translation>
    </message>
    <message>
        <source>There is not enough memory to analyse the game.</source>
        <translation>内存不足，无法分析对局。</translation>
    </message>
    <message>
        <source>The game has changed since this analysis. Choose Analyse Game to analyse it as it is now.</source>
        <translation>此次分析之后对局已改变。要分析当前的对局，请选择“分析对局”。</translation>
    </message>
    <message>
        <source>Yellow&apos;s expected margin after each move</source>
        <translation>每步之后黄方的预计差距</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The moves plotted, then how many of their points are exact.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 步</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>1 exact point</source>
        <translation>1 个精确点</translation>
    </message>
    <message numerus="yes">
        <source>%n exact points</source>
        <translation>
            <numerusform>%n 个精确点</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; highest %2 after move %3, lowest %4 after move %5. The list of costliest moves names the worst moves.</source>
        <translation>%1；最高 %2（第 %3 步后），最低 %4（第 %5 步后）。代价最大的步列表列出了最差的几步。</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>精确</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>估计</translation>
    </message>
    <message>
        <source>costly move</source>
        <translation>代价大的步</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, exact</source>
        <translation>第 %1 步（%2 %3）之后：黄方差距 %4，精确</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, estimated</source>
        <translation>第 %1 步（%2 %3）之后：黄方差距 %4，估计</translation>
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
        <translation>%1：%2（参见 %1 --help）</translation>
    </message>
    <message>
        <source>The nearest-neighbour spider game: two people at one window, or one person against the computer.
The choices given here hold for this run only; the Play menu changes them for the next games
and remembers them. A file named opens the game record it holds.</source>
        <translation>近邻蜘蛛游戏：两人共用一个窗口对弈，或一人与电脑对战。
这里给出的选择只对本次运行有效；“对战”菜单会为之后的对局更改这些选择
并记住它们。指定文件则打开其中的棋谱。</translation>
    </message>
    <message>
        <source>The side the computer plays: red, yellow, or none for two people.</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>电脑执哪一方：red（红方）、yellow（黄方），或 none 表示双人对弈。</translation>
    </message>
    <message>
        <source>side</source>
        <extracomment>The value of --computer, as the help shows it: --computer &lt;side&gt;.</extracomment>
        <translation>一方</translation>
    </message>
    <message>
        <source>The computer&apos;s strength: easy, medium or hard.</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>电脑的难度：easy（简单）、medium（中等）或 hard（困难）。</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value of --level, as the help shows it: --level &lt;level&gt;.</extracomment>
        <translation>难度</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示本帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The argument&apos;s name in the help&apos;s list of arguments.</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>A game record to open, as the Game menu&apos;s Save Game writes.</source>
        <translation>要打开的棋谱，格式与“游戏”菜单中“保存棋谱”写出的相同。</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The argument as the help&apos;s usage line shows it.</extracomment>
        <translation>[文件]</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>“%1”后缺少值</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>多余的参数 %1</translation>
    </message>
    <message>
        <source>--computer takes red, yellow or none, not %1</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>--computer 只接受 red、yellow 或 none，不接受 %1</translation>
    </message>
    <message>
        <source>--level takes easy, medium or hard, not %1</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>--level 只接受 easy、medium 或 hard，不接受 %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]
</source>
        <extracomment>The help&apos;s first line; &quot;[file]&quot; as given for the argument above.</extracomment>
        <translation>用法：%1 [选项] [文件]
</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>The text is not valid UTF-8 here.</source>
        <translation>此处的文本不是有效的 UTF-8。</translation>
    </message>
    <message>
        <source>A carriage return stands here without a line feed.</source>
        <translation>此处有回车符，但后面没有换行符。</translation>
    </message>
    <message>
        <source>The move number %1. is not followed by its move.</source>
        <translation>步数 %1. 后面没有棋步。</translation>
    </message>
    <message>
        <source>“%1” is neither a move nor a move number such as “12.”.</source>
        <translation>“%1”既不是棋步，也不是“12.”这样的步数。</translation>
    </message>
    <message>
        <source>The move number %1. stands before move %2.</source>
        <translation>步数 %1. 出现在棋步 %2 之前。</translation>
    </message>
    <message>
        <source>Moves are written in lower case: %1, not %2.</source>
        <translation>棋步用小写字母书写：应为 %1，而不是 %2。</translation>
    </message>
    <message>
        <source>“%1” is not a cell of the board: the columns run from a to j, the rows from 1 to 10.</source>
        <translation>“%1”不是棋盘上的格：列为 a 到 j，行为 1 到 10。</translation>
    </message>
    <message>
        <source>“%1” is not a move: a move names a cell, such as e5.</source>
        <translation>“%1”不是棋步：棋步要指明一个格，例如 e5。</translation>
    </message>
    <message>
        <source>Move %1, %2, is one too many: the board is full after %3 moves.</source>
        <translation>第 %1 步 %2 多了一步：%3 步之后棋盘已满。</translation>
    </message>
    <message>
        <source>Move %1, %2, is on a cell that is already filled.</source>
        <translation>第 %1 步 %2 下在已被占据的格上。</translation>
    </message>
    <message>
        <source>A header line “Key: value” or the blank line before the moves was expected here.</source>
        <translation>此处应为“键: 值”形式的头部行，或棋步之前的空行。</translation>
    </message>
    <message>
        <source>The header “%1” holds a control character.</source>
        <translation>头部“%1”含有控制字符。</translation>
    </message>
    <message>
        <source>Unknown header “%1”: header keys are case-sensitive; did you mean “%2”?</source>
        <translation>未知的头部“%1”：头部的键区分大小写；你是否指的是“%2”？</translation>
    </message>
    <message>
        <source>Unknown header “%1”: the headers are Format, Date, Yellow, Red, Result, Event and Comment, and other programs&apos; own begin with X-.</source>
        <translation>未知的头部“%1”：头部有 Format、Date、Yellow、Red、Result、Event 和 Comment，其他程序自己的头部以 X- 开头。</translation>
    </message>
    <message>
        <source>The header begins with “Format: %1”.</source>
        <translation>头部以“Format: %1”开头。</translation>
    </message>
    <message>
        <source>The header “%1” is given twice; the first is on line %2.</source>
        <translation>头部“%1”出现了两次；第一次在第 %2 行。</translation>
    </message>
    <message>
        <source>The header “%1” is longer than %2 characters.</source>
        <translation>头部“%1”超过了 %2 个字符。</translation>
    </message>
    <message>
        <source>“%1” is not a format version.</source>
        <translation>“%1”不是格式版本。</translation>
    </message>
    <message>
        <source>Format version %1 is not known; this program reads version %2.</source>
        <translation>格式版本 %1 未知；本程序读取的是版本 %2。</translation>
    </message>
    <message>
        <source>“%1” is not a date: write it as 2026-03-14T15:09:26+01:00, or with Z for UTC.</source>
        <translation>“%1”不是日期：请写成 2026-03-14T15:09:26+01:00 的形式，UTC 时间则用 Z。</translation>
    </message>
    <message>
        <source>“%1” is not a player: write person, person and a name, or computer easy, medium or hard.</source>
        <translation>“%1”不是棋手：请写 person、person 加名字，或 computer easy、medium 或 hard。</translation>
    </message>
    <message>
        <source>“%1” is not a result: write the winner first, as in Red 63 : Yellow 37, or Draw 50 : 50, or unfinished after 37 moves.</source>
        <translation>“%1”不是结果：请先写胜者，如 Red 63 : Yellow 37，或写 Draw 50 : 50，或 unfinished after 37 moves。</translation>
    </message>
    <message>
        <source>This is not a Varnokel game record: it does not begin with the line “%1”.</source>
        <translation>这不是 Varnokel 棋谱：它不是以“%1”这一行开头的。</translation>
    </message>
    <message>
        <source>The record ends before the blank line that opens its moves.</source>
        <translation>棋谱在棋步前的空行之前就结束了。</translation>
    </message>
    <message>
        <source>The header has no “%1:” line.</source>
        <translation>头部没有“%1:”行。</translation>
    </message>
    <message>
        <source>The result says “%1”, but the moves give “%2”.</source>
        <translation>结果写的是“%1”，但按棋步得出的是“%2”。</translation>
    </message>
    <message>
        <source>The result says “%1”, but the number of moves that follow is %2.</source>
        <translation>结果写的是“%1”，但后面的棋步数是 %2。</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <source>The date %1 cannot be written: it lies outside the years 1 to 9999 or its offset from UTC is not whole minutes.</source>
        <translation>无法写入日期 %1：它不在 1 到 9999 年之间，或它与 UTC 的时差不是整分钟。</translation>
    </message>
    <message>
        <source>A player is neither a person with a name that can be written nor the computer at a strength.</source>
        <translation>棋手既不是名字可以写入的人，也不是某个难度的电脑。</translation>
    </message>
    <message>
        <source>The event or the comment holds a line break or another control character, begins or ends with white space, or is longer than %1 characters.</source>
        <translation>赛事或注释含有换行符或其他控制字符，以空白开头或结尾，或超过 %1 个字符。</translation>
    </message>
    <message>
        <source>The header “%1” cannot be written: its key is not X- followed by letters, digits and dashes, it is given twice, or its value breaks the rules of a text header.</source>
        <translation>无法写入头部“%1”：它的键不是 X- 后跟字母、数字和连字符，或它出现了两次，或它的值不符合文本头部的规则。</translation>
    </message>
    <message>
        <source>Move %1 is not a legal move.</source>
        <translation>第 %1 步不是合法的棋步。</translation>
    </message>
    <message>
        <source>The file is %1 bytes long; a game record holds at most %2.</source>
        <translation>文件长 %1 字节；棋谱最多 %2 字节。</translation>
    </message>
    <message>
        <source>The text is %1 characters long; moves take at most %2.</source>
        <translation>文本长 %1 个字符；棋步最多 %2 个字符。</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>gradient border</source>
        <translation>渐变边框</translation>
    </message>
    <message>
        <source>Next To Move Spider</source>
        <translation>轮到走棋</translation>
    </message>
    <message>
        <source>next to move</source>
        <translation>轮到走棋</translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation>比分</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <extracomment>The form&apos;s button; its access key (Alt+key) must differ from the menu bar&apos;s titles&apos; keys.</extracomment>
        <translation>开始对局(&amp;S)</translation>
    </message>
    <message>
        <source>red score</source>
        <translation>红方比分</translation>
    </message>
    <message>
        <source>yellow score</source>
        <translation>黄方比分</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>红方蜘蛛</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>黄方蜘蛛</translation>
    </message>
    <message>
        <source>       100 Moves Game Board</source>
        <extracomment>The board&apos;s caption; its leading spaces place it on the frame, keep as many.</extracomment>
        <translation>       100 步棋盘</translation>
    </message>
    <message>
        <source>How To Play Instructions</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>instructions picture</source>
        <translation>玩法说明图片</translation>
    </message>
    <message>
        <source>The nearest neighbour spiders change colour when placed diagonally or next to the opposing coloured spider. The spider that wins is the one that is most prevailent at the end.</source>
        <translation>在对方颜色的蜘蛛旁边或斜角放下蜘蛛时，相邻的蜘蛛会改变颜色。最后数量最多的颜色获胜。</translation>
    </message>
    <message>
        <source>A  GAME  FOR  TOLVERANE MEMBERS</source>
        <extracomment>The window&apos;s heading, in capitals with two spaces between words.</extracomment>
        <translation>TOLVERANE 会员专属游戏</translation>
    </message>
    <message>
        <source> Nearest Neighbour Varnokel Game</source>
        <extracomment>The window&apos;s title, its leading space included.</extracomment>
        <translation> 近邻 Varnokel 游戏</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>About Varnokel</source>
        <translation>关于 Varnokel</translation>
    </message>
    <message>
        <source>Varnokel</source>
        <translation>Varnokel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>A board game of spiders for two people, or for one against the computer: every spider you place turns the other colour&apos;s spiders around it into yours.</source>
        <translation>一款蜘蛛棋盘游戏，可两人对弈，也可一人与电脑对战：你放下的每只蜘蛛都会把周围对方颜色的蜘蛛变成你的。</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Varnokel developers</source>
        <translation>版权所有 © 2026 Varnokel 开发者</translation>
    </message>
    <message>
        <source>Varnokel is free software: you can share and change it under the terms of the &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 or (at your option) any later version.</source>
        <translation>Varnokel 是自由软件：你可以按照&lt;a href=&quot;%1&quot;&gt;GNU 通用公共许可证&lt;/a&gt;第 3 版或（由你选择）任何更高版本的条款分享和修改它。</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>使用 Qt %1 构建</translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2</source>
        <translation>使用 Qt %1 构建，运行于 Qt %2</translation>
    </message>
    <message>
        <source>The Varnokel icon</source>
        <translation>Varnokel 图标</translation>
    </message>
    <message>
        <source>Varnokel Handbook</source>
        <translation>Varnokel 手册</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>手册</translation>
    </message>
    <message>
        <source>Move the focus cell one row up</source>
        <translation>焦点格上移一行</translation>
    </message>
    <message>
        <source>Move the focus cell one row down</source>
        <translation>焦点格下移一行</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the left</source>
        <translation>焦点格左移一列</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the right</source>
        <translation>焦点格右移一列</translation>
    </message>
    <message>
        <source>Go to the first cell of the row</source>
        <translation>跳到所在行的第一格</translation>
    </message>
    <message>
        <source>Go to the last cell of the row</source>
        <translation>跳到所在行的最后一格</translation>
    </message>
    <message>
        <source>Go to the first cell of the board, row 1, column 1</source>
        <translation>跳到棋盘的第一格：第 1 行第 1 列</translation>
    </message>
    <message>
        <source>Go to the last cell of the board, row 10, column 10</source>
        <translation>跳到棋盘的最后一格：第 10 行第 10 列</translation>
    </message>
    <message>
        <source>Place a spider on the focus cell</source>
        <translation>在焦点格放下蜘蛛</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the next control</source>
        <translation>把键盘焦点移到棋盘上，或从棋盘移到下一个控件</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the previous control</source>
        <translation>把键盘焦点移到棋盘上，或从棋盘移到上一个控件</translation>
    </message>
    <message>
        <source>New Game: clear the board and start again</source>
        <translation>新对局：清空棋盘，重新开始</translation>
    </message>
    <message>
        <source>Start Game: the window&apos;s button, which also clears the board and starts again</source>
        <translation>开始对局：窗口上的按钮，同样会清空棋盘并重新开始</translation>
    </message>
    <message>
        <source>Take Back: take back your last move (against the computer, its reply too)</source>
        <translation>悔棋：撤回你的上一步（与电脑对战时，连同它的应对）</translation>
    </message>
    <message>
        <source>Redo: make a taken-back move again</source>
        <translation>重做：重新走出悔掉的一步</translation>
    </message>
    <message>
        <source>Suggest a Move: a green ring marks a good move for the side to move</source>
        <translation>提示：用绿色圆圈为当前走棋一方标出一步好棋</translation>
    </message>
    <message>
        <source>Save Game: keep the game in a game record file</source>
        <translation>保存棋谱：把对局保存为棋谱文件</translation>
    </message>
    <message>
        <source>Open Game: open a game record file</source>
        <translation>打开棋谱：打开棋谱文件</translation>
    </message>
    <message>
        <source>Quit: close the game</source>
        <translation>退出：关闭游戏</translation>
    </message>
    <message>
        <source>Show Menu Bar: show or hide the menu bar</source>
        <translation>显示菜单栏：显示或隐藏菜单栏</translation>
    </message>
    <message>
        <source>Handbook: how to play, in full</source>
        <translation>手册：完整的玩法说明</translation>
    </message>
    <message>
        <source>Close the handbook or the list of keyboard shortcuts</source>
        <translation>关闭手册或键盘快捷键列表</translation>
    </message>
    <message>
        <source>Go to the menu bar</source>
        <translation>进入菜单栏</translation>
    </message>
    <message>
        <source>Go to the menu bar: press Alt and let go of it</source>
        <translation>进入菜单栏：按下并松开 Alt</translation>
    </message>
    <message>
        <source>Open the game menu</source>
        <translation>打开游戏菜单</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>在棋盘上</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Varnokel Keyboard Shortcuts</source>
        <translation>Varnokel 键盘快捷键</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>row %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>黄方蜘蛛</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>红方蜘蛛</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>第 %1 行，第 %2 列，%3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A side of the game, as in &quot;Yellow to move&quot;.</extracomment>
        <translation>黄方</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红方</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <extracomment>Two sentences one after the other; a language that writes none between sentences leaves out the space.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Red at %1.</source>
        <translation>从下一局起，电脑以“%1”难度执红方。</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Yellow at %1 and moves first.</source>
        <translation>从下一局起，电脑以“%1”难度执黄方并先走。</translation>
    </message>
    <message>
        <source>From the next game on, two people play at this window.</source>
        <translation>从下一局起，两人在此窗口对弈。</translation>
    </message>
    <message>
        <source>Red %1 : Yellow %2.</source>
        <translation>红方 %1 : 黄方 %2。</translation>
    </message>
    <message>
        <source>Yellow %1 : Red %2.</source>
        <translation>黄方 %1 : 红方 %2。</translation>
    </message>
    <message>
        <source>%1 A draw against the computer (%2).</source>
        <translation>%1与电脑（%2）战成平局。</translation>
    </message>
    <message>
        <source>%1 The computer (%2) wins.</source>
        <translation>%1电脑（%2）获胜。</translation>
    </message>
    <message>
        <source>%1 You win against the computer (%2).</source>
        <translation>%1你战胜了电脑（%2）。</translation>
    </message>
    <message>
        <source>WINNER:  The Red Spider !!!</source>
        <translation>胜者：红方蜘蛛！！！</translation>
    </message>
    <message>
        <source>WINNER:  The Yellow Spider !!!</source>
        <translation>胜者：黄方蜘蛛！！！</translation>
    </message>
    <message>
        <source>The Match is A DRAW !!!</source>
        <translation>对局以平局告终！！！</translation>
    </message>
    <message>
        <source> and the victorious winner is ... </source>
        <extracomment>The title of the result box, its leading and trailing space included.</extracomment>
        <translation> 最终的胜利者是…… </translation>
    </message>
    <message>
        <source> What an INCREDIBLE MATCH !!!</source>
        <extracomment>The title of the result box when the game is drawn, its leading space included.</extracomment>
        <translation> 多么精彩的对局！！！</translation>
    </message>
    <message>
        <source>next to move: %1</source>
        <translation>轮到走棋：%1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>保存棋谱</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>打开棋谱</translation>
    </message>
    <message>
        <source>Varnokel games</source>
        <translation>Varnokel 棋谱</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2. It is still here, as it was.</source>
        <translation>无法把对局保存到 %1：%2。对局仍在这里，保持原样。</translation>
    </message>
    <message>
        <source>%1 could not be opened as a game: %2. The game on the board is as it was.</source>
        <translation>无法把 %1 作为对局打开：%2。棋盘上的对局保持原样。</translation>
    </message>
    <message>
        <source>The clipboard holds no game to play: %1. The game on the board is as it was.</source>
        <translation>剪贴板中没有可走的对局：%1。棋盘上的对局保持原样。</translation>
    </message>
    <message>
        <source>its moves cannot be played</source>
        <translation>其中的棋步无法走出</translation>
    </message>
    <message>
        <source>Replace the game in progress?</source>
        <translation>替换正在进行的对局吗？</translation>
    </message>
    <message>
        <source>The game on the board has not been saved; it is lost when another takes its place.</source>
        <translation>棋盘上的对局尚未保存；被其他对局替换后就会丢失。</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>保留本局(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>棋步</translation>
    </message>
    <message>
        <source>Game and moves</source>
        <translation>对局与棋步</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开局</translation>
    </message>
    <message numerus="yes">
        <source>%1. Yellow %2 (turned %n)</source>
        <translation>
            <numerusform>%1. 黄方 %2（翻转 %n）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. Red %2 (turned %n)</source>
        <translation>
            <numerusform>%1. 红方 %2（翻转 %n）</numerusform>
        </translation>
    </message>
    <message>
        <source>last move</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>turned by the last move</source>
        <translation>被上一步翻转</translation>
    </message>
    <message>
        <source>suggested move</source>
        <translation>提示的一步</translation>
    </message>
    <message>
        <source>last move: %1</source>
        <translation>上一步：%1</translation>
    </message>
    <message>
        <source>suggested move: %1</source>
        <translation>提示的一步：%1</translation>
    </message>
    <message>
        <source>yellow score: %1</source>
        <translation>黄方比分：%1</translation>
    </message>
    <message>
        <source>red score: %1</source>
        <translation>红方比分：%1</translation>
    </message>
</context>
<context>
    <name>window::BestPlayLine</name>
    <message>
        <source>Best play</source>
        <translation>最佳走法</translation>
    </message>
    <message numerus="yes">
        <source>With best play Yellow wins by %n</source>
        <translation>
            <numerusform>按最佳走法，黄方赢 %n 只</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With best play Red wins by %n</source>
        <translation>
            <numerusform>按最佳走法，红方赢 %n 只</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play the game is a draw</source>
        <translation>按最佳走法，对局为平局</translation>
    </message>
    <message>
        <source>Best play is worked out from %1 empty cells on</source>
        <translation>剩余 %1 个空格时开始计算最佳走法</translation>
    </message>
</context>
<context>
    <name>window::GameActions</name>
    <message>
        <source>The Computer Plays &amp;Red</source>
        <translation>电脑执红方(&amp;R)</translation>
    </message>
    <message>
        <source>The Computer Plays &amp;Yellow</source>
        <translation>电脑执黄方(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Another Person</source>
        <translation>双人对弈(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>简单(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>中等(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>困难(&amp;H)</translation>
    </message>
    <message>
        <source>A computer that overlooks good moves now and then: beatable by a beginner</source>
        <translation>偶尔会错过好棋的电脑：新手也能赢</translation>
    </message>
    <message>
        <source>A computer that looks two moves ahead and sometimes settles for less</source>
        <translation>往前看两步、有时满足于较小收获的电脑</translation>
    </message>
    <message>
        <source>The computer at its strongest, exact in the last moves of a game</source>
        <translation>最强的电脑，对局最后几步绝不出错</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新对局(&amp;N)</translation>
    </message>
    <message>
        <source>Clear the board and start again, Yellow to move</source>
        <translation>清空棋盘，重新开始，黄方先走</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>悔棋(&amp;T)</translation>
    </message>
    <message>
        <source>Take back your last move (against the computer, its reply too)</source>
        <translation>撤回你的上一步（与电脑对战时，连同它的应对）</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>重新走出悔掉的一步</translation>
    </message>
    <message>
        <source>S&amp;uggest a Move</source>
        <translation>提示(&amp;U)</translation>
    </message>
    <message>
        <source>Ring a good move for the side to move in green</source>
        <translation>用绿色圆圈为当前走棋一方标出一步好棋</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>关闭游戏</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>保存棋谱(&amp;S)...</translation>
    </message>
    <message>
        <source>Keep the game in a file, to open or share later</source>
        <translation>把对局保存到文件，以便以后打开或分享</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>打开棋谱(&amp;O)...</translation>
    </message>
    <message>
        <source>Open a game kept in a file, at its last position</source>
        <translation>打开保存在文件中的对局，停在最后局面</translation>
    </message>
    <message>
        <source>&amp;Copy Moves</source>
        <translation>复制棋步(&amp;C)</translation>
    </message>
    <message>
        <source>Put the game&apos;s moves on the clipboard as text</source>
        <translation>把对局的棋步以文本形式放到剪贴板</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>粘贴棋步(&amp;P)</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard, a move list or a whole game record</source>
        <translation>走出剪贴板中的棋步：棋步列表或整份棋谱</translation>
    </message>
    <message>
        <source>Varnokel &amp;Handbook</source>
        <translation>Varnokel 手册(&amp;H)</translation>
    </message>
    <message>
        <source>How to play: the rules, the keys, the computer, records and settings</source>
        <translation>玩法：规则、按键、电脑、棋谱和设置</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>键盘快捷键(&amp;K)</translation>
    </message>
    <message>
        <source>Every key of the game in one table</source>
        <translation>游戏的所有按键，一表列全</translation>
    </message>
    <message>
        <source>&amp;About Varnokel</source>
        <translation>关于 Varnokel(&amp;A)</translation>
    </message>
    <message>
        <source>The game&apos;s version and licence</source>
        <translation>游戏的版本和许可证</translation>
    </message>
    <message>
        <source>Game Menu</source>
        <translation>游戏菜单</translation>
    </message>
    <message>
        <source>&amp;Animate Turning Spiders</source>
        <translation>翻转动画(&amp;A)</translation>
    </message>
    <message>
        <source>Let the spiders a move turns turn briefly, so that you see what changed</source>
        <translation>让被翻转的蜘蛛短暂地播放翻转动画，以便看清变化</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <translation>标记上一步(&amp;M)</translation>
    </message>
    <message>
        <source>Mark the last move and the spiders it turned until the next move</source>
        <translation>标记上一步及其翻转的蜘蛛，直到下一步</translation>
    </message>
    <message>
        <source>Show Scores &amp;During the Game</source>
        <translation>对局中显示比分(&amp;D)</translation>
    </message>
    <message>
        <source>Count the spiders after every move, not only at the end</source>
        <translation>每步之后都清点蜘蛛，而不只是在结束时</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>棋步列表(&amp;L)</translation>
    </message>
    <message>
        <source>List the game&apos;s moves beside the board; choose one to see its position</source>
        <translation>在棋盘旁列出对局的棋步；选择一步可查看其局面</translation>
    </message>
    <message>
        <source>Show Menu &amp;Bar</source>
        <translation>显示菜单栏(&amp;B)</translation>
    </message>
    <message>
        <source>Show or hide the menu bar; Ctrl+M brings it back</source>
        <translation>显示或隐藏菜单栏；按 Ctrl+M 可恢复</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>对手(&amp;O)</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>对手</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>难度(&amp;T)</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>游戏菜单</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>对战(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Start a new game now?</source>
        <translation>现在开始新对局吗？</translation>
    </message>
    <message>
        <source>%1 If you keep playing this game, it goes on as it is.</source>
        <translation>%1如果继续本局，它将照常进行。</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>继续本局(&amp;K)</translation>
    </message>
    <message>
        <source>Start &amp;New Game</source>
        <translation>开始新对局(&amp;N)</translation>
    </message>
    <message>
        <source>Show B&amp;est Play</source>
        <translation>显示最佳走法(&amp;E)</translation>
    </message>
    <message>
        <source>Say below the board how the game ends with best play, from %1 empty cells on</source>
        <translation>从剩余 %1 个空格起，在棋盘下方显示按最佳走法对局将如何结束</translation>
    </message>
    <message>
        <source>&amp;Analyse Game</source>
        <translation>分析对局(&amp;A)</translation>
    </message>
    <message>
        <source>Work out what every move of the game was worth, and show the costliest</source>
        <translation>计算对局中每一步的价值，并显示代价最大的几步</translation>
    </message>
</context>
<context>
    <name>window::GameForm</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Analyse this game</source>
        <translation>分析此对局(&amp;A)</translation>
    </message>
</context>
<context>
    <name>window::GameStatus</name>
    <message>
        <source>Yellow to move.</source>
        <translation>轮到黄方走棋。</translation>
    </message>
    <message>
        <source>Red to move.</source>
        <translation>轮到红方走棋。</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, a draw.</source>
        <translation>对局结束：黄方 %1，红方 %2，平局。</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Yellow wins.</source>
        <translation>对局结束：黄方 %1，红方 %2，黄方获胜。</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Red wins.</source>
        <translation>对局结束：黄方 %1，红方 %2，红方获胜。</translation>
    </message>
    <message>
        <source>Yellow at %1 turned no red spiders.</source>
        <translation>黄方下在%1，没有翻转红方蜘蛛。</translation>
    </message>
    <message>
        <source>Yellow at %1 turned 1 red spider.</source>
        <translation>黄方下在%1，翻转了 1 只红方蜘蛛。</translation>
    </message>
    <message numerus="yes">
        <source>Yellow at %1 turned %n red spiders.</source>
        <translation>
            <numerusform>黄方下在%1，翻转了 %n 只红方蜘蛛。</numerusform>
        </translation>
    </message>
    <message>
        <source>Red at %1 turned no yellow spiders.</source>
        <translation>红方下在%1，没有翻转黄方蜘蛛。</translation>
    </message>
    <message>
        <source>Red at %1 turned 1 yellow spider.</source>
        <translation>红方下在%1，翻转了 1 只黄方蜘蛛。</translation>
    </message>
    <message numerus="yes">
        <source>Red at %1 turned %n yellow spiders.</source>
        <translation>
            <numerusform>红方下在%1，翻转了 %n 只黄方蜘蛛。</numerusform>
        </translation>
    </message>
    <message>
        <source>No moves made.</source>
        <translation>尚未走棋。</translation>
    </message>
    <message>
        <source>1 move made.</source>
        <translation>已走 1 步。</translation>
    </message>
    <message numerus="yes">
        <source>%n moves made.</source>
        <translation>
            <numerusform>已走 %n 步。</numerusform>
        </translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>新对局。</translation>
    </message>
</context>
<context>
    <name>window::MainWindow</name>
    <message>
        <source>Menu bar</source>
        <translation>菜单栏</translation>
    </message>
</context>
</TS>

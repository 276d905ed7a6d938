<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Access</name>
    <message>
        <source>column %1</source>
        <translation>%1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>Place spider</source>
        <extracomment>The action an assistive tool offers on an empty cell.</extracomment>
        <translation>クモを置く</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Game Analysis</source>
        <translation>対局の解析</translation>
    </message>
    <message>
        <source>Analysing the game...</source>
        <translation>対局を解析しています...</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The progress bar&apos;s text: %v the positions analysed so far, %m all of them.</extracomment>
        <translation>%v / %m 局面</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>中止(&amp;C)</translation>
    </message>
    <message>
        <source>move %1, %2 at %3: cost 1 spider; best was %4</source>
        <extracomment>One of the costliest moves: its number, the side, the cell it filled and the best cell instead.</extracomment>
        <translation>第 %1 手、%2 %3：1 匹の損、最善手は %4</translation>
    </message>
    <message numerus="yes">
        <source>move %1, %2 at %3: cost %n spiders; best was %4</source>
        <translation>
            <numerusform>第 %1 手、%2 %3：%n 匹の損、最善手は %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 made no costly move</source>
        <translation>%1 に損な手はありませんでした</translation>
    </message>
    <message>
        <source>Costliest moves</source>
        <translation>いちばん損な手</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <translation>対局は引き分けで終わりました。</translation>
    </message>
    <message>
        <source>Yellow won by 1 spider.</source>
        <translation>黄が 1 匹差で勝ちました。</translation>
    </message>
    <message numerus="yes">
        <source>Yellow won by %n spiders.</source>
        <translation>
            <numerusform>黄が %n 匹差で勝ちました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Red won by 1 spider.</source>
        <translation>赤が 1 匹差で勝ちました。</translation>
    </message>
    <message numerus="yes">
        <source>Red won by %n spiders.</source>
        <translation>
            <numerusform>赤が %n 匹差で勝ちました。</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, the game ends in a draw.</source>
        <translation>最後の手から双方が最善を尽くすと、対局は引き分けで終わります。</translation>
    </message>
    <message>
        <source>With best play from the last move on, Yellow wins by 1 spider.</source>
        <translation>最後の手から双方が最善を尽くすと、黄が 1 匹差で勝ちます。</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Yellow wins by %n spiders.</source>
        <translation>
            <numerusform>最後の手から双方が最善を尽くすと、黄が %n 匹差で勝ちます。</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, Red wins by 1 spider.</source>
        <translation>最後の手から双方が最善を尽くすと、赤が 1 匹差で勝ちます。</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Red wins by %n spiders.</source>
        <translation>
            <numerusform>最後の手から双方が最善を尽くすと、赤が %n 匹差で勝ちます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>すべての値が正確です。</translation>
    </message>
    <message>
        <source>Every value is an estimate.</source>
        <translation>すべての値が推定です。</translation>
    </message>
    <message>
        <source>From move %1 on every value is exact.</source>
        <translation>第 %1 手以降はすべての値が正確です。</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>解析を中止しました。</translation>
    </message>
    <message>
        <source>The game changed, so its analysis stopped. Choose Analyse Game to analyse the game as it is now.</source>
        <translation>対局が変わったため、解析を止めました。今の対局を解析するには「対局を解析」を選んでください。</translation>
    </message>
    <message>
        <source>There is not enough memory to analyse the game.</source>
        <translation>対局を解析するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>The game has changed since this analysis. Choose Analyse Game to analyse it as it is now.</source>
        <translation>この解析のあと対局が変わりました。今の対局を解析するには「対局を解析」を選んでください。</translation>
    </message>
    <message>
        <source>Yellow&apos;s expected margin after each move</source>
        <translation>各手のあとの黄の予想差</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The moves plotted, then how many of their points are exact.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 手</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n 手</numerusform>
        </translation>
    </message>
    <message>
        <source>1 exact point</source>
        <translation>正確な点 1 個</translation>
    </message>
    <message numerus="yes">
        <source>%n exact points</source>
        <translation>
            <numerusform>正確な点 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; highest %2 after move %3, lowest %4 after move %5. The list of costliest moves names the worst moves.</source>
        <translation>%1、最高は第 %3 手のあとの %2、最低は第 %5 手のあとの %4。いちばん損な手の一覧に最も悪い手が載っています。</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>正確</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>推定</translation>
    </message>
    <message>
        <source>costly move</source>
        <translation>損な手</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, exact</source>
        <translation>第 %1 手（%2 %3）のあと：黄の差 %4、正確</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, estimated</source>
        <translation>第 %1 手（%2 %3）のあと：黄の差 %4、推定</translation>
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
        <translation>%1: %2（%1 --help を参照）</translation>
    </message>
    <message>
        <source>The nearest-neighbour spider game: two people at one window, or one person against the computer.
The choices given here hold for this run only; the Play menu changes them for the next games
and remembers them. A file named opens the game record it holds.</source>
        <translation>隣り合うクモを裏返すゲームです。1 つのウィンドウで 2 人で、または 1 人でコンピューターと遊びます。
ここで指定した設定はこの起動のときだけ有効です。「対戦」メニューで変えると次の対局から使われ、
記憶されます。ファイルを指定すると、そこに保存された棋譜を開きます。</translation>
    </message>
    <message>
        <source>The side the computer plays: red, yellow, or none for two people.</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>コンピューターが担当する側: red（赤）、yellow（黄）、または 2 人で遊ぶなら none。</translation>
    </message>
    <message>
        <source>side</source>
        <extracomment>The value of --computer, as the help shows it: --computer &lt;side&gt;.</extracomment>
        <translation>側</translation>
    </message>
    <message>
        <source>The computer&apos;s strength: easy, medium or hard.</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>コンピューターの強さ: easy（弱い）、medium（普通）、hard（強い）のいずれか。</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value of --level, as the help shows it: --level &lt;level&gt;.</extracomment>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The argument&apos;s name in the help&apos;s list of arguments.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>A game record to open, as the Game menu&apos;s Save Game writes.</source>
        <translation>開く棋譜。「ゲーム」メニューの「棋譜を保存」で書き出す形式です。</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The argument as the help&apos;s usage line shows it.</extracomment>
        <translation>[ファイル]</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>「%1」のあとに値がありません</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>予期しない引数 %1</translation>
    </message>
    <message>
        <source>--computer takes red, yellow or none, not %1</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>--computer に指定できるのは red、yellow、none で、%1 は指定できません</translation>
    </message>
    <message>
        <source>--level takes easy, medium or hard, not %1</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>--level に指定できるのは easy、medium、hard で、%1 は指定できません</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]
</source>
        <extracomment>The help&apos;s first line; &quot;[file]&quot; as given for the argument above.</extracomment>
        <translation>使い方: %1 [オプション] [ファイル]
</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>The text is not valid UTF-8 here.</source>
        <translation>ここのテキストは正しい UTF-8 ではありません。</translation>
    </message>
    <message>
        <source>A carriage return stands here without a line feed.</source>
        <translation>ここに改行（LF）を伴わない復帰（CR）があります。</translation>
    </message>
    <message>
        <source>The move number %1. is not followed by its move.</source>
        <translation>手数 %1. のあとに手がありません。</translation>
    </message>
    <message>
        <source>“%1” is neither a move nor a move number such as “12.”.</source>
        <translation>「%1」は手でも、「12.」のような手数でもありません。</translation>
    </message>
    <message>
        <source>The move number %1. stands before move %2.</source>
        <translation>手数 %1. が手 %2 の前にあります。</translation>
    </message>
    <message>
        <source>Moves are written in lower case: %1, not %2.</source>
        <translation>手は小文字で書きます: %2 ではなく %1 です。</translation>
    </message>
    <message>
        <source>“%1” is not a cell of the board: the columns run from a to j, the rows from 1 to 10.</source>
        <translation>「%1」は盤のマスではありません: 列は a～j、行は 1～10 です。</translation>
    </message>
    <message>
        <source>“%1” is not a move: a move names a cell, such as e5.</source>
        <translation>「%1」は手ではありません: 手は e5 のようにマスを示します。</translation>
    </message>
    <message>
        <source>Move %1, %2, is one too many: the board is full after %3 moves.</source>
        <translation>%1 手目の %2 は 1 手多すぎます: 盤は %3 手でいっぱいになります。</translation>
    </message>
    <message>
        <source>Move %1, %2, is on a cell that is already filled.</source>
        <translation>%1 手目の %2 は、すでに埋まっているマスです。</translation>
    </message>
    <message>
        <source>A header line “Key: value” or the blank line before the moves was expected here.</source>
        <translation>ここには「キー: 値」のヘッダー行か、手の前の空行が必要です。</translation>
    </message>
    <message>
        <source>The header “%1” holds a control character.</source>
        <translation>ヘッダー「%1」に制御文字が含まれています。</translation>
    </message>
    <message>
        <source>Unknown header “%1”: header keys are case-sensitive; did you mean “%2”?</source>
        <translation>不明なヘッダー「%1」: ヘッダーのキーは大文字と小文字を区別します。「%2」のことですか?</translation>
    </message>
    <message>
        <source>Unknown header “%1”: the headers are Format, Date, Yellow, Red, Result, Event and Comment, and other programs&apos; own begin with X-.</source>
        <translation>不明なヘッダー「%1」: ヘッダーは Format、Date、Yellow、Red、Result、Event、Comment で、ほかのプログラム独自のヘッダーは X- で始まります。</translation>
    </message>
    <message>
        <source>The header begins with “Format: %1”.</source>
        <translation>ヘッダーは「Format: %1」で始まります。</translation>
    </message>
    <message>
        <source>The header “%1” is given twice; the first is on line %2.</source>
        <translation>ヘッダー「%1」が 2 回あります。最初のものは %2 行目です。</translation>
    </message>
    <message>
        <source>The header “%1” is longer than %2 characters.</source>
        <translation>ヘッダー「%1」が %2 文字を超えています。</translation>
    </message>
    <message>
        <source>“%1” is not a format version.</source>
        <translation>「%1」は形式のバージョンではありません。</translation>
    </message>
    <message>
        <source>Format version %1 is not known; this program reads version %2.</source>
        <translation>形式のバージョン %1 は不明です。このプログラムが読めるのはバージョン %2 です。</translation>
    </message>
    <message>
        <source>“%1” is not a date: write it as 2026-03-14T15:09:26+01:00, or with Z for UTC.</source>
        <translation>「%1」は日付ではありません: 2026-03-14T15:09:26+01:00 のように、UTC なら Z を付けて書いてください。</translation>
    </message>
    <message>
        <source>“%1” is not a player: write person, person and a name, or computer easy, medium or hard.</source>
        <translation>「%1」は対局者ではありません: person、person と名前、または computer easy、medium、hard と書いてください。</translation>
    </message>
    <message>
        <source>“%1” is not a result: write the winner first, as in Red 63 : Yellow 37, or Draw 50 : 50, or unfinished after 37 moves.</source>
        <translation>「%1」は結果ではありません: Red 63 : Yellow 37 のように勝者を先に書くか、Draw 50 : 50、または unfinished after 37 moves と書いてください。</translation>
    </message>
    <message>
        <source>This is not a Varnokel game record: it does not begin with the line “%1”.</source>
        <translation>これは Varnokel の棋譜ではありません: 「%1」の行で始まっていません。</translation>
    </message>
    <message>
        <source>The record ends before the blank line that opens its moves.</source>
        <translation>棋譜が、手の始まりを示す空行より前で終わっています。</translation>
    </message>
    <message>
        <source>The header has no “%1:” line.</source>
        <translation>ヘッダーに「%1:」の行がありません。</translation>
    </message>
    <message>
        <source>The result says “%1”, but the moves give “%2”.</source>
        <translation>結果は「%1」ですが、手からは「%2」になります。</translation>
    </message>
    <message>
        <source>The result says “%1”, but the number of moves that follow is %2.</source>
        <translation>結果は「%1」ですが、そのあとの手の数は %2 です。</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>%1 行目、%2 文字目: %3</translation>
    </message>
    <message>
        <source>The date %1 cannot be written: it lies outside the years 1 to 9999 or its offset from UTC is not whole minutes.</source>
        <translation>日付 %1 は書き出せません: 1～9999 年の範囲外か、UTC との時差が分単位ではありません。</translation>
    </message>
    <message>
        <source>A player is neither a person with a name that can be written nor the computer at a strength.</source>
        <translation>対局者が、書き出せる名前の人でも、いずれかの強さのコンピューターでもありません。</translation>
    </message>
    <message>
        <source>The event or the comment holds a line break or another control character, begins or ends with white space, or is longer than %1 characters.</source>
        <translation>イベントかコメントに改行などの制御文字が含まれているか、空白で始まるか終わっているか、%1 文字を超えています。</translation>
    </message>
    <message>
        <source>The header “%1” cannot be written: its key is not X- followed by letters, digits and dashes, it is given twice, or its value breaks the rules of a text header.</source>
        <translation>ヘッダー「%1」は書き出せません: キーが X- のあとに英字、数字、ハイフンが続く形でないか、2 回指定されているか、値がテキストヘッダーの規則に反しています。</translation>
    </message>
    <message>
        <source>Move %1 is not a legal move.</source>
        <translation>%1 手目は正しい手ではありません。</translation>
    </message>
    <message>
        <source>The file is %1 bytes long; a game record holds at most %2.</source>
        <translation>ファイルの長さは %1 バイトです。棋譜は最大 %2 バイトです。</translation>
    </message>
    <message>
        <source>The text is %1 characters long; moves take at most %2.</source>
        <translation>テキストの長さは %1 文字です。手順は最大 %2 文字です。</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>gradient border</source>
        <translation>グラデーションの枠</translation>
    </message>
    <message>
        <source>Next To Move Spider</source>
        <translation>次の手番</translation>
    </message>
    <message>
        <source>next to move</source>
        <translation>次の手番</translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <extracomment>The form&apos;s button; its access key (Alt+key) must differ from the menu bar&apos;s titles&apos; keys.</extracomment>
        <translation>対局開始(&amp;S)</translation>
    </message>
    <message>
        <source>red score</source>
        <translation>赤のスコア</translation>
    </message>
    <message>
        <source>yellow score</source>
        <translation>黄のスコア</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>赤のクモ</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>黄のクモ</translation>
    </message>
    <message>
        <source>       100 Moves Game Board</source>
        <extracomment>The board&apos;s caption; its leading spaces place it on the frame, keep as many.</extracomment>
        <translation>       100 手の対局盤</translation>
    </message>
    <message>
        <source>How To Play Instructions</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>instructions picture</source>
        <translation>遊び方の絵</translation>
    </message>
    <message>
        <source>The nearest neighbour spiders change colour when placed diagonally or next to the opposing coloured spider. The spider that wins is the one that is most prevailent at the end.</source>
        <translation>相手の色のクモの隣か斜めにクモを置くと、隣のクモの色が変わります。最後に多く残った色のクモが勝ちです。</translation>
    </message>
    <message>
        <source>A  GAME  FOR  TOLVERANE MEMBERS</source>
        <extracomment>The window&apos;s heading, in capitals with two spaces between words.</extracomment>
        <translation>TOLVERANE メンバーのためのゲーム</translation>
    </message>
    <message>
        <source> Nearest Neighbour Varnokel Game</source>
        <extracomment>The window&apos;s title, its leading space included.</extracomment>
        <translation> 隣り合わせの Varnokel ゲーム</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>About Varnokel</source>
        <translation>Varnokel について</translation>
    </message>
    <message>
        <source>Varnokel</source>
        <translation>Varnokel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>A board game of spiders for two people, or for one against the computer: every spider you place turns the other colour&apos;s spiders around it into yours.</source>
        <translation>2 人で、または 1 人でコンピューターを相手に遊ぶクモのボードゲームです。置いたクモは、まわりにいる相手の色のクモを自分の色に変えます。</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Varnokel developers</source>
        <translation>Copyright © 2026 Varnokel 開発者</translation>
    </message>
    <message>
        <source>Varnokel is free software: you can share and change it under the terms of the &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 or (at your option) any later version.</source>
        <translation>Varnokel はフリーソフトウェアです。&lt;a href=&quot;%1&quot;&gt;GNU 一般公衆利用許諾書&lt;/a&gt;のバージョン 3、または（お好みで）それ以降のバージョンの条件のもとで、共有したり変更したりできます。</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Qt %1 でビルド</translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2</source>
        <translation>Qt %1 でビルド、Qt %2 で実行中</translation>
    </message>
    <message>
        <source>The Varnokel icon</source>
        <translation>Varnokel のアイコン</translation>
    </message>
    <message>
        <source>Varnokel Handbook</source>
        <translation>Varnokel ハンドブック</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>ハンドブック</translation>
    </message>
    <message>
        <source>Move the focus cell one row up</source>
        <translation>フォーカスマスを 1 行上へ</translation>
    </message>
    <message>
        <source>Move the focus cell one row down</source>
        <translation>フォーカスマスを 1 行下へ</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the left</source>
        <translation>フォーカスマスを 1 列左へ</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the right</source>
        <translation>フォーカスマスを 1 列右へ</translation>
    </message>
    <message>
        <source>Go to the first cell of the row</source>
        <translation>行の最初のマスへ移動</translation>
    </message>
    <message>
        <source>Go to the last cell of the row</source>
        <translation>行の最後のマスへ移動</translation>
    </message>
    <message>
        <source>Go to the first cell of the board, row 1, column 1</source>
        <translation>盤の最初のマス（1 行 1 列）へ移動</translation>
    </message>
    <message>
        <source>Go to the last cell of the board, row 10, column 10</source>
        <translation>盤の最後のマス（10 行 10 列）へ移動</translation>
    </message>
    <message>
        <source>Place a spider on the focus cell</source>
        <translation>フォーカスマスにクモを置く</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the next control</source>
        <translation>キーボードフォーカスを盤に移す、または盤から次のコントロールへ移す</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the previous control</source>
        <translation>キーボードフォーカスを盤に移す、または盤から前のコントロールへ移す</translation>
    </message>
    <message>
        <source>New Game: clear the board and start again</source>
        <translation>新しい対局: 盤を片付けて最初から始める</translation>
    </message>
    <message>
        <source>Start Game: the window&apos;s button, which also clears the board and starts again</source>
        <translation>対局開始: ウィンドウのボタン。これも盤を片付けて最初から始める</translation>
    </message>
    <message>
        <source>Take Back: take back your last move (against the computer, its reply too)</source>
        <translation>待った: 最後の手を戻す（コンピューターとの対局ではその応手も）</translation>
    </message>
    <message>
        <source>Redo: make a taken-back move again</source>
        <translation>やり直す: 戻した手をもう一度指す</translation>
    </message>
    <message>
        <source>Suggest a Move: a green ring marks a good move for the side to move</source>
        <translation>手を提案: 手番の側にとって良い手を緑の輪で示す</translation>
    </message>
    <message>
        <source>Save Game: keep the game in a game record file</source>
        <translation>棋譜を保存: 対局を棋譜ファイルに保存する</translation>
    </message>
    <message>
        <source>Open Game: open a game record file</source>
        <translation>棋譜を開く: 棋譜ファイルを開く</translation>
    </message>
    <message>
        <source>Quit: close the game</source>
        <translation>終了: ゲームを閉じる</translation>
    </message>
    <message>
        <source>Show Menu Bar: show or hide the menu bar</source>
        <translation>メニューバーを表示: メニューバーを表示または非表示にする</translation>
    </message>
    <message>
        <source>Handbook: how to play, in full</source>
        <translation>ハンドブック: 遊び方のすべて</translation>
    </message>
    <message>
        <source>Close the handbook or the list of keyboard shortcuts</source>
        <translation>ハンドブックかキーボードショートカットの一覧を閉じる</translation>
    </message>
    <message>
        <source>Go to the menu bar</source>
        <translation>メニューバーへ移動</translation>
    </message>
    <message>
        <source>Go to the menu bar: press Alt and let go of it</source>
        <translation>メニューバーへ移動: Alt を押して離す</translation>
    </message>
    <message>
        <source>Open the game menu</source>
        <translation>ゲームメニューを開く</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>盤の上</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Varnokel Keyboard Shortcuts</source>
        <translation>Varnokel キーボードショートカット</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>row %1, column %2</source>
        <translation>%1 行 %2 列</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>黄のクモ</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>赤のクモ</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>%1 行 %2 列、%3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A side of the game, as in &quot;Yellow to move&quot;.</extracomment>
        <translation>黄</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <extracomment>Two sentences one after the other; a language that writes none between sentences leaves out the space.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>弱い</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>強い</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Red at %1.</source>
        <translation>次の対局から、コンピューターが強さ「%1」で赤を担当します。</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Yellow at %1 and moves first.</source>
        <translation>次の対局から、コンピューターが強さ「%1」で黄を担当し、先に指します。</translation>
    </message>
    <message>
        <source>From the next game on, two people play at this window.</source>
        <translation>次の対局から、このウィンドウで 2 人が対局します。</translation>
    </message>
    <message>
        <source>Red %1 : Yellow %2.</source>
        <translation>赤 %1 : 黄 %2。</translation>
    </message>
    <message>
        <source>Yellow %1 : Red %2.</source>
        <translation>黄 %1 : 赤 %2。</translation>
    </message>
    <message>
        <source>%1 A draw against the computer (%2).</source>
        <translation>%1コンピューター（%2）と引き分けました。</translation>
    </message>
    <message>
        <source>%1 The computer (%2) wins.</source>
        <translation>%1コンピューター（%2）の勝ちです。</translation>
    </message>
    <message>
        <source>%1 You win against the computer (%2).</source>
        <translation>%1コンピューター（%2）に勝ちました。</translation>
    </message>
    <message>
        <source>WINNER:  The Red Spider !!!</source>
        <translation>勝者:  赤のクモ！！！</translation>
    </message>
    <message>
        <source>WINNER:  The Yellow Spider !!!</source>
        <translation>勝者:  黄のクモ！！！</translation>
    </message>
    <message>
        <source>The Match is A DRAW !!!</source>
        <translation>対局は引き分け！！！</translation>
    </message>
    <message>
        <source> and the victorious winner is ... </source>
        <extracomment>The title of the result box, its leading and trailing space included.</extracomment>
        <translation> そして栄光の勝者は…… </translation>
    </message>
    <message>
        <source> What an INCREDIBLE MATCH !!!</source>
        <extracomment>The title of the result box when the game is drawn, its leading space included.</extracomment>
        <translation> なんという大熱戦！！！</translation>
    </message>
    <message>
        <source>next to move: %1</source>
        <translation>次の手番: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>棋譜を保存</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>棋譜を開く</translation>
    </message>
    <message>
        <source>Varnokel games</source>
        <translation>Varnokel の棋譜</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2. It is still here, as it was.</source>
        <translation>対局を %1 に保存できませんでした: %2。対局はそのまま残っています。</translation>
    </message>
    <message>
        <source>%1 could not be opened as a game: %2. The game on the board is as it was.</source>
        <translation>%1 を対局として開けませんでした: %2。盤の対局はそのままです。</translation>
    </message>
    <message>
        <source>The clipboard holds no game to play: %1. The game on the board is as it was.</source>
        <translation>クリップボードに指せる対局がありません: %1。盤の対局はそのままです。</translation>
    </message>
    <message>
        <source>its moves cannot be played</source>
        <translation>その手順は指せません</translation>
    </message>
    <message>
        <source>Replace the game in progress?</source>
        <translation>進行中の対局を置き換えますか?</translation>
    </message>
    <message>
        <source>The game on the board has not been saved; it is lost when another takes its place.</source>
        <translation>盤の対局は保存されていません。ほかの対局に置き換えると失われます。</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>この対局を残す(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>置き換える(&amp;R)</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>手順</translation>
    </message>
    <message>
        <source>Game and moves</source>
        <translation>対局と手順</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message numerus="yes">
        <source>%1. Yellow %2 (turned %n)</source>
        <translation>
            <numerusform>%1. 黄 %2（%n 匹裏返し）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. Red %2 (turned %n)</source>
        <translation>
            <numerusform>%1. 赤 %2（%n 匹裏返し）</numerusform>
        </translation>
    </message>
    <message>
        <source>last move</source>
        <translation>最後の手</translation>
    </message>
    <message>
        <source>turned by the last move</source>
        <translation>最後の手で裏返った</translation>
    </message>
    <message>
        <source>suggested move</source>
        <translation>提案された手</translation>
    </message>
    <message>
        <source>last move: %1</source>
        <translation>最後の手: %1</translation>
    </message>
    <message>
        <source>suggested move: %1</source>
        <translation>提案された手: %1</translation>
    </message>
    <message>
        <source>yellow score: %1</source>
        <translation>黄のスコア: %1</translation>
    </message>
    <message>
        <source>red score: %1</source>
        <translation>赤のスコア: %1</translation>
    </message>
</context>
<context>
    <name>window::BestPlayLine</name>
    <message>
        <source>Best play</source>
        <translation>最善手順</translation>
    </message>
    <message numerus="yes">
        <source>With best play Yellow wins by %n</source>
        <translation>
            <numerusform>最善手順なら黄が %n 匹差で勝ち</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With best play Red wins by %n</source>
        <translation>
            <numerusform>最善手順なら赤が %n 匹差で勝ち</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play the game is a draw</source>
        <translation>最善手順なら引き分け</translation>
    </message>
    <message>
        <source>Best play is worked out from %1 empty cells on</source>
        <translation>最善手順は空きマスが残り %1 になってから計算します</translation>
    </message>
</context>
<context>
    <name>window::GameActions</name>
    <message>
        <source>The Computer Plays &amp;Red</source>
        <translation>コンピューターが赤を担当(&amp;R)</translation>
    </message>
    <message>
        <source>The Computer Plays &amp;Yellow</source>
        <translation>コンピューターが黄を担当(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Another Person</source>
        <translation>人と対戦(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>弱い(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>普通(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>強い(&amp;H)</translation>
    </message>
    <message>
        <source>A computer that overlooks good moves now and then: beatable by a beginner</source>
        <translation>ときどき良い手を見逃すコンピューター。初心者でも勝てます</translation>
    </message>
    <message>
        <source>A computer that looks two moves ahead and sometimes settles for less</source>
        <translation>2 手先まで読み、ときには小さな得で満足するコンピューター</translation>
    </message>
    <message>
        <source>The computer at its strongest, exact in the last moves of a game</source>
        <translation>全力のコンピューター。対局の最後の数手は間違えません</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しい対局(&amp;N)</translation>
    </message>
    <message>
        <source>Clear the board and start again, Yellow to move</source>
        <translation>盤を片付けて最初から始めます。先手は黄です</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>待った(&amp;T)</translation>
    </message>
    <message>
        <source>Take back your last move (against the computer, its reply too)</source>
        <translation>最後の手を戻します（コンピューターとの対局ではその応手も）</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>戻した手をもう一度指します</translation>
    </message>
    <message>
        <source>S&amp;uggest a Move</source>
        <translation>手を提案(&amp;U)</translation>
    </message>
    <message>
        <source>Ring a good move for the side to move in green</source>
        <translation>手番の側にとって良い手を緑の輪で示します</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>ゲームを閉じます</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>棋譜を保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Keep the game in a file, to open or share later</source>
        <translation>あとで開いたり共有したりできるよう、対局をファイルに保存します</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>棋譜を開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open a game kept in a file, at its last position</source>
        <translation>ファイルに保存した対局を、最後の局面で開きます</translation>
    </message>
    <message>
        <source>&amp;Copy Moves</source>
        <translation>手順をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Put the game&apos;s moves on the clipboard as text</source>
        <translation>対局の手順をテキストとしてクリップボードに入れます</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>手順を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard, a move list or a whole game record</source>
        <translation>クリップボードの手順（手の一覧か棋譜全体）を指します</translation>
    </message>
    <message>
        <source>Varnokel &amp;Handbook</source>
        <translation>Varnokel ハンドブック(&amp;H)</translation>
    </message>
    <message>
        <source>How to play: the rules, the keys, the computer, records and settings</source>
        <translation>遊び方: ルール、キー、コンピューター、棋譜、設定</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>キーボードショートカット(&amp;K)</translation>
    </message>
    <message>
        <source>Every key of the game in one table</source>
        <translation>ゲームのすべてのキーを 1 つの表に</translation>
    </message>
    <message>
        <source>&amp;About Varnokel</source>
        <translation>Varnokel について(&amp;A)</translation>
    </message>
    <message>
        <source>The game&apos;s version and licence</source>
        <translation>ゲームのバージョンとライセンス</translation>
    </message>
    <message>
        <source>Game Menu</source>
        <translation>ゲームメニュー</translation>
    </message>
    <message>
        <source>&amp;Animate Turning Spiders</source>
        <translation>裏返しのアニメーション(&amp;A)</translation>
    </message>
    <message>
        <source>Let the spiders a move turns turn briefly, so that you see what changed</source>
        <translation>手で裏返るクモを短いアニメーションで見せ、何が変わったかわかるようにします</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <translation>最後の手に印を付ける(&amp;M)</translation>
    </message>
    <message>
        <source>Mark the last move and the spiders it turned until the next move</source>
        <translation>次の手まで、最後の手とその手で裏返ったクモに印を付けます</translation>
    </message>
    <message>
        <source>Show Scores &amp;During the Game</source>
        <translation>対局中もスコアを表示(&amp;D)</translation>
    </message>
    <message>
        <source>Count the spiders after every move, not only at the end</source>
        <translation>対局の終わりだけでなく、1 手ごとにクモを数えます</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>手順一覧(&amp;L)</translation>
    </message>
    <message>
        <source>List the game&apos;s moves beside the board; choose one to see its position</source>
        <translation>盤の横に対局の手順を一覧にします。手を選ぶとその局面が見られます</translation>
    </message>
    <message>
        <source>Show Menu &amp;Bar</source>
        <translation>メニューバーを表示(&amp;B)</translation>
    </message>
    <message>
        <source>Show or hide the menu bar; Ctrl+M brings it back</source>
        <translation>メニューバーを表示または非表示にします。Ctrl+M で元に戻せます</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>対戦相手(&amp;O)</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>対戦相手</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>強さ(&amp;T)</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>ゲームメニュー</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>対戦(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Start a new game now?</source>
        <translation>今すぐ新しい対局を始めますか?</translation>
    </message>
    <message>
        <source>%1 If you keep playing this game, it goes on as it is.</source>
        <translation>%1この対局を続ける場合は、今のまま進みます。</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>この対局を続ける(&amp;K)</translation>
    </message>
    <message>
        <source>Start &amp;New Game</source>
        <translation>新しい対局を始める(&amp;N)</translation>
    </message>
    <message>
        <source>Show B&amp;est Play</source>
        <translation>最善手順を表示(&amp;E)</translation>
    </message>
    <message>
        <source>Say below the board how the game ends with best play, from %1 empty cells on</source>
        <translation>空きマスが残り %1 になってから、最善手順で対局がどう終わるかを盤の下に表示します</translation>
    </message>
    <message>
        <source>&amp;Analyse Game</source>
        <translation>対局を解析(&amp;A)</translation>
    </message>
    <message>
        <source>Work out what every move of the game was worth, and show the costliest</source>
        <translation>対局の各手の価値を計算し、いちばん損な手を示します</translation>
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
        <translation>この対局を解析(&amp;A)</translation>
    </message>
</context>
<context>
    <name>window::GameStatus</name>
    <message>
        <source>Yellow to move.</source>
        <translation>黄の手番です。</translation>
    </message>
    <message>
        <source>Red to move.</source>
        <translation>赤の手番です。</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, a draw.</source>
        <translation>対局終了: 黄 %1、赤 %2、引き分けです。</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Yellow wins.</source>
        <translation>対局終了: 黄 %1、赤 %2、黄の勝ちです。</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Red wins.</source>
        <translation>対局終了: 黄 %1、赤 %2、赤の勝ちです。</translation>
    </message>
    <message>
        <source>Yellow at %1 turned no red spiders.</source>
        <translation>黄が %1に置き、赤のクモは裏返りませんでした。</translation>
    </message>
    <message>
        <source>Yellow at %1 turned 1 red spider.</source>
        <translation>黄が %1に置き、赤のクモが 1 匹裏返りました。</translation>
    </message>
    <message numerus="yes">
        <source>Yellow at %1 turned %n red spiders.</source>
        <translation>
            <numerusform>黄が %1に置き、赤のクモが %n 匹裏返りました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Red at %1 turned no yellow spiders.</source>
        <translation>赤が %1に置き、黄のクモは裏返りませんでした。</translation>
    </message>
    <message>
        <source>Red at %1 turned 1 yellow spider.</source>
        <translation>赤が %1に置き、黄のクモが 1 匹裏返りました。</translation>
    </message>
    <message numerus="yes">
        <source>Red at %1 turned %n yellow spiders.</source>
        <translation>
            <numerusform>赤が %1に置き、黄のクモが %n 匹裏返りました。</numerusform>
        </translation>
    </message>
    <message>
        <source>No moves made.</source>
        <translation>まだ 1 手も指していません。</translation>
    </message>
    <message>
        <source>1 move made.</source>
        <translation>1 手指しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n moves made.</source>
        <translation>
            <numerusform>%n 手指しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>新しい対局です。</translation>
    </message>
</context>
<context>
    <name>window::MainWindow</name>
    <message>
        <source>Menu bar</source>
        <translation>メニューバー</translation>
    </message>
</context>
</TS>

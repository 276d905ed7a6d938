<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Access</name>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>Place spider</source>
        <extracomment>The action an assistive tool offers on an empty cell.</extracomment>
        <translation>Metti il ragno</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Game Analysis</source>
        <translation>Analisi della partita</translation>
    </message>
    <message>
        <source>Analysing the game...</source>
        <translation>Analisi della partita in corso...</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The progress bar&apos;s text: %v the positions analysed so far, %m all of them.</extracomment>
        <translation>%v di %m posizioni</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>move %1, %2 at %3: cost 1 spider; best was %4</source>
        <extracomment>One of the costliest moves: its number, the side, the cell it filled and the best cell instead.</extracomment>
        <translation>mossa %1, %2 in %3: è costata 1 ragno; la migliore era %4</translation>
    </message>
    <message numerus="yes">
        <source>move %1, %2 at %3: cost %n spiders; best was %4</source>
        <translation>
            <numerusform>mossa %1, %2 in %3: è costata %n ragno; la migliore era %4</numerusform>
            <numerusform>mossa %1, %2 in %3: è costata %n ragni; la migliore era %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 made no costly move</source>
        <translation>%1 non ha fatto nessuna mossa costosa</translation>
    </message>
    <message>
        <source>Costliest moves</source>
        <translation>Mosse più costose</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <translation>La partita è finita patta.</translation>
    </message>
    <message>
        <source>Yellow won by 1 spider.</source>
        <translation>Il Giallo ha vinto di 1 ragno.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow won by %n spiders.</source>
        <translation>
            <numerusform>Il Giallo ha vinto di %n ragno.</numerusform>
            <numerusform>Il Giallo ha vinto di %n ragni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red won by 1 spider.</source>
        <translation>Il Rosso ha vinto di 1 ragno.</translation>
    </message>
    <message numerus="yes">
        <source>Red won by %n spiders.</source>
        <translation>
            <numerusform>Il Rosso ha vinto di %n ragno.</numerusform>
            <numerusform>Il Rosso ha vinto di %n ragni.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, the game ends in a draw.</source>
        <translation>Con il gioco perfetto dall&apos;ultima mossa in poi, la partita è patta.</translation>
    </message>
    <message>
        <source>With best play from the last move on, Yellow wins by 1 spider.</source>
        <translation>Con il gioco perfetto dall&apos;ultima mossa in poi, vince il Giallo di 1 ragno.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Yellow wins by %n spiders.</source>
        <translation>
            <numerusform>Con il gioco perfetto dall&apos;ultima mossa in poi, vince il Giallo di %n ragno.</numerusform>
            <numerusform>Con il gioco perfetto dall&apos;ultima mossa in poi, vince il Giallo di %n ragni.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, Red wins by 1 spider.</source>
        <translation>Con il gioco perfetto dall&apos;ultima mossa in poi, vince il Rosso di 1 ragno.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Red wins by %n spiders.</source>
        <translation>
            <numerusform>Con il gioco perfetto dall&apos;ultima mossa in poi, vince il Rosso di %n ragno.</numerusform>
            <numerusform>Con il gioco perfetto dall&apos;ultima mossa in poi, vince il Rosso di %n ragni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>Tutti i valori sono esatti.</translation>
    </message>
    <message>
        <source>Every value is an estimate.</source>
        <translation>Tutti i valori sono stime.</translation>
    </message>
    <message>
        <source>From move %1 on every value is exact.</source>
        <translation>Dalla mossa %1 in poi tutti i valori sono esatti.</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>L&apos;analisi è stata annullata.</translation>
    </message>
    <message>
        <source>The game changed, so its analysis stopped. Choose Analyse Game to analyse the game as it is now.</source>
        <translation>La partita è cambiata, quindi la sua analisi si è fermata. Scegli Analizza partita per analizzare la partita com&apos;è ora.</translation>
    </message>
    <message>
        <source>There is not enough memory to analyse the game.</source>
        <translation>Non c&apos;è abbastanza memoria per analizzare la partita.</translation>
    </message>
    <message>
        <source>The game has changed since this analysis. Choose Analyse Game to analyse it as it is now.</source>
        <translation>La partita è cambiata dopo questa analisi. Scegli Analizza partita per analizzarla com&apos;è ora.</translation>
    </message>
    <message>
        <source>Yellow&apos;s expected margin after each move</source>
        <translation>Scarto atteso del Giallo dopo ogni mossa</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The moves plotted, then how many of their points are exact.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 mossa</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n mossa</numerusform>
            <numerusform>%n mosse</numerusform>
        </translation>
    </message>
    <message>
        <source>1 exact point</source>
        <translation>1 punto esatto</translation>
    </message>
    <message numerus="yes">
        <source>%n exact points</source>
        <translation>
            <numerusform>%n punto esatto</numerusform>
            <numerusform>%n punti esatti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; highest %2 after move %3, lowest %4 after move %5. The list of costliest moves names the worst moves.</source>
        <translation>%1; massimo %2 dopo la mossa %3, minimo %4 dopo la mossa %5. L&apos;elenco delle mosse più costose indica le mosse peggiori.</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>esatto</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>stima</translation>
    </message>
    <message>
        <source>costly move</source>
        <translation>mossa costosa</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, exact</source>
        <translation>Dopo la mossa %1, %2 in %3: scarto del Giallo %4, esatto</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, estimated</source>
        <translation>Dopo la mossa %1, %2 in %3: scarto del Giallo %4, stimato</translation>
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
        <translation>%1: %2 (vedi %1 --help)</translation>
    </message>
    <message>
        <source>The nearest-neighbour spider game: two people at one window, or one person against the computer.
The choices given here hold for this run only; the Play menu changes them for the next games
and remembers them. A file named opens the game record it holds.</source>
        <translation>Il gioco dei ragni dei vicini più prossimi: due persone davanti alla stessa finestra, oppure una
persona contro il computer. Le scelte date qui valgono solo per questo avvio; il menu Gioca le
cambia per le partite successive e le ricorda. Un file indicato apre il file di partita
che contiene.</translation>
    </message>
    <message>
        <source>The side the computer plays: red, yellow, or none for two people.</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>Lo schieramento con cui gioca il computer: red (Rosso), yellow (Giallo), o none per due persone.</translation>
    </message>
    <message>
        <source>side</source>
        <extracomment>The value of --computer, as the help shows it: --computer &lt;side&gt;.</extracomment>
        <translation>schieramento</translation>
    </message>
    <message>
        <source>The computer&apos;s strength: easy, medium or hard.</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>Il livello del computer: easy (Facile), medium (Medio) o hard (Difficile).</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value of --level, as the help shows it: --level &lt;level&gt;.</extracomment>
        <translation>livello</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The argument&apos;s name in the help&apos;s list of arguments.</extracomment>
        <translation>file</translation>
    </message>
    <message>
        <source>A game record to open, as the Game menu&apos;s Save Game writes.</source>
        <translation>Un file di partita da aprire, come lo scrive Salva partita del menu Partita.</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The argument as the help&apos;s usage line shows it.</extracomment>
        <translation>[file]</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>manca un valore dopo “%1”</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argomento inatteso %1</translation>
    </message>
    <message>
        <source>--computer takes red, yellow or none, not %1</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>--computer accetta red, yellow o none, non %1</translation>
    </message>
    <message>
        <source>--level takes easy, medium or hard, not %1</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>--level accetta easy, medium o hard, non %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]
</source>
        <extracomment>The help&apos;s first line; &quot;[file]&quot; as given for the argument above.</extracomment>
        <translation>Uso: %1 [opzioni] [file]
</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>The text is not valid UTF-8 here.</source>
        <translation>Qui il testo non è UTF-8 valido.</translation>
    </message>
    <message>
        <source>A carriage return stands here without a line feed.</source>
        <translation>Qui c&apos;è un ritorno a capo senza avanzamento di riga.</translation>
    </message>
    <message>
        <source>The move number %1. is not followed by its move.</source>
        <translation>Il numero di mossa %1. non è seguito dalla sua mossa.</translation>
    </message>
    <message>
        <source>“%1” is neither a move nor a move number such as “12.”.</source>
        <translation>“%1” non è né una mossa né un numero di mossa come “12.”.</translation>
    </message>
    <message>
        <source>The move number %1. stands before move %2.</source>
        <translation>Il numero di mossa %1. sta prima della mossa %2.</translation>
    </message>
    <message>
        <source>Moves are written in lower case: %1, not %2.</source>
        <translation>Le mosse si scrivono in minuscolo: %1, non %2.</translation>
    </message>
    <message>
        <source>“%1” is not a cell of the board: the columns run from a to j, the rows from 1 to 10.</source>
        <translation>“%1” non è una casella della scacchiera: le colonne vanno da a a j, le righe da 1 a 10.</translation>
    </message>
    <message>
        <source>“%1” is not a move: a move names a cell, such as e5.</source>
        <translation>“%1” non è una mossa: una mossa indica una casella, come e5.</translation>
    </message>
    <message>
        <source>Move %1, %2, is one too many: the board is full after %3 moves.</source>
        <translation>La mossa %1, %2, è di troppo: la scacchiera è piena dopo %3 mosse.</translation>
    </message>
    <message>
        <source>Move %1, %2, is on a cell that is already filled.</source>
        <translation>La mossa %1, %2, è su una casella già occupata.</translation>
    </message>
    <message>
        <source>A header line “Key: value” or the blank line before the moves was expected here.</source>
        <translation>Qui era attesa una riga di intestazione “Chiave: valore” o la riga vuota prima delle mosse.</translation>
    </message>
    <message>
        <source>The header “%1” holds a control character.</source>
        <translation>L&apos;intestazione “%1” contiene un carattere di controllo.</translation>
    </message>
    <message>
        <source>Unknown header “%1”: header keys are case-sensitive; did you mean “%2”?</source>
        <translation>Intestazione sconosciuta “%1”: le chiavi distinguono tra maiuscole e minuscole; intendevi “%2”?</translation>
    </message>
    <message>
        <source>Unknown header “%1”: the headers are Format, Date, Yellow, Red, Result, Event and Comment, and other programs&apos; own begin with X-.</source>
        <translation>Intestazione sconosciuta “%1”: le intestazioni sono Format, Date, Yellow, Red, Result, Event e Comment, e quelle proprie di altri programmi iniziano con X-.</translation>
    </message>
    <message>
        <source>The header begins with “Format: %1”.</source>
        <translation>L&apos;intestazione inizia con “Format: %1”.</translation>
    </message>
    <message>
        <source>The header “%1” is given twice; the first is on line %2.</source>
        <translation>L&apos;intestazione “%1” compare due volte; la prima è alla riga %2.</translation>
    </message>
    <message>
        <source>The header “%1” is longer than %2 characters.</source>
        <translation>L&apos;intestazione “%1” è più lunga di %2 caratteri.</translation>
    </message>
    <message>
        <source>“%1” is not a format version.</source>
        <translation>“%1” non è una versione del formato.</translation>
    </message>
    <message>
        <source>Format version %1 is not known; this program reads version %2.</source>
        <translation>La versione del formato %1 è sconosciuta; questo programma legge la versione %2.</translation>
    </message>
    <message>
        <source>“%1” is not a date: write it as 2026-03-14T15:09:26+01:00, or with Z for UTC.</source>
        <translation>“%1” non è una data: scrivila come 2026-03-14T15:09:26+01:00, oppure con Z per UTC.</translation>
    </message>
    <message>
        <source>“%1” is not a player: write person, person and a name, or computer easy, medium or hard.</source>
        <translation>“%1” non è un giocatore: scrivi person, person seguito da un nome, oppure computer easy, medium o hard.</translation>
    </message>
    <message>
        <source>“%1” is not a result: write the winner first, as in Red 63 : Yellow 37, or Draw 50 : 50, or unfinished after 37 moves.</source>
        <translation>“%1” non è un risultato: scrivi prima il vincitore, come in Red 63 : Yellow 37, oppure Draw 50 : 50, oppure unfinished after 37 moves.</translation>
    </message>
    <message>
        <source>This is not a Varnokel game record: it does not begin with the line “%1”.</source>
        <translation>Questo non è un file di partita di Varnokel: non inizia con la riga “%1”.</translation>
    </message>
    <message>
        <source>The record ends before the blank line that opens its moves.</source>
        <translation>Il file finisce prima della riga vuota che apre le sue mosse.</translation>
    </message>
    <message>
        <source>The header has no “%1:” line.</source>
        <translation>L&apos;intestazione non ha una riga “%1:”.</translation>
    </message>
    <message>
        <source>The result says “%1”, but the moves give “%2”.</source>
        <translation>Il risultato dice “%1”, ma le mosse danno “%2”.</translation>
    </message>
    <message>
        <source>The result says “%1”, but the number of moves that follow is %2.</source>
        <translation>Il risultato dice “%1”, ma le mosse che seguono sono %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>The date %1 cannot be written: it lies outside the years 1 to 9999 or its offset from UTC is not whole minutes.</source>
        <translation>La data %1 non si può scrivere: è fuori dagli anni da 1 a 9999 o la sua differenza da UTC non è un numero intero di minuti.</translation>
    </message>
    <message>
        <source>A player is neither a person with a name that can be written nor the computer at a strength.</source>
        <translation>Un giocatore non è né una persona con un nome che si possa scrivere né il computer a un livello.</translation>
    </message>
    <message>
        <source>The event or the comment holds a line break or another control character, begins or ends with white space, or is longer than %1 characters.</source>
        <translation>L&apos;evento o il commento contiene un a capo o un altro carattere di controllo, inizia o finisce con uno spazio, oppure è più lungo di %1 caratteri.</translation>
    </message>
    <message>
        <source>The header “%1” cannot be written: its key is not X- followed by letters, digits and dashes, it is given twice, or its value breaks the rules of a text header.</source>
        <translation>L&apos;intestazione “%1” non si può scrivere: la sua chiave non è X- seguito da lettere, cifre e trattini, compare due volte, oppure il suo valore viola le regole di un&apos;intestazione di testo.</translation>
    </message>
    <message>
        <source>Move %1 is not a legal move.</source>
        <translation>La mossa %1 non è una mossa valida.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long; a game record holds at most %2.</source>
        <translation>Il file è lungo %1 byte; un file di partita ne contiene al massimo %2.</translation>
    </message>
    <message>
        <source>The text is %1 characters long; moves take at most %2.</source>
        <translation>Il testo è lungo %1 caratteri; le mosse ne occupano al massimo %2.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>gradient border</source>
        <translation>bordo sfumato</translation>
    </message>
    <message>
        <source>Next To Move Spider</source>
        <translation>Tocca al ragno</translation>
    </message>
    <message>
        <source>next to move</source>
        <translation>turno</translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <extracomment>The form&apos;s button; its access key (Alt+key) must differ from the menu bar&apos;s titles&apos; keys.</extracomment>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>red score</source>
        <translation>punteggio del Rosso</translation>
    </message>
    <message>
        <source>yellow score</source>
        <translation>punteggio del Giallo</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>ragno rosso</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>ragno giallo</translation>
    </message>
    <message>
        <source>       100 Moves Game Board</source>
        <extracomment>The board&apos;s caption; its leading spaces place it on the frame, keep as many.</extracomment>
        <translation>       Scacchiera da 100 mosse</translation>
    </message>
    <message>
        <source>How To Play Instructions</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>instructions picture</source>
        <translation>immagine delle istruzioni</translation>
    </message>
    <message>
        <source>The nearest neighbour spiders change colour when placed diagonally or next to the opposing coloured spider. The spider that wins is the one that is most prevailent at the end.</source>
        <translation>I ragni vicini cambiano colore quando accanto o in diagonale viene messo un ragno dell&apos;altro colore. Vince il ragno più numeroso alla fine.</translation>
    </message>
    <message>
        <source>A  GAME  FOR  TOLVERANE MEMBERS</source>
        <extracomment>The window&apos;s heading, in capitals with two spaces between words.</extracomment>
        <translation>UN  GIOCO  PER  I  MEMBRI  DI TOLVERANE</translation>
    </message>
    <message>
        <source> Nearest Neighbour Varnokel Game</source>
        <extracomment>The window&apos;s title, its leading space included.</extracomment>
        <translation> Varnokel, il gioco dei vicini più prossimi</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>About Varnokel</source>
        <translation>Informazioni su Varnokel</translation>
    </message>
    <message>
        <source>Varnokel</source>
        <translation>Varnokel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>A board game of spiders for two people, or for one against the computer: every spider you place turns the other colour&apos;s spiders around it into yours.</source>
        <translation>Un gioco da tavolo con i ragni per due persone, o per una contro il computer: ogni ragno che metti gira i ragni dell&apos;altro colore intorno a lui e li fa tuoi.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Varnokel developers</source>
        <translation>Copyright © 2026 Gli sviluppatori di Varnokel</translation>
    </message>
    <message>
        <source>Varnokel is free software: you can share and change it under the terms of the &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 or (at your option) any later version.</source>
        <translation>Varnokel è software libero: puoi condividerlo e modificarlo secondo i termini della &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, versione 3 o (a tua scelta) qualsiasi versione successiva.</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Compilato con Qt %1</translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2</source>
        <translation>Compilato con Qt %1, in esecuzione con Qt %2</translation>
    </message>
    <message>
        <source>The Varnokel icon</source>
        <translation>L&apos;icona di Varnokel</translation>
    </message>
    <message>
        <source>Varnokel Handbook</source>
        <translation>Manuale di Varnokel</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Move the focus cell one row up</source>
        <translation>Sposta la casella attiva di una riga in su</translation>
    </message>
    <message>
        <source>Move the focus cell one row down</source>
        <translation>Sposta la casella attiva di una riga in giù</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the left</source>
        <translation>Sposta la casella attiva di una colonna a sinistra</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the right</source>
        <translation>Sposta la casella attiva di una colonna a destra</translation>
    </message>
    <message>
        <source>Go to the first cell of the row</source>
        <translation>Vai alla prima casella della riga</translation>
    </message>
    <message>
        <source>Go to the last cell of the row</source>
        <translation>Vai all&apos;ultima casella della riga</translation>
    </message>
    <message>
        <source>Go to the first cell of the board, row 1, column 1</source>
        <translation>Vai alla prima casella della scacchiera, riga 1, colonna 1</translation>
    </message>
    <message>
        <source>Go to the last cell of the board, row 10, column 10</source>
        <translation>Vai all&apos;ultima casella della scacchiera, riga 10, colonna 10</translation>
    </message>
    <message>
        <source>Place a spider on the focus cell</source>
        <translation>Metti un ragno sulla casella attiva</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the next control</source>
        <translation>Porta il focus della tastiera sulla scacchiera, o fuori da essa verso il controllo successivo</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the previous control</source>
        <translation>Porta il focus della tastiera sulla scacchiera, o fuori da essa verso il controllo precedente</translation>
    </message>
    <message>
        <source>New Game: clear the board and start again</source>
        <translation>Nuova partita: svuota la scacchiera e ricomincia</translation>
    </message>
    <message>
        <source>Start Game: the window&apos;s button, which also clears the board and starts again</source>
        <translation>Inizia: il pulsante della finestra, che svuota anch&apos;esso la scacchiera e ricomincia</translation>
    </message>
    <message>
        <source>Take Back: take back your last move (against the computer, its reply too)</source>
        <translation>Annulla: annulla la tua ultima mossa (contro il computer, anche la sua risposta)</translation>
    </message>
    <message>
        <source>Redo: make a taken-back move again</source>
        <translation>Ripeti: rifai una mossa annullata</translation>
    </message>
    <message>
        <source>Suggest a Move: a green ring marks a good move for the side to move</source>
        <translation>Suggerisci una mossa: un anello verde segna una buona mossa per lo schieramento che deve muovere</translation>
    </message>
    <message>
        <source>Save Game: keep the game in a game record file</source>
        <translation>Salva partita: conserva la partita in un file di partita</translation>
    </message>
    <message>
        <source>Open Game: open a game record file</source>
        <translation>Apri partita: apri un file di partita</translation>
    </message>
    <message>
        <source>Quit: close the game</source>
        <translation>Esci: chiudi il gioco</translation>
    </message>
    <message>
        <source>Show Menu Bar: show or hide the menu bar</source>
        <translation>Mostra barra dei menu: mostra o nascondi la barra dei menu</translation>
    </message>
    <message>
        <source>Handbook: how to play, in full</source>
        <translation>Manuale: come si gioca, per intero</translation>
    </message>
    <message>
        <source>Close the handbook or the list of keyboard shortcuts</source>
        <translation>Chiudi il manuale o l&apos;elenco delle scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Go to the menu bar</source>
        <translation>Vai alla barra dei menu</translation>
    </message>
    <message>
        <source>Go to the menu bar: press Alt and let go of it</source>
        <translation>Vai alla barra dei menu: premi Alt e rilascialo</translation>
    </message>
    <message>
        <source>Open the game menu</source>
        <translation>Apri il menu di gioco</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Sulla scacchiera</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Varnokel Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera di Varnokel</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>ragno giallo</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>ragno rosso</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>riga %1, colonna %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A side of the game, as in &quot;Yellow to move&quot;.</extracomment>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <extracomment>Two sentences one after the other; a language that writes none between sentences leaves out the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Red at %1.</source>
        <translation>Dalla prossima partita il computer gioca con il Rosso a livello %1.</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Yellow at %1 and moves first.</source>
        <translation>Dalla prossima partita il computer gioca con il Giallo a livello %1 e muove per primo.</translation>
    </message>
    <message>
        <source>From the next game on, two people play at this window.</source>
        <translation>Dalla prossima partita due persone giocano davanti a questa finestra.</translation>
    </message>
    <message>
        <source>Red %1 : Yellow %2.</source>
        <translation>Rosso %1 : Giallo %2.</translation>
    </message>
    <message>
        <source>Yellow %1 : Red %2.</source>
        <translation>Giallo %1 : Rosso %2.</translation>
    </message>
    <message>
        <source>%1 A draw against the computer (%2).</source>
        <translation>%1 Patta contro il computer (%2).</translation>
    </message>
    <message>
        <source>%1 The computer (%2) wins.</source>
        <translation>%1 Vince il computer (%2).</translation>
    </message>
    <message>
        <source>%1 You win against the computer (%2).</source>
        <translation>%1 Hai battuto il computer (%2).</translation>
    </message>
    <message>
        <source>WINNER:  The Red Spider !!!</source>
        <translation>VINCITORE:  il ragno rosso!!!</translation>
    </message>
    <message>
        <source>WINNER:  The Yellow Spider !!!</source>
        <translation>VINCITORE:  il ragno giallo!!!</translation>
    </message>
    <message>
        <source>The Match is A DRAW !!!</source>
        <translation>La partita è PATTA!!!</translation>
    </message>
    <message>
        <source> and the victorious winner is ... </source>
        <extracomment>The title of the result box, its leading and trailing space included.</extracomment>
        <translation> e il trionfante vincitore è... </translation>
    </message>
    <message>
        <source> What an INCREDIBLE MATCH !!!</source>
        <extracomment>The title of the result box when the game is drawn, its leading space included.</extracomment>
        <translation> Che partita INCREDIBILE!!!</translation>
    </message>
    <message>
        <source>next to move: %1</source>
        <translation>turno: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Apri partita</translation>
    </message>
    <message>
        <source>Varnokel games</source>
        <translation>Partite di Varnokel</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2. It is still here, as it was.</source>
        <translation>Non è stato possibile salvare la partita in %1: %2. È ancora qui, com&apos;era.</translation>
    </message>
    <message>
        <source>%1 could not be opened as a game: %2. The game on the board is as it was.</source>
        <translation>Non è stato possibile aprire %1 come partita: %2. La partita sulla scacchiera è com&apos;era.</translation>
    </message>
    <message>
        <source>The clipboard holds no game to play: %1. The game on the board is as it was.</source>
        <translation>Gli appunti non contengono una partita da giocare: %1. La partita sulla scacchiera è com&apos;era.</translation>
    </message>
    <message>
        <source>its moves cannot be played</source>
        <translation>le sue mosse non si possono giocare</translation>
    </message>
    <message>
        <source>Replace the game in progress?</source>
        <translation>Sostituire la partita in corso?</translation>
    </message>
    <message>
        <source>The game on the board has not been saved; it is lost when another takes its place.</source>
        <translation>La partita sulla scacchiera non è stata salvata; va persa se un&apos;altra prende il suo posto.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Continua questa partita</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>&amp;Sostituiscila</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Game and moves</source>
        <translation>Partita e mosse</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message numerus="yes">
        <source>%1. Yellow %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Giallo %2 (%n girato)</numerusform>
            <numerusform>%1. Giallo %2 (%n girati)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. Red %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Rosso %2 (%n girato)</numerusform>
            <numerusform>%1. Rosso %2 (%n girati)</numerusform>
        </translation>
    </message>
    <message>
        <source>last move</source>
        <translation>ultima mossa</translation>
    </message>
    <message>
        <source>turned by the last move</source>
        <translation>girato dall&apos;ultima mossa</translation>
    </message>
    <message>
        <source>suggested move</source>
        <translation>mossa suggerita</translation>
    </message>
    <message>
        <source>last move: %1</source>
        <translation>ultima mossa: %1</translation>
    </message>
    <message>
        <source>suggested move: %1</source>
        <translation>mossa suggerita: %1</translation>
    </message>
    <message>
        <source>yellow score: %1</source>
        <translation>punteggio del Giallo: %1</translation>
    </message>
    <message>
        <source>red score: %1</source>
        <translation>punteggio del Rosso: %1</translation>
    </message>
</context>
<context>
    <name>window::BestPlayLine</name>
    <message>
        <source>Best play</source>
        <translation>Gioco perfetto</translation>
    </message>
    <message numerus="yes">
        <source>With best play Yellow wins by %n</source>
        <translation>
            <numerusform>Con il gioco perfetto vince il Giallo di %n ragno</numerusform>
            <numerusform>Con il gioco perfetto vince il Giallo di %n ragni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With best play Red wins by %n</source>
        <translation>
            <numerusform>Con il gioco perfetto vince il Rosso di %n ragno</numerusform>
            <numerusform>Con il gioco perfetto vince il Rosso di %n ragni</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play the game is a draw</source>
        <translation>Con il gioco perfetto la partita è patta</translation>
    </message>
    <message>
        <source>Best play is worked out from %1 empty cells on</source>
        <translation>Il gioco perfetto si calcola quando restano %1 caselle vuote</translation>
    </message>
</context>
<context>
    <name>window::GameActions</name>
    <message>
        <source>The Computer Plays &amp;Red</source>
        <translation>Il computer gioca con il &amp;Rosso</translation>
    </message>
    <message>
        <source>The Computer Plays &amp;Yellow</source>
        <translation>Il computer gioca con il &amp;Giallo</translation>
    </message>
    <message>
        <source>&amp;Another Person</source>
        <translation>Un&apos;&amp;altra persona</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>A computer that overlooks good moves now and then: beatable by a beginner</source>
        <translation>Un computer che ogni tanto si lascia sfuggire buone mosse: un principiante può batterlo</translation>
    </message>
    <message>
        <source>A computer that looks two moves ahead and sometimes settles for less</source>
        <translation>Un computer che guarda due mosse avanti e a volte si accontenta di meno</translation>
    </message>
    <message>
        <source>The computer at its strongest, exact in the last moves of a game</source>
        <translation>Il computer al massimo delle sue forze, senza errori nelle ultime mosse di una partita</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>Clear the board and start again, Yellow to move</source>
        <translation>Svuota la scacchiera e ricomincia, muove il Giallo</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Take back your last move (against the computer, its reply too)</source>
        <translation>Annulla la tua ultima mossa (contro il computer, anche la sua risposta)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Rifà la mossa annullata</translation>
    </message>
    <message>
        <source>S&amp;uggest a Move</source>
        <translation>S&amp;uggerisci una mossa</translation>
    </message>
    <message>
        <source>Ring a good move for the side to move in green</source>
        <translation>Segna con un anello verde una buona mossa per lo schieramento che deve muovere</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Chiude il gioco</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>&amp;Salva partita...</translation>
    </message>
    <message>
        <source>Keep the game in a file, to open or share later</source>
        <translation>Conserva la partita in un file, da aprire o condividere più tardi</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>A&amp;pri partita...</translation>
    </message>
    <message>
        <source>Open a game kept in a file, at its last position</source>
        <translation>Apre una partita conservata in un file, nella sua ultima posizione</translation>
    </message>
    <message>
        <source>&amp;Copy Moves</source>
        <translation>&amp;Copia le mosse</translation>
    </message>
    <message>
        <source>Put the game&apos;s moves on the clipboard as text</source>
        <translation>Mette negli appunti le mosse della partita come testo</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>&amp;Incolla le mosse</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard, a move list or a whole game record</source>
        <translation>Gioca le mosse negli appunti, un elenco di mosse o un intero file di partita</translation>
    </message>
    <message>
        <source>Varnokel &amp;Handbook</source>
        <translation>&amp;Manuale di Varnokel</translation>
    </message>
    <message>
        <source>How to play: the rules, the keys, the computer, records and settings</source>
        <translation>Come si gioca: le regole, i tasti, il computer, i file di partita e le impostazioni</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Every key of the game in one table</source>
        <translation>Tutti i tasti del gioco in una tabella</translation>
    </message>
    <message>
        <source>&amp;About Varnokel</source>
        <translation>&amp;Informazioni su Varnokel</translation>
    </message>
    <message>
        <source>The game&apos;s version and licence</source>
        <translation>La versione e la licenza del gioco</translation>
    </message>
    <message>
        <source>Game Menu</source>
        <translation>Menu di gioco</translation>
    </message>
    <message>
        <source>&amp;Animate Turning Spiders</source>
        <translation>&amp;Anima i ragni girati</translation>
    </message>
    <message>
        <source>Let the spiders a move turns turn briefly, so that you see what changed</source>
        <translation>Mostra per un attimo i ragni che una mossa gira, così vedi cosa è cambiato</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <translation>&amp;Segna l&apos;ultima mossa</translation>
    </message>
    <message>
        <source>Mark the last move and the spiders it turned until the next move</source>
        <translation>Segna l&apos;ultima mossa e i ragni che ha girato fino alla mossa successiva</translation>
    </message>
    <message>
        <source>Show Scores &amp;During the Game</source>
        <translation>Mostra il &amp;punteggio durante la partita</translation>
    </message>
    <message>
        <source>Count the spiders after every move, not only at the end</source>
        <translation>Conta i ragni dopo ogni mossa, non solo alla fine</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>&amp;Elenco delle mosse</translation>
    </message>
    <message>
        <source>List the game&apos;s moves beside the board; choose one to see its position</source>
        <translation>Elenca le mosse della partita accanto alla scacchiera; scegline una per vederne la posizione</translation>
    </message>
    <message>
        <source>Show Menu &amp;Bar</source>
        <translation>Mostra &amp;barra dei menu</translation>
    </message>
    <message>
        <source>Show or hide the menu bar; Ctrl+M brings it back</source>
        <translation>Mostra o nasconde la barra dei menu; Ctrl+M la fa ricomparire</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>A&amp;vversario</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Avversario</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>&amp;Livello</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Menu di gioco</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Start a new game now?</source>
        <translation>Iniziare subito una nuova partita?</translation>
    </message>
    <message>
        <source>%1 If you keep playing this game, it goes on as it is.</source>
        <translation>%1 Se continui questa partita, prosegue così com&apos;è.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Continua questa partita</translation>
    </message>
    <message>
        <source>Start &amp;New Game</source>
        <translation>Inizia &amp;nuova partita</translation>
    </message>
    <message>
        <source>Show B&amp;est Play</source>
        <translation>Mostra il &amp;gioco perfetto</translation>
    </message>
    <message>
        <source>Say below the board how the game ends with best play, from %1 empty cells on</source>
        <translation>Indica sotto la scacchiera come finisce la partita con il gioco perfetto, quando restano %1 caselle vuote</translation>
    </message>
    <message>
        <source>&amp;Analyse Game</source>
        <translation>Ana&amp;lizza partita</translation>
    </message>
    <message>
        <source>Work out what every move of the game was worth, and show the costliest</source>
        <translation>Calcola quanto valeva ogni mossa della partita e mostra le più costose</translation>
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
        <translation>&amp;Analizza questa partita</translation>
    </message>
</context>
<context>
    <name>window::GameStatus</name>
    <message>
        <source>Yellow to move.</source>
        <translation>Tocca al Giallo.</translation>
    </message>
    <message>
        <source>Red to move.</source>
        <translation>Tocca al Rosso.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, a draw.</source>
        <translation>Partita finita: Giallo %1, Rosso %2, patta.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Yellow wins.</source>
        <translation>Partita finita: Giallo %1, Rosso %2, vince il Giallo.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Red wins.</source>
        <translation>Partita finita: Giallo %1, Rosso %2, vince il Rosso.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned no red spiders.</source>
        <translation>Il Giallo in %1 non ha girato nessun ragno rosso.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned 1 red spider.</source>
        <translation>Il Giallo in %1 ha girato 1 ragno rosso.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow at %1 turned %n red spiders.</source>
        <translation>
            <numerusform>Il Giallo in %1 ha girato %n ragno rosso.</numerusform>
            <numerusform>Il Giallo in %1 ha girato %n ragni rossi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red at %1 turned no yellow spiders.</source>
        <translation>Il Rosso in %1 non ha girato nessun ragno giallo.</translation>
    </message>
    <message>
        <source>Red at %1 turned 1 yellow spider.</source>
        <translation>Il Rosso in %1 ha girato 1 ragno giallo.</translation>
    </message>
    <message numerus="yes">
        <source>Red at %1 turned %n yellow spiders.</source>
        <translation>
            <numerusform>Il Rosso in %1 ha girato %n ragno giallo.</numerusform>
            <numerusform>Il Rosso in %1 ha girato %n ragni gialli.</numerusform>
        </translation>
    </message>
    <message>
        <source>No moves made.</source>
        <translation>Nessuna mossa fatta.</translation>
    </message>
    <message>
        <source>1 move made.</source>
        <translation>1 mossa fatta.</translation>
    </message>
    <message numerus="yes">
        <source>%n moves made.</source>
        <translation>
            <numerusform>%n mossa fatta.</numerusform>
            <numerusform>%n mosse fatte.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nuova partita.</translation>
    </message>
</context>
<context>
    <name>window::MainWindow</name>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
</context>
</TS>

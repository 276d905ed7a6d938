<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Access</name>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>Place spider</source>
        <extracomment>The action an assistive tool offers on an empty cell.</extracomment>
        <translation>Poser l&apos;araignée</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Game Analysis</source>
        <translation>Analyse de la partie</translation>
    </message>
    <message>
        <source>Analysing the game...</source>
        <translation>Analyse de la partie...</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The progress bar&apos;s text: %v the positions analysed so far, %m all of them.</extracomment>
        <translation>%v positions sur %m</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>move %1, %2 at %3: cost 1 spider; best was %4</source>
        <extracomment>One of the costliest moves: its number, the side, the cell it filled and the best cell instead.</extracomment>
        <translation>coup %1, %2 en %3&#xa0;: a coûté 1 araignée&#xa0;; le meilleur était %4</translation>
    </message>
    <message numerus="yes">
        <source>move %1, %2 at %3: cost %n spiders; best was %4</source>
        <translation>
            <numerusform>coup %1, %2 en %3&#xa0;: a coûté %n araignée&#xa0;; le meilleur était %4</numerusform>
            <numerusform>coup %1, %2 en %3&#xa0;: a coûté %n araignées&#xa0;; le meilleur était %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 made no costly move</source>
        <translation>%1 n&apos;a joué aucun coup coûteux</translation>
    </message>
    <message>
        <source>Costliest moves</source>
        <translation>Coups les plus coûteux</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <translation>La partie s&apos;est terminée sur un match nul.</translation>
    </message>
    <message>
        <source>Yellow won by 1 spider.</source>
        <translation>Jaune a gagné d&apos;une araignée.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow won by %n spiders.</source>
        <translation>
            <numerusform>Jaune a gagné de %n araignée.</numerusform>
            <numerusform>Jaune a gagné de %n araignées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red won by 1 spider.</source>
        <translation>Rouge a gagné d&apos;une araignée.</translation>
    </message>
    <message numerus="yes">
        <source>Red won by %n spiders.</source>
        <translation>
            <numerusform>Rouge a gagné de %n araignée.</numerusform>
            <numerusform>Rouge a gagné de %n araignées.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, the game ends in a draw.</source>
        <translation>Avec un jeu parfait à partir du dernier coup, la partie est nulle.</translation>
    </message>
    <message>
        <source>With best play from the last move on, Yellow wins by 1 spider.</source>
        <translation>Avec un jeu parfait à partir du dernier coup, Jaune gagne d&apos;une araignée.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Yellow wins by %n spiders.</source>
        <translation>
            <numerusform>Avec un jeu parfait à partir du dernier coup, Jaune gagne de %n araignée.</numerusform>
            <numerusform>Avec un jeu parfait à partir du dernier coup, Jaune gagne de %n araignées.</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play from the last move on, Red wins by 1 spider.</source>
        <translation>Avec un jeu parfait à partir du dernier coup, Rouge gagne d&apos;une araignée.</translation>
    </message>
    <message numerus="yes">
        <source>With best play from the last move on, Red wins by %n spiders.</source>
        <translation>
            <numerusform>Avec un jeu parfait à partir du dernier coup, Rouge gagne de %n araignée.</numerusform>
            <numerusform>Avec un jeu parfait à partir du dernier coup, Rouge gagne de %n araignées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>Toutes les valeurs sont exactes.</translation>
    </message>
    <message>
        <source>Every value is an estimate.</source>
        <translation>Toutes les valeurs sont des estimations.</translation>
    </message>
    <message>
        <source>From move %1 on every value is exact.</source>
        <translation>À partir du coup %1, toutes les valeurs sont exactes.</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>L&apos;analyse a été interrompue.</translation>
    </message>
    <message>
        <source>The game changed, so its analysis stopped. Choose Analyse Game to analyse the game as it is now.</source>
        <translation>La partie a changé, son analyse s&apos;est donc arrêtée. Choisissez Analyser la partie pour analyser la partie telle qu&apos;elle est maintenant.</translation>
    </message>
    <message>
        <source>There is not enough memory to analyse the game.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour analyser la partie.</translation>
    </message>
    <message>
        <source>The game has changed since this analysis. Choose Analyse Game to analyse it as it is now.</source>
        <translation>La partie a changé depuis cette analyse. Choisissez Analyser la partie pour l&apos;analyser telle qu&apos;elle est maintenant.</translation>
    </message>
    <message>
        <source>Yellow&apos;s expected margin after each move</source>
        <translation>Écart attendu pour Jaune après chaque coup</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The moves plotted, then how many of their points are exact.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 coup</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>1 exact point</source>
        <translation>1 point exact</translation>
    </message>
    <message numerus="yes">
        <source>%n exact points</source>
        <translation>
            <numerusform>%n point exact</numerusform>
            <numerusform>%n points exacts</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; highest %2 after move %3, lowest %4 after move %5. The list of costliest moves names the worst moves.</source>
        <translation>%1&#xa0;; maximum %2 après le coup %3, minimum %4 après le coup %5. La liste des coups les plus coûteux nomme les pires coups.</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimation</translation>
    </message>
    <message>
        <source>costly move</source>
        <translation>coup coûteux</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, exact</source>
        <translation>Après le coup %1, %2 en %3&#xa0;: écart de Jaune %4, exact</translation>
    </message>
    <message>
        <source>After move %1, %2 at %3: Yellow&apos;s margin %4, estimated</source>
        <translation>Après le coup %1, %2 en %3&#xa0;: écart de Jaune %4, estimé</translation>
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
        <translation>%1&#xa0;: %2 (voir %1 --help)</translation>
    </message>
    <message>
        <source>The nearest-neighbour spider game: two people at one window, or one person against the computer.
The choices given here hold for this run only; the Play menu changes them for the next games
and remembers them. A file named opens the game record it holds.</source>
        <translation>Le jeu d&apos;araignées des plus proches voisins&#xa0;: deux personnes devant une même fenêtre, ou une
personne contre l&apos;ordinateur. Les choix donnés ici ne valent que pour ce lancement&#xa0;; le menu
Jouer les change pour les parties suivantes et les conserve. Un fichier indiqué ouvre le fichier
de partie qu&apos;il contient.</translation>
    </message>
    <message>
        <source>The side the computer plays: red, yellow, or none for two people.</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>Le camp que joue l&apos;ordinateur&#xa0;: red (Rouge), yellow (Jaune), ou none pour deux personnes.</translation>
    </message>
    <message>
        <source>side</source>
        <extracomment>The value of --computer, as the help shows it: --computer &lt;side&gt;.</extracomment>
        <translation>camp</translation>
    </message>
    <message>
        <source>The computer&apos;s strength: easy, medium or hard.</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>Le niveau de l&apos;ordinateur&#xa0;: easy (Facile), medium (Moyen) ou hard (Difficile).</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value of --level, as the help shows it: --level &lt;level&gt;.</extracomment>
        <translation>niveau</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The argument&apos;s name in the help&apos;s list of arguments.</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>A game record to open, as the Game menu&apos;s Save Game writes.</source>
        <translation>Un fichier de partie à ouvrir, tel que l&apos;écrit Enregistrer la partie du menu Partie.</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The argument as the help&apos;s usage line shows it.</extracomment>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>valeur manquante après «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>--computer takes red, yellow or none, not %1</source>
        <extracomment>red, yellow and none stay as they are: the option takes them.</extracomment>
        <translation>--computer accepte red, yellow ou none, pas %1</translation>
    </message>
    <message>
        <source>--level takes easy, medium or hard, not %1</source>
        <extracomment>easy, medium and hard stay as they are: the option takes them.</extracomment>
        <translation>--level accepte easy, medium ou hard, pas %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]
</source>
        <extracomment>The help&apos;s first line; &quot;[file]&quot; as given for the argument above.</extracomment>
        <translation>Utilisation&#xa0;: %1 [options] [fichier]
</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>The text is not valid UTF-8 here.</source>
        <translation>Le texte n&apos;est pas de l&apos;UTF-8 valide à cet endroit.</translation>
    </message>
    <message>
        <source>A carriage return stands here without a line feed.</source>
        <translation>Un retour chariot se trouve ici sans saut de ligne.</translation>
    </message>
    <message>
        <source>The move number %1. is not followed by its move.</source>
        <translation>Le numéro de coup %1. n&apos;est pas suivi de son coup.</translation>
    </message>
    <message>
        <source>“%1” is neither a move nor a move number such as “12.”.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni un coup ni un numéro de coup comme «&#xa0;12.&#xa0;».</translation>
    </message>
    <message>
        <source>The move number %1. stands before move %2.</source>
        <translation>Le numéro de coup %1. se trouve devant le coup %2.</translation>
    </message>
    <message>
        <source>Moves are written in lower case: %1, not %2.</source>
        <translation>Les coups s&apos;écrivent en minuscules&#xa0;: %1, et non %2.</translation>
    </message>
    <message>
        <source>“%1” is not a cell of the board: the columns run from a to j, the rows from 1 to 10.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une case du plateau&#xa0;: les colonnes vont de a à j, les lignes de 1 à 10.</translation>
    </message>
    <message>
        <source>“%1” is not a move: a move names a cell, such as e5.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un coup&#xa0;: un coup désigne une case, comme e5.</translation>
    </message>
    <message>
        <source>Move %1, %2, is one too many: the board is full after %3 moves.</source>
        <translation>Le coup %1, %2, est de trop&#xa0;: le plateau est plein après %3 coups.</translation>
    </message>
    <message>
        <source>Move %1, %2, is on a cell that is already filled.</source>
        <translation>Le coup %1, %2, est joué sur une case déjà occupée.</translation>
    </message>
    <message>
        <source>A header line “Key: value” or the blank line before the moves was expected here.</source>
        <translation>Une ligne d&apos;en-tête «&#xa0;Clé: valeur&#xa0;» ou la ligne vide qui précède les coups était attendue ici.</translation>
    </message>
    <message>
        <source>The header “%1” holds a control character.</source>
        <translation>L&apos;en-tête «&#xa0;%1&#xa0;» contient un caractère de contrôle.</translation>
    </message>
    <message>
        <source>Unknown header “%1”: header keys are case-sensitive; did you mean “%2”?</source>
        <translation>En-tête inconnu «&#xa0;%1&#xa0;»&#xa0;: les clés d&apos;en-tête distinguent majuscules et minuscules&#xa0;; vouliez-vous dire «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Unknown header “%1”: the headers are Format, Date, Yellow, Red, Result, Event and Comment, and other programs&apos; own begin with X-.</source>
        <translation>En-tête inconnu «&#xa0;%1&#xa0;»&#xa0;: les en-têtes sont Format, Date, Yellow, Red, Result, Event et Comment, et ceux propres à d&apos;autres programmes commencent par X-.</translation>
    </message>
    <message>
        <source>The header begins with “Format: %1”.</source>
        <translation>L&apos;en-tête commence par «&#xa0;Format: %1&#xa0;».</translation>
    </message>
    <message>
        <source>The header “%1” is given twice; the first is on line %2.</source>
        <translation>L&apos;en-tête «&#xa0;%1&#xa0;» est donné deux fois&#xa0;; le premier est à la ligne %2.</translation>
    </message>
    <message>
        <source>The header “%1” is longer than %2 characters.</source>
        <translation>L&apos;en-tête «&#xa0;%1&#xa0;» dépasse %2 caractères.</translation>
    </message>
    <message>
        <source>“%1” is not a format version.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une version de format.</translation>
    </message>
    <message>
        <source>Format version %1 is not known; this program reads version %2.</source>
        <translation>La version de format %1 est inconnue&#xa0;; ce programme lit la version %2.</translation>
    </message>
    <message>
        <source>“%1” is not a date: write it as 2026-03-14T15:09:26+01:00, or with Z for UTC.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date&#xa0;: écrivez-la comme 2026-03-14T15:09:26+01:00, ou avec Z pour UTC.</translation>
    </message>
    <message>
        <source>“%1” is not a player: write person, person and a name, or computer easy, medium or hard.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un joueur&#xa0;: écrivez person, person suivi d&apos;un nom, ou computer easy, medium ou hard.</translation>
    </message>
    <message>
        <source>“%1” is not a result: write the winner first, as in Red 63 : Yellow 37, or Draw 50 : 50, or unfinished after 37 moves.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un résultat&#xa0;: écrivez d&apos;abord le vainqueur, comme dans Red 63 : Yellow 37, ou Draw 50 : 50, ou unfinished after 37 moves.</translation>
    </message>
    <message>
        <source>This is not a Varnokel game record: it does not begin with the line “%1”.</source>
        <translation>Ce n&apos;est pas un fichier de partie Varnokel&#xa0;: il ne commence pas par la ligne «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The record ends before the blank line that opens its moves.</source>
        <translation>Le fichier se termine avant la ligne vide qui ouvre ses coups.</translation>
    </message>
    <message>
        <source>The header has no “%1:” line.</source>
        <translation>L&apos;en-tête n&apos;a pas de ligne «&#xa0;%1:&#xa0;».</translation>
    </message>
    <message>
        <source>The result says “%1”, but the moves give “%2”.</source>
        <translation>Le résultat indique «&#xa0;%1&#xa0;», mais les coups donnent «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The result says “%1”, but the number of moves that follow is %2.</source>
        <translation>Le résultat indique «&#xa0;%1&#xa0;», mais le nombre de coups qui suivent est %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The date %1 cannot be written: it lies outside the years 1 to 9999 or its offset from UTC is not whole minutes.</source>
        <translation>La date %1 ne peut pas être écrite&#xa0;: elle est hors des années 1 à 9999 ou son décalage par rapport à UTC n&apos;est pas un nombre entier de minutes.</translation>
    </message>
    <message>
        <source>A player is neither a person with a name that can be written nor the computer at a strength.</source>
        <translation>Un joueur n&apos;est ni une personne avec un nom qui peut s&apos;écrire, ni l&apos;ordinateur à un niveau donné.</translation>
    </message>
    <message>
        <source>The event or the comment holds a line break or another control character, begins or ends with white space, or is longer than %1 characters.</source>
        <translation>L&apos;événement ou le commentaire contient un saut de ligne ou un autre caractère de contrôle, commence ou finit par une espace, ou dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>The header “%1” cannot be written: its key is not X- followed by letters, digits and dashes, it is given twice, or its value breaks the rules of a text header.</source>
        <translation>L&apos;en-tête «&#xa0;%1&#xa0;» ne peut pas être écrit&#xa0;: sa clé n&apos;est pas X- suivi de lettres, de chiffres et de tirets, il est donné deux fois, ou sa valeur enfreint les règles d&apos;un en-tête de texte.</translation>
    </message>
    <message>
        <source>Move %1 is not a legal move.</source>
        <translation>Le coup %1 n&apos;est pas un coup permis.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long; a game record holds at most %2.</source>
        <translation>Le fichier fait %1 octets&#xa0;; un fichier de partie en contient au plus %2.</translation>
    </message>
    <message>
        <source>The text is %1 characters long; moves take at most %2.</source>
        <translation>Le texte fait %1 caractères&#xa0;; les coups en prennent au plus %2.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>gradient border</source>
        <translation>bordure en dégradé</translation>
    </message>
    <message>
        <source>Next To Move Spider</source>
        <translation>Au tour de l&apos;araignée</translation>
    </message>
    <message>
        <source>next to move</source>
        <translation>à jouer</translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation>Score de la partie</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <extracomment>The form&apos;s button; its access key (Alt+key) must differ from the menu bar&apos;s titles&apos; keys.</extracomment>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>red score</source>
        <translation>score de Rouge</translation>
    </message>
    <message>
        <source>yellow score</source>
        <translation>score de Jaune</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>araignée rouge</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>araignée jaune</translation>
    </message>
    <message>
        <source>       100 Moves Game Board</source>
        <extracomment>The board&apos;s caption; its leading spaces place it on the frame, keep as many.</extracomment>
        <translation>       Plateau de 100 coups</translation>
    </message>
    <message>
        <source>How To Play Instructions</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>instructions picture</source>
        <translation>image des instructions</translation>
    </message>
    <message>
        <source>The nearest neighbour spiders change colour when placed diagonally or next to the opposing coloured spider. The spider that wins is the one that is most prevailent at the end.</source>
        <translation>Les araignées voisines changent de couleur quand une araignée de l&apos;autre couleur est posée à côté ou en diagonale. Gagne l&apos;araignée la plus nombreuse à la fin.</translation>
    </message>
    <message>
        <source>A  GAME  FOR  TOLVERANE MEMBERS</source>
        <extracomment>The window&apos;s heading, in capitals with two spaces between words.</extracomment>
        <translation>UN  JEU  POUR  LES  MEMBRES  DE TOLVERANE</translation>
    </message>
    <message>
        <source> Nearest Neighbour Varnokel Game</source>
        <extracomment>The window&apos;s title, its leading space included.</extracomment>
        <translation> Varnokel, le jeu des plus proches voisins</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>About Varnokel</source>
        <translation>À propos de Varnokel</translation>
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
        <translation>Un jeu de plateau avec des araignées pour deux personnes, ou pour une personne contre l&apos;ordinateur&#xa0;: chaque araignée que vous posez retourne les araignées de l&apos;autre couleur qui l&apos;entourent et les fait vôtres.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Varnokel developers</source>
        <translation>Copyright © 2026 Les développeurs de Varnokel</translation>
    </message>
    <message>
        <source>Varnokel is free software: you can share and change it under the terms of the &lt;a href=&quot;%1&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 or (at your option) any later version.</source>
        <translation>Varnokel est un logiciel libre&#xa0;: vous pouvez le partager et le modifier selon les termes de la &lt;a href=&quot;%1&quot;&gt;Licence publique générale GNU&lt;/a&gt;, version 3 ou (à votre choix) toute version ultérieure.</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Construit avec Qt %1</translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2</source>
        <translation>Construit avec Qt %1, exécuté avec Qt %2</translation>
    </message>
    <message>
        <source>The Varnokel icon</source>
        <translation>L&apos;icône de Varnokel</translation>
    </message>
    <message>
        <source>Varnokel Handbook</source>
        <translation>Manuel de Varnokel</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Move the focus cell one row up</source>
        <translation>Déplacer la case active d&apos;une ligne vers le haut</translation>
    </message>
    <message>
        <source>Move the focus cell one row down</source>
        <translation>Déplacer la case active d&apos;une ligne vers le bas</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the left</source>
        <translation>Déplacer la case active d&apos;une colonne vers la gauche</translation>
    </message>
    <message>
        <source>Move the focus cell one column to the right</source>
        <translation>Déplacer la case active d&apos;une colonne vers la droite</translation>
    </message>
    <message>
        <source>Go to the first cell of the row</source>
        <translation>Aller à la première case de la ligne</translation>
    </message>
    <message>
        <source>Go to the last cell of the row</source>
        <translation>Aller à la dernière case de la ligne</translation>
    </message>
    <message>
        <source>Go to the first cell of the board, row 1, column 1</source>
        <translation>Aller à la première case du plateau, ligne 1, colonne 1</translation>
    </message>
    <message>
        <source>Go to the last cell of the board, row 10, column 10</source>
        <translation>Aller à la dernière case du plateau, ligne 10, colonne 10</translation>
    </message>
    <message>
        <source>Place a spider on the focus cell</source>
        <translation>Poser une araignée sur la case active</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the next control</source>
        <translation>Placer le focus du clavier sur le plateau, ou l&apos;en sortir vers la commande suivante</translation>
    </message>
    <message>
        <source>Move the keyboard focus onto the board, or off it to the previous control</source>
        <translation>Placer le focus du clavier sur le plateau, ou l&apos;en sortir vers la commande précédente</translation>
    </message>
    <message>
        <source>New Game: clear the board and start again</source>
        <translation>Nouvelle partie&#xa0;: vider le plateau et recommencer</translation>
    </message>
    <message>
        <source>Start Game: the window&apos;s button, which also clears the board and starts again</source>
        <translation>Commencer&#xa0;: le bouton de la fenêtre, qui vide aussi le plateau et recommence</translation>
    </message>
    <message>
        <source>Take Back: take back your last move (against the computer, its reply too)</source>
        <translation>Annuler&#xa0;: annuler votre dernier coup (contre l&apos;ordinateur, sa réponse aussi)</translation>
    </message>
    <message>
        <source>Redo: make a taken-back move again</source>
        <translation>Refaire&#xa0;: rejouer un coup annulé</translation>
    </message>
    <message>
        <source>Suggest a Move: a green ring marks a good move for the side to move</source>
        <translation>Suggérer un coup&#xa0;: un anneau vert marque un bon coup pour le camp qui doit jouer</translation>
    </message>
    <message>
        <source>Save Game: keep the game in a game record file</source>
        <translation>Enregistrer la partie&#xa0;: conserver la partie dans un fichier de partie</translation>
    </message>
    <message>
        <source>Open Game: open a game record file</source>
        <translation>Ouvrir une partie&#xa0;: ouvrir un fichier de partie</translation>
    </message>
    <message>
        <source>Quit: close the game</source>
        <translation>Quitter&#xa0;: fermer le jeu</translation>
    </message>
    <message>
        <source>Show Menu Bar: show or hide the menu bar</source>
        <translation>Afficher la barre de menus&#xa0;: afficher ou masquer la barre de menus</translation>
    </message>
    <message>
        <source>Handbook: how to play, in full</source>
        <translation>Manuel&#xa0;: comment jouer, en détail</translation>
    </message>
    <message>
        <source>Close the handbook or the list of keyboard shortcuts</source>
        <translation>Fermer le manuel ou la liste des raccourcis clavier</translation>
    </message>
    <message>
        <source>Go to the menu bar</source>
        <translation>Aller dans la barre de menus</translation>
    </message>
    <message>
        <source>Go to the menu bar: press Alt and let go of it</source>
        <translation>Aller dans la barre de menus&#xa0;: appuyer sur Alt et le relâcher</translation>
    </message>
    <message>
        <source>Open the game menu</source>
        <translation>Ouvrir le menu de jeu</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Sur le plateau</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Varnokel Keyboard Shortcuts</source>
        <translation>Raccourcis clavier de Varnokel</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>yellow spider</source>
        <translation>araignée jaune</translation>
    </message>
    <message>
        <source>red spider</source>
        <translation>araignée rouge</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>ligne %1, colonne %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A side of the game, as in &quot;Yellow to move&quot;.</extracomment>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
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
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Red at %1.</source>
        <translation>À partir de la prochaine partie, l&apos;ordinateur joue Rouge au niveau %1.</translation>
    </message>
    <message>
        <source>From the next game on, the computer plays Yellow at %1 and moves first.</source>
        <translation>À partir de la prochaine partie, l&apos;ordinateur joue Jaune au niveau %1 et joue le premier coup.</translation>
    </message>
    <message>
        <source>From the next game on, two people play at this window.</source>
        <translation>À partir de la prochaine partie, deux personnes jouent devant cette fenêtre.</translation>
    </message>
    <message>
        <source>Red %1 : Yellow %2.</source>
        <translation>Rouge %1&#xa0;: Jaune %2.</translation>
    </message>
    <message>
        <source>Yellow %1 : Red %2.</source>
        <translation>Jaune %1&#xa0;: Rouge %2.</translation>
    </message>
    <message>
        <source>%1 A draw against the computer (%2).</source>
        <translation>%1 Partie nulle contre l&apos;ordinateur (%2).</translation>
    </message>
    <message>
        <source>%1 The computer (%2) wins.</source>
        <translation>%1 L&apos;ordinateur (%2) gagne.</translation>
    </message>
    <message>
        <source>%1 You win against the computer (%2).</source>
        <translation>%1 Vous gagnez contre l&apos;ordinateur (%2).</translation>
    </message>
    <message>
        <source>WINNER:  The Red Spider !!!</source>
        <translation>VAINQUEUR&#xa0;:  l&apos;araignée rouge&#xa0;!!!</translation>
    </message>
    <message>
        <source>WINNER:  The Yellow Spider !!!</source>
        <translation>VAINQUEUR&#xa0;:  l&apos;araignée jaune&#xa0;!!!</translation>
    </message>
    <message>
        <source>The Match is A DRAW !!!</source>
        <translation>C&apos;est un MATCH NUL&#xa0;!!!</translation>
    </message>
    <message>
        <source> and the victorious winner is ... </source>
        <extracomment>The title of the result box, its leading and trailing space included.</extracomment>
        <translation> et le grand vainqueur est... </translation>
    </message>
    <message>
        <source> What an INCREDIBLE MATCH !!!</source>
        <extracomment>The title of the result box when the game is drawn, its leading space included.</extracomment>
        <translation> Quel match INCROYABLE&#xa0;!!!</translation>
    </message>
    <message>
        <source>next to move: %1</source>
        <translation>à jouer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>Varnokel games</source>
        <translation>Parties Varnokel</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2. It is still here, as it was.</source>
        <translation>La partie n&apos;a pas pu être enregistrée dans %1&#xa0;: %2. Elle est toujours là, telle quelle.</translation>
    </message>
    <message>
        <source>%1 could not be opened as a game: %2. The game on the board is as it was.</source>
        <translation>%1 n&apos;a pas pu être ouvert comme partie&#xa0;: %2. La partie sur le plateau reste telle quelle.</translation>
    </message>
    <message>
        <source>The clipboard holds no game to play: %1. The game on the board is as it was.</source>
        <translation>Le presse-papiers ne contient aucune partie à jouer&#xa0;: %1. La partie sur le plateau reste telle quelle.</translation>
    </message>
    <message>
        <source>its moves cannot be played</source>
        <translation>ses coups ne peuvent pas être joués</translation>
    </message>
    <message>
        <source>Replace the game in progress?</source>
        <translation>Remplacer la partie en cours&#xa0;?</translation>
    </message>
    <message>
        <source>The game on the board has not been saved; it is lost when another takes its place.</source>
        <translation>La partie sur le plateau n&apos;a pas été enregistrée&#xa0;; elle est perdue si une autre prend sa place.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Garder cette partie</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Game and moves</source>
        <translation>Partie et coups</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message numerus="yes">
        <source>%1. Yellow %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Jaune %2 (%n retournée)</numerusform>
            <numerusform>%1. Jaune %2 (%n retournées)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. Red %2 (turned %n)</source>
        <translation>
            <numerusform>%1. Rouge %2 (%n retournée)</numerusform>
            <numerusform>%1. Rouge %2 (%n retournées)</numerusform>
        </translation>
    </message>
    <message>
        <source>last move</source>
        <translation>dernier coup</translation>
    </message>
    <message>
        <source>turned by the last move</source>
        <translation>retournée par le dernier coup</translation>
    </message>
    <message>
        <source>suggested move</source>
        <translation>coup suggéré</translation>
    </message>
    <message>
        <source>last move: %1</source>
        <translation>dernier coup&#xa0;: %1</translation>
    </message>
    <message>
        <source>suggested move: %1</source>
        <translation>coup suggéré&#xa0;: %1</translation>
    </message>
    <message>
        <source>yellow score: %1</source>
        <translation>score de Jaune&#xa0;: %1</translation>
    </message>
    <message>
        <source>red score: %1</source>
        <translation>score de Rouge&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>window::BestPlayLine</name>
    <message>
        <source>Best play</source>
        <translation>Jeu parfait</translation>
    </message>
    <message numerus="yes">
        <source>With best play Yellow wins by %n</source>
        <translation>
            <numerusform>Avec un jeu parfait, Jaune gagne de %n araignée</numerusform>
            <numerusform>Avec un jeu parfait, Jaune gagne de %n araignées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With best play Red wins by %n</source>
        <translation>
            <numerusform>Avec un jeu parfait, Rouge gagne de %n araignée</numerusform>
            <numerusform>Avec un jeu parfait, Rouge gagne de %n araignées</numerusform>
        </translation>
    </message>
    <message>
        <source>With best play the game is a draw</source>
        <translation>Avec un jeu parfait, la partie est nulle</translation>
    </message>
    <message>
        <source>Best play is worked out from %1 empty cells on</source>
        <translation>Le jeu parfait se calcule dès qu&apos;il reste %1 cases vides</translation>
    </message>
</context>
<context>
    <name>window::GameActions</name>
    <message>
        <source>The Computer Plays &amp;Red</source>
        <translation>L&apos;ordinateur joue &amp;Rouge</translation>
    </message>
    <message>
        <source>The Computer Plays &amp;Yellow</source>
        <translation>L&apos;ordinateur joue &amp;Jaune</translation>
    </message>
    <message>
        <source>&amp;Another Person</source>
        <translation>Une &amp;autre personne</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>A computer that overlooks good moves now and then: beatable by a beginner</source>
        <translation>Un ordinateur qui laisse passer de bons coups de temps en temps&#xa0;: un débutant peut le battre</translation>
    </message>
    <message>
        <source>A computer that looks two moves ahead and sometimes settles for less</source>
        <translation>Un ordinateur qui calcule deux coups à l&apos;avance et se contente parfois de moins</translation>
    </message>
    <message>
        <source>The computer at its strongest, exact in the last moves of a game</source>
        <translation>L&apos;ordinateur au meilleur de sa forme, sans erreur dans les derniers coups d&apos;une partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Clear the board and start again, Yellow to move</source>
        <translation>Vider le plateau et recommencer, Jaune joue le premier</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Take back your last move (against the computer, its reply too)</source>
        <translation>Annuler votre dernier coup (contre l&apos;ordinateur, sa réponse aussi)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refaire</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Rejouer le coup annulé</translation>
    </message>
    <message>
        <source>S&amp;uggest a Move</source>
        <translation>&amp;Suggérer un coup</translation>
    </message>
    <message>
        <source>Ring a good move for the side to move in green</source>
        <translation>Entourer d&apos;un anneau vert un bon coup pour le camp qui doit jouer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Fermer le jeu</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>&amp;Enregistrer la partie...</translation>
    </message>
    <message>
        <source>Keep the game in a file, to open or share later</source>
        <translation>Conserver la partie dans un fichier, pour l&apos;ouvrir ou la partager plus tard</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>&amp;Ouvrir une partie...</translation>
    </message>
    <message>
        <source>Open a game kept in a file, at its last position</source>
        <translation>Ouvrir une partie conservée dans un fichier, à sa dernière position</translation>
    </message>
    <message>
        <source>&amp;Copy Moves</source>
        <translation>&amp;Copier les coups</translation>
    </message>
    <message>
        <source>Put the game&apos;s moves on the clipboard as text</source>
        <translation>Placer les coups de la partie dans le presse-papiers, sous forme de texte</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>Co&amp;ller les coups</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard, a move list or a whole game record</source>
        <translation>Jouer les coups du presse-papiers, une liste de coups ou un fichier de partie complet</translation>
    </message>
    <message>
        <source>Varnokel &amp;Handbook</source>
        <translation>&amp;Manuel de Varnokel</translation>
    </message>
    <message>
        <source>How to play: the rules, the keys, the computer, records and settings</source>
        <translation>Comment jouer&#xa0;: les règles, les touches, l&apos;ordinateur, les fichiers de partie et les réglages</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>Every key of the game in one table</source>
        <translation>Toutes les touches du jeu dans un seul tableau</translation>
    </message>
    <message>
        <source>&amp;About Varnokel</source>
        <translation>À &amp;propos de Varnokel</translation>
    </message>
    <message>
        <source>The game&apos;s version and licence</source>
        <translation>La version et la licence du jeu</translation>
    </message>
    <message>
        <source>Game Menu</source>
        <translation>Menu de jeu</translation>
    </message>
    <message>
        <source>&amp;Animate Turning Spiders</source>
        <translation>&amp;Animer les araignées retournées</translation>
    </message>
    <message>
        <source>Let the spiders a move turns turn briefly, so that you see what changed</source>
        <translation>Montrer brièvement le retournement des araignées à chaque coup, pour voir ce qui a changé</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <translation>&amp;Marquer le dernier coup</translation>
    </message>
    <message>
        <source>Mark the last move and the spiders it turned until the next move</source>
        <translation>Marquer le dernier coup et les araignées qu&apos;il a retournées jusqu&apos;au coup suivant</translation>
    </message>
    <message>
        <source>Show Scores &amp;During the Game</source>
        <translation>Afficher le &amp;score pendant la partie</translation>
    </message>
    <message>
        <source>Count the spiders after every move, not only at the end</source>
        <translation>Compter les araignées après chaque coup, pas seulement à la fin</translation>
    </message>
    <message>
        <source>Move &amp;List</source>
        <translation>&amp;Liste des coups</translation>
    </message>
    <message>
        <source>List the game&apos;s moves beside the board; choose one to see its position</source>
        <translation>Lister les coups de la partie à côté du plateau&#xa0;; choisissez-en un pour voir sa position</translation>
    </message>
    <message>
        <source>Show Menu &amp;Bar</source>
        <translation>Afficher la &amp;barre de menus</translation>
    </message>
    <message>
        <source>Show or hide the menu bar; Ctrl+M brings it back</source>
        <translation>Afficher ou masquer la barre de menus&#xa0;; Ctrl+M la fait réapparaître</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>A&amp;dversaire</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Menu de jeu</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu bar title; its access key must not be the one of the window&apos;s Start Game button.</extracomment>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Start a new game now?</source>
        <translation>Commencer une nouvelle partie maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>%1 If you keep playing this game, it goes on as it is.</source>
        <translation>%1 Si vous continuez cette partie, elle se poursuit telle quelle.</translation>
    </message>
    <message>
        <source>&amp;Keep This Game</source>
        <translation>&amp;Garder cette partie</translation>
    </message>
    <message>
        <source>Start &amp;New Game</source>
        <translation>Commencer une &amp;nouvelle partie</translation>
    </message>
    <message>
        <source>Show B&amp;est Play</source>
        <translation>Afficher le jeu &amp;parfait</translation>
    </message>
    <message>
        <source>Say below the board how the game ends with best play, from %1 empty cells on</source>
        <translation>Indiquer sous le plateau comment la partie se termine avec un jeu parfait, dès qu&apos;il reste %1 cases vides</translation>
    </message>
    <message>
        <source>&amp;Analyse Game</source>
        <translation>Analyser la &amp;partie</translation>
    </message>
    <message>
        <source>Work out what every move of the game was worth, and show the costliest</source>
        <translation>Calculer ce que valait chaque coup de la partie et montrer les plus coûteux</translation>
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
        <translation>&amp;Analyser cette partie</translation>
    </message>
</context>
<context>
    <name>window::GameStatus</name>
    <message>
        <source>Yellow to move.</source>
        <translation>Au tour de Jaune.</translation>
    </message>
    <message>
        <source>Red to move.</source>
        <translation>Au tour de Rouge.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, a draw.</source>
        <translation>Partie terminée&#xa0;: Jaune %1, Rouge %2, partie nulle.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Yellow wins.</source>
        <translation>Partie terminée&#xa0;: Jaune %1, Rouge %2, Jaune gagne.</translation>
    </message>
    <message>
        <source>Game over: Yellow %1, Red %2, Red wins.</source>
        <translation>Partie terminée&#xa0;: Jaune %1, Rouge %2, Rouge gagne.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned no red spiders.</source>
        <translation>Jaune en %1 n&apos;a retourné aucune araignée rouge.</translation>
    </message>
    <message>
        <source>Yellow at %1 turned 1 red spider.</source>
        <translation>Jaune en %1 a retourné 1 araignée rouge.</translation>
    </message>
    <message numerus="yes">
        <source>Yellow at %1 turned %n red spiders.</source>
        <translation>
            <numerusform>Jaune en %1 a retourné %n araignée rouge.</numerusform>
            <numerusform>Jaune en %1 a retourné %n araignées rouges.</numerusform>
        </translation>
    </message>
    <message>
        <source>Red at %1 turned no yellow spiders.</source>
        <translation>Rouge en %1 n&apos;a retourné aucune araignée jaune.</translation>
    </message>
    <message>
        <source>Red at %1 turned 1 yellow spider.</source>
        <translation>Rouge en %1 a retourné 1 araignée jaune.</translation>
    </message>
    <message numerus="yes">
        <source>Red at %1 turned %n yellow spiders.</source>
        <translation>
            <numerusform>Rouge en %1 a retourné %n araignée jaune.</numerusform>
            <numerusform>Rouge en %1 a retourné %n araignées jaunes.</numerusform>
        </translation>
    </message>
    <message>
        <source>No moves made.</source>
        <translation>Aucun coup joué.</translation>
    </message>
    <message>
        <source>1 move made.</source>
        <translation>1 coup joué.</translation>
    </message>
    <message numerus="yes">
        <source>%n moves made.</source>
        <translation>
            <numerusform>%n coup joué.</numerusform>
            <numerusform>%n coups joués.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
    </message>
</context>
<context>
    <name>window::MainWindow</name>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
</context>
</TS>

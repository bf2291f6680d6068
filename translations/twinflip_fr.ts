<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>Careware:</source>
        <translation>Careware&#xa0;:</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licence&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <comment>The About box&apos;s title: %1 is the program&apos;s name</comment>
        <translation>%1 - À propos</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>%1 Version %2.%3.%4 (32bit)</source>
        <comment>%1 is the program&apos;s name, %2.%3.%4 its version</comment>
        <translation>%1 version %2.%3.%4 (32 bits)</translation>
    </message>
    <message>
        <source>I&apos;m sure you&apos;ve heard of the shareware concept, where the author of a program for his or her hard work requests that you send them a payment.  With this program I would like to introduce you to the concept of Careware.  If you plan to keep and/or use this program, Twinflip, then you are asked to donate $5 to someone much less fortunate than yourself.</source>
        <translation>Vous connaissez sûrement le principe du shareware, où l&apos;auteur d&apos;un programme vous demande de lui envoyer un paiement pour son travail. Avec ce programme, j&apos;aimerais vous faire découvrir le principe du careware. Si vous comptez garder et/ou utiliser ce programme, Twinflip, il vous est demandé de donner 5 dollars à une personne bien moins favorisée que vous.</translation>
    </message>
    <message>
        <source>Permission is granted, free of charge, to any person who obtains a copy of Twinflip to use it, copy it and run it on any number of computers, for private or any other lawful purpose, subject to the conditions that follow.</source>
        <translation>Toute personne qui obtient une copie de Twinflip est autorisée, gratuitement, à l&apos;utiliser, à le copier et à l&apos;exécuter sur un nombre quelconque d&apos;ordinateurs, à des fins privées ou à toute autre fin licite, aux conditions qui suivent.</translation>
    </message>
    <message>
        <source>Twinflip is to be used and passed on only as a whole and unchanged: its program, its help file and this notice belong together. Its name, its author&apos;s credit and this licence may not be removed or altered, and the program may not be sold or offered as a part of anything that is sold.</source>
        <translation>Twinflip ne peut être utilisé et transmis que dans son intégralité et sans modification : le programme, son fichier d&apos;aide et la présente notice forment un tout. Son nom, la mention de son auteur et la présente licence ne peuvent être ni supprimés ni modifiés, et le programme ne peut être ni vendu ni proposé comme élément de quoi que ce soit qui se vend.</translation>
    </message>
    <message>
        <source>Twinflip is provided &quot;as is&quot;, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. The whole risk as to its quality and performance lies with you.</source>
        <translation>Twinflip est fourni « tel quel », sans garantie d&apos;aucune sorte, expresse ou implicite, y compris, sans s&apos;y limiter, les garanties de qualité marchande, d&apos;adéquation à un usage particulier et d&apos;absence de contrefaçon. L&apos;intégralité du risque quant à sa qualité et à ses performances vous incombe.</translation>
    </message>
    <message>
        <source>In no event shall the author or any other party who passes Twinflip on be liable for any claim, damages or other liability, whether direct, indirect, incidental or consequential, arising from the use of the program or from the inability to use it, even if advised of the possibility of such damages.</source>
        <translation>En aucun cas l&apos;auteur, ni toute autre personne qui transmet Twinflip, ne saurait être tenu responsable de toute réclamation, de tout dommage ou de toute autre responsabilité, de nature directe, indirecte, accessoire ou consécutive, découlant de l&apos;utilisation du programme ou de l&apos;impossibilité de l&apos;utiliser, même s&apos;il a été informé de la possibilité de tels dommages.</translation>
    </message>
    <message>
        <source>You may give copies of Twinflip to others and make it available for download, on any medium, provided that no fee is charged beyond the cost of the medium itself and that every copy carries this licence in full.</source>
        <translation>Vous pouvez donner des copies de Twinflip à d&apos;autres personnes et le proposer au téléchargement, sur tout support, à condition de ne demander aucune somme au-delà du coût du support lui-même et que chaque copie comporte la présente licence dans son intégralité.</translation>
    </message>
    <message>
        <source>Twinflip uses the Qt toolkit, Copyright (C) The Qt Company Ltd. and other contributors, which is used and redistributed under the terms of the GNU Lesser General Public License version 3 (LGPL v3); its source code is available from The Qt Company and from the distribution that supplies it. Qt and the Qt logo are trademarks of The Qt Company Ltd. and/or its subsidiaries.</source>
        <translation>Twinflip utilise la bibliothèque Qt, Copyright (C) The Qt Company Ltd. et d&apos;autres contributeurs, utilisée et redistribuée selon les termes de la GNU Lesser General Public License version 3 (LGPL v3) ; son code source est disponible auprès de The Qt Company et de la distribution qui la fournit. Qt et le logo Qt sont des marques commerciales de The Qt Company Ltd. et/ou de ses filiales.</translation>
    </message>
    <message>
        <source>Twinflip is careware. If it has given you some pleasant hours, please think of someone who is having a hard time, and do something kind for them: a donation, an hour of your time, or a helping hand. That is all the payment this program asks for.</source>
        <translation>Twinflip est un careware. S&apos;il vous a fait passer quelques heures agréables, pensez à une personne qui traverse une période difficile et faites pour elle quelque chose de bien : un don, une heure de votre temps ou un coup de main. C&apos;est le seul paiement que ce programme demande.</translation>
    </message>
</context>
<context>
    <name>BackDesigns</name>
    <message>
        <source>Cross Hatch</source>
        <translation>Hachures croisées</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Tressage</translation>
    </message>
    <message>
        <source>Tweed</source>
        <translation>Tweed</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Vine of the Night</source>
        <translation>Liane de nuit</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>Liane de jour</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>Quatre poissons</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>Trois poissons</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Coquillage</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Île</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>Poignée de cartes</translation>
    </message>
    <message>
        <source>The &apos;O&apos;</source>
        <translation>Le «&#xa0;O&#xa0;»</translation>
    </message>
</context>
<context>
    <name>BackGridKeys</name>
    <message>
        <source>Card back designs</source>
        <translation>Motifs du dos des cartes</translation>
    </message>
    <message>
        <source>Use the arrow keys to choose a design</source>
        <translation>Choisissez un motif avec les touches fléchées</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>Ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>as</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>six</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>valets</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>dames</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>rois</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (&quot;Queen&quot;), %2 its suit (&quot;Hearts&quot;)</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>What a card lying with its back up shows, said after its place</extracomment>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>Row %1, card %2, %3</source>
        <extracomment>A card on the table as a screen reader says it: %1 its row, %2 its place in the row, %3 its name or &quot;face down&quot;</extracomment>
        <translation>Rangée %1, carte %2, %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Twinflip, a memory card game for two players, persons or the computer.
Started without arguments, it opens the game window.</source>
        <translation>Twinflip, un jeu de mémoire avec des cartes pour deux joueurs, humains ou ordinateur.
Lancé sans argument, il ouvre la fenêtre du jeu.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
</context>
<context>
    <name>GameAnnouncer</name>
    <message>
        <source>%1.</source>
        <comment>Ends a spoken sentence</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The frame moves to %1.</source>
        <comment>Said when the card under the keyboard frame was taken: %1 is the frame&apos;s new place</comment>
        <translation>Le cadre passe à la %1.</translation>
    </message>
    <message>
        <source>%1 turns up the %2, row %3, card %4</source>
        <comment>%1 is a player&apos;s name, %2 a card&apos;s name, %3 and %4 its place</comment>
        <translation>%1 retourne&#xa0;: %2, rangée %3, carte %4</translation>
    </message>
    <message>
        <source>A pair: %1 takes the %2 and has %3</source>
        <comment>%1 is a player&apos;s name, %2 a rank in the plural (&quot;Queens&quot;), %3 the player&apos;s points</comment>
        <translation>Une paire&#xa0;: %1 prend les %2 et a %3 points</translation>
    </message>
    <message>
        <source>No pair: %1</source>
        <comment>%1 says whose turn it is now</comment>
        <translation>Pas de paire. %1</translation>
    </message>
    <message>
        <source>New deal: %1</source>
        <comment>%1 says whose turn it is</comment>
        <translation>Nouvelle donne. %1</translation>
    </message>
    <message>
        <source>%1 wins, %2 to %3</source>
        <comment>%1 is the winner&apos;s name, %2 the winner&apos;s points, %3 the other player&apos;s</comment>
        <translation>%1 gagne %2 à %3</translation>
    </message>
    <message>
        <source>A tie, %1 each</source>
        <comment>%1 is the points each player has</comment>
        <translation>Égalité, %1 partout</translation>
    </message>
    <message>
        <source>The frame is on %1</source>
        <comment>%1 is the place of the card under the keyboard frame</comment>
        <translation>Le cadre est sur la %1</translation>
    </message>
    <message>
        <source>%1 has %2, %3 has %4</source>
        <comment>The scores: %1 and %3 are the players&apos; names, %2 and %4 their points</comment>
        <translation>%1 a %2, %3 a %4</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n pair(s) left</source>
        <comment>%1 says whose turn it is; %n counts the pairs still on the table</comment>
        <translation>
            <numerusform>%1, il reste %n paire</numerusform>
            <numerusform>%1, il reste %n paires</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1, card %2, %3</source>
        <comment>A card&apos;s place inside a sentence: %1 its row, %2 its place in the row, %3 its name or &quot;face down&quot;</comment>
        <translation>rangée %1, carte %2, %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <comment>%1 is the name of the player who plays now</comment>
        <translation>À %1 de jouer</translation>
    </message>
    <message>
        <source>Press F2 for another game</source>
        <translation>Appuyez sur F2 pour une autre partie</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About Twinflip</source>
        <translation>À &amp;propos de Twinflip</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Twinflip Help</source>
        <translation>Aide de Twinflip</translation>
    </message>
    <message>
        <source>is not a regular file, so it is not shown</source>
        <translation>n&apos;est pas un fichier ordinaire ; il n&apos;est donc pas affiché</translation>
    </message>
    <message>
        <source>is larger than %1 MiB, more than a help page can be, so it is not shown</source>
        <translation>dépasse %1 Mio, ce qui est trop pour une page d&apos;aide ; il n&apos;est donc pas affiché</translation>
    </message>
    <message>
        <source>is outside the help&apos;s folder, so it is not shown</source>
        <translation>se trouve hors du dossier de l&apos;aide ; il n&apos;est donc pas affiché</translation>
    </message>
    <message>
        <source>could not be read (%1)</source>
        <comment>%1 is the system&apos;s reason</comment>
        <translation>n&apos;a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>The help file could not be found.

It should be at:
%1</source>
        <translation>Le fichier d&apos;aide est introuvable.

Il devrait se trouver ici :
%1</translation>
    </message>
    <message>
        <source>This page could not be found.

It should be at:
%1</source>
        <translation>Cette page est introuvable.

Elle devrait se trouver ici :
%1</translation>
    </message>
    <message>
        <source>%1 %2.

It is at:
%3</source>
        <extracomment>%1 is &quot;The help file&quot; or &quot;This page&quot;, %2 why it is not shown, %3 where it is</extracomment>
        <translation>%1 %2.

Il se trouve ici :
%3</translation>
    </message>
    <message>
        <source>The help file</source>
        <translation>Le fichier d&apos;aide</translation>
    </message>
    <message>
        <source>This page</source>
        <translation>Le fichier de cette page</translation>
    </message>
</context>
<context>
    <name>OpenDisplay</name>
    <message>
        <source>window-system platform &quot;%1&quot; could not be started</source>
        <translation>impossible de démarrer la plateforme de fenêtrage « %1 »</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from -display)</source>
        <translation>affichage X « %1 » (indiqué par -display)</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from DISPLAY)</source>
        <translation>affichage X « %1 » (indiqué par DISPLAY)</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>twinflip: no display could be opened: %1</source>
        <translation>twinflip : aucun affichage n&apos;a pu être ouvert : %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Twinflip - Options</source>
        <translation>Twinflip - Options</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>Délais</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>En quittant</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Remeber Options on Exit</source>
        <comment>Remember the options when the game ends</comment>
        <translation>Mémoriser les options en quittant</translation>
    </message>
    <message>
        <source>Person</source>
        <comment>A player who is a person, not the computer</comment>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>A player played by the computer</comment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Novice</source>
        <comment>The lowest skill of the computer</comment>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>The highest skill of the computer</comment>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>Délais en secondes</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <comment>How long a pair stays up before it is taken</comment>
        <translation>Quand il y a une paire</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <comment>How long two different cards stay up before they turn back</comment>
        <translation>Quand il n&apos;y a pas de paire</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <comment>The pause between the computer&apos;s first and second card</comment>
        <translation>Entre deux cartes de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <comment>The pause before two computers start the next game</comment>
        <translation>Entre deux parties de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>In seconds, from %1 to %2</source>
        <translation>En secondes, de %1 à %2</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>%1&apos;s name</source>
        <translation>Nom de %1</translation>
    </message>
    <message>
        <source>From %1 (%2) to %3 (%4)</source>
        <translation>De %1 (%2) à %3 (%4)</translation>
    </message>
    <message>
        <source>%1&apos;s skill</source>
        <translation>Niveau de %1</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player One</source>
        <extracomment>The name a player has until one is typed in</extracomment>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Joueur 2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate as RTL for a language written from right to left, LTR for any other</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Twinflip: the settings file %1 could not be read whole; it is kept as %2 and rewritten</source>
        <translation>Twinflip : le fichier de réglages %1 n&apos;a pas pu être lu en entier ; il est conservé sous le nom %2 et réécrit</translation>
    </message>
    <message>
        <source>Twinflip: the settings file %1 could not be read whole, nor kept as %2; it is left as it is</source>
        <translation>Twinflip : le fichier de réglages %1 n&apos;a pu être ni lu en entier, ni conservé sous le nom %2 ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>Twinflip: %1 is not a regular file; the game plays on the defaults and leaves it alone</source>
        <translation>Twinflip : %1 n&apos;est pas un fichier ordinaire ; le jeu utilise les réglages par défaut et n&apos;y touche pas</translation>
    </message>
    <message>
        <source>Twinflip: cannot write the settings file %1: %2</source>
        <comment>%1 is the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Twinflip : impossible d&apos;écrire le fichier de réglages %1 : %2</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>%1 : %2</source>
        <comment>A player&apos;s score in the status bar: %1 is the player&apos;s name, %2 the points</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1&apos;s Turn</source>
        <comment>The status bar during a game: %1 is the name of the player who plays now</comment>
        <translation>À %1 de jouer</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>Appuyez sur [F2] pour jouer une autre partie.</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <comment>The banner over the table when a game ends with equal scores</comment>
        <translation>Égalité !</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>The banner&apos;s first line when a game has a winner</comment>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>%1 Wins!</source>
        <comment>The banner&apos;s second line: %1 is the winner&apos;s name</comment>
        <translation>%1 gagne !</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Table</source>
        <comment>The accessible name of the area where the cards lie</comment>
        <translation>Table</translation>
    </message>
</context>
</TS>

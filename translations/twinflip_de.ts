<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Careware:</source>
        <translation>Careware:</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Lizenz:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <comment>The About box&apos;s title: %1 is the program&apos;s name</comment>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>%1 Version %2.%3.%4 (32bit)</source>
        <comment>%1 is the program&apos;s name, %2.%3.%4 its version</comment>
        <translation>%1 Version %2.%3.%4 (32 Bit)</translation>
    </message>
    <message>
        <source>I&apos;m sure you&apos;ve heard of the shareware concept, where the author of a program for his or her hard work requests that you send them a payment.  With this program I would like to introduce you to the concept of Careware.  If you plan to keep and/or use this program, Twinflip, then you are asked to donate $5 to someone much less fortunate than yourself.</source>
        <translation>Sicher haben Sie schon vom Shareware-Prinzip gehört, bei dem der Autor oder die Autorin eines Programms Sie für die viele Arbeit um eine Zahlung bittet.  Mit diesem Programm möchte ich Ihnen das Prinzip Careware vorstellen.  Wenn Sie dieses Programm, Twinflip, behalten und/oder benutzen möchten, werden Sie gebeten, 5 Dollar an jemanden zu spenden, dem es viel schlechter geht als Ihnen.</translation>
    </message>
    <message>
        <source>Permission is granted, free of charge, to any person who obtains a copy of Twinflip to use it, copy it and run it on any number of computers, for private or any other lawful purpose, subject to the conditions that follow.</source>
        <translation>Jeder Person, die eine Kopie von Twinflip erhält, wird unentgeltlich gestattet, das Programm zu privaten oder beliebigen anderen rechtmäßigen Zwecken zu benutzen, zu kopieren und auf beliebig vielen Computern auszuführen, unter den folgenden Bedingungen.</translation>
    </message>
    <message>
        <source>Twinflip is to be used and passed on only as a whole and unchanged: its program, its help file and this notice belong together. Its name, its author&apos;s credit and this licence may not be removed or altered, and the program may not be sold or offered as a part of anything that is sold.</source>
        <translation>Twinflip darf nur vollständig und unverändert benutzt und weitergegeben werden: Das Programm, seine Hilfedatei und dieser Hinweis gehören zusammen. Sein Name, die Nennung seines Autors und diese Lizenz dürfen weder entfernt noch verändert werden, und das Programm darf weder verkauft noch als Teil von etwas angeboten werden, das verkauft wird.</translation>
    </message>
    <message>
        <source>Twinflip is provided &quot;as is&quot;, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. The whole risk as to its quality and performance lies with you.</source>
        <translation>Twinflip wird „wie besehen“ bereitgestellt, ohne jede ausdrückliche oder stillschweigende Garantie, einschließlich, aber nicht beschränkt auf die Garantie der Marktgängigkeit, der Eignung für einen bestimmten Zweck und der Nichtverletzung von Rechten Dritter. Das gesamte Risiko hinsichtlich seiner Qualität und Leistung liegt bei Ihnen.</translation>
    </message>
    <message>
        <source>In no event shall the author or any other party who passes Twinflip on be liable for any claim, damages or other liability, whether direct, indirect, incidental or consequential, arising from the use of the program or from the inability to use it, even if advised of the possibility of such damages.</source>
        <translation>In keinem Fall haften der Autor oder andere, die Twinflip weitergeben, für Ansprüche, Schäden oder sonstige Verbindlichkeiten, ob direkt, indirekt, beiläufig oder als Folge entstanden, die aus der Benutzung des Programms oder aus der Unmöglichkeit, es zu benutzen, hervorgehen, selbst wenn sie auf die Möglichkeit solcher Schäden hingewiesen wurden.</translation>
    </message>
    <message>
        <source>You may give copies of Twinflip to others and make it available for download, on any medium, provided that no fee is charged beyond the cost of the medium itself and that every copy carries this licence in full.</source>
        <translation>Sie dürfen Kopien von Twinflip auf jedem Medium an andere weitergeben und zum Herunterladen bereitstellen, sofern dafür keine Gebühr verlangt wird, die über die Kosten des Mediums selbst hinausgeht, und jede Kopie diese Lizenz vollständig enthält.</translation>
    </message>
    <message>
        <source>Twinflip uses the Qt toolkit, Copyright (C) The Qt Company Ltd. and other contributors, which is used and redistributed under the terms of the GNU Lesser General Public License version 3 (LGPL v3); its source code is available from The Qt Company and from the distribution that supplies it. Qt and the Qt logo are trademarks of The Qt Company Ltd. and/or its subsidiaries.</source>
        <translation>Twinflip verwendet das Qt-Toolkit, Copyright (C) The Qt Company Ltd. und andere Mitwirkende, das unter den Bedingungen der GNU Lesser General Public License Version 3 (LGPL v3) verwendet und weitergegeben wird; sein Quellcode ist bei The Qt Company und bei der Distribution erhältlich, die es bereitstellt. Qt und das Qt-Logo sind Marken von The Qt Company Ltd. und/oder ihren Tochtergesellschaften.</translation>
    </message>
    <message>
        <source>Twinflip is careware. If it has given you some pleasant hours, please think of someone who is having a hard time, and do something kind for them: a donation, an hour of your time, or a helping hand. That is all the payment this program asks for.</source>
        <translation>Twinflip ist Careware. Wenn es Ihnen ein paar angenehme Stunden beschert hat, denken Sie bitte an jemanden, der es gerade schwer hat, und tun Sie ihm etwas Gutes: eine Spende, eine Stunde Ihrer Zeit oder eine helfende Hand. Mehr Bezahlung verlangt dieses Programm nicht.</translation>
    </message>
</context>
<context>
    <name>BackDesigns</name>
    <message>
        <source>Cross Hatch</source>
        <translation>Kreuzschraffur</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Geflecht</translation>
    </message>
    <message>
        <source>Tweed</source>
        <translation>Tweed</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Roboter</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Vine of the Night</source>
        <translation>Ranke der Nacht</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>Ranke des Tages</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>Vier Fische</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>Drei Fische</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Muschel</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>Eine Handvoll Karten</translation>
    </message>
    <message>
        <source>The &apos;O&apos;</source>
        <translation>Das „O“</translation>
    </message>
</context>
<context>
    <name>BackGridKeys</name>
    <message>
        <source>Card back designs</source>
        <translation>Rückseitenmotive</translation>
    </message>
    <message>
        <source>Use the arrow keys to choose a design</source>
        <translation>Wählen Sie mit den Pfeiltasten ein Motiv</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweien</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreien</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vieren</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfen</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechsen</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Siebenen</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>Achten</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Neunen</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Zehnen</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Buben</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (&quot;Queen&quot;), %2 its suit (&quot;Hearts&quot;)</extracomment>
        <translation>%2-%1</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>What a card lying with its back up shows, said after its place</extracomment>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Row %1, card %2, %3</source>
        <extracomment>A card on the table as a screen reader says it: %1 its row, %2 its place in the row, %3 its name or &quot;face down&quot;</extracomment>
        <translation>Reihe %1, Karte %2, %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Twinflip, a memory card game for two players, persons or the computer.
Started without arguments, it opens the game window.</source>
        <translation>Twinflip, ein Gedächtnis-Kartenspiel für zwei Spieler, Personen oder den Computer.
Ohne Argumente gestartet, öffnet es das Spielfenster.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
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
        <translation>Der Rahmen springt auf %1.</translation>
    </message>
    <message>
        <source>%1 turns up the %2, row %3, card %4</source>
        <comment>%1 is a player&apos;s name, %2 a card&apos;s name, %3 and %4 its place</comment>
        <translation>%1 deckt auf: %2, Reihe %3, Karte %4</translation>
    </message>
    <message>
        <source>A pair: %1 takes the %2 and has %3</source>
        <comment>%1 is a player&apos;s name, %2 a rank in the plural (&quot;Queens&quot;), %3 the player&apos;s points</comment>
        <translation>Ein Paar: %1 nimmt die %2 und hat %3 Punkte</translation>
    </message>
    <message>
        <source>No pair: %1</source>
        <comment>%1 says whose turn it is now</comment>
        <translation>Kein Paar: %1</translation>
    </message>
    <message>
        <source>New deal: %1</source>
        <comment>%1 says whose turn it is</comment>
        <translation>Neu ausgeteilt: %1</translation>
    </message>
    <message>
        <source>%1 wins, %2 to %3</source>
        <comment>%1 is the winner&apos;s name, %2 the winner&apos;s points, %3 the other player&apos;s</comment>
        <translation>%1 gewinnt, %2 zu %3</translation>
    </message>
    <message>
        <source>A tie, %1 each</source>
        <comment>%1 is the points each player has</comment>
        <translation>Unentschieden, je %1 Punkte</translation>
    </message>
    <message>
        <source>The frame is on %1</source>
        <comment>%1 is the place of the card under the keyboard frame</comment>
        <translation>Der Rahmen steht auf %1</translation>
    </message>
    <message>
        <source>%1 has %2, %3 has %4</source>
        <comment>The scores: %1 and %3 are the players&apos; names, %2 and %4 their points</comment>
        <translation>%1 hat %2, %3 hat %4</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n pair(s) left</source>
        <comment>%1 says whose turn it is; %n counts the pairs still on the table</comment>
        <translation>
            <numerusform>%1, noch %n Paar übrig</numerusform>
            <numerusform>%1, noch %n Paare übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1, card %2, %3</source>
        <comment>A card&apos;s place inside a sentence: %1 its row, %2 its place in the row, %3 its name or &quot;face down&quot;</comment>
        <translation>Reihe %1, Karte %2, %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <comment>%1 is the name of the player who plays now</comment>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>Press F2 for another game</source>
        <translation>Drücken Sie F2 für eine neue Partie</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Austeilen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Hilfe&amp;themen</translation>
    </message>
    <message>
        <source>&amp;About Twinflip</source>
        <translation>Ü&amp;ber Twinflip</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Twinflip Help</source>
        <translation>Twinflip-Hilfe</translation>
    </message>
    <message>
        <source>is not a regular file, so it is not shown</source>
        <translation>ist keine reguläre Datei und wird daher nicht angezeigt</translation>
    </message>
    <message>
        <source>is larger than %1 MiB, more than a help page can be, so it is not shown</source>
        <translation>ist mit über %1 MiB größer, als eine Hilfeseite sein kann, und wird daher nicht angezeigt</translation>
    </message>
    <message>
        <source>is outside the help&apos;s folder, so it is not shown</source>
        <translation>liegt außerhalb des Ordners der Hilfe und wird daher nicht angezeigt</translation>
    </message>
    <message>
        <source>could not be read (%1)</source>
        <comment>%1 is the system&apos;s reason</comment>
        <translation>konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>The help file could not be found.

It should be at:
%1</source>
        <translation>Die Hilfedatei wurde nicht gefunden.

Sie sollte sich hier befinden:
%1</translation>
    </message>
    <message>
        <source>This page could not be found.

It should be at:
%1</source>
        <translation>Diese Seite wurde nicht gefunden.

Sie sollte sich hier befinden:
%1</translation>
    </message>
    <message>
        <source>%1 %2.

It is at:
%3</source>
        <extracomment>%1 is &quot;The help file&quot; or &quot;This page&quot;, %2 why it is not shown, %3 where it is</extracomment>
        <translation>%1 %2.

Sie befindet sich hier:
%3</translation>
    </message>
    <message>
        <source>The help file</source>
        <translation>Die Hilfedatei</translation>
    </message>
    <message>
        <source>This page</source>
        <translation>Diese Seite</translation>
    </message>
</context>
<context>
    <name>OpenDisplay</name>
    <message>
        <source>window-system platform &quot;%1&quot; could not be started</source>
        <translation>Fenstersystem-Plattform „%1“ konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from -display)</source>
        <translation>X-Display „%1“ (aus -display)</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from DISPLAY)</source>
        <translation>X-Display „%1“ (aus DISPLAY)</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>twinflip: no display could be opened: %1</source>
        <translation>twinflip: Es konnte kein Display geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Twinflip - Options</source>
        <translation>Twinflip – Optionen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>Wartezeiten</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>Beim Beenden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Spieler Eins</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Spieler Zwei</translation>
    </message>
    <message>
        <source>Remeber Options on Exit</source>
        <comment>Remember the options when the game ends</comment>
        <translation>Optionen beim Beenden speichern</translation>
    </message>
    <message>
        <source>Person</source>
        <comment>A player who is a person, not the computer</comment>
        <translation>Person</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>A player played by the computer</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Novice</source>
        <comment>The lowest skill of the computer</comment>
        <translation>Laie</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>The highest skill of the computer</comment>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>Wartezeit in Sekunden</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <comment>How long a pair stays up before it is taken</comment>
        <translation>Bei einem Paar</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <comment>How long two different cards stay up before they turn back</comment>
        <translation>Bei keinem Paar</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <comment>The pause between the computer&apos;s first and second card</comment>
        <translation>Zwischen den Karten des Computers</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <comment>The pause before two computers start the next game</comment>
        <translation>Zwischen Computerpartien</translation>
    </message>
    <message>
        <source>In seconds, from %1 to %2</source>
        <translation>In Sekunden, von %1 bis %2</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>%1&apos;s name</source>
        <translation>Name von %1</translation>
    </message>
    <message>
        <source>From %1 (%2) to %3 (%4)</source>
        <translation>Von %1 (%2) bis %3 (%4)</translation>
    </message>
    <message>
        <source>%1&apos;s skill</source>
        <translation>Spielstärke von %1</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player One</source>
        <extracomment>The name a player has until one is typed in</extracomment>
        <translation>Spieler Eins</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Spieler Zwei</translation>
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
        <translation>Twinflip: Die Einstellungsdatei %1 konnte nicht vollständig gelesen werden; sie wird als %2 aufbewahrt und neu geschrieben</translation>
    </message>
    <message>
        <source>Twinflip: the settings file %1 could not be read whole, nor kept as %2; it is left as it is</source>
        <translation>Twinflip: Die Einstellungsdatei %1 konnte weder vollständig gelesen noch als %2 aufbewahrt werden; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>Twinflip: %1 is not a regular file; the game plays on the defaults and leaves it alone</source>
        <translation>Twinflip: %1 ist keine reguläre Datei; das Spiel läuft mit den Standardoptionen und lässt sie unverändert</translation>
    </message>
    <message>
        <source>Twinflip: cannot write the settings file %1: %2</source>
        <comment>%1 is the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Twinflip: Die Einstellungsdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>%1 : %2</source>
        <comment>A player&apos;s score in the status bar: %1 is the player&apos;s name, %2 the points</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1&apos;s Turn</source>
        <comment>The status bar during a game: %1 is the name of the player who plays now</comment>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>Bitte drücken Sie [F2] für eine weitere Partie.</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <comment>The banner over the table when a game ends with equal scores</comment>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>The banner&apos;s first line when a game has a winner</comment>
        <translation>Herzlichen Glückwunsch</translation>
    </message>
    <message>
        <source>%1 Wins!</source>
        <comment>The banner&apos;s second line: %1 is the winner&apos;s name</comment>
        <translation>%1 gewinnt!</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Table</source>
        <comment>The accessible name of the area where the cards lie</comment>
        <translation>Tisch</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>Careware:</source>
        <translation>Careware:</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licenza:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <comment>The About box&apos;s title: %1 is the program&apos;s name</comment>
        <translation>%1 - Informazioni</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>%1 Version %2.%3.%4 (32bit)</source>
        <comment>%1 is the program&apos;s name, %2.%3.%4 its version</comment>
        <translation>%1 versione %2.%3.%4 (32 bit)</translation>
    </message>
    <message>
        <source>I&apos;m sure you&apos;ve heard of the shareware concept, where the author of a program for his or her hard work requests that you send them a payment.  With this program I would like to introduce you to the concept of Careware.  If you plan to keep and/or use this program, Twinflip, then you are asked to donate $5 to someone much less fortunate than yourself.</source>
        <translation>Di sicuro hai sentito parlare dello shareware, in cui l&apos;autore di un programma ti chiede di mandargli un pagamento per il suo lavoro. Con questo programma vorrei farti conoscere il careware. Se intendi tenere e/o usare questo programma, Twinflip, ti si chiede di donare 5 dollari a qualcuno molto meno fortunato di te.</translation>
    </message>
    <message>
        <source>Permission is granted, free of charge, to any person who obtains a copy of Twinflip to use it, copy it and run it on any number of computers, for private or any other lawful purpose, subject to the conditions that follow.</source>
        <translation>Chiunque ottenga una copia di Twinflip è autorizzato, gratuitamente, a usarlo, copiarlo ed eseguirlo su un numero qualsiasi di computer, per scopi privati o per qualsiasi altro scopo lecito, alle condizioni che seguono.</translation>
    </message>
    <message>
        <source>Twinflip is to be used and passed on only as a whole and unchanged: its program, its help file and this notice belong together. Its name, its author&apos;s credit and this licence may not be removed or altered, and the program may not be sold or offered as a part of anything that is sold.</source>
        <translation>Twinflip può essere usato e distribuito solo per intero e senza modifiche: il programma, il file della guida e questa nota formano un tutt&apos;uno. Il suo nome, l&apos;indicazione del suo autore e questa licenza non possono essere rimossi né modificati, e il programma non può essere venduto né offerto come parte di qualcosa che viene venduto.</translation>
    </message>
    <message>
        <source>Twinflip is provided &quot;as is&quot;, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. The whole risk as to its quality and performance lies with you.</source>
        <translation>Twinflip viene fornito «così com&apos;è», senza garanzie di alcun tipo, esplicite o implicite, incluse, a titolo esemplificativo e non esaustivo, le garanzie di commerciabilità, di idoneità a uno scopo particolare e di non violazione di diritti altrui. L&apos;intero rischio relativo alla sua qualità e alle sue prestazioni è a tuo carico.</translation>
    </message>
    <message>
        <source>In no event shall the author or any other party who passes Twinflip on be liable for any claim, damages or other liability, whether direct, indirect, incidental or consequential, arising from the use of the program or from the inability to use it, even if advised of the possibility of such damages.</source>
        <translation>In nessun caso l&apos;autore o chiunque altro distribuisca Twinflip potrà essere ritenuto responsabile di qualsiasi pretesa, danno o altra responsabilità, diretti, indiretti, incidentali o consequenziali, derivanti dall&apos;uso del programma o dall&apos;impossibilità di usarlo, anche se informato della possibilità di tali danni.</translation>
    </message>
    <message>
        <source>You may give copies of Twinflip to others and make it available for download, on any medium, provided that no fee is charged beyond the cost of the medium itself and that every copy carries this licence in full.</source>
        <translation>Puoi dare copie di Twinflip ad altri e renderlo disponibile per il download, su qualsiasi supporto, purché non si chieda alcun compenso oltre al costo del supporto stesso e ogni copia riporti questa licenza per intero.</translation>
    </message>
    <message>
        <source>Twinflip uses the Qt toolkit, Copyright (C) The Qt Company Ltd. and other contributors, which is used and redistributed under the terms of the GNU Lesser General Public License version 3 (LGPL v3); its source code is available from The Qt Company and from the distribution that supplies it. Qt and the Qt logo are trademarks of The Qt Company Ltd. and/or its subsidiaries.</source>
        <translation>Twinflip usa la libreria Qt, Copyright (C) The Qt Company Ltd. e altri collaboratori, usata e ridistribuita secondo i termini della GNU Lesser General Public License versione 3 (LGPL v3); il suo codice sorgente è disponibile presso The Qt Company e presso la distribuzione che la fornisce. Qt e il logo Qt sono marchi di The Qt Company Ltd. e/o delle sue consociate.</translation>
    </message>
    <message>
        <source>Twinflip is careware. If it has given you some pleasant hours, please think of someone who is having a hard time, and do something kind for them: a donation, an hour of your time, or a helping hand. That is all the payment this program asks for.</source>
        <translation>Twinflip è careware. Se ti ha regalato qualche ora piacevole, pensa a una persona che sta attraversando un momento difficile e fai qualcosa di gentile per lei: una donazione, un&apos;ora del tuo tempo o un aiuto concreto. È l&apos;unico pagamento che questo programma chiede.</translation>
    </message>
</context>
<context>
    <name>BackDesigns</name>
    <message>
        <source>Cross Hatch</source>
        <translation>Tratteggio incrociato</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Intreccio</translation>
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
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Vine of the Night</source>
        <translation>Rampicante di notte</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>Rampicante di giorno</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>Quattro pesci</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>Tre pesci</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Conchiglia</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castello</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isola</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>Manciata di carte</translation>
    </message>
    <message>
        <source>The &apos;O&apos;</source>
        <translation>La «O»</translation>
    </message>
</context>
<context>
    <name>BackGridKeys</name>
    <message>
        <source>Card back designs</source>
        <translation>Disegni del dorso delle carte</translation>
    </message>
    <message>
        <source>Use the arrow keys to choose a design</source>
        <translation>Usa i tasti freccia per scegliere un disegno</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>Ace</source>
        <translation>asso</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>fante</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>donna</translation>
    </message>
    <message>
        <source>King</source>
        <translation>re</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>assi</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>due</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>fanti</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>donne</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>re</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (&quot;Queen&quot;), %2 its suit (&quot;Hearts&quot;)</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>What a card lying with its back up shows, said after its place</extracomment>
        <translation>coperta</translation>
    </message>
    <message>
        <source>Row %1, card %2, %3</source>
        <extracomment>A card on the table as a screen reader says it: %1 its row, %2 its place in the row, %3 its name or &quot;face down&quot;</extracomment>
        <translation>Fila %1, carta %2, %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Twinflip, a memory card game for two players, persons or the computer.
Started without arguments, it opens the game window.</source>
        <translation>Twinflip, un gioco di memoria con le carte per due giocatori, persone o il computer.
Avviato senza argomenti, apre la finestra del gioco.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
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
        <translation>La cornice passa alla %1.</translation>
    </message>
    <message>
        <source>%1 turns up the %2, row %3, card %4</source>
        <comment>%1 is a player&apos;s name, %2 a card&apos;s name, %3 and %4 its place</comment>
        <translation>%1 scopre: %2, fila %3, carta %4</translation>
    </message>
    <message>
        <source>A pair: %1 takes the %2 and has %3</source>
        <comment>%1 is a player&apos;s name, %2 a rank in the plural (&quot;Queens&quot;), %3 the player&apos;s points</comment>
        <translation>Coppia di %2: la prende %1, che ha %3 punti</translation>
    </message>
    <message>
        <source>No pair: %1</source>
        <comment>%1 says whose turn it is now</comment>
        <translation>Nessuna coppia. %1</translation>
    </message>
    <message>
        <source>New deal: %1</source>
        <comment>%1 says whose turn it is</comment>
        <translation>Nuova smazzata. %1</translation>
    </message>
    <message>
        <source>%1 wins, %2 to %3</source>
        <comment>%1 is the winner&apos;s name, %2 the winner&apos;s points, %3 the other player&apos;s</comment>
        <translation>Vince %1, %2 a %3</translation>
    </message>
    <message>
        <source>A tie, %1 each</source>
        <comment>%1 is the points each player has</comment>
        <translation>Pareggio, %1 punti a testa</translation>
    </message>
    <message>
        <source>The frame is on %1</source>
        <comment>%1 is the place of the card under the keyboard frame</comment>
        <translation>La cornice è sulla %1</translation>
    </message>
    <message>
        <source>%1 has %2, %3 has %4</source>
        <comment>The scores: %1 and %3 are the players&apos; names, %2 and %4 their points</comment>
        <translation>%1 ha %2 punti, %3 ha %4 punti</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n pair(s) left</source>
        <comment>%1 says whose turn it is; %n counts the pairs still on the table</comment>
        <translation>
            <numerusform>%1, resta %n coppia</numerusform>
            <numerusform>%1, restano %n coppie</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1, card %2, %3</source>
        <comment>A card&apos;s place inside a sentence: %1 its row, %2 its place in the row, %3 its name or &quot;face down&quot;</comment>
        <translation>fila %1, carta %2, %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <comment>%1 is the name of the player who plays now</comment>
        <translation>Tocca a %1</translation>
    </message>
    <message>
        <source>Press F2 for another game</source>
        <translation>Premi F2 per un&apos;altra partita</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuisci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Sommario della guida</translation>
    </message>
    <message>
        <source>&amp;About Twinflip</source>
        <translation>&amp;Informazioni su Twinflip</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Twinflip Help</source>
        <translation>Guida di Twinflip</translation>
    </message>
    <message>
        <source>is not a regular file, so it is not shown</source>
        <translation>non è un file normale, quindi non viene mostrato</translation>
    </message>
    <message>
        <source>is larger than %1 MiB, more than a help page can be, so it is not shown</source>
        <translation>supera %1 MiB, troppo per una pagina della guida, quindi non viene mostrato</translation>
    </message>
    <message>
        <source>is outside the help&apos;s folder, so it is not shown</source>
        <translation>si trova fuori dalla cartella della guida, quindi non viene mostrato</translation>
    </message>
    <message>
        <source>could not be read (%1)</source>
        <comment>%1 is the system&apos;s reason</comment>
        <translation>non può essere letto (%1)</translation>
    </message>
    <message>
        <source>The help file could not be found.

It should be at:
%1</source>
        <translation>Il file della guida non è stato trovato.

Dovrebbe trovarsi in:
%1</translation>
    </message>
    <message>
        <source>This page could not be found.

It should be at:
%1</source>
        <translation>Questa pagina non è stata trovata.

Dovrebbe trovarsi in:
%1</translation>
    </message>
    <message>
        <source>%1 %2.

It is at:
%3</source>
        <extracomment>%1 is &quot;The help file&quot; or &quot;This page&quot;, %2 why it is not shown, %3 where it is</extracomment>
        <translation>%1 %2.

Si trova in:
%3</translation>
    </message>
    <message>
        <source>The help file</source>
        <translation>Il file della guida</translation>
    </message>
    <message>
        <source>This page</source>
        <translation>Il file di questa pagina</translation>
    </message>
</context>
<context>
    <name>OpenDisplay</name>
    <message>
        <source>window-system platform &quot;%1&quot; could not be started</source>
        <translation>impossibile avviare la piattaforma grafica «%1»</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from -display)</source>
        <translation>display X «%1» (indicato da -display)</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from DISPLAY)</source>
        <translation>display X «%1» (indicato da DISPLAY)</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>twinflip: no display could be opened: %1</source>
        <translation>twinflip: impossibile aprire un display: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Twinflip - Options</source>
        <translation>Twinflip - Opzioni</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Mazzo</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>Ritardi</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>All&apos;uscita</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Remeber Options on Exit</source>
        <comment>Remember the options when the game ends</comment>
        <translation>Ricorda le opzioni all&apos;uscita</translation>
    </message>
    <message>
        <source>Person</source>
        <comment>A player who is a person, not the computer</comment>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>A player played by the computer</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Novice</source>
        <comment>The lowest skill of the computer</comment>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>The highest skill of the computer</comment>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>Ritardi in secondi</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <comment>How long a pair stays up before it is taken</comment>
        <translation>Quando c&apos;è una coppia</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <comment>How long two different cards stay up before they turn back</comment>
        <translation>Quando non c&apos;è una coppia</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <comment>The pause between the computer&apos;s first and second card</comment>
        <translation>Tra le due carte del computer</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <comment>The pause before two computers start the next game</comment>
        <translation>Tra le partite del computer</translation>
    </message>
    <message>
        <source>In seconds, from %1 to %2</source>
        <translation>In secondi, da %1 a %2</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>%1&apos;s name</source>
        <translation>Nome di %1</translation>
    </message>
    <message>
        <source>From %1 (%2) to %3 (%4)</source>
        <translation>Da %1 (%2) a %3 (%4)</translation>
    </message>
    <message>
        <source>%1&apos;s skill</source>
        <translation>Livello di %1</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player One</source>
        <extracomment>The name a player has until one is typed in</extracomment>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Giocatore 2</translation>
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
        <translation>Twinflip: impossibile leggere per intero il file delle impostazioni %1; viene conservato come %2 e riscritto</translation>
    </message>
    <message>
        <source>Twinflip: the settings file %1 could not be read whole, nor kept as %2; it is left as it is</source>
        <translation>Twinflip: impossibile leggere per intero il file delle impostazioni %1 o conservarlo come %2; viene lasciato com&apos;è</translation>
    </message>
    <message>
        <source>Twinflip: %1 is not a regular file; the game plays on the defaults and leaves it alone</source>
        <translation>Twinflip: %1 non è un file normale; il gioco usa le impostazioni predefinite e non lo tocca</translation>
    </message>
    <message>
        <source>Twinflip: cannot write the settings file %1: %2</source>
        <comment>%1 is the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Twinflip: impossibile scrivere il file delle impostazioni %1: %2</translation>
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
        <translation>Turno di %1</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>Premi [F2] se vuoi giocare un&apos;altra partita.</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <comment>The banner over the table when a game ends with equal scores</comment>
        <translation>Pareggio!</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>The banner&apos;s first line when a game has a winner</comment>
        <translation>Congratulazioni</translation>
    </message>
    <message>
        <source>%1 Wins!</source>
        <comment>The banner&apos;s second line: %1 is the winner&apos;s name</comment>
        <translation>Vince %1!</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Table</source>
        <comment>The accessible name of the area where the cards lie</comment>
        <translation>Tavolo</translation>
    </message>
</context>
</TS>

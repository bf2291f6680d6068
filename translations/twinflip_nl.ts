<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutBox</name>
    <message>
        <source>Careware:</source>
        <translation>Careware:</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licentie:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <comment>The About box&apos;s title: %1 is the program&apos;s name</comment>
        <translation>Over %1</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>%1 Version %2.%3.%4 (32bit)</source>
        <comment>%1 is the program&apos;s name, %2.%3.%4 its version</comment>
        <translation>%1 versie %2.%3.%4 (32-bits)</translation>
    </message>
    <message>
        <source>I&apos;m sure you&apos;ve heard of the shareware concept, where the author of a program for his or her hard work requests that you send them a payment.  With this program I would like to introduce you to the concept of Careware.  If you plan to keep and/or use this program, Twinflip, then you are asked to donate $5 to someone much less fortunate than yourself.</source>
        <translation>Je hebt vast wel eens gehoord van shareware, waarbij de maker van een programma je voor zijn of haar harde werk om een betaling vraagt.  Met dit programma wil ik je kennis laten maken met het idee van Careware.  Als je van plan bent dit programma, Twinflip, te houden en/of te gebruiken, dan word je gevraagd 5 dollar te schenken aan iemand die het veel minder goed heeft dan jij.</translation>
    </message>
    <message>
        <source>Permission is granted, free of charge, to any person who obtains a copy of Twinflip to use it, copy it and run it on any number of computers, for private or any other lawful purpose, subject to the conditions that follow.</source>
        <translation>Iedereen die een kopie van Twinflip verkrijgt, krijgt kosteloos toestemming om het programma te gebruiken, te kopiëren en op een onbeperkt aantal computers uit te voeren, voor privédoeleinden of elk ander rechtmatig doel, onder de hierna volgende voorwaarden.</translation>
    </message>
    <message>
        <source>Twinflip is to be used and passed on only as a whole and unchanged: its program, its help file and this notice belong together. Its name, its author&apos;s credit and this licence may not be removed or altered, and the program may not be sold or offered as a part of anything that is sold.</source>
        <translation>Twinflip mag alleen in zijn geheel en ongewijzigd worden gebruikt en doorgegeven: het programma, het helpbestand en deze kennisgeving horen bij elkaar. De naam, de vermelding van de maker en deze licentie mogen niet worden verwijderd of gewijzigd, en het programma mag niet worden verkocht of worden aangeboden als onderdeel van iets dat wordt verkocht.</translation>
    </message>
    <message>
        <source>Twinflip is provided &quot;as is&quot;, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. The whole risk as to its quality and performance lies with you.</source>
        <translation>Twinflip wordt geleverd „zoals het is”, zonder enige garantie, uitdrukkelijk of stilzwijgend, met inbegrip van maar niet beperkt tot de garanties van verkoopbaarheid, geschiktheid voor een bepaald doel en het niet inbreuk maken op rechten van derden. Het volledige risico wat betreft de kwaliteit en de werking van het programma ligt bij jou.</translation>
    </message>
    <message>
        <source>In no event shall the author or any other party who passes Twinflip on be liable for any claim, damages or other liability, whether direct, indirect, incidental or consequential, arising from the use of the program or from the inability to use it, even if advised of the possibility of such damages.</source>
        <translation>In geen geval zijn de maker of anderen die Twinflip doorgeven aansprakelijk voor enige claim, schade of andere aansprakelijkheid, of het nu gaat om directe, indirecte, incidentele of gevolgschade, die voortvloeit uit het gebruik van het programma of uit het niet kunnen gebruiken ervan, zelfs niet als zij op de mogelijkheid van zulke schade zijn gewezen.</translation>
    </message>
    <message>
        <source>You may give copies of Twinflip to others and make it available for download, on any medium, provided that no fee is charged beyond the cost of the medium itself and that every copy carries this licence in full.</source>
        <translation>Je mag kopieën van Twinflip op elk medium aan anderen geven en beschikbaar stellen om te downloaden, mits er niet meer wordt gevraagd dan de kosten van het medium zelf en elke kopie deze licentie volledig bevat.</translation>
    </message>
    <message>
        <source>Twinflip uses the Qt toolkit, Copyright (C) The Qt Company Ltd. and other contributors, which is used and redistributed under the terms of the GNU Lesser General Public License version 3 (LGPL v3); its source code is available from The Qt Company and from the distribution that supplies it. Qt and the Qt logo are trademarks of The Qt Company Ltd. and/or its subsidiaries.</source>
        <translation>Twinflip gebruikt de Qt-toolkit, Copyright (C) The Qt Company Ltd. en andere bijdragers, die wordt gebruikt en verspreid onder de voorwaarden van de GNU Lesser General Public License versie 3 (LGPL v3); de broncode ervan is verkrijgbaar bij The Qt Company en bij de distributie die de toolkit levert. Qt en het Qt-logo zijn handelsmerken van The Qt Company Ltd. en/of haar dochterondernemingen.</translation>
    </message>
    <message>
        <source>Twinflip is careware. If it has given you some pleasant hours, please think of someone who is having a hard time, and do something kind for them: a donation, an hour of your time, or a helping hand. That is all the payment this program asks for.</source>
        <translation>Twinflip is careware. Als het je een paar fijne uren heeft bezorgd, denk dan aan iemand die het moeilijk heeft en doe iets aardigs voor die persoon: een gift, een uur van je tijd of een helpende hand. Meer vraagt dit programma niet als betaling.</translation>
    </message>
</context>
<context>
    <name>BackDesigns</name>
    <message>
        <source>Cross Hatch</source>
        <translation>Kruisarcering</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Vlechtwerk</translation>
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
        <translation>Roos</translation>
    </message>
    <message>
        <source>Vine of the Night</source>
        <translation>Rank van de nacht</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>Rank van de dag</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>Vier vissen</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>Drie vissen</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Schelp</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Kasteel</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Eiland</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>Een handvol kaarten</translation>
    </message>
    <message>
        <source>The &apos;O&apos;</source>
        <translation>De „O”</translation>
    </message>
</context>
<context>
    <name>BackGridKeys</name>
    <message>
        <source>Card back designs</source>
        <translation>Motieven voor de achterkant</translation>
    </message>
    <message>
        <source>Use the arrow keys to choose a design</source>
        <translation>Kies een motief met de pijltoetsen</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>Ace</source>
        <translation>aas</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>drie</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>vijf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>zes</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>zeven</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>negen</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>tien</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>boer</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>vrouw</translation>
    </message>
    <message>
        <source>King</source>
        <translation>heer</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>azen</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>tweeën</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>drieën</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>vieren</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>vijven</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>zessen</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>zevens</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>achten</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>negens</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>tienen</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>boeren</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>vrouwen</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>heren</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>klaveren</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ruiten</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>harten</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>schoppen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (&quot;Queen&quot;), %2 its suit (&quot;Hearts&quot;)</extracomment>
        <translation>%2%1</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>What a card lying with its back up shows, said after its place</extracomment>
        <translation>gedekt</translation>
    </message>
    <message>
        <source>Row %1, card %2, %3</source>
        <extracomment>A card on the table as a screen reader says it: %1 its row, %2 its place in the row, %3 its name or &quot;face down&quot;</extracomment>
        <translation>Rij %1, kaart %2, %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Twinflip, a memory card game for two players, persons or the computer.
Started without arguments, it opens the game window.</source>
        <translation>Twinflip, een geheugenspel met kaarten voor twee spelers, mensen of de computer.
Zonder argumenten gestart, opent Twinflip het spelvenster.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument „%1”.</translation>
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
        <translation>Het kader gaat naar %1.</translation>
    </message>
    <message>
        <source>%1 turns up the %2, row %3, card %4</source>
        <comment>%1 is a player&apos;s name, %2 a card&apos;s name, %3 and %4 its place</comment>
        <translation>%1 draait de %2 om, rij %3, kaart %4</translation>
    </message>
    <message>
        <source>A pair: %1 takes the %2 and has %3</source>
        <comment>%1 is a player&apos;s name, %2 a rank in the plural (&quot;Queens&quot;), %3 the player&apos;s points</comment>
        <translation>Een paar: %1 neemt de %2 en heeft %3 punten</translation>
    </message>
    <message>
        <source>No pair: %1</source>
        <comment>%1 says whose turn it is now</comment>
        <translation>Geen paar: %1</translation>
    </message>
    <message>
        <source>New deal: %1</source>
        <comment>%1 says whose turn it is</comment>
        <translation>Nieuw spel: %1</translation>
    </message>
    <message>
        <source>%1 wins, %2 to %3</source>
        <comment>%1 is the winner&apos;s name, %2 the winner&apos;s points, %3 the other player&apos;s</comment>
        <translation>%1 wint, %2 tegen %3</translation>
    </message>
    <message>
        <source>A tie, %1 each</source>
        <comment>%1 is the points each player has</comment>
        <translation>Gelijkspel, elk %1 punten</translation>
    </message>
    <message>
        <source>The frame is on %1</source>
        <comment>%1 is the place of the card under the keyboard frame</comment>
        <translation>Het kader staat op %1</translation>
    </message>
    <message>
        <source>%1 has %2, %3 has %4</source>
        <comment>The scores: %1 and %3 are the players&apos; names, %2 and %4 their points</comment>
        <translation>%1 heeft %2, %3 heeft %4</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n pair(s) left</source>
        <comment>%1 says whose turn it is; %n counts the pairs still on the table</comment>
        <translation>
            <numerusform>%1, nog %n paar over</numerusform>
            <numerusform>%1, nog %n paren over</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1, card %2, %3</source>
        <comment>A card&apos;s place inside a sentence: %1 its row, %2 its place in the row, %3 its name or &quot;face down&quot;</comment>
        <translation>rij %1, kaart %2, %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <comment>%1 is the name of the player who plays now</comment>
        <translation>%1 is aan de beurt</translation>
    </message>
    <message>
        <source>Press F2 for another game</source>
        <translation>Druk op F2 voor nog een potje</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Delen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Helponderwerpen</translation>
    </message>
    <message>
        <source>&amp;About Twinflip</source>
        <translation>&amp;Over Twinflip</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Twinflip Help</source>
        <translation>Twinflip-help</translation>
    </message>
    <message>
        <source>is not a regular file, so it is not shown</source>
        <translation>is geen gewoon bestand en wordt daarom niet getoond</translation>
    </message>
    <message>
        <source>is larger than %1 MiB, more than a help page can be, so it is not shown</source>
        <translation>is met meer dan %1 MiB groter dan een helppagina kan zijn en wordt daarom niet getoond</translation>
    </message>
    <message>
        <source>is outside the help&apos;s folder, so it is not shown</source>
        <translation>staat buiten de map van de help en wordt daarom niet getoond</translation>
    </message>
    <message>
        <source>could not be read (%1)</source>
        <comment>%1 is the system&apos;s reason</comment>
        <translation>kon niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>The help file could not be found.

It should be at:
%1</source>
        <translation>Het helpbestand is niet gevonden.

Het zou hier moeten staan:
%1</translation>
    </message>
    <message>
        <source>This page could not be found.

It should be at:
%1</source>
        <translation>Deze pagina is niet gevonden.

Die zou hier moeten staan:
%1</translation>
    </message>
    <message>
        <source>%1 %2.

It is at:
%3</source>
        <extracomment>%1 is &quot;The help file&quot; or &quot;This page&quot;, %2 why it is not shown, %3 where it is</extracomment>
        <translation>%1 %2.

Het bestand staat hier:
%3</translation>
    </message>
    <message>
        <source>The help file</source>
        <translation>Het helpbestand</translation>
    </message>
    <message>
        <source>This page</source>
        <translation>Deze pagina</translation>
    </message>
</context>
<context>
    <name>OpenDisplay</name>
    <message>
        <source>window-system platform &quot;%1&quot; could not be started</source>
        <translation>vensterplatform „%1” kon niet worden gestart</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from -display)</source>
        <translation>X-display „%1” (uit -display)</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from DISPLAY)</source>
        <translation>X-display „%1” (uit DISPLAY)</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>twinflip: no display could be opened: %1</source>
        <translation>twinflip: er kon geen display worden geopend: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Twinflip - Options</source>
        <translation>Twinflip – Opties</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Kaarten</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>Wachttijden</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>Bij afsluiten</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Speler één</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Speler twee</translation>
    </message>
    <message>
        <source>Remeber Options on Exit</source>
        <comment>Remember the options when the game ends</comment>
        <translation>Opties onthouden bij afsluiten</translation>
    </message>
    <message>
        <source>Person</source>
        <comment>A player who is a person, not the computer</comment>
        <translation>Mens</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>A player played by the computer</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Novice</source>
        <comment>The lowest skill of the computer</comment>
        <translation>Leek</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>The highest skill of the computer</comment>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>Wachttijd in seconden</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <comment>How long a pair stays up before it is taken</comment>
        <translation>Bij een paar</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <comment>How long two different cards stay up before they turn back</comment>
        <translation>Bij geen paar</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <comment>The pause between the computer&apos;s first and second card</comment>
        <translation>Tussen de kaarten van de computer</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <comment>The pause before two computers start the next game</comment>
        <translation>Tussen computerpotjes</translation>
    </message>
    <message>
        <source>In seconds, from %1 to %2</source>
        <translation>In seconden, van %1 tot %2</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>%1&apos;s name</source>
        <translation>Naam van %1</translation>
    </message>
    <message>
        <source>From %1 (%2) to %3 (%4)</source>
        <translation>Van %1 (%2) tot %3 (%4)</translation>
    </message>
    <message>
        <source>%1&apos;s skill</source>
        <translation>Vaardigheid van %1</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player One</source>
        <extracomment>The name a player has until one is typed in</extracomment>
        <translation>Speler één</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Speler twee</translation>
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
        <translation>Twinflip: het instellingenbestand %1 kon niet helemaal worden gelezen; het wordt bewaard als %2 en opnieuw geschreven</translation>
    </message>
    <message>
        <source>Twinflip: the settings file %1 could not be read whole, nor kept as %2; it is left as it is</source>
        <translation>Twinflip: het instellingenbestand %1 kon niet helemaal worden gelezen en ook niet als %2 worden bewaard; het blijft zoals het is</translation>
    </message>
    <message>
        <source>Twinflip: %1 is not a regular file; the game plays on the defaults and leaves it alone</source>
        <translation>Twinflip: %1 is geen gewoon bestand; het spel speelt met de standaardopties en laat het ongemoeid</translation>
    </message>
    <message>
        <source>Twinflip: cannot write the settings file %1: %2</source>
        <comment>%1 is the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Twinflip: kan het instellingenbestand %1 niet schrijven: %2</translation>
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
        <translation>%1 is aan de beurt</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>Druk op [F2] als je nog een potje wilt spelen.</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <comment>The banner over the table when a game ends with equal scores</comment>
        <translation>Gelijkspel!</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>The banner&apos;s first line when a game has a winner</comment>
        <translation>Gefeliciteerd</translation>
    </message>
    <message>
        <source>%1 Wins!</source>
        <comment>The banner&apos;s second line: %1 is the winner&apos;s name</comment>
        <translation>%1 wint!</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Table</source>
        <comment>The accessible name of the area where the cards lie</comment>
        <translation>Tafel</translation>
    </message>
</context>
</TS>

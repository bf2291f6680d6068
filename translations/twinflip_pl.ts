<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutBox</name>
    <message>
        <source>Careware:</source>
        <translation>Careware:</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licencja:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <comment>The About box&apos;s title: %1 is the program&apos;s name</comment>
        <translation>%1 – o programie</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>%1 Version %2.%3.%4 (32bit)</source>
        <comment>%1 is the program&apos;s name, %2.%3.%4 its version</comment>
        <translation>%1, wersja %2.%3.%4 (32-bitowa)</translation>
    </message>
    <message>
        <source>I&apos;m sure you&apos;ve heard of the shareware concept, where the author of a program for his or her hard work requests that you send them a payment.  With this program I would like to introduce you to the concept of Careware.  If you plan to keep and/or use this program, Twinflip, then you are asked to donate $5 to someone much less fortunate than yourself.</source>
        <translation>Zapewne znasz ideę shareware: autor programu prosi o zapłatę za swoją ciężką pracę. Tym programem chcę przedstawić ci ideę careware. Jeśli zamierzasz zachować ten program, Twinflip, lub go używać, przekaż, proszę, 5 dolarów komuś, komu wiedzie się o wiele gorzej niż tobie.</translation>
    </message>
    <message>
        <source>Permission is granted, free of charge, to any person who obtains a copy of Twinflip to use it, copy it and run it on any number of computers, for private or any other lawful purpose, subject to the conditions that follow.</source>
        <translation>Każda osoba, która otrzyma kopię programu Twinflip, może go bezpłatnie używać, kopiować i uruchamiać na dowolnej liczbie komputerów, do celów prywatnych lub innych zgodnych z prawem, na warunkach podanych poniżej.</translation>
    </message>
    <message>
        <source>Twinflip is to be used and passed on only as a whole and unchanged: its program, its help file and this notice belong together. Its name, its author&apos;s credit and this licence may not be removed or altered, and the program may not be sold or offered as a part of anything that is sold.</source>
        <translation>Z programu Twinflip wolno korzystać i przekazywać go dalej tylko w całości i bez zmian: program, jego plik pomocy i niniejsza informacja stanowią całość. Nie wolno usuwać ani zmieniać jego nazwy, informacji o autorze ani tej licencji, a programu nie wolno sprzedawać ani oferować jako części czegokolwiek, co jest sprzedawane.</translation>
    </message>
    <message>
        <source>Twinflip is provided &quot;as is&quot;, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. The whole risk as to its quality and performance lies with you.</source>
        <translation>Program Twinflip jest dostarczany „tak jak jest”, bez jakiejkolwiek gwarancji, wyraźnej lub dorozumianej, w tym między innymi gwarancji przydatności handlowej, przydatności do określonego celu i nienaruszania praw osób trzecich. Całe ryzyko związane z jego jakością i działaniem ponosisz ty.</translation>
    </message>
    <message>
        <source>In no event shall the author or any other party who passes Twinflip on be liable for any claim, damages or other liability, whether direct, indirect, incidental or consequential, arising from the use of the program or from the inability to use it, even if advised of the possibility of such damages.</source>
        <translation>W żadnym wypadku autor ani żadna inna osoba przekazująca program Twinflip dalej nie ponosi odpowiedzialności za jakiekolwiek roszczenia, szkody ani inną odpowiedzialność, bezpośrednią, pośrednią, przypadkową lub wynikową, wynikające z używania programu lub z niemożności jego używania, nawet jeśli poinformowano o możliwości wystąpienia takich szkód.</translation>
    </message>
    <message>
        <source>You may give copies of Twinflip to others and make it available for download, on any medium, provided that no fee is charged beyond the cost of the medium itself and that every copy carries this licence in full.</source>
        <translation>Możesz przekazywać kopie programu Twinflip innym osobom i udostępniać go do pobrania, na dowolnym nośniku, pod warunkiem że nie pobiera się opłaty wyższej niż koszt samego nośnika, a każda kopia zawiera pełny tekst tej licencji.</translation>
    </message>
    <message>
        <source>Twinflip uses the Qt toolkit, Copyright (C) The Qt Company Ltd. and other contributors, which is used and redistributed under the terms of the GNU Lesser General Public License version 3 (LGPL v3); its source code is available from The Qt Company and from the distribution that supplies it. Qt and the Qt logo are trademarks of The Qt Company Ltd. and/or its subsidiaries.</source>
        <translation>Twinflip korzysta z biblioteki Qt, Copyright (C) The Qt Company Ltd. i inni współtwórcy, używanej i rozpowszechnianej na warunkach licencji GNU Lesser General Public License w wersji 3 (LGPL v3); jej kod źródłowy jest dostępny w The Qt Company oraz w dystrybucji, która ją dostarcza. Qt i logo Qt są znakami towarowymi The Qt Company Ltd. lub jej spółek zależnych.</translation>
    </message>
    <message>
        <source>Twinflip is careware. If it has given you some pleasant hours, please think of someone who is having a hard time, and do something kind for them: a donation, an hour of your time, or a helping hand. That is all the payment this program asks for.</source>
        <translation>Twinflip to careware. Jeśli umilił ci kilka godzin, pomyśl, proszę, o kimś, komu jest ciężko, i zrób dla niego coś dobrego: przekaż darowiznę, poświęć mu godzinę swojego czasu albo podaj pomocną dłoń. To cała zapłata, o jaką prosi ten program.</translation>
    </message>
</context>
<context>
    <name>BackDesigns</name>
    <message>
        <source>Cross Hatch</source>
        <translation>Kratka</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Splot</translation>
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
        <translation>Róża</translation>
    </message>
    <message>
        <source>Vine of the Night</source>
        <translation>Winorośl nocą</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>Winorośl za dnia</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>Cztery ryby</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>Trzy ryby</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Muszla</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Zamek</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Wyspa</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>Garść kart</translation>
    </message>
    <message>
        <source>The &apos;O&apos;</source>
        <translation>Litera O</translation>
    </message>
</context>
<context>
    <name>BackGridKeys</name>
    <message>
        <source>Card back designs</source>
        <translation>Wzory rewersów kart</translation>
    </message>
    <message>
        <source>Use the arrow keys to choose a design</source>
        <translation>Wybierz wzór klawiszami strzałek</translation>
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
        <translation>dwójka</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>trójka</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>czwórka</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>piątka</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>szóstka</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>siódemka</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>ósemka</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>dziewiątka</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>dziesiątka</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>walet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>król</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>asy</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>dwójki</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>trójki</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>czwórki</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>piątki</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>szóstki</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>siódemki</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>ósemki</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>dziewiątki</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>dziesiątki</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>walety</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>damy</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>króle</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>kier</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (&quot;Queen&quot;), %2 its suit (&quot;Hearts&quot;)</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>What a card lying with its back up shows, said after its place</extracomment>
        <translation>zakryta</translation>
    </message>
    <message>
        <source>Row %1, card %2, %3</source>
        <extracomment>A card on the table as a screen reader says it: %1 its row, %2 its place in the row, %3 its name or &quot;face down&quot;</extracomment>
        <translation>Rząd %1, karta %2, %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Twinflip, a memory card game for two players, persons or the computer.
Started without arguments, it opens the game window.</source>
        <translation>Twinflip, pamięciowa gra w karty dla dwóch graczy, ludzi lub komputera.
Uruchomiona bez argumentów otwiera okno gry.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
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
        <translation>Ramka przechodzi na miejsce: %1.</translation>
    </message>
    <message>
        <source>%1 turns up the %2, row %3, card %4</source>
        <comment>%1 is a player&apos;s name, %2 a card&apos;s name, %3 and %4 its place</comment>
        <translation>%1 odkrywa: %2, rząd %3, karta %4</translation>
    </message>
    <message>
        <source>A pair: %1 takes the %2 and has %3</source>
        <comment>%1 is a player&apos;s name, %2 a rank in the plural (&quot;Queens&quot;), %3 the player&apos;s points</comment>
        <translation>Para: %1 zabiera %2, wynik %3</translation>
    </message>
    <message>
        <source>No pair: %1</source>
        <comment>%1 says whose turn it is now</comment>
        <translation>Brak pary, %1</translation>
    </message>
    <message>
        <source>New deal: %1</source>
        <comment>%1 says whose turn it is</comment>
        <translation>Nowe rozdanie, %1</translation>
    </message>
    <message>
        <source>%1 wins, %2 to %3</source>
        <comment>%1 is the winner&apos;s name, %2 the winner&apos;s points, %3 the other player&apos;s</comment>
        <translation>%1 wygrywa %2 do %3</translation>
    </message>
    <message>
        <source>A tie, %1 each</source>
        <comment>%1 is the points each player has</comment>
        <translation>Remis, po %1 dla każdego</translation>
    </message>
    <message>
        <source>The frame is on %1</source>
        <comment>%1 is the place of the card under the keyboard frame</comment>
        <translation>Ramka jest na miejscu: %1</translation>
    </message>
    <message>
        <source>%1 has %2, %3 has %4</source>
        <comment>The scores: %1 and %3 are the players&apos; names, %2 and %4 their points</comment>
        <translation>%1 ma %2, %3 ma %4</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n pair(s) left</source>
        <comment>%1 says whose turn it is; %n counts the pairs still on the table</comment>
        <translation>
            <numerusform>%1, została %n para</numerusform>
            <numerusform>%1, zostały %n pary</numerusform>
            <numerusform>%1, zostało %n par</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1, card %2, %3</source>
        <comment>A card&apos;s place inside a sentence: %1 its row, %2 its place in the row, %3 its name or &quot;face down&quot;</comment>
        <translation>rząd %1, karta %2, %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <comment>%1 is the name of the player who plays now</comment>
        <translation>teraz gra %1</translation>
    </message>
    <message>
        <source>Press F2 for another game</source>
        <translation>Naciśnij F2, aby zagrać ponownie</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Rozdaj</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tematy pomocy</translation>
    </message>
    <message>
        <source>&amp;About Twinflip</source>
        <translation>&amp;O programie Twinflip</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Twinflip Help</source>
        <translation>Twinflip – pomoc</translation>
    </message>
    <message>
        <source>is not a regular file, so it is not shown</source>
        <translation>nie jest zwykłym plikiem, więc nie można tego wyświetlić</translation>
    </message>
    <message>
        <source>is larger than %1 MiB, more than a help page can be, so it is not shown</source>
        <translation>ma ponad %1 MiB, więcej, niż może mieć strona pomocy, więc nie można tego wyświetlić</translation>
    </message>
    <message>
        <source>is outside the help&apos;s folder, so it is not shown</source>
        <translation>znajduje się poza folderem pomocy, więc nie można tego wyświetlić</translation>
    </message>
    <message>
        <source>could not be read (%1)</source>
        <comment>%1 is the system&apos;s reason</comment>
        <translation>nie daje się odczytać (%1)</translation>
    </message>
    <message>
        <source>The help file could not be found.

It should be at:
%1</source>
        <translation>Nie znaleziono pliku pomocy.

Powinien być tutaj:
%1</translation>
    </message>
    <message>
        <source>This page could not be found.

It should be at:
%1</source>
        <translation>Nie znaleziono tej strony.

Powinna być tutaj:
%1</translation>
    </message>
    <message>
        <source>%1 %2.

It is at:
%3</source>
        <extracomment>%1 is &quot;The help file&quot; or &quot;This page&quot;, %2 why it is not shown, %3 where it is</extracomment>
        <translation>%1 %2.

Znajduje się tutaj:
%3</translation>
    </message>
    <message>
        <source>The help file</source>
        <translation>Plik pomocy</translation>
    </message>
    <message>
        <source>This page</source>
        <translation>Ta strona</translation>
    </message>
</context>
<context>
    <name>OpenDisplay</name>
    <message>
        <source>window-system platform &quot;%1&quot; could not be started</source>
        <translation>nie udało się uruchomić platformy systemu okien „%1”</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from -display)</source>
        <translation>ekran X „%1” (z opcji -display)</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from DISPLAY)</source>
        <translation>ekran X „%1” (ze zmiennej DISPLAY)</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>twinflip: no display could be opened: %1</source>
        <translation>twinflip: nie udało się otworzyć ekranu: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Twinflip - Options</source>
        <translation>Twinflip – opcje</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Talia</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>Opóźnienia</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>Przy wyjściu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Pierwszy gracz</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Drugi gracz</translation>
    </message>
    <message>
        <source>Remeber Options on Exit</source>
        <comment>Remember the options when the game ends</comment>
        <translation>Zapamiętaj opcje przy wyjściu</translation>
    </message>
    <message>
        <source>Person</source>
        <comment>A player who is a person, not the computer</comment>
        <translation>Osoba</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>A player played by the computer</comment>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Novice</source>
        <comment>The lowest skill of the computer</comment>
        <translation>Nowicjusz</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>The highest skill of the computer</comment>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>Czas opóźnienia w sekundach</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <comment>How long a pair stays up before it is taken</comment>
        <translation>Gdy jest para</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <comment>How long two different cards stay up before they turn back</comment>
        <translation>Gdy nie ma pary</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <comment>The pause between the computer&apos;s first and second card</comment>
        <translation>Między wyborami komputera</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <comment>The pause before two computers start the next game</comment>
        <translation>Między partiami komputerów</translation>
    </message>
    <message>
        <source>In seconds, from %1 to %2</source>
        <translation>W sekundach, od %1 do %2</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>%1&apos;s name</source>
        <translation>%1 – imię</translation>
    </message>
    <message>
        <source>From %1 (%2) to %3 (%4)</source>
        <translation>Od poziomu %1 (%2) do poziomu %3 (%4)</translation>
    </message>
    <message>
        <source>%1&apos;s skill</source>
        <translation>%1 – umiejętność</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player One</source>
        <extracomment>The name a player has until one is typed in</extracomment>
        <translation>Pierwszy gracz</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Drugi gracz</translation>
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
        <translation>Twinflip: nie udało się odczytać całego pliku ustawień %1; zachowano go jako %2 i zapisano od nowa</translation>
    </message>
    <message>
        <source>Twinflip: the settings file %1 could not be read whole, nor kept as %2; it is left as it is</source>
        <translation>Twinflip: nie udało się odczytać całego pliku ustawień %1 ani zachować go jako %2; pozostaje bez zmian</translation>
    </message>
    <message>
        <source>Twinflip: %1 is not a regular file; the game plays on the defaults and leaves it alone</source>
        <translation>Twinflip: %1 nie jest zwykłym plikiem; gra używa ustawień domyślnych i zostawia go bez zmian</translation>
    </message>
    <message>
        <source>Twinflip: cannot write the settings file %1: %2</source>
        <comment>%1 is the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Twinflip: nie można zapisać pliku ustawień %1: %2</translation>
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
        <translation>Ruch: %1</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>Naciśnij [F2], jeśli chcesz zagrać jeszcze raz.</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <comment>The banner over the table when a game ends with equal scores</comment>
        <translation>Remis!</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>The banner&apos;s first line when a game has a winner</comment>
        <translation>Gratulacje</translation>
    </message>
    <message>
        <source>%1 Wins!</source>
        <comment>The banner&apos;s second line: %1 is the winner&apos;s name</comment>
        <translation>%1 wygrywa!</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Table</source>
        <comment>The accessible name of the area where the cards lie</comment>
        <translation>Stół</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>Careware:</source>
        <translation>Careware:</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licencia:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <comment>The About box&apos;s title: %1 is the program&apos;s name</comment>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>%1 Version %2.%3.%4 (32bit)</source>
        <comment>%1 is the program&apos;s name, %2.%3.%4 its version</comment>
        <translation>%1 versión %2.%3.%4 (32 bits)</translation>
    </message>
    <message>
        <source>I&apos;m sure you&apos;ve heard of the shareware concept, where the author of a program for his or her hard work requests that you send them a payment.  With this program I would like to introduce you to the concept of Careware.  If you plan to keep and/or use this program, Twinflip, then you are asked to donate $5 to someone much less fortunate than yourself.</source>
        <translation>Seguro que conoces el shareware, en el que el autor de un programa te pide que le envíes un pago por su duro trabajo. Con este programa quiero darte a conocer el careware. Si piensas quedarte con este programa, Twinflip, o usarlo, te pido que dones 5 dólares a alguien con mucha menos suerte que tú.</translation>
    </message>
    <message>
        <source>Permission is granted, free of charge, to any person who obtains a copy of Twinflip to use it, copy it and run it on any number of computers, for private or any other lawful purpose, subject to the conditions that follow.</source>
        <translation>Se concede permiso, de forma gratuita, a toda persona que obtenga una copia de Twinflip para usar, copiar y ejecutar el programa en cualquier número de equipos, con fines privados o con cualquier otro fin lícito, con sujeción a las condiciones siguientes.</translation>
    </message>
    <message>
        <source>Twinflip is to be used and passed on only as a whole and unchanged: its program, its help file and this notice belong together. Its name, its author&apos;s credit and this licence may not be removed or altered, and the program may not be sold or offered as a part of anything that is sold.</source>
        <translation>Twinflip solo puede usarse y distribuirse completo y sin cambios: el programa, su archivo de ayuda y este aviso van juntos. No se pueden quitar ni modificar su nombre, la mención de su autor ni esta licencia, y el programa no se puede vender ni ofrecer como parte de algo que se venda.</translation>
    </message>
    <message>
        <source>Twinflip is provided &quot;as is&quot;, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. The whole risk as to its quality and performance lies with you.</source>
        <translation>Twinflip se ofrece «tal cual», sin garantía de ningún tipo, expresa ni implícita, incluidas, entre otras, las garantías de comerciabilidad, de idoneidad para un fin determinado y de no infracción. Todo el riesgo en cuanto a su calidad y funcionamiento corre de tu cuenta.</translation>
    </message>
    <message>
        <source>In no event shall the author or any other party who passes Twinflip on be liable for any claim, damages or other liability, whether direct, indirect, incidental or consequential, arising from the use of the program or from the inability to use it, even if advised of the possibility of such damages.</source>
        <translation>En ningún caso el autor ni ninguna otra parte que distribuya Twinflip serán responsables de ninguna reclamación, daño u otra responsabilidad, ya sea directa, indirecta, incidental o consecuente, que se derive del uso del programa o de la imposibilidad de usarlo, aunque se les haya advertido de la posibilidad de tales daños.</translation>
    </message>
    <message>
        <source>You may give copies of Twinflip to others and make it available for download, on any medium, provided that no fee is charged beyond the cost of the medium itself and that every copy carries this licence in full.</source>
        <translation>Puedes dar copias de Twinflip a otras personas y ofrecerlo para su descarga, en cualquier soporte, siempre que no se cobre más que el precio del propio soporte y que cada copia lleve esta licencia completa.</translation>
    </message>
    <message>
        <source>Twinflip uses the Qt toolkit, Copyright (C) The Qt Company Ltd. and other contributors, which is used and redistributed under the terms of the GNU Lesser General Public License version 3 (LGPL v3); its source code is available from The Qt Company and from the distribution that supplies it. Qt and the Qt logo are trademarks of The Qt Company Ltd. and/or its subsidiaries.</source>
        <translation>Twinflip usa la biblioteca Qt, Copyright (C) The Qt Company Ltd. y otros colaboradores, que se usa y se redistribuye según los términos de la Licencia Pública General Reducida de GNU, versión 3 (LGPL v3); su código fuente está disponible en The Qt Company y en la distribución que la proporciona. Qt y el logotipo de Qt son marcas comerciales de The Qt Company Ltd. o de sus filiales.</translation>
    </message>
    <message>
        <source>Twinflip is careware. If it has given you some pleasant hours, please think of someone who is having a hard time, and do something kind for them: a donation, an hour of your time, or a helping hand. That is all the payment this program asks for.</source>
        <translation>Twinflip es careware. Si te ha hecho pasar algunas horas agradables, piensa en alguien que lo esté pasando mal y haz algo bueno por esa persona: una donación, una hora de tu tiempo o echarle una mano. Es todo el pago que pide este programa.</translation>
    </message>
</context>
<context>
    <name>BackDesigns</name>
    <message>
        <source>Cross Hatch</source>
        <translation>Trama cruzada</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Tejido</translation>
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
        <translation>Enredadera de noche</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>Enredadera de día</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>Cuatro peces</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>Tres peces</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Concha</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isla</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>Puñado de cartas</translation>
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
        <translation>Diseños del reverso</translation>
    </message>
    <message>
        <source>Use the arrow keys to choose a design</source>
        <translation>Usa las teclas de flecha para elegir un diseño</translation>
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
        <translation>dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>ases</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>doses</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>treses</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>cuatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>seises</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>sietes</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>ochos</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>nueves</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>dieces</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>jotas</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>reinas</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>reyes</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (&quot;Queen&quot;), %2 its suit (&quot;Hearts&quot;)</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>What a card lying with its back up shows, said after its place</extracomment>
        <translation>boca abajo</translation>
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
        <translation>Twinflip, un juego de memoria con cartas para dos jugadores, personas o la máquina.
Sin argumentos, abre la ventana del juego.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: &apos;%1&apos;.</translation>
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
        <translation>El marco pasa a la %1.</translation>
    </message>
    <message>
        <source>%1 turns up the %2, row %3, card %4</source>
        <comment>%1 is a player&apos;s name, %2 a card&apos;s name, %3 and %4 its place</comment>
        <translation>%1 destapa: %2, fila %3, carta %4</translation>
    </message>
    <message>
        <source>A pair: %1 takes the %2 and has %3</source>
        <comment>%1 is a player&apos;s name, %2 a rank in the plural (&quot;Queens&quot;), %3 the player&apos;s points</comment>
        <translation>Pareja de %2 para %1, que ya tiene %3 puntos</translation>
    </message>
    <message>
        <source>No pair: %1</source>
        <comment>%1 says whose turn it is now</comment>
        <translation>No hay pareja. %1</translation>
    </message>
    <message>
        <source>New deal: %1</source>
        <comment>%1 says whose turn it is</comment>
        <translation>Nuevo reparto. %1</translation>
    </message>
    <message>
        <source>%1 wins, %2 to %3</source>
        <comment>%1 is the winner&apos;s name, %2 the winner&apos;s points, %3 the other player&apos;s</comment>
        <translation>Gana %1, %2 a %3</translation>
    </message>
    <message>
        <source>A tie, %1 each</source>
        <comment>%1 is the points each player has</comment>
        <translation>Empate a %1 puntos</translation>
    </message>
    <message>
        <source>The frame is on %1</source>
        <comment>%1 is the place of the card under the keyboard frame</comment>
        <translation>El marco está en la %1</translation>
    </message>
    <message>
        <source>%1 has %2, %3 has %4</source>
        <comment>The scores: %1 and %3 are the players&apos; names, %2 and %4 their points</comment>
        <translation>%1 tiene %2 puntos, %3 tiene %4 puntos</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n pair(s) left</source>
        <comment>%1 says whose turn it is; %n counts the pairs still on the table</comment>
        <translation>
            <numerusform>%1. Queda %n pareja</numerusform>
            <numerusform>%1. Quedan %n parejas</numerusform>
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
        <translation>Le toca a %1</translation>
    </message>
    <message>
        <source>Press F2 for another game</source>
        <translation>Pulsa F2 para jugar otra partida</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Repartir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;About Twinflip</source>
        <translation>&amp;Acerca de Twinflip</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Twinflip Help</source>
        <translation>Ayuda de Twinflip</translation>
    </message>
    <message>
        <source>is not a regular file, so it is not shown</source>
        <translation>no es un archivo normal, así que no se muestra</translation>
    </message>
    <message>
        <source>is larger than %1 MiB, more than a help page can be, so it is not shown</source>
        <translation>ocupa más de %1 MiB, más de lo que puede ocupar una página de ayuda, así que no se muestra</translation>
    </message>
    <message>
        <source>is outside the help&apos;s folder, so it is not shown</source>
        <translation>está fuera de la carpeta de la ayuda, así que no se muestra</translation>
    </message>
    <message>
        <source>could not be read (%1)</source>
        <comment>%1 is the system&apos;s reason</comment>
        <translation>no se pudo leer (%1)</translation>
    </message>
    <message>
        <source>The help file could not be found.

It should be at:
%1</source>
        <translation>No se encontró el archivo de ayuda.

Debería estar en:
%1</translation>
    </message>
    <message>
        <source>This page could not be found.

It should be at:
%1</source>
        <translation>No se encontró esta página.

Debería estar en:
%1</translation>
    </message>
    <message>
        <source>%1 %2.

It is at:
%3</source>
        <extracomment>%1 is &quot;The help file&quot; or &quot;This page&quot;, %2 why it is not shown, %3 where it is</extracomment>
        <translation>%1 %2.

Está en:
%3</translation>
    </message>
    <message>
        <source>The help file</source>
        <translation>El archivo de ayuda</translation>
    </message>
    <message>
        <source>This page</source>
        <translation>Esta página</translation>
    </message>
</context>
<context>
    <name>OpenDisplay</name>
    <message>
        <source>window-system platform &quot;%1&quot; could not be started</source>
        <translation>no se pudo iniciar la plataforma de ventanas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from -display)</source>
        <translation>pantalla X &quot;%1&quot; (de -display)</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from DISPLAY)</source>
        <translation>pantalla X &quot;%1&quot; (de DISPLAY)</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definida</translation>
    </message>
    <message>
        <source>twinflip: no display could be opened: %1</source>
        <translation>twinflip: no se pudo abrir ninguna pantalla: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Twinflip - Options</source>
        <translation>Twinflip - Opciones</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baraja</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>Tiempos de espera</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>Al salir</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Remeber Options on Exit</source>
        <comment>Remember the options when the game ends</comment>
        <translation>Recordar opciones al salir</translation>
    </message>
    <message>
        <source>Person</source>
        <comment>A player who is a person, not the computer</comment>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>A player played by the computer</comment>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Novice</source>
        <comment>The lowest skill of the computer</comment>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>The highest skill of the computer</comment>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>Tiempo de espera en segundos</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <comment>How long a pair stays up before it is taken</comment>
        <translation>Cuando hay pareja</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <comment>How long two different cards stay up before they turn back</comment>
        <translation>Cuando no hay pareja</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <comment>The pause between the computer&apos;s first and second card</comment>
        <translation>Entre cartas de la máquina</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <comment>The pause before two computers start the next game</comment>
        <translation>Entre partidas de la máquina</translation>
    </message>
    <message>
        <source>In seconds, from %1 to %2</source>
        <translation>En segundos, de %1 a %2</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>%1&apos;s name</source>
        <translation>Nombre de %1</translation>
    </message>
    <message>
        <source>From %1 (%2) to %3 (%4)</source>
        <translation>De %1 (%2) a %3 (%4)</translation>
    </message>
    <message>
        <source>%1&apos;s skill</source>
        <translation>Habilidad de %1</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player One</source>
        <extracomment>The name a player has until one is typed in</extracomment>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Jugador 2</translation>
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
        <translation>Twinflip: no se pudo leer entero el archivo de configuración %1; se guarda como %2 y se vuelve a escribir</translation>
    </message>
    <message>
        <source>Twinflip: the settings file %1 could not be read whole, nor kept as %2; it is left as it is</source>
        <translation>Twinflip: no se pudo leer entero el archivo de configuración %1 ni guardarlo como %2; se deja como está</translation>
    </message>
    <message>
        <source>Twinflip: %1 is not a regular file; the game plays on the defaults and leaves it alone</source>
        <translation>Twinflip: %1 no es un archivo normal; el juego usa las opciones predeterminadas y no lo toca</translation>
    </message>
    <message>
        <source>Twinflip: cannot write the settings file %1: %2</source>
        <comment>%1 is the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Twinflip: no se puede escribir el archivo de configuración %1: %2</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>%1 : %2</source>
        <comment>A player&apos;s score in the status bar: %1 is the player&apos;s name, %2 the points</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1&apos;s Turn</source>
        <comment>The status bar during a game: %1 is the name of the player who plays now</comment>
        <translation>Turno de %1</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>Pulsa [F2] si quieres jugar otra partida.</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <comment>The banner over the table when a game ends with equal scores</comment>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>The banner&apos;s first line when a game has a winner</comment>
        <translation>¡Felicidades!</translation>
    </message>
    <message>
        <source>%1 Wins!</source>
        <comment>The banner&apos;s second line: %1 is the winner&apos;s name</comment>
        <translation>¡Gana %1!</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Table</source>
        <comment>The accessible name of the area where the cards lie</comment>
        <translation>Mesa</translation>
    </message>
</context>
</TS>

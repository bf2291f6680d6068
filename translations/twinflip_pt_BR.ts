<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>Careware:</source>
        <translation>Careware:</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licença:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <comment>The About box&apos;s title: %1 is the program&apos;s name</comment>
        <translation>Sobre o %1</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>%1 Version %2.%3.%4 (32bit)</source>
        <comment>%1 is the program&apos;s name, %2.%3.%4 its version</comment>
        <translation>%1 versão %2.%3.%4 (32 bits)</translation>
    </message>
    <message>
        <source>I&apos;m sure you&apos;ve heard of the shareware concept, where the author of a program for his or her hard work requests that you send them a payment.  With this program I would like to introduce you to the concept of Careware.  If you plan to keep and/or use this program, Twinflip, then you are asked to donate $5 to someone much less fortunate than yourself.</source>
        <translation>Com certeza você já ouviu falar do shareware, em que o autor de um programa pede que você lhe envie um pagamento pelo seu trabalho. Com este programa, eu gostaria de apresentar a você o careware. Se você pretende ficar com este programa, o Twinflip, ou usá-lo, peço que doe US$ 5 a alguém com muito menos sorte que você.</translation>
    </message>
    <message>
        <source>Permission is granted, free of charge, to any person who obtains a copy of Twinflip to use it, copy it and run it on any number of computers, for private or any other lawful purpose, subject to the conditions that follow.</source>
        <translation>É concedida permissão, gratuitamente, a qualquer pessoa que obtenha uma cópia do Twinflip para usá-lo, copiá-lo e executá-lo em qualquer número de computadores, para fins particulares ou qualquer outro fim lícito, sujeita às condições a seguir.</translation>
    </message>
    <message>
        <source>Twinflip is to be used and passed on only as a whole and unchanged: its program, its help file and this notice belong together. Its name, its author&apos;s credit and this licence may not be removed or altered, and the program may not be sold or offered as a part of anything that is sold.</source>
        <translation>O Twinflip só pode ser usado e repassado por inteiro e sem alterações: o programa, o arquivo de ajuda e este aviso formam um todo. O nome, o crédito do autor e esta licença não podem ser removidos nem alterados, e o programa não pode ser vendido nem oferecido como parte de algo que seja vendido.</translation>
    </message>
    <message>
        <source>Twinflip is provided &quot;as is&quot;, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. The whole risk as to its quality and performance lies with you.</source>
        <translation>O Twinflip é fornecido “no estado em que se encontra”, sem garantia de qualquer tipo, expressa ou implícita, incluindo, sem limitação, as garantias de comercialização, de adequação a um propósito específico e de não violação. Todo o risco quanto à sua qualidade e ao seu desempenho é seu.</translation>
    </message>
    <message>
        <source>In no event shall the author or any other party who passes Twinflip on be liable for any claim, damages or other liability, whether direct, indirect, incidental or consequential, arising from the use of the program or from the inability to use it, even if advised of the possibility of such damages.</source>
        <translation>Em nenhuma hipótese o autor ou qualquer outra parte que repasse o Twinflip será responsável por qualquer reclamação, dano ou outra responsabilidade, seja direta, indireta, incidental ou consequente, decorrente do uso do programa ou da impossibilidade de usá-lo, mesmo que tenha sido avisado da possibilidade de tais danos.</translation>
    </message>
    <message>
        <source>You may give copies of Twinflip to others and make it available for download, on any medium, provided that no fee is charged beyond the cost of the medium itself and that every copy carries this licence in full.</source>
        <translation>Você pode dar cópias do Twinflip a outras pessoas e disponibilizá-lo para download, em qualquer mídia, desde que nada seja cobrado além do custo da própria mídia e que cada cópia traga esta licença na íntegra.</translation>
    </message>
    <message>
        <source>Twinflip uses the Qt toolkit, Copyright (C) The Qt Company Ltd. and other contributors, which is used and redistributed under the terms of the GNU Lesser General Public License version 3 (LGPL v3); its source code is available from The Qt Company and from the distribution that supplies it. Qt and the Qt logo are trademarks of The Qt Company Ltd. and/or its subsidiaries.</source>
        <translation>O Twinflip usa a biblioteca Qt, Copyright (C) The Qt Company Ltd. e outros colaboradores, que é usada e redistribuída nos termos da Licença Pública Geral Menor GNU, versão 3 (LGPL v3); o código-fonte dela está disponível na The Qt Company e na distribuição que a fornece. Qt e o logotipo do Qt são marcas comerciais da The Qt Company Ltd. e/ou de suas subsidiárias.</translation>
    </message>
    <message>
        <source>Twinflip is careware. If it has given you some pleasant hours, please think of someone who is having a hard time, and do something kind for them: a donation, an hour of your time, or a helping hand. That is all the payment this program asks for.</source>
        <translation>O Twinflip é careware. Se ele lhe proporcionou algumas horas agradáveis, pense em alguém que esteja passando por um momento difícil e faça algo de bom por essa pessoa: uma doação, uma hora do seu tempo ou uma ajuda. Esse é todo o pagamento que este programa pede.</translation>
    </message>
</context>
<context>
    <name>BackDesigns</name>
    <message>
        <source>Cross Hatch</source>
        <translation>Hachura cruzada</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Trançado</translation>
    </message>
    <message>
        <source>Tweed</source>
        <translation>Tweed</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robô</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Vine of the Night</source>
        <translation>Trepadeira da noite</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>Trepadeira do dia</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>Quatro peixes</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>Três peixes</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Concha</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castelo</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Ilha</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>Punhado de cartas</translation>
    </message>
    <message>
        <source>The &apos;O&apos;</source>
        <translation>O “O”</translation>
    </message>
</context>
<context>
    <name>BackGridKeys</name>
    <message>
        <source>Card back designs</source>
        <translation>Desenhos do verso</translation>
    </message>
    <message>
        <source>Use the arrow keys to choose a design</source>
        <translation>Use as teclas de seta para escolher um desenho</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>Ace</source>
        <translation>ás</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>quatro</translation>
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
        <translation>sete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>valete</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>ases</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>três</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>quatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>setes</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>oitos</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>noves</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>valetes</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>damas</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>reis</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (&quot;Queen&quot;), %2 its suit (&quot;Hearts&quot;)</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>What a card lying with its back up shows, said after its place</extracomment>
        <translation>virada para baixo</translation>
    </message>
    <message>
        <source>Row %1, card %2, %3</source>
        <extracomment>A card on the table as a screen reader says it: %1 its row, %2 its place in the row, %3 its name or &quot;face down&quot;</extracomment>
        <translation>Linha %1, carta %2, %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Twinflip, a memory card game for two players, persons or the computer.
Started without arguments, it opens the game window.</source>
        <translation>Twinflip, um jogo da memória com cartas para dois jogadores, pessoas ou o computador.
Iniciado sem argumentos, abre a janela do jogo.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra esta ajuda e termina.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostra a versão e termina.</translation>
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
        <translation>A moldura vai para a %1.</translation>
    </message>
    <message>
        <source>%1 turns up the %2, row %3, card %4</source>
        <comment>%1 is a player&apos;s name, %2 a card&apos;s name, %3 and %4 its place</comment>
        <translation>%1 vira: %2, linha %3, carta %4</translation>
    </message>
    <message>
        <source>A pair: %1 takes the %2 and has %3</source>
        <comment>%1 is a player&apos;s name, %2 a rank in the plural (&quot;Queens&quot;), %3 the player&apos;s points</comment>
        <translation>Par de %2 para %1, que agora tem %3 pontos</translation>
    </message>
    <message>
        <source>No pair: %1</source>
        <comment>%1 says whose turn it is now</comment>
        <translation>Não é par. %1</translation>
    </message>
    <message>
        <source>New deal: %1</source>
        <comment>%1 says whose turn it is</comment>
        <translation>Nova distribuição. %1</translation>
    </message>
    <message>
        <source>%1 wins, %2 to %3</source>
        <comment>%1 is the winner&apos;s name, %2 the winner&apos;s points, %3 the other player&apos;s</comment>
        <translation>%1 vence por %2 a %3</translation>
    </message>
    <message>
        <source>A tie, %1 each</source>
        <comment>%1 is the points each player has</comment>
        <translation>Empate, %1 pontos para cada um</translation>
    </message>
    <message>
        <source>The frame is on %1</source>
        <comment>%1 is the place of the card under the keyboard frame</comment>
        <translation>A moldura está na %1</translation>
    </message>
    <message>
        <source>%1 has %2, %3 has %4</source>
        <comment>The scores: %1 and %3 are the players&apos; names, %2 and %4 their points</comment>
        <translation>%1 tem %2 pontos, %3 tem %4 pontos</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n pair(s) left</source>
        <comment>%1 says whose turn it is; %n counts the pairs still on the table</comment>
        <translation>
            <numerusform>%1. Resta %n par</numerusform>
            <numerusform>%1. Restam %n pares</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1, card %2, %3</source>
        <comment>A card&apos;s place inside a sentence: %1 its row, %2 its place in the row, %3 its name or &quot;face down&quot;</comment>
        <translation>linha %1, carta %2, %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <comment>%1 is the name of the player who plays now</comment>
        <translation>É a vez de %1</translation>
    </message>
    <message>
        <source>Press F2 for another game</source>
        <translation>Pressione F2 para jogar outra partida</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tópicos da Ajuda</translation>
    </message>
    <message>
        <source>&amp;About Twinflip</source>
        <translation>&amp;Sobre o Twinflip</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Twinflip Help</source>
        <translation>Ajuda do Twinflip</translation>
    </message>
    <message>
        <source>is not a regular file, so it is not shown</source>
        <translation>não é um arquivo comum, por isso não aparece</translation>
    </message>
    <message>
        <source>is larger than %1 MiB, more than a help page can be, so it is not shown</source>
        <translation>tem mais de %1 MiB, mais do que uma página de ajuda pode ter, por isso não aparece</translation>
    </message>
    <message>
        <source>is outside the help&apos;s folder, so it is not shown</source>
        <translation>está fora da pasta da ajuda, por isso não aparece</translation>
    </message>
    <message>
        <source>could not be read (%1)</source>
        <comment>%1 is the system&apos;s reason</comment>
        <translation>está ilegível (%1)</translation>
    </message>
    <message>
        <source>The help file could not be found.

It should be at:
%1</source>
        <translation>O arquivo de ajuda não foi encontrado.

Ele deveria estar em:
%1</translation>
    </message>
    <message>
        <source>This page could not be found.

It should be at:
%1</source>
        <translation>Esta página não foi encontrada.

Ela deveria estar em:
%1</translation>
    </message>
    <message>
        <source>%1 %2.

It is at:
%3</source>
        <extracomment>%1 is &quot;The help file&quot; or &quot;This page&quot;, %2 why it is not shown, %3 where it is</extracomment>
        <translation>%1 %2.

Está em:
%3</translation>
    </message>
    <message>
        <source>The help file</source>
        <translation>O arquivo de ajuda</translation>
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
        <translation>não foi possível iniciar a plataforma de janelas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from -display)</source>
        <translation>display X &quot;%1&quot; (de -display)</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from DISPLAY)</source>
        <translation>display X &quot;%1&quot; (de DISPLAY)</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY não está definida</translation>
    </message>
    <message>
        <source>twinflip: no display could be opened: %1</source>
        <translation>twinflip: não foi possível abrir nenhum display: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Twinflip - Options</source>
        <translation>Twinflip - Opções</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baralho</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>Tempos de espera</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>Ao sair</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Remeber Options on Exit</source>
        <comment>Remember the options when the game ends</comment>
        <translation>Lembrar opções ao sair</translation>
    </message>
    <message>
        <source>Person</source>
        <comment>A player who is a person, not the computer</comment>
        <translation>Pessoa</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>A player played by the computer</comment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Novice</source>
        <comment>The lowest skill of the computer</comment>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>The highest skill of the computer</comment>
        <translation>Mestre</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>Tempo de espera em segundos</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <comment>How long a pair stays up before it is taken</comment>
        <translation>Quando há par</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <comment>How long two different cards stay up before they turn back</comment>
        <translation>Quando não há par</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <comment>The pause between the computer&apos;s first and second card</comment>
        <translation>Entre cartas do computador</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <comment>The pause before two computers start the next game</comment>
        <translation>Entre partidas do computador</translation>
    </message>
    <message>
        <source>In seconds, from %1 to %2</source>
        <translation>Em segundos, de %1 a %2</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>%1&apos;s name</source>
        <translation>Nome de %1</translation>
    </message>
    <message>
        <source>From %1 (%2) to %3 (%4)</source>
        <translation>De %1 (%2) a %3 (%4)</translation>
    </message>
    <message>
        <source>%1&apos;s skill</source>
        <translation>Habilidade de %1</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player One</source>
        <extracomment>The name a player has until one is typed in</extracomment>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Jogador 2</translation>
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
        <translation>Twinflip: não foi possível ler por inteiro o arquivo de configurações %1; ele fica guardado como %2 e é gravado de novo</translation>
    </message>
    <message>
        <source>Twinflip: the settings file %1 could not be read whole, nor kept as %2; it is left as it is</source>
        <translation>Twinflip: não foi possível ler por inteiro o arquivo de configurações %1 nem guardá-lo como %2; ele fica como está</translation>
    </message>
    <message>
        <source>Twinflip: %1 is not a regular file; the game plays on the defaults and leaves it alone</source>
        <translation>Twinflip: %1 não é um arquivo comum; o jogo usa as opções padrão e não mexe nele</translation>
    </message>
    <message>
        <source>Twinflip: cannot write the settings file %1: %2</source>
        <comment>%1 is the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Twinflip: não é possível gravar o arquivo de configurações %1: %2</translation>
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
        <translation>Vez de %1</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>Pressione [F2] se quiser jogar outra partida.</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <comment>The banner over the table when a game ends with equal scores</comment>
        <translation>Empate!</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>The banner&apos;s first line when a game has a winner</comment>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>%1 Wins!</source>
        <comment>The banner&apos;s second line: %1 is the winner&apos;s name</comment>
        <translation>%1 venceu!</translation>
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

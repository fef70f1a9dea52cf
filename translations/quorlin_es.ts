<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quorlin</source>
        <translation>Acerca de Quorlin</translation>
    </message>
    <message>
        <source>Quorlin Version 1.0</source>
        <translation>Quorlin versión 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>BidPrompt</name>
    <message>
        <source>Player 5 Bid</source>
        <translation>Puja jugador 5</translation>
    </message>
    <message>
        <source>Enter Bid</source>
        <translation>Pujar</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quorlin [OPTION]...
</source>
        <translation>Uso: quorlin [OPCIÓN]...
</translation>
    </message>
    <message>
        <source>A card table for Marl, a trick-taking game for four seats in two partnerships
with bidding: play against computer seats, or share one screen with others.
</source>
        <translation>Una mesa de juego para Marl, un juego de bazas con pujas para cuatro puestos
en dos parejas: juega contra el ordenador o comparte una pantalla con otros.
</translation>
    </message>
    <message>
        <source>  -h, --help          show this help and exit
      --version       show the version and exit
      --pace=MS       the table&apos;s pause between dealing or drawing each card
                      and between turns, in milliseconds from 10 to 10000
                      (default 500)
  -platform NAME      Qt&apos;s platform plugin, such as xcb, wayland or offscreen
  -style NAME         Qt&apos;s widget style, such as Fusion
</source>
        <translation>  -h, --help          muestra esta ayuda y termina
      --version       muestra la versión y termina
      --pace=MS       la pausa de la mesa al repartir o robar cada carta y entre
                      turnos, en milisegundos de 10 a 10000 (500 por omisión)
  -platform NAME      el complemento de plataforma de Qt: xcb, wayland, offscreen
  -style NAME         el estilo de widgets de Qt, por ejemplo Fusion
</translation>
    </message>
    <message>
        <source>Qt&apos;s other standard options are accepted as well. The rules of Marl are in
the help page that the launcher&apos;s Help button opens; see also quorlin(6).
</source>
        <translation>También se aceptan las demás opciones estándar de Qt. Las reglas de Marl están
en la página de ayuda que abre el botón Ayuda del lanzador; véase quorlin(6).
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>option &apos;--pace&apos; needs a value</source>
        <translation>la opción «--pace» necesita un valor</translation>
    </message>
    <message>
        <source>--pace takes milliseconds from %1 to %2, not &apos;%3&apos;</source>
        <translation>--pace admite milisegundos de %1 a %2, no «%3»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>%1 (see quorlin --help)</source>
        <translation>%1 (véase quorlin --help)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find help file</source>
        <translation>No se encuentra el archivo de ayuda</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot open the help page: no program is set to open web pages. The page is at %1.</source>
        <translation>No se puede abrir la página de ayuda: no hay ningún programa configurado para abrir páginas web. La página está en %1.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Number of players</source>
        <translation>Número de jugadores</translation>
    </message>
    <message>
        <source>Game type</source>
        <translation>Tipo de juego</translation>
    </message>
    <message>
        <source>Quorlin</source>
        <translation>Quorlin</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Show all cards</source>
        <translation>Ver las cartas</translation>
    </message>
    <message>
        <source>Double Shoots</source>
        <translation>Shoots dobles</translation>
    </message>
    <message>
        <source>Pick Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>&amp;Start game</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Computer plays</source>
        <translation>Juega el ordenador</translation>
    </message>
    <message>
        <source>&amp;About Quorlin...</source>
        <translation>&amp;Acerca de Quorlin...</translation>
    </message>
    <message>
        <source>Cutthroat</source>
        <translation>Cada uno solo</translation>
    </message>
    <message>
        <source>Teams of 2</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Teams of 3</source>
        <translation>Tríos</translation>
    </message>
    <message>
        <source>Number of<byte value="xd"/>
players</source>
        <translation>Número de<byte value="xd"/>
jugadores</translation>
    </message>
    <message>
        <source>Seat &amp;1</source>
        <translation>Asiento &amp;1</translation>
    </message>
    <message>
        <source>Seat &amp;2</source>
        <translation>Asiento &amp;2</translation>
    </message>
    <message>
        <source>Seat &amp;3</source>
        <translation>Asiento &amp;3</translation>
    </message>
    <message>
        <source>Seat &amp;4</source>
        <translation>Asiento &amp;4</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Por defecto</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Player %1 name</source>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Partner name</source>
        <translation>Nombre del compañero</translation>
    </message>
    <message>
        <source>Partner %1 name</source>
        <translation>Nombre del compañero %1</translation>
    </message>
    <message>
        <source>Opponent %1 name</source>
        <translation>Nombre del rival %1</translation>
    </message>
    <message>
        <source>Select your name</source>
        <translation>Elige tu nombre</translation>
    </message>
    <message>
        <source>Enter name or pick from list</source>
        <translation>Escribe o elige un nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>At most %1 characters</source>
        <translation>Como máximo %1 caracteres</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Marl</source>
        <translation>Marl</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Jugador 3</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Jugador 4</translation>
    </message>
    <message>
        <source>Player 5</source>
        <translation>Jugador 5</translation>
    </message>
    <message>
        <source>Player 6</source>
        <translation>Jugador 6</translation>
    </message>
    <message>
        <source>Kitty</source>
        <translation>Monte</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Puja</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Robo</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Bazas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>Toolkit</name>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
</context>
<context>
    <name>TrumpPrompt</name>
    <message>
        <source>You must name trumps</source>
        <translation>Tienes que elegir el triunfo.</translation>
    </message>
    <message>
        <source>Name Trump</source>
        <translation>Elegir triunfo</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Tréboles</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamantes</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Corazones</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>

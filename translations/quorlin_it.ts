<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quorlin</source>
        <translation>Informazioni su Quorlin</translation>
    </message>
    <message>
        <source>Quorlin Version 1.0</source>
        <translation>Quorlin versione 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BidPrompt</name>
    <message>
        <source>Player 5 Bid</source>
        <translation>Chiamata giocatore 5</translation>
    </message>
    <message>
        <source>Enter Bid</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quorlin [OPTION]...
</source>
        <translation>Uso: quorlin [OPZIONE]...
</translation>
    </message>
    <message>
        <source>A card table for Marl, a trick-taking game for four seats in two partnerships
with bidding: play against computer seats, or share one screen with others.
</source>
        <translation>Un tavolo da gioco per Marl, un gioco di prese con asta per quattro posti in
due coppie: gioca contro il computer o condividi uno schermo con altri.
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
        <translation>  -h, --help          mostra questo aiuto ed esce
      --version       mostra la versione ed esce
      --pace=MS       la pausa del tavolo tra una carta e l&apos;altra nel dare o
                      pescare e tra i turni, in millisecondi da 10 a 10000
                      (predefinita 500)
  -platform NAME      il plugin di piattaforma di Qt, come xcb, wayland, offscreen
  -style NAME         lo stile dei widget di Qt, come Fusion
</translation>
    </message>
    <message>
        <source>Qt&apos;s other standard options are accepted as well. The rules of Marl are in
the help page that the launcher&apos;s Help button opens; see also quorlin(6).
</source>
        <translation>Sono accettate anche le altre opzioni standard di Qt. Le regole di Marl sono
nella pagina di aiuto che apre il pulsante Aiuto del lanciatore; vedi anche
quorlin(6).
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>option &apos;--pace&apos; needs a value</source>
        <translation>l&apos;opzione «--pace» richiede un valore</translation>
    </message>
    <message>
        <source>--pace takes milliseconds from %1 to %2, not &apos;%3&apos;</source>
        <translation>--pace accetta millisecondi da %1 a %2, non «%3»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;opzione «%1» richiede un valore</translation>
    </message>
    <message>
        <source>%1 (see quorlin --help)</source>
        <translation>%1 (vedi quorlin --help)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find help file</source>
        <translation>File della guida non trovato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cannot open the help page: no program is set to open web pages. The page is at %1.</source>
        <translation>Impossibile aprire la pagina di aiuto: nessun programma è impostato per aprire le pagine web. La pagina si trova in %1.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Number of players</source>
        <translation>Numero di giocatori</translation>
    </message>
    <message>
        <source>Game type</source>
        <translation>Tipo di gioco</translation>
    </message>
    <message>
        <source>Quorlin</source>
        <translation>Quorlin</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Show all cards</source>
        <translation>Carte scoperte</translation>
    </message>
    <message>
        <source>Double Shoots</source>
        <translation>Shoot doppi</translation>
    </message>
    <message>
        <source>Pick Names</source>
        <translation>Scegli nomi</translation>
    </message>
    <message>
        <source>&amp;Start game</source>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Computer plays</source>
        <translation>Gioca il computer</translation>
    </message>
    <message>
        <source>&amp;About Quorlin...</source>
        <translation>&amp;Informazioni su Quorlin...</translation>
    </message>
    <message>
        <source>Cutthroat</source>
        <translation>Tutti contro tutti</translation>
    </message>
    <message>
        <source>Teams of 2</source>
        <translation>Coppie</translation>
    </message>
    <message>
        <source>Teams of 3</source>
        <translation>Terzetti</translation>
    </message>
    <message>
        <source>Number of<byte value="xd"/>
players</source>
        <translation>Numero di<byte value="xd"/>
giocatori</translation>
    </message>
    <message>
        <source>Seat &amp;1</source>
        <translation>Posto &amp;1</translation>
    </message>
    <message>
        <source>Seat &amp;2</source>
        <translation>Posto &amp;2</translation>
    </message>
    <message>
        <source>Seat &amp;3</source>
        <translation>Posto &amp;3</translation>
    </message>
    <message>
        <source>Seat &amp;4</source>
        <translation>Posto &amp;4</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Player %1 name</source>
        <translation>Nome del giocatore %1</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Partner name</source>
        <translation>Nome del compagno</translation>
    </message>
    <message>
        <source>Partner %1 name</source>
        <translation>Nome del compagno %1</translation>
    </message>
    <message>
        <source>Opponent %1 name</source>
        <translation>Nome dell&apos;avversario %1</translation>
    </message>
    <message>
        <source>Select your name</source>
        <translation>Scegli il tuo nome</translation>
    </message>
    <message>
        <source>Enter name or pick from list</source>
        <translation>Scrivi o scegli un nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>At most %1 characters</source>
        <translation>Al massimo %1 caratteri</translation>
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
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Giocatore 3</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Giocatore 4</translation>
    </message>
    <message>
        <source>Player 5</source>
        <translation>Giocatore 5</translation>
    </message>
    <message>
        <source>Player 6</source>
        <translation>Giocatore 6</translation>
    </message>
    <message>
        <source>Kitty</source>
        <translation>Tallone</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Tieni</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Asta</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Pesca</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Prese</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>Toolkit</name>
    <message>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
    </message>
</context>
<context>
    <name>TrumpPrompt</name>
    <message>
        <source>You must name trumps</source>
        <translation>Devi scegliere la briscola.</translation>
    </message>
    <message>
        <source>Name Trump</source>
        <translation>Scegli briscola</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Quadri</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cuori</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quorlin</source>
        <translation>Über Quorlin</translation>
    </message>
    <message>
        <source>Quorlin Version 1.0</source>
        <translation>Quorlin Version 1.0</translation>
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
        <translation>Gebot Spieler 5</translation>
    </message>
    <message>
        <source>Enter Bid</source>
        <translation>Bieten</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passe</translation>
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
        <translation>Aufruf: quorlin [OPTION]...
</translation>
    </message>
    <message>
        <source>A card table for Marl, a trick-taking game for four seats in two partnerships
with bidding: play against computer seats, or share one screen with others.
</source>
        <translation>Ein Kartentisch für Marl, ein Stichspiel mit Geboten für vier Plätze in zwei
Partnerschaften: gegen den Computer spielen oder einen Bildschirm teilen.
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
        <translation>  -h, --help          diese Hilfe zeigen und beenden
      --version       die Version zeigen und beenden
      --pace=MS       die Pause des Tischs beim Geben oder Ziehen jeder Karte
                      und zwischen den Zügen, in Millisekunden von 10 bis 10000
                      (Vorgabe 500)
  -platform NAME      Plattform-Plugin von Qt, etwa xcb, wayland oder offscreen
  -style NAME         Widget-Stil von Qt, etwa Fusion
</translation>
    </message>
    <message>
        <source>Qt&apos;s other standard options are accepted as well. The rules of Marl are in
the help page that the launcher&apos;s Help button opens; see also quorlin(6).
</source>
        <translation>Auch die übrigen Standardoptionen von Qt werden angenommen. Die Regeln von Marl
stehen auf der Hilfeseite, die der Knopf Hilfe im Startfenster öffnet; siehe
auch quorlin(6).
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>option &apos;--pace&apos; needs a value</source>
        <translation>die Option „--pace“ braucht einen Wert</translation>
    </message>
    <message>
        <source>--pace takes milliseconds from %1 to %2, not &apos;%3&apos;</source>
        <translation>--pace nimmt Millisekunden von %1 bis %2, nicht „%3“</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>die Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 (see quorlin --help)</source>
        <translation>%1 (siehe quorlin --help)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find help file</source>
        <translation>Hilfedatei nicht gefunden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot open the help page: no program is set to open web pages. The page is at %1.</source>
        <translation>Die Hilfeseite lässt sich nicht öffnen: Kein Programm ist zum Öffnen von Webseiten eingerichtet. Die Seite liegt unter %1.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Number of players</source>
        <translation>Anzahl der Spieler</translation>
    </message>
    <message>
        <source>Game type</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Quorlin</source>
        <translation>Quorlin</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Show all cards</source>
        <translation>Alle Karten</translation>
    </message>
    <message>
        <source>Double Shoots</source>
        <translation>Shoots doppelt</translation>
    </message>
    <message>
        <source>Pick Names</source>
        <translation>Namen wählen</translation>
    </message>
    <message>
        <source>&amp;Start game</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Computer plays</source>
        <translation>Computer spielt</translation>
    </message>
    <message>
        <source>&amp;About Quorlin...</source>
        <translation>&amp;Über Quorlin...</translation>
    </message>
    <message>
        <source>Cutthroat</source>
        <translation>Jeder für sich</translation>
    </message>
    <message>
        <source>Teams of 2</source>
        <translation>Zweierteams</translation>
    </message>
    <message>
        <source>Teams of 3</source>
        <translation>Dreierteams</translation>
    </message>
    <message>
        <source>Number of<byte value="xd"/>
players</source>
        <translation>Anzahl der<byte value="xd"/>
Spieler</translation>
    </message>
    <message>
        <source>Seat &amp;1</source>
        <translation>Platz &amp;1</translation>
    </message>
    <message>
        <source>Seat &amp;2</source>
        <translation>Platz &amp;2</translation>
    </message>
    <message>
        <source>Seat &amp;3</source>
        <translation>Platz &amp;3</translation>
    </message>
    <message>
        <source>Seat &amp;4</source>
        <translation>Platz &amp;4</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Player %1 name</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Partner name</source>
        <translation>Name des Partners</translation>
    </message>
    <message>
        <source>Partner %1 name</source>
        <translation>Name von Partner %1</translation>
    </message>
    <message>
        <source>Opponent %1 name</source>
        <translation>Name von Gegner %1</translation>
    </message>
    <message>
        <source>Select your name</source>
        <translation>Namen wählen</translation>
    </message>
    <message>
        <source>Enter name or pick from list</source>
        <translation>Name eingeben oder wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>At most %1 characters</source>
        <translation>Höchstens %1 Zeichen</translation>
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
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Spieler 3</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Spieler 4</translation>
    </message>
    <message>
        <source>Player 5</source>
        <translation>Spieler 5</translation>
    </message>
    <message>
        <source>Player 6</source>
        <translation>Spieler 6</translation>
    </message>
    <message>
        <source>Kitty</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ablegen</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Gebot</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Kauf</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Toolkit</name>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
</context>
<context>
    <name>TrumpPrompt</name>
    <message>
        <source>You must name trumps</source>
        <translation>Sie müssen Trumpf ansagen.</translation>
    </message>
    <message>
        <source>Name Trump</source>
        <translation>Trumpf wählen</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>

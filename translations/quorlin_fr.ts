<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quorlin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorlin Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BidPrompt</name>
    <message>
        <source>Player 5 Bid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Bid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quorlin [OPTION]...
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A card table for Marl, a trick-taking game for four seats in two partnerships
with bidding: play against computer seats, or share one screen with others.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s other standard options are accepted as well. The rules of Marl are in
the help page that the launcher&apos;s Help button opens; see also quorlin(6).
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find help file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the help page: no program is set to open web pages. The page is at %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Number of players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorlin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Shoots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quorlin...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutthroat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams of 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of<byte value="xd"/>
players</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Player %1 name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner %1 name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent %1 name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter name or pick from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Marl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kitty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toolkit</name>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrumpPrompt</name>
    <message>
        <source>You must name trumps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Trump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quorlin</source>
        <translation>À propos de Quorlin</translation>
    </message>
    <message>
        <source>Quorlin Version 1.0</source>
        <translation>Quorlin version 1.0</translation>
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
        <translation>Enchère joueur 5</translation>
    </message>
    <message>
        <source>Enter Bid</source>
        <translation>Enchérir</translation>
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
        <translation>Utilisation : quorlin [OPTION]...
</translation>
    </message>
    <message>
        <source>A card table for Marl, a trick-taking game for four seats in two partnerships
with bidding: play against computer seats, or share one screen with others.
</source>
        <translation>Une table de jeu pour Marl, un jeu de levées à enchères pour quatre places en
deux équipes : jouez contre l&apos;ordinateur ou partagez un écran avec d&apos;autres.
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
        <translation>  -h, --help          afficher cette aide et quitter
      --version       afficher la version et quitter
      --pace=MS       la pause de la table entre chaque carte donnée ou piochée
                      et entre les tours, en millisecondes de 10 à 10000
                      (500 par défaut)
  -platform NAME      le greffon de plateforme de Qt : xcb, wayland, offscreen...
  -style NAME         le style de widgets de Qt, par exemple Fusion
</translation>
    </message>
    <message>
        <source>Qt&apos;s other standard options are accepted as well. The rules of Marl are in
the help page that the launcher&apos;s Help button opens; see also quorlin(6).
</source>
        <translation>Les autres options standard de Qt sont acceptées aussi. Les règles de Marl sont
dans la page d&apos;aide qu&apos;ouvre le bouton Aide du lanceur ; voir aussi quorlin(6).
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>option &apos;--pace&apos; needs a value</source>
        <translation>l&apos;option « --pace » demande une valeur</translation>
    </message>
    <message>
        <source>--pace takes milliseconds from %1 to %2, not &apos;%3&apos;</source>
        <translation>--pace prend des millisecondes de %1 à %2, pas « %3 »</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option « %1 » demande une valeur</translation>
    </message>
    <message>
        <source>%1 (see quorlin --help)</source>
        <translation>%1 (voir quorlin --help)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find help file</source>
        <translation>Fichier d&apos;aide introuvable</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cannot open the help page: no program is set to open web pages. The page is at %1.</source>
        <translation>Impossible d&apos;ouvrir la page d&apos;aide : aucun programme n&apos;est choisi pour ouvrir les pages web. La page se trouve dans %1.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Number of players</source>
        <translation>Nombre de joueurs</translation>
    </message>
    <message>
        <source>Game type</source>
        <translation>Type de partie</translation>
    </message>
    <message>
        <source>Quorlin</source>
        <translation>Quorlin</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Show all cards</source>
        <translation>Voir les cartes</translation>
    </message>
    <message>
        <source>Double Shoots</source>
        <translation>Shoots doubles</translation>
    </message>
    <message>
        <source>Pick Names</source>
        <translation>Choisir noms</translation>
    </message>
    <message>
        <source>&amp;Start game</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Computer plays</source>
        <translation>L&apos;ordinateur joue</translation>
    </message>
    <message>
        <source>&amp;About Quorlin...</source>
        <translation>À &amp;propos de Quorlin...</translation>
    </message>
    <message>
        <source>Cutthroat</source>
        <translation>Chacun pour soi</translation>
    </message>
    <message>
        <source>Teams of 2</source>
        <translation>Équipes de 2</translation>
    </message>
    <message>
        <source>Teams of 3</source>
        <translation>Équipes de 3</translation>
    </message>
    <message>
        <source>Number of<byte value="xd"/>
players</source>
        <translation>Nombre de<byte value="xd"/>
joueurs</translation>
    </message>
    <message>
        <source>Seat &amp;1</source>
        <translation>Siège &amp;1</translation>
    </message>
    <message>
        <source>Seat &amp;2</source>
        <translation>Siège &amp;2</translation>
    </message>
    <message>
        <source>Seat &amp;3</source>
        <translation>Siège &amp;3</translation>
    </message>
    <message>
        <source>Seat &amp;4</source>
        <translation>Siège &amp;4</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Player %1 name</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Partner name</source>
        <translation>Nom du partenaire</translation>
    </message>
    <message>
        <source>Partner %1 name</source>
        <translation>Nom du partenaire %1</translation>
    </message>
    <message>
        <source>Opponent %1 name</source>
        <translation>Nom de l&apos;adversaire %1</translation>
    </message>
    <message>
        <source>Select your name</source>
        <translation>Choisissez un nom</translation>
    </message>
    <message>
        <source>Enter name or pick from list</source>
        <translation>Tapez ou choisissez un nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>At most %1 characters</source>
        <translation>%1 caractères au plus</translation>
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
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Joueur 3</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Joueur 4</translation>
    </message>
    <message>
        <source>Player 5</source>
        <translation>Joueur 5</translation>
    </message>
    <message>
        <source>Player 6</source>
        <translation>Joueur 6</translation>
    </message>
    <message>
        <source>Kitty</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>É&amp;carter</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Pioche</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Plis</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Toolkit</name>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
</context>
<context>
    <name>TrumpPrompt</name>
    <message>
        <source>You must name trumps</source>
        <translation>Vous devez choisir l&apos;atout.</translation>
    </message>
    <message>
        <source>Name Trump</source>
        <translation>Choix de l&apos;atout</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Carreau</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pique</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Connections</name>
    <message>
        <source>Player&apos;s name</source>
        <translation>Nom du joueur</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Fluent Emoji by Microsoft, MIT License</source>
        <translation>Fluent Emoji de Microsoft, MIT License</translation>
    </message>
    <message>
        <source>OpenMoji, CC BY-SA 4.0</source>
        <translation>OpenMoji, CC BY-SA 4.0</translation>
    </message>
    <message>
        <source>Festival speech synthesis, University of Edinburgh</source>
        <translation>Synthèse vocale Festival, University of Edinburgh</translation>
    </message>
    <message>
        <source>Italian voice &quot;lp&quot;, IFM Development Team, GNU GPL</source>
        <translation>Voix italienne « lp », IFM Development Team, GNU GPL</translation>
    </message>
    <message>
        <source>FluidR3_GM sound font (MIT), FluidSynth (LGPL)</source>
        <translation>Banque de sons FluidR3_GM (MIT), FluidSynth (LGPL)</translation>
    </message>
    <message>
        <source>SoX, GNU GPL and LGPL</source>
        <translation>SoX, GNU GPL et LGPL</translation>
    </message>
    <message>
        <source>Fonts: Comic Neue, Liberation, DejaVu</source>
        <translation>Polices : Comic Neue, Liberation, DejaVu</translation>
    </message>
    <message>
        <source>Music and drawings: the Rerozivevo project</source>
        <translation>Musique et dessins : le projet Rerozivevo</translation>
    </message>
</context>
<context>
    <name>Fastfinger</name>
    <message>
        <source> Correct! </source>
        <translation> Juste ! </translation>
    </message>
    <message>
        <source> Wrong! </source>
        <translation> Faux ! </translation>
    </message>
    <message>
        <source> No-one wins ! </source>
        <translation> Personne ne gagne ! </translation>
    </message>
</context>
<context>
    <name>GameEnding</name>
    <message>
        <source> The computer wins! </source>
        <translation> L&apos;ordinateur gagne ! </translation>
    </message>
    <message>
        <source> %1 wins! </source>
        <translation> %1 gagne ! </translation>
    </message>
</context>
<context>
    <name>GameScreenBase</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source> Change Players </source>
        <translation> Changer de joueurs </translation>
    </message>
    <message>
        <source> Change Words </source>
        <translation> Changer de mots </translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Options </translation>
    </message>
    <message>
        <source> Notes </source>
        <translation> Aide </translation>
    </message>
    <message>
        <source> See the Words </source>
        <translation> Voir les mots </translation>
    </message>
    <message>
        <source> Menu </source>
        <translation> Menu </translation>
    </message>
    <message>
        <source> Start </source>
        <translation> Commencer </translation>
    </message>
    <message>
        <source> Stop </source>
        <translation> Arrêter </translation>
    </message>
    <message>
        <source> Next </source>
        <translation> Suivant </translation>
    </message>
    <message>
        <source> Again </source>
        <translation> Encore une fois </translation>
    </message>
    <message>
        <source> Finish </source>
        <translation> Terminer </translation>
    </message>
    <message>
        <source> Notes</source>
        <translation> Aide</translation>
    </message>
</context>
<context>
    <name>GetNames</name>
    <message>
        <source> 1 player </source>
        <translation> 1 joueur </translation>
    </message>
    <message>
        <source> 2 players </source>
        <translation> 2 joueurs </translation>
    </message>
    <message>
        <source> Name of first player? </source>
        <translation> Nom du premier joueur ? </translation>
    </message>
    <message>
        <source> Choose a key </source>
        <translation> Choisis une touche </translation>
    </message>
    <message>
        <source> Name of second player? </source>
        <translation> Nom du deuxième joueur ? </translation>
    </message>
    <message>
        <source> Choose a key</source>
        <translation> Choisis une touche</translation>
    </message>
    <message>
        <source> Keyboard </source>
        <translation> Clavier </translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>apostrophe</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>trait d&apos;union</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>Move cursor left</source>
        <translation>Curseur vers la gauche</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>Move cursor right</source>
        <translation>Curseur vers la droite</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source> Hide keyboard </source>
        <translation> Cacher le clavier </translation>
    </message>
    <message>
        <source> Show keyboard </source>
        <translation> Montrer le clavier </translation>
    </message>
    <message>
        <source> Hide Keyboard </source>
        <translation> Cacher le clavier </translation>
    </message>
    <message>
        <source> Show Keyboard </source>
        <translation> Montrer le clavier </translation>
    </message>
</context>
<context>
    <name>Guessing</name>
    <message>
        <source> Player&apos;s name </source>
        <translation> Nom du joueur </translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source> You lose ! </source>
        <translation> Tu as perdu ! </translation>
    </message>
    <message>
        <source> You win ! </source>
        <translation> Tu as gagné ! </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The first four games - Fastfinger, Three in a Row, Matchmaker and
Guess What! are all played with the same sets of words and pictures.
There are 79 sets of words and pictures available and you can also
create your own (see &quot;Creating files&quot;).

Two people can play against each other, or one person can play 
against the computer with a choice of three difficulty levels.

The remaining three games - Millionaire, Hangman and Jigsaw - are
for one player only, and involve all of the topics.  The computer
selects the topics and words at random.</source>
        <translation>Les quatre premiers jeux - Fastfinger, Three in a Row, Matchmaker
et Guess What! - se jouent avec les mêmes mots et images.
Il y a 79 thèmes avec des mots et des images, et tu peux aussi
créer les tiens (voir « Créer des fichiers »).

Vous pouvez jouer à deux, l&apos;un contre l&apos;autre, ou tu peux jouer
seul contre l&apos;ordinateur, avec trois niveaux de difficulté.

Les trois autres jeux - Millionaire, Hangman et Jigsaw - sont
pour un seul joueur et prennent les mots dans tous les thèmes.
L&apos;ordinateur choisit les thèmes et les mots au hasard.</translation>
    </message>
    <message>
        <source>&quot;Fastfinger&quot; (Snap)

Players choose a letter key on the computer keyboard.

Each player starts with 25 points.  Every time one of the pictures
changes, one point is taken off one of the players&apos; scores and put
into a pot &apos;Per vincere:&apos; (to be won).  When the two pictures match,
the first player to press their chosen key wins the points in the pot.
The winner of the game is the player to take all 50 points.

Click on &apos;Options&apos; to change the speed.</source>
        <translation>« Fastfinger » (jeu de rapidité)

Chaque joueur choisit une touche de lettre sur le clavier.

Chaque joueur commence avec 25 points. Chaque fois qu&apos;une image
change, un joueur perd un point, qui va dans le pot « Per vincere: »
(à gagner). Quand les deux images sont pareilles, le premier
qui appuie sur sa touche gagne les points du pot.
Celui qui a les 50 points gagne la partie.

Clique sur « Alternative » pour changer la vitesse.</translation>
    </message>
    <message>
        <source>&quot;Matchmaker&quot; (Matching pairs)

Eighteen boxes conceal nine pairs of pictures.  Players take turns
to view the contents of any two boxes by clicking on them.

If the boxes contain two matching pictures, that player wins those
boxes and has another go.  The skill is in remembering where the
pictures are.

When all of the boxes have been won, the player with the most
boxes is the winner.</source>
        <translation>« Matchmaker » (jeu des paires)

Dix-huit cases cachent neuf paires d&apos;images. Chacun son tour,
les joueurs cliquent sur deux cases pour voir ce qu&apos;elles cachent.

Si les deux images sont pareilles, le joueur gagne ces cases
et rejoue. Le secret, c&apos;est de se souvenir où sont les images.

Quand toutes les cases sont gagnées, celui qui en a le plus
a gagné.</translation>
    </message>
    <message>
        <source>&quot;Three in a Row&quot; (Noughts and Crosses)

Nine pictures are displayed in three rows of three.  Players take 
turns to choose one of the pictures by clicking on the correct word 
underneath.

The object of the game is to have three squares in your own colour
across, down or diagonally and, of course, to stop your opponent
doing the same.

Click on &apos;Options&apos; to stop the used words disappearing.</source>
        <translation>« Three in a Row » (morpion)

Neuf images sont rangées en trois lignes de trois. Chacun son
tour, les joueurs choisissent une image en cliquant sur le bon
mot en dessous.

Le but est d&apos;avoir trois cases de ta couleur en ligne : à
l&apos;horizontale, à la verticale ou en diagonale. Et bien sûr,
d&apos;empêcher l&apos;autre joueur de le faire.

Clique sur « Alternative » pour que les mots utilisés ne
disparaissent pas.</translation>
    </message>
    <message>
        <source>&quot;Guess What!&quot; (Guessing / memory game)

The nine pictures are put in a random order by the computer.
Players take turns to guess which picture is next, typing the word
underneath.  One point is given for each correct guess, and that
picture is not used again.  The winner is the player who has the most
points when all of the pictures have been guessed.

The skill is in remembering the order of the pictures and which ones
have already been guessed.  Click on &apos;Options&apos; to hide the list of 
words.</source>
        <translation>« Guess What! » (jeu de devinettes et de mémoire)

L&apos;ordinateur mélange les neuf images. Chacun son tour, les
joueurs devinent quelle image vient ensuite, en tapant le mot
en dessous. Chaque bonne réponse rapporte un point, et cette
image ne revient plus. Celui qui a le plus de points quand
toutes les images sont trouvées a gagné.

Le secret, c&apos;est de se souvenir de l&apos;ordre des images et de
celles déjà trouvées. Clique sur « Alternative » pour cacher
la liste des mots.</translation>
    </message>
    <message>
        <source>&quot;Millionaire&quot;

The computer selects pictures at random from the 79 topics.  With
each picture you are given a choice of four words, all from that
topic.

Click on the correct word to win the money.  Answer all fifteen
questions correctly and you will win a million euros (only pretend !)

Unfortunately there is no audience to ask and no friend to phone.</source>
        <translation>« Millionaire »

L&apos;ordinateur choisit des images au hasard dans les 79 thèmes.
Pour chaque image, tu as le choix entre quatre mots, tous du
même thème.

Clique sur le bon mot pour gagner l&apos;argent. Réponds juste aux
quinze questions et tu gagnes un million d&apos;euros (pour de faux !).

Hélas, pas de public à qui demander, ni d&apos;ami à appeler.</translation>
    </message>
    <message>
        <source>&quot;Hangman&quot;

In this version of the traditional Hangman game, the computer
selects words from any of the 79 topics.

Click on &apos;Options&apos; to show capital letters or small letters.</source>
        <translation>« Hangman »

Dans cette version du jeu du pendu, l&apos;ordinateur choisit des
mots dans les 79 thèmes.

Clique sur « Alternative » pour voir des majuscules ou des
minuscules.</translation>
    </message>
    <message>
        <source>&quot;Jigsaw&quot;

Try to guess what the picture is with as few pieces of the puzzle in
place as possible.

The computer selects words from any of the 79 topics.</source>
        <translation>« Jigsaw »

Devine ce que montre l&apos;image avec le moins possible de pièces
du puzzle en place.

L&apos;ordinateur choisit des mots dans les 79 thèmes.</translation>
    </message>
    <message>
        <source>
Sound Effects

Bleeps, cheers, etc. can be turned off (and on) by clicking on
&quot;Sound Effects&quot; above.</source>
        <translation>
Effets sonores

Tu peux couper (et remettre) les bips, les applaudissements, etc.
en cliquant sur « Effets sonores » en haut.</translation>
    </message>
    <message>
        <source>Creating your own user files:

You can play the first four games with words of your own.  Keep
everything for one set of words together in one folder, anywhere
on your computer.

With a plain text editor, write a text file whose name ends in
&quot;.txt&quot;, for example &quot;pets.txt&quot;.  Put one word on each line, with
its article (&quot;il gatto&quot;, &quot;la casa&quot;): at least 9 and at most 101
words, with blanks (not tabs) inside a line.  The name of the file
is also the name of your pictures and sounds.

Pictures ...</source>
        <translation>Créer tes propres fichiers :

Tu peux jouer aux quatre premiers jeux avec tes propres mots.
Range tout ce qui va avec une liste de mots dans un même
dossier, où tu veux sur ton ordinateur.

Avec un simple éditeur de texte, écris un fichier dont le nom
finit par « .txt », par exemple « animaux.txt ». Mets un mot par
ligne avec son article (« il gatto », « la casa ») : de 9 à 101
mots, avec des espaces (pas de tabulations) dans une ligne. Le
nom du fichier est aussi le nom de tes images et de tes sons.

Les images ...</translation>
    </message>
    <message>
        <source>Pictures go in the same folder as your text file.  Each one is a
JPEG file named after the text file and the line of its word,
counting from 0:

    pets0.jpg   for the word on the first line,
    pets1.jpg   for the word on the second line, and so on.

Pictures of 250 X 180 pixels look best.  Every word needs its
picture: if one is missing, the game says &quot;Picture(s) not found !&quot;.

Sound files ....</source>
        <translation>Les images vont dans le même dossier que ton fichier texte.
Chacune est un fichier JPEG qui porte le nom du fichier texte
et le numéro de la ligne de son mot, en comptant à partir de 0 :

    animaux0.jpg   pour le mot de la première ligne,
    animaux1.jpg   pour le mot de la deuxième ligne, etc.

Les images de 250 X 180 pixels rendent le mieux. Chaque mot a
besoin de son image : s&apos;il en manque une, le jeu affiche
« Picture(s) not found ! ».

Les sons ....</translation>
    </message>
    <message>
        <source>Sound files (optional) are WAV recordings of the words, in the same
folder and numbered in the same way: pets0.wav, pets1.wav, ...
A word without a sound file is simply not spoken.

If your file has more than nine words, the games choose nine of
them at random each time you load it.

To play the games using your own files, simply click on &quot;Altri&quot; at
the end of the topics list and open the required text file.</source>
        <translation>Les sons (si tu veux) sont des enregistrements WAV des mots, dans
le même dossier et numérotés de la même façon : animaux0.wav,
animaux1.wav, ... Un mot sans fichier son n&apos;est simplement pas lu.

Si ton fichier a plus de neuf mots, les jeux en choisissent neuf
au hasard chaque fois que tu le charges.

Pour jouer avec tes propres fichiers, clique simplement sur
« Altri » à la fin de la liste des thèmes et ouvre ton fichier.</translation>
    </message>
    <message>
        <source>

Rerozivevo - vocabulary games for learners of Italian, made with:</source>
        <translation>

Rerozivevo - jeux de vocabulaire pour apprendre l&apos;italien, faits avec :</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Creating files</source>
        <translation>Créer des fichiers</translation>
    </message>
    <message>
        <source>About Rerozivevo</source>
        <translation>À propos de Rerozivevo</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Effets sonores</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Read me: how to play, credits</source>
        <translation>Lis-moi : règles, remerciements</translation>
    </message>
    <message>
        <source> Opens the program&apos;s README </source>
        <translation> Ouvre le fichier README du programme </translation>
    </message>
</context>
<context>
    <name>Jigsaw</name>
    <message>
        <source> Well done! </source>
        <translation> Bravo ! </translation>
    </message>
    <message>
        <source> Good! </source>
        <translation> Bien ! </translation>
    </message>
    <message>
        <source> You got it first time! </source>
        <translation> Trouvé du premier coup ! </translation>
    </message>
    <message>
        <source> You got it in %1 guesses. </source>
        <translation> Trouvé en %1 essais. </translation>
    </message>
    <message>
        <source> Too bad ! </source>
        <translation> Dommage ! </translation>
    </message>
    <message>
        <source> Try another one. </source>
        <translation> Essaie l&apos;image suivante. </translation>
    </message>
    <message numerus="yes">
        <source> You scored %n points. </source>
        <translation>
            <numerusform> Tu as marqué %n point. </numerusform>
            <numerusform> Tu as marqué %n points. </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Memory</name>
    <message>
        <source> Bad luck! </source>
        <translation> Pas de chance ! </translation>
    </message>
    <message>
        <source> Computer&apos;s turn. </source>
        <translation> À l&apos;ordinateur de jouer. </translation>
    </message>
    <message>
        <source> %1&apos;s turn. </source>
        <translation> À %1 de jouer. </translation>
    </message>
    <message>
        <source> Well done, computer! </source>
        <translation> Bravo, l&apos;ordinateur ! </translation>
    </message>
    <message>
        <source> Well done, %1! </source>
        <translation> Bravo, %1 ! </translation>
    </message>
    <message>
        <source> Have another go. </source>
        <translation> Tu rejoues. </translation>
    </message>
</context>
<context>
    <name>MenuForm</name>
    <message>
        <source> Exit </source>
        <translation> Quitter </translation>
    </message>
    <message>
        <source> Notes </source>
        <translation> Aide </translation>
    </message>
    <message>
        <source> Music </source>
        <translation> Musique </translation>
    </message>
</context>
<context>
    <name>Millionaire</name>
    <message>
        <source> Well done! </source>
        <translation> Bravo ! </translation>
    </message>
    <message>
        <source> Very good! </source>
        <translation> Très bien ! </translation>
    </message>
    <message>
        <source> Not bad! </source>
        <translation> Pas mal ! </translation>
    </message>
    <message>
        <source> You didn&apos;t win anything. </source>
        <translation> Tu n&apos;as rien gagné. </translation>
    </message>
    <message>
        <source> You have won 1 million euros. </source>
        <translation> Tu as gagné 1 million d&apos;euros. </translation>
    </message>
    <message>
        <source> You have won %1 euros. </source>
        <translation> Tu as gagné %1 euros. </translation>
    </message>
</context>
<context>
    <name>NoteForm</name>
    <message>
        <source>Only the on-screen keyboard will be affected by your choice here.  The words will always appear in lower case, except where an initial capital letter is required, in which case it will appear automatically.</source>
        <translation>Ton choix ici ne change que le clavier à l&apos;écran. Les mots sont toujours écrits en minuscules, sauf quand il faut une majuscule au début : elle apparaît alors toute seule.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source> Level of difficulty </source>
        <translation> Niveau de difficulté </translation>
    </message>
    <message>
        <source> Beginner </source>
        <translation> Débutant </translation>
    </message>
    <message>
        <source> Intermediate </source>
        <translation> Moyen </translation>
    </message>
    <message>
        <source> Expert </source>
        <translation> Expert </translation>
    </message>
    <message>
        <source> Speed </source>
        <translation> Vitesse </translation>
    </message>
    <message>
        <source> Slow </source>
        <translation> Lent </translation>
    </message>
    <message>
        <source> Fast </source>
        <translation> Rapide </translation>
    </message>
    <message>
        <source> Hide used words</source>
        <translation> Cacher les mots utilisés</translation>
    </message>
    <message>
        <source> Keep used words</source>
        <translation> Garder les mots utilisés</translation>
    </message>
    <message>
        <source> Capital letters </source>
        <translation> Majuscules </translation>
    </message>
    <message>
        <source> Small letters </source>
        <translation> Minuscules </translation>
    </message>
    <message>
        <source> Show keyboard </source>
        <translation> Montrer le clavier </translation>
    </message>
    <message>
        <source> Hide used words </source>
        <translation> Cacher les mots utilisés </translation>
    </message>
    <message>
        <source> Show the words </source>
        <translation> Montrer les mots </translation>
    </message>
    <message>
        <source> Keep used words </source>
        <translation> Garder les mots utilisés </translation>
    </message>
    <message>
        <source> Hide the words </source>
        <translation> Cacher les mots </translation>
    </message>
</context>
<context>
    <name>ReadmeViewer</name>
    <message>
        <source>Read me</source>
        <translation>Lis-moi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Impossible de lire le fichier %1.</translation>
    </message>
</context>
<context>
    <name>Snap</name>
    <message>
        <source> To be won: </source>
        <translation> À gagner : </translation>
    </message>
    <message>
        <source> Pause </source>
        <translation> Pause </translation>
    </message>
    <message>
        <source> Continue </source>
        <translation> Continuer </translation>
    </message>
</context>
<context>
    <name>ThreeInARow</name>
    <message>
        <source> No-one wins! </source>
        <translation> Personne ne gagne ! </translation>
    </message>
</context>
</TS>

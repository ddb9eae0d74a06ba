<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Connections</name>
    <message>
        <source>Player&apos;s name</source>
        <translation>Spielername</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Fluent Emoji by Microsoft, MIT License</source>
        <translation>Fluent Emoji von Microsoft, MIT License</translation>
    </message>
    <message>
        <source>OpenMoji, CC BY-SA 4.0</source>
        <translation>OpenMoji, CC BY-SA 4.0</translation>
    </message>
    <message>
        <source>Festival speech synthesis, University of Edinburgh</source>
        <translation>Sprachsynthese Festival, University of Edinburgh</translation>
    </message>
    <message>
        <source>Italian voice &quot;lp&quot;, IFM Development Team, GNU GPL</source>
        <translation>Italienische Stimme „lp“, IFM Development Team, GNU GPL</translation>
    </message>
    <message>
        <source>FluidR3_GM sound font (MIT), FluidSynth (LGPL)</source>
        <translation>Soundfont FluidR3_GM (MIT), FluidSynth (LGPL)</translation>
    </message>
    <message>
        <source>SoX, GNU GPL and LGPL</source>
        <translation>SoX, GNU GPL und LGPL</translation>
    </message>
    <message>
        <source>Fonts: Comic Neue, Liberation, DejaVu</source>
        <translation>Schriften: Comic Neue, Liberation, DejaVu</translation>
    </message>
    <message>
        <source>Music and drawings: the Rerozivevo project</source>
        <translation>Musik und Zeichnungen: das Projekt Rerozivevo</translation>
    </message>
</context>
<context>
    <name>Fastfinger</name>
    <message>
        <source> Correct! </source>
        <translation> Richtig! </translation>
    </message>
    <message>
        <source> Wrong! </source>
        <translation> Falsch! </translation>
    </message>
    <message>
        <source> No-one wins ! </source>
        <translation> Niemand gewinnt! </translation>
    </message>
</context>
<context>
    <name>GameEnding</name>
    <message>
        <source> The computer wins! </source>
        <translation> Der Computer gewinnt! </translation>
    </message>
    <message>
        <source> %1 wins! </source>
        <translation> %1 gewinnt! </translation>
    </message>
</context>
<context>
    <name>GameScreenBase</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source> Change Players </source>
        <translation> Spieler wechseln </translation>
    </message>
    <message>
        <source> Change Words </source>
        <translation> Andere Wörter </translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Einstellungen </translation>
    </message>
    <message>
        <source> Notes </source>
        <translation> Hilfe </translation>
    </message>
    <message>
        <source> See the Words </source>
        <translation> Wörter ansehen </translation>
    </message>
    <message>
        <source> Menu </source>
        <translation> Menü </translation>
    </message>
    <message>
        <source> Start </source>
        <translation> Starten </translation>
    </message>
    <message>
        <source> Stop </source>
        <translation> Stopp </translation>
    </message>
    <message>
        <source> Next </source>
        <translation> Weiter </translation>
    </message>
    <message>
        <source> Again </source>
        <translation> Noch einmal </translation>
    </message>
    <message>
        <source> Finish </source>
        <translation> Fertig </translation>
    </message>
    <message>
        <source> Notes</source>
        <translation> Hilfe</translation>
    </message>
</context>
<context>
    <name>GetNames</name>
    <message>
        <source> 1 player </source>
        <translation> 1 Spieler </translation>
    </message>
    <message>
        <source> 2 players </source>
        <translation> 2 Spieler </translation>
    </message>
    <message>
        <source> Name of first player? </source>
        <translation> Name des ersten Spielers? </translation>
    </message>
    <message>
        <source> Choose a key </source>
        <translation> Wähle eine Taste </translation>
    </message>
    <message>
        <source> Name of second player? </source>
        <translation> Name des zweiten Spielers? </translation>
    </message>
    <message>
        <source> Choose a key</source>
        <translation> Wähle eine Taste</translation>
    </message>
    <message>
        <source> Keyboard </source>
        <translation> Tastatur </translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>Apostroph</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>Bindestrich</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Move cursor left</source>
        <translation>Cursor nach links</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>Move cursor right</source>
        <translation>Cursor nach rechts</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source> Hide keyboard </source>
        <translation> Tastatur ausblenden </translation>
    </message>
    <message>
        <source> Show keyboard </source>
        <translation> Tastatur zeigen </translation>
    </message>
    <message>
        <source> Hide Keyboard </source>
        <translation> Tastatur ausblenden </translation>
    </message>
    <message>
        <source> Show Keyboard </source>
        <translation> Tastatur zeigen </translation>
    </message>
</context>
<context>
    <name>Guessing</name>
    <message>
        <source> Player&apos;s name </source>
        <translation> Spielername </translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source> You lose ! </source>
        <translation> Du hast verloren! </translation>
    </message>
    <message>
        <source> You win ! </source>
        <translation> Du hast gewonnen! </translation>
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
        <translation>Die ersten vier Spiele - Fastfinger, Three in a Row, Matchmaker und
Guess What! - spielst du mit denselben Wörtern und Bildern.
Es gibt 79 Themen mit Wörtern und Bildern, und du kannst auch
eigene machen (siehe „Eigene Dateien“).

Ihr könnt zu zweit gegeneinander spielen, oder du spielst allein
gegen den Computer. Dann gibt es drei Stufen, von leicht bis schwer.

Die anderen drei Spiele - Millionaire, Hangman und Jigsaw - sind
nur für einen Spieler und nehmen Wörter aus allen Themen. Der
Computer wählt die Themen und Wörter zufällig aus.</translation>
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
        <translation>„Fastfinger“ (Schnipp-Schnapp)

Jeder wählt eine Buchstabentaste auf der Tastatur.

Jeder Spieler hat am Anfang 25 Punkte. Immer wenn sich ein Bild
ändert, wandert ein Punkt von einem Spieler in den Topf
„Per vincere:“ (zu gewinnen). Wenn beide Bilder gleich sind,
bekommt den Topf, wer zuerst seine Taste drückt.
Wer alle 50 Punkte hat, gewinnt das Spiel.

Klicke auf „Alternative“, um das Tempo zu ändern.</translation>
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
        <translation>„Matchmaker“ (Paare finden)

Achtzehn Kästchen verstecken neun Bildpaare. Ihr seid abwechselnd
dran und klickt zwei Kästchen an, um zu sehen, was darin ist.

Sind es zwei gleiche Bilder, bekommst du die Kästchen und bist
noch einmal dran. Der Trick ist, sich zu merken, wo die Bilder
sind.

Wenn alle Kästchen vergeben sind, gewinnt, wer die meisten hat.</translation>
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
        <translation>„Three in a Row“ (Tic-Tac-Toe)

Neun Bilder liegen in drei Reihen zu je drei. Ihr seid abwechselnd
dran: Wählt ein Bild, indem ihr unten auf das richtige Wort klickt.

Ziel ist es, drei Felder in deiner Farbe in eine Reihe zu bringen:
waagerecht, senkrecht oder schräg. Und natürlich musst du
aufpassen, dass dein Gegner das nicht schafft.

Klicke auf „Alternative“, damit die benutzten Wörter nicht
verschwinden.</translation>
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
        <translation>„Guess What!“ (Rate- und Gedächtnisspiel)

Der Computer bringt die neun Bilder in eine zufällige Reihenfolge.
Ihr ratet abwechselnd, welches Bild als Nächstes kommt, und tippt
das Wort unten ein. Für jedes richtige Wort gibt es einen Punkt,
und das Bild kommt nicht noch einmal. Wer am Ende, wenn alle
Bilder erraten sind, die meisten Punkte hat, gewinnt.

Der Trick ist, sich die Reihenfolge zu merken und welche Bilder
schon erraten sind. Klicke auf „Alternative“, um die Wörterliste
auszublenden.</translation>
    </message>
    <message>
        <source>&quot;Millionaire&quot;

The computer selects pictures at random from the 79 topics.  With
each picture you are given a choice of four words, all from that
topic.

Click on the correct word to win the money.  Answer all fifteen
questions correctly and you will win a million euros (only pretend !)

Unfortunately there is no audience to ask and no friend to phone.</source>
        <translation>„Millionaire“

Der Computer wählt zufällig Bilder aus den 79 Themen. Zu jedem
Bild bekommst du vier Wörter zur Auswahl, alle aus diesem Thema.

Klicke auf das richtige Wort, um das Geld zu gewinnen. Beantworte
alle fünfzehn Fragen richtig, dann gewinnst du eine Million Euro
(nur zum Spaß!).

Leider gibt es kein Publikum und keinen Telefonjoker.</translation>
    </message>
    <message>
        <source>&quot;Hangman&quot;

In this version of the traditional Hangman game, the computer
selects words from any of the 79 topics.

Click on &apos;Options&apos; to show capital letters or small letters.</source>
        <translation>„Hangman“

In dieser Version des bekannten Galgenmännchen-Spiels wählt der
Computer Wörter aus allen 79 Themen.

Klicke auf „Alternative“, um große oder kleine Buchstaben zu
zeigen.</translation>
    </message>
    <message>
        <source>&quot;Jigsaw&quot;

Try to guess what the picture is with as few pieces of the puzzle in
place as possible.

The computer selects words from any of the 79 topics.</source>
        <translation>„Jigsaw“

Errate, was auf dem Bild ist, und zwar mit so wenigen
Puzzleteilen wie möglich.

Der Computer wählt Wörter aus allen 79 Themen.</translation>
    </message>
    <message>
        <source>
Sound Effects

Bleeps, cheers, etc. can be turned off (and on) by clicking on
&quot;Sound Effects&quot; above.</source>
        <translation>
Geräusche

Piepsen, Jubel und andere Geräusche kannst du aus- (und wieder
ein-)schalten: Klicke oben auf „Geräusche“.</translation>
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
        <translation>Eigene Dateien machen:

Die ersten vier Spiele kannst du auch mit eigenen Wörtern spielen.
Lege alles für eine Wortgruppe zusammen in einen Ordner, egal wo
auf deinem Computer.

Schreibe mit einem einfachen Texteditor eine Textdatei, deren Name
auf „.txt“ endet, zum Beispiel „tiere.txt“. Schreibe in jede Zeile
ein Wort mit seinem Artikel („il gatto“, „la casa“): mindestens 9
und höchstens 101 Wörter, mit Leerzeichen (keinen Tabs) in der
Zeile. Der Name der Datei ist auch der Name deiner Bilder und Töne.

Bilder ...</translation>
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
        <translation>Die Bilder kommen in denselben Ordner wie die Textdatei. Jedes
ist eine JPEG-Datei mit dem Namen der Textdatei und der Zeile
seines Wortes, gezählt ab 0:

    tiere0.jpg   für das Wort in der ersten Zeile,
    tiere1.jpg   für das Wort in der zweiten Zeile, und so weiter.

Am besten sehen Bilder mit 250 X 180 Pixeln aus. Jedes Wort
braucht sein Bild: Fehlt eins, meldet das Spiel
„Picture(s) not found !“.

Töne ....</translation>
    </message>
    <message>
        <source>Sound files (optional) are WAV recordings of the words, in the same
folder and numbered in the same way: pets0.wav, pets1.wav, ...
A word without a sound file is simply not spoken.

If your file has more than nine words, the games choose nine of
them at random each time you load it.

To play the games using your own files, simply click on &quot;Altri&quot; at
the end of the topics list and open the required text file.</source>
        <translation>Töne (wenn du willst) sind WAV-Aufnahmen der Wörter, im selben
Ordner und genauso nummeriert: tiere0.wav, tiere1.wav, ...
Ein Wort ohne Tondatei wird einfach nicht vorgelesen.

Hat deine Datei mehr als neun Wörter, nehmen die Spiele bei jedem
Laden neun davon, zufällig ausgewählt.

Um mit deinen eigenen Dateien zu spielen, klicke am Ende der
Themenliste auf „Altri“ und öffne deine Textdatei.</translation>
    </message>
    <message>
        <source>

Rerozivevo - vocabulary games for learners of Italian, made with:</source>
        <translation>

Rerozivevo - Wortschatzspiele zum Italienischlernen, gemacht mit:</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemeines</translation>
    </message>
    <message>
        <source>Creating files</source>
        <translation>Eigene Dateien</translation>
    </message>
    <message>
        <source>About Rerozivevo</source>
        <translation>Über Rerozivevo</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Geräusche</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Geräusche</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Read me: how to play, credits</source>
        <translation>Lies mich: Spielregeln, Dank</translation>
    </message>
    <message>
        <source> Opens the program&apos;s README </source>
        <translation> Öffnet das README des Programms </translation>
    </message>
</context>
<context>
    <name>Jigsaw</name>
    <message>
        <source> Well done! </source>
        <translation> Super gemacht! </translation>
    </message>
    <message>
        <source> Good! </source>
        <translation> Gut! </translation>
    </message>
    <message>
        <source> You got it first time! </source>
        <translation> Beim ersten Mal geschafft! </translation>
    </message>
    <message>
        <source> You got it in %1 guesses. </source>
        <translation> Geschafft in %1 Versuchen. </translation>
    </message>
    <message>
        <source> Too bad ! </source>
        <translation> Schade! </translation>
    </message>
    <message>
        <source> Try another one. </source>
        <translation> Versuch das nächste Bild. </translation>
    </message>
    <message numerus="yes">
        <source> You scored %n points. </source>
        <translation>
            <numerusform> Du hast %n Punkt geholt. </numerusform>
            <numerusform> Du hast %n Punkte geholt. </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Memory</name>
    <message>
        <source> Bad luck! </source>
        <translation> Pech gehabt! </translation>
    </message>
    <message>
        <source> Computer&apos;s turn. </source>
        <translation> Der Computer ist dran. </translation>
    </message>
    <message>
        <source> %1&apos;s turn. </source>
        <translation> %1 ist dran. </translation>
    </message>
    <message>
        <source> Well done, computer! </source>
        <translation> Gut gemacht, Computer! </translation>
    </message>
    <message>
        <source> Well done, %1! </source>
        <translation> Gut gemacht, %1! </translation>
    </message>
    <message>
        <source> Have another go. </source>
        <translation> Du bist noch mal dran. </translation>
    </message>
</context>
<context>
    <name>MenuForm</name>
    <message>
        <source> Exit </source>
        <translation> Beenden </translation>
    </message>
    <message>
        <source> Notes </source>
        <translation> Hilfe </translation>
    </message>
    <message>
        <source> Music </source>
        <translation> Musik </translation>
    </message>
</context>
<context>
    <name>Millionaire</name>
    <message>
        <source> Well done! </source>
        <translation> Super gemacht! </translation>
    </message>
    <message>
        <source> Very good! </source>
        <translation> Sehr gut! </translation>
    </message>
    <message>
        <source> Not bad! </source>
        <translation> Nicht schlecht! </translation>
    </message>
    <message>
        <source> You didn&apos;t win anything. </source>
        <translation> Du hast nichts gewonnen. </translation>
    </message>
    <message>
        <source> You have won 1 million euros. </source>
        <translation> Du hast 1 Million Euro gewonnen. </translation>
    </message>
    <message>
        <source> You have won %1 euros. </source>
        <translation> Du hast %1 Euro gewonnen. </translation>
    </message>
</context>
<context>
    <name>NoteForm</name>
    <message>
        <source>Only the on-screen keyboard will be affected by your choice here.  The words will always appear in lower case, except where an initial capital letter is required, in which case it will appear automatically.</source>
        <translation>Deine Wahl hier ändert nur die Tastatur auf dem Bildschirm. Die Wörter stehen immer in kleinen Buchstaben, außer wo ein großer Anfangsbuchstabe nötig ist: Der kommt dann von selbst.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source> Level of difficulty </source>
        <translation> Schwierigkeit </translation>
    </message>
    <message>
        <source> Beginner </source>
        <translation> Anfänger </translation>
    </message>
    <message>
        <source> Intermediate </source>
        <translation> Mittel </translation>
    </message>
    <message>
        <source> Expert </source>
        <translation> Profi </translation>
    </message>
    <message>
        <source> Speed </source>
        <translation> Geschwindigkeit </translation>
    </message>
    <message>
        <source> Slow </source>
        <translation> Langsam </translation>
    </message>
    <message>
        <source> Fast </source>
        <translation> Schnell </translation>
    </message>
    <message>
        <source> Hide used words</source>
        <translation> Benutzte Wörter ausblenden</translation>
    </message>
    <message>
        <source> Keep used words</source>
        <translation> Benutzte Wörter behalten</translation>
    </message>
    <message>
        <source> Capital letters </source>
        <translation> Großbuchstaben </translation>
    </message>
    <message>
        <source> Small letters </source>
        <translation> Kleinbuchstaben </translation>
    </message>
    <message>
        <source> Show keyboard </source>
        <translation> Tastatur zeigen </translation>
    </message>
    <message>
        <source> Hide used words </source>
        <translation> Benutzte Wörter ausblenden </translation>
    </message>
    <message>
        <source> Show the words </source>
        <translation> Wörter zeigen </translation>
    </message>
    <message>
        <source> Keep used words </source>
        <translation> Benutzte Wörter behalten </translation>
    </message>
    <message>
        <source> Hide the words </source>
        <translation> Wörter ausblenden </translation>
    </message>
</context>
<context>
    <name>ReadmeViewer</name>
    <message>
        <source>Read me</source>
        <translation>Lies mich</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Snap</name>
    <message>
        <source> To be won: </source>
        <translation> Zu gewinnen: </translation>
    </message>
    <message>
        <source> Pause </source>
        <translation> Pause </translation>
    </message>
    <message>
        <source> Continue </source>
        <translation> Weiter </translation>
    </message>
</context>
<context>
    <name>ThreeInARow</name>
    <message>
        <source> No-one wins! </source>
        <translation> Niemand gewinnt! </translation>
    </message>
</context>
</TS>

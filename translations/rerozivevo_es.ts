<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Connections</name>
    <message>
        <source>Player&apos;s name</source>
        <translation>Nombre del jugador</translation>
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
        <translation>Síntesis de voz Festival, University of Edinburgh</translation>
    </message>
    <message>
        <source>Italian voice &quot;lp&quot;, IFM Development Team, GNU GPL</source>
        <translation>Voz italiana «lp», IFM Development Team, GNU GPL</translation>
    </message>
    <message>
        <source>FluidR3_GM sound font (MIT), FluidSynth (LGPL)</source>
        <translation>Banco de sonidos FluidR3_GM (MIT), FluidSynth (LGPL)</translation>
    </message>
    <message>
        <source>SoX, GNU GPL and LGPL</source>
        <translation>SoX, GNU GPL y LGPL</translation>
    </message>
    <message>
        <source>Fonts: Comic Neue, Liberation, DejaVu</source>
        <translation>Fuentes: Comic Neue, Liberation, DejaVu</translation>
    </message>
    <message>
        <source>Music and drawings: the Rerozivevo project</source>
        <translation>Música y dibujos: el proyecto Rerozivevo</translation>
    </message>
</context>
<context>
    <name>Fastfinger</name>
    <message>
        <source> Correct! </source>
        <translation> ¡Correcto! </translation>
    </message>
    <message>
        <source> Wrong! </source>
        <translation> ¡Incorrecto! </translation>
    </message>
    <message>
        <source> No-one wins ! </source>
        <translation> ¡Nadie gana! </translation>
    </message>
</context>
<context>
    <name>GameEnding</name>
    <message>
        <source> The computer wins! </source>
        <translation> ¡Gana el ordenador! </translation>
    </message>
    <message>
        <source> %1 wins! </source>
        <translation> ¡%1 gana! </translation>
    </message>
</context>
<context>
    <name>GameScreenBase</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source> Change Players </source>
        <translation> Cambiar los jugadores </translation>
    </message>
    <message>
        <source> Change Words </source>
        <translation> Cambiar las palabras </translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Opciones </translation>
    </message>
    <message>
        <source> Notes </source>
        <translation> Ayuda </translation>
    </message>
    <message>
        <source> See the Words </source>
        <translation> Ver las palabras </translation>
    </message>
    <message>
        <source> Menu </source>
        <translation> Menú </translation>
    </message>
    <message>
        <source> Start </source>
        <translation> Empezar </translation>
    </message>
    <message>
        <source> Stop </source>
        <translation> Parar </translation>
    </message>
    <message>
        <source> Next </source>
        <translation> Siguiente </translation>
    </message>
    <message>
        <source> Again </source>
        <translation> Otra vez </translation>
    </message>
    <message>
        <source> Finish </source>
        <translation> Terminar </translation>
    </message>
    <message>
        <source> Notes</source>
        <translation> Ayuda</translation>
    </message>
</context>
<context>
    <name>GetNames</name>
    <message>
        <source> 1 player </source>
        <translation> 1 jugador </translation>
    </message>
    <message>
        <source> 2 players </source>
        <translation> 2 jugadores </translation>
    </message>
    <message>
        <source> Name of first player? </source>
        <translation> ¿Nombre del primer jugador? </translation>
    </message>
    <message>
        <source> Choose a key </source>
        <translation> Elige una tecla </translation>
    </message>
    <message>
        <source> Name of second player? </source>
        <translation> ¿Nombre del segundo jugador? </translation>
    </message>
    <message>
        <source> Choose a key</source>
        <translation> Elige una tecla</translation>
    </message>
    <message>
        <source> Keyboard </source>
        <translation> Teclado </translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>apóstrofo</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>guion</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>Move cursor left</source>
        <translation>Cursor a la izquierda</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>borrar</translation>
    </message>
    <message>
        <source>Move cursor right</source>
        <translation>Cursor a la derecha</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source> Hide keyboard </source>
        <translation> Ocultar el teclado </translation>
    </message>
    <message>
        <source> Show keyboard </source>
        <translation> Mostrar el teclado </translation>
    </message>
    <message>
        <source> Hide Keyboard </source>
        <translation> Ocultar el teclado </translation>
    </message>
    <message>
        <source> Show Keyboard </source>
        <translation> Mostrar el teclado </translation>
    </message>
</context>
<context>
    <name>Guessing</name>
    <message>
        <source> Player&apos;s name </source>
        <translation> Nombre del jugador </translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source> You lose ! </source>
        <translation> ¡Has perdido! </translation>
    </message>
    <message>
        <source> You win ! </source>
        <translation> ¡Has ganado! </translation>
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
        <translation>Los cuatro primeros juegos - Fastfinger, Three in a Row, Matchmaker
y Guess What! - se juegan con los mismos grupos de palabras e
imágenes. Hay 79 temas con palabras e imágenes, y también puedes
crear los tuyos (mira &quot;Crear archivos&quot;).

Dos personas pueden jugar una contra otra, o una persona sola
contra el ordenador, con tres niveles de dificultad.

Los otros tres juegos - Millionaire, Hangman y Jigsaw - son para
un solo jugador y usan todos los temas. El ordenador elige los
temas y las palabras al azar.</translation>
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
        <translation>&quot;Fastfinger&quot; (juego de rapidez)

Cada jugador elige una tecla con una letra en el teclado.

Cada jugador empieza con 25 puntos. Cada vez que cambia una
imagen, un jugador pierde un punto, que va al bote &quot;Per vincere:&quot;
(para ganar). Cuando las dos imágenes son iguales, el primero
que pulsa su tecla gana los puntos del bote.
Gana el juego quien consigue los 50 puntos.

Haz clic en &quot;Alternative&quot; para cambiar la velocidad.</translation>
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
        <translation>&quot;Matchmaker&quot; (parejas)

Dieciocho casillas esconden nueve parejas de imágenes. Por turnos,
cada jugador hace clic en dos casillas para ver qué hay dentro.

Si las dos imágenes son iguales, el jugador gana esas casillas
y vuelve a jugar. El truco está en recordar dónde están las
imágenes.

Cuando ya no quedan casillas, gana quien tiene más.</translation>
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
        <translation>&quot;Three in a Row&quot; (tres en raya)

Nueve imágenes están en tres filas de tres. Por turnos, cada
jugador elige una imagen haciendo clic en la palabra correcta
de abajo.

El objetivo es tener tres casillas de tu color en línea: en
horizontal, en vertical o en diagonal. Y, claro, impedir que
el otro jugador lo consiga.

Haz clic en &quot;Alternative&quot; para que las palabras usadas no
desaparezcan.</translation>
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
        <translation>&quot;Guess What!&quot; (juego de adivinar y de memoria)

El ordenador pone las nueve imágenes en un orden al azar. Por
turnos, cada jugador adivina qué imagen viene después y escribe
la palabra abajo. Cada acierto da un punto, y esa imagen ya no
vuelve a salir. Gana quien tiene más puntos cuando se han
adivinado todas las imágenes.

El truco está en recordar el orden de las imágenes y cuáles ya
se han adivinado. Haz clic en &quot;Alternative&quot; para ocultar la
lista de palabras.</translation>
    </message>
    <message>
        <source>&quot;Millionaire&quot;

The computer selects pictures at random from the 79 topics.  With
each picture you are given a choice of four words, all from that
topic.

Click on the correct word to win the money.  Answer all fifteen
questions correctly and you will win a million euros (only pretend !)

Unfortunately there is no audience to ask and no friend to phone.</source>
        <translation>&quot;Millionaire&quot;

El ordenador elige imágenes al azar de los 79 temas. Con cada
imagen puedes elegir entre cuatro palabras, todas de ese tema.

Haz clic en la palabra correcta para ganar el dinero. Si aciertas
las quince preguntas, ganas un millón de euros (¡de mentira!).

Por desgracia, no hay público al que preguntar ni amigo al que
llamar.</translation>
    </message>
    <message>
        <source>&quot;Hangman&quot;

In this version of the traditional Hangman game, the computer
selects words from any of the 79 topics.

Click on &apos;Options&apos; to show capital letters or small letters.</source>
        <translation>&quot;Hangman&quot;

En esta versión del juego del ahorcado, el ordenador elige
palabras de cualquiera de los 79 temas.

Haz clic en &quot;Alternative&quot; para ver letras mayúsculas o
minúsculas.</translation>
    </message>
    <message>
        <source>&quot;Jigsaw&quot;

Try to guess what the picture is with as few pieces of the puzzle in
place as possible.

The computer selects words from any of the 79 topics.</source>
        <translation>&quot;Jigsaw&quot;

Intenta adivinar qué muestra la imagen con las menos piezas
del puzle posibles.

El ordenador elige palabras de cualquiera de los 79 temas.</translation>
    </message>
    <message>
        <source>
Sound Effects

Bleeps, cheers, etc. can be turned off (and on) by clicking on
&quot;Sound Effects&quot; above.</source>
        <translation>
Efectos de sonido

Puedes quitar (y volver a poner) los pitidos, los aplausos, etc.
haciendo clic en &quot;Efectos de sonido&quot; arriba.</translation>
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
        <translation>Crear tus propios archivos:

Puedes jugar a los cuatro primeros juegos con tus propias
palabras. Guarda todo lo de un grupo de palabras en una misma
carpeta, en cualquier sitio de tu ordenador.

Con un editor de texto sencillo, escribe un archivo cuyo nombre
termine en &quot;.txt&quot;, por ejemplo &quot;animales.txt&quot;. Pon una palabra
en cada línea, con su artículo (&quot;il gatto&quot;, &quot;la casa&quot;): de 9 a
101 palabras, con espacios (no tabuladores) dentro de la línea.
El nombre del archivo es también el de tus imágenes y sonidos.

Las imágenes ...</translation>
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
        <translation>Las imágenes van en la misma carpeta que tu archivo de texto.
Cada una es un archivo JPEG con el nombre del archivo de texto
y la línea de su palabra, contando desde 0:

    animales0.jpg   para la palabra de la primera línea,
    animales1.jpg   para la palabra de la segunda línea, etc.

Las imágenes de 250 X 180 píxeles se ven mejor. Cada palabra
necesita su imagen: si falta una, el juego dice
&quot;Picture(s) not found !&quot;.

Los sonidos ....</translation>
    </message>
    <message>
        <source>Sound files (optional) are WAV recordings of the words, in the same
folder and numbered in the same way: pets0.wav, pets1.wav, ...
A word without a sound file is simply not spoken.

If your file has more than nine words, the games choose nine of
them at random each time you load it.

To play the games using your own files, simply click on &quot;Altri&quot; at
the end of the topics list and open the required text file.</source>
        <translation>Los sonidos (si quieres) son grabaciones WAV de las palabras, en
la misma carpeta y numeradas igual: animales0.wav, animales1.wav,
... Una palabra sin archivo de sonido simplemente no se oye.

Si tu archivo tiene más de nueve palabras, los juegos eligen nueve
al azar cada vez que lo cargas.

Para jugar con tus propios archivos, haz clic en &quot;Altri&quot; al final
de la lista de temas y abre tu archivo de texto.</translation>
    </message>
    <message>
        <source>

Rerozivevo - vocabulary games for learners of Italian, made with:</source>
        <translation>

Rerozivevo - juegos de vocabulario para aprender italiano, hechos con:</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Creating files</source>
        <translation>Crear archivos</translation>
    </message>
    <message>
        <source>About Rerozivevo</source>
        <translation>Acerca de Rerozivevo</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Efectos de sonido</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Read me: how to play, credits</source>
        <translation>Léeme: cómo jugar, créditos</translation>
    </message>
    <message>
        <source> Opens the program&apos;s README </source>
        <translation> Abre el README del programa </translation>
    </message>
</context>
<context>
    <name>Jigsaw</name>
    <message>
        <source> Well done! </source>
        <translation> ¡Muy bien! </translation>
    </message>
    <message>
        <source> Good! </source>
        <translation> ¡Bien! </translation>
    </message>
    <message>
        <source> You got it first time! </source>
        <translation> ¡Acertaste a la primera! </translation>
    </message>
    <message>
        <source> You got it in %1 guesses. </source>
        <translation> Acertaste en %1 intentos. </translation>
    </message>
    <message>
        <source> Too bad ! </source>
        <translation> ¡Qué pena! </translation>
    </message>
    <message>
        <source> Try another one. </source>
        <translation> Prueba con la siguiente imagen. </translation>
    </message>
    <message numerus="yes">
        <source> You scored %n points. </source>
        <translation>
            <numerusform> Has conseguido %n punto. </numerusform>
            <numerusform> Has conseguido %n puntos. </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Memory</name>
    <message>
        <source> Bad luck! </source>
        <translation> ¡Mala suerte! </translation>
    </message>
    <message>
        <source> Computer&apos;s turn. </source>
        <translation> Le toca al ordenador. </translation>
    </message>
    <message>
        <source> %1&apos;s turn. </source>
        <translation> Le toca a %1. </translation>
    </message>
    <message>
        <source> Well done, computer! </source>
        <translation> ¡Bien hecho, ordenador! </translation>
    </message>
    <message>
        <source> Well done, %1! </source>
        <translation> ¡Bien hecho, %1! </translation>
    </message>
    <message>
        <source> Have another go. </source>
        <translation> Vuelves a jugar. </translation>
    </message>
</context>
<context>
    <name>MenuForm</name>
    <message>
        <source> Exit </source>
        <translation> Salir </translation>
    </message>
    <message>
        <source> Notes </source>
        <translation> Ayuda </translation>
    </message>
    <message>
        <source> Music </source>
        <translation> Música </translation>
    </message>
</context>
<context>
    <name>Millionaire</name>
    <message>
        <source> Well done! </source>
        <translation> ¡Muy bien! </translation>
    </message>
    <message>
        <source> Very good! </source>
        <translation> ¡Estupendo! </translation>
    </message>
    <message>
        <source> Not bad! </source>
        <translation> ¡No está mal! </translation>
    </message>
    <message>
        <source> You didn&apos;t win anything. </source>
        <translation> No has ganado nada. </translation>
    </message>
    <message>
        <source> You have won 1 million euros. </source>
        <translation> Has ganado 1 millón de euros. </translation>
    </message>
    <message>
        <source> You have won %1 euros. </source>
        <translation> Has ganado %1 euros. </translation>
    </message>
</context>
<context>
    <name>NoteForm</name>
    <message>
        <source>Only the on-screen keyboard will be affected by your choice here.  The words will always appear in lower case, except where an initial capital letter is required, in which case it will appear automatically.</source>
        <translation>Lo que elijas aquí solo cambia el teclado de la pantalla. Las palabras salen siempre en minúsculas, salvo cuando hace falta una mayúscula al principio: entonces aparece sola.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source> Level of difficulty </source>
        <translation> Nivel de dificultad </translation>
    </message>
    <message>
        <source> Beginner </source>
        <translation> Principiante </translation>
    </message>
    <message>
        <source> Intermediate </source>
        <translation> Intermedio </translation>
    </message>
    <message>
        <source> Expert </source>
        <translation> Experto </translation>
    </message>
    <message>
        <source> Speed </source>
        <translation> Velocidad </translation>
    </message>
    <message>
        <source> Slow </source>
        <translation> Lento </translation>
    </message>
    <message>
        <source> Fast </source>
        <translation> Rápido </translation>
    </message>
    <message>
        <source> Hide used words</source>
        <translation> Ocultar las palabras usadas</translation>
    </message>
    <message>
        <source> Keep used words</source>
        <translation> Dejar las palabras usadas</translation>
    </message>
    <message>
        <source> Capital letters </source>
        <translation> Mayúsculas </translation>
    </message>
    <message>
        <source> Small letters </source>
        <translation> Minúsculas </translation>
    </message>
    <message>
        <source> Show keyboard </source>
        <translation> Mostrar el teclado </translation>
    </message>
    <message>
        <source> Hide used words </source>
        <translation> Ocultar las palabras usadas </translation>
    </message>
    <message>
        <source> Show the words </source>
        <translation> Mostrar las palabras </translation>
    </message>
    <message>
        <source> Keep used words </source>
        <translation> Dejar las palabras usadas </translation>
    </message>
    <message>
        <source> Hide the words </source>
        <translation> Ocultar las palabras </translation>
    </message>
</context>
<context>
    <name>ReadmeViewer</name>
    <message>
        <source>Read me</source>
        <translation>Léeme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>No se ha podido leer el archivo %1.</translation>
    </message>
</context>
<context>
    <name>Snap</name>
    <message>
        <source> To be won: </source>
        <translation> Para ganar: </translation>
    </message>
    <message>
        <source> Pause </source>
        <translation> Pausa </translation>
    </message>
    <message>
        <source> Continue </source>
        <translation> Continuar </translation>
    </message>
</context>
<context>
    <name>ThreeInARow</name>
    <message>
        <source> No-one wins! </source>
        <translation> ¡Nadie gana! </translation>
    </message>
</context>
</TS>

#include "help_pages.h"

#include <QRegularExpression>

namespace {

const char* const pages[13][16] = {
    {"The first four games - Fastfinger, Three in a Row, Matchmaker and",
     "Guess What! are all played with the same sets of words and pictures.",
     "There are 79 sets of words and pictures available and you can also", "create your own (see \"Creating files\").",
     "", "Two people can play against each other, or one person can play ",
     "against the computer with a choice of three difficulty levels.", "",
     "The remaining three games - Millionaire, Hangman and Jigsaw - are",
     "for one player only, and involve all of the topics.  The computer", "selects the topics and words at random.",
     nullptr},
    {"\"Fastfinger\" (Snap)", "", "Players choose a letter key on the computer keyboard.", "",
     "Each player starts with 25 points.  Every time one of the pictures",
     "changes, one point is taken off one of the players' scores and put",
     "into a pot 'Per vincere:' (to be won).  When the two pictures match,",
     "the first player to press their chosen key wins the points in the pot.",
     "The winner of the game is the player to take all 50 points.", "", "Click on 'Options' to change the speed.",
     nullptr},
    {"\"Matchmaker\" (Matching pairs)", "", "Eighteen boxes conceal nine pairs of pictures.  Players take turns",
     "to view the contents of any two boxes by clicking on them.", "",
     "If the boxes contain two matching pictures, that player wins those",
     "boxes and has another go.  The skill is in remembering where the", "pictures are.", "",
     "When all of the boxes have been won, the player with the most", "boxes is the winner.", nullptr},
    {"\"Three in a Row\" (Noughts and Crosses)", "",
     "Nine pictures are displayed in three rows of three.  Players take ",
     "turns to choose one of the pictures by clicking on the correct word ", "underneath.", "",
     "The object of the game is to have three squares in your own colour",
     "across, down or diagonally and, of course, to stop your opponent", "doing the same.", "",
     "Click on 'Options' to stop the used words disappearing.", nullptr},
    {"\"Guess What!\" (Guessing / memory game)", "", "The nine pictures are put in a random order by the computer.",
     "Players take turns to guess which picture is next, typing the word",
     "underneath.  One point is given for each correct guess, and that",
     "picture is not used again.  The winner is the player who has the most",
     "points when all of the pictures have been guessed.", "",
     "The skill is in remembering the order of the pictures and which ones",
     "have already been guessed.  Click on 'Options' to hide the list of ", "words.", nullptr},
    {"\"Millionaire\"", "", "The computer selects pictures at random from the 79 topics.  With",
     "each picture you are given a choice of four words, all from that", "topic.", "",
     "Click on the correct word to win the money.  Answer all fifteen",
     "questions correctly and you will win a million euros (only pretend !)", "",
     "Unfortunately there is no audience to ask and no friend to phone.", nullptr},
    {"\"Hangman\"", "", "In this version of the traditional Hangman game, the computer",
     "selects words from any of the 79 topics.", "", "Click on 'Options' to show capital letters or small letters.",
     nullptr},
    {"\"Jigsaw\"", "", "Try to guess what the picture is with as few pieces of the puzzle in", "place as possible.", "",
     "The computer selects words from any of the 79 topics.", nullptr},
    {"", "Sound Effects", "", "Bleeps, cheers, etc. can be turned off (and on) by clicking on",
     "\"Sound Effects\" above.", nullptr},
    // Making one's own topic: everything lives beside the word file, wherever it is.
    {"Creating your own user files:", "", "You can play the first four games with words of your own.  Keep",
     "everything for one set of words together in one folder, anywhere", "on your computer.", "",
     "With a plain text editor, write a text file whose name ends in",
     "\".txt\", for example \"pets.txt\".  Put one word on each line, with",
     "its article (\"il gatto\", \"la casa\"): at least 9 and at most 101",
     "words, with blanks (not tabs) inside a line.  The name of the file",
     "is also the name of your pictures and sounds.", "", "Pictures ...", nullptr},
    {"Pictures go in the same folder as your text file.  Each one is a",
     "JPEG file named after the text file and the line of its word,", "counting from 0:", "",
     "    pets0.jpg   for the word on the first line,", "    pets1.jpg   for the word on the second line, and so on.",
     "", "Pictures of 250 X 180 pixels look best.  Every word needs its",
     "picture: if one is missing, the game says \"Picture(s) not found !\".", "", "Sound files ....", nullptr},
    {"Sound files (optional) are WAV recordings of the words, in the same",
     "folder and numbered in the same way: pets0.wav, pets1.wav, ...",
     "A word without a sound file is simply not spoken.", "",
     "If your file has more than nine words, the games choose nine of", "them at random each time you load it.", "",
     "To play the games using your own files, simply click on \"Altri\" at",
     "the end of the topics list and open the required text file.", nullptr},
    {"", "", "Rerozivevo - vocabulary games for learners of Italian, made with:", nullptr},
};

}  // namespace

QStringList helpPageText(int page)
{
    QStringList lines;
    if (page < 0 || page > 12)
        return lines;
    for (const char* const* line = pages[page]; *line; ++line)
        lines << QString::fromUtf8(*line);
    return lines;
}

QStringList creditLines(const QString& creditsMarkdown)
{
    static const QRegularExpression link(QStringLiteral("\\[([^\\]]*)\\]\\([^)]*\\)"));
    QStringList lines;
    for (QString line : creditsMarkdown.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        // The credits are the list before the first section; the sections (licences and
        // details) say more than the page has room for, in items of several lines.
        if (line.startsWith(QStringLiteral("## ")))
            break;
        if (!line.startsWith(QStringLiteral("- ")))
            continue;
        line = line.mid(2);
        // An item that opens with a short credit in bold shows that on the page; the rest is
        // for CREDITS.md, behind the page's link.
        if (line.startsWith(QStringLiteral("**"))) {
            const qsizetype end = line.indexOf(QStringLiteral("**"), 2);
            if (end > 2)
                line = line.mid(2, end - 2);
        }
        line = line.replace(link, QStringLiteral("\\1")).remove(QLatin1Char('*')).remove(QLatin1Char('`'));
        lines << line;
    }
    return lines;
}

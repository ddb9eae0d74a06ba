/*
 * Keeps the thirteen help pages as translatable source texts and serves each one as a list of
 * lines; it also pulls short credit lines out of a CREDITS markdown text. QT_TRANSLATE_NOOP marks
 * the texts for the translation tools but leaves the source text in the arrays, so translating
 * happens only at lookup, in the "Help" or "Credits" context. creditTexts is never read at run
 * time: it lists the credit strings so that the tools extract them, and creditLines() finds a
 * translation only for a line that matches one of them exactly.
 */
#include "help_pages.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Each page is one text, its lines ending in a line feed, so that a translation breaks its
// lines where its own words need it.
const char* const pages[13] = {
    QT_TRANSLATE_NOOP("Help",
                      "The first four games - Fastfinger, Three in a Row, Matchmaker and\n"
                      "Guess What! are all played with the same sets of words and pictures.\n"
                      "There are 79 sets of words and pictures available and you can also\n"
                      "create your own (see \"Creating files\").\n"
                      "\n"
                      "Two people can play against each other, or one person can play \n"
                      "against the computer with a choice of three difficulty levels.\n"
                      "\n"
                      "The remaining three games - Millionaire, Hangman and Jigsaw - are\n"
                      "for one player only, and involve all of the topics.  The computer\n"
                      "selects the topics and words at random."),
    QT_TRANSLATE_NOOP("Help",
                      "\"Fastfinger\" (Snap)\n"
                      "\n"
                      "Players choose a letter key on the computer keyboard.\n"
                      "\n"
                      "Each player starts with 25 points.  Every time one of the pictures\n"
                      "changes, one point is taken off one of the players' scores and put\n"
                      "into a pot 'Per vincere:' (to be won).  When the two pictures match,\n"
                      "the first player to press their chosen key wins the points in the pot.\n"
                      "The winner of the game is the player to take all 50 points.\n"
                      "\n"
                      "Click on 'Options' to change the speed."),
    QT_TRANSLATE_NOOP("Help",
                      "\"Matchmaker\" (Matching pairs)\n"
                      "\n"
                      "Eighteen boxes conceal nine pairs of pictures.  Players take turns\n"
                      "to view the contents of any two boxes by clicking on them.\n"
                      "\n"
                      "If the boxes contain two matching pictures, that player wins those\n"
                      "boxes and has another go.  The skill is in remembering where the\n"
                      "pictures are.\n"
                      "\n"
                      "When all of the boxes have been won, the player with the most\n"
                      "boxes is the winner."),
    QT_TRANSLATE_NOOP("Help",
                      "\"Three in a Row\" (Noughts and Crosses)\n"
                      "\n"
                      "Nine pictures are displayed in three rows of three.  Players take \n"
                      "turns to choose one of the pictures by clicking on the correct word \n"
                      "underneath.\n"
                      "\n"
                      "The object of the game is to have three squares in your own colour\n"
                      "across, down or diagonally and, of course, to stop your opponent\n"
                      "doing the same.\n"
                      "\n"
                      "Click on 'Options' to stop the used words disappearing."),
    QT_TRANSLATE_NOOP("Help",
                      "\"Guess What!\" (Guessing / memory game)\n"
                      "\n"
                      "The nine pictures are put in a random order by the computer.\n"
                      "Players take turns to guess which picture is next, typing the word\n"
                      "underneath.  One point is given for each correct guess, and that\n"
                      "picture is not used again.  The winner is the player who has the most\n"
                      "points when all of the pictures have been guessed.\n"
                      "\n"
                      "The skill is in remembering the order of the pictures and which ones\n"
                      "have already been guessed.  Click on 'Options' to hide the list of \n"
                      "words."),
    QT_TRANSLATE_NOOP("Help",
                      "\"Millionaire\"\n"
                      "\n"
                      "The computer selects pictures at random from the 79 topics.  With\n"
                      "each picture you are given a choice of four words, all from that\n"
                      "topic.\n"
                      "\n"
                      "Click on the correct word to win the money.  Answer all fifteen\n"
                      "questions correctly and you will win a million euros (only pretend !)\n"
                      "\n"
                      "Unfortunately there is no audience to ask and no friend to phone."),
    QT_TRANSLATE_NOOP("Help",
                      "\"Hangman\"\n"
                      "\n"
                      "In this version of the traditional Hangman game, the computer\n"
                      "selects words from any of the 79 topics.\n"
                      "\n"
                      "Click on 'Options' to show capital letters or small letters."),
    QT_TRANSLATE_NOOP("Help",
                      "\"Jigsaw\"\n"
                      "\n"
                      "Try to guess what the picture is with as few pieces of the puzzle in\n"
                      "place as possible.\n"
                      "\n"
                      "The computer selects words from any of the 79 topics."),
    QT_TRANSLATE_NOOP("Help",
                      "\n"
                      "Sound Effects\n"
                      "\n"
                      "Bleeps, cheers, etc. can be turned off (and on) by clicking on\n"
                      "\"Sound Effects\" above."),
    // Making one's own topic: everything lives beside the word file, wherever it is.
    QT_TRANSLATE_NOOP("Help",
                      "Creating your own user files:\n"
                      "\n"
                      "You can play the first four games with words of your own.  Keep\n"
                      "everything for one set of words together in one folder, anywhere\n"
                      "on your computer.\n"
                      "\n"
                      "With a plain text editor, write a text file whose name ends in\n"
                      "\".txt\", for example \"pets.txt\".  Put one word on each line, with\n"
                      "its article (\"il gatto\", \"la casa\"): at least 9 and at most 101\n"
                      "words, with blanks (not tabs) inside a line.  The name of the file\n"
                      "is also the name of your pictures and sounds.\n"
                      "\n"
                      "Pictures ..."),
    QT_TRANSLATE_NOOP("Help",
                      "Pictures go in the same folder as your text file.  Each one is a\n"
                      "JPEG file named after the text file and the line of its word,\n"
                      "counting from 0:\n"
                      "\n"
                      "    pets0.jpg   for the word on the first line,\n"
                      "    pets1.jpg   for the word on the second line, and so on.\n"
                      "\n"
                      "Pictures of 250 X 180 pixels look best.  Every word needs its\n"
                      "picture: if one is missing, the game says \"Picture(s) not found !\".\n"
                      "\n"
                      "Sound files ...."),
    QT_TRANSLATE_NOOP("Help",
                      "Sound files (optional) are WAV recordings of the words, in the same\n"
                      "folder and numbered in the same way: pets0.wav, pets1.wav, ...\n"
                      "A word without a sound file is simply not spoken.\n"
                      "\n"
                      "If your file has more than nine words, the games choose nine of\n"
                      "them at random each time you load it.\n"
                      "\n"
                      "To play the games using your own files, simply click on \"Altri\" at\n"
                      "the end of the topics list and open the required text file."),
    QT_TRANSLATE_NOOP("Help",
                      "\n"
                      "\n"
                      "Rerozivevo - vocabulary games for learners of Italian, made with:"),
};

// The About page's credit lines, as CREDITS.md writes them in bold: they are read from that
// file and shown in the user's language. Names of works, authors and licences stay as they are.
[[maybe_unused]] const char* const creditTexts[] = {
    QT_TRANSLATE_NOOP("Credits", "Fluent Emoji by Microsoft, MIT License"),
    QT_TRANSLATE_NOOP("Credits", "OpenMoji, CC BY-SA 4.0"),
    QT_TRANSLATE_NOOP("Credits", "Festival speech synthesis, University of Edinburgh"),
    QT_TRANSLATE_NOOP("Credits", "Italian voice \"lp\", IFM Development Team, GNU GPL"),
    QT_TRANSLATE_NOOP("Credits", "FluidR3_GM sound font (MIT), FluidSynth (LGPL)"),
    QT_TRANSLATE_NOOP("Credits", "SoX, GNU GPL and LGPL"),
    QT_TRANSLATE_NOOP("Credits", "Fonts: Comic Neue, Liberation, DejaVu"),
    QT_TRANSLATE_NOOP("Credits", "Music and drawings: the Rerozivevo project"),
};

}  // namespace

// Returns the page in the user's language, split into its printed lines.
QStringList helpPageText(int page)
{
    // 0..12 matches the thirteen entries of pages; 13 or -1 gives an empty list rather than
    // reading past the array.
    if (page < 0 || page > 12)
        return {};
    // With no translation loaded, translate returns the source text unchanged. Splitting on line
    // feeds keeps the blank lines, so a page that opens with "\n", such as the Sound Effects page,
    // starts with an empty line, and the last page starts with two. No page text ends in a line
    // feed, so there is no empty last entry.
    return QCoreApplication::translate("Help", pages[page]).split(QLatin1Char('\n'));
}

// Each line goes through the same steps: trim, stop at the first "## " heading, keep only "- "
// items, narrow to a leading bold part, turn links into their text, strip the remaining markup and
// translate.
QStringList creditLines(const QString& creditsMarkdown)
{
    // Matches a markdown link "[text](target)" and captures only the text, so "[Name](target)"
    // becomes "Name". Static, so it is compiled once.
    static const QRegularExpression link(QStringLiteral("\\[([^\\]]*)\\]\\([^)]*\\)"));
    QStringList lines;
    // Splitting on '\n' alone is enough: trimmed() below also removes the '\r' of a file with CRLF
    // line ends.
    for (QString line : creditsMarkdown.split(QLatin1Char('\n'))) {
        // Trimming first lets an indented item such as "  - x" count as a list item as well.
        line = line.trimmed();
        // The credits are the list before the first section; the sections (licences and
        // details) say more than the page has room for, in items of several lines.
        if (line.startsWith(QStringLiteral("## ")))
            break;
        // Headings, blank lines, prose and items that use "* " instead of "- " are left out.
        if (!line.startsWith(QStringLiteral("- ")))
            continue;
        line = line.mid(2);
        // An item that opens with a short credit in bold shows that on the page; the rest is
        // for CREDITS.md, behind the page's link.
        if (line.startsWith(QStringLiteral("**"))) {
            // The closing "**" is searched for from index 2. For "**A, B** more", end is 6, and
            // the line becomes "A, B".
            const qsizetype end = line.indexOf(QStringLiteral("**"), 2);
            // An end of 2 (an empty "****") or -1 (no closing marker) keeps the whole item; its
            // stars are removed below.
            if (end > 2)
                line = line.mid(2, end - 2);
        }
        // Every link is replaced first, then every leftover '*' and '`' is removed: "Made with
        // [X](u) and `tool`" becomes "Made with X and tool".
        line = line.replace(link, QStringLiteral("\\1")).remove(QLatin1Char('*')).remove(QLatin1Char('`'));
        // The key is passed as UTF-8 bytes, the encoding translate reads. A line that matches no
        // creditTexts entry is shown as written.
        lines << QCoreApplication::translate("Credits", line.toUtf8().constData());
    }
    // Lines come in file order; the list is empty when no "- " item comes before the first "## ".
    return lines;
}

/*
 * Tests that the program's texts follow the chosen language. It checks which language
 * installTranslation picks from a list of desktop languages, and that tool tips and notes on
 * screens and pop-ups, plurals and the About page's credit lines come out translated. It also
 * checks that each .ts file keeps the padding, placeholders and quoted Italian captions of its
 * sources. explained() lists controls as Explained entries, each pairing a way to read the shown
 * text with the context and English source used to look up the expected translation. readTs parses
 * a .ts file into Message values, which the credits and consistency tests compare against.
 */
#include "game_fixtures.h"
#include "test_case.h"

#include "dialogs/get_names.h"
#include "dialogs/options.h"
#include "games/fastfinger/snap.h"
#include "games/frame/game_ending.h"
#include "games/guess-what/guessing.h"
#include "games/hangman/hangman_screen.h"
#include "games/jigsaw/jigsaw_rules.h"
#include "games/jigsaw/jigsaw_screen.h"
#include "games/matchmaker/memory.h"
#include "games/millionaire/millionaire_rules.h"
#include "games/millionaire/millionaire_screen.h"
#include "games/three-in-a-row/connections.h"
#include "shell/help_form.h"
#include "shell/help_pages.h"
#include "shell/menu_form.h"
#include "shell/translation.h"
#include "toolkit/letter_keyboard.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

namespace {

template <class Screen>
Screen& screen(GameTestApp& t, int game)
{
    // Screen must be the form type that the game actually shows, because the static_cast does not
    // check it.
    return static_cast<Screen&>(t.app.gameScreen(game)->form());
}

// A control of a screen whose text explains in English, with where its translation is found.
struct Explained {
    // Names the control in failure messages.
    const char* where;
    std::function<QString(GameTestApp&)> shown;  // the tool tip, or the text of a control that explains
    // context and english are the two arguments given to QCoreApplication::translate to get the
    // expected text.
    const char* context;
    const char* english;
};

QString tip(QWidget* w)
{
    return w->toolTip();
}

// A few controls on every screen that explains something. Their translations differ from the
// English in each language, so a text left untranslated shows.
const std::vector<Explained>& explained()
{
    // The list is built once, on the first call. The lambdas read controls from whichever
    // GameTestApp is passed in, so the list holds no widgets. The three pop-up entries ignore the
    // app and build their texts directly.
    static const std::vector<Explained> controls = {
        {"help: Next", [](GameTestApp& t) { return t.app.form<HelpForm>().ComNext->text(); }, "HelpForm", "Next"},
        {"help: link", [](GameTestApp& t) { return tip(t.app.form<HelpForm>().HyperLabel); }, "HelpForm",
         " Opens the program's README "},
        {"players: first name", [](GameTestApp& t) { return tip(t.app.form<GetNames>().Label1); }, "GetNames",
         " Name of first player? "},
        {"players: two", [](GameTestApp& t) { return tip(t.app.form<GetNames>().Option2); }, "GetNames", " 2 players "},
        {"players: Enter key", [](GameTestApp& t) { return tip(t.app.form<GetNames>().Letter[0]); }, "GetNames",
         "Enter"},
        {"options: level", [](GameTestApp& t) { return tip(t.app.form<Options>().Frame1); }, "Options",
         " Level of difficulty "},
        {"options: beginner", [](GameTestApp& t) { return tip(t.app.form<Options>().Option1); }, "Options",
         " Beginner "},
        {"options: fast", [](GameTestApp& t) { return tip(t.app.form<Options>().Label2); }, "Options", " Fast "},
        {"options: note", [](GameTestApp& t) { return t.app.form<NoteForm>().Label1->text(); }, "NoteForm",
         "Only the on-screen keyboard will be affected by your choice here.  The words will always appear in lower "
         "case, except where an initial capital letter is required, in which case it will appear automatically."},
        {"menu: exit", [](GameTestApp& t) { return tip(t.app.form<MenuForm>().Command1); }, "MenuForm", " Exit "},
        {"menu: notes", [](GameTestApp& t) { return tip(t.app.form<MenuForm>().Command4); }, "MenuForm", " Notes "},
        {"menu: music", [](GameTestApp& t) { return tip(t.app.form<MenuForm>().Command9); }, "MenuForm", " Music "},
        {"Fastfinger: to be won", [](GameTestApp& t) { return tip(screen<Snap>(t, Game::Fastfinger).Label1); }, "Snap",
         " To be won: "},
        {"Fastfinger: start", [](GameTestApp& t) { return tip(screen<Snap>(t, Game::Fastfinger).Command1); },
         "GameScreenBase", " Start "},
        {"Fastfinger: change players", [](GameTestApp& t) { return tip(screen<Snap>(t, Game::Fastfinger).Command3); },
         "GameScreenBase", " Change Players "},
        {"Matchmaker: see the words", [](GameTestApp& t) { return tip(screen<Memory>(t, Game::Matchmaker).Command6); },
         "GameScreenBase", " See the Words "},
        {"Matchmaker: notes", [](GameTestApp& t) { return tip(screen<Memory>(t, Game::Matchmaker).Command7); },
         "GameScreenBase", " Notes "},
        {"Three in a Row: player",
         [](GameTestApp& t) { return tip(screen<Connections>(t, Game::ThreeInARow).PlayerName); }, "Connections",
         "Player's name"},
        {"Three in a Row: change words",
         [](GameTestApp& t) { return tip(screen<Connections>(t, Game::ThreeInARow).Command4); }, "GameScreenBase",
         " Change Words "},
        {"Guess What!: player", [](GameTestApp& t) { return tip(screen<Guessing>(t, Game::GuessWhat).PlayerName); },
         "Guessing", " Player's name "},
        {"Guess What!: OK", [](GameTestApp& t) { return tip(screen<Guessing>(t, Game::GuessWhat).Command12); },
         "GameScreenBase", " Again "},
        {"Millionaire: next",
         [](GameTestApp& t) { return tip(screen<MillionaireScreen>(t, Game::Millionaire).Command9); }, "GameScreenBase",
         " Next "},
        {"Millionaire: notes",
         [](GameTestApp& t) { return tip(screen<MillionaireScreen>(t, Game::Millionaire).Command7); }, "GameScreenBase",
         " Notes"},
        {"Hangman: start", [](GameTestApp& t) { return tip(screen<HangmanScreen>(t, Game::Hangman).Command1); },
         "GameScreenBase", " Start "},
        {"Hangman: stop", [](GameTestApp& t) { return tip(screen<HangmanScreen>(t, Game::Hangman).Command2); },
         "GameScreenBase", " Stop "},
        {"Jigsaw: notes", [](GameTestApp& t) { return tip(screen<JigsawScreen>(t, Game::Jigsaw).Command7); },
         "GameScreenBase", " Notes "},
        {"pop-up: a winner", [](GameTestApp&) { return winnerTip(QStringLiteral("Anna")); }, "GameEnding",
         " %1 wins! "},
        {"pop-up: Millionaire", [](GameTestApp&) { return millionaire::ending(0).detailTip; }, "Millionaire",
         " You didn't win anything. "},
        {"pop-up: Jigsaw", [](GameTestApp&) { return jigsaw::pictureEnding(true, 1, 10, false).detailTip; }, "Jigsaw",
         " You got it first time! "},
    };
    return controls;
}

// The messages of a .ts file: source and translation (a plural's forms one after the other).
struct Message {
    QString context;
    QString source;
    QStringList translations;
};

// Reads start elements in document order. A name sets the context for the messages that follow, a
// message opens a new entry, and its source and translations fill the newest entry.
QList<Message> readTs(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty list rather than an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    bool plural = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // The plural flag is set per message, so it decides how that message's translation is
            // read.
            plural = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            messages.append({context, {}, {}});
        } else if (name == u"source") {
            messages.last().source = xml.readElementText();
        } else if ((name == u"translation" && !plural) || name == u"numerusform") {
            messages.last().translations << xml.readElementText();
        }
    }
    return messages;
}

}  // namespace

class TranslationTest : public TestCase {
    Q_OBJECT
private slots:
    // Qt Test calls cleanup after every test function. An empty list brings back English, as
    // pluralsFollowTheNumber shows, so a language installed in one test does not carry into the
    // next.
    void cleanup() { installTranslation({}); }

    // The desktop's languages, most wanted first: the first that the program has wins, English
    // first keeps the texts in English, and a language it has not got is passed over.
    void choosesTheFirstLanguageItHas_data()
    {
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("French of Canada") << QStringList{"fr-CA", "fr"} << "fr";
        QTest::newRow("Spanish of Mexico") << QStringList{"es-MX", "es"} << "es";
        QTest::newRow("Japanese") << QStringList{"ja-JP", "ja"} << "";
        QTest::newRow("Japanese, then French") << QStringList{"ja", "fr-FR"} << "fr";
        QTest::newRow("English, then German") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("the C locale") << QStringList{"C"} << "";
        QTest::newRow("none") << QStringList{} << "";
    }
    void choosesTheFirstLanguageItHas()
    {
        QFETCH(QStringList, desktop);
        QFETCH(QString, chosen);
        installTranslation({"es"});  // whatever was there before goes
        QCOMPARE(installTranslation(desktop), chosen);
        const QString start = QCoreApplication::translate("GameScreenBase", " Start ");
        // " Start " is translated in Spanish. So it reads as English only if the Spanish installed
        // first was removed and nothing took its place; when a language was chosen, it must
        // differ.
        QCOMPARE(start == QStringLiteral(" Start "), chosen.isEmpty());
    }

    // At a real start the language comes from the desktop's variables, as Qt reads them; ctest
    // runs this under several of them (tests/games/CMakeLists.txt).
    void followsTheDesktopsLanguage()
    {
        if (!qEnvironmentVariableIsSet("RZ_EXPECTED_LANGUAGE"))
            QSKIP("run by ctest under the desktop's language variables");
        const QString expected = qEnvironmentVariable("RZ_EXPECTED_LANGUAGE");
        // English is the untranslated text, so a run expected in "en" looks for an empty result,
        // like the English rows above.
        QCOMPARE(installTranslation(), expected == QStringLiteral("en") ? QString() : expected);
    }

    // A run under each language shows the tool tips (and the notes) in it; under one the program
    // has not got, in English.
    void everyScreenExplainsInTheLanguage_data()
    {
        // RZ_LANGUAGES is a comma-separated string literal. ja is appended as a language the
        // program has not got, so its run must fall back to English.
        QTest::addColumn<QString>("language");
        // every language the program has, and one it has not
        for (const QString& language : QStringLiteral(RZ_LANGUAGES ",ja").split(QLatin1Char(',')))
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyScreenExplainsInTheLanguage()
    {
        QFETCH(QString, language);
        // An empty result means no translation was installed, and only the ja run may give that.
        const bool english = installTranslation({language}).isEmpty();
        QCOMPARE(english, language == QStringLiteral("ja"));
        GameTestApp t;
        for (const Explained& control : explained()) {
            QString expected = QCoreApplication::translate(control.context, control.english);
            // Only the winner pop-up has a %1, and its lambda fills it with Anna, so the expected
            // text is filled the same way.
            if (QByteArrayView(control.english).contains("%1"))
                expected = expected.arg(QStringLiteral("Anna"));
            const QString shown = control.shown(t);
            // On failure, the message gives the control's name and the text it actually showed.
            QVERIFY2(shown == expected, qPrintable(QStringLiteral("%1: %2").arg(control.where, shown)));
            // The English source translates to itself exactly when the run is English. So every
            // listed text needs a translation that differs from the English in each language the
            // program has.
            QVERIFY2((QString::fromUtf8(control.english) ==
                      QCoreApplication::translate(control.context, control.english)) == english,
                     control.where);
        }
        // the options' note, the one text of its length on a dialog, keeps to its box
        const QLabel* note = t.app.form<NoteForm>().Label1;
        // heightForWidth gives the height the wrapped note needs at the label's present width, and
        // that must not exceed the label's height.
        QVERIFY(note->heightForWidth(note->width()) <= note->height());
    }

    // A pop-up's tool tips come in the language too: Matchmaker's word after a miss.
    void theTurnPopUpExplainsInTheLanguage_data() { everyScreenExplainsInTheLanguage_data(); }
    void theTurnPopUpExplainsInTheLanguage()
    {
        QFETCH(QString, language);
        installTranslation({language});
        GameDriver<Memory> g(Game::Matchmaker, [](GameTestApp& t) {
            startReadyToPlay(t, true);
            writeBoardPictures(t);
        });
        for (int box = 0; box < 18; ++box)  // box b holds word b % 9
            g.t.random.script.push_back((box + 0.5) / 18);
        g.screen->Command1->click();
        const auto popup = g.closeNextPopup();
        // Boxes 0 and 1 hold words 0 and 1, which differ, so the two clicks are a miss.
        QTest::mouseClick(g.screen->PictureBox[0], Qt::LeftButton);
        QTest::mouseClick(g.screen->PictureBox[1], Qt::LeftButton);
        // The test clock is moved on 1700 ms after the second click, and the pop-up must have been
        // shown by then.
        g.t.clock.advance(1700);
        QVERIFY(popup->shown);
        // The headline stays in Italian in every run. Only the headline's tool tip and the
        // detail's tool tip are translated, and the detail names Bruno, whose turn follows the
        // miss.
        QCOMPARE(popup->headline, QStringLiteral("Che peccato!"));
        QCOMPARE(popup->headlineTip, QCoreApplication::translate("Memory", " Bad luck! "));
        QCOMPARE(popup->detailTip, QCoreApplication::translate("Memory", " %1's turn. ").arg(QStringLiteral("Bruno")));
        // " Bruno's turn. " reads as English only in the ja run.
        QCOMPARE(popup->detailTip == QStringLiteral(" Bruno's turn. "), language == QStringLiteral("ja"));
    }

    // The About page's credit lines, read from CREDITS.md, come in the language: each has its
    // translation in the language's file, and the page shows that.
    void theCreditsComeInTheLanguage_data()
    {
        // Only languages the program has, since the test requires installTranslation to return the
        // language itself.
        QTest::addColumn<QString>("language");
        for (const QString& language : QStringLiteral(RZ_LANGUAGES).split(QLatin1Char(',')))
            QTest::newRow(qPrintable(language)) << language;
    }
    void theCreditsComeInTheLanguage()
    {
        QFETCH(QString, language);
        QFile file(QStringLiteral(RZ_CREDITS_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString credits = QString::fromUtf8(file.readAll());
        // Read before the language is installed, creditLines gives the English lines that serve as
        // the keys into the .ts file.
        const QStringList english = creditLines(credits);
        QVERIFY(english.size() > 5);
        QCOMPARE(installTranslation({language}), language);
        const QStringList shown = creditLines(credits);
        QMap<QString, QString> translations;
        // The .ts file is the reference: each source in the Credits context maps to its first
        // translation.
        for (const Message& m : readTs(QStringLiteral(RZ_TRANSLATIONS_DIR "/rerozivevo_%1.ts").arg(language)))
            if (m.context == QStringLiteral("Credits") && !m.translations.isEmpty())
                translations.insert(m.source, m.translations.first());
        int differing = 0;
        for (qsizetype i = 0; i < english.size(); ++i) {
            QVERIFY2(translations.contains(english[i]), qPrintable(english[i]));
            QCOMPARE(shown[i], translations.value(english[i]));
            // The bool adds 1 for each line whose shown text differs from the English.
            differing += shown[i] != english[i];
        }
        // More than half the lines must differ (12 lines need at least 7), while the rest may read
        // the same in both languages.
        QVERIFY(differing > english.size() / 2);
    }

    // The points of the last Jigsaw picture in German: one point, then several.
    void pluralsFollowTheNumber()
    {
        QCOMPARE(installTranslation({"de"}), QStringLiteral("de"));
        // The third argument is the points: 1 gives the singular "Punkt" and 57 the plural
        // "Punkte".
        QCOMPARE(jigsaw::pictureEnding(true, 10, 1, true).detailTip, QStringLiteral(" Du hast 1 Punkt geholt. "));
        QCOMPARE(jigsaw::pictureEnding(true, 1, 57, true).detailTip, QStringLiteral(" Du hast 57 Punkte geholt. "));
        installTranslation({});
        // Back in English, the same call gives the English plural.
        QCOMPARE(jigsaw::pictureEnding(true, 1, 57, true).detailTip, QStringLiteral(" You scored 57 points. "));
    }

    // Every translation keeps what the program relies on: the blanks that pad a tool tip, the
    // line feeds around a help page, the places for names and numbers, and the Italian captions
    // the help quotes.
    void translationsKeepWhatTheProgramNeeds_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& language : QStringLiteral(RZ_LANGUAGES).split(QLatin1Char(',')))
            QTest::newRow(qPrintable(language))
                << QStringLiteral(RZ_TRANSLATIONS_DIR "/rerozivevo_%1.ts").arg(language);
    }
    void translationsKeepWhatTheProgramNeeds()
    {
        QFETCH(QString, file);
        const QList<Message> messages = readTs(file);
        // More than 100 messages are required, which also fails a file that readTs could not open.
        QVERIFY(messages.size() > 100);
        // Captures the leading and trailing blanks. The lazy middle leaves every trailing blank to
        // the second group, so " Start " gives " " and " ". DotMatchesEverything lets the middle
        // span line feeds.
        static const QRegularExpression edges(QStringLiteral("^(\\s*).*?(\\s*)$"),
                                              QRegularExpression::DotMatchesEverythingOption);
        // Matches %0 to %9 and %n; the list keeps them in order of appearance.
        static const QRegularExpression places(QStringLiteral("%[0-9n]"));
        // Matches a quoted Italian caption in a source. Only one group captures in each match, so
        // joining both groups gives the word.
        static const QRegularExpression italian(QStringLiteral("'(Per vincere:)'|\"(Altri)\""));
        for (const Message& m : messages) {
            // Context and the first 40 characters of the source identify the message in failure
            // output.
            const QString where = m.context + QStringLiteral(": ") + m.source.left(40);
            QVERIFY2(!m.translations.isEmpty(), qPrintable(where));
            const auto sourceEdges = edges.match(m.source);
            QStringList sourcePlaces;
            for (const auto& p : places.globalMatch(m.source))
                sourcePlaces << p.captured();
            // Each plural form is checked on its own.
            for (const QString& translation : m.translations) {
                const auto translationEdges = edges.match(translation);
                QVERIFY2(translationEdges.captured(1) == sourceEdges.captured(1) &&
                             translationEdges.captured(2) == sourceEdges.captured(2),
                         qPrintable(where));
                QStringList translationPlaces;
                for (const auto& p : places.globalMatch(translation))
                    translationPlaces << p.captured();
                // The places must match in the same order, so "%1 ... %2" in the source fails
                // against "%2 ... %1".
                QVERIFY2(translationPlaces == sourcePlaces, qPrintable(where));
                for (const auto& caption : italian.globalMatch(m.source)) {
                    const QString word = caption.captured(1) + caption.captured(2);
                    // The translation must contain the caption word itself, while its quotes may
                    // change.
                    QVERIFY2(translation.contains(word), qPrintable(where + QStringLiteral(": ") + word));
                }
            }
        }
    }
};

QTEST_MAIN(TranslationTest)
#include "tst_translations.moc"

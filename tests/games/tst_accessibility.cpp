/*
 * Checks that every window a screen reader can reach gives each control and each picture a spoken
 * name. It does this by walking Qt's accessibility tree. walk recurses from a window's root
 * interface, counts the controls and the picture labels it finds, and records a fault for each one
 * with a blank name, or with a tool tip that differs from its accessible description. checkNamed
 * fails the test on any fault, or when nothing was counted at all. The test slots drive the app
 * through the fixtures to the menu and help, each catalogued game's screen, the pairs game's
 * boxes, and the dialogs and pop-ups, and call checkNamed while each window is shown.
 */
#include "game_fixtures.h"
#include "test_case.h"

#include "dialogs/get_names.h"
#include "dialogs/options.h"
#include "dialogs/popups.h"
#include "games/frame/game_screen_base.h"
#include "shell/game_catalogue.h"
#include "shell/help_form.h"
#include "shell/menu_form.h"
#include "shell/readme_viewer.h"
#include "vocabulary/get_words.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Roles a screen reader presents as something to read or use: each needs a name.
bool isControl(QAccessible::Role role)
{
    // Only these roles are counted; structural roles such as windows, panes and plain text fall to
    // default but are still walked for their children.
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::List:
        case QAccessible::ListItem:
        case QAccessible::ScrollBar:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::Graphic:
        case QAccessible::MenuItem:
        case QAccessible::Link:
            return true;
        default:
            return false;
    }
}

// A label showing a picture; Qt reads it as static text, which without a name says nothing.
bool isPicture(QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    // A label whose pixmap is null shows only text, which Qt already reads, so it is not treated
    // as a picture.
    return label && !label->pixmap().isNull();
}

QString describe(QAccessibleInterface* iface)
{
    QObject* object = iface->object();
    // Starts the fault text with the widget's C++ class name, or "?" when the interface has no
    // backing object.
    QString text = object ? QString::fromUtf8(object->metaObject()->className()) : QStringLiteral("?");
    if (auto* w = qobject_cast<QWidget*>(object))
        text += QStringLiteral(" at %1,%2")
                    .arg(w->mapTo(w->window(), QPoint()).x())
                    .arg(w->mapTo(w->window(), QPoint()).y());
    // The role prints as its numeric QAccessible::Role value.
    return text + QStringLiteral(" role %1").arg(int(iface->role()));
}

void walk(QAccessibleInterface* iface, QStringList& faults, int& controls)
{
    if (!iface || iface->state().invisible)
        return;  // a hidden control, and all it holds, is not read
    // Pictures are matched by widget type rather than role, because their role is static text,
    // which isControl leaves out.
    if (isControl(iface->role()) || isPicture(iface->object())) {
        ++controls;
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            faults << describe(iface) + QStringLiteral(": no name");
        auto* w = qobject_cast<QWidget*>(iface->object());
        // The tool tip must reach the reader as the description; a control with no tool tip skips
        // this check.
        if (w && !w->toolTip().isEmpty() && iface->text(QAccessible::Description) != w->toolTip())
            faults << describe(iface) + QStringLiteral(": tool tip is not its description");
    }
    // Children are walked whether or not the parent counted, so controls inside panes and group
    // boxes are reached; a null child ends at the check above.
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), faults, controls);
}

// Walks the accessible tree of a shown window; fails the test on any control without a name.
void checkNamed(QWidget* window, const QString& where)
{
    // Checked first because a hidden window's root is invisible, so walk would count nothing and
    // the failure would look like an empty window.
    QVERIFY2(window->isVisible(), qPrintable(where));
    QStringList faults;
    int controls = 0;
    walk(QAccessible::queryAccessibleInterface(window), faults, controls);
    // Guards against a vacuous pass, where an empty or fully hidden window would otherwise show no
    // faults.
    QVERIFY2(controls > 0, qPrintable(where + QStringLiteral(": no control found")));
    // All faults go into one message, joined by "; ", so a single run lists every unnamed control.
    QVERIFY2(faults.isEmpty(), qPrintable(where + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
}

// The visible button of `window` with that caption, or nullptr.
QPushButton* button(QWidget* window, const QString& caption)
{
    // Returns the first match in findChildren order; hidden buttons with the same caption are
    // skipped.
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isVisible() && b->text() == caption)
            return b;
    return nullptr;
}

// The names of the window's visible pictures.
QStringList pictureNames(QWidget* window)
{
    QStringList names;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && !label->pixmap().isNull())
            names << label->accessibleName();
    return names;
}

QString gameName(int game)
{
    // The catalogue keeps titles as UTF-8 bytes.
    return QString::fromUtf8(gameInfo(game).title);
}

}  // namespace

class AccessibilityTest : public TestCase {
    Q_OBJECT
private slots:
    void theMenuAndItsHelpAreNamed()
    {
        GameTestApp t;
        t.start();
        MenuForm& menu = t.app.form<MenuForm>();
        // The menu is checked both before and after 8000 ms of the test clock, so whatever it
        // shows at first and later is covered.
        checkNamed(&menu, "menu, covered");
        t.clock.advance(8000);
        checkNamed(&menu, "menu, open");

        HelpForm& help = t.app.form<HelpForm>();
        // The outer step handles the first modal window, recorded as "Note", and queues inside
        // itself the step for the second, "Read me"; the comparison at the end checks that both
        // opened in that order.
        t.modal.then([&] {
            // Each page can hold different controls, so page 0 and the about page are both shown
            // and checked.
            for (int page : {0, HelpForm::aboutPage}) {
                help.showPage(page);
                checkNamed(&help, QStringLiteral("help page %1").arg(page));
            }
            // With URLs not openable, the link click is expected to open the in-app README viewer;
            // the final comparison confirms that "Read me" opened.
            t.urls.canOpen = false;
            t.modal.then([&] {
                checkNamed(&t.app.form<ReadmeViewer>(), "README viewer");
                t.app.form<ReadmeViewer>().ComClose->click();
            });
            QTest::mouseClick(help.HyperLabel, Qt::LeftButton);
            t.clock.advance(20);
            help.ComClose->click();
        });
        // Command4 is clicked only after the steps are queued, so they are in place when the help
        // opens.
        menu.Command4->click();
        QCOMPARE(t.modal.opened, (QStringList{"Note", "Read me"}));
    }

    // Every game the program has registered, in its states: idle, playing, stopped, review.
    void everyGameScreenIsNamed_data()
    {
        // Each catalogue game gets a two-player row; topic games also get a row against the
        // computer.
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("twoPlayers");
        for (const GameInfo& game : gameCatalogue()) {
            QTest::addRow("%s, two players", game.title) << game.number << true;
            if (game.topicGame)
                QTest::addRow("%s, against the computer", game.title) << game.number << false;
        }
    }
    void everyGameScreenIsNamed()
    {
        QFETCH(int, game);
        QFETCH(bool, twoPlayers);
        GameTestApp t;
        startReadyToPlay(t, twoPlayers);
        writeBoardPictures(t);
        // A game registered without a screen is skipped, not failed.
        if (!t.app.gameScreen(game))
            QSKIP("this game has no screen yet");
        openGameFromMenu(t, game);
        Form& screen = t.app.gameScreen(game)->form();
        const QString name = gameName(game);
        checkNamed(&screen, name + ", idle");

        // Every game screen must offer "Incomincia" in its idle state; QVERIFY stops the row if it
        // is missing.
        QPushButton* start = button(&screen, QStringLiteral("Incomincia"));
        QVERIFY(start);
        start->click();
        t.clock.advance(3000);
        checkNamed(&screen, name + ", playing");
        // Stop and review are optional: a screen without those captions skips the states that need
        // them.
        if (QPushButton* stop = button(&screen, QStringLiteral("Stop")))
            stop->click();
        if (QPushButton* review = button(&screen, QStringLiteral("Guarda le parole"))) {
            review->click();
            t.clock.advance(100);
            checkNamed(&screen, name + ", review");
            // the review shows the first word beside its picture: the picture says it too
            QVERIFY(pictureNames(&screen).contains(t.state().words[0]));
        }
    }

    // A box of the pairs game says "coperto" until it is turned over, then its word.
    void aBoxTurnedOverIsNamedWithItsWord()
    {
        GameTestApp t;
        startReadyToPlay(t);
        writeBoardPictures(t);
        openGameFromMenu(t, Game::Matchmaker);
        Form& screen = t.app.gameScreen(Game::Matchmaker)->form();
        button(&screen, QStringLiteral("Incomincia"))->click();
        const QStringList covered = pictureNames(&screen);
        // The board holds 18 boxes, all covered right after the start.
        QCOMPARE(covered.size(), 18);
        QCOMPARE(covered.count(QStringLiteral("coperto")), 18);

        // Keeps the last covered label in findChildren order; any covered box will do.
        QLabel* box = nullptr;
        for (QLabel* label : screen.findChildren<QLabel*>())
            if (label->isVisible() && label->accessibleName() == QStringLiteral("coperto"))
                box = label;
        QTest::mouseClick(box, Qt::LeftButton);
        // After one click the box reads a fruit word, and exactly one fewer box says "coperto".
        QVERIFY(fruitWords.contains(box->accessibleName()));
        QCOMPARE(pictureNames(&screen).count(QStringLiteral("coperto")), 17);
    }

    void theDialogsAreNamed()
    {
        GameTestApp t;
        startReadyToPlay(t);
        openGameFromMenu(t, Game::Fastfinger);
        Form& screen = t.app.gameScreen(Game::Fastfinger)->form();

        // Each step is queued before the button that opens its dialog, and closes the dialog with
        // Command2, so each click below returns before the next one.
        t.modal.then([&] {
            checkNamed(&t.app.form<GetNames>(), "player setup");
            t.app.form<GetNames>().Command2->click();
        });
        button(&screen, QStringLiteral("Cambia i giocatori"))->click();
        t.modal.then([&] {
            checkNamed(&t.app.form<GetWords>(), "topic chooser");
            t.app.form<GetWords>().Command2->click();
        });
        button(&screen, QStringLiteral("Cambia le parole"))->click();
        t.modal.then([&] {
            checkNamed(&t.app.form<Options>(), "options");
            t.app.form<Options>().Command2->click();
        });
        button(&screen, QStringLiteral("Alternative"))->click();

        // Shows each pop-up directly with a headline set in Label1, so its label has text when it
        // is checked.
        const auto popUp = [&](Popup& popup, const QString& where) {
            popup.Label1->setText(QStringLiteral("Bravo !"));
            t.modal.then([&popup, where] {
                checkNamed(&popup, where);
                popup.Command1->click();
            });
            popup.showModal();
        };
        popUp(t.app.form<WinGame>(), "end of game");
        popUp(t.app.form<MemMatch>(), "Matchmaker's turn");
        // Five modal windows: the three dialogs and the two pop-ups.
        QCOMPARE(t.modal.opened.size(), 5);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

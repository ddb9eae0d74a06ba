#include "game_fixtures.h"
#include "test_case.h"

#include "dialogs/get_names.h"
#include "dialogs/options.h"
#include "dialogs/popups.h"
#include "games/frame/topic_game_frame.h"
#include "games/hangman/hangman_screen.h"
#include "shell/game_catalogue.h"
#include "shell/help_form.h"
#include "shell/menu_form.h"
#include "toolkit/fonts.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"
#include "vocabulary/get_words.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QHelpEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <cmath>

namespace {

// A control as the design places it: its twips from its window's design origin, and the
// font it was given, read at the design size.
struct Placed {
    QWidget* control;
    QRectF designTw;
    double points;
    bool insideInTheDesign;  // some lie a pixel over their window's edge by design
};

// Every visible control the screens placed in twips, with its place from the window's design
// origin (the sum of the twips of the panels it lies on).
QList<Placed> placedControls(QWidget* window)
{
    const QRectF windowTw(QPointF(0, 0), QSizeF(twips::rect(window).size()));
    QList<Placed> placed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || w->window() != window || !w->isVisibleTo(window) || !w->property("rz_twips").isValid())
            continue;
        QRectF r = twips::rect(w);
        bool chainPlaced = true;
        for (QWidget* p = w->parentWidget(); p != window; p = p->parentWidget()) {
            chainPlaced = chainPlaced && p->property("rz_twips").isValid();
            r.translate(twips::rect(p).topLeft());
        }
        if (chainPlaced)
            placed.push_back({w, r, designFont(w).pointSizeF(), windowTw.contains(r)});
    }
    return placed;
}

// Grows `window` until its design is drawn `factor` times as large.
void growTo(QWidget* window, double factor)
{
    window->resize(int(std::lround(929 * factor)), int(std::lround(687 * factor)));
}

// What a window shows at `factor`: every control inside the window, at its design place
// times the factor (from the centred design's corner) within a pixel, its font grown as much.
void checkDrawnAtScale(QWidget* window, const QList<Placed>& design, double factor)
{
    const twips::Scale scale = twips::scaleOf(window);
    QCOMPARE(scale.factor, factor);
    QVERIFY(!design.isEmpty());
    for (const Placed& p : design) {
        const QString name = p.control->objectName().isEmpty() ? QString::fromUtf8(p.control->metaObject()->className())
                                                               : p.control->objectName();
        const QRect drawn(p.control->mapTo(window, QPoint(0, 0)), p.control->size());
        const QRectF expected(QPointF(scale.offset) + p.designTw.topLeft() * factor / twips::perPixel,
                              p.designTw.size() * factor / twips::perPixel);
        const auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
        QVERIFY2(near(drawn.x(), expected.x()) && near(drawn.y(), expected.y()) &&
                     near(drawn.width(), expected.width()) && near(drawn.height(), expected.height()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, the design puts it at %6,%7 %8x%9")
                                .arg(name)
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(expected.width())
                                .arg(expected.height())));
        if (p.insideInTheDesign)
            QVERIFY2(window->rect().contains(drawn) || drawn.isEmpty(),
                     qPrintable(name + QStringLiteral(" leaves the window")));
        const bool showsText = qobject_cast<QLabel*>(p.control) || qobject_cast<QAbstractButton*>(p.control) ||
                               qobject_cast<QLineEdit*>(p.control);
        if (showsText && p.points > 0) {
            QVERIFY2(std::abs(p.control->font().pointSizeF() - p.points * factor) < 0.01,
                     qPrintable(QStringLiteral("%1: %2 pt, the design's %3 pt at %4")
                                    .arg(name)
                                    .arg(p.control->font().pointSizeF())
                                    .arg(p.points)
                                    .arg(factor)));
        }
    }
}

// The window manager's part, as openbox plays it: a screen hidden while maximised or full
// screen is given back its own smaller size.
class HiddenScreenShrinks : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* screen = qobject_cast<Form*>(watched);
        if (screen && event->type() == QEvent::Hide &&
            screen->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
            // delivered at once, as the window system's resizes are, hidden or not
            const QSize before = screen->size();
            screen->resize(929, 687);
            screen->setAttribute(Qt::WA_PendingResizeEvent, false);
            QResizeEvent resized(screen->size(), before);
            QCoreApplication::sendEvent(screen, &resized);
        }
        return false;
    }
};

// The desktop's room for windows.
QRect desktopRoom()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// What a dialog showed while it was up.
struct DialogSeen {
    QString title;
    double factor = 0;
    QRect frame;
};

// Checks the modal window up now against `screen`'s scale: every control at its design place
// times the scale, its fonts grown alike, the whole window on the desktop. Then hides it.
void checkModalAtScaleOf(const Form* screen, DialogSeen& seen)
{
    auto* dialog = qobject_cast<Form*>(QApplication::activeModalWidget());
    QVERIFY2(dialog, "no dialog is up");
    seen = {dialog->windowTitle(), twips::scaleOf(dialog).factor, dialog->frameGeometry()};
    checkDrawnAtScale(dialog, placedControls(dialog), twips::scaleOf(screen).factor);
    dialog->hide();
}

}  // namespace

// The screens and the dialogs over them drawn larger as the window grows.
class ScalingTest : public TestCase {
    Q_OBJECT
private slots:
    void everyScreenGrowsWithItsWindow_data()
    {
        QTest::addColumn<int>("game");  // 0: the menu
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("factor");
        const QList<std::tuple<const char*, QSize, double>> sizes = {
            {"design size", {929, 687}, 1.0},
            {"x 1.5", {1394, 1031}, 1394.0 / 929},
            {"x 2", {1858, 1374}, 2.0},
            {"1920 x 1080", {1920, 1080}, 1080.0 / 687},
            // maximised under a title bar at a desktop scale of 200 % on 1920 x 1080 pixels
            {"960 x 521", {960, 521}, 521.0 / 687},
        };
        QList<std::pair<int, QByteArray>> screens = {{0, "menu"}};
        for (const GameInfo& game : gameCatalogue())
            screens.push_back({game.number, game.title});
        for (const auto& [game, title] : screens) {
            for (const auto& [label, size, factor] : sizes)
                QTest::addRow("%s, %s", title.constData(), label) << game << size << factor;
        }
    }
    void everyScreenGrowsWithItsWindow()
    {
        QFETCH(int, game);
        QFETCH(QSize, window);
        QFETCH(double, factor);
        GameTestApp t;
        startReadyToPlay(t);
        writeBoardPictures(t);
        Form* screen = &t.app.form<MenuForm>();
        if (game != 0) {
            openGameFromMenu(t, game);
            screen = &t.app.gameScreen(game)->form();
        }
        const QList<Placed> design = placedControls(screen);
        screen->resize(window);
        checkDrawnAtScale(screen, design, factor);
        // back at the design size, every control is where it was
        screen->resize(929, 687);
        checkDrawnAtScale(screen, design, 1.0);
    }

    // Every built-in picture a game shows at twice the design size comes from its copy at twice
    // the size, on the idle screen and in play.
    void builtInPicturesComeFromTheirSharpCopies_data()
    {
        QTest::addColumn<int>("game");
        QTest::newRow("menu") << 0;
        for (const GameInfo& game : gameCatalogue())
            QTest::newRow(game.title) << game.number;
    }
    void builtInPicturesComeFromTheirSharpCopies()
    {
        QFETCH(int, game);
        GameTestApp t;
        for (const char* name :
             {"menu.jpg", "cover0.jpg", "cover1.jpg", "cover2.jpg", "cover3.jpg", "question_mark.jpg"})
            writeJpeg(t.path(QStringLiteral("Pictures/") + QLatin1String(name)));
        const bool oneTopic = game == 0 || gameInfo(game).topicGame;
        if (oneTopic) {
            startReadyToPlay(t);
            writeBoardPictures(t);
        } else {
            t.start();
            writeTwoFruitTopics(t);
        }
        // a sharp copy of every picture of the program folder
        QDirIterator files(t.path("Pictures"), {QStringLiteral("*.jpg"), QStringLiteral("*.bmp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // magenta, which no 1x picture of the test is, so that the copy is told by its colour
            QImage sharp(QImageReader(path).size() * 2, QImage::Format_RGB32);
            sharp.fill(Qt::magenta);
            QVERIFY(sharp.save(sharpPicturePath(path)));
        }
        Form* screen = &t.app.form<MenuForm>();
        growTo(screen, 2.0);
        if (game != 0) {
            openGameFromMenu(t, game);
            screen = &t.app.gameScreen(game)->form();
            QCOMPARE(twips::scaleOf(screen).factor, 2.0);
        }
        int shown = 0;
        const auto checkPictures = [&](const char* when) {
            for (QLabel* label : screen->findChildren<QLabel*>()) {
                const QString path = label->property("rz_picture").toString();
                if (path.isEmpty() || label->pixmap().isNull())
                    continue;
                ++shown;
                const QSize own = QImageReader(path).size();
                // drawn from the copy: twice the picture's own size, or the copy scaled to
                // twice the size at which the design shows it
                const QColor middle = label->pixmap().toImage().pixelColor(own.width(), own.height());
                const bool magenta = middle.red() > 200 && middle.green() < 60 && middle.blue() > 200;
                QVERIFY2(label->pixmap().size() == own * 2 && magenta, qPrintable(QStringLiteral("%1: %2 shows %3x%4")
                                                                                      .arg(QLatin1String(when), path)
                                                                                      .arg(label->pixmap().width())
                                                                                      .arg(label->pixmap().height())));
            }
        };
        checkPictures("idle");
        if (game == 0) {
            QVERIFY(shown > 0);
            return;
        }
        if (!oneTopic)
            t.random.script.push_back(drawing(1, 78));  // one of the two topics written
        if (game == Game::Hangman)
            t.random.script.push_back(drawing(0, 9));  // "la mela": its picture shows once guessed
        for (QPushButton* button : screen->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Incomincia") && button->isVisible()) {
                button->click();
                break;
            }
        }
        t.clock.advance(3000);
        if (game == Game::Hangman) {
            auto& hangman = static_cast<HangmanScreen&>(*screen);
            closeNextPopup(t);
            for (char c : {'L', 'A', 'M', 'E'}) {
                QTest::mouseClick(hangman.Letter[c], Qt::LeftButton);
                t.clock.advance(900);
            }
            t.clock.advance(1200);  // the word revealed with its picture, the pop-up to come
        }
        checkPictures("in play");
        QVERIFY(shown > 0);
    }

    // The dialogs opened over a grown screen are drawn at its scale too, about their centre.
    void dialogsTakeTheScreensScale()
    {
        GameTestApp t;
        startReadyToPlay(t);
        MenuForm& menu = t.app.form<MenuForm>();
        // built at the design size
        const QList<Form*> dialogs = {&t.app.form<Options>(), &t.app.form<GetNames>(), &t.app.form<GetWords>(),
                                      &t.app.form<HelpForm>()};
        std::vector<QList<Placed>> designs;
        std::vector<QPoint> centres;
        for (Form* dialog : dialogs) {
            designs.push_back(placedControls(dialog));
            centres.push_back(dialog->geometry().center());
        }
        growTo(&menu, 2.0);
        for (size_t i = 0; i < dialogs.size(); ++i) {
            Form* dialog = dialogs[i];
            QCOMPARE(dialog->size(),
                     QSize(twips::toPixels(twips::width(dialog) * 2), twips::toPixels(twips::height(dialog) * 2)));
            QVERIFY((dialog->geometry().center() - centres[i]).manhattanLength() <= 2);
            checkDrawnAtScale(dialog, designs[i], 2.0);
        }
        // a dialog built while the screen is grown comes at its scale
        WinGame& popup = t.app.form<WinGame>();
        QCOMPARE(twips::scaleOf(&popup).factor, 2.0);
        QCOMPARE(popup.Command1->height(), twips::toPixels(twips::height(popup.Command1), 2.0));
        menu.resize(929, 687);
        QCOMPARE(twips::scaleOf(&popup).factor, 1.0);
        QCOMPARE(popup.Command1->height(), twips::toPixels(twips::height(popup.Command1)));
    }

    // Every dialog and pop-up opened over a game that was opened from a maximised or full-screen
    // menu comes at the game's scale, whole and on the desktop, while the window manager gives
    // the hidden menu its own size back. Run again at a desktop scale of 200 %
    // (tst_scaling_desktop_scale_2), where the design is drawn smaller to fit.
    void dialogsOpenAtTheirScreensScale_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QString>("dialog");
        for (bool fullScreen : {false, true}) {
            for (const char* dialog :
                 {"Giocatori", "Scegli le parole", "Alternative", "Note", "WinGame", "WinPoints", "MemMatch"})
                QTest::addRow("%s, %s", fullScreen ? "full screen" : "maximised", dialog)
                    << fullScreen << QString::fromLatin1(dialog);
        }
    }
    void dialogsOpenAtTheirScreensScale()
    {
        QFETCH(bool, fullScreen);
        QFETCH(QString, dialog);
        GameTestApp t;
        startReadyToPlay(t);
        MenuForm& menu = t.app.form<MenuForm>();
        HiddenScreenShrinks windowManager;
        menu.installEventFilter(&windowManager);
        if (fullScreen)
            QTest::keyClick(&menu, Qt::Key_F11);
        else
            menu.setMaximised(true);
        QCoreApplication::processEvents();  // the platform's new size
        openGameFromMenu(t, Game::Fastfinger);
        auto& game = static_cast<TopicGameFrame&>(t.app.gameScreen(Game::Fastfinger)->form());
        QVERIFY(game.isVisible() && !menu.isVisible());
        const double factor = twips::scaleOf(&game).factor;
        QVERIFY2(factor != 1.0 && std::abs(factor - twips::scaleOf(&game).factor) < 1e-9,
                 qPrintable(QString::number(factor)));
        QCOMPARE(menu.size(), QSize(929, 687));  // the hidden menu given its own size back

        DialogSeen seen;
        t.modal.then([&] { checkModalAtScaleOf(&game, seen); });
        const QMap<QString, QPushButton*> opens = {{QStringLiteral("Giocatori"), game.Command3},
                                                   {QStringLiteral("Scegli le parole"), game.Command4},
                                                   {QStringLiteral("Alternative"), game.Command5},
                                                   {QStringLiteral("Note"), game.Command7}};
        if (opens.contains(dialog)) {
            QTest::mouseClick(opens[dialog], Qt::LeftButton);
            t.clock.advance(200);
        } else {
            // the result pop-ups, built when a game first ends and placed over its panel
            Popup* popup = dialog == QLatin1String("WinGame")     ? static_cast<Popup*>(&t.app.form<WinGame>())
                           : dialog == QLatin1String("WinPoints") ? static_cast<Popup*>(&t.app.form<WinPoints>())
                                                                  : static_cast<Popup*>(&t.app.form<MemMatch>());
            twips::moveOver(popup, game.Background, {5000, 3000});
            popup->showModal();
        }
        QVERIFY2(t.modal.steps.empty(), "the dialog never opened");
        QCOMPARE(seen.factor, factor);
        QVERIFY2(desktopRoom().contains(seen.frame), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                                    .arg(seen.title)
                                                                    .arg(seen.frame.x())
                                                                    .arg(seen.frame.y())
                                                                    .arg(seen.frame.width())
                                                                    .arg(seen.frame.height())));
    }

    // A screen starts whole on the desktop, title bar and all: at the design size where there
    // is room, smaller where there is not (at a desktop scale of 200 % on 1920 x 1080); a game
    // first shown full screen comes back from it to a whole window too.
    void screensStartWholeOnTheDesktop()
    {
        GameTestApp t;
        startReadyToPlay(t);
        MenuForm& menu = t.app.form<MenuForm>();
        QCoreApplication::processEvents();
        const QRect room = desktopRoom();
        QVERIFY2(room.contains(menu.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(menu.frameGeometry().x())
                                                                     .arg(menu.frameGeometry().y())
                                                                     .arg(menu.frameGeometry().width())
                                                                     .arg(menu.frameGeometry().height())));
        // at the design size where it fits (a frame's 5 x 17 pixels around it)
        const bool designFits = room.width() >= 929 + 5 && room.height() >= 687 + 17;
        QCOMPARE(twips::scaleOf(&menu).factor == 1.0, designFits);
        QTest::keyClick(&menu, Qt::Key_F11);
        QCoreApplication::processEvents();
        openGameFromMenu(t, Game::Hangman);
        Form& hangman = t.app.gameScreen(Game::Hangman)->form();
        QVERIFY(hangman.windowState() & Qt::WindowFullScreen);
        QTest::keyClick(&hangman, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!(hangman.windowState() & Qt::WindowFullScreen));
        QVERIFY2(room.contains(hangman.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(hangman.frameGeometry().x())
                                                                        .arg(hangman.frameGeometry().y())
                                                                        .arg(hangman.frameGeometry().width())
                                                                        .arg(hangman.frameGeometry().height())));
    }

    // A tool tip comes at the scale of the window it explains, on a grown screen and back.
    void toolTipsTakeTheirWindowsScale()
    {
        GameTestApp t;
        startReadyToPlay(t);
        MenuForm& menu = t.app.form<MenuForm>();
        openGameFromMenu(t, Game::Hangman);
        Form& hangman = t.app.gameScreen(Game::Hangman)->form();
        QPushButton* button = nullptr;
        for (QPushButton* b : hangman.findChildren<QPushButton*>())
            if (!b->toolTip().isEmpty() && b->isVisible())
                button = b;
        QVERIFY(button);
        const double desktopPoints = QToolTip::font().pointSizeF();
        const auto tipPoints = [&] {
            QToolTip::hideText();
            const QPoint at = button->rect().center();
            QHelpEvent event(QEvent::ToolTip, at, button->mapToGlobal(at));
            QCoreApplication::sendEvent(button, &event);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("QTipLabel") && w->isVisible())
                    return w->font().pointSizeF();
            return 0.0;
        };
        // where the screen starts smaller than the design (a desktop scale of 200 %), so does the tip
        QCOMPARE(tipPoints(), desktopPoints * twips::scaleOf(&hangman).factor);
        growTo(&hangman, 2.0);
        QCOMPARE(tipPoints(), desktopPoints * 2);
        hangman.resize(929, 687);
        QCOMPARE(tipPoints(), desktopPoints);
        QToolTip::hideText();
        Q_UNUSED(menu);
    }

    // The help built over a full-screen menu shows its page at that scale, and once the menu
    // is back at the design size its menu bar still shows both its titles.
    void helpBuiltAtScaleKeepsItsPageAndMenuBar()
    {
        GameTestApp t;
        startReadyToPlay(t);
        MenuForm& menu = t.app.form<MenuForm>();
        QTest::keyClick(&menu, Qt::Key_F11);
        QCoreApplication::processEvents();
        const double factor = twips::scaleOf(&menu).factor;
        QVERIFY(factor > 1.2);
        HelpForm& help = t.app.form<HelpForm>();
        const auto folded = [&help] {
            auto* more = help.menuBar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
            return more && more->isVisible();
        };
        double pagePoints = 0;
        bool foldedAtScale = true;
        t.modal.then([&] {
            pagePoints = help.pageText->font().pointSizeF();
            foldedAtScale = folded();
            help.hide();
        });
        QTest::mouseClick(menu.Command4, Qt::LeftButton);
        QCOMPARE(pagePoints, 12 * factor);
        QVERIFY(!foldedAtScale);
        QTest::keyClick(&menu, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(twips::scaleOf(&menu).factor, 1.0);
        bool foldedBack = true;
        t.modal.then([&] {
            pagePoints = help.pageText->font().pointSizeF();
            foldedBack = folded();
            help.hide();
        });
        QTest::mouseClick(menu.Command4, Qt::LeftButton);
        QCOMPARE(pagePoints, 12.0);
        QVERIFY(!foldedBack);
    }

    // F11 makes each screen full screen and back; Escape leaves full screen; a game opened
    // from a full-screen menu is full screen too, and so is the menu it returns to.
    void f11TogglesFullScreenAndTheGamesFollow()
    {
        GameTestApp t;
        startReadyToPlay(t);
        MenuForm& menu = t.app.form<MenuForm>();
        QTest::keyClick(&menu, Qt::Key_F11);
        QVERIFY(menu.windowState() & Qt::WindowFullScreen);
        openGameFromMenu(t, Game::Hangman);
        Form& hangman = t.app.gameScreen(Game::Hangman)->form();
        QVERIFY(hangman.windowState() & Qt::WindowFullScreen);
        QTest::keyClick(&hangman, Qt::Key_Escape);
        QVERIFY(!(hangman.windowState() & Qt::WindowFullScreen));
        QTest::keyClick(&hangman, Qt::Key_Escape);  // not full screen: Escape does nothing
        QVERIFY(!(hangman.windowState() & Qt::WindowFullScreen));
        QTest::keyClick(&hangman, Qt::Key_F11);
        QVERIFY(hangman.windowState() & Qt::WindowFullScreen);
        QTest::keyClick(&hangman, Qt::Key_F11);
        QVERIFY(!(hangman.windowState() & Qt::WindowFullScreen));
        // a dialog is never made full screen
        Options& options = t.app.form<Options>();
        QTest::keyClick(&options, Qt::Key_F11);
        QVERIFY(!(options.windowState() & Qt::WindowFullScreen));
    }

    // F11 held down makes the screen full screen once: the key's repeats are no presses.
    void f11HeldDownTogglesOnce()
    {
        GameTestApp t;
        startReadyToPlay(t);
        MenuForm& menu = t.app.form<MenuForm>();
        QApplication::setActiveWindow(&menu);
        const auto key = [&](QEvent::Type type, bool repeat) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &menu;
            QKeyEvent event(type, Qt::Key_F11, Qt::NoModifier, QString(), repeat);
            QApplication::sendEvent(target, &event);
        };
        const auto hold = [&](int repeats) {
            key(QEvent::KeyPress, false);
            for (int i = 0; i < repeats; ++i) {
                key(QEvent::KeyRelease, true);
                key(QEvent::KeyPress, true);
            }
            key(QEvent::KeyRelease, false);
        };
        QVERIFY(!(menu.windowState() & Qt::WindowFullScreen));
        hold(5);
        QVERIFY(menu.windowState() & Qt::WindowFullScreen);
        hold(4);
        QVERIFY(!(menu.windowState() & Qt::WindowFullScreen));
    }
};

QTEST_MAIN(ScalingTest)
#include "tst_scaling.moc"

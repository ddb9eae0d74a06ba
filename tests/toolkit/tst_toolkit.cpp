/*
 * Exercises the toolkit's forms, controls, shapes, twips arithmetic, timers, modal windows,
 * pictures, sound and URL opening. Most tests run on a ToolkitRig of virtual time and scripted
 * modal windows, while tests named "real" use the Qt-backed clock, modal runner and sound output,
 * and the URL tests start real processes. ProbeDialog combines an OK button that hides the dialog
 * with a window key rule, so both Enter handling and key previews can be checked. The picture
 * tests build their files on the fly, some from in-memory bytes, and compare readPicture and
 * PicturesAhead against what QImageReader produces from the same file. A PicturesAhead must exist
 * before readPicture is called for its pictures to be taken from it.
 */
#include "test_case.h"
#include "test_platform.h"

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/key_preview.h"
#include "toolkit/letter_keyboard.h"
#include "toolkit/pictures.h"
#include "toolkit/qt_services.h"
#include "toolkit/shapes.h"
#include "toolkit/text_box.h"
#include "toolkit/twips.h"

#include <QClipboard>
#include <QEventLoop>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// What the toolkit runs on in a test: virtual time, scripted modal windows and key preview.
struct ToolkitRig {
    VirtualClock clock;
    // Built from the clock declared just above it; members are initialized in declaration order,
    // so the clock must stay before the runner.
    ScriptedModalRunner modal{clock};
    // Kept in the rig so that key previewing is set up for each test that uses one.
    KeyPreview keyPreview;
};

// A clock with one engine that notes every (re)start of its count; the test fires the ticks.
class NotingClock : public Clock {
public:
    // One entry for each start of the engine with its interval, so a restart with the same
    // interval can be told apart from no restart.
    std::vector<int> starts;
    std::function<void()> fire;

    std::unique_ptr<TimerEngine> makeEngine(std::function<void()> tick) override
    {
        // Holds the tick of the engine made last; calling fire plays a tick without any time
        // passing.
        fire = std::move(tick);
        // The engine writes into this clock's vector by reference, so the clock must outlive its
        // engine.
        return std::make_unique<Engine>(starts);
    }

private:
    class Engine : public TimerEngine {
    public:
        explicit Engine(std::vector<int>& starts) : starts_(starts) {}
        void start(int intervalMs) override { starts_.push_back(intervalMs); }
        void stop() override {}

    private:
        std::vector<int>& starts_;
    };
};

// A dialog that hides itself when its button is clicked, and turns 'a' into 'b'.
class ProbeDialog : public Form {
public:
    // Sizes are in twips: 3000 by 2000 for the window. "Probe" is the title a stuck modal window
    // is reported under.
    explicit ProbeDialog(ModalRunner& modal) : Form(modal, Kind::Dialog, QStringLiteral("Probe"), 3000, 2000, Qt::white)
    {
        // Button rectangles are x, y, width and height in twips, like every rectangle passed to
        // the toolkit here.
        ok = makeButton(this, QStringLiteral("OK"), {100, 100, 1000, 400}, Qt::cyan);
        edit = new EditBox(this);
        twips::setRect(edit, {100, 700, 2000, 400});
        // Hiding is what ends a modal show, so clicking OK, whether by the mouse, a timer or
        // Enter, closes a modal ProbeDialog.
        connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    }
    // The window's key rule, which runs before the focused box's own rule; returning 0 swallows
    // the character.
    int previewKeyPress(int code) override
    {
        if (code == 'a')
            return 'b';
        if (code == 'x')
            return 0;
        return code;
    }
    QPushButton* ok;
    EditBox* edit;
    // Counts Enter presses that reached the window itself rather than clicking a focused button.
    int ownEnters = 0;

protected:
    void enterPressed() override { ++ownEnters; }
};

// Qt writes no GIF; this is a 1 x 1 one.
QByteArray tinyGif()
{
    // The length is passed explicitly because the bytes include zeros, which would end a plain C
    // string early.
    return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                      ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                      35);
}

// A valid 24-bit BMP header claiming `width` x `height` pixels, with no pixel data.
QByteArray bmpHeader(qint32 width, qint32 height)
{
    // A BMP begins with a 14-byte file header followed by a 40-byte information header, 54 bytes
    // in all, here left with no pixels behind it.
    QByteArray bmp(54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    // Pixel data offset: it would start right after the 54 header bytes.
    qToLittleEndian<quint32>(54, bmp.data() + 10);
    // Size of the information header.
    qToLittleEndian<quint32>(40, bmp.data() + 14);
    // Width and height as signed 32-bit fields; the tests pass 100000 by 100000, far more pixels
    // than the file holds.
    qToLittleEndian<qint32>(width, bmp.data() + 18);
    qToLittleEndian<qint32>(height, bmp.data() + 22);
    // One colour plane and 24 bits per pixel, the values a plain true-colour BMP carries.
    qToLittleEndian<quint16>(1, bmp.data() + 26);
    qToLittleEndian<quint16>(24, bmp.data() + 28);
    return bmp;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The save result is not checked; the memory tests compare the decoded size, so empty bytes
    // would show up as a mismatch there.
    image.save(&buffer, format);
    return bytes;
}

// Presses a key as the user does: the window system hands it to the window's focus.
void pressKey(QWidget* window, Qt::Key key)
{
    // Sending the key to the QWindow rather than to a widget lets Qt deliver it to the focus
    // widget, including the window's handling of Tab and Enter.
    QTest::keyClick(window->windowHandle(), key);
}

}  // namespace

class ToolkitTest : public TestCase {
    Q_OBJECT
private slots:
    // Tab follows the window as one reads it, whatever order the controls were made in;
    // controls that cannot take the focus now are passed over, and the order wraps round.
    void tabGoesRowByRowFromTheTopLeft()
    {
        // The rig provides the modal runner that a Form needs even when the form is shown without
        // a modal loop.
        ToolkitRig rig;
        Form window(rig.modal, Form::Kind::Dialog, QStringLiteral("Tabs"), 6000, 3000, Qt::white);
        QWidget* panel = makePanel(&window, {0, 1500, 6000, 1500}, Qt::white);
        // made bottom-right first; "b" lies 45 twips (3 px) lower than "a" but in its row
        QPushButton* d = makeButton(panel, QStringLiteral("d"), {3000, 300, 1000, 400}, Qt::cyan);
        QPushButton* c = makeButton(panel, QStringLiteral("c"), {100, 300, 1000, 400}, Qt::cyan);
        QPushButton* b = makeButton(&window, QStringLiteral("b"), {3000, 145, 1000, 400}, Qt::cyan);
        QPushButton* a = makeButton(&window, QStringLiteral("a"), {100, 100, 1000, 400}, Qt::cyan);
        QPushButton* hidden = makeButton(&window, QStringLiteral("hidden"), {1500, 100, 1000, 400}, Qt::cyan);
        // Hidden and disabled controls are left out of the tab order.
        hidden->hide();
        QPushButton* off = makeButton(&window, QStringLiteral("off"), {1500, 1000, 1000, 400}, Qt::cyan);
        off->setEnabled(false);
        auto* edit = new EditBox(&window);
        twips::setRect(edit, {100, 900, 1000, 400});
        window.show();
        // Order by rows: a and b share the top row (b is 45 twips = 3 px lower), then the edit box
        // at 900, then c and d at 1800, each row read left to right.
        QCOMPARE(window.tabOrder(), (QList<QWidget*>{a, b, edit, c, d}));

        a->setFocus();
        QList<QWidget*> visited;
        for (int i = 0; i < 5; ++i) {
            pressKey(&window, Qt::Key_Tab);
            visited << window.focusWidget();
        }
        // The fifth Tab goes from d back to a.
        QCOMPARE(visited, (QList<QWidget*>{b, edit, c, d, a}));
        pressKey(&window, Qt::Key_Backtab);
        // Shift+Tab from a wraps backwards to the last control in the order.
        QCOMPARE(window.focusWidget(), d);

        // a control losing the focus to a change hands it on from its own place
        edit->setFocus();
        edit->setEnabled(false);
        // The next control after the edit box in the tab order is c, so focus moves there rather
        // than to the first control.
        QCOMPARE(window.focusWidget(), c);
    }

    // A picture is "coperto" to a screen reader until the screen tells its word; an empty
    // label is nothing to read.
    void picturesAreNamedForScreenReaders()
    {
        // The picture tests write their files into a temporary folder that is removed when the
        // test ends.
        QTemporaryDir dir;
        writeJpeg(dir.filePath("p.jpg"));
        QWidget window;
        auto* picture = new QLabel(&window);
        QVERIFY(loadPicture(picture, dir.filePath("p.jpg")));
        // Loading a file resets the name to the covered word, even though a name may have been set
        // earlier.
        QCOMPARE(picture->accessibleName(), coveredPictureName);
        QCOMPARE(coveredPictureName, QStringLiteral("coperto"));
        namePicture(picture, QStringLiteral("il gatto"));
        QCOMPARE(picture->accessibleName(), QStringLiteral("il gatto"));
        // A new load covers the picture again, replacing the word set by namePicture.
        QVERIFY(loadPicture(picture, dir.filePath("p.jpg")));
        QCOMPARE(picture->accessibleName(), coveredPictureName);
        // An empty path is a successful load that clears the picture and its name.
        QVERIFY(loadPicture(picture, QString()));
        QVERIFY(picture->accessibleName().isEmpty());
        // A missing file makes the load fail, and the name stays empty.
        QVERIFY(!loadPicture(picture, dir.filePath("missing.jpg")));
        QVERIFY(picture->accessibleName().isEmpty());
    }

    // Shapes are drawn where their twips say, in their colour and width, and not when hidden.
    void linesAreDrawnBetweenTheirPoints_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("besidePx");  // a step across the line from its middle
        QTest::newRow("level") << QPoint(240, 2520) << QPoint(3360, 2520) << 8 << QPoint(0, 8);
        QTest::newRow("upright, thin") << QPoint(600, 240) << QPoint(600, 2520) << 1 << QPoint(3, 0);
        QTest::newRow("leaning back") << QPoint(1200, 240) << QPoint(600, 840) << 5 << QPoint(6, 6);
    }
    void linesAreDrawnBetweenTheirPoints()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, width);
        QFETCH(QPoint, besidePx);
        // 3735 by 2730 twips is 249 by 182 pixels at 15 twips per pixel.
        QWidget* panel = makePanel(nullptr, {0, 0, 3735, 2730}, Qt::white);
        auto* line = new LineShape(panel, from, to, width, Qt::blue);
        // The middle is taken in twips and then converted, so "level" gives (1800, 2520) / 15 =
        // pixel (120, 168).
        const QPoint middle = (from + to) / 2 / twips::perPixel;
        QImage drawn = panel->grab().toImage();
        QCOMPARE(drawn.pixelColor(middle), QColor(Qt::blue));
        QCOMPARE(drawn.pixelColor(from / twips::perPixel), QColor(Qt::blue));
        QCOMPARE(drawn.pixelColor(to / twips::perPixel), QColor(Qt::blue));
        // The besidePx step lies just past half the line's width, so the pixel must already be
        // background.
        QCOMPARE(drawn.pixelColor(middle + besidePx), QColor(Qt::white));
        line->hide();
        // Hiding the shape must repaint its area with the panel's colour.
        QCOMPARE(panel->grab().toImage().pixelColor(middle), QColor(Qt::white));
        delete panel;
    }

    void anEllipseIsDrawnInsideItsRectangle()
    {
        QWidget* panel = makePanel(nullptr, {0, 0, 1500, 1500}, Qt::white);
        // In pixels the rectangle is x 20 to 80 and y 20 to 60, with its middle at (50, 40) and a
        // 3-pixel outline.
        new EllipseShape(panel, {300, 300, 900, 600}, 3, Qt::blue);
        const QImage drawn = panel->grab().toImage();
        // y 21 lies within the 3-pixel outline that starts at the top edge, y 20.
        QCOMPARE(drawn.pixelColor(50, 21), QColor(Qt::blue));  // the middle of its top edge
        QCOMPARE(drawn.pixelColor(21, 40), QColor(Qt::blue));  // of its left edge
        QCOMPARE(drawn.pixelColor(50, 40), QColor(Qt::white));  // hollow
        // The rectangle's corner at (21, 21) lies outside a curved outline.
        QCOMPARE(drawn.pixelColor(21, 21), QColor(Qt::white));  // round: the corner stays empty
        // y 18 lies above the rectangle's top at 20.
        QCOMPARE(drawn.pixelColor(50, 18), QColor(Qt::white));  // nothing outside the rectangle
        delete panel;
    }

    void oneShotTimerFiresOnceAfterItsInterval()
    {
        VirtualClock clock;
        int ticks = 0;
        Timer t(clock, 500);
        t.setOnTick([&] {
            t.stop();
            ++ticks;
        });
        t.start();
        // One millisecond short of the 500 ms interval.
        clock.advance(499);
        QCOMPARE(ticks, 0);
        clock.advance(1);
        QCOMPARE(ticks, 1);
        // The handler stopped the timer, so nothing more ticks however long the clock runs.
        clock.advance(5000);
        QCOMPARE(ticks, 1);
    }

    void newIntervalRestartsTheCount()
    {
        VirtualClock clock;
        std::vector<std::int64_t> at;
        Timer t(clock, 1000, [&] { at.push_back(clock.now()); });
        t.start();
        clock.advance(800);
        t.setInterval(300);  // counts again from 800
        // Counting from 800 in steps of 300 gives 1100, 1400 and 1700 within the 1800 reached; the
        // original 1000 never comes.
        clock.advance(1000);
        QCOMPARE(at, (std::vector<std::int64_t>{1100, 1400, 1700}));
    }

    void enablingARunningTimerKeepsItsCount()
    {
        VirtualClock clock;
        int ticks = 0;
        Timer t(clock, 100, [&] { ++ticks; });
        t.start();
        clock.advance(90);
        // Starting a running timer keeps its count: the tick still falls at 100 rather than at
        // 190.
        t.start();
        clock.advance(10);
        QCOMPARE(ticks, 1);
    }

    void sameIntervalSetInItsOwnTickKeepsTheCountBegunAtTheTick()
    {
        NotingClock clock;
        int setInTick = 1500;
        Timer t(clock, 1500);
        t.setOnTick([&] { t.setInterval(setInTick); });
        t.start();
        // The tick sets the interval already in use, and the engine had begun counting at the
        // tick, so nothing new is started.
        clock.fire();
        QCOMPARE(clock.starts, (std::vector<int>{1500}));  // no restart late in the handler
        setInTick = 100;
        clock.fire();
        QCOMPARE(clock.starts, (std::vector<int>{1500, 100}));  // a new interval counts from now
        // Outside a tick, even an unchanged interval restarts the count.
        t.setInterval(100);
        QCOMPARE(clock.starts, (std::vector<int>{1500, 100, 100}));  // outside a tick: a restart
    }

    void realTimersTickInTheOrderTheyFallDue()
    {
        QtClock clock;
        QEventLoop loop;
        QStringList order;
        std::vector<std::unique_ptr<Timer>> timers;
        // started in this order, due in another
        for (const int ms : {45, 15, 30}) {
            auto timer = std::make_unique<Timer>(clock, ms);
            Timer* self = timer.get();
            // Each handler stops its own timer so each duration is recorded once; self stays valid
            // because the vector owns the timer until the test ends.
            timer->setOnTick([&, self, ms] {
                self->stop();
                order << QString::number(ms);
                if (order.size() == 3)
                    loop.quit();
            });
            timers.push_back(std::move(timer));
        }
        for (auto& timer : timers)
            timer->start();
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a broken clock fails, not hangs
        loop.exec();
        // Started as 45, 15, 30, they must tick in due order.
        QCOMPARE(order, (QStringList{"15", "30", "45"}));
    }

    void twipsRoundToPixelsAndKeepFractions()
    {
        QWidget parent;
        QWidget child(&parent);
        // 6960 by 5145 twips is 464 by 343 pixels.
        twips::setRect(&child, {0, 0, 6960, 5145});
        for (int i = 0; i < 3; ++i)
            twips::resize(&child, twips::width(&child) - 60, twips::height(&child) - 40);
        // Three steps of 40 twips give 5145 - 120 = 5025. A step of 40 twips is 2.67 px, and
        // rounding it to 3 px each time would drift by 15 twips per step.
        QCOMPARE(twips::height(&child), 5025);  // not 3 x a rounded pixel step
        // 5025 / 15 = 335 exactly.
        QCOMPARE(child.height(), 335);
        // 6780 / 15 = 452 pixels.
        QCOMPARE(child.width(), (6960 - 180) / 15);
    }

    void halfToEven_data()
    {
        QTest::addColumn<int>("twipsIn");
        QTest::addColumn<int>("half");
        QTest::newRow("even") << 14010 << 7005;
        // 9 / 2 = 4.5 goes to the even 4, while 11 / 2 = 5.5 goes up to the even 6.
        QTest::newRow("odd, lower even") << 9 << 4;
        QTest::newRow("odd, upper even") << 11 << 6;
        // 10561 / 2 = 5280.5, which goes down to the even 5280.
        QTest::newRow("odd 10561") << 10561 << 5280;
    }
    void halfToEven()
    {
        QFETCH(int, twipsIn);
        QFETCH(int, half);
        QCOMPARE(twips::halfToEven(twipsIn), half);
    }

    void realModalWindowReturnsWhenItHidesItselfWhileOtherTimersTick()
    {
        QtClock clock;
        QtModalRunner modal;
        ProbeDialog dialog(modal);
        int otherTicks = 0;
        // Ticks every 5 ms while the modal window is up, to show that the modal loop keeps timers
        // running.
        Timer other(clock, 5, [&] { ++otherTicks; });
        bool clicked = false;
        Timer user(clock, 80);
        user.setOnTick([&] {
            user.stop();
            clicked = true;
            dialog.ok->click();
        });
        // The hide is timed to come long after the user timer's 80 ms, so it only acts if the
        // click never came.
        QTimer::singleShot(10000, &dialog, &QWidget::hide);  // a broken runner fails, not hangs
        other.start();
        user.start();
        // Blocks until the dialog hides itself; the 80 ms timer clicks OK from inside the modal
        // loop.
        dialog.showModal();
        QVERIFY(clicked);
        QVERIFY(dialog.isHidden());
        QVERIFY(otherTicks > 0);
        // Modality is cleared again when showModal returns.
        QCOMPARE(dialog.windowModality(), Qt::NonModal);
    }

    void realSoundOutputCutsOffTheSoundPlaying()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.wav"));
        const QString second = dir.filePath(QStringLiteral("second.wav"));
        // Both sounds last 3000 ms, so the first is still playing when the second starts.
        writeWav(first, 3000);
        writeWav(second, 3000);
        // The folder comes from the build, where the sound module is placed.
        QtSoundOutput output({QStringLiteral(RZ_SOUND_MODULE_DIR)});
        output.play(first);
        QVERIFY(output.isPlaying(first));
        // Playing another sound cuts off the one in progress.
        output.play(second);
        QVERIFY(!output.isPlaying(first));
        QVERIFY(output.isPlaying(second));
        output.play(first);  // again, from what is already loaded
        QVERIFY(output.isPlaying(first));
        QVERIFY(!output.isPlaying(second));
        output.stop();
        QVERIFY(!output.isPlaying(first));
        // A second stop with nothing playing must do no harm.
        output.stop();  // nothing left to cut off
    }

    // The first folder holding a sound module that loads wins; without one the program plays
    // on silently.
    void soundModuleIsLookedForInEachFolder_data()
    {
        QTest::addColumn<QByteArray>("firstHolds");
        QTest::addColumn<bool>("builtModuleNext");
        QTest::addColumn<bool>("sound");
        QTest::newRow("nothing anywhere") << QByteArray() << false << false;
        QTest::newRow("a file of that name that is no library") << QByteArray("junk") << false << false;
        QTest::newRow("found in the second folder") << QByteArray() << true << true;
        QTest::newRow("a broken one passed over") << QByteArray("junk") << true << true;
    }
    void soundModuleIsLookedForInEachFolder()
    {
        QFETCH(QByteArray, firstHolds);
        QFETCH(bool, builtModuleNext);
        QFETCH(bool, sound);
        QTemporaryDir first;
        // A file named like the module but holding other bytes must fail to load as a library and
        // not stop the search.
        if (!firstHolds.isEmpty())
            writeFile(first.filePath(QStringLiteral("rerozivevo-sound.so")), firstHolds);
        QStringList folders{first.path()};
        // The second folder, when given, holds the module that was built.
        if (builtModuleNext)
            folders << QStringLiteral(RZ_SOUND_MODULE_DIR);
        const QString wav = first.filePath(QStringLiteral("word.wav"));
        writeWav(wav, 3000);
        QtSoundOutput output(folders);
        output.play(wav);
        // Without a module, play does nothing audible and reports no sound playing, and the
        // program goes on.
        QCOMPARE(output.isPlaying(wav), sound);
        // The module's loading result matches whether the sound played.
        QCOMPARE(output.loadModule(), sound);
        output.stop();
    }

    void timeNeverRunsBackAfterAModalWindowLetMoreTimePass()
    {
        ToolkitRig t;
        ProbeDialog dialog(t.modal);
        Timer opener(t.clock, 100);
        opener.setOnTick([&] {
            opener.stop();
            // Queues a click 500 ms into the modal window; the scripted runner reaches it by
            // advancing the virtual clock.
            t.modal.then([&] { dialog.ok->click(); }, 500);
            dialog.showModal();
        });
        opener.start();
        t.clock.advance(200);
        // Traced: the tick at 100 opens the modal window, which runs the clock to 600, and the
        // outer advance aimed at 200 must not move it back.
        QCOMPARE(t.clock.now(), 600);
    }

    void modalWindowWithoutScriptedActionFailsInsteadOfHanging()
    {
        ToolkitRig t;
        ProbeDialog dialog(t.modal);
        QStringList stuck;
        t.modal.onStuck = [&](const QString& title) { stuck << title; };
        // No action is queued, so the runner reports the window by its title and hides it instead
        // of waiting for good.
        dialog.showModal();
        QCOMPARE(stuck, QStringList{"Probe"});
        QVERIFY(dialog.isHidden());
    }

    void keyPreviewChangesAndSwallowsCharacters()
    {
        ToolkitRig t;
        ProbeDialog dialog(t.modal);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialog.edit->setFocus();
        // Traced: 'a' becomes 'b' in the window's rule, 'x' is swallowed, and 'c' passes, which
        // gives "bc".
        QTest::keyClicks(dialog.edit, QStringLiteral("axc"));
        QCOMPARE(dialog.edit->text(), QStringLiteral("bc"));
    }

    void enterClicksTheFocusedButtonAndIsOtherwiseTheWindowsOwn_data()
    {
        QTest::addColumn<bool>("onButton");
        QTest::newRow("button focused") << true;
        QTest::newRow("edit box focused") << false;
    }
    void enterClicksTheFocusedButtonAndIsOtherwiseTheWindowsOwn()
    {
        QFETCH(bool, onButton);
        ToolkitRig t;
        ProbeDialog dialog(t.modal);
        dialog.show();
        (onButton ? static_cast<QWidget*>(dialog.ok) : dialog.edit)->setFocus();
        pressKey(&dialog, Qt::Key_Return);
        // A focused button is clicked by Enter, and its click hides the dialog.
        QCOMPARE(dialog.isHidden(), onButton);
        // With the edit box focused, Enter goes to the window's own handler and the dialog stays
        // up.
        QCOMPARE(dialog.ownEnters, onButton ? 0 : 1);
    }

    void aTypingOnlyBoxRefusesEditsThatAreNotTyping_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("cut") << int(Qt::Key_X) << int(Qt::ControlModifier);
        QTest::newRow("cut with Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier);
        QTest::newRow("undo") << int(Qt::Key_Z) << int(Qt::ControlModifier);
        QTest::newRow("delete a word back") << int(Qt::Key_Backspace) << int(Qt::ControlModifier);
        QTest::newRow("delete a word on") << int(Qt::Key_Delete) << int(Qt::ControlModifier);
    }
    void aTypingOnlyBoxRefusesEditsThatAreNotTyping()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // The same key goes first to a plain box and then to a typing-only one, so the plain box
        // proves that the key edits.
        for (const bool typingOnly : {false, true}) {
            ToolkitRig t;
            ProbeDialog dialog(t.modal);
            dialog.edit->setTypingOnly(typingOnly);
            // A rule that passes every character through, so the typing-only setting alone decides
            // what is refused.
            dialog.edit->onKeyPress = [](int code) { return code; };
            dialog.show();
            dialog.edit->setFocus();
            dialog.edit->insert(QStringLiteral("ab cd"));  // with an undo step
            // Selects "b" and the space, so cut and Shift+Delete have something to remove.
            dialog.edit->setSelection(1, 3);
            QTest::keyClick(dialog.edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // The plain box edits: so the key does something the other must refuse.
            QCOMPARE(dialog.edit->text() == QStringLiteral("ab cd"), typingOnly);
        }
    }

    void aTypingOnlyBoxOffersNoEditingInItsContextMenu()
    {
        ToolkitRig t;
        ProbeDialog dialog(t.modal);
        dialog.edit->setTypingOnly(true);
        dialog.edit->insert(QStringLiteral("ab cd"));  // with an undo step
        dialog.edit->setSelection(1, 2);
        // Text on the clipboard keeps Paste enabled; pasted text still goes through the key rules.
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        dialog.show();
        const QPoint at(5, 5);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, dialog.edit->mapToGlobal(at));
        QApplication::sendEvent(dialog.edit, &menuEvent);
        // The box builds its menu as a child in response to the event, so it can be read without
        // being shown.
        auto* menu = dialog.edit->findChild<QMenu*>();
        QVERIFY(menu);
        QStringList enabled;
        // Action texts are compared without the shortcut after the tab and without '&' mnemonics.
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->isEnabled())
                enabled << action->text().section(u'\t', 0, 0).remove(u'&');
        delete menu;
        QCOMPARE(enabled, (QStringList{"Copy", "Paste", "Select All"}));
    }

    void keysThatMoveOrDeleteGoToTheKeyDownRuleFirst_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("keyCode");
        QTest::newRow("End") << int(Qt::Key_End) << 35;
        QTest::newRow("Home") << int(Qt::Key_Home) << 36;
        QTest::newRow("Left") << int(Qt::Key_Left) << 37;
        QTest::newRow("Up") << int(Qt::Key_Up) << 38;
        QTest::newRow("Right") << int(Qt::Key_Right) << 39;
        QTest::newRow("Down") << int(Qt::Key_Down) << 40;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 46;
    }
    void keysThatMoveOrDeleteGoToTheKeyDownRuleFirst()
    {
        QFETCH(int, key);
        QFETCH(int, keyCode);
        ToolkitRig t;
        ProbeDialog dialog(t.modal);
        QList<int> seen;
        bool take = true;
        // Records each code and takes the key while take is true.
        dialog.edit->onKeyDown = [&](int code) {
            seen << code;
            return take;
        };
        dialog.edit->setText(QStringLiteral("abcd"));
        dialog.edit->setCursorPosition(2);
        QTest::keyClick(dialog.edit, Qt::Key(key));
        // The rule receives the number in the second column, once per press.
        QCOMPARE(seen, QList<int>{keyCode});
        QCOMPARE(dialog.edit->cursorPosition(), 2);  // taken: the box did nothing
        QCOMPARE(dialog.edit->text(), QStringLiteral("abcd"));
        take = false;  // then the box goes on as usual (a single line has no up and down)
        QTest::keyClick(dialog.edit, Qt::Key(key));
        if (keyCode != 38 && keyCode != 40)
            QVERIFY(dialog.edit->cursorPosition() != 2 || dialog.edit->text() != QStringLiteral("abcd"));
    }

    void textArrivingAnyWayIsTypedThroughTheKeyRules_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"typing", "Ctrl+V", "Shift+Insert", "context menu", "drop", "input method"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void textArrivingAnyWayIsTypedThroughTheKeyRules()
    {
        QFETCH(QString, way);
        ToolkitRig t;
        ProbeDialog dialog(t.modal);
        // the box takes capitals and no digits; the window turns 'a' into 'b' and swallows 'x'
        dialog.edit->onKeyPress = [](int code) {
            // Returning 0 refuses digits.
            if (code >= '0' && code <= '9')
                return 0;
            // Lower-case letters are raised by 32 to their capitals, for example 'y' (121) becomes
            // 'Y' (89).
            return code >= 'a' && code <= 'z' ? code - 32 : code;
        };
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialog.edit->setFocus();
        // Traced: 'a' becomes 'b' and then 'B', 'x' is swallowed by the window, '1' is refused,
        // 'y' and 'z' are raised, and the newline leaves nothing, which gives "BYZ".
        const QString text = QStringLiteral("ax1y\nz");
        QGuiApplication::clipboard()->setText(text);
        if (way == "typing") {
            QTest::keyClicks(dialog.edit, QStringLiteral("ax1yz"));
        } else if (way == "Ctrl+V") {
            QTest::keyClick(dialog.edit, Qt::Key_V, Qt::ControlModifier);
        } else if (way == "Shift+Insert") {
            QTest::keyClick(dialog.edit, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == "context menu") {
            pasteWithContextMenu(dialog.edit, text);
        } else if (way == "drop") {
            dropText(dialog.edit, text);
        } else {
            // A committed string arrives without key events, so the rules must also apply to
            // input-method text.
            QInputMethodEvent composed;
            composed.setCommitString(text);
            QApplication::sendEvent(dialog.edit, &composed);
        }
        QCOMPARE(dialog.edit->text(), QStringLiteral("BYZ"));
    }

    void pictureLoading_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("readable");
        QTest::newRow("jpeg") << QByteArray("jpeg") << true;
        QTest::newRow("bmp") << QByteArray("bmp") << true;
        QTest::newRow("gif") << QByteArray("gif") << true;
        QTest::newRow("missing") << QByteArray("missing") << false;
        QTest::newRow("text posing as jpeg") << QByteArray("text") << false;
        QTest::newRow("truncated jpeg") << QByteArray("truncated") << false;
        QTest::newRow("huge dimensions") << QByteArray("huge") << false;
    }
    void pictureLoading()
    {
        QFETCH(QByteArray, kind);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        // Every kind is written to the same ".jpg" name, so the format must be recognised from the
        // contents rather than the name.
        const QString path = dir.filePath(QStringLiteral("p.jpg"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        if (kind == "jpeg") {
            image.save(path, "JPEG");
        } else if (kind == "bmp") {
            QVERIFY(image.save(path, "BMP"));
        } else if (kind == "gif") {
            // Qt writes no GIF; this is a 1 x 1 one
            writeFile(path, tinyGif());
        } else if (kind == "text") {
            writeFile(path, "this is not a picture");
        } else if (kind == "truncated") {
            image.save(path, "JPEG");
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Cutting the file to a third leaves the JPEG unreadable.
            f.resize(f.size() / 3);
            // The JPEG decoder's warning is declared expected so that it does not count as
            // unexpected output; Qt Test then also requires that it appears.
            QTest::ignoreMessage(QtWarningMsg, "Bogus Huffman table definition");
        } else if (kind == "huge") {
            // Only a header claiming 100000 by 100000 pixels; reading it must be refused.
            writeFile(path, bmpHeader(100000, 100000));
        }
        QLabel label;
        QCOMPARE(loadPicture(&label, path, true), readable);
        // A failed load leaves the label without a pixmap.
        QCOMPARE(!label.pixmap().isNull(), readable);
        if (readable)
            QCOMPARE(label.size(), kind == "gif" ? QSize(1, 1) : QSize(40, 30));
    }

    // Pictures decoded ahead come out as they would have been read, each once; a picture the
    // set does not hold, or no longer holds, is read from the disk.
    void picturesDecodedAheadAreTakenOnce()
    {
        QTemporaryDir dir;
        const QString red = dir.filePath(QStringLiteral("red.jpg"));
        const QString blue = dir.filePath(QStringLiteral("blue.bmp"));
        const QString missing = dir.filePath(QStringLiteral("missing.jpg"));
        const QString junk = dir.filePath(QStringLiteral("junk.jpg"));
        const QString outside = dir.filePath(QStringLiteral("outside.jpg"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(red, "JPEG"));
        QVERIFY(image.save(outside, "JPEG"));
        image = image.scaled(20, 10);
        image.fill(Qt::blue);
        QVERIFY(image.save(blue, "BMP"));
        writeFile(junk, "this is not a picture");
        // The expected images are decoded by Qt directly, before any PicturesAhead exists.
        const QImage redRead = QImageReader(red).read();
        const QImage blueRead = QImageReader(blue).read();

        // Each entry is a path with an optional format; blue is named as "bmp", and missing and
        // junk cannot be decoded.
        PicturesAhead ahead({{red, {}}, {blue, "bmp"}, {missing, {}}, {junk, {}}});
        // red is taken from the decoded set and is equal to what Qt reads.
        QCOMPARE(readPicture(red), redRead);
        QVERIFY(readPicture(missing).isNull());
        QVERIFY(readPicture(junk).isNull());
        // outside is not in the set, so it is read from the disk.
        QCOMPARE(readPicture(outside), redRead);
        // Only blue has not been taken yet; missing and junk count as taken after a read returned
        // nothing.
        QCOMPARE(ahead.untaken(), QStringList{blue});
        image.fill(Qt::green);
        // The file changes on disk after red was taken; a second read must see green, so red's
        // earlier decode is not handed out again.
        QVERIFY(image.save(red, "BMP"));
        QCOMPARE(readPicture(red).pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(readPicture(blue), blueRead);
        // Every picture has now been taken.
        QCOMPARE(ahead.untaken(), QStringList{});
    }

    // Dropped with pictures never taken, whether the worker reached them or not.
    void picturesAheadNeverTakenAreDropped()
    {
        QTemporaryDir dir;
        QStringList paths;
        QList<PicturesAhead::File> files;
        for (int i = 0; i < 6; ++i) {
            paths << dir.filePath(QStringLiteral("p%1.jpg").arg(i));
            files.push_back({paths.last(), {}});
            // Six 400 by 300 pictures give the worker something to do while the first set is
            // destroyed.
            writeJpeg(paths.last(), 400, 300);
        }
        {
            PicturesAhead ahead(files);
            // Nothing has been read, so every path is still untaken when the set goes out of
            // scope.
            QCOMPARE(ahead.untaken(), paths);
        }
        PicturesAhead again(files.mid(0, 1));  // only one lives at a time, and the first is gone
        // Read from the new set, which proves that the set made earlier and already destroyed
        // holds nothing.
        QVERIFY(!readPicture(paths[0]).isNull());
        QCOMPARE(again.untaken(), QStringList{});
    }

    // Pictures are decoded into memory of their own, mapped for them when decoded ahead;
    // whatever the format and the row padding, they come out as Qt decodes them.
    void picturesComeOutAsQtDecodesThem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QByteArray>("format");
        // An odd width of 41 gives rows that need padding in several formats, and colours and
        // alpha vary per pixel so that any misplaced byte would show.
        QImage colours(41, 27, QImage::Format_ARGB32);
        for (int y = 0; y < colours.height(); ++y) {
            for (int x = 0; x < colours.width(); ++x)
                colours.setPixel(x, y, qRgba(x * 6, y * 9, (x * y) % 256, 128 + x));
        }
        QTest::newRow("colour jpeg") << "p.jpg" << colours.convertToFormat(QImage::Format_RGB32) << QByteArray("JPEG");
        QTest::newRow("grey jpeg, odd width")
            << "p.jpg" << colours.convertToFormat(QImage::Format_Grayscale8) << QByteArray("JPEG");
        QTest::newRow("png with alpha") << "p.png" << colours << QByteArray("PNG");
        QTest::newRow("indexed png")
            << "p.png" << colours.convertToFormat(QImage::Format_Indexed8) << QByteArray("PNG");
        QTest::newRow("one-bit bmp") << "p.bmp" << colours.convertToFormat(QImage::Format_Mono) << QByteArray("BMP");
        QTest::newRow("24-bit bmp") << "p.bmp" << colours.convertToFormat(QImage::Format_RGB888) << QByteArray("BMP");
    }
    void picturesComeOutAsQtDecodesThem()
    {
        QFETCH(QString, file);
        QFETCH(QImage, image);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QVERIFY(image.save(path, format));
        QImageReader plain(path);
        const QImage expected = plain.read();
        QVERIFY(!expected.isNull());
        QCOMPARE(readPicture(path), expected);
        // The same path, now decoded ahead, must give the same image as the plain read.
        PicturesAhead ahead({{path, {}}});  // these go to memory mapped for them
        QCOMPARE(readPicture(path), expected);
        // The single picture in the set has been taken.
        QCOMPARE(ahead.untaken(), QStringList{});
    }

    // A format named is the only one tried, whoever decodes the picture.
    void pictureOfANamedFormat_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("ahead");
        QTest::addColumn<bool>("readable");
        QTest::newRow("told by the file") << QByteArray() << false << true;
        QTest::newRow("its own format") << QByteArray("png") << false << true;
        QTest::newRow("another format") << QByteArray("bmp") << false << false;
        QTest::newRow("its own format, decoded ahead") << QByteArray("png") << true << true;
        QTest::newRow("another format, decoded ahead") << QByteArray("bmp") << true << false;
    }
    void pictureOfANamedFormat()
    {
        QFETCH(QByteArray, format);
        QFETCH(bool, ahead);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("icon.png"));
        // A 16 by 16 PNG under its own extension; only the format named decides whether it is
        // read.
        QVERIFY(QImage(16, 16, QImage::Format_ARGB32).save(path, "PNG"));
        std::optional<PicturesAhead> decoding;
        if (ahead)
            decoding.emplace(QList<PicturesAhead::File>{{path, format}});
        // Naming "bmp" for a PNG fails whoever decodes it, because no other format is tried.
        QCOMPARE(!readPicture(path, format).isNull(), readable);
        if (ahead)
            QCOMPARE(decoding->untaken(), QStringList{});
    }

    void picturesUpToTheSizeLimitAreRead_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("readable");
        // 8000 pixels wide, 5000 rows make exactly the largest picture the program reads
        QTest::newRow("at the limit") << 5000 << true;
        // One row more is 8000 by 5001 = 40,008,000 pixels, just over the limit.
        QTest::newRow("one row over") << 5001 << false;
    }
    void picturesUpToTheSizeLimitAreRead()
    {
        QFETCH(int, height);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.jpg"));
        // Grey pixels in one channel keep the test's memory small for its size.
        QImage large(8000, height, QImage::Format_Grayscale8);
        large.fill(200);
        QVERIFY(large.save(path, "JPEG"));
        const QImage read = readPicture(path);
        QCOMPARE(!read.isNull(), readable);
        if (readable)
            QCOMPARE(read.size(), QSize(8000, height));
    }

    // The bytes of a picture, as a fuzzer hands them over: the format is told by the bytes.
    void picturesAreReadFromMemory_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QTest::newRow("jpeg") << encoded(image, "JPEG") << QSize(40, 30);
        QTest::newRow("bmp") << encoded(image, "BMP") << QSize(40, 30);
        QTest::newRow("gif") << tinyGif() << QSize(1, 1);
        QTest::newRow("nothing") << QByteArray() << QSize();
        QTest::newRow("text") << QByteArray("this is not a picture") << QSize();
        // A header claiming 10,000,000,000 pixels must be refused before any decode.
        QTest::newRow("huge dimensions") << bmpHeader(100000, 100000) << QSize();
    }
    void picturesAreReadFromMemory()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const QImage picture = readPicture(buffer);
        // A failed read is compared as an empty size.
        QCOMPARE(picture.isNull() ? QSize() : picture.size(), size);
    }

    void emptyPathClearsThePicture()
    {
        QTemporaryDir dir;
        writeJpeg(dir.filePath(QStringLiteral("a.jpg")));
        QLabel label;
        QVERIFY(loadPicture(&label, dir.filePath(QStringLiteral("a.jpg"))));
        // An empty path clears the picture and counts as success.
        QVERIFY(loadPicture(&label, QString()));
        QVERIFY(label.pixmap().isNull());
    }

    void pictureFitsItsLabelThreeWays_data()
    {
        QTest::addColumn<int>("fit");
        QTest::addColumn<QSize>("labelSize");
        QTest::addColumn<bool>("scaled");
        QTest::newRow("stretched") << int(PictureFit::Stretch) << QSize(100, 80) << true;
        // The label shrinks to the 25 by 18 picture.
        QTest::newRow("label takes its size") << int(PictureFit::SizeToPicture) << QSize(25, 18) << false;
        // Neither scaled nor resized: the picture keeps its size in the top-left corner of the 100
        // by 80 label.
        QTest::newRow("own size in the corner") << int(PictureFit::Natural) << QSize(100, 80) << false;
    }
    void pictureFitsItsLabelThreeWays()
    {
        QFETCH(int, fit);
        QFETCH(QSize, labelSize);
        QFETCH(bool, scaled);
        QTemporaryDir dir;
        writeJpeg(dir.filePath(QStringLiteral("a.jpg")), 25, 18);
        QWidget window;
        QLabel label(&window);
        // 1500 by 1200 twips is 100 by 80 pixels.
        twips::setRect(&label, {0, 0, 1500, 1200});
        QVERIFY(loadPicture(&label, dir.filePath(QStringLiteral("a.jpg")), PictureFit(fit)));
        QCOMPARE(label.size(), labelSize);
        QCOMPARE(label.hasScaledContents(), scaled);
        // The pixmap keeps its 25 by 18 size however it is fitted; for Stretch the label scales it
        // while drawing.
        QCOMPARE(label.pixmap().size(), QSize(25, 18));
        if (PictureFit(fit) == PictureFit::Natural)
            QCOMPARE(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
    }

    void dialogOpenedAfterItsTimerIsFilledInOnceItIsUp()
    {
        ToolkitRig t;
        ProbeDialog dialog(t.modal);
        bool visibleWhenFilled = false;
        Timer prepare(t.clock, 20);
        prepare.setOnTick([&] {
            prepare.stop();
            visibleWhenFilled = dialog.isVisible();
        });
        // Queues the click for 100 ms, after the 20 ms prepare tick.
        t.modal.then([&] { dialog.ok->click(); }, 100);
        // The dialog is shown first, and the prepare timer then ticks inside the modal run.
        dialog.showModalAfter(prepare);
        QVERIFY(visibleWhenFilled);
        // The tick stopped its own timer, and the modal run leaves it stopped.
        QVERIFY(!prepare.enabled());
    }

    void letterKeyboardLaysOutItsKeysAndTypesWithoutTakingTheFocus()
    {
        QWidget window;
        // Lefts in twips for the first keys of the top row; keys past these lie at their index
        // times the key width.
        const int topRow[] = {0, 600};
        LetterKeyboard keys(&window, {120, 2640, 8000, 1050}, Qt::white,
                            {.keyColour = QColor(0x80, 0x80, 0xFF), .font = {}}, 'a', topRow);
        // An extra key indexed by '-', placed with its own rectangle in the same twips.
        keys.addKey('-', QStringLiteral("-"), QStringLiteral("hyphen"), {7605, 525, 585, 525}, {});
        QList<int> typed;
        keys.onKey = [&](int index) { typed << index; };

        // Key rectangles are relative to the keyboard and 585 by 525 twips each.
        QCOMPARE(twips::rect(keys.keys['a']), QRect(0, 0, 585, 525));
        QCOMPARE(twips::rect(keys.keys['b']), QRect(600, 0, 585, 525));
        QCOMPARE(twips::rect(keys.keys['c']), QRect(1170, 0, 585, 525));  // past the given lefts: steps of a key
        // A row holds 13 letters, so 'n' starts the second row at the height of one key, 525.
        QCOMPARE(twips::rect(keys.keys['n']), QRect(0, 525, 585, 525));
        // 'z' is the 13th letter of its row: 12 × 585 = 7020.
        QCOMPARE(twips::rect(keys.keys['z']), QRect(7020, 525, 585, 525));
        QCOMPARE(backColour(keys.keys['-']), QColor(0x80, 0x80, 0xFF));
        for (auto& [index, key] : keys.keys)
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);

        keys.keys['q']->click();
        keys.keys['-']->click();
        // onKey is called with the key's index, the letter or '-', in click order.
        QCOMPARE(typed, QList<int>({'q', '-'}));

        QCOMPARE(keys.keys['m']->text(), QStringLiteral("m"));
        keys.setCapitals(true);
        QCOMPARE(keys.keys['m']->text(), QStringLiteral("M"));
        // Capitals change letter keys only; '-' keeps its text.
        QCOMPARE(keys.keys['-']->text(), QStringLiteral("-"));
        keys.setCapitals(false);
        QCOMPARE(keys.keys['z']->text(), QStringLiteral("z"));
    }

    void letterKeyboardCanBeIndexedByCapitals()
    {
        QWidget window;
        // Keys are indexed from 'A', yet their text still starts in lower case.
        LetterKeyboard keys(&window, {0, 0, 7605, 1050}, Qt::white, {.keyColour = Qt::blue, .font = {}}, 'A');
        QVERIFY(keys.keys.contains('A') && keys.keys.contains('Z') && !keys.keys.contains('a'));
        // 'N' starts the second row, as 'n' does when indexed from 'a'.
        QCOMPARE(twips::rect(keys.keys['N']), QRect(0, 525, 585, 525));
        QCOMPARE(keys.keys['A']->text(), QStringLiteral("a"));
        keys.setCapitals(true);
        QCOMPARE(keys.keys['Z']->text(), QStringLiteral("Z"));
    }

    // A picture used by clicking: Tab reaches it and shows a ring round it, Space or Enter
    // click it once however long held, and a mouse click leaves the focus where it was.
    void keyboardClickableControlIsReachedByTabAndClickedByKeys()
    {
        ToolkitRig rig;
        Form window(rig.modal, Form::Kind::Dialog, QStringLiteral("Keys"), 6000, 3000, Qt::white);
        QPushButton* button = makeButton(&window, QStringLiteral("b"), {100, 100, 1000, 400}, Qt::cyan);
        QLabel* picture = makeLabel(&window, QStringLiteral("picture"), {3000, 1000, 1500, 1000});
        // Makes the label able to take the focus by Tab and to be clicked by keys.
        makeKeyboardClickable(picture);
        int clicks = 0;
        struct Counter : QObject {
            int& clicks;
            explicit Counter(int& c) : clicks(c) {}
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                // Counts each key press that isKeyClick accepts as a click and consumes it.
                if (isKeyClick(watched, event)) {
                    ++clicks;
                    return true;
                }
                return false;
            }
        } counter(clicks);
        picture->installEventFilter(&counter);
        window.show();
        QApplication::setActiveWindow(&window);
        // The picture now appears in the tab order after the button, by its position.
        QCOMPARE(window.tabOrder(), (QList<QWidget*>{button, picture}));

        auto ring = [&]() -> QWidget* {
            // The focus ring is found as any visible child of the window other than the two
            // controls.
            for (QWidget* w : window.findChildren<QWidget*>())
                if (w != button && w != picture && w->isVisible())
                    return w;
            return nullptr;
        };
        QTest::mouseClick(picture, Qt::LeftButton);
        // A mouse click on the picture does not move the focus to it.
        QVERIFY(!picture->hasFocus());
        // the window's ring, if any, is round the control that kept the focus
        QVERIFY(!ring() || !ring()->geometry().intersects(picture->geometry()));

        button->setFocus();
        pressKey(&window, Qt::Key_Tab);
        QVERIFY(picture->hasFocus());
        QVERIFY(ring());
        QVERIFY(ring()->geometry().contains(picture->geometry()));
        // Mouse clicks pass through the ring to the control beneath it.
        QVERIFY(ring()->testAttribute(Qt::WA_TransparentForMouseEvents));

        pressKey(&window, Qt::Key_Space);
        pressKey(&window, Qt::Key_Return);
        pressKey(&window, Qt::Key_Enter);
        // Space, Return and Enter each give exactly one click.
        QCOMPARE(clicks, 3);
        // The last argument marks the key as an auto-repeat, as when a key is held down.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(picture, &repeated);
        QKeyEvent withControl(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
        QApplication::sendEvent(picture, &withControl);
        // Neither the held key nor Ctrl+Return counts as a click.
        QCOMPARE(clicks, 3);
        // a button is no keyboard-clickable control of this kind: it clicks itself
        QKeyEvent onButton(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        // A button clicks itself, so isKeyClick never answers for it.
        QVERIFY(!isKeyClick(button, &onButton));

        pressKey(&window, Qt::Key_Tab);
        QVERIFY(button->hasFocus());
        // the ring has moved on to the button
        QVERIFY(ring() && ring()->geometry().contains(button->geometry()));
    }

    // The desktop's opener runs with the address as its one argument, with no shell to read
    // it; its exit code says whether the desktop could open it.
    void urlOpenerAnswersByTheOpenersExitCode_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("fails");
        QTest::newRow("opened") << QStringLiteral("exit 0") << false;
        QTest::newRow("no handler") << QStringLiteral("exit 3") << true;
        QTest::newRow("killed") << QStringLiteral("kill -9 $$") << true;
        QTest::newRow("no such opener") << QString() << true;
    }
    void urlOpenerAnswersByTheOpenersExitCode()
    {
        QFETCH(QString, script);
        QFETCH(bool, fails);
        QTemporaryDir dir;
        const QString opener = dir.filePath(QStringLiteral("opener"));
        const QString argumentsFile = dir.filePath(QStringLiteral("arguments"));
        if (!script.isEmpty()) {
            writeFile(
                opener,
                QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1'\n%2\n").arg(argumentsFile, script).toUtf8());
            // Read and execute for the owner only, so the file can be run directly as a program.
            QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner));
        }
        // a name a shell would take apart, were there one
        const QString document = dir.filePath(QStringLiteral("read me; touch x $(id).md"));

        QtUrlOpener urls(opener);
        int failures = 0;
        // The callback is called only when opening fails.
        urls.open(QUrl::fromLocalFile(document), [&] { ++failures; });
        // The opener runs as a QProcess under the object that running returns.
        auto* process = urls.running().findChild<QProcess*>();
        QVERIFY(process);
        QSignalSpy answered(process, &QObject::destroyed);
        // Waits for the process object to be destroyed, which happens once the process has
        // finished and been handled.
        QVERIFY(answered.wait(10000));  // the real process answers; a hang fails here
        // A non-zero exit, a kill or an opener that cannot be started each count as exactly one
        // failure.
        QCOMPARE(failures, fails ? 1 : 0);
        if (!script.isEmpty()) {
            QFile arguments(argumentsFile);
            QVERIFY(arguments.open(QIODevice::ReadOnly));
            // The whole name comes back as a single argument, with ';', spaces and "$(id)"
            // untouched, so no shell split it or ran it.
            QCOMPARE(QString::fromUtf8(arguments.readAll()), document + QLatin1Char('|'));
        }
    }
};

QTEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"

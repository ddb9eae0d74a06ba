#include "test_case.h"
#include "test_platform.h"

#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

namespace {

// A screen with a button that counts its clicks, as "Incomincia" or "Stop".
class Screen : public Form {
public:
    explicit Screen(ModalRunner& modal) : Form(modal, Kind::Screen, QStringLiteral("Screen"), 9000, 6000, Qt::black)
    {
        start = makeButton(this, QStringLiteral("Incomincia"), {600, 600, 1455, 615}, Qt::cyan);
        connect(start, &QPushButton::clicked, this, [this] { ++starts; });
    }
    QPushButton* start;
    int starts = 0;
};

// A pop-up with one button that hides it.
class Popup : public Form {
public:
    Popup(ModalRunner& modal, Kind kind) : Form(modal, kind, QStringLiteral("Popup"), 3945, 2340, Qt::lightGray)
    {
        ok = makeButton(this, QStringLiteral("OK"), {1320, 1560, 1455, 615}, Qt::cyan);
        connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    }
    QPushButton* ok;
};

void pressKey(QWidget* w, int key, bool autoRepeat)
{
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(w, &release);
}

}  // namespace

class ModalWindowsTest : public TestCase {
    Q_OBJECT
private slots:
    // What a window manager reads: a dialog's kind, no buttons of its own on the frame, a
    // fixed size, and the window it was shown from as its owner.
    void dialogsAskForTheirFrameAndOwner_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::newRow("dialog") << int(Form::Kind::Dialog) << int(Qt::Dialog);
        QTest::newRow("tool window") << int(Form::Kind::ToolDialog) << int(Qt::Tool);
    }
    void dialogsAskForTheirFrameAndOwner()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        VirtualClock clock;
        ScriptedModalRunner modal{clock};
        Screen screen(modal);
        screen.show();
        QApplication::setActiveWindow(&screen);
        Popup popup(modal, Form::Kind(kind));
        QCOMPARE(int(popup.windowType()), type);
        for (Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                      Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint})
            QVERIFY(!(popup.windowFlags() & button));
        QCOMPARE(popup.minimumSize(), popup.maximumSize());
        modal.then([&] {
            QCOMPARE(popup.windowHandle()->transientParent(), screen.windowHandle());
            popup.ok->click();
        });
        popup.showModal();
    }

    // A window manager that minimises a modal pop-up on its own leaves the screen blocked
    // behind it with nothing to bring it back: activating the screen does.
    void aMinimisedPopupComesBackWhenItsOwnerIsActivated()
    {
        VirtualClock clock;
        ScriptedModalRunner modal{clock};
        Screen screen(modal);
        screen.show();
        QApplication::setActiveWindow(&screen);
        Popup popup(modal, Form::Kind::ToolDialog);
        modal.then([&] {
            popup.setWindowState(Qt::WindowMinimized);
            QApplication::setActiveWindow(nullptr);
        });
        modal.then([&] {
            QVERIFY(popup.isMinimized());
            QApplication::setActiveWindow(&screen);
            QVERIFY(!popup.isMinimized());
            QVERIFY(popup.isVisible());
            popup.ok->click();
        });
        popup.showModal();
        QVERIFY(popup.isHidden());
    }

    // Every way a user may try to close a pop-up, and where each leaves the screen behind:
    // the ways that close it close it once, and a held Enter, whose first press closes the
    // pop-up, does not go on to click the screen's focused button with its repeats.
    void closingPathsOfAPopup_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("closes");
        QTest::newRow("mouse click") << "click" << true;
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("Space") << "space" << true;
        QTest::newRow("held Enter") << "held enter" << true;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("frame's close button") << "close" << false;
    }
    void closingPathsOfAPopup()
    {
        QFETCH(QString, path);
        QFETCH(bool, closes);
        VirtualClock clock;
        ScriptedModalRunner modal{clock};
        Screen screen(modal);
        screen.show();
        QApplication::setActiveWindow(&screen);
        screen.start->setFocus();
        Popup popup(modal, Form::Kind::ToolDialog);
        modal.then([&] {
            QApplication::setActiveWindow(&popup);
            popup.ok->setFocus();
            if (path == QLatin1String("click"))
                QTest::mouseClick(popup.ok, Qt::LeftButton);
            else if (path == QLatin1String("enter"))
                pressKey(popup.ok, Qt::Key_Return, false);
            else if (path == QLatin1String("space"))
                pressKey(popup.ok, Qt::Key_Space, false);
            else if (path == QLatin1String("held enter"))
                pressKey(popup.ok, Qt::Key_Return, false);
            else if (path == QLatin1String("escape"))
                pressKey(popup.ok, Qt::Key_Escape, false);
            else
                popup.close();
        });
        if (!closes) {
            modal.then([&] {
                QVERIFY(popup.isVisible());
                popup.ok->click();
            });
        }
        popup.showModal();
        QVERIFY(popup.isHidden());
        if (path == QLatin1String("held enter")) {
            // the key's repeats reach the screen, whose "Incomincia" has the focus again
            QApplication::setActiveWindow(&screen);
            for (int repeat = 0; repeat < 3; ++repeat)
                pressKey(screen.start, Qt::Key_Return, true);
        }
        QCOMPARE(screen.starts, 0);
        // a fresh Enter on the screen still clicks its focused button
        pressKey(screen.start, Qt::Key_Return, false);
        QCOMPARE(screen.starts, 1);
    }
};

QTEST_MAIN(ModalWindowsTest)
#include "tst_modal_windows.moc"

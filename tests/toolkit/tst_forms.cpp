#include "test_case.h"
#include "test_platform.h"
#include "toolkit_rig.h"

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

// Forms: Tab order, key preview, Enter, controls reached and clicked by the keys.
class FormsTest : public TestCase {
    Q_OBJECT
private slots:
    // Tab follows the window as one reads it, whatever order the controls were made in;
    // controls that cannot take the focus now are passed over, and the order wraps round.
    void tabGoesRowByRowFromTheTopLeft()
    {
        ToolkitRig rig;
        Form window(rig.modal, Form::Kind::Dialog, QStringLiteral("Tabs"), 6000, 3000, Qt::white);
        QWidget* panel = makePanel(&window, {0, 1500, 6000, 1500}, Qt::white);
        // made bottom-right first; "b" lies 45 twips (3 px) lower than "a" but in its row
        QPushButton* d = makeButton(panel, QStringLiteral("d"), {3000, 300, 1000, 400}, Qt::cyan);
        QPushButton* c = makeButton(panel, QStringLiteral("c"), {100, 300, 1000, 400}, Qt::cyan);
        QPushButton* b = makeButton(&window, QStringLiteral("b"), {3000, 145, 1000, 400}, Qt::cyan);
        QPushButton* a = makeButton(&window, QStringLiteral("a"), {100, 100, 1000, 400}, Qt::cyan);
        QPushButton* hidden = makeButton(&window, QStringLiteral("hidden"), {1500, 100, 1000, 400}, Qt::cyan);
        hidden->hide();
        QPushButton* off = makeButton(&window, QStringLiteral("off"), {1500, 1000, 1000, 400}, Qt::cyan);
        off->setEnabled(false);
        auto* edit = new EditBox(&window);
        twips::setRect(edit, {100, 900, 1000, 400});
        window.show();
        QCOMPARE(window.tabOrder(), (QList<QWidget*>{a, b, edit, c, d}));

        a->setFocus();
        QList<QWidget*> visited;
        for (int i = 0; i < 5; ++i) {
            pressKey(&window, Qt::Key_Tab);
            visited << window.focusWidget();
        }
        QCOMPARE(visited, (QList<QWidget*>{b, edit, c, d, a}));
        pressKey(&window, Qt::Key_Backtab);
        QCOMPARE(window.focusWidget(), d);

        // a control losing the focus to a change hands it on from its own place
        edit->setFocus();
        edit->setEnabled(false);
        QCOMPARE(window.focusWidget(), c);
    }

    void keyPreviewChangesAndSwallowsCharacters()
    {
        ToolkitRig t;
        ProbeDialog dialog(t.modal);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialog.edit->setFocus();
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
        QCOMPARE(dialog.isHidden(), onButton);
        QCOMPARE(dialog.ownEnters, onButton ? 0 : 1);
    }

    // A picture used by clicking: Tab reaches it and shows a ring round it, Space or Enter
    // click it once however long held, and a mouse click leaves the focus where it was.
    void keyboardClickableControlIsReachedByTabAndClickedByKeys()
    {
        ToolkitRig rig;
        Form window(rig.modal, Form::Kind::Dialog, QStringLiteral("Keys"), 6000, 3000, Qt::white);
        QPushButton* button = makeButton(&window, QStringLiteral("b"), {100, 100, 1000, 400}, Qt::cyan);
        QLabel* picture = makeLabel(&window, QStringLiteral("picture"), {3000, 1000, 1500, 1000});
        makeKeyboardClickable(picture);
        int clicks = 0;
        struct Counter : QObject {
            int& clicks;
            explicit Counter(int& c) : clicks(c) {}
            bool eventFilter(QObject* watched, QEvent* event) override
            {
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
        QCOMPARE(window.tabOrder(), (QList<QWidget*>{button, picture}));

        auto ring = [&]() -> QWidget* {
            for (QWidget* w : window.findChildren<QWidget*>())
                if (w != button && w != picture && w->isVisible())
                    return w;
            return nullptr;
        };
        QTest::mouseClick(picture, Qt::LeftButton);
        QVERIFY(!picture->hasFocus());
        // the window's ring, if any, is round the control that kept the focus
        QVERIFY(!ring() || !ring()->geometry().intersects(picture->geometry()));

        button->setFocus();
        pressKey(&window, Qt::Key_Tab);
        QVERIFY(picture->hasFocus());
        QVERIFY(ring());
        QVERIFY(ring()->geometry().contains(picture->geometry()));
        QVERIFY(ring()->testAttribute(Qt::WA_TransparentForMouseEvents));

        pressKey(&window, Qt::Key_Space);
        pressKey(&window, Qt::Key_Return);
        pressKey(&window, Qt::Key_Enter);
        QCOMPARE(clicks, 3);
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(picture, &repeated);
        QKeyEvent withControl(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
        QApplication::sendEvent(picture, &withControl);
        QCOMPARE(clicks, 3);
        // a button is no keyboard-clickable control of this kind: it clicks itself
        QKeyEvent onButton(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QVERIFY(!isKeyClick(button, &onButton));

        pressKey(&window, Qt::Key_Tab);
        QVERIFY(button->hasFocus());
        // the ring has moved on to the button
        QVERIFY(ring() && ring()->geometry().contains(button->geometry()));
    }

    // The focus ring stays around its control when the control moves or grows, and goes with
    // the focus to the next one.
    void theFocusRingFollowsItsControl()
    {
        ToolkitRig rig;
        Form window(rig.modal, Form::Kind::Dialog, QStringLiteral("Ring"), 6000, 3000, Qt::white);
        QPushButton* a = makeButton(&window, QStringLiteral("a"), {100, 100, 1000, 400}, Qt::cyan);
        QPushButton* b = makeButton(&window, QStringLiteral("b"), {3000, 100, 1000, 400}, Qt::cyan);
        window.show();
        QApplication::setActiveWindow(&window);
        // the ring: the one child lying over the rest that clicks go through
        const auto ring = [&]() -> QRect {
            for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible() && w->testAttribute(Qt::WA_TransparentForMouseEvents))
                    return w->geometry();
            return {};
        };
        const auto around = [&](QWidget* control) {
            return QRect(control->mapTo(&window, QPoint(0, 0)), control->size()).adjusted(-2, -2, 2, 2);
        };
        a->setFocus(Qt::TabFocusReason);
        QCOMPARE(ring(), around(a));
        twips::move(a, 600, 1500);
        QCOMPARE(ring(), around(a));
        twips::setRect(a, {600, 1500, 2000, 600});
        QCOMPARE(ring(), around(a));
        // grown where it stands, as a control sizing itself to its text does
        a->resize(a->width() + 40, a->height() + 10);
        QCOMPARE(ring(), around(a));
        b->setFocus(Qt::TabFocusReason);
        QCOMPARE(ring(), around(b));
    }

    // A control given no font of its own shows its window's, and that grows with the window.
    void aControlWithoutAFontOfItsOwnGrowsWithTheWindow()
    {
        ToolkitRig rig;
        Form window(rig.modal, Form::Kind::Screen, QStringLiteral("Fonts"), 6000, 3000, Qt::white);
        auto* plain = new QLabel(QStringLiteral("testo"), &window);
        twips::setRect(plain, {100, 100, 2000, 400});
        window.show();
        const double design = plain->font().pointSizeF();
        window.resize(window.width() * 2, window.height() * 2);
        const double factor = twips::scaleOf(&window).factor;
        QVERIFY(factor > 1.5);
        QCOMPARE(plain->font().pointSizeF(), design * factor);
        window.resize(window.width() / 2, window.height() / 2);
        QCOMPARE(plain->font().pointSizeF(), design);
    }
};

QTEST_MAIN(FormsTest)
#include "tst_forms.moc"

/*
 * Checks the edit box's two key hooks and its typing-only mode, using a ProbeDialog on the rig's
 * modal runner. onKeyPress is a character rule that returns the character to insert, or 0 to
 * refuse it. onKeyDown sees moving and deleting keys first, and returning true takes the key. A
 * typing-only box must refuse every edit that is not typing, both from shortcuts and from its
 * context menu. Text that arrives by paste, drop or input method must still pass through the same
 * character rules as typed text.
 */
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

// The edit box: typing only, and text arriving any way through the key rules.
class TextBoxTest : public TestCase {
    Q_OBJECT
private slots:
    // Each row is a shortcut that changes the text without typing a character: two ways to cut,
    // undo, and deleting a word either way.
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
        // The same key goes to a plain box and then to a typing-only one, each in a fresh rig and
        // dialog, so the two results can be compared.
        for (const bool typingOnly : {false, true}) {
            ToolkitRig t;
            ProbeDialog dialog(t.modal);
            dialog.edit->setTypingOnly(typingOnly);
            // Installs a character rule that passes every character through unchanged, so the
            // typing-only setting alone decides what the box refuses.
            dialog.edit->onKeyPress = [](int code) { return code; };
            dialog.show();
            dialog.edit->setFocus();
            // Inserting rather than setting the text leaves an undo step, so Ctrl+Z has something
            // to undo in the plain box.
            dialog.edit->insert(QStringLiteral("ab cd"));  // with an undo step
            // Selects characters 1 and 2, "b" and the space, so that cut and Shift+Delete have
            // something to remove.
            dialog.edit->setSelection(1, 3);
            // The key goes straight to the box, so only the box's own key handling is tested.
            QTest::keyClick(dialog.edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // The plain box edits: so the key does something the other must refuse.
            QCOMPARE(dialog.edit->text() == QStringLiteral("ab cd"), typingOnly);
        }
    }

    // With a selection, an undo step and text on the clipboard, a plain box would enable Undo, Cut
    // and Delete as well; the typing-only box must leave only actions that change nothing or that
    // go through the key rules.
    void aTypingOnlyBoxOffersNoEditingInItsContextMenu()
    {
        ToolkitRig t;
        ProbeDialog dialog(t.modal);
        dialog.edit->setTypingOnly(true);
        dialog.edit->insert(QStringLiteral("ab cd"));  // with an undo step
        dialog.edit->setSelection(1, 2);
        // Puts text on the clipboard so that Paste has something to offer and shows as enabled.
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        dialog.show();
        const QPoint at(5, 5);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, dialog.edit->mapToGlobal(at));
        QApplication::sendEvent(dialog.edit, &menuEvent);
        // The box builds its menu as a child object in response to the event, so it can be found
        // and read without being shown.
        auto* menu = dialog.edit->findChild<QMenu*>();
        QVERIFY(menu);
        QStringList enabled;
        // Menu texts are compared without the shortcut after the tab and without the '&' mnemonic
        // marker, so "&Copy\tCtrl+C" counts as "Copy".
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->isEnabled())
                enabled << action->text().section(u'\t', 0, 0).remove(u'&');
        // Deleted before the comparison so that a failing comparison cannot leave the menu behind.
        delete menu;
        QCOMPARE(enabled, (QStringList{"Copy", "Paste", "Select All"}));
    }

    void keysThatMoveOrDeleteGoToTheKeyDownRuleFirst_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("keyCode");
        // The second column holds the number that onKeyDown receives for each Qt key, which
        // differs from Qt's own key value.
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
        // Records every code the rule sees and takes the key while take is true.
        dialog.edit->onKeyDown = [&](int code) {
            seen << code;
            return take;
        };
        dialog.edit->setText(QStringLiteral("abcd"));
        dialog.edit->setCursorPosition(2);
        QTest::keyClick(dialog.edit, Qt::Key(key));
        // Exactly one call shows that the key reaches the rule once per press, before the box
        // handles it.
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
            // Returning 0 refuses the character, so digits never reach the text.
            if (code >= '0' && code <= '9')
                return 0;
            // Lower-case letters are raised by 32 to their capitals, for example 'y' (121) becomes
            // 'Y' (89); other characters pass unchanged.
            return code >= 'a' && code <= 'z' ? code - 32 : code;
        };
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialog.edit->setFocus();
        // Traced through both rules: 'a' becomes 'b' in the window and then 'B' in the box, 'x' is
        // swallowed, '1' is refused, 'y' and 'z' become capitals, and the newline leaves nothing,
        // which gives "BYZ".
        const QString text = QStringLiteral("ax1y\nz");
        QGuiApplication::clipboard()->setText(text);
        if (way == "typing") {
            // Typing leaves out the newline, which would be an Enter key rather than a character,
            // yet it must end in the same text as the other ways.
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
            // A commit string arrives all at once, like a paste, without any key events, so the
            // rules must also be applied to text delivered this way.
            QInputMethodEvent composed;
            composed.setCommitString(text);
            QApplication::sendEvent(dialog.edit, &composed);
        }
        // The window's rule runs before the box's: 'a' is first turned into 'b' and only then
        // raised to 'B', never into 'A'.
        QCOMPARE(dialog.edit->text(), QStringLiteral("BYZ"));
    }
};

QTEST_MAIN(TextBoxTest)
#include "tst_text_box.moc"

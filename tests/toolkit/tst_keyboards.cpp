/*
 * Drives LetterKeyboard and AccentKeyboard the way a user would. Each test builds a keyboard on a
 * bare window and checks where its keys sit in pixels at the default scale. It then clicks keys,
 * records the index passed to onKey, and calls setCapitals to see which captions change. No key
 * takes the focus, so typing on them leaves the focus where it was.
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

// The on-screen letter keys and the row of accented letters.
class KeyboardsTest : public TestCase {
    Q_OBJECT
private slots:
    void letterKeyboardLaysOutItsKeysAndTypesWithoutTakingTheFocus()
    {
        QWidget window;
        const int topRow[] = {0, 600};
        // The area is in twips, and topRow lists the lefts of the first keys of the top row. A key
        // past that list sits at its place in the row times 585, so 'c', third, lands at 2 × 585 =
        // 1170 and not right after 'b' at 600.
        LetterKeyboard keys(&window, {120, 2640, 8000, 1050}, Qt::white,
                            {.keyColour = QColor(0x80, 0x80, 0xFF), .font = {}}, 'a', topRow);
        keys.addKey('-', QStringLiteral("-"), QStringLiteral("hyphen"), {7605, 525, 585, 525}, {});
        QList<int> typed;
        // onKey receives the key's index, which here is the character code of the letter.
        keys.onKey = [&](int index) { typed << index; };

        QCOMPARE(twips::rect(keys.keys['a']), QRect(0, 0, 585, 525));
        QCOMPARE(twips::rect(keys.keys['b']), QRect(600, 0, 585, 525));
        QCOMPARE(twips::rect(keys.keys['c']), QRect(1170, 0, 585, 525));  // past the given lefts: steps of a key
        // The second row starts again at the left with 'n', 525 twips down. 'z', its thirteenth
        // key, is therefore at 12 × 585 = 7020.
        QCOMPARE(twips::rect(keys.keys['n']), QRect(0, 525, 585, 525));
        QCOMPARE(twips::rect(keys.keys['z']), QRect(7020, 525, 585, 525));
        QCOMPARE(backColour(keys.keys['-']), QColor(0x80, 0x80, 0xFF));
        // The added hyphen key is checked along with the letters, so a click never pulls the focus
        // away from the field being typed into.
        for (auto& [index, key] : keys.keys)
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);

        keys.keys['q']->click();
        keys.keys['-']->click();
        QCOMPARE(typed, QList<int>({'q', '-'}));

        QCOMPARE(keys.keys['m']->text(), QStringLiteral("m"));
        // setCapitals changes only the letter captions; the hyphen keeps the caption it was given.
        keys.setCapitals(true);
        QCOMPARE(keys.keys['m']->text(), QStringLiteral("M"));
        QCOMPARE(keys.keys['-']->text(), QStringLiteral("-"));
        keys.setCapitals(false);
        QCOMPARE(keys.keys['z']->text(), QStringLiteral("z"));
    }

    void letterKeyboardCanBeIndexedByCapitals()
    {
        QWidget window;
        // With 'A' as the first letter the keys are indexed by capitals, yet their captions start
        // small until setCapitals(true).
        LetterKeyboard keys(&window, {0, 0, 7605, 1050}, Qt::white, {.keyColour = Qt::blue, .font = {}}, 'A');
        QVERIFY(keys.keys.contains('A') && keys.keys.contains('Z') && !keys.keys.contains('a'));
        QCOMPARE(twips::rect(keys.keys['N']), QRect(0, 525, 585, 525));
        QCOMPARE(keys.keys['A']->text(), QStringLiteral("a"));
        keys.setCapitals(true);
        QCOMPARE(keys.keys['Z']->text(), QStringLiteral("Z"));
    }

    void accentKeysTypeTheirSmallLetterInEitherCaption()
    {
        QWidget window;
        // The six accent keys are indexed 0 to 5 in one row, so key 5 sits at 5 × 585 = 2925.
        AccentKeyboard accents(&window, {0, 0, 3855, 525}, Qt::white, {.keyColour = Qt::blue, .font = {}});
        QList<int> typed;
        accents.onKey = [&](int small) { typed << small; };
        QCOMPARE(twips::rect(accents.keys[5]), QRect(2925, 0, 585, 525));
        QCOMPARE(backColour(accents.keys[0]), QColor(Qt::blue));
        QStringList captions;
        for (auto& [k, key] : accents.keys) {
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);
            captions << key->text();
        }
        QCOMPARE(captions.join(QString()), QString::fromUtf8("àèéìòù"));

        accents.setCapitals(true);
        QCOMPARE(accents.keys[1]->text(), QString::fromUtf8("È"));
        QCOMPARE(accents.keys[5]->text(), QString::fromUtf8("Ù"));
        accents.keys[1]->click();  // a capital caption still types the small letter
        accents.setCapitals(false);
        QCOMPARE(accents.keys[2]->text(), QString::fromUtf8("é"));
        accents.keys[4]->click();
        // 0xE8 and 0xF2 are the Unicode code points of è and ò. Key 1, clicked while captioned È,
        // still typed the small letter.
        QCOMPARE(typed, QList<int>({0xE8, 0xF2}));
    }
};

QTEST_MAIN(KeyboardsTest)
#include "tst_keyboards.moc"

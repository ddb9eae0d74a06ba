/*
 * Tests how dropped files are handled. sortDroppedFiles splits paths into pictures and voices.
 * FileDrop, attached to a QListWidget, takes a drag only while its callback allows it, and reports
 * the local paths with the row they landed on. DropList fakes a drag-enter and then a drop on the
 * list's viewport, so each test can count signals with a QSignalSpy.
 */
#include "test_case.h"

#include "maker/file_drop.h"

#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

class TestFileDrop : public TestCase {
    Q_OBJECT

private slots:
    void filesSorted();
    void droppedOnTheirRow();
    void refusedWhileNotAccepting();
};

void TestFileDrop::filesSorted()
{
    // Only the extension decides, whatever its case: "gatto.WAV" is a voice, while "wav.png" stays
    // a picture.
    const DroppedFiles files = sortDroppedFiles({QStringLiteral("/a/gatto.jpg"), QStringLiteral("/a/gatto.WAV"),
                                                 QStringLiteral("/a/wav.png"), QStringLiteral("/a/cane.wav")});
    QCOMPARE(files.pictures, QStringList({QStringLiteral("/a/gatto.jpg"), QStringLiteral("/a/wav.png")}));
    QCOMPARE(files.voices, QStringList({QStringLiteral("/a/gatto.WAV"), QStringLiteral("/a/cane.wav")}));
}

namespace {

struct DropList {
    DropList()
    {
        list.addItems({QStringLiteral("ape"), QStringLiteral("bue"), QStringLiteral("cane")});
        list.resize(200, 300);
        list.show();
    }
    // Drags the files over the list and drops them at `row`'s middle, or below the last word;
    // whether the list took the drag.
    bool drop(const QList<QUrl>& urls, int row)
    {
        QMimeData data;
        data.setUrls(urls);
        QWidget* viewport = list.viewport();
        // Row -1 aims 5 pixels in from the viewport's bottom-left corner, which lies under the
        // three words.
        const QPoint at = row >= 0 ? list.visualItemRect(list.item(row)).center() : QPoint(5, viewport->height() - 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Both events start refused, so isAccepted afterward shows only what the list's handler
        // decided.
        enter.setAccepted(false);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        dropped.setAccepted(false);
        QApplication::sendEvent(viewport, &dropped);
        return enter.isAccepted();
    }

    QListWidget list;
    bool accepting = true;
    // Declared after list and accepting, so both exist before FileDrop is built with them.
    FileDrop target{&list, [this] { return accepting; }};
};

}  // namespace

void TestFileDrop::droppedOnTheirRow()
{
    DropList d;
    QSignalSpy dropped(&d.target, &FileDrop::dropped);
    QVERIFY(d.drop({QUrl::fromLocalFile(QStringLiteral("/a/b.png")), QUrl(QStringLiteral("https://example.org/c.png"))},
                   1));
    QCOMPARE(dropped.size(), 1);
    // Only files on this computer are taken.
    QCOMPARE(dropped[0][0].toStringList(), QStringList({QStringLiteral("/a/b.png")}));
    // The second argument is the row under the drop point, here the middle of "bue".
    QCOMPARE(dropped[0][1].toInt(), 1);
    QVERIFY(d.drop({QUrl::fromLocalFile(QStringLiteral("/a/d.wav"))}, -1));
    QCOMPARE(dropped[1][1].toInt(), -1);
}

void TestFileDrop::refusedWhileNotAccepting()
{
    DropList d;
    QSignalSpy dropped(&d.target, &FileDrop::dropped);
    d.accepting = false;
    QVERIFY(!d.drop({QUrl::fromLocalFile(QStringLiteral("/a/b.png"))}, 0));
    QCOMPARE(dropped.size(), 0);
    d.accepting = true;
    // The same object accepts again once the flag flips, so the callback is asked at each drag
    // rather than once.
    QVERIFY(d.drop({QUrl::fromLocalFile(QStringLiteral("/a/b.png"))}, 0));
    QCOMPARE(dropped.size(), 1);
}

QTEST_MAIN(TestFileDrop)
#include "tst_file_drop.moc"

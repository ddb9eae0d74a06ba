/*
 * Tests the topic chooser dialog through a TestApp whose files, messages and file-dialog answers
 * the tests write beforehand and read back afterwards. Each test builds a fresh TestApp and writes
 * the topic list and pictures it needs. It then opens the chooser with openChooser, whose queued
 * actions click, double-click or press keys while the dialog is modal. The checks after that call
 * read AppState to see what the choice loaded or left alone. The grid tests read label places in
 * twips, and the focus tests drive Tab and Enter through the window as a user would.
 */
#include "test_case.h"
#include "topic_fixtures.h"

#include "formats/word_file.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"
#include "vocabulary/get_words.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <utility>

namespace {

// These are the two text colours a title may have: black when it is not selected, highlight when
// it is. highlighted() treats any third colour as an error.
const QColor black(0, 0, 0);
const QColor highlight(0x0000C0);

// Opens the chooser as a game screen does; each action runs, in turn, while it is open.
void openChooser(TestApp& t, const QList<std::function<void(GetWords&)>>& actions)
{
    // The chooser is the form the app holds, so a second openChooser in the same test reopens the
    // same dialog and sees what the first opening left behind.
    GetWords& chooser = t.app.form<GetWords>();
    // The actions are queued before showModal because that call returns only once the chooser
    // closes. Every caller ends its last action with something that closes it, either Cancel or a
    // choice.
    for (const auto& action : actions)
        t.modal.then([&chooser, action] { action(chooser); });
    chooser.Timer1.start();
    chooser.showModal();
}

QList<int> highlighted(const GetWords& chooser)
{
    QList<int> indices;
    for (const auto& [index, label] : chooser.FileTitle) {
        // A title in the highlight colour adds its own index. A title in a third colour adds -100
        // - index, so title 7 gives -107, which no list of real indices can equal.
        if (textColour(label) == highlight)
            indices << index;
        else if (textColour(label) != black)
            indices << -100 - index;  // neither colour: shows up as a mismatch
    }
    return indices;
}

void click(QLabel* label)
{
    // QTest clicks at the label's centre by default.
    QTest::mouseClick(label, Qt::LeftButton);
}

// A key as the user presses it: the window system hands it to the window's focus.
void press(QWidget* window, Qt::Key key)
{
    // The key goes to the QWindow rather than a widget, so Tab moves the focus and Enter reaches
    // the dialog's own handling. A keyClick aimed at a widget would hand the key to that widget
    // instead.
    QTest::keyClick(window->windowHandle(), key);
}

// A program folder holding the topics "I numeri 1-9" and "Gli animali domestici" (the first
// title) with their pictures.
void writeNumbers(TestApp& t)
{
    // "La frutta (1)" is listed first but gets no pictures, so in these tests only titles 0 and 7
    // can load.
    writeTopicList(t, topicRecord("La frutta (1)", "frutta1", numberedWords("frutta")) +
                          topicRecord("I numeri 1-9", "numeri1", numberedWords("numero")) +
                          topicRecord("Gli animali domestici", "animali", numberedWords("animale")));
    writeTopicPictures(t, QStringLiteral("numeri1"));
    writeTopicPictures(t, QStringLiteral("animali"));
}

// A user word file of nine lines with its pictures.
void writeUserTopic(const QString& folder, const QString& stem)
{
    QByteArray text;
    for (int k = 0; k < 9; ++k)
        text += "cosa " + QByteArray::number(k) + "\n";
    writeFile(folder + '/' + stem + ".txt", text);
    // The file has nine lines, "cosa 0" to "cosa 8", each with a picture numbered as its line. The
    // loader tests reject a file of eight.
    writeUserPictures(folder, stem, {0, 1, 2, 3, 4, 5, 6, 7, 8});
}

}  // namespace

class GetWordsTest : public TestCase {
    Q_OBJECT
private slots:
    // Every title before otherFileIndex must have a record with a non-empty folder in the topic
    // list the program ships. Titles from otherFileIndex on are not looked up.
    void everyBuiltInTitleHasItsRecordInTheShippedList()
    {
        QFile list(QStringLiteral(RZ_TOPIC_LIST));
        QVERIFY(list.open(QIODevice::ReadOnly));
        for (int index = 0; index < otherFileIndex; ++index) {
            // This rewinds before each search, so every title is sought from the top of the list
            // whatever order the records are in.
            list.seek(0);
            TopicRecord record;
            QCOMPARE(findTopicRecord(list, topicTitle(index), record), TopicSearch::Found);
            QVERIFY(!record.folder.isEmpty());
        }
    }

    // Grid rows lie 360 twips apart starting at y = 120, so row 11 is at 120 + 10 × 360 = 3720.
    // Columns 1, 2, 3 and 5 lie at x = 120, 2880, 5040 and 10440. The index is not the reading
    // order: index 0 sits in row 5.
    void titlesStandInTheirGrid_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("caption");
        QTest::newRow("row 1, column 1") << 48 << QPoint(120, 120) << "Gli accessori";
        QTest::newRow("row 3, column 3") << 78 << QPoint(5040, 840) << "l'Italia";
        QTest::newRow("row 4, column 5") << 41 << QPoint(10440, 1200) << "L'ufficio";
        QTest::newRow("row 5, column 1") << 0 << QPoint(120, 1560) << "Gli animali domestici";
        QTest::newRow("row 11, column 3") << 7 << QPoint(5040, 3720) << "I numeri 1-9";
        QTest::newRow("row 12, column 2") << 1 << QPoint(2880, 4080) << "La frutta (1)";
        QTest::newRow("row 14, column 3") << 77 << QPoint(5040, 4800) << "L'orario";
        QTest::newRow("row 16, column 5") << 79 << QPoint(10440, 5520) << "Altri";
    }
    void titlesStandInTheirGrid()
    {
        QFETCH(int, index);
        QFETCH(QPoint, place);
        QFETCH(QString, caption);
        TestApp t;
        GetWords& chooser = t.app.form<GetWords>();
        QLabel* label = chooser.FileTitle[index];
        QCOMPARE(label->text(), caption);
        QCOMPARE(twips::rect(label).topLeft(), place);
        // Each title is 375 twips tall, 15 more than the row pitch, so neighbouring rows overlap
        // slightly.
        QCOMPARE(twips::height(label), 375);
        // the one-player games draw their topics by these indices
        QCOMPARE(topicTitle(index), caption);
    }

    // Checks the dialog's size and title, its 80 titles, and the two buttons. Both buttons share
    // the row at y = 6120, OK at x = 3840 and Cancel at x = 7680.
    void dialogLayout()
    {
        TestApp t;
        GetWords& chooser = t.app.form<GetWords>();
        QCOMPARE(chooser.windowTitle(), u"I temi"_qs);
        QCOMPARE(twips::rect(&chooser).size(), QSize(12555, 6945));
        QCOMPARE(chooser.FileTitle.size(), 80);
        QCOMPARE(chooser.Command1->text(), u"OK"_qs);
        QCOMPARE(twips::rect(chooser.Command1), QRect(3840, 6120, 1335, 495));
        QCOMPARE(chooser.Command2->text(), u"Cancel"_qs);
        QCOMPARE(twips::rect(chooser.Command2), QRect(7680, 6120, 1335, 495));
        QCOMPARE(backColour(chooser.Command1), QColor(0x00C0C0));
        // each label as wide as its text: the longest title is the widest label
        QVERIFY(twips::width(chooser.FileTitle[30]) > twips::width(chooser.FileTitle[79]));
        // The label must also be at least as wide in pixels as its bold text measures, so the
        // longest title is not clipped.
        QVERIFY(chooser.FileTitle[30]->fontMetrics().horizontalAdvance(topicTitle(30)) <=
                chooser.FileTitle[30]->width());
        QVERIFY(chooser.FileTitle[30]->font().bold());
    }

    // On a first opening nothing is selected, OK is disabled and the focus starts on Cancel.
    // Cancelling sets topicCancelled in the shared state.
    void firstOpeningSelectsNothing()
    {
        TestApp t;
        openChooser(t, {[&](GetWords& chooser) {
                        QCOMPARE(chooser.selectedIndex, -1);
                        QVERIFY(highlighted(chooser).isEmpty());
                        QVERIFY(!chooser.Command1->isEnabled());
                        QCOMPARE(chooser.focusWidget(), chooser.Command2);
                        chooser.Command2->click();
                    }});
        QVERIFY(t.state().topicCancelled);
    }

    void aClickHighlightsOneTitle()
    {
        TestApp t;
        openChooser(t, {[&](GetWords& chooser) {
                        click(chooser.FileTitle[otherFileIndex]);
                        QCOMPARE(highlighted(chooser), QList<int>{otherFileIndex});
                        QVERIFY(chooser.Command1->isEnabled());
                        click(chooser.FileTitle[12]);
                        QCOMPARE(highlighted(chooser), QList<int>{12});
                        QCOMPARE(chooser.selectedIndex, 12);
                        // Neither click opened a file dialog, not even the one on otherFileIndex.
                        // A clicked title only moves the highlight and selectedIndex.
                        QVERIFY(t.files.asked.empty());
                        chooser.Command2->click();
                    }});
    }

    // The rows reach the same load by mouse, by double click and by keyboard. The "first title"
    // row shows that index 0 loads as well as 7.
    void chosenTopicLoadsAndIsSelectedNextTime_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("firstWord");
        QTest::newRow("click and OK") << "OK" << 7 << "numeri1"
                                      << "numero 0";
        QTest::newRow("double click") << "double click" << 7 << "numeri1"
                                      << "numero 0";
        QTest::newRow("click, Tab to OK and Enter") << "Enter" << 7 << "numeri1"
                                                    << "numero 0";
        QTest::newRow("the first title") << "OK" << 0 << "animali"
                                         << "animale 0";
        QTest::newRow("Tab to the title, Space and Enter") << "keyboard" << 7 << "numeri1"
                                                           << "numero 0";
    }
    void chosenTopicLoadsAndIsSelectedNextTime()
    {
        QFETCH(QString, how);
        QFETCH(int, index);
        QFETCH(QString, folder);
        QFETCH(QString, firstWord);
        TestApp t;
        writeNumbers(t);
        AppState& s = t.state();
        // This is set beforehand so the check after the load shows that a successful choice clears
        // it.
        s.setupCancelled = true;
        openChooser(t, {[&](GetWords& chooser) {
                        QLabel* title = chooser.FileTitle[index];
                        if (how == "keyboard") {
                            // the titles lie in Tab's round, row by row; Space selects, and
                            // Enter, which the title passes on to the window, chooses
                            for (int presses = 0; presses < 100 && chooser.focusWidget() != title; ++presses)
                                press(&chooser, Qt::Key_Tab);
                            // The loop gives up after 100 presses, so a title left out of the Tab
                            // order fails here instead of looping forever.
                            QCOMPARE(chooser.focusWidget(), title);
                            press(&chooser, Qt::Key_Space);
                            QCOMPARE(chooser.selectedIndex, index);
                            QVERIFY(chooser.Command1->isEnabled());
                            press(&chooser, Qt::Key_Return);
                            return;
                        }
                        if (how == "double click") {
                            QTest::mouseDClick(title, Qt::LeftButton);
                            return;
                        }
                        click(title);
                        if (how == "OK") {
                            chooser.Command1->click();
                        } else {
                            press(&chooser, Qt::Key_Backtab);  // from "Cancel" back to "OK"
                            QCOMPARE(chooser.focusWidget(), chooser.Command1);
                            press(&chooser, Qt::Key_Return);
                        }
                    }});
        // Once showModal has returned, the chooser must be hidden with no message shown. AppState
        // must hold the chosen title, its index, its folder and its first word.
        GetWords& chooser = t.app.form<GetWords>();
        QVERIFY(!chooser.isVisible());
        QVERIFY(t.messages.shown.empty());
        QCOMPARE(s.topicTitle, topicTitle(index));
        QCOMPARE(s.lastTopicIndex, index);
        QCOMPARE(s.topicFolder, folder);
        QCOMPARE(s.words[0], firstWord);
        QVERIFY(!s.setupCancelled);
        QVERIFY(!s.topicCancelled);

        // The second opening shows the earlier choice at once: the same title is selected and
        // highlighted, and OK is enabled.
        openChooser(t, {[&](GetWords& chooser) {
                        QCOMPARE(chooser.selectedIndex, index);
                        QCOMPARE(highlighted(chooser), QList<int>{index});
                        QVERIFY(chooser.Command1->isEnabled());
                        chooser.Command2->click();
                    }});
    }

    // Tab walks the titles as a reader of the sorted list does, down each column and then on
    // to the next, then to the buttons that can be used, and round again; Shift+Tab goes back.
    void tabFollowsTheTitlesDownTheColumns()
    {
        TestApp t;
        writeNumbers(t);
        openChooser(t, {[&](GetWords& chooser) {
                        QList<QWidget*> titles;
                        for (const auto& [index, label] : chooser.FileTitle)
                            titles << label;
                        // Sorting by (x, y) puts the labels in column order: every title of column
                        // 1 from top to bottom, then column 2, and so on.
                        std::sort(titles.begin(), titles.end(), [](QWidget* a, QWidget* b) {
                            return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
                        });
                        QCOMPARE(chooser.focusWidget(), chooser.Command2);  // no topic yet: OK is off
                        QList<QWidget*> visited;
                        // Starting from Cancel, titles.size() + 1 presses (81 with 80 titles) must
                        // visit every title and land on Cancel again. The disabled OK is skipped.
                        for (int presses = 0; presses <= titles.size(); ++presses) {
                            press(&chooser, Qt::Key_Tab);
                            visited << chooser.focusWidget();
                        }
                        QCOMPARE(visited, titles + QList<QWidget*>{chooser.Command2});
                        // Shift+Tab from Cancel goes back to the last title, then to the one
                        // before it.
                        press(&chooser, Qt::Key_Backtab);
                        QCOMPARE(chooser.focusWidget(), titles.last());
                        press(&chooser, Qt::Key_Backtab);
                        QCOMPARE(chooser.focusWidget(), titles[titles.size() - 2]);
                        chooser.Command2->click();
                    }});
    }

    // In row one the focus stays on Cancel, so Enter cancels even though title 7 is selected. Row
    // two clears the focus, so Enter acts as OK and loads. Row three clears the focus with nothing
    // selected, so Enter does nothing.
    void enterGoesToTheFocusedButtonAndOtherwiseActsAsOk_data()
    {
        QTest::addColumn<bool>("focusCleared");
        QTest::addColumn<bool>("titleClicked");
        QTest::addColumn<bool>("loads");
        QTest::newRow("on Cancel, where the first opening puts the focus") << false << true << false;
        QTest::newRow("no button focused") << true << true << true;
        QTest::newRow("no button focused, nothing selected") << true << false << false;
    }
    void enterGoesToTheFocusedButtonAndOtherwiseActsAsOk()
    {
        QFETCH(bool, focusCleared);
        QFETCH(bool, titleClicked);
        QFETCH(bool, loads);
        TestApp t;
        writeNumbers(t);
        bool stayedOpen = false;
        openChooser(t, {[&](GetWords& chooser) {
                        if (titleClicked)
                            click(chooser.FileTitle[7]);
                        if (focusCleared)
                            chooser.focusWidget()->clearFocus();
                        press(&chooser, Qt::Key_Return);
                        stayedOpen = chooser.isVisible();
                        // If Enter left the chooser open, Cancel closes it so showModal can
                        // return.
                        if (stayedOpen)
                            chooser.Command2->click();
                    }});
        QCOMPARE(t.state().words[0], loads ? u"numero 0"_qs : QString());
        // Cancel by Enter closes the chooser; the window's Enter with nothing selected does not
        QCOMPARE(stayedOpen, focusCleared && !titleClicked);
        // In the third row, topicCancelled comes from that explicit Cancel, not from Enter.
        QCOMPARE(t.state().topicCancelled, !loads);
    }

    // Cancelling after a click keeps the earlier words and leaves lastTopicIndex at -1, so the
    // click alone records nothing.
    void cancelLoadsNothing()
    {
        TestApp t;
        writeNumbers(t);
        t.state().words[0] = QStringLiteral("il cane");
        openChooser(t, {[&](GetWords& chooser) {
                        click(chooser.FileTitle[7]);
                        chooser.Command2->click();
                    }});
        QVERIFY(t.state().topicCancelled);
        QCOMPARE(t.state().words[0], u"il cane"_qs);
        QCOMPARE(t.state().lastTopicIndex, -1);
    }

    void aFailedLoadClosesTheChooserToo()
    {
        TestApp t;
        writeNumbers(t);
        // Removing picture 3 of numeri1 makes the chosen topic fail inside the loader.
        QFile::remove(t.state().picturesFolder + "numeri1/numeri13.jpg");
        openChooser(t, {[&](GetWords& chooser) { QTest::mouseDClick(chooser.FileTitle[7], Qt::LeftButton); }});
        // The loader's message is the only one shown. The chooser still closes and the words stay
        // empty. Since the user did choose, topicCancelled stays false.
        QCOMPARE(t.messages.shown.size(), size_t(1));
        QCOMPARE(t.messages.shown[0].text,
                 u"  Picture(s) not found ! \nManca o non si legge l'immagine numeri1/numeri13.jpg."_qs);
        QVERIFY(t.state().words[0].isEmpty());
        QVERIFY(!t.state().topicCancelled);
    }

    void altriAsksForAFileAndCancellingKeepsTheChooserOpen()
    {
        TestApp t;
        writeNumbers(t);
        writeUserTopic(t.folder.path(), QStringLiteral("cose"));
        AppState& s = t.state();
        s.lastTopicIndex = 7;
        s.setupCancelled = true;
        // The first file dialog is answered as cancelled (nullopt), and the second returns
        // cose.txt.
        t.files.answers = {std::nullopt, t.path("cose.txt")};
        openChooser(t, {[&](GetWords& chooser) {
                            click(chooser.FileTitle[otherFileIndex]);
                            chooser.Command1->click();
                            // Cancelling the file dialog leaves the chooser open with
                            // otherFileIndex still highlighted. lastTopicIndex and setupCancelled
                            // have already been reset by that OK.
                            QVERIFY(chooser.isVisible());
                            QCOMPARE(s.lastTopicIndex, -1);
                            QVERIFY(!s.setupCancelled);
                            QCOMPARE(highlighted(chooser), QList<int>{otherFileIndex});
                        },
                        [&](GetWords& chooser) { chooser.Command1->click(); }});
        QCOMPARE(t.files.asked.size(), size_t(2));
        QCOMPARE(t.files.asked[0].title, u"Open"_qs);
        QCOMPARE(t.files.asked[0].filter, u"Text Files (*.txt)"_qs);
        QCOMPARE(t.files.asked[0].firstFolder, s.appFolder);
        QVERIFY(t.messages.shown.empty());
        QVERIFY(s.userFileLoaded);
        QCOMPARE(s.wordFilePath, t.path("cose.txt"));
        // The topic folder is the chosen file's name without .txt.
        QCOMPARE(s.topicFolder, u"cose"_qs);
        QVERIFY(s.words[0].startsWith(u"cosa "_qs));

        // after a user file nothing is selected
        openChooser(t, {[&](GetWords& chooser) {
                        // The OK on otherFileIndex set lastTopicIndex to -1, and the reopened
                        // chooser reflects that.
                        QCOMPARE(chooser.selectedIndex, -1);
                        chooser.Command2->click();
                    }});
    }

    // The loader keeps the chosen path up to and including its first ".txt", and the search is
    // case-sensitive. So "words.txt/list.txt" becomes the folder words.txt, which cannot be opened
    // as a file.
    void chosenPathIsCutAfterItsFirstTxt_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("wordFile");
        QTest::addColumn<QString>("message");
        QTest::newRow("plain") << "list.txt"
                               << "list.txt"
                               << "";
        QTest::newRow("folder named .txt") << "words.txt/list.txt"
                                           << "words.txt"
                                           << "  Invalid file ! \nNon si riesce ad aprire words.txt come file.";
        // with no ".txt" at all, three characters are left: the start of the test's folder
        QTest::newRow("capital extension") << "LIST.TXT"
                                           << ""
                                           << "  Invalid file ! \nNon si riesce ad aprire %1 come file.";
    }
    void chosenPathIsCutAfterItsFirstTxt()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, wordFile);
        QFETCH(QString, message);
        TestApp t;
        const QString path = t.path(chosen);
        // The topic is written into the chosen file's folder under its base name. For the folder
        // row that folder is words.txt itself, so the cut path names a folder.
        writeUserTopic(QFileInfo(path).path(), QFileInfo(path).completeBaseName());
        if (chosen.endsWith(".TXT"))
            QVERIFY(QFile::rename(QFileInfo(path).path() + "/LIST.txt", path));
        t.files.answers = {path};
        openChooser(
            t, {[&](GetWords& chooser) { QTest::mouseDClick(chooser.FileTitle[otherFileIndex], Qt::LeftButton); }});
        QVERIFY(!t.app.form<GetWords>().isVisible());
        // with no ".txt" at all, three characters are left
        QCOMPARE(t.state().wordFilePath, wordFile.isEmpty() ? path.left(3) : t.path(wordFile));
        if (message.isEmpty()) {
            QVERIFY(t.messages.shown.empty());
            QVERIFY(!t.state().words[0].isEmpty());
        } else {
            QCOMPARE(t.messages.shown.size(), size_t(1));
            const QString name = QFileInfo(t.state().wordFilePath).fileName();
            // %1 is filled with the file name QFileInfo finds in the three-character path,
            // whatever the test folder makes of it.
            QCOMPARE(t.messages.shown[0].text, message.contains("%1") ? message.arg(name) : message);
            QVERIFY(t.state().words[0].isEmpty());
        }
    }
};

QTEST_MAIN(GetWordsTest)
#include "tst_get_words.moc"

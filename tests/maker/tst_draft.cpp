/*
 * Exercises DraftEditor, the in-memory editor of a topic draft, and DraftHistory, the undo and
 * redo kept on top of it. The helpers build drafts by adding words and typing nouns, read the
 * nouns back, make voices whose sample count identifies them, and use a picture check that fails
 * any path containing "bad". The tests cover article proposal and picking, which word is shown
 * after removals and moves, the maxUserWords cap, pictures placed in natural name order, voices
 * matched back to words by id, and how typing steps merge in the history.
 */
#include "test_case.h"

#include "formats/word_file.h"
#include "maker/draft_editor.h"
#include "maker/draft_history.h"

#include <QtTest>

namespace {

Voice voiceOf(int length)
{
    Voice voice;
    // Only the samples are set; the length alone tells the voices apart in the checks.
    voice.samples = QList<int16_t>(length, 1);
    return voice;
}

// A draft of these nouns, the last one shown.
void fill(DraftEditor& editor, const QStringList& nouns)
{
    // Typing goes into the word just added, because addWord shows its new word (three adds leave
    // current() at 2).
    for (const QString& noun : nouns) {
        editor.addWord();
        editor.typeNoun(noun);
    }
}

QStringList nouns(const DraftEditor& editor)
{
    QStringList list;
    for (const DraftWord& w : editor.draft().words)
        list << w.noun;
    return list;
}

// Every picture can be read but those named "bad".
bool readable(const QString& path, QString& error)
{
    // The match is anywhere in the path, so "/p/bad3.png" fails; the error begins "illeggibile: "
    // as the picture tests expect.
    if (!path.contains(QStringLiteral("bad")))
        return true;
    error = QStringLiteral("illeggibile: ") + path;
    return false;
}

}  // namespace

class TestDraft : public TestCase {
    Q_OBJECT

private slots:
    void namesOrdered_data();
    void namesOrdered();
    void articleProposedUntilPicked();
    void articleTakenFromNoun_data();
    void articleTakenFromNoun();
    void removingKeepsAWordShown();
    void wordMoved_data();
    void wordMoved();
    void addingStopsAtTheMost();
    void picturesPlacedInNameOrder();
    void picturesBeyondTheMostLeftOut();
    void voicesGiven();
    void openedTopicUnchanged();
    void typingInOneBoxIsOneStep();
    void undoneAndRedone();
    void noStepWithoutAChange();
};

void TestDraft::namesOrdered_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("before");
    // Natural order: digit runs compare by value (2 before 10, 07 before 8), letter case is
    // ignored (ape before Bruco), a prefix sorts first, and equal names are not before each other.
    QTest::newRow("numbers by value") << "foto2.jpg"
                                      << "foto10.jpg" << true;
    QTest::newRow("numbers by value, reversed") << "foto10.jpg"
                                                << "foto2.jpg" << false;
    QTest::newRow("leading zeros") << "foto07.jpg"
                                   << "foto8.jpg" << true;
    QTest::newRow("case ignored") << "Bruco.png"
                                  << "ape.png" << false;
    QTest::newRow("shorter first") << "cane"
                                   << "cane2" << true;
    QTest::newRow("same name") << "cane"
                               << "cane" << false;
}

void TestDraft::namesOrdered()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, before);
    QCOMPARE(namesInOrder(a, b), before);
}

void TestDraft::articleProposedUntilPicked()
{
    DraftEditor editor;
    editor.start(QStringLiteral("/tmp"));
    // With no word yet there is nothing to type into, so typeNoun returns false.
    QVERIFY(!editor.typeNoun(QStringLiteral("cane")));  // no word yet
    QVERIFY(editor.addWord());
    QVERIFY(editor.typeNoun(QStringLiteral("zio")));
    QCOMPARE(editor.word()->article, QStringLiteral("lo"));
    // Until an article is picked the proposal follows the noun, so a blank noun clears it.
    editor.typeNoun(QStringLiteral(" "));
    QCOMPARE(editor.word()->article, QString());
    // A picked article is kept through later typing, giving "la gatto" where the proposal would be
    // "il".
    editor.chooseArticle(int(articles().indexOf(QStringLiteral("la"))));
    editor.typeNoun(QStringLiteral("gatto"));
    QCOMPARE(editor.word()->word(), QStringLiteral("la gatto"));
    QVERIFY(editor.articlePicked(0));
    // Choosing -1 drops the pick, and the word is then the bare noun.
    editor.chooseArticle(-1);
    QCOMPARE(editor.word()->word(), QStringLiteral("gatto"));
}

void TestDraft::articleTakenFromNoun_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("article");
    QTest::addColumn<QString>("noun");
    QTest::newRow("with article") << "lo zio" << true << "lo"
                                  << "zio";
    QTest::newRow("elided") << "l'albero" << true << "l'"
                            << "albero";
    QTest::newRow("noun alone") << "zio" << false << "lo"
                                << "zio";
    QTest::newRow("article alone") << "lo" << false << ""
                                   << "lo";
}

void TestDraft::articleTakenFromNoun()
{
    QFETCH(QString, typed);
    QFETCH(bool, changed);
    QFETCH(QString, article);
    QFETCH(QString, noun);
    DraftEditor editor;
    fill(editor, {typed});
    // Rows expecting no change pick the article first, so the check shows takeArticleFromNoun left
    // it alone; "lo" typed alone is not split into an article.
    if (!changed)
        editor.chooseArticle(int(articles().indexOf(article)));
    // Returns true only when it moved an article out of the noun text into the article.
    QCOMPARE(editor.takeArticleFromNoun(), changed);
    QCOMPARE(editor.word()->article, article);
    QCOMPARE(editor.word()->noun, noun);
}

void TestDraft::removingKeepsAWordShown()
{
    DraftEditor editor;
    fill(editor, {QStringLiteral("ape"), QStringLiteral("bue"), QStringLiteral("cane")});
    QCOMPARE(editor.current(), 2);
    QVERIFY(editor.removeWord());
    QCOMPARE(nouns(editor), QStringList({QStringLiteral("ape"), QStringLiteral("bue")}));
    // Removing the shown last word shows the one before; removing word 0 shows the word that takes
    // its place; removing the only word leaves -1, and a further remove returns false.
    QCOMPARE(editor.current(), 1);
    editor.select(0);
    editor.removeWord();
    QCOMPARE(editor.word()->noun, QStringLiteral("bue"));
    editor.removeWord();
    QCOMPARE(editor.current(), -1);
    QVERIFY(!editor.removeWord());
}

void TestDraft::wordMoved_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("by");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("order");
    QTest::newRow("up") << 1 << -1 << true << "bue ape cane";
    QTest::newRow("down") << 1 << 1 << true << "ape cane bue";
    QTest::newRow("first up") << 0 << -1 << false << "ape bue cane";
    QTest::newRow("last down") << 2 << 1 << false << "ape bue cane";
    QTest::newRow("none shown") << -1 << 1 << false << "ape bue cane";
}

void TestDraft::wordMoved()
{
    QFETCH(int, from);
    QFETCH(int, by);
    QFETCH(bool, moved);
    QFETCH(QString, order);
    DraftEditor editor;
    fill(editor, {QStringLiteral("ape"), QStringLiteral("bue"), QStringLiteral("cane")});
    editor.select(0);
    // Only ape gets a picked article, so the loop below can follow the pick as words move.
    editor.chooseArticle(int(articles().indexOf(QStringLiteral("l'"))));
    editor.select(from);
    QCOMPARE(editor.moveWord(by), moved);
    QCOMPARE(nouns(editor).join(u' '), order);
    // The shown word follows its move; a refused move leaves selection and order as they were.
    QCOMPARE(editor.current(), moved ? from + by : from);
    // The article picked goes with its word.
    const int ape = int(nouns(editor).indexOf(QStringLiteral("ape")));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(editor.articlePicked(i), i == ape);
}

void TestDraft::addingStopsAtTheMost()
{
    DraftEditor editor;
    for (int i = 0; i < maxUserWords; ++i)
        QVERIFY(editor.addWord());
    // Marked saved just before the refused add, to show that a refused add does not make the draft
    // dirty.
    editor.markSaved();
    QVERIFY(!editor.addWord());
    QCOMPARE(editor.draft().words.size(), maxUserWords);
    QVERIFY(!editor.dirty());
    // Every word has its own id, by which a voice made later finds it.
    QSet<int> ids;
    for (const DraftWord& w : editor.draft().words)
        ids.insert(w.id);
    QCOMPARE(ids.size(), maxUserWords);
}

void TestDraft::picturesPlacedInNameOrder()
{
    DraftEditor editor;
    fill(editor, {QStringLiteral("ape"), QStringLiteral("bue")});
    editor.select(0);
    editor.markSaved();
    // Sorted naturally, case ignored, the paths run bad3, Foto1, foto2, foto10, placed from word 1
    // on: bad3 fails there so bue keeps no picture, and the other three fill new words 2 to 4.
    // count is 3 pictures placed and firstPath is the first in order even though it failed.
    const DraftEditor::Placed placed =
        editor.placePictures({QStringLiteral("/p/foto10.png"), QStringLiteral("/p/foto2.png"),
                              QStringLiteral("/p/bad3.png"), QStringLiteral("/p/Foto1.png")},
                             1, readable);
    QCOMPARE(placed.count, 3);
    QCOMPARE(placed.errors, QStringList({QStringLiteral("illeggibile: /p/bad3.png")}));
    QCOMPARE(placed.firstPath, QStringLiteral("/p/bad3.png"));
    QStringList pictures;
    for (const DraftWord& w : editor.draft().words)
        pictures << w.picturePath;
    // bad3 comes first by name: its word keeps none, and the others follow it with new words.
    QCOMPARE(pictures, QStringList({QString(), QString(), QStringLiteral("/p/Foto1.png"),
                                    QStringLiteral("/p/foto2.png"), QStringLiteral("/p/foto10.png")}));
    QCOMPARE(editor.draft().words[1].noun, QStringLiteral("bue"));
    QCOMPARE(editor.current(), 1);
    QVERIFY(editor.dirty());
}

void TestDraft::picturesBeyondTheMostLeftOut()
{
    DraftEditor editor;
    for (int i = 0; i < maxUserWords - 1; ++i)
        editor.addWord();
    // From index maxUserWords - 2, a1 goes to the last existing word and a2 to one new word that
    // reaches the cap; a3 and a4 are left out and reported together in one error.
    const DraftEditor::Placed placed = editor.placePictures(
        {QStringLiteral("a1.png"), QStringLiteral("a2.png"), QStringLiteral("a3.png"), QStringLiteral("a4.png")},
        maxUserWords - 2, readable);
    QCOMPARE(placed.count, 2);
    QCOMPARE(editor.draft().words.size(), maxUserWords);
    QCOMPARE(editor.draft().words.back().picturePath, QStringLiteral("a2.png"));
    QCOMPARE(placed.errors.size(), 1);
    QVERIFY(placed.errors[0].contains(QStringLiteral(": 2 immagini")));

    DraftEditor none;
    fill(none, {QStringLiteral("ape")});
    none.markSaved();
    // When no picture could be placed nothing changes and the draft stays clean.
    QCOMPARE(none.placePictures({QStringLiteral("bad.png")}, 0, readable).count, 0);
    QVERIFY(!none.dirty());
}

void TestDraft::voicesGiven()
{
    DraftEditor editor;
    fill(editor, {QStringLiteral("ape"), QStringLiteral("bue"), QStringLiteral("cane")});
    // Copied before the edits so the ids of all three words, the removed one included, are at
    // hand.
    const QList<DraftWord> words = editor.draft().words;
    editor.select(1);
    editor.setVoice(voiceOf(5));
    editor.select(2);
    editor.removeWord();
    editor.select(0);
    editor.typeNoun(QStringLiteral("apetta"));  // changed while its voice was being made
    // Each pair is a word's id with the text its voice was made from; word 0 has since been
    // retyped and word 2 removed.
    const QList<QPair<int, QString>> said{
        {words[0].id, QStringLiteral("l'ape")}, {words[1].id, QStringLiteral("il bue")}, {words[2].id, "il cane"}};
    // Voicing every word: the one voiced meanwhile keeps its voice, the removed one is gone.
    QCOMPARE(editor.giveVoices(said, {voiceOf(1), voiceOf(2), voiceOf(3)}, true), 0);
    QCOMPARE(editor.draft().words[0].voice->samples.size(), 1);
    QCOMPARE(editor.draft().words[1].voice->samples.size(), 5);
    QVERIFY(editor.draft().words[0].staleVoice());
    // Each stale voice is described as the word now shown "dice" what the voice says.
    QCOMPARE(editor.staleVoices(), QStringList({QStringLiteral("l'apetta dice \"l'ape\"")}));
    // Keeping the stale voices returns the indices of the words kept and leaves none stale.
    QCOMPARE(editor.keepStaleVoices(), QList<int>({0}));
    QVERIFY(editor.staleVoices().isEmpty());
    // One word asked for: it takes the new voice even over one it had.
    QCOMPARE(editor.giveVoices({said[1]}, {voiceOf(7)}, false), 1);
    QCOMPARE(editor.draft().words[1].voice->samples.size(), 7);
    QCOMPARE(editor.giveVoices({said[2]}, {voiceOf(7)}, false), -1);
}

void TestDraft::openedTopicUnchanged()
{
    TopicDraft topic;
    topic.name = QStringLiteral("animali");
    topic.words = {DraftWord{.article = QStringLiteral("il"), .noun = QStringLiteral("gatto"), .voice = voiceOf(3)},
                   DraftWord{.article = QStringLiteral("la"), .noun = QStringLiteral("ape")}};
    DraftEditor editor;
    fill(editor, {QStringLiteral("bue")});
    // open replaces the draft filled above, shows its first word, and leaves it clean.
    editor.open(topic);
    QVERIFY(!editor.dirty());
    QCOMPARE(editor.current(), 0);
    // The articles read are the teacher's own: typing keeps them.
    QVERIFY(editor.articlePicked(1));
    // voiceSays is set at open from the word as read, so changing the noun afterwards makes the
    // voice stale.
    QCOMPARE(editor.draft().words[0].voiceSays, QStringLiteral("il gatto"));
    QVERIFY(editor.draft().words[0].id != editor.draft().words[1].id);
    editor.typeNoun(QStringLiteral("gatta"));
    QCOMPARE(editor.word()->word(), QStringLiteral("il gatta"));
    QVERIFY(editor.word()->staleVoice());
    QVERIFY(editor.dirty());
}

void TestDraft::typingInOneBoxIsOneStep()
{
    DraftEditor editor;
    DraftHistory history(editor);
    using Kind = DraftHistory::Kind;
    // edit runs the change and records a step only when it returns true, as noStepWithoutAChange
    // shows.
    history.edit(Kind::Other, [&] { return editor.addWord(); });
    history.edit(Kind::Other, [&] { return editor.addWord(); });
    for (const QString& text : {QStringLiteral("c"), QStringLiteral("ca"), QStringLiteral("can")})
        history.edit(Kind::Typing, [&] { return editor.typeNoun(text); });
    editor.select(0);
    // Typing merges into one step per box: the three typings in word 1 form one step, and typing
    // after selecting word 0 starts another, so one undo leaves "can".
    for (const QString& text : {QStringLiteral("a"), QStringLiteral("ap")})
        history.edit(Kind::Typing, [&] { return editor.typeNoun(text); });
    QVERIFY(history.undo());
    QCOMPARE(nouns(editor), QStringList({QString(), QStringLiteral("can")}));
    // Undone, the next typing is a step of its own.
    history.edit(Kind::Typing, [&] { return editor.typeNoun(QStringLiteral("cane")); });
    history.edit(Kind::Typing, [&] { return editor.typeNoun(QStringLiteral("canes")); });
    QVERIFY(history.undo());
    QCOMPARE(nouns(editor), QStringList({QString(), QStringLiteral("can")}));
    QVERIFY(history.undo());
    QCOMPARE(nouns(editor), QStringList({QString(), QString()}));
    // Redone, too: the typing that follows is not merged into the step redone.
    editor.select(1);
    history.edit(Kind::Typing, [&] { return editor.typeNoun(QStringLiteral("bue")); });
    history.undo();
    history.redo();
    history.edit(Kind::Typing, [&] { return editor.typeNoun(QStringLiteral("buoi")); });
    history.undo();
    QCOMPARE(nouns(editor), QStringList({QString(), QStringLiteral("bue")}));
    history.undo();
    QCOMPARE(nouns(editor), QStringList({QString(), QString()}));
    // A step of another kind between two runs of typing parts them.
    history.edit(Kind::Typing, [&] { return editor.typeNoun(QStringLiteral("o")); });
    // Picking article 0 on word 1 gives "il"; this step of kind Other splits the typing before it
    // from the typing after.
    history.edit(Kind::Other, [&] { return editor.chooseArticle(0); });
    history.edit(Kind::Typing, [&] { return editor.typeNoun(QStringLiteral("or")); });
    history.undo();
    // Undoing "or" leaves "il o"; the next two undos take back the article pick and then the "o".
    QCOMPARE(editor.word()->word(), QStringLiteral("il o"));
    history.undo();
    history.undo();
    QCOMPARE(nouns(editor), QStringList({QString(), QString()}));
}

void TestDraft::undoneAndRedone()
{
    DraftEditor editor;
    DraftHistory history(editor);
    QVERIFY(!history.undo());
    QVERIFY(!history.redo());
    history.edit(DraftHistory::Kind::Other, [&] { return editor.addWord(); });
    history.edit(DraftHistory::Kind::Naming, [&] {
        // The name is stored trimmed: " animali " comes back as "animali".
        editor.setName(QStringLiteral(" animali "));
        return true;
    });
    editor.markSaved();
    QVERIFY(history.undo());
    QCOMPARE(editor.draft().name, QString());
    // Undoing after markSaved makes the draft dirty again.
    QVERIFY(editor.dirty());
    QVERIFY(history.undo());
    QCOMPARE(editor.draft().words.size(), 0);
    // Undoing the add leaves no word shown; redoing it shows word 0 again.
    QCOMPARE(editor.current(), -1);
    QVERIFY(!history.canUndo());
    QVERIFY(history.redo());
    QVERIFY(history.redo());
    QCOMPARE(editor.draft().name, QStringLiteral("animali"));
    QCOMPARE(editor.current(), 0);
    QVERIFY(!history.canRedo());
    // A new edit after an undo drops what could be redone.
    history.undo();
    history.edit(DraftHistory::Kind::Other, [&] { return editor.addWord(); });
    QVERIFY(!history.canRedo());
    // The undo took back only the naming, so the new add makes two words.
    QCOMPARE(editor.draft().words.size(), 2);
    history.clear();
    QVERIFY(!history.canUndo());
}

void TestDraft::noStepWithoutAChange()
{
    DraftEditor editor;
    DraftHistory history(editor);
    // Removing from an empty draft changes nothing, so edit returns false and no step is recorded.
    QVERIFY(!history.edit(DraftHistory::Kind::Other, [&] { return editor.removeWord(); }));
    QVERIFY(!history.canUndo());
}

QTEST_GUILESS_MAIN(TestDraft)
#include "tst_draft.moc"

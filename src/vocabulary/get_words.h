#pragma once

#include "shell/app_form.h"
#include "toolkit/clock.h"
#include "toolkit/controls.h"

#include <QStringList>

class QLabel;
class QPushButton;

// The 80 entries of the topic chooser by index: 0..78 the built-in topics, 79 "Altri" (the
// user's own word file). The one-player games draw their topics from this list too.
const QStringList& topicTitles();
QString topicTitle(int index);
constexpr int otherFileIndex = 79;

// What the chooser keeps of a path from the file dialog: the text up to and including its
// first ".txt" (letter case counts; with no ".txt", its first three characters).
QString wordFilePathFromChosen(const QString& chosen);

// The topic chooser "I temi": a grid of the topic titles and "Altri". A title is chosen by a
// double click or by a click and "OK"; the chooser then loads the topic and hides itself.
// It writes `topicCancelled` and the loaded words, and tells its caller how it ended.
class GetWords : public AppForm {
    Q_OBJECT
public:
    explicit GetWords(App& app);

    ControlArray<QLabel> FileTitle;  // 0..79
    QPushButton* Command1;           // "OK"
    QPushButton* Command2;           // "Cancel"
    Timer Timer1;                    // fills the highlight 20 ms after opening

    int selectedIndex = 0;  // the highlighted title, -1 none

    enum class Result {
        Loaded,     // a topic or a user file is loaded
        Cancelled,  // "Cancel" or the window's close button
        Failed,     // no words: the chosen topic could not be loaded (the loader has said why)
    };
    // Shows the chooser modally; Timer1 fills it in once it is up.
    Result open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterPressed() override;
    // Tab follows the titles as they are sorted, down each column in turn, then "OK" and
    // "Cancel".
    bool focusNextPrevChild(bool next) override;

private:
    void timer1Tick();
    void titleClicked(int index);
    void choose(int index);
    void okClicked();
    void cancelClicked();
    void clearHighlight();

    // A double click ends with a button release, which is no click of its own.
    bool releaseEndsDoubleClick_ = false;
};

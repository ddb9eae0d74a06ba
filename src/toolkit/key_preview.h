#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

class QKeyEvent;

// Key preview for every Form: each typed character goes to the form (Form::previewKeyPress)
// before the control that has the focus, and the form may change or swallow it. One object
// watches the whole application while it exists.
//
// It also makes a key held down act once: the repeats of Enter, Space or a character never
// reach a control or a form, except the typing in a text box (a held letter or Space writes
// on there, Enter never); keys that move or delete repeat as always. A repeat is known
// by its flag, or by sharing its time with the release just before it: an X server that repeats a key sends a
// release and a press at one moment for each repeat, and the flag is missing when the press
// was not yet there to be seen with its release. The first press of a held Enter may close a
// pop-up; the rest must not click what the screen behind it has in focus.
class KeyPreview : public QObject {
public:
    KeyPreview();
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A press seen where it starts: is it a repeat?
    bool isRepeat(const QKeyEvent& key);
    bool previewCharacter(QObject* watched, QKeyEvent* key);

    // Keys start repeating half a second or more after they went down, as desktops set them.
    static constexpr quint64 firstRepeatAfterMs = 400;

    bool resending_ = false;
    QSet<int> repeating_;             // keys whose last press was a repeat
    QHash<int, quint64> pressedAt_;   // the time of each key's last press
    QHash<int, quint64> releasedAt_;  // the time of each key's last release
};

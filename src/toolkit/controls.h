#pragma once

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <map>

// Small builders for the controls of the screens, placed in twips (twips.h).

struct FontSpec {
    QString family = QStringLiteral("Comic Sans MS");
    double points = 12;
    bool bold = false;
    bool underline = false;
};

QFont makeFont(const FontSpec& spec);

// A flat button with a background colour, as all the screens use.
QPushButton* makeButton(QWidget* parent, const QString& caption, const QRect& tw, const QColor& colour,
                        const FontSpec& font = {});
void setButtonColour(QPushButton* button, const QColor& colour);

// A label; with autoSize it takes the size of its text (so it can also measure a text).
QLabel* makeLabel(QWidget* parent, const QString& caption, const QRect& tw, const FontSpec& font = {},
                  bool autoSize = false);
void autoSizeLabel(QLabel* label);
void setTextColour(QWidget* w, const QColor& colour);
void setBackColour(QWidget* w, const QColor& colour);
QColor textColour(const QWidget* w);
QColor backColour(const QWidget* w);

// Lets the keyboard use a control that the mouse uses by clicking it, such as a picture or
// a word: Tab reaches it, its window's focus ring shows that it has the focus, and Space or Enter
// on it count as a click (isKeyClick). A mouse click still leaves the focus where it was.
void makeKeyboardClickable(QWidget* control);
// Space or Enter pressed while `control`, made keyboard-clickable, has the focus; a key held
// down and repeating counts once.
bool isKeyClick(const QObject* control, const QEvent* event);

// A plain panel (picture box) holding other controls and optionally a picture.
QWidget* makePanel(QWidget* parent, const QRect& tw, const QColor& colour);

// Controls of one kind and name, addressed by an index that need not be contiguous.
template <class Control>
class ControlArray {
public:
    Control* operator[](int index) const { return controls_.at(index); }
    Control*& slot(int index) { return controls_[index]; }
    bool contains(int index) const { return controls_.count(index) != 0; }
    // The index of `object` in the array, or -1 when it is none of its controls.
    int indexOf(const QObject* object) const
    {
        for (const auto& [index, control] : controls_)
            if (control == object)
                return index;
        return -1;
    }
    // The index of the control that `event` clicks, by the mouse or (made keyboard-clickable)
    // by Space or Enter; -1 when it is no such click on one of the array's controls.
    int clickedBy(const QObject* watched, const QEvent* event) const
    {
        const bool click = event->type() == QEvent::MouseButtonRelease || isKeyClick(watched, event);
        return click ? indexOf(watched) : -1;
    }
    auto begin() const { return controls_.begin(); }
    auto end() const { return controls_.end(); }
    int size() const { return static_cast<int>(controls_.size()); }

private:
    std::map<int, Control*> controls_;
};

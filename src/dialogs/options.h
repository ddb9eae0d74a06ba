#pragma once

#include "shell/app_form.h"
#include "toolkit/clock.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// Explains that the letter case only changes the on-screen keyboard.
class NoteForm : public AppForm {
    Q_OBJECT
public:
    explicit NoteForm(App& app);

    QLabel* Label1;
    QPushButton* Command1;
};

// "Alternative": the settings of the game that is open, filled from AppState on every opening.
// It only stores them; the screens act on the new options.
class Options : public AppForm {
    Q_OBJECT
public:
    explicit Options(App& app);

    // Shows the options of the current game modally; true when "OK" stored them.
    bool ask();

    // The scroll bar's value v stands for a picture interval of sum - v milliseconds, so that
    // the right end is the fastest.
    static constexpr int speedScaleSum = 3500;

    QGroupBox* Frame1;  // level
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QGroupBox* Frame2;  // speed
    QLabel* Label1;
    QLabel* Label2;
    QScrollBar* HScroll1;
    QWidget* Picture2;  // used words
    QRadioButton* Option4;
    QRadioButton* Option5;
    QWidget* Picture1;  // letter case
    QRadioButton* Option6;
    QRadioButton* Option7;
    QPushButton* Command3;  // "Note"
    QCheckBox* Check3;
    QPushButton* Command1;  // "OK"
    QPushButton* Command2;  // "Cancel"
    Timer Timer1;

private:
    void prepareTick();
    void okClicked();
    void noteClicked();

    bool confirmed_ = false;
};

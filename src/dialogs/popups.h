#pragma once

#include "shell/app_form.h"

class QLabel;
class QPushButton;

// The three result pop-ups: two centred text lines and one button. The game writes the texts
// (and, where it says so, the colours and the place) and shows the window modally; the
// window centres itself once, when it is built, and afterwards stays where its callers put it.
class Popup : public AppForm {
    Q_OBJECT
public:
    struct Layout {
        int widthTw;
        int heightTw;
        QRect label1;
        QRect label2;
        QString label2Caption;
        QString buttonCaption;
        QRect button;
    };

    Popup(App& app, const Layout& layout);

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command1;

protected:
    // The button's click; the plain pop-ups just hide.
    virtual void buttonClicked() { hide(); }
};

// The end of a game, in every game.
class WinGame : public Popup {
    Q_OBJECT
public:
    explicit WinGame(App& app);
};

// A claimed pot in Fastfinger; after "Continua" Fastfinger starts its next round.
class WinPoints : public Popup {
    Q_OBJECT
public:
    explicit WinPoints(App& app);

protected:
    void buttonClicked() override;
    // The detail line takes the width of its text and stays in the middle of the window.
    void showEvent(QShowEvent* event) override;
};

// The outcome of a turn in Matchmaker.
class MemMatch : public Popup {
    Q_OBJECT
public:
    explicit MemMatch(App& app);
};

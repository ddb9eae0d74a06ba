#pragma once

#include "app_form.h"

#include "toolkit/clock.h"
#include "toolkit/controls.h"

class QLabel;

// The main menu: seven game buttons, help, music and exit, under a cover of four quarters
// that opens from the middle a few seconds after start-up.
class MenuForm : public AppForm {
    Q_OBJECT
public:
    explicit MenuForm(App& app);

    // The pictures the menu reads when it is built, in the order it reads them, by file name in
    // the pictures folder: the background, then the cover's four quarters.
    static QStringList pictureFiles();

    QWidget* Background;
    QLabel* menuPicture;
    ControlArray<QPushButton> SelectGame;
    QPushButton* Command1;  // "Uscita"
    QPushButton* Command4;  // "Note"
    QPushButton* Command9;  // "Musica"
    ControlArray<QWidget> Quarter;
    ControlArray<QLabel> Picture1;  // the cover picture of each quarter (0 draws in its quarter)
    Timer Timer1;
    Timer Timer2;
    Timer MusicTimer;

    // Every quarter at its full size, so that together they cover the window.
    void prepareCover();
    // Back from a game: the music starts again 20 ms later if it was on.
    void restartMusicIfOn();

protected:
    void unload() override;

private:
    void timer1Tick();
    void coverTick();
    void musicTick();
    void selectGame(int index);
    void musicClicked();
    void notesClicked();
    void exitClicked();
};

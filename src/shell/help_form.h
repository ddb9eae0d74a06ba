#pragma once

#include "app_form.h"

#include "toolkit/clock.h"

#include <QStringList>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;

// The help viewer: thirteen pages of English text, opened on the page of the current game.
class HelpForm : public AppForm {
    Q_OBJECT
public:
    explicit HelpForm(App& app);

    static constexpr int pageCount = 13;
    static constexpr int soundEffectsPage = 8;
    static constexpr int aboutPage = 12;

    QMenuBar* menuBar;
    QMenu* helpTopicsMenu;
    QMenu* soundEffectsMenu;
    QAction* soundEffectsItem;
    QWidget* Picture1;
    QLabel* pageText;
    // Holds the page's text; it scrolls only when a page is too long even in the smallest
    // letters, as the About page may be with many credits.
    QScrollArea* pageArea;
    QPushButton* ComBack;
    QPushButton* ComNext;
    QPushButton* ComClose;
    QLabel* HyperLabel;
    Timer Timer1;
    Timer Timer2;

    int helpPage = 0;

    // Opens modally on the page of the current game.
    void open();

    void showPage(int page);
    // The lines of a page as printed; the About page adds the credits from the program folder.
    QStringList pageLines(int page) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitPageText();
    void openTick();
    void linkClicked();
    void linkTick();
    void toggleSoundEffects();

    bool eventFilter(QObject* watched, QEvent* event) override;
};

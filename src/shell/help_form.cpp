#include "help_form.h"

#include "app.h"
#include "controls.h"
#include "help_pages.h"
#include "twips.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QUrl>

namespace {

const QColor buttonColour(0x00, 0xC0, 0xC0);
const QColor linkColour(0x00, 0x00, 0xFF);
const QColor linkVisitedColour(0x80, 0x80, 0x00);
constexpr int maxCreditLines = 5;

}  // namespace

HelpForm::HelpForm(App& app)
    : Form(app, Kind::Dialog, QStringLiteral("Note"), 7650, 5280, Qt::white),
      Timer1(app.clock, 20, [this] { openTick(); }),
      Timer2(app.clock, 20, [this] { linkTick(); })
{
    menuBar = new QMenuBar(this);
    helpTopicsMenu = menuBar->addMenu(QStringLiteral("Help Topics"));
    const std::pair<const char*, int> topics[] = {
        {"General", 0},        {nullptr, 0},
        {"Fastfinger", 1},     {"Matchmaker", 2},
        {"Three in a Row", 3}, {"Guess What!", 4},
        {nullptr, 0},          {"Millionaire", 5},
        {"Hangman", 6},        {"Jigsaw", 7},
        {nullptr, 0},          {"Creating files", 9},
        {nullptr, 0},          {"About Rerozivevo", aboutPage},
    };
    for (const auto& [caption, page] : topics) {
        if (!caption) {
            helpTopicsMenu->addSeparator();
            continue;
        }
        helpTopicsMenu->addAction(QString::fromLatin1(caption), this, [this, p = page] { showPage(p); });
    }
    soundEffectsMenu = menuBar->addMenu(QStringLiteral("Sound Effects"));
    soundEffectsItem = soundEffectsMenu->addAction(QStringLiteral("Sound Effects"));
    soundEffectsItem->setCheckable(true);
    soundEffectsItem->setChecked(true);
    connect(soundEffectsItem, &QAction::triggered, this, &HelpForm::toggleSoundEffects);
    // Opening the menu shows the page that explains it.
    connect(soundEffectsMenu, &QMenu::aboutToShow, this, [this] { showPage(soundEffectsPage); });

    const int menuHeightTw = menuBar->sizeHint().height() * twips::perPixel;
    twips::setRect(menuBar, {0, 0, 7650, menuHeightTw});
    twips::resize(this, 7650, 5280 + menuHeightTw);
    setFixedSize(size());
    centreOnScreen();

    Picture1 = makePanel(this, {120, 120 + menuHeightTw, 7485, 5175}, Qt::white);
    pageText = makeLabel(Picture1, {}, {0, 0, 7485, 4000});
    pageText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ComBack = makeButton(Picture1, QStringLiteral("Back"), {840, 4080, 1455, 615}, buttonColour);
    ComNext = makeButton(Picture1, QStringLiteral("Next"), {3000, 4080, 1455, 615}, buttonColour);
    ComClose = makeButton(Picture1, QStringLiteral("Close"), {5160, 4080, 1455, 615}, buttonColour);
    connect(ComBack, &QPushButton::clicked, this, [this] { showPage(helpPage - 1); });
    connect(ComNext, &QPushButton::clicked, this, [this] { showPage(helpPage + 1); });
    connect(ComClose, &QPushButton::clicked, this, &QWidget::hide);

    HyperLabel =
        makeLabel(Picture1, QStringLiteral("Read me: how to play, credits"), {0, 3360, 4455, 495}, {.underline = true});
    setTextColour(HyperLabel, linkColour);
    HyperLabel->setCursor(Qt::PointingHandCursor);
    HyperLabel->setToolTip(QStringLiteral(" Opens the program's README "));
    HyperLabel->installEventFilter(this);
    HyperLabel->hide();
}

void HelpForm::openTick()
{
    Timer1.stop();
    helpPage = app().state.currentGame;
    ComBack->setEnabled(helpPage != 0);
    ComNext->setEnabled(true);
    ComNext->setFocus();
    showPage(helpPage);
}

void HelpForm::showPage(int page)
{
    helpPage = qBound(0, page, pageCount - 1);
    HyperLabel->hide();
    ComBack->setEnabled(helpPage != 0);
    ComNext->setEnabled(helpPage != aboutPage);
    if (helpPage == aboutPage)
        HyperLabel->show();
    pageText->setText(pageLines(helpPage).join(QLatin1Char('\n')));
}

QStringList HelpForm::pageLines(int page) const
{
    QStringList lines = helpPageText(page);
    if (page == aboutPage) {
        QFile credits(app().state.appFolder + QStringLiteral("CREDITS.md"));
        if (credits.open(QIODevice::ReadOnly | QIODevice::Text))
            lines << creditLines(QString::fromUtf8(credits.read(64 * 1024))).mid(0, maxCreditLines);
    }
    return lines;
}

void HelpForm::toggleSoundEffects()
{
    AppState& state = app().state;
    state.soundEffects = !state.soundEffects;
    soundEffectsItem->setChecked(state.soundEffects);
}

bool HelpForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == HyperLabel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        linkClicked();
        return true;
    }
    return Form::eventFilter(watched, event);
}

void HelpForm::linkClicked()
{
    setTextColour(HyperLabel, linkVisitedColour);
    setPointer(Pointer::Hourglass);
    HyperLabel->setCursor(Qt::WaitCursor);
    Timer2.start();
}

void HelpForm::linkTick()
{
    Timer2.stop();
    app().urls.open(QUrl::fromLocalFile(app().state.appFolder + QStringLiteral("README.md")));
    setPointer(Pointer::Normal);
    HyperLabel->setCursor(Qt::PointingHandCursor);
}

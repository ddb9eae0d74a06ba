#include "help_form.h"

#include "game_catalogue.h"
#include "help_pages.h"
#include "readme_viewer.h"
#include "ui.h"

#include "toolkit/controls.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QtMath>

#include <algorithm>

namespace {

const QColor linkColour(0x00, 0x00, 0xFF);
const QColor linkVisitedColour(0x80, 0x80, 0x00);
constexpr double pagePoints = 12;

}  // namespace

HelpForm::HelpForm(App& app)
    : AppForm(app, Kind::Dialog, QStringLiteral("Note"), 7650, 5280, Qt::white),
      Timer1(app.clock, 20, [this] { openTick(); }),
      Timer2(app.clock, 20, [this] { linkTick(); })
{
    menuBar = new QMenuBar(this);
    // Alt with the underlined letter opens a menu from the keyboard.
    helpTopicsMenu = menuBar->addMenu(tr("&Help Topics"));
    const auto addTopic = [this](const QString& caption, int page) {
        helpTopicsMenu->addAction(caption, this, [this, page] { showPage(page); });
    };
    addTopic(tr("General"), 0);
    // The topic games, then the one-player games, each group in menu order.
    for (bool topicGames : {true, false}) {
        helpTopicsMenu->addSeparator();
        for (const GameInfo& game : gameCatalogue())
            if (game.topicGame == topicGames)
                addTopic(QString::fromUtf8(game.title), game.helpPage);
    }
    helpTopicsMenu->addSeparator();
    addTopic(tr("Creating files"), 9);
    helpTopicsMenu->addSeparator();
    addTopic(tr("About Rerozivevo"), aboutPage);
    soundEffectsMenu = menuBar->addMenu(tr("&Sound Effects"));
    soundEffectsItem = soundEffectsMenu->addAction(tr("Sound Effects"));
    soundEffectsItem->setCheckable(true);
    soundEffectsItem->setChecked(true);
    connect(soundEffectsItem, &QAction::triggered, this, &HelpForm::toggleSoundEffects);
    // Opening the menu shows the page that explains it.
    connect(soundEffectsMenu, &QMenu::aboutToShow, this, [this] { showPage(soundEffectsPage); });

    const int menuHeightTw = twips::sizeOf(this, menuBar->sizeHint()).height();
    twips::setRect(menuBar, {0, 0, 7650, menuHeightTw});
    twips::resize(this, 7650, 5280 + menuHeightTw);
    setFixedSize(size());
    centreOnScreen();

    Picture1 = makePanel(this, {120, 120 + menuHeightTw, 7485, 5175}, Qt::white);
    pageArea = new QScrollArea(Picture1);
    pageArea->setFrameShape(QFrame::NoFrame);
    pageArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageArea->viewport()->setAutoFillBackground(false);
    pageArea->verticalScrollBar()->setAccessibleName(tr("Page"));
    // Made inside the help, so that its font is known as the design's and grows with the
    // help's scale like every other control's.
    pageText = makeLabel(pageArea, {}, {0, 0, 7485, 4000}, {.points = pagePoints});
    pageText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pageText->setWordWrap(true);
    pageArea->setWidget(pageText);
    pageText->setAutoFillBackground(false);

    ComBack = makeButton(Picture1, tr("Back"), {840, 4080, 1455, 615}, ui::buttonColour);
    ComNext = makeButton(Picture1, tr("Next"), {3000, 4080, 1455, 615}, ui::buttonColour);
    ComClose = makeButton(Picture1, tr("Close"), {5160, 4080, 1455, 615}, ui::buttonColour);
    connect(ComBack, &QPushButton::clicked, this, [this] { showPage(helpPage - 1); });
    connect(ComNext, &QPushButton::clicked, this, [this] { showPage(helpPage + 1); });
    connect(ComClose, &QPushButton::clicked, this, &QWidget::hide);

    HyperLabel = makeLabel(Picture1, tr("Read me: how to play, credits"), {0, 3360, 4455, 495}, {.underline = true});
    setTextColour(HyperLabel, linkColour);
    HyperLabel->setCursor(Qt::PointingHandCursor);
    HyperLabel->setToolTip(tr(" Opens the program's README "));
    HyperLabel->installEventFilter(this);
    makeKeyboardClickable(HyperLabel);
    HyperLabel->hide();
}

void HelpForm::open()
{
    showModalAfter(Timer1);
}

void HelpForm::showEvent(QShowEvent* event)
{
    // The menu bar's margins do not grow with its font: at a scale other than the one its
    // height was measured at, it keeps the height its titles need, or Qt folds them away
    // behind a "»" button. The page's top margin leaves it the room.
    const int needed = menuBar->sizeHint().height();
    if (menuBar->height() < needed)
        menuBar->resize(menuBar->width(), needed);
    AppForm::showEvent(event);
}

void HelpForm::openTick()
{
    Timer1.stop();
    helpPage = gameInfo(app().state.currentGame).helpPage;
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
    fitPageText();
}

void HelpForm::fitPageText()
{
    // The text ends above the link on the About page and above the buttons on the others, and
    // keeps the pages' size. Lines too long for the page wrap; a page still too long scrolls
    // by whole lines in an area a whole number of lines high, so that no line is ever cut in
    // half at its foot.
    const int bottom = helpPage == aboutPage ? twips::top(HyperLabel) : twips::top(ComBack);
    twips::setRect(pageArea, {0, 0, twips::width(Picture1), bottom});
    // The label sets its lines on whole pixels, each the font's line spacing rounded up.
    const int line = qCeil(QFontMetricsF(pageText->font()).lineSpacing());
    const bool scrolls = pageText->heightForWidth(pageArea->width()) > pageArea->height();
    pageArea->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (scrolls)
        pageArea->resize(pageArea->width(), pageArea->height() / line * line);
    const int width = pageArea->viewport()->width();
    pageText->resize(width, std::max(pageText->heightForWidth(width), pageArea->viewport()->height()));
    pageArea->verticalScrollBar()->setSingleStep(line);
    pageArea->setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::NoFocus);
    pageArea->verticalScrollBar()->setValue(0);
}

QStringList HelpForm::pageLines(int page) const
{
    QStringList lines = helpPageText(page);
    if (page == aboutPage) {
        QFile credits(app().state.appFolder + QStringLiteral("CREDITS.md"));
        if (credits.open(QIODevice::ReadOnly | QIODevice::Text))
            lines << creditLines(QString::fromUtf8(credits.read(64 * 1024)));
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
    if (watched == HyperLabel && ((event->type() == QEvent::MouseButtonRelease &&
                                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) ||
                                  isKeyClick(watched, event))) {
        linkClicked();
        return true;
    }
    return AppForm::eventFilter(watched, event);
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
    const QString readme = app().state.appFolder + QStringLiteral("README.md");
    // With nothing on the desktop to open it, the program shows the file itself; the desktop
    // may say so after the help has been closed.
    App& program = app();
    app().urls.open(QUrl::fromLocalFile(readme), [&program, readme] { program.form<ReadmeViewer>().open(readme); });
    setPointer(Pointer::Normal);
    HyperLabel->setCursor(Qt::PointingHandCursor);
}

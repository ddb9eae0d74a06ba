/*
 * Shows the topic chooser, a 16 by 5 grid of title labels. A click or Space selects a title; a
 * double click, OK or Enter loads it; Cancel leaves. open() shows the dialog modally and then
 * reads the outcome from the app's shared state: topicCancelled for Cancel, otherwise whether a
 * first word was loaded. Timer1's tick stops the timer and restores the highlight of the last
 * topic. The selection lives in selectedIndex and the label colours, and choose loads either a
 * built-in topic by its title or a user file picked through the file dialog.
 */
#include "get_words.h"

#include "topic_loader.h"

#include "shell/ui.h"
#include "toolkit/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const QColor normalText(0x00, 0x00, 0x00);
const QColor selectedText(0x00, 0x00, 0xC0);

// Column left edges in twips; rows begin at firstRowTop and step down by rowStep, so row 3's top
// is 120 + 3 × 360 = 1200.
constexpr int columnLefts[5] = {120, 2880, 5040, 7680, 10440};
constexpr int firstRowTop = 120;
constexpr int rowStep = 360;
constexpr int titleHeight = 375;

// The index of the title in each place of the grid, row by row.
constexpr int grid[16][5] = {
    {48, 14, 18, 12, 64}, {58, 51, 19, 66, 22}, {59, 70, 78, 55, 62}, {60, 63, 71, 44, 41},
    {0, 32, 72, 45, 23},  {6, 69, 52, 46, 73},  {56, 34, 67, 38, 74}, {35, 5, 39, 47, 75},
    {24, 65, 40, 36, 68}, {33, 16, 61, 20, 76}, {28, 27, 7, 21, 3},   {29, 1, 8, 26, 4},
    {30, 2, 9, 37, 53},   {31, 49, 77, 13, 10}, {54, 15, 57, 42, 11}, {25, 17, 50, 43, 79},
};

// Indexed by topic number, the same number grid holds and FileTitle uses as its key.
const char* const titles[80] = {
    "Gli animali domestici",
    "La frutta (1)",
    "La frutta (2)",
    "La verdura (1)",
    "La verdura (2)",
    "La fattoria",
    "Gli animali giovani",
    "I numeri 1-9",
    "I numeri 10-18",
    "I numeri 20-100",
    "Lo zoo (1)",
    "Lo zoo (2)",
    "I paesi",
    "La tavola",
    "I colori",
    "Gli indumenti (1)",
    "Le forme",
    "Gli indumenti (2)",
    "Gli indumenti (3)",
    "Gli indumenti (4)",
    "Lo Sport (1)",
    "Lo Sport (2)",
    "Il trasporto",
    "I veicoli",
    "Le bevande",
    "Il cibo",
    "Lo Spuntino",
    "I mobili",
    "La casa (dentro)",
    "La casa (fuori)",
    "La casa (gli utensili 1)",
    "La casa (gli utensili 2)",
    "La cucina",
    "La camera da bagno",
    "La famiglia",
    "Gli arnesi",
    "La scuola",
    "La stanza dei bambini",
    "Le professioni (4)",
    "La musica (gruppo)",
    "La musica (orchestra)",
    "L'ufficio",
    "Il Tempo Libero (1)",
    "Il Tempo Libero (2)",
    "Le professioni (1)",
    "Le professioni (2)",
    "Le professioni (3)",
    "Le professioni (5)",
    "Gli accessori",
    "Il giardino",
    "Il Paesaggio",
    "Il computer",
    "Le materie di scuola",
    "Viaggiare",
    "Che tempo fa?",
    "I posti",
    "L'anno",
    "L'orrore",
    "Aggettivi (1)",
    "Aggettivi (2)",
    "Aggettivi (3)",
    "I negozi",
    "Gli Uccelli",
    "Il corpo",
    "La testa",
    "I fiori",
    "Le posizioni",
    "I mesi",
    "I verbi (a casa)",
    "Le Direzioni",
    "I contenitori",
    "La macchina",
    "Le malattie",
    "I verbi (1)",
    "I verbi (2)",
    "I verbi (3)",
    "I verbi (giocare)",
    "L'orario",
    "l'Italia",
    "Altri",
};

}  // namespace

const QStringList& topicTitles()
{
    // Built once, on the first call, from the Latin-1 table; every later call returns the same
    // list.
    static const QStringList list = [] {
        QStringList all;
        for (const char* title : titles)
            all << QString::fromLatin1(title);
        return all;
    }();
    return list;
}

QString topicTitle(int index)
{
    // value gives an empty string for an index outside the list instead of failing.
    return topicTitles().value(index);
}

QString wordFilePathFromChosen(const QString& chosen)
{
    // indexOf gives -1 when there is no ".txt", which keeps three characters
    return chosen.left(chosen.indexOf(QStringLiteral(".txt")) + 4);
}

GetWords::GetWords(App& app)
    : AppForm(app, Kind::Dialog, QStringLiteral("I temi"), 12555, 6945, ui::dialogColour),
      Timer1(app.clock, 20, [this] { timer1Tick(); })
{
    const FontSpec titleFont{.points = 12, .bold = true};
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 5; ++column) {
            const int index = grid[row][column];
            QLabel* label =
                makeLabel(this, topicTitle(index), {columnLefts[column], firstRowTop + rowStep * row, 0, titleHeight},
                          titleFont, true);
            // The width makeLabel produced is kept; only the height is set to the common
            // titleHeight.
            twips::resize(label, twips::width(label), titleHeight);
            setTextColour(label, normalText);
            // rz_index marks the label as a title for eventFilter and carries its topic number.
            label->setProperty("rz_index", index);
            label->installEventFilter(this);
            makeKeyboardClickable(label);
            // FileTitle is keyed by topic number, not by place in the grid.
            FileTitle.slot(index) = label;
        }
    }

    const FontSpec buttonFont{.points = 12};
    Command1 = makeButton(this, QStringLiteral("OK"), {3840, 6120, 1335, 495}, ui::buttonColour, buttonFont);
    Command2 = makeButton(this, QStringLiteral("Cancel"), {7680, 6120, 1335, 495}, ui::buttonColour, buttonFont);
    connect(Command1, &QPushButton::clicked, this, &GetWords::okClicked);
    connect(Command2, &QPushButton::clicked, this, &GetWords::cancelClicked);
}

bool GetWords::eventFilter(QObject* watched, QEvent* event)
{
    // Watched objects without rz_index are not titles and get Form's filtering.
    const QVariant index = watched->property("rz_index");
    if (!index.isValid())
        return Form::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press clears the double-click mark, so the release of a fresh press can count as a
            // click; the label never sees the press.
            releaseEndsDoubleClick_ = false;
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A click is a left-button release inside the label that does not end a double click;
            // for example, releasing after dragging off the label selects nothing.
            const bool click = mouse->button() == Qt::LeftButton && !releaseEndsDoubleClick_ &&
                               static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
            releaseEndsDoubleClick_ = false;
            if (click)
                titleClicked(index.toInt());
            return true;
        }
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                // The double click itself chooses; the mark keeps its release from counting as one
                // more click.
                releaseEndsDoubleClick_ = true;
                choose(index.toInt());
            }
            return true;
        case QEvent::KeyPress:
            // Space is the click that selects; Enter goes on to the window, which chooses.
            if (isKeyClick(watched, event) && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
                titleClicked(index.toInt());
                return true;
            }
            return Form::eventFilter(watched, event);
        default:
            return Form::eventFilter(watched, event);
    }
}

bool GetWords::focusNextPrevChild(bool next)
{
    // Tab runs down each column and then across, then to OK and Cancel. For example, from the last
    // title of the first column it goes to the top of the second.
    QList<QWidget*> order;
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 16; ++row)
            order << FileTitle[grid[row][column]];
    order << Command1 << Command2;
    const auto n = order.size();
    qsizetype at = order.indexOf(focusWidget());
    // With the focus outside the list, Tab starts at the first entry and Shift+Tab at the last.
    if (at < 0)
        at = next ? -1 : n;
    for (qsizetype step = 1; step <= n; ++step) {
        // Wraps both ways; the double modulo keeps a backward step in range, for example from 0
        // with 82 entries: (-1 % 82 + 82) % 82 = 81.
        QWidget* w = order[((at + (next ? step : -step)) % n + n) % n];
        // Skips disabled, hidden or non-Tab controls, such as OK before any title is selected.
        if (w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void GetWords::clearHighlight()
{
    for (auto& [index, label] : FileTitle)
        setTextColour(label, normalText);
}

GetWords::Result GetWords::open()
{
    AppState& state = app().state;
    // Cleared before showing, so only a Cancel during this showing reports Cancelled.
    state.topicCancelled = false;
    showModalAfter(Timer1);
    if (state.topicCancelled)
        return Result::Cancelled;
    // Without Cancel, an empty first word reads as a failed load.
    return state.words[0].isEmpty() ? Result::Failed : Result::Loaded;
}

void GetWords::timer1Tick()
{
    Timer1.stop();
    clearHighlight();
    const int last = app().state.lastTopicIndex;
    // A last topic of -1 (set when a user file is chosen) or one not among the titles leaves
    // nothing selected: OK is disabled and the focus goes to Cancel.
    if (last < 0 || !FileTitle.contains(last)) {
        selectedIndex = -1;
        Command1->setEnabled(false);
        Command2->setFocus();
    } else {
        selectedIndex = last;
        setTextColour(FileTitle[last], selectedText);
        Command1->setEnabled(true);
    }
}

void GetWords::titleClicked(int index)
{
    clearHighlight();
    setTextColour(FileTitle[index], selectedText);
    selectedIndex = index;
    Command1->setEnabled(true);
}

void GetWords::choose(int index)
{
    AppState& state = app().state;
    state.setupCancelled = false;
    // The other-file entry forgets the last topic; cancelling the file dialog returns with this
    // dialog still showing.
    if (index == otherFileIndex) {
        state.lastTopicIndex = -1;
        const std::optional<QString> chosen =
            app().files.open(this, QStringLiteral("Open"), QStringLiteral("Text Files (*.txt)"), state.appFolder);
        if (!chosen)
            return;
        state.wordFilePath = wordFilePathFromChosen(*chosen);
        loadUserFile(app(), this);
    } else {
        state.topicTitle = FileTitle[index]->text();
        state.lastTopicIndex = index;
        loadTopic(app(), this);
    }
    // The dialog hides only after loading has run, so the state holds the load's result by then.
    hide();
}

void GetWords::okClicked()
{
    // OK does nothing until a title is selected.
    if (selectedIndex >= 0)
        choose(selectedIndex);
}

void GetWords::enterPressed()
{
    okClicked();
}

void GetWords::cancelClicked()
{
    // Cancel leaves the words and the last topic as they were; only the flag tells open() to
    // report Cancelled.
    app().state.topicCancelled = true;
    hide();
}

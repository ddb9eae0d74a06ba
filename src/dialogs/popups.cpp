/*
 * Builds the result pop-ups on one Popup base: each gets two centred labels and one button, placed
 * from a Layout given in twips. WinGame and MemMatch differ only in sizes and captions, while
 * WinPoints also changes what the button does and where the second label sits. The button calls
 * the virtual buttonClicked, which by default only hides the window.
 */
#include "popups.h"

#include "shell/ui.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

const FontSpec popupFont{.points = 14.25};

}  // namespace

Popup::Popup(App& app, const Layout& layout)
    : AppForm(app, Kind::ToolDialog, QStringLiteral("Rerozivevo"), layout.widthTw, layout.heightTw, ui::dialogColour)
{
    Label1 = makeLabel(this, QStringLiteral("Label1"), layout.label1, popupFont);
    Label2 = makeLabel(this, layout.label2Caption, layout.label2, popupFont);
    for (QLabel* label : {Label1, Label2})
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Command1 = makeButton(this, layout.buttonCaption, layout.button, ui::buttonColour, popupFont);
    // The lambda calls buttonClicked at click time, so the override of the subclass runs, such as
    // WinPoints clearing inputAllowed.
    connect(Command1, &QPushButton::clicked, this, [this] { buttonClicked(); });
}

WinGame::WinGame(App& app)
    : Popup(app, {.widthTw = 3945,
                  .heightTw = 2340,
                  .label1 = {0, 240, 3975, 375},
                  .label2 = {0, 840, 3975, 615},
                  .label2Caption = QStringLiteral("Label2"),
                  .buttonCaption = QStringLiteral("OK"),
                  .button = {1320, 1560, 1455, 615}})
{
}

WinPoints::WinPoints(App& app)
    : Popup(app, {.widthTw = 3615,
                  .heightTw = 2085,
                  .label1 = {0, 120, 3615, 375},
                  .label2 = {1365, 600, 885, 390},
                  .label2Caption = QStringLiteral("Label2"),
                  .buttonCaption = QStringLiteral("Continua"),
                  .button = {960, 1200, 1695, 615}})
{
}

void WinPoints::buttonClicked()
{
    // Fastfinger starts its next round once the pop-up has gone.
    app().state.inputAllowed = false;
    hide();
}

void WinPoints::showEvent(QShowEvent* event)
{
    autoSizeLabel(Label2);
    // Label2 is fitted to its text on each showing, then its left edge is set to half the spare
    // width, e.g. 3615 - 885 = 2730 twips gives 1365, the place its Layout starts it at; its top
    // stays.
    twips::move(Label2, twips::halfToEven(twips::width(this) - twips::width(Label2)), twips::top(Label2));
    Popup::showEvent(event);
}

MemMatch::MemMatch(App& app)
    : Popup(app, {.widthTw = 3555,
                  .heightTw = 1935,
                  .label1 = {0, 120, 3615, 375},
                  .label2 = {0, 600, 3615, 375},
                  .label2Caption = QStringLiteral("Have another go !"),
                  .buttonCaption = QStringLiteral("Continua"),
                  .button = {1080, 1200, 1455, 615}})
{
}

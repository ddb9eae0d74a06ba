#include "fonts.h"

#include "twips.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

namespace {

constexpr const char* designProperty = "rz_design_font";
constexpr const char* shownProperty = "rz_shown_font";

// Set while the fonts of a window are scaled anew: a window's new font reaches its controls,
// and what they then report is no font the screen gave them.
bool rescaling = false;

QFont atScale(const QFont& design, double factor)
{
    QFont font = design;
    if (factor == 1.0)
        return font;
    if (design.pointSizeF() > 0)
        font.setPointSizeF(design.pointSizeF() * factor);
    else if (design.pixelSize() > 0)
        font.setPixelSize(qRound(design.pixelSize() * factor));
    return font;
}

void show(QWidget* w, const QFont& design)
{
    const QFont font = atScale(design, twips::scaleOf(w).factor);
    w->setProperty(designProperty, design);
    w->setProperty(shownProperty, font);
    if (w->font() != font)
        w->setFont(font);
}

// Tool tips are Qt's own windows, one at a time: each takes the scale of the window it
// explains as it comes up, so that a tip over a grown screen grows alike.
void scaleToolTipFor(const QWidget* w)
{
    static const QFont desktopTipFont = QToolTip::font();
    const QFont font = atScale(desktopTipFont, twips::scaleOf(w).factor);
    if (QToolTip::font() == font)
        return;
    QToolTip::setFont(font);
    // A tip still up (going from one control to the next) is reused as it is.
    for (QWidget* tip : QApplication::topLevelWidgets()) {
        if (tip->inherits("QTipLabel"))
            tip->setFont(font);
    }
}

// A control given a font of its own, at the design size: keep that and show it at scale.
class DesignFontWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            scaleToolTipFor(static_cast<QWidget*>(watched));
            return false;
        }
        if (event->type() != QEvent::FontChange || rescaling || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() || !w->testAttribute(Qt::WA_SetFont))
            return false;
        const QVariant shown = w->property(shownProperty);
        if (!shown.isValid() || shown.value<QFont>() != w->font())
            show(w, w->font());
        return false;
    }
};

}  // namespace

void watchDesignFonts()
{
    static DesignFontWatch* watch = nullptr;
    if (watch)
        return;
    watch = new DesignFontWatch;
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
}

QFont designFont(const QWidget* w)
{
    const QVariant design = w->property(designProperty);
    return design.isValid() ? design.value<QFont>() : w->font();
}

void rescaleFonts(QWidget* window)
{
    rescaling = true;
    // The window's own font reaches the controls that were given none.
    show(window, designFont(window));
    const auto controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (!control->isWindow() && control->window() == window && control->testAttribute(Qt::WA_SetFont))
            show(control, designFont(control));
    }
    rescaling = false;
}

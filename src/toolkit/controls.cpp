/*
 * Helpers that create buttons, labels and panels with their place and size given in twips, set
 * fonts and colours, and mark the controls that a key press should click. A button's colour lives
 * in a style sheet, so it is also kept as the property rz_colour, which backColour reads before
 * falling back to the palette.
 */
#include "controls.h"

#include "twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

QFont makeFont(const FontSpec& spec)
{
    QFont font(spec.family);
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

void setButtonColour(QPushButton* button, const QColor& colour)
{
    // A style sheet gives a flat face in the colour on every platform style.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: #000000;"
                                         " border: 1px solid #404040; }"
                                         "QPushButton:pressed { border: 2px inset #404040; }"
                                         "QPushButton:disabled { color: #808080; }")
                              .arg(colour.name()));
    // backColour returns this property in preference to the palette.
    button->setProperty("rz_colour", colour);
}

QPushButton* makeButton(QWidget* parent, const QString& caption, const QRect& tw, const QColor& colour,
                        const FontSpec& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setFont(makeFont(font));
    setButtonColour(button, colour);
    twips::setRect(button, tw);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& caption, const QRect& tw, const FontSpec& font, bool autoSize)
{
    auto* label = new QLabel(caption, parent);
    label->setFont(makeFont(font));
    // Captions are shown as written and never read as rich text.
    label->setTextFormat(Qt::PlainText);
    twips::setRect(label, tw);
    if (autoSize)
        autoSizeLabel(label);
    return label;
}

void autoSizeLabel(QLabel* label)
{
    const QRect before = twips::rect(label);
    label->adjustSize();
    // adjustSize measures in pixels; the size goes back to twips, and the top-left stays where it
    // was.
    twips::setRect(label, QRect(before.topLeft(), twips::sizeOf(label, label->size())));
}

void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
}

void setBackColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    // Without this, a plain QWidget does not paint its palette's Window colour.
    w->setAutoFillBackground(true);
}

QColor textColour(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

QColor backColour(const QWidget* w)
{
    const QVariant buttonColour = w->property("rz_colour");
    if (buttonColour.isValid())
        return buttonColour.value<QColor>();
    return w->palette().color(QPalette::Window);
}

QWidget* makePanel(QWidget* parent, const QRect& tw, const QColor& colour)
{
    auto* panel = new QWidget(parent);
    setBackColour(panel, colour);
    twips::setRect(panel, tw);
    return panel;
}

namespace {

constexpr char keyboardClickable[] = "rz_keyboardClickable";

}  // namespace

void makeKeyboardClickable(QWidget* control)
{
    // Tab reaches the control, but a mouse click does not give it focus.
    control->setFocusPolicy(Qt::TabFocus);
    control->setProperty(keyboardClickable, true);
}

bool isKeyClick(const QObject* control, const QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !control->property(keyboardClickable).toBool())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // A held key repeats without clicking again. Any modifier except the keypad one, which keypad
    // Enter carries, keeps the press from being a click.
    if (key->isAutoRepeat() || key->modifiers() & ~Qt::KeypadModifier)
        return false;
    // Space, Return and keypad Enter click.
    return key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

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
                                         "QPushButton:disabled { color: #808080; }"
                                         "QPushButton:focus { border: 1px dotted #000000; }")
                              .arg(colour.name()));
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
    twips::setRect(label,
                   QRect(before.topLeft(), QSize(label->width() * twips::perPixel, label->height() * twips::perPixel)));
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

// The ring around a keyboard-clickable control that has the focus: a white band with a dark
// dashed line on it, seen on any background. It lies over the control's neighbours and lets
// clicks through to them.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* control) : QWidget(control->parentWidget()), control_(control)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::FocusIn:
                setGeometry(control_->geometry().adjusted(-margin, -margin, margin, margin));
                raise();
                show();
                break;
            case QEvent::FocusOut:
            case QEvent::Hide:
                hide();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                setGeometry(control_->geometry().adjusted(-margin, -margin, margin, margin));
                break;
            default:
                break;
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect ring = rect().adjusted(1, 1, -2, -2);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(ring);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(ring);
    }

private:
    static constexpr int margin = 2;
    QWidget* control_;
};

constexpr char keyboardClickable[] = "rz_keyboardClickable";

}  // namespace

void makeKeyboardClickable(QWidget* control)
{
    control->setFocusPolicy(Qt::TabFocus);
    control->setProperty(keyboardClickable, true);
    new FocusRing(control);
}

bool isKeyClick(const QObject* control, const QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !control->property(keyboardClickable).toBool())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->isAutoRepeat() || key->modifiers() & ~Qt::KeypadModifier)
        return false;
    return key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

/*
 * Steps a whole number shown in a buddy label within a fixed range, by auto-repeating arrow
 * buttons or the Up and Down keys. Each step reads the label's text back, and setValue rewrites
 * it, widens the label to fit and moves the arrows beside it. A focus frame is painted only while
 * the spinner has focus.
 */
#include "options/UpDownSpinner.h"

#include "options/SpinnerAccessibility.h"
#include "rules/NumberText.h"
#include "shared/Rounding.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace {

// Room around the arrows for the focus frame.
constexpr int FocusFrameWidth = 2;

// NoFocus keeps the keyboard focus on the spinner itself when an arrow is clicked.
QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

UpDownSpinner::UpDownSpinner(QLabel* buddy, int minimum, int maximum, QWidget* parent)
    : QWidget((installSpinnerAccessibility(), parent))
    , buddy(buddy)
    , lowest(minimum)
    , highest(maximum)
    , upButton(arrowButton(Qt::UpArrow, this))
    , downButton(arrowButton(Qt::DownArrow, this))
{
    setFocusPolicy(Qt::StrongFocus);
    connect(upButton, &QToolButton::clicked, this, &UpDownSpinner::stepUp);
    connect(downButton, &QToolButton::clicked, this, &UpDownSpinner::stepDown);
}

double UpDownSpinner::value() const
{
    return NumberText::secondsFromCaption(buddy->text());
}

QString UpDownSpinner::valueText() const
{
    return buddy->text();
}

void UpDownSpinner::step(int direction)
{
    // The shown number is clamped before the step. A label showing 25 on a 0..10 spinner steps
    // down to 9, and one showing 10 steps up to 11, which setValue clamps back to 10.
    const int from = std::clamp<int>(Rounding::toInt32(value()), lowest, highest);
    setValue(from + direction);
}

void UpDownSpinner::setValue(int number)
{
    const int shown = std::clamp(number, lowest, highest);
    buddy->setText(QString::number(shown));
    fitBuddy();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, shown);
        QAccessible::updateAccessibility(&changed);
    }
}

void UpDownSpinner::fitBuddy()
{
    // The first call records the label's width before any text has widened it.
    if (designWidth == 0)
        designWidth = buddy->width();
    const int gap = x() - (buddy->x() + buddy->width());
    const int room = parentWidget()->contentsRect().right() - buddy->x() - gap - width();
    const int wanted = buddy->fontMetrics().horizontalAdvance(buddy->text()) + 2 * buddy->frameWidth()
        + 2 * buddy->margin() + 4;
    // The label is never narrower than its designed width and never wider than the room left for
    // the arrows. With design 23, room 60 and wanted 80, it becomes 60 and, being too narrow, is
    // left aligned so its beginning shows.
    buddy->resize(std::clamp(wanted, designWidth, std::max(designWidth, room)), buddy->height());
    buddy->setAlignment(wanted > buddy->width() ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    move(buddy->x() + buddy->width() + gap, y());
}

void UpDownSpinner::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        stepUp();
    else if (event->key() == Qt::Key_Down)
        stepDown();
    else
        QWidget::keyPressEvent(event);
}

void UpDownSpinner::resizeEvent(QResizeEvent*)
{
    const QRect arrows
        = rect().adjusted(FocusFrameWidth, FocusFrameWidth, -FocusFrameWidth, -FocusFrameWidth);
    const int half = arrows.height() / 2;
    upButton->setGeometry(arrows.x(), arrows.y(), arrows.width(), half);
    // The lower button takes the odd pixel: 27 pixels of arrows give 13 above and 14 below.
    downButton->setGeometry(arrows.x(), arrows.y() + half, arrows.width(), arrows.height() - half);
}

QColor UpDownSpinner::focusMarkColour()
{
    return QColor(0, 0, 160);
}

void UpDownSpinner::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    // The pen is centred on the path, so insetting by half its width keeps the whole stroke inside
    // the widget.
    const int inset = FocusFrameWidth / 2;
    painter.setPen(QPen(focusMarkColour(), FocusFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void UpDownSpinner::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void UpDownSpinner::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

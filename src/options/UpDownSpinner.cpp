#include "options/UpDownSpinner.h"

#include "shared/NumberText.h"
#include "shared/Rounding.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

namespace {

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
    : QWidget(parent)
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

void UpDownSpinner::step(int direction)
{
    const double shown = NumberText::secondsFromCaption(buddy->text());
    const int from = std::clamp<int>(Rounding::toInt32(shown), lowest, highest);
    buddy->setText(QString::number(std::clamp(from + direction, lowest, highest)));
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
    const int half = height() / 2;
    upButton->setGeometry(0, 0, width(), half);
    downButton->setGeometry(0, half, width(), height() - half);
}

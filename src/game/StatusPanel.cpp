/*
 * Paints a status panel whose text, when too wide, loses part of its name while the trailing score
 * or turn stays whole. Its size hints let the status bar squeeze it: at most 200 pixels asked for
 * and a least width of zero.
 */
#include "game/StatusPanel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>

namespace {

// A panel asks for no more room than this, however long its text.
constexpr int LargestHintWidth = 200;

// The ending a panel always shows whole: a score or a turn.
QString endingOf(const QString& text)
{
    // For "Player 1 : -3" the capture is " : -3"; for "Player 1's Turn" it is "'s Turn"; any other
    // text yields an empty ending.
    static const QRegularExpression ending(QStringLiteral("( : -?\\d+|'s Turn)$"));
    return ending.match(text).captured(1);
}

} // namespace

StatusPanel::StatusPanel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QRect StatusPanel::textArea() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QString StatusPanel::shownText() const
{
    const QFontMetrics metrics(font());
    const int room = textArea().width();
    const QString full = text();
    if (metrics.horizontalAdvance(full) <= room)
        return full;
    const QString ending = endingOf(full);
    const int nameRoom = room - metrics.horizontalAdvance(ending);
    // With no known ending, or less room left for the name than a W and an ellipsis, the whole
    // text is elided from the right instead.
    if (ending.isEmpty() || nameRoom < metrics.horizontalAdvance(QStringLiteral("W\u2026")))
        return metrics.elidedText(full, Qt::ElideRight, room);
    return metrics.elidedText(full.chopped(ending.size()), Qt::ElideRight, nameRoom) + ending;
}

QSize StatusPanel::sizeHint() const
{
    const QSize whole = QLabel::sizeHint();
    return QSize(std::min(whole.width(), LargestHintWidth), whole.height());
}

QSize StatusPanel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

void StatusPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(
        &painter, textArea(), int(alignment()), palette(), isEnabled(), shownText(), foregroundRole());
}

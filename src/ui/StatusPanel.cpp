#include "ui/StatusPanel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>

namespace {

// A panel asks for no more room than this, however long its text.
constexpr int LargestHintWidth = 200;

// The most of a name that is measured or shown.
constexpr qsizetype LongestShownName = 256;

// Longer than any ending: " : " and a 16-bit score, or "'s Turn".
constexpr qsizetype LongestEnding = 16;

const QChar Ellipsis(0x2026);

// The ending a panel always shows whole: a score or a turn. Only the text's tail is searched, so
// the search costs the same for any length of name.
QString endingOf(const QString& text)
{
    static const QRegularExpression ending(QStringLiteral("( : -?\\d+|'s Turn)$"));
    return ending.match(text.right(LongestEnding)).captured(1);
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

// The text as far as it is ever measured: a name longer than LongestShownName is cut there, not
// between the two halves of a character, and ends in an ellipsis before its whole ending.
QString StatusPanel::measuredText() const
{
    const QString full = text();
    const QString ending = endingOf(full);
    if (full.size() - ending.size() <= LongestShownName)
        return full;
    qsizetype cut = LongestShownName;
    if (full.at(cut - 1).isHighSurrogate())
        --cut;
    return full.left(cut) + Ellipsis + ending;
}

QString StatusPanel::shownText() const
{
    const QFontMetrics metrics(font());
    const int room = textArea().width();
    const QString full = measuredText();
    if (metrics.horizontalAdvance(full) <= room)
        return full;
    const QString ending = endingOf(full);
    const int nameRoom = room - metrics.horizontalAdvance(ending);
    if (ending.isEmpty() || nameRoom < metrics.horizontalAdvance(QStringLiteral("W\u2026")))
        return metrics.elidedText(full, Qt::ElideRight, room);
    return metrics.elidedText(full.chopped(ending.size()), Qt::ElideRight, nameRoom) + ending;
}

// The room a plain label asks for to show `shown` on one line: the text's box, the indent a
// framed label keeps beside text aligned to a side, its margins and its frame. Worked out here
// because a label measures its whole text.
QSize StatusPanel::roomFor(const QString& shown) const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    const Qt::Alignment align = alignment();
    const int flags = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    const QRect box = metrics.boundingRect(QRect(0, 0, 2000, 2000), flags, shown);
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = metrics.horizontalAdvance(QLatin1Char('x')) - 2 * margin();
    QSize extra(2 * margin(), 2 * margin());
    if (indent > 0 && (align & (Qt::AlignLeft | Qt::AlignRight)))
        extra.rwidth() += indent;
    if (indent > 0 && (align & (Qt::AlignTop | Qt::AlignBottom)))
        extra.rheight() += indent;
    const QMargins frame = contentsMargins();
    const QSize around(frame.left() + frame.right(), frame.top() + frame.bottom());
    return (box.size() + extra + around).expandedTo(minimumSize());
}

QSize StatusPanel::sizeHint() const
{
    const QSize whole = roomFor(measuredText());
    return QSize(std::min(whole.width(), LargestHintWidth), whole.height());
}

QSize StatusPanel::minimumSizeHint() const
{
    return QSize(0, roomFor(measuredText()).height());
}

void StatusPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(
        &painter, textArea(), int(alignment()), palette(), isEnabled(), shownText(), foregroundRole());
}

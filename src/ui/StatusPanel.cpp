#include "ui/StatusPanel.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace {

// A panel asks for no more room than this, however long its text.
constexpr int LargestHintWidth = 200;

// The most of a name that is measured or shown.
constexpr qsizetype LongestShownName = 256;

const QChar Ellipsis(0x2026);

// The first `length` characters of `name`, not cut between the two halves of a character.
QString cutName(const QString& name, qsizetype length)
{
    if (length < name.size() && name.at(length - 1).isHighSurrogate())
        --length;
    return name.left(length);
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

void StatusPanel::setNamedText(const QString& pattern, const QString& name)
{
    namePattern = pattern;
    this->name = name;
    setText(pattern.arg(name));
}

void StatusPanel::setPlainText(const QString& text)
{
    namePattern.clear();
    name.clear();
    setText(text);
}

// The text as far as it is ever measured: a name longer than LongestShownName is cut there and
// ends in an ellipsis, with the rest of its text whole.
QString StatusPanel::measuredText() const
{
    if (namePattern.isEmpty() || name.size() <= LongestShownName)
        return text();
    return namePattern.arg(cutName(name, LongestShownName) + Ellipsis);
}

// A text too wide for the panel shortens the name alone, while there is room for a letter of it.
QString StatusPanel::shownText() const
{
    const QFontMetrics metrics(font());
    const int room = textArea().width();
    const QString full = measuredText();
    if (metrics.horizontalAdvance(full) <= room)
        return full;
    const int nameRoom = room - metrics.horizontalAdvance(namePattern.arg(QString()));
    if (namePattern.isEmpty() || nameRoom < metrics.horizontalAdvance(QStringLiteral("W\u2026")))
        return metrics.elidedText(full, Qt::ElideRight, room);
    const QString measuredName = cutName(name, LongestShownName);
    return namePattern.arg(metrics.elidedText(measuredName, Qt::ElideRight, nameRoom));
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

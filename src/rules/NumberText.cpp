/*
 * Turns text into a number only when it matches the decimal pattern and is finite; any other text
 * is no number, and 0 seconds as a caption.
 */
#include "rules/NumberText.h"

#include <QRegularExpression>
#include <cmath>

std::optional<double> NumberText::parse(const QString& text)
{
    static const QRegularExpression decimal(
        QStringLiteral("^ *[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)? *$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Text such as 1e999 passes the pattern but is refused here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double NumberText::secondsFromCaption(const QString& caption)
{
    return parse(caption).value_or(0.0);
}

/*
 * Fills the numbered places of a translated pattern with raw byte parts and prints the result to
 * standard error.
 */
#include "shared/ErrorLine.h"

#include <cstdio>

void printErrorLine(const QString& pattern, const QList<QByteArray>& parts)
{
    const QByteArray text = pattern.toLocal8Bit();
    QByteArray line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only one digit is read, so "%1" to "%9" work. A "%" with no matching part, such as "%0",
        // or "%5" when there are four parts, stays as written.
        const int number = i + 1 < text.size() ? text[i + 1] - '0' : -1;
        if (text[i] == '%' && number >= 1 && number <= parts.size()) {
            line += parts[number - 1];
            ++i;
        } else {
            line += text[i];
        }
    }
    line += '\n';
    std::fputs(line.constData(), stderr);
}

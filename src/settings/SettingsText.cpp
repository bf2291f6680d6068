/*
 * Splits the settings file's bytes into lines, decodes each line on its own, and writes floats as
 * plain decimals. firstLines takes its lines from splitLines and hands each to decodeLine, keeping
 * the raw bytes beside the text. endsWithinData counts line ends by the same rule, so a caller can
 * tell whether the first lines were all ended.
 */
#include "settings/SettingsText.h"

#include <QStringDecoder>
#include <charconv>
#include <cmath>

namespace {

// The characters of bytes 0x80 to 0x9F in windows-1252; the five bytes it leaves undefined keep
// their own code points.
constexpr char16_t HighControls[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

QList<QByteArray> splitLines(const QByteArray& data, int count)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    // The loop stops once `count` lines are taken, so the rest of `data` is never scanned.
    for (qsizetype i = 0; i < data.size() && lines.size() < count; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(data.mid(start, i - start));
        // A CR followed by an LF is one end. Skipping the LF keeps it from ending an empty line,
        // so "a\r\nb" gives "a" and "b", not "a", "" and "b".
        if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // When `data` ends with a line end, `start` equals its size and no empty last line is added,
    // so "a\n" gives one line.
    if (lines.size() < count && start < data.size())
        lines.append(data.mid(start));
    return lines;
}

// The line as UTF-8 when it is valid UTF-8, else as windows-1252.
QString decodeLine(const QByteArray& bytes)
{
    // A new stateless decoder for each line, so the error state read below belongs to this line
    // alone.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? SettingsText::decodeWindows1252(bytes) : text;
}

} // namespace

QString SettingsText::decodeWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        // Bytes outside 0x80 to 0x9F keep their own code point.
        text.append(code >= 0x80 && code <= 0x9F ? QChar(HighControls[code - 0x80]) : QChar(code));
    }
    return text;
}

QList<SettingsText::Line> SettingsText::firstLines(const QByteArray& data, int count)
{
    QList<Line> lines;
    for (const QByteArray& bytes : splitLines(data, count))
        lines.append({ bytes, decodeLine(bytes) });
    return lines;
}

QString SettingsText::plainDecimal(float value)
{
    // Zero, NaN and both infinities all give "0"; the zero test also turns -0 into "0" rather than
    // "-0".
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    char buffer[64];
    // The largest float, about 3.4e38, needs 39 digits and a sign in fixed form, well within the
    // 64 bytes.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

bool SettingsText::endsWithinData(const QByteArray& data, int count)
{
    int ends = 0;
    for (qsizetype i = 0; i < data.size() && ends < count; ++i) {
        // A CR directly before an LF is not counted; the LF after it is, so a CR LF counts once.
        const bool crBeforeLf = data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n';
        if ((data[i] == '\r' || data[i] == '\n') && !crBeforeLf)
            ++ends;
    }
    // For example, "a\r\nb\n" with `count` 2 finds two ends and gives true.
    return ends >= count;
}

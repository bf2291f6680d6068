#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The text layer of the settings file: splitting it into lines, decoding them, and writing numbers.
namespace SettingsText {

struct Line {
    QByteArray bytes; // as read, without its line end
    QString text; // decoded
};

// The first `count` lines of `data`. A CR LF, a lone LF and a lone CR each end a line; a last line
// without an end counts too. Each line is decoded as UTF-8 when it is valid UTF-8, and as
// windows-1252 otherwise (files carried over from older systems). Deciding line by line keeps a
// stray byte in one line, or the rewriting of the placement lines, from changing how the names
// in the others read.
QList<Line> firstLines(const QByteArray& data, int count);

// True when `data` holds at least `count` line ends (a CR LF counts once).
bool endsWithinData(const QByteArray& data, int count);

QString decodeWindows1252(const QByteArray& bytes);

// A single-precision number in plain decimal: no exponent, no blanks, a point before any
// fraction, whole values without one ("9315", "7.5", "-120").
QString plainDecimal(float value);

} // namespace SettingsText

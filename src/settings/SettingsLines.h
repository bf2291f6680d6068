#pragma once

#include <QString>
#include <array>

class GameOptions;
class WindowPlacement;

// The settings file's format, one row per line: the line's number, its key text, how its value is
// read into the options or the window, and how it is written from them. A line without a reader
// and writer is its key text alone and is never examined. Moving, adding or changing a line is an
// edit of this table alone.
struct SettingsLine {
    enum class Reading { Taken, NotANumber, Refused };
    using Reader = Reading (*)(GameOptions& options, WindowPlacement& window, const QString& value);
    using Writer = QString (*)(const GameOptions& options, const WindowPlacement& window);

    int number; // 1 for the first line
    const char* key; // plain ASCII
    Reader read = nullptr;
    Writer write = nullptr;
    bool placement = false; // one of the lines that the placement-only write rewrites

    QString keyText() const { return QString::fromLatin1(key); }
    // The whole line as a full write writes it.
    QString text(const GameOptions& options, const WindowPlacement& window) const;
};

constexpr int SettingsLineCount = 23;
extern const std::array<SettingsLine, SettingsLineCount> SettingsLines;

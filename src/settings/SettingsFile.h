#pragma once

#include "settings/SettingsLines.h"
#include "settings/SettingsLocation.h"
#include "settings/SettingsText.h"

#include <QString>
#include <QStringList>
#include <optional>

class GameOptions;
class WindowPlacement;

// The settings file: 23 lines beside the program carrying the options and the game window's
// placement from one run to the next. Every line is known by its position; its key text only
// tells how many characters to cut before the value. The lines are those of SettingsLines.
//
// Any failure (no file, too few lines, a line shorter than its key, a number that is not one, a
// failed write) ends the read or write, and one full write from the current state follows in
// silence. Should that fail as well, one line on standard error names the file and the reason.
// A file that is there but cannot be read whole is first kept as "<file>.bak"; anything at the
// path that is not a regular file (a pipe, a device, a folder) is never read nor replaced.
// Reading and writing may concern two files (see SettingsLocation); the folder of the written file
// is created when missing.
class SettingsFile {
public:
    static constexpr int LineCount = SettingsLineCount;

    explicit SettingsFile(SettingsLocation location);
    explicit SettingsFile(QString path);

    // Takes every line's value into the options and the window, in the order of the lines; what
    // was taken before a failure stays taken.
    void read(GameOptions& options, WindowPlacement& window) const;
    // Writes all 23 lines from the options and the window.
    void writeEverything(const GameOptions& options, const WindowPlacement& window) const;
    // Rewrites the window's placement lines and keeps every other line of the file as it is.
    void writePlacementOnly(const GameOptions& options, const WindowPlacement& window) const;

    // The value part of a line: as many characters cut from its front as the key has, then the
    // blanks at both ends. Nothing when the line is shorter than the key.
    static std::optional<QString> valueAfterKey(const QString& key, const QString& line);

    // The 23 line texts of a full write of the options and the window.
    static QStringList currentLines(const GameOptions& options, const WindowPlacement& window);

private:
    struct Failure {
        QString reason;
        // A file that is there but cannot be read whole is kept as a backup before the recovery
        // replaces it; what is not a regular file is neither read nor replaced.
        enum Kind { Other, DamagedFile, NotAFile } kind = Other;
        QString file = {}; // the path that is not a regular file
    };

    template <typename Action>
    void recoverFrom(const Action& action, const GameOptions& options, const WindowPlacement& window) const;
    void handle(const Failure& failure, const GameOptions& options, const WindowPlacement& window) const;
    void readLines(GameOptions& options, WindowPlacement& window) const;
    void writeAllLines(const GameOptions& options, const WindowPlacement& window) const;
    void writePlacementLines(const GameOptions& options, const WindowPlacement& window) const;
    void recover(const GameOptions& options, const WindowPlacement& window) const;
    bool wouldOverwriteDamagedFile() const;
    static void readLine(
        const SettingsLine& line, const QString& text, GameOptions& options, WindowPlacement& window);
    QList<SettingsText::Line> readFirstLines() const;
    QList<QByteArray> readRawLines(QStringList* texts) const;
    void writeLines(const QList<QByteArray>& lines) const;

    SettingsLocation location;
};

#pragma once

#include "settings/SettingsLines.h"
#include "settings/SettingsLocation.h"
#include "settings/SettingsText.h"

#include <QString>
#include <QStringList>
#include <optional>

class OptionValues;
class WindowPlacement;

// The settings file: 23 lines beside the program carrying the options and the game window's
// placement from one run to the next. Every line is known by its position; its key text only
// tells how many characters to cut before the value. The lines are those of SettingsLines.
//
// Any failure (no file, too few lines, a line shorter than its key, a number that is not one, a
// failed write) ends the command, and one full "Write Everything" from the current state follows
// in silence. Should that fail as well, one line on standard error names the file and the reason.
// A file that is there but cannot be read whole is first kept as "<file>.bak"; anything at the
// path that is not a regular file (a pipe, a device, a folder) is never read nor replaced.
// Reading and writing may concern two files (see SettingsLocation); the folder of the written file
// is created when missing.
class ManageINIFile {
public:
    static constexpr int LineCount = SettingsLineCount;

    ManageINIFile(OptionValues& options, WindowPlacement& window, SettingsLocation location);
    ManageINIFile(OptionValues& options, WindowPlacement& window, QString path);

    // "Read", "Write Everything" or "Write Position Only"; any other word does nothing.
    void ProcessINIFile(const QString& command);

    // The value part of a line: as many characters cut from its front as the key has, then the
    // blanks at both ends. Nothing when the line is shorter than the key.
    static std::optional<QString> ValueAfterKey(const QString& key, const QString& line);

    // The 23 line texts of "Write Everything" for the current state.
    QStringList currentLines() const;

private:
    struct Failure {
        QString reason;
        // A file that is there but cannot be read whole is kept as a backup before the recovery
        // replaces it; what is not a regular file is neither read nor replaced.
        enum Kind { Other, DamagedFile, NotAFile } kind = Other;
        QString file = {}; // the path that is not a regular file
    };

    void read();
    void writeEverything();
    void writePositionOnly();
    void recover();
    bool wouldOverwriteDamagedFile() const;
    void readLine(const SettingsLine& line, const QString& text);
    QList<SettingsText::Line> readFirstLines() const;
    QList<QByteArray> readRawLines(QStringList* texts) const;
    void writeLines(const QList<QByteArray>& lines) const;

    OptionValues& options;
    WindowPlacement& window;
    SettingsLocation location;
};

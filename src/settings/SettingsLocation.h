#pragma once

#include <QString>

// Where the settings file is read and written. A program whose folder the player may write keeps
// the file beside it. Any other (a system-wide install) keeps one file per player under the
// player's configuration folder; while that file does not exist yet, a file beside the program,
// say one an administrator left there, is read in its place as the starting values.
class SettingsLocation {
public:
    static constexpr auto FileName = "Twinflip.ini";

    // One file, both read and written.
    SettingsLocation(QString path);
    SettingsLocation(QString writePath, QString startingValuesPath);

    // The choice for a program in `programDirectory`, with the per-player file under `configHome`.
    static SettingsLocation choose(const QString& programDirectory, const QString& configHome);
    // The same with the configuration folder the environment names.
    static SettingsLocation forProgram(const QString& programDirectory);
    // $XDG_CONFIG_HOME when set to an absolute path, else ~/.config.
    static QString userConfigHome();

    QString writePath() const { return written; }
    // The written file once it exists; until then the file of starting values, if there is one.
    QString readPath() const;

private:
    QString written;
    QString startingValues;
};

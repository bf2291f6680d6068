#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The program's command line: --help and --version print and end the program; anything the game
// does not know ends it with the usage on standard error; no argument starts the game. The
// options Qt itself takes (-platform, -style, -session and the like) pass through to the toolkit.
struct CommandLineOutcome {
    bool startGame = true;
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
};

// Needs a QCoreApplication for the usage text; `arguments` begins with the program's name.
CommandLineOutcome readCommandLine(const QStringList& arguments);

// For main(), before any window exists, so it works without a display: nothing when the game is to
// start, else the exit status after the text has been printed.
std::optional<int> handleCommandLine(int argc, char** argv);

// The value given to one of Qt's own options that take one ("platform", "display"); empty when the
// option is not on the command line, the last one when it is there twice.
QString toolkitOptionValue(int argc, char** argv, const QString& name);

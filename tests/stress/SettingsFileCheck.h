#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The properties that hold for any bytes found as the settings file, checked by loading them as
// start-up does and then writing them back as the program's exits do. Shared by the fuzz target and
// by the test that replays the stored inputs.
namespace SettingsFileCheck {

// Puts `file` as Twinflip.ini into `directory` (which must exist and is used for nothing else),
// then:
//   1. loads it into fresh options: afterwards the file is either unchanged or a full write
//      (as in 4.) with the loaded placement; a file of fewer than 23 lines is rewritten and leaves
//      every option at its default;
//   2. writes the placement only, as an exit with "Save Options on Exit" unticked does: the file is
//      then 23 lines each ending in CR LF, lines 1 to 19 are the loaded file's own lines byte for
//      byte, lines 20 to 23 are the four placement keys each with a plain decimal number;
//   3. loads that file again: the same options come back and the file is not rewritten;
//   4. writes everything: 23 lines of key and value, the keys exactly right;
//   5. loads that file again: the same options come back, the file is not rewritten, and writing
//      everything again gives the same bytes.
// Returns one line for each property that failed; empty when all hold.
//   Also, the rewrite after a load that failed kept the loaded bytes as the backup first, and a
//   clean load left none.
QStringList violations(const QByteArray& file, const QString& directory);

// The same bytes reached through a symbolic link: the same options, and writes that go to the
// linked file without replacing the link.
QStringList linkViolations(const QByteArray& file, const QString& directory);

// The same bytes followed by more than is ever read: unchanged options when the 23 lines end
// within the limit, else a damaged file (defaults, a rewrite, a whole backup).
QStringList oversizeViolations(const QByteArray& file, const QString& directory);

} // namespace SettingsFileCheck

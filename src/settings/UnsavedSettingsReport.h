#pragma once

#include <QString>

// Tells the player on standard error, in one line, that the settings file `path` cannot be written
// and why. Start-up and shutdown may both fail on the same file; the player hears of it once a run.
void reportUnsavedSettings(const QString& path, const QString& reason);

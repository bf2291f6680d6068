#include "settings/UnsavedSettingsReport.h"

#include "shared/NativePath.h"

#include <QSet>
#include <cstdio>

void reportUnsavedSettings(const QString& path, const QString& reason)
{
    static QSet<QString> reported;
    if (reported.contains(path))
        return;
    reported.insert(path);
    std::fprintf(stderr, "Twinflip: cannot write the settings file %s: %s\n",
        NativePath::encode(path).constData(), NativePath::encode(reason).constData());
}

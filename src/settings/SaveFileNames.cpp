/*
 * Builds and recognises the hidden names under which a settings file is written beside its target
 * before it is renamed over it. fresh and isTemporaryOf share prefixFor and RandomLength, so every
 * name fresh makes passes isTemporaryOf for the same target.
 */
#include "settings/SaveFileNames.h"

#include "shared/NativePath.h"

#include <QRandomGenerator>
#include <algorithm>

namespace {

constexpr auto Marker = ".twinflip-save-";
constexpr int RandomLength = 6;
constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// sizeof counts the closing null, so LetterCount is 62 and bounded(62) picks an index from 0 to
// 61.
constexpr int LetterCount = sizeof Letters - 1;

QString prefixFor(const QString& target)
{
    return QLatin1Char('.') + NativePath::nameOf(target) + QLatin1String(Marker);
}

bool isLetterOrDigit(QChar c)
{
    return QLatin1String(Letters).contains(c);
}

} // namespace

QString SaveFileNames::fresh(const QString& target)
{
    QString random(RandomLength, Qt::Uninitialized);
    for (QChar& c : random)
        c = QLatin1Char(Letters[QRandomGenerator::system()->bounded(LetterCount)]);
    return NativePath::folderOf(target) + QLatin1Char('/') + prefixFor(target) + random;
}

bool SaveFileNames::isTemporaryOf(const QString& target, const QString& fileName)
{
    const QString prefix = prefixFor(target);
    return fileName.size() == prefix.size() + RandomLength && fileName.startsWith(prefix)
        && std::all_of(fileName.cbegin() + prefix.size(), fileName.cend(), isLetterOrDigit);
}

/*
 * Decides what the help window may read. An address is resolved against the help file, and
 * non-local addresses, missing files and files whose real location lies outside the help file's
 * folder are refused. The rest are read up to the page or resource limit, and the reader's outcome
 * becomes a Result. The help file's path is kept absolute and cleaned, so read compares against it
 * directly.
 */
#include "ui/HelpFileAccess.h"

#include "shared/RegularFileRead.h"

#include <QDir>
#include <QFileInfo>

namespace {

using Result = HelpFileAccess::Result;

// Bytes are kept only for a whole read; a cut read reports TooLarge with no bytes.
Result fromFile(const QString& path, const RegularFile::Contents& contents)
{
    using Contents = RegularFile::Contents;
    Result result { Result::Read, path, {}, contents.reason };
    if (contents.status == Contents::Missing)
        result.status = Result::Missing;
    else if (contents.status == Contents::NotRegular)
        result.status = Result::NotRegular;
    else if (contents.status == Contents::Unreadable)
        result.status = Result::Unreadable;
    else if (contents.cut)
        result.status = Result::TooLarge;
    else
        result.bytes = contents.bytes;
    return result;
}

} // namespace

HelpFileAccess::HelpFileAccess(const QString& helpFile)
    : file(QDir::cleanPath(QFileInfo(helpFile).absoluteFilePath()))
{
}

Result HelpFileAccess::read(const QUrl& address, bool isPage) const
{
    const QUrl resolved = QUrl::fromLocalFile(file).resolved(address);
    if (!resolved.isLocalFile())
        return { Result::OutOfReach, {}, {}, QStringLiteral("not a local file") };
    const QString path = QDir::cleanPath(resolved.toLocalFile());
    // The help file itself skips both checks; its absence or kind is reported by the read below.
    if (path != file && !QFileInfo::exists(path))
        return { Result::Missing, path, {}, QStringLiteral("no such file") };
    if (path != file && !insideHelpFolder(path))
        return { Result::OutOfReach, path, {}, QStringLiteral("outside the help's folder") };
    return fromFile(path, RegularFile::readAtMost(path, isPage ? PageMaxBytes : ResourceMaxBytes));
}

// Where the path really leads, links followed, must lie below the folder that holds the help file.
bool HelpFileAccess::insideHelpFolder(const QString& path) const
{
    const QString folder = QFileInfo(file).dir().canonicalPath();
    const QString real = QFileInfo(path).canonicalFilePath();
    // A canonical path is empty when the file does not exist, which counts as outside.
    if (folder.isEmpty() || real.isEmpty())
        return false;
    // The trailing slash keeps a sibling such as "/help2" from passing for "/help".
    return real.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

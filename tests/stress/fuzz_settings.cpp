// libFuzzer target: any bytes as the settings file, as a plain file, behind a link, or followed by
// more than is ever read, checked by SettingsFileCheck. A failed property is
// reported on standard error and ends the run with abort(), which libFuzzer records as a crash and saves the
// input. Built and run by fuzz-settings.sh.

#include "SettingsFileCheck.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir* workDirectory = nullptr;

// Qt's warnings (for instance about the runtime directory) would drown libFuzzer's own output.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char* argv[] = { name, nullptr };
    new QApplication(argc, argv); // lives for the whole run, as the program's does
    workDirectory = new QTemporaryDir(QDir::temp().filePath(QStringLiteral("fuzz-settings-XXXXXX")));
    if (!workDirectory->isValid()) {
        std::fprintf(stderr, "fuzz_settings: cannot make a working directory under %s\n",
            qPrintable(QDir::tempPath()));
        std::abort();
    }
    std::atexit([] { delete workDirectory; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    // Every input as a plain file; some also through a link and followed by more than is ever read,
    // chosen by size so the same input always gets the same checks.
    QStringList failed = SettingsFileCheck::violations(file, workDirectory->path());
    if (size % 4 == 1)
        failed += SettingsFileCheck::linkViolations(file, workDirectory->path());
    if (size % 4 == 3)
        failed += SettingsFileCheck::oversizeViolations(file, workDirectory->path());
    if (!failed.isEmpty()) {
        for (const QString& line : failed)
            std::fprintf(stderr, "PROPERTY FAILED: %s\n", qPrintable(line));
        std::abort();
    }
    return 0;
}

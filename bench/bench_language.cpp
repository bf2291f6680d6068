// What choosing a language costs at start-up: finding the translation for the desktop's languages
// and loading it from the program, and the program's and Qt's translations installed as the
// program installs them, with the resident memory that adds.

#include "BenchMain.h"

#include "shared/ProgramLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The resident set of this process, in kB.
double residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    return 0;
}

void LoadTranslation(benchmark::State& state, const char* language)
{
    const QLocale desktop(QString::fromLatin1(language));
    const double before = residentKb();
    for (auto _ : state) {
        std::unique_ptr<QTranslator> translator = ProgramLanguage::load(desktop);
        benchmark::DoNotOptimize(translator.get());
    }
    state.counters["rss_kb"] = residentKb() - before;
}

// Qt's own translation too, from the system's folder, installed: all the program does at
// start-up for a language. Each round takes them out again.
void InstallTranslations(benchmark::State& state, const char* language)
{
    const QLocale desktop(QString::fromLatin1(language));
    const double before = residentKb();
    for (auto _ : state) {
        std::unique_ptr<QTranslator> own = ProgramLanguage::load(desktop);
        QTranslator qt;
        benchmark::DoNotOptimize(qt.load(QLatin1String("qt_") + QLatin1String(language),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(own.get());
        QCoreApplication::installTranslator(&qt);
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(own.get());
    }
    state.counters["rss_kb"] = residentKb() - before;
}

} // namespace

BENCHMARK_CAPTURE(LoadTranslation, en, "en")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadTranslation, de, "de")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadTranslation, ar, "ar")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InstallTranslations, de, "de")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InstallTranslations, ar, "ar")->Unit(benchmark::kMicrosecond);

TWINFLIP_BENCHMARK_MAIN();

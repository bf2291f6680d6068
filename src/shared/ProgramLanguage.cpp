#include "shared/ProgramLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>

namespace {

// Where the build embeds the compiled translations.
const QString EmbeddedFolder = QStringLiteral(":/i18n");

// The source texts' language. Its file holds only the forms of its plurals ("1 pair", "2 pairs").
const QString English = QStringLiteral("en");

QString embeddedFile(const QString& code)
{
    return EmbeddedFolder + QStringLiteral("/twinflip_") + code + QStringLiteral(".qm");
}

// "pt-BR" and "pt_BR" name the same language; the files use the underscore.
QString fileCode(const QString& uiLanguage)
{
    return QString(uiLanguage).replace(QLatin1Char('-'), QLatin1Char('_'));
}

// The first match of a desktop language, whole ("pt_BR") or by its language alone ("de_AT" is
// "de"). English, the source language, ends the search: a desktop that prefers it over another
// gets it.
QString matchOf(const QString& uiLanguage)
{
    const QString code = fileCode(uiLanguage);
    const QString language = code.section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("en") || language == QLatin1String("C"))
        return English;
    if (QFile::exists(embeddedFile(code)))
        return code;
    if (QFile::exists(embeddedFile(language)))
        return language;
    return {};
}

std::unique_ptr<QTranslator> loadFile(const QString& code)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(embeddedFile(code)))
        return nullptr;
    return translator;
}

void installQtsOwn(QCoreApplication& app, const QString& code)
{
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

// Qt lays out every window from right to left when the translation answers "RTL" here, as Arabic's
// does; the program's own translations carry it, so the mirroring needs no other files.
struct TextWithComment {
    const char* text;
    const char* comment;
};
[[maybe_unused]] const TextWithComment LayoutDirection
    = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION", "Translate as RTL for a language written from right to left, LTR for any other");

} // namespace

namespace ProgramLanguage {

QStringList shipped()
{
    QStringList codes;
    const QStringList files = QDir(EmbeddedFolder).entryList({ QStringLiteral("twinflip_*.qm") }, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes.append(file.mid(int(std::strlen("twinflip_"))).chopped(int(std::strlen(".qm"))));
    codes.removeAll(English);
    return codes;
}

QString chosenFor(const QStringList& uiLanguages)
{
    for (const QString& uiLanguage : uiLanguages) {
        const QString match = matchOf(uiLanguage);
        if (!match.isEmpty())
            return match;
    }
    return English;
}

std::unique_ptr<QTranslator> load(const QLocale& desktop)
{
    return loadFile(chosenFor(desktop.uiLanguages()));
}

QString translate(const QTranslator* translator, const char* context, const char* text)
{
    const QString translated = translator ? translator->translate(context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

// Once per application: the first call chooses, later ones keep its choice.
QString install(QCoreApplication& app, const QLocale& desktop)
{
    static QCoreApplication* installedIn = nullptr;
    static QString installedCode;
    if (installedIn == &app)
        return installedCode;
    installedIn = &app;
    installedCode = chosenFor(desktop.uiLanguages());
    std::unique_ptr<QTranslator> own = loadFile(installedCode);
    if (!own)
        return installedCode = English;
    QTranslator* installed = own.release();
    installed->setParent(&app);
    QCoreApplication::installTranslator(installed);
    if (installedCode != English)
        installQtsOwn(app, installedCode);
    return installedCode;
}

} // namespace ProgramLanguage

// The translation files against the sources: every text the sources mark for translation is in
// every file, none is left unfinished or kept after the sources dropped it, and each translation
// holds the same placeholders as its source text.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message {
    QString source;
    bool numerus = false;
    QString state; // the translation's type: "", "unfinished", "obsolete" or "vanished"
    QStringList translations; // one, or one per plural form
};

// Keyed by context, source text and comment, as Qt tells messages apart.
using Catalogue = QMap<QString, Message>;

// Joins the three parts with the control character U+001F, so that context "a" with source "bc"
// and context "ab" with source "c" give different keys.
QString keyOf(const QString& context, const QString& source, const QString& comment)
{
    return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment;
}

// Reads the type attribute first, because readElementText moves the reader past the translation's
// start tag. For a plural message each child element (one per form) is read in turn. The reader
// stops at the translation's end tag, where readNextStartElement returns false.
void readTranslation(QXmlStreamReader& xml, Message& message)
{
    message.state = xml.attributes().value(QLatin1String("type")).toString();
    if (!message.numerus) {
        message.translations = { xml.readElementText() };
        return;
    }
    while (xml.readNextStartElement())
        message.translations.append(xml.readElementText());
}

// Walks every start element of the file. A name element sets the context for the messages after
// it, and each message element gathers its source, comment and translation. Any other child, such
// as a location, is skipped. An unreadable or malformed file stops the whole run through qFatal.
Catalogue readCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    Catalogue catalogue;
    QString context;
    while (!xml.atEnd()) {
        // readNextStartElement also returns false on end tags, so the loop goes on scanning
        // instead of stopping at the first end tag; only atEnd ends it.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            QString comment;
            // Reads the message's children until its end tag, leaving the reader ready for the
            // next sibling.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source"))
                    message.source = xml.readElementText();
                else if (xml.name() == QLatin1String("comment"))
                    comment = xml.readElementText();
                else if (xml.name() == QLatin1String("translation"))
                    readTranslation(xml, message);
                else
                    xml.skipCurrentElement();
            }
            // QMap::insert replaces an earlier message with the same key, so a duplicate keeps
            // only its last occurrence.
            catalogue.insert(keyOf(context, message.source, comment), message);
        }
    }
    // atEnd also becomes true when parsing fails, so the error is checked only after the loop.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return catalogue;
}

// "%1", "%L2", "%n" and "%Ln" in the order they appear, sorted, so that a translation may reorder
// them but not drop, add or change one.
QStringList placeholdersOf(const QString& text)
{
    // Static, so it is compiled once for all calls. For example, "%n of %L1" yields "%n" and
    // "%L1", which sort to "%L1", "%n".
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    // Sorting lets the order differ but keeps the count: "%1 %1" and "%1" still differ, and so do
    // "%1" and "%L1".
    found.sort();
    return found;
}

bool isGone(const Message& message)
{
    return message.state == QLatin1String("obsolete") || message.state == QLatin1String("vanished");
}

bool isUntranslated(const Message& message)
{
    // An unfinished type, no translation element at all, or one empty plural form among filled
    // ones all count as untranslated.
    if (message.state == QLatin1String("unfinished") || message.translations.isEmpty())
        return true;
    return std::any_of(message.translations.begin(), message.translations.end(),
        [](const QString& text) { return text.isEmpty(); });
}

// The English file holds only the forms of the plurals: its other messages show their source.
bool mustBeTranslated(const QString& language, const Message& message)
{
    return language != QLatin1String("en") || message.numerus;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private:
    // Holds lupdate's output file; it lives as long as the test object so the file stays readable.
    QTemporaryDir scratch;
    // Filled once in initTestCase and read by every data row of every test.
    Catalogue fromSources;

    static QStringList translationFiles()
    {
        return QDir(QStringLiteral(TWINFLIP_TRANSLATIONS_DIR))
            .entryList({ QStringLiteral("twinflip_*.ts") }, QDir::Files, QDir::Name);
    }

    // Gives one row per file, named after it. The language is the part between the prefix and the
    // suffix, so "twinflip_en.ts" gives "en".
    void addRowPerFile()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("language");
        for (const QString& name : translationFiles())
            QTest::newRow(qPrintable(name))
                << QDir(QStringLiteral(TWINFLIP_TRANSLATIONS_DIR)).filePath(name)
                << name.mid(int(qstrlen("twinflip_"))).chopped(int(qstrlen(".ts")));
    }

private slots:
    // What the sources mark for translation today, as lupdate finds it.
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        const QString extracted = scratch.filePath(QStringLiteral("sources.ts"));
        QProcess lupdate;
        // -locations none leaves out file and line references. The output goes to a fresh file in
        // the scratch folder, so the translation files themselves are never touched.
        lupdate.start(QStringLiteral(TWINFLIP_LUPDATE),
            { QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                QStringLiteral("-recursive"), QStringLiteral(TWINFLIP_SOURCES_DIR), QStringLiteral("-ts"),
                extracted });
        // waitForFinished returns false if lupdate is still running after 60000 milliseconds.
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        fromSources = readCatalogue(extracted);
        // These floors keep the later tests from passing with nothing to compare, for instance if
        // lupdate found no sources or the folder path were wrong.
        QVERIFY(fromSources.size() > 50);
        QVERIFY(translationFiles().size() >= 9);
    }

    void holdsEveryTextOfTheSourcesAndNoOther_data() { addRowPerFile(); }
    void holdsEveryTextOfTheSourcesAndNoOther()
    {
        QFETCH(QString, path);
        const Catalogue file = readCatalogue(path);
        QStringList missing, obsolete;
        // A source text counts as missing if the file lacks its key or keeps it only as obsolete
        // or vanished. file is const, so file[...] only looks the key up and adds nothing.
        for (auto it = fromSources.cbegin(); it != fromSources.cend(); ++it)
            if (!file.contains(it.key()) || isGone(file[it.key()]))
                missing.append(it->source);
        // Any key that lupdate did not produce, or that the file itself marks gone, is reported as
        // obsolete.
        for (auto it = file.cbegin(); it != file.cend(); ++it)
            if (!fromSources.contains(it.key()) || isGone(*it))
                obsolete.append(it->source);
        QVERIFY2(missing.isEmpty(), qPrintable("missing: " + missing.join(QStringLiteral(" | "))));
        QVERIFY2(obsolete.isEmpty(), qPrintable("obsolete: " + obsolete.join(QStringLiteral(" | "))));
    }

    void leavesNoTranslationUnfinished_data() { addRowPerFile(); }
    void leavesNoTranslationUnfinished()
    {
        QFETCH(QString, path);
        QFETCH(QString, language);
        QStringList unfinished;
        for (const Message& message : readCatalogue(path))
            if (mustBeTranslated(language, message) && isUntranslated(message))
                unfinished.append(message.source);
        QVERIFY2(unfinished.isEmpty(), qPrintable("unfinished: " + unfinished.join(QStringLiteral(" | "))));
    }

    void keepsTheSourcesPlaceholders_data() { addRowPerFile(); }
    void keepsTheSourcesPlaceholders()
    {
        QFETCH(QString, path);
        QStringList differing;
        for (const Message& message : readCatalogue(path))
            for (const QString& translation : message.translations)
                if (!translation.isEmpty() && placeholdersOf(translation) != placeholdersOf(message.source))
                    differing.append(message.source + QStringLiteral(" -> ") + translation);
        QVERIFY2(differing.isEmpty(), qPrintable("placeholders differ: " + differing.join(QStringLiteral(" | "))));
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"

// The program in each of its languages: the language chosen from the desktop's, and the real
// start-up under a desktop language, its menus, status bar, screen-reader texts and banner read
// against the language's translation file.
#include "options/BackGridKeys.h"
#include "options/CardBacks.h"
#include "shared/ProgramLanguage.h"
#include "support/SpokenLanguage.h"
#include "support/TestTable.h"
#include "support/TsCatalogue.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace TsCatalogue;

namespace {

// The "what: text" lines the probe printed.
QMap<QString, QString> reportOf(const QByteArray& output)
{
    // Each line splits at its first ": ", so a text may itself hold ": ". For example "turn:
    // Player One's Turn" gives the key "turn" and the text "Player One's Turn". A line with no ":
    // " becomes a key with an empty text. A key printed twice keeps its later text.
    QMap<QString, QString> report;
    for (const QString& line : QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        report.insert(line.section(QStringLiteral(": "), 0, 0), line.section(QStringLiteral(": "), 1));
    return report;
}

// Runs the built probe program with the desktop language given only through LANGUAGE. The rest of
// the locale is pinned to C.UTF-8, matching the UTF-8 decoding in reportOf. The offscreen platform
// lets the program start with no display.
QMap<QString, QString> probe(const QString& language)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LANGUAGE_PROBE), {});
    // A run that takes over a minute or exits with an error only prints its error output. Whatever
    // it did print is still returned, so the comparisons that follow fail on missing or wrong
    // texts rather than here.
    if (!program.waitForFinished(60000) || program.exitCode() != 0)
        qWarning("%s", program.readAllStandardError().constData());
    return reportOf(program.readAllStandardOutput());
}

// What the probe must report in a language: the source texts put through that language's file.
class Expected {
public:
    // Reads the language's file from the translations folder by its code, e.g. "pt_BR" reads
    // twinflip_pt_BR.ts.
    explicit Expected(const QString& language)
        : catalogue(readCatalogue(QStringLiteral(TWINFLIP_TRANSLATIONS_DIR "/twinflip_%1.ts").arg(language)))
    {
    }
    // The context is taken as Latin-1 and the source text as UTF-8 before the look-up in the
    // catalogue.
    QString operator()(const char* context, const char* source) const
    {
        return translationOf(catalogue, QString::fromLatin1(context), QString::fromUtf8(source));
    }
    // The seven captions in menu order, each with its "&" mnemonic kept, joined by "|" in the same
    // form the probe prints for its "menus" line.
    QString menus() const
    {
        QStringList captions;
        for (const char* caption : { "&Game", "&Deal", "&Options", "&Exit", "&Help", "Help &Topics", "&About Twinflip" })
            captions.append((*this)("GameWindow", caption));
        return captions.join(QLatin1Char('|'));
    }
    QString playerOne() const { return (*this)("PlayerNames", "Player One"); }

private:
    Catalogue catalogue;
};

// A file that cannot be opened reads as empty bytes, so a settings file never written fails the
// comparisons instead of stopping the test.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    // Desktop languages come in preference order and in hyphenated form. The rows show the rules.
    // A regional variant falls back to its language ("de-AT" gives "de"). A region is kept only
    // where it is shipped as such, so "pt-PT" does not take "pt_BR". The first language the
    // program speaks wins, and English counts as spoken. No languages, or only "C", gives English.
    void choosesTheFirstDesktopLanguageItSpeaks_data()
    {
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList { "de-DE", "de" } << "de";
        QTest::newRow("Austrian German, by its language") << QStringList { "de-AT" } << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList { "pt-BR", "pt" } << "pt_BR";
        QTest::newRow("European Portuguese, not shipped") << QStringList { "pt-PT", "pt" } << "en";
        QTest::newRow("an unknown one first") << QStringList { "sv-SE", "sv", "nl-NL" } << "nl";
        QTest::newRow("English before German") << QStringList { "en-GB", "de" } << "en";
        QTest::newRow("Arabic of Egypt") << QStringList { "ar-EG" } << "ar";
        QTest::newRow("none") << QStringList {} << "en";
        QTest::newRow("the C locale") << QStringList { "C" } << "en";
    }
    void choosesTheFirstDesktopLanguageItSpeaks()
    {
        QFETCH(QStringList, desktop);
        QTEST(ProgramLanguage::chosenFor(desktop), "chosen");
    }

    // Sorted first, so the order in which the program lists its languages does not matter. English
    // is not among the eight shipped codes.
    void shipsEveryLanguage()
    {
        QStringList shipped = ProgramLanguage::shipped();
        shipped.sort();
        QCOMPARE(shipped, QStringList({ "ar", "de", "es", "fr", "it", "nl", "pl", "pt_BR" }));
    }

    // Options chosen in the dialog under German, the default name left as the dialog shows it,
    // are saved in the file's English words; the file then gives the same options under Arabic
    // and English, and is written again byte for byte the same.
    void settingsFileReadsTheSameInEveryLanguage()
    {
        EnglishTexts english;
        QByteArray written;
        GameOptions chosen;
        {
            // These objects live only for this block, so the German table has ended before the
            // written file is read back under the other languages.
            SpokenLanguage german(QStringLiteral("de"));
            TestTable test;
            test.start();
            test.openOptions();
            OptionsDialog& dialog = test.dialog();
            dialog.PlayerComputer[2]->click();
            dialog.chooseBack(5);
            dialog.SaveOptionsOnExitCheck->setChecked(true);
            // The default name as German shows it must differ from the English one, or the check
            // below on "Player One" in the file would prove nothing.
            QVERIFY(dialog.PlayerName[1]->text() != QLatin1String("Player One"));
            dialog.CmdOK->click();
            chosen = test.options();
            test.window.exitGame();
            written = bytesOf(test.settingsPath());
        }
        for (const char* words : { "Player One", "Computer", "Rose", "Yes" })
            QVERIFY2(written.contains(words), words);
        // Each run puts the German-written bytes where a fresh table reads its settings before it
        // starts. The run must load the same options, and its exit must write the file back
        // unchanged, since saving on exit is on.
        for (const QString code : { "ar", "en", "de" }) {
            SpokenLanguage language(code);
            TestTable test;
            QFile file(test.settingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(written);
            file.close();
            test.start();
            QCOMPARE(test.options(), chosen);
            test.window.exitGame();
            QCOMPARE(bytesOf(test.settingsPath()), written);
        }
    }

    // The back chooser's designs reach a screen reader in the player's language, as the dialog
    // shows them.
    void backDesignsAreSaidInTheLanguage()
    {
        EnglishTexts english;
        SpokenLanguage german(QStringLiteral("de"));
        TestTable test;
        test.start();
        test.openOptions();
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(test.dialog().backGridKeys);
        const QString island = Expected(QStringLiteral("de"))("BackDesigns", "Island");
        // Guards against a German file that leaves the design untranslated, which would let the
        // comparisons below pass in English.
        QVERIFY(island != QLatin1String("Island"));
        // The grid's accessible children count from 0, so the default design's child is DefaultRow
        // - 1.
        QCOMPARE(grid->child(CardBacks::DefaultRow - 1)->text(QAccessible::Name), island);
        QCOMPARE(test.dialog().lblBackOfCardName->text(), island);
    }

    // English is run as "en_US". Each shipped code is passed as its own LANGUAGE value, and only
    // Arabic is expected to run right to left.
    void programSpeaksTheDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("English") << "en_US" << "en" << false;
        for (const QString& code : ProgramLanguage::shipped())
            QTest::newRow(qPrintable(code)) << code << code << (code == QLatin1String("ar"));
    }
    void programSpeaksTheDesktopsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, code);
        QFETCH(bool, rightToLeft);
        const QMap<QString, QString> report = probe(language);
        const Expected tr(code);
        QCOMPARE(report.value("language"), code);
        QCOMPARE(report.value("direction"), rightToLeft ? "right to left" : "left to right");
        QCOMPARE(report.value("menus"), tr.menus());
        // For a shipped language the menus must differ from English, and the probe's sample of
        // Qt's own words must not be the untranslated "&Undo". This shows both the program's file
        // and Qt's translations were loaded.
        if (code != QLatin1String("en")) {
            QVERIFY2(tr.menus() != Expected(QStringLiteral("en")).menus(), "the menus are not translated");
            QVERIFY2(report.value("qt") != QLatin1String("&Undo"), "Qt's own words are not translated");
        }
        QCOMPARE(report.value("turn"), tr("StatusTexts", "%1's Turn").arg(tr.playerOne()));
        QCOMPARE(report.value("card"),
            tr("CardNames", "Row %1, card %2, %3").arg("1", "1", tr("CardNames", "face down")));
        // The probe names the card's rank and suit by their English source texts. They are
        // translated here in the CardNames context before being put into "%1 of %2".
        const QString face = tr("CardNames", "%1 of %2")
                                 .arg(tr("CardNames", qPrintable(report.value("rank"))),
                                     tr("CardNames", qPrintable(report.value("suit"))));
        // The announcement is the turn-up sentence inside "%1.". In English, with rank "Ace" and
        // suit "Spades", this gives "Player One turns up the Ace of Spades, row 1, card 1."
        QCOMPARE(report.value("spoken"),
            tr("GameAnnouncer", "%1.")
                .arg(tr("GameAnnouncer", "%1 turns up the %2, row %3, card %4").arg(tr.playerOne(), face, "1", "1")));
        // The two banner lines are compared joined by a literal backslash and "n". A real line
        // break inside the text would split the probe's line in reportOf.
        QCOMPARE(report.value("banner"),
            tr("StatusTexts", "Congratulations") + "\\n" + tr("StatusTexts", "%1 Wins!").arg(tr.playerOne()));
        QCOMPARE(report.value("prompt"),
            tr("StatusTexts", "Please press [F2] if you would like to play another game."));
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"

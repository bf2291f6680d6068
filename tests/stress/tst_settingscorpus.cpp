// Every stored settings file in stress/corpus/ (odd line ends, encodings, lengths and numbers, and
// every input the fuzz target has found wrong) goes through the same checks as the fuzz target: a
// load as at start-up, the two writes of the program's exits, and the loads after them.

#include "SettingsFileCheck.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stored inputs on which the program is known to break a property, with the fault. Each is expected
// to fail until the program is put right; from then on it shows as an unexpected pass, and its
// entry here is to go.
const QHash<QString, const char*> KnownFaults = {
    { "invalid-utf8-in-placement-key",
        "a byte that is not UTF-8 in the key part of a placement line makes the whole file read as "
        "windows-1252; rewriting the placement lines makes it UTF-8 again, and the names change" },
    { "name-cut-inside-a-surrogate-pair",
        "the name box keeps 32767 UTF-16 units and cuts the last character in two; "
        "\"Write Everything\" then writes '?' for the half left" },
};

} // namespace

class TestSettingsCorpus : public QObject {
    Q_OBJECT
private slots:
    void storedFileLoadsAndWritesBack_data()
    {
        QTest::addColumn<QString>("input");
        const QDir corpus(QStringLiteral(SETTINGS_CORPUS));
        const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY2(names.size() >= 10, qPrintable("too few stored inputs in " + corpus.path()));
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << corpus.filePath(name);
    }
    void storedFileLoadsAndWritesBack()
    {
        QFETCH(QString, input);
        QFile file(input);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList failed = SettingsFileCheck::violations(file.readAll(), dir.path());
        if (const char* fault = KnownFaults.value(QFileInfo(input).fileName()))
            QEXPECT_FAIL("", fault, Abort);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join('\n')));
    }
};

QTEST_MAIN(TestSettingsCorpus)
#include "tst_settingscorpus.moc"

// Every stored settings file in stress/corpus/ (odd line ends, encodings, lengths and numbers, and
// every input the fuzz target has found wrong) goes through the same checks as the fuzz target: a
// load as at start-up, the two writes of the program's exits, and the loads after them; then the
// same bytes behind a link, and followed by more than is ever read.

#include "SettingsFileCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
        const QByteArray bytes = file.readAll();
        const QStringList failed = SettingsFileCheck::violations(bytes, dir.path())
            + SettingsFileCheck::linkViolations(bytes, dir.path())
            + SettingsFileCheck::oversizeViolations(bytes, dir.path());
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join('\n')));
    }
};

QTEST_MAIN(TestSettingsCorpus)
#include "tst_settingscorpus.moc"

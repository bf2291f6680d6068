// The help window reads only what a help page can be: the help file must be a regular file of at
// most 4 MiB, and a picture must be a small regular file inside the help's own folder. Anything
// else (a device, a pipe, a huge file, a file elsewhere, the network) is refused with a message or
// left out of the page, and the game goes on without waiting.

#include "support/TestTable.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTcpServer>
#include <QTextBrowser>
#include <QTimer>
#include <sys/stat.h>

namespace {

const QByteArray PageText = "<h1>Rules of the game</h1>";

// A red square: where a picture of it is on screen, the page showed it.
QByteArray redPicture()
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool showsRed(QWidget* widget)
{
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) == qRgb(255, 0, 0))
                return true;
    return false;
}

// The game answers: a timer it starts now runs once the help is on screen.
void verifyGameAnswers(TestTable& test)
{
    bool answered = false;
    QTimer::singleShot(0, &test.window, [&answered] { answered = true; });
    QTRY_VERIFY(answered);
    QVERIFY(test.window.isVisible());
}

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT

    QTemporaryDir elsewhere;

    QTextBrowser* openHelp(TestTable& test)
    {
        test.window.showHelp();
        auto* help = test.window.findChild<QTextBrowser*>();
        return help && help->isVisible() ? help : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(elsewhere.isValid());
        QVERIFY(writeFile(elsewhere.filePath("red.png"), redPicture()));
    }

    // The help file itself: what it is decides between the page and a message that names it.
    void helpFileThatIsNoPageIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("a link to /dev/zero") << "zero link" << "is not a regular file";
        QTest::newRow("a pipe") << "fifo" << "is not a regular file";
        QTest::newRow("a folder") << "folder" << "is not a regular file";
        QTest::newRow("4 MiB and one byte") << "too large" << "larger than 4 MiB";
        QTest::newRow("exactly 4 MiB") << "largest" << "Rules of the game";
        QTest::newRow("a link to a page") << "page link" << "Rules of the game";
        // clang-format on
    }
    void helpFileThatIsNoPageIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        TestTable test;
        const QString helpFile = test.dir.filePath("Twinflip.html");
        const QByteArray page = "<html><body>" + PageText + "</body></html>";
        const QByteArray padding(4 * 1024 * 1024 - page.size(), ' ');
        if (kind == "zero link")
            QVERIFY(QFile::link("/dev/zero", helpFile));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(helpFile).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir(test.dir.path()).mkdir("Twinflip.html"));
        else if (kind == "too large")
            QVERIFY(writeFile(helpFile, page + padding + " "));
        else if (kind == "largest")
            QVERIFY(writeFile(helpFile, page + padding));
        else if (kind == "page link")
            QVERIFY(writeFile(elsewhere.filePath("page.html"), page)
                && QFile::link(elsewhere.filePath("page.html"), helpFile));
        test.start();
        QTextBrowser* help = openHelp(test);
        QVERIFY(help);
        QVERIFY2(help->toPlainText().contains(shown), qPrintable(help->toPlainText().left(300)));
        if (!shown.startsWith("Rules"))
            QVERIFY(help->toPlainText().contains(helpFile));
        verifyGameAnswers(test);
        help->window()->close();
        QVERIFY(!help->isVisible());
        QVERIFY(openHelp(test)); // and again, as F1 pressed a second time
        QVERIFY(help->toPlainText().contains(shown));
    }

    // A picture on the page: shown from a small regular file in the help's folder, left out from
    // anywhere else, without waiting on it and without going to the network.
    void pictureFromOutsideTheHelpsFolderIsLeftOut_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("shown");
        QTest::newRow("in the help's folder") << "red.png" << true;
        QTest::newRow("in the help's folder by its full path") << "FOLDER/red.png" << true;
        QTest::newRow("/dev/zero") << "/dev/zero" << false;
        QTest::newRow("a file outside the help's folder") << "ELSEWHERE/red.png" << false;
        QTest::newRow("up and out of the help's folder") << "../OUTSIDE/red.png" << false;
        QTest::newRow("a link in the folder to a file outside") << "outside-link.png" << false;
        QTest::newRow("a link in the folder to /dev/zero") << "zero-link.png" << false;
        QTest::newRow("a pipe in the folder") << "pipe.png" << false;
        QTest::newRow("a pipe in the folder by its full path") << "FOLDER/pipe.png" << false;
        QTest::newRow("larger than 1 MiB") << "large.png" << false;
        QTest::newRow("an http address") << "http://127.0.0.1:PORT/red.png" << false;
    }
    void pictureFromOutsideTheHelpsFolderIsLeftOut()
    {
        QFETCH(QString, source);
        QFETCH(bool, shown);
        TestTable test;
        const QDir folder(test.dir.path());
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QTemporaryDir outside(folder.filePath("../helpwindow-outside-XXXXXX"));
        QVERIFY(writeFile(outside.filePath("red.png"), redPicture()));
        source.replace("FOLDER", folder.path())
            .replace("ELSEWHERE", elsewhere.path())
            .replace("OUTSIDE", QFileInfo(outside.path()).fileName())
            .replace("PORT", QString::number(server.serverPort()));
        QVERIFY(writeFile(folder.filePath("red.png"), redPicture()));
        QVERIFY(writeFile(folder.filePath("large.png"), redPicture() + QByteArray(1024 * 1024, '\0')));
        QVERIFY(QFile::link(elsewhere.filePath("red.png"), folder.filePath("outside-link.png")));
        QVERIFY(QFile::link("/dev/zero", folder.filePath("zero-link.png")));
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("pipe.png")).constData(), 0600), 0);
        QVERIFY(writeFile(folder.filePath("Twinflip.html"),
            "<html><body>" + PageText + "<p><img src=\"" + source.toUtf8() + "\"></p></body></html>"));
        test.start();
        QTextBrowser* help = openHelp(test);
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help->window()));
        QVERIFY(help->toPlainText().contains("Rules of the game"));
        QCOMPARE(showsRed(help->viewport()), shown);
        verifyGameAnswers(test);
        QVERIFY(!server.hasPendingConnections());
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"

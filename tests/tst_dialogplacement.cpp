// Where the options dialog opens: centred over the game window at every opening, the first one
// too, also under a real window manager that frames it only once it is shown; and on the screen
// when the game window reaches past its edge.

#include "support/DisplayWithWindowManager.h"
#include "support/TestTable.h"

#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// How far the middle of the dialog's inside lies from the middle of the game window's inside, at
// each of `openings` openings by the Options command.
QList<QPoint> offCentreAtEachOpening(TestTable& test, int openings)
{
    QList<QPoint> offCentre;
    for (int opening = 1; opening <= openings; ++opening) {
        test.window.openOptions();
        offCentre << test.dialog().geometry().center() - test.window.geometry().center();
        test.dialog().CmdCancel->click();
    }
    return offCentre;
}

// An offset within a pixel either way is centred: the halves of odd sizes are rounded.
QList<QPoint> beyondRounding(QList<QPoint> offsets)
{
    for (QPoint& offset : offsets)
        if (std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1)
            offset = QPoint(0, 0);
    return offsets;
}

// The lines "dx dy" the program prints.
QList<QPoint> offsetsPrinted(const QByteArray& output)
{
    QList<QPoint> offsets;
    for (const QByteArray& line : output.split('\n'))
        if (const QList<QByteArray> numbers = line.split(' '); numbers.size() == 2)
            offsets << QPoint(numbers[0].toInt(), numbers[1].toInt());
    return offsets;
}

bool placedOuter(GameWindow& window, const QRect& outer)
{
    window.move(outer.topLeft());
    window.resize(outer.size() - (window.frameSize() - window.size()));
    return QTest::qWaitFor([&] { return window.frameGeometry() == outer; });
}

} // namespace

class TestDialogPlacement : public QObject {
    Q_OBJECT
private slots:
    void opensCentredOverTheGameWindow_data()
    {
        QTest::addColumn<QRect>("gameWindow"); // its outer geometry; empty: where it opens
        QTest::newRow("where the game opens") << QRect();
        QTest::newRow("moved and larger") << QRect(60, 40, 700, 520);
    }
    void opensCentredOverTheGameWindow()
    {
        QFETCH(QRect, gameWindow);
        TestTable test;
        test.start();
        if (!gameWindow.isEmpty())
            QVERIFY(placedOuter(test.window, gameWindow));
        QCOMPARE(beyondRounding(offCentreAtEachOpening(test, 3)), QList<QPoint>(3, QPoint(0, 0)));
    }

    // A game window reaching past the screen's lower right corner: the dialog opens as near its
    // middle as the screen allows, wholly on the screen.
    void staysOnTheScreen()
    {
        TestTable test;
        test.start();
        const QRect screen = test.window.screen()->availableGeometry();
        QVERIFY(placedOuter(test.window, QRect(screen.bottomRight() - QPoint(300, 200), QSize(621, 450))));
        test.window.openOptions();
        const QRect opened = test.dialog().frameGeometry();
        test.dialog().CmdCancel->click();
        QVERIFY2(screen.contains(opened),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(opened.x())
                           .arg(opened.y())
                           .arg(opened.width())
                           .arg(opened.height())));
        QCOMPARE(opened.right(), screen.right());
        QCOMPARE(opened.bottom(), screen.bottom());
    }

    // openbox frames a window once it is shown: the first opening must not depend on a frame
    // that is not known yet.
    void centredUnderAWindowManager()
    {
        if (!DisplayWithWindowManager::available())
            QSKIP("Xvfb or openbox is not installed");
        DisplayWithWindowManager screen;
        QVERIFY(screen.start());
        QTemporaryDir dir;
        const QString program = dir.filePath("options-openings");
        QVERIFY(QFile::copy(OPTIONS_OPENINGS, program));
        QProcess game;
        game.setProcessEnvironment(screen.environment());
        game.start(program, {});
        QVERIFY(game.waitForFinished(60000));
        QCOMPARE(game.exitCode(), 0);
        const QList<QPoint> offCentre = offsetsPrinted(game.readAllStandardOutput());
        QCOMPARE(beyondRounding(offCentre), QList<QPoint>(3, QPoint(0, 0)));
    }
};

QTEST_MAIN(TestDialogPlacement)
#include "tst_dialogplacement.moc"

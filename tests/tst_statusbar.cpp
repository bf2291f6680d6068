// The status bar's three panels: long names shortened so the score and the turn stay in sight,
// a name too long to show whole cut short however wide the panel, and a window that cannot shrink
// until the panels print over each other.

#include "support/SettingsFileBytes.h"
#include "support/TestTable.h"

#include "ui/StatusTexts.h"

#include "ui/TableWidget.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// The panels lie side by side inside the status bar, none over another.
void verifyPanelsApart(GameWindow& window)
{
    const QRect bar = window.statusBar()->rect();
    for (int i = 1; i <= 3; ++i) {
        const QRect panel = window.statusPanel(i)->geometry();
        QVERIFY2(bar.contains(panel), qPrintable(QString("panel %1 leaves the status bar").arg(i)));
        if (i < 3)
            QVERIFY(panel.right() < window.statusPanel(i + 1)->geometry().left());
    }
}

} // namespace

class TestStatusBar : public QObject {
    Q_OBJECT
private slots:
    void wordsBuiltFromTheGamesNumbers_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");
        QTest::newRow("score") << StatusTexts::score("Chip", 4) << "Chip : 4";
        QTest::newRow("turn") << StatusTexts::turn("Meg") << "Meg's Turn";
        QTest::newRow("prompt") << StatusTexts::newGamePrompt()
                                << "Please press [F2] if you would like to play another game.";
        QTest::newRow("winner") << StatusTexts::banner("Ann") << "Congratulations\rAnn Wins!";
        QTest::newRow("tie") << StatusTexts::banner({}) << "A Tie!";
    }
    void wordsBuiltFromTheGamesNumbers()
    {
        QFETCH(QString, built);
        QTEST(built, "expected");
    }

    void longNameKeepsScoreAndTurnInSight_data()
    {
        QTest::addColumn<int>("player");
        QTest::newRow("player 1") << 1;
        QTest::newRow("player 2") << 2;
    }
    void longNameKeepsScoreAndTurnInSight()
    {
        QFETCH(int, player);
        TestTable test;
        test.start();
        const QSize before = test.window.size();
        const QString name(5000, QLatin1Char('W'));
        test.options().setPlayerName(player, name);
        test.window.applyOptions();
        for (int misses = player == 1 ? 2 : 1; misses > 0; --misses)
            test.missATurn();
        QCOMPARE(test.game().currentPlayer(), player);
        QTest::qWait(50); // the status bar lays itself out again
        QCOMPARE(test.window.size(), before);
        verifyPanelsApart(test.window);
        StatusPanel* own = test.window.statusPanel(player == 1 ? 1 : 3);
        StatusPanel* turn = test.window.statusPanel(2);
        QVERIFY(own->shownText().startsWith("WWW"));
        QVERIFY(own->shownText().endsWith(QString::fromUtf8("\u2026 : 0")));
        QVERIFY(turn->shownText().endsWith(QString::fromUtf8("\u2026's Turn")));
        QCOMPARE(test.window.statusPanel(player == 1 ? 3 : 1)->shownText(),
            player == 1 ? "Player Two : 0" : "Player One : 0");
        for (StatusPanel* panel : { own, turn })
            QVERIFY(
                panel->fontMetrics().horizontalAdvance(panel->shownText()) <= panel->contentsRect().width());
        QCOMPARE(own->text(), name + " : 0");
        QCOMPARE(QAccessible::queryAccessibleInterface(own)->text(QAccessible::Name), name + " : 0");
    }

    // However wide the panel, no more than the first 256 characters of a name are shown (and so
    // measured), then an ellipsis and the whole ending; a character made of two halves is not cut
    // in two. The label's text, read by assistive tools, stays whole.
    void nameOver256CharactersIsCutEvenWhenItWouldFit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("shownName");
        const QString million(1'000'000, QLatin1Char('i'));
        const QString smile = QString::fromUtf8("\U0001F600");
        QTest::newRow("score") << million << " : 12" << QString(256, QLatin1Char('i'));
        QTest::newRow("turn") << million << "'s Turn" << QString(256, QLatin1Char('i'));
        QTest::newRow("no ending") << million << "" << QString(256, QLatin1Char('i'));
        QTest::newRow("257 characters")
            << QString(257, QLatin1Char('i')) << " : 0" << QString(256, QLatin1Char('i'));
        QTest::newRow("two halves at the cut")
            << QString(255, QLatin1Char('i')) + smile + million << " : 0" << QString(255, QLatin1Char('i'));
    }
    void nameOver256CharactersIsCutEvenWhenItWouldFit()
    {
        QFETCH(QString, name);
        QFETCH(QString, ending);
        QFETCH(QString, shownName);
        StatusPanel panel(nullptr);
        panel.setAlignment(Qt::AlignCenter);
        panel.resize(panel.fontMetrics().horizontalAdvance(name.left(400) + ending) + 40, 20);
        panel.setNamedText("%1" + ending, name);
        QCOMPARE(panel.shownText(), shownName + QString::fromUtf8("\u2026") + ending);
        QCOMPARE(panel.text(), name + ending);
        QVERIFY(panel.sizeHint().width() <= 200);
    }

    // A translation may put the name anywhere in its text: only the name is shortened, and the
    // words before and after it stay whole, also when the name holds a placeholder of its own.
    void nameIsShortenedWhereverTheTextPutsIt_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::newRow("name first") << "%1 ist am Zug" << QString(300, QLatin1Char('W'));
        QTest::newRow("name last") << QString::fromUtf8("\u062F\u0648\u0631 %1") << QString(300, QLatin1Char('W'));
        QTest::newRow("name between") << "Au tour de %1 !" << QString("W%2") + QString(300, QLatin1Char('W'));
    }
    void nameIsShortenedWhereverTheTextPutsIt()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        StatusPanel panel(nullptr);
        panel.resize(200, 20);
        panel.setNamedText(pattern, name);
        const QString shown = panel.shownText();
        const QStringList around = pattern.split("%1");
        QVERIFY2(shown.startsWith(around[0] + "W") && shown.endsWith(QString::fromUtf8("\u2026") + around[1]),
            qPrintable(shown));
        QVERIFY(panel.fontMetrics().horizontalAdvance(shown) <= panel.contentsRect().width());
        QCOMPARE(panel.text(), QString(pattern).replace("%1", name));
    }

    // Up to 256 characters a name is shown whole when it fits, and the panel asks for the room a
    // plain label of the same text and frame would ask for.
    void shortNameIsShownWholeAndAsksForALabelsRoom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("centred");
        QTest::newRow("score, centred") << "Player One : 0" << true;
        QTest::newRow("turn, centred") << "Player One's Turn" << true;
        QTest::newRow("score, left") << "Player One : 0" << false;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("right-to-left") << QString::fromUtf8("\u05D0\u05D1\u05D2 : 3") << true;
        QTest::newRow("256 characters") << QString(256, QLatin1Char('i')) + " : 0" << true;
    }
    void shortNameIsShownWholeAndAsksForALabelsRoom()
    {
        QFETCH(QString, text);
        QFETCH(bool, centred);
        StatusPanel panel(nullptr);
        QLabel label(text);
        label.setTextFormat(Qt::PlainText);
        for (QLabel* each : { static_cast<QLabel*>(&panel), &label }) {
            each->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            each->setMinimumWidth(100);
            if (centred)
                each->setAlignment(Qt::AlignCenter);
        }
        panel.setPlainText(text);
        panel.resize(panel.fontMetrics().horizontalAdvance(text) + 40, 20);
        QCOMPARE(panel.shownText(), text);
        QCOMPARE(panel.sizeHint(), QSize(std::min(label.sizeHint().width(), 200), label.sizeHint().height()));
        QCOMPARE(panel.minimumSizeHint(), QSize(0, label.minimumSizeHint().height()));
    }

    // A name of a million characters from the settings file: the game starts and plays with it,
    // and the file written on exit still holds every character of it.
    void millionCharacterNameStaysWholeInTheFile()
    {
        TestTable test;
        const QString name(1'000'000, QLatin1Char('W'));
        QVERIFY(writeSettingsFile(test.settingsPath(),
            { "", "", "Person", name, "5", "", "Computer", "Bob", "5", "", "2", "3", "3", "15", "", "Island",
                "", "Yes", "", "6915", "9435", "1005", "105" }));
        test.start();
        StatusPanel* own = test.window.statusPanel(1);
        QCOMPARE(own->text(), name + " : 0");
        QVERIFY(own->shownText().endsWith(QString::fromUtf8("\u2026 : 0")));
        QCOMPARE(test.options().playerName(1), name);
        test.window.editOptions();
        QCOMPARE(test.dialog().PlayerName[1]->text(), name);

        test.window.exitGame();
        QCOMPARE(test.programEnds, 1);
        QFile file(test.settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.value(3), (SettingsLines[3].keyText() + name).toUtf8() + "\r");
    }

    void smallestWindowKeepsMenusAndPanelsReadable()
    {
        TestTable test;
        test.start();
        test.endGame();
        test.window.resize(100, 80);
        QTest::qWait(50);
        QVERIFY(test.window.width() > 100 && test.window.height() > 80);
        QCOMPARE(test.window.size(), test.window.minimumSize());
        verifyPanelsApart(test.window);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(test.window.statusPanel(i)->shownText(), test.window.statusPanel(i)->text());
        QMenuBar* bar = test.window.menuBar();
        for (QAction* menu : bar->actions())
            QVERIFY(bar->rect().contains(bar->actionGeometry(menu)));
        QVERIFY(test.window.table()->height() > 0);
    }
};

QTEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"

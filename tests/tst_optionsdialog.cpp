// The options dialog: choosing a back design by pressing its cell, Cancel and OK, the keyboard,
// the rules that tie a player's controls to its kind, the delay spinners, and the help's names
// for its controls.

#include "support/ExpectedTable.h"
#include "support/SettingsFileBytes.h"
#include "support/TestTable.h"

#include "cards/CardLibraryAccess.h"
#include "ui/TableWidget.h"
#include "options/BackGridKeys.h"
#include "options/UpDownSpinner.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QSlider>
#include <QTabBar>
#include <QTextDocument>

namespace {

// A press where the user would press: on the control under the point, if any, else the dialog.
void pressAt(QWidget& dialog, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // Only a press is sent, with no release. mapFrom turns the dialog's point into the control's
    // own coordinates.
    QWidget* target = dialog.childAt(at);
    QWidget* receiver = target ? target : &dialog;
    QTest::mousePress(receiver, button, {}, receiver->mapFrom(&dialog, at));
}

// Matches the shown caption exactly. An unknown caption leaves the current page, and of two equal
// captions the later tab is chosen.
void selectTab(OptionsDialog& options, const QString& caption)
{
    for (int i = 0; i < options.TabStrip1->count(); ++i)
        if (options.TabStrip1->tabText(i) == caption)
            options.TabStrip1->setCurrentIndex(i);
}

QImage slotPicture(TestTable& test, int slot)
{
    return test.shownTable().copy(test.window.table()->slotRect(slot));
}

// Draws a back the way the table shows it, over the table's green, so it can be compared pixel for
// pixel with a slot.
QImage backPicture(int code, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(TableGreen);
    QPainter painter(&image);
    cdtDrawExt(&painter, 0, 0, size.width(), size.height(), code, 1, 65535);
    return image;
}

// Every option a user can change as the dialog shows it now, with the names and the back design
// the game shows, as one comparable list.
QStringList shownOptions(TestTable& test)
{
    // Each player gives seven values, then come the four delays, the design's name and code, and
    // the save-on-exit box: 21 strings in all. The enabled states are included so the rules for a
    // player's kind are compared too.
    OptionsDialog& o = test.dialog();
    QStringList values;
    for (int i = 1; i <= 2; ++i)
        values << QString::number(o.PlayerPerson[i]->isChecked())
               << QString::number(o.PlayerComputer[i]->isChecked()) << o.PlayerName[i]->text()
               << QString::number(o.Slider[i]->value()) << QString::number(o.PlayerName[i]->isEnabled())
               << QString::number(o.Slider[i]->isEnabled()) << test.window.displayName(i);
    for (int k = 1; k <= 4; ++k)
        values << o.delayCaption(k);
    values << o.lblBackOfCardName->text() << QString::number(test.window.backDesign())
           << QString::number(o.SaveOptionsOnExitCheck->isChecked());
    return values;
}

// The same, with the game's current options put on the dialog.
QStringList everyOption(TestTable& test)
{
    // Loading the game's options into the dialog first means a reading after Cancel shows what the
    // game kept, not what was left in the dialog.
    test.window.editOptions();
    return shownOptions(test);
}

// Changes one of everything, as a user might before leaving with OK or Cancel.
void changeEverything(OptionsDialog& options)
{
    // (400, 150) lies in the last cell, which spans x 396 to 461 and y 119 to 207 in the press
    // test, so "The 'O'", code 68, is chosen. The padded name and the step of the second delay
    // from 3 to 4 are checked after OK.
    selectTab(options, "Deck");
    pressAt(options, QPoint(400, 150)); // "The 'O'"
    options.PlayerComputer[1]->click();
    options.Slider[1]->setValue(9);
    options.PlayerName[2]->setText("  Bob  ");
    options.SpinNoMatch[0]->stepUp();
    options.SaveOptionsOnExitCheck->click();
}

} // namespace

class TestOptionsDialog : public QObject {
    Q_OBJECT
private slots:
    // Through the real load: the back is looked up by its exact name, and a player's kind read
    // from the file decides which of the player's controls can be used.
    void loadTakesTheBackAndTheKind_data()
    {
        // The back is looked up by its exact name: "castle" in lower case matches no design and
        // leaves the default, 64. The name label still shows the file's text.
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("kind1");
        QTest::addColumn<int>("cardBack");
        QTest::addColumn<bool>("computer1");
        QTest::newRow("Castle") << "Castle"
                                << "Person" << 63 << false;
        QTest::newRow("castle is no design") << "castle"
                                             << "Person" << 64 << false;
        QTest::newRow("Computer") << "Island"
                                  << "Computer" << 64 << true;
    }
    void loadTakesTheBackAndTheKind()
    {
        QFETCH(QString, back);
        QFETCH(QString, kind1);
        QFETCH(int, cardBack);
        QFETCH(bool, computer1);
        TestTable test;
        // The file is written before start so the real load at start reads it. The third field is
        // player one's kind and the sixteenth the back's name.
        QVERIFY(writeSettingsFile(test.settingsPath(),
            { "", "", kind1, "Ann", "5", "", "Person", "Bob", "5", "", "2", "3", "3", "15", "", back, "", "No",
                "", "6915", "9435", "1005", "105" }));
        test.start();
        OptionsDialog& options = test.dialog();
        test.window.editOptions();
        QCOMPARE(test.window.backDesign(), cardBack);
        QCOMPARE(options.lblBackOfCardName->text(), back);
        QCOMPARE(options.PlayerComputer[1]->isChecked(), computer1);
        // A computer's skill slider and its two labels are usable and its name is not; a person is
        // the reverse.
        QCOMPARE(options.Slider[1]->isEnabled(), computer1);
        QCOMPARE(options.lblS1[1]->isEnabled(), computer1);
        QCOMPARE(options.lblS2[1]->isEnabled(), computer1);
        QCOMPARE(options.PlayerName[1]->isEnabled(), !computer1);
    }

    // The rows map the grid's edges. The first cell covers x 0 to 65 and y 30 to 118, so cells are
    // 66 wide, the lower row starts at y 119, and the grid ends at x 461 and y 207. A press
    // outside leaves Island. On the Players page a press on bare dialog still chooses a cell,
    // while one that lands on a frame reaches the frame instead.
    void pressChoosesTheCellsDesign_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("chosen"); // empty: nothing chosen
        QTest::addColumn<int>("code");
        // clang-format off
        QTest::newRow("first cell, top-left") << "Deck" << QPoint(0, 30) << int(Qt::LeftButton) << "Cross Hatch" << 53;
        QTest::newRow("first cell, bottom-right") << "Deck" << QPoint(65, 118) << int(Qt::LeftButton) << "Cross Hatch" << 53;
        QTest::newRow("second cell") << "Deck" << QPoint(66, 30) << int(Qt::LeftButton) << "Weave" << 54;
        QTest::newRow("lower row") << "Deck" << QPoint(0, 119) << int(Qt::LeftButton) << "Four Fish" << 60;
        QTest::newRow("last cell, top-left") << "Deck" << QPoint(396, 119) << int(Qt::LeftButton) << "The 'O'" << 68;
        QTest::newRow("last cell, bottom-right") << "Deck" << QPoint(461, 207) << int(Qt::RightButton) << "The 'O'" << 68;
        QTest::newRow("above the grid") << "Deck" << QPoint(10, 29) << int(Qt::LeftButton) << "" << 64;
        QTest::newRow("below the grid") << "Deck" << QPoint(10, 208) << int(Qt::LeftButton) << "" << 64;
        QTest::newRow("right of the grid") << "Deck" << QPoint(462, 100) << int(Qt::LeftButton) << "" << 64;
        QTest::newRow("on the design's name") << "Deck" << QPoint(100, 225) << int(Qt::LeftButton) << "" << 64;
        QTest::newRow("players page, below the frames") << "Players" << QPoint(10, 180) << int(Qt::LeftButton) << "Four Fish" << 60;
        QTest::newRow("players page, above the frames") << "Players" << QPoint(10, 40) << int(Qt::LeftButton) << "Cross Hatch" << 53;
        QTest::newRow("players page, on a frame") << "Players" << QPoint(40, 100) << int(Qt::LeftButton) << "" << 64;
        // clang-format on
    }
    void pressChoosesTheCellsDesign()
    {
        QFETCH(QString, tab);
        QFETCH(QPoint, at);
        QFETCH(int, button);
        QFETCH(QString, chosen);
        QFETCH(int, code);
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        selectTab(options, tab);
        test.openOptions();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        // The dialog's fixed size is what makes the pressed points above land where the rows
        // expect.
        QCOMPARE(options.size(), QSize(465, 283));
        pressAt(options, at, Qt::MouseButton(button));
        // With nothing chosen the label still shows the default design, Island.
        QCOMPARE(options.lblBackOfCardName->text(), chosen.isEmpty() ? "Island" : chosen);
        options.CmdOK->click();
        QCOMPARE(test.window.backDesign(), code);
    }

    void cancelPutsEverythingBack()
    {
        TestTable test;
        test.start();
        const QStringList before = everyOption(test);
        test.openOptions();
        changeEverything(test.dialog());
        QVERIFY(shownOptions(test) != before);
        test.dialog().CmdCancel->click();
        QVERIFY(!test.dialog().isVisible());
        QCOMPARE(everyOption(test), before);
    }

    // OK trims the name to "Bob" and steps the second delay from 3 to 4. Player one, now a
    // computer, is shown as "Chip". The slot is waited on because the table repaints with the new
    // back only after the window has become active again.
    void okKeepsEverythingAndTheTableShowsTheNewBack()
    {
        TestTable test;
        test.start();
        test.openOptions();
        changeEverything(test.dialog());
        test.dialog().CmdOK->click();
        test.window.activateWindow();
        QTRY_VERIFY(test.window.isActiveWindow());
        OptionsDialog& options = test.dialog();
        QCOMPARE(options.PlayerName[2]->text(), "Bob");
        QCOMPARE(test.window.displayName(1), "Chip");
        QCOMPARE(test.window.displayName(2), "Bob");
        QCOMPARE(options.delayCaption(2), "4");
        QCOMPARE(test.window.backDesign(), 68);
        QTRY_COMPARE(slotPicture(test, 20), backPicture(68, test.window.cardSize()));
        QCOMPARE(test.options().backName(), "The 'O'");
    }

    // The dialog's thumbnails of every design are cached while it is open, and let go with it.
    void closedDialogLeavesOnlyTheTablesBackCached()
    {
        // Drawing the Deck page fills the cache with every design's thumbnail. After Cancel the
        // count must fall back to exactly what the table alone holds.
        TestTable test;
        test.start();
        const int tableImages = CardLibrary::cachedImageCount();
        test.window.openOptions();
        QVERIFY(test.dialog().isVisible());
        selectTab(test.dialog(), "Deck");
        test.dialog().repaint();
        const int whileOpen = CardLibrary::cachedImageCount();
        test.dialog().CmdCancel->click();
        QVERIFY(whileOpen > tableImages);
        QCOMPARE(CardLibrary::cachedImageCount(), tableImages);
    }

    void keyboardAndTitleBarLeaveTheDialog_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Enter is Ok") << "enter" << true;
        QTest::newRow("Esc is Cancel") << "escape" << false;
        QTest::newRow("closing the window is Cancel") << "close" << false;
    }
    // Return in the name field acts as OK, keeping "Zed". Escape and closing the window act as
    // Cancel, leaving "Player One".
    void keyboardAndTitleBarLeaveTheDialog()
    {
        QFETCH(QString, how);
        QFETCH(bool, kept);
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        test.openOptions();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        options.PlayerName[1]->setText("Zed");
        options.PlayerName[1]->setFocus();
        if (how == "enter")
            QTest::keyClick(options.PlayerName[1], Qt::Key_Return);
        else if (how == "escape")
            QTest::keyClick(options.PlayerName[1], Qt::Key_Escape);
        else
            options.close();
        QVERIFY(!options.isVisible());
        QCOMPARE(test.options().playerName(1), kept ? "Zed" : "Player One");
        QCOMPARE(test.window.displayName(1), kept ? "Zed" : "Player One");
    }

    // The dialog edits a copy: what is changed in it reaches the game on Ok, not while it is open.
    void editsReachTheGameOnOk()
    {
        // While the dialog is open the game's options and the table's back (still 64) are
        // untouched. After OK the game holds exactly the dialog's edited copy.
        TestTable test;
        test.start();
        const GameOptions before = test.options();
        test.openOptions();
        changeEverything(test.dialog());
        QCOMPARE(test.options(), before);
        QCOMPARE(test.window.backDesign(), 64);
        test.dialog().CmdOK->click();
        QVERIFY(test.options() != before);
        QCOMPARE(test.options(), test.dialog().editedOptions());
        QVERIFY(test.options().isComputer(1));
        QCOMPARE(test.options().skill(1), 9);
    }

    // The two kind buttons exclude each other. A disabled name field keeps its text, "Player Two".
    void kindEnablesTheRightControls()
    {
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        test.openOptions();
        options.PlayerComputer[2]->click();
        QVERIFY(!options.PlayerName[2]->isEnabled());
        QCOMPARE(options.PlayerName[2]->text(), "Player Two");
        QVERIFY(
            options.Slider[2]->isEnabled() && options.lblS1[2]->isEnabled() && options.lblS2[2]->isEnabled());
        QVERIFY(!options.PlayerPerson[2]->isChecked());
        options.PlayerPerson[2]->click();
        QVERIFY(options.PlayerName[2]->isEnabled());
        QVERIFY(!options.Slider[2]->isEnabled() && !options.lblS1[2]->isEnabled()
            && !options.lblS2[2]->isEnabled());
        QVERIFY(!options.PlayerComputer[2]->isChecked());
    }

    // Cancel discards the change of kind and must not bring the maximised main window back to its
    // normal size.
    void maximisedWindowStaysMaximisedAfterCancel()
    {
        TestTable test;
        test.start();
        test.window.showMaximized();
        QTRY_VERIFY(test.window.windowState() & Qt::WindowMaximized);
        test.openOptions();
        test.dialog().PlayerComputer[1]->click();
        test.dialog().CmdCancel->click();
        QVERIFY(test.window.windowState() & Qt::WindowMaximized);
        QVERIFY(test.options().isPerson(1));
    }

    // The design at index 10 sits at (132, 119) and must be drawn there at the table's card size,
    // over a transparent surface, when the dialog reopens on Deck. Once the Players page is
    // chosen, that spot of the surface is transparent again.
    void deckPageReopensWithItsThumbnails()
    {
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        test.openOptions();
        selectTab(options, "Deck");
        options.CmdOK->click();
        test.openOptions();
        QVERIFY(options.lblBackOfCardName->isVisible());
        QVERIFY(!options.Player1Frame->isVisible());
        const QSize card = test.window.cardSize();
        const BackDesign& shell = options.cardBacks()[10];
        QCOMPARE(QPoint(shell.ThumbLeft, shell.ThumbTop), QPoint(132, 119));
        const QImage drawn
            = options.surface().copy(shell.ThumbLeft, shell.ThumbTop, card.width(), card.height());
        QImage expected(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        cdtDrawExt(&painter, 0, 0, card.width(), card.height(), 62, 1, 65535);
        painter.end();
        QCOMPARE(drawn, expected);
        selectTab(options, "Players");
        QCOMPARE(
            options.surface().pixelColor(shell.ThumbLeft + 5, shell.ThumbTop + 5), QColor(Qt::transparent));
    }

    // Delays 1 to 3 run from 0 to 10 and delay 4 from 0 to 60. A step starts from the whole number
    // shown: text counts as 0, "2.5" steps from 2, and "99" is first brought into range at 10, so
    // a step down gives 9.
    void spinnersStepFromTheNumberShown_data()
    {
        QTest::addColumn<int>("spinner"); // 0: SpinMatch, 1 to 3: SpinNoMatch(0 to 2)
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("steps"); // up when positive
        QTest::addColumn<QString>("result");
        QTest::newRow("up") << 0 << "2" << 1 << "3";
        QTest::newRow("down") << 1 << "3" << -1 << "2";
        QTest::newRow("stops at 10") << 2 << "9" << 3 << "10";
        QTest::newRow("stops at 0") << 0 << "1" << -3 << "0";
        QTest::newRow("matches stop at 60") << 3 << "59" << 2 << "60";
        QTest::newRow("matches go past 10") << 3 << "15" << 1 << "16";
        QTest::newRow("text steps from 0") << 1 << "soon" << 1 << "1";
        QTest::newRow("beyond the range comes back into it") << 0 << "99" << -1 << "9";
        QTest::newRow("a fraction steps from its whole number") << 2 << "2.5" << 1 << "3";
    }
    void spinnersStepFromTheNumberShown()
    {
        QFETCH(int, spinner);
        QFETCH(QString, shown);
        QFETCH(int, steps);
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        UpDownSpinner* spin = spinner == 0 ? options.SpinMatch : options.SpinNoMatch[spinner - 1];
        // SpinMatch edits delay 1, and SpinNoMatch[i] edits delay i + 2.
        const int delay = spinner + 1;
        options.setDelayCaption(delay, shown);
        for (int i = 0; i < std::abs(steps); ++i)
            steps > 0 ? spin->stepUp() : spin->stepDown();
        QTEST(options.delayCaption(delay), "result");
    }

    // A caption from the settings file keeps its text and is shown whole, never cut into another
    // number; a step back into the range gives the box its designed width again.
    void delayCaptionsAreShownWhole_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("a day") << "86400";
        QTest::newRow("an exponent") << "1e308";
        QTest::newRow("a long fraction") << "0.000000000125";
        QTest::newRow("words") << "half a minute";
    }
    // For each delay the caption keeps its exact text. Its label widens enough to show it, and the
    // spinner moves right of the label but stays inside its parent. A step down brings the value
    // back into range and the label back to its designed width.
    void delayCaptionsAreShownWhole()
    {
        QFETCH(QString, caption);
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        for (int delay = 1; delay <= 4; ++delay) {
            QLabel* label = delay == 1 ? options.FlipTimeOnMatch
                : delay == 2           ? options.FlipTimeOnNoMatch
                : delay == 3           ? options.FlipTimeBetweenComputerSelections
                                       : options.TimeBetweenComputerMatches;
            UpDownSpinner* spin = delay == 1 ? options.SpinMatch : options.SpinNoMatch[delay - 2];
            const int designWidth = label->width();
            options.setDelayCaption(delay, caption);
            QCOMPARE(options.delayCaption(delay), caption);
            QVERIFY(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(caption));
            QVERIFY(spin->x() >= label->geometry().right());
            QVERIFY(spin->geometry().right() <= spin->parentWidget()->width());
            spin->stepDown();
            QCOMPARE(label->width(), designWidth);
        }
    }

    // A deal asked for during a move makes the rest of the move run without pauses, but leaves the
    // options as they are: the dialog opened meanwhile shows the player's delays, and neither the
    // deal nor Cancel or OK, before the deal or after it, changes them.
    void deferredDealLeavesTheOpenDialogThePlayersDelays_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("closedAfterTheDeal");
        QTest::newRow("Cancel after the deal") << true << true;
        QTest::newRow("OK after the deal") << false << true;
        QTest::newRow("Cancel before the deal") << true << false;
        QTest::newRow("OK before the deal") << false << false;
    }
    // Two cards pressed start a pause, F2 in that pause only marks the deal pending, and the
    // dialog is then shown over the move. skipPause ends the move, which lets the deal run either
    // before or after OK or Cancel. No card face up afterwards shows the deal happened, and
    // neither the dialog nor the options may have lost the fractional delays.
    void deferredDealLeavesTheOpenDialogThePlayersDelays()
    {
        QFETCH(bool, cancel);
        QFETCH(bool, closedAfterTheDeal);
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        const QStringList asSet { "2.5", "1.5", "2.5", "0.5" };
        for (int k = 1; k <= 4; ++k)
            test.options().setDelayCaption(k, asSet[k - 1]);
        test.window.applyOptions();
        const auto delays = [&options] {
            QStringList captions;
            for (int k = 1; k <= 4; ++k)
                captions << options.delayCaption(k);
            return captions;
        };
        test.pressCard(1);
        test.pressCard(2);
        QVERIFY(test.game().isPausing());
        QTest::keyClick(&test.window, Qt::Key_F2);
        QVERIFY(test.game().isDealPending());
        test.showOptions();
        QCOMPARE(delays(), asSet);
        if (closedAfterTheDeal) {
            test.game().skipPause();
            QCOMPARE(delays(), asSet);
        }
        (cancel ? options.CmdCancel : options.CmdOK)->click();
        if (!closedAfterTheDeal)
            test.game().skipPause();
        QVERIFY(!test.game().isDealPending());
        QCOMPARE(test.game().table().countFaceUpPresent(), 0);
        QCOMPARE(delays(), asSet);
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(test.options().delayCaption(k), asSet[k - 1]);
    }

    // Tab stops at the selected button of each player's pair, as option buttons do, and passes
    // over disabled and hidden controls; Shift+Tab walks the same round backwards.
    void tabWalksTheDesignedOrder_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("computer1");
        QTest::addColumn<bool>("computer2");
        QTest::addColumn<QStringList>("round"); // from Ok back to Ok
        const QStringList start { "CmdOK", "TabStrip1", "CmdCancel" };
        QTest::newRow("Players, two persons") << "Players" << false << false
                                              << start
                + QStringList { "PlayerPerson1", "PlayerName1", "PlayerName2", "PlayerPerson2", "CmdOK" };
        QTest::newRow("Players, person and computer")
            << "Players" << false << true
            << start + QStringList { "PlayerPerson1", "PlayerName1", "PlayerComputer2", "Slider2", "CmdOK" };
        QTest::newRow("Players, computer and person")
            << "Players" << true << false
            << start + QStringList { "PlayerComputer1", "Slider1", "PlayerName2", "PlayerPerson2", "CmdOK" };
        QTest::newRow("Players, two computers")
            << "Players" << true << true
            << start + QStringList { "PlayerComputer1", "Slider1", "PlayerComputer2", "Slider2", "CmdOK" };
        QTest::newRow("Deck") << "Deck" << false << false << start + QStringList { "BackGridKeys", "CmdOK" };
        QTest::newRow("Delay Times") << "Delay Times" << false << false
                                     << start
                + QStringList { "SpinMatch", "SpinNoMatch0", "SpinNoMatch1", "SpinNoMatch2", "CmdOK" };
        QTest::newRow("On Exit") << "On Exit" << false << false
                                 << start + QStringList { "SaveOptionsOnExitCheck", "CmdOK" };
    }
    // Starting at OK, each Tab records the focused control's name before moving on. A round of n
    // names thus ends back on OK. The reversed list also starts and ends with OK, so the same walk
    // with Shift+Tab must give it.
    void tabWalksTheDesignedOrder()
    {
        QFETCH(QString, tab);
        QFETCH(bool, computer1);
        QFETCH(bool, computer2);
        QFETCH(QStringList, round);
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        if (computer1)
            test.options().setPerson(1, false);
        if (computer2)
            test.options().setPerson(2, false);
        selectTab(options, tab);
        test.showOptions();
        options.CmdOK->setFocus();
        auto walk = [&](Qt::Key key) {
            QStringList walked;
            for (int i = 0; i < round.size(); ++i) {
                QWidget* focused = QApplication::focusWidget();
                // "none" keeps a lost focus in the list, where the comparison shows the step it
                // was lost at.
                walked << (focused ? focused->objectName() : "none");
                QTest::keyClick(focused, key);
            }
            return walked;
        };
        QCOMPARE(walk(Qt::Key_Tab), round);
        options.CmdOK->setFocus();
        QStringList backwards(round.rbegin(), round.rend());
        QCOMPARE(walk(Qt::Key_Backtab), backwards);
    }

    // Tab three times from Ok reaches player 1's pair; Shift+Tab must leave it again.
    void shiftTabLeavesThePair()
    {
        // From OK, Tab goes to the tab strip, then Cancel, then player one's Person button.
        // Shift+Tab must return to Cancel rather than to the pair's other button.
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        test.showOptions();
        options.CmdOK->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), options.PlayerPerson[1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), options.CmdCancel);
    }

    // Restored after a minimise, the dialog is the same opening: it keeps the edit made in it, and
    // Cancel still leaves the options as they were when the Options command showed it.
    void activationRunsOncePerOpening()
    {
        // Minimising and restoring must not run the dialog's opening set-up again. Otherwise "Zed"
        // would be replaced, and Cancel would no longer put back "Player One".
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        test.openOptions();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        options.PlayerName[1]->setText("Zed");
        options.showMinimized();
        options.showNormal();
        QTRY_VERIFY(options.isVisible() && !(options.windowState() & Qt::WindowMinimized));
        QCOMPARE(options.PlayerName[1]->text(), "Zed");
        options.CmdCancel->click();
        QCOMPARE(test.options().playerName(1), "Player One");
    }

    // A fixed dialog has equal minimum and maximum sizes, offers only the close button, and
    // carries the fixed-size hint.
    void isAFixedDialog()
    {
        TestTable test;
        test.start();
        const Qt::WindowFlags flags = test.dialog().windowFlags();
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
        QCOMPARE(test.dialog().minimumSize(), test.dialog().maximumSize());
    }

    void focusedSpinnerIsMarked_data()
    {
        QTest::addColumn<int>("spinner"); // 0: SpinMatch, 1 to 3: SpinNoMatch(0 to 2)
        for (int spinner = 0; spinner < 4; ++spinner)
            QTest::newRow(qPrintable(QString::number(spinner))) << spinner;
    }
    // The mark is read at the middle of each of the spinner's four edges. All four must be the
    // mark colour while it has focus, and none once focus moves to another spinner.
    void focusedSpinnerIsMarked()
    {
        QFETCH(int, spinner);
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        selectTab(options, "Delay Times");
        test.showOptions();
        UpDownSpinner* spin = spinner == 0 ? options.SpinMatch : options.SpinNoMatch[spinner - 1];
        auto edges = [spin] {
            const QImage image = spin->grab().toImage();
            const int w = image.width(), h = image.height();
            return QList<QColor> { image.pixelColor(0, h / 2), image.pixelColor(w - 1, h / 2),
                image.pixelColor(w / 2, 0), image.pixelColor(w / 2, h - 1) };
        };
        spin->setFocus(Qt::TabFocusReason);
        const QColor mark = UpDownSpinner::focusMarkColour();
        QCOMPARE(edges(), QList<QColor>(4, mark));
        (spin == options.SpinMatch ? options.SpinNoMatch[0] : options.SpinMatch)
            ->setFocus(Qt::TabFocusReason);
        for (const QColor& edge : edges())
            QVERIFY(edge != mark);
    }

    // The keyboard's ring sits on the chosen thumbnail: around it where it is smaller than its
    // cell, on the cell where larger thumbnails overlap.
    void deckMarkSitsOnTheThumbnail_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<bool>("cardsLargerThanCells");
        QTest::newRow("design window") << QSize(621, 425) << false;
        QTest::newRow("large window") << QSize(1400, 1000) << true;
    }
    // At 621 by 425 the cards are smaller than a cell, and at 1400 by 1000 larger. The mark is the
    // card's size at the cell's corner in the first case and the whole cell in the second. The
    // yellow ring is found along the mark's middle row, and its outermost pixels must lie within 3
    // pixels inside the mark's edges.
    void deckMarkSitsOnTheThumbnail()
    {
        QFETCH(QSize, windowSize);
        QFETCH(bool, cardsLargerThanCells);
        TestTable test;
        test.start();
        test.window.resize(windowSize);
        QTRY_COMPARE(test.window.table()->tableLayout().area(), test.window.table()->size());
        OptionsDialog& options = test.dialog();
        selectTab(options, "Deck");
        test.showOptions();
        options.backGridKeys->setFocus(Qt::TabFocusReason);
        const BackDesign& island = options.cardBacks()[12];
        const QRect cell(
            QPoint(island.ThumbLeft, island.ThumbTop), QPoint(island.ThumbRight, island.ThumbBottom));
        const QSize card = test.window.cardSize();
        QCOMPARE(card.width() > cell.width(), cardsLargerThanCells);
        const QRect expected
            = cardsLargerThanCells ? cell : QRect(cell.topLeft(), QSize(card.width(), card.height()));
        const QRect mark = options.backGridKeys->markRect();
        QCOMPARE(mark, expected);
        const QImage shown = options.grab().toImage();
        QList<int> ring;
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (shown.pixelColor(x, mark.center().y()) == QColor(255, 214, 0))
                ring << x;
        QVERIFY(!ring.isEmpty());
        QVERIFY(ring.first() >= mark.left() && ring.first() <= mark.left() + 3);
        QVERIFY(ring.last() <= mark.right() && ring.last() >= mark.right() - 3);
    }

    // Large thumbnails reach under the design's name; the name's label hides them.
    void backNameStaysReadableOverLargeThumbnails()
    {
        // The check first proves that the lower row's thumbnails reach below the top of the name's
        // label. Three points along the label's top must then show the dialog's grey, not a
        // thumbnail.
        TestTable test;
        test.start();
        test.window.resize(1400, 1000);
        QTRY_COMPARE(test.window.table()->tableLayout().area(), test.window.table()->size());
        OptionsDialog& options = test.dialog();
        selectTab(options, "Deck");
        test.openOptions();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        QLabel* name = options.lblBackOfCardName;
        QVERIFY(options.cardBacks()[8].ThumbTop + test.window.cardSize().height() > name->y());
        const QImage shown = options.grab().toImage();
        for (int x : { name->x() + 3, name->x() + 30, name->geometry().right() - 3 })
            QCOMPARE(shown.pixelColor(x, name->y() + 3), QColor(192, 192, 192));
    }

    // The help names the dialog's controls by the very captions the player reads on them.
    void helpNamesTheCaptionsAsShown_data()
    {
        // Tabs are found by their number and buttons by their object names. The dialog is only
        // built, never started, since just its captions are needed. Each caption must occur as a
        // whole word in the help's plain text.
        QTest::addColumn<QString>("control"); // a control's name, or a tab's number
        for (const char* control : { "tab 0", "tab 1", "tab 2", "tab 3", "PlayerPerson1", "PlayerComputer1",
                 "CmdOK", "CmdCancel", "SaveOptionsOnExitCheck" })
            QTest::newRow(control) << control;
    }
    void helpNamesTheCaptionsAsShown()
    {
        QFETCH(QString, control);
        TestTable test;
        OptionsDialog& options = test.dialog();
        const QString caption = control.startsWith("tab ")
            ? options.TabStrip1->tabText(control.mid(4).toInt())
            : options.findChild<QAbstractButton*>(control)->text();
        QFile file(QStringLiteral(TWINFLIP_HELP_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextDocument help;
        help.setHtml(QString::fromUtf8(file.readAll()));
        const QRegularExpression named("\\b" + QRegularExpression::escape(caption) + "\\b");
        QVERIFY2(help.toPlainText().contains(named), qPrintable(caption));
    }

    // Shown by itself, not through the Options command, the dialog holds nothing: two computers
    // play on behind it.
    void theGameGoesOnBehindTheDialogShownByItself()
    {
        // Two computers with no pause between their choices should play on alone. Within the wait,
        // either a pair scores or the turn passes to player two.
        TestTable test;
        test.start();
        test.options().setPerson(1, false);
        test.options().setPerson(2, false);
        test.options().setDelayCaption(3, "0");
        test.window.applyOptions();
        test.openOptions();
        QVERIFY(!test.game().isHeld());
        QTRY_VERIFY(test.game().score(1) + test.game().score(2) > 0 || test.game().currentPlayer() == 2);
    }
};

QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"

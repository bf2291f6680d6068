// A monkey at the real game window: thousands of random events (presses anywhere, deals, option
// changes, resizes from tiny to 4K, timer ticks, the options dialog and the About box), all delays
// zero, with the game's invariants checked after every event. The random source is seeded, so a
// failure names its seed and event and replays exactly.

#include "support/ExpectedTable.h"
#include "support/TestTable.h"

#include "about/AboutBox.h"
#include "cards/CardLibraryAccess.h"
#include "game/TableWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <deque>
#include <random>
#include <set>

#ifndef MONKEY_EVENTS
#define MONKEY_EVENTS 3000
#endif

namespace {

class Monkey {
public:
    Monkey(TestTable& test, std::uint64_t seed)
        : test(test)
        , random(seed)
    {
    }

    // One random event; returns its name for the failure report.
    QString step()
    {
        static const std::vector<std::pair<int, QString>> weights { { 22, "press anywhere" }, { 24, "press a slot" },
            { 3, "deal" }, { 3, "player kind" }, { 2, "skill" }, { 2, "back design" }, { 2, "delay" }, { 3, "resize" },
            { 12, "turn timer" }, { 6, "next-game timer" }, { 4, "events" }, { 1, "options dialog" }, { 1, "about box" } };
        int total = 0;
        for (const auto& [weight, name] : weights)
            total += weight;
        int pick = below(total);
        for (const auto& [weight, name] : weights) {
            if (pick < weight) {
                perform(name);
                return name;
            }
            pick -= weight;
        }
        return {};
    }

    // The invariants, with a description of the first one broken.
    QString brokenInvariant()
    {
        GameEngine& engine = test.engine();
        const GameState& state = engine.state();
        const CardTable& table = engine.table();
        if (state.CurrentPlayer != 1 && state.CurrentPlayer != 2)
            return QString("CurrentPlayer is %1").arg(state.CurrentPlayer);
        if (!state.ComputerBusy && table.countFaceUpPresent() > 1)
            return QString("%1 present cards face up outside a move").arg(table.countFaceUpPresent());
        if (table.countFaceUpPresent() > 2)
            return "more than two present cards face up";
        int removed = 0;
        for (int slot = 1; slot <= 52; ++slot)
            removed += table[slot].Removed;
        const int scores = state.Score[1] + state.Score[2];
        if (state.Score[1] % 2 || state.Score[2] % 2 || scores != removed)
            return QString("scores %1 and %2 with %3 cards removed").arg(state.Score[1]).arg(state.Score[2]).arg(removed);
        if (engine.selectionsAtOnceMost() > 1)
            return "a computer selection started inside another";
        if (state.NewGamePending)
            for (int k = 1; k <= 4; ++k)
                if (engine.delaySeconds(GameOptions::Delay(k)) != 0)
                    return "a pending deal left a delay that is not 0";
        return screenAgreesWithTable();
    }

private:
    int below(int n) { return int(random() % std::uint64_t(n)); }
    bool chance(int percent) { return below(100) < percent; }

    void perform(const QString& name)
    {
        GameOptions& options = test.options();
        const int player = 1 + below(2);
        if (name == "press anywhere")
            pressTable(QPoint(below(test.window.table()->width() + 20) - 10, below(test.window.table()->height() + 20) - 10));
        else if (name == "press a slot")
            pressSlot(1 + below(52));
        else if (name == "deal")
            test.window.MenuGameDeal_Click();
        else if (name == "player kind")
            options.setPerson(player, !chance(50));
        else if (name == "skill")
            options.setSkill(player, below(11));
        else if (name == "back design")
            chooseBack();
        else if (name == "delay")
            options.setDelayCaption(1 + below(4), std::vector<QString> { "0", "0.0", "-1", "soon", "" }[below(5)]);
        else if (name == "resize")
            resize();
        else if (name == "turn timer")
            test.engine().onTimer1Tick();
        else if (name == "next-game timer")
            test.engine().onTimer2Tick();
        else if (name == "events")
            QCoreApplication::processEvents();
        else if (name == "options dialog")
            useOptionsDialog();
        else if (name == "about box")
            useAboutBox();
        keepDelaysAtZero();
        noteBackDesign();
    }

    // Every delay a user can set here waits no time: zero, or text that counts as zero.
    void keepDelaysAtZero()
    {
        for (int k = 1; k <= 4; ++k) {
            const QString caption = test.options().delayCaption(k);
            if (caption != "0" && caption != "0.0" && caption != "-1" && caption != "soon" && !caption.isEmpty())
                test.options().setDelayCaption(k, "0");
        }
    }

    void pressTable(QPoint at)
    {
        static const Qt::MouseButton buttons[] = { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton };
        QTest::mouseClick(test.window.table(), buttons[below(3)], chance(20) ? Qt::ShiftModifier : Qt::NoModifier, at);
    }

    void pressSlot(int slot)
    {
        const CardSlot& s = test.engine().table()[slot];
        pressTable(QPoint((s.SlotLeft + s.SlotRight) / 2, (s.SlotTop + s.SlotBottom) / 2));
    }

    // Through the dialog, unseen: a press on the Deck page's grid, then Ok.
    void chooseBack()
    {
        OptionsDialog& options = test.dialog();
        test.window.editOptions();
        options.layOutThumbnails();
        options.Form_MouseDown(1, 0, float(below(470)), float(below(220)));
        options.CmdOK_Click();
    }

    void resize()
    {
        const int kind = below(10);
        const QSize size = kind < 2 ? QSize(1 + below(120), 1 + below(120))
            : kind < 9              ? QSize(300 + below(1100), 200 + below(800))
                                    : QSize(1000 + below(2841), 700 + below(1461));
        const CardTable& table = test.engine().table();
        const QSize before = table.area();
        test.window.resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(table.area(), test.window.table()->size(), 2000);
        // A new size draws the whole table again, with the design chosen now.
        if (table.area() != before)
            backsSinceRedraw.clear();
    }

    void useOptionsDialog()
    {
        OptionsDialog& options = test.dialog();
        test.openOptions();
        for (int i = below(4); i > 0; --i) {
            options.TabStrip1->setCurrentIndex(below(4));
            chooseBackByPress(options);
            const int player = 1 + below(2);
            (chance(50) ? options.PlayerComputer[player] : options.PlayerPerson[player])->click();
        }
        noteBackDesign();
        switch (below(4)) {
        case 0:
            options.CmdOK->click();
            break;
        case 1:
            options.CmdCancel->click();
            break;
        case 2:
            QTest::keyClick(&options, Qt::Key_Escape);
            break;
        default:
            options.close();
        }
        QCoreApplication::processEvents();
    }

    void chooseBackByPress(OptionsDialog& options)
    {
        const QPoint at(below(465), below(283));
        if (!options.childAt(at))
            QTest::mouseClick(&options, Qt::LeftButton, {}, at);
    }

    void useAboutBox()
    {
        test.window.MenuHelpAbout_Click();
        QCoreApplication::processEvents();
        test.window.about()->CmdOK->click();
    }

    // A face-down card shows the design that was chosen when it was last drawn: the current one,
    // or one chosen since the table was last drawn in full.
    void noteBackDesign() { backsSinceRedraw.insert(test.window.sharedVariables().CardBack); }

    QString screenAgreesWithTable()
    {
        const CardTable& table = test.engine().table();
        const CommonVariables& shared = test.window.sharedVariables();
        const TableWidget& widget = *test.window.table();
        if (shared.CardWidth <= 0 || shared.CardHeight <= 0)
            return {};
        const QImage expected = expectedTable(table, shared, widget.size(), widget.devicePixelRatioF());
        const QImage shown = test.shownTable();
        if (shown.isNull())
            return {}; // a window too small for its menu and status bar lays the table out beyond it
        const QLabel& banner = *test.window.winnersBox();
        for (int slot = 1; slot <= 52; ++slot) {
            const CardSlot& s = table[slot];
            const QRect area(s.SlotLeft, s.SlotTop, shared.CardWidth, shared.CardHeight);
            if (banner.isVisible() && banner.geometry().intersects(area))
                continue; // the winner's banner lies over the table there
            if (s.Removed == 0 && s.DrawMode == CardTable::FaceDown) {
                if (!showsOneOfTheBacks(shown.copy(area), area.size()))
                    return QString("slot %1 shows no back design").arg(slot);
            } else if (shown.copy(area) != expected.copy(area)) {
                return QString("slot %1 does not show what the table holds").arg(slot);
            }
        }
        return {};
    }

    bool showsOneOfTheBacks(const QImage& shown, QSize size)
    {
        for (int code : backsSinceRedraw) {
            QImage back(size, QImage::Format_RGB32);
            back.fill(TableGreen);
            QPainter painter(&back);
            cdtDrawExt(&painter, 0, 0, size.width(), size.height(), code, 1, 65535);
            painter.end();
            if (back == shown)
                return true;
        }
        return false;
    }

    TestTable& test;
    std::mt19937_64 random;
    std::set<int> backsSinceRedraw;
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void invariantsHoldUnderRandomEvents_data()
    {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : { 1ull, 2ull, 3ull })
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }
    void invariantsHoldUnderRandomEvents()
    {
        QFETCH(quint64, seed);
        std::mt19937_64 deals(seed);
        TestTable test([&deals] { return deals(); });
        test.start();
        for (int k = 1; k <= 4; ++k)
            test.options().setDelayCaption(k, "0");
        Monkey monkey(test, seed);
        std::deque<QString> recent;
        const int events = MONKEY_EVENTS / 3;
        for (int event = 1; event <= events; ++event) {
            recent.push_back(monkey.step());
            if (recent.size() > 8)
                recent.pop_front();
            const QString broken = monkey.brokenInvariant();
            if (!broken.isEmpty()) {
                QStringList last(recent.begin(), recent.end());
                QFAIL(qPrintable(QString("seed %1, event %2: %3 (last events: %4)").arg(seed).arg(event).arg(broken, last.join(", "))));
            }
        }
        qInfo("%d events, %d deals", events, test.engine().dealCount());
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"

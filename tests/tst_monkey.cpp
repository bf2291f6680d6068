// A monkey at the real game window: thousands of random events (presses anywhere, deals, option
// changes, resizes from tiny to 4K, pauses ended, the options dialog and the About box), the delays
// zero or short, with the game's invariants checked after every event. The random source is
// seeded, so a failure names its seed and event and replays exactly, unless a pause ran out by
// itself on the way.

#include "support/ExpectedTable.h"
#include "support/PaintedTable.h"
#include "support/TestTable.h"

#include "about/AboutBox.h"
#include "cards/CardLibraryAccess.h"
#include "ui/TableWidget.h"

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
        , watch(*test.window.table())
    {
        Game& game = test.game();
        QObject::connect(&game, &Game::dealt, [this] { dealt(); });
        QObject::connect(&game, &Game::cardTurnedUp, [this](int slot) { turnedThisMove.push_back(slot); });
        QObject::connect(&game, &Game::pairTaken, [this](int first, int second) { moveEnded(first, second); });
        QObject::connect(&game, &Game::nonPairTurnedBack, [this](int first, int second) { moveEnded(first, second); });
        QObject::connect(&game, &Game::phaseChanged, [this] { phaseChangedWhileDealPending |= this->test.game().isDealPending(); });
        const auto changed = [this] { ++changes; };
        QObject::connect(&game, &Game::dealt, changed);
        QObject::connect(&game, &Game::gameOver, changed);
        QObject::connect(&game, &Game::pairTaken, changed);
        QObject::connect(&game, &Game::nonPairTurnedBack, changed);
        QObject::connect(&game, &Game::cardTurnedUp, changed);
        QObject::connect(test.window.table(), &TableWidget::cardSizeChanged, changed);
    }

    int deals() const { return dealCount; }

    // One random event; returns its name for the failure report.
    QString step()
    {
        static const std::vector<std::pair<int, QString>> weights { { 22, "press anywhere" }, { 24, "press a slot" },
            { 3, "deal" }, { 3, "player kind" }, { 2, "skill" }, { 2, "back design" }, { 2, "delay" }, { 3, "resize" },
            { 18, "end the pause" }, { 4, "events" }, { 1, "options dialog" }, { 1, "about box" } };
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
        const Game& game = test.game();
        const CardTable& table = game.table();
        if (game.currentPlayer() != 1 && game.currentPlayer() != 2)
            return QString("the current player is %1").arg(game.currentPlayer());
        const bool showingTwo = game.phase() == Game::Phase::ShowingPair || game.phase() == Game::Phase::ShowingNonPair;
        if (!showingTwo && table.countFaceUpPresent() > 1)
            return QString("%1 present cards face up outside a move").arg(table.countFaceUpPresent());
        if (table.countFaceUpPresent() > 2)
            return "more than two present cards face up";
        int removed = 0;
        for (int slot = 1; slot <= 52; ++slot)
            removed += table[slot].Removed;
        const int score1 = game.score(1), score2 = game.score(2);
        if (score1 % 2 || score2 % 2 || score1 + score2 != removed)
            return QString("scores %1 and %2 with %3 cards removed").arg(score1).arg(score2).arg(removed);
        if (!brokenMove.isEmpty())
            return brokenMove;
        if (game.isDealPending() && !(showingTwo || game.phase() == Game::Phase::BetweenComputerCards))
            return "a deal left pending outside a move";
        if (game.isDealPending() && phaseChangedWhileDealPending && game.isPausing())
            return "a pending deal left a pause in the rest of the move";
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
            test.window.deal();
        else if (name == "player kind")
            applyOptions([&] { options.setPerson(player, !chance(50)); });
        else if (name == "skill")
            applyOptions([&] { options.setSkill(player, below(11)); });
        else if (name == "back design")
            chooseBack();
        else if (name == "delay")
            applyOptions([&] { options.setDelayCaption(1 + below(4), Delays[below(int(std::size(Delays)))]); });
        else if (name == "resize")
            resize();
        else if (name == "end the pause")
            test.game().skipPause();
        else if (name == "events")
            QCoreApplication::processEvents();
        else if (name == "options dialog")
            useOptionsDialog();
        else if (name == "about box")
            useAboutBox();
        noteBackDesign();
    }

    // Zero, text that counts as zero, or a pause that runs out by itself only when the monkey is
    // slow: the monkey ends pauses itself.
    static constexpr const char* Delays[] = { "0", "0.0", "-1", "soon", "", "1", "2.5" };

    // A change of the options takes effect as the window applies them, as it does on Ok.
    template<typename Change>
    void applyOptions(Change change)
    {
        change();
        test.window.applyOptions();
    }

    // A deal draws the whole table again, with the design chosen now.
    void dealt()
    {
        backsSinceRedraw = { test.window.backDesign() };
        ++dealCount;
        turnedThisMove.clear();
        phaseChangedWhileDealPending = false;
    }

    // A move turns up two cards and ends with those two, also when its player was replaced in the
    // middle of it.
    void moveEnded(int first, int second)
    {
        if (turnedThisMove != std::vector<int> { first, second } && brokenMove.isEmpty())
            brokenMove = QString("a move ended with slots %1 and %2 after turning up %3 cards")
                             .arg(first)
                             .arg(second)
                             .arg(turnedThisMove.size());
        turnedThisMove.clear();
    }

    void pressTable(QPoint at)
    {
        static const Qt::MouseButton buttons[] = { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton };
        QTest::mouseClick(test.window.table(), buttons[below(3)], chance(20) ? Qt::ShiftModifier : Qt::NoModifier, at);
    }

    void pressSlot(int slot) { pressTable(test.window.table()->slotRect(slot).center()); }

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
        const TableLayout& layout = test.window.table()->tableLayout();
        const QSize before = layout.area();
        test.window.resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(layout.area(), test.window.table()->size(), 2000);
        // A new size draws the whole table again, with the design chosen now; the same size (the
        // window may be at its least size already) draws nothing.
        if (layout.area() != before)
            backsSinceRedraw = { test.window.backDesign() };
    }

    void useOptionsDialog()
    {
        OptionsDialog& options = test.dialog();
        test.window.openOptions();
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
        test.window.showAbout();
        QCoreApplication::processEvents();
        test.window.about()->CmdOK->click();
    }

    // A face-down card shows the design that was chosen when it was last drawn: the current one,
    // or one chosen since the table was last drawn in full with the design chosen then.
    void noteBackDesign() { backsSinceRedraw.insert(test.window.backDesign()); }

    // Once the table has painted every change: every slot shows what the table holds.
    QString screenAgreesWithTable()
    {
        const CardTable& table = test.game().table();
        const TableWidget& widget = *test.window.table();
        const TableLayout& layout = widget.tableLayout();
        if (layout.cardSize().isEmpty() || !widget.isVisible() || widget.rect().isEmpty())
            return {};
        if (!paintEveryChange())
            return "the table did not paint";
        const QImage expected = expectedTable(table, layout, test.window.backDesign(), widget.size(),
            widget.devicePixelRatioF());
        const QImage shown = test.shownTable();
        if (shown.isNull())
            return {}; // a window too small for its menu and status bar lays the table out beyond it
        const QLabel& banner = *test.window.winnersBox();
        for (int slot = 1; slot <= 52; ++slot) {
            const CardSlot& s = table[slot];
            const QRect area = layout.slotRect(slot);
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

    // The game's own timer may end a pause while the table paints (a computer's moment before its
    // turn lasts half a second whatever the delays), and a resize may arrive late: the table is
    // painted again until nothing changed while it painted.
    bool paintEveryChange()
    {
        for (int round = 0; round < 20; ++round) {
            const int before = changes;
            if (!watch.paintPending())
                return false;
            if (changes == before)
                return true;
        }
        return false;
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
    PaintWatch watch;
    std::set<int> backsSinceRedraw;
    int dealCount = 0;
    int changes = 0; // to the game's state or the table's layout
    std::vector<int> turnedThisMove;
    QString brokenMove;
    bool phaseChangedWhileDealPending = false;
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
        test.window.applyOptions();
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
        qInfo("%d events, %d deals", events, monkey.deals());
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"

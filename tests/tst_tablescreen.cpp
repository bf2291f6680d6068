// What the table widget has on screen after each step of a seeded game equals a fresh paint of the
// game's state: turns, a pair removed, a non-pair shown during its wait and turned back, a resize,
// a deal and a new back design. The keyboard's mark on top of it covers nothing printed on a card.

#include "support/ExpectedTable.h"
#include "support/PaintedTable.h"
#include "support/TestTable.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// Two present, face-down slots whose ranks are equal (pair) or differ (non-pair).
std::pair<int, int> findTwo(const CardTable& table, bool pair)
{
    for (int a = 1; a <= CardTable::SlotCount; ++a)
        for (int b = a + 1; b <= CardTable::SlotCount; ++b)
            if (table.isPresent(a) && table.isPresent(b) && (table[a].CardRank == table[b].CardRank) == pair)
                return { a, b };
    return { 0, 0 };
}

// A card as it looks with nothing printed on it: at each pixel, the colour most of the 52 faces
// have there. Where a face differs from it, something is printed.
QImage blankCard(QSize size)
{
    std::vector<std::map<QRgb, int>> counts(size.width() * size.height());
    for (int face = 0; face < 52; ++face) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(TableGreen);
        QPainter painter(&image);
        cdtDrawExt(&painter, 0, 0, size.width(), size.height(), face, CardLibrary::FaceMode, 65535);
        painter.end();
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                ++counts[y * size.width() + x][image.pixel(x, y)];
    }
    QImage blank(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const auto& seen = counts[y * size.width() + x];
            const auto most = std::max_element(
                seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            blank.setPixel(x, y, most->first);
        }
    return blank;
}

} // namespace

class TestTableScreen : public QObject {
    Q_OBJECT

    QImage freshPaint(TestTable& test)
    {
        const TableWidget* widget = test.window.table();
        const QImage image = expectedTable(test.game().table(), widget->tableLayout(),
            test.window.backDesign(), widget->size(), widget->devicePixelRatioF());
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // What the table shows once it has painted every change.
    QImage shown(TestTable& test, PaintWatch& watch)
    {
        if (!watch.paintPending())
            return {};
        return test.shownTable();
    }

    // Turns two cards by clicks, the delays long: the second one shows while the game waits
    // before it evaluates the two, and the evaluation is then let happen at once.
    void turnTwo(TestTable& test, PaintWatch& watch, std::pair<int, int> twoSlots)
    {
        test.pressCard(twoSlots.first);
        QCOMPARE(shown(test, watch), freshPaint(test));
        test.pressCard(twoSlots.second);
        QVERIFY(test.game().isPausing());
        QCOMPARE(test.game().pauseLength(), 10000);
        const QImage duringWait = shown(test, watch);
        QVERIFY(!duringWait.isNull());
        QCOMPARE(duringWait, freshPaint(test));
        test.game().skipPause();
        QCOMPARE(shown(test, watch), freshPaint(test));
    }

private slots:
    // The keyboard's mark on a face-up card leaves what is printed on it and on its neighbours as
    // it was, for every rank, and still shows on all four sides of the card.
    void markLeavesThePrintReadable_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("default size") << QSize();
        QTest::newRow("small") << QSize(520, 330);
        QTest::newRow("large") << QSize(1200, 860);
    }
    void markLeavesThePrintReadable()
    {
        QFETCH(QSize, windowSize);
        TestTable test;
        test.start();
        if (windowSize.isValid()) {
            test.window.resize(windowSize);
            QTRY_COMPARE(test.shownTable().size(), test.window.table()->size());
        }
        TableWidget* widget = test.window.table();
        for (Qt::Key key : { Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down })
            QTest::keyClick(widget, key);
        const int marked = 12;
        QCOMPARE(widget->markedSlot(), marked);
        CardTable& table = test.game().tableForTesting();
        const TableLayout& layout = widget->tableLayout();
        const QRect slot = layout.slotRect(marked);
        const QImage blank = blankCard(slot.size());
        const QList<int> around { 3, 4, 5, 11, marked, 13, 20, 21, 22 };
        for (int rank = 0; rank < 13; ++rank) {
            for (int i = 0; i < around.size(); ++i) {
                table[around[i]].CardFace = 4 * rank + i % 4;
                table.turnUp(around[i]);
                widget->showSlot(around[i]);
            }
            widget->repaint();
            const QImage shown = test.shownTable(), fresh = freshPaint(test);
            QVERIFY(!shown.isNull());
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    if (shown.pixel(x, y) == fresh.pixel(x, y))
                        continue;
                    const int under = layout.slotAt(table, QPoint(x, y));
                    if (!under)
                        continue;
                    const QPoint inCard = QPoint(x, y) - layout.slotRect(under).topLeft();
                    QVERIFY2(fresh.pixel(x, y) == blank.pixel(inCard),
                        qPrintable(QString("rank %1: the mark covers print of slot %2 at (%3, %4)")
                                       .arg(rank)
                                       .arg(under)
                                       .arg(inCard.x())
                                       .arg(inCard.y())));
                }
            const QPoint centre = slot.center();
            for (QPoint side : { QPoint(slot.left(), centre.y()), QPoint(slot.right(), centre.y()),
                     QPoint(centre.x(), slot.top()), QPoint(centre.x(), slot.bottom()) })
                QVERIFY2(shown.pixel(side) != fresh.pixel(side), qPrintable(QString("rank %1").arg(rank)));
        }
    }

    void screenIsAFreshPaintOfTheState()
    {
        TestTable test(7);
        test.start();
        PaintWatch watch(*test.window.table());
        GameOptions& options = test.options();
        options.setPerson(2, true);
        options.setDelayCaption(1, "10");
        options.setDelayCaption(2, "10");
        test.window.applyOptions();
        QCOMPARE(shown(test, watch), freshPaint(test));
        const CardTable& table = test.game().table();

        const auto pair = findTwo(table, true);
        turnTwo(test, watch, pair);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!table.isPresent(pair.first) && !table.isPresent(pair.second));

        const auto nonPair = findTwo(table, false);
        turnTwo(test, watch, nonPair);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(table[nonPair.first].DrawMode, CardTable::FaceDown);

        QCOMPARE(test.game().currentPlayer(), 2);
        QCOMPARE(test.game().phase(), Game::Phase::ChoosingFirstCard);
        test.pressCard(findTwo(table, false).first);
        QCOMPARE(table.countFaceUpPresent(), 1);
        test.window.resize(1000, 700);
        QTRY_COMPARE(test.shownTable().size(), test.window.table()->size());
        QTRY_COMPARE(test.window.table()->tableLayout().area(), test.window.table()->size());
        QCOMPARE(shown(test, watch), freshPaint(test));
        QVERIFY(test.window.table()->tableLayout().cardSize().width() > 47);

        test.window.deal();
        QCOMPARE(table.countFaceUpPresent(), 0);
        QCOMPARE(shown(test, watch), freshPaint(test));

        // A design chosen in the options dialog shows once the window is active again; a repaint
        // before that (the dialog uncovering the table) keeps the design that is on screen.
        const QImage islandBacks = shown(test, watch);
        for (int row = 1; row <= CardBacks::Count; ++row)
            if (test.dialog().cardBacks()[row].BackCode == 63)
                test.options().setBackName(test.dialog().cardBacks()[row].BackName);
        test.window.applyOptions();
        QCOMPARE(test.window.backDesign(), 63);
        test.window.table()->repaint();
        QCOMPARE(shown(test, watch), islandBacks);
        QEvent activated(QEvent::ActivationChange);
        QApplication::sendEvent(&test.window, &activated);
        QVERIFY(shown(test, watch) != islandBacks);
        QCOMPARE(shown(test, watch), freshPaint(test));
    }

    // A new size draws the whole table again, the face-down cards with the design the options now
    // name.
    void resizeDrawsTheDesignChosenNow()
    {
        TestTable test;
        test.start();
        PaintWatch watch(*test.window.table());
        test.options().setBackName(test.dialog().cardBacks()[3].BackName);
        test.window.applyOptions();
        QVERIFY(test.window.backDesign() != 64);
        test.window.resize(900, 650);
        QTRY_COMPARE(test.window.table()->tableLayout().area(), test.window.table()->size());
        const QImage resized = shown(test, watch);
        QVERIFY(!resized.isNull());
        QCOMPARE(resized, freshPaint(test));
    }
};

QTEST_MAIN(TestTableScreen)
#include "tst_tablescreen.moc"

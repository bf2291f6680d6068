#pragma once

// What a table widget has put on screen. Painting follows a change at the event loop's next turn,
// so a test that looks at the pixels first lets the widget paint what it was asked to; the areas
// of the paints tell what each change asked for.

#include "ui/TableWidget.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPaintEvent>
#include <QPixmap>
#include <QTest>
#include <vector>

// Records the area of each paint of a widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& widget)
        : watched(widget)
    {
        watched.installEventFilter(this);
    }

    // One region for each paint so far.
    const std::vector<QRegion>& paints() const { return painted; }
    // Waits until there have been more than `count` paints; false if none came.
    // The paint is looked for after each turn of the event loop (a monkey waits for thousands).
    bool waitForPaintAfter(std::size_t count)
    {
        const QDeadlineTimer deadline(5000);
        while (painted.size() <= count && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            if (painted.size() <= count)
                QTest::qSleep(1);
        }
        return painted.size() > count;
    }
    // Lets the widget paint every area it has been asked to paint. A paint of its top-left pixel is
    // asked for on top: pending areas are painted together, so a paint of that pixel alone shows
    // that nothing else was pending when it came. (A change that a timer makes while the paint is
    // waited for may come after it: a test with timers running checks for changes of its own.)
    // The top-left pixel lies in an empty corner cell of the grid or in the margin, never on a card.
    bool paintPending()
    {
        const QRegion pixel(0, 0, 1, 1);
        for (int paint = 0; paint < 20; ++paint) {
            const std::size_t before = painted.size();
            watched.update(pixel.boundingRect());
            if (!waitForPaintAfter(before))
                return false;
            if (painted.back() == pixel && painted.size() == before + 1)
                return true;
        }
        return false;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == &watched && event->type() == QEvent::Paint)
            painted.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }

private:
    QWidget& watched;
    std::vector<QRegion> painted;
};

// The pixels of a widget in its window's backing store, which keeps what every paint put there:
// what was not painted again still shows what an earlier paint left. Null while the widget does
// not lie wholly inside the window.
inline QImage shownPixels(const QWidget& widget)
{
    const QWidget* window = widget.window();
    const qreal ratio = window->devicePixelRatioF();
    const QRect area(widget.mapTo(window, QPoint(0, 0)) * ratio, widget.size() * ratio);
    QPaintDevice* store = window->backingStore()->paintDevice();
    if (!QRect(0, 0, store->width(), store->height()).contains(area))
        return {};
    const QImage shown = store->devType() == QInternal::Pixmap ? static_cast<QPixmap*>(store)->copy(area).toImage()
                                                               : static_cast<QImage*>(store)->copy(area);
    return shown.convertToFormat(QImage::Format_RGB32);
}

// A table widget on its own, a window of the given size over a table, with the card library's
// proportions and a back design of its own.
struct PaintedTable {
    static constexpr float CardAspect = float(96.0 / 71.0);
    static constexpr int Back = 64;

    TableWidget widget;
    PaintWatch watch { widget };

    PaintedTable(const CardTable& table, QSize size)
        : widget(table, nullptr)
    {
        widget.setCardAspect(CardAspect);
        widget.setBack(Back);
        widget.resize(size);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QVERIFY(watch.paintPending());
    }

    const TableLayout& layout() const { return widget.tableLayout(); }
    // What the widget shows once it has painted every change; null if it did not paint.
    QImage image() { return watch.paintPending() ? shownPixels(widget) : QImage(); }
    QImage slotPicture(int slot) { return image().copy(layout().slotRect(slot)); }
};

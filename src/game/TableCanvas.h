#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>

// The game window's device context: an image the table is drawn into, kept at the drawing area's
// size and the screen's device pixel ratio. Whatever is drawn is handed to `changed` at once, so
// the window can put it on screen before a wait begins.
class TableCanvas {
public:
    static inline const QColor BackColor { 0, 128, 0 };

    TableCanvas() { resize(QSize(0, 0), 1.0); }

    // Starts over with an image of this size, all background.
    void resize(QSize logicalSize, qreal devicePixelRatio);
    QSize size() const { return logicalSize; }
    qreal devicePixelRatio() const { return image.devicePixelRatio(); }
    const QImage& picture() const { return image; }

    std::function<void(const QRect&)> changed;

    // One batch of drawing; its changed area goes on screen when the batch ends.
    class Stroke {
    public:
        explicit Stroke(TableCanvas& canvas);
        ~Stroke();
        Stroke(const Stroke&) = delete;
        Stroke& operator=(const Stroke&) = delete;

        void clear();
        // A box outlined and filled in the background colour: whatever lay there vanishes.
        void box(const QRect& area);
        void card(int x, int y, int width, int height, int card, int mode);

    private:
        TableCanvas& canvas;
        QPainter painter;
        QRect dirty;
        bool cleared = false;
    };

private:
    QSize logicalSize;
    QImage image;
};

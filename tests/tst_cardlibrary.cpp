// The card-drawing library: every face and back has its own picture, a card paints inside its
// rectangle only, and bad arguments draw nothing.

#include "cards/BackDesigns.h"
#include "cards/CardImageCache.h"
#include "cards/CardLibraryAccess.h"
#include "cards/FaceLayout.h"

#include <QPainter>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {

// Every canvas is filled with this colour before drawing, so a pixel still equal to it counts as
// untouched by the card library.
const QColor Sentinel(1, 2, 3);

QImage render(int card, int mode, QSize size, qreal ratio = 1.0)
{
    // The image holds size times ratio device pixels while the painter works in logical units: 47
    // by 64 at 1.25 gives 59 by 80 pixels.
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Sentinel);
    QPainter painter(&image);
    // The card fills the whole logical canvas from its origin; the returned flag is ignored, so a
    // failed draw shows up only as an unchanged canvas.
    cdtDrawExt(&painter, 0, 0, size.width(), size.height(), card, mode, 65535);
    return image;
}

// The share of pixels that differ clearly between two pictures of one size.
double differingShare(const QImage& a, const QImage& b)
{
    // Only a's size is read, so b must be at least as large; the result is the differing count
    // over a's pixel count, from 0 to 1.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p(a.pixel(x, y)), q(b.pixel(x, y));
            // Distance is the sum of the three channel differences, 0 to 765; (200,200,200)
            // against (170,170,170) is 90, under 96, so it does not count.
            const int distance = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green())
                + std::abs(p.blue() - q.blue());
            differing += distance > 96 ? 1 : 0;
        }
    return double(differing) / (a.width() * a.height());
}

void verifyPairwiseDistinct(
    const std::vector<QImage>& pictures, const std::vector<int>& codes, double minimumShare)
{
    // Each unordered pair is compared once, and codes[i] names pictures[i] in the failure message.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j) {
            const double share = differingShare(pictures[i], pictures[j]);
            QVERIFY2(share >= minimumShare,
                qPrintable(QString("cards %1 and %2 differ in only %3% of pixels")
                               .arg(codes[i])
                               .arg(codes[j])
                               .arg(share * 100)));
        }
}

// Which pixels of the rank in a face's upper corner index carry ink, whatever its colour: a pixel
// is inked when it lies nearer the darkest ink of the index than the paper.
std::vector<bool> rankInk(int card)
{
    // The layout is built from the size alone, so every card gets the same box and the returned
    // vectors line up pixel for pixel.
    const QSize size(142, 192);
    const QImage face = render(card, 0, size);
    const FaceLayout layout { QSizeF(size) };
    // The box is the rank's height and the index width widened by a tenth on each side, then
    // rounded outward to whole pixels by toAlignedRect.
    const QRect box = QRectF(layout.indexTopLeft - QPointF(layout.indexWidth * 0.1, 0),
        QSizeF(layout.indexWidth * 1.2, layout.rankHeight))
                          .toAlignedRect();
    auto lightness = [&](int x, int y) {
        const QColor p = face.pixelColor(x, y);
        return p.red() + p.green() + p.blue();
    };
    const int paper = 3 * 255;
    int darkest = paper;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            darkest = std::min(darkest, lightness(x, y));
    std::vector<bool> ink;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ink.push_back(2 * (paper - lightness(x, y)) > paper - darkest);
    return ink;
}

double inkDifference(const std::vector<bool>& a, const std::vector<bool>& b)
{
    // Both vectors must have the same length; the result is the share of positions whose ink flag
    // differs.
    int differing = 0;
    for (size_t i = 0; i < a.size(); ++i)
        differing += a[i] != b[i] ? 1 : 0;
    return double(differing) / double(a.size());
}

} // namespace

class TestCardLibrary : public QObject {
    Q_OBJECT
private slots:
    void naturalSize()
    {
        // cdtInit reports the natural card size through its two reference arguments; its result
        // must be true.
        std::int32_t width = 0, height = 0;
        QVERIFY(cdtInit(width, height));
        QCOMPARE(width, 71);
        QCOMPARE(height, 96);
    }

    void facesAreTellableApartAtTableSize()
    {
        std::vector<QImage> faces;
        std::vector<int> codes;
        for (int card = 0; card < 52; ++card) {
            // At 47 by 64, 3008 pixels, a share of 0.003 means every two faces must differ clearly
            // in at least 10 pixels.
            faces.push_back(render(card, 0, QSize(47, 64)));
            codes.push_back(card);
        }
        verifyPairwiseDistinct(faces, codes, 0.003);
    }

    // Cards 4r to 4r + 3 are the four suits of rank r: their corner indices show one rank, and
    // each rank's differs from every other's.
    void fourCardsShowEachRank()
    {
        std::vector<std::vector<bool>> ranks;
        for (int card = 0; card < 52; ++card)
            ranks.push_back(rankInk(card));
        double withinMost = 0, betweenLeast = 1;
        for (int r = 0; r < 13; ++r) {
            // Each rank's first card, code 4r, stands for the rank: it is compared with the other
            // three suits and with the first card of every later rank.
            for (int suit = 1; suit < 4; ++suit)
                withinMost = std::max(withinMost, inkDifference(ranks[4 * r], ranks[4 * r + suit]));
            for (int other = r + 1; other < 13; ++other)
                betweenLeast = std::min(betweenLeast, inkDifference(ranks[4 * r], ranks[4 * other]));
        }
        // The worst match within a rank must be less than half the best separation between ranks,
        // not merely smaller.
        QVERIFY2(withinMost * 2 < betweenLeast,
            qPrintable(QString("one rank differs by %1, two ranks by %2").arg(withinMost).arg(betweenLeast)));
    }

    void backsAreTellableApartAtTableSize()
    {
        std::vector<QImage> backs;
        std::vector<int> codes;
        // Every design in BackDesigns::All is drawn in mode 1 under its own code; a share of 0.10
        // asks for at least 301 of the 3008 pixels to differ.
        for (const BackDesigns::Design& design : BackDesigns::All) {
            backs.push_back(render(design.code, 1, QSize(47, 64)));
            codes.push_back(design.code);
        }
        verifyPairwiseDistinct(backs, codes, 0.10);
    }

    void paintsInsideItsRectangleOnly_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("face at table size") << 12 << 0 << QRect(10, 7, 47, 64) << 1.0;
        QTest::newRow("back at table size") << 64 << 1 << QRect(10, 7, 47, 64) << 1.0;
        QTest::newRow("face on a HiDPI screen") << 51 << 0 << QRect(3, 5, 71, 96) << 2.0;
        QTest::newRow("back at a fractional ratio") << 55 << 1 << QRect(3, 5, 47, 64) << 1.25;
        QTest::newRow("court card, odd shape") << 47 << 0 << QRect(1, 1, 30, 90) << 1.0;
        QTest::newRow("one pixel") << 0 << 0 << QRect(4, 4, 1, 1) << 1.0;
    }
    void paintsInsideItsRectangleOnly()
    {
        QFETCH(int, card);
        QFETCH(int, mode);
        QFETCH(QRect, rect);
        QFETCH(qreal, ratio);
        // rect.right() is x + width - 1, so the canvas leaves 7 logical pixels beyond the card:
        // QRect(10, 7, 47, 64) gives a 64 by 78 canvas.
        const QSize canvas(rect.right() + 8, rect.bottom() + 8);
        QImage image(canvas * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Sentinel);
        {
            QPainter painter(&image);
            QVERIFY(cdtDrawExt(&painter, rect.x(), rect.y(), rect.width(), rect.height(), card, mode, 65535));
        }
        const QRectF inside(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio);
        bool paintedInside = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool changed = QColor(image.pixel(x, y)) != Sentinel;
                // A changed pixel passes when its centre lies within half a pixel of the scaled
                // rectangle: at ratio 1.25, QRect(3, 5, 47, 64) spans x 3.75 to 62.5, so columns 3
                // to 62 may change but 2 and 63 may not.
                const bool within = inside.adjusted(-0.5, -0.5, 0.5, 0.5).contains(QPointF(x + 0.5, y + 0.5));
                QVERIFY2(
                    !changed || within, qPrintable(QString("pixel %1,%2 painted outside").arg(x).arg(y)));
                paintedInside |= changed;
            }
        QVERIFY(paintedInside);
    }

    void badArgumentsDrawNothing_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("face -1") << -1 << 0 << 47 << 64;
        QTest::newRow("face 52") << 52 << 0 << 47 << 64;
        QTest::newRow("back 52") << 52 << 1 << 47 << 64;
        QTest::newRow("back 66") << 66 << 1 << 47 << 64;
        QTest::newRow("back 67") << 67 << 1 << 47 << 64;
        QTest::newRow("back 69") << 69 << 1 << 47 << 64;
        // A face code in back mode, modes other than 0 and 1, and a width or height of zero or
        // less must all return false and leave the canvas as filled.
        QTest::newRow("face code in back mode") << 12 << 1 << 47 << 64;
        QTest::newRow("mode 2") << 12 << 2 << 47 << 64;
        QTest::newRow("mode -1") << 12 << -1 << 47 << 64;
        QTest::newRow("zero width") << 12 << 0 << 0 << 64;
        QTest::newRow("negative height") << 64 << 1 << 47 << -64;
    }
    void badArgumentsDrawNothing()
    {
        QFETCH(int, card);
        QFETCH(int, mode);
        QFETCH(int, width);
        QFETCH(int, height);
        QImage image(80, 80, QImage::Format_RGB32);
        image.fill(Sentinel);
        // The copy shares the fill; painting detaches the image, so untouched keeps the canvas as
        // it was before the call.
        QImage untouched = image;
        QPainter painter(&image);
        QVERIFY(!cdtDrawExt(&painter, 5, 5, width, height, card, mode, 65535));
        painter.end();
        QCOMPARE(image, untouched);
        // A null painter must fail whatever the row's arguments.
        QVERIFY(!cdtDrawExt(nullptr, 5, 5, 47, 64, 0, 0, 65535));
    }

    void cachedDrawMatchesAFreshOne()
    {
        const QImage first = render(33, 0, QSize(47, 64));
        const QImage cached = render(33, 0, QSize(47, 64));
        // The second draw of the same card and the one after cdtTerm must match the first pixel
        // for pixel.
        QVERIFY(cdtTerm());
        const QImage afresh = render(33, 0, QSize(47, 64));
        QCOMPARE(cached, first);
        QCOMPARE(afresh, first);
    }

    void cacheHoldsOneSizeOnly()
    {
        CardImageCache cache;
        cache.image(0, 0, QSize(47, 64), 1.0);
        cache.image(53, 1, QSize(47, 64), 1.0);
        QCOMPARE(cache.count(), 2);
        // A draw at another size and ratio leaves only its own entry, dropping both earlier ones.
        cache.image(1, 0, QSize(94, 128), 2.0);
        QCOMPARE(cache.count(), 1);
        cache.image(2, 0, QSize(94, 128), 2.0);
        QCOMPARE(cache.count(), 2);
        cache.image(2, 0, QSize(94, 128), 1.0); // the same pixels for a screen of another ratio
        QCOMPARE(cache.count(), 1);
    }

    void closedDialogsBacksLeaveTheCache()
    {
        CardImageCache cache;
        for (int code : { 53, 54, 64 })
            cache.image(code, 1, QSize(47, 64), 1.0);
        cache.image(5, 0, QSize(47, 64), 1.0);
        // Of the four entries, three backs and one face, two remain, as keeping back 64 and face 5
        // would give.
        cache.keepOnlyBack(64);
        QCOMPARE(cache.count(), 2);
    }

    void hugeCardsAreDrawnScaled()
    {
        QImage image(600, 3000, QImage::Format_RGB32);
        image.fill(Sentinel);
        QPainter painter(&image);
        QVERIFY(cdtDrawExt(&painter, 0, 0, 600, 3000, 64, 1, 65535));
        painter.end();
        // Only the centre and a corner are sampled; the call must succeed at a size far above the
        // natural 71 by 96.
        QVERIFY(QColor(image.pixel(300, 1500)) != Sentinel);
        QCOMPARE(QColor(image.pixel(0, 0)), Sentinel); // rounded corner
    }
};

QTEST_MAIN(TestCardLibrary)
#include "tst_cardlibrary.moc"

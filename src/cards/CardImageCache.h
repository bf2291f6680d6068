#pragma once

#include <QCache>
#include <QImage>
#include <cstdint>

// Rendered card images, one per card, mode and size in device pixels, so that a table redraw
// after the first one only copies pixels. It holds images of one size only, the size last asked
// for: the table's cards and the options dialog's thumbnails share the size of the cards on the
// table, so images of any other size are no longer on screen. Within that size the least
// recently used images go first once the cache holds more than its byte budget.
class CardImageCache {
public:
    static constexpr qsizetype DefaultBudgetBytes = 96 * 1024 * 1024;

    explicit CardImageCache(qsizetype budgetBytes = DefaultBudgetBytes);

    // The image of the card at the given device size; devicePixelRatio scales the art so that
    // the image covers deviceSize / devicePixelRatio logical pixels. The device size must stay
    // well below the budget (the library caps it), so the image always fits in the cache.
    const QImage& image(std::int32_t card, std::int32_t mode, QSize deviceSize, qreal devicePixelRatio);
    void clear();
    // Lets every back design go but this one, once the options dialog's thumbnails are gone.
    void keepOnlyBack(std::int32_t code);
    int count() const { return images.count(); }

private:
    struct Key {
        std::int32_t card, mode, width, height;
        qint64 ratioMillis;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.card, key.mode, key.width, key.height, key.ratioMillis);
    }
    static QImage render(const Key& key, qreal devicePixelRatio);

    QCache<Key, QImage> images;
    QSize heldSize;
    qint64 heldRatioMillis = 0;
};

// Watches a game window on the X display from outside, as a player sees it: grabs its pixels in a
// loop and prints, each time it changes, the monotonic time in milliseconds, how many cards lie on
// the table and how many of them are face up. The cards' places are found, by their outlines, in the
// first picture of a full deal (52 cards edge to edge in rows on the green table); a place counts as
// empty while it is mostly table green, and as face up while its pixels differ from the back that
// most places show at the deal.
//
//   screen_watch WINDOW_ID SECONDS

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr int DealtCards = 52;

qint64 nowMs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

QRgb mostCounted(const QHash<QRgb, int>& counts)
{
    QRgb best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(best))
            best = it.key();
    return best;
}

// The colour most pixels have: the table's.
QRgb commonestColour(const QImage& picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            ++counts[picture.pixel(x, y)];
    return mostCounted(counts);
}

// The runs of indices whose flag is set, as [first, last] pairs.
QList<QPair<int, int>> runs(const QList<bool>& flags)
{
    QList<QPair<int, int>> found;
    for (int i = 0; i < flags.size(); ++i) {
        if (!flags[i])
            continue;
        int end = i;
        while (end + 1 < flags.size() && flags[end + 1])
            ++end;
        found << qMakePair(i, end);
        i = end;
    }
    return found;
}

// The colour met most often where the table's green ends going right: the cards' outline.
QRgb outlineColour(const QImage& picture, QRgb green)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 1; x < picture.width(); ++x)
            if (picture.pixel(x - 1, y) == green && picture.pixel(x, y) != green)
                ++counts[picture.pixel(x, y)];
    return mostCounted(counts);
}

// The spans between consecutive runs of set flags: the insides of the outlined cards.
QList<QPair<int, int>> insides(const QList<bool>& edges)
{
    const QList<QPair<int, int>> lines = runs(edges);
    QList<QPair<int, int>> found;
    for (int i = 0; i + 1 < lines.size(); ++i)
        found << qMakePair(lines[i].second + 1, lines[i + 1].first - 1);
    return found;
}

// The cards' rectangles, the cards lying edge to edge in rows: a row's top and bottom edges are
// the lines of the picture with the most outline pixels, and within a row each card's sides are
// the columns with an outline pixel on most of the row's lines. Outer edges that enclose green
// (the gap between two shorter rows' ends) are dropped with the cards they would make.
QList<QRect> cardPlaces(const QImage& picture, QRgb green)
{
    const QRgb outline = outlineColour(picture, green);
    QList<int> perLine(picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            perLine[y] += picture.pixel(x, y) == outline ? 1 : 0;
    const int most = *std::max_element(perLine.cbegin(), perLine.cend());
    QList<bool> edgeLine(picture.height());
    for (int y = 0; y < picture.height(); ++y)
        edgeLine[y] = perLine[y] > most / 3;
    QList<QRect> places;
    for (const auto& [top, bottom] : insides(edgeLine)) {
        QList<bool> side(picture.width());
        for (int x = 0; x < picture.width(); ++x) {
            int hits = 0;
            for (int y = top; y <= bottom; ++y)
                hits += picture.pixel(x, y) == outline ? 1 : 0;
            side[x] = hits > (bottom - top + 1) / 2;
        }
        for (const auto& [left, right] : insides(side)) {
            const QRect place(QPoint(left, top), QPoint(right, bottom));
            if (picture.pixel(place.center()) != green)
                places << place;
        }
    }
    return places;
}

// The part of the place's pixels that pass the test.
double share(QRect place, const std::function<bool(QPoint)>& test)
{
    int hits = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            hits += test(QPoint(x, y)) ? 1 : 0;
    return double(hits) / (place.width() * place.height());
}

struct Table {
    QRgb green = 0;
    QList<QRect> places;
    QImage back;

    bool learn(const QImage& picture)
    {
        green = commonestColour(picture);
        places = cardPlaces(picture, green);
        if (places.size() != DealtCards)
            return false;
        back = commonestCard(picture);
        return !back.isNull();
    }
    // The picture most places show: the back, even when a card or two is already up.
    QImage commonestCard(const QImage& picture) const
    {
        for (const QRect& place : places) {
            const QImage card = picture.copy(place);
            int same = 0;
            for (const QRect& other : places)
                same += picture.copy(other) == card ? 1 : 0;
            if (same > DealtCards / 2)
                return card;
        }
        return {};
    }
    // Cards present and face up.
    QPair<int, int> count(const QImage& picture) const
    {
        int present = 0, up = 0;
        for (const QRect& place : places) {
            if (share(place, [&](QPoint p) { return picture.pixel(p) == green; }) > 0.5)
                continue;
            ++present;
            const auto unlikeBack = [&](QPoint p) {
                const QPoint inBack = p - place.topLeft();
                return !back.valid(inBack) || picture.pixel(p) != back.pixel(inBack);
            };
            if (share(place, unlikeBack) > 0.25)
                ++up;
        }
        return { present, up };
    }
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: screen_watch WINDOW_ID SECONDS\n");
        return 2;
    }
    const WId window = QString(argv[1]).toULongLong(nullptr, 0);
    const qint64 end = nowMs() + qint64(QString(argv[2]).toDouble() * 1000);
    QScreen* screen = QGuiApplication::primaryScreen();
    Table table;
    QPair<int, int> last { -1, -1 };
    while (nowMs() < end) {
        const qint64 at = nowMs();
        const QImage picture = screen->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
        if (table.places.size() != DealtCards && !table.learn(picture)) {
            QThread::msleep(10);
            continue;
        }
        const QPair<int, int> seen = table.count(picture);
        if (seen != last) {
            std::printf("%lld %d %d\n", at, seen.first, seen.second);
            std::fflush(stdout);
            last = seen;
        }
        QThread::msleep(10);
    }
    return 0;
}

// Pictures of the game's windows, the same on every run: the dealt table, a pair turned up, the
// winner's banner, the four pages of the options dialog, the help window and the About box. The
// game is driven through its window alone (menu commands found by their text, clicks at the middle
// of a card as assistive tools place it, widgets found by type or object name), with a fixed seed.
//
//   QT_QPA_PLATFORM=offscreen screenshots OUT_FOLDER

#include "support/SettingsFileBytes.h"
#include "support/TestTable.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleHints>
#include <QTabBar>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace {

constexpr std::uint64_t Seed = 7;
constexpr int LongWait = 60000;

QDir outFolder;
int failures = 0;

void save(const QPixmap& picture, const QString& name)
{
    const QString path = outFolder.filePath(name + ".png");
    if (!picture.save(path)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "screenshots: %s\n", what);
        ++failures;
    }
}

// Runs the action once the condition holds. The condition is checked from a new single-shot timer
// each time, so the action runs inside whatever event loop is running then: a modal dialog's or
// one of the program's own waits included.
void whenReady(std::function<bool()> ready, std::function<void()> action)
{
    QTimer::singleShot(10, [ready = std::move(ready), action = std::move(action)]() mutable {
        if (ready())
            action();
        else
            whenReady(std::move(ready), std::move(action));
    });
}

QAction* command(QMainWindow& window, const QString& caption)
{
    for (QAction* menu : window.menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == caption)
                return item;
    std::fprintf(stderr, "screenshots: no command %s\n", qPrintable(caption));
    std::exit(1);
}

// The 23 lines of a settings file: two people and the given delays.
void writeSettings(TestTable& test, const QString& matchDelay)
{
    const QStringList values { "", "", "Person", "Ann", "5", "", "Person", "Bob", "5", "", matchDelay, "0", "0",
        "15", "", "Island", "", "No", "", "6915", "9435", "1005", "105" };
    check(writeSettingsFile(test.settingsPath(), values), "cannot write the settings file");
    QFile::copy(QStringLiteral(TWINFLIP_HELP_FILE), test.dir.filePath("Twinflip.html"));
}

// The table as assistive tools read it: each present card's place on screen and name.
struct Card {
    QPoint centre;
    QString name;
    bool faceUp() const { return !name.endsWith(QLatin1String("face down")); }
    // "Row 2, card 5, Queen of Hearts" -> "Queen"
    QString rank() const { return name.section(QLatin1String(", "), -1).section(QLatin1String(" of "), 0, 0); }
};

QWidget* tableOf(QMainWindow& window)
{
    return window.findChild<TableWidget*>();
}

QList<Card> presentCards(QMainWindow& window)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(tableOf(window));
    QList<Card> cards;
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface* item = list->child(i); item && item->role() == QAccessible::ListItem)
            cards << Card { item->rect().center(), item->text(QAccessible::Name) };
    return cards;
}

int faceUpCount(QMainWindow& window)
{
    int up = 0;
    for (const Card& card : presentCards(window))
        up += card.faceUp() ? 1 : 0;
    return up;
}

Card cardAt(QMainWindow& window, QPoint centre)
{
    for (const Card& card : presentCards(window))
        if (card.centre == centre)
            return card;
    return {};
}

void clickAt(QMainWindow& window, QPoint centre)
{
    QWidget* table = tableOf(window);
    QTest::mouseClick(table, Qt::LeftButton, {}, table->mapFromGlobal(centre));
}

// Turns up the card and waits until it shows its face; returns its name.
QString turnUp(QMainWindow& window, QPoint centre)
{
    clickAt(window, centre);
    check(QTest::qWaitFor([&] { return cardAt(window, centre).faceUp(); }, LongWait), "a card stayed down");
    return cardAt(window, centre).name;
}

void waitUntilAllDown(QMainWindow& window)
{
    check(QTest::qWaitFor([&] { return faceUpCount(window) == 0; }, LongWait), "cards stayed face up");
}

// Drops from the remembered cards those no longer on the table (a pair taken by chance).
void forgetTaken(std::map<std::pair<int, int>, QString>& seen, QMainWindow& window)
{
    std::map<std::pair<int, int>, QString> present;
    for (const Card& card : presentCards(window))
        if (const auto known = seen.find({ card.centre.x(), card.centre.y() }); known != seen.end())
            present.insert(*known);
    seen = std::move(present);
}

// Plays a whole game for both people with a perfect memory of every card seen as a move's first
// card; with delays of 0 no move waits. Returns the first pair found, as the two cards' places.
QPair<QPoint, QPoint> playToTheEnd(QMainWindow& window)
{
    std::map<std::pair<int, int>, QString> seen; // place -> rank, of cards still on the table
    QPair<QPoint, QPoint> firstPair;
    auto key = [](QPoint p) { return std::pair { p.x(), p.y() }; };
    auto knownMatch = [&](QPoint card, const QString& rank) -> std::optional<QPoint> {
        for (const auto& [place, known] : seen)
            if (known == rank && place != key(card))
                return QPoint(place.first, place.second);
        return std::nullopt;
    };
    auto takePair = [&](QPoint a, QPoint b) {
        clickAt(window, b);
        seen.erase(key(a));
        seen.erase(key(b));
        if (firstPair.first.isNull())
            firstPair = { a, b };
    };
    while (!presentCards(window).isEmpty()) {
        QList<QPoint> unknown;
        for (const Card& card : presentCards(window))
            if (!seen.count(key(card.centre)))
                unknown << card.centre;
        const QPoint first = unknown.isEmpty() ? QPoint(seen.begin()->first.first, seen.begin()->first.second)
                                               : unknown.first();
        const QString rank = Card { first, turnUp(window, first) }.rank();
        seen[key(first)] = rank;
        if (const auto match = knownMatch(first, rank)) {
            takePair(first, *match);
        } else {
            unknown.removeAll(first);
            if (unknown.isEmpty()) {
                check(false, "a card without a pair");
                break;
            }
            clickAt(window, unknown.first());
        }
        waitUntilAllDown(window);
        forgetTaken(seen, window);
    }
    return firstPair;
}

QLabel* banner(QMainWindow& window)
{
    for (QLabel* label : tableOf(window)->findChildren<QLabel*>())
        if (label->isVisible())
            return label;
    return nullptr;
}

// The options dialog opened with its command, each page grabbed after a click on its tab, then
// left with Cancel.
void shootOptionsPages(QMainWindow& window)
{
    bool done = false;
    auto openDialog = [] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); };
    whenReady([&] { return openDialog() && openDialog()->isVisible(); }, [&] {
        QDialog* dialog = openDialog();
        QTabBar* tabs = dialog->findChild<QTabBar*>();
        for (int page = 0; page < tabs->count(); ++page) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
            QApplication::processEvents();
            save(dialog->grab(), QStringLiteral("options-%1").arg(page + 1));
        }
        dialog->findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        done = true;
    });
    command(window, QStringLiteral("&Options"))->trigger();
    check(QTest::qWaitFor([&] { return done; }, LongWait), "the options dialog never opened");
}

// The window a command opens beside the game, grabbed once shown, then closed.
void shootNewWindow(QMainWindow& window, const QString& caption, const QString& name)
{
    QWidget* opened = nullptr;
    auto find = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &window && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                opened = widget;
        return opened != nullptr;
    };
    bool done = false;
    whenReady(find, [&] {
        check(QTest::qWaitForWindowExposed(opened), "a window was never shown");
        save(opened->grab(), name);
        opened->close();
        done = true;
    });
    command(window, caption)->trigger();
    check(QTest::qWaitFor([&] { return done; }, LongWait), "the window never opened");
}

// A fresh deal of the seeded game: two people, delays of 0 but for the one after a pair.
void shootGame(QPair<QPoint, QPoint>& firstPair)
{
    TestTable test(Seed);
    writeSettings(test, QStringLiteral("0"));
    test.start();
    QMainWindow& window = test.window;
    QTest::qWait(100);
    save(window.grab(), QStringLiteral("table-dealt"));
    shootOptionsPages(window);
    shootNewWindow(window, QStringLiteral("Help &Topics"), QStringLiteral("help"));
    shootNewWindow(window, QStringLiteral("&About Twinflip"), QStringLiteral("about"));
    firstPair = playToTheEnd(window);
    check(QTest::qWaitFor([&] { return banner(window) != nullptr; }, LongWait), "no banner");
    QTest::qWait(100);
    save(window.grab(), QStringLiteral("table-winner"));
}

// The same deal again, the first pair turned up and grabbed while the delay after it runs.
void shootPair(QPair<QPoint, QPoint> pair)
{
    TestTable test(Seed);
    writeSettings(test, QStringLiteral("1"));
    test.start();
    QMainWindow& window = test.window;
    turnUp(window, pair.first);
    bool shot = false;
    whenReady([&] { return faceUpCount(window) == 2; }, [&] {
        save(window.grab(), QStringLiteral("table-pair"));
        shot = true;
    });
    clickAt(window, pair.second);
    check(QTest::qWaitFor([&] { return shot && presentCards(window).size() == 50; }, LongWait),
        "the pair was not taken");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots OUT_FOLDER\n");
        return 2;
    }
    outFolder = QDir(QString::fromLocal8Bit(argv[1]));
    outFolder.mkpath(QStringLiteral("."));
    // A text cursor that never blinks, so that every run grabs the same pixels.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    QPair<QPoint, QPoint> firstPair;
    shootGame(firstPair);
    shootPair(firstPair);
    return failures == 0 ? 0 : 1;
}

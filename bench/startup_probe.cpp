// Measures how long a program takes from its start to the first painted window, and how much
// memory it holds then or after more work: either the game (its real start-up on a scratch folder)
// or one of two floors to compare with:
//   cards   a bare Qt window that paints the same 52 cards with the card library and no text;
//   framed  the same cards in a Qt main window that also shows the game's menu bar and a status
//           bar with three panels of text, so it pays for the fonts as the game must.
//
//   startup_probe twinflip|cards|framed START_NS [WIDTH HEIGHT] [first|faces|resizes] [name=LENGTH]
//
// START_NS is the wall clock (CLOCK_REALTIME, ns) just before the process was started. WIDTH x
// HEIGHT is the window's outer size the game remembers (the floors' window size, frame not
// counted); without it all three open at the game's design size. The probe prints "<ms> <resident MB>" and ends:
//   first    the time to the end of the first paint (the default), and the memory held once the
//            program has been idle for a second after it, so that work a program leaves until
//            its window is on screen counts for memory;
//   faces    after every card has been shown face up once;
//   resizes  after 500 random resizes that end at the start size, each one painted.
// name=LENGTH (with WIDTH HEIGHT) names the game's first player, a person, with LENGTH letters.

#include "cards/CardLibraryAccess.h"
#include "ui/GameWindow.h"
#include "shared/ProgramLanguage.h"
#include "ui/TableWidget.h"
#include "rules/CardTable.h"
#include "rules/Game.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>

namespace {

qint64 startNs = 0;
const QSize DesignWindowSize(621, 405);

double residentMegabytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

qint64 nowNs()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

[[noreturn]] void report(double milliseconds)
{
    std::printf("%.1f %.1f\n", milliseconds, residentMegabytes());
    std::fflush(stdout);
    std::_Exit(0);
}

[[noreturn]] void reportNow()
{
    report((nowNs() - startNs) / 1e6);
}

void reportWhenSettled()
{
    const double firstPaint = (nowNs() - startNs) / 1e6;
    QTimer::singleShot(1000, [firstPaint] { report(firstPaint); });
}

// Runs `then` as soon as the paint that includes the watched widget's first paint has been
// handled and flushed to the display. It goes ahead of anything the program queued during that
// paint, which comes after the first paint, not in it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> then)
        : then(std::move(then))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }

protected:
    void customEvent(QEvent*) override { then(); }

private:
    std::function<void()> then;
    bool seen = false;
};

// The floor: green, and 52 cards in the game's grid at the largest size that fits.
class CardsWindow : public QWidget {
public:
    bool faces = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 128, 0));
        const int height = std::min(this->height() / 6, width() / 10 * 96 / 71);
        const int width = height * 71 / 96;
        int card = 0;
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 10; ++column)
                if (CardTable::isUsedCell(row, column)) {
                    const int face = card++;
                    cdtDrawExt(&painter, column * width, row * height, width, height, faces ? face : 64,
                        faces ? 0 : 1, 65535);
                }
    }
};

// The menu bar and the status bar of the game window, with their texts and nothing behind them.
QMainWindow* framedCards(CardsWindow* cards)
{
    auto* window = new QMainWindow;
    window->setCentralWidget(cards);
    QMenu* game = window->menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&Deal"))->setShortcut(Qt::Key_F2);
    game->addAction(QStringLiteral("&Options"))->setShortcut(Qt::Key_F4);
    game->addAction(QStringLiteral("&Exit"))->setShortcut(Qt::Key_F3);
    QMenu* help = window->menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("Help &Topics"))->setShortcut(Qt::Key_F1);
    help->addAction(QStringLiteral("&About Twinflip"));
    for (const char* text : { "Player One : 0", "Player One's Turn", "Player Two : 0" }) {
        auto* panel = new QLabel(QString::fromLatin1(text));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(Qt::AlignCenter);
        window->statusBar()->addPermanentWidget(panel, 1);
    }
    return window;
}

void writeRememberedSize(const QString& folder, QSize outer, int nameLength)
{
    const QString name
        = nameLength > 0 ? QString(nameLength, QLatin1Char('W')) : QStringLiteral("Player One");
    QFile file(folder + QStringLiteral("/Twinflip.ini"));
    file.open(QIODevice::WriteOnly);
    QTextStream out(&file);
    const QStringList lines { "[Twinflip]", " ", "Player 1 = Person", "Player 1 Person Name = " + name,
        "Player 1 Computer Skill = 5", " ", "Player 2 = Computer", "Player 2 Person Name = Player Two",
        "Player 2 Computer Skill = 5", " ", "Match Flip Time = 2", "No Match Flip Time = 3",
        "Time Between Computer Selections = 3", "Time Between Computer Matches = 15", " ",
        "Card Back = Island", " ", "Save Options on Exit = No", " ",
        QStringLiteral("Height = %1").arg(outer.height() * 15),
        QStringLiteral("Width  = %1").arg(outer.width() * 15), "Top    = 0", "Left   = 0" };
    for (const QString& line : lines)
        out << line << "\r\n";
}

// Resizes the window 500 times at random, letting each size be painted, and ends at `last`.
void resizeAtRandom(QWidget& window, QSize last, int left = 500)
{
    static std::mt19937 draws(7);
    if (left == 0) {
        window.resize(last);
        QTimer::singleShot(200, reportNow);
        return;
    }
    window.resize(200 + int(draws() % 1600), 150 + int(draws() % 850));
    QTimer::singleShot(0, [&window, last, left] {
        window.repaint();
        resizeAtRandom(window, last, left - 1);
    });
}

void showEveryFace(GameWindow& window)
{
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot) {
        window.game().tableForTesting().turnUp(slot);
        window.table()->showSlot(slot);
    }
    QTimer::singleShot(200, reportNow);
}

} // namespace

int main(int argc, char** argv)
{
    startNs = argc > 2 ? QByteArray(argv[2]).toLongLong() : nowNs();
    QApplication app(argc, argv);
    const bool game = argc > 1 && QByteArray(argv[1]) == "twinflip";
    QList<int> numbers;
    QByteArray after("first");
    int nameLength = 0;
    for (int i = 3; i < argc; ++i) {
        bool number = false;
        const QByteArray argument(argv[i]);
        const int value = argument.toInt(&number);
        if (number)
            numbers.append(value);
        else if (argument.startsWith("name="))
            nameLength = argument.mid(5).toInt();
        else
            after = argument;
    }
    const bool sized = numbers.size() == 2;
    const QSize size = sized ? QSize(numbers[0], numbers[1]) : QSize();
    QTemporaryDir scratch;
    std::function<void()> then = reportWhenSettled;
    if (game) {
        if (sized)
            writeRememberedSize(scratch.path(), size, nameLength);
        // As the program does: the desktop's language (LANGUAGE=de ...) before the window.
        ProgramLanguage::install(app);
        auto* window = new GameWindow(scratch.path());
        if (after == "faces")
            then = [window] { showEveryFace(*window); };
        else if (after == "resizes")
            then = [window] { resizeAtRandom(*window, window->size()); };
        window->table()->installEventFilter(new FirstPaint(then));
        window->start();
    } else {
        auto* cards = new CardsWindow;
        cards->faces = after == "faces";
        QWidget* window = cards;
        if (QByteArray(argv[1]) == "framed")
            window = framedCards(cards);
        if (after == "resizes")
            then = [window] { resizeAtRandom(*window, window->size()); };
        cards->installEventFilter(new FirstPaint(then));
        window->resize(sized ? size : DesignWindowSize);
        window->show();
    }
    return app.exec();
}

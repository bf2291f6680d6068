// The game exactly as the executable starts it, followed by one scripted way out, so tests can
// watch the real shutdown (which ends the process) from outside:
//
//   scripted-twinflip f3 | close | destroy | deal-during-move-then-f3

#include "game/PlayTable.h"
#include "options/frmOptions.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

void afterMs(int ms, std::function<void()> action)
{
    QTimer::singleShot(ms, std::move(action));
}

void runScript(const QString& script, PlayTable* window)
{
    if (script == "f3")
        afterMs(200, [window] { QTest::keyClick(window, Qt::Key_F3); });
    else if (script == "close")
        afterMs(200, [window] { window->close(); });
    else if (script == "destroy")
        afterMs(200, [window] { delete window; });
    else if (script == "deal-during-move-then-f3")
        // The computer opens 500 ms after the deal and then waits between its two cards.
        afterMs(900, [window] {
            QTest::keyClick(window, Qt::Key_F2);
            afterMs(100, [window] { QTest::keyClick(window, Qt::Key_F3); });
        });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto* window = new PlayTable(QCoreApplication::applicationDirPath());
    window->Form_Load();
    runScript(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(), window);
    app.exec();
    return 3; // the program must have ended through its shutdown before this
}

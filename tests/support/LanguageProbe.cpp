// The game as the program starts it under the desktop's language, reporting on standard output,
// one "what: text" line each, what a player sees and hears: the menus' captions, the middle status
// panel, a card's name as a screen reader reads it, what is spoken when a card is turned, and the
// banner once the game has ended.

#include "support/TestTable.h"
#include "ui/GameAnnouncer.h"
#include "ui/StatusPanel.h"

#include <QAccessible>
#include <QMenuBar>
#include <cstdio>

namespace {

void report(const char* what, const QString& text)
{
    std::printf("%s: %s\n", what, text.toUtf8().constData());
}

QString menuCaptions(GameWindow& window)
{
    QStringList captions;
    for (QAction* menu : window.menuBar()->actions()) {
        captions.append(menu->text());
        for (QAction* command : menu->menu()->actions())
            captions.append(command->text());
    }
    return captions.join(QLatin1Char('|'));
}

// The English names of a card's rank and suit, the source texts of their translations.
const char* const Ranks[] = { "Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
    "Jack", "Queen", "King" };
const char* const Suits[] = { "Clubs", "Diamonds", "Hearts", "Spades" };

QString firstCardsName(GameWindow& window)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.table());
    return table->child(0)->text(QAccessible::Name);
}

int slotOfTheSameRank(const CardTable& table, int slot)
{
    for (int other = 1; other <= CardTable::SlotCount; ++other)
        if (other != slot && table[other].CardRank == table[slot].CardRank)
            return other;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    report("language", ProgramLanguage::install(app));
    report("direction",
        QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("right to left") : QStringLiteral("left to right"));
    TestTable test;
    test.start();
    QStringList spoken;
    QObject::connect(test.window.findChild<GameAnnouncer*>(), &GameAnnouncer::announced,
        [&spoken](const QString& message) { spoken.append(message); });
    report("menus", menuCaptions(test.window));
    // One of Qt's own words: the first command of a text field's menu, such as a name box's.
    report("qt", QCoreApplication::translate("QLineEdit", "&Undo"));
    report("turn", test.window.statusPanel(2)->text());
    report("score", test.window.statusPanel(1)->text());
    report("card", firstCardsName(test.window));
    const int face = test.game().table()[1].CardFace;
    report("rank", QString::fromLatin1(Ranks[face / 4]));
    report("suit", QString::fromLatin1(Suits[face % 4]));
    test.pressCard(1);
    QTest::qWait(20);
    report("spoken", spoken.value(0));
    test.pressCard(slotOfTheSameRank(test.game().table(), 1));
    test.game().skipPause();
    test.endGame();
    QTest::qWait(20);
    // Its two lines on one, the line break written as "\\n".
    report("banner", test.window.winnersBox()->text().replace(QLatin1Char('\n'), QStringLiteral("\\n")));
    report("prompt", test.window.statusPanel(2)->text());
    return 0;
}

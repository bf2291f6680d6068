// The options dialog, the About box and the help window as a screen reader meets them: every
// control named, the back designs a list whose chosen design is said at each arrow key, a delay's
// new value said at each step, and the help's links followed from the keyboard.

#include "support/HeardEvents.h"
#include "support/TestTable.h"

#include "about/AboutBox.h"
#include "options/BackGridKeys.h"
#include "options/UpDownSpinner.h"

#include <QAccessibleValueInterface>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <algorithm>

namespace {

// What a screen reader offers to reach: controls a player works, and every focus stop.
bool isControl(QAccessibleInterface* node)
{
    static const QList<QAccessible::Role> controls { QAccessible::PushButton, QAccessible::RadioButton,
        QAccessible::CheckBox, QAccessible::SpinBox, QAccessible::Slider, QAccessible::EditableText,
        QAccessible::List, QAccessible::ListItem, QAccessible::PageTab, QAccessible::PageTabList };
    return controls.contains(node->role()) || node->state().focusable;
}

// The controls under `node` that have no name, by role and object name.
void collectUnnamed(QAccessibleInterface* node, QStringList& unnamed)
{
    if (isControl(node) && node->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << QStringLiteral("role %1 %2")
                       .arg(int(node->role()))
                       .arg(node->object() ? node->object()->objectName() : QStringLiteral("(item)"));
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            collectUnnamed(child, unnamed);
}

QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    return unnamed;
}

void selectTab(OptionsDialog& options, const QString& caption)
{
    for (int i = 0; i < options.TabStrip1->count(); ++i)
        if (options.TabStrip1->tabText(i) == caption)
            options.TabStrip1->setCurrentIndex(i);
}

// The names of the designs said as focused, in order.
QStringList designsSaid()
{
    QStringList said;
    for (const HeardEvent& heard : heardEvents())
        if (heard.type == QAccessible::Focus && heard.role == QAccessible::ListItem)
            said << heard.name;
    return said;
}

UpDownSpinner* spinnerFor(OptionsDialog& options, int delay)
{
    return delay == GameOptions::FlipTimeOnMatch ? options.SpinMatch : options.SpinNoMatch[delay - 2];
}

// Opens the program's own help page in its window, made the active window as a window manager
// would make it (the test's platform activates no second window by itself); null if it fails.
QTextBrowser* openProgramsHelp(TestTable& test)
{
    test.start();
    QFile::remove(test.dir.filePath("Twinflip.html"));
    if (!QFile::copy(QStringLiteral(TWINFLIP_HELP_FILE), test.dir.filePath("Twinflip.html")))
        return nullptr;
    test.window.showHelp();
    auto* help = test.window.findChild<QTextBrowser*>();
    if (!help)
        return nullptr;
    QApplication::setActiveWindow(help->window());
    return QTest::qWaitForWindowActive(help->window()) ? help : nullptr;
}

} // namespace

class TestDialogAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init() { startListening(); }
    void cleanup() { stopListening(); }

    // Tab from Cancel brings the focus to the grid, then the keys; the grid of 14 designs is two
    // rows of 7, Island being the fifth of the second row.
    void arrowKeysSayTheNewDesign_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("coming to the grid") << "Island" << QList<Qt::Key> {} << QStringList { "Island" };
        QTest::newRow("right") << "Island" << QList<Qt::Key> { Qt::Key_Right }
                               << QStringList { "Island", "Handfull of Cards" };
        QTest::newRow("up") << "Island" << QList<Qt::Key> { Qt::Key_Up } << QStringList { "Island", "Rose" };
        QTest::newRow("down then left") << "Weave" << QList<Qt::Key> { Qt::Key_Down, Qt::Key_Left }
                                        << QStringList { "Weave", "Three Fish", "Four Fish" };
        QTest::newRow("nothing new at the edge")
            << "Island" << QList<Qt::Key> { Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down }
            << QStringList { "Island", "Handfull of Cards", "The 'O'" };
        QTest::newRow("past the short row's end") << "Vine of the Day" << QList<Qt::Key> { Qt::Key_Down }
                                                  << QStringList { "Vine of the Day", "The 'O'" };
    }
    void arrowKeysSayTheNewDesign()
    {
        QFETCH(QString, chosen);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(QStringList, said);
        TestTable test;
        test.start();
        test.options().setBackName(chosen);
        OptionsDialog& options = test.dialog();
        selectTab(options, "Deck");
        test.showOptions();
        options.CmdCancel->setFocus();
        heardEvents().clear();
        QTest::keyClick(options.CmdCancel, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), options.backGridKeys);
        for (Qt::Key key : keys)
            QTest::keyClick(options.backGridKeys, key);
        QCOMPARE(designsSaid(), said);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(options.backGridKeys);
        QCOMPARE(grid->role(), QAccessible::List);
        QVERIFY(grid->focusChild());
        QCOMPARE(grid->focusChild()->text(QAccessible::Name), said.last());
        QStringList selected;
        for (int i = 0; i < grid->childCount(); ++i)
            if (grid->child(i)->state().selected)
                selected << grid->child(i)->text(QAccessible::Name);
        QCOMPARE(selected, QStringList { said.last() });
        QCOMPARE(options.lblBackOfCardName->text(), said.last());
    }

    // Up or Down on a focused spinner says its new value, named by the caption before it.
    void spinnerSaysItsNewValue_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::newRow("match, up") << 1 << "2" << Qt::Key_Up << "When there is a match" << 3;
        QTest::newRow("no match, down") << 2 << "3" << Qt::Key_Down << "When there is no match" << 2;
        QTest::newRow("selections, up from a fraction")
            << 3 << "2.5" << Qt::Key_Up << "Between computer selections" << 3;
        QTest::newRow("matches, at the top") << 4 << "60" << Qt::Key_Up << "Between computer matches" << 60;
    }
    void spinnerSaysItsNewValue()
    {
        QFETCH(int, delay);
        QFETCH(QString, shown);
        QFETCH(Qt::Key, key);
        QFETCH(QString, name);
        QFETCH(int, value);
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        selectTab(options, "Delay Times");
        test.showOptions();
        options.setDelayCaption(delay, shown);
        UpDownSpinner* spinner = spinnerFor(options, delay);
        spinner->setFocus();
        heardEvents().clear();
        QTest::keyClick(spinner, key);
        const auto changed = std::find_if(heardEvents().begin(), heardEvents().end(),
            [](const HeardEvent& heard) { return heard.type == QAccessible::ValueChanged; });
        QVERIFY(changed != heardEvents().end());
        QCOMPARE(changed->name, name);
        QCOMPARE(changed->role, QAccessible::SpinBox);
        QCOMPARE(changed->value.toInt(), value);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(spinner);
        QCOMPARE(read->text(QAccessible::Value), QString::number(value));
        QVERIFY(read->valueInterface());
        QCOMPARE(read->valueInterface()->currentValue().toInt(), value);
        QCOMPARE(read->valueInterface()->maximumValue().toInt(), spinner->maximum());
        QCOMPARE(read->childCount(), 0);
    }

    // The names and descriptions of the controls that no caption of their own names.
    void controlsAreNamed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("match delay") << "SpinMatch"
                                     << "When there is a match"
                                     << "In seconds, from 0 to 10";
        QTest::newRow("matches delay") << "SpinNoMatch2"
                                       << "Between computer matches"
                                       << "In seconds, from 0 to 60";
        QTest::newRow("skill") << "Slider1"
                               << "Player One's skill"
                               << "From Novice (0) to Expert (10)";
        QTest::newRow("name box") << "PlayerName2"
                                  << "Player Two's name"
                                  << "";
        QTest::newRow("designs") << "BackGridKeys"
                                 << "Card back designs"
                                 << "Use the arrow keys to choose a design";
    }
    void controlsAreNamed()
    {
        QFETCH(QString, control);
        TestTable test;
        test.start();
        QAccessibleInterface* read
            = QAccessible::queryAccessibleInterface(test.dialog().findChild<QWidget*>(control));
        QTEST(read->text(QAccessible::Name), "name");
        QTEST(read->text(QAccessible::Description), "description");
    }

    // A skill slider follows the name in its player's box as it is typed, tidied as it is kept.
    void skillFollowsTheName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("a name") << "Anna"
                                << "Anna's skill";
        QTest::newRow("blanks around") << "  Bob "
                                       << "Bob's skill";
        QTest::newRow("an empty box") << ""
                                      << "Player Two's skill";
    }
    void skillFollowsTheName()
    {
        QFETCH(QString, typed);
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        test.showOptions();
        options.PlayerName[2]->selectAll();
        QTest::keyClicks(options.PlayerName[2], typed);
        if (typed.isEmpty())
            QTest::keyClick(options.PlayerName[2], Qt::Key_Backspace);
        QTEST(QAccessible::queryAccessibleInterface(options.Slider[2])->text(QAccessible::Name), "name");
    }

    // Every control of each page of the options dialog, and of the About box, has a name.
    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("page");
        for (const char* page : { "Players", "Deck", "Delay Times", "On Exit" })
            QTest::newRow(page) << page;
        QTest::newRow("About box") << "";
    }
    void everyControlHasAName()
    {
        QFETCH(QString, page);
        TestTable test;
        test.start();
        QWidget* window = &test.dialog();
        if (page.isEmpty()) {
            test.window.showAbout();
            window = test.window.about();
        } else {
            test.options().setPerson(1, false);
            selectTab(test.dialog(), page);
            test.showOptions();
        }
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList unnamed = unnamedControls(window);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    void aboutTextsAreNamedByTheirCaptions()
    {
        TestTable test;
        test.start();
        test.window.showAbout();
        AboutBox* about = test.window.about();
        QCOMPARE(QAccessible::queryAccessibleInterface(about->CarewareTextBox)->text(QAccessible::Name),
            "Careware:");
        QCOMPARE(QAccessible::queryAccessibleInterface(about->LicenceTextBox)->text(QAccessible::Name),
            "Licence:");
    }

    // A screen reader meets the help as a window holding a document: it says the window's title,
    // then the page that has the focus, and reads the page line by line from its top as the arrow
    // keys move the caret. (A window that is itself the text is met as a label, and nothing of the
    // page is said.)
    void helpIsADocumentFocusedInItsWindow()
    {
        TestTable test;
        heardEvents().clear();
        QTextBrowser* help = openProgramsHelp(test);
        QVERIFY(help);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(help->window());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), "Twinflip Help");
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(help);
        QVERIFY(page != window);
        QCOMPARE(page->parent(), window);
        QCOMPARE(window->focusChild(), page);
        QVERIFY(page->state().focused);
        const auto pageFocused = std::find_if(heardEvents().begin(), heardEvents().end(),
            [page](const HeardEvent& heard) { return heard.type == QAccessible::Focus && heard.source == page; });
        QVERIFY(pageFocused != heardEvents().end());
        QVERIFY(page->textInterface());
        QCOMPARE(page->textInterface()->cursorPosition(), 0);
        int start = -1, end = -1;
        QCOMPARE(page->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(),
            "Twinflip");
        QCOMPARE(start, 0);
        // Down moves the caret a line, and says so, for the reader to say the line reached.
        heardEvents().clear();
        QTest::keyClick(help, Qt::Key_Down);
        QVERIFY(!namesHeard(QAccessible::TextCaretMoved).isEmpty());
        const int caret = page->textInterface()->cursorPosition();
        QVERIFY(caret > 0);
        QVERIFY(page->textInterface()->textAtOffset(caret, QAccessible::LineBoundary, &start, &end)
                    .startsWith("Twinflip is a memory game"));
    }

    // The help is a document a reader can read through, and its links are followed from the
    // keyboard: Tab goes to the first link of the contents, Enter goes to its part of the page.
    void helpLinksFollowedByKeyboard()
    {
        TestTable test;
        QTextBrowser* help = openProgramsHelp(test);
        QVERIFY(help);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(help);
        QVERIFY(read->textInterface());
        QVERIFY(
            read->textInterface()->text(0, read->textInterface()->characterCount()).contains("The rules"));
        QVERIFY(!read->text(QAccessible::Name).isEmpty());
        QCOMPARE(QApplication::focusWidget(), help);
        heardEvents().clear();
        QTest::keyClick(help, Qt::Key_Tab);
        QCOMPARE(help->textCursor().selectedText(), "The rules");
        // A screen reader hears the link selected, and reads it from the selection.
        QVERIFY(!namesHeard(QAccessible::TextSelectionChanged).isEmpty());
        int start = 0, end = 0;
        read->textInterface()->selection(0, &start, &end);
        QCOMPARE(read->textInterface()->text(start, end), "The rules");
        QCOMPARE(QApplication::focusWidget(), help);
        QCOMPARE(help->verticalScrollBar()->value(), 0);
        QTest::keyClick(help, Qt::Key_Return);
        QCOMPARE(help->source().fragment(), "rules");
        QVERIFY(help->verticalScrollBar()->value() > 0);
    }
};

QTEST_MAIN(TestDialogAccessibility)
#include "tst_dialogaccessibility.moc"

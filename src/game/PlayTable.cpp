#include "game/PlayTable.h"

#include "about/AboutBox.h"
#include "cards/CardLibraryAccess.h"
#include "game/GameAnnouncer.h"
#include "game/HelpFileLocation.h"
#include "game/HelpWindow.h"
#include "game/SignalRelay.h"
#include "game/SpokenNotice.h"
#include "game/StatusPanel.h"
#include "game/StatusTexts.h"
#include "game/TablePicture.h"
#include "game/TableWidget.h"
#include "options/OptionsDialog.h"
#include "options/PlayerNames.h"
#include "options/StartingOptions.h"
#include "rules/ComputerPlayer.h"
#include "rules/Game.h"
#include "rules/PersonPlayer.h"
#include "settings/SettingsFile.h"
#include "shared/DesignLayout.h"
#include "shared/ProgramIcon.h"
#include "shared/Rounding.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int StatusBarHeight = 20;
// The least table that still shows every card: 6 rows of small cards.
constexpr int SmallestTableHeight = 6 * 16;
const QSize DesignClientSize(621, 405);
const QPoint DesignPosition(7, 67); // 105, 1005 twips

RandomSource makeRandomSource(RandomSource::SeedFunction seeds)
{
    return seeds ? RandomSource(std::move(seeds)) : RandomSource();
}

// Ends the process with status 0 without running any further handler, also from inside a wait.
void endProcessNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

QAction* addCommand(QMenu* menu, const QString& caption, QKeySequence key)
{
    QAction* action = menu->addAction(caption);
    action->setShortcut(key);
    return action;
}

} // namespace

PlayTable::PlayTable(const QString& programDirectory, RandomSource::SeedFunction seeds)
    : random(makeRandomSource(std::move(seeds)))
    , programDirectory(programDirectory)
    , settingsLocation(SettingsLocation::forProgram(programDirectory))
    , endProgram(endProcessNow)
    , placement(new MainWindowPlacement(this))
{
    setWindowTitle(QStringLiteral("Twinflip"));
    optionsDialog = new OptionsDialog(this);
    connect(optionsDialog, &OptionsDialog::optionsChosen, this, &PlayTable::takeOptions);
    connect(optionsDialog, &QDialog::rejected, this, &PlayTable::putBackPlacement);
    play = new Game(random, this);
    tableWidget = new TableWidget(play->table(), this);
    setCentralWidget(tableWidget);
    createStatusBar();
    createWinnersBox();
    createMenus();
    keepRoomForThePrompt();
    setDesignPlacement();
    connectGame();
    connect(tableWidget, &TableWidget::focusGained, this, &PlayTable::Form_GotFocus);
    connect(optionsDialog, &QDialog::finished, this, &PlayTable::optionsClosed);
    connect(new SignalRelay(this), &SignalRelay::terminationRequested, this, &PlayTable::AllDone);
}

void PlayTable::connectGame()
{
    auto* announcer = new GameAnnouncer(
        *play, [this](int player) { return shared.PlayerNames[player]; },
        [this] { return tableWidget->markedSlot(); }, this);
    connect(announcer, &GameAnnouncer::announced, new SpokenNotice(statusBar()), &SpokenNotice::say);
    connect(tableWidget, &TableWidget::focusGained, announcer, &GameAnnouncer::announceFrame);
    connect(play, &Game::dealt, this, &PlayTable::showDeal);
    connect(play, &Game::cardTurnedUp, this, [this](int slot) { showSlots(slot, slot); });
    connect(play, &Game::pairTaken, this, &PlayTable::showSlots);
    connect(play, &Game::nonPairTurnedBack, this, &PlayTable::showSlots);
    connect(play, &Game::scoreChanged, this, &PlayTable::showScores);
    connect(play, &Game::turnPassed, this, &PlayTable::showScores);
    connect(play, &Game::gameOver, this, &PlayTable::showGameOver);
    connect(tableWidget, &TableWidget::cardPressed, this, [this](int slot) {
        for (Player* player : players)
            if (auto* person = qobject_cast<PersonPlayer*>(player); person && person->press(slot))
                return;
    });
    connect(tableWidget, &TableWidget::cardSizeChanged, this, [this](QSize card) {
        shared.CardWidth = card.width();
        shared.CardHeight = card.height();
    });
}

// A back's name that matches no design keeps the design drawn. A player keeps playing as the same
// person or computer unless its kind changed; a computer takes its new skill.
void PlayTable::applyOptions()
{
    shared.PlayerNames = resolvePlayerNames(options);
    if (const auto code = optionsDialog->cardBacks().codeForName(options.backName()))
        shared.CardBack = *code;
    tableWidget->setBack(shared.CardBack);
    play->setDelays({ options.delaySeconds(GameOptions::FlipTimeOnMatch),
        options.delaySeconds(GameOptions::FlipTimeOnNoMatch),
        options.delaySeconds(GameOptions::FlipTimeBetweenComputerSelections),
        options.delaySeconds(GameOptions::TimeBetweenComputerMatches) });
    std::array<Player*, 2> replaced {};
    for (int i = 0; i < 2; ++i) {
        auto* computer = qobject_cast<ComputerPlayer*>(players[i]);
        if (options.isComputer(i + 1) && computer) {
            computer->setSkill(options.skill(i + 1));
            continue;
        }
        if (!options.isComputer(i + 1) && players[i] && !computer)
            continue;
        replaced[i] = players[i];
        players[i] = options.isComputer(i + 1) ? static_cast<Player*>(new ComputerPlayer(random, options.skill(i + 1), this))
                                               : new PersonPlayer(this);
    }
    play->setPlayers(players[0], players[1]);
    for (Player* old : replaced)
        delete old;
}

void PlayTable::showDeal()
{
    WinnersBox->setVisible(false);
    tableWidget->setBack(shared.CardBack);
    tableWidget->redrawCards(true);
    showScores();
}

void PlayTable::showSlots(int first, int second)
{
    tableWidget->setBack(shared.CardBack);
    tableWidget->showSlot(first);
    tableWidget->showSlot(second);
}

void PlayTable::showScores()
{
    const auto& names = shared.PlayerNames;
    panels[0]->setText(StatusTexts::score(names[1], play->score(1)));
    panels[1]->setText(StatusTexts::turn(names[play->currentPlayer()]));
    panels[2]->setText(StatusTexts::score(names[2], play->score(2)));
}

void PlayTable::showGameOver(int winner)
{
    panels[1]->setAlignment(Qt::AlignCenter);
    panels[1]->setText(StatusTexts::newGamePrompt());
    WinnersBox->setVisible(true);
    setWinnersCaption(StatusTexts::banner(winner ? shared.PlayerNames[winner] : QString()));
}

PlayTable::~PlayTable()
{
    Form_Terminate();
}

void PlayTable::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setFixedHeight(StatusBarHeight);
    for (int i = 0; i < 3; ++i) {
        panels[i] = new StatusPanel(bar);
        panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panels[i]->setMinimumWidth(100);
        bar->addPermanentWidget(panels[i], i == 1 ? 1 : 0);
    }
}

// The middle panel keeps room for the prompt for a new game.
void PlayTable::keepRoomForThePrompt()
{
    StatusPanel* middle = panels[1];
    const int prompt = middle->fontMetrics().horizontalAdvance(StatusTexts::newGamePrompt());
    middle->setMinimumWidth(prompt + 2 * (middle->frameWidth() + middle->margin()) + 2);
}

// The window can shrink no further than its menu bar and its three panels stay readable, with
// some table between them. The status bar knows its least width once it has been laid out.
void PlayTable::keepPanelsReadable()
{
    const int width = std::max(statusBar()->minimumSizeHint().width(), menuBar()->sizeHint().width());
    setMinimumSize(width, menuBar()->sizeHint().height() + SmallestTableHeight + StatusBarHeight);
}

void PlayTable::createWinnersBox()
{
    WinnersBox = new QLabel(QStringLiteral(" "), tableWidget);
    WinnersBox->setTextFormat(Qt::PlainText);
    WinnersBox->setGeometry(32, 22, 631, 153);
    WinnersBox->setAutoFillBackground(true);
    QPalette green = WinnersBox->palette();
    green.setColor(QPalette::Window, TablePicture::Green);
    WinnersBox->setPalette(green);
    WinnersBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = sansSerif(24);
    font.setBold(true);
    WinnersBox->setFont(font);
    WinnersBox->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PlayTable::createMenus()
{
    QMenu* gameMenu = menuBar()->addMenu(QStringLiteral("&Game"));
    connect(addCommand(gameMenu, QStringLiteral("&Deal"), Qt::Key_F2), &QAction::triggered, this,
        &PlayTable::MenuGameDeal_Click);
    connect(addCommand(gameMenu, QStringLiteral("&Options"), Qt::Key_F4), &QAction::triggered, this,
        &PlayTable::MenuGameOptions_Click);
    connect(addCommand(gameMenu, QStringLiteral("&Exit"), Qt::Key_F3), &QAction::triggered, this,
        &PlayTable::MenuGameExit_Click);
    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    connect(addCommand(helpMenu, QStringLiteral("Help &Topics"), Qt::Key_F1), &QAction::triggered, this,
        &PlayTable::MenuHelpHelpTopics_Click);
    connect(helpMenu->addAction(QStringLiteral("&About Twinflip")), &QAction::triggered, this,
        &PlayTable::MenuHelpAbout_Click);
}

void PlayTable::MenuGameDeal_Click()
{
    play->deal();
}
void PlayTable::MenuGameExit_Click()
{
    AllDone();
}

// The dialog is modal, and the game holds still while it is open.
void PlayTable::MenuGameOptions_Click()
{
    play->hold();
    editOptions();
    optionsDialog->open();
}

void PlayTable::editOptions()
{
    placementAtEdit = { placement->Height(), placement->Width(), placement->Top(), placement->Left() };
    optionsDialog->edit(options, QSize(shared.CardWidth, shared.CardHeight), shared.CardAspect);
}

void PlayTable::takeOptions(const GameOptions& chosen)
{
    options = chosen;
    applyOptions();
}

// Cancel puts the window back where it was when the dialog opened. Each is tried on its own: a
// maximised or minimised window refuses its size and position.
void PlayTable::putBackPlacement()
{
    placement->setHeight(placementAtEdit[0]);
    placement->setWidth(placementAtEdit[1]);
    placement->setTop(placementAtEdit[2]);
    placement->setLeft(placementAtEdit[3]);
}

// The game goes on, with the options chosen on Ok. The dialog's thumbnails of every back design
// leave the card cache with it.
void PlayTable::optionsClosed()
{
    play->release();
    CardLibrary::releaseBacksOtherThan(shared.CardBack);
}

void PlayTable::MenuHelpAbout_Click()
{
    if (!aboutBox)
        aboutBox = new AboutBox(this);
    aboutBox->showAbout();
}

void PlayTable::MenuHelpHelpTopics_Click()
{
    if (!helpWindow)
        helpWindow = new HelpWindow(helpFilePath(programDirectory), this);
    helpWindow->showContents();
}

void PlayTable::AllDone()
{
    shutDown(ReleaseCards::Yes);
}

// When the process is already exiting (the display was lost), the program's static objects, the
// card library's image cache among them, may be gone: the settings are saved, nothing is released.
void PlayTable::shutDown(ReleaseCards release)
{
    if (allDone)
        return;
    allDone = true;
    const SettingsFile file(settingsLocation);
    if (options.remembersOnExit())
        file.writeEverything(options, *placement);
    else
        file.writePlacementOnly(options, *placement);
    if (release == ReleaseCards::Yes)
        cdtTerm();
    endProgram();
}


void PlayTable::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void PlayTable::Form_Unload()
{
    AllDone();
}
void PlayTable::Form_Terminate()
{
    MenuGameExit_Click();
}

// The window opens with a client area (table and status bar) of 621 x 405 pixels.
void PlayTable::setDesignPlacement()
{
    move(DesignPosition);
    resize(DesignClientSize.width(), DesignClientSize.height() + menuBar()->sizeHint().height());
}

void PlayTable::Form_Load()
{
    cdtInit(shared.CardWidth, shared.CardHeight);
    shared.CardAspect = float(double(shared.CardHeight) / double(shared.CardWidth));
    tableWidget->setCardAspect(shared.CardAspect);
    for (StatusPanel* panel : panels)
        panel->setAlignment(Qt::AlignCenter);
    shared.CardBack = optionsDialog->cardBacks()[CardBacks::DefaultRow].BackCode;
    takeOptions(loadStartingOptions(optionsDialog->cardBacks(),
        [this](GameOptions& read) { SettingsFile(settingsLocation).read(read, *placement); }));
    play->deal();
    show();
    placement->keepCommandLinePlacementOnScreen();
}






// Coming back to the window draws the cards again, with the back design chosen meanwhile.
void PlayTable::Form_Activate()
{
    tableWidget->setBack(shared.CardBack);
    tableWidget->redrawCards(false);
}

void PlayTable::Form_GotFocus()
{
    showScores();
}

void PlayTable::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void PlayTable::setWinnersCaption(const QString& caption)
{
    winnersText = caption;
    // A carriage return starts the banner's second line.
    WinnersBox->setText(QString(caption).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    if (QAccessible::isActive()) {
        QAccessibleEvent announce(WinnersBox, QAccessible::Alert);
        QAccessible::updateAccessibility(&announce);
    }
}






// The frame is known as soon as the window is shown on some platforms, and only once the window
// manager has framed it (a later move or resize) on others.
bool PlayTable::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    const auto type = event->type();
    if (type == QEvent::Paint && !iconRequested)
        giveTheIconAfterThisPaint();
    if (type == QEvent::Show) {
        keepPanelsReadable();
        placement->windowShown();
    }
    return handled;
}


// Decoding the icon's seven sizes and sending them to the display takes several milliseconds; it
// waits until the table is on screen rather than holding back its first sight.
void PlayTable::giveTheIconAfterThisPaint()
{
    iconRequested = true;
    QTimer::singleShot(0, this, [] { programIcon(); });
}

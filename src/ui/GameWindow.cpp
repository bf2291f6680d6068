#include "ui/GameWindow.h"

#include "about/AboutBox.h"
#include "cards/CardLibraryAccess.h"
#include "ui/GameAnnouncer.h"
#include "ui/HelpFileLocation.h"
#include "ui/HelpWindow.h"
#include "ui/SpokenNotice.h"
#include "ui/StatusPanel.h"
#include "ui/StatusTexts.h"
#include "ui/TablePicture.h"
#include "ui/TableWidget.h"
#include "options/OptionsDialog.h"
#include "options/PlayerNames.h"
#include "options/StartingOptions.h"
#include "rules/Game.h"
#include "session/GameSession.h"
#include "shared/DesignLayout.h"
#include "shared/ProgramIcon.h"
#include "shared/ProgramLanguage.h"
#include "shared/Rounding.h"

#include <QAccessible>
#include <QAction>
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

GameWindow::GameWindow(const QString& programDirectory, RandomSource::SeedFunction seeds)
    : session(new GameSession(std::move(seeds), SettingsLocation::forProgram(programDirectory), this))
    , programDirectory(programDirectory)
    , endProgram(endProcessNow)
    , placement(new MainWindowPlacement(this))
{
    setWindowTitle(QStringLiteral("Twinflip"));
    optionsDialog = new OptionsDialog(this);
    connect(optionsDialog, &OptionsDialog::optionsChosen, session, &GameSession::setOptions);
    connect(optionsDialog, &QDialog::rejected, this, &GameWindow::putBackPlacement);
    tableWidget = new TableWidget(game().table(), this);
    setCentralWidget(tableWidget);
    createStatusBar();
    createWinnersBox();
    createMenus();
    keepRoomForThePrompt();
    setDesignPlacement();
    connectGame();
    connect(tableWidget, &TableWidget::focusGained, this, &GameWindow::showScoresOnReturn);
    connect(optionsDialog, &QDialog::finished, this, &GameWindow::optionsClosed);
}

void GameWindow::connectGame()
{
    const Game* play = &game();
    auto* announcer = new GameAnnouncer(
        *play, [this](int player) { return displayNames[player]; }, [this] { return tableWidget->markedSlot(); },
        this);
    connect(announcer, &GameAnnouncer::announced, new SpokenNotice(statusBar()), &SpokenNotice::say);
    connect(tableWidget, &TableWidget::focusGained, announcer, &GameAnnouncer::announceFrame);
    // F5 asks where the game stands, for a player who cannot see the status bar.
    auto* status = new QAction(this);
    status->setShortcut(Qt::Key_F5);
    addAction(status);
    connect(status, &QAction::triggered, announcer, &GameAnnouncer::announceStatus);
    connect(play, &Game::dealt, this, &GameWindow::showDeal);
    connect(play, &Game::cardTurnedUp, this, [this](int slot) { showSlots(slot, slot); });
    connect(play, &Game::pairTaken, this, &GameWindow::showSlots);
    connect(play, &Game::nonPairTurnedBack, this, &GameWindow::showSlots);
    connect(play, &Game::scoreChanged, this, &GameWindow::showScores);
    connect(play, &Game::turnPassed, this, &GameWindow::showScores);
    connect(play, &Game::gameOver, this, &GameWindow::showGameOver);
    connect(session, &GameSession::optionsApplied, this, &GameWindow::showChosenOptions);
    connect(tableWidget, &TableWidget::cardPressed, session, &GameSession::pressCard);
}

Game& GameWindow::game()
{
    return session->game();
}

GameOptions& GameWindow::currentOptions()
{
    return session->options();
}

QSize GameWindow::cardSize() const
{
    return tableWidget->tableLayout().cardSize();
}

void GameWindow::applyOptions()
{
    session->applyOptions();
}

// The names shown for the players and the back design follow the options; a back's name that
// matches no design keeps the design drawn.
void GameWindow::showChosenOptions()
{
    const GameOptions& options = session->options();
    displayNames = resolvePlayerNames(session->options());
    if (const auto code = optionsDialog->cardBacks().codeForName(options.backName()))
        backCode = *code;
    tableWidget->setBack(backCode);
}

void GameWindow::showDeal()
{
    WinnersBox->setVisible(false);
    tableWidget->setBack(backCode);
    tableWidget->redrawCards(true);
    showScores();
}

void GameWindow::showSlots(int first, int second)
{
    tableWidget->setBack(backCode);
    tableWidget->showSlot(first);
    tableWidget->showSlot(second);
}

void GameWindow::showScores()
{
    const Game& play = game();
    panels[0]->setNamedText(StatusTexts::scorePattern(play.score(1)), displayNames[1]);
    panels[1]->setNamedText(StatusTexts::turnPattern(), displayNames[play.currentPlayer()]);
    panels[2]->setNamedText(StatusTexts::scorePattern(play.score(2)), displayNames[2]);
}

void GameWindow::showGameOver(int winner)
{
    panels[1]->setAlignment(Qt::AlignCenter);
    panels[1]->setPlainText(StatusTexts::newGamePrompt());
    WinnersBox->setVisible(true);
    setWinnersCaption(StatusTexts::banner(winner ? displayNames[winner] : QString()));
}

// A window destroyed without a shutdown (a test, or the end of main) still saves and ends.
GameWindow::~GameWindow()
{
    quit();
}

void GameWindow::createStatusBar()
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
void GameWindow::keepRoomForThePrompt()
{
    StatusPanel* middle = panels[1];
    const int prompt = middle->fontMetrics().horizontalAdvance(StatusTexts::newGamePrompt());
    middle->setMinimumWidth(prompt + 2 * (middle->frameWidth() + middle->margin()) + 2);
}

// The window can shrink no further than its menu bar and its three panels stay readable, with
// some table between them. The status bar knows its least width once it has been laid out.
void GameWindow::keepPanelsReadable()
{
    const int width = std::max(statusBar()->minimumSizeHint().width(), menuBar()->sizeHint().width());
    setMinimumSize(width, menuBar()->sizeHint().height() + SmallestTableHeight + StatusBarHeight);
}

void GameWindow::createWinnersBox()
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

void GameWindow::createMenus()
{
    QMenu* gameMenu = menuBar()->addMenu(tr("&Game"));
    connect(addCommand(gameMenu, tr("&Deal"), Qt::Key_F2), &QAction::triggered, this,
        &GameWindow::deal);
    connect(addCommand(gameMenu, tr("&Options"), Qt::Key_F4), &QAction::triggered, this,
        &GameWindow::openOptions);
    connect(addCommand(gameMenu, tr("&Exit"), Qt::Key_F3), &QAction::triggered, this,
        &GameWindow::exitGame);
    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    connect(addCommand(helpMenu, tr("Help &Topics"), Qt::Key_F1), &QAction::triggered, this,
        &GameWindow::showHelp);
    connect(helpMenu->addAction(tr("&About Twinflip")), &QAction::triggered, this,
        &GameWindow::showAbout);
}

void GameWindow::deal()
{
    game().deal();
}
void GameWindow::exitGame()
{
    quit();
}

// The dialog is modal, and the game holds still while it is open.
void GameWindow::openOptions()
{
    game().hold();
    editOptions();
    optionsDialog->open();
}

void GameWindow::editOptions()
{
    placementAtEdit = { placement->Height(), placement->Width(), placement->Top(), placement->Left() };
    optionsDialog->edit(session->options(), cardSize(), cardAspect);
}

// Cancel puts the window back where it was when the dialog opened. Each is tried on its own: a
// maximised or minimised window refuses its size and position.
void GameWindow::putBackPlacement()
{
    placement->setHeight(placementAtEdit[0]);
    placement->setWidth(placementAtEdit[1]);
    placement->setTop(placementAtEdit[2]);
    placement->setLeft(placementAtEdit[3]);
}

// The game goes on, with the options chosen on Ok. The dialog's thumbnails of every back design
// leave the card cache with it.
void GameWindow::optionsClosed()
{
    game().release();
    CardLibrary::releaseBacksOtherThan(backCode);
}

void GameWindow::showAbout()
{
    if (!aboutBox)
        aboutBox = new AboutBox(this);
    aboutBox->showAbout();
}

void GameWindow::showHelp()
{
    if (!helpWindow)
        helpWindow = new HelpWindow(
            helpFilePath(programDirectory, ProgramLanguage::chosenFor(QLocale().uiLanguages())), this);
    helpWindow->showContents();
}

void GameWindow::quit()
{
    shutDown(ReleaseCards::Yes);
}

// When the process is already exiting (the display was lost), the program's static objects, the
// card library's image cache among them, may be gone: the settings are saved, nothing is released.
void GameWindow::shutDown(ReleaseCards release)
{
    if (allDone)
        return;
    allDone = true;
    session->saveSettings(*placement);
    if (release == ReleaseCards::Yes)
        cdtTerm();
    endProgram();
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    quit();
    event->accept();
}

// The window opens with a client area (table and status bar) of 621 x 405 pixels.
void GameWindow::setDesignPlacement()
{
    move(DesignPosition);
    resize(DesignClientSize.width(), DesignClientSize.height() + menuBar()->sizeHint().height());
}

void GameWindow::start()
{
    std::int32_t width = 0, height = 0;
    cdtInit(width, height);
    cardAspect = float(double(height) / double(width));
    tableWidget->setCardAspect(cardAspect);
    for (StatusPanel* panel : panels)
        panel->setAlignment(Qt::AlignCenter);
    backCode = optionsDialog->cardBacks()[CardBacks::DefaultRow].BackCode;
    session->setOptions(loadStartingOptions(optionsDialog->cardBacks(),
        [this](GameOptions& read) { session->settingsFile().read(read, *placement); }));
    game().deal();
    show();
    placement->keepCommandLinePlacementOnScreen();
}






// Coming back to the window draws the cards again, with the back design chosen meanwhile.
void GameWindow::redrawOnActivation()
{
    tableWidget->setBack(backCode);
    tableWidget->redrawCards(false);
}

void GameWindow::showScoresOnReturn()
{
    showScores();
}

void GameWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        redrawOnActivation();
}

void GameWindow::setWinnersCaption(const QString& caption)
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
bool GameWindow::event(QEvent* event)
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
void GameWindow::giveTheIconAfterThisPaint()
{
    iconRequested = true;
    QTimer::singleShot(0, this, [] { programIcon(); });
}

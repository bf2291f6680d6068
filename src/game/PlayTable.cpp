#include "game/PlayTable.h"

#include "about/frmAbout.h"
#include "cards/CardLibraryAccess.h"
#include "game/FrameExtents.h"
#include "game/GameEngine.h"
#include "game/HelpFileLocation.h"
#include "game/HelpWindow.h"
#include "game/PlacementOnScreen.h"
#include "game/SignalRelay.h"
#include "game/StatusPanel.h"
#include "game/TablePicture.h"
#include "game/TableWidget.h"
#include "game/WaitSeconds.h"
#include "options/frmOptions.h"
#include "settings/ManageINIFile.h"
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

// X11 cannot place or size a window beyond 16-bit coordinates.
constexpr int LargestCoordinate = 32767;

int windowPixelsFromTwips(float twips)
{
    const float pixels = twips / WindowPlacement::TwipsPerPixel;
    return int(Rounding::halfEven(std::clamp(pixels, float(-LargestCoordinate), float(LargestCoordinate))));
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
    , frameQuestion(std::make_unique<FrameExtents>())
{
    setWindowTitle(QStringLiteral("Twinflip"));
    optionsDialog = new frmOptions(
        shared, *this, [this] { processSettingsFile(QStringLiteral("Read")); }, this);
    game = std::make_unique<GameEngine>(shared, random, *optionsDialog, *this);
    tableWidget = new TableWidget(game->table(), this);
    game->table().reportChangesTo(tableWidget);
    setCentralWidget(tableWidget);
    createStatusBar();
    createWinnersBox();
    Timer1.setInterval(500);
    Timer2.setInterval(100);
    createMenus();
    keepRoomForThePrompt();
    setDesignPlacement();
    connect(&Timer1, &QTimer::timeout, this, [this] { game->onTimer1Tick(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { game->onTimer2Tick(); });
    connect(tableWidget, &TableWidget::resized, this, &PlayTable::Form_Resize);
    connect(tableWidget, &TableWidget::pressed, this,
        [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF at) {
            game->Form_MouseDown(int(button), int(shift), float(at.x()), float(at.y()));
        });
    connect(tableWidget, &TableWidget::focusGained, this, &PlayTable::Form_GotFocus);
    connect(new SignalRelay(this), &SignalRelay::terminationRequested, this, &PlayTable::AllDone);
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
    const int prompt = middle->fontMetrics().horizontalAdvance(GameEngine::newGamePrompt());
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
    game->NewGame();
}
void PlayTable::MenuGameExit_Click()
{
    AllDone();
}

// The dialog is modal; the turn timer rests while it is open, and the window's activation turns
// it on again once the dialog has gone. Its thumbnails of every back design leave the card cache
// with it.
void PlayTable::MenuGameOptions_Click()
{
    setTimer1(false);
    optionsDialog->exec();
    CardLibrary::releaseBacksOtherThan(shared.CardBack);
}

void PlayTable::MenuHelpAbout_Click()
{
    if (!aboutBox)
        aboutBox = new frmAbout(this);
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
    if (game->state().NewGamePending)
        game->restoreSavedDelays();
    const bool everything = optionsDialog->SaveOptionsOnExitCheck->isChecked();
    processSettingsFile(
        everything ? QStringLiteral("Write Everything") : QStringLiteral("Write Position Only"));
    if (release == ReleaseCards::Yes)
        cdtTerm();
    Timer1.stop();
    Timer2.stop();
    endProgram();
}

// The options dialog and this window's placement, to and from the settings file.
void PlayTable::processSettingsFile(const QString& command)
{
    ManageINIFile(*optionsDialog, *this, settingsLocation).ProcessINIFile(command);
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
    GameState& state = game->state();
    state.LastTurnMatched = false;
    setTimer1(false);
    setTimer2(false);
    state.ComputerBusy = false;
    state.NewGamePending = false;
    cdtInit(shared.CardWidth, shared.CardHeight);
    shared.CardAspect = float(double(shared.CardHeight) / double(shared.CardWidth));
    for (int panel = 1; panel <= 3; ++panel)
        centrePanelText(panel);
    optionsDialog->Form_Load();
    keepPlacementOnScreen();
    takeOuterSizeBeforeShowing();
    game->NewGame();
    show();
}

// The placement read from the settings file may be anything; the window opens usable and on a
// screen, and that is what is saved again.
void PlayTable::keepPlacementOnScreen()
{
    QList<QRect> screens; // the primary screen comes first
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QSize outerSize = pendingOuterSize.value_or(frameGeometry().size());
    const QRect kept = PlacementOnScreen::keptOnScreen(QRect(pos(), outerSize), screens);
    move(kept.topLeft());
    if (kept.size() == outerSize && !pendingOuterSize)
        return;
    resize(kept.size() - (frameGeometry().size() - size()));
    pendingOuterSize = kept.size();
}

// When the window manager has already announced its frame, the window takes its remembered outer
// size before it is shown, so it opens at that size. The outer size is still checked once the
// window is framed, which changes nothing when the announcement was right.
void PlayTable::takeOuterSizeBeforeShowing()
{
    const auto frame = pendingOuterSize && frameQuestion ? frameQuestion->announced() : std::nullopt;
    frameQuestion.reset();
    if (frame)
        resize(*pendingOuterSize - QSize(frame->left() + frame->right(), frame->top() + frame->bottom()));
}

void PlayTable::Form_Resize()
{
    game->table().setDrawingArea(tableWidget->size());
    game->table().DrawPlayTable(QStringLiteral("Clear"));
}

void PlayTable::Form_Activate()
{
    game->table().DrawPlayTable(QStringLiteral("NoClear"));
    setTimer1(true);
}

void PlayTable::Form_GotFocus()
{
    game->UpdateStatusBar();
    setTimer1(true);
}

void PlayTable::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void PlayTable::setTimer1(bool on)
{
    if (!on)
        Timer1.stop();
    else if (!Timer1.isActive())
        Timer1.start();
}

void PlayTable::setTimer2(bool on)
{
    if (!on)
        Timer2.stop();
    else if (!Timer2.isActive())
        Timer2.start();
}

bool PlayTable::isTimer2On() const
{
    return Timer2.isActive();
}

void PlayTable::setPanelText(int panel, const QString& text)
{
    statusPanel(panel)->setText(text);
}
void PlayTable::centrePanelText(int panel)
{
    statusPanel(panel)->setAlignment(Qt::AlignCenter);
}
void PlayTable::setWinnersBoxVisible(bool visible)
{
    WinnersBox->setVisible(visible);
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

void PlayTable::waitSeconds(double seconds)
{
    WaitSeconds(seconds);
}

float PlayTable::Height() const
{
    return float(frameGeometry().height()) * TwipsPerPixel;
}
float PlayTable::Width() const
{
    return float(frameGeometry().width()) * TwipsPerPixel;
}
float PlayTable::Top() const
{
    return float(frameGeometry().top()) * TwipsPerPixel;
}
float PlayTable::Left() const
{
    return float(frameGeometry().left()) * TwipsPerPixel;
}

bool PlayTable::acceptsPlacement() const
{
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

// Sizes are outer sizes, frame included. Before the window manager has framed the window the
// frame is unknown, so the wanted outer size is kept and met again once the frame appears.
bool PlayTable::setHeight(float twips)
{
    if (!acceptsPlacement())
        return false;
    const QSize outer(frameGeometry().width(), windowPixelsFromTwips(twips));
    resize(width(), outer.height() - (frameGeometry().height() - height()));
    if (!isVisible())
        pendingOuterSize = QSize(pendingOuterSize.value_or(outer).width(), outer.height());
    return true;
}

bool PlayTable::setWidth(float twips)
{
    if (!acceptsPlacement())
        return false;
    const QSize outer(windowPixelsFromTwips(twips), frameGeometry().height());
    resize(outer.width() - (frameGeometry().width() - width()), height());
    if (!isVisible())
        pendingOuterSize = QSize(outer.width(), pendingOuterSize.value_or(outer).height());
    return true;
}

bool PlayTable::setTop(float twips)
{
    if (!acceptsPlacement())
        return false;
    move(x(), windowPixelsFromTwips(twips));
    return true;
}

bool PlayTable::setLeft(float twips)
{
    if (!acceptsPlacement())
        return false;
    move(windowPixelsFromTwips(twips), y());
    return true;
}

// The frame is known as soon as the window is shown on some platforms, and only once the window
// manager has framed it (a later move or resize) on others.
bool PlayTable::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    const auto type = event->type();
    if (type == QEvent::Paint && !iconRequested)
        giveTheIconAfterThisPaint();
    if (type == QEvent::Show)
        keepPanelsReadable();
    if (pendingOuterSize && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize))
        applyPendingOuterSize();
    return handled;
}

// Decoding the icon's seven sizes and sending them to the display takes several milliseconds; it
// waits until the table is on screen rather than holding back its first sight.
void PlayTable::giveTheIconAfterThisPaint()
{
    iconRequested = true;
    QTimer::singleShot(0, this, [] { programIcon(); });
}

void PlayTable::applyPendingOuterSize()
{
    const QSize frame = frameGeometry().size() - size();
    if (!isVisible() || frame.isNull())
        return;
    const QSize outer = *pendingOuterSize;
    pendingOuterSize.reset();
    if (acceptsPlacement())
        resize(outer - frame);
}

#include "game/PlayTable.h"

#include "about/AboutBox.h"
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
#include "options/OptionsDialog.h"
#include "options/PlayerNames.h"
#include "options/StartingOptions.h"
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
    optionsDialog = new OptionsDialog(this);
    connect(optionsDialog, &OptionsDialog::optionsChosen, this, &PlayTable::takeOptions);
    connect(optionsDialog, &QDialog::rejected, this, &PlayTable::putBackPlacement);
    // Its thumbnails of every back design leave the card cache with it.
    connect(optionsDialog, &QDialog::finished, this,
        [this] { CardLibrary::releaseBacksOtherThan(shared.CardBack); });
    game = std::make_unique<GameEngine>(shared, random, options, *this);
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
// it on again once the dialog has gone.
void PlayTable::MenuGameOptions_Click()
{
    setTimer1(false);
    editOptions();
    optionsDialog->exec();
}

void PlayTable::editOptions()
{
    placementAtEdit = { Height(), Width(), Top(), Left() };
    optionsDialog->edit(options, QSize(shared.CardWidth, shared.CardHeight), shared.CardAspect);
}

// The options the game plays by from now on, with the names it shows its players and the back
// design it draws. A back's name that matches no design keeps the design drawn.
void PlayTable::takeOptions(const GameOptions& chosen)
{
    options = chosen;
    shared.PlayerNames = resolvePlayerNames(options);
    if (const auto code = optionsDialog->cardBacks().codeForName(options.backName()))
        shared.CardBack = *code;
}

// Cancel puts the window back where it was when the dialog opened. Each is tried on its own: a
// maximised or minimised window refuses its size and position.
void PlayTable::putBackPlacement()
{
    setHeight(placementAtEdit[0]);
    setWidth(placementAtEdit[1]);
    setTop(placementAtEdit[2]);
    setLeft(placementAtEdit[3]);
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
        file.writeEverything(options, *this);
    else
        file.writePlacementOnly(options, *this);
    if (release == ReleaseCards::Yes)
        cdtTerm();
    Timer1.stop();
    Timer2.stop();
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
    shared.CardBack = optionsDialog->cardBacks()[CardBacks::DefaultRow].BackCode;
    takeOptions(loadStartingOptions(optionsDialog->cardBacks(),
        [this](GameOptions& read) { SettingsFile(settingsLocation).read(read, *this); }));
    game->NewGame();
    show();
    keepCommandLinePlacementOnScreen();
}

// The placement given before the window was shown (from the settings file, or the design's) is
// taken as the window is shown, once its least size is known, and kept usable and on a screen. It
// is all asked for before the window is mapped, so the window manager frames the window where
// the placement puts it. When the window manager has already announced its frame, the window
// opens at the outer size at once.
void PlayTable::openOnScreen()
{
    placedOnScreen = true;
    openingFrame = frameQuestion ? frameQuestion->announced().value_or(QMargins()) : QMargins();
    frameQuestion.reset();
    windowHandle()->installEventFilter(this);
    // The design gives the size of the client area; a placement given to the window, or one the
    // screen made smaller, an outer size.
    const bool given = openingPlacement.has_value();
    const QRect wanted = openingPlacement.value_or(QRect(pos(), size().grownBy(openingFrame)));
    openingPlacement = keptOnScreen(wanted);
    outerSizeWanted = given || openingPlacement->size() != wanted.size();
    const QSize client = openingPlacement->size().shrunkBy(openingFrame);
    move(openingPlacement->topLeft());
    resize(client);
    // A resize makes the window's position that of its client area; it is that of its frame.
    windowHandle()->setFramePosition(openingPlacement->topLeft());
}

// Qt's own -qwindowgeometry is applied to the window while it is being shown, after the check
// above. What it asks for goes through the same check, and the window takes it once it is on
// screen, when the window manager has placed it.
void PlayTable::keepCommandLinePlacementOnScreen()
{
    const QWindow* window = windowHandle();
    const QRect asked(window->framePosition(), window->size().grownBy(openingFrame));
    if (openingPlacement && asked != *openingPlacement) {
        openingPlacement = keptOnScreen(asked);
        outerSizeWanted = true;
    }
}

QRect PlayTable::keptOnScreen(const QRect& wanted) const
{
    QList<QRect> screens; // the primary screen comes first
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return PlacementOnScreen::keptOnScreen(wanted, screens, minimumSize().grownBy(openingFrame));
}

// Once the window is on screen, it is made to match the placement it opened at, where the frame,
// Qt's command line or the window manager's own placing made it differ.
void PlayTable::settleOpeningPlacement()
{
    const QRect outer = *openingPlacement;
    openingPlacement.reset();
    const QMargins frame = frameAroundTheWindow();
    if (outerSizeWanted && outer.size() != size().grownBy(frame))
        resize(outer.size().shrunkBy(frame));
    if (outer.topLeft() != frameGeometry().topLeft())
        move(outer.topLeft());
}

// The frame as the toolkit reports it, unless that looks half-made (a side of less than nothing,
// or no frame where the window manager announced one): then the announced frame.
QMargins PlayTable::frameAroundTheWindow() const
{
    const QRect frame = frameGeometry(), client = geometry();
    const QMargins reported(client.left() - frame.left(), client.top() - frame.top(),
        frame.right() - client.right(), frame.bottom() - client.bottom());
    const bool whole = std::min({ reported.left(), reported.top(), reported.right(), reported.bottom() }) >= 0
        && !(reported.isNull() && !openingFrame.isNull());
    return whole ? reported : openingFrame;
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

// Until the window is on screen, it reports the placement it opens at: the window manager may not
// have framed it yet, and a shutdown then keeps the placement it was given.
QRect PlayTable::outerPlacement() const
{
    return openingPlacement.value_or(frameGeometry());
}

float PlayTable::Height() const
{
    return float(outerPlacement().height()) * TwipsPerPixel;
}
float PlayTable::Width() const
{
    return float(outerPlacement().width()) * TwipsPerPixel;
}
float PlayTable::Top() const
{
    return float(outerPlacement().top()) * TwipsPerPixel;
}
float PlayTable::Left() const
{
    return float(outerPlacement().left()) * TwipsPerPixel;
}

bool PlayTable::acceptsPlacement() const
{
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

bool PlayTable::setHeight(float twips)
{
    const int pixels = windowPixelsFromTwips(twips);
    return changePlacement([pixels](QRect& outer) { outer.setHeight(pixels); });
}
bool PlayTable::setWidth(float twips)
{
    const int pixels = windowPixelsFromTwips(twips);
    return changePlacement([pixels](QRect& outer) { outer.setWidth(pixels); });
}
bool PlayTable::setTop(float twips)
{
    const int pixels = windowPixelsFromTwips(twips);
    return changePlacement([pixels](QRect& outer) { outer.moveTop(pixels); });
}
bool PlayTable::setLeft(float twips)
{
    const int pixels = windowPixelsFromTwips(twips);
    return changePlacement([pixels](QRect& outer) { outer.moveLeft(pixels); });
}

// Sizes are outer sizes, frame included. Before the window is shown, a placement is only kept: the
// window takes it, checked against the screens, as it is shown.
bool PlayTable::changePlacement(const std::function<void(QRect&)>& change)
{
    if (!acceptsPlacement())
        return false;
    QRect outer = outerPlacement();
    change(outer);
    if (!isVisible()) {
        openingPlacement = outer;
        return true;
    }
    openingPlacement.reset();
    const QRect frame = frameGeometry();
    if (outer.size() != frame.size())
        resize(outer.size() - (frame.size() - size()));
    if (outer.topLeft() != frame.topLeft())
        move(outer.topLeft());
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
    if (type == QEvent::Show) {
        keepPanelsReadable();
        if (!placedOnScreen)
            openOnScreen();
    }
    return handled;
}

// Once the window is on screen, its own geometry is what it reports.
bool PlayTable::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* window = windowHandle();
    if (watched == window && event->type() == QEvent::Expose && window->isExposed()) {
        window->removeEventFilter(this);
        if (openingPlacement)
            settleOpeningPlacement();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Decoding the icon's seven sizes and sending them to the display takes several milliseconds; it
// waits until the table is on screen rather than holding back its first sight.
void PlayTable::giveTheIconAfterThisPaint()
{
    iconRequested = true;
    QTimer::singleShot(0, this, [] { programIcon(); });
}

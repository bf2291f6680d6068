#pragma once

#include "game/ExitSave.h"
#include "game/StatusPanel.h"
#include "rules/RandomSource.h"
#include "settings/SettingsLocation.h"
#include "shared/CommonVariables.h"
#include "shared/WindowPlacement.h"

#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class FrameExtents;
class Game;
class Player;
class HelpWindow;
class frmAbout;
class QLabel;
class TableWidget;
class frmOptions;

// The game window: the green table, the menu bar, the status bar with its three panels and the
// winner's banner. It owns the game, its two players and the options dialog, builds the players
// from the options and shows what the game tells.
class PlayTable : public QMainWindow, public WindowPlacement {
    Q_OBJECT
public:
    // `programDirectory` holds the program; the settings and help files are found from it.
    explicit PlayTable(const QString& programDirectory, RandomSource::SeedFunction seeds = {});
    ~PlayTable() override;

    // Start-up: clears the game, sets up the card library and the options, deals, and shows.
    void Form_Load();

    // Gives the game the options as they now are: the delays, and the players built anew where
    // their kind changed.
    void applyOptions();

    // The menu commands.
    void MenuGameDeal_Click();
    void MenuGameOptions_Click();
    void MenuGameExit_Click();
    void MenuHelpHelpTopics_Click();
    void MenuHelpAbout_Click();

    // The one way the program ends: puts back delays a pending deal zeroed, writes the settings
    // file (in full when the options are to be remembered, else only the window's placement),
    // releases the card library and ends the process at once. It runs at most once.
    void AllDone();
    // What ending the process means; tests replace the real, immediate exit.
    void setProgramEnd(std::function<void()> end) { endProgram = std::move(end); }

    Game& game() { return *play; }
    frmOptions& options() { return *optionsDialog; }
    // Built the first time the About command is given; null before.
    frmAbout* about() const { return aboutBox; }
    CommonVariables& sharedVariables() { return shared; }
    TableWidget* table() const { return tableWidget; }
    StatusPanel* statusPanel(int panel) const { return panels.at(panel - 1); }
    QLabel* winnersBox() const { return WinnersBox; }
    QString winnersCaption() const { return winnersText; }

    // WindowPlacement
    float Height() const override;
    float Width() const override;
    float Top() const override;
    float Left() const override;
    bool setHeight(float twips) override;
    bool setWidth(float twips) override;
    bool setTop(float twips) override;
    bool setLeft(float twips) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class ReleaseCards { No, Yes };
    void shutDown(ReleaseCards release);
    void processSettingsFile(const QString& command);
    void connectGame();
    void optionsClosed();
    void showDeal();
    void showSlots(int first, int second);
    void showScores();
    void showGameOver(int winner);
    void setWinnersCaption(const QString& caption);
    void createStatusBar();
    void keepRoomForThePrompt();
    void keepPanelsReadable();
    void createWinnersBox();
    void createMenus();
    void setDesignPlacement();
    void Form_Activate();
    void Form_GotFocus();
    bool acceptsPlacement() const;
    QRect outerPlacement() const;
    bool changePlacement(const std::function<void(QRect&)>& change);
    void Form_Unload();
    void Form_Terminate();
    void giveTheIconAfterThisPaint();
    void openOnScreen();
    void keepCommandLinePlacementOnScreen();
    QRect keptOnScreen(const QRect& wanted) const;
    void settleOpeningPlacement();
    QMargins frameAroundTheWindow() const;

    CommonVariables shared;
    RandomSource random;
    TableWidget* tableWidget = nullptr;
    std::array<StatusPanel*, 3> panels {};
    QLabel* WinnersBox = nullptr;
    QString winnersText;
    frmOptions* optionsDialog = nullptr;
    Game* play = nullptr;
    std::array<Player*, 2> players {};
    QString programDirectory;
    SettingsLocation settingsLocation;
    HelpWindow* helpWindow = nullptr;
    frmAbout* aboutBox = nullptr;
    std::function<void()> endProgram;
    // Asked at once so that the answer is there when the window is about to be shown.
    std::unique_ptr<FrameExtents> frameQuestion;
    bool allDone = false;
    bool iconRequested = false;
    bool placedOnScreen = false;
    // The outer placement the window opens at: what it was given before it was shown, then what it
    // was shown at. Until the window is on screen, this is the placement it reports.
    std::optional<QRect> openingPlacement;
    // Whether the opening placement's size is an outer size to be met once the frame is known.
    bool outerSizeWanted = false;
    // The frame the window manager announced before the window was shown; none when it had not.
    QMargins openingFrame;
    // A lost display ends the process through exit(); it still leads through AllDone.
    ExitSave exitSave { [this] { shutDown(ReleaseCards::No); } };
};

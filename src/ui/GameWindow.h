#pragma once

#include "ui/ExitSave.h"
#include "ui/MainWindowPlacement.h"
#include "ui/StatusPanel.h"
#include "rules/RandomSource.h"
#include "shared/OneBased.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class Game;
class GameOptions;
class GameSession;
class HelpWindow;
class AboutBox;
class QLabel;
class TableWidget;
class OptionsDialog;

// The game window: the green table, the menu bar, the status bar with its three panels, the
// winner's banner and the dialogs. It owns the game session (the options, the game, its players
// and the settings file), shows what the game tells, passes the table's presses on, and gives the
// options dialog a copy of the options to edit.
class GameWindow : public QMainWindow {
    Q_OBJECT
public:
    // `programDirectory` holds the program; the settings and help files are found from it.
    explicit GameWindow(const QString& programDirectory, RandomSource::SeedFunction seeds = {});
    ~GameWindow() override;

    // Start-up: clears the game, sets up the card library and the options, deals, and shows.
    void start();

    // Plays by the options as they now are (see GameSession::applyOptions), with the names shown
    // for the players and the back design drawn.
    void applyOptions();

    // The menu commands.
    void deal();
    void openOptions();
    void exitGame();
    void showHelp();
    void showAbout();

    // The one way the program ends: writes the settings file (in full when the options are to be
    // remembered, else only the window's placement), releases the card library and ends the
    // process at once. It runs at most once.
    void quit();
    // What ending the process means; tests replace the real, immediate exit.
    void setProgramEnd(std::function<void()> end) { endProgram = std::move(end); }

    Game& game();
    // The options the game plays by; a change reaches the game through applyOptions().
    GameOptions& currentOptions();
    OptionsDialog& optionsEditor() { return *optionsDialog; }
    // Puts the current options on the options dialog and keeps the window's placement, which
    // Cancel puts back; the Options command then shows the dialog.
    void editOptions();
    // Built the first time the About command is given; null before.
    AboutBox* about() const { return aboutBox; }
    // The name the game shows for player 1 or 2.
    QString displayName(int player) const { return displayNames[player]; }
    // The back design face-down cards are drawn with.
    int backDesign() const { return backCode; }
    // The size every card is drawn at, that of one slot of the table's layout.
    QSize cardSize() const;
    // Where the window lies, in twips, as the settings file and the options dialog see it.
    WindowPlacement& windowPlacement() { return *placement; }
    TableWidget* table() const { return tableWidget; }
    StatusPanel* statusPanel(int panel) const { return panels.at(panel - 1); }
    QLabel* winnersBox() const { return WinnersBox; }
    QString winnersCaption() const { return winnersText; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    enum class ReleaseCards { No, Yes };
    void shutDown(ReleaseCards release);
    void putBackPlacement();
    void showChosenOptions();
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
    void redrawOnActivation();
    void showScoresOnReturn();
    void giveTheIconAfterThisPaint();

    GameSession* session = nullptr;
    // The players' names as shown, worked out from the options; the back design chosen by name.
    OneBased<QString, 2> displayNames;
    int backCode = 0;
    // The card library's height divided by its width.
    float cardAspect = 1;
    TableWidget* tableWidget = nullptr;
    std::array<StatusPanel*, 3> panels {};
    QLabel* WinnersBox = nullptr;
    QString winnersText;
    OptionsDialog* optionsDialog = nullptr;
    // The window's placement in twips (height, width, top, left) as it was when the options dialog
    // opened.
    std::array<float, 4> placementAtEdit {};
    QString programDirectory;
    HelpWindow* helpWindow = nullptr;
    AboutBox* aboutBox = nullptr;
    std::function<void()> endProgram;
    MainWindowPlacement* placement = nullptr;
    bool allDone = false;
    bool iconRequested = false;
    // A lost display ends the process through exit(); it still leads through quit.
    ExitSave exitSave { [this] { shutDown(ReleaseCards::No); } };
};

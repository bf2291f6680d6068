#pragma once

#include "game/ExitSave.h"
#include "game/GameWindowControls.h"
#include "game/StatusPanel.h"
#include "rules/GameOptions.h"
#include "settings/SettingsLocation.h"
#include "shared/CommonVariables.h"
#include "shared/RandomSource.h"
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
class GameEngine;
class HelpWindow;
class AboutBox;
class QLabel;
class TableWidget;
class OptionsDialog;

// The game window: the green table, the menu bar, the status bar with its three panels, the
// winner's banner and the two timers. It owns the rules engine and the current options, which the
// engine reads and the options dialog edits a copy of, and wires them to its events.
class PlayTable : public QMainWindow, public GameWindowControls, public WindowPlacement {
    Q_OBJECT
public:
    // `programDirectory` holds the program; the settings and help files are found from it.
    explicit PlayTable(const QString& programDirectory, RandomSource::SeedFunction seeds = {});
    ~PlayTable() override;

    // Start-up: clears the game, sets up the card library and the options, deals, and shows.
    void Form_Load();

    // The menu commands.
    void MenuGameDeal_Click();
    void MenuGameOptions_Click();
    void MenuGameExit_Click();
    void MenuHelpHelpTopics_Click();
    void MenuHelpAbout_Click();

    // The one way the program ends: writes the settings file (in full when the options are to be
    // remembered, else only the window's placement), releases the card library and ends the
    // process at once. It runs at most once.
    void AllDone();
    // What ending the process means; tests replace the real, immediate exit.
    void setProgramEnd(std::function<void()> end) { endProgram = std::move(end); }

    GameEngine& engine() { return *game; }
    // The options the game plays by; the engine reads them as they are at each moment.
    GameOptions& currentOptions() { return options; }
    OptionsDialog& optionsEditor() { return *optionsDialog; }
    // Puts the current options on the options dialog and keeps the window's placement, which
    // Cancel puts back; the Options command then shows the dialog.
    void editOptions();
    // Built the first time the About command is given; null before.
    AboutBox* about() const { return aboutBox; }
    CommonVariables& sharedVariables() { return shared; }
    TableWidget* table() const { return tableWidget; }
    StatusPanel* statusPanel(int panel) const { return panels.at(panel - 1); }
    QLabel* winnersBox() const { return WinnersBox; }
    QString winnersCaption() const { return winnersText; }
    QTimer& timer1() { return Timer1; }
    QTimer& timer2() { return Timer2; }

    // GameWindowControls
    void setTimer1(bool on) override;
    void setTimer2(bool on) override;
    bool isTimer2On() const override;
    void setPanelText(int panel, const QString& text) override;
    void centrePanelText(int panel) override;
    void setWinnersBoxVisible(bool visible) override;
    void setWinnersCaption(const QString& caption) override;
    void waitSeconds(double seconds) override;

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
    void takeOptions(const GameOptions& chosen);
    void putBackPlacement();
    void createStatusBar();
    void keepRoomForThePrompt();
    void keepPanelsReadable();
    void createWinnersBox();
    void createMenus();
    void setDesignPlacement();
    void Form_Activate();
    void Form_GotFocus();
    void Form_Resize();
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
    QTimer Timer1;
    QTimer Timer2;
    GameOptions options;
    OptionsDialog* optionsDialog = nullptr;
    // The window's placement in twips (height, width, top, left) as it was when the options dialog
    // opened.
    std::array<float, 4> placementAtEdit {};
    std::unique_ptr<GameEngine> game;
    QString programDirectory;
    SettingsLocation settingsLocation;
    HelpWindow* helpWindow = nullptr;
    AboutBox* aboutBox = nullptr;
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

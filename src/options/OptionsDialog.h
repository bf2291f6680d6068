#pragma once

#include "options/CardBacks.h"
#include "options/OptionsStore.h"
#include "shared/OneBased.h"
#include "shared/OptionValues.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabBar;
class BackGridKeys;
class UpDownSpinner;
class WindowPlacement;
struct CommonVariables;

// The options dialog, and at the same time the one live store of every option: each option is the
// state of one of its controls, read by the game at the moment it needs it. It is created hidden
// with the game window and lives as long as it.
//
// Its definitions are spread over six files:
//   frmOptions.cpp            the controls, their names and focus order, the player kind clicks,
//                             and the answers to OptionsStore
//   OptionValuesOnControls.cpp the answers to OptionValues, read and set on the controls
//   OptionsLoad.cpp           Form_Load (defaults and the file through StartingOptions), the
//                             players' display names and the back lookup
//   OptionsDialogCommands.cpp activation, the tab strip, OK, Cancel, Esc and the drawing surface
//   SavedOptions.cpp          the snapshot that Cancel puts back
//   BackChooser.cpp           the Deck page's thumbnails: their cells, drawing and choice by a press
class frmOptions : public QDialog, public OptionsStore, public OptionValues {
    Q_OBJECT
public:
    // The values the dialog puts back on Cancel, in the order they are taken.
    struct SavedOptions {
        bool person1 = false;
        QString name1;
        bool computer1 = false;
        std::int32_t slider1 = 0;
        bool person2 = false;
        QString name2;
        bool computer2 = false;
        std::int32_t slider2 = 0;
        OneBased<QString, 4> delays;
        QString backName;
        std::int16_t saveOnExit = 0;
        float height = 0, width = 0, top = 0, left = 0;
    };

    // `readSettings` takes the settings file's values into the options, through their accessors.
    frmOptions(CommonVariables& shared, WindowPlacement& gameWindow, std::function<void()> readSettings,
        QWidget* parent);

    // Sets every option to its default, reads the settings file, works out the display names and
    // takes the snapshot.
    void Form_Load();
    void ResolvePlayerNames();
    void SaveRestoreOptions(const QString& mode);
    void PlayerPerson_Click(int Index);
    void PlayerComputer_Click(int Index);

    // The dialog's commands.
    void Form_Activate();
    void TabStrip1_Click();
    void CmdOK_Click();
    void CmdCancel_Click();

    // The Deck page: the grid of back designs, their drawing on the dialog's surface, and the
    // choice of a design by a press on its cell.
    void layOutThumbnails();
    void DrawCardBacks();
    void Form_MouseDown(int Button, int Shift, float X, float Y);
    // Chooses the design of a row of the table of back designs: its name in the label, its code in
    // CardBack.
    void chooseBack(int row);
    // What is drawn on the dialog's surface, under its controls.
    const QImage& surface() const { return drawing; }

    // OptionsStore
    bool isComputer(int player) const override;
    int skill(int player) const override;
    QString delayCaption(int delay) const override;
    void setDelayCaption(int delay, const QString& caption) override;
    void putBackDelayCaption(int delay, const QString& caption) override;

    // OptionValues, on the controls below
    bool isPerson(int player) const override;
    void setPerson(int player, bool person) override;
    QString playerName(int player) const override;
    void setPlayerName(int player, const QString& name) override;
    void setSkill(int player, int skill) override;
    QString backName() const override;
    void setBackName(const QString& name) override;
    bool remembersOnExit() const override;
    void setRemembersOnExit(bool remember) override;

    const CardBacks& cardBacks() const { return backs; }
    const CommonVariables& sharedVariables() const { return shared; }
    const SavedOptions& savedOptions() const { return saved; }

    // The controls that hold the options.
    OneBased<QRadioButton*, 2> PlayerPerson;
    OneBased<QRadioButton*, 2> PlayerComputer;
    OneBased<QLineEdit*, 2> PlayerName;
    OneBased<QSlider*, 2> Slider;
    OneBased<QLabel*, 2> lblS1;
    OneBased<QLabel*, 2> lblS2;
    QLabel* FlipTimeOnMatch = nullptr;
    QLabel* FlipTimeOnNoMatch = nullptr;
    QLabel* FlipTimeBetweenComputerSelections = nullptr;
    QLabel* TimeBetweenComputerMatches = nullptr;
    QLabel* lblBackOfCardName = nullptr;
    QCheckBox* SaveOptionsOnExitCheck = nullptr;

    // The rest of the dialog.
    QTabBar* TabStrip1 = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;
    QGroupBox* Player1Frame = nullptr;
    QGroupBox* Player2Frame = nullptr;
    QGroupBox* FlipTimeFrame = nullptr;
    QGroupBox* OnExitFrame = nullptr;
    UpDownSpinner* SpinMatch = nullptr;
    std::array<UpDownSpinner*, 3> SpinNoMatch {}; // numbered from 0, as designed
    BackGridKeys* backGridKeys = nullptr;

    // Esc and the title bar's close button act as Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void createControls();
    void nameControls();
    void setFocusOrder();
    void keepTabStopOnSelected(int player);
    void clearSurface();
    void createPlayerFrame(int player, QGroupBox* frame);
    void createDelayFrame();
    QLabel* delayLabel(int delay) const;
    void lookUpCardBack();
    void saveOptions();
    void restoreOptions();

    CommonVariables& shared;
    WindowPlacement& gameWindow;
    std::function<void()> readSettings;
    CardBacks backs;
    SavedOptions saved;
    QImage drawing;
};

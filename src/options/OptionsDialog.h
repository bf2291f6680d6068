#pragma once

#include "options/CardBacks.h"
#include "rules/GameOptions.h"
#include "shared/OneBased.h"

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QString>
#include <array>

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

// The options dialog. It edits a copy of the options: edit() puts a value on its controls, Ok hands
// the edited value back through optionsChosen, and Cancel, Esc or the title bar's close button
// drop it. It is created hidden with the game window and lives as long as it.
//
// Its definitions are spread over four files:
//   OptionsDialog.cpp         the controls, their names and focus order, the player kind clicks
//   OptionsOnControls.cpp     a value of the options put on the controls and read back from them
//   OptionsDialogCommands.cpp showing, the tab strip, OK, Cancel, Esc and the drawing surface
//   BackChooser.cpp           the Deck page's thumbnails: their cells, drawing and choice by a press
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(QWidget* parent);

    // The pages, in the tab strip's order.
    enum Page { PlayersPage, DeckPage, DelayTimesPage, OnExitPage };

    // Puts `current` on the controls, its name boxes tidied. The Deck page draws its thumbnails at
    // `cardSize`, the size of the table's cards, in cells of the cards' natural height over width,
    // `cardAspect`.
    void edit(const GameOptions& current, QSize cardSize, float cardAspect);
    // The options as the controls hold them now.
    GameOptions editedOptions() const;

    void PlayerPerson_Click(int Index);
    void PlayerComputer_Click(int Index);

    // The dialog's commands.
    void TabStrip1_Click();
    void CmdOK_Click();

    // The Deck page: the grid of back designs, their drawing on the dialog's surface, and the
    // choice of a design by a press on its cell.
    void layOutThumbnails();
    void DrawCardBacks();
    void Form_MouseDown(int Button, int Shift, float X, float Y);
    // Chooses the design of a row of the table of back designs: its name in the label.
    void chooseBack(int row);
    // The chosen design's name as the settings file keeps it, in English whatever the language.
    const QString& chosenBackName() const { return backName; }
    // What is drawn on the dialog's surface, under its controls.
    const QImage& surface() const { return drawing; }
    // The size the thumbnails are drawn at.
    QSize thumbnailSize() const { return cardSize; }

    // A delay's caption, as its label shows it; setting one fits its spinner beside it.
    QString delayCaption(int delay) const;
    void setDelayCaption(int delay, const QString& caption);

    const CardBacks& cardBacks() const { return backs; }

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

signals:
    // Ok was chosen: the edited options, their name boxes tidied.
    void optionsChosen(const GameOptions& options);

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
    void putOnControls(const GameOptions& options);
    void showBackName(const QString& name);

    CardBacks backs;
    QString backName;
    QSize cardSize;
    float cardAspect = 1;
    QImage drawing;
};

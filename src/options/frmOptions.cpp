/*
 * Builds the options dialog's controls at positions given in twips: a tab bar, OK and Cancel, a
 * card-back name label, one group box per player, a delay-times frame and an on-exit frame. Each
 * player's Person and Computer radio buttons decide whether the name box or the skill slider and
 * its labels are enabled. Each delay time lives in a framed caption label stepped by an
 * UpDownSpinner. The accessors read the player settings and the delay captions back by player or
 * delay number.
 */
#include "options/frmOptions.h"

#include "options/UpDownSpinner.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTabBar>

namespace {

// Sets the control's geometry from a rectangle measured in twips and returns the same control, so
// creation and placement fit in one expression.
template <typename Control>
Control* placed(Control* control, int left, int top, int width, int height)
{
    control->setGeometry(rectFromTwips(left, top, width, height));
    return control;
}

// A framed, centred caption on the base colour; a delay spinner uses it as its buddy and rewrites
// its text.
QLabel* delayCaptionLabel(QWidget* parent, int left, int top)
{
    auto* label = placed(new QLabel(parent), left, top, 345, 225);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    return label;
}

// A name can never hold a line break, so every line of the settings file keeps its meaning.
QValidator* singleLineValidator(QObject* parent)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\r\\n]*")), parent);
}

} // namespace

frmOptions::frmOptions(CommonVariables& shared, WindowPlacement& gameWindow, QString settingsPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , shared(shared)
    , gameWindow(gameWindow)
    , settingsPath(std::move(settingsPath))
{
    setWindowTitle(QStringLiteral("Twinflip - Options"));
    setFixedSize(465, 283);
    // Only the window colour is changed, to grey, and autofill makes the dialog paint it.
    QPalette lightGrey = palette();
    lightGrey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(lightGrey);
    setAutoFillBackground(true);
    createControls();
}

void frmOptions::createControls()
{
    TabStrip1 = placed(new QTabBar(this), 0, 0, 7095, 315);
    // The tabs are added in this order, so index 0 is Players and index 3 is On Exit.
    for (const char* caption : { "Players", "Deck", "Delay Times", "On Exit" })
        TabStrip1->addTab(QString::fromLatin1(caption));
    CmdOK = placed(new QPushButton(QStringLiteral("Ok"), this), 105, 3645, 3370, 495);
    CmdOK->setDefault(true);
    CmdCancel = placed(new QPushButton(QStringLiteral("Cancel"), this), 3585, 3645, 3360, 495);
    lblBackOfCardName = placed(new QLabel(this), 90, 3270, 6825, 270);
    lblBackOfCardName->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblBackOfCardName->setAlignment(Qt::AlignCenter);
    QFont bold(QStringLiteral("Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    lblBackOfCardName->setFont(bold);
    Player1Frame = placed(new QGroupBox(QStringLiteral("Player One"), this), 225, 840, 3165, 1560);
    Player2Frame = placed(new QGroupBox(QStringLiteral("Player Two"), this), 3555, 840, 3165, 1560);
    // Each player's controls go into that player's own frame and are indexed by player number 1 or
    // 2.
    createPlayerFrame(1, Player1Frame);
    createPlayerFrame(2, Player2Frame);
    createDelayFrame();
    OnExitFrame = placed(new QGroupBox(QStringLiteral("On Exit"), this), 75, 855, 6795, 2010);
    SaveOptionsOnExitCheck
        = placed(new QCheckBox(QStringLiteral("Remeber Options on Exit"), OnExitFrame), 375, 510, 2130, 285);
}

void frmOptions::createPlayerFrame(int player, QGroupBox* frame)
{
    PlayerPerson[player] = placed(new QRadioButton(QStringLiteral("Person"), frame), 180, 390, 870, 300);
    // This check happens before the toggled connections below exist, so it runs no click handler.
    PlayerPerson[player]->setChecked(true);
    PlayerComputer[player] = placed(new QRadioButton(QStringLiteral("Computer"), frame), 180, 750, 1035, 285);
    const QString name = player == 1 ? QStringLiteral("Player One") : QStringLiteral("Player Two");
    PlayerName[player] = placed(new QLineEdit(name, frame), 1110, 420, 1545, 300);
    PlayerName[player]->setValidator(singleLineValidator(PlayerName[player]));
    lblS1[player] = placed(new QLabel(QStringLiteral("Novice"), frame), 480, 1140, 705, 180);
    Slider[player] = placed(new QSlider(Qt::Horizontal, frame), 1035, 1140, 1290, 240);
    Slider[player]->setRange(0, 10);
    Slider[player]->setPageStep(1);
    lblS2[player] = placed(new QLabel(QStringLiteral("Expert"), frame), 2355, 1155, 540, 180);
    // Only the button that is turned on runs its handler, so one switch between the two buttons
    // runs one handler, not two.
    connect(PlayerPerson[player], &QRadioButton::toggled, this, [this, player](bool on) {
        if (on)
            PlayerPerson_Click(player);
    });
    connect(PlayerComputer[player], &QRadioButton::toggled, this, [this, player](bool on) {
        if (on)
            PlayerComputer_Click(player);
    });
}

void frmOptions::createDelayFrame()
{
    FlipTimeFrame = placed(new QGroupBox(QStringLiteral("Delay time in seconds"), this), 90, 435, 6800, 2715);
    placed(new QLabel(QStringLiteral("When there is a match"), FlipTimeFrame), 495, 405, 1605, 270);
    FlipTimeOnMatch = delayCaptionLabel(FlipTimeFrame, 2840, 360);
    // Each spinner takes the caption label beside it as its buddy. The first three allow 0 to 10
    // seconds and the last allows 0 to 60.
    SpinMatch = placed(new UpDownSpinner(FlipTimeOnMatch, 0, 10, FlipTimeFrame), 3180, 270, 240, 450);
    placed(new QLabel(QStringLiteral("When there is no match"), FlipTimeFrame), 495, 985, 1740, 270);
    FlipTimeOnNoMatch = delayCaptionLabel(FlipTimeFrame, 2840, 940);
    SpinNoMatch[0] = placed(new UpDownSpinner(FlipTimeOnNoMatch, 0, 10, FlipTimeFrame), 3181, 860, 240, 450);
    placed(new QLabel(QStringLiteral("Between computer selections"), FlipTimeFrame), 495, 1565, 2235, 270);
    FlipTimeBetweenComputerSelections = delayCaptionLabel(FlipTimeFrame, 2840, 1520);
    SpinNoMatch[1] = placed(
        new UpDownSpinner(FlipTimeBetweenComputerSelections, 0, 10, FlipTimeFrame), 3180, 1460, 240, 420);
    placed(new QLabel(QStringLiteral("Between computer matches"), FlipTimeFrame), 495, 2145, 2235, 270);
    TimeBetweenComputerMatches = delayCaptionLabel(FlipTimeFrame, 2840, 2100);
    SpinNoMatch[2] = placed(new UpDownSpinner(TimeBetweenComputerMatches, 0, 60, FlipTimeFrame), 3195, 2040, 240, 450);
}

// Both radio buttons are set explicitly, so a call from code leaves the pair consistent even
// without a click; the name box is enabled and the skill controls are disabled.
void frmOptions::PlayerPerson_Click(int Index)
{
    PlayerPerson[Index]->setChecked(true);
    PlayerName[Index]->setEnabled(true);
    PlayerComputer[Index]->setChecked(false);
    lblS1[Index]->setEnabled(false);
    lblS2[Index]->setEnabled(false);
    Slider[Index]->setEnabled(false);
}

void frmOptions::PlayerComputer_Click(int Index)
{
    PlayerPerson[Index]->setChecked(false);
    PlayerName[Index]->setEnabled(false);
    PlayerComputer[Index]->setChecked(true);
    lblS1[Index]->setEnabled(true);
    lblS2[Index]->setEnabled(true);
    Slider[Index]->setEnabled(true);
}

// Maps a delay number to its caption label; any value other than the first three gives the label
// for the time between computer matches.
QLabel* frmOptions::delayLabel(int delay) const
{
    switch (delay) {
    case OptionsStore::FlipTimeOnMatch:
        return this->FlipTimeOnMatch;
    case OptionsStore::FlipTimeOnNoMatch:
        return this->FlipTimeOnNoMatch;
    case OptionsStore::FlipTimeBetweenComputerSelections:
        return this->FlipTimeBetweenComputerSelections;
    default:
        return this->TimeBetweenComputerMatches;
    }
}

bool frmOptions::isComputer(int player) const { return PlayerComputer[player]->isChecked(); }
int frmOptions::skill(int player) const { return Slider[player]->value(); }
// A caption read or set here is the same text that the matching spinner steps, because that label
// is the spinner's buddy.
QString frmOptions::delayCaption(int delay) const { return delayLabel(delay)->text(); }
void frmOptions::setDelayCaption(int delay, const QString& caption) { delayLabel(delay)->setText(caption); }

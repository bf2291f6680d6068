#include "options/OptionsDialog.h"

#include "options/BackGridKeys.h"
#include "options/OptionsPalette.h"
#include "options/PlayerNames.h"
#include "options/UpDownSpinner.h"
#include "shared/DesignLayout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTabBar>
#include <algorithm>
#include <limits>

namespace {

// A fixed dialog: a title and a close button, no minimise or maximise, never resized.
constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// A caption that needs more room than its design width gets it to the right, so no text is cut;
// its place stays where it was designed.
template <typename Control> Control* roomForText(Control* control)
{
    control->resize(std::max(control->width(), control->sizeHint().width()), control->height());
    return control;
}

// The captions before the delays' numbers may use the room up to the numbers; when a text is still
// too wide for it, all four are set a little smaller together rather than one being cut.
void fitDelayTitles(const QList<QLabel*>& titles)
{
    constexpr int NumberLeftTwips = 2840, Gap = 3;
    QFont font = titles.first()->font();
    auto widest = [&] {
        int width = 0;
        for (QLabel* title : titles)
            width = std::max(width, QFontMetrics(font).horizontalAdvance(title->text()));
        return width;
    };
    const int room = pixelsFromTwips(NumberLeftTwips) - titles.first()->x() - Gap;
    while (widest() > room && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    for (QLabel* title : titles) {
        title->setFont(font);
        title->resize(room, title->height());
    }
}

// The skill's two ends and the slider between them share the row: an end whose word is wider than
// its place takes room towards the frame's edge first, then from the slider.
void fitSkillRow(QLabel* novice, QSlider* slider, QLabel* expert)
{
    constexpr int Gap = 2;
    const int edge = pixelsFromTwips(180);
    const int noviceWidth = novice->fontMetrics().size(0, novice->text()).width();
    const int expertWidth = expert->fontMetrics().size(0, expert->text()).width();
    int sliderLeft = slider->x(), sliderRight = slider->x() + slider->width();
    if (novice->x() + noviceWidth > sliderLeft - Gap) {
        const int left = std::max(edge, sliderLeft - Gap - noviceWidth);
        sliderLeft = left + noviceWidth + Gap;
        novice->setGeometry(left, novice->y(), noviceWidth, novice->height());
    }
    const int frameRight = slider->parentWidget()->width() - edge;
    const int expertLeft = std::min(expert->x(), frameRight - expertWidth);
    sliderRight = std::min(sliderRight, expertLeft - Gap);
    expert->setGeometry(expertLeft, expert->y(), std::max(expert->width(), expertWidth), expert->height());
    slider->setGeometry(sliderLeft, slider->y(), sliderRight - sliderLeft, slider->height());
}

// The name box beside the Person button gives way to a caption wider than the design's: its left
// edge moves right, its right edge stays.
void fitNameBeside(QRadioButton* person, QLineEdit* name)
{
    // The button's own room already ends in a margin after its caption.
    const int left = std::max(name->x(), person->x() + person->sizeHint().width());
    name->setGeometry(left, name->y(), name->x() + name->width() - left, name->height());
}

QLabel* delayCaptionLabel(QWidget* parent, int left, int top)
{
    auto* label = placed(new QLabel(parent), left, top, 345, 225);
    label->setTextFormat(Qt::PlainText); // the settings file may hold any text here
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    return label;
}

// A delay's spinner is named by the caption before it; its description gives the unit and the
// range that the frame's title and the arrows' stops show.
void nameDelaySpinner(QLabel* caption, UpDownSpinner* spinner)
{
    caption->setBuddy(spinner);
    spinner->setAccessibleDescription(
        QCoreApplication::translate("OptionsDialog", "In seconds, from %1 to %2")
            .arg(spinner->minimum())
            .arg(spinner->maximum()));
}

// A name can never hold a line break, so every line of the settings file keeps its meaning.
QValidator* singleLineValidator(QObject* parent)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\r\\n]*")), parent);
}

} // namespace

OptionsDialog::OptionsDialog(QWidget* parent)
    : QDialog(parent, FixedDialogFlags)
{
    setWindowTitle(tr("Twinflip - Options"));
    setFixedSize(465, 283);
    setFont(sansSerif(8.25));
    setPalette(optionsDialogPalette());
    setAutoFillBackground(true);
    createControls();
    nameControls();
    setFocusOrder();
    connect(TabStrip1, &QTabBar::currentChanged, this, &OptionsDialog::TabStrip1_Click);
    connect(CmdOK, &QPushButton::clicked, this, &OptionsDialog::CmdOK_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &OptionsDialog::reject);
    backs.fill();
    PlayerPerson_Click(1);
    PlayerPerson_Click(2);
}

// Names the controls as the design does, for tests and for assistive tools.
void OptionsDialog::nameControls()
{
    for (int i = 1; i <= 2; ++i) {
        PlayerPerson[i]->setObjectName(QStringLiteral("PlayerPerson%1").arg(i));
        PlayerComputer[i]->setObjectName(QStringLiteral("PlayerComputer%1").arg(i));
        PlayerName[i]->setObjectName(QStringLiteral("PlayerName%1").arg(i));
        Slider[i]->setObjectName(QStringLiteral("Slider%1").arg(i));
    }
    for (int k = 0; k < 3; ++k)
        SpinNoMatch[k]->setObjectName(QStringLiteral("SpinNoMatch%1").arg(k));
    const std::pair<QObject*, const char*> named[]
        = { { TabStrip1, "TabStrip1" }, { CmdOK, "CmdOK" }, { CmdCancel, "CmdCancel" },
              { SpinMatch, "SpinMatch" }, { SaveOptionsOnExitCheck, "SaveOptionsOnExitCheck" },
              { lblBackOfCardName, "lblBackOfCardName" }, { backGridKeys, "BackGridKeys" },
              { FlipTimeOnMatch, "FlipTimeOnMatch" }, { FlipTimeOnNoMatch, "FlipTimeOnNoMatch" },
              { FlipTimeBetweenComputerSelections, "FlipTimeBetweenComputerSelections" },
              { TimeBetweenComputerMatches, "TimeBetweenComputerMatches" } };
    for (const auto& [control, name] : named)
        control->setObjectName(QString::fromLatin1(name));
}

// A player's pair of option buttons is one stop in the focus order, at the selected button, as
// option buttons are: the other one takes the focus by a click or an arrow key, never by Tab.
void OptionsDialog::keepTabStopOnSelected(int player)
{
    for (QRadioButton* button : { PlayerPerson[player], PlayerComputer[player] })
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void OptionsDialog::setFocusOrder()
{
    const QList<QWidget*> order { CmdOK, TabStrip1, CmdCancel, backGridKeys, PlayerComputer[1],
        PlayerPerson[1], PlayerName[1], Slider[1], PlayerName[2], PlayerPerson[2], PlayerComputer[2],
        Slider[2], SpinMatch, SpinNoMatch[0], SpinNoMatch[1], SaveOptionsOnExitCheck, SpinNoMatch[2] };
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void OptionsDialog::createControls()
{
    TabStrip1 = placed(new QTabBar(this), 0, 0, 7095, 315);
    // In the order of the pages' numbers.
    for (const QString& caption : { tr("Players"), tr("Deck"), tr("Delay Times"), tr("On Exit") })
        TabStrip1->addTab(caption);
    TabStrip1->setAccessibleName(tr("Pages"));
    CmdOK = placed(new QPushButton(tr("Ok"), this), 105, 3645, 3370, 495);
    CmdOK->setDefault(true);
    CmdCancel = placed(new QPushButton(tr("Cancel"), this), 3585, 3645, 3360, 495);
    lblBackOfCardName = placed(new QLabel(this), 90, 3270, 6825, 270);
    lblBackOfCardName->setTextFormat(Qt::PlainText);
    lblBackOfCardName->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblBackOfCardName->setAlignment(Qt::AlignCenter);
    // Opaque, so the name stays readable where large thumbnails reach under it.
    lblBackOfCardName->setAutoFillBackground(true);
    QFont bold = sansSerif(8.25);
    bold.setBold(true);
    lblBackOfCardName->setFont(bold);
    backGridKeys = new BackGridKeys(*this);
    Player1Frame = placed(new QGroupBox(tr("Player One"), this), 225, 840, 3165, 1560);
    Player2Frame = placed(new QGroupBox(tr("Player Two"), this), 3555, 840, 3165, 1560);
    createPlayerFrame(1, Player1Frame);
    createPlayerFrame(2, Player2Frame);
    createDelayFrame();
    OnExitFrame = placed(new QGroupBox(tr("On Exit"), this), 75, 855, 6795, 2010);
    SaveOptionsOnExitCheck = roomForText(
        placed(new QCheckBox(tr("Remeber Options on Exit", "Remember the options when the game ends"), OnExitFrame), 375, 510, 2130, 285));
}

void OptionsDialog::createPlayerFrame(int player, QGroupBox* frame)
{
    PlayerPerson[player]
        = roomForText(placed(new QRadioButton(tr("Person", "A player who is a person, not the computer"), frame), 180, 390, 870, 300));
    PlayerPerson[player]->setChecked(true);
    PlayerComputer[player]
        = roomForText(placed(new QRadioButton(tr("Computer", "A player played by the computer"), frame), 180, 750, 1035, 285));
    PlayerName[player] = placed(new QLineEdit(translatedDefaultName(player), frame), 1110, 420, 1545, 300);
    PlayerName[player]->setValidator(singleLineValidator(PlayerName[player]));
    fitNameBeside(PlayerPerson[player], PlayerName[player]);
    // The box takes any name the settings file holds, whole, rather than cutting it at 32767.
    PlayerName[player]->setMaxLength(std::numeric_limits<int>::max());
    lblS1[player] = placed(new QLabel(tr("Novice", "The lowest skill of the computer"), frame), 480, 1140, 705, 180);
    Slider[player] = placed(new QSlider(Qt::Horizontal, frame), 1035, 1140, 1290, 240);
    Slider[player]->setRange(GameOptions::LowestSkill, GameOptions::HighestSkill);
    Slider[player]->setPageStep(1);
    lblS2[player] = placed(new QLabel(tr("Expert", "The highest skill of the computer"), frame), 2355, 1155, 540, 180);
    fitSkillRow(lblS1[player], Slider[player], lblS2[player]);
    PlayerName[player]->setAccessibleName(tr("%1's name").arg(frame->title()));
    Slider[player]->setAccessibleDescription(tr("From %1 (%2) to %3 (%4)")
                                                 .arg(lblS1[player]->text())
                                                 .arg(GameOptions::LowestSkill)
                                                 .arg(lblS2[player]->text())
                                                 .arg(GameOptions::HighestSkill));
    nameSkillSlider(player);
    connect(PlayerName[player], &QLineEdit::textChanged, this, [this, player] { nameSkillSlider(player); });
    connect(PlayerPerson[player], &QRadioButton::toggled, this, [this, player](bool on) {
        if (on)
            PlayerPerson_Click(player);
        keepTabStopOnSelected(player);
    });
    connect(PlayerComputer[player], &QRadioButton::toggled, this, [this, player](bool on) {
        if (on)
            PlayerComputer_Click(player);
        keepTabStopOnSelected(player);
    });
    keepTabStopOnSelected(player);
}

// The slider says whose skill it sets by the name in the player's box, as it reads now.
void OptionsDialog::nameSkillSlider(int player)
{
    Slider[player]->setAccessibleName(
        tr("%1's skill").arg(shownPlayerName(tidiedBoxText(PlayerName[player]->text(), player), player)));
}

void OptionsDialog::createDelayFrame()
{
    FlipTimeFrame = placed(new QGroupBox(tr("Delay time in seconds"), this), 90, 435, 6800, 2715);
    auto* matchTitle
        = placed(new QLabel(tr("When there is a match", "How long a pair stays up before it is taken"), FlipTimeFrame), 495, 405, 1605, 270);
    FlipTimeOnMatch = delayCaptionLabel(FlipTimeFrame, 2840, 360);
    SpinMatch = placed(new UpDownSpinner(FlipTimeOnMatch, 0,
                           GameOptions::longestDelay(GameOptions::FlipTimeOnMatch), FlipTimeFrame),
        3180, 270, 240, 450);
    auto* noMatchTitle
        = placed(new QLabel(tr("When there is no match", "How long two different cards stay up before they turn back"), FlipTimeFrame), 495, 985, 1740, 270);
    FlipTimeOnNoMatch = delayCaptionLabel(FlipTimeFrame, 2840, 940);
    SpinNoMatch[0] = placed(new UpDownSpinner(FlipTimeOnNoMatch, 0,
                                GameOptions::longestDelay(GameOptions::FlipTimeOnNoMatch), FlipTimeFrame),
        3181, 860, 240, 450);
    auto* selectionsTitle = placed(
        new QLabel(tr("Between computer selections", "The pause between the computer's first and second card"), FlipTimeFrame), 495, 1565, 2235, 270);
    FlipTimeBetweenComputerSelections = delayCaptionLabel(FlipTimeFrame, 2840, 1520);
    SpinNoMatch[1] = placed(
        new UpDownSpinner(FlipTimeBetweenComputerSelections, 0,
            GameOptions::longestDelay(GameOptions::FlipTimeBetweenComputerSelections), FlipTimeFrame),
        3180, 1460, 240, 420);
    auto* matchesTitle
        = placed(new QLabel(tr("Between computer matches", "The pause before two computers start the next game"), FlipTimeFrame), 495, 2145, 2235, 270);
    TimeBetweenComputerMatches = delayCaptionLabel(FlipTimeFrame, 2840, 2100);
    SpinNoMatch[2]
        = placed(new UpDownSpinner(TimeBetweenComputerMatches, 0,
                     GameOptions::longestDelay(GameOptions::TimeBetweenComputerMatches), FlipTimeFrame),
            3195, 2040, 240, 450);
    fitDelayTitles({ matchTitle, noMatchTitle, selectionsTitle, matchesTitle });
    nameDelaySpinner(matchTitle, SpinMatch);
    nameDelaySpinner(noMatchTitle, SpinNoMatch[0]);
    nameDelaySpinner(selectionsTitle, SpinNoMatch[1]);
    nameDelaySpinner(matchesTitle, SpinNoMatch[2]);
}

void OptionsDialog::PlayerPerson_Click(int Index)
{
    PlayerPerson[Index]->setChecked(true);
    PlayerName[Index]->setEnabled(true);
    PlayerComputer[Index]->setChecked(false);
    lblS1[Index]->setEnabled(false);
    lblS2[Index]->setEnabled(false);
    Slider[Index]->setEnabled(false);
}

void OptionsDialog::PlayerComputer_Click(int Index)
{
    PlayerPerson[Index]->setChecked(false);
    PlayerName[Index]->setEnabled(false);
    PlayerComputer[Index]->setChecked(true);
    lblS1[Index]->setEnabled(true);
    lblS2[Index]->setEnabled(true);
    Slider[Index]->setEnabled(true);
}

QLabel* OptionsDialog::delayLabel(int delay) const
{
    switch (delay) {
    case GameOptions::FlipTimeOnMatch:
        return this->FlipTimeOnMatch;
    case GameOptions::FlipTimeOnNoMatch:
        return this->FlipTimeOnNoMatch;
    case GameOptions::FlipTimeBetweenComputerSelections:
        return this->FlipTimeBetweenComputerSelections;
    default:
        return this->TimeBetweenComputerMatches;
    }
}

QString OptionsDialog::delayCaption(int delay) const
{
    return delayLabel(delay)->text();
}

void OptionsDialog::setDelayCaption(int delay, const QString& caption)
{
    delayLabel(delay)->setText(caption);
    (delay == GameOptions::FlipTimeOnMatch ? SpinMatch : SpinNoMatch[delay - 2])->fitBuddy();
}

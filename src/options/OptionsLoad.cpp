#include "options/frmOptions.h"

#include "game/ComputerPlayer.h"
#include "options/PlayerNames.h"
#include "settings/ManageINIFile.h"
#include "shared/CommonVariables.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

void frmOptions::Form_Load()
{
    PlayerPerson_Click(1);
    PlayerPerson_Click(2);
    backs.fill();
    shared.CardBack = backs[CardBacks::DefaultRow].BackCode;
    lblBackOfCardName->setText(backs[CardBacks::DefaultRow].BackName);
    Slider[1]->setValue(ComputerPlayer::DefaultSkill);
    Slider[2]->setValue(ComputerPlayer::DefaultSkill);
    FlipTimeOnMatch->setText(QStringLiteral("2"));
    FlipTimeOnNoMatch->setText(QStringLiteral("3"));
    FlipTimeBetweenComputerSelections->setText(QStringLiteral("3"));
    TimeBetweenComputerMatches->setText(QStringLiteral("15"));
    ManageINIFile(*this, gameWindow, settings).ProcessINIFile(QStringLiteral("Read"));
    ResolvePlayerNames();
    SaveRestoreOptions(QStringLiteral("Save"));
}

void frmOptions::ResolvePlayerNames()
{
    OneBased<PlayerNameInput, 2> players;
    for (int i = 1; i <= 2; ++i)
        players[i] = { PlayerPerson[i]->isChecked(), PlayerName[i]->text() };
    const ResolvedNames resolved = resolveDisplayNames(players);
    for (int i = 1; i <= 2; ++i) {
        PlayerName[i]->setText(resolved.boxTexts[i]);
        shared.PlayerNames[i] = resolved.displayNames[i];
    }
}

// Sets CardBack from the name the back label shows; a name that matches no design changes nothing.
void frmOptions::lookUpCardBack()
{
    if (const auto code = backs.codeForName(lblBackOfCardName->text()))
        shared.CardBack = *code;
}

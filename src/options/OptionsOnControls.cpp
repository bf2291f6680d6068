// A value of the options put on the dialog's controls, and read back from them.

#include "options/OptionsDialog.h"

#include "options/PlayerNames.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

void OptionsDialog::edit(const GameOptions& current, QSize cardSize, float cardAspect)
{
    this->cardSize = cardSize;
    this->cardAspect = cardAspect;
    GameOptions tidied = current;
    resolvePlayerNames(tidied);
    putOnControls(tidied);
}

// A player's kind goes on through its buttons' click rule, which enables the controls that go with
// that kind.
void OptionsDialog::putOnControls(const GameOptions& options)
{
    for (int player = 1; player <= 2; ++player) {
        PlayerPerson[player]->setChecked(options.isPerson(player));
        PlayerComputer[player]->setChecked(options.isComputer(player));
        PlayerName[player]->setText(options.playerName(player));
        Slider[player]->setValue(options.skill(player));
    }
    for (int delay = 1; delay <= GameOptions::DelayCount; ++delay)
        setDelayCaption(delay, options.delayCaption(delay));
    showBackName(options.backName());
    SaveOptionsOnExitCheck->setChecked(options.remembersOnExit());
}

GameOptions OptionsDialog::editedOptions() const
{
    GameOptions options;
    for (int player = 1; player <= 2; ++player) {
        options.setPerson(player, PlayerPerson[player]->isChecked());
        options.setPlayerName(player, PlayerName[player]->text());
        options.setSkill(player, Slider[player]->value());
    }
    for (int delay = 1; delay <= GameOptions::DelayCount; ++delay)
        options.setDelayCaption(delay, delayCaption(delay));
    options.setBackName(backName);
    options.setRemembersOnExit(SaveOptionsOnExitCheck->isChecked());
    return options;
}

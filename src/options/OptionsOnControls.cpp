// The settings file's accessors of the options, each on the control that holds the option.

#include "options/frmOptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

bool frmOptions::isPerson(int player) const
{
    return PlayerPerson[player]->isChecked();
}

void frmOptions::setPerson(int player, bool person)
{
    PlayerPerson[player]->setChecked(person);
    PlayerComputer[player]->setChecked(!person);
}

QString frmOptions::playerName(int player) const
{
    return PlayerName[player]->text();
}

void frmOptions::setPlayerName(int player, const QString& name)
{
    PlayerName[player]->setText(name);
}

void frmOptions::setSkill(int player, int skill)
{
    Slider[player]->setValue(skill);
}

QString frmOptions::backName() const
{
    return lblBackOfCardName->text();
}

void frmOptions::setBackName(const QString& name)
{
    lblBackOfCardName->setText(name);
}

bool frmOptions::remembersOnExit() const
{
    return SaveOptionsOnExitCheck->isChecked();
}

void frmOptions::setRemembersOnExit(bool remember)
{
    SaveOptionsOnExitCheck->setChecked(remember);
}

#include "options/frmOptions.h"

#include "shared/WindowPlacement.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

void frmOptions::SaveRestoreOptions(const QString& mode)
{
    if (mode == QLatin1String("Save"))
        saveOptions();
    else if (mode == QLatin1String("Restore"))
        restoreOptions();
}

void frmOptions::saveOptions()
{
    saved.person1 = PlayerPerson[1]->isChecked();
    saved.name1 = PlayerName[1]->text();
    saved.computer1 = PlayerComputer[1]->isChecked();
    saved.slider1 = Slider[1]->value();
    saved.person2 = PlayerPerson[2]->isChecked();
    saved.name2 = PlayerName[2]->text();
    saved.computer2 = PlayerComputer[2]->isChecked();
    saved.slider2 = Slider[2]->value();
    for (int k = 1; k <= DelayCount; ++k)
        saved.delays[k] = delayCaption(k);
    saved.backName = lblBackOfCardName->text();
    lookUpCardBack();
    saved.saveOnExit = SaveOptionsOnExitCheck->isChecked() ? 1 : 0;
    saved.height = gameWindow.Height();
    saved.width = gameWindow.Width();
    saved.top = gameWindow.Top();
    saved.left = gameWindow.Left();
}

// Selecting an option button runs its click rule; clearing one that its partner's selection has
// already cleared changes nothing, so the pair always ends as it was saved.
void frmOptions::restoreOptions()
{
    PlayerPerson[1]->setChecked(saved.person1);
    PlayerName[1]->setText(saved.name1);
    PlayerComputer[1]->setChecked(saved.computer1);
    Slider[1]->setValue(saved.slider1);
    PlayerPerson[2]->setChecked(saved.person2);
    PlayerName[2]->setText(saved.name2);
    PlayerComputer[2]->setChecked(saved.computer2);
    Slider[2]->setValue(saved.slider2);
    for (int k = 1; k <= DelayCount; ++k)
        setDelayCaption(k, saved.delays[k]);
    lblBackOfCardName->setText(saved.backName);
    lookUpCardBack();
    SaveOptionsOnExitCheck->setChecked(saved.saveOnExit == 1);
    // Each is tried on its own: a maximised or minimised window refuses its size and position.
    gameWindow.setHeight(saved.height);
    gameWindow.setWidth(saved.width);
    gameWindow.setTop(saved.top);
    gameWindow.setLeft(saved.left);
}

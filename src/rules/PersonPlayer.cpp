#include "rules/PersonPlayer.h"

void PersonPlayer::press(int slot)
{
    if (waiting)
        emit cardChosen(slot);
}

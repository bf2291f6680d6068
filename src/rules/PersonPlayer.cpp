/*
 * Forwards a pressed card as chosen only while the game waits for this player.
 */
#include "rules/PersonPlayer.h"

bool PersonPlayer::press(int slot)
{
    if (!waiting)
        return false;
    emit cardChosen(slot);
    return true;
}

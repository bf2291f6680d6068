#pragma once

#include <QPalette>

// The options dialog's colours: black text on its light grey, white boxes and light buttons, in
// every role and state. The dialog fixes its background, so it fixes every colour drawn on it too:
// a dark desktop theme would otherwise bring its light text onto the light grey.
QPalette optionsDialogPalette();

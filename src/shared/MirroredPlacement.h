#pragma once

class QWidget;

// Controls placed at the design's coordinates stay there in a language written from left to
// right. In one written from right to left, a dialog shown mirrors them as a layout would: each
// control of the dialog and of its group boxes goes to the mirrored place within its parent, its
// size kept; hidden, the dialog puts them back, so every showing starts from the design. A control
// whose property "keepsDesignPlace" is true (a picture of cards, which is never mirrored) stays.
void mirrorPlacement(QWidget* dialog, bool mirrored);

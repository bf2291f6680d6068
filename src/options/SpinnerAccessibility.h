#pragma once

// An UpDownSpinner as assistive tools see it: one spin box, named by the label whose buddy it is,
// whose value is the number its label shows; its arrow buttons are part of it, as a spin box's are.

// Registers the spinners' accessibility with Qt; safe to call more than once. It must come before
// a spinner exists: an assistive tool that is already listening asks for its interface when it is
// made.
void installSpinnerAccessibility();

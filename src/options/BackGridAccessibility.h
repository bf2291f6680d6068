#pragma once

// The back designs of the Deck page as assistive tools see them: a list whose items are the
// designs, each named by its name, with the chosen design as the selected item, and as the focused
// one while the grid has the keyboard focus.

// Registers the grid's accessibility with Qt; safe to call more than once. It must come before the
// grid exists: an assistive tool that is already listening asks for its interface when it is made.
void installBackGridAccessibility();

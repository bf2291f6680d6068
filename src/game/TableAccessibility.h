#pragma once

class CardTable;

// The table as assistive tools see it: a list whose items are the slots still on the table, each
// named by where it lies and what it shows, with the keyboard mark as the focused item.

// Registers the table's accessibility with Qt; safe to call more than once. It must come before
// the table widget exists: an assistive tool that is already listening asks for the widget's
// interface as soon as the widget is made.
void installTableAccessibility();

// The position of a present slot among the present slots, from 0; -1 for a removed slot.
int presentSlotIndex(const CardTable& table, int slot);

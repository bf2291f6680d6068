#pragma once

#include <QString>

class CardTable;
struct CardSlot;

// What a slot is called for a listener: where it lies and what it shows, such as
// "Row 2, card 5, face down" or "Row 1, card 3, Queen of Hearts".
QString describeSlot(const CardTable& table, int slot);

// A card's name, such as "Ace of Spades", for card 0 to 51.
QString cardName(int card);

// What a slot shows: its card's name when it is face up, else "face down".
QString faceOf(const CardSlot& slot);

// The name of a card's rank for a pair of them, such as "Sixes".
QString rankPlural(int card);

// The position of a slot among the cards of its row, counted from 1 at the left.
int placeInRow(int slot);

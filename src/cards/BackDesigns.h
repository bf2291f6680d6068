#pragma once

#include <QRectF>
#include <cstdint>
#include <iterator>

class QPainter;

// The card back designs, one row each in `All`: the code the card library draws it under, its
// name, and its painter. The library's check of a back code, its drawing, the options' back
// lookup and chooser, and the contact sheet all read this one table. A new design is a painter
// declared here and defined in the file of its kind, and a row of `All`.
namespace BackDesigns {

// Each painter fills the rectangle of the back's inner panel; rounding its corners, and the white
// margin and the border round it, belong to CardArt::paintBack.
using Painter = void (*)(QPainter& painter, const QRectF& panel);

void paintCrossHatch(QPainter& painter, const QRectF& panel); // BackTextiles.cpp
void paintWeave(QPainter& painter, const QRectF& panel);
void paintTweed(QPainter& painter, const QRectF& panel);
void paintRobot(QPainter& painter, const QRectF& panel); // BackFigures.cpp
void paintCastle(QPainter& painter, const QRectF& panel);
void paintRose(QPainter& painter, const QRectF& panel); // BackPlants.cpp
void paintNightVine(QPainter& painter, const QRectF& panel);
void paintDayVine(QPainter& painter, const QRectF& panel);
void paintFourFish(QPainter& painter, const QRectF& panel); // BackSea.cpp
void paintThreeFish(QPainter& painter, const QRectF& panel);
void paintShell(QPainter& painter, const QRectF& panel);
void paintIsland(QPainter& painter, const QRectF& panel); // BackIsland.cpp
void paintHandOfCards(QPainter& painter, const QRectF& panel); // BackEmblems.cpp
void paintBigO(QPainter& painter, const QRectF& panel);

struct Design {
    std::int16_t code; // drawn in the card library's back mode
    const char* name; // kept in the settings file, and shown by the options translated
    Painter paint;
};

// In the order the options' chooser shows them.
inline constexpr Design All[] = {
    { 53, QT_TRANSLATE_NOOP("BackDesigns", "Cross Hatch"), paintCrossHatch },
    { 54, QT_TRANSLATE_NOOP("BackDesigns", "Weave"), paintWeave },
    { 55, QT_TRANSLATE_NOOP("BackDesigns", "Tweed"), paintTweed },
    { 56, QT_TRANSLATE_NOOP("BackDesigns", "Robot"), paintRobot },
    { 57, QT_TRANSLATE_NOOP("BackDesigns", "Rose"), paintRose },
    { 58, QT_TRANSLATE_NOOP("BackDesigns", "Vine of the Night"), paintNightVine },
    { 59, QT_TRANSLATE_NOOP("BackDesigns", "Vine of the Day"), paintDayVine },
    { 60, QT_TRANSLATE_NOOP("BackDesigns", "Four Fish"), paintFourFish },
    { 61, QT_TRANSLATE_NOOP("BackDesigns", "Three Fish"), paintThreeFish },
    { 62, QT_TRANSLATE_NOOP("BackDesigns", "Shell"), paintShell },
    { 63, QT_TRANSLATE_NOOP("BackDesigns", "Castle"), paintCastle },
    { 64, QT_TRANSLATE_NOOP("BackDesigns", "Island"), paintIsland },
    { 65, QT_TRANSLATE_NOOP("BackDesigns", "Handfull of Cards"), paintHandOfCards },
    { 68, QT_TRANSLATE_NOOP("BackDesigns", "The 'O'"), paintBigO },
};
inline constexpr int Count = int(std::size(All));

// The design a new player gets, and the one drawn for a code of no design.
inline constexpr std::int16_t DefaultCode = 64;

// The position of the design with this code in `All`, or -1 when no design has it.
constexpr int indexOf(int code)
{
    for (int i = 0; i < Count; ++i)
        if (All[i].code == code)
            return i;
    return -1;
}

static_assert(indexOf(DefaultCode) >= 0, "the default design is one of the table's");

} // namespace BackDesigns

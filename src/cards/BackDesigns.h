#pragma once

#include <QRectF>

class QPainter;

// The fourteen card back designs. Each fills the rectangle of the back's inner panel; rounding
// its corners, and the white margin and the border round it, belong to CardArt::paintBack.
namespace BackDesigns {
void paintCrossHatch(QPainter& painter, const QRectF& panel);
void paintWeave(QPainter& painter, const QRectF& panel);
void paintTweed(QPainter& painter, const QRectF& panel);
void paintRobot(QPainter& painter, const QRectF& panel);
void paintRose(QPainter& painter, const QRectF& panel);
void paintNightVine(QPainter& painter, const QRectF& panel);
void paintDayVine(QPainter& painter, const QRectF& panel);
void paintFourFish(QPainter& painter, const QRectF& panel);
void paintThreeFish(QPainter& painter, const QRectF& panel);
void paintShell(QPainter& painter, const QRectF& panel);
void paintCastle(QPainter& painter, const QRectF& panel);
void paintIsland(QPainter& painter, const QRectF& panel);
void paintHandOfCards(QPainter& painter, const QRectF& panel);
void paintBigO(QPainter& painter, const QRectF& panel);
} // namespace BackDesigns

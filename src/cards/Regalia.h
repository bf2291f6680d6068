#pragma once

class QPainter;

// What the court figures wear on their heads and hold in their hands, in the same unit box and
// with the same outline pen as FigureParts. Headgear is drawn in head coordinates (inside a
// FigureParts::HeadScope).
namespace Regalia {
void paintCrown(QPainter& painter);
void paintTiara(QPainter& painter);
void paintFeatheredCap(QPainter& painter);
void paintSceptre(QPainter& painter);
void paintRose(QPainter& painter);
void paintHalberd(QPainter& painter);
} // namespace Regalia

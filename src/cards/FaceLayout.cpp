#include "cards/FaceLayout.h"

#include <algorithm>

namespace {

// The proportions below were tuned on a 71 x 96 card; text scales with the tighter of the two axes
// so that it keeps its shape when the table hands out a slightly different aspect ratio.
constexpr qreal ReferenceWidth = 71;
constexpr qreal ReferenceHeight = 96;

qreal mix(qreal small, qreal large, qreal largeness)
{
    return small + (large - small) * largeness;
}

// 0 for cards up to 50 pixels wide (about the table's size), 1 from 90 pixels wide on, blending between.
qreal largenessOf(qreal textScale)
{
    return std::clamp((textScale * ReferenceWidth - 50) / 40, 0.0, 1.0);
}

} // namespace

FaceLayout::FaceLayout(QSizeF cardSize)
    : card(cardSize)
{
    const qreal w = card.width(), h = card.height();
    const qreal textScale = std::min(w / ReferenceWidth, h / ReferenceHeight);
    const qreal largeness = largenessOf(textScale);

    cornerRadius = std::min(w, h) * 0.06;
    borderWidth = std::min(std::max(1.0, w / 120), std::min(w, h) / 4); // leaves tiny cards some paper
    rankHeight = textScale * ReferenceHeight * mix(0.14, 0.095, largeness);
    indexWidth = rankHeight * 1.05;
    widestRank = indexWidth * 1.15;
    indexTopLeft = QPointF(std::max(2.0, w * 0.045), std::max(3.0, h * 0.05));
    indexGap = rankHeight * 0.22;
    indexSuit = QSizeF(1, 1.12) * (rankHeight * mix(0.7, 0.8, largeness));

    const qreal columnGap = w * mix(0.04, 0.055, largeness);
    const qreal sideLeft = indexTopLeft.x() + indexWidth + columnGap;
    const qreal fitWidth = textScale * ReferenceWidth; // keeps pips apart on unusually squat cards
    const qreal pipWidth = fitWidth * mix(0.14, 0.16, largeness);
    pip = QSizeF(pipWidth, pipWidth * 1.12);
    const qreal pipTop = h * mix(0.06, 0.08, largeness);
    pipCentres = QRectF(QPointF(sideLeft + pip.width() / 2, pipTop + pip.height() / 2),
        QPointF(w - sideLeft - pip.width() / 2, h - pipTop - pip.height() / 2));

    const qreal aceWidth = std::max(0.0, std::min(w - 2 * sideLeft, fitWidth * 0.42));
    acePip = QSizeF(aceWidth, aceWidth * 1.12);
    courtPanel = QRectF(QPointF(sideLeft, indexTopLeft.y()), QPointF(w - sideLeft, h - indexTopLeft.y()));
}

qreal FaceLayout::plainEdge() const
{
    const qreal side = indexTopLeft.x() - (widestRank - indexWidth) / 2;
    const qreal top = std::min(indexTopLeft.y(), courtPanel.top()) - 1;
    return std::max(0.0, std::min(side, top));
}

#pragma once

#include <QRect>

// How the rules tell the view that the picture of the table changed: a card shown, hidden or
// removed, or the whole table drawn. The area is in the table's logical pixels; the view puts it
// on screen before the call returns, so a card turned before a wait is seen during the wait.
class TableChanges {
public:
    virtual ~TableChanges() = default;
    virtual void tableChanged(const QRect& area) = 0;
};

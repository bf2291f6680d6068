/*
 * Mirrors a dialog's controls across its width and records in a property of the dialog which side
 * they now lie on.
 */
#include "shared/MirroredPlacement.h"

#include <QGroupBox>
#include <QVariant>

namespace {

const char* const Mirrored = "placementMirrored";

// Mirroring twice puts a control back where it was.
void mirrorChildren(QWidget* parent)
{
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child->property("keepsDesignPlace").toBool())
            continue;
        // For a parent 400 wide, a child at x 10 and 100 wide moves to x 290.
        child->move(parent->width() - child->x() - child->width(), child->y());
        // Only group boxes take their children along; the children of any other control move with
        // it as it is.
        if (qobject_cast<QGroupBox*>(child))
            mirrorChildren(child);
    }
}

} // namespace

void mirrorPlacement(QWidget* dialog, bool mirrored)
{
    // A repeated call with the same value returns here, since mirroring again would put the
    // controls back.
    if (dialog->property(Mirrored).toBool() == mirrored)
        return;
    dialog->setProperty(Mirrored, mirrored);
    mirrorChildren(dialog);
}

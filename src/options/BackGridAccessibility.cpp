/*
 * Presents the back-design grid to assistive tools as a list with one item per design. The items
 * are registered when the grid's interface is made and deleted with it. Each item reads its name,
 * place and state from the grid and dialog when asked, so nothing needs refreshing when the choice
 * changes. Item indexes start at 0 and rows at 1, so index = row - 1.
 */
#include "options/BackGridAccessibility.h"

#include "options/BackGridKeys.h"
#include "options/OptionsDialog.h"
#include "shared/AccessibleFactory.h"
#include "shared/ListItemAccessible.h"

#include <QAccessibleWidget>
#include <array>

namespace {

// One design of the grid. It holds no state of its own: everything is read from the dialog.
class BackDesignAccessible : public ListItemAccessible<BackGridKeys> {
public:
    BackDesignAccessible(BackGridKeys* grid, int row)
        : ListItemAccessible(grid)
        , row(row)
    {
    }

    // The design's name as the dialog shows it, in the player's language.
    QString text(QAccessible::Text kind) const override
    {
        // Only the Name text is given; every other kind is empty.
        return kind == QAccessible::Name ? shownBackName(owner->dialog().cardBacks()[row].BackName) : QString();
    }

    QRect rect() const override
    {
        const QRect cell = owner->cellRect(row);
        // The cell is in dialog coordinates, and its corner is mapped to the screen for the global
        // rectangle.
        return QRect(owner->dialog().mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        // An item is invisible exactly when the grid widget is hidden.
        state.invisible = !owner->isVisible();
        state.selected = owner->chosenRow() == row;
        // Only the chosen design can be focused, and only while the grid has the keyboard focus.
        state.focused = state.selected && owner->hasFocus();
        return state;
    }

private:
    int row;
};

// The grid itself: a list of the designs, in the order they are laid out, row after row.
class BackGridAccessible : public QAccessibleWidget {
public:
    explicit BackGridAccessible(BackGridKeys* grid)
        : QAccessibleWidget(grid, QAccessible::List)
    {
        // designIds is indexed by row, so its entry 0 stays unused.
        for (int row = 1; row <= CardBacks::Count; ++row)
            designIds[row] = QAccessible::registerAccessibleInterface(new BackDesignAccessible(grid, row));
    }
    ~BackGridAccessible() override
    {
        for (int row = 1; row <= CardBacks::Count; ++row)
            QAccessible::deleteAccessibleInterface(designIds[row]);
    }

    int childCount() const override { return CardBacks::Count; }

    QAccessibleInterface* child(int index) const override
    {
        // Any index outside 0..Count-1 gives null; index 0 is row 1.
        return index >= 0 && index < CardBacks::Count ? QAccessible::accessibleInterface(designIds[index + 1])
                                                      : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int row = 1; row <= CardBacks::Count; ++row)
            if (QAccessible::accessibleInterface(designIds[row]) == child)
                return row - 1;
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        // chosenRow falls back to 1 when no name matches, so a focused grid always reports an
        // item.
        return grid()->hasFocus() ? child(grid()->chosenRow() - 1) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The screen point is mapped into the dialog, where cellRect lies; the first cell
        // containing it wins.
        const QPoint at = grid()->dialog().mapFromGlobal(QPoint(x, y));
        for (int row = 1; row <= CardBacks::Count; ++row)
            if (grid()->cellRect(row).contains(at))
                return child(row - 1);
        return nullptr;
    }

private:
    BackGridKeys* grid() const { return static_cast<BackGridKeys*>(widget()); }

    std::array<QAccessible::Id, CardBacks::Count + 1> designIds {};
};

} // namespace

void installBackGridAccessibility()
{
    installAccessibleFactory<BackGridKeys, BackGridAccessible>();
}

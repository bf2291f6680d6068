/*
 * Shows the table widget to assistive tools as a list. A factory, installed once, gives each
 * TableWidget a TableAccessible, which registers one SlotAccessible per slot and keeps its ids.
 * The list's children are the present slots, in slot order, followed by the table's visible child
 * widgets. presentSlotAt and presentSlotIndex convert between a slot number and its index among
 * the present slots. A slot's interface reads the widget's table afresh on every call, so it
 * follows cards being turned or taken off.
 */
#include "ui/TableAccessibility.h"

#include "rules/CardTable.h"
#include "ui/SlotDescription.h"
#include "ui/TableWidget.h"
#include "shared/ListItemAccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <array>

namespace {

// The slot whose index among the present slots is `index`, or 0.
int presentSlotAt(const CardTable& table, int index)
{
    // index-- runs only for present slots. With slots 1 and 3 absent, index 0 gives slot 2 and
    // index 1 gives slot 4.
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
        if (table.isPresent(slot) && index-- == 0)
            return slot;
    // An index past the last present slot ends here, and child() turns that 0 into nullptr.
    return 0;
}

// One slot of the table. It holds no state of its own: everything is read from the table.
class SlotAccessible : public ListItemAccessible<TableWidget> {
public:
    SlotAccessible(TableWidget* widget, int slot)
        : ListItemAccessible(widget)
        , slot(slot)
    {
    }

    // False once the slot's card is off the table, though its registered id stays until the
    // table's interface is deleted.
    bool isValid() const override { return owner && owner->table().isPresent(slot); }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? describeSlot(owner->table(), slot) : QString();
    }

    QRect rect() const override
    {
        const QRect area = owner->slotRect(slot);
        // slotRect is in the widget's coordinates, while an accessible rect is on the screen, so
        // its top-left corner is mapped to global.
        return QRect(owner->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        // The marked slot counts as focused only while the table holds the keyboard focus, which
        // matches focusChild.
        state.focused = owner->hasFocus() && owner->markedSlot() == slot;
        state.selected = owner->markedSlot() == slot;
        return state;
    }

private:
    int slot;
};

// The table itself: a list of its present slots.
class TableAccessible : public QAccessibleWidget {
public:
    explicit TableAccessible(TableWidget* widget)
        : QAccessibleWidget(widget, QAccessible::List, QCoreApplication::translate("TableWidget", "Table", "The accessible name of the area where the cards lie"))
    {
        // Every slot gets an interface, present or not, so its id stays fixed while cards leave.
        // Entry 0 stays unused so that the slot number indexes the array directly.
        for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
            slotIds[slot] = QAccessible::registerAccessibleInterface(new SlotAccessible(widget, slot));
    }
    ~TableAccessible() override
    {
        // QAccessible owns registered interfaces until they are deleted, so the slots go with the
        // table's interface.
        for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
            QAccessible::deleteAccessibleInterface(slotIds[slot]);
    }

    // The present slots, then what lies over the table, such as the winner's banner.
    int childCount() const override { return presentCount() + int(overlays().size()); }

    QAccessibleInterface* child(int index) const override
    {
        // With 40 present slots and one visible banner, index 40 gives the banner and index 41
        // gives nullptr.
        if (index >= presentCount()) {
            const QList<QWidget*> shown = overlays();
            const qsizetype overlay = index - presentCount();
            return overlay < shown.size() ? QAccessible::queryAccessibleInterface(shown[overlay]) : nullptr;
        }
        const int slot = presentSlotAt(table(), index);
        return slot ? QAccessible::accessibleInterface(slotIds[slot]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
            if (QAccessible::accessibleInterface(slotIds[slot]) == child)
                return presentSlotIndex(table(), slot);
        // A child that is not a slot is looked up among the overlays by its widget. A null child,
        // or one with no widget behind it, gives -1.
        const qsizetype overlay = overlays().indexOf(child ? qobject_cast<QWidget*>(child->object()) : nullptr);
        return overlay < 0 ? -1 : presentCount() + int(overlay);
    }

    QAccessibleInterface* focusChild() const override
    {
        const int marked = tableWidget()->markedSlot();
        return marked && tableWidget()->hasFocus() ? child(presentSlotIndex(table(), marked)) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // childAt receives screen coordinates. slotAt only finds present slots, so the index here
        // is never -1.
        const QPoint at = tableWidget()->mapFromGlobal(QPoint(x, y));
        const int slot = tableWidget()->tableLayout().slotAt(table(), at);
        return slot ? child(presentSlotIndex(table(), slot)) : nullptr;
    }

private:
    int presentCount() const
    {
        int present = 0;
        for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
            present += table().isPresent(slot) ? 1 : 0;
        return present;
    }
    // Only visible direct children count, so the number of children changes as a banner is shown
    // or hidden.
    QList<QWidget*> overlays() const
    {
        QList<QWidget*> shown;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                shown.append(child);
        return shown;
    }
    TableWidget* tableWidget() const { return static_cast<TableWidget*>(widget()); }
    const CardTable& table() const { return tableWidget()->table(); }

    std::array<QAccessible::Id, CardTable::SlotCount + 1> slotIds {};
};

QAccessibleInterface* tableFactory(const QString& className, QObject* object)
{
    // Any other class gives nullptr, so Qt keeps its usual interface for it.
    if (className == QLatin1String("TableWidget") && object && object->isWidgetType())
        return new TableAccessible(static_cast<TableWidget*>(object));
    return nullptr;
}

} // namespace

void installTableAccessibility()
{
    // The static is initialized once, so the factory is installed once however many TableWidgets
    // are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    (void)installed;
}

int presentSlotIndex(const CardTable& table, int slot)
{
    // A slot outside 1 to SlotCount, or an absent one, has no index. With slots 1 and 3 absent,
    // slot 4 gives 1.
    if (slot < 1 || slot > CardTable::SlotCount || !table.isPresent(slot))
        return -1;
    int index = 0;
    for (int other = 1; other < slot; ++other)
        index += table.isPresent(other) ? 1 : 0;
    return index;
}

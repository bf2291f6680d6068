#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// One item of a widget that shows itself to assistive tools as a list: no object or children of
// its own, the widget as its parent. What it is called, where it lies and its state are the
// item's own.
template <typename Owner> class ListItemAccessible : public QAccessibleInterface {
public:
    explicit ListItemAccessible(Owner* owner)
        : owner(owner)
    {
    }

    bool isValid() const override { return owner; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override { }

protected:
    QPointer<Owner> owner;
};

/*
 * Gives each UpDownSpinner its own accessible interface: a spin box with no children, whose value,
 * range and step are read from and written to the spinner itself. installSpinnerAccessibility
 * registers this class for UpDownSpinner through the shared factory helper.
 */
#include "options/SpinnerAccessibility.h"

#include "options/UpDownSpinner.h"
#include "shared/AccessibleFactory.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace {

class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinnerAccessible(UpDownSpinner* spinner)
        : QAccessibleWidget(spinner, QAccessible::SpinBox)
    {
    }

    // Hands out the value interface from this same object, so assistive tools can read and set the
    // number; every other interface type goes to the widget base.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // No children are reported, so the two arrow buttons are not listed as controls of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? spinner()->valueText() : QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return spinner()->value(); }
    // The variant is converted to int and setValue brings it into the range, so 15 on a 0..10
    // spinner shows 10.
    void setCurrentValue(const QVariant& value) override { spinner()->setValue(value.toInt()); }
    QVariant minimumValue() const override { return spinner()->minimum(); }
    QVariant maximumValue() const override { return spinner()->maximum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    UpDownSpinner* spinner() const { return static_cast<UpDownSpinner*>(widget()); }
};

} // namespace

void installSpinnerAccessibility()
{
    installAccessibleFactory<UpDownSpinner, SpinnerAccessible>();
}

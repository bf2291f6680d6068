#pragma once

#include <QAccessible>
#include <QString>

// Registers with Qt, once however often it is called, the accessible interface `Interface` for the
// widgets of class `Widget`. It must come before the first such widget exists: an assistive tool
// that is already listening asks for a widget's interface as soon as the widget is made.
template <typename Widget, typename Interface> void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className == QLatin1String(Widget::staticMetaObject.className()) && object
                && object->isWidgetType())
                return new Interface(static_cast<Widget*>(object));
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}

#pragma once

// The accessibility events the program raises, as an assistive tool would receive them. Qt raises
// them only while such a tool listens: listening here stands in for one, switching Qt's
// accessibility on through the platform as a screen reader does when it asks for it. A test that
// listens links Qt6::GuiPrivate.

#include <QAccessible>
#include <QVariant>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <vector>

// One event, with what its source said of itself as it was raised.
struct HeardEvent {
    QAccessible::Event type = QAccessible::InvalidEvent;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QVariant value; // the new value, for a ValueChanged
    bool inStatusBar = false; // the source lies in a status bar, where a reader says it without a role
    QAccessibleInterface* source = nullptr; // to ask it again later, as a reader that comes late does
};

inline std::vector<HeardEvent>& heardEvents()
{
    static std::vector<HeardEvent> heard;
    return heard;
}

inline void hearEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* source = event->accessibleInterface();
    if (!source)
        return;
    HeardEvent heard { event->type(), source->role(), source->text(QAccessible::Name), {},
        source->parent() && source->parent()->role() == QAccessible::StatusBar, source };
    if (event->type() == QAccessible::ValueChanged)
        heard.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    heardEvents().push_back(heard);
}

// Listens from now on, having heard nothing yet.
inline void startListening()
{
    heardEvents().clear();
    QAccessible::installUpdateHandler(hearEvent);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

inline void stopListening()
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
}

// The names of the sources of the events of one type, in the order heard.
inline QStringList namesHeard(QAccessible::Event type)
{
    QStringList names;
    for (const HeardEvent& heard : heardEvents())
        if (heard.type == type)
            names << heard.name;
    return names;
}

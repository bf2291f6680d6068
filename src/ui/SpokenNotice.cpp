#include "ui/SpokenNotice.h"

#include <QPointer>
#include <QStatusBar>
#include <QWindow>

namespace {

// The notification itself, which no widget backs: its parent is the status bar, which does not
// count it among its children, so that it is reached only through the events that show it. It
// keeps its message as its name, which a screen reader reads once the event reaches it.
class NoticeAccessible : public QAccessibleInterface {
public:
    explicit NoticeAccessible(QStatusBar* bar)
        : bar(bar)
    {
    }

    QString message;

    bool isValid() const override { return bar; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? message : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return {}; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QStatusBar> bar;
};

} // namespace

SpokenNotice::SpokenNotice(QStatusBar* bar)
    : QObject(bar)
{
    for (QAccessible::Id& id : noticeIds)
        id = QAccessible::registerAccessibleInterface(new NoticeAccessible(bar));
}

SpokenNotice::~SpokenNotice()
{
    for (QAccessible::Id id : noticeIds)
        QAccessible::deleteAccessibleInterface(id);
}

void SpokenNotice::say(const QString& message)
{
    QAccessibleInterface* notice = QAccessible::accessibleInterface(noticeIds[next]);
    next = (next + 1) % noticeIds.size();
    static_cast<NoticeAccessible*>(notice)->message = message;
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#pragma once

#include <QAccessible>
#include <QObject>

class QStatusBar;

// A message for a screen reader, said as it is given. Each message is shown, to assistive tools
// only, as a notification of the status bar: Orca speaks the name of a notification as soon as it
// shows, and says no role for one that lies in a status bar. Nothing changes on screen.
class SpokenNotice : public QObject {
    Q_OBJECT
public:
    explicit SpokenNotice(QStatusBar* bar);
    ~SpokenNotice() override;

    void say(const QString& message);

private:
    QAccessible::Id noticeId = 0;
};

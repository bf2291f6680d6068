#pragma once

#include <QAccessible>
#include <QObject>
#include <array>

class QStatusBar;

// A message for a screen reader, said as it is given. Each message is shown, to assistive tools
// only, as a notification of the status bar: Orca speaks the name of a notification as soon as it
// shows, and says no role for one that lies in a status bar. Nothing changes on screen.
//
// The screen reader reads the name when it comes to the event, which may be after the next
// message when it is busy: each message is therefore shown by a notification of its own, taken in
// turn from a few, so that one read late still holds its own message.
class SpokenNotice : public QObject {
    Q_OBJECT
public:
    explicit SpokenNotice(QStatusBar* bar);
    ~SpokenNotice() override;

    void say(const QString& message);

private:
    std::array<QAccessible::Id, 16> noticeIds {};
    std::size_t next = 0;
};

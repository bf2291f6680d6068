#pragma once

#include "ui/GameWindow.h"
#include "ui/TableWidget.h"

#include <QApplication>
#include <QTest>

// Another program takes the focus, then the player comes back to the game.
inline void switchAwayAndBack(GameWindow& window)
{
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(window.table()->hasFocus());
}

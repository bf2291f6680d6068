#pragma once

#include "game/PlayTable.h"
#include "game/TableWidget.h"

#include <QApplication>
#include <QTest>

// Another program takes the focus, then the player comes back to the game.
inline void switchAwayAndBack(PlayTable& window)
{
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(window.table()->hasFocus());
}

#include "options/OptionsDialog.h"

#include "options/BackGridKeys.h"
#include "options/CentredPlacement.h"
#include "options/PlayerNames.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QTabBar>

// Runs each time the Options command shows the dialog: centres it over the game window, lays out
// the back designs and shows the page of the selected tab. The window system showing it again
// (back from another program, or restored after a minimise) is no new opening and redoes nothing.
void OptionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    setGeometry(centredOver(*parentWidget()->window(), size()));
    layOutThumbnails();
    TabStrip1_Click();
}

void OptionsDialog::TabStrip1_Click()
{
    Player1Frame->hide();
    Player2Frame->hide();
    lblBackOfCardName->hide();
    backGridKeys->hide();
    FlipTimeFrame->hide();
    OnExitFrame->hide();
    clearSurface();
    switch (TabStrip1->currentIndex()) {
    case PlayersPage:
        Player1Frame->show();
        Player2Frame->show();
        break;
    case DeckPage:
        lblBackOfCardName->show();
        backGridKeys->show();
        DrawCardBacks();
        break;
    case DelayTimesPage:
        FlipTimeFrame->show();
        break;
    case OnExitPage:
        OnExitFrame->show();
        break;
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages, as in other tabbed dialogs.
void OptionsDialog::keyPressEvent(QKeyEvent* event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool backwards = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    if (!control || (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab))
        return QDialog::keyPressEvent(event);
    const int pages = TabStrip1->count();
    TabStrip1->setCurrentIndex((TabStrip1->currentIndex() + (backwards ? pages - 1 : 1)) % pages);
}

// The name boxes are tidied on the dialog too, so it shows the names as they were kept.
void OptionsDialog::CmdOK_Click()
{
    GameOptions chosen = editedOptions();
    resolvePlayerNames(chosen);
    putOnControls(chosen);
    emit optionsChosen(chosen);
    accept();
}

void OptionsDialog::clearSurface()
{
    const qreal ratio = devicePixelRatioF();
    drawing = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawing.setDevicePixelRatio(ratio);
    drawing.fill(Qt::transparent);
    update();
}

// The surface keeps what was drawn on it, so the thumbnails come back whenever the dialog is
// uncovered.
void OptionsDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), drawing);
}

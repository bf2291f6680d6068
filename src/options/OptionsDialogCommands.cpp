#include "options/frmOptions.h"

#include "options/BackGridKeys.h"
#include "options/CentredPlacement.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QTabBar>

// Runs each time the Options command shows the dialog: centres it over the game window, tidies
// the names, takes the snapshot Cancel returns to, lays out the back designs and shows the page of
// the selected tab. The window system showing it again (back from another program, or restored
// after a minimise) is no new opening and retakes nothing.
void frmOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    setGeometry(centredOver(*parentWidget()->window(), size()));
    Form_Activate();
}

void frmOptions::Form_Activate()
{
    ResolvePlayerNames();
    SaveRestoreOptions(QStringLiteral("Save"));
    layOutThumbnails();
    TabStrip1_Click();
}

void frmOptions::TabStrip1_Click()
{
    Player1Frame->hide();
    Player2Frame->hide();
    lblBackOfCardName->hide();
    backGridKeys->hide();
    FlipTimeFrame->hide();
    OnExitFrame->hide();
    clearSurface();
    const QString caption = TabStrip1->tabText(TabStrip1->currentIndex());
    if (caption == QLatin1String("Players")) {
        Player1Frame->show();
        Player2Frame->show();
    } else if (caption == QLatin1String("Deck")) {
        lblBackOfCardName->show();
        backGridKeys->show();
        DrawCardBacks();
    } else if (caption == QLatin1String("Delay Times")) {
        FlipTimeFrame->show();
    } else if (caption == QLatin1String("On Exit")) {
        OnExitFrame->show();
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages, as in other tabbed dialogs.
void frmOptions::keyPressEvent(QKeyEvent* event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool backwards = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    if (!control || (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab))
        return QDialog::keyPressEvent(event);
    const int pages = TabStrip1->count();
    TabStrip1->setCurrentIndex((TabStrip1->currentIndex() + (backwards ? pages - 1 : 1)) % pages);
}

void frmOptions::CmdOK_Click()
{
    ResolvePlayerNames();
    SaveRestoreOptions(QStringLiteral("Save"));
    accept();
}

void frmOptions::CmdCancel_Click()
{
    SaveRestoreOptions(QStringLiteral("Restore"));
    ResolvePlayerNames();
    QDialog::reject();
}

void frmOptions::reject()
{
    CmdCancel_Click();
}

void frmOptions::clearSurface()
{
    const qreal ratio = devicePixelRatioF();
    drawing = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawing.setDevicePixelRatio(ratio);
    drawing.fill(Qt::transparent);
    update();
}

// The surface keeps what was drawn on it, so the thumbnails come back whenever the dialog is
// uncovered.
void frmOptions::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), drawing);
}

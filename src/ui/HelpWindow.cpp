#include "ui/HelpWindow.h"

#include "ui/HelpPage.h"

// A main window, so that assistive tools meet a window (a frame), the page filling it edge to
// edge as its only content.
HelpWindow::HelpWindow(const QString& helpFile, QWidget* parent)
    : QMainWindow(parent, Qt::Window)
    , page(new HelpPage(helpFile, this))
{
    setWindowTitle(tr("Twinflip Help"));
    page->setAccessibleName(windowTitle());
    setCentralWidget(page);
    resize(640, 560);
}

void HelpWindow::showContents()
{
    page->showContents();
    // The page takes the keyboard as the window comes up, so the keys and a screen reader start
    // on it.
    page->setFocus(Qt::ActiveWindowFocusReason);
    show();
    raise();
    activateWindow();
}

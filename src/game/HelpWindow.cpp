/*
 * Shows the help file in its own top-level browser window, or a plain message naming the expected
 * path when the file is absent.
 */
#include "game/HelpWindow.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QUrl>

HelpWindow::HelpWindow(QString helpFile, QWidget* parent)
    : QTextBrowser(parent)
    , helpFile(std::move(helpFile))
{
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Twinflip Help"));
    setOpenExternalLinks(true);
    resize(640, 560);
}

void HelpWindow::showContents()
{
    if (QFileInfo::exists(helpFile)) {
        setSource(QUrl::fromLocalFile(helpFile));
        // Reloading makes every later opening read the file from disk again, even when the source
        // URL is unchanged.
        reload();
    } else {
        setPlainText(
            QStringLiteral("The help file could not be found.\n\nIt should be at:\n%1").arg(helpFile));
    }
    // Each opening starts at the top, wherever the reader was before.
    moveCursor(QTextCursor::Start);
    show();
    raise();
    activateWindow();
}

// Esc closes the help, as it closes the game's other windows.
void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QTextBrowser::keyPressEvent(event);
}

#include "ui/HelpPage.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QImage>
#include <QKeyEvent>
#include <QTextDocument>
#include <QUrl>

namespace {

// A picture that is never empty. Given an empty one, or bytes that are no picture, the document
// loads the picture again by its own name, past every check made here; a refused picture is
// left out as a single transparent pixel instead.
QImage pictureFrom(const HelpFileAccess::Result& read)
{
    QImage picture;
    if (read.status == HelpFileAccess::Result::Read)
        picture.loadFromData(read.bytes);
    if (picture.isNull()) {
        picture = QImage(1, 1, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    }
    return picture;
}

// Why a page is not shown, after the name of what is not shown.
QString whyNotShown(const HelpFileAccess::Result& read)
{
    using Result = HelpFileAccess::Result;
    if (read.status == Result::NotRegular)
        return QCoreApplication::translate("HelpWindow", "is not a regular file, so it is not shown");
    if (read.status == Result::TooLarge)
        return QCoreApplication::translate("HelpWindow", "is larger than %1 MiB, more than a help page can be, so it is not shown")
            .arg(HelpFileAccess::PageMaxBytes / (1024 * 1024));
    if (read.status == Result::OutOfReach)
        return QCoreApplication::translate("HelpWindow", "is outside the help's folder, so it is not shown");
    return QCoreApplication::translate("HelpWindow", "could not be read (%1)", "%1 is the system's reason").arg(read.reason);
}

// What the window shows in place of a page it does not show.
QString refusal(const HelpFileAccess::Result& read, bool helpFile)
{
    if (read.status == HelpFileAccess::Result::Missing)
        return helpFile ? QCoreApplication::translate("HelpWindow", "The help file could not be found.\n\nIt should be at:\n%1").arg(read.path)
                        : QCoreApplication::translate("HelpWindow", "This page could not be found.\n\nIt should be at:\n%1").arg(read.path);
    //: %1 is "The help file" or "This page", %2 why it is not shown, %3 where it is
    const QString sentence = QCoreApplication::translate("HelpWindow", "%1 %2.\n\nIt is at:\n%3");
    const QString what = helpFile ? QCoreApplication::translate("HelpWindow", "The help file") : QCoreApplication::translate("HelpWindow", "This page");
    return sentence.arg(what, whyNotShown(read), read.path);
}

} // namespace

HelpPage::HelpPage(const QString& helpFile, QWidget* parent)
    : QTextBrowser(parent)
    , access(helpFile)
{
    setOpenExternalLinks(true);
}

void HelpPage::showContents()
{
    const QUrl contents = QUrl::fromLocalFile(access.helpFile());
    if (source().matches(contents, QUrl::RemoveFragment))
        reload();
    else
        setSource(contents);
    // With a screen reader, the arrow keys move a caret through the page, line by line, for the
    // reader to say each line reached; without one they scroll the page, as a browser's do.
    const Qt::TextInteractionFlags keys = Qt::TextSelectableByKeyboard;
    setTextInteractionFlags(QAccessible::isActive() ? textInteractionFlags() | keys : textInteractionFlags() & ~keys);
    moveCursor(QTextCursor::Start);
}

QVariant HelpPage::loadResource(int type, const QUrl& name)
{
    const bool page = type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource;
    const HelpFileAccess::Result read = access.read(name, page);
    if (type == QTextDocument::ImageResource)
        return pictureFrom(read);
    if (read.status == HelpFileAccess::Result::Read)
        return read.bytes;
    if (page)
        return Qt::convertFromPlainText(refusal(read, read.path == access.helpFile()));
    // Not an empty answer (an invalid QVariant): given none, the document reads the file itself.
    return QByteArray();
}

// Esc closes the help, as it closes the game's other windows.
void HelpPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        window()->close();
    else
        QTextBrowser::keyPressEvent(event);
}

// Tab and Shift+Tab go from link to link, selecting each. Qt moves that selection without telling
// assistive tools, so the window tells them, and a screen reader says the link reached.
bool HelpPage::focusNextPrevChild(bool next)
{
    if (!QTextBrowser::focusNextPrevChild(next))
        return false;
    if (textCursor().hasSelection() && QAccessible::isActive()) {
        QAccessibleTextCursorEvent caret(this, textCursor().position());
        QAccessible::updateAccessibility(&caret);
        QAccessibleTextSelectionEvent selection(
            this, textCursor().selectionStart(), textCursor().selectionEnd());
        QAccessible::updateAccessibility(&selection);
    }
    return true;
}

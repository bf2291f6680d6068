#include "ui/HelpWindow.h"

#include <QCoreApplication>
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

QString translated(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("HelpWindow", text, comment);
}

// Why a page is not shown, after the name of what is not shown.
QString whyNotShown(const HelpFileAccess::Result& read)
{
    using Result = HelpFileAccess::Result;
    if (read.status == Result::NotRegular)
        return translated("is not a regular file, so it is not shown");
    if (read.status == Result::TooLarge)
        return translated("is larger than %1 MiB, more than a help page can be, so it is not shown")
            .arg(HelpFileAccess::PageMaxBytes / (1024 * 1024));
    if (read.status == Result::OutOfReach)
        return translated("is outside the help's folder, so it is not shown");
    return translated("could not be read (%1)", "%1 is the system's reason").arg(read.reason);
}

// What the window shows in place of a page it does not show.
QString refusal(const HelpFileAccess::Result& read, bool helpFile)
{
    if (read.status == HelpFileAccess::Result::Missing)
        return helpFile ? translated("The help file could not be found.\n\nIt should be at:\n%1").arg(read.path)
                        : translated("This page could not be found.\n\nIt should be at:\n%1").arg(read.path);
    //: %1 is "The help file" or "This page", %2 why it is not shown, %3 where it is
    const QString sentence = translated("%1 %2.\n\nIt is at:\n%3");
    const QString what = helpFile ? translated("The help file") : translated("This page");
    return sentence.arg(what, whyNotShown(read), read.path);
}

} // namespace

HelpWindow::HelpWindow(const QString& helpFile, QWidget* parent)
    : QTextBrowser(parent)
    , access(helpFile)
{
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("Twinflip Help"));
    setOpenExternalLinks(true);
    resize(640, 560);
}

void HelpWindow::showContents()
{
    const QUrl contents = QUrl::fromLocalFile(access.helpFile());
    if (source().matches(contents, QUrl::RemoveFragment))
        reload();
    else
        setSource(contents);
    moveCursor(QTextCursor::Start);
    show();
    raise();
    activateWindow();
}

QVariant HelpWindow::loadResource(int type, const QUrl& name)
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
void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QTextBrowser::keyPressEvent(event);
}

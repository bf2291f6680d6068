/*
 * Builds the QApplication behind a temporary message handler. Messages Qt reports while opening
 * the display are queued in held, and any fatal message is replaced by the prepared failureLine
 * and an exit with status 1. failureLine is composed before construction from -platform, then
 * QT_QPA_PLATFORM, then -display, then DISPLAY. Once construction returns, the previous handler is
 * restored and the queue is replayed through qt_message_output.
 */
#include "app/OpenDisplay.h"

#include "shared/CommandLine.h"
#include "shared/ProgramLanguage.h"

#include <QList>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Qt's threads may report while the display is being opened.
std::mutex heldLock;
QList<HeldMessage> held;
bool opened = false;
QByteArray failureLine;

// The line is made before the application, so its translation is looked up directly.
QString translated(const char* text)
{
    // Loaded once, on the first call, and kept for the rest of the process.
    static const std::unique_ptr<QTranslator> translator = ProgramLanguage::load();
    return ProgramLanguage::translate(translator.get(), "OpenDisplay", text);
}

// The platform asked for when it is not X; else the X display, as Qt's X platform picks it.
QString whatFailed(int argc, char** argv)
{
    QString platform = toolkitOptionValue(argc, argv, QStringLiteral("platform"));
    if (platform.isEmpty())
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Only the part before the first colon names the platform, so "xcb:something" still counts as
    // X and falls through to the display checks.
    if (!platform.isEmpty() && platform.section(':', 0, 0) != QLatin1String("xcb"))
        return translated(QT_TRANSLATE_NOOP("OpenDisplay", "window-system platform \"%1\" could not be started"))
            .arg(platform);
    const QString option = toolkitOptionValue(argc, argv, QStringLiteral("display"));
    if (!option.isEmpty())
        return translated(QT_TRANSLATE_NOOP("OpenDisplay", "X display \"%1\" (from -display)")).arg(option);
    const QString variable = qEnvironmentVariable("DISPLAY");
    if (!variable.isEmpty())
        return translated(QT_TRANSLATE_NOOP("OpenDisplay", "X display \"%1\" (from DISPLAY)")).arg(variable);
    return translated(QT_TRANSLATE_NOOP("OpenDisplay", "DISPLAY is not set"));
}

const char* orNull(const QByteArray& text)
{
    // Keeps apart a field Qt left null and one it set, so the replayed context matches the one
    // first reported.
    return text.isNull() ? nullptr : text.constData();
}

void pass(const HeldMessage& message)
{
    const QMessageLogContext context(
        orNull(message.file), message.line, orNull(message.function), orNull(message.category));
    qt_message_output(message.type, context, message.text);
}

// Qt reports a display it cannot open as a fatal message, and aborts once this returns.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The bytes were prepared beforehand, and _Exit runs no destructors or atexit handlers, so
        // nothing else happens before the program ends.
        std::fputs(failureLine.constData(), stderr);
        std::_Exit(1);
    }
    const HeldMessage message { type, context.file, context.line, context.function, context.category, text };
    std::unique_lock lock(heldLock);
    if (!opened) {
        held.append(message);
        return;
    }
    // The lock is released first, so the output handler never runs while heldLock is held.
    lock.unlock();
    pass(message);
}

void passHeldMessages()
{
    const std::lock_guard lock(heldLock);
    opened = true;
    for (const HeldMessage& message : std::as_const(held))
        pass(message);
    held.clear();
}

} // namespace

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv)
{
    failureLine = (translated(QT_TRANSLATE_NOOP("OpenDisplay", "twinflip: no display could be opened: %1"))
                          .arg(whatFailed(argc, argv))
        + QLatin1Char('\n'))
                      .toLocal8Bit();
    const QtMessageHandler previous = qInstallMessageHandler(&holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    passHeldMessages();
    return application;
}

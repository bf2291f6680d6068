#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// A display of its own with a real window manager on it, for as long as the object lives.
struct DisplayWithWindowManager {
    QProcess server;
    QProcess manager;
    QTemporaryDir dir;
    QString display;

    // Whether the X server and the window manager are installed; when they are not, a test skips.
    static bool available() { return !xvfb().isEmpty() && !openbox().isEmpty(); }
    static QString xvfb() { return QStandardPaths::findExecutable("Xvfb"); }
    static QString openbox() { return QStandardPaths::findExecutable("openbox"); }

    bool start(QSize screen = QSize(1280, 1024))
    {
        const QString size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
        server.start(xvfb(), { "-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp" });
        if (!server.waitForReadyRead(10000))
            return false;
        display = ":" + QString::fromLatin1(server.readLine()).trimmed();
        manager.setProcessEnvironment(environment());
        // openbox runs its start-up command once it manages the screen.
        const QString ready = dir.filePath("ready");
        manager.start(openbox(), { "--sm-disable", "--startup", "touch " + ready });
        return QTest::qWaitFor([&] { return QFile::exists(ready); }, 10000);
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        return environment;
    }
    ~DisplayWithWindowManager()
    {
        manager.kill();
        manager.waitForFinished();
        server.kill();
        server.waitForFinished();
    }
};

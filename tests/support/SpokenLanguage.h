#pragma once

// A language of the program installed in a test over its English, for as long as it lives.

#include <QCoreApplication>
#include <QTranslator>

class SpokenLanguage {
public:
    explicit SpokenLanguage(const QString& code)
    {
        if (code != QLatin1String("en") && translation.load(QStringLiteral(":/i18n/twinflip_%1.qm").arg(code)))
            QCoreApplication::installTranslator(&translation);
    }
    ~SpokenLanguage() { QCoreApplication::removeTranslator(&translation); }
    bool isInstalled() const { return !translation.isEmpty(); }

private:
    QTranslator translation;
};

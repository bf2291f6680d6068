#pragma once

// A translation file (.ts) as lupdate writes it, read into its messages.

#include <QFile>
#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>

namespace TsCatalogue {

struct Message {
    QString source;
    bool numerus = false;
    QString state; // the translation's type: "", "unfinished", "obsolete" or "vanished"
    QStringList translations; // one, or one per plural form
};

// Keyed by context, source text and comment, as Qt tells messages apart.
using Catalogue = QMap<QString, Message>;

inline QString keyOf(const QString& context, const QString& source, const QString& comment)
{
    return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment;
}

inline void readTranslation(QXmlStreamReader& xml, Message& message)
{
    message.state = xml.attributes().value(QLatin1String("type")).toString();
    if (!message.numerus) {
        message.translations = { xml.readElementText() };
        return;
    }
    while (xml.readNextStartElement())
        message.translations.append(xml.readElementText());
}

inline Catalogue readCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    Catalogue catalogue;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            QString comment;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source"))
                    message.source = xml.readElementText();
                else if (xml.name() == QLatin1String("comment"))
                    comment = xml.readElementText();
                else if (xml.name() == QLatin1String("translation"))
                    readTranslation(xml, message);
                else
                    xml.skipCurrentElement();
            }
            catalogue.insert(keyOf(context, message.source, comment), message);
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return catalogue;
}

// The translation of a message that is not counted, found by its context and source text alone;
// the source text itself where the file leaves it untranslated.
inline QString translationOf(const Catalogue& catalogue, const QString& context, const QString& source)
{
    for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it)
        if (it.key().startsWith(context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f')) && !it->numerus)
            return it->translations.value(0).isEmpty() ? source : it->translations.value(0);
    return source;
}

} // namespace TsCatalogue

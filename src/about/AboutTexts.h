#pragma once

#include <QString>
#include <QStringList>

// The words of the About box.
namespace AboutTexts {
QString title(); // "Twinflip"
QString titleLine(); // the title, its version numbers and " (32bit)"
QString carewareNote();
QStringList licenceParagraphs(); // seven paragraphs
QString licenceText(); // the paragraphs separated by two line feeds
} // namespace AboutTexts

#pragma once

#include <QLocale>
#include <QStringList>
#include <memory>

class QCoreApplication;
class QTranslator;

// The language the program speaks: the first of the desktop's languages it has a translation for,
// else English, which needs none. Qt's own texts (standard buttons, a text field's menu) follow
// from the system's Qt translations where they are installed.
namespace ProgramLanguage {

// The languages the program is translated into, as their file codes ("de", "pt_BR"), English not
// among them.
QStringList shipped();

// The language the desktop's languages ask for: a translation's code, else "en".
QString chosenFor(const QStringList& uiLanguages);

// The program's translation for the desktop's languages, loaded. It answers
// without an application object too, for what is said before one exists.
std::unique_ptr<QTranslator> load(const QLocale& desktop = QLocale::system());

// `text` of `context` as `translator` has it, else the text itself.
QString translate(const QTranslator* translator, const char* context, const char* text);

// Loads and installs the program's and Qt's translations for the desktop's languages
// (`QLocale::system()`), owned by `app`. Returns the chosen code.
QString install(QCoreApplication& app, const QLocale& desktop = QLocale::system());

} // namespace ProgramLanguage

/*
 * Supplies the About box's texts: the program's name, a title line carrying the build's version
 * numbers, the careware note and the licence. Every text but the name goes through Qt's translator
 * under the "AboutTexts" context. Nothing is cached, so each call returns the text in whichever
 * language is installed at that moment. AboutBox::Form_Activate calls these each time the box is
 * shown or activated. The licence is kept as separate paragraphs that are joined into one text.
 */
#include "about/AboutTexts.h"

#include <QCoreApplication>

namespace {

// Every string here shares the "AboutTexts" context, so translation files must list them under
// that context. The optional comment reaches translators as a note on the placeholders.
QString translated(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("AboutTexts", text, comment);
}

} // namespace

QString AboutTexts::title()
{
    // The name is left untranslated; it fills %1 in the title line and in the About box's caption.
    return QStringLiteral("Twinflip");
}

QString AboutTexts::titleLine()
{
    // arg() with four strings fills %1 to %4 in order. With the TWINFLIP_VERSION_* macros at 1, 2
    // and 3, this gives "Twinflip Version 1.2.3 (32bit)". The macros must be defined when this
    // file is compiled.
    return translated("%1 Version %2.%3.%4 (32bit)", "%1 is the program's name, %2.%3.%4 its version")
        .arg(title(), QString::number(TWINFLIP_VERSION_MAJOR), QString::number(TWINFLIP_VERSION_MINOR),
            QString::number(TWINFLIP_VERSION_PATCH));
}

QString AboutTexts::carewareNote()
{
    // The literal pieces join into one source text, which is the key for the lookup. Changing any
    // word or space drops existing translations back to English.
    return translated("I'm sure you've heard of the shareware concept, where the author of "
                      "a program for his or her hard work requests that you send them a payment.  "
                      "With this program I would like to introduce you to the concept of Careware.  "
                      "If you plan to keep and/or use this program, Twinflip, then you are "
                      "asked to donate $5 to someone much less fortunate than yourself.");
}

QStringList AboutTexts::licenceParagraphs()
{
    // Each paragraph is translated on its own, so editing one leaves the others' translations
    // intact.
    return {
        translated("Permission is granted, free of charge, to any person who obtains a copy of Twinflip "
                       "to use it, copy it and run it on any number of computers, for private or any other "
                       "lawful purpose, subject to the conditions that follow."),
        translated("Twinflip is to be used and passed on only as a whole and unchanged: its program, its "
                       "help file and this notice belong together. Its name, its author's credit and this "
                       "licence may not be removed or altered, and the program may not be sold or offered "
                       "as a part of anything that is sold."),
        translated("Twinflip is provided \"as is\", without warranty of any kind, express or implied, "
                       "including but not limited to the warranties of merchantability, fitness for a "
                       "particular purpose and non-infringement. The whole risk as to its quality and "
                       "performance lies with you."),
        translated("In no event shall the author or any other party who passes Twinflip on be liable for "
                       "any claim, damages or other liability, whether direct, indirect, incidental or "
                       "consequential, arising from the use of the program or from the inability to use it, "
                       "even if advised of the possibility of such damages."),
        translated(
            "You may give copies of Twinflip to others and make it available for download, on any "
            "medium, provided that no fee is charged beyond the cost of the medium itself and that "
            "every copy carries this licence in full."),
        translated(
            "Twinflip uses the Qt toolkit, Copyright (C) The Qt Company Ltd. and other "
            "contributors, which is used and redistributed under the terms of the GNU Lesser "
            "General Public License version 3 (LGPL v3); its source code is available from The Qt "
            "Company and from the distribution that supplies it. Qt and the Qt logo are trademarks "
            "of The Qt Company Ltd. and/or its subsidiaries."),
        translated(
            "Twinflip is careware. If it has given you some pleasant hours, please think of "
            "someone who is having a hard time, and do something kind for them: a donation, an "
            "hour of your time, or a helping hand. That is all the payment this program asks for."),
    };
}

QString AboutTexts::licenceText()
{
    // "\n\n" leaves one blank line between paragraphs in the plain-text box.
    return licenceParagraphs().join(QStringLiteral("\n\n"));
}

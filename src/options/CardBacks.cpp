/*
 * Fills the table of back designs from BackDesigns::All and finds codes by name.
 */
#include "options/CardBacks.h"

#include <QCoreApplication>

QString shownBackName(const QString& name)
{
    // The name's UTF-8 bytes are the key in the "BackDesigns" context; a name with no translation
    // comes back unchanged.
    return QCoreApplication::translate("BackDesigns", name.toUtf8().constData());
}

void CardBacks::fill()
{
    for (int row = 1; row <= Count; ++row) {
        // Row r takes entry r - 1 of BackDesigns::All.
        rows[row].BackCode = BackDesigns::All[row - 1].code;
        rows[row].BackName = QString::fromLatin1(BackDesigns::All[row - 1].name);
    }
}

std::optional<std::int16_t> CardBacks::codeForName(const QString& name) const
{
    // The match is exact and the first matching row wins.
    for (int row = 1; row <= Count; ++row)
        if (rows[row].BackName == name)
            return rows[row].BackCode;
    return std::nullopt;
}

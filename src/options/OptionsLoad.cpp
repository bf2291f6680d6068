#include "options/frmOptions.h"

#include "options/StartingOptions.h"
#include "shared/CommonVariables.h"

#include <QLabel>

void frmOptions::Form_Load()
{
    PlayerPerson_Click(1);
    PlayerPerson_Click(2);
    backs.fill();
    loadStartingOptions(*this, shared, backs, readSettings);
    SaveRestoreOptions(QStringLiteral("Save"));
}

void frmOptions::ResolvePlayerNames()
{
    resolvePlayerNames(*this, shared);
}

// Sets CardBack from the name the back label shows; a name that matches no design changes nothing.
void frmOptions::lookUpCardBack()
{
    if (const auto code = backs.codeForName(lblBackOfCardName->text()))
        shared.CardBack = *code;
}

#pragma once

#include <QIcon>

// The program's icon, in every size a desktop asks for. The first call decodes it and makes it
// the icon of every window of the program; later calls return that same icon.
QIcon programIcon();

#pragma once

#include <QIcon>

// The program's icon, in every size a desktop asks for.
QIcon programIcon();

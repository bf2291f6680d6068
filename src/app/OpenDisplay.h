#pragma once

#include <QApplication>
#include <memory>

// Creates the application object, which opens the display. Where Qt cannot open one (none is set,
// the one named does not answer, or the window-system platform asked for cannot be started) it
// would abort the program with advice to reinstall it; instead one line on standard error names
// what could not be opened, and the program ends with status 1 before any file has been touched.
// Qt's own messages meanwhile are held back, and passed on once the display is open.
std::unique_ptr<QApplication> openDisplay(int& argc, char** argv);

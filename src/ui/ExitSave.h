#pragma once

#include <functional>

// When the display connection breaks (the X server dies, or a logout takes the display first),
// the toolkit ends the process with exit() from inside its event loop. While an ExitSave lives,
// such an exit first runs the given shutdown, the same one as Exit, so the settings are saved.
class ExitSave {
public:
    explicit ExitSave(std::function<void()> shutdown);
    ~ExitSave();
    ExitSave(const ExitSave&) = delete;
    ExitSave& operator=(const ExitSave&) = delete;
};

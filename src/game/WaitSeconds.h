#pragma once

// Waits the given number of seconds on a monotonic clock while the program's events go on being
// handled; the process sleeps in the event loop until the next event or the end of the wait.
// Zero, a negative number or NaN returns at once without handling any event.
void WaitSeconds(double seconds);

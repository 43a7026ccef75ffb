#pragma once

// Shared by the two programs the start-up benchmark launches: once the first frame of the
// watched window is on the screen, prints "painted <CLOCK_MONOTONIC ns> <width> <height>"
// (and the times of the milestones before it) on stdout and ends the process at once.

#include <QWidget>
#include <functional>

namespace StartupProbe {

// The monotonic clock in nanoseconds, comparable between processes.
qint64 now();

// Watches the application from now on: `isWatched` picks the window whose first paint
// ends the run; the first paint of any other top-level window is reported as "first".
void install(const std::function<bool(QWidget *window)> &isWatched);

} // namespace StartupProbe

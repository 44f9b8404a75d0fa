#pragma once
// The end of a start that is being timed (KALDREN_QUIT_AFTER_FIRST_FRAME=1, see bench/): once
// the frame being drawn is done, prints "first frame" and the monotonic clock in microseconds
// on the standard output, then ends the program. The start benchmark's bare baseline ends the
// same way, so both are timed alike.
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace kaldren::app {

inline void endAfterThisFrame() {
  // Queued: the rest of the frame (the screen's controls) is drawn first.
  QTimer::singleShot(0, qApp, [] {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf(
        "first frame %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(stdout);
    QCoreApplication::quit();
  });
}

}  // namespace kaldren::app

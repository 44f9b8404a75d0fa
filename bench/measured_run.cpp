// Runs a program and prints its wall time in microseconds, its peak resident memory in KiB
// and the microseconds from the start to its first frame (-1 when it printed none). The
// start benchmark runs its programs through this small one: a program spawned straight from
// the benchmark would count the benchmark's own memory as its peak.
//
// A program tells when its first frame was drawn by printing "first frame N" on its standard
// output, N being the monotonic clock in microseconds (KALDREN_QUIT_AFTER_FIRST_FRAME=1): the
// time to that frame leaves out how long the program then takes to close.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "read_to_end.h"

namespace {

long long monotonicMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: kaldren-measured-run PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  int out[2];
  if (pipe(out) != 0)
    return 1;
  const long long start = monotonicMicros();
  const pid_t child = fork();
  if (child < 0)
    return 1;
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  close(out[1]);
  const std::string printed = kaldren::bench::readToEnd(out[0]);
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child)
    return 1;
  const long long micros = monotonicMicros() - start;
  long long frame = -1;
  if (const char* line = std::strstr(printed.c_str(), "first frame ")) {
    long long at = 0;
    if (std::sscanf(line, "first frame %lld", &at) == 1)
      frame = at - start;
  }
  std::printf("%lld %ld %lld\n", micros, usage.ru_maxrss, frame);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

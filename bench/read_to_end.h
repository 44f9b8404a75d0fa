#pragma once
// All a pipe gives until its writer closes it.
#include <unistd.h>

#include <string>

namespace kaldren::bench {

inline std::string readToEnd(int fd) {
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<size_t>(n));
  return text;
}

}  // namespace kaldren::bench

/* Preloaded into the game by the no_locks scenario: every flock() fails as it does on a
   mount that takes no locks (some network file systems), so the real game meets ENOLCK. */
#include <errno.h>
#include <sys/file.h>

int flock(int fd, int operation) {
  (void)fd;
  (void)operation;
  errno = ENOLCK;
  return -1;
}

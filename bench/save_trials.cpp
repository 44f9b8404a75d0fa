// kaldren-save-trials race ROUNDS | kill ROUNDS [FOLDER]
// Puts the save file through what players' machines do to it, many times over, and counts.
//   race: each round a first game holds the save folder and saves without pause while a
//         second game tries to take the folder (it must be refused) and a reader polls the
//         file (it must always read a whole save).
//   kill: each round a game saving without pause is killed (SIGKILL) at a random moment; the
//         save and its backup must both read whole afterwards.
// Prints the figures and ends non-zero when any round went wrong. The game's own code for the
// save and the lock, in processes of their own as two games would be.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/random.h"
#include "core/save_file.h"

namespace fs = std::filesystem;
using namespace kaldren;

namespace {

Record roundRecord(int n) {
  Record record;
  for (int i = 0; i < kSlotCount; ++i)
    record.CharacterData[i] = n * 7 + i;
  record.CharacterName = "TRIAL";
  return record;
}

// A game that holds the folder and saves until it is killed; it says "held" on ready first.
pid_t startSavingGame(const fs::path& save, int ready) {
  const pid_t pid = ::fork();
  if (pid != 0)
    return pid;
  SaveFolderLock lock(save);
  const char held = lock.state() == SaveFolderLock::State::Held ? 'h' : 'x';
  if (::write(ready, &held, 1) != 1)
    ::_exit(2);
  GameRandom random(1);
  for (int n = 0;; ++n) {
    Record record = roundRecord(n);
    if (writeSaveFile(save, record, random))
      ::_exit(3);
  }
}

bool waitReady(int ready) {
  char held = 0;
  return ::read(ready, &held, 1) == 1 && held == 'h';
}

void stop(pid_t pid) {
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

int race(const fs::path& folder, int rounds) {
  const fs::path save = folder / kSaveFileName;
  {
    GameRandom random(2);
    Record record = roundRecord(0);
    if (writeSaveFile(save, record, random))
      return 2;
  }
  int refused = 0;
  long polls = 0;
  long badReads = 0;
  for (int round = 0; round < rounds; ++round) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
      return 2;
    const pid_t first = startSavingGame(save, pipeFds[1]);
    const bool held = waitReady(pipeFds[0]);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    // The second game: refused while the first plays.
    const pid_t second = ::fork();
    if (second == 0) {
      SaveFolderLock lock(save);
      ::_exit(lock.state() == SaveFolderLock::State::HeldElsewhere ? 0 : 1);
    }
    // Meanwhile the file is read as often as it can be, as a game starting would read it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    while (std::chrono::steady_clock::now() < until) {
      Record record;
      ++polls;
      if (readSaveFile(save, record))
        ++badReads;
    }
    int status = 0;
    ::waitpid(second, &status, 0);
    if (held && WIFEXITED(status) && WEXITSTATUS(status) == 0)
      ++refused;
    stop(first);
  }
  std::printf("race: second game refused %d/%d; %ld torn or empty reads in %ld polls\n", refused,
              rounds, badReads, polls);
  return refused == rounds && badReads == 0 ? 0 : 1;
}

int kills(const fs::path& folder, int rounds) {
  const fs::path save = folder / kSaveFileName;
  {
    // A save and a backup to start from.
    GameRandom random(2);
    Record record = roundRecord(0);
    if (writeSaveFile(save, record, random) || writeSaveFile(save, record, random))
      return 2;
  }
  std::mt19937 pick(12345);
  std::uniform_int_distribution<int> microseconds(0, 20000);
  int wholeSaves = 0;
  int wholeBackups = 0;
  for (int round = 0; round < rounds; ++round) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
      return 2;
    const pid_t game = startSavingGame(save, pipeFds[1]);
    waitReady(pipeFds[0]);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds(pick)));
    stop(game);
    Record record;
    wholeSaves += readSaveFile(save, record) ? 0 : 1;
    wholeBackups += readSaveFile(backupPath(save), record) ? 0 : 1;
  }
  std::printf("kill: %d/%d whole saves and %d/%d whole backups after a kill mid-save\n", wholeSaves,
              rounds, wholeBackups, rounds);
  return wholeSaves == rounds && wholeBackups == rounds ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4 || (std::string(argv[1]) != "race" && std::string(argv[1]) != "kill")) {
    std::fprintf(stderr, "usage: kaldren-save-trials race|kill ROUNDS [FOLDER]\n");
    return 2;
  }
  const int rounds = std::atoi(argv[2]);
  if (rounds < 1)
    return 2;
  fs::path folder = argc == 4 ? fs::path(argv[3]) : fs::temp_directory_path() / "kaldren-trials";
  if (argc != 4) {
    folder += "-" + std::to_string(::getpid());
    fs::create_directories(folder);
  }
  const int result = std::string(argv[1]) == "race" ? race(folder, rounds) : kills(folder, rounds);
  if (argc != 4)
    fs::remove_all(folder);
  return result;
}

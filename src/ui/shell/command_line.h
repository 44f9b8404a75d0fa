#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

#include "ui/kit/language.h"
#include "ui/kit/scaling.h"

class QCommandLineParser;

namespace kaldren::ui {

// What the player asked for on the game's command line.
struct GameOptions {
  std::optional<std::filesystem::path> saveDir;  // --save-dir, as given
  bool fullscreen = false;                       // --fullscreen
  std::optional<double> scale;                   // --scale
  std::optional<Language> language;              // --language, for this run only
  bool mute = false;                             // --mute, for this run only
  bool speak = false;                            // --speak, for this run only
  std::optional<std::filesystem::path> record;   // --record: where the recording goes
};

// The command line read: either play with the options, or print text and stop.
struct CommandLine {
  enum class Outcome { Play, Help, Version, Error };
  Outcome outcome = Outcome::Play;
  GameOptions options;
  QString text;  // the help, the version or the error, ready to print

  // 0 after help or version, 2 after a mistake (the usual code for bad usage).
  int exitCode() const { return outcome == Outcome::Error ? 2 : 0; }
};

// Options every program of the game understands, so that the driver can take the same ones:
// --save-dir, --fullscreen and --scale.
void addSharedOptions(QCommandLineParser& parser);

// Why parser refused the line, in Japanese and in English (Qt's own text is English only).
QString parseProblem(const QCommandLineParser& parser);
// Reads --fullscreen and --scale from a parser that took the shared options; returns the
// mistake, ready to print, or nothing.
QString readWindowOptions(const QCommandLineParser& parser, GameOptions& options);

// Reads the game's arguments (the first one is the program). Needs no application object,
// so that --help, --version and mistakes are answered before any window system is opened.
CommandLine parseGameCommandLine(const QStringList& arguments);
// The same from main()'s arguments, with the --save-dir folder kept as the bytes given.
CommandLine parseGameCommandLine(int argc, const char* const* argv);

// The folder that holds the save file, or why there is none.
struct SaveFolder {
  std::filesystem::path folder;
  QString error;
  explicit operator bool() const { return error.isEmpty(); }
};

// In this order: the --save-dir folder; the current folder if it already holds a save
// file; the per-user folder. A chosen folder that does not exist yet is created. An empty
// currentFolder (the folder the game was started from was deleted) is never chosen.
SaveFolder resolveSaveFolder(const std::optional<std::filesystem::path>& saveDir,
                             const std::filesystem::path& currentFolder,
                             const std::filesystem::path& userFolder);
// The same with the process's current folder and the per-user data folder.
SaveFolder resolveSaveFolder(const GameOptions& options);
// Where the per-user save folder is (empty when it cannot be known).
std::filesystem::path userSaveFolder();

// The sample saves: installed beside the program (programFolder/installedRelative), else,
// for a program run from its build folder, the source tree's examples folder.
std::optional<std::filesystem::path> examplesFolder(const std::filesystem::path& programFolder,
                                                    const std::filesystem::path& installedRelative,
                                                    const std::filesystem::path& sourceExamples);

}  // namespace kaldren::ui

#pragma once

#include <filesystem>

#include "core/save_file.h"
#include "ui/shell/screen.h"
#include "ui_title_screen.h"

namespace kaldren::screens {

// The first window: continue a saved game, credits, version, exit.
class TitleScreen : public ui::FormScreen<Ui::TitleForm> {
  Q_OBJECT

 public:
  explicit TitleScreen(ui::ScreenHost& game) : FormScreen(game, ui::ScreenId::Title) {}

  void setButtonsEnabled(bool enabled);

  void ボタンcontinue_Click();
  void ボタンnewgame_Click();
  void ボタンstaff_Click();
  void ボタンabout_Click();
  void ボタンexit_Click();

  // The title holds no journey of its own: closing the window there ends the game at once.
  bool hasUnsavedProgress() const override { return false; }

 protected:
  void connectHandlers() override;

 private:
  // Reads the file the title goes on from; a saved dungeon position play cannot go on from
  // counts as damage (at its line).
  SaveFileError readToContinue(const std::filesystem::path& path, Record& into) const;
  // What つづきから does; after a restore it does not offer the backup again.
  void continueGame(bool mayRestore);
  // The save file is damaged or missing: when the backup of the last save reads well, asks
  // whether to continue from it, saying from when it is, and does so. False when there is no
  // usable backup (the caller goes on as without one).
  bool offerBackup(const SaveFileError& error);
  // No save file yet: offer to import one from elsewhere or to start with the sample
  // character; nothing is written until the player picks one.
  void offerFirstStart();
};

}  // namespace kaldren::screens

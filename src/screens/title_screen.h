#pragma once

#include "ui/screen.h"
#include "ui_title_screen.h"

namespace kaldren::screens {

// The first window: continue a saved game, credits, version, exit.
class TitleScreen : public ui::FormScreen<Ui::TitleForm> {
  Q_OBJECT

 public:
  explicit TitleScreen(ui::Game& game) : FormScreen(game, ui::ScreenId::Title) {}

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
  // No save file yet: offer to import one from elsewhere or to start with the sample
  // character; nothing is written until the player picks one.
  void offerFirstStart();
};

}  // namespace kaldren::screens

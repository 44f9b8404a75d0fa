#pragma once

#include "ui/screen.h"
#include "ui_title_screen.h"

namespace kaldren {

// The first window: continue a saved game, credits, version, exit.
class TitleScreen : public FormScreen<Ui::TitleForm> {
  Q_OBJECT

 public:
  explicit TitleScreen(Game& game) : FormScreen(game, ScreenId::Title) {}

  void setButtonsEnabled(bool enabled);

  void ボタンcontinue_Click();
  void ボタンnewgame_Click();
  void ボタンstaff_Click();
  void ボタンabout_Click();
  void ボタンexit_Click();

 protected:
  void connectHandlers() override;
};

}  // namespace kaldren

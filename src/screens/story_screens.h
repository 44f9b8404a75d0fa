#pragma once

#include "ui/kit/language.h"
#include "ui/shell/screen.h"
#include "ui_opening_screen.h"
#include "ui_scenario_end_screen.h"
#include "ui_staff_screen.h"
#include "ui_version_screen.h"

namespace kaldren::screens {

// The opening story, shown once when a character arrives from the previous episode.
class OpeningScreen : public ui::FormScreen<Ui::OpeningForm> {
  Q_OBJECT
 public:
  explicit OpeningScreen(ui::ScreenHost& game) : FormScreen(game, ui::ScreenId::Opening) {}
  void next1_Click();  // the arrow under the story: on to the town

 protected:
  void connectHandlers() override;
  void Form_Load() override;
};

// The credits, reached from the title.
class StaffScreen : public ui::FormScreen<Ui::StaffForm> {
  Q_OBJECT
 public:
  explicit StaffScreen(ui::ScreenHost& game) : FormScreen(game, ui::ScreenId::Staff) {}
  void Image1_Click();  // the back arrow of the credits

 protected:
  void connectHandlers() override;
};

// The version box, shown over the title.
class VersionScreen : public ui::FormScreen<Ui::VersionForm> {
  Q_OBJECT
 public:
  explicit VersionScreen(ui::ScreenHost& game) : FormScreen(game, ui::ScreenId::Version) {}
  void Command1_Click();                       // the version box's OK button
  void 言語選択_Click(ui::Language language);  // English or 日本語, from the next screen on

 protected:
  void connectHandlers() override;
  void Form_Load() override;
};

// The end of the story, after the last boss: leads to the password.
class ScenarioEndScreen : public ui::FormScreen<Ui::ScenarioEndForm> {
  Q_OBJECT
 public:
  explicit ScenarioEndScreen(ui::ScreenHost& game) : FormScreen(game, ui::ScreenId::ScenarioEnd) {}
  void Image2_Click();  // the arrow on to the password screen

 protected:
  void connectHandlers() override;
  void Form_Load() override;
};

}  // namespace kaldren::screens

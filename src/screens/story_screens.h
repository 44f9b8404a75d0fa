#pragma once

#include "ui/screen.h"
#include "ui_opening_screen.h"
#include "ui_scenario_end_screen.h"
#include "ui_staff_screen.h"
#include "ui_version_screen.h"

namespace kaldren {

// The opening story, shown once when a character arrives from the previous episode.
class OpeningScreen : public FormScreen<Ui::OpeningForm> {
  Q_OBJECT
 public:
  explicit OpeningScreen(Game& game) : FormScreen(game, ScreenId::Opening) {}
  void next1_Click();

 protected:
  void connectHandlers() override;
};

// The credits, reached from the title.
class StaffScreen : public FormScreen<Ui::StaffForm> {
  Q_OBJECT
 public:
  explicit StaffScreen(Game& game) : FormScreen(game, ScreenId::Staff) {}
  void Image1_Click();

 protected:
  void connectHandlers() override;
  // Closing the window returns to the title like the picture does.
  void windowClosedByPlayer() override { Image1_Click(); }
};

// The version box, shown beside the title.
class VersionScreen : public FormScreen<Ui::VersionForm> {
  Q_OBJECT
 public:
  explicit VersionScreen(Game& game) : FormScreen(game, ScreenId::Version) {}
  void Command1_Click();

 protected:
  void connectHandlers() override;
  // Closing the box must give the title its buttons back, as OK does.
  void windowClosedByPlayer() override { Command1_Click(); }
};

// The end of the story, after the last boss: leads to the password.
class ScenarioEndScreen : public FormScreen<Ui::ScenarioEndForm> {
  Q_OBJECT
 public:
  explicit ScenarioEndScreen(Game& game) : FormScreen(game, ScreenId::ScenarioEnd) {}
  void Image2_Click();

 protected:
  void connectHandlers() override;
  void Form_Load() override;
};

}  // namespace kaldren

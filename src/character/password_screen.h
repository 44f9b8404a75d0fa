#pragma once

#include <QString>
#include <cstdint>

#include "ui/shell/screen.h"
#include "ui_password_screen.h"

namespace kaldren::character {

// The last screen: the finished character's sheet, the event items, two achievement ranks
// and the password for a later adventure. It never writes the save file; its end button,
// Return, Escape or closing the window ends the game.
class PasswordScreen : public ui::FormScreen<Ui::PasswordForm> {
  Q_OBJECT

 public:
  explicit PasswordScreen(ui::ScreenHost& game) : FormScreen(game, ui::ScreenId::Password) {}

  // The journey is over and this screen never writes: closing the window simply ends the
  // game.
  bool hasUnsavedProgress() const override { return false; }

 protected:
  void connectHandlers() override;
  void Form_Load() override;
  // Nothing is left to choose here: Return and Escape end the game like its button.
  bool act(ui::Action action) override;

 private:
  std::int16_t ItemCount = 0;
  std::int16_t SkillCount = 0;
  QString WeaponName;
};

}  // namespace kaldren::character

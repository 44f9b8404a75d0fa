#pragma once

#include "ui/shell/screen.h"
#include "ui_spirit_screen.h"

namespace kaldren::character {

// The absorbed spirit body: its name, picture, where such spirits appear and its bonuses.
class SpiritScreen : public ui::FormScreen<Ui::SpiritForm> {
  Q_OBJECT

 public:
  explicit SpiritScreen(ui::ScreenHost& game) : FormScreen(game, ui::ScreenId::Spirit) {}

  void 戻るアイコン_Click();

 protected:
  void connectHandlers() override;
  void Form_Load() override;
};

}  // namespace kaldren::character

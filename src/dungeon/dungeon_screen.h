#pragma once

#include <QString>
#include <optional>

#include "dungeon/dungeon_events.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/dungeon_walk.h"
#include "ui/shell/screen.h"
#include "ui_dungeon_screen.h"

class QLabel;

namespace kaldren::dungeon {

// The dungeon 魔都: the 5 x 5 text view, walking with the cursor keys, the map's events,
// random encounters and the ways out to battle, status and save-and-quit.
class DungeonScreen : public ui::FormScreen<Ui::DungeonForm> {
  Q_OBJECT

 public:
  explicit DungeonScreen(ui::ScreenHost& game);

  void 初期設定();
  QString マップ画面作成() const;

  // A key pressed on the screen: a cursor key's direction, or none for any other key.
  void Form_KeyDown(std::optional<dungeon::Direction> direction);
  void 決定ボタン_Click();
  void ボス戦闘へ_Click();
  void Image1_Click();  // the status icon
  void Image2_Click();  // 保存終了: save and quit
  // A click on the view: one step toward the cell clicked, as that cursor key would take.
  void マップメイン画面_Click(int column, int row);

  // The cursor keys walk, whatever has the focus; Tab and Shift+Tab move the focus among
  // the dungeon's controls and Return or Space presses the focused one (with nothing chosen
  // they do nothing). Every other key is heard by the walk as a key that is not a cursor key
  // (the game hands it to otherKey).
  bool act(ui::Action action) override;
  void otherKey() override;

 protected:
  void connectHandlers() override;
  void Form_Load() override;
  // The steps walked live in the walk until a way out stores them.
  Record pendingRecord() const override;

 private:
  void showView();
  void showTargetLabels();
  void showCoordinateLabels();
  void clearMessages();
  void showMessages(const dungeon::Messages& lines);
  QLabel* messageLine(int number) const;
  void checkEncounter(int odds, QLabel* line);
  void climbStairs();
  void descendStairs();

  // Screen-level values: they outlive a visit; opening the screen places the character and
  // its step target afresh from the save file.
  dungeon::DungeonMap map_;
  dungeon::MapCharacters characters_;
  dungeon::Walk walk_;
  int encounterRoll_ = 0;
};

}  // namespace kaldren::dungeon

#include "screens/story_screens.h"

#include "ui/kit/accessibility.h"
#include "ui/kit/language.h"
#include "ui/kit/settings.h"

namespace kaldren::screens {

using ui::PictureBox;
using ui::ScreenId;
void OpeningScreen::connectHandlers() {
  // Deliberate: no way back. The story is the first step of the episode, not a page chosen
  // from the title; Return on 次へ (chosen as it opens) goes on, Escape does nothing.
  connect(ui->next1, &PictureBox::clicked, this, &OpeningScreen::next1_Click);
}

void OpeningScreen::Form_Load() {
  // The story is read, not pressed: told as the page opens.
  ui::announce(ui->Label1, ui->Label1->text(), false);
}

// The town's load step moves the scene on; nothing is written here.
void OpeningScreen::next1_Click() {
  switchTo(ScreenId::Town);
}

void StaffScreen::connectHandlers() {
  connect(ui->Image1, &PictureBox::clicked, this, &StaffScreen::Image1_Click);
  addWayBack(ui->Image1);
}

void StaffScreen::Image1_Click() {
  hide();
  game.open(ScreenId::Title);
}

void VersionScreen::connectHandlers() {
  connect(ui->Command1, &QPushButton::clicked, this, &VersionScreen::Command1_Click);
  // A box with OK alone: Escape closes it as it closes the game's other boxes.
  addWayBack(ui->Command1);
  connect(ui->日本語選択, &QRadioButton::clicked, this,
          [this] { 言語選択_Click(ui::Language::Japanese); });
  connect(ui->英語選択, &QRadioButton::clicked, this,
          [this] { 言語選択_Click(ui::Language::English); });
}

void VersionScreen::Form_Load() {
  const bool english = ui::currentLanguage() == ui::Language::English;
  ui->英語選択->setChecked(english);
  ui->日本語選択->setChecked(!english);
}

// Remembered for later runs; the box itself stays as it is and the next screen follows.
void VersionScreen::言語選択_Click(ui::Language language) {
  game.settings().setLanguage(ui::languageCode(language));
  ui::applyLanguage(language);
}

void VersionScreen::Command1_Click() {
  hide();
  // The title comes back in its design state: all five buttons enabled.
  game.open(ScreenId::Title);
}

void ScenarioEndScreen::connectHandlers() {
  // Deliberate: no way back. The file still places the character in the dungeon, where the
  // last boss fell, until this page's arrow writes it: gone back to the title from here, a
  // continue would open the dungeon, not this page or the password. Escape does nothing;
  // Return on the arrow (chosen as it opens) goes on.
  connect(ui->Image2, &PictureBox::clicked, this, &ScenarioEndScreen::Image2_Click);
}

void ScenarioEndScreen::Form_Load() {
  if (!loadRecord())
    return;
  // Only in memory: ending the program here leaves the file as it was.
  record[Scene] = kSceneTown;
  ui::announce(ui->Label2, ui->Label2->text(), false);
}

void ScenarioEndScreen::Image2_Click() {
  record[Scene] = kSceneTown;
  saveAndSwitchTo(ScreenId::Password);
}

}  // namespace kaldren::screens

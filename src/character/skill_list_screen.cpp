#include "character/skill_list_screen.h"

#include <QCoreApplication>
#include <array>

#include "character/skill_table.h"

namespace kaldren::character {

using ui::PictureBox;
using ui::ScreenId;
namespace {

constexpr char kRowLetters[] = "ABCDEFGHIJKLMNOPQRST";

// The technique each icon shows (its picture), named as in battle: the icon's tooltip and its
// name for a screen reader.
struct TechniqueName {
  const char* picture;
  const char* name;
};
constexpr TechniqueName kTechniqueNames[] = {
    {"剣", QT_TRANSLATE_NOOP("SkillList", "剣（スキル）")},
    {"盾", QT_TRANSLATE_NOOP("SkillList", "盾（スキル）")},
    {"パンチ", QT_TRANSLATE_NOOP("SkillList", "パンチ（スキル）")},
    {"キック", QT_TRANSLATE_NOOP("SkillList", "キック（スキル）")},
    {"フェイント", QT_TRANSLATE_NOOP("SkillList", "フェイント（スキル）")},
    {"火", QT_TRANSLATE_NOOP("SkillList", "属性火（魔力）")},
    {"水", QT_TRANSLATE_NOOP("SkillList", "属性水（魔力）")},
    {"風", QT_TRANSLATE_NOOP("SkillList", "属性風（魔力）")},
    {"土", QT_TRANSLATE_NOOP("SkillList", "属性土（魔力）")},
};

QString techniqueName(const QString& picture) {
  for (const TechniqueName& technique : kTechniqueNames) {
    if (picture == QString::fromUtf8(technique.picture))
      return QCoreApplication::translate("SkillList", technique.name);
  }
  return {};
}

}  // namespace

void SkillListScreen::connectHandlers() {
  connect(ui->戻るアイコン, &PictureBox::clicked, this, &SkillListScreen::戻るアイコン_Click);
  addWayBack(ui->戻るアイコン);
}

void SkillListScreen::Form_Load() {
  if (!loadRecord())
    return;
  unlockLastSkillIfEarned(record);
  // Each row's captions are fixed in the form; its three icons name the skill in the table,
  // which says whether the character knows it.
  for (const char letter : std::string_view(kRowLetters)) {
    std::array<QWidget*, 5> cells{};
    std::array<int, 3> codes{};
    for (int column = 0; column < 5; ++column) {
      cells[column] =
          control<QWidget>(QStringLiteral("技%1%2").arg(letter).arg(column + 1).toUtf8());
    }
    for (int slot = 0; slot < 3; ++slot) {
      auto* icon = qobject_cast<PictureBox*>(cells[slot]);
      codes[slot] = icon ? techniqueCode(icon->picture().toStdString()) : 0;
      if (icon)
        icon->setToolTip(techniqueName(icon->picture()));
    }
    const SkillRow* skill = findSkill(codes);
    if (!skill || skill->learning == SkillLearning::AlwaysKnown)
      continue;
    if (!skillKnown(*skill, record))
      continue;
    for (QWidget* cell : cells) {
      if (cell)
        cell->show();
    }
  }
}

void SkillListScreen::戻るアイコン_Click() {
  // This write is what keeps an unlock made on opening.
  saveAndSwitchTo(ScreenId::Status);
}

}  // namespace kaldren::character

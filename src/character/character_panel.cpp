/*
 * Builds the character block shown on several screens: nine hidden portrait boxes stacked in one
 * spot and a set of labels, each given an object name. fill shows the portrait matching the record
 * and writes the name, gender, level, HP and MP, while showHP and showMP rewrite only the current
 * figures. Every later access finds controls by object name, so the names in the constructor and
 * in the lookups must stay identical. fillCharacterPanel reaches a panel starting from a screen's
 * root.
 */
#include "character/character_panel.h"

#include <QCoreApplication>
#include <QLabel>

#include "core/name_codec.h"
#include "ui/kit/picture_box.h"

namespace kaldren::character {

using ui::PictureBox;
namespace {

QLabel* addLabel(QWidget* parent, const char* name, const char* text, QRect geometry,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  // The text goes through the Panel translation context once, here at construction. The object
  // name set next is the key that label() later searches for.
  auto* label = new QLabel(QCoreApplication::translate("Panel", text), parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setGeometry(geometry);
  label->setAlignment(align);
  return label;
}

}  // namespace

CharacterPanel::CharacterPanel(QWidget* parent) : QWidget(parent) {
  setFixedSize(300, 112);
  QFont font(QStringLiteral("ＭＳ ゴシック"), 11);
  setFont(font);
  // All nine boxes share one geometry. fill makes at most one of them visible, and a Portrait
  // outside 1..9 leaves none shown.
  for (int n = 1; n <= 9; ++n) {
    auto* portrait = new PictureBox(this);
    portrait->setObjectName(QStringLiteral("顔絵表示%1").arg(n));
    portrait->setPicture(QStringLiteral("顔絵%1").arg(n));
    portrait->setGeometry(4, 4, 104, 104);
    portrait->hide();
  }
  QLabel* name = addLabel(this, "名前", "", QRect(116, 4, 184, 22));
  QFont bold = font;
  bold.setBold(true);
  bold.setPointSize(12);
  name->setFont(bold);
  addLabel(this, "性別", QT_TRANSLATE_NOOP("Panel", "性別 ："), QRect(116, 28, 90, 20));
  addLabel(this, "レベルlabel", QT_TRANSLATE_NOOP("Panel", "レベル："), QRect(206, 28, 64, 20));
  addLabel(this, "レベル", "", QRect(268, 28, 32, 20));
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  addLabel(this, "HPlabel", QT_TRANSLATE_NOOP("Panel", "ＨＰ："), QRect(116, 56, 48, 22));
  addLabel(this, "現在HP表示", "000", QRect(164, 56, 56, 22), right);
  addLabel(this, "スラッシュ1", "/", QRect(222, 56, 12, 22), Qt::AlignCenter);
  addLabel(this, "最大HP表示", "000", QRect(236, 56, 56, 22), right);
  addLabel(this, "MPlabel", QT_TRANSLATE_NOOP("Panel", "ＭＰ："), QRect(116, 82, 48, 22));
  addLabel(this, "現在MP表示", "000", QRect(164, 82, 56, 22), right);
  addLabel(this, "スラッシュ2", "/", QRect(222, 82, 12, 22), Qt::AlignCenter);
  addLabel(this, "最大MP表示", "000", QRect(236, 82, 56, 22), right);
}

// findChild returns nullptr for an unknown name and callers use the result directly, so each name
// passed must be one the constructor created.
QLabel* CharacterPanel::label(const char* name) const {
  return findChild<QLabel*>(QString::fromUtf8(name));
}

void CharacterPanel::fill(const Record& record) {
  const int portrait = record[Portrait];
  for (int n = 1; n <= 9; ++n) {
    if (auto* box = findChild<PictureBox*>(QStringLiteral("顔絵表示%1").arg(n))) {
      box->setVisible(n == portrait);
    }
  }
  label("名前")->setText(QString::fromStdString(characterNameText(record)));
  // Deliberate: the Japanese puts a space before the colon here, unlike the panel's other
  // labels; the English reads "Sex: Female" as English does.
  if (record[Gender] == 0)
    label("性別")->setText(QCoreApplication::translate("Panel", "性別 : 男"));
  // A Gender other than 0 or 1 leaves this label's text as it was.
  if (record[Gender] == 1)
    label("性別")->setText(QCoreApplication::translate("Panel", "性別 : 女"));
  showHP(record[HP]);
  label("最大HP表示")->setText(QString::number(record[MaxHP]));
  showMP(record[MP]);
  label("最大MP表示")->setText(QString::number(record[MaxMP]));
  label("レベル")->setText(QString::number(record[Level]));
}

void CharacterPanel::showHP(int hp) {
  label("現在HP表示")->setText(QString::number(hp));
}
void CharacterPanel::showMP(int mp) {
  label("現在MP表示")->setText(QString::number(mp));
}

void fillCharacterPanel(QWidget* root, const Record& record) {
  // findChild searches the whole tree under root and takes the first panel it finds. A null root
  // is allowed and does nothing.
  if (auto* panel = root ? root->findChild<CharacterPanel*>() : nullptr)
    panel->fill(record);
}

}  // namespace kaldren::character

#pragma once

#include <QString>
#include <QWidget>

#include "core/record.h"

namespace kaldren::ui {
class PictureBox;
}

namespace kaldren::character {

// "：　" (full-width colon, ideographic space) before each of the nine stats.
QString statText(int value);
// "ＧＯＬＤ：" with the full-width colon.
QString goldText(int gold);

// The sheet that the status and password screens share: experience, gold, the weapon and
// its attack power, the nine stats, 剣 盾 パンチ キック and the four elements with their
// icons. Forms place it as one widget; its controls carry the same names on both screens.
// Its rectangle takes in the corner of the character panel, so forms put it below the panel.
// Its labels take their colours from the page's style sheet through their "role" property
// (caption, value, heading, gold).
class CharacterSheet : public QWidget {
  Q_OBJECT
  // The status screen explains each icon on a click, so there they show a pointing hand.
  Q_PROPERTY(bool iconsClickable READ iconsClickable WRITE setIconsClickable)

 public:
  explicit CharacterSheet(QWidget* parent = nullptr);

  bool iconsClickable() const { return iconsClickable_; }
  void setIconsClickable(bool on);

  // The icon beside a combat ability (SwordPower .. KickPower) or an element (Fire .. Earth);
  // nullptr for any other slot.
  ui::PictureBox* icon(Slot figure) const;

  // Fills every figure: experience, the nine stats, the weapon (its tiers are refreshed in
  // record) and its attack power, 剣 盾 パンチ キック computed afresh and floored, the four
  // elements and the gold. Returns the weapon's name.
  QString fill(Record& record);

 private:
  void setText(const char* name, const QString& text);

  bool iconsClickable_ = false;
};

}  // namespace kaldren::character

#pragma once

#include <QWidget>

#include "core/record.h"

class QLabel;

namespace kaldren::character {

// The character block that six screens show: portrait, name, gender, level, HP and MP.
// Forms place it as one widget; its controls carry the same names on every screen.
class CharacterPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CharacterPanel(QWidget* parent = nullptr);

  // Fills every control from the record, right after the screen has read the save file.
  void fill(const Record& record);
  // Refreshes the current HP or MP figure after a change on an open screen.
  void showHP(int hp);
  void showMP(int mp);

 private:
  QLabel* label(const char* name) const;
};

// Fills the panel inside root (a screen's page); does nothing if root has none.
void fillCharacterPanel(QWidget* root, const Record& record);

}  // namespace kaldren::character

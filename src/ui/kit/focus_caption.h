#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace kaldren::ui {

// The name of the focused control, shown beside it in the tooltips' look while the player
// moves the focus by keys or a pad: tooltips show only under a resting mouse, and a picture
// without words would otherwise never say what it is to a keyboard or pad player. It goes as
// soon as the mouse is used, and never covers the control it names.
class FocusCaption : public QWidget {
 public:
  // scale: the window's scale now (the face and the gap grow with it).
  FocusCaption(QWidget* window, std::function<double()> scale);
  ~FocusCaption() override;

  // What the caption says for a control: its tooltip, or a picture's accessible name; empty
  // where namePrinted() holds.
  static QString nameOf(const QWidget* control);
  // Whether the screen already prints the control's name for it, so a caption would only
  // say it twice: a button's own text (the version box's radios and OK, the inn's 寝る), a
  // picture's words, drawn on it or printed under it (the title's five, the story screens'
  // 次へ, the staff screen's 戻る, the town's ステータス, 魔都へ, 保存して終了 and 出る, the
  // dungeon's two, the status screen's スキル), or a label on its page reading its name
  // just beside it (the town's 宿屋, 道具屋, 寺院, the status screen's 精神体, アイテム
  // and 戻る, the other pages' 戻る). The status screen's figures, the skill list's and
  // the battle's icons, the shop's potions print no name: they keep their caption.
  static bool namePrinted(const QWidget* control);

  // A key or a pad button came: captions show from now on, at once for the focus now.
  void keysInUse();
  // The mouse moved or pressed in the window: no caption until the next key or button.
  void mouseInUse();
  bool keysMode() const { return keys_; }
  QWidget* named() const { return target_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QWidget* focus);
  void place();

  QWidget* window_;
  std::function<double()> scale_;
  QPointer<QWidget> target_;
  QString text_;
  bool keys_ = false;
  QPoint lastMouse_{-1, -1};
};

}  // namespace kaldren::ui

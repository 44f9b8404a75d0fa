#pragma once

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/random.h"
#include "core/record.h"
#include "core/save_file.h"
#include "ui/shell/actions.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/screen_id.h"

namespace kaldren::ui {

class Screen;
class Settings;

// What a screen asks of the game around it: the random source, the message boxes, the
// settings, the save file's place, the way to other screens and out of the program, and the
// window it is shown in.
class ScreenHost {
 public:
  virtual ~ScreenHost() = default;
  virtual Random& random() = 0;
  virtual Dialogs& dialogs() = 0;
  virtual Settings& settings() = 0;
  virtual std::filesystem::path savePath() const = 0;
  // The sample character a player without a save file may start with, if there is one.
  virtual const std::optional<std::filesystem::path>& sampleCharacter() const = 0;
  // Opens a screen (fresh controls, its load step, then shown); closes one.
  virtual void open(ScreenId id) = 0;
  virtual void close(ScreenId id) = 0;
  // Ends the program at once; no save file is written.
  virtual void endProgram() = 0;

  // The widget screens are shown in, at what scale, and the call that shows one on top.
  virtual QWidget& stage() = 0;
  virtual double scale() const = 0;
  virtual void present(Screen& screen) = 0;
  // Whether pages of visits gone by wait to be deleted until the next page is drawn (the
  // game's ahead work), rather than going at once.
  virtual bool keepsOldPages() const = 0;
};

// One screen of the game, shown inside the game window. Every opening gets fresh controls
// from the screen's form (built then, or ahead while the player looked at another screen)
// and runs its load step; member variables of the
// subclass are the screen-level values that survive from one visit to the next within a run.
class Screen : public QWidget {
  Q_OBJECT

 public:
  Screen(ScreenHost& game, ScreenId id);
  ~Screen() override;

  ScreenId id() const { return id_; }
  // The widget that holds this visit's controls (nullptr while closed).
  QWidget* page() const { return page_; }
  // This screen's copy of the record as it stands (what the next write would store).
  const Record& heldRecord() const { return record; }
  // The page's size in its form, before any scaling.
  QSize designSize() const { return designSize_; }

  // Takes up fresh controls, runs the load step and shows the screen. Returns false when
  // the load step refused to open (a bad save file sends the player to the title).
  bool open();
  // Hides the screen and drops this visit's controls.
  void closeScreen();

  // Builds the next visit's page: made, scaled and styled in the language of the moment,
  // and hidden until open() takes it up. The game calls it ahead of time, while the player
  // looks at something else; open() calls it when none is ready. Returns false when one
  // was ready already.
  bool prepareNextPage();
  // Draws the next picture of the page built ahead at the window's scale of the moment, so
  // the next visit finds them drawn (the first at a new size included). False when there was
  // nothing left to draw, or no room left to keep it.
  bool drawNextPicturesAhead();
  // Deletes the pages of visits gone by (kept hidden until the new screen was drawn).
  void dropOldPages();

  // True when ending the program now would lose something the player did on this screen:
  // what the next write would store differs from what was last read or written.
  virtual bool hasUnsavedProgress() const;

  // An action asked for by a key or a pad button while this screen is on top; false when
  // the screen has no use for it (the window's own actions then have their turn). The
  // common ones: press the focused control, the way back, the focus to the next or previous
  // control or to the nearest one in a direction.
  virtual bool act(Action action);
  // A key that asks for no action.
  virtual void otherKey() {}
  // After a command on acted: when it went away (hidden, disabled), the control the player
  // needs next takes the focus after a key, and nothing does after a click.
  void settleFocus(QWidget* acted, bool byKey);

 protected:
  // Creates the form's controls on page, to become the screen's when takeUpForm() runs.
  virtual void buildForm(QWidget* page) = 0;
  // The form built last becomes the screen's own, and its handlers are connected.
  virtual void takeUpForm() = 0;
  // The load step; most screens read the save file here.
  virtual void Form_Load() {}
  // The control a keyboard player needs next (nullptr: none): the first of the screen's
  // wanted controls (focus_table) that takes the focus, else the one the focus goes to when
  // nobody chose (chooseFocus), else the first control that takes it.
  QWidget* neededFocus() const;
  // A control that goes back (戻る, キャンセル); Back presses the first one on show. A press
  // of one hands the focus back to the control whose press led here.
  void addWayBack(QWidget* control);
  // The control to choose when the screen opens again; closing notes the chosen one itself,
  // so only a screen that shuts its controls before it gives way (the title behind the
  // version box) needs to.
  void notePlaceLeft(const QWidget* control);
  // Presses a push button or a clickable picture, if it is on show and enabled.
  static bool pressControl(QWidget* control);
  // Controls that take the focus now (on show, enabled, in the Tab order), in Tab order.
  QList<QWidget*> focusableControls() const;
  // The record this screen's next write would store; a screen that keeps part of it in
  // screen variables until it leaves adds that part.
  virtual Record pendingRecord() const { return record; }

  // Reads the save file into CharacterData. On a missing or damaged file: a message naming
  // the problem, then the title screen; returns false and the caller stops its step.
  bool loadRecord();
  // For screens that go on from the saved dungeon position (the dungeon, a battle): a
  // position play cannot go on from is reported as a damaged save file at the slot's line,
  // and the player goes back to the title with the file untouched. Returns false then.
  bool checkDungeonPosition();
  // Writes the save file. On failure: a message, and false; the caller stays put.
  bool saveRecord();
  // Closes this screen and opens another.
  void switchTo(ScreenId next);
  // The usual way out: write the save file, then open next (or end the program). After a
  // failed write the player has seen why and stays on this screen to try again.
  void saveAndSwitchTo(ScreenId next);
  void saveAndEnd();

  template <class T>
  T* control(const char* name) const {
    return page_ ? page_->findChild<T*>(QString::fromUtf8(name)) : nullptr;
  }

  // The game around the screen.
  ScreenHost& game;
  // This screen's copy of the record (slots, name and noise columns).
  Record record;

 private:
  void dropPage();
  // The hidden page built for the next visit, if it is still good: made in the language of
  // the moment.
  bool nextPageUsable() const;

  // The control chosen as the screen opens: the place left at the last visit, else the
  // first wanted one; nullptr (nothing chosen) on a screen that wants none.
  QWidget* openingFocus() const;
  bool isWayBack(const QWidget* control) const;

  void moveFocus(bool forward);
  void moveFocusToward(Action direction);

  ScreenId id_;
  QWidget* page_ = nullptr;
  // Built ahead for the next visit (see prepareNextPage).
  QPointer<QWidget> nextPage_;
  QSize nextDesignSize_;
  QString nextLanguage_;
  // Pages of visits gone by, hidden, deleted once the new screen is drawn.
  std::vector<QPointer<QWidget>> oldPages_;
  std::vector<QPointer<QWidget>> waysBack_;
  // The object name of the control chosen when the screen last closed (not a way back):
  // the next visit opens with it chosen, so coming back finds the place left.
  QString placeLeft_;
  // The control whose press took it away (a place whose panel opened); a way back pressed
  // next returns the focus to it.
  QPointer<QWidget> returnTo_;
  // A way back was pressed since the focus was last settled.
  bool wentBack_ = false;
  QSize designSize_;
  bool loadFailed_ = false;
  // The line of the file each slot was last read from.
  SlotLines slotLines_{};
  // The slots as the save file holds them after this visit's last read or write, with what
  // the load step works out from them.
  Record saved_;
};

// A screen whose controls come from a Qt Designer form (class Form from uic).
template <class Form>
class FormScreen : public Screen {
 public:
  using Screen::Screen;

 protected:
  void buildForm(QWidget* page) override {
    built_ = std::make_unique<Form>();
    built_->setupUi(page);
  }
  void takeUpForm() override {
    ui = std::move(built_);
    connectHandlers();
  }
  // Connects the form's controls to the screen's handlers; runs at every opening.
  virtual void connectHandlers() = 0;

  std::unique_ptr<Form> ui;

 private:
  std::unique_ptr<Form> built_;
};

}  // namespace kaldren::ui

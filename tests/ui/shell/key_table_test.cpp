// The key table is the one source of what keys do: its entries are whole, its defaults
// never clash, a changed key is kept and a clash is refused, and the players' guide and the manual
// page show exactly the table (KALDREN_UPDATE_DOCS=1 rewrites them from it).
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <set>

#include "ui/kit/settings.h"
#include "ui/shell/actions.h"

namespace kaldren::ui {
namespace {

TEST(KeyTable, EveryActionOnceWithDefaultKeysThatDoNotClash) {
  const KeyMap map = KeyMap::defaults();
  QSet<QString> ids;
  std::set<Action> actions;
  ASSERT_EQ(actionTable().size(), kActionCount);
  for (const ActionInfo& info : actionTable()) {
    EXPECT_TRUE(actions.insert(info.action).second) << info.id;
    EXPECT_EQ(actionInfo(info.action).id, info.id);
    EXPECT_FALSE(ids.contains(QString::fromUtf8(info.id))) << info.id;
    ids.insert(QString::fromUtf8(info.id));
    ASSERT_FALSE(map.keys(info.action).isEmpty()) << info.id;
    for (QKeyCombination key : map.keys(info.action))
      EXPECT_EQ(map.actionFor(key), info.action) << info.id << " " << keyText(key).toStdString();
  }
  // The same key from the keypad, and Shift+Tab however the platform spells it.
  EXPECT_EQ(map.actionFor(QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)), Action::Press);
  EXPECT_EQ(map.actionFor(QKeyCombination(Qt::NoModifier, Qt::Key_Backtab)), Action::FocusPrevious);
  EXPECT_EQ(map.actionFor(QKeyCombination(Qt::AltModifier, Qt::Key_Return)), Action::FullScreen);
  EXPECT_FALSE(map.actionFor(QKeyCombination(Qt::NoModifier, Qt::Key_A)));
}

TEST(KeyTable, AChangedKeyIsKeptAndAClashIsRefused) {
  QTemporaryDir folder;
  Settings settings(folder.filePath(QStringLiteral("settings.ini")));
  KeyMap map = KeyMap::defaults();
  const QKeyCombination f = QKeyCombination(Qt::NoModifier, Qt::Key_F);
  EXPECT_TRUE(map.bind(Action::FullScreen, f));
  // Escape already goes back: refused, and the map is as it was.
  EXPECT_EQ(map.conflictFor(Action::Screenshot, QKeyCombination(Qt::Key_Escape)), Action::Back);
  EXPECT_FALSE(map.bind(Action::Screenshot, QKeyCombination(Qt::Key_Escape)));
  EXPECT_EQ(map.actionFor(QKeyCombination(Qt::Key_Escape)), Action::Back);
  map.toSettings(settings);

  const KeyMap again = KeyMap::fromSettings(Settings(settings.fileName()));
  EXPECT_EQ(again.keys(Action::FullScreen), QList<QKeyCombination>{f});
  EXPECT_FALSE(again.actionFor(QKeyCombination(Qt::Key_F11)));
  EXPECT_EQ(again.keys(Action::Back), KeyMap::defaults().keys(Action::Back));
}

// Changes that move a key from one action's defaults to another come back after a restart,
// whichever of the two the table lists first: a swap, and a key taken from an action that
// was given another one first. Keys no action can have are refused, and a settings file
// that names one (from an older version, or edited) leaves the action its defaults.
TEST(KeyTable, KeysMovedBetweenActionsAndReservedKeysAcrossARestart) {
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return QKeyCombination(m, k);
  };
  const QKeyCombination escape = key(Qt::Key_Escape), f12 = key(Qt::Key_F12);
  QTemporaryDir folder;
  Settings settings(folder.filePath(QStringLiteral("settings.ini")));
  KeyMap map = KeyMap::defaults();
  // Back and Screenshot swap Escape and F12 (through a free key, as the key list allows).
  ASSERT_TRUE(map.bind(Action::Screenshot, key(Qt::Key_S)));
  ASSERT_TRUE(map.bind(Action::Back, f12));
  ASSERT_TRUE(map.bind(Action::Screenshot, escape));
  // FullScreen moves to F2, and KeyList takes its old F11.
  ASSERT_TRUE(map.bind(Action::FullScreen, key(Qt::Key_F2)));
  ASSERT_TRUE(map.bind(Action::KeyList, key(Qt::Key_F11)));
  map.toSettings(settings);

  const KeyMap again = KeyMap::fromSettings(Settings(settings.fileName()));
  EXPECT_EQ(again.actionFor(escape), Action::Screenshot);
  EXPECT_EQ(again.actionFor(f12), Action::Back);
  EXPECT_EQ(again.actionFor(key(Qt::Key_F11)), Action::KeyList);
  EXPECT_EQ(again.actionFor(key(Qt::Key_F2)), Action::FullScreen);
  EXPECT_FALSE(again.actionFor(key(Qt::Key_F1)));
  EXPECT_EQ(again.keys(Action::Press), KeyMap::defaults().keys(Action::Press));

  for (Qt::Key reserved :
       {Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock, Qt::Key_Super_L, Qt::Key_Super_R}) {
    KeyMap fresh = KeyMap::defaults();
    EXPECT_FALSE(fresh.bind(Action::Press, key(reserved))) << reserved;
    EXPECT_EQ(fresh.keys(Action::Press), KeyMap::defaults().keys(Action::Press));
  }
  settings.setKeys({{QStringLiteral("press"), QStringLiteral("CapsLock")},
                    {QStringLiteral("back"), QStringLiteral("Return")}},
                   {});
  const KeyMap edited = KeyMap::fromSettings(settings);
  EXPECT_EQ(edited.keys(Action::Press), KeyMap::defaults().keys(Action::Press));
  // Return stays Press's: Back, whose only key would clash, keeps Escape.
  EXPECT_EQ(edited.keys(Action::Back), QList<QKeyCombination>{escape});
}

TEST(KeyTable, PadButtonsAreOneActionEachAndASwapIsReadBack) {
  const KeyMap standard = KeyMap::defaults();
  std::set<PadButton> used;
  for (const ActionInfo& info : actionTable()) {
    if (const auto button = standard.pad(info.action)) {
      EXPECT_FALSE(used.count(*button)) << info.id;
      used.insert(*button);
      EXPECT_EQ(standard.actionFor(*button), info.action) << info.id;
    }
  }
  const std::pair<Action, PadButton> expected[] = {
      {Action::Press, PadButton::A},
      {Action::Back, PadButton::B},
      {Action::Left, PadButton::DpadLeft},
      {Action::Down, PadButton::DpadDown},
      {Action::KeyList, PadButton::Start},
      {Action::PreviousTechnique, PadButton::LeftShoulder},
      {Action::NextTechnique, PadButton::RightShoulder},
  };
  for (const auto& [action, button] : expected)
    EXPECT_EQ(standard.pad(action), button) << actionInfo(action).id;

  QTemporaryDir folder;
  Settings settings(folder.filePath(QStringLiteral("settings.ini")));
  // A and B change places: refused while the other still holds the button, then kept.
  KeyMap map = standard;
  EXPECT_EQ(map.conflictFor(Action::Press, PadButton::B), Action::Back);
  EXPECT_FALSE(map.bind(Action::Press, PadButton::B));
  EXPECT_TRUE(map.bind(Action::Back, PadButton::Guide));
  EXPECT_TRUE(map.bind(Action::Press, PadButton::B));
  EXPECT_TRUE(map.bind(Action::Back, PadButton::A));
  map.toSettings(settings);
  const KeyMap again = KeyMap::fromSettings(Settings(settings.fileName()));
  EXPECT_EQ(again.actionFor(PadButton::B), Action::Press);
  EXPECT_EQ(again.actionFor(PadButton::A), Action::Back);
  EXPECT_FALSE(again.actionFor(PadButton::Guide));
  EXPECT_EQ(again.pad(Action::KeyList), PadButton::Start);
}

// A button keeps its place on every pad; its print differs by maker.
TEST(KeyTable, PadButtonsAsEachMakerPrintsThem) {
  struct Case {
    PadButton button;
    const char* xbox;
    const char* playStation;
    const char* nintendo;
  };
  const Case cases[] = {
      {PadButton::A, "A", "✕", "B"},
      {PadButton::B, "B", "○", "A"},
      {PadButton::X, "X", "□", "Y"},
      {PadButton::Y, "Y", "△", "X"},
      {PadButton::Start, "Start", "Options", "+"},
      {PadButton::LeftShoulder, "LB", "L1", "L"},
      {PadButton::DpadUp, "D-pad ↑", "D-pad ↑", "D-pad ↑"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(padText(c.button, PadStyle::Xbox).toStdString(), c.xbox);
    EXPECT_EQ(padText(c.button, PadStyle::PlayStation).toStdString(), c.playStation);
    EXPECT_EQ(padText(c.button, PadStyle::Nintendo).toStdString(), c.nintendo);
  }
}

// The block between the markers in a document, or a null text when the markers are missing.
QString between(const QString& text, const QString& begin, const QString& end) {
  const qsizetype from = text.indexOf(begin);
  const qsizetype to = text.indexOf(end);
  if (from < 0 || to < from)
    return {};
  return text.mid(from + begin.size(), to - from - begin.size());
}

TEST(KeyTable, ReadmeAndManualPageShowTheTable) {
  struct Document {
    const char* path;
    QString begin, end, block;
  };
  const Document documents[] = {
      {"/docs/playing.md", QStringLiteral("<!-- keys: written from the key table -->\n"),
       QStringLiteral("<!-- end of keys -->"), keyListMarkdown()},
      {"/packaging/kaldren.6.in", QStringLiteral(".\\\" keys: written from the key table\n"),
       QStringLiteral(".\\\" end of keys"), keyListManPage()},
  };
  for (const Document& document : documents) {
    QFile file(QStringLiteral(KALDREN_SOURCE_DIR) + QString::fromUtf8(document.path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << document.path;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString shown = between(text, document.begin, document.end);
    ASSERT_FALSE(shown.isNull()) << document.path << " has no key block";
    if (shown != document.block && qEnvironmentVariableIsSet("KALDREN_UPDATE_DOCS")) {
      text.replace(text.indexOf(document.begin) + document.begin.size(), shown.size(),
                   document.block);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(text.toUtf8());
      continue;
    }
    EXPECT_EQ(shown.toStdString(), document.block.toStdString())
        << document.path << ": run the tests with KALDREN_UPDATE_DOCS=1 to rewrite it";
  }
}

}  // namespace
}  // namespace kaldren::ui

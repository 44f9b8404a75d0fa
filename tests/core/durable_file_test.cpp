// A new file (the F12 pictures) is made whole under a name nothing has, or not at all; the
// settings file's write goes through the same durable layer as the save's.
#include "core/durable_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QLabel>
#include <algorithm>
#include <filesystem>

#include "support/test_folder.h"
#include "ui/shell/screenshot_key.h"

namespace kaldren {
namespace {

namespace fs = std::filesystem;
using test_support::readBytes;
using test_support::TempFolder;
using test_support::writeBytes;

std::vector<std::string> names(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder))
    found.push_back(entry.path().filename().string());
  std::sort(found.begin(), found.end());
  return found;
}

TEST(DurableFile, ANewFileNeverTakesTheNameOfWhatIsThere) {
  for (const bool unnamedFiles : {true, false}) {
    SCOPED_TRACE(unnamedFiles ? "unnamed files" : "named temporary files");
    setTempFilesForTesting(nullptr, unnamedFiles);
    TempFolder folder;
    const fs::path taken = folder.path() / "taken";
    const fs::path dangling = folder.path() / "dangling";
    writeBytes(taken, "the player's");
    fs::create_symlink(folder.path() / "nowhere", dangling);
    for (const fs::path& path : {taken, dangling}) {
      const FileError error = createFile(path, "picture", "new bytes", 0644);
      EXPECT_TRUE(error.taken) << path;
      EXPECT_TRUE(error) << path;
    }
    EXPECT_EQ(readBytes(taken), "the player's");
    EXPECT_FALSE(fs::exists(folder.path() / "nowhere"));

    // A free name gets the bytes, the umask's say on the mode, and nothing beside it.
    const mode_t mask = ::umask(022);
    EXPECT_FALSE(createFile(folder.path() / "new", "picture", "new bytes", 0666));
    ::umask(mask);
    EXPECT_EQ(readBytes(folder.path() / "new"), "new bytes");
    EXPECT_EQ(fs::status(folder.path() / "new").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"dangling", "new", "taken"}));
  }
  setTempFilesForTesting(nullptr);
}

TEST(DurableFile, TheScreenshotKeyNeverReplacesAPicture) {
  TempFolder folder;
  const QString pictures = QString::fromStdString((folder.path() / "pictures").string());
  QLabel window(QStringLiteral("KALDREN"));
  window.resize(64, 48);
  const QString first = ui::saveScreenshot(&window, pictures);
  const QString second = ui::saveScreenshot(&window, pictures);
  ASSERT_FALSE(first.isEmpty());
  ASSERT_FALSE(second.isEmpty());
  EXPECT_NE(first, second);
  EXPECT_EQ(QImage(second).size(), QSize(64, 48));
  EXPECT_EQ(names(folder.path() / "pictures").size(), 2u);  // and no temporary file beside them
  // A folder that cannot be written says so (an empty path) and makes nothing.
  fs::permissions(folder.path() / "pictures", fs::perms::owner_read | fs::perms::owner_exec);
  if (::access((folder.path() / "pictures").c_str(), W_OK) != 0) {
    EXPECT_TRUE(ui::saveScreenshot(&window, pictures).isEmpty());
    EXPECT_EQ(names(folder.path() / "pictures").size(), 2u);
  }
  fs::permissions(folder.path() / "pictures", fs::perms::owner_all);
}

}  // namespace
}  // namespace kaldren

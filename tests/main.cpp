#include <gtest/gtest.h>

#include <QApplication>

#include "ui/kit/pictures.h"
#include "ui/shell/application.h"

namespace {

// The catalogue's list of missing pictures lives for the whole process; each test starts
// with it empty, so its check does not depend on which tests ran before it.
class ClearMissingPictures : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& /*test*/) override {
    kaldren::ui::clearMissingPictureRequests();
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Tests run without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  kaldren::ui::setUpApplication();
  ::testing::UnitTest::GetInstance()->listeners().Append(new ClearMissingPictures);
  return RUN_ALL_TESTS();
}

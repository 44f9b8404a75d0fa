#include "support/write_block.h"

#include <stdexcept>

namespace kaldren::test_support {

WriteBlock::WriteBlock(const TempFolder& folder)
    : saveFile_(folder.saveFile()),
      blocker_(folder.path() / "qz_data.tmp"),
      before_(readBytes(saveFile_)) {
  if (!std::filesystem::create_directory(blocker_))
    throw std::runtime_error("cannot block writes: " + blocker_.string());
}

WriteBlock::~WriteBlock() {
  lift();
}

void WriteBlock::lift() {
  std::filesystem::remove(blocker_);
}

QString WriteBlock::message() const {
  return QString::fromStdString("保存データ（" + saveFile_.string() +
                                "）を書き込めませんでした。ディスクの空きと書き込み権限を"
                                "確かめてください。");
}

bool WriteBlock::fileUnchanged() const {
  return readBytes(saveFile_) == before_;
}

}  // namespace kaldren::test_support

/*
 * Blocks file writes for the whole process by lowering the soft RLIMIT_FSIZE to 0, and remembers
 * the earlier limits so lift can put them back. The destructor lifts as well. fileUnchanged
 * compares the save file against its bytes from before the block was set.
 */
#include "support/write_block.h"

#include <stdexcept>

namespace kaldren::test_support {

WriteBlock::WriteBlock(const TempFolder& folder)
    : saveFile_(folder.saveFile()), before_(readBytes(saveFile_)) {
  if (::getrlimit(RLIMIT_FSIZE, &previous_) != 0)
    throw std::runtime_error("cannot block writes");
  rlimit none = previous_;
  // Only the soft limit drops, and the hard limit stays. That keeps the later raise back to the
  // old value possible.
  none.rlim_cur = 0;
  if (::setrlimit(RLIMIT_FSIZE, &none) != 0)
    throw std::runtime_error("cannot block writes");
  active_ = true;
}

WriteBlock::~WriteBlock() {
  lift();
}

void WriteBlock::lift() {
  // active_ makes lift restore the limits once, so an explicit lift followed by the destructor
  // does not set them twice.
  if (active_)
    ::setrlimit(RLIMIT_FSIZE, &previous_);
  active_ = false;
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

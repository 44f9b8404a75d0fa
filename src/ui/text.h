#pragma once

#include <QString>
#include <string_view>

namespace kaldren::ui {

// Rules speak UTF-8 (std::string and string constants); controls show QString.
inline QString fromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace kaldren::ui

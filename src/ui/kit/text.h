#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace kaldren::ui {

// Rules speak UTF-8 (std::string and string constants); controls show QString.
inline QString fromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A name from the rules' tables (monster, skill, item, place ...) in the chosen language; the
// tables keep the Japanese name, which also finds the pictures.
inline QString translatedName(const char* context, const std::string& name) {
  return QCoreApplication::translate(context, name.c_str());
}

}  // namespace kaldren::ui

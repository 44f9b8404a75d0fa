#pragma once

namespace kaldren::ui {

// The icon the windows show, compiled in from assets/icon/kaldren.svg.
inline constexpr const char* kWindowIcon = ":/pictures/kaldren.svg";
// The installed desktop entry (kaldren.desktop), which the desktop matches windows to.
inline constexpr const char* kDesktopFileName = "kaldren";

}  // namespace kaldren::ui

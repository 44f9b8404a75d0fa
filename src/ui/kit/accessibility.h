#pragma once

namespace kaldren::ui {

// How a screen reader sees the game's own controls: a picture that can be clicked is a
// button (named by its tooltip, pressed by the reader's default action); one that cannot is
// a picture. Installed once, before the first window.
void installAccessibility();

}  // namespace kaldren::ui

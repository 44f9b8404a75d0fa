#pragma once

#include "ui/kit/language.h"

namespace kaldren::test_support {

// Puts the language back as it was when the guard goes, however the test ends (a failed
// ASSERT leaves the test early): the next test in the process starts in its own language.
class LanguageGuard {
 public:
  LanguageGuard() : before_(ui::currentLanguage()) {}
  ~LanguageGuard() { ui::applyLanguage(before_); }
  LanguageGuard(const LanguageGuard&) = delete;
  LanguageGuard& operator=(const LanguageGuard&) = delete;

 private:
  ui::Language before_;
};

}  // namespace kaldren::test_support

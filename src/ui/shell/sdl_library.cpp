/*
 * Opens SDL's shared library once, on first use, and gives its handle, why it failed, and the
 * functions looked up in it.
 */
#include "ui/shell/sdl_library.h"

#include <dlfcn.h>

#include <string>

namespace kaldren::ui {
namespace {

struct Library {
  void* handle = nullptr;
  std::string error;
};

const Library& library() {
  // A function-local static: the first caller opens the library, and later callers on any thread
  // share that outcome, a failure included, never retried.
  static const Library loaded = [] {
    Library l;
    l.handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!l.handle) {
      const char* why = dlerror();
      l.error = why ? why : "libSDL2-2.0.so.0 not found";
    }
    return l;
  }();
  return loaded;
}

}  // namespace

void* sdlLibrary() {
  return library().handle;
}

const char* sdlLoadError() {
  return library().error.c_str();
}

void* sdlSymbol(const char* name) {
  return sdlLibrary() ? dlsym(sdlLibrary(), name) : nullptr;
}

}  // namespace kaldren::ui

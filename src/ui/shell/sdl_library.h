#pragma once

#include <SDL.h>

namespace kaldren::ui {

// SDL is loaded when it is first wanted (the pads looked for, the sound started), not with
// the program: its library brings some thirty others (sound servers, Wayland, codecs) that
// would slow every start of a game that never sees a pad. It is opened once, from the
// library the package depends on, and stays loaded for the program's life.
// Null when it cannot be loaded; sdlLoadError() then says why.
void* sdlLibrary();
const char* sdlLoadError();

// SDL's function of that name ("SDL_InitSubSystem"), or null.
void* sdlSymbol(const char* name);

}  // namespace kaldren::ui

// A table of the SDL functions a part of the game uses, from a list such as
//   #define PAD_FUNCTIONS(F) F(InitSubSystem) F(QuitSubSystem)
//   KALDREN_SDL_API(PadSdl, PAD_FUNCTIONS)
// which gives a struct with one pointer per function and `loaded`, true when all were found.
// Making one loads SDL; keep it in a function's static.
#define KALDREN_SDL_POINTER(name) decltype(&SDL_##name) name = nullptr;
#define KALDREN_SDL_FIND(name)                                                     \
  name = reinterpret_cast<decltype(name)>(::kaldren::ui::sdlSymbol("SDL_" #name)); \
  loaded = loaded && name != nullptr;
#define KALDREN_SDL_API(Type, FUNCTIONS)               \
  struct Type {                                        \
    FUNCTIONS(KALDREN_SDL_POINTER)                     \
    bool loaded = false;                               \
    Type() {                                           \
      loaded = ::kaldren::ui::sdlLibrary() != nullptr; \
      FUNCTIONS(KALDREN_SDL_FIND)                      \
    }                                                  \
  };

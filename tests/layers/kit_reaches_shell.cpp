// Must not compile: the kit knows no game, and the build keeps the shell off its include
// path. The ctest Layers.KitCannotIncludeTheShell builds this against the kit and expects the
// compiler to find no such header.
#include "ui/shell/screen.h"

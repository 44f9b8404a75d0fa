/*
 * Empties the kit's run-wide caches of drawn pictures, missing-picture requests and scaled fonts
 * in one call.
 */
#include "ui/kit/caches.h"

#include "ui/kit/pictures.h"
#include "ui/kit/scaling.h"

namespace kaldren::ui {

void forgetKitCaches() {
  forgetDrawnPictures();
  clearMissingPictureRequests();
  forgetScaledFonts();
}

}  // namespace kaldren::ui

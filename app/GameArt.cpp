#include "app/GameArt.h"

#include "content/art/ArtCatalog.h"
#include "platform/Log.h"

namespace cardova::app {

GameArt::GameArt() {
    if (!fonts_.available())
        platform::Log::error("fonts: DejaVu Sans not found in ", fonts_.directory().string(),
                             " (install fonts-dejavu-core or set CARDOVA_FONT_DIR); labels stay blank");
    content::art::addGameArt(pictures_, fonts_);
}

}  // namespace cardova::app

#include "app/GameArt.h"

#include "content/art/ArtCatalog.h"

namespace cardova::app {

GameArt::GameArt() {
    fonts_.available();  // says so on the log at once when the fonts are missing
    content::art::addGameArt(pictures_, fonts_);
}

}  // namespace cardova::app

#pragma once
#include "platform/render/FontCache.h"
#include "platform/render/PictureBook.h"

namespace cardova::content::art {

// Puts every picture id the scenes use into the book, each painted from code.
// The book's painters keep using `fonts`, which must outlive it.
void addGameArt(platform::render::PictureBook& book, platform::render::FontCache& fonts);

}  // namespace cardova::content::art

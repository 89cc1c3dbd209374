#pragma once
#include <SDL.h>

namespace platform::render {

// The pixel order generated pictures are painted in. The output's own order
// spares reordering every pixel each time a picture is copied onto it: the
// browser's canvas takes R, G, B, A bytes (ABGR8888), a window ARGB8888.
// Chosen once, before anything is painted; ARGB8888 until then.
void setPictureFormat(Uint32 format);
Uint32 pictureFormat();

}  // namespace platform::render

#pragma once

#include "engine/render/bitmap.h"

#include <SDL.h>

#include <memory>

namespace cinnabar {

// Private to the engine files that wrap SDL.

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Takes over what SDL returned; throws SDL's reason when that is null.
Surface Adopt(SDL_Surface* surface);
/// A view of the bitmap's own pixels.
Surface SurfaceOver(const Bitmap& bitmap);
Bitmap ToBitmap(const Surface& surface);

}  // namespace cinnabar

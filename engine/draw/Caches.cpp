/*
 * Clears four caches in one call; labels keep their bitmap fonts alive through shared pointers of
 * their own.
 */
#include "engine/draw/Caches.h"

#include "engine/draw/BitmapFont.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture.h"
#include "engine/draw/Typeface.h"

namespace engine {

void clearDrawingCaches() {
    SpriteFrameCache::clear();
    TextureCache::clear();
    BitmapFont::clearCache();
    Typeface::clearCache();
}

}  // namespace engine

/*
 * Reads path once, in Awake, so path must be set before the element wakes.
 */
#include "app/views/texture_binder.h"

#include "content/assets/asset_manager.h"
#include "platform/scene/game_object.h"

void TextureBinder::Awake() {
  rImg = gameObject().GetOrAddComponent<platform::RawImage>();
  rImg->texture = AssetManager::Instance().LoadTexture(path);
}

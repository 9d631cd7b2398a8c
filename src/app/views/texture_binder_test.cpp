/*
 * Checks that the binder finds or adds a raw image and puts the named texture on it as its element
 * enters the scene. The fixture registers one embedded sprite, which serves as the asset that
 * exists. The cases cross a known or unknown name with an element that has or lacks an image.
 */
#include "app/views/texture_binder.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/assets/asset_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

class TextureBinderTest : public ::testing::Test {
 protected:
  TextureBinderTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    AssetManager::Instance().AddEmbeddedSprite("bg_world_default");
  }
  // The asset manager is shared by the whole process, so a fresh one replaces it to keep the
  // sprite out of later tests.
  ~TextureBinderTest() override { AssetManager::Instance() = AssetManager(); }

  // Builds the element as a template does (detached, fields set) and brings it into the scene.
  TextureBinder* Bind(const std::string& path, bool withImage) {
    auto tree = std::make_unique<platform::GameObject>("Bg");
    // The red tint marks this image, so the test can tell that the binder kept it.
    if (withImage) tree->AddComponent<platform::RawImage>()->color = {1, 0, 0, 1};
    auto* binder = tree->AddComponent<TextureBinder>();
    binder->path = path;
    runtime_.scene().root().Adopt(std::move(tree));
    return binder;
  }

  platform::Runtime runtime_;
};

TEST_F(TextureBinderTest, ShowsTheNamedTextureOnTheElementsRawImage) {
  struct Case {
    const char* path;
    bool withImage;
    bool shown;
  };
  const Case cases[] = {{"bg_world_default", false, true},
                        {"bg_world_default", true, true},
                        {"bg_missing", true, false},
                        {"", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    TextureBinder* binder = Bind(c.path, c.withImage);
    ASSERT_NE(binder->rImg, nullptr);
    EXPECT_EQ(binder->gameObject().GetComponent<platform::RawImage>(), binder->rImg) << "one raw image";
    if (c.withImage) {
      EXPECT_EQ(binder->rImg->color, (platform::Color{1, 0, 0, 1}));
    }
    ASSERT_EQ(binder->rImg->texture != nullptr, c.shown);
    if (c.shown) {
      EXPECT_EQ(binder->rImg->texture->name, c.path);
    }
  }
}

}  // namespace

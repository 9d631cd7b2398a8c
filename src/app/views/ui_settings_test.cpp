/*
 * Checks how atlases registered with AssetManager are appended to the list in UISettings and taken
 * off again. The fixture seeds three atlases, a test may embed more in the AssetManager singleton,
 * and the names in list order are then compared. Both the contents and the order matter, because
 * the list is also read by index.
 */
#include "app/views/ui_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/assets/asset_manager.h"

namespace {

using Atlas = std::shared_ptr<platform::SpriteAtlas>;

class UISettingsTest : public ::testing::Test {
 protected:
  UISettingsTest() {
    for (const char* name : {"Common", "Rare", "Widget"})
      settings_.spriteAtlas.push_back(std::make_shared<platform::SpriteAtlas>(name));
  }
  // The singleton is shared by every test in the process, so an atlas embedded by one test would
  // still be there for the next one's load.
  ~UISettingsTest() override { AssetManager::Instance() = AssetManager(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Atlas& a : settings_.spriteAtlas) out.push_back(a->name());
    return out;
  }
  UISettings settings_;
};

TEST_F(UISettingsTest, RemovingBeforeAnyLoadDoesNothing) {
  settings_.RemoveAdditionalAtlas();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Common", "Rare", "Widget"}));
}

TEST_F(UISettingsTest, TheBindersAtlasesFollowTheTemplatesOwnAndGoAgain) {
  AssetManager::Instance().AddEmbeddedAtlas(std::make_shared<platform::SpriteAtlas>("PhotoCard"));
  AssetManager::Instance().AddEmbeddedAtlas(std::make_shared<platform::SpriteAtlas>("Event"));
  settings_.LoadAdditionalAtlas();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Common", "Rare", "Widget", "PhotoCard", "Event"}));
  // eIndex serves directly as a list position. Common, Rare and Widget take 0 to 2, so PhotoCard
  // must land at 3, which holds only if it is embedded before Event.
  EXPECT_EQ(settings_.spriteAtlas[static_cast<int>(UISettings::eIndex::PhotoCard)]->name(), "PhotoCard");
  ASSERT_EQ(settings_.additionalAtlas.size(), 2u);
  settings_.RemoveAdditionalAtlas();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Common", "Rare", "Widget"}));
}

TEST_F(UISettingsTest, WithoutABinderNothingIsAdded) {
  settings_.LoadAdditionalAtlas();
  EXPECT_TRUE(settings_.additionalAtlas.empty());
  settings_.RemoveAdditionalAtlas();
  EXPECT_EQ(Names().size(), 3u);
}

}  // namespace

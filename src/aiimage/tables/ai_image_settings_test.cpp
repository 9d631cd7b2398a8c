/*
 * Parses a small settings document and checks the lookups by prefixed, plain and unknown names,
 * then checks that a document of the wrong shape gives an error and no settings.
 */
#include "aiimage/tables/ai_image_settings.h"

#include <gtest/gtest.h>

#include "platform/log/debug.h"

namespace {

// The third colour is a word and not an HTML colour, so that entry must be dropped while the other
// two survive.
constexpr const char* kSettings = R"({
  "colorInfos": [{"colorName": "흰색", "color": "#FFFFFF"}, {"colorName": "갈색", "color": "#8B4513"},
                 {"colorName": "깨진", "color": "갈색"}],
  "spriteInfos": [{"nameKey": "안경", "spriteName": "ai_glasses"}]
})";

TEST(AIimageSettingsTest, SwatchesAreFoundByTheColourNameWithoutItsPrefix) {
  Debug::Capture log;
  std::optional<AIimageSettings> settings = AIimageSettings::Parse(kSettings);
  ASSERT_TRUE(settings);
  EXPECT_TRUE(log.ContainsError("colour of 깨진 cannot be read"));
  ASSERT_EQ(settings->colorInfos.size(), 2u);

  struct Case {
    const char* value;
    const char* found;  // nullptr: no swatch
  };
  // "머리색-" leaves an empty name that no entry has, "피부색-" is not a known prefix and so stays part
  // of the name, and "깨진" was dropped while parsing.
  const Case cases[] = {
      {"머리색-갈색", "갈색"}, {"눈동자색-흰색", "흰색"}, {"옷색-갈색", "갈색"}, {"갈색", "갈색"},
      {"머리색-", nullptr},    {"피부색-갈색", nullptr},  {"깨진", nullptr},
  };
  for (const Case& c : cases) {
    const AIimageSettings::ColorInfo* info = settings->FindColor(c.value);
    if (!c.found) {
      EXPECT_EQ(info, nullptr) << c.value;
      continue;
    }
    ASSERT_NE(info, nullptr) << c.value;
    EXPECT_EQ(info->colorName, c.found) << c.value;
  }
  EXPECT_EQ(settings->FindColor("옷색-흰색")->color, platform::Color::White());
  ASSERT_NE(settings->FindSprite("안경"), nullptr);
  EXPECT_EQ(settings->FindSprite("안경")->spriteName, "ai_glasses");
  // A colour prefix is not stripped for pictures, so this must miss although "안경" exists.
  EXPECT_EQ(settings->FindSprite("머리색-안경"), nullptr);
}

TEST(AIimageSettingsTest, AnUnreadableDocumentIsLoggedAndGivesNothing) {
  Debug::Capture log;
  EXPECT_FALSE(AIimageSettings::Parse(R"({"colorInfos": 3})"));
  EXPECT_TRUE(log.ContainsError("AIimageSettings cannot be read"));
}

}  // namespace

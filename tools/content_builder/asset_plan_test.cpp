/*
 * Feeds small JSON texts to the plan reader and checks what comes out: order and kinds for good
 * lists, the exact message or just the exception for bad ones. The inputs are written inline and
 * nothing is opened, so the source paths in them need not exist.
 */
#include "content_builder/asset_plan.h"

#include <gtest/gtest.h>

#include "content_builder/content_error.h"

namespace content {
namespace {

// The second bundle holds the four kinds other than text, in a fixed order, so the checks by index
// cover both the order and the mapping from name to kind.
TEST(AssetPlanTest, ReadsBundlesAndAssetsInTheirOrder) {
  const auto bundles = AssetPlan::ReadBundles(R"([
    {"bundle": "texts", "assets": [{"name": "Strings-ko", "kind": "text", "source": "texts/Strings-ko.tsv"}]},
    {"bundle": "views", "assets": [{"name": "UI_Page_Main", "kind": "template"},
                                   {"name": "img_logo", "kind": "texture", "source": "images/logo.png"},
                                   {"name": "ui_data", "kind": "table", "source": "tables/ui_data.tsv"},
                                   {"name": "notes", "kind": "bytes", "source": "misc/notes.bin"}]}
  ])",
                                              "bundles.json");
  ASSERT_EQ(bundles.size(), 2u);
  EXPECT_EQ(bundles[0].name, "texts");
  ASSERT_EQ(bundles[1].assets.size(), 4u);
  EXPECT_EQ(bundles[1].assets[0].name, "UI_Page_Main");
  EXPECT_EQ(bundles[1].assets[0].kind, AssetSource::Kind::Template);
  // A template comes back with an empty source, since its entry may not name one.
  EXPECT_EQ(bundles[1].assets[0].source, "");
  EXPECT_EQ(bundles[1].assets[1].kind, AssetSource::Kind::Texture);
  EXPECT_EQ(bundles[1].assets[2].kind, AssetSource::Kind::Table);
  EXPECT_EQ(bundles[1].assets[3].kind, AssetSource::Kind::Bytes);
  EXPECT_EQ(bundles[1].assets[3].source, "misc/notes.bin");
}

TEST(AssetPlanTest, RefusesPlansThatCouldNotBeStoredOrLookedUp) {
  // The part of a valid entry after its name. The cases built with it are therefore wrong only in
  // the name, empty or used twice.
  const std::string text = R"("kind": "text", "source": "t.tsv")";
  // The whole message is compared, so each case also fixes how much of the path, from file to
  // bundle to asset, is put in front of it.
  struct Case {
    std::string json;
    std::string message;
  } cases[] = {
      {"[", "bundles.json: not JSON"},
      {"{}", "bundles.json: not a JSON array"},
      {R"([{"assets": []}])", "bundles.json: \"bundle\" is missing or not a text"},
      {R"([{"bundle": "a"}])", "bundles.json: bundle \"a\": \"assets\" is missing or not a list"},
      {R"([{"bundle": "a", "assets": []}, {"bundle": "a", "assets": []}])",
       "bundles.json: bundle \"a\": the bundle is listed twice"},
      {R"([{"bundle": "a", "assets": [{"name": "x", )" + text + R"(}]}, {"bundle": "b", "assets": [{"name": "x", )" +
           text + "}]}]",
       "bundles.json: bundle \"b\": asset \"x\" is already in a bundle"},
      {R"([{"bundle": "a", "assets": [{"name": "x", "kind": "video", "source": "v.mp4"}]}])",
       "bundles.json: bundle \"a\": asset \"x\": unknown kind \"video\""},
      {R"([{"bundle": "a", "assets": [{"name": "x", "kind": "text"}]}])",
       "bundles.json: bundle \"a\": asset \"x\": \"source\" is missing or not a text"},
      {R"([{"bundle": "a", "assets": [{"name": "x", "kind": "template", "source": "x"}]}])",
       "bundles.json: bundle \"a\": asset \"x\": a template has no source"},
      {R"([{"bundle": "a", "assets": [{"name": "", )" + text + "}]}]",
       "bundles.json: bundle \"a\": asset \"\": the name is not usable"},
  };
  for (const Case& c : cases) {
    try {
      AssetPlan::ReadBundles(c.json, "bundles.json");
      // Reached only if the call did not throw; without it an accepted bad plan would pass
      // unnoticed.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const ContentError& error) {
      // One side is a std::string, so the characters are compared and not the pointers.
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST(AssetPlanTest, RefusesNamesAndPathsThatLeaveTheirFolder) {
  // The four backslashes in the source are two in the JSON text and one in the parsed name. The
  // Korean name is refused here although an asset may have one, because bundle names are limited
  // to ASCII letters, digits and three signs.
  for (const char* bundle : {"", "../up", "a/b", "a\\\\b", ".hidden", "한글", "a b"}) {
    const std::string json = std::string(R"([{"bundle": ")") + bundle + R"(", "assets": []}])";
    EXPECT_THROW(AssetPlan::ReadBundles(json, "bundles.json"), ContentError) << bundle;
  }
  // Besides paths that climb out or start at the root, this covers ones that are merely not plain:
  // a doubled or trailing slash, a leading "./", a backslash and the empty text.
  for (const char* source :
       {"../secret.tsv", "/etc/passwd", "texts/../../x", "texts//x", "./x", "texts\\\\x", "texts/", ""}) {
    const std::string json =
        std::string(R"([{"bundle": "a", "assets": [{"name": "x", "kind": "bytes", "source": ")") + source + "\"}]}]";
    EXPECT_THROW(AssetPlan::ReadBundles(json, "bundles.json"), ContentError) << source;
  }
}

TEST(AssetPlanTest, EmbeddedAssetsAreDataOnly) {
  const auto assets = AssetPlan::ReadEmbedded(
      R"([{"name": "Embedded_Strings-ko", "kind": "text", "source": "texts/Embedded_Strings-ko.tsv"}])", "e.json");
  ASSERT_EQ(assets.size(), 1u);
  EXPECT_EQ(assets[0].kind, AssetSource::Kind::Text);
  // The same entry is valid inside a bundle; only the embedded list refuses templates.
  EXPECT_THROW(AssetPlan::ReadEmbedded(R"([{"name": "UI_Fade", "kind": "template"}])", "e.json"), ContentError);
  // The sources differ, so it is the repeated name alone that is refused.
  EXPECT_THROW(AssetPlan::ReadEmbedded(R"([{"name": "a", "kind": "bytes", "source": "a"},
                                            {"name": "a", "kind": "bytes", "source": "b"}])",
                                       "e.json"),
               ContentError);
}

}  // namespace
}  // namespace content

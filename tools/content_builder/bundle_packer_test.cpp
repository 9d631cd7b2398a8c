/*
 * Packs a small plan of two bundles and reads the result back through the platform's bundle and
 * manifest readers, so what is checked is what can be loaded. A second test gives a bundle each of
 * the two reserved names and expects ContentError.
 */
#include "content_builder/bundle_packer.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "content_builder/content_error.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/hash128.h"

namespace content {
namespace {

// Bundle order and asset order matter here, since the first test compares positions. Together the
// assets cover Text, Texture, Template and Table.
std::vector<BundleSource> Plan() {
  return {
      {"texts", {{"Strings-ko", AssetSource::Kind::Text, "texts/Strings-ko.tsv"}}},
      {"images",
       {{"img_logo", AssetSource::Kind::Texture, "images/logo.png"},
        {"UI_Page_Main", AssetSource::Kind::Template, ""},
        {"ui_data", AssetSource::Kind::Table, "tables/ui_data.tsv"}}},
  };
}

// The source path is part of the bytes, so a mixed-up asset shows: ui_data must read back as
// "bytes of tables/ui_data.tsv".
std::string BytesOf(const AssetSource& asset) { return "bytes of " + asset.source; }

TEST(BundlePackerTest, ListManifestAndBundlesDescribeEachOther) {
  const BundlePacker::Files files = BundlePacker::Pack(Plan(), "1.4.2", BytesOf);
  // Two bundles plus the list and the manifest make four. ASSERT stops the test here, before the
  // indexing below could run past the end.
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files[0].first, "AssetBundleList.txt");
  EXPECT_EQ(files[1].first, "v1.4.2");
  EXPECT_EQ(files[2].first, "texts");
  EXPECT_EQ(files[3].first, "images");

  const auto list = nlohmann::json::parse(files[0].second);
  // Compared as parsed JSON, so key order and indentation play no part.
  EXPECT_EQ(list,
            nlohmann::json::parse(
                R"({"Strings-ko": "texts", "img_logo": "images", "UI_Page_Main": "images", "ui_data": "images"})"));

  auto manifestBundle = platform::AssetBundle::FromBytes("v1.4.2", files[1].second);
  ASSERT_TRUE(manifestBundle) << manifestBundle.error();
  EXPECT_EQ((*manifestBundle)->KindOf("AssetBundleManifest"), platform::AssetKind::Manifest);
  auto manifest = platform::AssetBundleManifest::Parse(*(*manifestBundle)->LoadBytes("AssetBundleManifest"));
  ASSERT_TRUE(manifest) << manifest.error();
  ASSERT_EQ(manifest->entries().size(), 2u);
  EXPECT_EQ(manifest->entries()[0].name, "texts");
  // The hash is worked out again from the packed file, so the manifest must describe exactly the
  // bytes handed out.
  EXPECT_EQ(manifest->entries()[0].hash, platform::Hash128::Of(files[2].second));
  EXPECT_EQ(manifest->entries()[1].name, "images");
  EXPECT_EQ(manifest->entries()[1].hash, platform::Hash128::Of(files[3].second));

  auto read = platform::AssetBundle::FromBytes("images", files[3].second);
  ASSERT_TRUE(read) << read.error();
  std::unique_ptr<platform::AssetBundle> images = std::move(read).value();
  EXPECT_EQ(images->GetAllAssetNames(), (std::vector<std::string>{"img_logo", "UI_Page_Main", "ui_data"}));
  EXPECT_EQ(images->KindOf("img_logo"), platform::AssetKind::Texture);
  EXPECT_EQ(images->KindOf("UI_Page_Main"), platform::AssetKind::Template);
  EXPECT_EQ(images->KindOf("ui_data"), platform::AssetKind::Text);
  EXPECT_EQ(images->LoadBytes("ui_data"), "bytes of tables/ui_data.tsv");
}

TEST(BundlePackerTest, RefusesBundlesNamedLikeTheListOrTheManifest) {
  // "v1.4.2" clashes only because the app version passed below is 1.4.2.
  for (const char* name : {"v1.4.2", "AssetBundleList.txt"}) {
    const std::vector<BundleSource> plan = {{name, {{"a", AssetSource::Kind::Bytes, "a"}}}};
    EXPECT_THROW(BundlePacker::Pack(plan, "1.4.2", BytesOf), ContentError) << name;
  }
}

}  // namespace
}  // namespace content

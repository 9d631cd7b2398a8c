/*
 * Checks that manifest text and entry lists convert both ways without losing order or duplicates,
 * and that Parse refuses malformed input with a reason. The good cases compare entries by
 * position. The refusals run through one table, where a small helper wraps a broken entry in an
 * otherwise valid document.
 */
#include "platform/assets/asset_bundle_manifest.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Two different hashes let a test tell which of two entries with the same name it is looking at.
const std::string kHashA = "0123456789abcdef0123456789abcdef";
const std::string kHashB = "fedcba9876543210fedcba9876543210";

TEST(AssetBundleManifestTest, KeepsEntriesInOrderWithDuplicates) {
  // The last entry repeats a name with another hash and carries an extra "size" field, which Parse
  // passes over.
  const std::string text = R"({"bundles":[
      {"name":"texts","hash":")" +
                           kHashA + R"("},
      {"name":"images","hash":")" +
                           kHashB + R"("},
      {"name":"texts","hash":")" +
                           kHashB + R"(","size":12}]})";
  Result<AssetBundleManifest> manifest = AssetBundleManifest::Parse(text);
  ASSERT_TRUE(manifest.ok()) << manifest.error();
  const std::vector<AssetBundleManifest::Entry>& entries = manifest->entries();
  // Fatal, because the checks below index up to entries[2].
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "texts");
  EXPECT_EQ(entries[0].hash.ToString(), kHashA);
  EXPECT_EQ(entries[1].name, "images");
  EXPECT_EQ(entries[2].name, "texts");
  EXPECT_EQ(entries[2].hash.ToString(), kHashB);
}

TEST(AssetBundleManifestTest, SerializeReadsBack) {
  AssetBundleManifest manifest;
  // The non-ASCII name is valid UTF-8, so Serialize keeps it unchanged and the names can be
  // compared directly.
  manifest.Add("번들", *Hash128::Parse(kHashA));
  manifest.Add("b", *Hash128::Parse(kHashB));
  manifest.Add("번들", *Hash128::Parse(kHashB));
  Result<AssetBundleManifest> back = AssetBundleManifest::Parse(manifest.Serialize());
  ASSERT_TRUE(back.ok());
  ASSERT_EQ(back->entries().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back->entries()[i].name, manifest.entries()[i].name);
    EXPECT_EQ(back->entries()[i].hash, manifest.entries()[i].hash);
  }
}

TEST(AssetBundleManifestTest, ManifestWithoutBundlesListsNone) {
  // An absent, an empty and a null list all succeed with no entries, unlike the {"bundles":{}}
  // case below, which is refused.
  for (const char* text : {"{}", R"({"bundles":[]})", R"({"bundles":null})"}) {
    Result<AssetBundleManifest> manifest = AssetBundleManifest::Parse(text);
    ASSERT_TRUE(manifest.ok()) << text;
    EXPECT_TRUE(manifest->entries().empty());
  }
}

TEST(AssetBundleManifestTest, RefusesBytesThatAreNotAManifest) {
  auto entry = [](const std::string& fields) { return R"({"bundles":[)" + fields + "]}"; };
  // The hash cases sit on both sides of the accepted length: substr(1) leaves 31 digits, the
  // appended 0 makes 33, and substr(1) plus z has 32 characters but one that is not hex. The last
  // case puts a stray byte after a complete document.
  const std::string bad[] = {
      "",
      "not json",
      R"({"bundles":[)",
      "[]",
      R"("bundles")",
      R"({"bundles":{}})",
      entry(R"("texts")"),
      entry(R"({"hash":")" + kHashA + R"("})"),
      entry(R"({"name":"","hash":")" + kHashA + R"("})"),
      entry(R"({"name":7,"hash":")" + kHashA + R"("})"),
      entry(R"({"name":"texts"})"),
      entry(R"({"name":"texts","hash":null})"),
      entry(R"({"name":"texts","hash":")" + kHashA.substr(1) + R"("})"),
      entry(R"({"name":"texts","hash":")" + kHashA + R"(0"})"),
      entry(R"({"name":"texts","hash":")" + kHashA.substr(1) + R"(z"})"),
      // One bad entry spoils the list, even after good ones.
      entry(R"({"name":"a","hash":")" + kHashA + R"("},{"name":"b","hash":"12"})"),
      std::string(R"({"bundles":[]})") + "\xff",
  };
  for (const std::string& text : bad) {
    // Names the failing input, since the checks in the loop are the same for the whole table.
    SCOPED_TRACE(text);
    Result<AssetBundleManifest> manifest = AssetBundleManifest::Parse(text);
    ASSERT_FALSE(manifest.ok());
    EXPECT_FALSE(manifest.error().empty());
  }
}

}  // namespace
}  // namespace platform

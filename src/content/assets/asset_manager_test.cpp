/*
 * Runs the asset manager end to end against a test host whose content server answers with bundles
 * built in memory. A typical test serves a manifest with its bundles, loads them through LoadAll,
 * then checks what lookups return, what was logged and how many requests were sent. SetUp builds
 * the host first and only then sets the download address and registers templates on the manager
 * singleton. Tests that load twice must unload the manifest and the bundles in between, because
 * the manager skips what it already holds.
 */
#include "content/assets/asset_manager.h"

#include <gtest/gtest.h>

#include "app/popups/ui_popup_common_embedded.h"
#include "content/assets/asset_info.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/bundle_cache.h"
#include "platform/http/document_limits.h"
#include "platform/image/image_encoder.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;

const std::string kDownload = std::string(TestHost::kContentBase) + "dl";

// Text assets get a body made from their name and other kinds get empty bytes, so two bundles with
// different asset lists differ in content and therefore in hash. The result of Finish is
// dereferenced unchecked, so the assets passed in must be writable.
std::string Bundle(const std::vector<std::pair<std::string, platform::AssetKind>>& assets) {
  platform::AssetBundleWriter writer;
  for (const auto& [name, kind] : assets)
    writer.Add(name, kind, kind == platform::AssetKind::Text ? "본문 " + name : "");
  return *writer.Finish();
}

// The x position is the mark that tells copies of one name apart: a test reads it back to see
// which registry the template came from.
std::unique_ptr<platform::GameObject> Marked(const char* name, float x) {
  auto go = std::make_unique<platform::GameObject>(name);
  go->transform().SetLocalPosition({x, 0, 0});
  return go;
}

class AssetManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestHost::Options o;
    o.registerTemplates = [](platform::TemplateRegistry& t) {
      t.Register("UI_Both", [] { return Marked("UI_Both", 1); });
    };
    t_ = std::make_unique<TestHost>(o);
    AssetManager::DOWNLOAD_URL = kDownload;
    // The same name as the embedded template but with x = 2 instead of 1, so a lookup that picked
    // the bundle would show.
    AssetManager::Instance().BundleTemplates().Register("UI_Both", [] { return Marked("UI_Both", 2); });
    AssetManager::Instance().BundleTemplates().Register("UI_Page_Bundled", [] { return Marked("UI_Page_Bundled", 5); });
  }

  // The bundle list as the start-up downloads it.
  void LoadBundleList(const std::string& json) {
    const std::string url = kDownload + "/AssetBundleList.txt";
    t_->content().Answer(url, 200, json);
    // The routine only advances while the host runs frames, so the flag it sets at its end is
    // polled through RunUntil.
    auto done = t_->StartOnHost(AssetInfo::Instance().LoadAssetInfoAsync(t_->host(), url));
    ASSERT_TRUE(t_->RunUntil([&] { return *done; }, 5));
  }

  // Each manifest entry carries the hash of the bytes passed in. A test that later replaces the
  // answer at a bundle's address leaves the manifest as it was, which is how a mismatch is staged.
  // A name given twice is also listed twice.
  void ServeManifest(const std::vector<std::pair<std::string, std::string>>& bundles) {
    platform::AssetBundleManifest manifest;
    for (const auto& [name, bytes] : bundles) manifest.Add(name, platform::Hash128::Of(bytes));
    platform::AssetBundleWriter writer;
    writer.Add(std::string(platform::AssetBundleManifest::kAssetName), platform::AssetKind::Manifest,
               manifest.Serialize());
    // The manifest is itself a bundle with a single asset, served under the app version, while the
    // bundles are served under their own names.
    t_->content().Answer(kDownload + "/v" + AssetInfo::AppVersionString(), 200, *writer.Finish());
    for (const auto& [name, bytes] : bundles) t_->content().Answer(kDownload + "/" + name, 200, bytes);
  }

  // False means the routine did not end within the limit, as happens when a failed download is
  // still waiting for an answer to its question.
  bool Run(platform::Routine r) {
    auto done = t_->StartOnHost(std::move(r));
    return t_->RunUntil([&] { return *done; }, 5);
  }
  bool LoadAll(std::vector<std::pair<int, int>>* progress = nullptr) {
    AssetManager& a = AssetManager::Instance();
    // A manifest already held is reused, so a newly served one is seen only after
    // UnloadAssetBundleInfo.
    if (!a.HasManifest() && !Run(a.LoadAssetBundleInfo(t_->host()))) return false;
    return Run(a.LoadAllAssetBundles(t_->host(), [progress](int count, int idx) {
      if (progress) progress->push_back({count, idx});
    }));
  }

  std::unique_ptr<TestHost> t_;
};

TEST_F(AssetManagerTest, NamesResolveEmbeddedFirstThenByLoadedBundleWithTheirLogLines) {
  // "later" is named by the bundle list but missing from the manifest, so it is never loaded. That
  // separates a name whose bundle is absent from a name listed nowhere.
  LoadBundleList(R"({"UI_Both": "pages", "UI_Page_Bundled": "pages", "UI_Page_Late": "later"})");
  ServeManifest({{"pages", Bundle({{"UI_Both", platform::AssetKind::Template},
                                   {"UI_Page_Bundled", platform::AssetKind::Template}})}});
  ASSERT_TRUE(LoadAll());
  AssetManager& a = AssetManager::Instance();

  // Listed in both: the embedded resource wins.
  auto both = a.LoadAsset("UI_Both");
  ASSERT_NE(both, nullptr);
  EXPECT_FLOAT_EQ(both->build()->transform().localPosition().x, 1);
  ASSERT_NE(a.LoadAsset("UI_Page_Bundled"), nullptr);

  struct Case {
    const char* name;
    std::vector<std::string> lines;
  } misses[] = {
      {"UI_Page_Late", {"cannot find AssetBundle!!!! - later", "loadedObj is null!!!!! - UI_Page_Late"}},
      {"UI_Nowhere", {"There is no resource name", "loadedObj is null!!!!! - UI_Nowhere"}},
  };
  for (const Case& c : misses) {
    // The number of lines is compared exactly, so lines left by loading or by the previous case
    // have to go first.
    t_->log().Clear();
    EXPECT_EQ(a.LoadAsset(c.name), nullptr) << c.name;
    auto lines = t_->log().Lines();
    ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_NE(lines[i].text.find(c.lines[i]), std::string::npos) << c.name;
  }
}

// A 1 × 1 picture of one grey level, as a bundle carries it.
std::string Picture(unsigned char level) {
  // RGB24 takes three bytes for the single pixel, and PNG is lossless, so the level comes back
  // unchanged as the first byte of the decoded texture.
  platform::Texture t{"", 1, 1, platform::Texture::Format::RGB24, {level, level, level}};
  return *platform::EncodeToPNG(t);
}

TEST_F(AssetManagerTest, TexturesComeFromTheFirstLoadedBundleAndAreSharedWhileHeld) {
  LoadBundleList(R"({"bg": "first"})");
  auto withPicture = [](unsigned char level) {
    platform::AssetBundleWriter writer;
    writer.Add("bg", platform::AssetKind::Texture, Picture(level));
    return *writer.Finish();
  };
  // Both bundles hold a "bg", so the grey level tells which one answered: 10 for the first, 200
  // for the second.
  ServeManifest({{"first", withPicture(10)}, {"second", withPicture(200)}});
  ASSERT_TRUE(LoadAll());
  AssetManager& a = AssetManager::Instance();

  std::shared_ptr<platform::Texture> one = a.LoadTexture("bg");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->pixels.at(0), 10);
  // The same pointer comes back because the manager remembers textures by weak pointer and this
  // one is still held.
  EXPECT_EQ(a.LoadTexture("bg"), one);
  EXPECT_NE(a.LoadSprite("bg"), nullptr);
  EXPECT_EQ(a.LoadTexture("none"), nullptr);
  EXPECT_EQ(a.LoadSprite("none"), nullptr);

  // Dropping the test's reference lets the remembered weak pointer expire, so the next load has to
  // produce the texture again from the bundle.
  one.reset();
  std::shared_ptr<platform::Texture> again = a.LoadTexture("bg");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->pixels.at(0), 10);
}

TEST_F(AssetManagerTest, CopiesKeepTheTemplatePlacementOnlyForAnAllZeroPositionAndRotation) {
  AssetManager& a = AssetManager::Instance();
  auto own = a.LoadAsset("UI_Both", platform::Vector3{}, platform::Quaternion{0, 0, 0, 0});
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->name(), "UI_Both");
  EXPECT_FLOAT_EQ(own->transform().localPosition().x, 1);

  // The identity rotation has w = 1 and so is not all zero. The given position then applies, and x
  // becomes 0 instead of the template's 1.
  auto placed = a.LoadAsset("UI_Both", platform::Vector3{}, platform::Quaternion{0, 0, 0, 1});
  ASSERT_NE(placed, nullptr);
  EXPECT_FLOAT_EQ(placed->transform().localPosition().x, 0);
  EXPECT_EQ(placed->transform().localRotation, (platform::Quaternion{0, 0, 0, 1}));
}

TEST_F(AssetManagerTest, ADuplicateManifestEntryIsLoggedOnceAndDownloadedOnce) {
  const std::string texts = Bundle({{"Strings-ko", platform::AssetKind::Text}});
  ServeManifest({{"texts", texts}, {"texts", texts}});
  std::vector<std::pair<int, int>> progress;
  ASSERT_TRUE(LoadAll(&progress));
  // Exactly one line also means that the rest of the load logged nothing.
  EXPECT_EQ(t_->log().Lines().size(), 1u);
  EXPECT_TRUE(t_->log().Contains("There is a duplicated bundle in the list!!!!![texts]"));
  EXPECT_EQ(t_->content().CountSent(kDownload + "/texts"), 1u);
  // Two manifest entries of one name count as one bundle, and the index passed to the callback
  // starts at 1.
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 1}}));

  // Everything is loaded: a second pass reports nothing and downloads nothing.
  progress.clear();
  ASSERT_TRUE(LoadAll(&progress));
  EXPECT_TRUE(progress.empty());
  EXPECT_EQ(t_->content().CountSent(kDownload + "/texts"), 1u);

  // The name can be looked up only once the bundle list maps it to "texts"; the bundle itself is
  // loaded already.
  LoadBundleList(R"({"Strings-ko": "texts"})");
  EXPECT_EQ(AssetManager::Instance().LoadTextAsset("Strings-ko"), "본문 Strings-ko");
}

TEST_F(AssetManagerTest, UnchangedBundlesComeFromTheCacheAndChangedOnesAreDownloaded) {
  const std::string first = Bundle({{"a", platform::AssetKind::Text}});
  const std::string kept = Bundle({{"b", platform::AssetKind::Text}});
  ServeManifest({{"one", first}, {"two", kept}});
  ASSERT_TRUE(LoadAll());

  // A restart forgets the loaded bundles but not the cache on disk.
  AssetManager& a = AssetManager::Instance();
  // Both unloads are needed: with the manifest kept, LoadAll would not ask for the new one, and
  // with the bundles kept, they would be skipped as loaded.
  a.UnloadAssetBundleInfo();
  a.UnloadAllAssetBundles(true);
  const std::string changed = Bundle({{"a", platform::AssetKind::Text}, {"c", platform::AssetKind::Text}});
  ServeManifest({{"one", changed}, {"two", kept}});
  ASSERT_TRUE(LoadAll());
  // The added asset changes the hash of "one", so its cached copy no longer fits and it is sent a
  // second time. "two" keeps its hash and stays at one request.
  EXPECT_EQ(t_->content().CountSent(kDownload + "/one"), 2u);
  EXPECT_EQ(t_->content().CountSent(kDownload + "/two"), 1u);
  EXPECT_EQ(a.assetBundleList(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(AssetManagerTest, AFailedBundleAsksAndRetryDownloadsItAgain) {
  const std::string bytes = Bundle({{"a", platform::AssetKind::Text}});
  ServeManifest({{"one", bytes}});
  // Must follow ServeManifest, which sets a good answer for the same address.
  t_->content().Answer(kDownload + "/one", 404, "", "Not Found");
  AssetManager& a = AssetManager::Instance();
  ASSERT_TRUE(Run(a.LoadAssetBundleInfo(t_->host())));
  // Started without waiting for the end, because the routine stays open until the popup is
  // answered.
  auto done = t_->StartOnHost(a.LoadAllAssetBundles(t_->host()));
  UI::UI_Popup_Common_Embedded* popup = nullptr;
  ASSERT_TRUE(t_->RunUntil(
      [&] {
        return (popup = t_->host().GetUILoaded<UI::UI_Popup_Common_Embedded>()) &&
               popup->gameObject().activeInHierarchy();
      },
      5));
  // The good answer has to be in place before Yes is given, since that sets off the next download.
  t_->content().Answer(kDownload + "/one", 200, bytes);
  popup->onResult(UI::ePopupResult::Yes);
  ASSERT_TRUE(t_->RunUntil([&] { return *done; }, 5));
  EXPECT_EQ(t_->content().CountSent(kDownload + "/one"), 2u);
  EXPECT_EQ(a.assetBundleList(), std::vector<std::string>{"one"});
}

// A downloaded bundle the manifest does not vouch for, by its hash or its size, is asked about like a failed download
// and neither loaded nor kept; Retry with the right bundle goes on. The oversized one is refused before its hash or
// contents are looked at.
TEST_F(AssetManagerTest, ABundleTheManifestDoesNotVouchForIsAskedAboutAndNeverKept) {
  const std::string bytes = Bundle({{"a", platform::AssetKind::Text}});
  struct Case {
    const char* name;
    std::string served;
    const char* logged;
  } cases[] = {
      {"another bundle", Bundle({{"b", platform::AssetKind::Text}}), "Bundle does not match its manifest: one"},
      {"one byte over the limit", std::string(platform::kMaxBundleBytes + 1, 'z'), "over the limit"},
  };
  AssetManager& a = AssetManager::Instance();
  // The cache the host gave the manager.
  const auto folder = t_->runtime().persistentDataPath() / "bundles";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before ended with "one" loaded; without unloading it, this case would download
    // nothing.
    a.UnloadAssetBundleInfo();
    a.UnloadAllAssetBundles(true);
    ServeManifest({{"one", bytes}});
    // The manifest still holds the hash of the right bytes, so what is served here cannot match
    // it.
    t_->content().Answer(kDownload + "/one", 200, c.served);
    ASSERT_TRUE(Run(a.LoadAssetBundleInfo(t_->host())));
    t_->log().Clear();
    auto done = t_->StartOnHost(a.LoadAllAssetBundles(t_->host()));
    // The popup of the case before may still be up: the refusal's log line tells this one's question is asked.
    UI::UI_Popup_Common_Embedded* popup = nullptr;
    ASSERT_TRUE(t_->RunUntil(
        [&] {
          return t_->log().Contains(c.logged) && (popup = t_->host().GetUILoaded<UI::UI_Popup_Common_Embedded>()) &&
                 popup->gameObject().activeInHierarchy();
        },
        5));
    // A few more frames give a wrongly accepted bundle time to be loaded or written before the
    // checks.
    t_->RunFrames(3);
    // The check below opens the folder through a second cache object, which could miss a write
    // still under way in the manager's own.
    a.FlushCacheWrites();
    EXPECT_TRUE(a.assetBundleList().empty());
    EXPECT_FALSE(platform::BundleCache(folder).GetAny("one"));

    t_->content().Answer(kDownload + "/one", 200, bytes);
    popup->onResult(UI::ePopupResult::Yes);
    ASSERT_TRUE(t_->RunUntil([&] { return *done; }, 5));
    EXPECT_EQ(a.assetBundleList(), std::vector<std::string>{"one"});
    a.FlushCacheWrites();
    EXPECT_EQ(platform::BundleCache(folder).Get("one", platform::Hash128::Of(bytes)), bytes);
    // The retry stored the right bytes under the hash the next case also lists. Left there, they
    // would be taken from disk and the bad answer never requested.
    platform::BundleCache(folder).ClearAll();
  }
}

}  // namespace

#include "app/controls/native_small_static_ad_format_for_tmp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "platform/ads/ads.h"
#include "services/agents/google_mobile_ads_agent.h"
#include "testing/test_host.h"

namespace {

using Cell = Native_Small_Static_Ad_Format_ForTmp;
using platform::AdOutcome;
using testhost::TestHost;

// refreshField brings its own leading comma, so an empty string leaves the setting out and the
// JSON stays valid.
std::string Units(const std::string& refreshField) {
  return R"({"Test_App_Native_Unit": "test-native",
             "AOS_App_Native_Units": ["n0", "n1", "n2"])" +
         refreshField + "}";
}

class NativeAdCellTest : public ::testing::Test {
 protected:
  NativeAdCellTest() {
    GoogleMobileAdsAgent::SetMobileAds(ads_);
    UseUnits(Units(R"(, "NativeAdRefreshadTime": 120)"));
    TxtMgr::SetTable({{"ADS_Loading_Title", "광고 준비 중"}, {"ADS_Loading_Desc", "광고를 불러오고 있습니다."}});
    host_.host().GetContentsConfig()->config.isShowAdsGoogleNative = true;
  }
  ~NativeAdCellTest() override { GoogleMobileAdsAgent::SetMobileAds(nullptr); }

  static void UseUnits(const std::string& json) {
    AssetManager::Instance().AddEmbeddedBytes(AdUnitSettings::kAssetName, json);
    AssetInfo::Instance().LoadResourceList();
  }
  // The agent made and its first network initialised (or left waiting, as the stand-in is told).
  void StartAgent() {
    GoogleMobileAdsAgent::Create();
    host_.RunFrames(1);
  }
  // The cell pointer is fetched before the tree is handed over, since the unique pointer is empty
  // after the move.
  Cell* MakeCell() {
    std::unique_ptr<platform::GameObject> tree = Cell::BuildTemplate();
    Cell* cell = tree->GetComponent<Cell>();
    host_.host().UICanvas()->Adopt(std::move(tree));
    return cell;
  }
  size_t Loads() const { return ads_->Count("native_load"); }
  std::string LastLoadedUnit() const {
    // Walks from the newest call back, so the first match is the last load; empty when there was
    // none.
    for (auto it = ads_->calls().rbegin(); it != ads_->calls().rend(); ++it)
      if (it->event == "native_load") return it->id;
    return "";
  }

  TestHost host_;
  std::shared_ptr<platform::LocalMobileAds> ads_ = std::make_shared<platform::LocalMobileAds>();
};

TEST_F(NativeAdCellTest, ShowsTheLoadingTextsUntilItsAdArrivesThenTheAd) {
  StartAgent();
  Cell* cell = MakeCell();
  EXPECT_EQ(cell->txtTitle->text, "광고 준비 중");
  EXPECT_EQ(cell->txtDescription->text, "광고를 불러오고 있습니다.");
  // 0.4 seconds stay short of the 0.5 second delay; the 0.2 added below pass it.
  host_.RunFor(Cell::kDefaultDelay - 0.1);
  EXPECT_EQ(Loads(), 0u) << "the first load waits for the cell's delay";
  host_.RunFor(0.2);
  ASSERT_EQ(Loads(), 1u);
  EXPECT_EQ(LastLoadedUnit(), "n0");
  EXPECT_EQ(cell->key, "n0");
  EXPECT_EQ(cell->txtTitle->text, "테스트 광고 1");
  EXPECT_EQ(cell->txtDescription->text, "이 기기에서 보여 주는 광고입니다.");
  EXPECT_EQ(cell->txtCalltoactiontext->text, "자세히 보기");
  ASSERT_NE(cell->imgIcon->texture, nullptr);
  EXPECT_EQ(cell->imgIcon->texture->name, "native_icon_1");
  EXPECT_EQ(cell->imgchoices->texture->name, "native_adchoices_1");
  EXPECT_EQ(ads_->Count("native_register"), 1u);
  // The registration has to be the last recorded call; its id carries the number of views.
  EXPECT_EQ(ads_->calls().back().id, "5") << "icon, headline, body, ad choices and call to action";
  EXPECT_FALSE(cell->IsNativeAdLoaded);
}

TEST_F(NativeAdCellTest, RetriesOnceASecondUntilTheNetworkIsInitialised) {
  ads_->firstInit = platform::AdInitOutcome::NeverAnswers;
  StartAgent();
  MakeCell();
  // Tries fall at about 0.5, 1.5 and so on up to 5.5, and the clock now stands at 6.0. The next is
  // due near 6.5, so 6.3 still shows no load and 6.8 shows one.
  host_.RunFor(Cell::kDefaultDelay + 5.5);
  EXPECT_EQ(Loads(), 0u);
  ads_->CompleteFirstInitialization();
  host_.RunFor(0.3);
  EXPECT_EQ(Loads(), 0u) << "the next try is on the second";
  host_.RunFor(0.5);
  EXPECT_EQ(Loads(), 1u);
}

TEST_F(NativeAdCellTest, RefreshesWithTheNextUnitAndDropsTheAdItReplaced) {
  StartAgent();
  Cell* cell = MakeCell();
  host_.RunFor(Cell::kDefaultDelay + 0.2);
  ASSERT_EQ(Loads(), 1u);
  // The ad came at about 0.5, so the refresh is due near 120.5: the clock reads 119.7 here and
  // 120.9 after the next run.
  host_.RunFor(119);
  EXPECT_EQ(Loads(), 1u);
  host_.RunFor(1.2);
  ASSERT_EQ(Loads(), 2u);
  EXPECT_EQ(cell->key, "n1");
  EXPECT_EQ(cell->txtTitle->text, "테스트 광고 2");
  EXPECT_EQ(ads_->LiveNativeAds(), 1);
  // Two more refreshes fit into this stretch, n2 and then n0, which makes four loads.
  host_.RunFor(240.5);
  EXPECT_EQ(Loads(), 4u);
  EXPECT_EQ(cell->key, "n0") << "the rotation starts again";
}

TEST_F(NativeAdCellTest, RefreshTimeComesFromTheUnitSettings) {
  struct Case {
    const char* field;
    double seconds;
  };
  // A missing, zero or negative refresh time falls back to 300 seconds.
  const Case cases[] = {
      {R"(, "NativeAdRefreshadTime": 60)", 60},
      {"", 300},
      {R"(, "NativeAdRefreshadTime": 0)", 300},
      {R"(, "NativeAdRefreshadTime": -5)", 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // The agent of the previous case is disposed first, so that StartAgent makes a new one after
    // the units have changed.
    if (GoogleMobileAdsAgent::HasInstance()) GoogleMobileAdsAgent::Create()->Dispose();
    host_.RunFrames(1);
    UseUnits(Units(c.field));
    StartAgent();
    Cell* cell = MakeCell();
    host_.RunFor(Cell::kDefaultDelay + 0.2);
    const size_t first = Loads();
    // For 60 seconds the clock reaches about 60.2 after the cell was made, just before the refresh
    // near 60.5, and the next second passes it.
    host_.RunFor(c.seconds - 0.5);
    EXPECT_EQ(Loads(), first);
    host_.RunFor(1);
    EXPECT_EQ(Loads(), first + 1);
    // A cell left alive would go on refreshing and add its loads to the next case.
    platform::GameObject::Destroy(&cell->gameObject());
  }
}

TEST_F(NativeAdCellTest, AFailedLoadKeepsTheLoadingTextsAndIsNotRetried) {
  ads_->nativeOutcome = AdOutcome::FailToLoad;
  StartAgent();
  Cell* cell = MakeCell();
  // Long enough to pass the 120 second refresh, so a repeated request would show up in the count.
  host_.RunFor(400);
  EXPECT_EQ(Loads(), 1u);
  EXPECT_EQ(cell->txtTitle->text, "광고 준비 중");
  EXPECT_EQ(cell->imgIcon->texture, nullptr);
}

TEST_F(NativeAdCellTest, NothingLoadsWhileNativeAdsAreSwitchedOff) {
  host_.host().GetContentsConfig()->config.isShowAdsGoogleNative = false;
  StartAgent();
  MakeCell();
  host_.RunFor(10);
  EXPECT_EQ(Loads(), 0u);
}

TEST_F(NativeAdCellTest, TestModeLoadsTheTestUnit) {
  host_.host().GetContentsConfig()->config.isGoogleTestAds = true;
  StartAgent();
  MakeCell();
  host_.RunFor(Cell::kDefaultDelay + 0.2);
  ASSERT_EQ(Loads(), 1u);
  EXPECT_EQ(LastLoadedUnit(), "test-native");
}

TEST_F(NativeAdCellTest, AParkedCellWaitsAndLoadsOnceShownAgain) {
  StartAgent();
  Cell* cell = MakeCell();
  host_.RunFrames(1);  // started: its first load is due after the delay
  cell->gameObject().SetActive(false);
  // Game time runs on while the cell is inactive, so the due time passes without an Update to
  // notice it. The first active frame then loads at once.
  host_.RunFor(5);
  EXPECT_EQ(Loads(), 0u);
  cell->gameObject().SetActive(true);
  host_.RunFrames(1);
  EXPECT_EQ(Loads(), 1u);
}

TEST_F(NativeAdCellTest, ADestroyedCellEndsItsAdsAndAnAnswerArrivingLaterIsDropped) {
  StartAgent();
  Cell* cell = MakeCell();
  host_.RunFor(Cell::kDefaultDelay + 0.2);
  ASSERT_EQ(ads_->LiveNativeAds(), 1);
  platform::GameObject::Destroy(&cell->gameObject());
  host_.RunFrames(1);
  EXPECT_EQ(ads_->LiveNativeAds(), 0);

  // The second cell goes in the frame it asked for its ad, so the ad arrives after it is gone.
  Cell* second = MakeCell();
  platform::Disposable destroyOnLoad = host_.runtime().AddFrameHook([&] {
    // The first cell made one load, so a count of two means that the second cell has asked.
    if (second && Loads() == 2) {
      platform::GameObject::Destroy(&second->gameObject());
      second = nullptr;
    }
  });
  ASSERT_TRUE(host_.RunUntil([&] { return second == nullptr; }, 5));
  host_.RunFrames(3);
  EXPECT_EQ(ads_->LiveNativeAds(), 0);
  // The one registration belongs to the first cell; the late ad reached no views.
  EXPECT_EQ(ads_->Count("native_register"), 1u);
}

}  // namespace

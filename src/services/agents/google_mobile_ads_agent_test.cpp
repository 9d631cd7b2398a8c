/*
 * Runs the agent against a local ads service whose outcomes are queued beforehand, then compares
 * the calls that reached the service and the callbacks that reached the caller. The fixture
 * installs the service and the unit settings before any agent exists, because an agent takes both
 * when it wakes. Flags that choose networks must likewise be set before the first Create() or
 * Request(). Events arrive as the host runs frames, so a test sets outcomes, makes a request, runs
 * frames and then looks at the recorded names. Tests that need a fresh agent midway dispose the
 * old one and run a frame.
 */
#include "services/agents/google_mobile_ads_agent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/config/contents_config.h"
#include "platform/ads/ads.h"
#include "testing/test_host.h"

namespace {

using platform::AdInitOutcome;
using platform::AdOutcome;
using testhost::TestHost;
using Events = std::vector<std::string>;

// Ten distinct native names let a test read the rotation by position. Second_IOS_Reward_Unit is
// left out on purpose, so that its default can be checked.
constexpr const char* kUnits = R"({
  "Test_App_Native_Unit": "test-native",
  "Test_App_Reward_Unit": "test-reward",
  "AOS_App_Native_Units": ["n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9"],
  "AOS_App_Reward_Unit": "aos-reward",
  "Second_AOS_Reward_Unit": "Rewarded_Android",
  "Second_Game_Id": "game-1",
  "NativeAdRefreshadTime": 120
})";

// Has to run before the agent wakes, since the settings are loaded once, in Awake().
void UseUnitSettings(const std::string& json) {
  AssetManager::Instance().AddEmbeddedBytes(AdUnitSettings::kAssetName, json);
  AssetInfo::Instance().LoadResourceList();
}

class AdsAgentTest : public ::testing::Test {
 protected:
  AdsAgentTest() {
    GoogleMobileAdsAgent::SetMobileAds(ads_);
    UseUnitSettings(kUnits);
  }
  // The slot outlives the test, so it is emptied here; otherwise the next agent made without a
  // service of its own would pick up this one.
  ~AdsAgentTest() override { GoogleMobileAdsAgent::SetMobileAds(nullptr); }

  // A reference into the host's live configuration: a change counts from the agent's next read of
  // its flags.
  ContentsConfigValues& flags() { return host_.host().GetContentsConfig()->config; }

  // The four callbacks of a rewarded request, each recording its name.
  bool Request(bool isSecondNetwork) {
    // Create() makes the agent if there is none, so a test's first request can also be what
    // initialises the networks.
    return GoogleMobileAdsAgent::Create()->RequestAndLoadRewardedAd(
        isSecondNetwork, [this] { seen_.push_back("loaded"); }, [this] { seen_.push_back("opening"); },
        [this] { seen_.push_back("earned"); }, [this] { seen_.push_back("closed"); });
  }

  // Ends the agent and lets its object go, so that the next use makes a new one.
  void Restart() {
    GoogleMobileAdsAgent::Create()->Dispose();
    host_.RunFrames(1);
  }

  // Declared first, so it is built before the service and the event list and destroyed after them.
  TestHost host_;
  std::shared_ptr<platform::LocalMobileAds> ads_ = std::make_shared<platform::LocalMobileAds>();
  Events seen_;
};

// Each row wakes a new agent under one set of flags and counts the initialise calls. The first row
// sets the flag for all networks alone, which shows that it needs neither network's own flag.
TEST_F(AdsAgentTest, StartUpInitialisesTheNetworksTheFlagsSwitchOn) {
  struct Case {
    const char* name;
    bool all, googleReward, googleNative, unityReward, unityTest;
    size_t first, second;
    const char* secondMode;
  };
  const Case cases[] = {
      {"every network", true, false, false, false, true, 1, 1, "test"},
      {"first network's rewards", false, true, false, false, false, 1, 0, nullptr},
      {"first network's native ads", false, false, true, false, false, 1, 0, nullptr},
      {"second network", false, false, false, true, false, 0, 1, "live"},
      {"both by their own flags", false, true, false, true, true, 1, 1, "test"},
      {"nothing", false, false, false, false, true, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ads = std::make_shared<platform::LocalMobileAds>();
    // A new service for each row starts the counts at zero; the agent of the row before is gone by
    // then, so the next one takes this service.
    GoogleMobileAdsAgent::SetMobileAds(ads);
    flags().isShowAdsAllReward = c.all;
    flags().isShowAdsGoogleReward = c.googleReward;
    flags().isShowAdsGoogleNative = c.googleNative;
    flags().isShowAdsUnityReward = c.unityReward;
    flags().isUnityTestAds = c.unityTest;
    GoogleMobileAdsAgent* agent = GoogleMobileAdsAgent::Create();
    EXPECT_EQ(GoogleMobileAdsAgent::Create(), agent) << "Create makes one agent";
    EXPECT_EQ(ads->Count("initialize"), c.first);
    EXPECT_EQ(ads->Count("second_initialize"), c.second);
    if (c.secondMode) {
      // The second network is initialised after the first, so its call is the last one even when
      // both start, and its id records the mode.
      EXPECT_EQ(ads->calls().back().id, c.secondMode);
    }
    // The network answers in a later frame, so the agent is not initialised straight after
    // Create().
    EXPECT_FALSE(agent->IsInitialized());
    host_.RunFrames(1);
    // The second network alone does not make the agent count as initialised.
    EXPECT_EQ(agent->IsInitialized(), c.first == 1);
    Restart();
  }
}

TEST_F(AdsAgentTest, UnitSettingsComeFromTheAssetOrTheirDefaults) {
  GoogleMobileAdsAgent* agent = GoogleMobileAdsAgent::Create();
  EXPECT_EQ(agent->Units().AOS_App_Reward_Unit, "aos-reward");
  EXPECT_EQ(agent->Units().NativeAdRefreshadTime, 120);
  EXPECT_EQ(agent->Units().Second_IOS_Reward_Unit, "Rewarded_iOS") << "left out: the default";
  Restart();

  struct Case {
    const char* name;
    const char* asset;  // none: no such asset
    const char* logged;
  };
  const Case cases[] = {
      {"missing", nullptr, "no AdUnitSettings asset"},
      {"not JSON", "{\"AOS_App_Reward_Unit\": ", "cannot be read"},
      {"wrong type", R"({"AOS_App_Native_Units": "n0"})", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new manager drops the asset of the row before, so the first row really has none.
    AssetManager::Instance() = AssetManager();
    if (c.asset)
      UseUnitSettings(c.asset);
    else
      AssetInfo::Instance().LoadResourceList();
    // Cleared just before the agent is made, so the error found below comes from this row's
    // loading of the settings.
    host_.log().Clear();
    const AdUnitSettings& units = GoogleMobileAdsAgent::Create()->Units();
    EXPECT_TRUE(host_.log().ContainsError(c.logged));
    // The default list holds ten empty names, so the rotation still has a length and GetUnit()
    // returns an empty string.
    EXPECT_EQ(units.AOS_App_Native_Units, std::vector<std::string>(10));
    EXPECT_EQ(units.Second_AOS_Reward_Unit, "Rewarded_Android");
    EXPECT_EQ(units.NativeAdRefreshadTime, 300);
    EXPECT_EQ(GoogleMobileAdsAgent::GetUnit(), "");
    Restart();
  }
}

TEST_F(AdsAgentTest, NativeUnitsRotateAndTestModeAlwaysGivesTheTestUnit) {
  std::vector<std::string> got;
  // Eleven takes from ten units: the eleventh wraps round to n0 and leaves the index at 1.
  for (int i = 0; i < 11; ++i) got.push_back(GoogleMobileAdsAgent::GetUnit());
  EXPECT_EQ(got, (std::vector<std::string>{"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n0"}));
  EXPECT_EQ(GoogleMobileAdsAgent::UnitIndex(), 1);

  // The same agent obeys the change at once, because GetUnit() reads the flag on each call; the
  // index stays at 1.
  flags().isGoogleTestAds = true;
  EXPECT_EQ(GoogleMobileAdsAgent::GetUnit(), "test-native");
  EXPECT_EQ(GoogleMobileAdsAgent::GetUnit(), "test-native");
  EXPECT_EQ(GoogleMobileAdsAgent::UnitIndex(), 1);

  struct Case {
    int set, read;
  };
  // 9 is the last valid index of ten and 10 the first past the end, so the rows meet the bound
  // from both sides.
  for (const Case c : {Case{9, 9}, Case{10, 0}, Case{11, 0}, Case{-1, 0}, Case{0, 0}}) {
    GoogleMobileAdsAgent::SetUnitIndex(c.set);
    EXPECT_EQ(GoogleMobileAdsAgent::UnitIndex(), c.read) << c.set;
  }
}

TEST_F(AdsAgentTest, WithEveryRewardedFlagOffNothingStartsAndNothingCallsBack) {
  // This flag initialises the first network but does not count as a rewarded flag, so requests are
  // refused even with a network running.
  flags().isShowAdsGoogleNative = true;
  EXPECT_FALSE(Request(false));
  EXPECT_FALSE(Request(true));
  host_.RunFrames(30);
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(ads_->Count("rewarded_load"), 0u);
  EXPECT_EQ(ads_->Count("placement_load"), 0u);
}

TEST_F(AdsAgentTest, FirstNetworkAdsReachTheCallerAsTheyPlayOut) {
  struct Case {
    AdOutcome outcome;
    Events events;
  };
  // A failure reaches the caller as "closed", with "loaded" before it when the ad loaded but could
  // not be shown.
  const Case cases[] = {
      {AdOutcome::Reward, {"loaded", "opening", "earned", "closed"}},
      {AdOutcome::ClosedWithoutReward, {"loaded", "opening", "closed"}},
      {AdOutcome::FailToLoad, {"closed"}},
      {AdOutcome::FailToShow, {"loaded", "closed"}},
      {AdOutcome::NeverAnswers, {}},
  };
  flags().isShowAdsGoogleReward = true;
  // One agent serves all rows, so each request also shows that the ad before it left nothing in
  // the way.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    seen_.clear();
    ads_->QueueRewardedOutcome(c.outcome);
    ASSERT_TRUE(Request(false));
    host_.RunFrames(20);
    EXPECT_EQ(seen_, c.events);
    // An ad that ended is destroyed as the last step; one that never answers leaves its load as
    // the last call.
    EXPECT_EQ(ads_->calls().back().event, c.outcome == AdOutcome::NeverAnswers ? "rewarded_load" : "rewarded_destroy");
  }
  EXPECT_EQ(ads_->Count("rewarded_load"), 5u);
  // Call 0 is the initialisation, so call 1 is the first row's load.
  EXPECT_EQ(ads_->calls()[1].id, "aos-reward");
  // The unanswered row comes last because a further request would destroy its ad before loading
  // another.
  EXPECT_EQ(ads_->LiveRewardedAds(), 1) << "only the unanswered ad is still in flight";
}

TEST_F(AdsAgentTest, TestModeLoadsTheTestRewardUnit) {
  flags().isShowAdsGoogleReward = true;
  flags().isGoogleTestAds = true;
  ASSERT_TRUE(Request(false));
  // One frame is enough for the network to answer and the waiting load to start.
  host_.RunFrames(1);
  ASSERT_EQ(ads_->Count("rewarded_load"), 1u);
  EXPECT_EQ(ads_->calls().back().id, "test-reward");
}

TEST_F(AdsAgentTest, ALoadWaitsUntilTheFirstNetworkIsInitialised) {
  flags().isShowAdsGoogleReward = true;
  // The network stays silent until the test completes it by hand, which keeps the request waiting
  // for as long as needed.
  ads_->firstInit = AdInitOutcome::NeverAnswers;
  ASSERT_TRUE(Request(false));
  host_.RunFrames(30);
  EXPECT_EQ(ads_->Count("rewarded_load"), 0u);
  // A second request replaces the waiting one: one ad, not two.
  ASSERT_TRUE(Request(false));
  // The first request's routine was stopped by the second, so this wakes one routine and one load
  // follows.
  ads_->CompleteFirstInitialization();
  host_.RunFrames(20);
  EXPECT_EQ(ads_->Count("rewarded_load"), 1u);
  EXPECT_EQ(seen_, (Events{"loaded", "opening", "earned", "closed"}));
}

TEST_F(AdsAgentTest, EveryNetworkFlagFallsBackToTheSecondNetworkWhenTheFirstFails) {
  flags().isShowAdsAllReward = true;
  for (AdOutcome failure : {AdOutcome::FailToLoad, AdOutcome::FailToShow}) {
    SCOPED_TRACE(static_cast<int>(failure));
    seen_.clear();
    ads_->QueueRewardedOutcome(failure);
    ASSERT_TRUE(Request(false));
    host_.RunFrames(20);
    // When the first ad loads but cannot show, "loaded" is heard once from each network. The
    // failure itself is not passed on, so no "closed" appears.
    const Events expected = failure == AdOutcome::FailToShow ? Events{"loaded", "loaded", "opening", "earned"}
                                                             : Events{"loaded", "opening", "earned"};
    EXPECT_EQ(seen_, expected);
    EXPECT_EQ(ads_->calls().back().event, "placement_show");
    EXPECT_EQ(ads_->calls().back().id, "Rewarded_Android");
  }
}

TEST_F(AdsAgentTest, EveryNetworkFlagEndsWithTheFirstNetworksAdWhenItCloses) {
  flags().isShowAdsAllReward = true;
  for (AdOutcome outcome : {AdOutcome::Reward, AdOutcome::ClosedWithoutReward}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    seen_.clear();
    ads_->QueueRewardedOutcome(outcome);
    // Asking for the second network changes nothing under this flag: the first is still tried
    // first, and its close ends the request with no placement loaded.
    ASSERT_TRUE(Request(true));
    host_.RunFrames(20);
    // The caller hears the close, so that a watcher can tell an ad closed without a reward.
    EXPECT_EQ(seen_, outcome == AdOutcome::Reward ? (Events{"loaded", "opening", "earned", "closed"})
                                                  : (Events{"loaded", "opening", "closed"}));
    EXPECT_EQ(ads_->Count("placement_load"), 0u);
  }
}

TEST_F(AdsAgentTest, SecondNetworkPlacementsReachTheCaller) {
  struct Case {
    const char* name;
    AdOutcome outcome;
    bool clicked;
    platform::PlacementShowCompletion completion;
    Events events;
  };
  using C = platform::PlacementShowCompletion;
  // A placement that plays ends with "earned" and no "closed"; "closed" stands for a failure to
  // load or show. The skipped and tapped rows give the same events as the watched one.
  const Case cases[] = {
      {"watched", AdOutcome::Reward, false, C::Completed, {"loaded", "opening", "earned"}},
      {"skipped still pays", AdOutcome::Reward, false, C::Skipped, {"loaded", "opening", "earned"}},
      {"a tap is no close", AdOutcome::Reward, true, C::Completed, {"loaded", "opening", "earned"}},
      {"no fill", AdOutcome::FailToLoad, false, C::Completed, {"closed"}},
      {"cannot show", AdOutcome::FailToShow, false, C::Completed, {"loaded", "closed"}},
      {"never answers", AdOutcome::NeverAnswers, false, C::Completed, {}},
  };
  flags().isShowAdsUnityReward = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen_.clear();
    ads_->QueuePlacementOutcome(c.outcome);
    ads_->placementClicked = c.clicked;
    ads_->placementCompletion = c.completion;
    ASSERT_TRUE(Request(true));
    host_.RunFrames(20);
    EXPECT_EQ(seen_, c.events);
  }
  EXPECT_EQ(ads_->Count("rewarded_load"), 0u);
}

TEST_F(AdsAgentTest, ClearEndsTheAdInFlightAndItsCallbacks) {
  flags().isShowAdsGoogleReward = true;
  flags().isShowAdsUnityReward = true;
  ASSERT_TRUE(Request(false));
  host_.RunFrames(2);  // initialised, loaded, shown
  // The ad has loaded but not yet reported its opening, so Clear() catches it in flight.
  ASSERT_EQ(seen_, Events{"loaded"});
  GoogleMobileAdsAgent::Create()->Clear();
  EXPECT_EQ(ads_->LiveRewardedAds(), 0);

  ASSERT_TRUE(Request(true));
  // No frame has run since the request: the second network was initialised during the frames
  // above, so the routine reaches its load without waiting.
  ASSERT_EQ(ads_->Count("placement_load"), 1u);
  GoogleMobileAdsAgent::Create()->Clear();
  host_.RunFrames(20);
  // The list is unchanged since the first request, so neither cleared request passed anything more
  // on.
  EXPECT_EQ(seen_, Events{"loaded"});
  EXPECT_EQ(ads_->Count("placement_show"), 0u) << "a cleared request's placement is not shown";
}

TEST_F(AdsAgentTest, DisposeEndsTheAgentOnceAndTheNextUseMakesANewOne) {
  flags().isShowAdsGoogleReward = true;
  GoogleMobileAdsAgent* first = GoogleMobileAdsAgent::Create();
  host_.RunFrames(1);
  ASSERT_TRUE(first->IsInitialized());
  ASSERT_TRUE(Request(false));
  host_.RunFrames(1);
  ASSERT_EQ(seen_, Events{"loaded"});

  first->Dispose();
  // The repeat must do nothing, which the single rewarded_destroy call below confirms.
  first->Dispose();
  EXPECT_TRUE(first->Disposed());
  EXPECT_FALSE(GoogleMobileAdsAgent::HasInstance());
  EXPECT_EQ(ads_->LiveRewardedAds(), 0);
  EXPECT_EQ(ads_->Count("rewarded_destroy"), 1u);
  host_.RunFrames(20);
  EXPECT_EQ(seen_, Events{"loaded"}) << "a disposed agent passes nothing on";

  GoogleMobileAdsAgent* second = GoogleMobileAdsAgent::Create();
  EXPECT_FALSE(second->IsInitialized());
  // Both agents took the same service, so its count covers them both; the new agent starts
  // uninitialised and initialises the network again.
  EXPECT_EQ(ads_->Count("initialize"), 2u);
  host_.RunFrames(1);
  EXPECT_TRUE(second->IsInitialized());
}

TEST_F(AdsAgentTest, AnAgentWhoseObjectIsDestroyedDisposesItself) {
  flags().isShowAdsGoogleReward = true;
  GoogleMobileAdsAgent* agent = GoogleMobileAdsAgent::Create();
  host_.RunFrames(1);
  ASSERT_TRUE(Request(false));
  host_.RunFrames(1);
  // Destroys the object directly instead of through Dispose(), so the clean-up has to come from
  // OnDestroy().
  platform::GameObject::Destroy(&agent->gameObject());
  host_.RunFrames(20);
  EXPECT_FALSE(GoogleMobileAdsAgent::HasInstance());
  EXPECT_EQ(ads_->LiveRewardedAds(), 0);
  // Just the two ending events are checked, since earlier ones may have been delivered before the
  // object went.
  EXPECT_EQ(std::count(seen_.begin(), seen_.end(), "earned"), 0);
  EXPECT_EQ(std::count(seen_.begin(), seen_.end(), "closed"), 0);
}

// Stands outside the fixture, whose constructor would install a service; with the slot empty the
// agent makes its own.
TEST(AdsAgentJournalTest, WithoutAServiceSetTheAgentJournalsIntoTheDataFolder) {
  TestHost host;
  host.host().GetContentsConfig()->config.isShowAdsUnityReward = true;
  UseUnitSettings(kUnits);
  GoogleMobileAdsAgent::Create();
  host.RunFrames(1);
  std::ifstream in(host.runtime().persistentDataPath() / GoogleMobileAdsAgent::kJournalFile);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The whole file is compared, so one call leaves exactly one line. Its id is the mode, and the
  // check below makes sure the game id is not written.
  EXPECT_EQ(text, "{\"event\":\"second_initialize\",\"id\":\"live\"}\n");
  EXPECT_EQ(text.find("game-1"), std::string::npos);
}

}  // namespace

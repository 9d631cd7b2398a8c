/*
 * Drives LocalMobileAds frame by frame with a Runtime on a manual clock and checks which callbacks
 * arrive, in what order and how often. Most tests follow one pattern: choose an outcome, make the
 * call, tick enough frames for every step, then compare the events seen. Frame counts are often
 * larger than needed, so that an extra or late event would show up as well. The last test reads
 * back the journal file instead of the recorded calls.
 */
#include "platform/ads/ads.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The ads post their answers to the Runtime held here, so nothing arrives until Frames ticks it.
// As runtime_ is declared before ads_, the ads are destroyed first.
class LocalMobileAdsTest : public ::testing::Test {
 protected:
  LocalMobileAdsTest() : runtime_(std::make_unique<ManualClock>()) {}

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime_.Tick();
  }
  // Initialises the first network and lets the answer arrive.
  void InitializeFirst() {
    // The flag has no effect on the local ads, and an empty callback is allowed.
    ads_.Initialize(true, nullptr);
    Frames(1);
  }
  // Events of a rewarded ad in the order they arrive; the ad is shown as soon as it has loaded.
  RewardedAdEvents Recording(std::unique_ptr<RewardedAd>* ad) {
    // Takes the address of the caller's pointer because the ad does not exist yet when its events
    // are built. The caller must declare that pointer first and keep it in place until the events
    // have run; onLoaded reads it a frame later, when it has been assigned.
    RewardedAdEvents e;
    e.onLoaded = [this, ad] {
      seen_.push_back("loaded");
      (*ad)->Show();
    };
    e.onFailedToLoad = [this](const std::string&) { seen_.push_back("failed to load"); };
    e.onOpening = [this] { seen_.push_back("opening"); };
    e.onFailedToShow = [this](const std::string&) { seen_.push_back("failed to show"); };
    e.onClosed = [this] { seen_.push_back("closed"); };
    e.onRewardEarned = [this] { seen_.push_back("reward"); };
    e.onImpression = [this] { seen_.push_back("impression"); };
    e.onPaid = [this](int64_t, const std::string&) { seen_.push_back("paid"); };
    return e;
  }

  Runtime runtime_;
  LocalMobileAds ads_;
  std::vector<std::string> seen_;
};

// Each case queues one outcome, so the standing outcome is left alone and the cases do not affect
// each other.
TEST_F(LocalMobileAdsTest, RewardedAdsPlayOutByTheirOutcomeOneStepAFrame) {
  using V = std::vector<std::string>;
  struct Case {
    AdOutcome outcome;
    V events;
  };
  const Case cases[] = {
      {AdOutcome::Reward, V{"loaded", "opening", "impression", "paid", "reward", "closed"}},
      {AdOutcome::ClosedWithoutReward, V{"loaded", "opening", "impression", "closed"}},
      {AdOutcome::FailToLoad, V{"failed to load"}},
      {AdOutcome::FailToShow, V{"loaded", "failed to show"}},
      {AdOutcome::NeverAnswers, V{}},
  };
  InitializeFirst();
  for (const Case& c : cases) {
    // Names a failing case by the number of its enum value.
    SCOPED_TRACE(static_cast<int>(c.outcome));
    seen_.clear();
    ads_.QueueRewardedOutcome(c.outcome);
    std::unique_ptr<RewardedAd> ad;
    ad = ads_.LoadRewardedAd("unit-r", Recording(&ad));
    EXPECT_TRUE(seen_.empty()) << "nothing is answered inside the call";
    // The longest path takes four frames: loaded, then opening with impression, then paid with
    // reward, then closed. The spare frames would reveal an event that came twice.
    Frames(10);
    EXPECT_EQ(seen_, c.events);
  }
  // All five loads are recorded, including the one that never answers.
  EXPECT_EQ(ads_.Count("rewarded_load"), 5u);
}

// Covers both reasons for a load not being ready: first the network is not initialised, then the
// unit id is empty on an initialised network. Neither ad gets as far as being shown.
TEST_F(LocalMobileAdsTest, NothingLoadsBeforeInitialisationOrWithoutAUnit) {
  std::unique_ptr<RewardedAd> early;
  early = ads_.LoadRewardedAd("unit-r", Recording(&early));
  Frames(3);
  EXPECT_EQ(seen_, std::vector<std::string>{"failed to load"});

  InitializeFirst();
  seen_.clear();
  std::unique_ptr<RewardedAd> unnamed;
  unnamed = ads_.LoadRewardedAd("", Recording(&unnamed));
  Frames(3);
  EXPECT_EQ(seen_, std::vector<std::string>{"failed to load"});
}

// The ad is dropped in the middle of its opening step, so the impression due right after it in the
// same step must not arrive.
TEST_F(LocalMobileAdsTest, ADestroyedAdFallsSilentEvenFromInsideItsOwnEvent) {
  InitializeFirst();
  std::unique_ptr<RewardedAd> ad;
  RewardedAdEvents events = Recording(&ad);
  events.onOpening = [this, &ad] {
    seen_.push_back("opening");
    // Destroys the handle while its own handler runs. The handler lives in the play record, which
    // the posted step still holds, so it is not freed under itself.
    ad.reset();
  };
  ad = ads_.LoadRewardedAd("unit-r", std::move(events));
  EXPECT_EQ(ads_.LiveRewardedAds(), 1);
  Frames(10);
  EXPECT_EQ(seen_, (std::vector<std::string>{"loaded", "opening"}));
  EXPECT_EQ(ads_.LiveRewardedAds(), 0);
  // The destructor is the only caller of Destroy here, and it records the end once.
  EXPECT_EQ(ads_.Count("rewarded_destroy"), 1u);
}

// Show comes before the load is answered. Readiness is decided at that call, so the load finishing
// in the same frame does not turn the failure into a show.
TEST_F(LocalMobileAdsTest, AShownAdCannotBeShownAgain) {
  InitializeFirst();
  std::unique_ptr<RewardedAd> ad;
  RewardedAdEvents events = Recording(&ad);
  // Replaces the handler from Recording, which would add "loaded" to seen_ and call Show a second
  // time.
  events.onLoaded = [] {};
  ad = ads_.LoadRewardedAd("unit-r", std::move(events));
  ad->Show();  // not loaded yet
  Frames(1);
  EXPECT_EQ(seen_, std::vector<std::string>{"failed to show"});
}

TEST_F(LocalMobileAdsTest, NativeLoadsFillWithDistinctAdsOrFail) {
  InitializeFirst();
  std::vector<std::shared_ptr<NativeAd>> filled;
  std::vector<std::string> errors;
  auto load = [&](const std::string& unit) {
    ads_.LoadNativeAd(
        unit, [&](std::shared_ptr<NativeAd> ad) { filled.push_back(std::move(ad)); },
        [&](const std::string& e) { errors.push_back(e); });
  };
  load("unit-n1");
  load("unit-n2");
  Frames(1);
  ASSERT_EQ(filled.size(), 2u);
  // The two ads carry serials 1 and 2, which appear in their headlines and texture names.
  EXPECT_NE(filled[0]->Headline(), filled[1]->Headline());
  EXPECT_NE(filled[0]->IconTexture()->name, filled[1]->IconTexture()->name);
  ASSERT_NE(filled[0]->AdChoicesLogoTexture(), nullptr);
  EXPECT_FALSE(filled[0]->CallToAction().empty());
  EXPECT_EQ(ads_.LiveNativeAds(), 2);

  GameObject icon("Ad_Icon");
  // One view of the five is set, hence the recorded "1".
  filled[0]->RegisterViews({&icon, nullptr, nullptr, nullptr, nullptr});
  EXPECT_EQ(ads_.calls().back().event, "native_register");
  EXPECT_EQ(ads_.calls().back().id, "1");
  filled[0]->Destroy();
  // The second call must change nothing, or the live count would drop too far and a third destroy
  // would be recorded below.
  filled[0]->Destroy();
  filled.pop_back();  // dropping an ad destroys it too
  EXPECT_EQ(ads_.LiveNativeAds(), 0);
  EXPECT_EQ(ads_.Count("native_destroy"), 2u);

  // The outcome is read when a load is called, so the three loads below keep their own outcomes
  // although they are answered together.
  ads_.nativeOutcome = AdOutcome::FailToLoad;
  load("unit-n3");
  load("");
  ads_.nativeOutcome = AdOutcome::NeverAnswers;
  load("unit-n4");
  Frames(5);
  // One error comes from the failing outcome and one from the empty unit. The last load stays
  // silent, and filled still holds the first ad.
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(filled.size(), 1u);
}

// Walks through a placement's life: a load before initialisation, a show with nothing loaded, a
// rewarded show with a click, and a show closed without a reward.
TEST_F(LocalMobileAdsTest, PlacementsLoadAfterInitialisationAndReportTheirEnd) {
  std::vector<std::string> seen;
  PlacementLoadListener load;
  load.onLoaded = [&](const std::string& id) { seen.push_back("loaded " + id); };
  load.onFailed = [&](const std::string& id, const std::string&) { seen.push_back("load failed " + id); };
  PlacementShowListener show;
  show.onFailure = [&](const std::string&, const std::string&) { seen.push_back("show failed"); };
  show.onStart = [&](const std::string&) { seen.push_back("start"); };
  show.onClick = [&](const std::string&) { seen.push_back("click"); };
  show.onComplete = [&](const std::string&, PlacementShowCompletion c) {
    seen.push_back(c == PlacementShowCompletion::Completed ? "completed" : "skipped");
  };

  ads_.LoadPlacement("Rewarded_Android", load);
  Frames(1);
  EXPECT_EQ(seen, std::vector<std::string>{"load failed Rewarded_Android"});

  ads_.InitializeSecond("game-id-secret", true, nullptr, nullptr);
  EXPECT_FALSE(ads_.IsSecondInitialized());
  Frames(1);
  EXPECT_TRUE(ads_.IsSecondInitialized());

  seen.clear();
  // The failed load above left no entry behind, so there is nothing to show even though the
  // network is now ready.
  ads_.ShowPlacement("Rewarded_Android", show);
  Frames(1);
  EXPECT_EQ(seen, std::vector<std::string>{"show failed"}) << "nothing was loaded";

  seen.clear();
  ads_.placementClicked = true;
  ads_.LoadPlacement("Rewarded_Android", load);
  Frames(1);
  ads_.ShowPlacement("Rewarded_Android", show);
  // Start, click and completion take one frame each, so three would be enough.
  Frames(5);
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded Rewarded_Android", "start", "click", "completed"}));

  seen.clear();
  ads_.placementClicked = false;
  // placementCompletion still says Completed, but it applies only to the Reward outcome; this one
  // reports "skipped".
  ads_.QueuePlacementOutcome(AdOutcome::ClosedWithoutReward);
  ads_.LoadPlacement("Rewarded_Android", load);
  Frames(1);
  ads_.ShowPlacement("Rewarded_Android", show);
  Frames(5);
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded Rewarded_Android", "start", "skipped"}));
}

// The first network is left waiting and the second fails, which also shows that the two keep
// separate flags and callbacks.
TEST_F(LocalMobileAdsTest, InitialisationsCanFailOrWaitForTheTest) {
  int firstDone = 0;
  int secondDone = 0;
  std::vector<std::string> secondErrors;
  ads_.firstInit = AdInitOutcome::NeverAnswers;
  ads_.secondInit = AdInitOutcome::Fails;
  ads_.Initialize(true, [&] { ++firstDone; });
  ads_.InitializeSecond(
      "g", false, [&] { ++secondDone; }, [&](const std::string& e) { secondErrors.push_back(e); });
  Frames(5);
  EXPECT_EQ(firstDone, 0);
  EXPECT_FALSE(ads_.IsFirstInitialized());
  EXPECT_EQ(secondDone, 0);
  EXPECT_EQ(secondErrors.size(), 1u);
  EXPECT_FALSE(ads_.IsSecondInitialized());

  // Releases the callback held since Initialize; it runs in the next frame, and exactly once.
  ads_.CompleteFirstInitialization();
  Frames(1);
  EXPECT_EQ(firstDone, 1);
  EXPECT_TRUE(ads_.IsFirstInitialized());
}

// Uses its own service, because the one in the fixture lives until the test ends. Neither the
// success nor the failure callback may run after it is gone.
TEST_F(LocalMobileAdsTest, AnswersPendingWhenTheServiceGoesAreDropped) {
  auto ads = std::make_unique<LocalMobileAds>();
  ads->Initialize(true, nullptr);
  Frames(1);
  int answers = 0;
  ads->LoadNativeAd(
      "unit-n", [&](std::shared_ptr<NativeAd>) { ++answers; }, [&](const std::string&) { ++answers; });
  ads->Initialize(true, [&] { ++answers; });
  // No rewarded ad holds the shared state, so it goes with the service and both waiting answers
  // find nothing to lock.
  ads.reset();
  Frames(3);
  EXPECT_EQ(answers, 0);
}

// Needs a journal path when the service is built, so it sets up its own Runtime and service
// instead of using the fixture.
TEST(LocalMobileAdsJournalTest, EveryCallIsAJsonLineWithoutTheGameId) {
  Runtime runtime(std::make_unique<ManualClock>());
  // The process id keeps test runs at the same time from sharing a file.
  const fs::path journal =
      fs::temp_directory_path() / ("lumendeck-ads-journal-" + std::to_string(::getpid()) + ".jsonl");
  fs::remove(journal);
  {
    LocalMobileAds ads{EventJournal(journal)};
    ads.Initialize(true, nullptr);
    ads.InitializeSecond("game-id-secret", false, nullptr, nullptr);
    // Answers both initialisations. There is no tick after the loads below: a filled native ad
    // without a callback would be dropped at once and add a "native_destroy" line.
    runtime.Tick();
    // The quotes in the unit id check that the journal escapes them.
    ads.LoadNativeAd("unit-\"n\"", nullptr, nullptr);
    ads.LoadPlacement("Rewarded_Android", {});
  }
  std::ifstream in(journal);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  fs::remove(journal);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       R"({"event":"initialize"})",
                       R"({"event":"second_initialize","id":"live"})",
                       R"({"event":"native_load","id":"unit-\"n\""})",
                       R"({"event":"placement_load","id":"Rewarded_Android"})",
                   }));
}

}  // namespace
}  // namespace platform

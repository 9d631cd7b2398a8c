/*
 * Drives the reward-ad flow from the count request to the purchase and checks the requests sent,
 * the loading cover, the popup and the completion callback. The fixture sets up local ads and
 * scripted replies for an item that needs one more ad; a test then changes a flag, a reply or an
 * ad outcome, calls Watch() and runs the host until the routine ends. Two further suites build
 * their own host, one to read the analytics event and one to buy an item over a loopback backend.
 * The ads are static state of the agent, so they are set before a flow starts and set back to
 * nullptr at the end.
 */
#include "services/agents/reward_ad_watcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/popups/ui_popup_common_ab.h"
#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "platform/ads/ads.h"
#include "platform/device/analytics.h"
#include "services/agents/firebase_agent.h"
#include "services/agents/google_mobile_ads_agent.h"
#include "services/world/world.h"
#include "testing/test_host.h"

namespace {

using platform::AdOutcome;
using testhost::TestHost;
using Paths = std::vector<std::string>;

// The world purchase test spells this key out as the form value 4101, so the two must change
// together.
constexpr int kItem = 4101;
// Status 0 is below 1 and 2 < 3, so the flow shows an ad. It shows just one, because it does not
// ask for the count again after the report.
constexpr const char* kCountOneMore = R"({"result":{"err":0},"status":0,"view_cnt":2,"ad_count":3})";
// The flow reads only err from this reply. The count of 3 is not compared with anything; the
// purchase reply decides whether enough ads were watched.
constexpr const char* kWatched = R"({"result":{"err":0},"view_cnt":3})";
constexpr const char* kBought = R"({"result":{"err":0},"coin":0,"energy":0})";

// Builds a readable refusal: Err(72) gives {"result":{"err":72,"msg":""}}.
std::string Err(int err) { return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":""}})"; }

// Embeds the ad unit settings before the resource list is loaded. Its callers have a live TestHost
// by then.
void UseUnitSettings() {
  AssetManager::Instance().AddEmbeddedBytes(
      AdUnitSettings::kAssetName,
      R"({"AOS_App_Reward_Unit": "aos-reward", "Second_AOS_Reward_Unit": "Rewarded_Android"})");
  AssetInfo::Instance().LoadResourceList();
}

// Left unchanged, this setup leads to one rewarded ad and a completed purchase, so a test states
// only what differs from that.
class RewardAdWatcherTest : public ::testing::Test {
 protected:
  RewardAdWatcherTest() {
    GoogleMobileAdsAgent::SetMobileAds(ads_);
    UseUnitSettings();
    // The flow passes the error code as the argument for {0}: code 12 ends the default text with
    // 12.
    TxtMgr::SetTable({{"Error_Invalid_Ad_Type", "지원하지 않는 광고입니다."},
                      {"Error_Default", "요청을 처리하지 못했습니다. (오류 코드: {0})"},
                      {"Error_Not_Exist_Item", "존재하지 않는 아이템입니다."},
                      {"Popup_Not_Enough_Coin", "코인이 부족합니다."},
                      {"Error_Already_Purchased_Item", "이미 구매한 아이템입니다."}});
    flags().isShowAdsGoogleReward = true;
    // These are standing answers, given again to later requests on the same path; a reply added
    // with Queue() is used once and then gives way to them.
    backend().Answer("ads/watchcount", 200, kCountOneMore);
    backend().Answer("ads/watch", 200, kWatched);
    backend().Answer("item/buy", 200, kBought);
    backend().Answer("world/item/buy", 200, kBought);
  }
  // The static setting would otherwise carry this test's ads over into the next one.
  ~RewardAdWatcherTest() override { GoogleMobileAdsAgent::SetMobileAds(nullptr); }

  // This is the live config that the flow reads when it picks the network, so a change counts from
  // the next ad request on.
  ContentsConfigValues& flags() { return host_.host().GetContentsConfig()->config; }
  testhost::ScriptedTransport& backend() { return host_.backend(); }
  // Keeps the order of sending, since the tests compare whole lists. Other host traffic is
  // dropped: a path must start with ads/ or contain item/buy, which lets both item/buy and
  // world/item/buy through.
  Paths Sent() const {
    Paths out;
    for (const auto& s : const_cast<TestHost&>(host_).backend().sent())
      if (s.path.rfind("ads/", 0) == 0 || s.path.find("item/buy") != std::string::npos) out.push_back(s.path);
    return out;
  }
  // A world_key of 0 is below 1 and buys through item/buy; a value such as 77 buys through
  // world/item/buy.
  void Watch(int world_key = 0) {
    watcher_.WatchRewardAds(kItem, world_key, [this] { ++completed_; });
  }
  // The default of 10 seconds is below the 30 the flow waits for an ad to open, so a flow that
  // ends only by its time-out makes the caller's assertion fail.
  bool RunToEnd(double seconds = 10) {
    return host_.RunUntil([this] { return !watcher_.IsRunning(); }, seconds);
  }
  // A popup that is loaded but hidden counts as none, so that a dismissed one is not taken for a
  // new one.
  UI::UI_Popup_Common_AB* Popup() {
    auto* popup = host_.host().GetUILoaded<UI::UI_Popup_Common_AB>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  bool Covered() { return host_.host().OnLoading(); }

  // Declared before the watcher, which keeps a reference into it. Members are destroyed in
  // reverse, so the watcher stops its routine while the host still lives.
  TestHost host_;
  std::shared_ptr<platform::LocalMobileAds> ads_ = std::make_shared<platform::LocalMobileAds>();
  RewardAdWatcher watcher_{host_.host()};
  int completed_ = 0;
};

// Only an earned reward leads on to the report and the purchase. Any other outcome here ends the
// flow after the count, without a popup or the callback.
TEST_F(RewardAdWatcherTest, EachOutcomeOfTheAdEndsTheFlowWithTheCoverDown) {
  struct Case {
    const char* name;
    bool secondNetwork;
    AdOutcome outcome;
    Paths sent;
    int completed;
  };
  const Paths all{"ads/watchcount", "ads/watch", "item/buy"};
  const Paths countOnly{"ads/watchcount"};
  const Case cases[] = {
      {"first network, rewarded", false, AdOutcome::Reward, all, 1},
      {"first network, closed without a reward", false, AdOutcome::ClosedWithoutReward, countOnly, 0},
      {"first network, failed to load", false, AdOutcome::FailToLoad, countOnly, 0},
      {"first network, failed to show", false, AdOutcome::FailToShow, countOnly, 0},
      {"second network, rewarded", true, AdOutcome::Reward, all, 1},
      {"second network, failed to load", true, AdOutcome::FailToLoad, countOnly, 0},
      {"second network, failed to show", true, AdOutcome::FailToShow, countOnly, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the log that Sent() reads but leaves the standing answers in place, so the next case
    // still gets its replies.
    backend().Clear();
    completed_ = 0;
    // The flow asks for the second network exactly when the first flag is off, so the two flags
    // are kept opposite.
    flags().isShowAdsGoogleReward = !c.secondNetwork;
    flags().isShowAdsUnityReward = c.secondNetwork;
    // The agent initialises the networks of the flags it started with.
    if (GoogleMobileAdsAgent::HasInstance()) GoogleMobileAdsAgent::Create()->Dispose();
    // Both settings get the outcome, so the case holds whichever network serves the ad.
    ads_->rewardedOutcome = c.outcome;
    ads_->placementOutcome = c.outcome;
    Watch();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(completed_, c.completed);
    EXPECT_FALSE(Covered());
    EXPECT_EQ(Popup(), nullptr);
    // A reward disposes the agent, so that the next ad starts from a fresh one.
    EXPECT_EQ(GoogleMobileAdsAgent::HasInstance(), c.completed == 0);
    EXPECT_EQ(ads_->LiveRewardedAds(), 0);
  }
}

// The ad never opens, so the 30 second answer limit applies and not the 180 second play limit. The
// checks fall one second to either side of it, at 29 and at 31 seconds.
TEST_F(RewardAdWatcherTest, AnAdThatNeverAnswersEndsTheFlowAtTheTimeOut) {
  ads_->QueueRewardedOutcome(AdOutcome::NeverAnswers);
  Watch();
  host_.RunFor(RewardAdWatcher::kAdAnswerSeconds - 1);
  EXPECT_TRUE(watcher_.IsRunning());
  // The cover comes down when an ad opens or the flow ends, and at 29 seconds neither has
  // happened.
  EXPECT_TRUE(Covered());
  host_.RunFor(2);
  EXPECT_FALSE(watcher_.IsRunning());
  EXPECT_FALSE(Covered());
  EXPECT_EQ(Sent(), Paths{"ads/watchcount"});
  EXPECT_EQ(ads_->LiveRewardedAds(), 0) << "the unanswered ad is ended with the flow";
  EXPECT_TRUE(host_.log().ContainsError("no answer in time"));
  EXPECT_EQ(completed_, 0);
}

TEST_F(RewardAdWatcherTest, ANetworkThatNeverInitialisesEndsTheFlowAtTheTimeOut) {
  flags().isShowAdsGoogleReward = false;
  flags().isShowAdsUnityReward = true;
  ads_->secondInit = platform::AdInitOutcome::NeverAnswers;
  Watch();
  // The 31 seconds leave room for the full 30 second wait. With the network still initialising, no
  // placement load may have been tried.
  ASSERT_TRUE(RunToEnd(RewardAdWatcher::kAdAnswerSeconds + 1));
  EXPECT_FALSE(Covered());
  EXPECT_EQ(ads_->Count("placement_load"), 0u);
}

// With no network on, the ad request is refused and the flow ends without waiting. The one second
// allowed is far below the 30 second limit, so the time-out cannot make this pass.
TEST_F(RewardAdWatcherTest, WithNoRewardedNetworkTheFlowEndsAtOnce) {
  flags().isShowAdsGoogleReward = false;
  Watch();
  ASSERT_TRUE(RunToEnd(1));
  EXPECT_FALSE(Covered());
  EXPECT_EQ(Sent(), Paths{"ads/watchcount"});
}

// An ad is shown only when status is below 1 and view_cnt is below ad_count. So 0 of 3 shows one
// ad, 3 of 3 shows none, and status 1 skips the ad although 0 < 3. The purchase is tried in all of
// these cases.
TEST_F(RewardAdWatcherTest, TheCountsDecideWhetherAnAdIsShownBeforeThePurchase) {
  struct Case {
    const char* name;
    const char* count;
    bool ad;
  };
  const Case cases[] = {
      {"one more needed", kCountOneMore, true},
      {"none watched", R"({"result":{"err":0},"status":0,"view_cnt":0,"ad_count":3})", true},
      {"enough watched", R"({"result":{"err":0},"status":0,"view_cnt":3,"ad_count":3})", false},
      {"status 1 buys at once", R"({"result":{"err":0},"status":1,"view_cnt":0,"ad_count":3})", false},
      {"no counts at all", R"({"result":{"err":0}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend().Clear();
    completed_ = 0;
    // The counter keeps growing over the cases, so each one is judged by the difference.
    const size_t adsBefore = ads_->Count("rewarded_load");
    backend().Answer("ads/watchcount", 200, c.count);
    Watch();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(ads_->Count("rewarded_load") - adsBefore, c.ad ? 1u : 0u);
    EXPECT_EQ(Sent(),
              c.ad ? (Paths{"ads/watchcount", "ads/watch", "item/buy"}) : (Paths{"ads/watchcount", "item/buy"}));
    EXPECT_EQ(completed_, 1);
    EXPECT_FALSE(Covered());
  }
}

// Code 1030 has its own text for the count and the report, and 1, 72 and 78 have theirs for the
// purchase. Other codes, 1031 and -1 among them, fall to the default text with the number in it.
TEST_F(RewardAdWatcherTest, RefusalsShowTheirPopupAndEndWithoutThePurchase) {
  struct Case {
    const char* name;
    const char* path;
    int err;  // -1: the reply cannot be read, which the REST client reports as -1
    const char* text;
    Paths sent;
  };
  const Paths count{"ads/watchcount"};
  const Paths watch{"ads/watchcount", "ads/watch"};
  const Paths buy{"ads/watchcount", "ads/watch", "item/buy"};
  const Case cases[] = {
      {"count: not a reward item", "ads/watchcount", 1030, "지원하지 않는 광고입니다.", count},
      {"count: other", "ads/watchcount", 12, "요청을 처리하지 못했습니다. (오류 코드: 12)", count},
      {"report: not a reward item", "ads/watch", 1030, "지원하지 않는 광고입니다.", watch},
      {"report: other", "ads/watch", 7, "요청을 처리하지 못했습니다. (오류 코드: 7)", watch},
      {"purchase: no such item", "item/buy", 1, "존재하지 않는 아이템입니다.", buy},
      {"purchase: not enough coins", "item/buy", 72, "코인이 부족합니다.", buy},
      {"purchase: bought already", "item/buy", 78, "이미 구매한 아이템입니다.", buy},
      {"purchase: ads not all watched", "item/buy", 1031, "요청을 처리하지 못했습니다. (오류 코드: 1031)", buy},
      {"count unreadable", "ads/watchcount", -1, "요청을 처리하지 못했습니다. (오류 코드: -1)", count},
      {"report unreadable", "ads/watch", -1, "요청을 처리하지 못했습니다. (오류 코드: -1)", watch},
      {"purchase unreadable", "item/buy", -1, "요청을 처리하지 못했습니다. (오류 코드: -1)", buy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend().Clear();
    completed_ = 0;
    // Hides the popup of the previous case, so that the one found after the run was raised by this
    // case.
    if (auto* open = Popup()) open->Hide();
    // The HTML body arrives with status 200: the transport succeeds and only reading the reply
    // fails.
    const std::string body = c.err == -1 ? std::string("<html>busy</html>") : Err(c.err);
    // Replaces one reply on the case's path. The steps before it still get their standing success,
    // which is how a report or purchase refusal is reached.
    backend().Queue(c.path, {platform::HttpResponse::Outcome::Response, 200, body, "OK", ""});
    Watch();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(completed_, 0);
    EXPECT_FALSE(Covered());
    UI::UI_Popup_Common_AB* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TxtContents()->text, c.text);
    EXPECT_EQ(popup->buttonType, UI::ePopupBtnType::Confirm);
  }
}

TEST_F(RewardAdWatcherTest, AWorldItemIsBoughtFromItsWorld) {
  Watch(77);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Sent(), (Paths{"ads/watchcount", "ads/watch", "world/item/buy"}));
  const auto& sent = backend().sent();
  for (const auto& s : sent) {
    // The transport also records requests that are not part of the flow, and those need not carry
    // the two keys.
    if (s.path != "ads/watchcount" && s.path != "ads/watch" && s.path != "world/item/buy") continue;
    EXPECT_NE(std::find(s.form.begin(), s.form.end(), std::pair<std::string, std::string>{"item_key", "4101"}),
              s.form.end())
        << s.path;
    EXPECT_NE(std::find(s.form.begin(), s.form.end(), std::pair<std::string, std::string>{"world_key", "77"}),
              s.form.end())
        << s.path;
  }
  EXPECT_EQ(completed_, 1);
}

// Steps through the cover's changes: up for the count and while the ad loads, down once the ad
// opens, up again for the report, and down at the end.
TEST_F(RewardAdWatcherTest, TheCoverIsUpWhileTheBackendIsAskedAndDownWhileTheAdPlays) {
  // A held request stays unanswered until Release(), which lets the test look at the cover in
  // between.
  backend().Hold("ads/watchcount");
  backend().Hold("ads/watch");
  Watch();
  host_.RunFrames(2);
  EXPECT_TRUE(Covered());
  ASSERT_TRUE(backend().Release("ads/watchcount", 200, kCountOneMore));
  ASSERT_TRUE(host_.RunUntil([this] { return ads_->Count("rewarded_show") == 1; }, 2));
  EXPECT_TRUE(Covered()) << "still loading";
  // The ad has been told to show, but the cover goes down only in its opening callback, which
  // comes a frame later.
  host_.RunFrames(1);
  EXPECT_FALSE(Covered()) << "the ad is open";
  ASSERT_TRUE(host_.RunUntil([this] { return backend().Held("ads/watch") == 1; }, 2));
  EXPECT_TRUE(Covered());
  ASSERT_TRUE(backend().Release("ads/watch", 200, kWatched));
  ASSERT_TRUE(RunToEnd());
  EXPECT_FALSE(Covered());
  EXPECT_EQ(completed_, 1);
}

// The first flow is stopped while its count request is pending. Both requests stay held, hence the
// two releases. Separate counters tell the callbacks apart, and the single ad load shows that only
// one flow went on past the count.
TEST_F(RewardAdWatcherTest, ANewCallStopsTheFlowStillRunning) {
  backend().Hold("ads/watchcount");
  int firstCompleted = 0;
  watcher_.WatchRewardAds(kItem, 0, [&] { ++firstCompleted; });
  host_.RunFrames(1);
  Watch();
  ASSERT_TRUE(backend().Release("ads/watchcount", 200, kCountOneMore));
  host_.RunFrames(1);
  ASSERT_TRUE(backend().Release("ads/watchcount", 200, kCountOneMore));
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(firstCompleted, 0);
  EXPECT_EQ(completed_, 1);
  EXPECT_EQ(ads_->Count("rewarded_load"), 1u);
}

// The callback is bound to the owner that is ambient when WatchRewardAds() is called, while the
// routine belongs to the host.
TEST_F(RewardAdWatcherTest, TheFlowOutlivesTheViewThatAskedButItsCallbackDoesNot) {
  struct Asker : platform::Owner {};
  auto asker = std::make_unique<Asker>();
  backend().Hold("item/buy");
  {
    // Makes the asker the ambient owner for this call only; the scope closes before the asker is
    // destroyed.
    platform::AmbientOwner::Scope scope(asker->Ref());
    Watch();
  }
  ASSERT_TRUE(host_.RunUntil([this] { return backend().Held("item/buy") == 1; }, 5));
  // The asker goes after the purchase was sent and before its reply, so the purchase succeeds with
  // nobody left to tell.
  asker.reset();
  ASSERT_TRUE(backend().Release("item/buy", 200, kBought));
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Sent(), (Paths{"ads/watchcount", "ads/watch", "item/buy"}));
  EXPECT_EQ(completed_, 0);
  EXPECT_FALSE(Covered());
}

TEST(RewardAdWatcherAnalyticsTest, AWatchedAdIsLoggedWithTheUserTheItemAndTheInflowRoute) {
  auto ads = std::make_shared<platform::LocalMobileAds>();
  GoogleMobileAdsAgent::SetMobileAds(ads);
  TestHost::Options options;
  // The inflow route has to be in the preferences when the host is built, so this test makes its
  // own host instead of using the fixture's.
  options.presetPrefs = [](platform::PreferenceStore& prefs) {
    prefs.SetString(GameManager::kInflowRoutePrefKey, "instagram");
  };
  TestHost host(options);
  UseUnitSettings();
  host.host().GetContentsConfig()->config.isShowAdsGoogleReward = true;
  auto user = std::make_shared<UserPrefs>();
  user->nickName = "광고시청자";
  user->token = "token-1";
  host.host().CurrentWorld()->SetUser(user);
  FirebaseAgent::SetAnalyticsCollectionEnabled();
  auto& analytics = dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  host.backend().Answer("ads/watchcount", 200, kCountOneMore);
  host.backend().Answer("ads/watch", 200, kWatched);
  host.backend().Answer("item/buy", 200, kBought);

  RewardAdWatcher watcher(host.host());
  // A null callback is allowed: it is neither bound to an owner nor called after the purchase.
  watcher.WatchRewardAds(kItem, 0, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return !watcher.IsRunning(); }, 10));
  // The pointers refer to elements of analytics.events and hold only while nothing more is logged;
  // the host is not run again before they are read.
  std::vector<const platform::LocalAnalytics::Event*> watched;
  for (const auto& e : analytics.events)
    if (e.name == "fm_reward_ad_watched") watched.push_back(&e);
  ASSERT_EQ(watched.size(), 1u);
  const auto& p = watched[0]->parameters;
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].name, "user");
  EXPECT_EQ(std::get<std::string>(p[0].value), host.host().CurrentWorld()->NickNameForTracking());
  // The flow logs an empty name when there is no user, and two empty names would pass the
  // comparison above.
  EXPECT_FALSE(std::get<std::string>(p[0].value).empty());
  EXPECT_EQ(p[1].name, "item_key");
  EXPECT_EQ(std::get<int64_t>(p[1].value), kItem);
  EXPECT_EQ(p[2].name, "fm_from");
  EXPECT_EQ(std::get<std::string>(p[2].value), "instagram");
  GoogleMobileAdsAgent::SetMobileAds(nullptr);
}

// Over real sockets: the loopback backend counts the watches and grants the item once three ads were watched.
TEST(RewardAdWatcherBackendTest, ThreeWatchedAdsBuyTheAdRemovalItem) {
  auto ads = std::make_shared<platform::LocalMobileAds>();
  GoogleMobileAdsAgent::SetMobileAds(ads);
  TestHost host(testhost::WithRealBackend());
  UseUnitSettings();
  // Only the default text is given here. A key missing from the table comes back as the key
  // itself, which the last check relies on.
  TxtMgr::SetTable({{"Error_Default", "오류 {0}"}});
  host.host().GetContentsConfig()->config.isShowAdsGoogleReward = true;
  auto user = std::make_shared<UserPrefs>();
  user->nickName = "광고시청자";
  backend::Account account;
  account.nickname = user->nickName;
  // The server issues the token for the seeded account, and the user carries it so that the
  // watches are counted for that account.
  user->token = host.server().SeedAccount(account);
  host.host().CurrentWorld()->SetUser(user);

  RewardAdWatcher watcher(host.host());
  int completed = 0;
  std::vector<std::string> popups;
  // Each round watches one ad and then tries to buy. The first two purchases are refused with
  // 1031, and the third succeeds and runs the callback.
  for (int round = 0; round < 3; ++round) {
    watcher.WatchRewardAds(kItem, 0, [&] { ++completed; });
    ASSERT_TRUE(host.WaitFor([&] { return !watcher.IsRunning(); }));
    auto* popup = host.host().GetUILoaded<UI::UI_Popup_Common_AB>();
    if (popup && popup->gameObject().activeInHierarchy()) {
      popups.push_back(popup->TxtContents()->text);
      // Left open, the popup of round two would be collected again after round three, which raises
      // none.
      popup->Hide();
    }
  }
  EXPECT_EQ(ads->Count("rewarded_load"), 3u);
  EXPECT_EQ(popups, (std::vector<std::string>{"오류 1031", "오류 1031"}));
  EXPECT_EQ(completed, 1);

  // Once bought, the count says so and the next call shows no ad.
  watcher.WatchRewardAds(kItem, 0, [&] { ++completed; });
  ASSERT_TRUE(host.WaitFor([&] { return !watcher.IsRunning(); }));
  EXPECT_EQ(ads->Count("rewarded_load"), 3u);
  auto* popup = host.host().GetUILoaded<UI::UI_Popup_Common_AB>();
  ASSERT_NE(popup, nullptr);
  // The flow still sends the purchase after skipping the ad, and the refusal for an owned item
  // raises this popup.
  EXPECT_EQ(popup->TxtContents()->text, "Error_Already_Purchased_Item") << "the item is not bought twice";
  GoogleMobileAdsAgent::SetMobileAds(nullptr);
}

}  // namespace

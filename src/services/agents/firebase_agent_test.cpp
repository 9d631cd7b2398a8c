/*
 * Exercises the agent against a test host whose push, analytics and account services are local
 * versions that record calls and can hold or fail them. A test sets those switches and the stored
 * preferences, calls the agent, advances the host by frames or seconds, then reads back the calls,
 * preferences and reserved screen. The agent is one instance for the process, so table tests clear
 * what a row leaves behind, and tests of the start-up path first assign a new agent over it and
 * call Initialize again. Switches that shape start-up have to be set between those two steps.
 */
#include "services/agents/firebase_agent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "account/notifications/state_notification.h"
#include "client/client_root.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "home/main/state_main.h"
#include "net/pelko_network.h"
#include "platform/device/account_auth.h"
#include "platform/device/analytics.h"
#include "platform/device/push_messaging.h"
#include "services/world/world.h"
#include "testing/signed_in_user.h"
#include "testing/test_host.h"

namespace {

using Target = PelkoNetwork::Transaction::eTarget;
using testhost::TestHost;

// A host whose agent has its token: the host starts the agent, and the push platform answers its dependency
// check in the first frame.
class FirebaseAgentTest : public testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so the fixture's tests can count on a
  // token being present.
  void SetUp() override {
    ASSERT_TRUE(t.WaitFor([] { return FirebaseAgent::IsReady(); }));
  }

  // Asked for anew on each use, as is push() below: assigning a new agent also brings a push
  // service whose counters start from zero, so a service reference kept across the assignment must
  // not be used.
  FirebaseAgent& agent() { return FirebaseAgent::Instance(); }
  // The reference cast throws std::bad_cast if the agent holds another kind of push service, which
  // ends the test instead of reading wrong counters.
  platform::LocalPushMessaging& push() { return dynamic_cast<platform::LocalPushMessaging&>(agent().push()); }
  platform::PreferenceStore& prefs() { return t.runtime().prefs(); }
  void SetTopicCode(int32_t code) { t.host().GetContentsConfig()->config.firebaseTopicAdditionCode = code; }
  // Returns the topics of one direction in the order they were requested, so comparisons with it
  // check order as well as content. The const_cast is needed because push() is not const; nothing
  // is changed through it.
  std::vector<std::string> Calls(bool subscribe) const {
    std::vector<std::string> topics;
    for (const auto& c : const_cast<FirebaseAgentTest*>(this)->push().topicCalls)
      if (c.subscribe == subscribe) topics.push_back(c.topic);
    return topics;
  }
  // The sign-in comes first because it supplies the world that SetWorld receives, and the agent
  // applies its official-account rule to that world's user.
  void SignInAs(const std::string& nickName) {
    testhost::SignInUser(t.host(), nickName, "");
    agent().SetWorld(t.host().CurrentWorld());
  }

  TestHost t;
};

// Live with language 0, so the notice topic is LumenDeck_firebase_notice_Live_ko. The tests that
// compare preferences or topics with these names hold only while the host runs with that target
// and language.
const FirebaseAgent::TopicNames kLiveKo = FirebaseAgent::TopicNamesFor(static_cast<int32_t>(Target::Live), 0);

// Current topics join product name, kind, target and language. The older ones have no language,
// and add the target only when it is not Live: "notice" for Live, "noticeQA" for QA.
TEST(FirebaseAgentNamesTest, TopicNamesByTargetAndLanguage) {
  struct Case {
    Target target;
    int32_t language;
    const char* notice;
    const char* event;
    const char* oldNotice;
    const char* oldEvent;
  };
  const Case cases[] = {
      {Target::Live, 0, "LumenDeck_firebase_notice_Live_ko", "LumenDeck_firebase_event_Live_ko", "notice", "event"},
      {Target::QA, 0, "LumenDeck_firebase_notice_QA_ko", "LumenDeck_firebase_event_QA_ko", "noticeQA", "eventQA"},
      {Target::PC, 2, "LumenDeck_firebase_notice_PC_ja", "LumenDeck_firebase_event_PC_ja", "noticePC", "eventPC"},
      {Target::PCQA, 1, "LumenDeck_firebase_notice_PCQA_en", "LumenDeck_firebase_event_PCQA_en", "noticePCQA",
       "eventPCQA"},
  };
  for (const Case& c : cases) {
    const auto names = FirebaseAgent::TopicNamesFor(static_cast<int32_t>(c.target), c.language);
    EXPECT_EQ(names.noticeTopic, c.notice);
    EXPECT_EQ(names.eventTopic, c.event);
    EXPECT_EQ(names.oldNoticeTopic, c.oldNotice);
    EXPECT_EQ(names.oldEventTopic, c.oldEvent);
    // This key has neither target nor language in it, so one flag covers them all, unlike the two
    // topic flags.
    EXPECT_EQ(names.previousKey, "LumenDeck_firebase_previous");
  }
}

// The topic code C of the contents configuration against what the preferences remember of earlier starts.
TEST_F(FirebaseAgentTest, TopicCodesDecideWhatIsSubscribed) {
  // A code of 0 means that none is configured. An empty storedCode leaves the preference absent,
  // which is not the same as a stored 0, and an empty codeAfter expects it to be absent still.
  struct Case {
    const char* name;
    int32_t code;
    std::optional<int32_t> storedCode;
    bool flagsStored;  // the previous key and both topic flags
    bool leavesOld;
    bool subscribes;
    int tokenRenewals;
    std::optional<int32_t> codeAfter;
    bool finished;
  };
  // The configured code is compared with the stored one. With 3 against a stored 3 or 5 the run
  // stops early and is not finished. With 4 against 3 the token is renewed and the flags no longer
  // count, so both old topics are left and both new ones subscribed. With 3 and nothing stored,
  // the code is saved and the flags decide: all set means no topic calls, yet the run still
  // finishes. With 0 the flags are ignored.
  const Case cases[] = {
      {"first start, no code", 0, std::nullopt, false, true, true, 0, std::nullopt, true},
      {"no code: every start subscribes again", 0, std::nullopt, true, true, true, 0, std::nullopt, true},
      {"a code on a first start is stored", 3, std::nullopt, false, true, true, 0, 3, true},
      {"a stored code with flags skips every step", 3, std::nullopt, true, false, false, 0, 3, true},
      {"the same code: nothing, not finished", 3, 3, true, false, false, 0, 3, false},
      {"an older client's higher code: nothing", 3, 5, true, false, false, 0, 5, false},
      {"a new code renews the token and starts over", 4, 3, true, true, true, 1, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one host and one agent. Without this reset the flags and code written by one
    // row would decide the outcome of the next.
    prefs().DeleteAll();
    push().topicCalls.clear();
    push().tokenDeletions = 0;
    SetTopicCode(c.code);
    if (c.storedCode) prefs().SetInt(FirebaseAgent::FIREBASE_NOTICE_CODE_KEY, *c.storedCode);
    if (c.flagsStored)
      for (const auto& key : {kLiveKo.previousKey, kLiveKo.noticeTopic, kLiveKo.eventTopic}) prefs().SetInt(key, 1);

    // The token is already there and topic calls are answered at once, so two frames carry the
    // routine to its end.
    FirebaseAgent::SubscribeNotice();
    t.RunFrames(2);

    const std::vector<std::string> old{"notice", "event"};
    const std::vector<std::string> topics{kLiveKo.noticeTopic, kLiveKo.eventTopic};
    EXPECT_EQ(Calls(false), c.leavesOld ? old : std::vector<std::string>());
    EXPECT_EQ(Calls(true), c.subscribes ? topics : std::vector<std::string>());
    EXPECT_EQ(push().tokenDeletions, c.tokenRenewals);
    EXPECT_EQ(prefs().HasKey(FirebaseAgent::FIREBASE_NOTICE_CODE_KEY), c.codeAfter.has_value());
    if (c.codeAfter) {
      EXPECT_EQ(prefs().GetInt(FirebaseAgent::FIREBASE_NOTICE_CODE_KEY), *c.codeAfter);
    }
    // The row before "the same code" ends finished, so the false expected there also shows that
    // SubscribeNotice clears the mark of an earlier run.
    EXPECT_EQ(agent().IsFinished(), c.finished);
    if (c.subscribes) {
      for (const auto& key : {kLiveKo.previousKey, kLiveKo.noticeTopic, kLiveKo.eventTopic})
        EXPECT_EQ(prefs().GetInt(key), 1) << key;
    }
    // The routine ended one way or the other, so its watchdog has gone with it.
    t.RunFor(12);
    // Twelve seconds is past the ten-second watchdog; one left running would have renewed the
    // token and raised this count.
    EXPECT_EQ(push().tokenDeletions, c.tokenRenewals);
  }
}

// Finished means that the run reached its end, not that every topic succeeded. Success is recorded
// per topic by its flag, and a missing flag is what makes a later start try again.
TEST_F(FirebaseAgentTest, AFailedSubscriptionLeavesItsFlagForTheNextStart) {
  push().failingTopics = {kLiveKo.eventTopic};
  FirebaseAgent::SubscribeNotice();
  t.RunFrames(2);
  EXPECT_TRUE(agent().IsFinished());
  EXPECT_EQ(prefs().GetInt(kLiveKo.noticeTopic), 1);
  EXPECT_FALSE(prefs().HasKey(kLiveKo.eventTopic));

  push().failingTopics.clear();
  push().topicCalls.clear();
  // With code 0 both topics would be subscribed again whatever the flags say. A code makes the run
  // go by the flags, so only the event topic is requested.
  SetTopicCode(2);
  FirebaseAgent::SubscribeNotice();
  t.RunFrames(2);
  EXPECT_EQ(Calls(true), std::vector<std::string>{kLiveKo.eventTopic});
}

TEST_F(FirebaseAgentTest, SubscribeNoticeLooksForTheTokenOnceASecond) {
  // The fixture's agent already has its token, so the wait for one can only be seen on a new
  // agent. The hold has to be in place before Initialize, or the request would be answered.
  FirebaseAgent::Instance() = FirebaseAgent();
  push().holdToken = true;
  FirebaseAgent::Initialize(t.host(), nullptr);
  ASSERT_TRUE(t.WaitFor([&] { return push().tokenRequests == 1; }));
  FirebaseAgent::SubscribeNotice();
  // The routine looks at about 0, 1, 2 and 3 seconds and finds nothing; its next look is due at 4.
  t.RunFor(3.5);
  EXPECT_TRUE(push().topicCalls.empty());

  // The token is stored during this call, with no frame in between, but the polling routine does
  // not notice until its next look. At 3.7 seconds nothing has been sent; at 4.2 the look at 4 has
  // passed and topic calls appear.
  push().ReleaseToken();
  EXPECT_TRUE(FirebaseAgent::IsReady());
  EXPECT_EQ(agent().Token, push().currentToken());
  t.RunFor(0.2);
  EXPECT_TRUE(push().topicCalls.empty());
  t.RunFor(0.5);
  EXPECT_FALSE(push().topicCalls.empty());
}

TEST_F(FirebaseAgentTest, WatchdogRenewsTheTokenAndSubscribesOnceMoreAfterTenSeconds) {
  const std::string firstToken = agent().Token;
  push().holdSubscriptions = true;
  FirebaseAgent::SubscribeNotice();
  // Just short of the ten-second limit. Only one call is out because each topic step waits for the
  // one before it, so a held first call keeps back the rest.
  t.RunFor(9.8);
  EXPECT_EQ(push().tokenDeletions, 0);
  EXPECT_EQ(push().topicCalls.size(), 1u);

  // Now at 10.2 seconds: the watchdog has dropped the first run, renewed the token and started the
  // second run.
  t.RunFor(0.4);
  EXPECT_EQ(push().tokenDeletions, 1);
  EXPECT_NE(agent().Token, firstToken);
  EXPECT_EQ(agent().Token, push().currentToken());
  // The abandoned run's request and the new run's first one are both open now.
  EXPECT_EQ(push().topicCalls.size(), 2u);

  // The hold is lifted before the release, so that the calls the second run makes next are
  // answered instead of being held in turn.
  push().holdSubscriptions = false;
  push().ReleaseSubscriptions();
  t.RunFrames(2);
  EXPECT_TRUE(agent().IsFinished());
  EXPECT_EQ(prefs().GetInt(kLiveKo.eventTopic), 1);
  // The second run has no watchdog of its own.
  t.RunFor(15);
  EXPECT_EQ(push().tokenDeletions, 1);
}

TEST_F(FirebaseAgentTest, WatchdogEndsWhenTheTokenCannotBeRenewed) {
  push().holdSubscriptions = true;
  push().failDeleteToken = true;
  FirebaseAgent::SubscribeNotice();
  t.RunFor(10.2);
  // The counter includes attempts that fail. Without a new token the watchdog starts no second
  // run, so the topic calls stay at one and the run never counts as finished.
  EXPECT_EQ(push().tokenDeletions, 1);
  EXPECT_EQ(push().topicCalls.size(), 1u);
  t.RunFor(15);
  EXPECT_EQ(push().topicCalls.size(), 1u);
  EXPECT_FALSE(agent().IsFinished());
}

TEST_F(FirebaseAgentTest, LogEventReachesAnalyticsOnlyOnLiveAndPcAndNotForTheOfficialAccountsExcludedEvents) {
  // The official account is recognised by its nick name, which the agent takes from this text
  // entry, so the table must be set before events are logged.
  TxtMgr::SetTable({{"FM_Official_NickName", "루멘덱공식"}});
  FirebaseAgent::SetAnalyticsCollectionEnabled();
  auto& analytics = dynamic_cast<platform::LocalAnalytics&>(agent().analytics());
  struct Case {
    Target target;
    const char* nickName;
    const char* event;
    bool sent;
  };
  // Two rules are crossed here. Outside Live and PC nothing is sent, whoever is signed in. On Live
  // and PC the official account loses the excluded events, such as chapter_view, but keeps others,
  // such as login, while other readers lose none.
  const Case cases[] = {
      {Target::Live, "독자", "chapter_view", true}, {Target::Live, "루멘덱공식", "chapter_view", false},
      {Target::Live, "루멘덱공식", "login", true},  {Target::PC, "루멘덱공식", "shop_coin_buy", false},
      {Target::PC, "독자", "shop_coin_buy", true},  {Target::Live, "", "fm_click_aiimage_save", true},
      {Target::QA, "독자", "login", false},         {Target::Local, "독자", "login", false},
      {Target::Dev, "독자", "login", false},        {Target::Temp, "독자", "login", false},
      {Target::PCQA, "독자", "login", false},       {Target::QA, "루멘덱공식", "chapter_view", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " as " + c.nickName);
    // The target is a static value read at each LogEvent, so a row's change takes effect without
    // restarting the agent.
    PelkoNetwork::Transaction::TARGE = c.target;
    SignInAs(c.nickName);
    // Cleared after the sign-in, so that anything logged on the way is not counted as the row's
    // event.
    analytics.events.clear();
    agent().LogEvent(c.event, {{"user", c.nickName}, {"world_key", 12}});
    // Fatal on a mismatch, because the lines below index the first event.
    ASSERT_EQ(analytics.events.size(), c.sent ? 1u : 0u);
    if (!c.sent) continue;
    EXPECT_EQ(analytics.events[0].name, c.event);
    ASSERT_EQ(analytics.events[0].parameters.size(), 2u);
    // The int 12 is carried as a 64-bit integer; std::get throws if the parameter holds another
    // type.
    EXPECT_EQ(std::get<int64_t>(analytics.events[0].parameters[1].value), 12);
  }
}

// The binary search is valid only on sorted names, so a new name has to go in at its sorted place,
// and the count here has to change with it.
TEST(FirebaseAgentNamesTest, TwentySevenExcludedEventsSorted) {
  const auto& names = FirebaseAgent::ExcludedEventNames();
  EXPECT_EQ(names.size(), 27u);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_TRUE(std::binary_search(names.begin(), names.end(), "quib_create_cancle"));
}

TEST_F(FirebaseAgentTest, NotificationActionWordsReserveScreens) {
  struct Case {
    std::vector<std::string> words;
    EGameState reserved;
    std::vector<int32_t> keys;
  };
  // The first word picks the screen, with case mattering, and the following words become integer
  // keys queued in order. Some actions fix their content instead: my_work_world queues 0,
  // my_work_detail queues 1, and supportreply drops its key. Too few keys leave the queue
  // untouched, but in "worldtalkreply-12-x" the 12 is queued before x fails to parse, and the
  // state stays None because it is set only after the keys.
  const Case cases[] = {
      {{"newbook", "19"}, EGameState::Novel, {19}},
      {{"chaptercomment", "5"}, EGameState::NovelComment, {5}},
      {{"chaptercommentreply", "5", "6"}, EGameState::NovelReply, {5, 6}},
      {{"worldadd_result", "3"}, EGameState::WorldView, {3}},
      {{"worldaccept", "3"}, EGameState::WorldView, {3}},
      {{"worlddetailcomment", "3", "40"}, EGameState::WorldCategoryDetailList, {3, 40}},
      {{"worldadd", "3"}, EGameState::WorldManageApplyDetail, {3}},
      {{"wordrequest", "3"}, EGameState::WorldManageApplyMember, {3}},
      {{"worldtalk", "3"}, EGameState::WorldTalk, {3}},
      {{"worldtalkreply", "3", "9"}, EGameState::WorldTalkReply, {3, 9}},
      {{"worlddetailcommentreply", "40", "9"}, EGameState::WorldCategoryReply, {40, 9}},
      {{"my_info"}, EGameState::MyInfoEdit, {}},
      {{"achievement"}, EGameState::Mission, {}},
      {{"mailboxai4cut"}, EGameState::WorldMailbox, {}},
      {{"my_work_world"}, EGameState::WorkroomNovelList, {0}},
      {{"my_work_detail"}, EGameState::WorkroomNovelList, {1}},
      {{"notice"}, EGameState::SettingNotice, {}},
      {{"support"}, EGameState::SupportHistory, {}},
      {{"supportreply", "7"}, EGameState::SupportHistory, {}},
      // Too few keys, unknown words and bad keys.
      {{"worldtalkreply", "12"}, EGameState::None, {}},
      {{"worldadd_result"}, EGameState::None, {}},
      {{"worldtalkreply", "12", "x"}, EGameState::None, {12}},
      {{"newbook", ""}, EGameState::None, {}},
      {{"WorldTalk", "3"}, EGameState::None, {}},
      {{""}, EGameState::None, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0] + (c.words.size() > 1 ? "-" + c.words[1] : ""));
    // Needed for each row, since an action that does nothing leaves the previous reservation
    // standing.
    agent().ReserveState = EGameState::None;
    agent().ReserveStateContent = {};
    agent().SetNotificationState(c.words);
    EXPECT_EQ(agent().ReserveState, c.reserved);
    std::vector<int32_t> keys;
    // Walks a copy, because a std::queue can be read through only by popping it.
    for (auto queue = agent().ReserveStateContent; !queue.empty(); queue.pop()) keys.push_back(queue.front());
    EXPECT_EQ(keys, c.keys);
  }
}

TEST_F(FirebaseAgentTest, AnActionThatDoesNotActLeavesTheLastReservation) {
  agent().SetNotificationState({"worldtalk", "3"});
  agent().SetNotificationState({"worldtalkreply", "4"});
  agent().SetNotificationState({"unknown", "5"});
  EXPECT_EQ(agent().ReserveState, EGameState::WorldTalk);
  // "worldtalkreply" needs two keys and got one, and "unknown" matches no screen. Both are turned
  // down before the queue is touched, so neither 4 nor 5 joins the 3.
  ASSERT_EQ(agent().ReserveStateContent.size(), 1u);
  EXPECT_EQ(agent().ReserveStateContent.front(), 3);
}

TEST_F(FirebaseAgentTest, PushedNotificationTellsTheNoticeMarkAndReservesItsScreen) {
  std::vector<bool> notices;
  // Declared after notices and so destroyed before it, which keeps the callback's reference valid
  // for as long as this lifetime exists.
  platform::Lifetime listening;
  agent().ObservableNewNotice().Subscribe(listening, [&](bool isNew) { notices.push_back(isNew); });
  platform::PushMessage message;
  message.notification = platform::PushNotification{"새 댓글", "", "worldtalkreply-7-31"};
  // Handled within the call, so no frame has to run before the checks. The action splits into
  // worldtalkreply, 7 and 31, which gives the two queued keys.
  push().Deliver(message);
  EXPECT_EQ(notices, std::vector<bool>{true});
  EXPECT_EQ(agent().ReserveState, EGameState::WorldTalkReply);
  EXPECT_EQ(agent().ReserveStateContent.size(), 2u);
}

TEST_F(FirebaseAgentTest, OpenedNotificationWithDataReservesTheNotificationListWhenNothingElseIs) {
  // The main screen is not on the stack here, so the reservation waits for it.
  platform::PushMessage opened;
  opened.notificationOpened = true;
  // The presence of data is what counts, not this key: the routing test at the end uses another
  // one and gets the same screen.
  opened.data["type"] = "notice";
  push().Deliver(opened);
  EXPECT_EQ(agent().ReserveState, EGameState::Notification);

  agent().ReserveState = EGameState::None;
  // The same opened message with no data and no action reserves nothing.
  opened.data.clear();
  push().Deliver(opened);
  EXPECT_EQ(agent().ReserveState, EGameState::None);

  // An action already reserved keeps its screen.
  push().DeliverOpenedNotification("worldtalk-8");
  EXPECT_EQ(agent().ReserveState, EGameState::WorldTalk);
}

TEST_F(FirebaseAgentTest, MessagesBeforeTheHandlersAreBoundArriveAfterwardsAndARestartBindsOnce) {
  std::vector<bool> notices;
  platform::Lifetime listening;
  agent().ObservableNewNotice().Subscribe(listening, [&](bool isNew) { notices.push_back(isNew); });
  // A second Initialize on an agent whose handlers are already bound. Had they been bound again,
  // the one message below would be told twice.
  FirebaseAgent::Initialize(t.host(), nullptr);
  ASSERT_TRUE(t.WaitFor([] { return FirebaseAgent::IsReady(); }));
  push().Deliver({platform::PushNotification{"", "", "notice"}, {}, false});
  EXPECT_EQ(notices.size(), 1u);

  FirebaseAgent::Instance() = FirebaseAgent();
  // The observable belongs to the agent, so the first subscription does not reach the new one.
  platform::Lifetime listeningAgain;
  agent().ObservableNewNotice().Subscribe(listeningAgain, [&](bool isNew) { notices.push_back(isNew); });
  // No handler is bound yet, so the push service keeps the message and the count stays at one.
  // After Initialize the dependency check answers in a later frame, the handlers are bound and the
  // kept message arrives, hence the wait for two.
  push().Deliver({platform::PushNotification{"", "", "notice"}, {}, false});
  EXPECT_EQ(notices.size(), 1u);
  FirebaseAgent::Initialize(t.host(), nullptr);
  ASSERT_TRUE(t.WaitFor([&] { return notices.size() == 2u; }));
  EXPECT_EQ(agent().ReserveState, EGameState::SettingNotice);
}

TEST_F(FirebaseAgentTest, UnavailableDependenciesLeaveTheAgentWithoutServices) {
  FirebaseAgent::Instance() = FirebaseAgent();
  // Set before Initialize, which starts the check that reads it. On failure the agent logs the
  // status and stops there, without asking for a token.
  push().dependencyStatus = platform::PushDependencyStatus::UnavailableMissing;
  FirebaseAgent::Initialize(t.host(), nullptr);
  ASSERT_TRUE(t.WaitFor(
      [&] { return t.log().ContainsError("Could not resolve all Firebase dependencies: UnavailableMissing"); }));
  FirebaseAgent::SubscribeNotice();
  // SubscribeNotice goes on polling for a token that does not come, so no topic call is made
  // however long the host runs.
  t.RunFor(20);
  EXPECT_FALSE(FirebaseAgent::IsReady());
  EXPECT_TRUE(agent().Token.empty());
  EXPECT_EQ(push().tokenRequests, 0);
  EXPECT_TRUE(push().topicCalls.empty());
}

TEST_F(FirebaseAgentTest, ADependencyAnswerFromThePlatformsOwnThreadReachesTheMainLoop) {
  FirebaseAgent::Instance() = FirebaseAgent();
  // The check is answered on another thread, and the token can follow only once the main loop has
  // picked the answer up, which the frames run by WaitFor allow.
  push().answerOnWorkerThread = true;
  FirebaseAgent::Initialize(t.host(), nullptr);
  ASSERT_TRUE(t.WaitFor([] { return FirebaseAgent::IsReady(); }));
  EXPECT_EQ(agent().Token, push().currentToken());
}

TEST_F(FirebaseAgentTest, AsksForTheNotificationPermissionOnlyWhenItIsNotGranted) {
  // The one request comes from the host's own Initialize at creation. By the second call the
  // permission is granted, so the count stays the same.
  EXPECT_EQ(push().notificationPermissionAsks, 1);
  FirebaseAgent::Initialize(t.host(), nullptr);
  EXPECT_EQ(push().notificationPermissionAsks, 1);
}

TEST_F(FirebaseAgentTest, AccountServiceChangesAreLoggedAndSignOutReachesIt) {
  auto& auth = dynamic_cast<platform::LocalAccountAuth&>(agent().auth());
  auth.SignIn("uid-7");
  EXPECT_TRUE(t.log().Contains("Signed in uid-7"));
  agent().GoogleSignOut();
  // The line names the user who has just left, so the id has to be known after the account service
  // has dropped it.
  EXPECT_TRUE(t.log().Contains("Signed out uid-7"));
  // Nobody is signed in at this point, so there is no account to delete and the call does not
  // reach the service.
  agent().GoogleDeleteUser();
  EXPECT_EQ(auth.deletions, 0);
  auth.SignIn("uid-8");
  agent().GoogleDeleteUser();
  EXPECT_EQ(auth.deletions, 1);
  EXPECT_FALSE(auth.CurrentUserId().has_value());
}

TEST_F(FirebaseAgentTest, PushJournalIsJsonLinesWithoutTheToken) {
  FirebaseAgent::SubscribeNotice();
  t.RunFrames(2);
  const std::string firstToken = agent().Token;
  // Renewal completes within the call here, so the new token can be compared at once. Both tokens
  // are then searched for, since the journal covers the time before and after the change.
  ASSERT_TRUE(agent().DeleteTokenAsync().IsCompleted());
  ASSERT_NE(agent().Token, firstToken);
  std::ifstream in(t.runtime().persistentDataPath() / "push_messaging.jsonl");
  ASSERT_TRUE(in.good());
  std::string line;
  std::vector<std::string> events;
  while (std::getline(in, line)) {
    // Parsing throws on a line that is not complete JSON, which fails the test.
    const auto j = nlohmann::json::parse(line);
    events.push_back(j.at("event").get<std::string>());
    EXPECT_EQ(line.find(firstToken), std::string::npos) << line;
    EXPECT_EQ(line.find(agent().Token), std::string::npos) << line;
  }
  EXPECT_NE(std::find(events.begin(), events.end(), "subscribe"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "token_deleted"), events.end());
}

// An opened notification with data goes to the notification list at once only while the app has focus and the
// main screen is on the stack; otherwise it waits, and the next focus carries it out.
TEST(FirebaseAgentRoutingTest, AnOpenedNotificationOpensTheNotificationListWithFocusOverTheMainScreen) {
  // Each pass builds its own host, because the focused pass leaves the notification screen open
  // and its reservation used up.
  for (bool focused : {true, false}) {
    SCOPED_TRACE(focused ? "focused" : "in the background");
    TestHost::Options options;
    // The pages have to be registered for the main and notification screens to be built.
    options.registerTemplates = RegisterClientPages;
    TestHost t(options);
    ASSERT_TRUE(t.WaitFor([] { return FirebaseAgent::IsReady(); }));
    t.host().ChangeStateAsync<GameState::StateMain>(
        std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
    t.RunFor(0.1);
    ASSERT_TRUE(t.Settle());
    // Focus is taken away only once the main screen is up, so that focus is the one condition that
    // differs between the passes.
    if (!focused) t.SetFocus(false);
    // The list the notification screen asks for as it opens.
    t.backend().Answer("getnoti", 200, R"({"result":{"err":0},"notif":[]})");

    platform::PushMessage opened;
    opened.notificationOpened = true;
    opened.data["kind"] = "notice";
    dynamic_cast<platform::LocalPushMessaging&>(FirebaseAgent::Instance().push()).Deliver(opened);
    t.RunFor(0.1);
    ASSERT_TRUE(t.Settle());
    if (focused) {
      EXPECT_NE(t.host().GetCurrent<StateNotification>(), nullptr);
      // Opening the screen uses up the reservation, so a later focus does not open it again.
      EXPECT_EQ(FirebaseAgent::Instance().ReserveState, EGameState::None);
      continue;
    }
    // Without focus the message only leaves its reservation; the main screen stays until focus
    // returns and the agent acts on it.
    EXPECT_EQ(t.host().CurrentStateId(), EGameState::Main);
    EXPECT_EQ(FirebaseAgent::Instance().ReserveState, EGameState::Notification);
    t.SetFocus(true);
    t.RunFor(0.1);
    ASSERT_TRUE(t.Settle());
    EXPECT_NE(t.host().GetCurrent<StateNotification>(), nullptr);
  }
}

}  // namespace

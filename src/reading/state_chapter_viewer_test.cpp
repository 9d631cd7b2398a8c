#include "reading/state_chapter_viewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "backend/server/fault.h"
#include "backend/server/reply.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/state_shop_coins.h"
#include "platform/device/analytics.h"
#include "platform/webview/scripted_web_view.h"
#include "reading/chapter_read_message.h"
#include "reading/ui_page_chapter_viewer.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "testing/writer_chapter.h"

namespace {

using GameState::StateChapterViewer;

// Sample chapters of the loopback library: an open one with a next chapter, and one its writer blocked.
constexpr int kOpenChapter = 5001;
constexpr int kOpenBook = 1001;
constexpr int kBlockedChapter = 5102;
constexpr const char* kViewerUrl = "/api/getchapterviewurl";
constexpr const char* kGuestViewerUrl = "/api/getfreechapterviewurl";
constexpr const char* kPay = "/api/book/chapterpay";
constexpr const char* kRead = "/api/bookchapterreadadd";
constexpr const char* kGuestRead = "/api/bookchapterreadadd_nauth";
constexpr const char* kMustPay = R"({"result":{"err":120,"msg":"구매가 필요한 회차입니다."}})";
constexpr const char* kRefused = R"({"result":{"err":5,"msg":"거절"}})";
constexpr const char* kPaid = R"({"result":{"err":0,"msg":""},"user_coin":3})";

// A screen below the viewer that counts what the viewer tells the screens under it.
class StateShelf : public GameState::AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Main; }
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    co_return;
  }
  void Resume() override {}
  void OnReceiveMessage(const AbstractStateMessage& message) override {
    if (auto* read = dynamic_cast<const ChapterReadMessage*>(&message)) reads.push_back(read->chapterKey);
  }
  std::vector<int32_t> reads;
};

backend::Fault Once(const std::string& body) {
  backend::Fault f = testhost::Replying(body);
  f.times = 1;
  return f;
}

backend::Fault Held() {
  backend::Fault f;
  f.kind = backend::Fault::Hold;
  return f;
}

std::string Opened(int chapter, int blockType) {
  return R"({"result":{"err":0,"msg":""},"chapter":{"chapter_title":"1화","bookmark_key":0,"bookmark_property":"",)"
         R"("block_type":)" +
         std::to_string(blockType) + R"(,"like_chk":0,"prev":0,"next":0},"chapter_url":"http://127.0.0.1:1/viewer/)" +
         std::to_string(chapter) + R"("})";
}

class StateChapterViewerTest : public testhost::FeatureFixture {
 protected:
  platform::ScriptedWebViewFactory& Views() {
    return dynamic_cast<platform::ScriptedWebViewFactory&>(gm().CurrentWorld()->WebViews());
  }

  // Signs in to a reader of the loopback backend who has that many coins, there and in the client.
  void SignInWithCoins(const std::string& nickname, int coins) {
    backend::Account account;
    account.nickname = nickname;
    account.coins = coins;
    if (!server().FindAccount(nickname)) server().SeedAccount(account);
    std::optional<int> result;
    world().Login(nickname, [&result](int r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the reader's sign-in"));
    ASSERT_EQ(*result, 0);
    ASSERT_TRUE(WaitForQuietWire("the sign-in's requests"));
    world().SetCoin(coins);
    ForgetRequests();
  }

  // Pushes the shelf and the viewer over it; the push has ended when this returns.
  StateChapterViewer* Enter(int chapter, int book = kOpenBook, const std::string& writer = "") {
    auto shelf = std::make_shared<LoadStateParam>();
    gm().PushStateAsync<StateShelf>(shelf);
    if (!RunUntil([&] { return Current<StateShelf>() != nullptr; }, "the shelf") || !Settle()) return nullptr;
    shelf_ = Current<StateShelf>();
    auto param = std::make_shared<PageViewStateParam>();
    param->chapterKey = chapter;
    param->bookKey = book;
    param->bookName = "달빛 아래 서점";
    param->nickName = writer;
    gm().PushStateAsync<StateChapterViewer>(param);
    if (!RunUntil([&] { return Current<StateChapterViewer>() != nullptr; }, "the viewer") || !Settle()) return nullptr;
    return Current<StateChapterViewer>();
  }
  bool Quiet() { return WaitForQuietWire("the viewer's requests"); }

  std::vector<std::string> ViewerPaths() {
    std::vector<std::string> paths;
    for (const std::string& p : PathsInOrderBesideTheWorkroom())
      if (p == kViewerUrl || p == kGuestViewerUrl || p == kPay || p == kRead || p == kGuestRead) paths.push_back(p);
    return paths;
  }
  // The addresses the viewer's web views loaded, oldest first.
  std::vector<std::string> Loads() {
    std::vector<std::string> loads;
    for (const auto& record : Views().records())
      for (const std::string& call : record->calls)
        if (call.rfind("LoadURL ", 0) == 0) loads.push_back(call.substr(8));
    return loads;
  }
  UI::UI_Popup_Common_B* YesNo() {
    platform::GameObject* go = host().Find("UICanvas/PopupPanel/UI_Popup_Common_B");
    return go && go->activeInHierarchy() ? go->GetComponent<UI::UI_Popup_Common_B>() : nullptr;
  }
  UI::UI_Popup_Common_AB* TitlePopup() { return testhost::ShownTitlePopup(host()); }
  void Press(platform::Button* button) {
    ASSERT_TRUE(button);
    EXPECT_EQ(host().Tap(&button->gameObject()), platform::TapResult::Clicked);
  }
  bool Frozen(StateChapterViewer* viewer) { return viewer->Page() && viewer->Page()->IsSetWebviewBackBuffer(); }

  StateShelf* shelf_ = nullptr;
};

// Every way an opening ends: what went out, what the reader was asked and where the reader is afterwards.
TEST_F(StateChapterViewerTest, OpeningsSendTheirRequestsInOrderAndEndWhereTheReaderAnswered) {
  enum class Answer { None, Yes, No, Confirm };
  struct Case {
    const char* name;
    Who who;
    int coins;
    int chapter;
    const char* writer;
    std::optional<std::string> firstReply;  // replaces the first chapter reply
    Answer answer;
    const char* popupText;  // the key of the prompt shown, or none
    std::vector<std::string> paths;
    const char* endsIn;  // the screen current at the end
    bool loadsPage;
  };
  const std::string me = kSampleNickname;
  const std::vector<Case> cases = {
      {"free, signed in",
       Who::SampleUser,
       0,
       kOpenChapter,
       "",
       std::nullopt,
       Answer::None,
       nullptr,
       {kViewerUrl, kRead},
       "StateChapterViewer",
       true},
      {"free, guest",
       Who::Guest,
       0,
       kOpenChapter,
       "",
       std::nullopt,
       Answer::None,
       nullptr,
       {kGuestViewerUrl, kGuestRead},
       "StateChapterViewer",
       true},
      {"blocked, another's book",
       Who::SampleUser,
       0,
       kBlockedChapter,
       "숲지기",
       std::nullopt,
       Answer::Confirm,
       "Alert_Chapter_Block",
       {kViewerUrl},
       "StateShelf",
       false},
      {"blocked, the reader's own book",
       Who::SampleUser,
       0,
       kOpenChapter,
       kSampleNickname,
       Opened(kOpenChapter, 1),
       Answer::None,
       nullptr,
       {kViewerUrl, kRead},
       "StateChapterViewer",
       true},
      {"paid, guest declines to sign in",
       Who::Guest,
       0,
       kOpenChapter,
       "",
       std::string(kMustPay),
       Answer::No,
       "Alert_Next_Chapter_Login_Notice",
       {kGuestViewerUrl},
       "StateChapterViewer",
       false},
      {"paid, 4 coins, no coin shop",
       Who::SampleUser,
       4,
       kOpenChapter,
       "",
       std::string(kMustPay),
       Answer::No,
       "Alert_Next_Chapter_Coin_Charge",
       {kViewerUrl},
       "StateChapterViewer",
       false},
      {"paid, 5 coins, declined",
       Who::SampleUser,
       5,
       kOpenChapter,
       "",
       std::string(kMustPay),
       Answer::No,
       "Alert_Next_Chapter_Paid",
       {kViewerUrl},
       "StateShelf",
       false},
      {"paid, 5 coins, bought",
       Who::SampleUser,
       5,
       kOpenChapter,
       "",
       std::string(kMustPay),
       Answer::Yes,
       "Alert_Next_Chapter_Paid",
       {kViewerUrl, kPay, kViewerUrl, kRead},
       "StateChapterViewer",
       true},
      {"refused",
       Who::SampleUser,
       0,
       kOpenChapter,
       "",
       std::string(kRefused),
       Answer::None,
       nullptr,
       {kViewerUrl},
       "StateChapterViewer",
       false},
      {"paid, guest goes to sign in",
       Who::Guest,
       0,
       kOpenChapter,
       "",
       std::string(kMustPay),
       Answer::Yes,
       "Alert_Next_Chapter_Login_Notice",
       {kGuestViewerUrl},
       "StateLogin",
       false},
      {"paid, 4 coins, to the coin shop",
       Who::SampleUser,
       4,
       kOpenChapter,
       "",
       std::string(kMustPay),
       Answer::Yes,
       "Alert_Next_Chapter_Coin_Charge",
       {kViewerUrl},
       "StateShopCoins",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(c.who);
    if (c.coins > 0) world().SetCoin(c.coins);
    if (c.firstReply) server().SetFault(kViewerUrl, Once(*c.firstReply));
    if (c.firstReply) server().SetFault(kGuestViewerUrl, Once(*c.firstReply));
    server().SetFault(kPay, testhost::Replying(kPaid));
    StateChapterViewer* viewer = Enter(c.chapter, kOpenBook, c.writer);
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(Quiet());
    if (c.popupText) {
      const std::string expected = std::string(c.popupText) == "Alert_Next_Chapter_Paid" ? TxtMgr::Get(c.popupText, 5)
                                                                                         : TxtMgr::Get(c.popupText);
      if (c.answer == Answer::Confirm) {
        ASSERT_TRUE(TitlePopup());
        EXPECT_EQ(testhost::ShownTitlePopupText(host()), expected);
        Press(TitlePopup()->btnConfirm);
      } else {
        ASSERT_TRUE(YesNo());
        EXPECT_EQ(YesNo()->TxtContents()->text, expected);
        Press(c.answer == Answer::Yes ? YesNo()->btnYes : YesNo()->btnNo);
      }
      ASSERT_TRUE(Settle());
      ASSERT_TRUE(Quiet());
    } else {
      EXPECT_FALSE(YesNo());
    }
    EXPECT_EQ(ViewerPaths(), c.paths);
    // The shelf is this test's own screen, which the registry does not name.
    if (std::string(c.endsIn) == "StateShelf")
      EXPECT_NE(Current<StateShelf>(), nullptr);
    else
      EXPECT_EQ(CurrentStateName(), c.endsIn);
    StateChapterViewer* now = Current<StateChapterViewer>();
    EXPECT_EQ(!Loads().empty(), c.loadsPage);
    if (now && c.loadsPage) {
      EXPECT_FALSE(Frozen(now));
      EXPECT_EQ(now->ChapterKey(), c.chapter);
      // Once at the opening, once after the read mark.
      EXPECT_EQ(shelf_->reads, (std::vector<int32_t>{c.chapter, c.chapter}));
    }
    if (std::find(c.paths.begin(), c.paths.end(), kPay) != c.paths.end()) {
      EXPECT_EQ(world().Coin(), 3);
    }
  }
}

// A chapter the reader paid for during this visit that the server still asks payment for is not offered for sale
// again: the reader is told, and the viewer closes.
TEST_F(StateChapterViewerTest, AChapterPaidForAndStillLockedIsNotChargedTwice) {
  Boot(Who::SampleUser);
  world().SetCoin(10);
  server().SetFault(kViewerUrl, testhost::Replying(kMustPay));
  server().SetFault(kPay, testhost::Replying(kPaid));
  ASSERT_TRUE(Enter(kOpenChapter));
  ASSERT_TRUE(Quiet());
  ASSERT_TRUE(YesNo());
  Press(YesNo()->btnYes);
  ASSERT_TRUE(Quiet());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(RequestsTo(kPay).size(), 1u);
  EXPECT_EQ(RequestsTo(kViewerUrl).size(), 2u);
  EXPECT_EQ(testhost::ShownTitlePopupText(host()), TxtMgr::Get("Alert_Chapter_Pay_Failed"));
  EXPECT_FALSE(YesNo());
  EXPECT_EQ(Current<StateChapterViewer>(), nullptr);
  EXPECT_EQ(world().Coin(), 3);
}

// The charge is the server's: its balance reaches the session even when the reader left before the answer came.
TEST_F(StateChapterViewerTest, APaymentAnsweredAfterTheViewerClosedStillSetsTheBalance) {
  Boot(Who::SampleUser);
  world().SetCoin(10);
  server().SetFault(kViewerUrl, Once(kMustPay));
  server().AddRoute("POST", kPay, [](const backend::RecordedRequest&) { return backend::Reply{200, kPaid}; });
  server().SetFault(kPay, Held());
  StateChapterViewer* viewer = Enter(kOpenChapter);
  ASSERT_TRUE(viewer);
  ASSERT_TRUE(Quiet());
  Press(YesNo()->btnYes);
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kPay) == 1; }, "the payment"));
  viewer->OnClickBack();
  // Frames on the clock alone: the waits of the fixture hold the clock while an answer is on the wire.
  host().RunFrames(60);
  ASSERT_EQ(Current<StateChapterViewer>(), nullptr);
  server().ReleaseHeld(kPay);
  ASSERT_TRUE(RunUntil([&] { return world().Coin() == 3; }, "the balance"));
  ASSERT_TRUE(Quiet());
  // The closed viewer asked for nothing more.
  EXPECT_EQ(RequestsTo(kViewerUrl).size(), 1u);
}

// "next" and "prev" open the neighbours; at either end the toast says so and nothing is asked; a change under way
// takes no second.
TEST_F(StateChapterViewerTest, ChapterChangesRunOneAtATimeAndStopAtEitherEnd) {
  Boot(Who::SampleUser);
  StateChapterViewer* viewer = Enter(kOpenChapter);
  ASSERT_TRUE(viewer);
  ASSERT_TRUE(Quiet());
  ASSERT_EQ(viewer->ChapterData().prev, 0);
  const int next = viewer->ChapterData().next;
  ASSERT_GT(next, 0);
  ForgetRequests();
  gm().LoadToastMessage();

  viewer->ProcessMessage("prev");
  EXPECT_EQ(testhost::ToastsShown(host()), (std::vector<std::string>{TxtMgr::Get("Alert_Viewer_Lastpage")}));
  EXPECT_FALSE(viewer->IsChapterURLRunning());
  EXPECT_TRUE(ViewerPaths().empty());

  server().SetFault(kViewerUrl, Held());
  viewer->ProcessMessage("next");
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kViewerUrl) == 1; }, "the next chapter's request"));
  EXPECT_TRUE(viewer->IsChapterURLRunning());
  viewer->ProcessMessage("next");
  viewer->ProcessMessage("prev");
  server().ReleaseHeld(kViewerUrl);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(ViewerPaths(), (std::vector<std::string>{kViewerUrl, kRead}));
  EXPECT_EQ(viewer->ChapterKey(), next);
  EXPECT_FALSE(viewer->IsChapterURLRunning());
  // The second chapter goes into the same web view.
  EXPECT_EQ(Views().records().size(), 1u);
  EXPECT_EQ(Loads().size(), 2u);
  EXPECT_NE(Loads().back().find("/viewer/chapter/" + std::to_string(next)), std::string::npos);
}

// The page stands as a still image under the prompt of a paid next chapter; declining the coin shop keeps the
// chapter shown before, live.
TEST_F(StateChapterViewerTest, APromptOverTheShownChapterFreezesItAndADeclineKeepsIt) {
  Boot(Who::SampleUser);
  world().SetCoin(4);
  StateChapterViewer* viewer = Enter(kOpenChapter);
  ASSERT_TRUE(viewer);
  ASSERT_TRUE(Quiet());
  ASSERT_FALSE(Frozen(viewer));
  server().SetFault(kViewerUrl, Once(kMustPay));
  ForgetRequests();
  viewer->OnChangePage(viewer->ChapterData().next);
  ASSERT_TRUE(Quiet());
  ASSERT_TRUE(YesNo());
  EXPECT_EQ(YesNo()->TxtContents()->text, TxtMgr::Get("Alert_Next_Chapter_Coin_Charge"));
  EXPECT_TRUE(Frozen(viewer));
  EXPECT_FALSE(viewer->IsChapterURLRunning());
  Press(YesNo()->btnNo);
  EXPECT_FALSE(Frozen(viewer));
  EXPECT_EQ(viewer->ChapterKey(), kOpenChapter);
  EXPECT_EQ(ViewerPaths(), (std::vector<std::string>{kViewerUrl}));
  EXPECT_EQ(Current<StateChapterViewer>(), viewer);
}

// An unreadable chapter reply goes to the request layer; the chapter shown stays, and the change can be made again.
TEST_F(StateChapterViewerTest, AnUnreadableChapterReplyKeepsTheChapterShown) {
  Boot(Who::SampleUser);
  StateChapterViewer* viewer = Enter(kOpenChapter);
  ASSERT_TRUE(viewer);
  ASSERT_TRUE(Quiet());
  backend::Fault garbage;
  garbage.kind = backend::Fault::Garbage;
  garbage.times = 1;
  server().SetFault(kViewerUrl, garbage);
  ForgetRequests();
  viewer->OnChangePage(viewer->ChapterData().next);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(viewer->ChapterKey(), kOpenChapter);
  EXPECT_FALSE(viewer->IsChapterURLRunning());
  EXPECT_EQ(ViewerPaths(), (std::vector<std::string>{kViewerUrl}));
  const int next = viewer->ChapterData().next;
  viewer->OnChangePage(next);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(viewer->ChapterKey(), next);
}

// The readiness probe runs once a frame until the page answers, and gives up on a page that never does.
TEST_F(StateChapterViewerTest, TheProbeRunsUntilThePageAnswersAndIsBounded) {
  Boot(Who::Guest);
  StateChapterViewer* viewer = Enter(kOpenChapter);
  ASSERT_TRUE(viewer);
  ASSERT_TRUE(Quiet());
  platform::ScriptedWebView* page = Views().Last();
  ASSERT_TRUE(page);
  ASSERT_TRUE(RunUntil([&] { return page->record().Count("EvaluateJS Check()") >= 3; }, "the probe"));
  EXPECT_FALSE(viewer->IsPageLoaded());
  page->PostMessage("check");
  host().RunFrames(2);
  EXPECT_TRUE(viewer->IsPageLoaded());
  const size_t probes = page->record().Count("EvaluateJS Check()");
  host().RunFrames(10);
  EXPECT_EQ(page->record().Count("EvaluateJS Check()"), probes);

  // The next chapter's page never answers: the probe stops after its bound.
  viewer->OnChangePage(viewer->ChapterData().next);
  ASSERT_TRUE(Quiet());
  AdvanceSeconds(StateChapterViewer::kLoadCheckSeconds + 1);
  const size_t late = page->record().Count("EvaluateJS Check()");
  host().RunFrames(10);
  EXPECT_EQ(page->record().Count("EvaluateJS Check()"), late);
}

// After every finished load, the first chapter's and each one after it in the same web view, the page gets the like
// state and the reader's style, in that order.
TEST_F(StateChapterViewerTest, EveryFinishedLoadGetsTheLikeStateAndTheStyle) {
  Boot(Who::Guest);
  StateChapterViewer* viewer = Enter(kOpenChapter);
  ASSERT_TRUE(viewer);
  ASSERT_TRUE(Quiet());
  viewer->ProcessMessage("next");
  ASSERT_TRUE(Quiet());
  host().RunFrames(2);
  std::vector<std::string> calls;
  for (const std::string& call : Views().records().front()->calls)
    if (call.rfind("LoadURL ", 0) == 0)
      calls.push_back("load");
    else if (call.rfind("EvaluateJS ", 0) == 0 && call.find("Check()") == std::string::npos &&
             call.find("navigator") == std::string::npos)
      calls.push_back(call.substr(11));
  const std::vector<std::string> once = {"load", "deactivateLike()", "setViewerStyle(clear, 'clear', 'clear')"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(calls, twice);
}

TEST(ChapterViewerStay, OnlyAStayLongerThanFiveSecondsCountsAsARead) {
  EXPECT_FALSE(StateChapterViewer::CountsAsRead(5.0));
  EXPECT_TRUE(StateChapterViewer::CountsAsRead(5.1));
  EXPECT_EQ(StateChapterViewer::StayText(5.1), "5.10");
}

// The longest stretch without a screen over the viewer is logged once, when it closes, with the last chapter.
TEST_F(StateChapterViewerTest, TheLongestStayIsLoggedOnceAtClosing) {
  Boot(Who::SampleUser);
  FirebaseAgent::SetAnalyticsCollectionEnabled();
  auto& analytics = dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  analytics.events.clear();
  StateChapterViewer* viewer = Enter(kOpenChapter);
  ASSERT_TRUE(viewer);
  ASSERT_TRUE(Quiet());
  AdvanceSeconds(2);
  viewer->OnChangePage(viewer->ChapterData().next);
  ASSERT_TRUE(Quiet());
  const int shown = viewer->ChapterKey();
  AdvanceSeconds(4);
  // A screen over the viewer pauses the measure; the stretch after it starts from 0.
  gm().PushStateAsync<StateShelf>(std::make_shared<LoadStateParam>());
  ASSERT_TRUE(RunUntil([&] { return Current<StateShelf>() != nullptr; }, "a screen over the viewer"));
  ASSERT_TRUE(Settle());
  const double longest = viewer->MaxElapsedTime();
  EXPECT_GT(longest, 5.5);
  AdvanceSeconds(10);
  EXPECT_DOUBLE_EQ(viewer->MaxElapsedTime(), longest);
  Current<StateShelf>()->Back();
  ASSERT_TRUE(RunUntil([&] { return Current<StateChapterViewer>() != nullptr; }, "the viewer again"));
  ASSERT_TRUE(Settle());
  AdvanceSeconds(1);
  EXPECT_LT(viewer->ElapsedTime(), 2.0);
  viewer->OnClickBack();
  ASSERT_TRUE(RunUntil([&] { return Current<StateChapterViewer>() == nullptr; }, "the viewer to close"));
  ASSERT_TRUE(Settle());
  std::vector<const platform::LocalAnalytics::Event*> views;
  for (const auto& e : analytics.events)
    if (e.name == "chapter_view") views.push_back(&e);
  ASSERT_EQ(views.size(), 1u);
  auto param = [&](const std::string& name) -> std::string {
    for (const auto& p : views[0]->parameters)
      if (p.name == name)
        return std::holds_alternative<int64_t>(p.value) ? std::to_string(std::get<int64_t>(p.value))
                                                        : std::get<std::string>(p.value);
    return "-";
  };
  EXPECT_EQ(param("chapter_key"), std::to_string(shown));
  EXPECT_EQ(param("book_key"), std::to_string(kOpenBook));
  EXPECT_EQ(param("elapsed_time"), StateChapterViewer::StayText(longest));
  EXPECT_EQ(param("user"), world().NickNameForTracking());
}

// A second viewer over the first (a book link's chapter) takes the one page with it when it closes; the first asks
// for its chapter again and shows it.
TEST_F(StateChapterViewerTest, AViewerWhosePageASecondViewerTookRebuildsItOnResume) {
  Boot(Who::SampleUser);
  StateChapterViewer* first = Enter(kOpenChapter);
  ASSERT_TRUE(first);
  ASSERT_TRUE(Quiet());
  // The book page of a book link stands between them.
  gm().PushStateAsync<StateShelf>(std::make_shared<LoadStateParam>());
  ASSERT_TRUE(RunUntil([&] { return Current<StateShelf>() != nullptr; }, "the book page"));
  ASSERT_TRUE(Settle());
  auto param = std::make_shared<PageViewStateParam>();
  param->chapterKey = first->ChapterData().next;
  gm().PushStateAsync<StateChapterViewer>(param);
  ASSERT_TRUE(RunUntil([&] { return Current<StateChapterViewer>() != first; }, "the second viewer"));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Quiet());
  StateChapterViewer* second = Current<StateChapterViewer>();
  EXPECT_EQ(second->Page(), first->Page());
  ForgetRequests();
  second->OnClickBack();
  ASSERT_TRUE(RunUntil([&] { return Current<StateShelf>() != nullptr; }, "the book page again"));
  ASSERT_TRUE(Settle());
  Current<StateShelf>()->Back();
  ASSERT_TRUE(RunUntil([&] { return Current<StateChapterViewer>() == first; }, "the first viewer again"));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(ViewerPaths(), (std::vector<std::string>{kViewerUrl, kRead}));
  ASSERT_TRUE(first->Page());
  EXPECT_TRUE(first->Page()->IsLoaded());
  EXPECT_NE(Loads().back().find("/viewer/chapter/" + std::to_string(kOpenChapter)), std::string::npos);
  EXPECT_FALSE(first->Page()->IsSetWebviewBackBuffer());
}

TEST(PageViewStateParamCopy, KeepsTheKeysAndTheSenderButNotTheChapterTitle) {
  PageViewStateParam param;
  param.cmd = 3;
  param.chapterKey = 7;
  param.pageKey = 8;
  param.bookKey = 9;
  param.bookName = "책";
  param.chapterTitle = "1화";
  param.nickName = "작가";
  for (int cmd : {-1, 16}) {
    auto copy = std::dynamic_pointer_cast<PageViewStateParam>(param.DeepCopy(cmd));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->cmd, cmd == -1 ? 3 : cmd);
    EXPECT_EQ(copy->chapterKey, 7);
    EXPECT_EQ(copy->pageKey, 8);
    EXPECT_EQ(copy->bookKey, 9);
    EXPECT_EQ(copy->bookName, "책");
    EXPECT_EQ(copy->nickName, "작가");
    EXPECT_EQ(copy->chapterTitle, "");
  }
}

}  // namespace

// The chapter viewer against the backend's real chapter page in a headless Chromium: each way of opening a chapter,
// what went out in order, what the page was asked, and what it shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/texts/txt_mgr.h"
#include "platform/webview/browser_process.h"
#include "platform/webview/web_view.h"
#include "reading/state_chapter_viewer.h"
#include "reading/ui_page_chapter_viewer.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "testing/writer_chapter.h"

namespace {

using GameState::StateChapterViewer;

// Wall-clock seconds, the default limit of Paced. It is a ceiling, not a delay: a wait ends as
// soon as its condition holds.
constexpr double kPatienceSeconds = 30;
// The Seoul school of the loopback library: chapters 1 to 9 free, 10 to 12 paid, 3 blocked by the service.
constexpr int kBook = 1004;
constexpr int kFreeChapter = 100401;
constexpr int kBlockedChapter = 100403;
constexpr int kPaidChapter = 100410;
// Looked for in the page's own text after the purchase, so the bought row checks what the browser
// rendered and not only which requests went out.
constexpr const char* kPaidText = "왕자는 마법을 쓸 수 없는 사람이었다.";

class ChapterViewerChromiumTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    // X_OK asks for a file that may be executed, not merely one that exists. A fatal failure in
    // SetUp keeps the test body from running, so a missing browser shows as this message and not
    // as a row of timeouts.
    ASSERT_EQ(access(platform::BrowserProcess::kDefaultExecutable, X_OK), 0)
        << "headless Chromium is missing at " << platform::BrowserProcess::kDefaultExecutable;
  }
  void BootInBrowser(Who who) {
    Boot(who, Both(WithPreference("Tutorial", 1), [](testhost::TestHost::Options& o) { o.realBrowser = true; }));
  }
  // Gives the server's account and the client's session the same balance, and leaves the request
  // record empty for the case that follows.
  void SignInWithCoins(const std::string& nickname, int coins) {
    backend::Account account;
    account.nickname = nickname;
    account.coins = coins;
    // The account has to exist before Login names it.
    server().SeedAccount(account);
    std::optional<int> result;
    // The answer arrives through the callback while frames run. It writes to a local by reference,
    // so the wait below must see it before the method goes on.
    world().Login(nickname, [&result](int r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the reader's sign-in"));
    ASSERT_EQ(*result, 0);
    // Wait for the wire first, then forget: a sign-in request still under way would otherwise be
    // recorded later, among the viewer's paths.
    ASSERT_TRUE(WaitForQuietWire("the sign-in's requests"));
    world().SetCoin(coins);
    ForgetRequests();
  }
  // Frames at about sixty a second, so that the viewer's waits see the browser's real pace.
  bool Paced(const std::function<bool()>& pred, double seconds = kPatienceSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds runs no frame, and one
    // met by the last frame still counts. With 16 ms of sleep a round, 30 seconds allow at most
    // 1875 rounds.
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      host().RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return true;
  }
  StateChapterViewer* Viewer() { return Current<StateChapterViewer>(); }
  bool Open(int chapter, int book) {
    auto param = std::make_shared<PageViewStateParam>();
    param->chapterKey = chapter;
    param->bookKey = book;
    gm().PushStateAsync<StateChapterViewer>(param);
    // The viewer can be current while the state change is still running, so both are required
    // before a test touches it.
    return Paced([&] { return Viewer() && !gm().IsChanging(); });
  }
  // Whether the page shows text in its content, read through the browser.
  bool Shows(const std::string& text) {
    // Returning false here means "try again", not failure: a missing page, an unanswered query or
    // a text not yet there leads to another round until the outer limit.
    return Paced([&] {
      StateChapterViewer* v = Viewer();
      platform::WebView* view = v && v->Page() ? v->Page()->WebViewObject() : nullptr;
      if (!view) return false;
      platform::Task<platform::Result<std::string>> content = view->ElementText("#content");
      // The browser answers asynchronously, so frames must run while the query is open. The inner
      // limit of 5 seconds drops a query that gets no answer and lets the outer wait send a new
      // one.
      if (!Paced([&] { return content.IsCompleted(); }, 5)) return false;
      return content.Result().ok() && content.Result().value().find(text) != std::string::npos;
    });
  }
  std::vector<std::string> ViewerPaths() {
    std::vector<std::string> paths;
    // Matches by substring, so one pattern covers the signed-in and the guest route: "chapterview"
    // finds both getchapterviewurl and getfreechapterviewurl. Order and repeats are kept.
    for (const std::string& p : PathsInOrderBesideTheWorkroom())
      if (p.find("chapterview") != std::string::npos || p.find("chapterpay") != std::string::npos ||
          p.find("chapterreadadd") != std::string::npos || p.find("chapterrated") != std::string::npos)
        paths.push_back(p);
    return paths;
  }
  UI::UI_Popup_Common_B* YesNo() {
    // The popup's object may be found while inactive, so only an active one counts as shown.
    platform::GameObject* go = host().Find("UICanvas/PopupPanel/UI_Popup_Common_B");
    return go && go->activeInHierarchy() ? go->GetComponent<UI::UI_Popup_Common_B>() : nullptr;
  }
};

TEST_F(ChapterViewerChromiumTest, OpeningsReachThePageOrThePromptsInTheirOrder) {
  // Selects what the loop waits for and presses: the loaded page, the yes or no button of the
  // prompt, or the confirm button of the block notice.
  enum class Then { Reads, PromptYes, PromptNo, Blocked };
  struct Case {
    const char* name;
    Who who;
    int coins;  // a reader of their own with these coins when above 0
    int chapter;
    int book;
    Then then;
    std::vector<std::string> paths;
    const char* text;  // shown in the page at the end
    // -1 leaves the balance unchecked, since 0 is a real expectation: 5 coins less the price of 5
    // leave 0.
    int coinsAfter;
  };
  const std::vector<Case> cases = {
      {"free, signed in",
       Who::SampleUser,
       0,
       kFreeChapter,
       kBook,
       Then::Reads,
       {"/api/getchapterviewurl", "/api/bookchapterreadadd", "/api/studio/chapterratedchk"},
       nullptr,
       -1},
      {"free, guest",
       Who::Guest,
       0,
       kFreeChapter,
       kBook,
       Then::Reads,
       {"/api/getfreechapterviewurl", "/api/bookchapterreadadd_nauth", "/api/studio/chapterratedlist"},
       nullptr,
       -1},
      {"deep link, book unknown",
       Who::Guest,
       0,
       kFreeChapter,
       0,
       Then::Reads,
       {"/api/getfreechapterviewurl", "/api/bookchapterreadadd_nauth", "/api/studio/chapterratedlist"},
       nullptr,
       -1},
      {"paid at 5 coins, bought",
       Who::Guest,
       5,
       kPaidChapter,
       kBook,
       Then::PromptYes,
       {"/api/getchapterviewurl", "/api/book/chapterpay", "/api/getchapterviewurl", "/api/bookchapterreadadd",
        "/api/studio/chapterratedchk"},
       kPaidText,
       0},
      {"paid at 5 coins, declined",
       Who::Guest,
       5,
       kPaidChapter,
       kBook,
       Then::PromptNo,
       {"/api/getchapterviewurl"},
       nullptr,
       5},
      {"paid at 4 coins", Who::Guest, 4, kPaidChapter, kBook, Then::PromptNo, {"/api/getchapterviewurl"}, nullptr, 4},
      {"paid, guest", Who::Guest, 0, kPaidChapter, kBook, Then::PromptNo, {"/api/getfreechapterviewurl"}, nullptr, -1},
      {"blocked, another's book",
       Who::SampleUser,
       0,
       kBlockedChapter,
       kBook,
       Then::Blocked,
       {"/api/getchapterviewurl"},
       nullptr,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootInBrowser(c.who);
    // Rows with coins boot as a guest and sign in here, which is why they expect the signed-in
    // routes. The balance is part of the nickname, so 4 and 5 coins belong to different accounts.
    if (c.coins > 0) SignInWithCoins(std::string("코인독자") + std::to_string(c.coins), c.coins);
    ASSERT_TRUE(Open(c.chapter, c.book));
    if (c.then == Then::Reads) {
      ASSERT_TRUE(Paced([&] { return Viewer()->IsPageLoaded(); })) << "the page never answered the probe";
    } else if (c.then == Then::Blocked) {
      ASSERT_TRUE(Paced([&] { return testhost::ShownTitlePopup(host()) != nullptr; }));
      EXPECT_EQ(testhost::ShownTitlePopupText(host()), TxtMgr::Get("Alert_Chapter_Block"));
      host().Tap(&testhost::ShownTitlePopup(host())->btnConfirm->gameObject());
      // Confirming the notice must also close the viewer, and the change has to be over before the
      // requests are compared.
      EXPECT_TRUE(Paced([&] { return Viewer() == nullptr && !gm().IsChanging(); }));
    } else {
      ASSERT_TRUE(Paced([&] { return YesNo() != nullptr; }));
      host().Tap(&(c.then == Then::PromptYes ? YesNo()->btnYes : YesNo()->btnNo)->gameObject());
      if (c.then == Then::PromptYes) {
        // The yes leads to the payment and a second request for the chapter address, so the page
        // can load only after both are answered.
        ASSERT_TRUE(Paced([&] { return Viewer() && Viewer()->IsPageLoaded(); })) << "the bought chapter's page";
      }
    }
    if (c.text) {
      EXPECT_TRUE(Shows(c.text));
    }
    ASSERT_TRUE(Paced([&] { return host().ExchangesInFlight() == 0; }));
    // The frames after the last answer give a follow-up request time to appear, so an unexpected
    // extra one fails the comparison below.
    host().RunFrames(30);
    // Compares the whole list, so a missing, repeated or reordered request fails. The bought row
    // needs getchapterviewurl twice, once on each side of the payment.
    EXPECT_EQ(ViewerPaths(), c.paths);
    if (c.coinsAfter >= 0) {
      EXPECT_EQ(world().Coin(), c.coinsAfter);
    }
  }
}

}  // namespace

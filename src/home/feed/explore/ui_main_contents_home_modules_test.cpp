/*
 * Drives the module page from its built template against a test server and checks what it shows,
 * asks and logs. The fixture adopts the page into the canvas and answers the module route from two
 * numbers that a test may change between requests. A test clears the page with Initialize(), hands
 * it modules, arranges them where the order of rows matters, then scrolls, clicks or shows the
 * page again. Answers come later than the call that asks for them, so the paging and refresh tests
 * wait for a quiet wire before they read the views.
 */
#include "home/feed/explore/ui_main_contents_home_modules.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/controls/native_small_static_ad_format_for_tmp.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "home/feed/explore/ui_contents_explore_original.h"
#include "home/feed/explore/ui_contents_explore_world.h"
#include "home/feed/explore/ui_contents_unit_explore_original.h"
#include "home/feed/ui_contents_footer.h"
#include "home/i_state_main.h"
#include "home/ui_contents_explore_novel.h"
#include "platform/device/analytics.h"
#include "platform/scene/widgets.h"
#include "services/agents/firebase_agent.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Main_Contents_Home_Modules;

constexpr const char* kModules = "/api/home/hometablist";
constexpr const char* kWorldBooks = "/api/worldpagehome/booklist";
// The module key the random-world refresh asks; every other key is a paged list.
constexpr int kRandomKey = 700;

// Keys run on from firstKey: Worlds(2) gives 1 and 2. Lists filled with the default share their
// world keys, so the tests tell them apart by hometab_key.
std::vector<WorldViewStructure> Worlds(int count, int firstKey = 1) {
  std::vector<WorldViewStructure> worlds(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    worlds[static_cast<size_t>(i)].world_key = firstKey + i;
    worlds[static_cast<size_t>(i)].title = "세계 " + std::to_string(firstKey + i);
  }
  return worlds;
}

// Keys start at 500, apart from the 100 and up that the module route answers, so given and fetched
// books never share a key in a view.
std::vector<BookMainStructure> Books(int count) {
  std::vector<BookMainStructure> books(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    books[static_cast<size_t>(i)].book_key = 500 + i;
    books[static_cast<size_t>(i)].book_nm = "이야기 " + std::to_string(i);
  }
  return books;
}

class OlderModulePageTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    // A list module answers pageSize_ entries on every page; the random world module the world randomKey_.
    server().AddRoute("POST", kModules, [this](const backend::RecordedRequest& r) {
      // Held for the whole answer, so that a test changing the page size or the random world can't
      // do so halfway through building one.
      std::lock_guard lock(mutex_);
      if (r.Field("hometab_key") == std::to_string(kRandomKey))
        return backend::Reply{200, R"({"result":{"err":0},"worldlist":{"world_key":)" + std::to_string(randomKey_) +
                                       R"(,"title":"무작위 세계"}})"};
      // Each entry carries the world fields and the book fields, so one text serves both kinds of
      // list. A comma goes before each entry but the first, and a page size of 0 leaves an empty,
      // still valid array. Later pages repeat the same keys from 100.
      std::string items;
      for (int i = 0; i < pageSize_; ++i)
        items += (i ? "," : "") + std::string(R"({"world_key":)") + std::to_string(100 + i) + R"(,"book_key":)" +
                 std::to_string(100 + i) + R"(,"title":"세계","book_nm":"이야기"})";
      return backend::Reply{
          200, R"({"result":{"err":0},"worldlist":{"data":[)" + items + R"(]},"booklist":{"data":[)" + items + "]}}"};
    });
    auto tree = UI_Main_Contents_Home_Modules::BuildTemplate();
    // The canvas takes ownership of the tree; page_ only borrows the component and is valid until
    // its object is destroyed.
    page_ = gm().UICanvas()->Adopt(std::move(tree))->GetComponent<UI_Main_Contents_Home_Modules>();
    page_->Initialize(&gm());
  }
  // The route reads this fixture's fields: no answer may be under way once they go.
  void TearDown() override { server().Stop(); }

  // Holds for requests answered from now on, so call it before the action that sends the request.
  void AnswerPagesOf(int count) {
    std::lock_guard lock(mutex_);
    pageSize_ = count;
  }
  void AnswerRandomWorld(int key) {
    std::lock_guard lock(mutex_);
    randomKey_ = key;
  }
  // The names of the list's shown rows, in order.
  std::vector<std::string> ShownRows() {
    // Child order is the order on screen. Only a row's own active flag counts, so hidden views and
    // the ad template are left out, and the result doesn't depend on whether the page itself is
    // shown.
    std::vector<std::string> names;
    platform::GameObject* content = page_->scroll->content();
    for (size_t i = 0; i < content->childCount(); ++i)
      if (content->child(i)->activeSelf()) names.push_back(content->child(i)->name());
    return names;
  }

  UI_Main_Contents_Home_Modules* page_ = nullptr;
  // Guards pageSize_ and randomKey_, which the route reads while a test may write them.
  std::mutex mutex_;
  int pageSize_ = 10;
  int randomKey_ = 1;
};

TEST_F(OlderModulePageTest, AnAdRowFollowsEveryThirdShownModuleLeavingOutTheBannerAndTheGuide) {
  struct Case {
    const char* name;
    bool ads;
    bool bannerAndGuide;
    std::vector<std::string> rows;
  };
  // Three world lists, three book lists and a tip box make seven modules. Ads are due after the
  // 3rd and the 6th; the next would need a 9th, so the tip box is followed directly by the footer.
  const std::vector<std::string> seven = {"UI_Contents_Explore_World_0", "UI_Contents_Explore_World_1",
                                          "UI_Contents_Explore_World_2", "AdBanner_0",
                                          "UI_Contents_Explore_Novel_0", "UI_Contents_Explore_Novel_1",
                                          "UI_Contents_Explore_Novel_2", "AdBanner_1",
                                          "UI_Contents_Tipbox_0",        "Footer"};
  // If the banner and the guide were counted, World_0 would be the third module and the first ad
  // would move up to follow it.
  std::vector<std::string> withTop = {"Banner", "Guide"};
  withTop.insert(withTop.end(), seven.begin(), seven.end());
  std::vector<std::string> noAds;
  // rfind with position 0 can match only at the start of the name, so this drops the ad rows and
  // keeps the order of the rest.
  for (const std::string& row : seven)
    if (row.rfind("AdBanner", 0) != 0) noAds.push_back(row);
  const Case cases[] = {
      {"seven modules and the footer: ads after the 3rd and the 6th", true, false, seven},
      {"a banner and a guide on top are not counted", true, true, withTop},
      {"ads off: none", false, false, noAds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The switch is set before the page is initialized and filled, so that the whole case runs
    // under one setting.
    SetNativeAds(c.ads);
    page_->Initialize(&gm());
    // One page serves all the cases: without this clearing, the views would still be taken by the
    // case before and the names would not start at _0 again.
    page_->Initialize();
    if (c.bannerAndGuide) {
      HomeModuleBannerStructure b;
      b.title = "배너";
      page_->SetBanners({b});
      page_->SetGuide(HomeModuleGuideStructure{});
    }
    for (int i = 0; i < 3; ++i) page_->SetWorldList(eHomeModule::WorldList_Updated, 10 + i, "월드", "", Worlds(2));
    for (int i = 0; i < 3; ++i) page_->SetBookList(eHomeModule::StoryList_Updated, 20 + i, "스토리", "", Books(2));
    TipBoxStructure tip;
    tip.title = "팁";
    page_->SetTipbox(tip);
    page_->ArrangeHomeModules(true);
    page_->SetAdBanners();
    EXPECT_EQ(ShownRows(), c.rows);
    EXPECT_FALSE(page_->objAdBanner->activeSelf()) << "the template row itself never shows";
    // The delays are checked only where ad rows are expected. Each row's delay equals its index, 0
    // for the first and 1 for the second, so the rows don't share one delay.
    if (!c.ads) continue;
    for (size_t i = 0; i < page_->AdRows().size(); ++i)
      EXPECT_EQ(page_->AdRows()[i]->GetComponent<Native_Small_Static_Ad_Format_ForTmp>()->delay, static_cast<float>(i));
  }
}

TEST_F(OlderModulePageTest, AModuleBeyondTheViewsOfItsKindIsOnlyLogged) {
  page_->Initialize();
  for (int i = 0; i < 3; ++i) page_->SetWorldList(eHomeModule::WorldList_Updated, 10 + i, "월드", "", Worlds(2));
  // The three views, indexes 0 to 2, are now taken. The next world list asks for index 3, which is
  // the number the log line names.
  ASSERT_EQ(page_->ModuleIndex(), 3);
  page_->SetWorldList(eHomeModule::WorldList_Updated, 13, "넘친 월드", "", Worlds(2));
  EXPECT_TRUE(host().log().ContainsError("SetWorldList - index 3 has no view: the page holds 3"));
  // The refused module must not use up a list position, or the next one would be placed after a
  // gap.
  EXPECT_EQ(page_->ModuleIndex(), 3);
  // A module of another kind still finds its view and comes right after the third world list:
  // running out of one kind doesn't stop the filling.
  page_->SetBookList(eHomeModule::StoryList_Updated, 20, "스토리", "", Books(1));
  page_->ArrangeHomeModules(true);
  EXPECT_EQ(ShownRows(),
            (std::vector<std::string>{"UI_Contents_Explore_World_0", "UI_Contents_Explore_World_1",
                                      "UI_Contents_Explore_World_2", "UI_Contents_Explore_Novel_0", "Footer"}));
  EXPECT_EQ(page_->worldList[2]->hometab_key, 12) << "the placed modules keep what they were given";
}

TEST_F(OlderModulePageTest, ListsPageByTenOneRequestPerKindAtATime) {
  struct Case {
    const char* name;
    int entries;
    bool end;
  };
  const Case cases[] = {{"ten: more may come", 10, false}, {"nine: the end", 9, true}, {"none: the end", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page_->Initialize();
    // A full page of ten, with curPage at 1, so reaching the end asks for page 2.
    page_->SetWorldList(eHomeModule::WorldList_Updated, 11, "월드", "", Worlds(10));
    UI::UI_Contents_Explore_World* view = page_->worldList[0];
    AnswerPagesOf(c.entries);
    // Forgets what was sent before, so that the count below covers the paging request alone.
    ForgetRequests();
    page_->OnReachEndOf_WorldListScroll(view);
    ASSERT_TRUE(WaitForQuietWire("page 2"));
    const auto sent = RequestsTo(kModules);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("hometab_key"), "11");
    EXPECT_EQ(sent[0].Field("page"), "2");
    EXPECT_EQ(sent[0].Field("paginate"), "10");
    EXPECT_EQ(view->isEndOfData, c.end);
    // The page number moves on with any successful answer, even an empty one; only isEndOfData
    // tells that nothing more will come.
    EXPECT_EQ(view->curPage, 2);
    EXPECT_FALSE(page_->IsCommunicating_WorldList());
  }

  page_->Initialize();
  page_->SetWorldList(eHomeModule::WorldList_Updated, 11, "월드", "", Worlds(10));
  page_->SetWorldList(eHomeModule::WorldList_Updated, 12, "월드", "", Worlds(10));
  page_->SetBookList(eHomeModule::StoryList_Updated, 21, "스토리", "", Books(10));
  AnswerPagesOf(10);
  ForgetRequests();
  // The delay keeps the first request under way while the next two calls are made. With an
  // immediate answer the test could not show that the second world list is held back.
  server().SetFault(kModules, {backend::Fault::Delay, 200, "", 0.3, 1});
  page_->OnReachEndOf_WorldListScroll(page_->worldList[0]);
  // This call is dropped rather than queued: no request for key 12 appears even after the wire has
  // gone quiet. Book lists have a flag of their own, so key 21 goes out at once.
  page_->OnReachEndOf_WorldListScroll(page_->worldList[1]);
  page_->OnReachEndOf_BookListScroll(page_->bookList[0]);
  ASSERT_TRUE(WaitForQuietWire("the pages"));
  std::vector<std::string> keys;
  for (const auto& r : RequestsTo(kModules)) keys.push_back(r.Field("hometab_key").value_or("?"));
  EXPECT_EQ(keys, (std::vector<std::string>{"11", "21"})) << "another world list waits; a book list does not";
}

TEST_F(OlderModulePageTest, AFailedPageIsAskedAgainAndALatePageReachesNothing) {
  page_->Initialize();
  page_->SetBookList(eHomeModule::StoryList_Updated, 21, "스토리", "", Books(10));
  UI::UI_Contents_Explore_Novel* view = page_->bookList[0];
  // The fault covers one request, so the second attempt reaches the normal route.
  server().SetFault(kModules, {backend::Fault::Status, 500, R"({"result":{"err":500}})", 0, 1});
  page_->OnReachEndOf_BookListScroll(view);
  ASSERT_TRUE(WaitForQuietWire("the failed page"));
  // curPage moves only on success. Had the failure counted, the retry would ask for page 3 and the
  // entries of page 2 would be lost.
  EXPECT_EQ(view->curPage, 1);
  // The flag has to be cleared on failure too, since a set flag would block further paging of book
  // lists.
  EXPECT_FALSE(page_->IsCommunicating_BookList());
  EXPECT_TRUE(host().log().ContainsError("Scroll Paging Error:"));
  ForgetRequests();
  page_->OnReachEndOf_BookListScroll(view);
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  ASSERT_EQ(RequestsTo(kModules).size(), 1u);
  EXPECT_EQ(RequestsTo(kModules)[0].Field("page"), "2");

  // A new filling drops the page asked for the one before; a page that went drops it too.
  server().SetFault(kModules, {backend::Fault::Delay, 200, "", 0.3, 1});
  page_->OnReachEndOf_BookListScroll(view);
  // Runs between the request and its delayed answer. The same view object is then filled again
  // with key 22, so the pointer stays valid and only the page's own check can keep the old answer
  // out.
  page_->Initialize();
  page_->SetBookList(eHomeModule::StoryList_Updated, 22, "새 스토리", "", Books(3));
  ASSERT_TRUE(WaitForQuietWire("the late page"));
  EXPECT_EQ(view->curPage, 1) << "the refilled view is left as it was filled";
  server().SetFault(kModules, {backend::Fault::Delay, 200, "", 0.3, 1});
  page_->SetBookList(eHomeModule::StoryList_Updated, 23, "스토리", "", Books(10));
  // The page is destroyed while this request is under way, so the answer arrives when neither the
  // page nor its view exists.
  page_->OnReachEndOf_BookListScroll(page_->bookList[1]);
  platform::GameObject::Destroy(&page_->gameObject());
  // The component went with its object; clearing the pointer keeps later code from using it.
  page_ = nullptr;
  ASSERT_TRUE(WaitForQuietWire("the page of a gone list"));
  // Gives leftover work a few frames to run. Nothing is compared here: the test holds if the late
  // answer touches no destroyed object.
  host().RunFrames(3);
}

TEST_F(OlderModulePageTest, TheRandomWorldButtonComesBackAfterEveryAnswer) {
  FirebaseAgent::SetAnalyticsCollectionEnabled();
  // The cast to a reference throws if the analytics in use are not the local ones, so the test
  // can't go on without recorded events.
  auto& analytics = dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  page_->Initialize();
  WorldViewStructure world;
  world.world_key = 1;
  world.title = "무작위 세계";
  ForgetRequests();
  // Placing the world sends the request for its books by itself, with no click; the page asks for
  // three of them.
  page_->SetRandomWorld(kRandomKey, world);
  ASSERT_TRUE(WaitForQuietWire("the world's books"));
  ASSERT_EQ(RequestsTo(kWorldBooks).size(), 1u);
  EXPECT_EQ(RequestsTo(kWorldBooks)[0].Field("world_key"), "1");
  EXPECT_EQ(RequestsTo(kWorldBooks)[0].Field("paginate"), "3");
  UI::UI_Contents_Explore_Original* view = page_->randomWorldOriginal[0];
  platform::Button* refresh = view->ExploreWorldOriginal()->BtnRefresh();
  ASSERT_NE(refresh, nullptr);

  struct Case {
    const char* name;
    bool fails;
    int world;
    int shown;
    size_t bookRequests;
    size_t events;
  };
  // The order matters, as the cases share one view: world 1 stays shown through the first two and
  // only the last replaces it. A repeated world still logs its event but asks for no books; a
  // failed answer does neither.
  const Case cases[] = {
      {"the same world: nothing changes", false, 1, 1, 0, 1},
      {"an error", true, 2, 1, 0, 0},
      {"another world: shown with its books", false, 2, 2, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    analytics.events.clear();
    ForgetRequests();
    AnswerRandomWorld(c.world);
    if (c.fails) server().SetFault(kModules, {backend::Fault::Status, 500, R"({"result":{"err":500}})", 0, 1});
    refresh->OnPointerClick();
    // Checked before waiting, because the button must be off from the click itself, not from the
    // answer.
    EXPECT_FALSE(refresh->interactable) << "one refresh at a time";
    ASSERT_TRUE(WaitForQuietWire("the refresh"));
    EXPECT_TRUE(refresh->interactable);
    EXPECT_EQ(view->WorldKey, c.shown);
    EXPECT_EQ(RequestsTo(kWorldBooks).size(), c.bookRequests);
    size_t events = 0;
    for (const auto& e : analytics.events) events += e.name == "home_random_refresh";
    EXPECT_EQ(events, c.events);
  }
}

class CountingMain : public IStateMain {
 public:
  // Answering true is what ends the page's end-of-list check, so a second call would show up in
  // the count.
  bool ContinueLoadHomeModules() override {
    ++calls;
    return true;
  }
  int calls = 0;
};

TEST_F(OlderModulePageTest, TheEndOfTheListAsksTheMainStateOnceAndThePullReloadsOnlyOnTheMainScreen) {
  CountingMain main;
  page_->Initialize(&main);
  page_->Initialize();
  for (int i = 0; i < 3; ++i) page_->SetWorldList(eHomeModule::WorldList_Updated, 10 + i, "월드", "", Worlds(2));
  page_->ArrangeHomeModules(true);
  host().RunFrames(2);
  // The list's own moves, as a reader's scrolling reports them.
  page_->scroll->onValueChanged().OnNext({0, 0.5f});
  EXPECT_EQ(main.calls, 0) << "not at the end yet";
  // 0.01 is exactly kEndOfListPosition and already counts as the end. The move to 0 that follows
  // would raise the count to 2 if the check were still in place.
  page_->scroll->onValueChanged().OnNext({0, 0.01f});
  page_->scroll->onValueChanged().OnNext({0, 0});
  EXPECT_EQ(main.calls, 1) << "answered true once, the check is gone";

  ASSERT_TRUE(page_->topChecker->onRefresh);
  EXPECT_TRUE(page_->topChecker->onRefresh()) << "on the main screen";
  // The same page and callback are asked again after the change of screen, so the answer must
  // depend on the current state at the time of the pull.
  ASSERT_TRUE(Open("StateSearch"));
  EXPECT_FALSE(page_->topChecker->onRefresh()) << "on another screen";
}

}  // namespace

namespace {

TEST_F(OlderModulePageTest, ShowingThePageAgainRefreshesTheUpdatedListsItWasAskedTo) {
  page_->Initialize();
  page_->SetWorldList(eHomeModule::WorldList_Updated, 31, "방금 업데이트된 월드", "", Worlds(2));
  page_->SetBookList(eHomeModule::StoryList_Updated, 41, "방금 업데이트된 스토리", "", Books(2));
  page_->ArrangeHomeModules(true);
  // Four entries differ from the two given, and being fewer than ten they also mark the end of the
  // list.
  AnswerPagesOf(4);
  // The flags are read when the page becomes enabled, so it is hidden first, flagged while hidden,
  // then shown again.
  page_->gameObject().SetActive(false);
  page_->NeedRefresh_UpdatedWorld = true;
  page_->NeedRefresh_UpdatedStory = true;
  ForgetRequests();
  page_->gameObject().SetActive(true);
  ASSERT_TRUE(WaitForQuietWire("the refreshes"));
  std::vector<std::string> asked;
  for (const auto& r : RequestsTo(kModules))
    asked.push_back(r.Field("hometab_key").value_or("?") + "/" + r.Field("page").value_or("?") + "/" +
                    r.Field("paginate").value_or("?"));
  // A refresh starts over at page 1 instead of going on to page 2. The two lists are of different
  // kinds, so neither request holds back the other.
  EXPECT_EQ(asked, (std::vector<std::string>{"31/1/10", "41/1/10"}));
  // Cleared flags mean that the next showing doesn't ask again unless it is told to.
  EXPECT_FALSE(page_->NeedRefresh_UpdatedWorld);
  EXPECT_FALSE(page_->NeedRefresh_UpdatedStory);
  // The answer replaces the old entries: appending would give 2 + 4 = 6.
  EXPECT_EQ(page_->worldList[0]->scrollView->Datas().size(), 4u);
  EXPECT_TRUE(page_->worldList[0]->isEndOfData);

  // Without a shown list of updated worlds the refresh only says so.
  page_->Initialize();
  page_->ArrangeHomeModules(true);
  // Called directly, without the flag: with no world list placed there is no view to fill, and the
  // page logs that instead of failing.
  page_->Refresh_UpdatedWorldList();
  EXPECT_TRUE(host().log().ContainsError("Refresh_UpdatedWorldList - the updated world module is missing"));
}

}  // namespace

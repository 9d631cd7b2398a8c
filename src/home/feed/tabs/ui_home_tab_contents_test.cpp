// The module sub-tabs over the loopback backend's sample feed: which view each module kind becomes on each
// sub-tab and what it asks for, where their see-more and entry buttons lead, the Home tab's batches while
// scrolling, and the Pick tab's paged modules.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host/i_world.h"
#include "app/lists/custom_scroll_rect.h"
#include "content/texts/txt_mgr.h"
#include "home/feed/modules/ui_contents_guide_simple.h"
#include "home/feed/modules/ui_contents_hm_character.h"
#include "home/feed/modules/ui_contents_hm_personalize.h"
#include "home/feed/modules/ui_contents_hm_story.h"
#include "home/feed/modules/ui_contents_hm_talk.h"
#include "home/feed/modules/ui_contents_hm_user.h"
#include "home/feed/modules/ui_contents_hm_world.h"
#include "home/feed/modules/ui_contents_hm_world_big_pair.h"
#include "home/feed/modules/ui_contents_hm_world_scroll.h"
#include "home/feed/tabs/ui_home_tab_contents_home.h"
#include "home/feed/tabs/ui_home_tab_contents_original.h"
#include "home/feed/tabs/ui_home_tab_contents_pick.h"
#include "home/feed/tabs/ui_home_tab_contents_with.h"
#include "home/feed/tabs/ui_home_tab_contents_world.h"
#include "home/feed/tabs/ui_popup_info.h"
#include "home/feed/ui_contents_footer.h"
#include "home/feed/ui_contents_hm_world_category_scroll.h"
#include "home/feed/ui_contents_hm_world_decorate.h"
#include "home/feed/ui_contents_main_banner.h"
#include "home/feed/ui_contents_user_list.h"
#include "home/focus_home_tab.h"
#include "home/home_tab_state_param.h"
#include "home/ui_contents_explore_novel.h"
#include "home/ui_contents_hm_simple_guide.h"
#include "home/ui_main_contents_home.h"
#include "net/messages/book_writing_messages.h"
#include "platform/rx/message_broker.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using namespace UI;

// One module request as the server got it.
struct Asked {
  // All three are kept as the text the request carried. ModuleRequests turns a field the request
  // lacked into an empty string, so a missing page shows up as a plain mismatch in the comparison.
  std::string hometab_key;
  std::string page;
  std::string paginate;
  // Lets EXPECT_EQ compare whole vectors of requests, which checks their number and order as well
  // as their fields.
  bool operator==(const Asked&) const = default;
};

// gtest finds this by argument lookup when a comparison fails and prints a request as {101, 1, 20}
// instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const Asked& a) {
  return os << "{" << a.hometab_key << ", " << a.page << ", " << a.paginate << "}";
}

// The module view an entry of a tab's list is, by its class.
std::string ViewOf(platform::GameObject* go) {
  // Pairs the short label used in the expected lists with the test for one view class.
  struct Kind {
    const char* name;
    std::function<bool(platform::GameObject*)> is;
  };
  // The argument is a null pointer that only carries the type T and is never dereferenced. The
  // result captures nothing, so it can outlive this call inside the table.
  auto of = [](auto* tag) {
    using T = std::remove_pointer_t<decltype(tag)>;
    return [](platform::GameObject* g) { return g->GetComponent<T>() != nullptr; };
  };
  // The table is searched from the top and the first class found gives the label. A new module
  // view needs a row here before an expected list can name it.
  const std::vector<Kind> kinds = {
      {"Banner", of(static_cast<UI_Contents_Main_Banner*>(nullptr))},
      {"Guide", of(static_cast<UI_Contents_Guide_Simple*>(nullptr))},
      {"SimpleGuide", of(static_cast<UI_Contents_HM_SimpleGuide*>(nullptr))},
      {"World", of(static_cast<UI_Contents_HM_World*>(nullptr))},
      {"BigPair", of(static_cast<UI_Contents_HM_World_Big_Pair*>(nullptr))},
      {"Decorate", of(static_cast<UI_Contents_HM_WorldDecorate*>(nullptr))},
      {"WorldScroll", of(static_cast<UI_Contents_HM_World_Scroll*>(nullptr))},
      {"Pages", of(static_cast<UI_Contents_HM_World_Category_Scroll*>(nullptr))},
      {"Books", of(static_cast<UI_Contents_Explore_Novel*>(nullptr))},
      {"Stories", of(static_cast<UI_Contents_HM_Story*>(nullptr))},
      {"Personalize", of(static_cast<UI_Contents_HM_Personalize*>(nullptr))},
      {"Characters", of(static_cast<UI_Contents_HM_Character*>(nullptr))},
      {"Writers", of(static_cast<UI_Contents_HM_User*>(nullptr))},
      {"UserList", of(static_cast<UI_Contents_UserList*>(nullptr))},
      {"Talk", of(static_cast<UI_Contents_HM_Talk*>(nullptr))},
      {"Footer", of(static_cast<UI_Contents_Footer*>(nullptr))},
  };
  for (const Kind& k : kinds)
    if (k.is(go)) return k.name;
  // An entry of no listed class is not dropped: it comes out as a question mark and its object
  // name, so an unexpected child fails the comparison and can be identified.
  return "?" + go->name();
}

// Builds single sub-tabs directly under the UI canvas and drives their loading by hand, so that a
// test can look at a tab halfway through a load or between two batches.
class HomeTabContentsTest : public testhost::FeatureFixture {
 public:
  // Stays null until LoadedHome or a test sets it; the tests that build other sub-tabs leave it
  // alone.
  UI_HomeTab_Contents_Home* home_ = nullptr;

  // Ads are switched off before a tab is built, as the expected view lists have no entry for one.
  // The request record is emptied after the boot, so a test starts counting from its own requests.
  void SetUp() override {
    Boot(Who::Guest);
    SetNativeAds(false);
    ForgetRequests();
    // The order matters: key 1 comes first, and StoriesByGenreAskForTheFirstGenre expects exactly
    // that key in the request of module 105.
    auto genres = std::make_shared<std::vector<GenreInfo>>();
    for (auto [key, name] : {std::pair{1, "로맨스"}, {2, "판타지"}}) {
      GenreInfo g;
      g.tag_genre_key = key;
      g.genre_nm = name;
      genres->push_back(g);
    }
    world().SetStoryGenre(genres);
  }

  // Builds and initializes the tab but does not load it, so a caller can clear the request record
  // or start the load itself. Every tab gets the same object name, which is why the looping tests
  // destroy one before making the next.
  template <class Tab>
  Tab* Make() {
    Tab* tab = Tab::BuildUnder(gm().UICanvas(), "TestTab");
    tab->Initialize(&gm(), nullptr);
    return tab;
  }
  // The tab's own load, as the container starts it; every batch of the Home tab when all is set.
  bool LoadTab(AbstractUIHomeTabContents* tab) {
    // The load is a routine that advances only as frames run, so RunUntil has to pump them until
    // the tab reports itself loaded. The result is returned for the caller to assert on.
    gm().SurrogateMono().StartRoutine(tab->Load(false));
    return RunUntil([tab] { return tab->IsLoaded(); }, "the tab's load");
  }
  // What the list tells its listeners as the reader scrolls it to vertical position y.
  static void ScrolledTo(UI_HomeTab_Contents_Home* home, float y) {
    // Sends the event straight to the listeners without moving the list. The bottom is y = 0.
    home->scroll->onValueChanged().OnNext(platform::Vector2{0, y});
  }
  // The Home tab counts as loaded while modules are still queued, and each report of the bottom
  // starts one more batch. The sample feed needs three of them after the load (4 entries, then 7,
  // 10 and 13). The limit of 10 rounds ends the loop if the queue never empties, and the result is
  // then false.
  bool LoadEveryBatch(UI_HomeTab_Contents_Home* home) {
    for (int i = 0; i < 10 && home->HasQueuedModules(); ++i) {
      ScrolledTo(home, 0);
      // The batch flag is already up when ScrolledTo returns, so this waits for the batch to end
      // and does not pass before it has begun.
      if (!RunUntil([home] { return !home->IsLoadingBatch(); }, "a batch")) return false;
    }
    return !home->HasQueuedModules();
  }
  // Looks at the direct children of the content only, in list order; views nested inside a module
  // do not count.
  static std::vector<std::string> Views(AbstractUIHomeTabContents* tab) {
    std::vector<std::string> out;
    platform::GameObject* content = tab->Content();
    for (size_t i = 0; i < content->childCount(); ++i) out.push_back(ViewOf(content->child(i)));
    return out;
  }
  // Same walk as Views, but it keeps the components of one class so that a test can press their
  // buttons. The pointers are valid only as long as the tab's entries are.
  template <class T>
  static std::vector<T*> ViewsOf(AbstractUIHomeTabContents* tab) {
    std::vector<T*> out;
    platform::GameObject* content = tab->Content();
    for (size_t i = 0; i < content->childCount(); ++i)
      if (T* t = content->child(i)->GetComponent<T>()) out.push_back(t);
    return out;
  }
  // Ends after the first batch, with the rest still queued. It uses EXPECT because ASSERT cannot
  // be used in a function that returns a value; after a failed load the test goes on with the tab
  // as it is.
  UI_HomeTab_Contents_Home* LoadedHome() {
    home_ = Make<UI_HomeTab_Contents_Home>();
    EXPECT_TRUE(LoadTab(home_));
    return home_;
  }
  // All module kinds are asked through this one path and differ by hometab_key, so the list shows
  // which modules were asked, in the order recorded since the last ForgetRequests.
  std::vector<Asked> ModuleRequests() {
    std::vector<Asked> out;
    for (const backend::RecordedRequest& r : RequestsTo("/api/home/hometablist"))
      out.push_back(
          {r.Field("hometab_key").value_or(""), r.Field("page").value_or(""), r.Field("paginate").value_or("")});
    return out;
  }
};

// ---- kinds per sub-tab -----------------------------------------------------------------------------------

TEST_F(HomeTabContentsTest, EachSubTabShowsItsKindsWithItsViewsAndAsksTheirFirstPages) {
  // The views and the requests are listed apart because they need not match one to one: a module
  // can place a view without asking, or ask and place nothing.
  struct Case {
    const char* name;
    std::function<AbstractUIHomeTabContents*(HomeTabContentsTest&)> make;
    std::vector<std::string> views;
    std::vector<Asked> asked;
  };
  // On Home, module 104 is the recommendation entry and is placed without a request, so the keys
  // go from 103 to 105. Module 113 is asked but adds no view. On Original there are six requests
  // for five views.
  const std::vector<Case> cases = {
      {"home: the simple guide after three entries, nothing for tips, talk or unknown kinds, the footer last",
       [](HomeTabContentsTest& t) -> AbstractUIHomeTabContents* { return t.Make<UI_HomeTab_Contents_Home>(); },
       {"Banner", "World", "Books", "SimpleGuide", "Personalize", "Stories", "Characters", "Writers", "Books",
        "Characters", "Writers", "Books", "Footer"},
       {{"101", "1", "20"},
        {"102", "1", "5"},
        {"103", "1", "10"},
        {"105", "1", "27"},
        {"106", "1", "10"},
        {"107", "1", "10"},
        {"108", "1", "10"},
        {"109", "1", "10"},
        {"110", "1", "10"},
        {"111", "1", "10"},
        {"113", "1", "1"}}},
      {"original: recommended worlds are left out",
       [](HomeTabContentsTest& t) -> AbstractUIHomeTabContents* { return t.Make<UI_HomeTab_Contents_Original>(); },
       {"BigPair", "Stories", "Pages", "Talk", "Books"},
       {{"201", "1", "2"},
        {"202", "1", "18"},
        {"203", "1", "12"},
        {"204", "1", "1"},
        {"205", "1", "10"},
        {"206", "1", "5"}}},
      {"with",
       [](HomeTabContentsTest& t) -> AbstractUIHomeTabContents* { return t.Make<UI_HomeTab_Contents_With>(); },
       {"Banner", "Guide", "BigPair", "Stories", "Pages", "Talk", "Books"},
       {{"301", "1", "20"},
        {"302", "1", "10"},
        {"303", "1", "2"},
        {"304", "1", "18"},
        {"305", "1", "12"},
        {"306", "1", "1"},
        {"307", "1", "10"}}},
      {"pick: five represented worlds",
       [](HomeTabContentsTest& t) -> AbstractUIHomeTabContents* { return t.Make<UI_HomeTab_Contents_Pick>(); },
       {"Banner", "Guide", "World", "UserList", "Decorate", "Books", "Stories", "Pages"},
       {{"401", "1", "20"},
        {"402", "1", "10"},
        {"403", "1", "5"},
        {"404", "1", "10"},
        {"405", "1", "10"},
        {"406", "1", "10"},
        {"407", "1", "18"},
        {"408", "1", "12"}}},
      {"world",
       [](HomeTabContentsTest& t) -> AbstractUIHomeTabContents* { return t.Make<UI_HomeTab_Contents_World>(); },
       {"WorldScroll", "WorldScroll", "WorldScroll"},
       {{"501", "1", "10"}, {"502", "1", "10"}, {"503", "1", "10"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a case would also see the requests of the cases before it.
    ForgetRequests();
    AbstractUIHomeTabContents* tab = c.make(*this);
    ASSERT_TRUE(LoadTab(tab));
    // Only the Home tab loads in batches; for the other tabs the cast gives null and their single
    // load is already complete.
    if (auto* home = dynamic_cast<UI_HomeTab_Contents_Home*>(tab)) {
      ASSERT_TRUE(LoadEveryBatch(home));
    }
    EXPECT_EQ(Views(tab), c.views);
    EXPECT_EQ(ModuleRequests(), c.asked);
    // The tab is destroyed and a frame run before the next case builds its own under the same
    // canvas and name.
    platform::GameObject::Destroy(&tab->gameObject());
    host().RunFrames(1);
  }
}

TEST_F(HomeTabContentsTest, StoriesByGenreAskForTheFirstGenre) {
  ASSERT_TRUE(LoadEveryBatch(LoadedHome()));
  // Stays empty when module 105 was never asked or was asked without a genre, and an empty
  // optional does not equal "1", so both cases fail the check.
  std::optional<std::string> genre;
  for (const backend::RecordedRequest& r : RequestsTo("/api/home/hometablist"))
    if (r.Field("hometab_key") == "105") genre = r.Field("tag_genre_key");
  EXPECT_EQ(genre, "1");
}

// Replies with no entries: the recommended worlds, the popular characters and the popular writers add no view
// and say so in the log; the other kinds still place theirs.
TEST_F(HomeTabContentsTest, EmptyListsOfTheRankedAndRecommendedModulesAddNoView) {
  // One reply serves every module request. It reports success (err 0) and carries an empty list
  // under each name, so what is tested is an empty answer and not a failed one.
  server().AddRoute("POST", "/api/home/hometablist", [](const backend::RecordedRequest&) {
    backend::Reply reply;
    reply.status = 200;
    reply.body = R"({"result":{"err":0,"msg":""},"banner":{"data":[]},"worldlist":{"data":[]},)"
                 R"("booklist":{"data":[]},"writelist":{"data":[]},"worlddetail":{"data":[]},)"
                 R"("worldtalk":{"data":[]},"wheresorty":{"data":[]}})";
    return reply;
  });
  ASSERT_TRUE(LoadEveryBatch(LoadedHome()));
  // The simple guide follows the third entry that was really placed, not the third module. With
  // the recommended worlds gone, the first three are Banner, Books and Personalize, so it lands
  // after Personalize; in the full feed it lands after Books.
  EXPECT_EQ(Views(home_), (std::vector<std::string>{"Banner", "Books", "Personalize", "SimpleGuide", "Stories", "Books",
                                                    "Books", "Footer"}));
  // Five lines for the five views that are missing: the full feed gives 13 entries, this one 8.
  // They are the recommended worlds, two character modules and two writer modules.
  for (const char* line :
       {"추천 월드 => Empty datas!!!", "[WorldDetail_Popular_Character_1]:좋아요 많은 캐릭터 => Empty datas!!!",
        "[WorldDetail_Popular_Character_2]:화제의 캐릭터 => Empty datas!!!", "인기 작가 => Empty datas!!!",
        "이야기 작가 순위 => Empty datas!!!"})
    EXPECT_TRUE(host().log().ContainsError(line)) << line;
}

// ---- where the buttons lead ------------------------------------------------------------------------------

TEST_F(HomeTabContentsTest, TheRecommendedWorldsSeeMoreAsksTheMainPageForTheWorldSubTab) {
  std::optional<FocusHomeTab> asked;
  // Declared after the variable the handler writes to by reference, so it is destroyed first and
  // the handler does not outlast its target.
  platform::Lifetime listening;
  platform::MessageBroker::Default().Receive<FocusHomeTab>(listening, [&](const FocusHomeTab& f) { asked = f; });
  std::vector<UI_Contents_HM_World*> worlds = ViewsOf<UI_Contents_HM_World>(LoadedHome());
  ASSERT_EQ(worlds.size(), 1u);
  ASSERT_TRUE(worlds[0]->onClickSeemore);
  worlds[0]->onClickSeemore();
  // No frame is run between the click and this check, so the message has to be delivered within
  // the click itself.
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->tabIndex, 0);
  EXPECT_EQ(asked->subTabIndex, static_cast<int>(UI::UI_Main_Contents_Home::eTabIndex::World));
}

// The represented worlds' see-more, on the Pick tab and as the big pairs of Original and With, opens the original
// world list of that module, with its title.
TEST_F(HomeTabContentsTest, RepresentedWorldsSeeMoreOpensTheOriginalWorldListOfTheirModule) {
  struct Case {
    const char* name;
    std::function<AbstractUIHomeTabContents*(HomeTabContentsTest&)> make;
    // Returns false when the view or its button is missing, since a lambda that returns a value
    // cannot use ASSERT; the loop asserts on the result.
    std::function<bool(AbstractUIHomeTabContents*)> seeMore;
    int hometab_key;
    std::string title;
  };
  // Shared by Original and With, which both show the represented worlds as one big pair; Pick
  // shows them in a World view and goes through that view's callback instead.
  auto bigPairs = [](AbstractUIHomeTabContents* tab) {
    std::vector<UI_Contents_HM_World_Big_Pair*> pairs = ViewsOf<UI_Contents_HM_World_Big_Pair>(tab);
    if (pairs.size() != 1 || !pairs[0]->btnSeemore) return false;
    pairs[0]->btnSeemore->onClick().OnNext();
    return true;
  };
  const std::vector<Case> cases = {
      {"pick", [](HomeTabContentsTest& t) -> AbstractUIHomeTabContents* { return t.Make<UI_HomeTab_Contents_Pick>(); },
       [](AbstractUIHomeTabContents* tab) {
         std::vector<UI_Contents_HM_World*> worlds = ViewsOf<UI_Contents_HM_World>(tab);
         if (worlds.size() != 1 || !worlds[0]->onClickSeemore) return false;
         worlds[0]->onClickSeemore();
         return true;
       },
       403, "에디터가 고른 월드"},
      {"original",
       [](HomeTabContentsTest& t) -> AbstractUIHomeTabContents* { return t.Make<UI_HomeTab_Contents_Original>(); },
       bigPairs, 201, "대표 오리지널 월드"},
      {"with", [](HomeTabContentsTest& t) -> AbstractUIHomeTabContents* { return t.Make<UI_HomeTab_Contents_With>(); },
       bigPairs, 303, "함께 쓰는 대표 월드"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AbstractUIHomeTabContents* tab = c.make(*this);
    ASSERT_TRUE(LoadTab(tab));
    ASSERT_TRUE(c.seeMore(tab));
    std::shared_ptr<HomeTabStateParam> param;
    // The state's name is checked before its parameter is read, and the parameter is reset on each
    // poll, so nothing from another state is kept. Asking for the key as well makes sure the list
    // belongs to this case's module.
    ASSERT_TRUE(RunUntil(
        [&] {
          param = CurrentStateName() == "StateOriginalWorldList"
                      ? std::dynamic_pointer_cast<HomeTabStateParam>(gm().CurrentState()->CachedStateParam())
                      : nullptr;
          return param && param->hometab_key == c.hometab_key;
        },
        "the original world list of the module"));
    EXPECT_EQ(param->title, c.title);
    // The parameter does not keep the opening state alive, so this checks that the state still
    // exists while the list is on top of it.
    EXPECT_FALSE(param->senderState.expired());
    // Goes back to the main state so that the next case's see-more starts from the same place as
    // this one.
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    platform::GameObject::Destroy(&tab->gameObject());
    host().RunFrames(1);
  }
}

TEST_F(HomeTabContentsTest, TheRecommendationEntryOpensTheStoryRecommendationOfItsModule) {
  // The entry belongs to module 104, which comes with the second batch, so the first load alone
  // would not show it.
  ASSERT_TRUE(LoadEveryBatch(LoadedHome()));
  std::vector<UI_Contents_HM_Personalize*> entries = ViewsOf<UI_Contents_HM_Personalize>(home_);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->hometab_key, 104);
  ASSERT_TRUE(entries[0]->onClick);
  // The callback is given the view itself, whose hometab_key of 104 is what must arrive in the
  // next state's parameter.
  entries[0]->onClick(entries[0]);
  ASSERT_TRUE(WaitForState("StateRecommendStory"));
  auto param = std::dynamic_pointer_cast<HomeTabStateParam>(gm().CurrentState()->CachedStateParam());
  ASSERT_TRUE(param);
  EXPECT_EQ(param->hometab_key, 104);
  EXPECT_TRUE(param->title.empty());
}

TEST_F(HomeTabContentsTest, TheSimpleGuideOpensTheHelpPopup) {
  // The first load is enough here, because the guide is already its fourth entry.
  std::vector<UI_Contents_HM_SimpleGuide*> guides = ViewsOf<UI_Contents_HM_SimpleGuide>(LoadedHome());
  ASSERT_EQ(guides.size(), 1u);
  home_->OnClickSimpleGuide();
  // Read right after the call with no frame in between, so the popup has to be up by the time the
  // handler returns.
  auto* popup = gm().GetUILoaded<UI_Popup_Info>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());
  // Compared through the text table, so a change of wording does not break the test.
  EXPECT_EQ(popup->txtContents->text, TxtMgr::Get("HM_Guide_1"));
}

// ---- the Home tab's batches ------------------------------------------------------------------------------

TEST_F(HomeTabContentsTest, ScrollingToTheBottomLoadsOneBatchAtATimeUntilTheFooter) {
  UI_HomeTab_Contents_Home* home = LoadedHome();
  auto scrolled = [home](float y) { ScrolledTo(home, y); };
  // Three modules and the simple guide that follows them.
  ASSERT_EQ(home->Content()->childCount(), 4u);
  ForgetRequests();

  // The two calls fix the threshold: 0.02 is still above the bottom, 0.01 counts as having reached
  // it.
  scrolled(0.02f);
  EXPECT_FALSE(home->IsLoadingBatch()) << "not yet at the bottom";
  scrolled(0.01f);
  EXPECT_TRUE(home->IsLoadingBatch());
  EXPECT_TRUE(gm().OnLoading()) << "a batch loads behind the cover";
  // Must be ignored. Had it started a second batch, the counts and requests checked below would be
  // larger.
  scrolled(0.0f);  // while the batch runs
  ASSERT_TRUE(RunUntil([home] { return !home->IsLoadingBatch(); }, "the second batch"));
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_EQ(home->Content()->childCount(), 7u);
  // Three entries from two requests, because the recommendation entry of module 104 is placed
  // without asking.
  EXPECT_EQ(ModuleRequests(), (std::vector<Asked>{{"105", "1", "27"}, {"106", "1", "10"}}));

  // The third batch adds three entries (7 to 10). The last one adds a writer module, a book module
  // and the footer (10 to 13).
  for (size_t entries : {10u, 13u}) {
    scrolled(0);
    ASSERT_TRUE(RunUntil([home] { return !home->IsLoadingBatch(); }, "a batch"));
    EXPECT_EQ(home->Content()->childCount(), entries);
  }
  EXPECT_FALSE(home->HasQueuedModules());
  EXPECT_EQ(Views(home).back(), "Footer");

  // The queue is empty: the handler is gone, and the bottom starts nothing more.
  ForgetRequests();
  scrolled(0);
  EXPECT_FALSE(home->IsLoadingBatch());
  // That nothing happens cannot be waited for, so half a second is run to give a stray request
  // time to be recorded.
  host().RunFor(0.5);
  EXPECT_TRUE(RequestsTo("/api/home/hometablist").empty());
  EXPECT_EQ(home->Content()->childCount(), 13u);
}

// The tab's own load takes modules from the queue the batches take from: the bottom starts nothing until it ends.
TEST_F(HomeTabContentsTest, TheBottomDuringTheTabsOwnLoadStartsNoBatch) {
  home_ = Make<UI_HomeTab_Contents_Home>();
  // Started by hand and not through LoadTab, which would return only after the load has ended, too
  // late for the scroll in the middle.
  gm().SurrogateMono().StartRoutine(home_->Load(false));
  ASSERT_TRUE(RunUntil([this] { return !RequestsTo("/api/home/hometablist").empty(); }, "the first module"));
  ScrolledTo(home_, 0);  // while the modules load
  EXPECT_FALSE(home_->IsLoadingBatch());
  ASSERT_TRUE(RunUntil([this] { return home_->IsLoaded(); }, "the tab's load"));
  EXPECT_EQ(Views(home_), (std::vector<std::string>{"Banner", "World", "Books", "SimpleGuide"}));
  // Each of the three modules is asked once and nothing beyond them; a batch started early would
  // have taken later modules, such as 105, from the queue.
  EXPECT_EQ(ModuleRequests(), (std::vector<Asked>{{"101", "1", "20"}, {"102", "1", "5"}, {"103", "1", "10"}}));
}

// A batch cut short (the tab cleared on a low-memory phone) lifts its cover; the next load goes on in batches.
TEST_F(HomeTabContentsTest, AClearDuringABatchLiftsTheCoverAndTheNextLoadBatchesAgain) {
  UI_HomeTab_Contents_Home* home = LoadedHome();
  ScrolledTo(home, 0);
  ASSERT_TRUE(home->IsLoadingBatch());
  // The checks that follow run no frame, so Clear itself has to drop the batch flag, the cover and
  // the loaded flag.
  home->Clear();
  EXPECT_FALSE(home->IsLoadingBatch());
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_FALSE(home->IsLoaded());
  // The batch's module request was out: its answer places nothing in the cleared tab.
  ASSERT_TRUE(WaitForQuietWire("the cut batch's request"));
  EXPECT_EQ(home->Content()->childCount(), 0u);

  // The same tab is loaded again without a new Initialize, and its queue has to be filled anew for
  // the batches to go on.
  ASSERT_TRUE(LoadTab(home));
  ASSERT_TRUE(home->HasQueuedModules());
  ASSERT_TRUE(LoadEveryBatch(home));
  EXPECT_EQ(Views(home).back(), "Footer");
}

// ---- the Pick tab's paged modules ------------------------------------------------------------------------

// The writer list and the decorated worlds each page by 10 at the end of their lists, one request at a time,
// and stop after a short page; a page that fails is asked again by the next end of the list.
TEST_F(HomeTabContentsTest, ThePickTabsPagedModulesAskEachPageOnceAndAFailedPageAgain) {
  // The two modules have different view classes and flags, so each case wraps them in functions
  // and the steps below are written once.
  struct Case {
    const char* name;
    std::string hometab_key;
    std::function<void(UI_HomeTab_Contents_Pick*)> reachEnd;
    std::function<int(UI_HomeTab_Contents_Pick*)> curPage;
    std::function<bool(UI_HomeTab_Contents_Pick*)> isEnd;
    std::function<bool(UI_HomeTab_Contents_Pick*)> isCommunicating;
  };
  // The second argument carries only the type of the view, as in ViewOf. Finding any number but
  // one fails the test.
  auto only = [](auto* pick, auto tag) {
    using T = std::remove_pointer_t<decltype(tag)>;
    std::vector<T*> views = ViewsOf<T>(pick);
    EXPECT_EQ(views.size(), 1u);
    return views.empty() ? nullptr : views[0];
  };
  const std::vector<Case> cases = {
      {"writers", "404",
       [&](UI_HomeTab_Contents_Pick* p) {
         p->OnReachEndOf_UserList(only(p, static_cast<UI_Contents_UserList*>(nullptr)));
       },
       [&](UI_HomeTab_Contents_Pick* p) { return only(p, static_cast<UI_Contents_UserList*>(nullptr))->curPage; },
       [&](UI_HomeTab_Contents_Pick* p) { return only(p, static_cast<UI_Contents_UserList*>(nullptr))->isEndOfData; },
       [](UI_HomeTab_Contents_Pick* p) { return p->isCommunicating_UserList; }},
      {"decorated worlds", "405",
       [&](UI_HomeTab_Contents_Pick* p) {
         p->OnReachEndOf_WorldDecorate(only(p, static_cast<UI_Contents_HM_WorldDecorate*>(nullptr)));
       },
       [&](UI_HomeTab_Contents_Pick* p) {
         return only(p, static_cast<UI_Contents_HM_WorldDecorate*>(nullptr))->curPage;
       },
       [&](UI_HomeTab_Contents_Pick* p) {
         return only(p, static_cast<UI_Contents_HM_WorldDecorate*>(nullptr))->isEndOfData;
       },
       [](UI_HomeTab_Contents_Pick* p) { return p->isCommunicating_WorldDecorate; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* pick = Make<UI_HomeTab_Contents_Pick>();
    ASSERT_TRUE(LoadTab(pick));
    // The tab's own load has fetched page 1, so the first end of the list asks for page 2.
    ASSERT_EQ(c.curPage(pick), 1);
    // Filters by key because the other modules share the path, and checks on the way that each
    // page is asked for with a size of 10.
    auto pagesAsked = [&] {
      std::vector<std::string> pages;
      for (const backend::RecordedRequest& r : RequestsTo("/api/home/hometablist"))
        if (r.Field("hometab_key") == c.hometab_key) {
          pages.push_back(r.Field("page").value_or(""));
          EXPECT_EQ(r.Field("paginate"), "10");
        }
      return pages;
    };
    // Works only because the flag is already up when reachEnd returns; otherwise it would end
    // before the request had gone out.
    auto settled = [&] { return RunUntil([&] { return !c.isCommunicating(pick); }, "the page's reply"); };

    // A refused page: the counter goes back, and the next end of the list asks the same page.
    ForgetRequests();
    // The HTTP status is 200 and the refusal is in the body (err 9), so the page has to be judged
    // by its result and not by the transport.
    server().SetFault("/api/home/hometablist",
                      {backend::Fault::Status, 200, R"({"result":{"err":9,"msg":"no"}})", 0, 1});
    c.reachEnd(pick);
    ASSERT_TRUE(settled());
    EXPECT_EQ(c.curPage(pick), 1);
    server().ClearFaults();

    // Page 2 is asked again after the refusal. The second call finds the request still out and
    // must neither ask nor move the counter, which would otherwise reach 3.
    c.reachEnd(pick);
    c.reachEnd(pick);  // while the page is out
    ASSERT_TRUE(settled());
    EXPECT_EQ(c.curPage(pick), 2);
    EXPECT_FALSE(c.isEnd(pick));
    // Page 3 brings five entries, fewer than the 10 asked for, and that marks the end of the data.
    c.reachEnd(pick);
    ASSERT_TRUE(settled());
    EXPECT_EQ(c.curPage(pick), 3);
    EXPECT_TRUE(c.isEnd(pick)) << "five came";
    c.reachEnd(pick);
    host().RunFor(0.5);
    // The first 2 is the refused page, the second its repeat, then 3. The call made while a page
    // was out and the one after the end leave no trace.
    EXPECT_EQ(pagesAsked(), (std::vector<std::string>{"2", "2", "3"}));
    platform::GameObject::Destroy(&pick->gameObject());
    host().RunFrames(1);
  }
}

}  // namespace

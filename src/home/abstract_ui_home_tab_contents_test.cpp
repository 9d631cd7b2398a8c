/*
 * Runs a home sub-tab against a scripted backend and compares what ends up in its list, and what
 * went over the wire, with the expected values. A test sub-tab turns the set operations it is
 * called with into labelled module views, and the fixture reads the list content back as one
 * string of labels. A test starts the host with a module list, makes a tab, loads it and then
 * compares that string and the recorded requests. The order matters: the host must be started
 * before routes are added, and replies must be in place before the load asks for them. Paging of
 * book lists is tested apart from loading, on a view placed by hand.
 */
#include "home/abstract_ui_home_tab_contents.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/controls/native_small_static_ad_format_for_tmp.h"
#include "app/host/i_world.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/lists/scroll_top_checker.h"
#include "content/texts/txt_mgr.h"
#include "home/feed/ui_contents_footer.h"
#include "home/ui_contents_explore_novel.h"
#include "home/ui_contents_hm_simple_guide.h"
#include "net/messages/book_writing_messages.h"
#include "platform/scene/content_size_fitter.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using platform::GameObject;

// A module view of the tests: it keeps which set operation placed it and what it was handed.
class TestHomeModule : public UI::AbstractHomeModule {
 public:
  // Serves both as the name the template is registered under and as the name AttachHomeModule
  // looks up, so the two cannot drift apart.
  static constexpr const char* kTemplate = "TestHomeModule";
  std::string op;
  int hometab_key = 0;
  std::string title;
  size_t count = 0;
  // Clears and reloads add up over the life of the object. Since pooled views are taken again, a
  // test can tell how often the same view was parked and in which way.
  int clears = 0;
  int reloads = 0;

  void Clear() override {
    AbstractHomeModule::Clear();
    ++clears;
  }
  // Called with false it leaves the count alone, so the number stands for reloads and not for
  // calls.
  void SetReload(bool isReloading) override {
    if (isReloading) ++reloads;
  }

  // The root gets a height of 100, so a placed module takes up room in the vertical list as a real
  // one would.
  static std::unique_ptr<GameObject> BuildTemplate(const char* name) {
    auto root = std::make_unique<GameObject>(name);
    root->transform().sizeDelta = {0, 100};
    root->AddComponent<TestHomeModule>();
    return root;
  }
};

// A sub-tab that places one test module per set operation, and the footer last.
class TestTab : public UI::AbstractUIHomeTabContents {
 public:
  using AbstractUIHomeTabContents::LoadHomeModulesImpl;
  using AbstractUIHomeTabContents::OnReachEndOf_BookListScroll;

  // A paged book list as the sub-tabs place one, paged by the framework.
  UI::UI_Contents_Explore_Novel* PlaceBookList(int key, const std::vector<BookMainStructure>& books) {
    // Null comes back when neither the pool nor the templates have such a view; the caller then
    // gets null and no data is set.
    auto* view = AttachHomeModule<UI::UI_Contents_Explore_Novel>("UI_Contents_Explore_Novel");
    if (view)
      view->SetData(eHomeModule::StoryList_Admin_Sort, key, books,
                    [this](UI::UI_Contents_Explore_Novel* v) { OnReachEndOf_BookListScroll(v); });
    return view;
  }

  // The footer is the real one, not a test module, because the reload test looks at its folded
  // state. It needs the list and the size fitter of the content it sits in.
  void SetFooter() override {
    if (auto* footer = AttachHomeModule<UI::UI_Contents_Footer>("UI_Contents_Footer"))
      footer->InitContents(scroll, Content()->GetComponent<platform::ContentSizeFitter>());
  }
  // Operations that get no hometab_key pass 0, and Shown then leaves the key out: this one reads
  // "Banners", while a keyed one reads "BookList:100".
  void SetBanners(const std::vector<HomeModuleBannerStructure>& l) override { Place("Banners", 0, "", l.size()); }
  void SetWorldList_Recommend(const std::string& title, const std::string&,
                              const std::vector<Home_RecommendWorldStructure>& l) override {
    Place("WorldList_Recommend", 0, title, l.size());
  }
  // Two kinds arrive through this one operation, so the kind's number goes into the label: kind 71
  // reads "Popular_Character71" and kind 72 "Popular_Character72".
  void SetWorldDetail_Popular_Character(eHomeModule type, const std::string& title,
                                        const std::vector<HomeModuleWorldDetailStructure>& l) override {
    Place("Popular_Character" + std::to_string(static_cast<int>(type)), 0, title, l.size());
  }
  void SetPopularWriterList(const std::string& title, const std::vector<Home_PopularUserStructure>& l) override {
    Place("PopularWriterList", 0, title, l.size());
  }
  // This operation is handed no list, hence the count of 0.
  void SetRecommendStory(int key, const std::string& title) override { Place("RecommendStory", key, title, 0); }
  void SetOriginalWorld(int key, const std::string& title, const std::string&,
                        const std::vector<WorldViewStructure>& l) override {
    Place("OriginalWorld", key, title, l.size());
  }
  void SetWorldTalk(int key, const std::string& title, const Home_WorldTalkStructure&) override {
    Place("WorldTalk", key, title, 1);
  }
  void SetWorldDetail_Latest(int key, const std::string& title, const std::string&,
                             const std::vector<HomeModuleWorldDetailStructure>& l) override {
    Place("WorldDetail_Latest", key, title, l.size());
  }
  void SetWorldStory_Latest(int key, const std::string& title, const std::string&,
                            const std::vector<BookMainStructure>& l) override {
    Place("WorldStory_Latest", key, title, l.size());
  }
  void SetGuideSimple(const HomeModuleGuideStructure&) override { Place("GuideSimple", 0, "", 1); }
  void SetWriterList(int key, const std::string& title, const std::string&,
                     const std::vector<AuthorInfoStructure>& l) override {
    Place("WriterList", key, title, l.size());
  }
  void SetWorldDecorate(int key, const std::string& title, const std::string&,
                        const std::vector<WorldViewStructure>& l) override {
    Place("WorldDecorate", key, title, l.size());
  }
  void SetWorldList(int key, const std::string& title, const std::vector<WorldViewStructure>& l) override {
    Place("WorldList", key, title, l.size());
  }
  void SetStory_ByGenre(int key, const std::string& title, const std::string&,
                        const std::vector<BookMainStructure>& l) override {
    Place("Story_ByGenre", key, title, l.size());
  }
  void SetBookList(int key, const std::string& title, const std::string&,
                   const std::vector<BookMainStructure>& l) override {
    Place("BookList", key, title, l.size());
  }
  void OnClickSimpleGuide() override { ++guideClicks; }

  int guideClicks = 0;

  static TestTab* Make(GameObject* parent, int category) { return BuildTabUnder<TestTab>(parent, "TestTab", category); }

 private:
  // A view from the pool still carries the values of its last use, so all four fields are written
  // on each placement. The clears and reloads counts are left as they are, since they belong to
  // the object and not to the placement.
  void Place(const std::string& op, int key, const std::string& title, size_t count) {
    if (auto* m = AttachHomeModule<TestHomeModule>(TestHomeModule::kTemplate)) {
      m->op = op;
      m->hometab_key = key;
      m->title = title;
      m->count = count;
    }
  }
};

// One module record of a category: its kind and sort key; its hometab_key is 100 + its place in the list.
struct Module {
  // Sent as hmodule_key, the number by which the tab picks the request and the set operation.
  int kind;
  int sort;
};

// Builds the module list in the order given, without sorting it, so that sorting is left to the
// tab. For example {{48, 0}, {41, 1}} becomes key 100 with kind 48 and sort 0, then key 101 with
// kind 41 and sort 1. An empty vector gives a valid reply with an empty list.
std::string ModuleListBody(const std::vector<Module>& modules) {
  std::string list;
  for (size_t i = 0; i < modules.size(); ++i) {
    if (i) list += ",";
    list += R"({"hometab_key":)" + std::to_string(100 + i) + R"(,"hmodule_key":)" + std::to_string(modules[i].kind) +
            R"(,"title":"모듈)" + std::to_string(100 + i) + R"(","content":"설명","sort":)" +
            std::to_string(modules[i].sort) + "}";
  }
  return R"({"result":{"err":0,"msg":""},"hometab":[)" + list + "]}";
}

// A reply every module request can read: one entry in each list a module kind reads.
constexpr const char* kAnyModuleReply =
    R"({"result":{"err":0,"msg":""},"banner":{"data":[{"title":"배너"}]},"wheresorty":{"data":[{"title":"안내"}]},)"
    R"("writelist":{"data":[{"nick_nm":"작가"}]},"worldlist":{"data":[{"world_key":1}]},)"
    R"("booklist":{"data":[{"book_key":1}]},"worlddetail":{"data":[{"world_key":1}]},)"
    R"("worldtalk":{"data":[{"world_key":1}]}})";
// A successful reply, err 0, whose lists are all empty. It tests kinds that need a first entry, as
// opposed to a request that was refused.
constexpr const char* kEmptyModuleReply =
    R"({"result":{"err":0,"msg":""},"banner":{"data":[]},"wheresorty":{"data":[]},"writelist":{"data":[]},)"
    R"("worldlist":{"data":[]},"booklist":{"data":[]},"worlddetail":{"data":[]},"worldtalk":{"data":[]}})";

// Wraps the host and its scripted server for these tests. The helpers are meant to be called in
// the order StartWith, Answer if needed, MakeTab, Load, and then Shown or DetailKeys to read the
// outcome.
class AbstractUIHomeTabContentsTest : public testhost::FeatureFixture {
 protected:
  // Chains onto the registration already in the options instead of replacing it: the earlier
  // function is moved out, then called first from the new one. Dropping that call would lose the
  // templates it registers, and it may be empty, hence the check.
  static void AddTestTemplates(testhost::TestHost::Options& options) {
    auto pages = std::move(options.registerTemplates);
    options.registerTemplates = [pages](platform::TemplateRegistry& r) {
      if (pages) pages(r);
      r.Register(TestHomeModule::kTemplate, [] { return TestHomeModule::BuildTemplate(TestHomeModule::kTemplate); });
    };
  }

  // The module list is captured by value because the route is called long after this function has
  // returned.
  void StartWith(const std::vector<Module>& modules, bool ads = false) {
    Start(Who::Guest, AddTestTemplates);
    SetNativeAds(ads);
    server().AddRoute("POST", "/api/home/hometab", [body = ModuleListBody(modules)](const backend::RecordedRequest&) {
      return backend::Reply{200, body};
    });
    // Replies are looked up when a request arrives, so Answer works after StartWith as long as the
    // load has not yet asked. A request without a hometab_key is read as key 0, for which Answer
    // has no entry at places from 0 up, so it gets the general reply.
    server().AddRoute("POST", "/api/home/hometablist", [this](const backend::RecordedRequest& r) {
      auto it = replies_.find(std::stoi(r.Field("hometab_key").value_or("0")));
      return it != replies_.end() ? it->second : backend::Reply{200, kAnyModuleReply};
    });
  }
  // The reply of the module at place i of the list.
  void Answer(int place, backend::Reply reply) { replies_[100 + place] = std::move(reply); }

  // The tab gets no main contents, so these tests cover it standing alone under the canvas. It
  // must be initialized before Load, and one frame runs in between.
  TestTab* MakeTab(int category) {
    TestTab* tab = TestTab::Make(host().Find("UICanvas"), category);
    tab->Initialize(&gm(), nullptr);
    host().RunFrames(1);
    return tab;
  }
  // The routine runs on the host's runner, not on the tab, as in the app. The wait ends on
  // IsLoaded, so a second Load has to follow a Clear, which resets it; otherwise the wait could
  // end before the new load is done.
  bool Load(TestTab* tab) {
    gm().SurrogateMono().StartRoutine(tab->Load(false));
    return RunUntil([tab] { return tab->IsLoaded(); }, "the tab's load");
  }
  // After the first batch IsLoaded is already true and cannot mark the end of a later one, so the
  // completion callback is used instead.
  bool LoadMore(TestTab* tab) {
    bool done = false;
    gm().SurrogateMono().StartRoutine(tab->LoadHomeModulesImpl(false, [&done] { done = true; }));
    return RunUntil([&done] { return done; }, "the next batch");
  }

  // The content as a reader sees it: "M" a module (with its key), "G" the simple guide, "A" an ad, "F" the footer.
  static std::string Shown(TestTab* tab) {
    // The simple guide shown as "G" is the tab's own view, while a guide module from the server is
    // a test module and reads "GuideSimple". A child of no known class adds just the separating
    // space, so behind other children it still makes the comparison fail.
    std::string shown;
    GameObject* content = tab->Content();
    for (size_t i = 0; i < content->childCount(); ++i) {
      GameObject* child = content->child(i);
      if (!shown.empty()) shown += " ";
      if (child->GetComponent<Native_Small_Static_Ad_Format_ForTmp>())
        shown += "A";
      else if (child->GetComponent<UI::UI_Contents_Footer>())
        shown += "F";
      else if (child->GetComponent<UI::UI_Contents_HM_SimpleGuide>())
        shown += "G";
      else if (auto* m = child->GetComponent<TestHomeModule>())
        shown += m->op + (m->hometab_key ? ":" + std::to_string(m->hometab_key) : "");
    }
    return shown;
  }
  // Keeps the order in which the requests were recorded, which is what proves that modules load
  // one after another. A request without the field shows as "?" rather than being left out.
  std::vector<std::string> DetailKeys() {
    std::vector<std::string> keys;
    for (const backend::RecordedRequest& r : RequestsTo("/api/home/hometablist"))
      keys.push_back(r.Field("hometab_key").value_or("?"));
    return keys;
  }

  // Keyed by hometab_key, not by place. Entries survive another StartWith in the same test, so a
  // test that loops over cases overwrites the place it uses.
  std::map<int, backend::Reply> replies_;
};

// Equal sort keys keep the server's order, so the modules appear as 100, 101, 102 and so on.
std::vector<Module> BookLists(int n) { return std::vector<Module>(n, Module{41, 0}); }

// Places 1 and 3 share sort key 1, so the order between them shows whether the sort is stable.
TEST_F(AbstractUIHomeTabContentsTest, ModulesLoadOneAfterAnotherInSortOrderKeepingTheServersOrderForEqualKeys) {
  StartWith({{41, 3}, {41, 1}, {41, 2}, {41, 1}, {41, 0}});
  TestTab* tab = MakeTab(2);
  ASSERT_TRUE(Load(tab));
  // The sort keys 3, 1, 2, 1, 0 belong to 100 to 104. In rising order that is 104 (0), 101 and 103
  // (both 1), 102 (2) and 100 (3).
  EXPECT_EQ(Shown(tab), "BookList:104 BookList:101 BookList:103 BookList:102 BookList:100 F");
  EXPECT_EQ(DetailKeys(), (std::vector<std::string>{"104", "101", "103", "102", "100"}));
  ASSERT_EQ(RequestsTo("/api/home/hometab").size(), 1u);
  EXPECT_EQ(RequestsTo("/api/home/hometab")[0].Field("home_category_key"), "2");
}

// A list of one module per case ties the request sent and the view placed to that kind. Kind 33
// appears twice because its page size depends on the category: 2 on category 2, 5 on category 4.
TEST_F(AbstractUIHomeTabContentsTest, EachKindSendsItsRequestAndPlacesItsView) {
  struct Case {
    int kind;
    int category;
    const char* shown;  // before the footer; empty: no view
    const char* page;
    const char* paginate;
  };
  const Case cases[] = {
      {0, 2, "Banners", "", ""},
      {1, 2, "GuideSimple", "", ""},
      {2, 2, "WriterList:100", "1", "10"},
      {33, 2, "OriginalWorld:100", "1", "2"},
      {33, 4, "OriginalWorld:100", "1", "5"},
      {37, 2, "WorldDecorate:100", "1", "10"},
      {38, 2, "WorldList_Recommend", "1", "5"},
      {39, 2, "WorldList:100", "1", "10"},
      {41, 2, "BookList:100", "1", "10"},
      {43, 2, "BookList:100", "1", "10"},
      {45, 2, "WorldStory_Latest:100", "1", "18"},
      {55, 2, "WorldDetail_Latest:100", "1", "12"},
      {71, 2, "Popular_Character71", "1", "10"},
      {72, 2, "Popular_Character72", "1", "10"},
      {81, 2, "PopularWriterList", "1", "10"},
      {82, 2, "PopularWriterList", "1", "10"},
      {91, 2, "WorldTalk:100", "1", "1"},
      {301, 2, "WorldList:100", "1", "10"},
      {302, 2, "WorldList:100", "1", "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " on category " << c.category);
    StartWith({{c.kind, 0}});
    TestTab* tab = MakeTab(c.category);
    ASSERT_TRUE(Load(tab));
    EXPECT_EQ(Shown(tab), std::string(c.shown) + " F");
    std::vector<backend::RecordedRequest> sent = RequestsTo("/api/home/hometablist");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("hometab_key"), "100");
    // An empty page in the table means that the paging fields are not compared for that kind, as
    // for kinds 0 and 1.
    if (*c.page) {
      EXPECT_EQ(sent[0].Field("page"), c.page);
      EXPECT_EQ(sent[0].Field("paginate"), c.paginate);
    }
  }
}

// The module under test comes first and a plain book list second, so a kind that sends nothing
// must still hand over to the next one, or the load would hang and the wait fail.
TEST_F(AbstractUIHomeTabContentsTest, KindsWithoutARequestSendNothingAndTheNextModuleLoadsAtOnce) {
  struct Case {
    const char* name;
    int kind;
    bool withGenres;
    const char* shown;
    const char* logged;
  };
  const Case cases[] = {
      {"a kind not loaded", 3, false, "BookList:101 F", "[3] is not managed!"},
      {"an unknown kind", 999, false, "BookList:101 F", "[999] is not managed!"},
      {"the recommendation is shown from its record", 47, false, "RecommendStory:100 BookList:101 F", ""},
      {"the genre list without genres", 48, false, "BookList:101 F", "Genre data is invalid!!!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith({{c.kind, 0}, {41, 1}});
    TestTab* tab = MakeTab(2);
    ASSERT_TRUE(Load(tab));
    EXPECT_EQ(Shown(tab), c.shown);
    // Key 100 is missing here, which shows that the first module sent no request, even where it
    // did place a view.
    EXPECT_EQ(DetailKeys(), std::vector<std::string>{"101"});
    if (*c.logged) {
      EXPECT_TRUE(host().log().ContainsError(c.logged));
    }
  }
}

// The genres have to be set before the load, which reads them while building the request. Two are
// given, with keys 22 and 23, so that sending 22 shows the first one was picked.
TEST_F(AbstractUIHomeTabContentsTest, TheGenreListAsksForTheFirstGenre) {
  StartWith({{48, 0}});
  std::vector<GenreInfo> genres(2);
  genres[0].tag_genre_key = 22;
  genres[0].genre_nm = "판타지";
  genres[1].tag_genre_key = 23;
  world().SetStoryGenre(std::make_shared<const std::vector<GenreInfo>>(genres));
  TestTab* tab = MakeTab(1);
  ASSERT_TRUE(Load(tab));
  EXPECT_EQ(Shown(tab), "Story_ByGenre:100 F");
  std::vector<backend::RecordedRequest> sent = RequestsTo("/api/home/hometablist");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("tag_genre_key"), "22");
  EXPECT_EQ(sent[0].Field("paginate"), "27");
}

// The module with the odd reply sits between two good ones: the one before must stay and the one
// after must still load.
TEST_F(AbstractUIHomeTabContentsTest, ARefusedUnreadableOrEmptyReplySkipsOnlyItsModule) {
  struct Case {
    const char* name;
    int kind;
    backend::Reply reply;
  };
  const Case cases[] = {
      {"refused", 41, {200, R"({"result":{"err":5,"msg":"no"}})"}},
      {"unreadable", 41, {200, R"({"result":[1],"booklist":3})"}},
      {"an empty talk list", 91, {200, kEmptyModuleReply}},
      {"an empty guide list", 1, {200, kEmptyModuleReply}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith({{41, 0}, {c.kind, 1}, {41, 2}});
    // Place 1 is key 101. The entry replaces the one left by the case before.
    Answer(1, c.reply);
    TestTab* tab = MakeTab(2);
    ASSERT_TRUE(Load(tab));
    EXPECT_EQ(Shown(tab), "BookList:100 BookList:102 F");
    // All three keys were asked for, so 101 is absent from the list because of its reply and not
    // because it was passed over.
    EXPECT_EQ(DetailKeys(), (std::vector<std::string>{"100", "101", "102"}));
  }
}

// The reply carries a module along with err 3. The error decides: the module is ignored, no detail
// request goes out, and the tab still ends with its footer and counts as loaded.
TEST_F(AbstractUIHomeTabContentsTest, AFailedModuleListLeavesTheTabEmptyButLoaded) {
  StartWith({});
  server().AddRoute("POST", "/api/home/hometab", [](const backend::RecordedRequest&) {
    return backend::Reply{200, R"({"result":{"err":3,"msg":""},"hometab":[{"hometab_key":1,"hmodule_key":41}]})"};
  });
  TestTab* tab = MakeTab(2);
  ASSERT_TRUE(Load(tab));
  EXPECT_EQ(Shown(tab), "F");
  EXPECT_TRUE(DetailKeys().empty());
}

// The threshold starts at 4 and grows by 3 per batch without ads and by 4 with them, since an ad
// takes a place too. Without ads the list holds 4, 7 and 10 children after the three batches, the
// guide included; with ads it holds 5, 9 and 13.
TEST_F(AbstractUIHomeTabContentsTest, TheHomeCategoryLoadsInBatchesWithTheGuideAtThreeAndAnAdAfterEveryThirdModule) {
  struct Case {
    bool ads;
    std::vector<int> thresholds;  // moduleCountToLoad after each batch
    std::vector<const char*> shown;
  };
  const Case cases[] = {
      {false,
       {7, 10, 13},
       {"BookList:100 BookList:101 BookList:102 G",
        "BookList:100 BookList:101 BookList:102 G BookList:103 BookList:104 BookList:105",
        "BookList:100 BookList:101 BookList:102 G BookList:103 BookList:104 BookList:105 BookList:106 BookList:107 "
        "BookList:108"}},
      {true,
       {8, 12, 16},
       {"BookList:100 BookList:101 BookList:102 G A",
        "BookList:100 BookList:101 BookList:102 G A BookList:103 BookList:104 BookList:105 A",
        "BookList:100 BookList:101 BookList:102 G A BookList:103 BookList:104 BookList:105 A BookList:106 "
        "BookList:107 BookList:108 A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ads ? "with native ads" : "without ads");
    StartWith(BookLists(11), c.ads);
    TestTab* tab = MakeTab(1);
    ASSERT_TRUE(Load(tab));
    EXPECT_EQ(Shown(tab), c.shown[0]);
    EXPECT_EQ(tab->ModuleCountToLoad(), c.thresholds[0]);
    for (size_t batch = 1; batch < c.shown.size(); ++batch) {
      ASSERT_TRUE(LoadMore(tab));
      EXPECT_EQ(Shown(tab), c.shown[batch]);
      EXPECT_EQ(tab->ModuleCountToLoad(), c.thresholds[batch]);
    }
    // Three batches placed 9 of the 11 modules, so two are left and the footer has not been placed
    // yet.
    EXPECT_TRUE(tab->HasQueuedModules());
    ASSERT_TRUE(LoadMore(tab));
    EXPECT_FALSE(tab->HasQueuedModules());
    EXPECT_EQ(Shown(tab).substr(Shown(tab).size() - 1), "F") << "the footer comes last";
    if (c.ads) {
      // Each ad starts its rotation one second after the one before.
      std::vector<float> delays;
      for (size_t i = 0; i < tab->Content()->childCount(); ++i)
        if (auto* ad = tab->Content()->child(i)->GetComponent<Native_Small_Static_Ad_Format_ForTmp>())
          delays.push_back(ad->delay);
      // Three ads follow the third, sixth and ninth module. The last two modules do not fill
      // another group of three, so the final batch adds none.
      EXPECT_EQ(delays, (std::vector<float>{0, 1, 2}));
      EXPECT_EQ(tab->AdsCount(), 3);
    }
  }
}

// Five modules are more than a first batch on category 1 takes, yet one load places them all,
// followed by the footer.
TEST_F(AbstractUIHomeTabContentsTest, OtherCategoriesLoadEveryModuleWithoutTheGuide) {
  StartWith(BookLists(5));
  TestTab* tab = MakeTab(3);
  ASSERT_TRUE(Load(tab));
  EXPECT_EQ(Shown(tab), "BookList:100 BookList:101 BookList:102 BookList:103 BookList:104 F");
}

// Three modules are just enough for the guide to appear. They also empty the queue, so the footer
// follows in the first batch.
TEST_F(AbstractUIHomeTabContentsTest, TheSimpleGuideTapReachesTheTab) {
  StartWith(BookLists(3));
  TestTab* tab = MakeTab(1);
  ASSERT_TRUE(Load(tab));
  ASSERT_EQ(Shown(tab), "BookList:100 BookList:101 BookList:102 G F");
  // Index 3 is the guide, right behind the three modules.
  auto* guide = tab->Content()->child(3)->GetComponent<UI::UI_Contents_HM_SimpleGuide>();
  EXPECT_EQ(guide->textTitle->text, TxtMgr::Get("Guide_1635"));
  guide->btnAction->onClick().OnNext();
  EXPECT_EQ(tab->guideClicks, 1);
}

// The first load stops after three modules with five still queued, so there is no footer yet; the
// reload is what first creates it. The reload then places 8 modules, the guide, two ads and the
// footer.
TEST_F(AbstractUIHomeTabContentsTest, AReloadLoadsEveryModuleAtOnceFromThePoolsAndKeepsTheFooterFolded) {
  StartWith(BookLists(8), true);
  TestTab* tab = MakeTab(1);
  ASSERT_TRUE(Load(tab));
  ASSERT_EQ(Shown(tab), "BookList:100 BookList:101 BookList:102 G A");
  std::vector<GameObject*> before;
  for (size_t i = 0; i < tab->Content()->childCount(); ++i) before.push_back(tab->Content()->child(i));

  bool reloaded = false;
  // The tab and the flag are passed as parameters because a coroutine keeps its parameters in its
  // own frame. Captures would live in the lambda object, which is gone at the end of this
  // statement while the routine still runs.
  tab->StartRoutine([](TestTab* t, bool* done) -> platform::Routine {
    co_await t->ReloadImpl();
    *done = true;
  }(tab, &reloaded));
  ASSERT_TRUE(RunUntil([&] { return reloaded; }, "the reload"));
  EXPECT_EQ(Shown(tab),
            "BookList:100 BookList:101 BookList:102 G A BookList:103 BookList:104 BookList:105 A BookList:106 "
            "BookList:107 F");
  // The same object must sit at the same index, so the pools have to hand views out in the order
  // they were parked, not just reuse them.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(tab->Content()->child(i), before[i]) << "from the pools";
  EXPECT_EQ(tab->Content()->child(0)->GetComponent<TestHomeModule>()->reloads, 1);
  // One ad was placed before the reload and two during it. A count of 2 and not 3 shows that the
  // reload starts counting anew.
  EXPECT_EQ(tab->AdsCount(), 2);
  auto* footer = tab->Content()->child(tab->Content()->childCount() - 1)->GetComponent<UI::UI_Contents_Footer>();
  ASSERT_NE(footer, nullptr);
  EXPECT_TRUE(footer->IsFolded());

  // A second reload finds the footer in the pool, still folded.
  reloaded = false;
  tab->StartRoutine([](TestTab* t, bool* done) -> platform::Routine {
    co_await t->ReloadImpl();
    *done = true;
  }(tab, &reloaded));
  ASSERT_TRUE(RunUntil([&] { return reloaded; }, "the second reload"));
  // The same pointer as before shows that the pool supplied the footer instead of a second one
  // being built.
  EXPECT_EQ(tab->Content()->child(tab->Content()->childCount() - 1)->GetComponent<UI::UI_Contents_Footer>(), footer);
  EXPECT_TRUE(footer->IsFolded());
  EXPECT_TRUE(tab->IsLoaded());
}

// Ads are switched on, but two modules do not reach the third, so the list holds modules and the
// footer alone.
TEST_F(AbstractUIHomeTabContentsTest, AClearParksEveryViewAndTheNextLoadTakesThemAgain) {
  StartWith(BookLists(2), true);
  TestTab* tab = MakeTab(2);
  ASSERT_TRUE(Load(tab));
  auto* first = tab->Content()->child(0)->GetComponent<TestHomeModule>();
  tab->Clear();
  EXPECT_FALSE(tab->IsLoaded());
  EXPECT_EQ(tab->Content()->childCount(), 0u);
  // The view was cleared once and is now inactive, but it still exists, so the pointer stays valid
  // for the comparison after the next load.
  EXPECT_EQ(first->clears, 1);
  EXPECT_FALSE(first->gameObject().activeSelf());
  ASSERT_TRUE(Load(tab));
  EXPECT_EQ(Shown(tab), "BookList:100 BookList:101 F");
  EXPECT_EQ(tab->Content()->child(0)->GetComponent<TestHomeModule>(), first);
}

// The list holds three modules and the load waits for the first reply when the tab is cleared or
// destroyed. A load that went on regardless would send the second and third request once the reply
// is released.
TEST_F(AbstractUIHomeTabContentsTest, ATabClearedOrDestroyedWhileAModuleRequestIsOutPlacesNothing) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "cleared");
    StartWith(BookLists(3));
    // The module's reply is held until the tab is cleared or gone, however fast or slow the machine.
    auto released = std::make_shared<std::atomic<bool>>(false);
    server().AddRoute("POST", "/api/home/hometablist", [released](const backend::RecordedRequest&) {
      while (!released->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return backend::Reply{200, kAnyModuleReply};
    });
    // A failing assertion returns from the test at once. The destructor then still sets the flag,
    // so the handler leaves its loop instead of waiting forever. The flag is shared because the
    // handler may outlast this pass of the loop.
    struct Release {
      std::shared_ptr<std::atomic<bool>> flag;
      ~Release() { flag->store(true); }
    } releaseOnExit{released};
    // The loopback backend lives on across the cases; each case counts its own requests.
    ForgetRequests();
    TestTab* tab = MakeTab(2);
    // Once the module list is in, the first module's request goes out in the same frame.
    gm().SurrogateMono().StartRoutine(tab->Load(false));
    ASSERT_TRUE(RunUntil([&] { return tab->HasQueuedModules(); }, "the module list"));
    // The queue is filled but no reply has come, so nothing may be placed yet.
    ASSERT_EQ(Shown(tab), "");
    if (destroy) {
      GameObject::Destroy(&tab->gameObject());
      // The frames run before the reply is released, so the answer comes in after the tab has
      // gone. From here on the tab pointer must not be used, which is why this case leaves the
      // loop early.
      host().RunFrames(2);
      released->store(true);
      ASSERT_TRUE(WaitForQuietWire("the destroyed tab's requests"));
      EXPECT_EQ(RequestsTo("/api/home/hometablist").size(), 1u) << "the load ended with the tab";
      continue;
    }
    // The clear has to come before the release, or the reply could be placed first and the test
    // would prove nothing.
    tab->Clear();
    released->store(true);
    ASSERT_TRUE(WaitForQuietWire("the cleared tab's requests"));
    EXPECT_EQ(Shown(tab), "");
    EXPECT_FALSE(tab->IsLoaded());
    EXPECT_EQ(RequestsTo("/api/home/hometablist").size(), 1u) << "the load ended with the clear";
  }
}

// Keys run from 1 to n, so they differ from the keys of the served pages, which start at 200.
std::vector<BookMainStructure> Books(int n) {
  std::vector<BookMainStructure> books(n);
  for (int i = 0; i < n; ++i) books[i].book_key = i + 1;
  return books;
}

// The book-list pages of the tests' server: page 2 holds 10 books, page 3 holds 4.
backend::Reply BookPage(const backend::RecordedRequest& r) {
  // A request without a page is read as page 0 and gets an empty list, like pages beyond 3.
  const int page = std::stoi(r.Field("page").value_or("0"));
  const int n = page == 2 ? 10 : page == 3 ? 4 : 0;
  std::string list;
  // Keys are page * 100 + index, so page 3 holds 300 to 303.
  for (int i = 0; i < n; ++i)
    list += std::string(i ? "," : "") + R"({"book_key":)" + std::to_string(page * 100 + i) + "}";
  return {200, R"({"result":{"err":0,"msg":""},"booklist":{"data":[)" + list + "]}}"};
}

// The view starts with 10 books, a full first page, so the next request is for page 2. That page
// is full as well and paging goes on; page 3 has 4 books, fewer than 10, and ends it.
TEST_F(AbstractUIHomeTabContentsTest, ABookListPagesByTenUntilAShortPageOneRequestAtATime) {
  StartWith({});
  server().AddRoute("POST", "/api/home/hometablist", BookPage);
  TestTab* tab = MakeTab(1);
  UI::UI_Contents_Explore_Novel* view = tab->PlaceBookList(141, Books(10));
  ASSERT_NE(view, nullptr);
  tab->OnReachEndOf_BookListScroll(view);
  // The second call comes while page 2 is still out and must be dropped.
  tab->OnReachEndOf_BookListScroll(view);
  ASSERT_TRUE(RunUntil(
      [&] { return host().ExchangesInFlight() == 0 && RequestsTo("/api/home/hometablist").size() == 1; }, "page 2"));
  // An exchange that has ended on the wire may not have reached the view yet; the extra frames let
  // it arrive.
  host().RunFrames(2);
  EXPECT_EQ(view->curPage, 2);
  EXPECT_FALSE(view->isEndOfData);
  tab->OnReachEndOf_BookListScroll(view);
  ASSERT_TRUE(RunUntil([&] { return view->isEndOfData; }, "page 3, the short one"));
  EXPECT_EQ(view->curPage, 3);
  tab->OnReachEndOf_BookListScroll(view);
  // Gives a request that should not be sent the time to show up before the count is compared.
  host().RunFrames(10);
  std::vector<backend::RecordedRequest> sent = RequestsTo("/api/home/hometablist");
  ASSERT_EQ(sent.size(), 2u) << "one request while one is out, none after the end";
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].Field("hometab_key"), "141");
    // Page 1 was handed over by the test itself, so request 0 asks for page 2 and request 1 for
    // page 3.
    EXPECT_EQ(sent[i].Field("page"), std::to_string(i + 2));
    EXPECT_EQ(sent[i].Field("paginate"), "10");
  }
}

// Covers both ways to fail: an error code inside a 200 reply, and a 500 status. They must end
// alike, with an error in the log and the page number unchanged.
TEST_F(AbstractUIHomeTabContentsTest, AFailedBookListPageIsAskedAgainOnTheNextEndOfTheList) {
  const backend::Reply failures[] = {{200, R"({"result":{"err":7,"msg":""}})"}, {500, R"({"message":"down"})"}};
  for (const backend::Reply& failure : failures) {
    SCOPED_TRACE(failure.status);
    StartWith({});
    bool fail = true;
    server().AddRoute("POST", "/api/home/hometablist",
                      [&fail, failure](const backend::RecordedRequest& r) { return fail ? failure : BookPage(r); });
    TestTab* tab = MakeTab(1);
    UI::UI_Contents_Explore_Novel* view = tab->PlaceBookList(141, Books(10));
    tab->OnReachEndOf_BookListScroll(view);
    ASSERT_TRUE(RunUntil([&] { return host().log().ContainsError("Scroll Paging Error:"); }, "the failed page"));
    // The page number moves on success alone. Staying at 1 is what makes the next end of the list
    // ask for page 2 again.
    EXPECT_EQ(view->curPage, 1);
    fail = false;
    // A request going out here also shows that the failure ended the one-at-a-time lock; otherwise
    // paging would stay blocked.
    tab->OnReachEndOf_BookListScroll(view);
    ASSERT_TRUE(RunUntil([&] { return view->curPage == 2 && host().ExchangesInFlight() == 0; }, "page 2 again"));
    host().RunFrames(2);
    std::vector<backend::RecordedRequest> sent = RequestsTo("/api/home/hometablist");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Field("page"), "2");
    EXPECT_EQ(sent[1].Field("page"), "2");
    EXPECT_EQ(view->curPage, 2);
  }
}

// The clear parks the view while its page is out. The pool may hand that view to another module,
// so a late answer must not add the old module's books to it.
TEST_F(AbstractUIHomeTabContentsTest, APageThatArrivesAfterAClearOrAReloadReachesNoParkedList) {
  StartWith({});
  server().AddRoute("POST", "/api/home/hometablist", BookPage);
  TestTab* tab = MakeTab(2);
  UI::UI_Contents_Explore_Novel* view = tab->PlaceBookList(141, Books(10));
  tab->OnReachEndOf_BookListScroll(view);
  tab->Clear();
  // Both conditions count: no exchange in flight could also mean that the request has not left
  // yet.
  ASSERT_TRUE(RunUntil([&] { return !RequestsTo("/api/home/hometablist").empty() && host().ExchangesInFlight() == 0; },
                       "the page's answer"));
  host().RunFrames(2);
  EXPECT_FALSE(view->isEndOfData);
  EXPECT_FALSE(view->gameObject().activeSelf());
  // The tab pages again once the dropped answer is in.
  UI::UI_Contents_Explore_Novel* again = tab->PlaceBookList(142, Books(10));
  EXPECT_EQ(again, view) << "from the pool";
  // The dropped answer must still free the tab for the next page, or this request would be held
  // back. Its key, 142, shows that it belongs to the new list and not to the old one.
  tab->OnReachEndOf_BookListScroll(again);
  ASSERT_TRUE(RunUntil([&] { return RequestsTo("/api/home/hometablist").size() == 2; }, "the next page"));
  EXPECT_EQ(RequestsTo("/api/home/hometablist")[1].Field("hometab_key"), "142");
}

// The callback's result tells whether a refresh was started: false off the main screen, where no
// module list may be asked for, and true on it.
TEST_F(AbstractUIHomeTabContentsTest, PullToRefreshReloadsOnlyOnTheMainScreen) {
  StartWith(BookLists(1));
  TestTab* tab = MakeTab(2);
  ASSERT_NE(tab->topChecker, nullptr);
  EXPECT_FLOAT_EQ(tab->topChecker->DelaySec, 1.5f);
  ForgetRequests();
  EXPECT_FALSE(tab->topChecker->onRefresh()) << "not the main screen";
  host().RunFrames(10);
  EXPECT_TRUE(RequestsTo("/api/home/hometab").empty());

  ASSERT_TRUE(GoToMain());
  // Forgets what was sent while entering the main screen, so that a module list requested there is
  // not taken for the reload's.
  ForgetRequests();
  EXPECT_TRUE(tab->topChecker->onRefresh());
  ASSERT_TRUE(RunUntil(
      [&] {
        // Looks for the tab's own category, 2, so module lists requested for other categories do
        // not end the wait.
        for (const backend::RecordedRequest& r : RequestsTo("/api/home/hometab"))
          if (r.Field("home_category_key") == "2") return true;
        return false;
      },
      "the reload's module list"));
}

}  // namespace

#include "home/ui_main_contents_home.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/ui_common_tab_bar.h"
#include "content/texts/txt_mgr.h"
#include "home/abstract_ui_home_tab_contents.h"
#include "home/live/ui_home_tab_contents_live.h"
#include "testing/feature_fixture.h"

namespace {

using Tab = UI::UI_Main_Contents_Home::eTabIndex;

constexpr const char* kOneModule =
    R"({"result":{"err":0,"msg":""},"hometab":[{"hometab_key":201,"hmodule_key":41,"title":"새 이야기","sort":1}]})";
constexpr const char* kOneBook = R"({"result":{"err":0,"msg":""},"booklist":{"data":[{"book_key":1}]}})";

class UIMainContentsHomeTest : public testhost::FeatureFixture {
 protected:
  void StartAndMount(int memoryMB = 8192) {
    Start(Who::Guest, WithMemoryMB(memoryMB));
    server().AddRoute("POST", "/api/home/hometab", [](const backend::RecordedRequest&) {
      return backend::Reply{200, kOneModule};
    });
    server().AddRoute("POST", "/api/home/hometablist", [](const backend::RecordedRequest&) {
      return backend::Reply{200, kOneBook};
    });
    home = UI::UI_Main_Contents_Home::BuildUnder(host().Find("UICanvas"), "ContentHome");
    home->Initialize(&gm());
    host().RunFrames(1);
    home->InitTab();
  }
  UI::AbstractUIHomeTabContents* TabAt(Tab t) { return home->TabContents()[static_cast<int>(t)]; }
  // The categories asked for since the requests were last forgotten, in order.
  std::vector<std::string> CategoriesAsked() {
    std::vector<std::string> asked;
    for (const backend::RecordedRequest& r : RequestsTo("/api/home/hometab"))
      asked.push_back(r.Field("home_category_key").value_or("?"));
    return asked;
  }
  bool Select(Tab t) {
    home->ForceClickTab(static_cast<int>(t));
    UI::AbstractUIHomeTabContents* tab = TabAt(t);
    if (t == Tab::Live) return RunUntil([&] { return !home->TabContentsLive()->IsRequesting(); }, "the live list");
    return RunUntil([tab] { return tab->IsLoaded(); }, "the sub-tab's load") && Settle();
  }

  UI::UI_Main_Contents_Home* home = nullptr;
};

TEST_F(UIMainContentsHomeTest, TheStripNamesTheSevenSubTabsAndOnlyTheFirstShows) {
  StartAndMount();
  ASSERT_EQ(home->TabContents().size(), 7u);
  const char* keys[] = {"Bbar_Home", "Btn_Live", "Btn_Original", "Btn_With", "Btn_Pick", "World", "Book"};
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(keys[i]);
    EXPECT_EQ(home->tabBar->onOfftabs[i].textName[0]->text, TxtMgr::Get(keys[i]));
    EXPECT_EQ(home->TabContents()[i]->gameObject().activeSelf(), i == 0);
  }
  EXPECT_EQ(home->CurrentTabIndex(), 0);
  EXPECT_EQ(home->TabContentsLive(), home->TabContents()[1]);
  const int categories[] = {1, 0, 2, 3, 4, 5, 6};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(home->TabContents()[i]->home_category_key, categories[i]);
}

TEST_F(UIMainContentsHomeTest, ATapOnEachStripButtonShowsItsSubTab) {
  StartAndMount();
  for (int i : {6, 2, 4, 5, 3, 0}) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(Tap("UICanvas/ContentHome/TabStrip/TabBar/Tab_" + std::to_string(i)));
    EXPECT_EQ(home->CurrentTabIndex(), i);
    EXPECT_TRUE(home->TabContents()[i]->gameObject().activeSelf());
    ASSERT_TRUE(RunUntil([&] { return home->TabContents()[i]->IsLoaded() && !gm().OnLoading(); }, "its load"));
  }
}

TEST_F(UIMainContentsHomeTest, TheFirstSubTabIsLeftToTheMainScreen) {
  StartAndMount();
  host().RunFrames(30);
  EXPECT_TRUE(CategoriesAsked().empty());
  EXPECT_FALSE(TabAt(Tab::Home)->IsLoaded());
}

TEST_F(UIMainContentsHomeTest, ASubTabLoadsOnceWithTheCoverAndALowMemoryPhoneFreesTheOneItLeaves) {
  struct Case {
    int memoryMB;
    bool freed;
  };
  const Case cases[] = {{8192, false}, {6144, false}, {4096, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memoryMB);
    StartAndMount(c.memoryMB);
    home->ForceClickTab(static_cast<int>(Tab::Original));
    EXPECT_TRUE(gm().OnLoading()) << "the first load of a sub-tab shows the cover";
    ASSERT_TRUE(RunUntil([&] { return TabAt(Tab::Original)->IsLoaded(); }, "Original's load"));
    EXPECT_FALSE(gm().OnLoading());
    ASSERT_TRUE(Select(Tab::With));
    EXPECT_TRUE(TabAt(Tab::With)->gameObject().activeSelf());
    EXPECT_FALSE(TabAt(Tab::Original)->gameObject().activeSelf());
    EXPECT_EQ(TabAt(Tab::Original)->IsLoaded(), !c.freed);

    ForgetRequests();
    home->ForceClickTab(static_cast<int>(Tab::Original));
    EXPECT_EQ(gm().OnLoading(), c.freed);
    ASSERT_TRUE(RunUntil([&] { return TabAt(Tab::Original)->IsLoaded(); }, "Original shown again"));
    host().RunFrames(10);
    EXPECT_EQ(CategoriesAsked(), c.freed ? std::vector<std::string>{"2"} : std::vector<std::string>{});
    EXPECT_EQ(RequestsTo("/api/home/hometablist").size(), c.freed ? 1u : 0u);
  }
}

TEST_F(UIMainContentsHomeTest, TheLiveSubTabAsksForItsNewestPageOnEverySelection) {
  StartAndMount(4096);
  ASSERT_TRUE(Select(Tab::Live));
  ASSERT_TRUE(Select(Tab::Pick));
  ASSERT_TRUE(Select(Tab::Live));
  std::vector<backend::RecordedRequest> asked = RequestsTo("/api/live/list");
  ASSERT_EQ(asked.size(), 2u);
  for (const backend::RecordedRequest& r : asked) {
    EXPECT_EQ(r.Field("page"), "1");
    EXPECT_EQ(r.Field("paginate"), "20");
  }
  EXPECT_EQ(CategoriesAsked(), std::vector<std::string>{"4"}) << "Live loads no modules";
}

TEST_F(UIMainContentsHomeTest, ForcingTheWorldSubTabShowsAndLoadsIt) {
  StartAndMount();
  ASSERT_TRUE(Select(Tab::World));
  EXPECT_EQ(home->CurrentTabIndex(), static_cast<int>(Tab::World));
  EXPECT_TRUE(TabAt(Tab::World)->gameObject().activeSelf());
  EXPECT_FALSE(TabAt(Tab::Home)->gameObject().activeSelf());
  EXPECT_EQ(CategoriesAsked(), std::vector<std::string>{"5"});
}

}  // namespace

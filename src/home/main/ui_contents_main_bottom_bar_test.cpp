/*
 * Checks the bottom bar by tapping it on a running main screen and reading what follows: the
 * current state, the popup on show, the marked tab and the recorded requests. BootAs prepares the
 * page for one kind of user and then forgets the requests made so far, so a test sees just those
 * that its own tap caused. Tests that need server data add a route between BootAs and the tap,
 * with JSON built by BookList or WorldList. Most shortcut tests go through TapShortcut, which
 * opens the write menu first.
 */
#include "home/main/ui_contents_main_bottom_bar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "home/main/state_main.h"
#include "home/main/ui_page_main.h"
#include "kit/main/ui_contents_writing_button.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "writing/editor/state_book_list.h"
#include "writing/novels/wizard/state_make_novel_world.h"

namespace {

using Bar = UI::UI_Contents_MainBottomBar;

// Guest has no account. Reader and Writer both sign in and differ in the account's writerType, 0
// or 1.
enum class User { Guest, Reader, Writer };

// A complete JSON object, because WorldList pastes it in unquoted as the value of "result".
constexpr const char* kOk = R"({"err":0,"msg":""})";

// A page of the writer's books: `count` books, `lastPage` pages in all.
std::string BookList(int count, int lastPage, int err = 0) {
  // Keys count up from 700, so BookList(3, 4) holds books 700, 701 and 702. A count of 0 gives an
  // empty data array, which stands for a writer without books.
  std::string data;
  for (int i = 0; i < count; ++i)
    data += std::string(i ? "," : "") + R"({"book_key":)" + std::to_string(700 + i) + R"(,"book_nm":"책 )" +
            std::to_string(i) + R"("})";
  // The total follows count while last_page is given separately, so a test can tell which of the
  // two the code under test has read.
  return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":""},"booklist":{"last_page":)" +
         std::to_string(lastPage) + R"(,"total":)" + std::to_string(count) + R"(,"data":[)" + data + "]}}";
}

// A single page of worlds with keys from 40: WorldList(2) holds 40 and 41, and WorldList(0) is a
// successful reply with an empty list.
std::string WorldList(int count) {
  std::string data;
  for (int i = 0; i < count; ++i)
    data += std::string(i ? "," : "") + R"({"world_key":)" + std::to_string(40 + i) + R"(,"title":"세계 )" +
            std::to_string(i) + R"("})";
  return std::string(R"({"result":)") + kOk + R"(,"worldlist":{"last_page":1,"total":)" + std::to_string(count) +
         R"(,"data":[)" + data + "]}}";
}

// BootAs has to run before the other helpers, since they reach the bar through page_, which it
// sets.
class BottomBarTest : public testhost::FeatureFixture {
 protected:
  // The main screen for a guest, or for a newly seeded reader or writer, with the first-use guide already seen.
  void BootAs(User user) {
    // The start is the same for everyone; a reader or writer signs in afterwards, before the main
    // screen is entered, so the page is entered with the token already there.
    Start(Who::Guest, WithPreference("Tutorial", 1));
    if (user != User::Guest) {
      backend::Account account;
      account.nickname = user == User::Writer ? "글쓰는여우" : "읽는여우";
      account.writerType = user == User::Writer ? 1 : 0;
      // The account must exist on the server before Login, which finds it by its nickname.
      server().SeedAccount(account);
      std::optional<int> result;
      // An empty optional means that no answer has come yet, which a plain int could not tell from
      // the successful result 0.
      world().Login(account.nickname, [&result](int r) { result = r; });
      ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the sign-in"));
      ASSERT_EQ(*result, 0);
    }
    ASSERT_TRUE(GoToMain());
    // The page asks for notices when it starts. Half a second lets such requests go out before
    // ForgetRequests, or the tests that expect an empty request list would count them.
    host().RunFor(0.5);
    page_ = Current<GameState::StateMain>()->uiPageMain;
    ForgetRequests();
  }
  UI::UI_Page_Main* Page() { return page_; }
  Bar* BarOf() { return Page()->bottomBar; }
  // Fails the test and answers false when the component is null or the tap does not end in a
  // click, for example because something else covers the button. The extra frame lets the click's
  // effects run before the caller looks.
  bool TapNode(platform::Component* c) {
    if (!c || host().Tap(&c->gameObject()) != platform::TapResult::Clicked) {
      ADD_FAILURE() << "the tap reached nothing";
      return false;
    }
    host().RunFrames(1);
    return true;
  }
  // The array follows the bar's index constants, so index must be from 0 to 3.
  platform::Button* Tab(int index) {
    Bar::sTab* tabs[] = {&BarOf()->tabHome, &BarOf()->tabWorkroom, &BarOf()->tabAIimage, &BarOf()->tabMyPage};
    return tabs[index]->btnTab;
  }
  // Opens the write menu and taps one of its shortcuts.
  bool TapShortcut(platform::Button* UI::UI_Contents_WritingButton::*shortcut) {
    // The shortcut is a pointer to member, so a table of cases can name a button before BootAs has
    // created the page it belongs to.
    UI::UI_Contents_WritingButton* menu = BarOf()->buttons;
    if (!TapNode(BarOf()->btnWrite) || !menu->IsOpen()) return false;
    host().RunFor(0.3);
    return TapNode(menu->*shortcut);
  }
  // A popup that is loaded but hidden counts as not shown, so null covers both that case and one
  // never loaded.
  template <class T>
  T* ShownPopup() {
    auto* p = gm().GetUILoaded<T>();
    return p && p->gameObject().activeInHierarchy() ? p : nullptr;
  }
  // Without a shown popup this is nullopt, which equals no string, so a comparison with an
  // expected text fails instead of reading a null popup.
  std::optional<std::string> PopupABText() {
    auto* p = ShownPopup<UI::UI_Popup_Common_AB>();
    return p ? std::optional<std::string>(p->txtContents->text) : std::nullopt;
  }

 private:
  UI::UI_Page_Main* page_ = nullptr;
};

// Tapping and ForceClickTab are tried in turn, since both must stop at the same sign-in check.
TEST_F(BottomBarTest, AGuestGetsTheSignInScreenForEveryTabButHomeAndHomeStaysMarked) {
  for (int tab : {Bar::WORKROOM_TAB_INDEX, Bar::AI_IMAGE_TAB_INDEX, Bar::MYPAGE_TAB_INDEX}) {
    for (bool forced : {false, true}) {
      SCOPED_TRACE(testing::Message() << "tab " << tab << (forced ? " forced" : " tapped"));
      BootAs(User::Guest);
      if (forced)
        BarOf()->ForceClickTab(tab);
      else
        ASSERT_TRUE(TapNode(Tab(tab)));
      ASSERT_TRUE(WaitForState("StateLogin"));
      // The refused tab must leave the bar's mark and the page's own index both on Home; checking
      // one would miss the two drifting apart.
      EXPECT_EQ(BarOf()->MarkedTabIndex(), Bar::HOME_TAB_INDEX);
      EXPECT_EQ(Page()->CurrentTabIndex(), UI::UI_Page_Main::kHomeTab);
      // Selecting MyPage begins with a profile request, so its absence shows that the selection
      // never reached the page.
      EXPECT_TRUE(RequestsTo("/api/myuserinfo").empty());
    }
  }
}

TEST_F(BottomBarTest, ASignedInUserMovesBetweenTabsAndHomeNeedsNoSignIn) {
  BootAs(User::Reader);
  ASSERT_TRUE(TapNode(Tab(Bar::MYPAGE_TAB_INDEX)));
  // The mark belongs to the bar and the index to the page; a successful tap has to move both.
  EXPECT_EQ(BarOf()->MarkedTabIndex(), Bar::MYPAGE_TAB_INDEX);
  EXPECT_EQ(Page()->CurrentTabIndex(), UI::UI_Page_Main::kMyPageTab);
  ASSERT_TRUE(TapNode(Tab(Bar::HOME_TAB_INDEX)));
  EXPECT_EQ(BarOf()->MarkedTabIndex(), Bar::HOME_TAB_INDEX);
  EXPECT_EQ(Page()->CurrentTabIndex(), UI::UI_Page_Main::kHomeTab);
  EXPECT_EQ(CurrentStateName(), "StateMain");
}

TEST_F(BottomBarTest, AGuestsShortcutsAllAskForTheSignIn) {
  for (auto shortcut : {&UI::UI_Contents_WritingButton::btnWriteChapter, &UI::UI_Contents_WritingButton::btnCreateBook,
                        &UI::UI_Contents_WritingButton::btnCreateWorld}) {
    BootAs(User::Guest);
    ASSERT_TRUE(TapShortcut(shortcut));
    ASSERT_TRUE(WaitForState("StateLogin"));
    // The sign-in check comes before any server call.
    EXPECT_TRUE(PathsInOrder().empty());
  }
}

TEST_F(BottomBarTest, AReaderIsAskedToRegisterAsAWriterForChaptersAndStoriesButNotForWorlds) {
  struct Case {
    const char* name;
    platform::Button* UI::UI_Contents_WritingButton::*shortcut;
    const char* question;  // empty: no question, the world wizard opens
  } const cases[] = {
      {"chapter", &UI::UI_Contents_WritingButton::btnWriteChapter, "Popup_Title_Regist_Writer_WriteNovel"},
      {"story", &UI::UI_Contents_WritingButton::btnCreateBook, "Popup_Title_Regist_Writer_MakeNovel"},
      {"world", &UI::UI_Contents_WritingButton::btnCreateWorld, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(User::Reader);
    ASSERT_TRUE(TapShortcut(c.shortcut));
    // The world shortcut has no writer check, so a reader lands directly in the wizard and the
    // popup checks below do not apply.
    if (!*c.question) {
      EXPECT_TRUE(WaitForState("StateMakeWorld_Name"));
      continue;
    }
    // The popup is expected right after the tap without waiting, as no server answer is needed to
    // decide on it.
    ASSERT_EQ(PopupABText(), TxtMgr::Get(c.question));
    auto* popup = ShownPopup<UI::UI_Popup_Common_AB>();
    EXPECT_EQ(popup->txtYes->text, TxtMgr::Get("Popup_Select_Register_Writer"));
    EXPECT_EQ(popup->txtNo->text, TxtMgr::Get("Popup_Select_Later"));
    EXPECT_TRUE(PathsInOrder().empty()) << "a reader's shortcut asks the server nothing";
    ASSERT_TRUE(TapNode(popup->btnYes));
    EXPECT_TRUE(WaitForState("StateWriterRegister"));
  }
}

TEST_F(BottomBarTest, AWriterWithBooksGoesToTheBookListWithTheFirstPage) {
  BootAs(User::Writer);
  // Three books but four pages, so the lastPage check below cannot pass by using the number of
  // books.
  server().AddRoute("POST", "/api/mybooklist1", [](const backend::RecordedRequest&) {
    return backend::Reply{200, BookList(3, 4)};
  });
  ASSERT_TRUE(TapShortcut(&UI::UI_Contents_WritingButton::btnWriteChapter));
  ASSERT_TRUE(WaitForState("StateBookList"));
  std::optional<backend::RecordedRequest> asked = WaitForRequest("/api/mybooklist1");
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->Field("page"), "1");
  EXPECT_EQ(asked->Field("paginate"), "30");
  // The list reaches the next screen in its state parameter, so the first page is already there
  // when the screen opens.
  auto* param = dynamic_cast<BookListStateParam*>(Current<GameState::StateBookList>()->StateParam.get());
  ASSERT_NE(param, nullptr);
  ASSERT_EQ(param->bookListData.size(), 3u);
  EXPECT_EQ(param->bookListData[0].book_key, 700);
  EXPECT_EQ(param->lastPage, 4);
}

// Both shortcuts end in the same worlds request. The chapter shortcut gets there by way of the
// empty book list and its notice, the story shortcut directly.
TEST_F(BottomBarTest, AWriterWithoutBooksIsToldSoAndThenLedToANewStoryWhenHeTakesPartInWorlds) {
  struct Case {
    const char* name;
    bool viaChapter;
    int worlds;
  } const cases[] = {
      {"chapter shortcut, with worlds", true, 2},
      {"chapter shortcut, without worlds", true, 0},
      {"story shortcut, with worlds", false, 2},
      {"story shortcut, without worlds", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(User::Writer);
    server().AddRoute("POST", "/api/mybooklist1", [](const backend::RecordedRequest&) {
      return backend::Reply{200, BookList(0, 0)};
    });
    // The handler captures a copy of the number, so it holds no reference to the loop's case.
    const int worlds = c.worlds;
    server().AddRoute("POST", "/api/worldauthlist", [worlds](const backend::RecordedRequest&) {
      return backend::Reply{200, WorldList(worlds)};
    });
    if (c.viaChapter) {
      ASSERT_TRUE(TapShortcut(&UI::UI_Contents_WritingButton::btnWriteChapter));
      // Unlike the reader's question, this notice depends on the server's empty list, so the test
      // has to wait for it.
      ASSERT_TRUE(RunUntil([&] { return PopupABText().has_value(); }, "the no-books notice"));
      EXPECT_EQ(PopupABText(), TxtMgr::Get("Alert_Write_Page_NoBooks"));
      auto* notice = ShownPopup<UI::UI_Popup_Common_AB>();
      EXPECT_EQ(notice->txtConfirm->text, TxtMgr::Get("Book_List_Title"));
      EXPECT_TRUE(RequestsTo("/api/worldauthlist").empty()) << "the worlds wait for the notice to close";
      ASSERT_TRUE(TapNode(notice->btnConfirm));
    } else {
      ASSERT_TRUE(TapShortcut(&UI::UI_Contents_WritingButton::btnCreateBook));
    }
    // From here the chapter and story cases share the same checks.
    std::optional<backend::RecordedRequest> asked = WaitForRequest("/api/worldauthlist");
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->Field("original_type"), "5");
    EXPECT_EQ(asked->Field("page"), "1");
    EXPECT_EQ(asked->Field("paginate"), "20");
    if (c.worlds > 0) {
      ASSERT_TRUE(WaitForState("StateMakeNovel_World"));
      auto* param = dynamic_cast<MakeNovelStateParam*>(Current<GameState::StateMakeNovel_World>()->StateParam.get());
      ASSERT_NE(param, nullptr);
      ASSERT_EQ(param->worldList.size(), 2u);
      // The second world has key 40 + 1, which shows that the reply's order is kept.
      EXPECT_EQ(param->worldList[1]->world_key, 41);
    } else {
      ASSERT_TRUE(RunUntil([&] { return ShownPopup<UI::UI_Popup_Common_A>() != nullptr; }, "the no-worlds popup"));
      auto* popup = ShownPopup<UI::UI_Popup_Common_A>();
      EXPECT_EQ(popup->title->text, TxtMgr::Get("Alert_No_Involved_Worlds"));
      EXPECT_EQ(popup->txtContents->text, TxtMgr::Get("Alert_No_Involved_Worlds_Desc"));
      EXPECT_EQ(CurrentStateName(), "StateMain");
    }
  }
}

TEST_F(BottomBarTest, ARefusedListLeavesTheScreenAsItWas) {
  for (bool books : {true, false}) {
    SCOPED_TRACE(books ? "books" : "worlds");
    BootAs(User::Writer);
    // The refusal arrives as a normal HTTP 200 reply with a nonzero err and no list at all, so the
    // code must look at err before the data.
    const char* refused = R"({"result":{"err":9,"msg":"거절"}})";
    server().AddRoute("POST", books ? "/api/mybooklist1" : "/api/worldauthlist",
                      [refused](const backend::RecordedRequest&) {
                        return backend::Reply{200, refused};
                      });
    ASSERT_TRUE(TapShortcut(books ? &UI::UI_Contents_WritingButton::btnWriteChapter
                                  : &UI::UI_Contents_WritingButton::btnCreateBook));
    ASSERT_TRUE(WaitForRequest(books ? "/api/mybooklist1" : "/api/worldauthlist"));
    // The expected outcome is that nothing happens, which leaves no event to wait for; the half
    // second gives a wrong popup or screen change time to appear.
    host().RunFor(0.5);
    EXPECT_EQ(CurrentStateName(), "StateMain");
    EXPECT_FALSE(PopupABText());
    EXPECT_EQ(ShownPopup<UI::UI_Popup_Common_A>(), nullptr);
  }
}

TEST_F(BottomBarTest, EachTabCarriesItsLabelInBothLooksAndOnlyTheMarkedOneShowsItsSelectedLook) {
  BootAs(User::Guest);
  Bar* bar = BarOf();
  // The same order as the index constants and as labels, since the loops below use i for all
  // three.
  const Bar::sTab* tabs[] = {&bar->tabHome, &bar->tabWorkroom, &bar->tabAIimage, &bar->tabMyPage};
  const char* labels[] = {"Bbar_Home", "Bbar_Workroom", "Bbar_Aiimage", "Bbar_MyPage"};
  for (int i = 0; i < Bar::MAX_TAB_COUNT; ++i) {
    SCOPED_TRACE(labels[i]);
    EXPECT_EQ(tabs[i]->txtNameOn->text, TxtMgr::Get(labels[i]));
    EXPECT_EQ(tabs[i]->txtNameOff->text, TxtMgr::Get(labels[i]));
  }
  // Called directly, SetTabIndex does not go through the sign-in check, so a guest can have MyPage
  // marked here.
  bar->SetTabIndex(Bar::MYPAGE_TAB_INDEX);
  for (int i = 0; i < Bar::MAX_TAB_COUNT; ++i) {
    // With index 3 marked, tab 3 has objOn active and objOff inactive, and tabs 0 to 2 the
    // reverse.
    EXPECT_EQ(tabs[i]->objOn->activeSelf(), i == Bar::MYPAGE_TAB_INDEX) << i;
    EXPECT_EQ(tabs[i]->objOff->activeSelf(), i != Bar::MYPAGE_TAB_INDEX) << i;
  }
  EXPECT_EQ(Page()->CurrentTabIndex(), UI::UI_Page_Main::kHomeTab) << "marking a tab sends no tab event";
}

}  // namespace

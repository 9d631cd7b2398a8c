/*
 * Drives the host's view manager through a GameManager built by TestHost, covering named views,
 * panel choice, destruction, popup order, asynchronous gets, rented views and sprites. The
 * fixture's registry holds the test pages, two names whose prefix disagrees with their panel, and
 * a row for the pool. Tests act through the host's calls, run frames where creation or destruction
 * is deferred, then compare slots, scene paths, CurPage and the captured log. UI_Page_Settings is
 * left out of the registry so that the paths for a missing template can be reached.
 */
#include "app/host/ui_manager.h"

#include <gtest/gtest.h>

#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/views/ui_base.h"
#include "app/views/ui_settings.h"
#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace {

using testhost::PageA;
using testhost::PageB;
using testhost::TestHost;
using E = UIHeader::EName;

// Two names that break the prefix rule, and a page whose template is never there.
inline constexpr char kShopBuyBg[] = "UI_Popup_Shop_Buy_Bg";
inline constexpr char kSurveyExample[] = "UI_Page_Survey_Example";
inline constexpr char kSettings[] = "UI_Page_Settings";
using ShopBuyBg = testhost::TestPage<kShopBuyBg>;
using SurveyExample = testhost::TestPage<kSurveyExample>;
using SettingsPage = testhost::TestPage<kSettings>;

// A list unit rented from the pool; its key is no view name.
class TestRow : public UI::Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_TestRow";
  void ScrollToTop() override {}
};

void RegisterViews(platform::TemplateRegistry& t) {
  testhost::RegisterTestPages(t);
  testhost::RegisterTestPage<ShopBuyBg>(t);
  testhost::RegisterTestPage<SurveyExample>(t);
  testhost::RegisterTestPage<TestRow>(t);
}

// Returned by value so that a test can still change an option, such as start, before it builds its
// host.
TestHost::Options WithViews() {
  TestHost::Options o;
  o.registerTemplates = RegisterViews;
  return o;
}

// gtest makes a new fixture object for each test, so host_ and its views start afresh every time.
class UIManagerTest : public ::testing::Test {
 protected:
  UIManagerTest() : host_(WithViews()) {}
  GameManager& gm() { return host_.host(); }
  TestHost host_;
};

// ---- named views ---------------------------------------------------------------------------

TEST_F(UIManagerTest, OneInstancePerNameAndOnlyACreationMovesCurPage) {
  PageA* a = gm().GetUI<PageA>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(gm().CurPage(), a);
  EXPECT_FALSE(a->gameObject().activeSelf());  // created views wait to be shown
  EXPECT_EQ(host_.Find("UICanvas/PagePanel/UI_Page_Main"), &a->gameObject());

  PageB* b = gm().GetUI<PageB>();
  EXPECT_EQ(gm().CurPage(), b);
  // The slot is filled now, so this get returns the stored instance and leaves CurPage on b. The
  // child count of 2 below confirms that no second copy was built.
  EXPECT_EQ(gm().GetUI<PageA>(), a);
  EXPECT_EQ(gm().CurPage(), b);
  EXPECT_EQ(host_.Find("UICanvas/PagePanel")->childCount(), 2u);
}

// The two overloads ask different things: the string form whether the view exists, the member form
// whether it is shown. A created but hidden page therefore gives true for the first and false for
// the second.
TEST_F(UIManagerTest, ANamedViewCountsAsActiveWhileItExistsShownOrNot) {
  EXPECT_FALSE(gm().IsUIActive(std::string(PageA::kTypeName)));
  PageA* a = gm().GetUI<PageA>();
  EXPECT_TRUE(gm().IsUIActive(std::string(PageA::kTypeName)));
  EXPECT_FALSE(gm().IsUIActive(E::UI_Page_Main));  // by member: only when shown
  a->Show();
  EXPECT_TRUE(gm().IsUIActive(E::UI_Page_Main));
  gm().DestroyUI<PageA>();
  // No frame has run since DestroyUI, so the slot must be given up at once and not when the object
  // finally goes.
  EXPECT_FALSE(gm().IsUIActive(std::string(PageA::kTypeName)));
  EXPECT_FALSE(gm().IsUIActive(E::UI_Page_Main));
}

TEST_F(UIManagerTest, DestroyedViewComesBackFreshFromTheCachedTemplate) {
  PageA* first = gm().GetUI<PageA>();
  ASSERT_NE(first, nullptr);
  // The ref turns false once the object is destroyed, so it can be tested later, when the raw
  // pointer would dangle.
  platform::ObjectRef firstRef(&first->gameObject());
  // Moves CurPage away from the first page, so that the later check on CurPage proves the rebuilt
  // page took it over.
  gm().GetUI<PageB>();
  // The template is loaded once: without it, only the cache can build the page again.
  AssetManager::Instance().Embedded().Remove(std::string(PageA::kTypeName));

  gm().DestroyUI<PageA>();
  EXPECT_EQ(gm().GetUILoaded<PageA>(), nullptr);
  // Destruction is carried out at the end of a frame; until then only the slot is empty.
  host_.RunFrames(1);
  EXPECT_FALSE(firstRef);

  PageA* second = gm().GetUI<PageA>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(gm().CurPage(), second);
  EXPECT_FALSE(host_.log().Contains("loadUI Error"));
  EXPECT_EQ(host_.Find("UICanvas/PagePanel/UI_Page_Main"), &second->gameObject());
}

TEST_F(UIManagerTest, MissingTemplateLogsBothFailuresAndCachesNothing) {
  PageA* a = gm().GetUI<PageA>();
  // One failed get leaves two errors, the first from loading the template and the second from the
  // get itself, and CurPage stays where it was.
  EXPECT_EQ(gm().GetUI<SettingsPage>(), nullptr);
  EXPECT_TRUE(host_.log().ContainsError("loadUI Error, LoadAsset Fail UI_Page_Settings"));
  EXPECT_TRUE(host_.log().ContainsError("Failed UIManager.GetUI<UI_Page_Settings>"));
  EXPECT_EQ(gm().CurPage(), a);
  EXPECT_EQ(host_.Find("UICanvas/PagePanel/UI_Page_Settings"), nullptr);

  // A template that arrives later (a downloaded bundle) is used.
  testhost::RegisterTestPage<SettingsPage>(AssetManager::Instance().Embedded());
  AssetInfo::Instance().LoadResourceList();
  // Had the failed load been remembered as an empty template, this get would return null as well.
  EXPECT_NE(gm().GetUI<SettingsPage>(), nullptr);
}

TEST_F(UIManagerTest, NamesThatAreNoViewGiveNothing) {
  EXPECT_EQ(gm().GetUIByTypeName("UI_Page_Nowhere"), nullptr);
  EXPECT_TRUE(host_.log().ContainsError("Failed UIManager.GetUI<UI_Page_Nowhere>"));
  EXPECT_EQ(gm().ShowUIByTypeName("UI_Page_Nowhere"), nullptr);
  // Hide and destroy have no result to check; the test only needs them to return normally for an
  // unknown name.
  gm().HideUIByTypeName("UI_Page_Nowhere");
  gm().DestroyUIByTypeName("UI_Page_Nowhere");
  // A marker names a panel, not a view.
  EXPECT_EQ(gm().GetUI(E::PAGE_PANEL), nullptr);
  EXPECT_TRUE(host_.log().ContainsError("loadUI Error, LoadAsset Fail PAGE_PANEL"));
}

TEST_F(UIManagerTest, TheNumberOfANameDecidesItsPanelAndWhatCountsAsAPopup) {
  struct Case {
    const char* name;
    const char* path;
    bool countsAsPopup;
  };
  // The prefix does not decide: UI_Popup_Shop_Buy_Bg lands on the page panel and is no popup,
  // while UI_Page_Survey_Example lands on the popup panel and counts as one.
  const Case cases[] = {
      {"UI_Popup_Shop_Buy_Bg", "UICanvas/PagePanel/UI_Popup_Shop_Buy_Bg", false},
      {"UI_Page_Survey_Example", "UICanvas/PopupPanel/UI_Page_Survey_Example", true},
      {"UI_Popup_Common_A", "UICanvas/PopupPanel/UI_Popup_Common_A", true},
      {"UI_Page_Main", "UICanvas/PagePanel/UI_Page_Main", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::GameObject* go = gm().ShowUIByTypeName(c.name);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(host_.Find(c.path), go);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(gm().IsAnyPopupActive(), c.countsAsPopup);
    // Hidden before the next row, so that IsAnyPopupActive answers for one view at a time. The
    // rows share a host, and a popup left showing would make the UI_Page_Main row fail.
    go->SetActive(false);
    EXPECT_FALSE(gm().IsAnyPopupActive());
  }
}

TEST_F(UIManagerTest, DestroyingAPanelTakesOnlyThatPanelsViews) {
  struct Case {
    E marker;
    bool pagesGo, popupsGo;
  };
  // Of these four, only PAGE_PANEL and POPUP_PANEL may empty a panel; the other two must leave all
  // five views in place.
  const Case cases[] = {
      {E::PAGE_PANEL, true, false},
      {E::POPUP_PANEL, false, true},
      {E::UI_Page_Main, false, false},  // a view name is no panel
      {E::MAX_PAGE_PANEL, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.marker));
    // Each row needs its own host, because the views destroyed for one marker would be missing for
    // the next.
    TestHost host(WithViews());
    GameManager& g = host.host();
    g.GetUI<PageA>();
    g.GetUI<PageB>();
    g.GetUI<ShopBuyBg>();
    // The only view that is shown; the others are just created. IsAnyPopupActive at the end is
    // therefore true exactly when the popup panel was spared.
    g.ShowUI<UI::UI_Popup_Common_A>();
    g.GetUI<SurveyExample>();

    g.uiManager().DestroyUIs(c.marker);
    host.RunFrames(1);
    // Grouped by panel and not by prefix, so the shop popup is expected to go with the pages and
    // the survey page with the popups.
    for (E page : {E::UI_Page_Main, E::UI_Page_Logo, E::UI_Popup_Shop_Buy_Bg})
      EXPECT_EQ(g.GetUILoaded(page) == nullptr, c.pagesGo) << static_cast<int>(page);
    for (E popup : {E::UI_Popup_Common_A, E::UI_Page_Survey_Example})
      EXPECT_EQ(g.GetUILoaded(popup) == nullptr, c.popupsGo) << static_cast<int>(popup);
    // Three views were created on the page panel and two on the popup panel, so a spared panel
    // still has 3 or 2 children.
    EXPECT_EQ(host.Find("UICanvas/PagePanel")->childCount(), c.pagesGo ? 0u : 3u);
    EXPECT_EQ(host.Find("UICanvas/PopupPanel")->childCount(), c.popupsGo ? 0u : 2u);
    EXPECT_EQ(g.IsAnyPopupActive(), !c.popupsGo);
  }
}

TEST_F(UIManagerTest, OnlyAPopupWithNoActivePopupAfterItIsInFront) {
  auto* a = gm().ShowUI<UI::UI_Popup_Common_A>();
  auto* b = gm().ShowUI<UI::UI_Popup_Common_B>();
  gm().ShowUI<ShopBuyBg>();  // on the page panel: never in front of a popup
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // b was shown after a and is still active, so a is not in front.
  EXPECT_FALSE(gm().IsFrontPopup(E::UI_Popup_Common_A, &a->gameObject()));
  EXPECT_TRUE(gm().IsFrontPopup(E::UI_Popup_Common_B, &b->gameObject()));

  // b keeps existing while hidden; only active popups after a keep it from being in front.
  b->Hide();
  EXPECT_TRUE(gm().IsFrontPopup(E::UI_Popup_Common_A, &a->gameObject()));
  // Showing again brings a popup to the front.
  a->Hide();
  // b is shown first and a last, the reverse of their creation, so creation order alone cannot
  // give the expected result.
  b->Show();
  a->Show();
  EXPECT_TRUE(gm().IsFrontPopup(E::UI_Popup_Common_A, &a->gameObject()));
  EXPECT_FALSE(gm().IsFrontPopup(E::UI_Popup_Common_B, &b->gameObject()));
}

TEST_F(UIManagerTest, AViewDestroyedDirectlyIsNotHandedOutWhileItWaitsForTheEndOfTheFrame) {
  auto* first = gm().ShowUI<UI::UI_Popup_Common_A>();
  ASSERT_NE(first, nullptr);
  platform::ObjectRef firstRef(&first->gameObject());
  // Goes past the manager, which is not told: its slot may still refer to the doomed object until
  // the frame ends.
  platform::GameObject::Destroy(&first->gameObject());

  auto* again = gm().ShowUI<UI::UI_Popup_Common_A>();
  ASSERT_NE(again, nullptr);
  // No frame has run, so first is still allocated, and a different address means a new instance
  // and not reused memory.
  EXPECT_NE(again, first);
  host_.RunFrames(1);
  EXPECT_FALSE(firstRef);
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Common_A>(), again);
  // The end-of-frame destruction must take the old object only and leave the replacement shown.
  EXPECT_TRUE(again->gameObject().activeInHierarchy());
}

TEST(UIManagerSceneTest, ViewsPlacedInTheSceneAreAdoptedAndEveryPageChildHidden) {
  TestHost::Options o = WithViews();
  // Holds the host back, so that the scene can be filled before the first frame adopts what it
  // finds.
  o.start = false;
  TestHost host(o);
  GameManager& gm = host.host();
  auto place = [](platform::GameObject* panel, const char* name) {
    platform::GameObject* go = platform::GameObject::Create(name, panel);
    go->transform().Stretch();
    return go;
  };
  platform::GameObject* pagePanel = host.Find("UICanvas/PagePanel");
  platform::GameObject* placedPage = place(pagePanel, "UI_Page_Main");
  // Added by hand and not by the manager's creation path. The GetIGame check below shows that
  // adoption hands the host to such a component too.
  auto* view = placedPage->AddComponent<PageA>();
  platform::GameObject* decoration = place(pagePanel, "Decoration");
  platform::GameObject* foreign = place(pagePanel, "UI_Popup_Common_A");  // a popup name, not a page
  platform::GameObject* placedUnit =
      place(host.Find("UICanvas/ContentsPanel"), "UI_ContentsUnit_Character_Stat_Button_Edit");
  platform::GameObject* placedPopup = place(host.Find("UICanvas/PopupPanel"), "UI_Popup_Common_B");

  host.RunFrames(1);
  EXPECT_EQ(gm.GetUILoaded(E::UI_Page_Main), placedPage);
  EXPECT_EQ(view->GetIGame<IGameUI>(), static_cast<IGameUI*>(&gm));
  EXPECT_EQ(gm.GetUILoaded(E::UI_ContentsUnit_Character_Stat_Button_Edit), placedUnit);
  // Its name belongs to the popups, so the page panel does not adopt it, yet it is hidden below
  // like every other child there.
  EXPECT_EQ(gm.GetUILoaded(E::UI_Popup_Common_A), nullptr);
  // Views placed on the popup panel are neither adopted nor hidden, unlike those on the page and
  // contents panels.
  EXPECT_EQ(gm.GetUILoaded(E::UI_Popup_Common_B), nullptr);
  for (platform::GameObject* go : {placedPage, decoration, foreign, placedUnit}) EXPECT_FALSE(go->activeSelf());
  EXPECT_TRUE(placedPopup->activeSelf());
  EXPECT_FALSE(host.Find("CaptureCanvas")->activeSelf());
}

// ---- asynchronous gets ---------------------------------------------------------------------

TEST_F(UIManagerTest, AsyncGetDeliversALoadedTemplateOnALaterFrame) {
  // Makes another page current first, so that the moment CurPage moves can be seen: not at the
  // request, only at delivery.
  PageB* b = gm().GetUI<PageB>();
  PageA* got = nullptr;
  int calls = 0;
  gm().GetUIAsyc<PageA>([&](PageA* a) {
    got = a;
    ++calls;
  });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(gm().CurPage(), b);
  host_.RunFrames(1);
  ASSERT_EQ(calls, 1);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(gm().GetUILoaded<PageA>(), got);
  EXPECT_EQ(gm().CurPage(), got);
  // b and one new page; the asynchronous path must not build a second copy.
  EXPECT_EQ(host_.Find("UICanvas/PagePanel")->childCount(), 2u);
}

TEST_F(UIManagerTest, AsyncGetOfALiveViewDeliversAtOnceAndMakesItTheCurrentPage) {
  PageA* a = gm().GetUI<PageA>();
  gm().GetUI<PageB>();
  PageA* got = nullptr;
  // Here the asynchronous get differs from GetUI, which leaves CurPage alone when the view already
  // exists. No frame is run, so the callback must have been called inside this call.
  gm().GetUIAsyc<PageA>([&](PageA* v) { got = v; });
  EXPECT_EQ(got, a);
  EXPECT_EQ(gm().CurPage(), a);
}

TEST_F(UIManagerTest, AsyncGetOfAMissingTemplateDeliversNothingOnceAndLogs) {
  PageA* a = gm().GetUI<PageA>();
  int calls = 0;
  // A non-null marker that is never dereferenced; if got is null afterwards, the callback must
  // have set it.
  SettingsPage* got = reinterpret_cast<SettingsPage*>(1);
  gm().GetUIAsyc<SettingsPage>([&](SettingsPage* v) {
    got = v;
    ++calls;
  });
  // More frames than the delivery needs, so that a second callback would show up in calls.
  host_.RunFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(host_.log().ContainsError("loadUI Error, LoadAsset Fail UI_Page_Settings"));
  EXPECT_TRUE(host_.log().ContainsError("Failed UIManager.GetUI<UI_Page_Settings>"));
  EXPECT_EQ(gm().CurPage(), a);
}

// ---- pooled views --------------------------------------------------------------------------

TEST_F(UIManagerTest, RentedViewsAreInitialisedAndListedUntilGivenBackThenReused) {
  platform::RectTransform& parent = gm().PageRectTransform();
  std::vector<TestRow*> rows;
  // Both rents are made before any frame runs, so they wait together and must still receive two
  // different objects.
  for (int i = 0; i < 2; ++i) gm().PopUIAsync<TestRow>(&parent, [&](TestRow* row) { rows.push_back(row); });
  host_.RunFrames(1);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_NE(rows[0], nullptr);
  ASSERT_NE(rows[1], nullptr);
  EXPECT_NE(rows[0], rows[1]);
  for (TestRow* row : rows) {
    EXPECT_EQ(row->GetIGame<IGameUI>(), static_cast<IGameUI*>(&gm()));
    EXPECT_FALSE(row->Disposed());
    EXPECT_EQ(row->gameObject().parent(), &parent.gameObject());
    EXPECT_EQ(row->transform().anchoredPosition, (platform::Vector2{0, 0}));
  }
  // Vector equality also compares order: rented views are listed in the order they were delivered.
  EXPECT_EQ(gm().AnyPoppedUiOn<TestRow>(), rows);
  // The key is no view name, so the answer comes from the rented views; it turns false below once
  // both rows are back.
  EXPECT_TRUE(gm().IsUIActive(std::string(TestRow::kTypeName)));

  platform::ObjectRef firstRef(&rows[0]->gameObject());
  gm().PushUI(rows[0]);
  EXPECT_EQ(gm().AnyPoppedUiOn<TestRow>(), std::vector<TestRow*>{rows[1]});
  // A second push of the same row must change nothing; a row pooled twice could be handed to two
  // renters at once.
  gm().PushUI(rows[0]);  // given back once only
  EXPECT_EQ(gm().AnyPoppedUiOn<TestRow>(), std::vector<TestRow*>{rows[1]});
  gm().PushUI(rows[1]);
  EXPECT_TRUE(gm().AnyPoppedUiOn<TestRow>().empty());
  EXPECT_FALSE(gm().IsUIActive(std::string(TestRow::kTypeName)));

  // Given back, a view waits hidden in its pool and is the next one handed out, set up again.
  host_.RunFrames(1);
  ASSERT_TRUE(firstRef);
  EXPECT_FALSE(firstRef->activeSelf());
  TestRow* again = nullptr;
  gm().PopUIAsync<TestRow>(&parent, [&](TestRow* row) { again = row; });
  // No frame is needed, because a waiting instance is delivered inside the call. Of the two rows
  // in the pool, the one given back first comes out first.
  EXPECT_EQ(again, rows[0]);
  EXPECT_EQ(again->gameObject().parent(), &parent.gameObject());
  EXPECT_TRUE(again->gameObject().activeSelf());
  EXPECT_EQ(gm().AnyPoppedUiOn<TestRow>(), std::vector<TestRow*>{rows[0]});
}

TEST_F(UIManagerTest, RentingWithoutATemplateDeliversNothing) {
  bool called = false;
  UI::Base* got = reinterpret_cast<UI::Base*>(1);
  // This overload takes the pool key explicitly instead of the one from TestRow, and no template
  // is registered under it.
  gm().PopUIAsync<TestRow>("UI_ContentsUnit_Missing", &gm().PageRectTransform(), [&](TestRow* row) {
    called = true;
    got = row;
  });
  host_.RunFrames(1);
  EXPECT_TRUE(called);
  EXPECT_EQ(got, nullptr);
  // A failed rent must leave no entry behind in the list of rented views.
  EXPECT_TRUE(gm().AnyPoppedUiOn<TestRow>().empty());
}

// ---- sprites -------------------------------------------------------------------------------

TEST_F(UIManagerTest, SpriteFromOneAtlasFallsBackToALooseSpriteAsset) {
  // Belongs to no atlas, so a lookup can find it only through the fallback to loose assets.
  AssetManager::Instance().AddEmbeddedSprite("photocard_frame_01");
  struct Case {
    int index;
    const char* name;
    const char* found;  // null: no sprite
    bool outOfRange;
  };
  // Indices 0 to 3 are valid. Index 4 logs the error but still tries the loose assets, so its
  // first row finds a sprite and its second does not. A valid index searches just its own atlas
  // before falling back, which is why userlevel_1 is found at 0 and not at 1.
  const Case cases[] = {
      {4, "photocard_frame_01", "photocard_frame_01", true},  // only four atlases
      {4, "photocard_missing", nullptr, true},
      {3, "photocard_spring_night", "photocard_spring_night", false},
      {3, "photocard_frame_01", "photocard_frame_01", false},  // not in PhotoCard, a loose asset
      {0, "userlevel_1", "userlevel_1", false},
      {1, "userlevel_1", nullptr, false},  // in Common, not in Rare, and no loose asset
      {2, "photocard_frame_01", "photocard_frame_01", false},
      {3, "", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.index << " " << c.name);
    // Each row's log check must see its own lookup only; the rows share one log.
    host_.log().Clear();
    auto sprite = gm().GetSprite(c.index, c.name);
    // Null is mapped to a word on both sides, so found and missing sprites compare alike. The left
    // side is a std::string, so contents are compared and not pointers.
    EXPECT_EQ(sprite ? sprite->name : "<none>", c.found ? c.found : "<none>");
    EXPECT_EQ(host_.log().ContainsError("GetSprite - out of range!!!:[" + std::to_string(c.index) + "]"), c.outOfRange);
  }
  EXPECT_EQ(gm().GetSprite("photocard_frame_01")->name, "photocard_frame_01");
  EXPECT_EQ(gm().GetSprite(""), nullptr);
}

TEST_F(UIManagerTest, AtlasesOfTheBinderFollowTheTemplatesOwn) {
  AssetManager::Instance().AddEmbeddedAtlas(
      std::make_shared<platform::SpriteAtlas>("Extra", std::vector<std::string>{"card_gold"}));
  // PhotoCard is index 3, so this asks for index 4, which is out of range in the test above. The
  // added atlas makes it valid.
  auto sprite = gm().GetSprite(static_cast<int>(UISettings::eIndex::PhotoCard) + 1, "card_gold");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "card_gold");
  EXPECT_FALSE(host_.log().Contains("out of range"));
  // The lookup by name alone must reach the added atlas too.
  EXPECT_NE(gm().GetSprite("card_gold"), nullptr);
}

}  // namespace

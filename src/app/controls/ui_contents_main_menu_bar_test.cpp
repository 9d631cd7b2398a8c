/*
 * Checks the header bar in a running scene: which elements a layout shows, which callback a tap
 * raises and which looks and labels the setters leave. The fixture fills the text table, builds
 * one bar under a canvas and offers Shown, which turns the active elements into a set of names,
 * and Tap, which goes through the scene. The tests read activeSelf, so an element's own switch is
 * judged apart from its parents. Several loop over case tables on a single bar, so state left by
 * one case reaches the next unless it is reset.
 */
#include "app/controls/ui_contents_main_menu_bar.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace UI {
namespace {

using eType = UI_Contents_MainMenuBar::eType;
using platform::GameObject;
using platform::TapResult;

class MainMenuBarTest : public ::testing::Test {
 protected:
  // The runtime owns the clock and clock_ is a plain pointer to it. clock_ must be declared before
  // runtime_: members are initialised in that order, and runtime_ is built from its value.
  MainMenuBarTest() : clock_(new platform::ManualClock), runtime_(std::unique_ptr<platform::Clock>(clock_)) {
    TxtMgr::SetTable({{"Topbar_Prev_Btn_1", "이전"},
                      {"Topbar_Next_Btn_1", "다음"},
                      {"Btn_Add_Story", "스토리 추가"},
                      {"Complete", "완료"}});
    canvas_ = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas_->transform().sizeDelta = {1080, 1920};
    canvas_->transform().anchoredPosition = {540, 960};
    bar_ = UI_Contents_MainMenuBar::BuildUnder(canvas_, "TopBar");
  }
  ~MainMenuBarTest() override { TxtMgr::Clear(); }

  // Every element the layouts switch, by the name of its flag.
  std::map<std::string, GameObject*> Elements() const {
    // Passes a missing component on as null, so Shown can report it by name instead of crashing.
    auto go = [](platform::Component* c) { return c ? &c->gameObject() : nullptr; };
    // The names cover the 22 layout bits plus the step header, which two bits share. The top strip
    // and the cheat button are left out because no bit switches them.
    return {
        {"logo", go(bar_->imgLeftLogo)},     {"search", go(bar_->btnSearch)},    {"store", go(bar_->btnStore)},
        {"menu", go(bar_->btnMenu)},         {"back", go(bar_->btnBack)},        {"title", go(bar_->txtTitle)},
        {"novel", bar_->objNovelTitle},      {"right", go(bar_->btnRightText)},  {"tmp", go(bar_->btnRegisterTmp)},
        {"add", go(bar_->btnAddNovel)},      {"info", go(bar_->btnInfo)},        {"bookmark", go(bar_->btnBookMark)},
        {"favorite", go(bar_->btnFavorite)}, {"prev", go(bar_->btnPrev)},        {"next", go(bar_->btnNext)},
        {"alarm", go(bar_->btnAlarm)},       {"complete", bar_->objComplete},    {"talk", bar_->objTalkAlarm},
        {"random", go(bar_->btnRandom)},     {"refresh", go(bar_->btnRefresh)},  {"settings", go(bar_->btnSettings)},
        {"close", go(bar_->btnClose)},       {"stepHeader", bar_->objStepHeader}};
  }
  std::set<std::string> Shown() const {
    std::set<std::string> shown;
    for (const auto& [name, go] : Elements()) {
      // An EXPECT lets the loop go on, so one run names every missing element; for that reason the
      // next line needs its own null check.
      EXPECT_NE(go, nullptr) << name;
      if (go && go->activeSelf()) shown.insert(name);
    }
    return shown;
  }
  TapResult Tap(platform::Component* c) { return runtime_.scene().Tap(&c->gameObject()); }

  platform::ManualClock* clock_;
  platform::Runtime runtime_;
  GameObject* canvas_ = nullptr;
  UI_Contents_MainMenuBar* bar_ = nullptr;
};

TEST_F(MainMenuBarTest, EachLayoutShowsExactlyItsElements) {
  using S = std::set<std::string>;
  struct Case {
    eType type;
    S shown;
  } cases[] = {
      {eType{}, S{}},
      {eType::Type_DefaultMain, S{"logo", "search", "store", "alarm", "settings"}},
      {eType::Type_Search, S{"back", "title"}},
      {eType::Type_Novel, S{"back", "title", "menu"}},
      {eType::Type_WriteNovel, S{"back", "title", "right"}},
      {eType::Type_Editor, S{"back", "right", "tmp"}},
      {eType::Type_RegistNovel, S{"back", "add"}},
      {eType::Type_Mission, S{"back", "info"}},
      {eType::Type_ReadNovel, S{"back", "novel", "bookmark"}},
      {eType::Type_ReadNovel_Other, S{"back", "novel", "bookmark", "menu"}},
      {eType::Type_MakeWorld, S{"back", "prev", "next", "stepHeader"}},
      {eType::Btn_Prev, S{"prev", "stepHeader"}},
      {eType::Btn_Next, S{"next", "stepHeader"}},
      {eType::Type_WorldViewCategory_DeleteMode, S{"title", "complete"}},
      {eType::Type_WorldCategoryAdd, S{"back", "title", "complete"}},
      {eType::Type_World_Talk_Alarm, S{"back", "title", "talk"}},
      {eType::Type_AIimageMaking, S{"back", "title", "random", "refresh"}},
      {eType::Btn_Close, S{"close"}},
      {eType::Btn_Favorite | eType::Btn_Back, S{"back", "favorite"}},
  };
  // From everything shown, so that each layout has to hide what it does not name.
  const eType everything = static_cast<eType>((1 << 22) - 1);
  // The mask sets bits 0 to 21, the highest being Btn_Close at 2097152. A bit added above it needs
  // a wider shift, or the size check in this loop fails once its element is listed.
  for (const Case& k : cases) {
    // The number is traced, since several layout names share one value, as those equal to 48 do.
    SCOPED_TRACE(static_cast<int>(k.type));
    bar_->SetType(everything);
    EXPECT_EQ(Shown().size(), Elements().size());
    bar_->SetType(k.type);
    EXPECT_EQ(Shown(), k.shown);
  }
}

TEST_F(MainMenuBarTest, LayoutsSetTheStepAndCompleteLooksButLeaveTheTalkAlarmLook) {
  bar_->SetType(eType::Type_MakeNovel);
  EXPECT_TRUE(bar_->objPrevOn->activeSelf());
  EXPECT_FALSE(bar_->objPrevOff->activeSelf());
  EXPECT_TRUE(bar_->objNextOn->activeSelf());
  // The layout has just set the on look; the page's own choice afterwards holds until the next
  // SetType.
  bar_->SetNextActive(false);
  EXPECT_FALSE(bar_->objNextOn->activeSelf());
  EXPECT_TRUE(bar_->objNextOff->activeSelf());
  bar_->SetType(eType::Type_EditWorld_Name);
  EXPECT_TRUE(bar_->objCompleteOn->activeSelf());
  EXPECT_FALSE(bar_->objPrevOn->activeSelf()) << "a layout without the bit sets the off look";
  EXPECT_TRUE(bar_->objPrevOff->activeSelf());

  bar_->SetTalkAlarmActive(true);
  // Hiding the talk alarm and showing it again must not touch its look, in contrast to the step
  // and complete buttons. Both looks are tried, so a fixed default could not pass.
  bar_->SetType(eType{});
  bar_->SetType(eType::Type_World_Talk_Alarm);
  EXPECT_TRUE(bar_->IsTalkAlarmOn());
  bar_->SetTalkAlarmActive(false);
  bar_->SetType(eType::Type_World_Talk_Alarm);
  EXPECT_FALSE(bar_->IsTalkAlarmOn());
}

TEST_F(MainMenuBarTest, OnlyTheReadNovelLayoutMovesTheBookmark) {
  const platform::Vector2 placed = bar_->btnBookMark->transform().anchoredPosition;
  // Type_ReadNovel_Other contains each bit of Type_ReadNovel plus the menu, so it shows that the
  // whole value is compared and not the bits.
  struct Case {
    eType type;
    bool moves;
  } cases[] = {
      {eType::Type_ReadNovel_Other, false},
      {eType::Btn_BookMark, false},
      {eType::Btn_BookMark | eType::Btn_Back, false},
      {eType::Type_ReadNovel, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.type));
    // The move outlasts a layout change, so each case starts again from the built position.
    bar_->btnBookMark->transform().anchoredPosition = placed;
    bar_->SetType(k.type);
    platform::Vector2 at = bar_->btnBookMark->transform().anchoredPosition;
    platform::Vector2 expected = k.moves ? platform::Vector2{1.5f, 0} : placed;
    EXPECT_FLOAT_EQ(at.x, expected.x);
    EXPECT_FLOAT_EQ(at.y, expected.y);
  }
}

// Each button in the table is tapped twice, first with no callback and then with one set. The
// second tap works only if the bar looks the callback up at the tap, as the subscriptions were
// made before. Callbacks of earlier cases stay set, so a button that raised one of those as well
// would add a name too many.
TEST_F(MainMenuBarTest, EveryButtonRaisesOnlyItsOwnCallback) {
  std::vector<std::string> raised;
  // name is copied into the inner lambda because the outer call has returned by the time it runs;
  // raised is shared by reference.
  auto note = [&](const char* name) { return [&raised, name] { raised.push_back(name); }; };
  struct Case {
    const char* name;
    eType type;
    platform::Button* button;
    std::function<void()>* callback;
  } cases[] = {
      {"back", eType::Btn_Back, bar_->btnBack, &bar_->onClickBack},
      {"register", eType::Btn_RightText, bar_->btnRightText, &bar_->onClickRegister},
      {"registerTmp", eType::Btn_Register_Tmp, bar_->btnRegisterTmp, &bar_->onClickRegisterTmp},
      {"addNovel", eType::Btn_AddNovel, bar_->btnAddNovel, &bar_->onClickAddNovel},
      {"info", eType::Btn_Info, bar_->btnInfo, &bar_->onClickInfo},
      {"search", eType::Btn_Search, bar_->btnSearch, &bar_->onClickSearch},
      {"store", eType::Btn_Store, bar_->btnStore, &bar_->onClickStore},
      {"prev", eType::Btn_Prev, bar_->btnPrev, &bar_->onClickPrev},
      {"next", eType::Btn_Next, bar_->btnNext, &bar_->onClickNext},
      {"alarm", eType::Btn_Alarm, bar_->btnAlarm, &bar_->onClickAlarm},
      {"complete", eType::Btn_Complete, bar_->btnComplete, &bar_->onClickComplete},
      {"talkAlarm", eType::Btn_TalkAlarm, bar_->btnTalkAlarm, &bar_->onClickTalkAlarm},
      {"random", eType::Btn_Random, bar_->btnRandom, &bar_->onClickRandom},
      {"refresh", eType::Btn_Refresh, bar_->btnRefresh, &bar_->onClickRefresh},
      {"settings", eType::Btn_Settings, bar_->btnSettings, &bar_->onClickSettings},
      {"close", eType::Btn_Close, bar_->btnClose, &bar_->onClickClose},
      {"menu", eType::Btn_Menu, bar_->btnMenu, &bar_->onClickMenu},
      {"top", eType{}, bar_->btnTop, &bar_->onClickTop},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Shows just this button, since several share a place and could cover one another. For the top
    // strip the layout is empty, so no switched element lies above it.
    bar_->SetType(k.type);
    raised.clear();
    EXPECT_EQ(Tap(k.button), TapResult::Clicked) << "an unset callback makes the tap do nothing";
    EXPECT_TRUE(raised.empty());
    *k.callback = note(k.name);
    EXPECT_EQ(Tap(k.button), TapResult::Clicked);
    EXPECT_EQ(raised, std::vector<std::string>{k.name});
  }
  // The hidden developer button only forwards its tap.
  bar_->btnCheat->gameObject().SetActive(true);
  bar_->onClickCheat = note("cheat");
  raised.clear();
  Tap(bar_->btnCheat);
  EXPECT_EQ(raised, std::vector<std::string>{"cheat"});
}

TEST_F(MainMenuBarTest, TogglesReportTheAskAndLeaveTheirLookToThePage) {
  bar_->SetType(eType::Type_ReadNovel);
  std::vector<bool> bookmark, favorite;
  Tap(bar_->btnBookMark);  // no callback yet
  bar_->onClickBookmark = [&](bool ask) { bookmark.push_back(ask); };
  bar_->SetBookMark(false);
  Tap(bar_->btnBookMark);
  EXPECT_TRUE(bar_->objBookMarkOff->activeSelf()) << "the tap leaves the off look until the page sets it";
  bar_->SetBookMark(true);
  EXPECT_TRUE(bar_->objBookMarkOn->activeSelf());
  EXPECT_FALSE(bar_->objBookMarkOff->activeSelf());
  Tap(bar_->btnBookMark);
  // Off look, then on look: the bookmark passes the state asked for, so true, then false.
  EXPECT_EQ(bookmark, (std::vector<bool>{true, false}));

  bar_->SetType(eType::Btn_Favorite);
  bar_->onClickInterest = [&](bool isSet) { favorite.push_back(isSet); };
  bar_->SetFavorite(false);
  Tap(bar_->btnFavorite);
  bar_->SetFavorite(true);
  Tap(bar_->btnFavorite);
  EXPECT_TRUE(bar_->objFavoriteOn->activeSelf());
  // The same order gives false, then true, because the favourite passes its present state.
  EXPECT_EQ(favorite, (std::vector<bool>{false, true}));
}

TEST_F(MainMenuBarTest, RightTextActiveTakesTapsOnlyWhenOnWhileItsMarkKeepsItTappable) {
  bar_->SetType(eType::Type_WriteNovel);
  int taps = 0;
  bar_->onClickRegister = [&] { ++taps; };
  // The order matters: the mark cases follow "active true" and inherit its tappable button, since
  // a mark does not change that. Straight after "active false" they would get no taps.
  struct Case {
    const char* name;
    std::function<void()> set;
    bool ready;
    bool tappable;
  } cases[] = {
      {"active false", [&] { bar_->SetActiveBtnRightText(false); }, false, false},
      {"active true", [&] { bar_->SetActiveBtnRightText(true); }, true, true},
      {"mark false", [&] { bar_->SetBtnRightTextMark(false); }, false, true},
      {"mark true", [&] { bar_->SetBtnRightTextMark(true); }, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    k.set();
    EXPECT_EQ(bar_->IsRegisterReady(), k.ready);
    EXPECT_EQ(bar_->objRightTextOn->activeSelf(), k.ready);
    EXPECT_EQ(bar_->objRightTextOff->activeSelf(), !k.ready);
    taps = 0;
    Tap(bar_->btnRightText);
    EXPECT_EQ(taps, k.tappable ? 1 : 0);
  }
  bar_->SetType(eType::Type_Editor);
  bar_->SetRegisterTmpMark(false);
  EXPECT_FALSE(bar_->IsRegisterTmpReady());
  bar_->SetRegisterTmpMark(true);
  EXPECT_TRUE(bar_->IsRegisterTmpReady());
  // This hides the whole button, where SetActiveBtnRightText(false) would have kept it visible in
  // its off look.
  bar_->ActiveBtnRightText(false);
  EXPECT_FALSE(bar_->btnRightText->gameObject().activeSelf());
}

TEST_F(MainMenuBarTest, CreationWritesTheFixedLabelsAndShowsTheTopStrip) {
  EXPECT_TRUE(bar_->btnTop->gameObject().activeSelf());
  EXPECT_EQ(&bar_->CachedRectTransform(), &bar_->transform());
  for (platform::Text* t : {bar_->txtPrevOn, bar_->txtPrevOff}) EXPECT_EQ(t->text, "이전");
  for (platform::Text* t : {bar_->txtNextOn, bar_->txtNextOff}) EXPECT_EQ(t->text, "다음");
  for (platform::Text* t : {bar_->txtCompleteOn, bar_->txtCompleteOff}) EXPECT_EQ(t->text, "완료");
  EXPECT_EQ(bar_->txtAddNovel->text, "스토리 추가");

  // The next label starts from the table but may be replaced; both looks must take the new text,
  // or it would change with the look.
  bar_->SetTextNextBtn("등록");
  bar_->SetTitle("제목").SetNovelTitle("소설", "1화").SetBtnRightText("저장").SetRegisterTmp("임시");
  for (platform::Text* t : {bar_->txtNextOn, bar_->txtNextOff}) EXPECT_EQ(t->text, "등록");
  EXPECT_EQ(bar_->txtTitle->text, "제목");
  EXPECT_EQ(bar_->txtNovelTitle->text, "소설");
  EXPECT_EQ(bar_->txtChapterTitle->text, "1화");
  for (platform::Text* t : {bar_->txtRightTextOn, bar_->txtRightTextOff}) EXPECT_EQ(t->text, "저장");
  for (platform::Text* t : {bar_->txtRegisterTmpOn, bar_->txtRegisterTmpOff}) EXPECT_EQ(t->text, "임시");
}

TEST_F(MainMenuBarTest, TheBellDotAndTheMenuButtonFollowTheirSwitches) {
  bar_->SetType(eType::Type_DefaultMain);
  // A new bar has no dot, and a layout that shows the alarm button does not bring it.
  EXPECT_FALSE(bar_->HasNewAlarm());
  bar_->OnNewNoticeMark(true);
  EXPECT_TRUE(bar_->HasNewAlarm());
  bar_->OnNewNoticeMark(false);
  EXPECT_FALSE(bar_->HasNewAlarm());
  bar_->SetType(eType::Type_Novel);
  // Called after SetType, which would otherwise set the menu button's visibility again.
  bar_->ActiveMenuButton(false);
  EXPECT_FALSE(bar_->btnMenu->gameObject().activeSelf());
  bar_->ActiveMenuButton(true);
  EXPECT_TRUE(bar_->btnMenu->gameObject().activeSelf());
}

}  // namespace
}  // namespace UI

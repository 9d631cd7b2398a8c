/*
 * Runs the character step inside a hosted app and checks what happens to the shared lists. The
 * fixture pushes a small step first and then the character step with a copy of its record, so each
 * test starts on a settled page with another holder of the same lists underneath. Tests either
 * change the working list and give the picker's answer themselves, or tap the real widgets. They
 * then compare the working, saved and shown titles, and several also check which requests were
 * sent.
 */
#include "writing/novels/wizard/character/state_make_novel_character.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"
#include "kit/writing/ui_contents_make_novel_head.h"
#include "kit/writing/ui_popup_character_title_link_edit.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"
#include "testing/writer_chapter.h"
#include "writing/novels/wizard/character/ui_page_make_novel_character.h"

// The wizard's character step over the loopback backend, as the sample writer: the choice kept in the wizard's
// shared lists through the picker's answers, removals, Previous and a second visit, and handed on to the next step.
namespace {

using GameState::StateMakeNovel_Character;
using Category = eWorldDetailCategory;

constexpr int32_t kWorld = 301;
constexpr const char* kWorldName = "별빛 우체국 세계";
constexpr const char* kTitle = "안개 속의 편지 ✉️";

// The step the character step is pushed from, as the genre step pushes it.
class StepBelow : public GameState::StateMakeNovelStep {
 public:
  EGameState GameState() const override { return EGameState::NewBookGenre; }
  // Takes the record but no page, which is enough for Enter to copy it from here.
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    TakeRecord();
    co_return;
  }
};

// Each call makes a new object, so two entries can share a detail key and still differ in pointer
// and title.
std::shared_ptr<StudioWorldBuildingData> Held(int32_t detailKey, const std::string& title, int32_t listKey = 3011) {
  return std::make_shared<StudioWorldBuildingData>(
      testhost::SampleEntry(detailKey, title, Category::Character, listKey));
}

// List order is kept, so comparing the result also checks the order of the entries.
std::vector<std::string> Titles(const UI::WorldEntryList& list) {
  std::vector<std::string> titles;
  for (const auto& record : list) titles.push_back(record->title);
  return titles;
}

class MakeNovelCharacterTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleWriter, Both(WithPreference("Tutorial", 1), [](testhost::TestHost::Options& o) {
           // The hook already set is kept and run before the new registration; assigning the new
           // one alone would lose whatever it registers.
           auto before = o.registerStates;
           o.registerStates = [before](StateRegistry& states) {
             if (before) before(states);
             states.Register<StepBelow>("StepBelow");
           };
         }));
    // The fixture keeps this pointer, so tests can look at the lists from outside the step on top.
    record_ = std::make_shared<MakeNovelStateParam>();
    record_->worldKey = kWorld;
    record_->worldName = kWorldName;
    record_->novelTitle = kTitle;
    gm().PushStateAsync("StepBelow", record_, nullptr);
    // StepBelow has to be current before Enter runs, because Enter reads the record from it.
    ASSERT_TRUE(WaitForState("StepBelow") && Settle());
    ASSERT_TRUE(Enter());
  }
  void TearDown() override { server().Stop(); }

  // The character step pushed from the step below with a copy of its record.
  bool Enter() {
    auto* below = Current<StepBelow>();
    if (!below || !below->Record()) return false;
    // The copy is a record of its own but points at the same two lists, which is what lets a
    // change made in one step show in another.
    auto copy = below->Record()->Copy();
    copy->senderState = below->weak_from_this();
    // Forgotten just before the push, so the request checks in the tests cover only what is sent
    // from this entry on.
    ForgetRequests();
    gm().PushStateAsync("StateMakeNovel_Character", copy, nullptr);
    // Cells arrive from the pool after the state itself is ready; without the last wait Shown
    // could return too few titles.
    return WaitForState("StateMakeNovel_Character") && Settle() && CellsSettled();
  }

  StateMakeNovel_Character* Step() { return Current<StateMakeNovel_Character>(); }
  UI::UI_Page_MakeNovel_Character* Page() { return Step() ? Step()->stateUI() : nullptr; }
  const std::shared_ptr<MakeNovelStateParam>& Record() { return Step()->Record(); }
  UI::WorldEntryList& Working() { return *Record()->characters; }
  UI::WorldEntryList& Saved() { return *Record()->originalCharacters; }
  bool CellsSettled() {
    // No page counts as settled, so the wait ends at once instead of running out.
    return RunUntil([&] { return !Page() || !Page()->HasPendingUnits(); }, "the cells from the pool");
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> titles;
    if (!Page()) return titles;
    // A cell without data shows up as "?", so it fails the comparison with a readable title
    // instead of a null dereference.
    for (auto* unit : Page()->units) titles.push_back(unit->Data() ? unit->Data()->title : std::string("?"));
    return titles;
  }
  // The picker's answer after the writer changed the working list in it.
  void Answer(bool confirmed) {
    Step()->OnCompletePicker(confirmed);
    ASSERT_TRUE(CellsSettled());
  }
  // 레아 and 미로 chosen and confirmed.
  void ChooseTwo() {
    // Assigning through the reference replaces the contents and keeps the list object, so the
    // sharing between steps survives. Answer(true) then carries the two entries to the saved list
    // and the cells.
    Working() = {Held(90001, "은빛 기사 레아"), Held(90002, "서점 주인 미로")};
    Answer(true);
    ASSERT_EQ(Shown(), (std::vector<std::string>{"은빛 기사 레아", "서점 주인 미로"}));
  }

  std::shared_ptr<MakeNovelStateParam> record_;
};

TEST_F(MakeNovelCharacterTest, OpensWithTheHeaderAtItsStepAndNoCells) {
  ASSERT_TRUE(Page());
  EXPECT_EQ(Page()->header->txtWorld->text, kWorldName);
  EXPECT_EQ(Page()->header->txtNovel->text, kTitle);
  ASSERT_EQ(Page()->header->curObjSteps.size(), static_cast<size_t>(eMakeNovelSteps::Max));
  // The marks are cumulative: those up to and including the character step are on, the later ones
  // off.
  for (size_t i = 0; i < Page()->header->curObjSteps.size(); ++i)
    EXPECT_EQ(Page()->header->curObjSteps[i]->activeSelf(), i <= static_cast<size_t>(eMakeNovelSteps::Character));
  EXPECT_EQ(Page()->txtContentTitle->text, TxtMgr::Get("Make_Story_Guide_1"));
  EXPECT_EQ(Page()->txtCharacter->text, TxtMgr::Get("Title_Get_Category"));
  EXPECT_TRUE(Page()->uiTopBar->objPrevOn->activeSelf());
  EXPECT_TRUE(Page()->uiTopBar->objNextOn->activeSelf());
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(Working().empty());
  EXPECT_TRUE(PathsInOrder().empty()) << "the step sends nothing";
}

TEST_F(MakeNovelCharacterTest, AWorldKnownOnlyByItsKeyTakesItsListedName) {
  gm().PopStateAsync(std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
  ASSERT_TRUE(WaitForState("StepBelow") && Settle());
  WorldViewStructure listed;
  listed.world_key = kWorld;
  listed.title = kWorldName;
  Current<StepBelow>()->Record()->SetWorldList({listed});
  // The name is emptied while the key stays 301, so OnLoad has to find the title in the world
  // list. This must happen before Enter, which copies the record.
  Current<StepBelow>()->Record()->worldName.clear();
  ASSERT_TRUE(Enter());
  EXPECT_EQ(Page()->header->txtWorld->text, kWorldName);
}

TEST_F(MakeNovelCharacterTest, ThePickersAnswers) {
  struct Case {
    const char* name;
    bool confirmed;
    // Gets the working list as it stands and returns the one to put in its place.
    std::vector<std::shared_ptr<StudioWorldBuildingData>> (*change)(const UI::WorldEntryList&);
    std::vector<std::string> working, saved, shown;
    // Judged by whether cells were rented, because equal titles alone can't tell a rebuild from
    // cells left alone.
    bool rebuilt;
  };
  const Case cases[] = {
      {"the same entries in the same order change nothing",
       true,
       [](const UI::WorldEntryList& now) {
         // Same key 90001 under another title. The comparison takes it as unchanged, so the copy's
         // title stays in working while saved and the cells keep the old one.
         return UI::WorldEntryList{Held(90001, "레아 사본"), now[1]};
       },
       {"레아 사본", "서점 주인 미로"},
       {"은빛 기사 레아", "서점 주인 미로"},
       {"은빛 기사 레아", "서점 주인 미로"},
       false},
      {"another order rebuilds and replaces",
       true,
       [](const UI::WorldEntryList& now) {
         // The same two entries swapped, 90002 before 90001, count as a different choice.
         return UI::WorldEntryList{now[1], now[0]};
       },
       {"서점 주인 미로", "은빛 기사 레아"},
       {"서점 주인 미로", "은빛 기사 레아"},
       {"서점 주인 미로", "은빛 기사 레아"},
       true},
      {"closing after ticking restores the choice",
       false,
       [](const UI::WorldEntryList& now) {
         // The second entry gives way to 90031, but the answer is false, so working is copied back
         // from saved and no cell is rented.
         return UI::WorldEntryList{now[0], Held(90031, "하늘 고래 누리 🐋", 3013)};
       },
       {"은빛 기사 레아", "서점 주인 미로"},
       {"은빛 기사 레아", "서점 주인 미로"},
       {"은빛 기사 레아", "서점 주인 미로"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Done before the counter is installed, so the cells rented for this setup aren't counted.
    ChooseTwo();
    int rents = 0;
    // Counts and then rents a real cell. The lambda refers to a local of this loop pass, so it has
    // to be taken off the page before the pass ends.
    Page()->rentUnit = [this, &rents](platform::RectTransform* parent) {
      ++rents;
      return gm().PopUIAsync<UI::UI_Page_NovelCharacterCells::Unit>(parent);
    };
    Working() = c.change(Working());
    // No picker was opened here, so the flag is set by hand; otherwise the later check that the
    // answer cleared it would prove nothing.
    Step()->isPopupClicked = true;
    Answer(c.confirmed);
    EXPECT_EQ(Titles(Working()), c.working);
    EXPECT_EQ(Titles(Saved()), c.saved);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(rents > 0, c.rebuilt);
    EXPECT_FALSE(Step()->isPopupClicked);
    // Both records carry sort 1 even after the swap, so the order rests on their place in the
    // list.
    for (const auto& record : Saved()) EXPECT_EQ(record->sort, 1);
    Page()->rentUnit = nullptr;
    // Both lists are emptied for the next case. If saved kept the same two entries, ChooseTwo
    // would find no difference and build no cells.
    Working().clear();
    Saved().clear();
    Page()->RemoveUnits();
  }
  EXPECT_TRUE(PathsInOrder().empty());
}

TEST_F(MakeNovelCharacterTest, RemovingACellDropsItFromBothListsOfEveryStep) {
  ChooseTwo();
  Page()->units.front()->BtnRemove()->OnPointerClick();
  host().RunFrames(2);
  EXPECT_EQ(Shown(), std::vector<std::string>{"서점 주인 미로"});
  EXPECT_EQ(Titles(Working()), std::vector<std::string>{"서점 주인 미로"});
  EXPECT_EQ(Titles(Saved()), std::vector<std::string>{"서점 주인 미로"});
  // record_ is not the record the step on top works with, so this passes only because the removal
  // changed the shared list in place.
  EXPECT_EQ(Titles(*record_->originalCharacters), std::vector<std::string>{"서점 주인 미로"}) << "the step below's";
  EXPECT_TRUE(PathsInOrder().empty());
}

TEST_F(MakeNovelCharacterTest, PreviousAndASecondVisitKeepTheChoice) {
  ChooseTwo();
  Page()->uiTopBar->onClickPrev();
  ASSERT_TRUE(WaitForState("StepBelow") && Settle());
  // The page is gone after going back, so the cells of the second visit have to be built anew from
  // the saved list.
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Page_MakeNovel_Character>(), nullptr);
  EXPECT_EQ(Titles(*Current<StepBelow>()->Record()->originalCharacters),
            (std::vector<std::string>{"은빛 기사 레아", "서점 주인 미로"}));
  ASSERT_TRUE(Enter());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"은빛 기사 레아", "서점 주인 미로"}));
  EXPECT_EQ(Titles(Working()), (std::vector<std::string>{"은빛 기사 레아", "서점 주인 미로"}));
  // Still one choice: removing on the second visit is seen below too.
  Page()->units.back()->BtnRemove()->OnPointerClick();
  host().RunFrames(2);
  // The last cell was 90002, so 90001 remains, seen here through the first record although the
  // removal was made on a later copy.
  EXPECT_EQ(Titles(*record_->characters), std::vector<std::string>{"은빛 기사 레아"});
}

TEST_F(MakeNovelCharacterTest, NextHandsTheSameListsToTheIntroductionStep) {
  struct Case {
    const char* name;
    bool choose;
    std::vector<std::string> linked;
  };
  // The order of the cases matters: both run on one fixture, and a choice made first would leave
  // the lists filled for the case that expects them empty.
  for (const Case& c : {Case{"without opening the picker nothing is linked", false, {}},
                        Case{"a choice goes on", true, {"은빛 기사 레아", "서점 주인 미로"}}}) {
    SCOPED_TRACE(c.name);
    if (c.choose) ChooseTwo();
    UI::UI_Contents_MainMenuBar* bar = Page()->uiTopBar;
    bar->onClickNext();
    // A second press before the next step has arrived must not push another one; the check on the
    // state stack below relies on this.
    bar->onClickNext();
    ASSERT_TRUE(WaitForState("StateMakeNovel_Introduce") && Settle());
    auto* next = gm().CurrentState();
    auto handed = std::dynamic_pointer_cast<MakeNovelStateParam>(next->StateParam);
    ASSERT_TRUE(handed);
    // Compares pointers, not contents: equal lists in two objects would fail.
    EXPECT_EQ(handed->characters, record_->characters) << "one list for every step";
    EXPECT_EQ(handed->originalCharacters, record_->originalCharacters);
    EXPECT_EQ(Titles(*handed->characters), c.linked);
    EXPECT_EQ(handed->novelTitle, kTitle);
    // Had the step been pushed twice, an introduction step would stand here instead.
    EXPECT_EQ(gm().GetAllStates(false).front()->GameState(), EGameState::NewBookCharacter) << "pushed once";
    gm().PopStateAsync(std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
    ASSERT_TRUE(WaitForState("StateMakeNovel_Character") && Settle());
  }
}

TEST_F(MakeNovelCharacterTest, TheButtonOpensOnePickerOnTheWorkingList) {
  ChooseTwo();
  Page()->btnCharacter->OnPointerClick();
  // Stopped by isPopupClicked, which the first tap set; the single list request checked below is
  // the evidence.
  Page()->btnCharacter->OnPointerClick();
  ASSERT_TRUE(
      RunUntil([&] { return gm().GetUILoaded<UI::UI_Popup_Character_TitleLink_Edit>() != nullptr; }, "the picker"));
  ASSERT_TRUE(WaitForQuietWire("the picker's lists"));
  const auto items = RequestsTo("/api/studio/plot/worlditemlist");
  ASSERT_EQ(items.size(), 1u) << "a second tap opens nothing";
  EXPECT_EQ(items[0].Field("world_key"), std::to_string(kWorld));
  EXPECT_EQ(items[0].Field("list_catalog_key"), "2,0");
  auto* picker = gm().GetUILoaded<UI::UI_Popup_Character_TitleLink_Edit>();
  EXPECT_EQ(picker->selected, Record()->characters) << "the picker edits the working list itself";
  // Stands in for a tick in the open picker: working now has three entries and saved still two.
  // Closing counts as not confirmed, so the third is dropped.
  Working().push_back(Held(90033, "달토끼 토리", 3013));
  picker->uiTop->onClose();
  ASSERT_TRUE(RunUntil([&] { return !Step()->isPopupClicked; }, "the picker's close"));
  // Leaves time for a late change or request to show before the final checks.
  AdvanceSeconds(1);
  EXPECT_EQ(Titles(Working()), (std::vector<std::string>{"은빛 기사 레아", "서점 주인 미로"}));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"은빛 기사 레아", "서점 주인 미로"}));
  EXPECT_TRUE(RequestsTo("/api/studio/plot/bookinsert").empty());
}

// The driver's walk: the picker opened by its button, the world's first character ticked and confirmed, Next.
TEST_F(MakeNovelCharacterTest, TheWalkByTapsChoosesACharacterAndGoesOn) {
  const std::string page = "UICanvas/PagePanel/UI_Page_MakeNovel_Character/";
  const std::string step =
      "UICanvas/PopupPanel/UI_Popup_Character_TitleLink_Edit/Steps/UI_Contents_Character_TitleLink_Step_0/";
  ASSERT_TRUE(Tap(page + "BtnCharacter"));
  ASSERT_TRUE(WaitForQuietWire("the picker's lists"));
  const std::string firstEntry = step +
                                 "Body/ScrlRoot/Content/UI_ContentsUnit_World_CategoryList_V2_1/Scroll/Content/"
                                 "UI_ContentsUnit_World_CategoryDetail_Simple_V2/BtnDetail";
  // Tapped once the row has come and the picker, sliding in over its cover, takes taps.
  ASSERT_TRUE(RunUntil(
      [&] {
        // The row may not exist yet, or may not take the tap; both give false and the wait tries
        // again. It ends at the first tap that lands, so the row is clicked once.
        platform::GameObject* node = host().Find(firstEntry);
        return node && host().Tap(node) == platform::TapResult::Clicked;
      },
      "the picker's first row, tapped"));
  host().RunFrames(1);
  ASSERT_TRUE(Tap(step + "GoNextOnlyChoice/BtnNextOnly"));
  // OnCompletePicker clears the flag last, after the rebuild has begun, so waiting for the cells
  // makes sense only once the flag is down.
  ASSERT_TRUE(RunUntil([&] { return !Step()->isPopupClicked; }, "the picker's end") && CellsSettled());
  EXPECT_EQ(Shown(), std::vector<std::string>{"은빛 기사 레아"});
  EXPECT_EQ(Titles(*record_->characters), std::vector<std::string>{"은빛 기사 레아"});
  EXPECT_TRUE(RequestsTo("/api/studio/plot/bookinsert").empty()) << "nothing is linked before the novel exists";
  ASSERT_TRUE(Tap(page + "UiTopBar/BtnNext"));
  EXPECT_TRUE(WaitForState("StateMakeNovel_Introduce"));
}

}  // namespace

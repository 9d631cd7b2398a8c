/*
 * Exercises the shared unit behaviour through a subclass that adds nothing, built on a real frame
 * under the UI canvas. The tests bind small hand-made records, edit them through the unit and read
 * the result from the record, the baseline or the moving element, advancing the host's time for
 * animations. Two later tests reach further: one builds the templates of several kinds to compare
 * their validity, the other opens editor pages to see which one hosts a unit.
 */
#include "world/sheets/edit/units/ui_contents_unit_edit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween/tween_anchored_position.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"
#include "world/sheets/edit/units/edit_unit_frame.h"
#include "world/sheets/edit/units/ui_contents_unit_character_name_edit.h"

namespace {

using UI::UI_ContentsUnit_Edit;

// A unit of no kind: the base's behaviour alone.
class PlainUnit : public UI_ContentsUnit_Edit {};

// Makes a record with fixed types, 1 and 8, which the binding test expects to find copied into the
// unit. An empty list gives a record without pairs.
std::shared_ptr<WorldCharacterComponent> Record(std::vector<std::pair<std::string, std::string>> pairs) {
  auto r = std::make_shared<WorldCharacterComponent>();
  r->type = 1;
  r->component_type = 8;
  r->title = "Component_Title_Text";
  for (auto& [k, v] : pairs) {
    WorldCharacterComponentContent c;
    c.key = k;
    c.value = v;
    r->contentList.push_back(c);
  }
  return r;
}

class EditUnitTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    root_ = platform::GameObject::Create("Unit", gm().UICanvas());
    unit_ = root_->AddComponent<PlainUnit>();
    // The frame supplies the moving element, the canvas group and the background that the tests
    // below use without null checks, so it has to be built before any of them runs.
    UI::EditUnitFrame::Build(*root_, *unit_, {1000, 300});
    unit_->InitAfterCreation(&gm());
    host().RunFrames(1);
  }
  platform::GameObject* root_ = nullptr;
  PlainUnit* unit_ = nullptr;
};

TEST_F(EditUnitTest, BindingCopiesTheRecordsTypesAndTakesItsContentsAsTheBaseline) {
  auto r = Record({{"content", "붉은 달의 전설"}});
  unit_->SetOrder(3);
  unit_->Set(r, 3, "");
  EXPECT_EQ(unit_->Order(), 3);
  // The same pointer is expected, not an equal record, because edits have to reach the record's
  // other holders.
  EXPECT_EQ(unit_->Data(), r);
  EXPECT_EQ(unit_->CharacterRootType(), 1);
  EXPECT_EQ(unit_->CharacterComponentType(), 8);
  EXPECT_EQ(unit_->Category(), 3);
  ASSERT_EQ(unit_->PureDatas().size(), 1u);
  EXPECT_EQ(unit_->PureDatas()[0].value, "붉은 달의 전설");
  EXPECT_FALSE(unit_->HasDifference());
  EXPECT_FALSE(unit_->IsValid()) << "the base never sets its validity";
  EXPECT_TRUE(unit_->Title().empty());
  EXPECT_TRUE(unit_->IsDataExisted());

  // A record without contents still binds, with an empty list.
  unit_->Set(std::make_shared<WorldCharacterComponent>(), 2, "");
  EXPECT_TRUE(unit_->Data()->contentList.empty());
  // The base goes by the number of pairs alone, so an empty list means no data.
  EXPECT_FALSE(unit_->IsDataExisted());
}

TEST_F(EditUnitTest, AddValueSetsInPlaceBelowTheEndAndAppendsPastIt) {
  struct Case {
    size_t idx;
    const char* key;
    const char* value;
    std::vector<std::pair<std::string, std::string>> after;
  };
  const Case cases[] = {
      {0, "age", "열일곱", {{"age", "열일곱"}}},
      {5, "height", "170", {{"age", "열일곱"}, {"height", "170"}}},
      {1, "height", "😀 171", {{"age", "열일곱"}, {"height", "😀 171"}}},
      {2, "extra", "", {{"age", "열일곱"}, {"height", "😀 171"}, {"extra", ""}}},
  };
  // Bound once, outside the loop: each case works on the list the previous one left. From one
  // pair, idx 5 appends at index 1, idx 1 then overwrites that pair, and idx 2, equal to the size
  // by then, appends again.
  unit_->Set(Record({{"age", ""}}), 2, "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idx);
    unit_->AddValue(c.idx, c.key, c.value);
    ASSERT_EQ(unit_->Data()->contentList.size(), c.after.size());
    for (size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_EQ(unit_->GetKey(i), c.after[i].first);
      EXPECT_EQ(unit_->GetValue(i), c.after[i].second);
    }
    // Reads the first index past the end and one far beyond it; both must give the empty string,
    // not an element outside the list.
    EXPECT_EQ(unit_->GetKey(c.after.size()), "");
    EXPECT_EQ(unit_->GetValue(99), "");
  }
}

TEST_F(EditUnitTest, DifferencesArePairByPairAgainstTheBaselineUntilTheNextSynchronisation) {
  struct Case {
    const char* what;
    std::function<void(UI_ContentsUnit_Edit&)> edit;
    bool differs;
  };
  // The comparison looks at contents, not at whether an edit took place, so a value that was
  // changed and set back is no difference. Keys count as much as values and are case-sensitive:
  // "Name" differs from "name".
  const Case cases[] = {
      {"nothing", [](UI_ContentsUnit_Edit&) {}, false},
      {"a value", [](UI_ContentsUnit_Edit& u) { u.AddValue(0, "name", "리안"); }, true},
      {"a key only", [](UI_ContentsUnit_Edit& u) { u.AddValue(0, "Name", "아린"); }, true},
      {"a value typed and set back",
       [](UI_ContentsUnit_Edit& u) {
         u.AddValue(0, "name", "아린!");
         u.AddValue(0, "name", "아린");
       },
       false},
      {"a pair more", [](UI_ContentsUnit_Edit& u) { u.AddValue(1, "x", ""); }, true},
      {"a pair less", [](UI_ContentsUnit_Edit& u) { u.Data()->contentList.clear(); }, true},
      {"forced", [](UI_ContentsUnit_Edit& u) { u.Data()->isForceUpdate = true; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new record for each case keeps an edit or a forced flag from leaking into the next one.
    unit_->Set(Record({{"name", "아린"}}), 2, "");
    c.edit(*unit_);
    EXPECT_EQ(unit_->HasDifference(), c.differs);
    // Synchronising copies the pairs but leaves isForceUpdate set, so a forced record would still
    // differ afterwards; the last check cannot hold for it.
    if (unit_->Data()->isForceUpdate) continue;
    unit_->SynchronizeData();
    EXPECT_FALSE(unit_->HasDifference()) << "a successful save takes the contents as the baseline";
  }
}

TEST_F(EditUnitTest, TheSettleAnimationBouncesToRestOnceAndReportsItsEnd) {
  unit_->Set(Record({}), 2, "");
  platform::RectTransform* move = unit_->editElmnt.rtMove;
  ASSERT_NE(move, nullptr);
  // Displaced by 200 from rest, so the glide has a distance to cover.
  move->anchoredPosition = {0, 200};
  int ends = 0;
  unit_->MoveDown([&] { ++ends; });
  EXPECT_TRUE(unit_->editElmnt.isMovingDown);
  EXPECT_FALSE(unit_->editElmnt.isMovingUp);
  ASSERT_NE(unit_->Tween(), nullptr);
  // Its callback would add 100, so the final count of exactly 1 shows both that this call was
  // dropped and that the first one ended once.
  unit_->MoveDown([&] { ends += 100; });  // the same direction again: nothing new starts
  AdvanceSeconds(0.3);
  const float early = move->anchoredPosition.y;
  EXPECT_LT(early, 200.f);
  EXPECT_GT(early, 0.f);
  // Brings the total to 1.1 seconds, past the one-second animation.
  AdvanceSeconds(0.8);
  EXPECT_EQ(move->anchoredPosition, (platform::Vector2{0, 0}));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(unit_->editElmnt.isMovingDown);
  // OnSettled forgets the tween, which is how callers see that nothing is running.
  EXPECT_EQ(unit_->Tween(), nullptr);
}

TEST_F(EditUnitTest, TheSettleEasingOvershootsNoEndAndBouncesBeforeResting) {
  // Out-bounce: the content reaches rest early and bounces back up three times, never beyond where it started.
  unit_->Set(Record({}), 2, "");
  platform::RectTransform* move = unit_->editElmnt.rtMove;
  move->anchoredPosition = {0, -100};
  // An empty callback is allowed; OnSettled tests it before calling.
  unit_->MoveUp(nullptr);
  std::vector<float> ys;
  // Twenty samples 0.05 seconds apart cover the full second of the animation.
  for (int i = 0; i < 20; ++i) {
    AdvanceSeconds(0.05);
    ys.push_back(move->anchoredPosition.y);
  }
  int bounces = 0;
  // Counts samples higher than both neighbours. The content starts below rest, so such a peak is a
  // touch of the rest position between two dips. The first and last samples lack a neighbour and
  // are left out, and writing i + 1 < size avoids an unsigned underflow on an empty list.
  for (size_t i = 1; i + 1 < ys.size(); ++i)
    if (ys[i] > ys[i - 1] && ys[i] > ys[i + 1]) ++bounces;
  for (float y : ys) {
    // The small tolerance allows for float rounding at rest; anything more would be an overshoot.
    EXPECT_LE(y, 0.001f);
    EXPECT_GE(y, -100.f);
  }
  // Asks for two peaks where the curve has three, because sampling in steps can miss a short one.
  EXPECT_GE(bounces, 2) << "a bounce eases back toward the start before resting";
  EXPECT_NEAR(ys.back(), 0.f, 1e-3f);
}

TEST_F(EditUnitTest, MovingUpDuringAMoveDownStopsItAndAnimatesFromWhereItIs) {
  unit_->Set(Record({}), 2, "");
  platform::RectTransform* move = unit_->editElmnt.rtMove;
  move->anchoredPosition = {0, 300};
  int downEnds = 0, upEnds = 0;
  unit_->MoveDown([&] { ++downEnds; });
  AdvanceSeconds(0.2);
  // Taken partway through the downward glide; the new animation must start from exactly this
  // point.
  const platform::Vector2 at = move->anchoredPosition;
  unit_->MoveUp([&] { ++upEnds; });
  EXPECT_FALSE(unit_->editElmnt.isMovingDown);
  EXPECT_TRUE(unit_->editElmnt.isMovingUp);
  EXPECT_EQ(unit_->Tween()->from, at);
  // Runs past the end of both animations, so a late report from the stopped one would show up too.
  AdvanceSeconds(1.1);
  EXPECT_EQ(downEnds, 0) << "a stopped animation reports no end";
  EXPECT_EQ(upEnds, 1);
  EXPECT_EQ(move->anchoredPosition, (platform::Vector2{0, 0}));

  // Unbinding stops a running animation without its end.
  move->anchoredPosition = {0, 50};
  unit_->MoveDown([&] { ++downEnds; });
  // Dispose reaches KillTween through Unset. Time is then advanced beyond the animation's length
  // to show that its end was cancelled and not merely delayed.
  unit_->Dispose();
  AdvanceSeconds(1.1);
  EXPECT_EQ(downEnds, 0);
  EXPECT_FALSE(unit_->editElmnt.isMovingDown);
}

TEST_F(EditUnitTest, AlphaReachesTheContentAndTheBackgroundKeepingItsColour) {
  // Three different channel values, so a change to the wrong channel cannot go unnoticed.
  unit_->imgBckg->color = {0.2f, 0.4f, 0.6f, 1};
  unit_->SetAlpha(0.5f);
  EXPECT_EQ(unit_->editElmnt.canvasGroup->alpha, 0.5f);
  EXPECT_EQ(unit_->imgBckg->color, (platform::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  unit_->SetAlpha(1);
  EXPECT_EQ(unit_->imgBckg->color.a, 1.f);
}

// Key 0 is the special one: CategoryName returns the title it is given, while CategoryText looks
// up the table entry. For key 3 the title passed in is ignored. Keys 11 and -1 have no name and
// give an empty string, not a lookup of a bare "Category_".
TEST_F(EditUnitTest, CategoryNamesComeFromTheTextTableExceptTheCustomTitle) {
  EXPECT_EQ(UI_ContentsUnit_Edit::CategoryName(3, "무시"), TxtMgr::Get("Category_Place"));
  EXPECT_EQ(UI_ContentsUnit_Edit::CategoryName(1, ""), TxtMgr::Get("Category_Concept"));
  EXPECT_EQ(UI_ContentsUnit_Edit::CategoryName(0, "나의 분류"), "나의 분류");
  EXPECT_EQ(UI_ContentsUnit_Edit::CategoryText(0), TxtMgr::Get("Category_Custom"));
  EXPECT_EQ(UI_ContentsUnit_Edit::CategoryText(10), TxtMgr::Get("Category_Monster"));
  EXPECT_EQ(UI_ContentsUnit_Edit::CategoryText(11), "") << "an unknown key names nothing";
  EXPECT_EQ(UI_ContentsUnit_Edit::CategoryText(-1), "");
}

}  // namespace

#include "world/sheets/edit/units/ui_contents_unit_character_agen_height_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_image_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_mbti_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_slider_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_text_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_title_text_a_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_word_edit.h"

namespace {

// Only the name and the introduction define validity: a necessary unit of another kind reads as invalid.
TEST_F(EditUnitTest, ValidityIsTheNameAndIntroductionKindsOwnAndNoOtherKinds) {
  using Build = std::unique_ptr<platform::GameObject> (*)();
  struct Case {
    const char* kind;
    Build build;
    int type;
    std::vector<std::pair<std::string, std::string>> filled;
    bool necessary;
    bool validFilled;
  };
  const Case cases[] = {
      {"name", UI::UI_ContentsUnit_Character_Name_Edit::BuildTemplate, 2, {{"name", "아린"}}, true, true},
      {"word", UI::UI_ContentsUnit_Character_Word_Edit::BuildTemplate, 4, {{"intro", "별을 쫓는 자"}}, true, true},
      {"age",
       UI::UI_ContentsUnit_Character_AgenHeight_Edit::BuildTemplate,
       3,
       {{"age", "17"}, {"height", "160"}},
       false,
       false},
      {"mbti",
       UI::UI_ContentsUnit_Character_Mbti_Edit::BuildTemplate,
       5,
       {{"EI", "e"}, {"SN", "s"}, {"TF", "t"}, {"JP", "j"}},
       false,
       false},
      {"text", UI::UI_ContentsUnit_Character_Text_Edit::BuildTemplate, 8, {{"content", "글"}}, false, false},
      {"label",
       UI::UI_ContentsUnit_Character_TitleTextA_Edit::BuildTemplate,
       9,
       {{"content", "글"}, {"title", "t"}},
       false,
       false},
      {"slider",
       UI::UI_ContentsUnit_Character_Slider_Edit::BuildTemplate,
       11,
       {{"title", "힘"}, {"value", "7"}},
       false,
       false},
      {"picture",
       UI::UI_ContentsUnit_Character_Image_Edit::BuildTemplate,
       1,
       {{"mediaType", "1"}, {"s3", "a.png"}},
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::unique_ptr<platform::GameObject> tree = c.build();
    // Adopting moves the tree from the unique pointer to the canvas, and the unit is then found by
    // its base class whatever its kind.
    auto* unit = gm().UICanvas()->Adopt(std::move(tree))->GetComponent<UI_ContentsUnit_Edit>();
    ASSERT_NE(unit, nullptr);
    unit->InitAfterCreation(&gm());
    EXPECT_EQ(unit->IsNecessary(), c.necessary);
    unit->Set(Record({}), 2, "");
    unit->Data()->component_type = c.type;
    EXPECT_FALSE(unit->IsValid()) << "empty";
    unit->Set(Record(c.filled), 2, "");
    EXPECT_EQ(unit->IsValid(), c.validFilled) << "filled";
    // Showing the contents in a kind's inputs must not write altered values back to the record, or
    // a unit nobody touched would ask to be saved.
    EXPECT_FALSE(unit->HasDifference());
    unit->Dispose();
    // The object is taken down after each case, so the units of different kinds do not pile up
    // under the canvas.
    platform::GameObject::Destroy(&unit->gameObject());
  }
}

}  // namespace

#include "world/sheets/edit/sheet/ui_page_world_building_edit.h"
#include "world/sheets/edit/sheet/ui_page_world_category_edit_v2.h"

namespace {

TEST_F(EditUnitTest, AUnitIsHostedByTheOpenEditorPageOfItsSheetsCategory) {
  unit_->Set(Record({}), 2, "");
  EXPECT_EQ(unit_->UiEdit(), nullptr) << "no editor page is open, and a unit opens none";
  // Confirms that binding only looked for the page and did not create one.
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Page_WorldCategory_Edit_V2>(), nullptr);

  auto* character = gm().GetUI<UI::UI_Page_WorldCategory_Edit_V2>();
  auto* building = gm().GetUI<UI::UI_Page_WorldBuilding_Edit>();
  ASSERT_NE(character, nullptr);
  ASSERT_NE(building, nullptr);
  struct Case {
    int category;
    UI::UI_Page_WorldCategory_Edit_V2* page;
  };
  // Rebinding the same unit has to choose the host anew each time. Only key 2 goes to the
  // character page; the custom key 0 goes to the building page like key 3. The character page
  // comes last because it is the one destroyed next.
  for (const Case& c : {Case{2, character}, Case{3, building}, Case{0, building}, Case{2, character}}) {
    SCOPED_TRACE(c.category);
    unit_->Set(Record({}), c.category, "");
    EXPECT_EQ(unit_->UiEdit(), c.page);
  }
  gm().DestroyUI<UI::UI_Page_WorldCategory_Edit_V2>();
  host().RunFrames(1);
  // The unit is not bound again here: its stored pointer still holds the old address, and only the
  // object reference tells UiEdit() to answer null.
  EXPECT_EQ(unit_->UiEdit(), nullptr) << "a page that went is not reached";
}

}  // namespace

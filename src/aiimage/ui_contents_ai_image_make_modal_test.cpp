/*
 * Runs the weight sheet in a real scene on a clock the tests move by hand. A test makes options
 * with Unit, opens the sheet on one with Show, and then reads the option's row and tag, the
 * sheet's labels and the remaining points. The sheet and the tests share one budget property,
 * bound by Init in the fixture, so a change on either side shows on the other. Frames lets a slide
 * run out, which matters because the sheet goes inactive only at the end of its closing slide.
 */
#include "aiimage/ui_contents_ai_image_make_modal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"

namespace UI {
namespace {

using platform::GameObject;
using Sheet = UI_Contents_AIimage_Make_Modal;

class MakeModalTest : public ::testing::Test {
 public:
  // The runtime owns the clock and clock_ only borrows it. Members are initialised in declaration
  // order, so clock_ has to stay declared before runtime_ for the pointer to be set when it is
  // wrapped here.
  MakeModalTest() : clock_(new platform::ManualClock), runtime_(std::unique_ptr<platform::Clock>(clock_)) {
    canvas_ = GameObject::Create("Canvas", &runtime_.scene().root());
    sheet = canvas_->Adopt(Sheet::BuildTemplate())->GetComponent<Sheet>();
    runtime_.Tick();
    sheet->Init(nullptr, budget);
  }
  // budget, rows_ and values_ are declared after runtime_ and so are destroyed before it. Clearing
  // the scene first removes the sheet and units while the data they point at still exists.
  ~MakeModalTest() override { runtime_.scene().Clear(); }

  // A selected option with its weight tag, as a component's unit is.
  UI_ContentsUnit_Text_Radio* Unit(const char* value, int weight) {
    values_.push_back(std::make_unique<std::string>(value));
    // Each row is a heap allocation of its own, so the pointer kept in unit->Data stays good when
    // later calls make the vector grow.
    rows_.push_back(std::make_unique<AIimageData>());
    AIimageData& row = *rows_.back();
    row.id = static_cast<int32_t>(rows_.size()), row.value = *values_.back(), row.weight = weight;
    GameObject* go = GameObject::Create(value, canvas_);
    auto* unit = go->AddComponent<UI_ContentsUnit_Text_Radio>();
    unit->objTag = GameObject::Create("Tag", go);
    unit->txtTag = unit->objTag->AddComponent<platform::Text>();
    unit->Data = &row;
    unit->SetActiveTag(true);
    return unit;
  }
  void Frames(double seconds) {
    // Moves in steps of a sixtieth of a second, as a running game would, not in one jump.
    // Frames(0.35) makes about 21 ticks, enough to pass the 0.25 second slide.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      clock_->Advance(1.0 / 60);
      runtime_.Tick();
    }
  }
  std::string Remaining(int points) { return TxtMgr::Get("Remaining_Weight_Point", points); }

  platform::ManualClock* clock_;
  platform::Runtime runtime_;
  GameObject* canvas_ = nullptr;
  Sheet* sheet = nullptr;
  platform::ReactiveProperty<int> budget{5};
  std::vector<std::unique_ptr<std::string>> values_;
  std::vector<std::unique_ptr<AIimageData>> rows_;
};

TEST_F(MakeModalTest, PlusAndMinusMoveOnePointBetweenTheBudgetAndTheOption) {
  // weight and points are the state before the tap, the After fields the state behind it. Plus is
  // dimmed when no point is left or the option has five, minus when the option has none. From
  // weight 1 with 5 points, minus gives weight 0 but leaves the points at 5, not 6.
  struct Case {
    const char* name;
    int weight, points;
    bool plus;
    int weightAfter, pointsAfter;
    bool plusDisabled, minusDisabled;
  };
  const Case cases[] = {
      {"plus takes a point", 0, 5, true, 1, 4, false, false},
      {"plus with no point left changes nothing", 0, 0, true, 0, 0, true, true},
      {"plus up to five spends the last point", 4, 1, true, 5, 0, true, false},
      {"plus at five keeps the point in the budget", 5, 1, true, 5, 1, true, false},
      {"minus gives a point back", 2, 3, false, 1, 4, false, false},
      {"minus at zero changes nothing", 0, 3, false, 0, 3, false, true},
      {"minus never leaves more than five", 1, 5, false, 0, 5, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one sheet and one budget, so the points left by the case before have to be
    // replaced before the sheet opens.
    budget.SetValue(c.points);
    UI_ContentsUnit_Text_Radio* unit = Unit("흑발", c.weight);
    sheet->Show(unit);
    EXPECT_EQ(sheet->txtTitle->text, "흑발");
    if (c.plus) {
      sheet->OnClickPlus();
    } else {
      sheet->OnClickMinus();
    }
    EXPECT_EQ(unit->Data->weight, c.weightAfter);
    EXPECT_EQ(budget.Value(), c.pointsAfter);
    EXPECT_EQ(sheet->txtValue->text, "+" + std::to_string(c.weightAfter));
    EXPECT_EQ(unit->txtTag->text, "+" + std::to_string(c.weightAfter));
    EXPECT_EQ(sheet->txtAvaliablePoint->text, Remaining(c.pointsAfter));
    EXPECT_EQ(sheet->imgPlusBtn->color, c.plusDisabled ? Sheet::COLOR_DISABLE : Sheet::COLOR_ENABLE);
    EXPECT_EQ(sheet->imgMinusBtn->color, c.minusDisabled ? Sheet::COLOR_DISABLE : Sheet::COLOR_ENABLE);
    // Tints are only signs: both buttons still take taps.
    EXPECT_EQ(runtime_.scene().Tap(&sheet->btnPlus->gameObject()), platform::TapResult::Clicked);
    EXPECT_EQ(runtime_.scene().Tap(&sheet->btnMinus->gameObject()), platform::TapResult::Clicked);
    // Closes the sheet and waits out the slide, so that the next case opens it from hidden.
    sheet->Hide();
    Frames(Sheet::kSlideSeconds + 0.1);
  }
}

TEST_F(MakeModalTest, ClosingHidesTheTagOfAnUnweightedOptionAndTheSheetOnceItsSlideEnds) {
  for (int weight : {0, 2}) {
    SCOPED_TRACE(weight);
    UI_ContentsUnit_Text_Radio* unit = Unit("웨이브", weight);
    sheet->Show(unit);
    Frames(Sheet::kSlideSeconds + 0.1);
    // The end of the opening slide changes nothing.
    EXPECT_TRUE(sheet->gameObject().activeSelf());
    EXPECT_TRUE(sheet->IsPlayForward());
    // Taps the real button instead of calling Hide, so the button's wiring is covered too.
    EXPECT_EQ(runtime_.scene().Tap(&sheet->btnClose->gameObject()), platform::TapResult::Clicked);
    // Closing drops the target at once, while the object stays active for the slide back.
    EXPECT_EQ(sheet->TargetUnit(), nullptr);
    EXPECT_FALSE(sheet->IsPlayForward());
    EXPECT_EQ(unit->objTag->activeSelf(), weight > 0);
    EXPECT_TRUE(sheet->gameObject().activeSelf()) << "hidden only once the slide is out";
    Frames(Sheet::kSlideSeconds + 0.1);
    EXPECT_FALSE(sheet->gameObject().activeSelf());
  }
}

TEST_F(MakeModalTest, ARemainingPointsChangeMadeElsewhereShowsAtOnceInAnOpenSheet) {
  // Init alone has filled this label, as no option has been shown yet.
  EXPECT_EQ(sheet->txtAvaliablePoint->text, Remaining(5));
  UI_ContentsUnit_Text_Radio* unit = Unit("금발", 1);
  budget.SetValue(2);
  sheet->Show(unit);
  EXPECT_EQ(sheet->txtAvaliablePoint->text, Remaining(2));
  // A deselected option gives its weight back through its component.
  budget.SetValue(4);
  EXPECT_EQ(sheet->txtAvaliablePoint->text, Remaining(4));
  EXPECT_EQ(sheet->txtValue->text, "+1");
}

TEST_F(MakeModalTest, AShowWhileClosingRetargetsAndSlidesInAgainLeavingTheFirstOptionsTag) {
  UI_ContentsUnit_Text_Radio* first = Unit("단발", 0);
  UI_ContentsUnit_Text_Radio* second = Unit("장발", 3);
  sheet->Show(first);
  Frames(Sheet::kSlideSeconds + 0.1);
  sheet->Hide();
  // Half of the slide is 0.125 seconds, so the next Show arrives while the sheet is still on its
  // way out.
  Frames(Sheet::kSlideSeconds / 2);
  sheet->Show(second);
  // Runs past the moment the interrupted closing would have ended; a hide left over from it would
  // show as an inactive sheet below.
  Frames(Sheet::kSlideSeconds + 0.1);
  EXPECT_TRUE(sheet->gameObject().activeSelf());
  EXPECT_EQ(sheet->TargetUnit(), second);
  EXPECT_EQ(sheet->txtTitle->text, "장발");
  EXPECT_EQ(sheet->txtValue->text, "+3");
  EXPECT_FALSE(first->objTag->activeSelf());
  // Retargeting an open sheet leaves the first option's tag as it was.
  UI_ContentsUnit_Text_Radio* third = Unit("포니테일", 0);
  sheet->Show(third);
  EXPECT_TRUE(second->objTag->activeSelf());
}

TEST_F(MakeModalTest, AnOptionGoneWhileItsSheetIsOpenIsNeitherWeightedNorTouched) {
  UI_ContentsUnit_Text_Radio* unit = Unit("주근깨", 1);
  budget.SetValue(4);
  sheet->Show(unit);
  // The unit goes with its object, so from here the test looks only at the sheet and the budget
  // and no longer reads through unit.
  GameObject::Destroy(&unit->gameObject());
  Frames(0.1);
  EXPECT_EQ(sheet->TargetUnit(), nullptr);
  sheet->OnClickPlus();
  sheet->OnClickMinus();
  EXPECT_EQ(budget.Value(), 4);
  // Closing has to work without a target as well, or the sheet would stay over the page.
  sheet->Hide();
  Frames(Sheet::kSlideSeconds + 0.1);
  EXPECT_FALSE(sheet->gameObject().activeSelf());
}

}  // namespace
}  // namespace UI

/*
 * Drives the option pickers of the AI image maker, the pick-one radios and the capped selections,
 * on a small scene built in code. The fixture owns the table rows, the weight budget, the
 * exclusion table and the random source, and a picker gets only pointers to them. Choosing and
 * weighing therefore show up in rows_ and budget_ as well as in GetSelectedData. Pickers built in
 * one test share that state, so a test that builds several clears what the earlier ones left
 * behind. Radio and Selection do the set-up up to Initialize; each test then calls SetData before
 * it touches a unit.
 */
#include "aiimage/components/ui_component_making.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"

namespace UI {
namespace {

using platform::GameObject;

// Only the id and the weight are set; the other fields keep their defaults, since Load is tested
// on these two alone.
AIimageDataStructure Saved(int table_id, int weight) {
  AIimageDataStructure entry;
  entry.table_id = table_id, entry.weight = weight;
  return entry;
}

// Builds the parts the radio and selection units have in common. The tag starts hidden, so a tag
// that shows later was switched on by the code under test.
template <class Unit>
Unit* AddUnit(GameObject* parent, int i) {
  GameObject* go = GameObject::Create("Unit" + std::to_string(i), parent);
  auto* unit = go->AddComponent<Unit>();
  GameObject* tag = GameObject::Create("Tag", go);
  unit->objTag = tag;
  unit->txtTag = tag->AddComponent<platform::Text>();
  tag->SetActive(false);
  return unit;
}

// Twelve rows with ids 100 to 111, so a row's index is its id less 100; several tests count on
// that. The runtime owns the clock, and clock_ only borrows it. clock_ is declared before runtime_
// because members are initialised in that order and the runtime takes the pointer over.
class MakingComponentTest : public ::testing::Test {
 public:
  MakingComponentTest() : clock_(new platform::ManualClock), runtime_(std::unique_ptr<platform::Clock>(clock_)) {
    root_ = GameObject::Create("Canvas", &runtime_.scene().root());
    // The rows' texts are views, as a table's rows are; their bytes live in values_.
    for (int i = 0; i < 12; ++i) values_.push_back("value_" + std::to_string(i));
    // A second loop, run once values_ has its full size: growing the vector could move the strings
    // and leave the rows' views dangling.
    for (int i = 0; i < 12; ++i) {
      AIimageData row;
      row.id = 100 + i, row.style = "웹툰", row.type = "AIimage_hair_type_0", row.ui_type = 1;
      row.value = values_[i], row.ui_string_key = "key";
      rows_.push_back(row);
    }
  }
  // A radio component of the given kind with `units` units.
  template <class Component, class Unit>
  Component* Radio(int units) {
    // The tree is wired while still detached, so group, toggles and units are in place when it
    // joins the scene. The raw pointers stay good after the move, which hands over ownership and
    // leaves the object where it is.
    auto tree = std::make_unique<GameObject>("Radio");
    GameObject* go = tree.get();
    auto* c = go->AddComponent<Component>();
    c->toggleGroup = go->AddComponent<platform::ToggleGroup>();
    for (int i = 0; i < units; ++i) {
      Unit* unit = AddUnit<Unit>(go, i);
      unit->toggle = unit->gameObject().template AddComponent<platform::Toggle>();
      c->units.push_back(unit);
    }
    root_->Adopt(std::move(tree));
    runtime_.Tick();
    // The addresses of fixture members go in here, so two radios in one test draw on the same
    // budget and the same random sequence.
    c->Initialize(nullptr, &looks_, Sheet(), &budget_, &exclusions_, &random_);
    return c;
  }
  UI_Component_Text_Selection* Selection(int units, int max = 3) {
    auto tree = std::make_unique<GameObject>("Selection");
    GameObject* go = tree.get();
    auto* c = go->AddComponent<UI_Component_Text_Selection>();
    c->rtfRoot = &go->transform();
    // A width of 900 and no height: SetData has to work out the height, and the width must come
    // through unchanged.
    go->transform().sizeDelta = {900, 0};
    c->maxSelectionCount = max;
    for (int i = 0; i < units; ++i) {
      auto* unit = AddUnit<UI_ContentsUnit_Selection>(go, i);
      unit->btnMain = unit->gameObject().AddComponent<platform::Button>();
      // Selections deselect with a button of their own, unlike the radios, which work through
      // toggles. Tests can thus tap either button of a unit separately.
      unit->btnDeselect = GameObject::Create("Deselect", &unit->gameObject())->AddComponent<platform::Button>();
      c->unitSelection.push_back(unit);
    }
    root_->Adopt(std::move(tree));
    runtime_.Tick();
    c->Initialize(nullptr, &looks_, Sheet(), &budget_, &exclusions_, &random_);
    return c;
  }
  // Points into rows_ instead of copying, so a weight set through a unit can be read from rows_.
  // The pointers hold because rows_ does not grow after the constructor; n may be at most 12.
  std::vector<AIimageData*> Rows(int n) {
    std::vector<AIimageData*> out;
    for (int i = 0; i < n; ++i) out.push_back(&rows_[i]);
    return out;
  }
  OpenWeightSheet Sheet() {
    // Notes the tag's text at the moment the sheet opens, because the text may have changed by the
    // time a test looks.
    return [this](Abstract_UI_ContentsUnit_Making* unit) {
      sheets_.push_back(unit);
      sheetTags_.push_back(unit->txtTag->text);
    };
  }
  // Reads a hidden tag as empty, so an expected "" means that no weight is shown, whatever text
  // the hidden tag still holds.
  static std::string Tag(const Abstract_UI_ContentsUnit_Making* u) {
    return u->objTag->activeSelf() ? u->txtTag->text : "";
  }
  void Tap(platform::Button* b) { b->onClick().OnNext(); }

  Debug::Capture log_;
  platform::ManualClock* clock_;
  platform::Runtime runtime_;
  GameObject* root_ = nullptr;
  std::vector<std::string> values_;
  std::vector<AIimageData> rows_;
  AIimageSettings looks_;
  // Starts full: 5 is also the most that returned weight can bring it back to.
  platform::ReactiveProperty<int> budget_{5};
  DataTable<AI_IMAGE_EXCLUDE_DATA> exclusions_;
  aiimage::MakingRandom random_{7};
  std::vector<Abstract_UI_ContentsUnit_Making*> sheets_;
  std::vector<std::string> sheetTags_;
};

// Heights follow 60 + 35 for each started row of five options: 5 options give 95, 6 start a second
// row and give 130, 11 start a third and give 165.
TEST_F(MakingComponentTest, SelectionBlockGrowsARowPerFiveOptions) {
  struct Case {
    int rows;
    float height;
  };
  for (const Case c : {Case{1, 95}, Case{5, 95}, Case{6, 130}, Case{7, 130}, Case{10, 130}, Case{11, 165}}) {
    SCOPED_TRACE(c.rows);
    // Twelve units are enough for the largest case of 11 rows, so the unit count never limits the
    // height here.
    auto* s = Selection(12);
    s->SetData(Rows(c.rows));
    EXPECT_EQ(s->rtfRoot->sizeDelta.y, c.height);
    EXPECT_EQ(s->rtfRoot->sizeDelta.x, 900);
    EXPECT_EQ(s->ActiveUnitCount(), c.rows);
  }
}

TEST_F(MakingComponentTest, MoreRowsThanUnitsShowsOnlyTheUnitsAndDrawsAmongThem) {
  auto* radio = Radio<UI_Component_Text_Radio, UI_ContentsUnit_Text_Radio>(3);
  radio->SetData(Rows(5));
  EXPECT_EQ(radio->ActiveUnitCount(), 3);
  EXPECT_TRUE(log_.Contains("not enough unit count!!!!"));
  // Rows 3 and 4 have no unit, so a draw over all five rows would sooner or later return id 103 or
  // 104. Forty seeds make such a draw very likely to show.
  for (int seed = 0; seed < 40; ++seed) {
    random_.Seed(seed);
    radio->SetRandom();
    AIimageData* picked = radio->GetSelectedData()[0];
    ASSERT_NE(picked, nullptr);
    EXPECT_LT(picked->id, 103);
  }
  // The opposite case: with 2 rows for 8 units, unit 1 is the last one shown and unit 2 the first
  // one hidden.
  auto* fewer = Radio<UI_Component_Text_Radio, UI_ContentsUnit_Text_Radio>(8);
  fewer->SetData(Rows(2));
  EXPECT_FALSE(fewer->units[2]->gameObject().activeSelf());
  EXPECT_TRUE(fewer->units[1]->gameObject().activeSelf());
}

TEST_F(MakingComponentTest, ExpertRadioSwitchReturnsTheOldWeightAndOpensTheSheetAtZero) {
  auto* radio = Radio<UI_Component_Text_Radio, UI_ContentsUnit_Text_Radio>(3);
  radio->SetData(Rows(3));
  radio->SetExpertMode(true);
  radio->units[0]->toggle->OnPointerClick();
  radio->units[0]->AddWeight(3);
  // The test sets the budget itself to what is left after a weight of 3, 5 - 3 = 2. The switch
  // must then give the 3 back and end at 5.
  budget_.SetValue(2);
  radio->units[1]->toggle->OnPointerClick();
  EXPECT_EQ(budget_.Value(), 5);
  EXPECT_EQ(rows_[0].weight, 0);
  EXPECT_EQ(Tag(radio->units[0]), "");
  ASSERT_EQ(sheets_.size(), 2u);
  EXPECT_EQ(sheets_[1], radio->units[1]);
  // The tag has to read "+0" already when the sheet opens, not only after the first weight is
  // added.
  EXPECT_EQ(sheetTags_[1], "+0");
  // The chosen option stays on when tapped again.
  radio->units[1]->toggle->OnPointerClick();
  EXPECT_EQ(radio->GetSelectedData()[0], &rows_[1]);
}

TEST_F(MakingComponentTest, SelectionKeepsToItsMaximum) {
  struct Case {
    const char* what;
    int max;
    bool expert;
    std::vector<int> taps;
    std::vector<int> selected;  // ids - 100, in unit order
    int sheets;
  };
  // In expert mode a tap on an option that is or becomes selected opens the sheet: three
  // selections and one repeat give 4, while a refused fourth option leaves it at 3. With a maximum
  // of one, tapping 2 and then 0 keeps 2; a later tap does not replace the earlier choice.
  const Case cases[] = {
      {"a fourth of three changes nothing", 3, false, {0, 1, 2, 3}, {0, 1, 2}, 0},
      {"a selected one in expert mode opens the sheet", 3, true, {0, 1, 2, 1}, {0, 1, 2}, 4},
      {"a fourth in expert mode changes nothing", 3, true, {0, 1, 2, 3}, {0, 1, 2}, 3},
      {"maximum one keeps one", 1, false, {2, 0}, {2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The list belongs to the fixture, so sheets opened by the previous case would be counted
    // again without this.
    sheets_.clear();
    auto* s = Selection(6, c.max);
    s->SetData(Rows(6));
    s->SetExpertMode(c.expert);
    for (int t : c.taps) Tap(s->unitSelection[t]->btnMain);
    std::vector<int> got;
    // The result has one slot for each allowed selection and null in the unused ones, hence the
    // skip here and the size check against the maximum below.
    for (AIimageData* row : s->GetSelectedData())
      if (row) got.push_back(row->id - 100);
    EXPECT_EQ(got, c.selected);
    EXPECT_EQ(s->GetSelectedData().size(), static_cast<size_t>(c.max));
    EXPECT_EQ(static_cast<int>(sheets_.size()), c.sheets);
  }
}

TEST_F(MakingComponentTest, DeselectingReturnsWeightCappedAtFive) {
  auto* s = Selection(3);
  s->SetData(Rows(3));
  s->SetExpertMode(true);
  Tap(s->unitSelection[0]->btnMain);
  s->unitSelection[0]->AddWeight(2);
  // One more than fits: 4 left plus the returned 2 would be 6, and the budget must stop at 5.
  budget_.SetValue(4);
  Tap(s->unitSelection[1]->btnDeselect);  // not selected: nothing
  EXPECT_EQ(budget_.Value(), 4);
  Tap(s->unitSelection[0]->btnDeselect);
  EXPECT_EQ(budget_.Value(), 5);
  EXPECT_EQ(rows_[0].weight, 0);
  EXPECT_FALSE(s->unitSelection[0]->IsSelected);
}

// With a single option each draw can only land on it, so the exclusion alone decides the outcome.
// Tapping it first shows that an excluded draw also drops the choice made before it.
TEST_F(MakingComponentTest, AnExcludedDrawLeavesNothingChosenAndNothingReported) {
  auto* radio = Radio<UI_Component_Text_Radio, UI_ContentsUnit_Text_Radio>(1);
  radio->SetData(Rows(1));
  radio->units[0]->toggle->OnPointerClick();
  ASSERT_EQ(radio->GetSelectedData()[0], &rows_[0]);
  auto excluded = std::make_shared<AI_IMAGE_EXCLUDE_DATA>();
  // An exclusion counts only when style, gender and value all match, so all three are taken from
  // the row.
  excluded->id = 1, excluded->style = rows_[0].style, excluded->i_gender = rows_[0].i_gender;
  excluded->exclude_value = rows_[0].value;
  exclusions_.TryAdd(excluded->id, excluded);
  radio->SetRandom();
  EXPECT_FALSE(radio->units[0]->toggle->isOn());
  EXPECT_EQ(radio->GetSelectedData()[0], nullptr);
  // Another style or gender does not exclude it.
  excluded->i_gender = 2;
  // The table holds the same entry the test still points to, so changing its gender above is
  // enough to lift the exclusion without adding it again.
  radio->SetRandom();
  EXPECT_EQ(radio->GetSelectedData()[0], &rows_[0]);
}

TEST_F(MakingComponentTest, SeededSelectionDrawsAreRepeatableAndAtMostTheMaximum) {
  auto* s = Selection(6, 1);
  s->SetData(Rows(6));
  for (uint32_t seed = 0; seed < 30; ++seed) {
    random_.Seed(seed);
    s->SetRandom();
    // Kept as a copy before the second draw. That draw starts with the first choice still
    // selected, so equal results also show that a draw does not depend on what was selected
    // before.
    std::vector<AIimageData*> first = s->GetSelectedData();
    random_.Seed(seed);
    s->SetRandom();
    EXPECT_EQ(s->GetSelectedData(), first);
    EXPECT_EQ(first.size(), 1u);
  }
}

TEST_F(MakingComponentTest, LoadSelectsAndShowsTheSavedWeight) {
  struct Case {
    AIimageDataStructure entry;
    bool on;
    const char* tag;
  };
  // A weight of 0 selects without a tag, 2 shows as "+2", and 9 is cut to the limit and shows
  // "+5". Id 999 belongs to no row, so its entry selects nothing.
  for (const Case& c : {Case{Saved(101, 0), true, ""}, Case{Saved(101, 2), true, "+2"}, Case{Saved(101, 9), true, "+5"},
                        Case{Saved(999, 2), false, ""}}) {
    SCOPED_TRACE(c.entry.weight);
    rows_[1].weight = 0;
    auto* radio = Radio<UI_Component_Color, UI_ContentsUnit_Color>(3);
    radio->SetData(Rows(3));
    radio->Load({c.entry});
    EXPECT_EQ(radio->units[1]->toggle->isOn(), c.on);
    EXPECT_EQ(Tag(radio->units[1]), c.tag);
    auto* s = Selection(3);
    // The radio's Load has just written into this shared row; without the reset the selection
    // could show the radio's weight instead of its own.
    rows_[1].weight = 0;
    s->SetData(Rows(3));
    s->Load({c.entry});
    EXPECT_EQ(s->unitSelection[1]->IsSelected, c.on);
    EXPECT_EQ(Tag(s->unitSelection[1]), c.tag);
  }
}

TEST_F(MakingComponentTest, WeightsStayInsideZeroToFive) {
  auto* radio = Radio<UI_Component_Text_Radio, UI_ContentsUnit_Text_Radio>(1);
  radio->SetData(Rows(1));
  // Written straight into the row, which the unit reads through its pointer. That puts the weight
  // on each bound, so one more step must leave 5 at 5 and 0 at 0.
  rows_[0].weight = 5;
  radio->units[0]->AddWeight(1);
  EXPECT_EQ(rows_[0].weight, 5);
  rows_[0].weight = 0;
  radio->units[0]->AddWeight(-1);
  EXPECT_EQ(rows_[0].weight, 0);
}

TEST_F(MakingComponentTest, ColourOptionsFindTheirSwatchWithoutTheGroupPrefix) {
  looks_.colorInfos = {{"흰색", platform::Color::White()}, {"검정", {0, 0, 0, 1}}};
  EXPECT_EQ(UI_ContentsUnit_Color::ColorName("머리색-흰색"), "흰색");
  // Two hyphens show that the name starts after the last one; cutting at the first would leave the
  // second group name in it.
  EXPECT_EQ(UI_ContentsUnit_Color::ColorName("눈동자색-옷색-검정"), "검정");
  rows_[0].value = "머리색-흰색";
  rows_[1].value = "옷색-검정";
  rows_[2].value = "머리색-보라";
  auto* radio = Radio<UI_Component_Color, UI_ContentsUnit_Color>(3);
  // The pictures must be in place before SetData, which is what colours them. The cast holds
  // because this radio was built with colour units.
  for (auto* u : radio->units) {
    auto* color = static_cast<UI_ContentsUnit_Color*>(u);
    color->imgColor = GameObject::Create("Swatch", &u->gameObject())->AddComponent<platform::Image>();
    color->imgSelected = GameObject::Create("Mark", &u->gameObject())->AddComponent<platform::Image>();
    // A grey that no entry in colorInfos has, so a swatch that was never coloured can be told from
    // one that was.
    color->imgColor->color = {0.5f, 0.5f, 0.5f, 1};
  }
  radio->SetData(Rows(3));
  auto* white = static_cast<UI_ContentsUnit_Color*>(radio->units[0]);
  auto* black = static_cast<UI_ContentsUnit_Color*>(radio->units[1]);
  auto* missing = static_cast<UI_ContentsUnit_Color*>(radio->units[2]);
  EXPECT_EQ(white->imgColor->color, platform::Color::White());
  // A white mark could not be seen on the white swatch, so that one gets its own mark colour,
  // while the black swatch keeps a white mark.
  EXPECT_EQ(white->imgSelected->color, UI_ContentsUnit_Color::COLOR_SELECTED_ON_WHITE);
  EXPECT_EQ(black->imgSelected->color, platform::Color::White());
  // The third value has no entry in colorInfos: its swatch keeps the grey, and the log names the
  // full value with its prefix.
  EXPECT_EQ(missing->imgColor->color, (platform::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(log_.Contains("cannot find color data! - [머리색-보라]"));
}

TEST_F(MakingComponentTest, ResetAndLeavingExpertModeClearWeightsAndChoice) {
  auto* radio = Radio<UI_Component_Text_Radio, UI_ContentsUnit_Text_Radio>(2);
  radio->SetData(Rows(2));
  radio->SetExpertMode(true);
  radio->units[0]->toggle->OnPointerClick();
  radio->units[0]->AddWeight(2);
  radio->SetExpertMode(false);
  // Checked before ResetUnits, so it is leaving expert mode that has to clear the weight and its
  // tag. The choice is only checked after the reset.
  EXPECT_EQ(rows_[0].weight, 0);
  EXPECT_EQ(Tag(radio->units[0]), "");
  radio->ResetUnits();
  EXPECT_FALSE(radio->units[0]->toggle->isOn());
  EXPECT_EQ(radio->GetSelectedData()[0], nullptr);
}

}  // namespace
}  // namespace UI

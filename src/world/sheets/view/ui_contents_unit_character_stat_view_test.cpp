/*
 * Runs the stat unit inside a booted game host and compares the drawn chart with figures worked
 * out by hand. Each test turns its pairs into a component with Stat, binds it with Set, mostly
 * through Draw, and reads the view's public lists and transforms once the chart stands. Drawing
 * takes frames, so nothing may be read straight after Set. The tests on rebinding and unsetting
 * also count the objects in the scene, as a list can have the right length while old objects still
 * show.
 */
#include "world/sheets/view/ui_contents_unit_character_stat_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "testing/feature_fixture.h"
#include "world/sheets/view/ui_contents_unit_character_stat_button_view.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using UI::UI_ContentsUnit_Character_Stat_Button_View;
using UI::UI_ContentsUnit_Character_Stat_View;
using Pairs = std::vector<std::pair<std::string, std::string>>;

WorldCharacterComponent Stat(const Pairs& pairs) {
  WorldCharacterComponent c;
  c.wc_component_key = 31;
  c.component_type = 7;
  c.type = 2;
  c.content = "stat";
  for (const auto& [k, v] : pairs) {
    WorldCharacterComponentContent p;
    p.key = k;
    p.value = v;
    c.contentList.push_back(std::move(p));
  }
  return c;
}

// Shown objects under parent (not waiting to be destroyed) named name, or name and a pool number ("_2").
int CountLive(const GameObject& parent, const std::string& name) {
  int n = 0;
  for (size_t i = 0; i < parent.childCount(); ++i) {
    const GameObject* child = parent.child(i);
    const std::string& at = child->name();
    // "Circle" and "Circle_2" both count for "Circle"; "Circles" does not, because the underscore
    // is part of the prefix. Only direct children are looked at.
    const bool named = at == name || (at.rfind(name + "_", 0) == 0);
    if (named && !child->destroyPending() && child->activeSelf()) ++n;
  }
  return n;
}

class StatViewTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    view_ = gm().UICanvas()
                ->Adopt(UI_ContentsUnit_Character_Stat_View::BuildTemplate())
                ->GetComponent<UI_ContentsUnit_Character_Stat_View>();
    view_->InitAfterCreation(&gm());
    // Rotations by number of stats: the cases below expect 0 for three stats, 45 for four and 30
    // for six, which fits entry n - 3.
    view_->statRots = {0, 45, 0, 30};
    host().RunFrames(1);
  }

  // Binds the pairs and waits until the chart is drawn.
  void Draw(const Pairs& pairs) {
    // Set only starts the work; the rows and the chart follow in later frames, so the wait on
    // Drawn has to come before any expectation. Draw returns void because ASSERT_TRUE leaves the
    // function with a plain return.
    view_->Set(Stat(pairs), page_, actions_);
    ASSERT_TRUE(RunUntil([&] { return view_->Drawn(); }, "the chart"));
    host().RunFrames(1);
  }
  // Half the height of the chart's rect, the length that a value of 100 reaches.
  float Radius() const { return view_->rtStat->sizeDelta.y / 2; }
  Vector2 Centre() const { return view_->rtStat->anchoredPosition; }
  std::vector<std::string> RowTexts() const {
    std::vector<std::string> texts;
    for (const UI_ContentsUnit_Character_Stat_Button_View* row : view_->Units) texts.push_back(row->txtContents->text);
    return texts;
  }

  UI_ContentsUnit_Character_Stat_View* view_ = nullptr;
  ManageWorldCategoryDetailStateParam page_;
  std::shared_ptr<UI::UI_ContentsUnit_View::ActionStream> actions_ =
      std::make_shared<UI::UI_ContentsUnit_View::ActionStream>();
};

// Marker i of n stands at i * 360 / n degrees clockwise from the top, at value / 100 of the
// radius. With four stats, 50 in second place gives 90 degrees and half the radius: {0.5, 0}. A
// value that is no number counts as 0, and one above 100 is not cut off: 150 gives 1.5.
TEST_F(StatViewTest, CornersAndMarkersSitAtEachValuesShareOfTheRadius) {
  struct Case {
    const char* name;
    Pairs pairs;
    std::vector<float> distances;  // n + 1, the last the first again
    std::vector<Vector2> markers;  // as multiples of the radius, from the chart's centre
    float rotation;
  };
  // Sine and cosine of 60 degrees, about 0.866 and 0.5: the second of six markers stands at
  // {0.866, 0.5}.
  const float s60 = std::sin(3.14159265f / 3), c60 = 0.5f;
  const Case cases[] = {
      {"100, 50, 0 and a text",
       {{"힘", "100"}, {"지능", "50"}, {"민첩", "0"}, {"매력", "높음"}},
       {1, 0.5f, 0, 0, 1},
       {{0, 1}, {0.5f, 0}, {0, 0}, {0, 0}},
       45},
      {"150 lies past the outline",
       {{"힘", "150"}, {"지능", "0"}, {"민첩", "0"}},
       {1.5f, 0, 0, 1.5f},
       {{0, 1.5f}, {0, 0}, {0, 0}},
       0},
      {"six stats step by 60 degrees",
       {{"a", "100"}, {"b", "100"}, {"c", "100"}, {"d", "100"}, {"e", "100"}, {"f", "100"}},
       {1, 1, 1, 1, 1, 1, 1},
       {{0, 1}, {s60, c60}, {s60, -c60}, {0, -1}, {-s60, -c60}, {-s60, c60}},
       30},
  };
  for (const Case& c : cases) {
    Draw(c.pairs);
    EXPECT_EQ(view_->uiStat->sides(), static_cast<int>(c.pairs.size())) << c.name;
    // An exact comparison of floats works here because 0, 0.5, 1 and 1.5 have exact binary forms;
    // the marker positions below need a tolerance.
    EXPECT_EQ(view_->uiStat->distances(), c.distances) << c.name;
    EXPECT_EQ(view_->uiStat->rotation(), c.rotation) << c.name;
    // Stops the test on a wrong count, since the loop below indexes ListCircle by the expected
    // markers.
    ASSERT_EQ(view_->ListCircle.size(), c.markers.size()) << c.name;
    for (size_t i = 0; i < c.markers.size(); ++i) {
      const Vector2 want = Centre() + c.markers[i] * Radius();
      EXPECT_NEAR(view_->ListCircle[i]->anchoredPosition.x, want.x, 0.01) << c.name << " marker " << i;
      EXPECT_NEAR(view_->ListCircle[i]->anchoredPosition.y, want.y, 0.01) << c.name << " marker " << i;
    }
    EXPECT_EQ(view_->ListText.size(), c.pairs.size()) << c.name;
    EXPECT_EQ(view_->ListLine.size(), c.pairs.size()) << c.name;
  }
}

TEST_F(StatViewTest, RowsShowEveryPairInOrderTheTextUnchanged) {
  Draw({{"힘", "100"}, {"지능", "50"}, {"민첩", "0"}, {"매력", "높음"}});
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"힘 100", "지능 50", "민첩 0", "매력 높음"}));
  ASSERT_EQ(view_->ListText.size(), 4u);
  EXPECT_EQ(view_->ListText[3]->gameObject().GetComponent<platform::Text>()->text, "매력");
  // The label stands outside the outline.
  EXPECT_NEAR(view_->ListText[0]->anchoredPosition.y, Centre().y + Radius() * 1.2f, 0.01);
}

// The expected heights fit the rows plus 20, with 150 as the least: four rows give 200 + 20 = 220,
// while two give 120 and so 150. The single row comes after the four, so the unit must also shrink
// back from 220 to 150.
TEST_F(StatViewTest, TheUnitGrowsWithItsRowsButNotBelowItsLeastHeight) {
  // Rows are 50 high: the lists of two, four and one rows.
  struct Case {
    Pairs pairs;
    float rows;
    float unit;
  };
  const Case cases[] = {
      {{{"a", "1"}, {"b", "2"}}, 100, 150},
      {{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, 200, 220},
      {{{"a", "1"}}, 50, 150},
  };
  for (const Case& c : cases) {
    Draw(c.pairs);
    host().RunFrames(1);
    EXPECT_EQ(view_->rtStatBtns->sizeDelta.y, c.rows);
    EXPECT_EQ(view_->transform().sizeDelta.y, c.unit) << c.rows;
    EXPECT_EQ(view_->rtContent->sizeDelta.y, c.unit) << c.rows;
  }
}

TEST_F(StatViewTest, ASecondBindingRebuildsTheChartFromNothing) {
  const Pairs five = {{"a", "10"}, {"b", "20"}, {"c", "30"}, {"d", "40"}, {"e", "50"}};
  const Pairs three = {{"x", "60"}, {"y", "70"}, {"z", "80"}};
  struct Case {
    const char* name;
    bool waitForFive;
  };
  // The second case binds three stats while the five before them are still pending, so the
  // unfinished work of the first binding must not add its rows or markers to the second.
  for (const Case& c : {Case{"after the first drawing", true}, Case{"while the first waits for its rows", false}}) {
    if (c.waitForFive)
      Draw(five);
    else
      view_->Set(Stat(five), page_, actions_);
    Draw(three);
    // Extra frames give anything left over from the first binding time to appear before the counts
    // are taken.
    host().RunFrames(3);
    EXPECT_EQ(view_->ListCircle.size(), 3u) << c.name;
    EXPECT_EQ(view_->ListText.size(), 3u) << c.name;
    EXPECT_EQ(view_->ListLine.size(), 3u) << c.name;
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"x 60", "y 70", "z 80"})) << c.name;
    // Three in all, not four: the marker that belongs to the template does not come on top of
    // those drawn for the stats.
    EXPECT_EQ(CountLive(view_->rtStatArea->gameObject(), "Circle"), 3) << c.name;
    EXPECT_EQ(CountLive(view_->rtStatArea->gameObject(), "Text"), 3) << c.name;
    EXPECT_EQ(CountLive(view_->rtStat->gameObject(), "Line"), 3) << c.name;
    EXPECT_EQ(
        CountLive(view_->rtStatBtns->gameObject(), std::string(UI_ContentsUnit_Character_Stat_Button_View::kTypeName)),
        3)
        << c.name;
  }
}

// The template brings one marker and one label but no line and no row, hence the counts 1, 1, 0
// and 0. The lists are empty all the same, so an empty list does not mean that no marker is in the
// scene.
TEST_F(StatViewTest, UnsetLeavesOnlyTheTemplatesOwnMarkerAndLabel) {
  Draw({{"a", "10"}, {"b", "20"}, {"c", "30"}, {"d", "40"}});
  view_->Unset();
  host().RunFrames(1);
  EXPECT_TRUE(view_->ListCircle.empty());
  EXPECT_TRUE(view_->Units.empty());
  EXPECT_EQ(CountLive(view_->rtStatArea->gameObject(), "Circle"), 1);
  EXPECT_EQ(CountLive(view_->rtStatArea->gameObject(), "Text"), 1);
  EXPECT_EQ(CountLive(view_->rtStat->gameObject(), "Line"), 0);
  EXPECT_EQ(
      CountLive(view_->rtStatBtns->gameObject(), std::string(UI_ContentsUnit_Character_Stat_Button_View::kTypeName)),
      0);
}

}  // namespace

/*
 * Builds tab bars from the template, taps them in a live scene and compares the recorded reports,
 * indices and looks. Make attaches a recording handler and applies the test's flags while the bar
 * is still detached, then adopts it so that Awake runs with them. TapTab goes through the scene,
 * while direct calls cover SetIndex and the Force variants. The tests span both looks, the guards,
 * the label texts and a bar that refuses to start.
 */
#include "app/controls/ui_common_tab_bar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace UI {
namespace {

using Fx = UI_Common_Tab_Bar::eSelectedFxType;
using platform::GameObject;

// hasFinish tells whether a completion action came along, since the function itself cannot be
// compared.
struct Report {
  int index, prev;
  bool hasFinish;
  friend bool operator==(const Report&, const Report&) = default;
};

// Puts bars on a canvas and collects in reports_ what their onClickTab receives.
class TabBarTest : public ::testing::Test {
 public:
  // runtime_ owns the clock and clock_ merely points to it. clock_ is declared first, so it is
  // already set when runtime_ takes it over.
  TabBarTest() : clock_(new platform::ManualClock), runtime_(std::unique_ptr<platform::Clock>(clock_)) {
    canvas_ = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas_->transform().sizeDelta = {1080, 1920};
    canvas_->transform().anchoredPosition = {540, 960};
  }
  // A bar of three tabs; setup runs on the bar before it is created in the scene.
  UI_Common_Tab_Bar* Make(Fx look, const std::function<void(UI_Common_Tab_Bar&)>& setup = {}, int tabs = 3) {
    std::unique_ptr<GameObject> tree = UI_Common_Tab_Bar::BuildTemplate(look, tabs);
    auto* bar = tree->GetComponent<UI_Common_Tab_Bar>();
    bar->onClickTab = [this](int index, int prev, std::function<void()> onFinish) {
      reports_.push_back({index, prev, static_cast<bool>(onFinish)});
      if (onFinish) onFinish();
    };
    // Runs after the default handler is set and before Adopt, which triggers Awake, so flags set
    // here affect the first selection.
    if (setup) setup(*bar);
    canvas_->Adopt(std::move(tree));
    return bar;
  }
  void TapTab(UI_Common_Tab_Bar* bar, int i) {
    platform::Button* b = bar->selectedFxType == Fx::ObjectOnOff ? bar->onOfftabs[i].btnTab : bar->colortabs[i].btnTab;
    // The click is expected to land even on a disabled bar, as the bar ignores it in SetIndex and
    // leaves the button enabled.
    EXPECT_EQ(runtime_.scene().Tap(&b->gameObject()), platform::TapResult::Clicked);
  }
  // Which tabs show their on object.
  static std::vector<bool> OnLooks(const UI_Common_Tab_Bar* bar) {
    std::vector<bool> on;
    for (const auto& t : bar->onOfftabs) {
      // The two faces of a tab must never show or hide together.
      EXPECT_NE(t.objOn->activeSelf(), t.objOff->activeSelf());
      on.push_back(t.objOn->activeSelf());
    }
    return on;
  }

  Debug::Capture log_;
  platform::ManualClock* clock_;
  platform::Runtime runtime_;
  GameObject* canvas_ = nullptr;
  std::vector<Report> reports_;
};

TEST_F(TabBarTest, CreationSelectsTheFirstTabSilentlyAndTapsReportNewAndPrevious) {
  UI_Common_Tab_Bar* bar = Make(Fx::ObjectOnOff);
  EXPECT_FALSE(bar->isLoopCell);
  EXPECT_EQ(bar->TabIndex(), 0);
  EXPECT_EQ(bar->PrevTabIndex(), -1);
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(OnLooks(bar), (std::vector<bool>{true, false, false}));
  TapTab(bar, 2);
  TapTab(bar, 1);
  // From tab 0 the taps go to 2 and then to 1. Taps pass no completion action, hence false.
  EXPECT_EQ(reports_, (std::vector<Report>{{2, 0, false}, {1, 2, false}}));
  EXPECT_EQ(OnLooks(bar), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(bar->PrevTabIndex(), 2);
}

TEST_F(TabBarTest, WithoutInitOnAwakeTheFirstReportCarriesMinusOne) {
  UI_Common_Tab_Bar* bar = Make(Fx::ObjectOnOff, [](UI_Common_Tab_Bar& b) { b.isInitOnAwake = false; });
  EXPECT_EQ(bar->TabIndex(), -1);
  // The index is still -1, so the same-tab guard lets a tap on tab 0 through.
  TapTab(bar, 0);
  EXPECT_EQ(reports_, (std::vector<Report>{{0, -1, false}}));
}

TEST_F(TabBarTest, Guards) {
  // setup runs before creation and act after it; reports and tabIndex are what must be left at the
  // end.
  struct Case {
    const char* name;
    std::function<void(UI_Common_Tab_Bar&)> setup;
    std::function<void(TabBarTest&, UI_Common_Tab_Bar*)> act;
    std::vector<Report> reports;
    int tabIndex;
  } cases[] = {
      {"the selected tab tapped again", {}, [](TabBarTest& t, UI_Common_Tab_Bar* b) { t.TapTab(b, 0); }, {}, 0},
      {"SetIndex to the selected tab", {}, [](TabBarTest&, UI_Common_Tab_Bar* b) { b->SetIndex(0, true); }, {}, 0},
      {"tap while disabled",
       {},
       [](TabBarTest& t, UI_Common_Tab_Bar* b) {
         b->SetDisable(true);
         t.TapTab(b, 1);
       },
       {},
       0},
      {"disabled from the template skips the first selection",
       [](UI_Common_Tab_Bar& b) { b.SetDisable(true); },
       [](TabBarTest&, UI_Common_Tab_Bar*) {},
       {},
       -1},
      {"SetIndex while disabled",
       {},
       [](TabBarTest&, UI_Common_Tab_Bar* b) {
         b->SetDisable(true);
         b->SetIndex(2, true);
       },
       {},
       0},
      {"ForceSetIndex while disabled",
       {},
       [](TabBarTest&, UI_Common_Tab_Bar* b) {
         b->SetDisable(true);
         // Skips the disabled check; the previous index 0 comes from the selection at creation.
         b->ForceSetIndex(2, true, [] {});
       },
       {{2, 0, true}},
       2},
      {"ForceClickTab on the selected tab",
       {},
       [](TabBarTest&, UI_Common_Tab_Bar* b) { b->ForceClickTab(0, true, [] {}); },
       {{0, 0, true}},
       0},
      {"ForceSetIndex without the event",
       {},
       [](TabBarTest&, UI_Common_Tab_Bar* b) { b->ForceSetIndex(1, false, nullptr); },
       {},
       1},
      {"SetIndex without the event", {}, [](TabBarTest&, UI_Common_Tab_Bar* b) { b->SetIndex(1, false); }, {}, 1},
      {"InitIndex after another tab",
       {},
       [](TabBarTest& t, UI_Common_Tab_Bar* b) {
         t.TapTab(b, 2);
         // Silent, so the one report is the tap on tab 2, yet the index returns to 0.
         b->InitIndex();
       },
       {{2, 0, false}},
       0},
      {"repeated select reports the selected tab again",
       [](UI_Common_Tab_Bar& b) { b.isRepeatedSelect = true; },
       [](TabBarTest& t, UI_Common_Tab_Bar* b) {
         // Tab 0 is already selected at creation, so both taps carry 0 as the new and the previous
         // index.
         t.TapTab(b, 0);
         t.TapTab(b, 0);
       },
       {{0, 0, false}, {0, 0, false}},
       0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // One fixture serves all cases, so the reports of the last one must go.
    reports_.clear();
    UI_Common_Tab_Bar* bar = Make(Fx::ObjectOnOff, k.setup);
    k.act(*this, bar);
    EXPECT_EQ(reports_, k.reports);
    EXPECT_EQ(bar->TabIndex(), k.tabIndex);
    // Clears the canvas for the next bar, which is built in the same place.
    GameObject::Destroy(&bar->gameObject());
  }
}

TEST_F(TabBarTest, RepeatedSelectNeverChangesTheLooks) {
  UI_Common_Tab_Bar* bar = Make(Fx::ObjectOnOff, [](UI_Common_Tab_Bar& b) { b.isRepeatedSelect = true; });
  // All three are off, because the selection at creation skipped the looks too.
  const std::vector<bool> before = OnLooks(bar);
  TapTab(bar, 1);
  bar->ForceClickTab(2, true, nullptr);
  EXPECT_EQ(OnLooks(bar), before);
  EXPECT_EQ(reports_.size(), 2u);
  EXPECT_EQ(bar->TabIndex(), 2);
}

TEST_F(TabBarTest, ColourLookRecoloursIconsAndLabels) {
  // The icon colours are both white by default and could not tell a selected tab from another.
  const platform::Color red{1, 0, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1};
  UI_Common_Tab_Bar* bar = Make(Fx::ColorChange, [&](UI_Common_Tab_Bar& b) {
    b.selectedImgColor = red;
    b.defaultImgColor = grey;
    b.colortabs[2].txtName = nullptr;  // a tab without a label
  });
  EXPECT_EQ(bar->defaultTxtColor, (platform::Color{0, 0, 0, 1}));
  EXPECT_EQ(bar->selectedTxtColor, platform::Color::White());
  TapTab(bar, 1);
  EXPECT_EQ(bar->colortabs[0].imgIcon->color, grey);
  EXPECT_EQ(bar->colortabs[1].imgIcon->color, red);
  EXPECT_EQ(bar->colortabs[0].txtName->color, bar->defaultTxtColor);
  EXPECT_EQ(bar->colortabs[1].txtName->color, bar->selectedTxtColor);
  // Selecting the tab without a label must still recolour its icon and restore tab 1.
  TapTab(bar, 2);
  EXPECT_EQ(bar->colortabs[2].imgIcon->color, red);
  EXPECT_EQ(bar->colortabs[1].imgIcon->color, grey);
  EXPECT_EQ(reports_, (std::vector<Report>{{1, 0, false}, {2, 1, false}}));
}

TEST_F(TabBarTest, SetTextNeedsOneNamePerTab) {
  UI_Common_Tab_Bar* bar = Make(Fx::ObjectOnOff, {}, 2);
  bar->SetText({"홈", "작업실"});
  for (platform::Text* t : bar->onOfftabs[1].textName) EXPECT_EQ(t->text, "작업실");
  ASSERT_EQ(bar->onOfftabs[0].textName.size(), 2u);
  // Three names for two tabs: the call is refused as a whole, so no label changes.
  bar->SetText({"가", "나", "다"});
  EXPECT_TRUE(log_.ContainsError("[ERROR] invalid tab count~!!!!! names:3, tabs:2"));
  for (platform::Text* t : bar->onOfftabs[0].textName) EXPECT_EQ(t->text, "홈");
  for (platform::Text* t : bar->onOfftabs[1].textName) EXPECT_EQ(t->text, "작업실");
}

TEST_F(TabBarTest, ABarWithoutTabsOfItsLookIsRefused) {
  // Object-swap tabs only, but the recolour look chosen.
  UI_Common_Tab_Bar* bar = Make(Fx::ObjectOnOff, [](UI_Common_Tab_Bar& b) { b.selectedFxType = Fx::ColorChange; });
  EXPECT_TRUE(log_.ContainsError("Tab setting is wrong~!"));
  EXPECT_EQ(bar->TabIndex(), -1);
  // Back to the look whose tabs exist; their buttons still have no handler because Awake returned
  // before subscribing.
  bar->selectedFxType = Fx::ObjectOnOff;
  runtime_.scene().Tap(&bar->onOfftabs[1].btnTab->gameObject());
  EXPECT_TRUE(reports_.empty()) << "the refused bar took no taps";
}

}  // namespace
}  // namespace UI

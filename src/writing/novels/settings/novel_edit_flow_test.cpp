/*
 * Runs the flow in a booted test host, with a probe edit pushed over a plain screen. Both states
 * write the refresh messages they receive to one shared list, so a test can compare who heard what
 * and in which order, or show that nobody was told. The popups are answered by tapping their real
 * buttons, and the current state then tells whether the edit stayed or went.
 */
#include "writing/novels/settings/novel_edit_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/states/state_messages.h"
#include "app/states/state_registry.h"
#include "content/texts/txt_mgr.h"
#include "testing/feature_fixture.h"
#include "writing/novels/settings/ui_page_novel_edit.h"

namespace {

// What the screens heard, in order: "below 18", "edit 14".
std::vector<std::string> heard;

// Only refresh messages are written down, with the target as its number; a message of another type
// leaves the list as it is.
void Hear(const char* who, const AbstractStateMessage& message) {
  if (auto* refresh = dynamic_cast<const RefreshMessage*>(&message))
    heard.push_back(std::string(who) + " " + std::to_string(static_cast<int>(refresh->target)));
}

// The screen an edit is pushed over.
class BelowScreen : public GameState::AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::None; }
  void Resume() override {}
  // Loads no page, so the only page in these tests is the one the probe edit brings.
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    co_return;
  }
  void OnReceiveMessage(const AbstractStateMessage& message) override { Hear("below", message); }
};

// An edit with a page of its own, so that its reverse slide plays on the way back.
class ProbeEdit : public GameState::AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::NovelEdit_Title; }
  void Resume() override { ReshowOwnPage(); }
  platform::Routine OnLoad(IGame& game) override { return LoadOwnPage<UI::UI_Page_NovelEdit>(game); }
  void OnReceiveMessage(const AbstractStateMessage& message) override { Hear("edit", message); }
};

class NovelEditFlowTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    // The list is global and outlives a test, so entries of the test before would spoil the
    // comparison.
    heard.clear();
    Boot(Who::Guest, [](testhost::TestHost::Options& o) {
      // The fixture's own registration is kept and run first; replacing it outright would drop the
      // states it adds.
      auto before = o.registerStates;
      o.registerStates = [before](StateRegistry& states) {
        if (before) before(states);
        states.Register<BelowScreen>("BelowScreen");
        states.Register<ProbeEdit>("ProbeEdit");
      };
    });
    // The order matters: the edit has to lie on top, so that its pop uncovers BelowScreen.
    ASSERT_TRUE(Open("BelowScreen"));
    ASSERT_TRUE(Open("ProbeEdit"));
    edit = Current<ProbeEdit>();
    ASSERT_NE(edit, nullptr);
  }

  template <class Popup>
  Popup* ShownPopup() {
    // A popup can be loaded and yet hidden, so being active counts too.
    auto* popup = gm().GetUILoaded<Popup>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  // The body of the shown error popup; empty when none shows.
  std::string ErrorPopupText() {
    auto* popup = ShownPopup<UI::UI_Popup_Common_AB>();
    return popup ? popup->TxtContents()->text : "";
  }
  bool CancelPopupShown() { return ShownPopup<UI::UI_Popup_Common_B>() != nullptr; }
  // Presses the shown popup's yes or no button; false when no such popup shows.
  template <class Popup>
  bool Answer(bool yes) {
    Popup* popup = ShownPopup<Popup>();
    return popup && Press(yes ? popup->btnYes : popup->btnNo);
  }
  bool Press(platform::Button* button) {
    if (!button) return false;
    // The tap's result is taken before the extra frame, which gives the press time to work; the
    // return value tells only whether the button was really clicked.
    const bool clicked = host().Tap(&button->gameObject()) == platform::TapResult::Clicked;
    host().RunFrames(1);
    return clicked;
  }

  // Not owned. Once the edit has been popped the pointer may be compared but no longer followed.
  ProbeEdit* edit = nullptr;
};

TEST_F(NovelEditFlowTest, FinishEditTellsTheScreensBelowInOrderThenGoesBack) {
  NovelEditFlow::FinishEdit(*edit);
  ASSERT_TRUE(WaitForState("BelowScreen"));
  // The whole list is compared, so it also proves that the edit on top did not hear its own
  // messages: there is no "edit" entry.
  EXPECT_EQ(heard, (std::vector<std::string>{"below 18", "below 14", "below 2"}));
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Page_NovelEdit>(), nullptr) << "the edit's page goes with it";
}

TEST_F(NovelEditFlowTest, RefusalShowsMessageAndCodeAndTheEditStays) {
  Default_Ack refused;
  refused.result.err = 7;
  refused.result.msg = "이미 사용 중인 제목입니다";
  Http_Ack_Error failed;
  failed.result_code = 500;
  failed.message = "Internal Server Error";
  struct Case {
    const char* name;
    // The lambdas hold the replies above by reference, which works because they are called inside
    // this test.
    std::function<void()> show;
    std::string text;
  };
  // One case for each ShowRefusal overload. The last has an empty message, and the code in
  // brackets still shows: "" and -1 give "(-1)".
  const std::vector<Case> cases = {
      {"reply refused", [&] { NovelEditFlow::ShowRefusal(*edit, refused); }, "이미 사용 중인 제목입니다(7)"},
      {"request error", [&] { NovelEditFlow::ShowRefusal(*edit, failed); }, "Internal Server Error(500)"},
      {"awaited failure", [&] { NovelEditFlow::ShowRefusal(*edit, "", -1); }, "(-1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    AdvanceSeconds(0.1);
    EXPECT_EQ(ErrorPopupText(), c.text);
    // Closing the popup before the next case makes sure that the text read there is not left over
    // from this one.
    ASSERT_TRUE(Answer<UI::UI_Popup_Common_AB>(true));
    AdvanceSeconds(0.5);
    EXPECT_EQ(Current<ProbeEdit>(), edit);
  }
  // A refused edit changed nothing, so no screen may be told to reload.
  EXPECT_TRUE(heard.empty());
}

TEST_F(NovelEditFlowTest, CancelAsksAndOnlyYesGoesBackWithoutTelling) {
  NovelEditFlow::AskCancel(*edit);
  AdvanceSeconds(0.1);
  ASSERT_TRUE(CancelPopupShown());
  EXPECT_EQ(ShownPopup<UI::UI_Popup_Common_B>()->Title()->text, TxtMgr::Get("Alert_Cancel"));
  EXPECT_EQ(ShownPopup<UI::UI_Popup_Common_B>()->TxtContents()->text, TxtMgr::Get("Alert_World_Detail_Cancel_Desc"));
  // No first: the edit must still be current after the popup has had time to close, and only then
  // is the question asked again for Yes.
  ASSERT_TRUE(Answer<UI::UI_Popup_Common_B>(false));
  AdvanceSeconds(0.5);
  EXPECT_EQ(Current<ProbeEdit>(), edit);

  NovelEditFlow::AskCancel(*edit);
  AdvanceSeconds(0.1);
  ASSERT_TRUE(Answer<UI::UI_Popup_Common_B>(true));
  ASSERT_TRUE(WaitForState("BelowScreen"));
  EXPECT_TRUE(heard.empty());
}

TEST_F(NovelEditFlowTest, AStateGoneMeanwhileIsLeftAlone) {
  // The question is left open while the edit finishes by another way, so its callback outlives the
  // edit.
  NovelEditFlow::AskCancel(*edit);
  AdvanceSeconds(0.1);
  NovelEditFlow::FinishEdit(*edit);
  ASSERT_TRUE(WaitForState("BelowScreen"));
  // The cancel popup of the edit that went answers no one.
  if (CancelPopupShown()) {
    ASSERT_TRUE(Answer<UI::UI_Popup_Common_B>(true));
  }
  AdvanceSeconds(0.5);
  // A late Yes must not pop a second time, which would take away BelowScreen, nor send the three
  // messages again.
  EXPECT_EQ(CurrentStateName(), "BelowScreen");
  EXPECT_EQ(heard, (std::vector<std::string>{"below 18", "below 14", "below 2"}));
}

}  // namespace

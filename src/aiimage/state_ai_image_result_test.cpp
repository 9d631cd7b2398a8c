#include "aiimage/state_ai_image_result.h"

#include <gtest/gtest.h>

#include "app/popups/ui_popup_common_b.h"
#include "content/texts/txt_mgr.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

class StateAIimageResultTest : public testhost::FeatureFixture {
 protected:
  UI::UI_Popup_Common_B* YesNo() {
    platform::GameObject* go = host().Find("UICanvas/PopupPanel/UI_Popup_Common_B");
    return go && go->activeInHierarchy() ? go->GetComponent<UI::UI_Popup_Common_B>() : nullptr;
  }
  void Press(platform::Button* button) {
    ASSERT_TRUE(button);
    EXPECT_EQ(host().Tap(&button->gameObject()), platform::TapResult::Clicked);
    Settle();
  }
  GameState::StateAIimageResult* OpenResult() {
    auto param = std::make_shared<AIimageResultStateParam>();
    param->task_id = 42;
    param->image_urls = {"http://127.0.0.1/ai/42_0.png"};
    param->senderState = gm().CurrentState()->weak_from_this();
    gm().PushStateAsync<GameState::StateAIimageResult>(param);
    EXPECT_TRUE(WaitForState("StateAIimageResult"));
    return Current<GameState::StateAIimageResult>();
  }
};

// Closing asks first; No stays, Yes returns to the mailbox that opened the result, or else to the root screen.
TEST_F(StateAIimageResultTest, ClosingReturnsToTheMailboxOrToTheRoot) {
  for (bool fromMailbox : {false, true}) {
    SCOPED_TRACE(fromMailbox);
    Boot(Who::SampleUser);
    if (fromMailbox) {
      world().MoveState(EGameState::WorldMailbox, {});
      ASSERT_TRUE(WaitForState("StateWorldMailbox"));
    }
    GameState::StateAIimageResult* result = OpenResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->isReturnPrevState, fromMailbox);

    result->Back();
    ASSERT_NE(YesNo(), nullptr);
    EXPECT_EQ(YesNo()->Title()->text, TxtMgr::Get("Popup_Quit_Aiimage"));
    Press(YesNo()->btnNo);
    EXPECT_NE(Current<GameState::StateAIimageResult>(), nullptr);

    result->Back();
    ASSERT_NE(YesNo(), nullptr);
    Press(YesNo()->btnYes);
    ASSERT_TRUE(WaitForState(fromMailbox ? "StateWorldMailbox" : "StateMain"));
  }
}

}  // namespace

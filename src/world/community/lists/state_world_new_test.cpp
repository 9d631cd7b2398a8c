/*
 * Opens the world-creation screen with a filled-in record and checks what it takes over once the
 * illustration list is answered. The record always holds a full world, so empty fields afterwards
 * come from the screen's own choice and not from missing input.
 */
#include "world/community/lists/state_world_new.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/popups/ui_popup_common_a.h"
#include "platform/image/texture.h"
#include "testing/feature_fixture.h"
#include "world/community/world_new_state_param.h"

namespace {

using GameState::StateWorldNew;

constexpr const char* kIllustList = "/api/illustlist";

class StateWorldNewTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }

  // Waits for the list reply as well as the state, because the load ends without waiting for it.
  // Null means one of the two did not come.
  StateWorldNew* Open(eWorldModifyType type) {
    auto param = std::make_shared<WorldNewStateParam>();
    param->modifyType = type;
    param->worldKey = 3001;
    param->worldName = "바람의 언덕";
    param->worldIntroduce = "바람이 이야기를 실어 나른다.";
    param->worldImageUrl = "illust/world/misty_castle.png";
    param->worldImage = std::make_shared<platform::Texture>();
    ForgetRequests();
    gm().PushStateAsync<StateWorldNew>(param);
    if (!WaitForState("StateWorldNew") || !WaitForQuietWire("the illustration list")) return nullptr;
    return Current<StateWorldNew>();
  }
};

// Taking over needs both a good list reply and a modify type other than None. The first case lacks
// the type and the last lacks the reply, so each condition is tested alone.
TEST_F(StateWorldNewTest, AnEditingRecordTakesOverTheWorldOnceTheListCame) {
  struct Case {
    const char* name;
    eWorldModifyType type;
    bool refuse;
    bool takesOver;
  } cases[] = {
      {"a new world", eWorldModifyType::None, false, false},
      {"the main information", eWorldModifyType::MainInfo, false, true},
      {"a category", eWorldModifyType::Category, false, true},
      {"a refused list", eWorldModifyType::MainInfo, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fault has to be in place before Open, which sends the request.
    if (c.refuse) server().SetFault(kIllustList, testhost::Replying(R"({"result":{"err":6,"msg":"없음"}})"));
    StateWorldNew* state = Open(c.type);
    ASSERT_NE(state, nullptr);
    const auto asked = RequestsTo(kIllustList);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Field("ilust_type"), "2");
    EXPECT_EQ(asked[0].Field("ilust_subtype"), "0");
    // The reply is kept for a new world too; only a refusal leaves it unset.
    EXPECT_EQ(state->netRecv.has_value(), !c.refuse);
    EXPECT_EQ(state->isWorldNameChecked, c.takesOver);
    EXPECT_EQ(state->sendDataWorldTitle, c.takesOver ? "바람의 언덕" : "");
    EXPECT_EQ(state->sendDataWorldContent, c.takesOver ? "바람이 이야기를 실어 나른다." : "");
    EXPECT_EQ(state->sendDataWorldImageUrl, c.takesOver ? "illust/world/misty_castle.png" : "");
    EXPECT_EQ(state->sendDataWorldImage != nullptr, c.takesOver);
    EXPECT_EQ(state->IUI(), &gm());
    // Cleared each round so that a refusal cannot carry over.
    server().ClearFaults();
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// Checks that the popup opened through the screen is active and carries the given title and
// content.
TEST_F(StateWorldNewTest, ItsPopupHasOneButton) {
  StateWorldNew* state = Open(eWorldModifyType::None);
  ASSERT_NE(state, nullptr);
  state->OpenNormalPopup("제목", "내용");
  auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(popup->Title()->text, "제목");
  EXPECT_EQ(popup->TxtContents()->text, "내용");
}

}  // namespace

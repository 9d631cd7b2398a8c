/*
 * Checks the entry into the image maker from the main screen against a test backend. The cases
 * store working settings or inject a reply, call GoToAIimage, and then look at the requests sent,
 * the question popup and the current state. They cover the guest, the choice between question and
 * intro, both answers to the question, and an exchange that is held or dropped.
 */
#include "aiimage/ai_image_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "aiimage/ai_image_style_state_param.h"
#include "aiimage/state_ai_image_intro.h"
#include "aiimage/state_ai_image_style.h"
#include "aiimage/tables/ai_image_save_structure.h"
#include "aiimage/ui_page_ai_image_style.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "services/sign_in/state_login.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using testhost::FeatureFixture;

constexpr const char* kLoad = "/api/ardeo/promptlist";

class AIimageEntryTest : public FeatureFixture {
 protected:
  // The same negated user key that JobEnter sends, so the helpers store and read exactly the
  // record the entry will load.
  int32_t WorkingKey() { return -world().User()->user_key; }
  void SaveWorking(const std::string& property) {
    EXPECT_EQ(Call(&AccountRequests::ReqArdeoAI_SaveData, WorkingKey(), property).result.err, 0);
  }
  std::string StoredWorking() { return Call(&AccountRequests::ReqArdeoAI_LoadData, WorkingKey()).prompt.property; }
  // Gives null both when the popup does not exist and when it is inactive, so one call serves to
  // wait for the question and to prove that none was asked.
  UI::UI_Popup_Common_B* YesNo() {
    platform::GameObject* go = host().Find("UICanvas/PopupPanel/UI_Popup_Common_B");
    return go && go->activeInHierarchy() ? go->GetComponent<UI::UI_Popup_Common_B>() : nullptr;
  }
  // Taps through the host instead of calling the click handler, so a button that cannot be clicked
  // fails the test. The assertion on a null button leaves only this helper, not the calling test.
  void Press(platform::Button* button) {
    ASSERT_TRUE(button);
    EXPECT_EQ(host().Tap(&button->gameObject()), platform::TapResult::Clicked);
    Settle();
  }
};

// A style with one face option; the gender is the part that varies. Preset(2) is offered for
// loading, while Preset(0) counts as having no gender and opens the intro.
std::string Preset(int gender) {
  AIimageSaveStructure s;
  s.styleStringKey = "AIimage_Style_1", s.genderKey = gender, s.weight_point = 2;
  s.face = {{}};
  s.face[0].table_id = 3, s.face[0].weight = 3;
  return s.ToJson();
}

// A free-prompt record with no style or gender set, so whether it is offered depends on the prompt
// text: a string of blanks is not enough.
std::string Free(const char* prompt) {
  AIimageSaveStructure s;
  s.isFreePrompt = true, s.freePrompt = prompt;
  return s.ToJson();
}

TEST_F(AIimageEntryTest, AGuestIsSentToSignInAndNothingIsAsked) {
  Boot(Who::Guest);
  // Drops what booting sent, so the check below sees only requests caused by the entry.
  ForgetRequests();
  world().GoToAIimage();
  ASSERT_TRUE(WaitForState("StateLogin"));
  EXPECT_TRUE(RequestsTo(kLoad).empty());
  EXPECT_EQ(Current<GameState::StateAIimageIntro>(), nullptr);
}

// What the stored working settings lead to when the maker is entered from the main screen.
TEST_F(AIimageEntryTest, WorkingSettingsThatCanBePickedUpAreOfferedOthersOpenTheIntro) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;  // none: nothing saved
    std::optional<std::string> reply;   // replaces the backend's answer
    bool asks;
  };
  // The refusal row replaces the reply with err 5 and an empty property: JobEnter then reads no
  // record, asks nothing and opens the intro.
  const Case cases[] = {
      {"nothing saved", std::nullopt, std::nullopt, false},
      {"a preset with a gender", Preset(2), std::nullopt, true},
      {"a preset without a gender", Preset(0), std::nullopt, false},
      {"a free prompt", Free("달빛 아래 고양이"), std::nullopt, true},
      {"a free prompt of blanks", Free("   "), std::nullopt, false},
      {"unreadable text", std::string("{\"genderKey\":"), std::nullopt, false},
      {"a refusal", std::nullopt, std::string(R"({"result":{"err":5,"msg":""},"prompt":{"property":""}})"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(Who::SampleUser);
    if (c.stored) SaveWorking(*c.stored);
    if (c.reply) server().SetFault(kLoad, testhost::Replying(*c.reply));
    // Comes after the saving, so the count of one below belongs to the entry alone.
    ForgetRequests();
    world().GoToAIimage();
    // The missing popup means something only after the answer has been handled, so the test waits
    // for the exchange to end and then lets the screens settle.
    ASSERT_TRUE(WaitForQuietWire("the working settings"));
    Settle();
    ASSERT_EQ(RequestsTo(kLoad).size(), 1u);
    EXPECT_EQ(RequestsTo(kLoad)[0].Field("task_id"), std::to_string(WorkingKey()));
    if (!c.asks) {
      EXPECT_EQ(YesNo(), nullptr);
      EXPECT_NE(Current<GameState::StateAIimageIntro>(), nullptr);
      continue;
    }
    UI::UI_Popup_Common_B* popup = YesNo();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Title()->text, TxtMgr::Get("Popup_Load_Aiimage_Data"));
    EXPECT_EQ(popup->txtYes->text, TxtMgr::Get("Btn_Load"));
    EXPECT_EQ(popup->txtNo->text, TxtMgr::Get("Btn_Make_New"));
  }
}

TEST_F(AIimageEntryTest, LoadOpensTheStyleWithTheRecordAndMakeNewOpensTheIntroKeepingIt) {
  // The first pass answers Yes and expects the style screen, the second answers No and expects the
  // intro; both start from the same stored preset.
  for (bool load : {true, false}) {
    SCOPED_TRACE(load);
    Boot(Who::SampleUser);
    SaveWorking(Preset(2));
    world().GoToAIimage();
    ASSERT_TRUE(RunUntil([&] { return YesNo() != nullptr; }, "the load question"));
    Press(load ? YesNo()->btnYes : YesNo()->btnNo);
    if (load) {
      ASSERT_TRUE(WaitForState("StateAIimageStyle"));
      Settle();
      auto* style = Current<GameState::StateAIimageStyle>();
      const std::optional<AIimageSaveStructure>& saved = style->SavedData();
      // Stops here if no record arrived, since the lines below dereference it.
      ASSERT_TRUE(saved);
      EXPECT_EQ(saved->genderKey, 2);
      EXPECT_EQ(saved->face.at(0).weight, 3);
      // The page shows the saved choice, ready for Next.
      ASSERT_TRUE(style->uiStyle());
      EXPECT_EQ(style->uiStyle()->StyleStringKey(), "AIimage_Style_1");
      EXPECT_EQ(style->uiStyle()->GenderKey(), 2);
      EXPECT_TRUE(style->uiStyle()->IsNextEnabled());
    } else {
      ASSERT_TRUE(WaitForState("StateAIimageIntro"));
    }
    // Compared as full text with what was saved: neither answer by itself overwrites the stored
    // settings, so choosing a fresh start does not yet discard them.
    EXPECT_EQ(StoredWorking(), Preset(2));
  }
}

TEST_F(AIimageEntryTest, AFailedLoadEndsTheEntryWhereItStartedAndASecondCallSendsNothing) {
  Boot(Who::SampleUser);
  // Holding the reply keeps the first entry suspended with its busy flag set, which is the only
  // time a second call is ignored.
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault(kLoad, hold);
  ForgetRequests();
  world().GoToAIimage();
  world().GoToAIimage();
  ASSERT_TRUE(WaitForRequest(kLoad));
  // Gives a second request half a second to show up before the count is taken.
  AdvanceSeconds(0.5);
  EXPECT_EQ(RequestsTo(kLoad).size(), 1u);
  // Letting the reply through shows that the first entry was still alive: nothing was saved in
  // this test, so it ends at the intro.
  server().ReleaseHeld(kLoad);
  ASSERT_TRUE(RunUntil([&] { return Current<GameState::StateAIimageIntro>() != nullptr; }, "the intro"));

  // A broken exchange: the layer's popup shows, and no maker screen opens behind it.
  ASSERT_TRUE(GoToMain());
  backend::Fault drop;
  drop.kind = backend::Fault::Drop;
  server().SetFault(kLoad, drop);
  world().GoToAIimage();
  // A screen that does not open gives no event to wait for, so the test lets five seconds pass and
  // then checks that neither maker screen is current.
  AdvanceSeconds(5);
  EXPECT_EQ(Current<GameState::StateAIimageIntro>(), nullptr);
  EXPECT_EQ(Current<GameState::StateAIimageStyle>(), nullptr);
}

}  // namespace

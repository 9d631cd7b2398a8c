/*
 * Follows the tip's title through typing, repeated fills and a hidden start, then checks the
 * button's action. The fixture gives each test a visible, initialized tip under the canvas. Time
 * is simulated by the host, so the tests choose whether they look at the title in the middle of
 * typing or after it has finished.
 */
#include "home/feed/explore/ui_contents_tipbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "home/feed/explore/typewriter_fx.h"
#include "platform/scene/game_object.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Contents_Tipbox;

TipBoxStructure Tip(std::string title, eHomeModuleActionType action) {
  TipBoxStructure t;
  t.title = std::move(title);
  t.content = "오늘의 팁";
  t.button_content = "바로 가기";
  t.hometablist_type = static_cast<int>(action);
  return t;
}

class TipboxTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    tip = gm().UICanvas()->Adopt(UI_Contents_Tipbox::BuildTemplate())->GetComponent<UI_Contents_Tipbox>();
    tip->Initialize(&gm());
    host().RunFrames(1);
  }
  UI_Contents_Tipbox* tip = nullptr;
};

TEST_F(TipboxTest, EveryFillTypesItsTitleOutAgain) {
  // The second title ends in an emoji made of more than one code point, which must come out whole
  // at the end.
  for (const std::string& title :
       {std::string("세계를 만들어 보세요"), std::string("이야기를 써 보세요 ✍️")}) {
    SCOPED_TRACE(title);
    tip->SetData(Tip(title, eHomeModuleActionType::Tutorial));
    EXPECT_TRUE(tip->IsActive);
    EXPECT_EQ(tip->textDesc->text, "오늘의 팁");
    EXPECT_EQ(tip->textBtnAction->text, "바로 가기");
    EXPECT_TRUE(tip->typewriterFx->isPlaying);
    EXPECT_NE(tip->textTitle->text, title) << "typed, not shown at once";
    // At 0.05 seconds a character, the 11 characters of the first title need about 0.55 seconds,
    // so 5 leaves ample room.
    host().RunFor(5);
    EXPECT_EQ(tip->textTitle->text, title);
    EXPECT_FALSE(tip->typewriterFx->isPlaying);
  }
  const std::string same = "같은 팁을 다시 받아도 타자는 이어집니다";
  tip->SetData(Tip(same, eHomeModuleActionType::Tutorial));
  // The title has 22 characters, about 1.1 seconds of typing, so 0.2 seconds stops it near the
  // fourth.
  host().RunFor(0.2);
  const std::string typed = tip->textTitle->text;
  // Two empty texts would be equal as well, so the comparison below needs some typed text.
  ASSERT_FALSE(typed.empty());
  tip->SetData(Tip(same, eHomeModuleActionType::Tutorial));
  EXPECT_EQ(tip->textTitle->text, typed) << "the same tip while typing goes on typing";
  host().RunFor(5);
  EXPECT_EQ(tip->textTitle->text, same);
}

TEST_F(TipboxTest, ATipFilledWhileHiddenTypesItsTitleWhenShown) {
  auto hidden = UI_Contents_Tipbox::BuildTemplate();
  // Hidden before it is adopted, so the tip is filled without having been shown under the canvas.
  hidden->SetActive(false);
  auto* later = gm().UICanvas()->Adopt(std::move(hidden))->GetComponent<UI_Contents_Tipbox>();
  later->Initialize(&gm());
  later->SetData(Tip("나중에 보이는 팁", eHomeModuleActionType::Tutorial));
  // This second passes while the tip is hidden; the title is only checked after it is shown.
  host().RunFor(1);
  later->gameObject().SetActive(true);
  host().RunFor(5);
  EXPECT_EQ(later->textTitle->text, "나중에 보이는 팁");
}

TEST_F(TipboxTest, TheButtonRunsTheActionWithoutLinkOrKeys) {
  tip->SetData(Tip("외부 링크", eHomeModuleActionType::ExternalLink));
  EXPECT_EQ(tip->actionType, eHomeModuleActionType::ExternalLink);
  tip->btnAction->OnPointerClick();
  EXPECT_EQ(host().device().openedUrls, std::vector<std::string>{"https://www.lumendeck.com/"})
      << "no link: the service's own site";

  tip->SetData(Tip("세계 보기", eHomeModuleActionType::WorldView));
  tip->btnAction->OnPointerClick();
  ASSERT_TRUE(Settle());
  // The tip passes 0 as its world key, so the state stays where it was and the error names that
  // key.
  EXPECT_EQ(CurrentStateName(), "StateMain") << "an action that needs a key opens nothing with key 0";
  EXPECT_TRUE(host().log().ContainsError("[0] is invalid!"));
}

}  // namespace

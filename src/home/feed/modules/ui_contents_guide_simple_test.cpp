#include "home/feed/modules/ui_contents_guide_simple.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "home/feed/modules/ui_contents_hm_personalize.h"
#include "home/ui_contents_hm_simple_guide.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace UI {
namespace {

using platform::GameObject;

constexpr double kFrame = 1.0 / 60;

class GuideModulesTest : public ::testing::Test {
 protected:
  GuideModulesTest() : clock_(new platform::ManualClock), runtime_(std::unique_ptr<platform::Clock>(clock_)) {
    TxtMgr::SetTable({{"Btn_Recommend_1", "추천 받기"}});
    canvas_ = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas_->transform().sizeDelta = {1080, 1920};
    canvas_->transform().anchoredPosition = {540, 960};
  }
  ~GuideModulesTest() override { TxtMgr::Clear(); }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock_->Advance(kFrame);
      runtime_.Tick();
    }
  }
  bool Tap(platform::Component* c) {
    const platform::TapResult r = runtime_.scene().Tap(&c->gameObject());
    EXPECT_EQ(static_cast<int>(r), static_cast<int>(platform::TapResult::Clicked)) << c->gameObject().Path();
    return r == platform::TapResult::Clicked;
  }

  platform::ManualClock* clock_;
  platform::Runtime runtime_;
  GameObject* canvas_ = nullptr;
};

class GuideSimpleTest : public GuideModulesTest {
 protected:
  GuideSimpleTest() {
    guide_ = UI_Contents_Guide_Simple::BuildUnder(canvas_, "Guide");
    HomeModuleGuideStructure data;
    data.title = "세계관 만들기 안내";
    guide_->SetData(data, "첫째 줄\n둘째 줄", platform::TextAnchor::MiddleCenter);
    Frames();
  }
  float Height() const { return guide_->rtfRoot->rect().height; }
  float Body() const { return guide_->rtfResizableContents->rect().height; }

  UI_Contents_Guide_Simple* guide_ = nullptr;
};

TEST_F(GuideSimpleTest, ATapOpensAndClosesTheBodyWithItsHeightArrowsAndDimming) {
  struct Look {
    bool open;
    bool up;
    float alpha;
  };
  auto look = [&] { return Look{guide_->IsOpen(), guide_->objArrowUp->activeSelf(), guide_->textTitle->color.a}; };
  EXPECT_FALSE(guide_->IsOpen()) << "a new box starts closed";
  EXPECT_FLOAT_EQ(Height(), UI_Contents_Guide_Simple::kClosedHeight);
  EXPECT_TRUE(guide_->objArrowDown->activeSelf());

  for (bool open : {true, false, true}) {
    SCOPED_TRACE(open);
    ASSERT_TRUE(Tap(guide_->btnAction));
    Frames();
    Look l = look();
    EXPECT_EQ(l.open, open);
    EXPECT_EQ(l.up, open);
    EXPECT_EQ(guide_->objArrowDown->activeSelf(), !open);
    const float expected =
        open ? Body() + UI_Contents_Guide_Simple::kClosedHeight : UI_Contents_Guide_Simple::kClosedHeight;
    EXPECT_FLOAT_EQ(Height(), expected);
    EXPECT_FLOAT_EQ(guide_->layout->preferredHeight, expected);
    const float alpha = open ? UI_Contents_Guide_Simple::kDimmedAlpha : 1.f;
    EXPECT_FLOAT_EQ(l.alpha, alpha);
    EXPECT_FLOAT_EQ(guide_->imgIcon->color.a, alpha);
    EXPECT_FLOAT_EQ(guide_->imgIcon->color.r, 1.f) << "only the alpha changes";
  }
  EXPECT_GT(Body(), 0.f);
}

TEST_F(GuideSimpleTest, ALongerBodyWhileOpenGrowsTheBoxOnTheNextFrame) {
  guide_->SetActiveContents(true);
  Frames();
  const float before = Height();
  HomeModuleGuideStructure data;
  data.title = "세계관 만들기 안내";
  guide_->SetData(data, "하나\n둘\n셋\n넷\n다섯", platform::TextAnchor::UpperLeft);
  EXPECT_FLOAT_EQ(Height(), before) << "not before the frame";
  Frames();
  EXPECT_GT(Height(), before);
  EXPECT_FLOAT_EQ(Height(), Body() + UI_Contents_Guide_Simple::kClosedHeight);
  EXPECT_TRUE(guide_->IsOpen()) << "a refill keeps the box open";
  EXPECT_EQ(guide_->contentsAlignment, platform::TextAnchor::UpperLeft);

  guide_->SetActiveContents(false);
  guide_->SetData(data, "한 줄", platform::TextAnchor::UpperLeft);
  Frames(2);
  EXPECT_FLOAT_EQ(Height(), UI_Contents_Guide_Simple::kClosedHeight) << "a closed box stays at its title row";
}

TEST_F(GuideModulesTest, AGuideOrInvitationTapRunsItsHandlerOnlyWhenOneIsSet) {
  auto* simple = UI_Contents_HM_SimpleGuide::BuildUnder(canvas_, "SimpleGuide");
  auto* personalize = UI_Contents_HM_Personalize::BuildUnder(canvas_, "Personalize");
  personalize->transform().anchoredPosition = {0, 500};
  Frames();
  personalize->SetData(107, "나만의 이야기", "취향을 알려 주세요");
  simple->SetTitle("도움말");
  EXPECT_EQ(personalize->txtActionBtn->text, "추천 받기");
  EXPECT_EQ(personalize->txtTitle->text, "나만의 이야기");
  EXPECT_EQ(personalize->txtContents->text, "취향을 알려 주세요");
  EXPECT_EQ(simple->textTitle->text, "도움말");

  // No handler: the taps land and nothing happens.
  EXPECT_TRUE(Tap(personalize->btnAction));
  EXPECT_TRUE(Tap(simple->btnAction));

  std::vector<UI_Contents_HM_Personalize*> invited;
  int guided = 0;
  personalize->onClick = [&](UI_Contents_HM_Personalize* p) { invited.push_back(p); };
  simple->onClick = [&] { ++guided; };
  EXPECT_TRUE(Tap(personalize->btnAction));
  EXPECT_TRUE(Tap(simple->btnAction));
  ASSERT_EQ(invited.size(), 1u);
  EXPECT_EQ(invited[0], personalize);
  EXPECT_EQ(invited[0]->hometab_key, 107);
  EXPECT_EQ(guided, 1);
}

}  // namespace
}  // namespace UI

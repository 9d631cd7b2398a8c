/*
 * Checks the picture module from filling to destruction and the action its button runs. The
 * fixture boots a guest session, points the image address at a test base, and adopts, initializes
 * and steps the built template by one frame, so both tests start with a ready view. Picture
 * answers are registered before the SetData that asks for them, and frames run before the results
 * are read.
 */
#include "home/feed/explore/ui_contents_image_button.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/pools/object_pool_mgr.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"
#include "world/home/home/state_world_home.h"
#include "world/home/world_common_state_param.h"

namespace {

using UI::UI_Contents_ImageButton;

constexpr const char* kImageBase = "http://img.test/";

// Encodes a uniform 16 by 8 picture. RGB24 takes three bytes a pixel, so the buffer must hold 16 *
// 8 * 3 = 384 bytes.
std::string Png() {
  platform::Texture t;
  t.width = 16;
  t.height = 8;
  t.format = platform::Texture::Format::RGB24;
  t.pixels.assign(16 * 8 * 3, 200);
  return *platform::EncodeToPNG(t);
}

// Fills both keys from the one world_key argument, so a test can't tell from this record which of
// the two an action used.
ImageButtonStructure Button(eHomeModuleActionType action, int world_key, std::string link, std::string img = "") {
  ImageButtonStructure b;
  b.title = "새 세계 소식";
  b.content = "이번 주의 세계를 만나 보세요";
  b.button_content = "보러 가기";
  b.img_url = std::move(img);
  b.hometablist_type = static_cast<int>(action);
  b.world_key = world_key;
  b.path_key = world_key;
  b.link_url = std::move(link);
  return b;
}

class ImageButtonTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    imageUrl_.Set(kImageBase);
    view = gm().UICanvas()->Adopt(UI_Contents_ImageButton::BuildTemplate())->GetComponent<UI_Contents_ImageButton>();
    view->Initialize(&gm());
    host().RunFrames(1);
  }
  // The lookup needs the same full address and size limit as the module's own request; a different
  // size here would ask about another picture.
  std::optional<int> Renters(const std::string& picture) {
    return testhost::PictureRentersIfAsked(Common::Globals::ImageUrl() + picture,
                                           UI_Contents_ImageButton::kMaxImageSize);
  }

  UI_Contents_ImageButton* view = nullptr;
  testhost::ScopedImageUrl imageUrl_;
};

TEST_F(ImageButtonTest, ItShowsItsRecordAndTakesItsBackgroundsHeightAfterLayout) {
  host().content().Answer(std::string(kImageBase) + "a.png", 200, Png());
  view->SetData(Button(eHomeModuleActionType::ExternalLink, 0, "https://event.example/", "a.png"));
  EXPECT_TRUE(view->IsActive);
  EXPECT_EQ(view->textTitle->text, "새 세계 소식");
  EXPECT_EQ(view->textDesc->text, "이번 주의 세계를 만나 보세요");
  EXPECT_EQ(view->textBtnAction->text, "보러 가기");
  host().RunFrames(3);
  ASSERT_TRUE(view->HoldsImage());
  // White replaces any loading tint, which would otherwise colour the arrived picture.
  EXPECT_EQ(view->imgMain->color, platform::Color::White());
  EXPECT_FLOAT_EQ(view->rtfRoot->sizeDelta.y, view->rtfBg->sizeDelta.y);
  EXPECT_FLOAT_EQ(view->layoutRoot->preferredHeight, view->rtfBg->sizeDelta.y);

  // This refill names no picture, so the first one has to be given back by the refill itself, not
  // by a replacement arriving.
  view->SetData(Button(eHomeModuleActionType::ExternalLink, 0, "https://event.example/"));
  EXPECT_FALSE(view->HoldsImage());
  EXPECT_EQ(Renters("a.png"), 0) << "a refill gives the last picture back";
  host().content().Answer(std::string(kImageBase) + "b.png", 200, Png());
  view->SetData(Button(eHomeModuleActionType::ExternalLink, 0, "https://event.example/", "b.png"));
  host().RunFrames(3);
  // One renter must be proven first, or the zero after destruction would show nothing.
  ASSERT_EQ(Renters("b.png"), 1);
  platform::GameObject::Destroy(&view->gameObject());
  host().RunFrames(2);
  EXPECT_EQ(Renters("b.png"), 0) << "a gone view gives its picture back";
}

TEST_F(ImageButtonTest, TheButtonRunsTheActionWithTheRecordsLinkAndKeys) {
  view->SetData(Button(eHomeModuleActionType::ExternalLink, 0, "https://event.example/a"));
  view->btnAction->OnPointerClick();
  EXPECT_EQ(host().device().openedUrls, std::vector<std::string>{"https://event.example/a"});

  // Refilling the same view shows that a click uses the latest record, not the one present when
  // the handler was attached.
  view->SetData(Button(eHomeModuleActionType::WorldView, 88, ""));
  view->btnAction->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  auto* param = dynamic_cast<const WorldCommonStateParam*>(Current<GameState::StateWorldHome>()->StateParam.get());
  // The cast gives null for another parameter type, so the test stops here before reading
  // worldKey.
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->worldKey, 88);
}

}  // namespace

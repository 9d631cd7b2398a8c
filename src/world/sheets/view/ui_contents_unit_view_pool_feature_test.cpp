// The view units as the viewer gets them: rented from the pool by the template names the type table gives,
// bound, tapped and given back, on the booted client against the loopback backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "platform/image/image_encoder.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"
#include "world/sheets/view/ui_contents_unit_character_basic_view.h"
#include "world/sheets/view/ui_contents_unit_view.h"

namespace UI {
namespace {

constexpr const char* kImageBase = "http://img.test/";

// Encodes a real 8 by 8 picture, so the scripted storage can answer with bytes that decode to a
// texture.
std::string Png() {
  platform::Texture t;
  t.width = t.height = 8;
  t.format = platform::Texture::Format::RGB24;
  // RGB24 takes three bytes a pixel, so the buffer holds 8 * 8 * 3 = 192 bytes, each 120: one even
  // grey.
  t.pixels.assign(8 * 8 * 3, 120);
  return *platform::EncodeToPNG(t);
}

class ViewUnitPoolTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    // Pictures come from the scripted image storage.
    imageUrl_.Set(kImageBase);
  }

  // Turns the pool's callback into a plain return value by running the client until the unit
  // arrives. The flag is kept apart from the pointer, so a delivered null ends the wait too and
  // callers must check the result.
  template <class Unit>
  Unit* Rent(const std::string& templateName) {
    Unit* unit = nullptr;
    bool delivered = false;
    gm().PopUIAsync<Unit>(templateName, &gm().PageRectTransform(), [&](Unit* u) {
      unit = u;
      delivered = true;
    });
    RunUntil([&] { return delivered; }, "the unit " + templateName);
    return unit;
  }

  testhost::ScopedImageUrl imageUrl_;
};

TEST_F(ViewUnitPoolTest, EveryViewTemplateOfTheTableIsRentedAsAUnit) {
  const char* names[] = {"UI_ContentsUnit_Character_Basic_View",      "UI_ContentsUnit_Character_ImageCom_View",
                         "UI_ContentsUnit_Character_Mbti_View",       "UI_ContentsUnit_Character_Text_View",
                         "UI_ContentsUnit_Character_TitleTextA_View", "UI_ContentsUnit_Character_TitleTextB_View",
                         "UI_ContentsUnit_Character_Slider_View"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    UI_ContentsUnit_View* unit = Rent<UI_ContentsUnit_View>(name);
    ASSERT_NE(unit, nullptr);
    // rfind from position 0 can match only at the start, which makes this a prefix test that
    // allows a suffix.
    EXPECT_EQ(unit->gameObject().name().rfind(name, 0), 0u);  // the pool numbers its instances
    // The unit drops what it holds before it goes back, so the next renter does not inherit it.
    unit->Dispose();
    gm().PushUI(unit);
  }
  // Asked for as Base, so this checks that the template can be rented and says nothing of its view
  // type.
  EXPECT_NE(Rent<Base>("UI_ContentsUnit_Character_Approval_View"), nullptr);
}

TEST_F(ViewUnitPoolTest, ATappedStoredPictureOpensTheMediaViewer) {
  auto* basic = Rent<UI_ContentsUnit_Character_Basic_View>("UI_ContentsUnit_Character_Basic_View");
  ASSERT_NE(basic, nullptr);
  ManageWorldCategoryDetailStateParam page;
  page.categoryKey = 2;
  WorldCharacterComponent picture;
  picture.component_type = static_cast<int32_t>(eCharacterComponentType::Chr_Cmpt_Image_Video);
  // The component carries its settings as key and value pairs; s3 is a path that the image base is
  // put in front of.
  for (auto [key, value] : {std::pair{"mediaType", "1"}, std::pair{"s3", "thumbs/b2.png"}}) {
    WorldCharacterComponentContent pair;
    pair.key = key;
    pair.value = value;
    picture.contentList.push_back(pair);
  }
  // Scripted before Set, because Set starts the request.
  host().content().Answer(std::string(kImageBase) + "thumbs/b2.png", 200, Png());
  basic->Set(picture, page, std::make_shared<UI_ContentsUnit_View::ActionStream>());
  // Nothing has run the client since Set, so the answer is still pending and the default picture's
  // name can be seen.
  EXPECT_EQ(basic->DefaultPicture(), "world_setup_2");  // while the stored one comes
  ASSERT_TRUE(RunUntil([&] { return basic->HoldsPicture() && basic->imgMedia->texture; }, "the stored picture"));
  // Shows that the viewer was closed before the tap, so the wait below proves that the tap opened
  // it.
  EXPECT_FALSE(gm().IsUIActive("UI_Popup_MediaPlayer"));
  platform::Runtime::Instance().scene().Tap(&basic->btnView->gameObject());
  EXPECT_TRUE(RunUntil([&] { return gm().IsUIActive("UI_Popup_MediaPlayer"); }, "the media viewer"));
  // Giving the picture up must also clear the widget, or a pooled unit would come back with the
  // old texture.
  basic->Dispose();
  EXPECT_EQ(basic->imgMedia->texture, nullptr);
}

}  // namespace
}  // namespace UI

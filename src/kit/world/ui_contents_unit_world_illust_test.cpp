/*
 * Runs the tile through its two ways of getting a picture and checks what a tap reports in each.
 * The first test serves or refuses a picture over the host's content, waits for the answer, then
 * taps and destroys the tile while counting renters. The second hands a texture in directly and
 * checks that the image store was not asked and that no reference stays behind. Both look at the
 * tile only after frames have run.
 */
#include "kit/world/ui_contents_unit_world_illust.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/host/i_world.h"
#include "app/pools/object_pool_mgr.h"
#include "app/pools/sprite_pool.h"
#include "platform/image/image_encoder.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace {

using UI::UI_ContentsUnit_World_Illust;

constexpr const char* kImageBase = "http://img.test/";
constexpr const char* kPicture = "illust/world/misty_castle.png";

// Encodes a flat 512 by 256 picture with three bytes per pixel, wide enough that renting at 256
// has to halve it to 256 by 128.
std::string Png() {
  platform::Texture t;
  t.width = 512;
  t.height = 256;
  t.format = platform::Texture::Format::RGB24;
  t.pixels.assign(static_cast<size_t>(t.width) * t.height * 3, 70);
  return *platform::EncodeToPNG(t);
}

class WorldIllustTileTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    imageUrl_.Set(kImageBase);
  }
  UI_ContentsUnit_World_Illust* Make() {
    return gm()
        .UICanvas()
        ->Adopt(UI_ContentsUnit_World_Illust::BuildTemplate())
        ->GetComponent<UI_ContentsUnit_World_Illust>();
  }
  // The key joins the full address and the size limit, so it must match what SetUnit asks for. An
  // empty result means the picture was not asked for, which differs from zero renters.
  std::optional<int> Renters() {
    return testhost::PictureRentersIfAsked(std::string(kImageBase) + kPicture, UI_ContentsUnit_World_Illust::kMaxSize);
  }
  testhost::ScopedImageUrl imageUrl_;
};

TEST_F(WorldIllustTileTest, ATileRentsItsPictureAndReportsEvenAMissingOne) {
  struct Case {
    const char* name;
    const char* picture;
    bool answered;
  } const cases[] = {{"the picture comes", kPicture, true}, {"no picture", "illust/world/missing.png", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The answer has to be in place before SetUnit sends its request.
    host().content().Answer(std::string(kImageBase) + c.picture, c.answered ? 200 : 404, c.answered ? Png() : "");
    UI_ContentsUnit_World_Illust* tile = Make();
    int loaded = 0;
    std::string tappedUrl;
    std::shared_ptr<platform::Texture> tappedTexture;
    // The handlers hold this pass's locals by reference, so the tile is destroyed before the pass
    // ends.
    tile->SetUnit(
        c.picture, gm().GetWorld<IWorldStorage>(), [&] { ++loaded; },
        [&](const std::string& url, std::shared_ptr<platform::Texture> texture) {
          tappedUrl = url;
          tappedTexture = texture;
        });
    ASSERT_TRUE(WaitForQuietWire("the picture"));
    host().RunFrames(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(tile->URL(), c.picture);
    EXPECT_EQ(tile->imgIllust->texture != nullptr, c.answered);
    if (c.answered) {
      EXPECT_EQ(tile->imgIllust->texture->width, UI_ContentsUnit_World_Illust::kMaxSize) << "the longer side at 256";
      EXPECT_EQ(Renters(), 1);
    }
    ASSERT_EQ(host().Tap(&tile->gameObject()), platform::TapResult::Clicked);
    EXPECT_EQ(tappedUrl, c.picture);
    // For the missing picture both sides are null: the tap still reports, with the address and no
    // texture.
    EXPECT_EQ(tappedTexture, tile->imgIllust->texture);
    tile->SetActiveSelect(true);
    EXPECT_TRUE(tile->IsSelected());
    platform::GameObject::Destroy(&tile->gameObject());
    // The frame lets the destruction take effect before the renters are counted.
    host().RunFrames(1);
    if (c.answered) {
      EXPECT_EQ(Renters(), 0) << "the picture goes back with the tile";
    }
  }
}

TEST_F(WorldIllustTileTest, APictureAtHandIsShownWithoutARentalAndAnInvokedTapReportsIt) {
  constexpr const char* kAtHand = "illust/cover/at_hand.png";
  auto picture = std::make_shared<platform::Texture>();
  picture->width = 40;
  picture->height = 20;
  UI_ContentsUnit_World_Illust* tile = Make();
  std::string tappedUrl;
  std::shared_ptr<platform::Texture> tappedTexture;
  tile->SetUnit(picture, kAtHand, [&](const std::string& url, std::shared_ptr<platform::Texture> texture) {
    tappedUrl = url;
    tappedTexture = texture;
  });
  host().RunFrames(2);
  EXPECT_EQ(tile->imgIllust->texture, picture);
  EXPECT_EQ(tile->URL(), kAtHand);
  EXPECT_FALSE(
      testhost::PictureRentersIfAsked(std::string(kImageBase) + kAtHand, UI_ContentsUnit_World_Illust::kMaxSize)
          .has_value())
      << "nothing asked of the image store";
  tile->InvokeOnClick();
  EXPECT_EQ(tappedUrl, kAtHand);
  EXPECT_EQ(tappedTexture, picture);
  platform::GameObject::Destroy(&tile->gameObject());
  host().RunFrames(1);
  // The two holders left are the local picture and tappedTexture; a third would mean the destroyed
  // tile still kept a reference.
  EXPECT_EQ(picture.use_count(), 2) << "the picture is the caller's, not the pool's";
}

}  // namespace

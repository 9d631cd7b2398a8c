/*
 * Runs the cover block on a booted test host that answers the picture requests itself. SetUp puts
 * the block on the page, and the tests then call Set and run frames until the tiles have arrived,
 * since none is there when Set returns. They check the tiles' order and loading, the rule for the
 * next button, the fitting of the writer's own picture, and what happens when the block is
 * destroyed early.
 */
#include "writing/editor/legacy/ui_contents_upload_cover.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "content/texts/txt_mgr.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"
#include "writing/editor/legacy/ui_contents_upload_cover_unit.h"

namespace {

using UI::UI_Contents_Upload_Cover;
using UI::UI_Contents_Upload_Cover_Unit;

constexpr const char* kImageBase = "http://img.test/";

// A plain 400 × 600 picture in one shade; the tests look at whether it arrives and how it is
// sized, not at what it shows.
std::string Png() {
  platform::Texture t;
  t.width = 400;
  t.height = 600;
  t.format = platform::Texture::Format::RGB24;
  t.pixels.assign(static_cast<size_t>(t.width) * t.height * 3, 90);
  return *platform::EncodeToPNG(t);
}

std::string Picture(int i) { return "illust/book/cover_" + std::to_string(i) + ".png"; }

class UploadCoverTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot();
    imageUrl_.Set(kImageBase);
    for (int i = 0; i < kTiles; ++i) host().content().Answer(std::string(kImageBase) + Picture(i), 200, Png());
    host().content().Answer(std::string(kImageBase) + "illust/book/missing.png", 404, "");
    // The page takes over the template's tree and the fixture keeps a bare pointer into it, so a
    // test that destroys the block must not use block_ afterwards.
    block_ = gm().PageRectTransform()
                 .gameObject()
                 .Adopt(UI_Contents_Upload_Cover::BuildTemplate())
                 ->GetComponent<UI_Contents_Upload_Cover>();
    block_->InitAfterCreation(&gm());
    host().RunFrames(1);
  }
  // The keys run from 100 so that a tile's place in the strip can be told from its data. Only the
  // first kTiles pictures have an answer set up, so n should not exceed that.
  std::vector<IllustUrlStructure> Illusts(int n) {
    std::vector<IllustUrlStructure> out;
    for (int i = 0; i < n; ++i) {
      IllustUrlStructure illust;
      illust.illust_key = 100 + i;
      illust.illust_nm = "표지 " + std::to_string(i);
      illust.img_url = Picture(i);
      out.push_back(illust);
    }
    return out;
  }
  // Empty when the picture was never asked for, otherwise the number of its current renters.
  // Loaded and the checks for zero treat both kinds of none alike.
  std::optional<int> Renters(int i) {
    return testhost::PictureRentersIfAsked(std::string(kImageBase) + Picture(i),
                                           UI_Contents_Upload_Cover_Unit::kMaxSize);
  }
  bool Loaded(int i) { return Renters(i).value_or(0) > 0; }

  // Enough tiles for the last to lie beyond the page's edge, which the loading test relies on.
  static constexpr int kTiles = 9;
  testhost::ScopedImageUrl imageUrl_;
  UI_Contents_Upload_Cover* block_ = nullptr;
};

TEST_F(UploadCoverTest, TilesComeInOrderAndLoadTheirPicturesOnlyOnThePage) {
  block_->Set(Illusts(kTiles));
  ASSERT_TRUE(RunUntil([&] { return block_->Units.size() == kTiles; }, "the tiles"));
  ASSERT_TRUE(WaitForQuietWire("the pictures in view"));
  host().RunFrames(3);
  for (int i = 0; i < kTiles; ++i) EXPECT_EQ(block_->Units[static_cast<size_t>(i)]->Data.illust_key, 100 + i);
  EXPECT_TRUE(Loaded(0));
  EXPECT_FALSE(Loaded(kTiles - 1)) << "the last tile lies beside the page";
  ASSERT_NE(block_->Units[0]->Texture(), nullptr);
  EXPECT_FLOAT_EQ(block_->Units[0]->rtCover->sizeDelta.y, block_->Units[0]->transform().rect().height);

  // Moving the content left brings the last tile onto the page, and only then is its picture
  // expected.
  block_->hScrlRect->content()->transform().anchoredPosition.x -= 2000;
  ASSERT_TRUE(RunUntil([&] { return Loaded(kTiles - 1); }, "the last picture, scrolled in"));

  platform::GameObject::Destroy(&block_->gameObject());
  host().RunFrames(2);
  EXPECT_EQ(Renters(0).value_or(0), 0) << "the pictures go back with the tiles";
}

TEST_F(UploadCoverTest, ATileWhosePictureDoesNotComeShowsNone) {
  IllustUrlStructure missing;
  missing.img_url = "illust/book/missing.png";
  block_->Set({missing});
  ASSERT_TRUE(RunUntil([&] { return block_->Units.size() == 1; }, "the tile"));
  ASSERT_TRUE(WaitForQuietWire("the picture"));
  host().RunFrames(2);
  // The tile itself stays in the strip after the 404; just its picture is absent.
  EXPECT_EQ(block_->Units[0]->Texture(), nullptr);
}

TEST_F(UploadCoverTest, NextLightsOnlyWhenTheChoiceIsComplete) {
  block_->Set(Illusts(2));
  ASSERT_TRUE(RunUntil([&] { return block_->Units.size() == 2; }, "the tiles"));
  EXPECT_TRUE(block_->IsMyCover()) << "the own-cover tab starts on";
  EXPECT_FALSE(block_->IsReady());
  // No pixels are needed, as Verify asks only whether a texture is set.
  auto own = std::make_shared<platform::Texture>();
  own->width = 30;
  own->height = 60;
  struct Case {
    const char* name;
    bool myCover;
    bool official;
    bool picture;
    int marked;  // -1: none
    bool ready;
  } const cases[] = {
      {"own tab without a picture", true, false, false, -1, false},
      {"own tab with a picture", true, false, true, -1, true},
      {"offered tab, nothing marked", false, true, false, -1, false},
      {"offered tab, a tile marked", false, true, false, 1, true},
      {"both tabs off", false, false, false, -1, true},
  };
  // Every case sets both tabs, the picture and the marks afresh, clearing the marks so that the
  // tile marked in one case does not count in the next. Verify comes last because none of these
  // setters touches the next button.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.myCover ? block_->ActiveMyCover() : block_->DeactiveMyCover();
    c.official ? block_->ActiveOfficialCover() : block_->DeactiveOfficialCover();
    block_->imgMyCover->texture = c.picture ? own : nullptr;
    block_->DeactivateOfficialCover();
    if (c.marked >= 0) block_->Units[static_cast<size_t>(c.marked)]->Activate();
    block_->Verify();
    EXPECT_EQ(block_->IsReady(), c.ready);
  }
  block_->DeactivateOfficialCover();
  for (const UI_Contents_Upload_Cover_Unit* tile : block_->Units) EXPECT_FALSE(tile->IsReady());
}

TEST_F(UploadCoverTest, TheOwnPictureIsFittedToItsHolderWithTheChangeCaption) {
  auto own = std::make_shared<platform::Texture>();
  own->width = 300;
  own->height = 600;
  own->format = platform::Texture::Format::RGB24;
  block_->imgMyCover->texture = own;
  block_->SetAspectRatioFitter();
  host().RunFrames(1);
  EXPECT_EQ(block_->txtMyCover->text, TxtMgr::Get("Change_Photo"));
  const platform::Rect shown = block_->imgMyCover->transform().rect();
  EXPECT_FLOAT_EQ(shown.height, block_->rtMyCover->rect().height);
  // The picture is half as wide as it is high, so at the holder's height of 720 it should be 360
  // wide.
  EXPECT_FLOAT_EQ(shown.width, shown.height / 2);
  block_->ShowUploadImage();
  EXPECT_TRUE(block_->goUploadImg->activeSelf());
  block_->HideUploadImage();
  EXPECT_FALSE(block_->goUploadImg->activeSelf());
}

TEST_F(UploadCoverTest, TilesArrivingAfterTheBlockIsGoneReachNothing) {
  block_->Set(Illusts(3));
  // Destroyed before any frame has run, so the tiles still on their way find the block gone. Their
  // callbacks must then return without touching Units or the strip, and no picture may stay
  // rented.
  platform::GameObject::Destroy(&block_->gameObject());
  host().RunFrames(5);
  ASSERT_TRUE(WaitForQuietWire("nothing"));
  EXPECT_EQ(Renters(0).value_or(0), 0);
}

}  // namespace

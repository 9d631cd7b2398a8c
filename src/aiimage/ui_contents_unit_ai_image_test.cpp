/*
 * Tests the picture cell against a scripted content server: success, three kinds of failure, a
 * replaced address, a cell destroyed during its download, and selection and taps. The fixture
 * boots the game, builds a pair on its canvas and works mostly with the left cell. An address gets
 * its scripted answer before SetData asks for it; a held one stays open until Release, which lets
 * a test act in the middle of a download. Pictures are told apart by their width.
 */
#include "aiimage/ui_contents_unit_ai_image.h"

#include <gtest/gtest.h>

#include <string>

#include "app/host/game_manager.h"
#include "platform/image/image_encoder.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_ContentsUnit_AIimage;
using UI::UI_ContentsUnit_AIimage_Pair;

constexpr const char* kFirst = "http://ardeo.test/images/1/first.png";
constexpr const char* kSecond = "http://ardeo.test/images/1/second.png";

std::string Png(int w, int h) {
  platform::Texture t;
  t.width = w;
  t.height = h;
  t.format = platform::Texture::Format::RGB24;
  // Three bytes for each RGB24 pixel. The cast comes first so that the product is worked out in
  // size_t, not int.
  t.pixels.assign(static_cast<size_t>(w) * h * 3, 120);
  return *platform::EncodeToPNG(t);
}

// Exact comparison of floats is fine here because the cell copies its colours from constants and
// does no arithmetic on them.
bool Tinted(const UI_ContentsUnit_AIimage& cell, platform::Color c) {
  const platform::Color& got = cell.imgMain->color;
  return got.r == c.r && got.g == c.g && got.b == c.b && got.a == c.a;
}

class AIimageCellTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot();
    pair = UI_ContentsUnit_AIimage_Pair::BuildUnder(gm().UICanvas(), "TestPair", {0, 0}, {400, 400}, 20);
    // Init gives both cells their host. Without it SetData would return early and IsDownloading
    // would stay false.
    pair->Init(&gm());
    cell = pair->UnitLeft();
    host().RunFrames(1);
  }
  // A failed download also counts as done, so tests must check the picture or the tint afterwards.
  bool Done(UI_ContentsUnit_AIimage* c) {
    return RunUntil([c] { return !c->IsDownloading(); }, "the download");
  }

  UI_ContentsUnit_AIimage_Pair* pair = nullptr;
  UI_ContentsUnit_AIimage* cell = nullptr;
};

TEST_F(AIimageCellTest, ShowsThePictureInWhiteAndAFailureTintsGreyOverWhatItShowed) {
  host().content().Answer(kFirst, 200, Png(30, 40));
  cell->SetData(kFirst);
  ASSERT_TRUE(Done(cell));
  ASSERT_NE(cell->Texture(), nullptr);
  EXPECT_EQ(cell->Texture()->width, 30);
  EXPECT_TRUE(Tinted(*cell, platform::Color::White()));
  // Holding the pointer lets the cases below check for the very same texture object, not just one
  // of equal size.
  const auto shown = cell->Texture();

  struct Case {
    const char* name;
    std::function<void(const std::string&)> script;
    const char* kind;
  };
  const Case cases[] = {
      {"a refused connection", [this](const std::string& u) { host().content().Fail(u, WireResponse::Outcome::Error); },
       "ConnectionError"},
      {"a missing picture", [this](const std::string& u) { host().content().Answer(u, 404, ""); }, "ProtocolError"},
      {"bytes that are no picture", [this](const std::string& u) { host().content().Answer(u, 200, "<html>"); },
       "DataProcessingError"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new address for each case, bad1 to bad3, so that one case's scripted answer cannot serve
    // another.
    const std::string url = "http://ardeo.test/images/bad" + std::to_string(++n) + ".png";
    c.script(url);
    // Cleared for each case, so that a message left by the case before cannot satisfy the check
    // below.
    host().log().Clear();
    cell->SetData(url);
    ASSERT_TRUE(Done(cell));
    EXPECT_EQ(cell->Texture(), shown) << "keeps what it showed";
    EXPECT_TRUE(Tinted(*cell, Common::Globals::IMG_LOADING_COLOR));
    EXPECT_EQ(cell->URL(), url);
    EXPECT_TRUE(host().log().Contains("[ERROR - Download Texture] - url:" + url + " => " + c.kind));
  }
}

TEST_F(AIimageCellTest, TwoQuickAddressesShowOnlyTheSecondPicture) {
  // Keeps the first request open while the second one completes, so the answers come in the
  // reverse order of the calls.
  host().content().Hold(kFirst);
  host().content().Answer(kSecond, 200, Png(50, 20));
  cell->SetData(kFirst);
  cell->SetData(kSecond);
  ASSERT_TRUE(Done(cell));
  ASSERT_NE(cell->Texture(), nullptr);
  EXPECT_EQ(cell->Texture()->width, 50);
  // The first answer arrives late and is dropped.
  EXPECT_TRUE(host().content().Release(kFirst, 200, Png(10, 10)));
  // Gives the late answer frames in which it could reach the cell before the width is checked
  // again.
  host().RunFrames(3);
  EXPECT_EQ(cell->Texture()->width, 50);
  EXPECT_EQ(cell->URL(), kSecond);
}

TEST_F(AIimageCellTest, ACellDestroyedMidDownloadIsNotReachedByItsAnswer) {
  host().content().Hold(kFirst);
  cell->SetData(kFirst);
  pair->UnitRight()->SetData(kFirst);
  host().RunFrames(2);
  // The runner may hold other work too, so the test compares with this count instead of expecting
  // zero.
  const size_t running = gm().runner().Count();
  // Takes both cells along with the pair, so pair and cell must not be used after this.
  platform::GameObject::Destroy(gm().UICanvas()->Find("TestPair"));
  host().RunFrames(2);
  EXPECT_EQ(gm().runner().Count(), running - 2) << "both downloads ended with their cells";
  EXPECT_TRUE(host().content().Release(kFirst, 200, Png(10, 10)));
  host().RunFrames(3);
  // The cell logs this text when a download ends without a picture. Ending one by destroying its
  // cell must not be reported as such a failure.
  EXPECT_FALSE(host().log().Contains("Download Texture"));
}

TEST_F(AIimageCellTest, SelectionIsIndependentOfTheDownloadAndATapReportsTheCell) {
  // The request is held so that the selection changes while the download is certain to be still
  // running.
  host().content().Hold(kFirst);
  cell->SetData(kFirst);
  cell->SetSelected(true);
  EXPECT_TRUE(cell->objSelected->activeSelf());
  EXPECT_TRUE(cell->IsDownloading());
  cell->SetSelected(false);
  EXPECT_FALSE(cell->objSelected->activeSelf());

  UI_ContentsUnit_AIimage* tapped = nullptr;
  cell->onClick = [&](UI_ContentsUnit_AIimage& c) { tapped = &c; };
  ASSERT_EQ(host().Tap(&cell->btnMain->gameObject()), platform::TapResult::Clicked);
  EXPECT_EQ(tapped, cell);
  host().content().Release(kFirst, 200, Png(10, 10));
}

}  // namespace

/*
 * Runs the unit frame by frame against scripted picture answers and checks when it asks for a
 * cover and when it gives one back. Asked counts the requests sent for an address, and Renters
 * counts who holds the picture, so asking and holding are checked apart. Held answers keep a
 * request under way for as long as a test needs, which makes the states between Set and arrival
 * visible.
 */
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"

#include <gtest/gtest.h>

#include <string>

#include "app/host/game_manager.h"
#include "platform/scene/game_object.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace {

using Unit = UI::UI_ContentsUnit_World_CategoryDetail_Simple_V1;

constexpr const char* kImageBase = "http://img.test/";

StudioWorldBuildingData Entry(std::string title, std::string img_url) {
  StudioWorldBuildingData entry;
  entry.world_list_detail_key = 5;
  entry.title = std::move(title);
  entry.img_url = std::move(img_url);
  return entry;
}

class SimpleEntryUnitTest : public testhost::FeatureFixture {
 protected:
  // The base address is set before any entry is given, since entries carry relative paths. The
  // single frame runs Update with no entry yet, which must do nothing.
  void SetUp() override {
    Start();
    imageUrl_.Set(kImageBase);
    unit = MountTemplate<Unit>("Unit");
    unit->InitAfterCreation(&gm());
    host().RunFrames(1);
  }

  // Looks the picture up at kMaxImageSize, the size the unit asks for.
  int Renters(const std::string& picture) { return testhost::PictureRenters(Url(picture), Unit::kMaxImageSize); }
  size_t Asked(const std::string& picture) { return host().content().CountSent(Url(picture)); }
  static std::string Url(const std::string& picture) { return std::string(kImageBase) + picture; }

  Unit* unit = nullptr;
  testhost::ScopedImageUrl imageUrl_;
};

TEST_F(SimpleEntryUnitTest, SetShowsTheTitleAndTheCoverOverThePage) {
  host().content().Answer(Url("a.png"), 200, testhost::PngBytes(8, 8));
  unit->Set(Entry("주인공 🦊", "a.png"));
  host().RunFrames(3);
  EXPECT_EQ(unit->textTitle->text, "주인공 🦊");
  EXPECT_TRUE(unit->HoldsPicture());
  // White means the loading colour was replaced, so the picture shows untinted.
  EXPECT_EQ(unit->texCoverImage->color, platform::Color::White());
  EXPECT_EQ(Renters("a.png"), 1);
  ASSERT_TRUE(unit->Data().has_value());
  EXPECT_EQ(unit->Data()->world_list_detail_key, 5);
}

// With the answer held back, five frames pass through Update while no picture is held. One request
// in total shows that isAsked_, not the held picture, prevents repeats.
TEST_F(SimpleEntryUnitTest, AsksOneCoverAtATimeWhileItIsOnItsWay) {
  host().content().Hold(Url("slow.png"));
  unit->Set(Entry("느림", "slow.png"));
  host().RunFrames(5);
  EXPECT_EQ(Asked("slow.png"), 1u);
  EXPECT_TRUE(unit->IsAsking());
  ASSERT_TRUE(host().content().Release(Url("slow.png"), 200, testhost::PngBytes(8, 8)));
  host().RunFrames(3);
  EXPECT_TRUE(unit->HoldsPicture());
  host().RunFrames(3);
  EXPECT_EQ(Asked("slow.png"), 1u) << "a shown cover is not asked again";
}

// After the 404 no picture is held and the cover is still due, yet six frames bring no second
// request. The new answer changes nothing by itself; the second Set, with the same address, is
// what allows another try.
TEST_F(SimpleEntryUnitTest, AFailedCoverIsAskedAgainOnlyAfterTheNextSet) {
  host().content().Answer(Url("gone.png"), 404, "");
  unit->Set(Entry("없음", "gone.png"));
  host().RunFrames(6);
  EXPECT_FALSE(unit->HoldsPicture());
  EXPECT_EQ(Asked("gone.png"), 1u);
  host().content().Answer(Url("gone.png"), 200, testhost::PngBytes(8, 8));
  unit->Set(Entry("다시", "gone.png"));
  host().RunFrames(3);
  EXPECT_EQ(Asked("gone.png"), 2u);
  EXPECT_TRUE(unit->HoldsPicture());
}

TEST_F(SimpleEntryUnitTest, ANewEntryGivesTheHeldCoverBackBeforeTakingItsOwn) {
  host().content().Answer(Url("a.png"), 200, testhost::PngBytes(8, 8));
  unit->Set(Entry("첫째", "a.png"));
  host().RunFrames(3);
  ASSERT_EQ(Renters("a.png"), 1);
  // The second picture is held back so that the first one's return can be seen before the new one
  // arrives.
  host().content().Hold(Url("b.png"));
  unit->Set(Entry("둘째", "b.png"));
  host().RunFrames(2);
  EXPECT_EQ(Renters("a.png"), 0) << "given back as soon as the next is asked";
  ASSERT_TRUE(host().content().Release(Url("b.png"), 200, testhost::PngBytes(8, 8)));
  host().RunFrames(3);
  EXPECT_EQ(Renters("b.png"), 1);
}

// The cases run in this order because the second moves the unit off the page and leaves it there
// for the steps after the loop.
TEST_F(SimpleEntryUnitTest, NoCoverOutsideThePageOrWithoutAnAddress) {
  struct Case {
    const char* name;
    std::string img_url;
    bool offPage;
  } cases[] = {{"no address", "", false}, {"below the page", "far.png", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host().content().Answer(Url("far.png"), 200, testhost::PngBytes(8, 8));
    if (c.offPage) unit->gameObject().transform().anchoredPosition = {0, -100000};
    unit->Set(Entry("밖", c.img_url));
    host().RunFrames(3);
    EXPECT_FALSE(unit->HoldsPicture());
    EXPECT_EQ(Asked("far.png"), 0u);
  }
  // No Set happens here: the entry from the last case is still due, and moving the unit back over
  // the page is enough to send its request.
  unit->gameObject().transform().anchoredPosition = {0, 0};
  host().RunFrames(3);
  EXPECT_EQ(Asked("far.png"), 1u) << "scrolled over the page, the due cover is asked";
}

TEST_F(SimpleEntryUnitTest, ClearAndDisposeGiveTheCoverBackAndHideTheMarks) {
  host().content().Answer(Url("a.png"), 200, testhost::PngBytes(8, 8));
  unit->Set(Entry("그림", "a.png"));
  unit->ShowRemove(true);
  unit->Select(true);
  host().RunFrames(3);
  ASSERT_EQ(Renters("a.png"), 1);
  EXPECT_TRUE(unit->IsChoice());
  EXPECT_TRUE(unit->BtnRemove()->gameObject().activeSelf());
  unit->Clear();
  EXPECT_EQ(Renters("a.png"), 0);
  EXPECT_FALSE(unit->IsChoice());
  EXPECT_FALSE(unit->BtnRemove()->gameObject().activeSelf());
  EXPECT_EQ(unit->texCoverImage->color, Common::Globals::IMG_LOADING_COLOR);

  // The second half disposes the unit while its request is still on the way, then lets the answer
  // in. The late picture must end up with no renter, or it would stay rented for a unit that no
  // longer gives it back.
  host().content().Hold(Url("late.png"));
  unit->Set(Entry("늦음", "late.png"));
  host().RunFrames(2);
  unit->Dispose(true);
  ASSERT_TRUE(host().content().Release(Url("late.png"), 200, testhost::PngBytes(8, 8)));
  host().RunFrames(3);
  EXPECT_FALSE(unit->HoldsPicture());
  EXPECT_EQ(Renters("late.png"), 0) << "a cover arriving after disposal goes back";
}

}  // namespace

/*
 * Checks one cell of the book pick list against a headless host: which parts of the tile a row
 * shows, and who holds a cover picture at each moment. The fixture mounts a cell from its
 * template, and the tests bind rows to it, run frames so that cover requests go out, and let the
 * scripted content server answer, hold or release the pictures. Two counts carry most of the
 * checks: requests sent for a picture, and renters that the picture pool still has for it. A stale
 * or late cover must end with no renter.
 */
#include "kit/writing/ui_contents_unit_writing_list_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/host/game_manager.h"
#include "content/texts/txt_mgr.h"
#include "kit/writing/ui_contents_unit_writing_addnew.h"
#include "kit/writing/ui_contents_unit_writing_list.h"
#include "platform/scene/game_object.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace {

using Cell = UI::UI_ContentsUnit_Writing_List_Item;
using Tile = UI::UI_ContentsUnit_Writing_List;

// Rows carry bare file names; this base is put before them to form the address the server is
// scripted with.
constexpr const char* kImageBase = "http://img.test/";

// Makes a row with a non-ASCII title. An empty cover means the book has none, so tests that are
// not about pictures pass "".
std::shared_ptr<BookScrollData> Row(int key, std::string cover, int type = BookScrollData::kTypeBook) {
  auto row = std::make_shared<BookScrollData>();
  row->bookData.book_key = key;
  row->bookData.book_nm = "별빛 우체국 ✉️ " + std::to_string(key);
  row->bookData.illust_img_url = std::move(cover);
  row->type = type;
  return row;
}

class WritingListItemTest : public testhost::FeatureFixture {
 protected:
  // The image base is set before a cell exists, so the first bind already resolves its cover
  // against the scripted server. The single frame lets the mounted cell start up before a test
  // binds a row.
  void SetUp() override {
    Start();
    imageUrl_.Set(kImageBase);
    cell = MountTemplate<Cell>("Cell");
    cell->InitAfterCreation(&gm());
    host().RunFrames(1);
  }

  void Bind(const std::shared_ptr<BookScrollData>& row, int idx = 0) { cell->OnUpdateScroll(idx, row, &gm()); }
  // The pool is asked with the tile's own size limit as well as the address, so the count is of
  // pictures rented the way the tile rents them.
  int Renters(const std::string& picture) { return testhost::PictureRenters(Url(picture), Tile::kMaxImageSize); }
  size_t Asked(const std::string& picture) { return host().content().CountSent(Url(picture)); }
  static std::string Url(const std::string& picture) { return std::string(kImageBase) + picture; }
  Tile* tile() { return cell->List(); }

  Cell* cell = nullptr;
  testhost::ScopedImageUrl imageUrl_;
};

TEST_F(WritingListItemTest, ABookRowShowsItsTitleLabelAndMarkAndAnyOtherRowHidesTheTile) {
  struct Case {
    const char* name;
    int type;
    int writing_status;
    int adult_type;
    bool tileShown;
    bool labelShown;
    bool adultShown;
  } cases[] = {
      {"a book in writing", 0, 0, 0, true, true, false},
      {"a published adult book", 0, 1, 1, true, false, true},
      {"an adult book in writing", 0, 0, 2, true, true, true},
      {"a row made but never set", -1, 0, 1, false, false, false},
      {"a row of another kind", 3, 0, 0, false, false, false},
  };
  // The same cell is rebound for every case, so a label or mark left on by the case before would
  // show up as a failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto row = Row(7, "");
    row->type = c.type;
    row->bookData.writing_status = c.writing_status;
    row->bookData.adult_type = c.adult_type;
    Bind(row, 4);
    EXPECT_EQ(cell->Data(), row);
    EXPECT_EQ(cell->index, 4);
    EXPECT_EQ(tile()->gameObject().activeSelf(), c.tileShown);
    EXPECT_FALSE(cell->AddNew()->gameObject().activeSelf()) << "the add-new tile stays as the template has it";
    if (!c.tileShown) continue;
    EXPECT_EQ(tile()->txtTitle->text, row->bookData.book_nm);
    EXPECT_EQ(tile()->txtProgressing->text, TxtMgr::Get("Writing_Episode"));
    EXPECT_EQ(tile()->txtProgressing->gameObject().activeSelf(), c.labelShown);
    EXPECT_EQ(tile()->objAdult->activeSelf(), c.adultShown);
  }
  // The last case bound a row of type 3. Finding type 3 again shows that a null row returned early
  // instead of clearing the data.
  Bind(nullptr);
  EXPECT_EQ(cell->Data()->type, 3) << "no row leaves the cell as it was";
}

TEST_F(WritingListItemTest, AReboundCellEndsWithItsOwnCoverWhateverOrderTheCoversArriveIn) {
  struct Case {
    const char* name;
    // Frames between the two binds: 0 rebinds before the first cover is asked at all.
    int framesBetween;
    // The first cover arrives after the second one.
    bool firstArrivesLast;
  } cases[] = {
      {"rebound before the first cover was asked", 0, false},
      {"rebound while the first cover is out, which comes first", 3, false},
      {"rebound while the first cover is out, which comes last", 3, true},
  };
  // The round number gives each case its own file names, so requests and renters of an earlier
  // case cannot enter the counts.
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string first = "first" + std::to_string(round) + ".png";
    const std::string second = "second" + std::to_string(round++) + ".png";
    host().content().Hold(Url(first));
    host().content().Hold(Url(second));
    Bind(Row(1, first));
    // With 0 frames the second bind replaces the first before a request goes out, hence the
    // expected count of 0 for the first cover. With 3 frames the first request is already waiting
    // at the server.
    host().RunFrames(c.framesBetween);
    Bind(Row(2, second));
    host().RunFrames(3);
    EXPECT_EQ(Asked(first), c.framesBetween > 0 ? 1u : 0u);
    EXPECT_EQ(Asked(second), 1u);
    // A picture that was never asked has no held request to release, so it is skipped; the frames
    // after it let a reply reach the tile.
    const auto release = [&](const std::string& picture) {
      if (Asked(picture) > 0) {
        ASSERT_TRUE(host().content().Release(Url(picture), 200, testhost::PngBytes(8, 12)));
      }
      host().RunFrames(3);
    };
    if (c.firstArrivesLast) {
      release(second);
      release(first);
    } else {
      release(first);
      release(second);
    }
    EXPECT_TRUE(tile()->HoldsCover());
    EXPECT_EQ(tile()->CoverUrl(), second);
    EXPECT_EQ(Renters(second), 1);
    EXPECT_EQ(Renters(first), 0) << "the stale cover went back to the pool";
    EXPECT_EQ(tile()->imgCover->color, platform::Color::White());
    // No frames run between this bind and the check: the held cover must be given back during the
    // bind itself.
    Bind(Row(3, ""));
    EXPECT_EQ(Renters(second), 0) << "a book without a cover gives the held one back";
  }
}

TEST_F(WritingListItemTest, ACellTakenBackOrGoneHoldsNoCoverAndAsksNone) {
  host().content().Answer(Url("a.png"), 200, testhost::PngBytes(8, 8));
  Bind(Row(1, "a.png"));
  host().RunFrames(3);
  ASSERT_EQ(Renters("a.png"), 1);
  // The cell is returned while it holds a loaded cover. The frames after it would show a second
  // request if the returned cell still tried to load.
  cell->ReturnCell();
  EXPECT_EQ(Renters("a.png"), 0);
  host().RunFrames(3);
  EXPECT_EQ(Asked("a.png"), 1u) << "a taken-back cell asks nothing until its next row";

  host().content().Hold(Url("late.png"));
  Bind(Row(2, "late.png"));
  host().RunFrames(3);
  ASSERT_EQ(Asked("late.png"), 1u);
  // The cell is destroyed while its request is still held, and a frame passes before the reply is
  // released, so the picture arrives with no tile left to take it.
  platform::GameObject::Destroy(&cell->gameObject());
  host().RunFrames(1);
  ASSERT_TRUE(host().content().Release(Url("late.png"), 200, testhost::PngBytes(8, 8)));
  host().RunFrames(3);
  EXPECT_EQ(Renters("late.png"), 0) << "a cover arriving after the cell went goes back";
}

TEST_F(WritingListItemTest, ACoverBelowThePageWaitsUntilTheCellComesOverIt) {
  host().content().Answer(Url("far.png"), 200, testhost::PngBytes(8, 8));
  // Moves the cell far outside the visible page, so the cover must not be asked although frames
  // pass. Moving it back is enough to start the request, without a second bind.
  cell->gameObject().transform().anchoredPosition = {0, -100000};
  Bind(Row(1, "far.png"));
  host().RunFrames(4);
  EXPECT_EQ(Asked("far.png"), 0u);
  cell->gameObject().transform().anchoredPosition = {0, 0};
  host().RunFrames(3);
  EXPECT_EQ(Asked("far.png"), 1u);
  EXPECT_TRUE(tile()->HoldsCover());
}

TEST_F(WritingListItemTest, TheTilesOwnClickPassesTheRowItShows) {
  std::shared_ptr<BookScrollData> tapped;
  // The callback is set before a row is bound, so the click must look up the row at tap time
  // rather than when the callback was given.
  cell->SetOnClick([&](const std::shared_ptr<BookScrollData>& row) { tapped = row; }, &gm());
  auto row = Row(9, "");
  Bind(row);
  tile()->btnSelect->OnPointerClick();
  EXPECT_EQ(tapped, row);
}

}  // namespace

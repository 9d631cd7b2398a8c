/*
 * Drives one mounted cell through rows, taps and teardown, and checks what it shows and how many
 * holders rent each picture. Fill hands the cell a row and runs frames, Serve prepares the answer
 * for a picture, and Renters reads the pool's count. The rows are shared objects, so a test can
 * look into a row after the cell has changed it.
 */
#include "kit/world/ui_contents_unit_world_category_detail_simple_v2.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/host/game_manager.h"
#include "app/pools/object_pool_mgr.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/game_object.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace {

using Cell = UI::UI_ContentsUnit_World_CategoryDetail_Simple_V2;

constexpr const char* kImageBase = "http://img.test/";
// Pictures are looked up by address and size, so this has to be the size the cell loads with.
constexpr int kSize = Cell::kMaxImageSize;

std::string Png() {
  platform::Texture t;
  t.width = t.height = 8;
  t.format = platform::Texture::Format::RGB24;
  // Three bytes for each of the 64 pixels, 192 in all, every one set to 90.
  t.pixels.assign(8 * 8 * 3, 90);
  return *platform::EncodeToPNG(t);
}

UI::CellRow StudioRow(std::string title, std::string img_url, bool selected) {
  auto entry = std::make_shared<StudioWorldBuildingData>();
  entry->title = std::move(title);
  entry->img_url = std::move(img_url);
  auto row = std::make_shared<UI::CellDataContainer>();
  row->SetData(entry);
  row->isSelected = selected;
  return row;
}

UI::CellRow HomeRow(std::string title, std::string img_url, int key = 1) {
  auto entry = std::make_shared<HomeModuleWorldDetailStructure>();
  entry->title = std::move(title);
  entry->img_url = std::move(img_url);
  entry->world_list_detail_key = key;
  auto row = std::make_shared<UI::CellDataContainer>();
  row->SetData(entry);
  return row;
}

class SimpleEntryCellTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    imageUrl_.Set(kImageBase);
    cell = MountTemplate<Cell>("Cell");
    // No list is there to run the creation step, so the fixture does it before the first row.
    cell->InitAfterCreation(&gm());
    host().RunFrames(1);
  }

  // How many holders rent the picture; none while it has never been asked for.
  std::optional<int> Renters(const std::string& picture) {
    return testhost::PictureRentersIfAsked(Common::Globals::ImageUrl() + picture, kSize);
  }
  // The two frames let an answered picture request reach the cell before a test looks at it.
  void Fill(const UI::CellRow& row) {
    cell->OnUpdateScroll(0, row, &gm());
    host().RunFrames(2);
  }
  // Call it before the Fill that asks for the picture; the answer is a 200 with the small PNG.
  void Serve(const std::string& picture) { host().content().Answer(std::string(kImageBase) + picture, 200, Png()); }

  Cell* cell = nullptr;
  testhost::ScopedImageUrl imageUrl_;
};

TEST_F(SimpleEntryCellTest, EachKindOfRowFillsTheCellAndOnlyAChapterEntryCarriesTheChoice) {
  struct Case {
    const char* name;
    UI::CellRow row;
    std::string title;
    bool choice;
    bool studio;
  };
  // A string record matches neither type that OnUpdateScroll asks for, so the cell must keep what
  // it shows.
  UI::CellRow other = std::make_shared<UI::CellDataContainer>();
  other->SetData(std::make_shared<std::string>("다른 기록"));
  const Case cases[] = {
      {"a chosen chapter entry", StudioRow("주인공", "", true), "주인공", true, true},
      {"an unchosen chapter entry", StudioRow("조연", "", false), "조연", false, true},
      {"a home entry leaves the choice", HomeRow("왕국의 역사", ""), "왕국의 역사", false, false},
      {"another record changes nothing", other, "왕국의 역사", false, false},
      {"no row changes nothing", nullptr, "왕국의 역사", false, false},
  };
  // The cases run in order on the same cell, so the last two expect the title left by the home
  // entry before them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(c.row);
    EXPECT_EQ(cell->textTitle->text, c.title);
    EXPECT_EQ(cell->IsChoice(), c.choice);
    EXPECT_EQ(cell->goChoice->activeSelf(), c.choice);
  }
  // Filling from one kind does not drop the record of the other, so both are present at the end.
  EXPECT_TRUE(cell->ScrlData().has_value());
  ASSERT_TRUE(cell->WorldDetailData.has_value());
  EXPECT_EQ(cell->WorldDetailData->title, "왕국의 역사");
}

TEST_F(SimpleEntryCellTest, AChoiceLivesInItsRowSoAReusedCellShowsTheRowsOwn) {
  UI::CellRow first = StudioRow("첫째", "", false);
  UI::CellRow second = StudioRow("둘째", "", false);
  Fill(first);
  // Select writes through the cell's row, so the flag lands in first itself and is still there
  // when first comes back.
  cell->Select(true);
  EXPECT_TRUE(first->isSelected);
  Fill(second);
  EXPECT_FALSE(cell->IsChoice());
  Fill(first);
  EXPECT_TRUE(cell->IsChoice()) << "scrolled away and back, the marker shows again";
  cell->Select(false);
  EXPECT_FALSE(first->isSelected);
  EXPECT_FALSE(cell->goChoice->activeSelf());
}

// The first row proves that a picture was really rented; without that, the zero count at the end
// would say nothing about giving it back.
TEST_F(SimpleEntryCellTest, ARowWithoutAPictureRentsNoneAndTheLastPictureGoesBack) {
  Serve("a.png");
  Fill(HomeRow("그림 있음", "a.png"));
  ASSERT_TRUE(cell->HoldsImage());
  EXPECT_EQ(cell->texCoverImage->color, platform::Color::White());
  EXPECT_EQ(Renters("a.png"), 1);
  Fill(StudioRow("그림 없음", "", false));
  EXPECT_EQ(cell->textTitle->text, "그림 없음");
  EXPECT_FALSE(cell->HoldsImage());
  EXPECT_EQ(cell->texCoverImage->texture, nullptr);
  EXPECT_EQ(cell->texCoverImage->color, Common::Globals::IMG_LOADING_COLOR);
  EXPECT_EQ(Renters("a.png"), 0);
}

TEST_F(SimpleEntryCellTest, APictureForAnEarlierRowGoesBackWhenItComesLate) {
  const std::string late = std::string(kImageBase) + "late.png";
  // Holding the answer keeps the first request open while the second row takes over the cell.
  host().content().Hold(late);
  Fill(HomeRow("먼저", "late.png", 1));
  ASSERT_FALSE(cell->HoldsImage()) << "still on its way";
  Serve("now.png");
  Fill(HomeRow("나중", "now.png", 2));
  ASSERT_TRUE(cell->HoldsImage());
  ASSERT_TRUE(host().content().Release(late, 200, Png()));
  host().RunFrames(3);
  // The value is checked before the count: no value would mean that the picture was never asked
  // for, while 0 means that it came and nobody holds it.
  ASSERT_TRUE(Renters("late.png").has_value()) << "the late picture arrived";
  EXPECT_EQ(Renters("late.png"), 0) << "and went back to the pool";
  EXPECT_EQ(Renters("now.png"), 1) << "the row shown keeps its own";
  EXPECT_EQ(cell->textTitle->text, "나중");
}

TEST_F(SimpleEntryCellTest, ClearDisposeAndDestructionGiveThePictureBackOnce) {
  Serve("a.png");
  Fill(HomeRow("그림", "a.png"));
  ASSERT_EQ(Renters("a.png"), 1);
  cell->Clear();
  EXPECT_EQ(Renters("a.png"), 0);
  EXPECT_EQ(cell->texCoverImage->color, Common::Globals::IMG_LOADING_COLOR);
  // A second Clear with nothing held must leave the count at 0.
  cell->Clear();
  EXPECT_EQ(Renters("a.png"), 0);

  Fill(HomeRow("그림", "a.png"));
  ASSERT_EQ(Renters("a.png"), 1);
  cell->Dispose(true);
  EXPECT_EQ(Renters("a.png"), 0);
  // After Dispose the cell goes through its creation step again and can rent anew, so destruction
  // is tested with a picture held.
  cell->InitAfterCreation(&gm());
  Fill(HomeRow("그림", "a.png"));
  ASSERT_EQ(Renters("a.png"), 1);
  platform::GameObject::Destroy(&cell->gameObject());
  host().RunFrames(2);
  EXPECT_EQ(Renters("a.png"), 0);
}

TEST_F(SimpleEntryCellTest, ATapReportsTheCell) {
  Cell* tapped = nullptr;
  // The button was subscribed in Awake and looks up onClickDetail at the tap, so setting the
  // function this late still works.
  cell->onClickDetail = [&tapped](Cell* c) { tapped = c; };
  Fill(HomeRow("설정", ""));
  ASSERT_TRUE(Tap("UICanvas/Cell/BtnDetail"));
  EXPECT_EQ(tapped, cell);
}

}  // namespace

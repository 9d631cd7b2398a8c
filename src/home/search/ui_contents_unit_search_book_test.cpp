/*
 * Checks that the search page's book and writer cells rent pictures from the shared pool only for
 * the row they show. Each test mounts a bare cell, feeds it rows as a scrolling list would, and
 * counts the renters of a picture's address. The content host answers an address at once or holds
 * the reply back, which lets a test move the cell on while its picture is still loading.
 */
#include "kit/reading/ui_contents_unit_search_book.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/pools/object_pool_mgr.h"
#include "home/search/ui_contents_unit_search_writer.h"
#include "net/messages/shop_messages.h"
#include "platform/image/image_encoder.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace {

using UI::UI_ContentsUnit_Search_Book;
using UI::UI_ContentsUnit_Search_Writer;

constexpr const char* kImageBase = "http://img.test/";
constexpr const char* kCover = "book/cover/1.png";
constexpr const char* kOtherCover = "book/cover/2.png";

// A plain 8 by 8 picture; RGB24 takes three bytes a pixel, so the buffer holds 192 bytes.
std::string Png() {
  platform::Texture t;
  t.width = t.height = 8;
  t.format = platform::Texture::Format::RGB24;
  t.pixels.assign(8 * 8 * 3, 90);
  return *platform::EncodeToPNG(t);
}

// An empty cover makes a row that has no picture to ask for.
UI::CellRow BookRow(int key, const std::string& cover) {
  auto book = std::make_shared<BookMainStructure>();
  book->book_key = key;
  book->book_nm = "용사 연대기";
  book->nick_nm = "용사지기";
  book->illust_img_url = cover;
  auto row = std::make_shared<UI::CellDataContainer>();
  row->SetData(book);
  return row;
}

UI::CellRow WriterRow(const std::string& profile) {
  auto writer = std::make_shared<AuthorInfoStructure>();
  writer->nick_nm = "용사지기";
  writer->lv = 4;
  writer->profile_url = profile;
  auto row = std::make_shared<UI::CellDataContainer>();
  row->SetData(writer);
  return row;
}

class SearchCellTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    imageUrl_.Set(kImageBase);
  }

  template <class Cell>
  Cell* Make() {
    // The cell is initialised before it gets its first row, and it always carries the name "Cell",
    // by which the tests find and tap it.
    auto* cell = MountTemplate<Cell>("Cell");
    cell->InitAfterCreation(&gm());
    return cell;
  }
  // How many holders rent the picture at url; none while it has never been asked for.
  static std::optional<int> Renters(const std::string& url) {
    // The lookup uses the full address and the book cell's size limit. The writer test counts with
    // it too, so both cells must ask at the same size. An expected 0 therefore also says that the
    // picture was asked for, since a picture never asked for gives no value.
    return testhost::PictureRentersIfAsked(Common::Globals::ImageUrl() + url,
                                           UI_ContentsUnit_Search_Book::kMaxImageSize);
  }

  testhost::ScopedImageUrl imageUrl_;
};

TEST_F(SearchCellTest, ABookCellHoldsOnlyTheCoverOfTheRowItShows) {
  host().content().Answer(std::string(kImageBase) + kCover, 200, Png());
  host().content().Answer(std::string(kImageBase) + kOtherCover, 200, Png());
  auto* cell = Make<UI_ContentsUnit_Search_Book>();
  cell->OnUpdateScroll(0, BookRow(1, kCover), &gm());
  host().RunFrames(2);
  ASSERT_TRUE(cell->HoldsImage());
  EXPECT_EQ(Renters(kCover), 1);
  cell->OnUpdateScroll(1, BookRow(2, kOtherCover), &gm());
  host().RunFrames(2);
  // Cells are reused for row after row, so a cover kept from an earlier row would stay rented for
  // no visible cell.
  EXPECT_EQ(Renters(kCover), 0) << "the earlier row's cover went back";
  EXPECT_EQ(Renters(kOtherCover), 1);
  EXPECT_EQ(cell->bookKey, 2);
  cell->ReturnCell();
  EXPECT_EQ(Renters(kOtherCover), 0);
  EXPECT_FALSE(cell->HoldsImage());
}

TEST_F(SearchCellTest, ALatePictureForARowTheCellNoLongerShowsGoesBackToThePool) {
  struct Case {
    const char* name;
    std::function<void(LoopCellBase*)> moveOn;
  };
  const Case cases[] = {
      {"the list took the cell back", [](LoopCellBase* cell) { cell->ReturnCell(); }},
      {"the cell shows another row", [](LoopCellBase* cell) { cell->OnUpdateScroll(1, BookRow(2, ""), nullptr); }},
      {"the cell is gone", [](LoopCellBase* cell) { platform::GameObject::Destroy(&cell->gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the pool between cases. A cover loaded in an earlier round would otherwise be there
    // at once, and the cell would hold it before it could move on.
    ZRPool::ObjectPoolMgr::Instance()->Destroy<ZRPool::PoolSpriteUnit>();
    const std::string url = std::string(kImageBase) + kCover;
    host().content().Hold(url);
    auto* cell = Make<UI_ContentsUnit_Search_Book>();
    cell->OnUpdateScroll(0, BookRow(1, kCover), &gm());
    host().RunFrames(1);
    ASSERT_FALSE(cell->HoldsImage()) << "still on its way";
    c.moveOn(cell);
    host().RunFrames(1);
    ASSERT_TRUE(host().content().Release(url, 200, Png()));
    host().RunFrames(3);
    // Without this, a request that was dropped early would look like a picture that came and was
    // given back.
    ASSERT_TRUE(Renters(kCover).has_value()) << "the picture arrived";
    EXPECT_EQ(Renters(kCover), 0);
    // Two of the cases leave the cell standing; the third has destroyed it already and finds
    // nothing here.
    if (platform::GameObject* left = host().Find("UICanvas/Cell")) platform::GameObject::Destroy(left);
    host().RunFrames(1);
  }
}

TEST_F(SearchCellTest, AWriterCellShowsTheDefaultPictureWithoutOneAndHoldsNothingThen) {
  host().content().Answer(std::string(kImageBase) + kCover, 200, Png());
  auto* cell = Make<UI_ContentsUnit_Search_Writer>();
  cell->OnUpdateScroll(0, WriterRow(kCover), &gm());
  host().RunFrames(2);
  EXPECT_TRUE(cell->HoldsImage());
  EXPECT_EQ(cell->textLevel->text, "Lv.4");
  EXPECT_EQ(cell->nickName, "용사지기");
  cell->OnUpdateScroll(1, WriterRow(""), &gm());
  // Checked without running a frame: the earlier picture has to go back within the update itself.
  EXPECT_FALSE(cell->HoldsImage());
  EXPECT_EQ(Renters(kCover), 0);
  // Starts without a value, so a tap that never arrives differs from one that hands over an empty
  // name.
  std::optional<std::string> tapped;
  cell->onClick = [&tapped](const std::string& nick) { tapped = nick; };
  ASSERT_TRUE(Tap("UICanvas/Cell/BtnCell"));
  EXPECT_EQ(tapped, "용사지기");
}

}  // namespace

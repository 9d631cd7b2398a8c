/*
 * Checks the page cell by giving it rows the way the list does and reading back its parts, its
 * cover colour and the number of rented textures. MakeCell builds and binds one cell, and Show
 * hands it a row and waits for the network to go quiet. One fixture runs with stored content, for
 * the visible parts and the covers that come from bundles; the other scripts a picture download,
 * for renting and returning. Each test passes several rows through the same cell, so leftovers of
 * an earlier row show up as failures.
 */
#include "kit/world/ui_contents_unit_world_category_detail_simple.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/host/game_manager.h"
#include "app/pools/object_pool_mgr.h"
#include "app/pools/sprite_pool.h"
#include "app/views/build_view_under.h"
#include "content/assets/asset_manager.h"
#include "content/texts/txt_mgr.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace {

using UI::UI_ContentsUnit_World_CategoryDetail_Simple;
using Slot = eWorldListDetailState;

// Compares the four channels exactly, so a colour that is merely close to the loading colour does
// not count as it.
bool IsLoadingColour(const platform::Color& c) {
  const platform::Color l = Common::Globals::IMG_LOADING_COLOR;
  return c.r == l.r && c.g == l.g && c.b == l.b && c.a == l.a;
}

// Adds up the rent counts over the whole texture pool, not for one picture, so a caller compares
// the result with a count taken beforehand. A pool that does not exist yet counts as zero, which
// lets that first count be taken before anything was rented.
int RentedPictures() {
  ZRPool::ObjectPoolMgr* pools = ZRPool::ObjectPoolMgr::Instance();
  const ZRPool::SpritePool* pool = pools ? pools->FindSpritePool() : nullptr;
  if (!pool) return 0;
  int rented = 0;
  for (const auto& unit : pool->TexturePool()) rented += unit ? unit->rentCount : 0;
  return rented;
}

// Makes the row for one cell. The kind goes into categoryKey, which also picks the bundled cover
// when a page has no picture of its own.
std::shared_ptr<WorldCategoryDetailSimpleScrollData> CellData(Slot slot, int kind, const std::string& title = "",
                                                              const std::string& img = "") {
  auto cell = std::make_shared<WorldCategoryDetailSimpleScrollData>();
  cell->slotType = slot;
  cell->categoryKey = kind;
  cell->worldKey = 101;
  // A create-category row carries no record, so the cell has to cope with slotType and categoryKey
  // alone. An add-page row does get one, with an empty title and picture.
  if (slot != Slot::AddCategory) {
    auto record = std::make_shared<WorldCategoryDetailSimpleStructure>();
    record->title = title;
    record->img_url = img;
    record->world_list_detail_key = 101101;
    cell->SetData(record);
  }
  return cell;
}

constexpr const char* kImageBase = "http://img.test/";
constexpr const char* kPicture = "thumbs/b2.png";

// The cells as the list makes them, with their own pictures from the scripted image storage.
template <class Fixture>
class CellFixture : public Fixture {
 protected:
  // Has to run before a row with kPicture is shown: it sets the base that the relative picture
  // path is joined to and scripts the answer for the joined address.
  void UsePictures() {
    imageUrl_.Set(kImageBase);
    this->host().content().Answer(std::string(kImageBase) + kPicture, 200, testhost::PngBytes(8, 8));
  }
  // Builds the cell under the UI canvas and returns a plain pointer, null when the build fails, so
  // tests assert on it first. SetButton is called here because it runs once per cell view, while
  // Show may be called many times on the same cell.
  UI_ContentsUnit_World_CategoryDetail_Simple* MakeCell() {
    auto* cell = BuildViewUnder<UI_ContentsUnit_World_CategoryDetail_Simple>(this->gm().UICanvas(), "Cell");
    if (cell) {
      cell->InitAfterCreation(&this->gm());
      cell->SetButton();
    }
    return cell;
  }
  // True means the network went quiet in time, not that a cover is on the cell. A test that needs
  // the picture waits for HoldsPicture as well.
  bool Show(UI_ContentsUnit_World_CategoryDetail_Simple* cell, const UI::CellRow& data) {
    cell->OnUpdateScroll(0, data, &this->gm());
    return this->WaitForQuietWire("the cover");
  }

  testhost::ScopedImageUrl imageUrl_;
};

// With the downloaded bundles, whose textures hold the covers of the kinds.
class CategoryPageCellTest : public CellFixture<testhost::StoredContentFixture> {
 protected:
  void SetUp() override { BootWithContent(Who::SampleUser); }
};

class CategoryPageCellPictureTest : public CellFixture<testhost::FeatureFixture> {
 protected:
  void SetUp() override {
    Start();
    UsePictures();
  }
};

// The order of the cases matters, because one cell shows them all. The add-page row must hide the
// first page's cover and title, the create row must bring up the description, and the last page
// must hide that description and the add button again.
TEST_F(CategoryPageCellTest, EachKindOfCellShowsItsOwnPartsAndNothingOfTheCellBefore) {
  struct Case {
    const char* name;
    std::shared_ptr<WorldCategoryDetailSimpleScrollData> data;
    bool page;
    std::string title;
    std::string addDesc;
    bool addButton;
  };
  // Looked up from the text table rather than written out, so the expectation follows whatever
  // text is loaded.
  const std::string create = TxtMgr::Get("Slot_WorldDetail_Simple_AddCategory");
  const Case cases[] = {
      {"a page", CellData(Slot::Detail, 1, "일곱 왕국의 탄생"), true, "일곱 왕국의 탄생", "", false},
      {"an add-page cell", CellData(Slot::AddContent, 1), false, "", "", true},
      {"a create-category cell", CellData(Slot::AddCategory, 5), false, "", create, true},
      {"a page again", CellData(Slot::Detail, 3, "잿빛 항구"), true, "잿빛 항구", "", false},
  };
  UI_ContentsUnit_World_CategoryDetail_Simple* cell = MakeCell();
  ASSERT_NE(cell, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Show(cell, c.data));
    EXPECT_EQ(cell->btnDetail->gameObject().activeSelf(), c.page);
    EXPECT_EQ(cell->texCoverImage->gameObject().activeSelf(), c.page);
    EXPECT_EQ(cell->textTitle->gameObject().activeSelf(), c.page);
    EXPECT_EQ(cell->btnAddContents->gameObject().activeSelf(), c.addButton);
    // An empty addDesc in a case means the description label must be hidden, not shown blank.
    EXPECT_EQ(cell->textAddDesc->gameObject().activeSelf(), !c.addDesc.empty());
    if (c.page) {
      EXPECT_EQ(cell->textTitle->text, c.title);
    }
    if (!c.addDesc.empty()) {
      EXPECT_EQ(cell->textAddDesc->text, c.addDesc);
    }
  }
}

// The kind with a cover comes first on purpose: for kind 11 the cell must then drop the texture of
// kind 7 and go back to the loading colour, which a fresh cell would not prove.
TEST_F(CategoryPageCellTest, APageWithoutPictureShowsItsKindsCoverOrKeepsTheLoadingColour) {
  struct Case {
    const char* name;
    int kind;
    bool cover;
  };
  const Case cases[] = {
      {"a kind with its cover", 7, true},
      {"a kind without one", 11, false},
  };
  UI_ContentsUnit_World_CategoryDetail_Simple* cell = MakeCell();
  ASSERT_NE(cell, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Show(cell, CellData(Slot::Detail, c.kind, "표지 없는 페이지")));
    // Kind 7 gives the name "world_setup_7". The next check is on the content itself, so a changed
    // bundle fails there and is not mistaken for an error of the cell.
    const auto expected = AssetManager::Instance().LoadTexture("world_setup_" + std::to_string(c.kind));
    EXPECT_EQ(expected != nullptr, c.cover);
    EXPECT_EQ(cell->texCoverImage->texture != nullptr, c.cover);
    EXPECT_EQ(IsLoadingColour(cell->texCoverImage->color), !c.cover);
    // A bundled cover is not rented, so the slot stays empty even while a texture is shown.
    EXPECT_FALSE(cell->HoldsPicture());
  }
}

TEST_F(CategoryPageCellPictureTest, ARentedCoverGoesBackWhenTheCellShowsAnotherOrIsDestroyed) {
  const int before = RentedPictures();
  UI_ContentsUnit_World_CategoryDetail_Simple* cell = MakeCell();
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(Show(cell, CellData(Slot::Detail, 1, "일곱 왕국의 탄생", kPicture)));
  ASSERT_TRUE(RunUntil([cell] { return cell->HoldsPicture(); }, "the cover picture"));
  EXPECT_EQ(RentedPictures(), before + 1);
  // Shown as another cell, it gives the picture back and wears the loading colour again.
  ASSERT_TRUE(Show(cell, CellData(Slot::AddContent, 1)));
  EXPECT_FALSE(cell->HoldsPicture());
  EXPECT_EQ(RentedPictures(), before);
  EXPECT_TRUE(IsLoadingColour(cell->texCoverImage->color));

  ASSERT_TRUE(Show(cell, CellData(Slot::Detail, 1, "일곱 왕국의 탄생", kPicture)));
  ASSERT_TRUE(RunUntil([cell] { return cell->HoldsPicture(); }, "the cover picture again"));
  // The cell holds a picture again at this point, so its destruction has something to give back.
  // The frames run before the count so that the destruction can take effect.
  platform::GameObject::Destroy(&cell->gameObject());
  host().RunFrames(2);
  EXPECT_EQ(RentedPictures(), before);
}

}  // namespace

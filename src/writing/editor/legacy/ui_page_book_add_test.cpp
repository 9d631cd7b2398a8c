// The book add page: the two cover sections, the offered tiles, the gallery, and what Next writes into the user's
// new-book draft.
#include "writing/editor/legacy/ui_page_book_add.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/book_insert.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_illust.h"
#include "platform/device/gallery.h"
#include "services/utilities/utilities.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"
#include "writing/editor/legacy/ui_contents_writing_new_book.h"

namespace fs = std::filesystem;

namespace {

using UI::UI_Contents_Writing_New_Book;
using UI::UI_Page_Book_Add;

constexpr const char* kImageBase = "http://img.test/";

IllustUrlStructure Illust(int key, const char* url) {
  IllustUrlStructure i;
  i.illust_key = key;
  i.illust_nm = "표지 " + std::to_string(key);
  i.img_url = url;
  return i;
}

// The usual course of a test: Draft() puts a draft on the user, Open() shows the page over it,
// taps make a choice, and the checks read the draft together with nexts_ and handed_.
class BookAddPageTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    gallery_->permission = platform::GalleryPermission::Granted;
    Utilities::SetGallery(gallery_);
    // The process id and the test's name keep test processes running side by side from sharing a
    // folder.
    dir_ = fs::temp_directory_path() / ("lumendeck-book-add-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Pick() writes its files here, and an ofstream does not create missing folders.
    fs::create_directories(dir_ / "DCIM" / "Camera");
    Start();
    imageUrl_.Set(kImageBase);
    illusts_ = {Illust(1, "illust/world/misty_castle.png"), Illust(2, "illust/book/moon_library.png"),
                Illust(3, "illust/world/red_forest.png")};
    // Each picture is answered under the image base plus its img_url, so the tiles can finish
    // loading.
    for (const IllustUrlStructure& i : illusts_)
      host().content().Answer(std::string(kImageBase) + i.img_url, 200, testhost::PngBytes(32, 48));
  }
  // Runs after a failed ASSERT in the test body too, so the draft and the gallery are unset and
  // the folder is removed either way.
  void TearDown() override {
    world().SetBookInsert(nullptr);
    Utilities::SetGallery(nullptr);
    fs::remove_all(dir_);
  }

  // Replaces whatever draft the user had. A test keeps the returned pointer to read what Next
  // wrote once the page is gone.
  std::shared_ptr<BookInsert> Draft(const std::string& cover = "", std::shared_ptr<platform::Texture> tex = nullptr) {
    auto draft = std::make_shared<BookInsert>();
    draft->req.world_key = 7;
    draft->req.illust_img_url = cover;
    draft->tex = std::move(tex);
    world().SetBookInsert(draft);
    return draft;
  }
  // Opens the page over the given illustrations and waits for every tile.
  UI_Page_Book_Add* Open(const std::vector<IllustUrlStructure>& illusts) {
    UI_Page_Book_Add* page = gm().ShowUI<UI_Page_Book_Add>();
    if (!page) return nullptr;
    page->InitPage(
        &gm(), &world(), illusts,
        [this](std::shared_ptr<platform::Texture> texture) {
          // Counting the calls, not just noting one, lets a test tell a repeated hand-over from a
          // single one.
          ++nexts_;
          handed_ = std::move(texture);
        },
        nullptr);
    UI_Contents_Writing_New_Book* block = page->uiWritingNew1;
    // A timeout is recorded but does not stop the helper, so the page is still returned. With no
    // illustrations the awaited count is 0.
    EXPECT_TRUE(RunUntil([&] { return block->DownloadTextureCount() == static_cast<int>(illusts.size()); },
                         "every tile's picture"));
    host().RunFrames(2);
    return page;
  }
  UI_Contents_Writing_New_Book* Block(UI_Page_Book_Add* page) { return page->uiWritingNew1; }
  // Frames run first so that a requested destruction can take effect before the lookup.
  bool PageGone() {
    host().RunFrames(2);
    return gm().GetUILoaded<UI_Page_Book_Add>() == nullptr;
  }
  bool TapNode(platform::Component* c) {
    // The null check comes first, so a missing widget counts as a failed tap instead of being
    // dereferenced. The tap goes through the host, so a node it cannot click is a failure too.
    if (!c || host().Tap(&c->gameObject()) != platform::TapResult::Clicked) {
      ADD_FAILURE() << "the tap reached nothing";
      return false;
    }
    host().RunFrames(2);
    return true;
  }
  UI::UI_ContentsUnit_World_Illust* Tile(UI_Page_Book_Add* page, const std::string& url) {
    // Tiles are matched by img_url as the test listed it, without the image base.
    for (auto* tile : Block(page)->Tiles())
      if (tile->URL() == url) return tile;
    ADD_FAILURE() << "no tile " << url;
    return nullptr;
  }
  // Taps the gallery button and picks a file of that size at a camera path.
  std::string Pick(UI_Page_Book_Add* page, const std::string& name, std::uintmax_t size = 0) {
    const fs::path file = dir_ / "DCIM" / "Camera" / name;
    std::ofstream(file, std::ios::binary) << testhost::PngBytes(64, 48);
    // Resizing pads the written picture to the wanted length, so its beginning is still a PNG; 0
    // leaves the file as written.
    if (size) fs::resize_file(file, size);
    TapNode(Block(page)->btnOpenGallery);
    gallery_->QueuePick(file);
    host().RunFrames(3);
    return file.string();
  }

  std::shared_ptr<platform::LocalGallery> gallery_ = std::make_shared<platform::LocalGallery>();
  fs::path dir_;
  testhost::ScopedImageUrl imageUrl_;
  std::vector<IllustUrlStructure> illusts_;
  // One fixture serves all cases of a looped test, so the loops that expect a hand-over set this
  // back to 0 first.
  int nexts_ = 0;
  std::shared_ptr<platform::Texture> handed_;
};

TEST_F(BookAddPageTest, TheGridTakesTwoColumnsAndWithoutIllustrationsTheOwnPictureOpensAtOnce) {
  Draft();
  // Rows are the count halved and rounded up, but at least one: 3 pictures take 2 rows, and an
  // empty grid still has 1.
  struct Case {
    const char* name;
    size_t count;
    int rows;
  } const cases[] = {{"none", 0, 1}, {"one", 1, 1}, {"two", 2, 1}, {"three", 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Page_Book_Add* page =
        Open(std::vector<IllustUrlStructure>(illusts_.begin(), illusts_.begin() + static_cast<long>(c.count)));
    ASSERT_TRUE(page);
    UI_Contents_Writing_New_Book* block = Block(page);
    EXPECT_EQ(block->Tiles().size(), c.count);
    const platform::Vector2 grid = block->objCoverOffered->transform().sizeDelta;
    // The width is two cells and a gap of 10 even for a single tile. In height, three tiles give
    // two cells and one gap, while one row has no gap.
    EXPECT_FLOAT_EQ(grid.x, 2 * UI_Contents_Writing_New_Book::kCellSize.x + 10);
    EXPECT_FLOAT_EQ(grid.y, UI_Contents_Writing_New_Book::kCellSize.y * c.rows + 10 * (c.rows - 1));
    EXPECT_TRUE(block->IsMyImageOpen()) << "every tile reported: the own picture opens";
    EXPECT_FALSE(block->IsOfferedOpen());
    EXPECT_EQ(page->uiTopBar->txtLeftTitle->text, TxtMgr::Get("Page_Book_Cover_Upload_Title"));
    // Closing ends the case, so the next one opens its own page, and it must not count as Next.
    page->uiTopBar->onClose();
    EXPECT_TRUE(PageGone());
    EXPECT_EQ(nexts_, 0);
  }
}

TEST_F(BookAddPageTest, OpeningOneSectionClosesTheOtherAndClearsTheChoice) {
  Draft();
  UI_Page_Book_Add* page = Open(illusts_);
  ASSERT_TRUE(page);
  UI_Contents_Writing_New_Book* block = Block(page);
  // Taken while the own picture is open, which is the state the test returns to at the end.
  const float withMyImage = block->RectHeight();
  // The "UnCheck" button belongs to a closed section: tapping it opens that section and brings up
  // its "Check" counterpart.
  ASSERT_TRUE(TapNode(block->btnUnCheckCoverOffered));
  EXPECT_TRUE(block->IsOfferedOpen());
  EXPECT_FALSE(block->IsMyImageOpen());
  EXPECT_TRUE(block->btnCheckCoverOffered->gameObject().activeSelf());
  EXPECT_TRUE(block->btnUnCheckCoverMyImg->gameObject().activeSelf());
  ASSERT_TRUE(TapNode(Tile(page, illusts_[0].img_url)->btnIllust));
  // The tuple holds the own-picture flag, the address and the texture, in that order.
  EXPECT_EQ(std::get<1>(block->GetSendData()), illusts_[0].img_url);
  EXPECT_TRUE(Tile(page, illusts_[0].img_url)->IsSelected());

  ASSERT_TRUE(TapNode(block->btnUnCheckCoverMyImg));
  EXPECT_TRUE(block->IsMyImageOpen());
  EXPECT_FALSE(block->IsOfferedOpen());
  EXPECT_TRUE(std::get<1>(block->GetSendData()).empty()) << "the choice is cleared";
  EXPECT_EQ(std::get<2>(block->GetSendData()), nullptr);
  EXPECT_FLOAT_EQ(block->RectHeight(), withMyImage) << "back to the same height";
  // The expected position is read from a freshly built template, so the check follows the layout
  // when the template changes.
  EXPECT_FLOAT_EQ(block->objCoverOfferedRoot->transform().anchoredPosition.y,
                  UI_Contents_Writing_New_Book::BuildTemplate()
                      ->GetComponent<UI_Contents_Writing_New_Book>()
                      ->objCoverOfferedRoot->transform()
                      .anchoredPosition.y);
}

TEST_F(BookAddPageTest, NextStoresAnOfferedIllustrationUnderTheBookIllustrationPath) {
  struct Case {
    const char* name;
    size_t tile;
    const char* stored;
  } const cases[] = {
      {"a world illustration is stored by its file name", 0, "illust/book/misty_castle.png"},
      {"a book illustration is stored unchanged", 1, "illust/book/moon_library.png"},
  };
  // "illust/world/misty_castle.png" does not contain "illust/book", so Next keeps only
  // "misty_castle.png" and puts the book path before it. The second address already contains that
  // path and passes through whole.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nexts_ = 0;
    std::shared_ptr<BookInsert> draft = Draft();
    UI_Page_Book_Add* page = Open(illusts_);
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapNode(Block(page)->btnUnCheckCoverOffered));
    auto* tile = Tile(page, illusts_[c.tile].img_url);
    ASSERT_TRUE(TapNode(tile->btnIllust));
    EXPECT_TRUE(draft->isChanged);
    // Held before Next, because the tile goes away with the page while the texture must still be
    // comparable.
    std::shared_ptr<platform::Texture> shown = tile->imgIllust->texture;
    ASSERT_TRUE(shown);
    ASSERT_TRUE(TapNode(page->btnNext));
    EXPECT_EQ(draft->req.illust_img_url, c.stored);
    EXPECT_FALSE(draft->isMyCover);
    EXPECT_EQ(draft->tex, shown);
    EXPECT_EQ(nexts_, 1);
    EXPECT_EQ(handed_, shown);
    EXPECT_TRUE(PageGone());
  }
}

TEST_F(BookAddPageTest, AGalleryPictureTravelsAsTheTextureNeverAsAnIllustrationAddress) {
  // The draft starts with an address so that the test can see Next clear it.
  std::shared_ptr<BookInsert> draft = Draft("illust/book/moon_library.png");
  UI_Page_Book_Add* page = Open(illusts_);
  ASSERT_TRUE(page);
  ASSERT_TRUE(TapNode(Block(page)->btnUnCheckCoverMyImg));
  Pick(page, "IMG_20240601_🐈.jpg");
  auto [mine, url, texture] = Block(page)->GetSendData();
  EXPECT_TRUE(mine);
  ASSERT_TRUE(texture);
  EXPECT_EQ(Block(page)->textImage->text, TxtMgr::Get("Change_Photo"));
  EXPECT_TRUE(draft->isChanged);
  ASSERT_TRUE(TapNode(page->btnNext));
  EXPECT_TRUE(draft->isMyCover);
  EXPECT_EQ(draft->tex, texture);
  // The picked file's local path differs from the draft's old address, so Next empties the field.
  // Keeping it would pair the new texture with the old cover's address.
  EXPECT_TRUE(draft->req.illust_img_url.empty()) << draft->req.illust_img_url;
  EXPECT_EQ(handed_, texture);
}

TEST_F(BookAddPageTest, ATooLargePictureShowsThePopupAndChoosesNothing) {
  std::shared_ptr<BookInsert> draft = Draft();
  UI_Page_Book_Add* page = Open(illusts_);
  ASSERT_TRUE(page);
  // One byte over the limit, the smallest size that must be refused.
  Pick(page, "big.png", static_cast<std::uintmax_t>(Utilities::MAX_IMG_SIZE) + 1);
  auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
  ASSERT_TRUE(popup && popup->gameObject().activeInHierarchy());
  EXPECT_EQ(popup->txtContents->text, TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
  EXPECT_TRUE(std::get<1>(Block(page)->GetSendData()).empty());
  EXPECT_FALSE(draft->isChanged);
}

TEST_F(BookAddPageTest, TheDraftsCoverIsShownAgainAndNextWithoutAChoiceKeepsIt) {
  // A recognisable texture: the checks compare the pointer, so a reloaded copy would not pass.
  auto own = std::make_shared<platform::Texture>();
  own->width = 8;
  own->height = 8;
  struct Case {
    const char* name;
    const char* cover;
    bool offered;
  } const cases[] = {
      {"an offered illustration", "illust/world/red_forest.png", true},
      {"the writer's uploaded picture", "book/cover/3101_a.jpg", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nexts_ = 0;
    std::shared_ptr<BookInsert> draft = Draft(c.cover, own);
    UI_Page_Book_Add* page = Open(illusts_);
    ASSERT_TRUE(page);
    UI_Contents_Writing_New_Book* block = Block(page);
    // Opening the page already settles this flag: the first cover belongs to an offered tile, the
    // second to none of them.
    EXPECT_EQ(draft->isMyCover, !c.offered);
    EXPECT_EQ(block->IsOfferedOpen(), c.offered);
    if (c.offered) {
      auto* tile = Tile(page, c.cover);
      EXPECT_TRUE(tile->IsSelected());
      // The draft's own cover tapped again changes nothing.
      ASSERT_TRUE(TapNode(tile->btnIllust));
      EXPECT_FALSE(draft->isChanged);
      // An empty address makes Next skip its whole write branch.
      EXPECT_TRUE(std::get<1>(block->GetSendData()).empty());
    } else {
      EXPECT_EQ(block->texMyTexture->texture, own);
      // Here the address is not empty, but it equals the draft's own, so Next keeps it instead of
      // clearing it as for a gallery file.
      EXPECT_EQ(std::get<1>(block->GetSendData()), c.cover);
    }
    ASSERT_TRUE(TapNode(page->btnNext));
    // The offered case keeps "illust/world/red_forest.png" as it was; only a new choice is
    // rewritten to the book path.
    EXPECT_EQ(draft->req.illust_img_url, c.cover) << "the draft keeps its cover";
    EXPECT_EQ(draft->isMyCover, !c.offered);
    EXPECT_EQ(draft->tex, own);
    EXPECT_EQ(nexts_, 1);
    EXPECT_EQ(handed_, own);
    EXPECT_TRUE(PageGone());
  }
}

TEST_F(BookAddPageTest, WithoutADraftNothingIsWrittenAndTheCloseButtonStillWorks) {
  world().SetBookInsert(nullptr);
  UI_Page_Book_Add* page = Open(illusts_);
  ASSERT_TRUE(page);
  ASSERT_TRUE(TapNode(Block(page)->btnUnCheckCoverOffered));
  ASSERT_TRUE(TapNode(Tile(page, illusts_[0].img_url)->btnIllust));
  // Next returns before it marks the choice as handed over or asks for the page's destruction.
  ASSERT_TRUE(TapNode(page->btnNext));
  EXPECT_EQ(nexts_, 0);
  EXPECT_FALSE(PageGone());
  EXPECT_EQ(world().BookInsert(), nullptr);
  page->uiTopBar->onClose();
  EXPECT_TRUE(PageGone());
}

TEST_F(BookAddPageTest, APageClosedWhileItsPicturesAreOnTheirWayHearsNothing) {
  Draft();
  // Open() would wait for these pictures, so this test holds them back and shows the page itself.
  for (const IllustUrlStructure& i : illusts_) host().content().Hold(std::string(kImageBase) + i.img_url);
  UI_Page_Book_Add* page = gm().ShowUI<UI_Page_Book_Add>();
  ASSERT_TRUE(page);
  page->InitPage(
      &gm(), &world(), illusts_, [this](std::shared_ptr<platform::Texture>) { ++nexts_; }, nullptr);
  host().RunFrames(2);
  page->uiTopBar->onClose();
  EXPECT_TRUE(PageGone());
  for (const IllustUrlStructure& i : illusts_)
    host().content().Release(std::string(kImageBase) + i.img_url, 200, testhost::PngBytes(32, 48));
  // The late answers must have come in before the last check, or it would pass without testing
  // them.
  EXPECT_TRUE(WaitForQuietWire("the pictures"));
  host().RunFrames(3);
  EXPECT_EQ(nexts_, 0);
}

TEST_F(BookAddPageTest, TwoTapsOnNextHandTheCoverOnOnce) {
  Draft();
  UI_Page_Book_Add* page = Open(illusts_);
  ASSERT_TRUE(page);
  ASSERT_TRUE(TapNode(Block(page)->btnUnCheckCoverOffered));
  ASSERT_TRUE(TapNode(Tile(page, illusts_[2].img_url)->btnIllust));
  // The clicks are sent straight to the button with no frame between them. TapNode() runs frames,
  // after which the page could be gone, and the second click would never meet the handedOver_
  // guard.
  page->btnNext->OnPointerClick();
  page->btnNext->OnPointerClick();
  EXPECT_EQ(nexts_, 1);
  EXPECT_TRUE(PageGone());
}

}  // namespace

/*
 * Runs the upright card inside a pair cell under a booted game, so texts, adult check, popups and
 * the sprite pool are the real ones. One test feeds records straight to a card and reads its
 * marks, another taps an adult book as different users, and the last two follow the covers. Those
 * compare what a card holds with the rent count in the pool, which has to fall to 0 once a card is
 * hidden, emptied or destroyed.
 */
#include "kit/reading/ui_contents_unit_book_vertical.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/pools/object_pool_mgr.h"
#include "app/pools/sprite_pool.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "kit/reading/book_pair_cell_data.h"
#include "kit/reading/ui_contents_unit_book_pair.h"
#include "net/messages/mypage_messages.h"
#include "platform/image/image_encoder.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/signed_in_user.h"

namespace {

using UI::UI_ContentsUnit_Book_Pair;
using UI::UI_ContentsUnit_Book_Vertical;

// Relative paths as a book record carries them. GlobalImageUrl turns them into the full address,
// which both the content host and the pool lookup go by.
constexpr const char* kLeftCover = "book/11/cover.png";
constexpr const char* kRightCover = "book/12/cover.png";

// Without a cover argument the address is empty, so the card starts no load.
BookStructure Book(int key, const std::string& name, const char* cover = "") {
  BookStructure b;
  b.book_key = key;
  b.book_nm = name;
  b.nick_nm = "루멘작가";
  b.lv = 15;
  b.read_cnt = 1234;
  b.illust_img_url = cover;
  return b;
}

class BookPairCoverTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot();
    cell =
        gm().UICanvas()->Adopt(UI_ContentsUnit_Book_Pair::BuildTemplate())->GetComponent<UI_ContentsUnit_Book_Pair>();
    // Comes before any row, so the cards have their service and picture storage when the first
    // cover is asked for.
    cell->InitAfterCreation(&gm());
    cell->onClickBook = [this](const BookStructure& b) { taps.push_back(b.book_key); };
    host().RunFrames(1);
  }
  bool Shown(platform::GameObject* go) const { return go && go->activeInHierarchy(); }
  // The pool finds a picture by address and size together, so the size must be the one the card
  // loads with. Gives null while there is no pool or no such entry.
  std::shared_ptr<ZRPool::PoolSpriteUnit> CoverEntry(const char* cover) {
    auto* pool = ZRPool::ObjectPoolMgr::Existing() ? ZRPool::ObjectPoolMgr::Existing()->FindSpritePool() : nullptr;
    return pool ? pool->Find(Common::Globals::GlobalImageUrl(cover), UI_ContentsUnit_Book_Vertical::kCoverMaxSize)
                : nullptr;
  }
  // 0 means either that nobody rents the picture or that the pool has no entry for it.
  int Rents(const char* cover) {
    auto entry = CoverEntry(cover);
    return entry ? entry->rentCount : 0;
  }
  static std::string Png(int w, int h) {
    platform::Texture t;
    t.width = w;
    t.height = h;
    t.format = platform::Texture::Format::RGB24;
    // Three bytes a pixel for RGB24: a 40 by 60 picture takes 7200 bytes.
    t.pixels.assign(static_cast<size_t>(w) * h * 3, 120);
    return *platform::EncodeToPNG(t);
  }
  // Passing nullopt as the right book makes an odd row, which hides the right card.
  void ShowPair(const BookStructure& left, const std::optional<BookStructure>& right) {
    auto row = std::make_shared<UI::BookPairCellData>();
    row->data1 = left;
    row->data2 = right;
    cell->OnUpdateScroll(0, row, &gm());
  }

  UI_ContentsUnit_Book_Pair* cell = nullptr;
  std::vector<int> taps;
};

TEST_F(BookPairCoverTest, EachRecordKindFillsTheUprightCard) {
  UI_ContentsUnit_Book_Vertical* card = cell->bookLeft;
  struct Case {
    const char* name;
    // Each case fills exactly one of book and main, which picks the SetData overload.
    std::optional<BookStructure> book;
    std::optional<BookMainStructure> main;
    bool grade, fm, message, deleted, tappable, link;
    std::string writer;
  };
  BookStructure whisper = Book(1, "속삭임 💬");
  whisper.whisper = 2;
  BookStructure deleted = Book(2, "지운 책");
  deleted.book_status = 3;
  BookStructure blocked = Book(3, "");
  blocked.user_block_type = 1;
  blocked.link_url = "https://example.com/3";
  BookMainStructure original;
  original.book_key = 4;
  original.book_nm = "오리지널";
  original.nick_nm = "루멘작가";
  original.original_type = 1;
  original.book_summary = "요약 ✨";
  BookMainStructure mainDeleted = original;
  // Starts as a copy of the original work, so the type must go back to 0 for the grade icon to
  // show.
  mainDeleted.original_type = 0;
  mainDeleted.book_status = 3;
  // The order matters for the tappable column. The deleted book turns the button off, the blocked
  // writer's book after it turns it on again, and the main records that follow leave it on.
  const Case cases[] = {
      {"a book with reader messages", whisper, std::nullopt, true, false, true, false, true, false, "루멘작가"},
      {"a deleted book", deleted, std::nullopt, true, false, false, true, false, false, "루멘작가"},
      {"a blocked writer's linked book, no title", blocked, std::nullopt, true, false, false, false, true, true,
       TxtMgr::Get("Blocked_Nickname")},
      {"an original work", std::nullopt, original, false, true, false, false, true, false, "루멘작가"},
      // The main record's deletion shows the mark but leaves the button as it was.
      {"a deleted main record", std::nullopt, mainDeleted, true, false, false, true, true, false, "루멘작가"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.book) card->SetData(*c.book);
    if (c.main) card->SetData(*c.main);
    EXPECT_EQ(card->txtTitle->text, c.book ? c.book->book_nm : c.main->book_nm);
    EXPECT_EQ(card->txtWriter->text, c.writer);
    EXPECT_EQ(Shown(&card->imgGrade->gameObject()), c.grade);
    EXPECT_EQ(Shown(card->objFmIcon), c.fm);
    EXPECT_EQ(Shown(card->objMessage), c.message);
    EXPECT_EQ(Shown(card->objDeleted), c.deleted);
    // Checked for every case, since the caption is set in Awake and must be there even while its
    // holder is hidden.
    EXPECT_EQ(card->txtDeleted->text, TxtMgr::Get("Deleted_Story"));
    EXPECT_EQ(card->btnMain->interactable, c.tappable);
    EXPECT_EQ(Shown(card->objLink), c.link);
    EXPECT_EQ(Shown(card->objViewCount), !c.link);
  }
}

TEST_F(BookPairCoverTest, AnAdultBookOpensOnlyForAVerifiedAdultOrItsWriter) {
  struct Case {
    const char* name;
    std::optional<int> minor;  // nullopt: a guest
    const char* writer;
    bool opens;
  };
  // The guest has to come first: later cases sign a user in and nothing signs out again. In the
  // last case the signed-in name equals the writer's, which opens the book although the user is a
  // minor.
  for (const Case& c : {Case{"guest", std::nullopt, "남의작가", false}, Case{"minor", 1, "남의작가", false},
                        Case{"adult", 2, "남의작가", true}, Case{"own book of a minor", 1, "루멘", true}}) {
    SCOPED_TRACE(c.name);
    taps.clear();
    if (c.minor) testhost::SignInUser(gm(), "루멘", "token-1")->minor = *c.minor;
    BookStructure adult = Book(40, "성인 소설");
    adult.adult_type = 1;
    adult.nick_nm = c.writer;
    ShowPair(Book(39, "모두의 책"), adult);
    // The adult book is tapped first, so an allowed pair reports 40 then 39. After a refusal the
    // 39 must still come through, which shows that only the adult book is held back.
    host().Tap(&cell->bookRight->BtnMain()->gameObject());
    host().Tap(&cell->bookLeft->BtnMain()->gameObject());
    const std::vector<int> expected = c.opens ? std::vector<int>{40, 39} : std::vector<int>{39};
    EXPECT_EQ(taps, expected);
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    // The popup is required only after a refusal; in the other cases it may be null or one loaded
    // by an earlier case.
    if (!c.opens) {
      ASSERT_NE(popup, nullptr);
      EXPECT_TRUE(popup->gameObject().activeSelf()) << "a refusal explains itself";
    }
    // A popup left open by the guest case would satisfy the minor's check without a new refusal.
    if (popup) popup->Hide();
  }
}

TEST_F(BookPairCoverTest, CoversAreRentedSmallAndGivenBackOnHideReturnAndDestroy) {
  // The answers are set up before the row is shown, because filling a visible card starts its load
  // at once.
  host().content().Answer(Common::Globals::GlobalImageUrl(kLeftCover), 200, Png(40, 60));
  host().content().Answer(Common::Globals::GlobalImageUrl(kRightCover), 200, Png(60, 40));
  ShowPair(Book(11, "왼쪽", kLeftCover), Book(12, "오른쪽", kRightCover));
  auto both = [this] { return cell->bookLeft->HoldsCover() && cell->bookRight->HoldsCover(); };
  // Covers arrive some frames after the row is filled, so the test waits for both before counting
  // rents.
  ASSERT_TRUE(RunUntil(both, "both covers"));
  EXPECT_EQ(cell->bookLeft->imgBookCover->color, platform::Color::White());
  EXPECT_EQ(Rents(kLeftCover), 1);

  // An odd row hides the right half, which gives its cover back.
  ShowPair(Book(11, "왼쪽", kLeftCover), std::nullopt);
  // The right card gets no new data here; becoming inactive is enough, since OnDisable returns the
  // cover.
  EXPECT_EQ(Rents(kRightCover), 0);
  // Filling the row again runs LoadCover a second time for a picture the card already holds, and
  // the count must stay at 1 rather than rise to 2.
  EXPECT_EQ(Rents(kLeftCover), 1) << "the same cover again is rented once";

  cell->gameObject().SetActive(false);
  EXPECT_EQ(Rents(kLeftCover), 0);
  // OnEnable loads from the address kept while hidden. The right card is still switched off by the
  // odd row, so only the left one is awaited.
  cell->gameObject().SetActive(true);
  ASSERT_TRUE(RunUntil([this] { return cell->bookLeft->HoldsCover(); }, "the cover on showing again"));

  // The cell stays active this time, so it is ResetUnit and not OnDisable that gives the cover
  // back.
  cell->ReturnCell();
  EXPECT_EQ(Rents(kLeftCover), 0);
  EXPECT_EQ(cell->bookLeft->imgBookCover->color, Common::Globals::IMG_LOADING_COLOR);

  ShowPair(Book(11, "왼쪽", kLeftCover), Book(12, "오른쪽", kRightCover));
  ASSERT_TRUE(RunUntil(both, "both covers again"));
  platform::GameObject::Destroy(&cell->gameObject());
  // The object is on its way out, so the pointer is dropped at once, and a frame is run before the
  // rents are counted.
  cell = nullptr;
  host().RunFrames(1);
  EXPECT_EQ(Rents(kLeftCover), 0);
  EXPECT_EQ(Rents(kRightCover), 0);
}

TEST_F(BookPairCoverTest, ACoverArrivingAfterItsCellIsGoneGoesBackToThePool) {
  // Keeps the download unanswered, so that the cell can be destroyed while its cover is still on
  // the way.
  host().content().Hold(Common::Globals::GlobalImageUrl(kLeftCover));
  ShowPair(Book(11, "왼쪽", kLeftCover), std::nullopt);
  // Gives the load time to start before the cell goes.
  host().RunFrames(2);
  platform::GameObject::Destroy(&cell->gameObject());
  cell = nullptr;
  host().RunFrames(2);
  ASSERT_TRUE(host().content().Release(Common::Globals::GlobalImageUrl(kLeftCover), 200, Png(40, 60)));
  // No card is left to ask, so the wait looks in the pool itself until the entry has its texture.
  ASSERT_TRUE(RunUntil(
      [this] {
        auto entry = CoverEntry(kLeftCover);
        return entry && entry->texture;
      },
      "the cover's download"));
  // Leaves frames for a late delivery to the destroyed card, which would show up as a rent that is
  // never given back.
  host().RunFrames(2);
  EXPECT_EQ(Rents(kLeftCover), 0);
}

}  // namespace

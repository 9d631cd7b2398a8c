/*
 * Drives the book card inside a booted game, tapping it and serving its covers from a test host.
 * One group of tests checks what each record shows and which taps reach the callbacks; the other
 * follows a cover from download to pool through its rent count, which must fall to 0 whenever the
 * card is reset, hidden, reused or destroyed. Most tables push all their rows through a single
 * card, so they also catch state left over from the row before. The fixture builds that card and
 * records its taps.
 */
#include "kit/reading/ui_contents_unit_book_horizontal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/host/game_manager.h"
#include "app/pools/object_pool_mgr.h"
#include "app/pools/sprite_pool.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/home_module_messages.h"
#include "net/messages/mypage_messages.h"
#include "platform/image/image_encoder.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/signed_in_user.h"

namespace {

using UI::UI_ContentsUnit_Book_Horizontal;

constexpr const char* kCover = "book/1/cover.png";

// A plain main-list book: no link, no cover, not adult, writer not blocked. Tests change single
// fields from here.
BookMainStructure Book(int key, std::string name) {
  BookMainStructure b;
  b.book_key = key;
  b.book_nm = std::move(name);
  b.nick_nm = "루멘작가";
  b.lv = 15;
  b.read_cnt = 12345;
  return b;
}

// Holds a booted game with one card on its canvas and the list of taps that card has reported.
class BookCardTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot();
    card = UI_ContentsUnit_Book_Horizontal::BuildUnder(gm().UICanvas(), "TestCard");
    card->InitAfterCreation(&gm());
    card->onClick = [this](int key, const std::string& name) { taps.emplace_back(key, name); };
    // One frame lets the new card settle before a test fills or taps it.
    host().RunFrames(1);
  }
  // Asks for visibility through all parents, so a part under a hidden group counts as hidden. Null
  // counts as hidden too.
  bool Shown(platform::GameObject* go) const { return go && go->activeInHierarchy(); }
  // Gives the text of the open popup, or nullopt when it was never loaded or is hidden again.
  std::optional<std::string> PopupAText() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    if (!p || !p->gameObject().activeSelf()) return std::nullopt;
    return p->txtContents->text;
  }
  // Looks the cover up by full URL and size limit, the pair that the card's own load must match.
  // Gives null while there is no sprite pool, so a caller that reads the count must know the entry
  // exists.
  std::shared_ptr<ZRPool::PoolSpriteUnit> CoverEntry(const char* cover = kCover) {
    auto* pool = ZRPool::ObjectPoolMgr::Existing() ? ZRPool::ObjectPoolMgr::Existing()->FindSpritePool() : nullptr;
    return pool ? pool->Find(Common::Globals::GlobalImageUrl(cover), UI_ContentsUnit_Book_Horizontal::kCoverMaxSize)
                : nullptr;
  }
  static std::string CoverUrl() { return Common::Globals::GlobalImageUrl(kCover); }
  // Makes a plain grey picture to serve as a download. RGB24 takes three bytes a pixel, so 40 by
  // 60 needs 7200 bytes.
  static std::string Png(int w, int h) {
    platform::Texture t;
    t.width = w;
    t.height = h;
    t.format = platform::Texture::Format::RGB24;
    t.pixels.assign(static_cast<size_t>(w) * h * 3, 120);
    return *platform::EncodeToPNG(t);
  }

  UI_ContentsUnit_Book_Horizontal* card = nullptr;
  std::vector<std::pair<int, std::string>> taps;
};

// Each row changes one thing in a plain book and expects only the matching part to change.
TEST_F(BookCardTest, ShowsWhatTheRecordSays) {
  struct Case {
    const char* name;
    BookMainStructure book;
    std::string nickname;
    bool readCount;
    bool link;
    bool adult;
  };
  BookMainStructure blocked = Book(2, "차단된 작가의 책");
  blocked.user_block_type = 1;
  BookMainStructure linked = Book(3, "다른 곳의 책");
  linked.link_url = "https://example.com/book/3";
  BookMainStructure adult = Book(4, "성인 소설");
  adult.adult_type = 1;
  // The linked book comes right before the adult one, so the read count has to come back after
  // having been hidden.
  const Case cases[] = {
      {"a plain book", Book(1, "별의 바다"), "루멘작가", true, false, false},
      {"an emoji title", Book(5, "🌙 달빛 서재 ✨"), "루멘작가", true, false, false},
      {"a blocked writer", blocked, TxtMgr::Get("Blocked_Nickname"), true, false, false},
      {"a book on another site", linked, "루멘작가", false, true, false},
      {"an adult book", adult, "루멘작가", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    card->SetData(c.book);
    EXPECT_EQ(card->txtTitle->text, c.book.book_nm);
    EXPECT_EQ(card->txtNickname->text, c.nickname);
    ASSERT_NE(card->imgGrade->sprite, nullptr);
    // Compared by name with the sprite the game gives for level 15, the level Book sets.
    EXPECT_EQ(card->imgGrade->sprite->name, gm().GetUserGradeSprite(15)->name);
    EXPECT_EQ(Shown(card->objReadCount), c.readCount);
    if (c.readCount) {
      EXPECT_EQ(card->txtReadCount->text, "12,345");
    }
    EXPECT_EQ(Shown(card->objLink), c.link);
    EXPECT_EQ(Shown(card->objAdult), c.adult);
  }
}

// The same card is tapped first with an adult book and then with a plain one; only the second may
// be reported.
TEST_F(BookCardTest, ATapReportsTheBookOnlyWhenTheAdultCheckLetsItThrough) {
  BookMainStructure adult = Book(4, "성인 소설");
  adult.adult_type = 1;
  card->SetData(adult);
  // The button itself is enabled and takes the click; the refusal happens in the handler, which is
  // why taps is checked separately.
  ASSERT_EQ(host().Tap(&card->btnAction->gameObject()), platform::TapResult::Clicked);
  EXPECT_TRUE(taps.empty());
  EXPECT_EQ(PopupAText(), TxtMgr::Get("Popup_Alert_Adult_2")) << "a guest is asked to sign in";
  // The popup is closed so that it does not stand in the way of the next tap.
  gm().GetUILoaded<UI::UI_Popup_Common_A>()->Hide();

  card->SetData(Book(1, "별의 바다"));
  host().Tap(&card->btnAction->gameObject());
  EXPECT_EQ(taps, (std::vector<std::pair<int, std::string>>{{1, "별의 바다"}}));
}

TEST_F(BookCardTest, AShortRecordShowsCoverAndTitleOnlyAndAnEmptyCardReportsNothing) {
  // A full record goes first, so the short one has to switch the writer, count and marks off
  // rather than merely find them off.
  card->SetData(Book(1, "별의 바다"));
  StorySimpleStructure simple;
  simple.book_key = 7;
  simple.book_nm = "짧은 이야기";
  card->SetData(simple);
  EXPECT_EQ(card->txtTitle->text, "짧은 이야기");
  for (platform::GameObject* part : {&card->txtNickname->gameObject(), &card->imgGrade->gameObject(),
                                     card->objReadCount, card->objLink, card->objAdult})
    EXPECT_FALSE(Shown(part)) << part->name();
  host().Tap(&card->btnAction->gameObject());
  EXPECT_EQ(taps, (std::vector<std::pair<int, std::string>>{{7, "짧은 이야기"}}));

  // The reset sets the key to 0, so the tap below adds nothing and the count stays at the one
  // earlier report.
  card->ResetUnit();
  host().Tap(&card->btnAction->gameObject());
  EXPECT_EQ(taps.size(), 1u);
}

// Follows one cover through a whole rental: loading colour, picture with count 1, then back to the
// loading colour with count 0.
TEST_F(BookCardTest, TheCoverShowsWhenItArrivesAndGoesBackWithTheBook) {
  // The answer is laid ready before SetData, since that call starts the download at once on an
  // active card.
  host().content().Answer(CoverUrl(), 200, Png(40, 60));
  BookMainStructure book = Book(1, "별의 바다");
  book.illust_img_url = kCover;
  card->SetData(book);
  // No frame has run since the request, so the picture is still missing and the colour is the one
  // for loading.
  EXPECT_EQ(card->imgCover->color, Common::Globals::IMG_LOADING_COLOR);
  ASSERT_TRUE(RunUntil([this] { return card->HoldsCover(); }, "the cover"));
  EXPECT_EQ(card->imgCover->texture, CoverEntry()->texture);
  EXPECT_EQ(card->imgCover->color, platform::Color::White());
  EXPECT_EQ(CoverEntry()->rentCount, 1);

  card->ResetUnit();
  // The card drops its texture while the pool keeps the entry, now with nobody renting it.
  EXPECT_EQ(card->imgCover->texture, nullptr);
  EXPECT_EQ(card->imgCover->color, Common::Globals::IMG_LOADING_COLOR);
  EXPECT_EQ(CoverEntry()->rentCount, 0);
}

// The download is held back until the card has moved on or is gone. When it finally ends, the pool
// may keep the picture, but no rental may remain.
TEST_F(BookCardTest, ACoverThatArrivesTooLateGoesStraightBackToThePool) {
  struct Case {
    const char* name;
    bool destroy;
    const char* cover;
  };
  // Each row has its own cover path, so the second cannot be answered from the entry the first
  // left in the pool.
  const Case cases[] = {{"after the card showed another book", false, "book/2/cover.png"},
                        {"after the card was gone", true, "book/3/cover.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilds the card if an earlier row destroyed it, so rows can be added or put in another
    // order.
    if (!card) {
      card = UI_ContentsUnit_Book_Horizontal::BuildUnder(gm().UICanvas(), "TestCard");
      card->InitAfterCreation(&gm());
    }
    // Held before SetData, so the request cannot finish until Release is called.
    host().content().Hold(Common::Globals::GlobalImageUrl(c.cover));
    BookMainStructure book = Book(1, "별의 바다");
    book.illust_img_url = c.cover;
    card->SetData(book);
    host().RunFrames(2);
    if (c.destroy) {
      platform::GameObject::Destroy(&card->gameObject());
      card = nullptr;
    } else {
      // A book without a cover starts no load of its own, so the late picture is the only one that
      // could appear.
      card->SetData(Book(2, "그림 없는 책"));
    }
    host().RunFrames(2);
    ASSERT_TRUE(host().content().Release(Common::Globals::GlobalImageUrl(c.cover), 200, Png(40, 60)));
    // Waiting for the texture proves that the download really ended; a count of 0 before that
    // would say nothing. It also makes sure the entry exists before it is read below.
    ASSERT_TRUE(RunUntil(
        [this, &c] {
          auto entry = CoverEntry(c.cover);
          return entry && entry->texture;
        },
        "the cover's download"));
    // Gives a late callback time to run, so a rental made by mistake would show up in the count.
    host().RunFrames(2);
    EXPECT_EQ(CoverEntry(c.cover)->rentCount, 0);
    if (card) {
      EXPECT_EQ(card->imgCover->texture, nullptr);
      EXPECT_FALSE(card->HoldsCover());
    }
  }
}

// Checks the BookStructure overload for own and foreign books under each restriction, then feeds
// the card rows as a list does.
TEST_F(BookCardTest, AListBookShowsItsWriterRestrictionAndEditButton) {
  struct Case {
    const char* name;
    bool isMyBook;
    int blockType;
    int userBlockType;
    const char* title;
    const char* nick;
    bool writerShown;
    std::string writer;
    std::optional<std::string> restriction;  // nullopt: not restricted, the card takes taps
  };
  const Case cases[] = {
      {"another's book", false, 0, 0, "별의 바다", "루멘작가", true, "루멘작가", std::nullopt},
      {"my book", true, 0, 0, "내 책 ✍️", "루멘작가", false, "", std::nullopt},
      {"a blocked writer", false, 0, 1, "차단", "루멘작가", true, TxtMgr::Get("Blocked_Nickname"), std::nullopt},
      {"restricted automatically", false, 1, 0, "자동 제한", "루멘작가", true, "루멘작가",
       TxtMgr::Get("Desc_Block_Auto")},
      {"restricted by an administrator", true, 2, 0, "관리자 제한", "루멘작가", false, "",
       TxtMgr::Get("Desc_Block_Admin")},
      {"empty fields", false, 0, 0, "", "", true, "", std::nullopt},
  };
  std::vector<std::pair<int, bool>> edits;
  // The shared template has no edit button; an owner's card with one.
  platform::GameObject::Destroy(&card->gameObject());
  auto tree = UI_ContentsUnit_Book_Horizontal::BuildTemplate();
  auto* edit = platform::GameObject::Create("BtnEdit", tree.get());
  edit->transform().anchoredPosition = {400, 80};
  edit->transform().sizeDelta = {80, 80};
  edit->AddComponent<platform::Image>();
  // Awake subscribes only to a button that is already assigned, so the field is set before the
  // tree joins the canvas.
  tree->GetComponent<UI_ContentsUnit_Book_Horizontal>()->btnEdit = edit->AddComponent<platform::Button>();
  card = gm().UICanvas()->Adopt(std::move(tree))->GetComponent<UI_ContentsUnit_Book_Horizontal>();
  card->InitAfterCreation(&gm());
  card->onClick = [this](int key, const std::string& name) { taps.emplace_back(key, name); };
  card->onClickEdit = [&](int key, std::shared_ptr<platform::Texture> cover) {
    // Keeps only whether a cover came along, not the texture itself.
    edits.emplace_back(key, cover != nullptr);
  };
  host().RunFrames(1);
  int key = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    taps.clear();
    edits.clear();
    BookStructure book;
    // Keys run from 101 to 106, so a tap that reported an earlier row's book would fail.
    book.book_key = ++key;
    book.book_nm = c.title;
    book.nick_nm = c.nick;
    book.lv = 15;
    book.read_cnt = 1234;
    book.block_type = c.blockType;
    book.user_block_type = c.userBlockType;
    card->SetData(book, c.isMyBook);
    EXPECT_EQ(card->txtTitle->text, c.title);
    EXPECT_EQ(Shown(&card->txtNickname->gameObject()), c.writerShown);
    if (c.writerShown) {
      EXPECT_EQ(card->txtNickname->text, c.writer);
    }
    // The button follows isMyBook alone, so the owner's restricted book still offers it.
    EXPECT_EQ(Shown(&card->btnEdit->gameObject()), c.isMyBook);
    // The template leaves this field null, which Shown reads as hidden.
    EXPECT_FALSE(Shown(card->objFmIcon));
    EXPECT_TRUE(Shown(card->objReadCount));
    EXPECT_EQ(card->txtReadCount->text, "1,234");
    EXPECT_EQ(Shown(card->objRestrict), c.restriction.has_value());
    if (c.restriction) {
      EXPECT_EQ(card->textRestrict->text, *c.restriction);
    }
    // The restricted mark lies over the whole card and the button is disabled as well, so the tap
    // must not be reported.
    host().Tap(&card->btnAction->gameObject());
    if (c.restriction) {
      EXPECT_TRUE(taps.empty()) << "a restricted book cannot be opened";
    } else {
      EXPECT_EQ(taps, (std::vector<std::pair<int, std::string>>{{key, c.title}}));
    }
    if (c.isMyBook) {
      // The edit button was added as the last child and so lies above the restriction mark, which
      // is why it takes the tap even on the row restricted by an administrator. The cover flag is
      // false because these books have no picture.
      host().Tap(&card->btnEdit->gameObject());
      EXPECT_EQ(edits, (std::vector<std::pair<int, bool>>{{key, false}}));
    }
  }
  // A list row of either record kind fills the card; anything else is only logged.
  auto row = std::make_shared<UI::CellDataContainer>();
  BookStructure listed;
  listed.book_key = 7;
  listed.book_nm = "목록의 책";
  // The first row uses the BookStructure branch of OnUpdateScroll, which passes false for
  // isMyBook.
  row->SetData(std::make_shared<BookStructure>(listed));
  card->OnUpdateScroll(0, row, &gm());
  EXPECT_EQ(card->txtTitle->text, "목록의 책");
  EXPECT_FALSE(Shown(&card->btnEdit->gameObject())) << "a list row is never the reader's own book";
  row->SetData(std::make_shared<BookMainStructure>(Book(8, "메인 책")));
  card->OnUpdateScroll(1, row, &gm());
  EXPECT_EQ(card->txtTitle->text, "메인 책");
  // An int is neither record type, so both lookups fail and the error names index 2, the one
  // passed below.
  row->SetData(std::make_shared<int>(3));
  card->OnUpdateScroll(2, row, &gm());
  EXPECT_TRUE(host().log().ContainsError("UI_ContentsUnit_Book_Horizontal - invalid data:2"));
}

// The check depends on who is signed in and on the writer's name. The last row shows that a minor
// may open a book carrying their own nickname.
TEST_F(BookCardTest, TheAdultCheckLetsOnlyAVerifiedAdultOrTheWriterThrough) {
  struct Case {
    const char* name;
    std::optional<int> minor;  // nullopt: a guest
    const char* writer;
    bool opens;
    const char* popup;
  };
  // The guest has to come first: the rows after it sign a user in, and nothing in the loop signs
  // out again.
  const Case cases[] = {
      {"guest", std::nullopt, "남의작가", false, "Popup_Alert_Adult_2"},
      {"minor", 1, "남의작가", false, "Popup_Alert_Adult_0"},
      {"adult", 2, "남의작가", true, nullptr},
      {"the writer, a minor, own book", 1, "루멘", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    taps.clear();
    // In these rows 1 stands for a minor and 2 for an adult; a guest has no user to set it on.
    if (c.minor) testhost::SignInUser(gm(), "루멘", "token-1")->minor = *c.minor;
    BookStructure book;
    book.book_key = 40;
    book.book_nm = "성인 소설";
    book.nick_nm = c.writer;
    book.adult_type = 1;
    card->SetData(book, false);
    EXPECT_TRUE(Shown(card->objAdult));
    host().Tap(&card->btnAction->gameObject());
    EXPECT_EQ(taps.size(), c.opens ? 1u : 0u);
    if (c.popup) {
      EXPECT_EQ(PopupAText(), TxtMgr::Get(c.popup));
      // Closed here so that the next row does not read this row's popup as its own.
      gm().GetUILoaded<UI::UI_Popup_Common_A>()->Hide();
    } else {
      EXPECT_EQ(PopupAText(), std::nullopt);
    }
  }
}

// Takes one cover through hiding, showing, recycling and destruction. The rent count is read after
// each step, as a leak in any of them would leave it at 1.
TEST_F(BookCardTest, AHiddenCardHoldsNoCoverAndAsksAgainWhenShown) {
  host().content().Answer(CoverUrl(), 200, Png(40, 60));
  BookMainStructure book = Book(1, "별의 바다");
  book.illust_img_url = kCover;
  card->SetData(book);
  ASSERT_TRUE(RunUntil([this] { return card->HoldsCover(); }, "the cover"));
  // Hiding runs OnDisable, which returns the cover but keeps the path that the next activation
  // loads from.
  card->gameObject().SetActive(false);
  EXPECT_FALSE(card->HoldsCover());
  EXPECT_EQ(CoverEntry()->rentCount, 0);
  card->gameObject().SetActive(true);
  ASSERT_TRUE(RunUntil([this] { return card->HoldsCover(); }, "the cover again"));
  EXPECT_EQ(CoverEntry()->rentCount, 1);
  // A list takes the card back: the cover goes at once.
  card->ReturnCell();
  EXPECT_EQ(CoverEntry()->rentCount, 0);
  // ReturnCell emptied the path as well, so the book has to be set again before a cover can come
  // back.
  card->SetData(book);
  ASSERT_TRUE(RunUntil([this] { return card->HoldsCover(); }, "the cover for the next row"));
  platform::GameObject::Destroy(&card->gameObject());
  card = nullptr;
  // A frame passes so that the destruction is complete before the count is read.
  host().RunFrames(1);
  EXPECT_EQ(CoverEntry()->rentCount, 0);
}

}  // namespace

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

namespace {

using UI::UI_ContentsUnit_Book_Horizontal;

constexpr const char* kCover = "book/1/cover.png";

BookMainStructure Book(int key, std::string name) {
  BookMainStructure b;
  b.book_key = key;
  b.book_nm = std::move(name);
  b.nick_nm = "루멘작가";
  b.lv = 15;
  b.read_cnt = 12345;
  return b;
}

class BookCardTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot();
    card = UI_ContentsUnit_Book_Horizontal::BuildUnder(gm().UICanvas(), "TestCard");
    card->InitAfterCreation(&gm());
    card->onClick = [this](int key, const std::string& name) { taps.emplace_back(key, name); };
    host().RunFrames(1);
  }
  bool Shown(platform::GameObject* go) const { return go && go->activeInHierarchy(); }
  std::optional<std::string> PopupAText() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    if (!p || !p->gameObject().activeSelf()) return std::nullopt;
    return p->txtContents->text;
  }
  std::shared_ptr<ZRPool::PoolSpriteUnit> CoverEntry(const char* cover = kCover) {
    auto* pool = ZRPool::ObjectPoolMgr::Existing() ? ZRPool::ObjectPoolMgr::Existing()->FindSpritePool() : nullptr;
    return pool ? pool->Find(Common::Globals::GlobalImageUrl(cover), UI_ContentsUnit_Book_Horizontal::kCoverMaxSize)
                : nullptr;
  }
  static std::string CoverUrl() { return Common::Globals::GlobalImageUrl(kCover); }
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
    EXPECT_EQ(card->imgGrade->sprite->name, gm().GetUserGradeSprite(15)->name);
    EXPECT_EQ(Shown(card->objReadCount), c.readCount);
    if (c.readCount) {
      EXPECT_EQ(card->txtReadCount->text, "12,345");
    }
    EXPECT_EQ(Shown(card->objLink), c.link);
    EXPECT_EQ(Shown(card->objAdult), c.adult);
  }
}

TEST_F(BookCardTest, ATapReportsTheBookOnlyWhenTheAdultCheckLetsItThrough) {
  BookMainStructure adult = Book(4, "성인 소설");
  adult.adult_type = 1;
  card->SetData(adult);
  ASSERT_EQ(host().Tap(&card->btnAction->gameObject()), platform::TapResult::Clicked);
  EXPECT_TRUE(taps.empty());
  EXPECT_EQ(PopupAText(), TxtMgr::Get("Popup_Alert_Adult_2")) << "a guest is asked to sign in";
  gm().GetUILoaded<UI::UI_Popup_Common_A>()->Hide();

  card->SetData(Book(1, "별의 바다"));
  host().Tap(&card->btnAction->gameObject());
  EXPECT_EQ(taps, (std::vector<std::pair<int, std::string>>{{1, "별의 바다"}}));
}

TEST_F(BookCardTest, AShortRecordShowsCoverAndTitleOnlyAndAnEmptyCardReportsNothing) {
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

  card->ResetUnit();
  host().Tap(&card->btnAction->gameObject());
  EXPECT_EQ(taps.size(), 1u);
}

TEST_F(BookCardTest, TheCoverShowsWhenItArrivesAndGoesBackWithTheBook) {
  host().content().Answer(CoverUrl(), 200, Png(40, 60));
  BookMainStructure book = Book(1, "별의 바다");
  book.illust_img_url = kCover;
  card->SetData(book);
  EXPECT_EQ(card->imgCover->color, Common::Globals::IMG_LOADING_COLOR);
  ASSERT_TRUE(RunUntil([this] { return card->HoldsCover(); }, "the cover"));
  EXPECT_EQ(card->imgCover->texture, CoverEntry()->texture);
  EXPECT_EQ(card->imgCover->color, platform::Color::White());
  EXPECT_EQ(CoverEntry()->rentCount, 1);

  card->ResetUnit();
  EXPECT_EQ(card->imgCover->texture, nullptr);
  EXPECT_EQ(card->imgCover->color, Common::Globals::IMG_LOADING_COLOR);
  EXPECT_EQ(CoverEntry()->rentCount, 0);
}

TEST_F(BookCardTest, ACoverThatArrivesTooLateGoesStraightBackToThePool) {
  struct Case {
    const char* name;
    bool destroy;
    const char* cover;
  };
  const Case cases[] = {{"after the card showed another book", false, "book/2/cover.png"},
                        {"after the card was gone", true, "book/3/cover.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!card) {
      card = UI_ContentsUnit_Book_Horizontal::BuildUnder(gm().UICanvas(), "TestCard");
      card->InitAfterCreation(&gm());
    }
    host().content().Hold(Common::Globals::GlobalImageUrl(c.cover));
    BookMainStructure book = Book(1, "별의 바다");
    book.illust_img_url = c.cover;
    card->SetData(book);
    host().RunFrames(2);
    if (c.destroy) {
      platform::GameObject::Destroy(&card->gameObject());
      card = nullptr;
    } else {
      card->SetData(Book(2, "그림 없는 책"));
    }
    host().RunFrames(2);
    ASSERT_TRUE(host().content().Release(Common::Globals::GlobalImageUrl(c.cover), 200, Png(40, 60)));
    ASSERT_TRUE(RunUntil(
        [this, &c] {
          auto entry = CoverEntry(c.cover);
          return entry && entry->texture;
        },
        "the cover's download"));
    host().RunFrames(2);
    EXPECT_EQ(CoverEntry(c.cover)->rentCount, 0);
    if (card) {
      EXPECT_EQ(card->imgCover->texture, nullptr);
      EXPECT_FALSE(card->HoldsCover());
    }
  }
}

}  // namespace

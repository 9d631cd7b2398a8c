/*
 * Checks that world cards show the marks, texts and join controls their records call for, and that
 * rented pictures go back to the sprite pool. Make and Adopt put a card under the UI canvas, World
 * supplies its record, and the scripted image storage answers a URL at once or holds the reply
 * until released. Loading runs over frames, so the picture tests run frames between asking,
 * answering and counting. Renters then reads the pool's rent count.
 */
#include "world/community/ui_contents_unit_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/pools/object_pool_mgr.h"
#include "core/texts/txt_mgr.h"
#include "core/world/globals.h"
#include "platform/image/image_encoder.h"
#include "testing/feature_fixture.h"
#include "world/community/ui_contents_unit_world_mid.h"
#include "world/community/ui_contents_unit_world_small.h"
#include "world/community/ui_contents_unit_worldlist.h"

namespace {

using UI::UI_ContentsUnit_World;
using UI::UI_ContentsUnit_World_Mid;
using UI::UI_ContentsUnit_Worldlist;

constexpr const char* kImageBase = "http://img.test/";
constexpr const char* kPicture = "thumbs/b2.png";

std::string Png() {
  platform::Texture t;
  t.width = t.height = 8;
  t.format = platform::Texture::Format::RGB24;
  // Three bytes per pixel make 8 * 8 * 3 = 192 bytes, all 120, a plain grey.
  t.pixels.assign(8 * 8 * 3, 120);
  return *platform::EncodeToPNG(t);
}

// The fixed level 3, 12 members and limit of 50 are what expected texts such as "Lv.3" and "12"
// rest on.
WorldViewStructure World(int key, std::string title, std::string img_url = "", int original_type = 0) {
  WorldViewStructure w;
  w.world_key = key;
  w.title = std::move(title);
  w.img_url = std::move(img_url);
  w.original_type = original_type;
  w.lv = 3;
  w.usercnt = 12;
  w.limitcnt = 50;
  w.content = "세계 소개";
  return w;
}

class WorldCardTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    // The image base is global, so it is saved here and put back in TearDown; otherwise later
    // tests would load from the test address.
    saved_ = Common::Globals::ImageUrl();
    // Pictures come from the scripted image storage.
    Common::Globals::SetImageUrl(kImageBase);
  }
  void TearDown() override { Common::Globals::SetImageUrl(saved_); }

  // A card without a BuildUnder of its own, from its template.
  template <class Card>
  Card* Adopt() {
    auto tree = Card::BuildTemplate();
    tree->SetName("Card");
    // The type of tree depends on Card, so the template keyword is needed for GetComponent<Card>
    // to be read as a template call. Unlike Make, this leaves the card's initialisation to the
    // caller.
    return gm().UICanvas()->Adopt(std::move(tree))->template GetComponent<Card>();
  }
  template <class Card>
  Card* Make() {
    auto* card = Card::BuildUnder(gm().UICanvas(), "Card");
    card->InitAfterCreation(&gm());
    return card;
  }
  // How many holders rent the picture kPicture at the card size; none while it has never been asked for.
  std::optional<int> Renters(int maxSize) {
    // Existing() may give null, which counts as never asked for. That differs from 0, which means
    // the picture is in the pool but nobody holds it.
    auto* pools = ZRPool::ObjectPoolMgr::Existing();
    auto* pool = pools ? pools->FindSpritePool() : nullptr;
    // Units are found by full URL and size together, so a card's own maximum size has to be passed
    // in.
    auto unit = pool ? pool->Find(Common::Globals::ImageUrl() + kPicture, maxSize) : nullptr;
    if (!unit) return std::nullopt;
    return unit->rentCount;
  }

  std::string saved_;
};

TEST_F(WorldCardTest, TheBadgeFollowsTheWorldKindAndTheCountStopsAt9999Plus) {
  struct Case {
    const char* name;
    int original_type;
    int usercnt;
    bool original, contract, level;
    std::string count;
  };
  // The counts sit on both sides of the limit: 10000 is still written out as "10,000", and 10001
  // is the first to become "9999+".
  const Case cases[] = {
      {"an ordinary world shows its level and the count alone", 0, 12, false, false, true, "12"},
      {"an original world", 1, 10000, true, false, false, "10,000"},
      {"a contract-user world", 2, 10001, false, true, false, "9999+"},
  };
  // One card serves all cases, so each SetData must also switch off the mark the previous case
  // turned on.
  auto* card = Make<UI_ContentsUnit_World>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldViewStructure w = World(7, "루멘 세계", "", c.original_type);
    w.usercnt = c.usercnt;
    card->SetData(w);
    EXPECT_EQ(card->objOriginal->activeSelf(), c.original);
    EXPECT_EQ(card->objContractUser->activeSelf(), c.contract);
    EXPECT_EQ(card->objLevel->activeSelf(), c.level);
    if (c.level) {
      EXPECT_EQ(card->textLevel->text, "Lv.3");
    }
    EXPECT_EQ(card->textMemberCount->text, c.count);
  }
}

TEST_F(WorldCardTest, KoreanAndEmojiTitlesShowAsTheyAreAndNoPictureLeavesThePlaceholder) {
  const std::string titles[] = {"별빛 도서관의 비밀", "🌙 달의 왕국 ✨", ""};
  auto* world = Make<UI_ContentsUnit_World>();
  auto* mid = Make<UI_ContentsUnit_World_Mid>();
  for (const std::string& title : titles) {
    SCOPED_TRACE(title);
    // An empty URL and one of spaces only must both count as no picture.
    for (const char* url : {"", "   "}) {
      world->SetData(World(1, title, url));
      EXPECT_EQ(world->textTitle->text, title);
      EXPECT_FALSE(world->HoldsImage());
      EXPECT_EQ(world->imgThumbnail->color, Common::Globals::IMG_LOADING_COLOR);
      mid->SetData(World(1, title, url));
      EXPECT_EQ(mid->textTitle->text, title);
      EXPECT_FALSE(mid->HoldsImage());
    }
    // A recommended world is another record type with its own SetData, and its title must come
    // through unchanged as well.
    Home_RecommendWorldStructure recommended;
    recommended.title = title;
    world->SetData(recommended);
    EXPECT_EQ(world->textTitle->text, title);
  }
  // Gives a wrongly started load time to reach the pool before the count is read.
  host().RunFrames(2);
  EXPECT_EQ(Renters(UI_ContentsUnit_World::kMaxImageSize), std::nullopt) << "nothing was asked for";
}

TEST_F(WorldCardTest, AShownPictureIsHeldAndGivenBackWhenTheCardLetsItGo) {
  auto* card = Make<UI_ContentsUnit_World>();
  // The answer is scripted before SetData asks for the picture.
  host().content().Answer(std::string(kImageBase) + kPicture, 200, Png());
  card->SetData(World(1, "세계", kPicture));
  host().RunFrames(2);
  ASSERT_TRUE(card->HoldsImage()) << "the picture arrived";
  // The loading tint has to give way to white, or the picture would show coloured.
  EXPECT_EQ(card->imgThumbnail->color, platform::Color::White());
  EXPECT_EQ(Renters(UI_ContentsUnit_World::kMaxImageSize), 1);
  // Letting go drops the count from 1 to 0; the unit itself stays in the pool, so the result is 0
  // and not nullopt.
  card->SetData(std::nullopt);
  EXPECT_FALSE(card->gameObject().activeSelf()) << "no record hides the card";
  EXPECT_EQ(Renters(UI_ContentsUnit_World::kMaxImageSize), 0);
}

TEST_F(WorldCardTest, APictureArrivingAfterTheCardMovedOnGoesBackToThePool) {
  struct Case {
    const char* name;
    std::function<void(UI_ContentsUnit_World*)> moveOn;
  };
  // Three ways for a card to lose interest while its picture is still loading; in each the late
  // arrival must end up with no renter.
  const Case cases[] = {
      {"the list took the card back", [](UI_ContentsUnit_World* card) { card->ReturnCell(); }},
      {"the card was hidden", [](UI_ContentsUnit_World* card) { card->gameObject().SetActive(false); }},
      {"the card is gone", [](UI_ContentsUnit_World* card) { platform::GameObject::Destroy(&card->gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the sprites of the previous case. A picture still in the pool could be shown at once,
    // and there would be no late arrival to test.
    ZRPool::ObjectPoolMgr::Instance()->Destroy<ZRPool::PoolSpriteUnit>();
    const std::string url = std::string(kImageBase) + kPicture;
    // Holding the reply keeps the request open until Release below.
    host().content().Hold(url);
    auto* card = Make<UI_ContentsUnit_World>();
    card->SetData(World(1, "세계", kPicture));
    host().RunFrames(1);
    ASSERT_FALSE(card->HoldsImage()) << "still on its way";
    c.moveOn(card);
    // Lets the hiding or destruction take effect before the reply comes in.
    host().RunFrames(1);
    ASSERT_TRUE(host().content().Release(url, 200, Png()));
    host().RunFrames(3);
    // Checked first, so that a picture that never loaded is told apart from one still rented.
    ASSERT_TRUE(Renters(UI_ContentsUnit_World::kMaxImageSize).has_value()) << "the picture arrived";
    EXPECT_EQ(Renters(UI_ContentsUnit_World::kMaxImageSize), 0);
    // The destroyed card is no longer found here. In the other cases it has to be removed, since
    // the next one uses the same name and path.
    if (platform::GameObject* left = host().Find("UICanvas/Card")) platform::GameObject::Destroy(left);
    host().RunFrames(1);
  }
}

TEST_F(WorldCardTest, ATapReportsTheWorldKey) {
  auto* card = Make<UI_ContentsUnit_World>();
  // Starts empty, so that a tap that reported nothing can't pass for a key.
  std::optional<int> tapped;
  card->onClick = [&tapped](int key) { tapped = key; };
  card->SetData(World(42, "세계"));
  ASSERT_TRUE(Tap("UICanvas/Card/BtnMain"));
  EXPECT_EQ(tapped, 42);
}

TEST_F(WorldCardTest, TheLargeCardShowsItsJoinControlsByJoinState) {
  struct Case {
    eWorldJoinState state;
    bool join, waiting;
  };
  // Only None offers the join button and only Standby the waiting mark; Joined and Disable hide
  // both.
  const Case cases[] = {{eWorldJoinState::None, true, false},
                        {eWorldJoinState::Standby, false, true},
                        {eWorldJoinState::Joined, false, false},
                        {eWorldJoinState::Disable, false, false}};
  auto* card = Make<UI_ContentsUnit_World_Mid>();
  card->SetData(World(1, "세계", "", 1));
  EXPECT_TRUE(card->objOriginalRoot->activeSelf());
  EXPECT_TRUE(card->objOriginal->activeSelf());
  EXPECT_FALSE(card->objContractUser->activeSelf());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    card->SetJoinState(c.state);
    EXPECT_EQ(card->btnJoin->gameObject().activeSelf(), c.join);
    EXPECT_EQ(card->objWaitingJoin->activeSelf(), c.waiting);
  }
}

TEST_F(WorldCardTest, TheFamilyCardMarksARowOfAnotherKindAsKeyless) {
  auto* small = Adopt<UI::UI_ContentsUnit_World_Small>();
  small->InitAfterCreation(&gm());
  auto row = std::make_shared<UI::CellDataContainer>();
  // An int is not a record this card can show. The key must become -1, so that a tap can't report
  // a world the row doesn't hold, and the logged error names row 3.
  row->SetData(std::make_shared<int>(5));
  small->OnUpdateScroll(3, row, &gm());
  EXPECT_EQ(small->worldKey, -1);
  EXPECT_TRUE(host().log().ContainsError("[3]: invalid data!"));

  // The same container then gets a proper record, which shows that the card recovers from the bad
  // row.
  row->SetData(std::make_shared<WorldViewStructure>(World(9, "세계")));
  small->OnUpdateScroll(4, row, &gm());
  EXPECT_EQ(small->worldKey, 9);
}

TEST_F(WorldCardTest, TheListRowShowsThePersonalMarkOrTheCountOfItsKind) {
  struct Case {
    const char* name;
    int original_type;
    int personal_type;
    bool members;
    std::string count;
    std::string badge;
  };
  // With 12 members and a limit of 50, only the ordinary world's text uses both numbers; original
  // and contract-user worlds show "12" with a badge. A personal world hides the member part, so
  // its count is not compared.
  const Case cases[] = {
      {"an ordinary world shows members of the limit", 0, 0, true, TxtMgr::Get("WorldInfo_MemberCount", 12, 50), ""},
      {"an original world shows the count alone", 1, 0, true, "12", TxtMgr::Get("Fablemoor_Original")},
      {"a contract-user world", 2, 0, true, "12", TxtMgr::Get("Fablemoor_With")},
      {"a personal world shows its mark", 0, 1, false, "", ""},
  };
  auto* card = Adopt<UI_ContentsUnit_Worldlist>();
  card->Init(&gm(), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldViewStructure w = World(3, "목록 세계", "", c.original_type);
    w.personal_type = c.personal_type;
    auto row = std::make_shared<UI::CellDataContainer>();
    row->SetData(std::make_shared<WorldViewStructure>(w));
    card->OnUpdateScroll(0, row, &gm());
    EXPECT_EQ(card->textTitle->text, "목록 세계");
    EXPECT_EQ(card->objMembers->activeSelf(), c.members);
    // The personal mark and the member part exclude each other: exactly one is active in each
    // case.
    EXPECT_EQ(card->objPersional->activeSelf(), !c.members);
    if (c.members) {
      EXPECT_EQ(card->textMemberCount->text, c.count);
    }
    // Where no badge is expected the mark must be hidden, and its text is not compared.
    EXPECT_EQ(card->objOriginal->activeSelf(), !c.badge.empty());
    if (!c.badge.empty()) {
      EXPECT_EQ(card->textOriginal->text, c.badge);
    }
  }
}

}  // namespace

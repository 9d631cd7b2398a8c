#include "home/feed/modules/ui_contents_hm_character.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/pools/pool_units.h"
#include "content/assets/asset_manager.h"
#include "content/texts/txt_mgr.h"
#include "platform/image/image_encoder.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace UI {
namespace {

constexpr const char* kImageBase = "http://img.test/";

HomeModuleWorldDetailStructure Character(int i, std::string img = "") {
  HomeModuleWorldDetailStructure c;
  c.world_key = 300 + i;
  c.world_list_detail_key = 7000 + i;
  c.title = "캐릭터 " + std::to_string(i);
  c.intro = "별을 모으는 여행자 🌟";
  c.img_url = std::move(img);
  c.nick_nm = "작가" + std::to_string(i);
  c.lv = 20 + i;
  c.like_cnt = 100 + i;
  c.cnt = 50 + i;
  return c;
}

std::vector<HomeModuleWorldDetailStructure> Characters(int count) {
  std::vector<HomeModuleWorldDetailStructure> out;
  for (int i = 1; i <= count; ++i) out.push_back(Character(i));
  return out;
}

class HMCharacterTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    imageUrl_.Set(kImageBase);
    for (int rank = 1; rank <= 4; ++rank)
      AssetManager::Instance().AddEmbeddedSprite("image_rank" + std::to_string(rank));
    module_ = UI_Contents_HM_Character::BuildUnder(gm().UICanvas(), "HM_Character");
    module_->Initialize(&gm());
  }
  static std::string FrameOf(const UI_ContentsUnit_CharacterRank& card) {
    return card.imgFrame->sprite ? card.imgFrame->sprite->name : "<none>";
  }

  UI_Contents_HM_Character* module_ = nullptr;
  testhost::ScopedImageUrl imageUrl_;
};

TEST_F(HMCharacterTest, TenCharactersAreRankedInOrderAndThePodiumHasFramesOfItsOwn) {
  module_->SetTitle("이번 주 인기 캐릭터");
  module_->SetData(eHomeModule::WorldDetail_Popular_Character_1, Characters(10));
  std::vector<UI_ContentsUnit_CharacterRank*> cards = module_->units.Cards();
  ASSERT_EQ(cards.size(), 10u);
  const char* frames[] = {"image_rank1", "image_rank2", "image_rank3", "image_rank4", "image_rank4",
                          "image_rank4", "image_rank4", "image_rank4", "image_rank4", "image_rank4"};
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cards[i]->txtRank->text, std::to_string(i + 1));
    EXPECT_EQ(FrameOf(*cards[i]), frames[i]);
    EXPECT_EQ(cards[i]->txtName->text, "캐릭터 " + std::to_string(i + 1));
    EXPECT_EQ(cards[i]->txtUserName->text, "작가" + std::to_string(i + 1));
    EXPECT_EQ(cards[i]->Data()->rank_Mod, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(module_->textTitle->text, "이번 주 인기 캐릭터");
  EXPECT_EQ(cards[0]->txtDesc->text, "별을 모으는 여행자 🌟");
}

TEST_F(HMCharacterTest, TheModuleKindDecidesWhichCountACardShows) {
  struct Case {
    eHomeModule kind;
    std::string count;
    bool logged;
  } cases[] = {
      {eHomeModule::WorldDetail_Popular_Character_1, TxtMgr::Get("Char_Rank_1634", 101), false},
      {eHomeModule::WorldDetail_Popular_Character_2, TxtMgr::Get("Char_Rank_1633", 51), false},
      {eHomeModule::WorldDetail_Like, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    host().log().Clear();
    module_->Clear();
    module_->SetData(c.kind, Characters(2));
    UI_ContentsUnit_CharacterRank* card = module_->units.Cards().at(0);
    EXPECT_EQ(card->txtVoteCount->text, c.count);
    EXPECT_EQ(host().log().ContainsError("[" + std::to_string(static_cast<int>(c.kind)) + "] is not managed!"),
              c.logged);
    EXPECT_EQ(card->txtName->text, "캐릭터 1") << "the rest of the card is filled";
  }
}

TEST_F(HMCharacterTest, AfterAReloadTheCardsAreUsedAgainAndRankedFromOne) {
  module_->SetData(eHomeModule::WorldDetail_Popular_Character_2, Characters(10));
  const std::vector<UI_ContentsUnit_CharacterRank*> before = module_->units.Cards();
  module_->Clear();
  EXPECT_TRUE(module_->units.Cards().empty());
  EXPECT_EQ(module_->units.IdleCount(), 10u);
  for (UI_ContentsUnit_CharacterRank* card : before) {
    EXPECT_FALSE(card->gameObject().activeSelf());
    EXPECT_FALSE(card->Data());
  }

  std::vector<HomeModuleWorldDetailStructure> three = {Character(8), Character(9), Character(10)};
  module_->SetData(eHomeModule::WorldDetail_Popular_Character_2, three);
  const std::vector<UI_ContentsUnit_CharacterRank*> after = module_->units.Cards();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(module_->units.IdleCount(), 7u);
  for (size_t i = 0; i < after.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(after[i], before[i]) << "the same card objects, in the same order";
    EXPECT_EQ(after[i]->txtRank->text, std::to_string(i + 1));
    EXPECT_EQ(after[i]->txtName->text, three[i].title);
  }
}

TEST_F(HMCharacterTest, APictureIsShownWhenTheCharacterHasOneAndGivenBackWhenTheCardIsHidden) {
  platform::Texture t;
  t.width = 2;
  t.height = 4;
  t.format = platform::Texture::Format::RGB24;
  t.pixels.assign(24, 30);
  host().content().Answer(std::string(kImageBase) + "char/a.png", 200, *platform::EncodeToPNG(t));
  module_->SetData(eHomeModule::WorldDetail_Popular_Character_1, {Character(1, "char/a.png"), Character(2)});
  host().RunFrames(5);
  std::vector<UI_ContentsUnit_CharacterRank*> cards = module_->units.Cards();
  ASSERT_EQ(cards.size(), 2u);
  ASSERT_TRUE(cards[0]->PoolUnit());
  EXPECT_EQ(cards[0]->imgMain->texture, cards[0]->PoolUnit()->texture);
  EXPECT_FALSE(cards[1]->PoolUnit()) << "no picture: the card's picture stays empty";
  EXPECT_FALSE(cards[1]->imgMain->texture);

  module_->gameObject().SetActive(false);
  EXPECT_FALSE(cards[0]->PoolUnit());
  module_->gameObject().SetActive(true);
  host().RunFrames(2);
  EXPECT_TRUE(cards[0]->PoolUnit()) << "shown again with its record, the card loads its picture again";
}

TEST_F(HMCharacterTest, ATapOpensTheCharactersPage) {
  module_->SetData(eHomeModule::WorldDetail_Popular_Character_1, Characters(3));
  module_->units.Cards().at(1)->btnAction->OnPointerClick();
  EXPECT_EQ(Field("/api/worldpagehome/worldlistdetailget", "world_list_detail_key"), "7002");
}

}  // namespace
}  // namespace UI

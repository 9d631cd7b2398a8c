/*
 * Checks the page card by itself and in its pair row. The text rule is tested without a scene,
 * since DescriptionOf is static; the other tests fill a pair through OnUpdateScroll or one of its
 * cards through SetData, then read the widgets. Pages come from Page and rows from Row, so each
 * test names only the values it cares about.
 */
#include "world/categories/ui_contents_unit_world_detail_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/feature_fixture.h"
#include "world/categories/ui_contents_unit_world_detail_info_pairs.h"
#include "world/categories/world_detail_data_pairs.h"

namespace {

using UI::UI_ContentsUnit_World_Detail_Info;
using UI::UI_ContentsUnit_World_Detail_Info_Pairs;

// Only the key and title are set. Other fields keep their defaults, so a test that needs counts or
// texts adds them itself.
HomeModuleWorldDetailStructure Page(int key, std::string title) {
  HomeModuleWorldDetailStructure page;
  page.world_list_detail_key = key;
  page.title = std::move(title);
  return page;
}

TEST(WorldDetailInfoText, TheCardTextJoinsTheMbtiTheIntroductionAndTheContentAsThePageHasThem) {
  struct Case {
    const char* intro;
    const char* mbti;
    const char* content;
    const char* shown;
  };
  // The four cases cover an introduction and an MBTI each being there or missing. The content is
  // always given, which shows that an introduction displaces it.
  const Case cases[] = {
      {"", "", "본문", "본문"},
      {"", "INFP", "본문", "INFP본문"},
      {"소개", "", "본문", "소개"},
      {"소개", "ENTJ", "본문", "ENTJ\n\n소개"},
  };
  for (const Case& c : cases) {
    HomeModuleWorldDetailStructure page;
    page.intro = c.intro;
    page.nbti = c.mbti;
    page.content = c.content;
    EXPECT_EQ(UI_ContentsUnit_World_Detail_Info::DescriptionOf(page), c.shown) << c.intro << "/" << c.mbti;
  }
}

class WorldDetailInfoTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    auto tree = UI_ContentsUnit_World_Detail_Info_Pairs::BuildTemplate();
    // The tap paths below begin with "UICanvas/Pairs", so this name must match them.
    tree->SetName("Pairs");
    pairs_ = gm().UICanvas()->Adopt(std::move(tree))->GetComponent<UI_ContentsUnit_World_Detail_Info_Pairs>();
    pairs_->InitAfterCreation(&gm());
  }
  // The row is made for as many places as are passed in, which lets a test build one that is too
  // long. A nullopt stands for a place without a page.
  static std::shared_ptr<WorldDetailDataPairs> Row(std::vector<std::optional<HomeModuleWorldDetailStructure>> places) {
    auto row = std::make_shared<WorldDetailDataPairs>(static_cast<int>(places.size()));
    row->datas = std::move(places);
    return row;
  }
  // Gives each card's own active flag in card order, so a hidden second card reads {true, false}.
  std::vector<bool> Shown() {
    std::vector<bool> shown;
    for (auto* card : pairs_->detailInfos) shown.push_back(card->gameObject().activeSelf());
    return shown;
  }

  UI_ContentsUnit_World_Detail_Info_Pairs* pairs_ = nullptr;
};

TEST_F(WorldDetailInfoTest, APairShowsTheCardsOfFilledPlacesAndHidesTheRest) {
  pairs_->OnUpdateScroll(0, Row({Page(1, "첫 설정 🗡"), Page(2, "둘째 설정")}), &gm());
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
  EXPECT_EQ(pairs_->detailInfos[0]->textTitle->text, "첫 설정 🗡");

  // The same pair is filled again, so the second card, visible a moment ago, has to be hidden.
  pairs_->OnUpdateScroll(1, Row({Page(3, "셋째"), std::nullopt}), &gm());
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
  EXPECT_EQ(pairs_->detailInfos[0]->world_list_detail_key, 3);

  // Key 3 comes from the row before; the pair must ignore a container that isn't a pair row.
  pairs_->OnUpdateScroll(2, std::make_shared<UI::CellDataContainer>(), &gm());
  EXPECT_EQ(pairs_->detailInfos[0]->world_list_detail_key, 3) << "a row of another kind changes nothing";

  // Three pages meet two cards: the error is logged, the first two pages are still shown, and page
  // 6 has no card.
  pairs_->OnUpdateScroll(3, Row({Page(4, "a"), Page(5, "b"), Page(6, "c")}), &gm());
  EXPECT_TRUE(host().log().ContainsError("Invalid data length!"));
  EXPECT_EQ(pairs_->detailInfos[1]->world_list_detail_key, 5) << "the places that have cards are shown";
}

TEST_F(WorldDetailInfoTest, TheHomeCardShowsCountsWithoutTakingLikesAndOnlyTheBadgeOfItsRank) {
  UI_ContentsUnit_World_Detail_Info* card = pairs_->detailInfos[0];
  HomeModuleWorldDetailStructure page = Page(1, "설정");
  // A negative like count and a comment count above 999 test both the floor at 0 and the grouping.
  page.like_cnt = -3;
  page.comment_cnt = 12345;
  // Rank 1 is the middle of the three badges, so a mix-up of ranks from 0 and from 1 would show.
  card->SetData(page, 1);
  EXPECT_EQ(card->textLike->text, "0");
  EXPECT_EQ(card->textComment->text, "12,345");
  EXPECT_FALSE(card->isLike);
  EXPECT_FALSE(card->btnLike->interactable);
  EXPECT_FALSE(card->btnComment->interactable);
  std::vector<bool> badges;
  for (auto* badge : card->objRank) badges.push_back(badge->activeSelf());
  EXPECT_EQ(badges, (std::vector<bool>{false, true, false}));
  card->SetData(page, -1);
  EXPECT_TRUE(card->objRank[1]->activeSelf()) << "no rank leaves the badges as they were";
  EXPECT_FALSE(card->HoldsImage()) << "a page without a picture rents none";
}

TEST_F(WorldDetailInfoTest, SeeMoreReportsTheCardOfThePage) {
  std::vector<int> reported;
  pairs_->SetEvent_ClickSeeMore([&reported](UI_ContentsUnit_World_Detail_Info* card) {
    // -1 would mark a card that reports a tap without holding a page.
    reported.push_back(card->HomeModuleDetailData ? card->HomeModuleDetailData->world_list_detail_key : -1);
  });
  pairs_->OnUpdateScroll(0, Row({Page(21, "가"), Page(22, "나")}), &gm());
  // The second card is tapped first, so the expected order 22, 21 proves that each tap reports its
  // own card and not merely the first one.
  ASSERT_TRUE(Tap("UICanvas/Pairs/Info2/BtnSeeMore"));
  ASSERT_TRUE(Tap("UICanvas/Pairs/Info1/BtnSeeMore"));
  EXPECT_EQ(reported, (std::vector<int>{22, 21}));
}

}  // namespace

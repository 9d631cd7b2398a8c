/*
 * Tests the module of fixed page cards: how ranks change the title width and the badges, which
 * card takes a like or comment change, and what see-more asks of the server. The fixture puts a
 * built template on the UI canvas and initializes it. Each test then fills the cards through
 * SetData and reads them straight from detailInfos, where cards without a page remain but are
 * hidden.
 */
#include "home/feed/explore/ui_contents_hm_world_category.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "kit/world/ui_contents_unit_world_detail_info.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Contents_HM_World_Category;
using UI::UI_ContentsUnit_World_Detail_Info;

// Every page starts with 3 comments and 10 likes, the base for the counts expected below. Repeated
// keys are kept, so {4, 7, 4} gives two pages with key 4.
std::vector<HomeModuleWorldDetailStructure> Pages(std::vector<int> keys) {
  std::vector<HomeModuleWorldDetailStructure> pages;
  for (int key : keys) {
    HomeModuleWorldDetailStructure p;
    p.world_list_detail_key = key;
    p.world_key = 500 + key;
    p.title = "설정 " + std::to_string(key);
    p.comment_cnt = 3;
    p.like_cnt = 10;
    pages.push_back(p);
  }
  return pages;
}

class HmWorldCategoryTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    module = gm().UICanvas()
                 ->Adopt(UI_Contents_HM_World_Category::BuildTemplate())
                 ->GetComponent<UI_Contents_HM_World_Category>();
    module->Initialize(&gm());
    host().RunFrames(1);
  }
  std::vector<int> ShownKeys() const {
    std::vector<int> keys;
    // Hidden cards do not count, whatever data they hold. A shown card must have data, as it is
    // read without a check.
    for (UI_ContentsUnit_World_Detail_Info* card : module->detailInfos)
      if (card->gameObject().activeSelf()) keys.push_back(card->HomeModuleDetailData->world_list_detail_key);
    return keys;
  }
  // The rank is the index of the first active badge, so 0 is the top place, and -1 means that no
  // badge shows.
  static int ShownRank(const UI_ContentsUnit_World_Detail_Info* card) {
    for (size_t i = 0; i < card->objRank.size(); ++i)
      if (card->objRank[i] && card->objRank[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }

  UI_Contents_HM_World_Category* module = nullptr;
};

TEST_F(HmWorldCategoryTest, RanksNarrowTheTitleAndEachCardShowsItsPlace) {
  ASSERT_EQ(module->detailInfos.size(), static_cast<size_t>(UI_Contents_HM_World_Category::kCardCount));
  struct Case {
    const char* name;
    std::vector<int> keys;
    bool ranks;
    float titleWidth;
    std::vector<int> shownRanks;
  };
  // Six pages fill just the four cards, which gives four times -1. An empty ranked list shows no
  // card but still narrows the title.
  const Case cases[] = {
      {"ranked", {1, 2, 3}, true, 238.43f, {0, 1, 2}},
      {"unranked", {1, 2, 3}, false, 336, {-1, -1, -1}},
      {"more pages than cards", {1, 2, 3, 4, 5, 6}, false, 336, {-1, -1, -1, -1}},
      {"none", {}, true, 238.43f, {}},
  };
  module->SetTitle("인기 설정", "좋아요 순");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one module, so the unranked one also checks that badges and narrow title
    // from the ranked one go away.
    module->SetData(Pages(c.keys), c.ranks);
    EXPECT_TRUE(module->IsActive);
    EXPECT_FLOAT_EQ(module->rtfTextTitle->sizeDelta.x, c.titleWidth);
    EXPECT_TRUE(module->textSortType->gameObject().activeSelf());
    std::vector<int> ranks;
    for (UI_ContentsUnit_World_Detail_Info* card : module->detailInfos)
      if (card->gameObject().activeSelf()) ranks.push_back(ShownRank(card));
    EXPECT_EQ(ranks, c.shownRanks);
  }
  EXPECT_EQ(module->textTitle->text, "인기 설정");
  EXPECT_EQ(module->textSortType->text, "좋아요 순");
}

TEST_F(HmWorldCategoryTest, ALikeOrCommentChangeReachesOnlyTheFirstShownCardOfThatPage) {
  // Key 4 sits on the first and the third card, so a change for it could land on either.
  module->SetData(Pages({4, 7, 4}), false);
  // Comment changes are relative: 3 + 2 makes 5, and the later -1 makes 4.
  module->RefreshCategory_CommentCount(4, 2);
  EXPECT_EQ(module->detailInfos[0]->HomeModuleDetailData->comment_cnt, 5);
  EXPECT_EQ(module->detailInfos[0]->textComment->text, "5");
  EXPECT_EQ(module->detailInfos[2]->HomeModuleDetailData->comment_cnt, 3) << "the second card of the page is left";
  module->RefreshCategory_CommentCount(4, -1);
  EXPECT_EQ(module->detailInfos[0]->textComment->text, "4");

  // The like count is absolute, unlike the comment change: 11 replaces the 10.
  module->RefreshCategory_Like(7, true, 11);
  EXPECT_TRUE(module->detailInfos[1]->isLike);
  EXPECT_EQ(module->detailInfos[1]->textLike->text, "11");
  EXPECT_FALSE(module->detailInfos[0]->isLike);

  // With one page only the first card stays shown, and it now has key 9, so a change for key 4
  // must reach no card and its count stays 3.
  module->SetData(Pages({9}), false);
  module->RefreshCategory_CommentCount(4, 5);
  EXPECT_EQ(ShownKeys(), std::vector<int>{9});
  EXPECT_EQ(module->detailInfos[0]->HomeModuleDetailData->comment_cnt, 3) << "hidden cards are not looked at";
}

TEST_F(HmWorldCategoryTest, SeeMoreOpensThePagesCategoryDetail) {
  module->SetData(Pages({4, 7}), false);
  // The second card is pressed, so the request must carry 7, not the first card's 4 or the world
  // key 507.
  module->detailInfos[1]->btnSeeMore->OnPointerClick();
  auto page = WaitForRequest("/api/worldpagehome/worldlistdetailget");
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(page->Field("world_list_detail_key").value_or(""), "7");
}

}  // namespace

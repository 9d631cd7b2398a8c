/*
 * Checks what DeepCopy of the page viewer's parameter carries over. One filled parameter is copied
 * twice, once with -1 and once with a real command, and each copy is compared field by field. The
 * page and its world keys must match the original, while the fields that belong to the opener must
 * be back at their defaults.
 */
#include <gtest/gtest.h>

#include <memory>

#include "services/world/manage_world_category_detail_state_param.h"

namespace {

// The fields the copy must drop, such as allow_yn 2 and world_lv 4, are set here to something
// other than the defaults expected below, so carrying one over fails the test.
ManageWorldCategoryDetailStateParam Filled() {
  ManageWorldCategoryDetailStateParam p;
  p.cmd = 17;
  p.data.listTitle = "지역";
  p.data.world_list_detail_key = 1002101;
  p.data.title = "잿빛 항구";
  p.data.mbti = "[INTJ 전략가]";
  p.data.content = "\n\n안개가 걷히면";
  p.data.like_cnt = 6;
  p.data.like_status = 1;
  p.data.img = "local/picked.png";
  p.worldListDetailKey = 1002101;
  p.isApproved = true;
  p.worldRole = eWorldRole::Owner;
  p.worldKey = 1002;
  p.categoryKey = 3;
  p.worldListKey = 10023;
  p.worldTitle = "해무의 도시";
  p.block_type = 2;
  p.world_block_type = 1;
  p.user_block_type = 1;
  p.allow_yn = 2;
  p.original_type = 1;
  p.world_lv = 4;
  p.isAutoAdd = true;
  p.create_dt = "2026-12-01 09:00:00";
  p.isShowWorldShortcut = true;
  p.worldimg_url = "world/cover/fog.png";
  p.stateFrom = EGameState::WorldManageApplyDetail;
  return p;
}

TEST(WorldPageRecords, ACopiedViewerParameterCarriesThePageAndLeavesTheOpenersFieldsAtTheirDefaults) {
  struct Case {
    int cmd;
    int expectedCmd;
  };
  const ManageWorldCategoryDetailStateParam original = Filled();
  // -1 must keep the original's 17, while 5 must replace it.
  for (const Case& c : {Case{-1, 17}, Case{5, 5}}) {
    SCOPED_TRACE(c.cmd);
    // The cast gives null if the copy lost its full type, and the assert then stops before the
    // fields are read.
    auto copy = std::dynamic_pointer_cast<ManageWorldCategoryDetailStateParam>(original.DeepCopy(c.cmd));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->cmd, c.expectedCmd);
    EXPECT_EQ(copy->data.title, "잿빛 항구");
    EXPECT_EQ(copy->data.mbti + copy->data.content, "[INTJ 전략가]\n\n안개가 걷히면");
    EXPECT_EQ(copy->data.like_status, 1);
    EXPECT_EQ(copy->data.img, "local/picked.png");
    EXPECT_EQ(copy->worldListDetailKey, 1002101);
    EXPECT_TRUE(copy->isApproved);
    EXPECT_EQ(copy->worldRole, eWorldRole::Owner);
    EXPECT_EQ(copy->worldKey, 1002);
    EXPECT_EQ(copy->categoryKey, 3);
    EXPECT_EQ(copy->worldListKey, 10023);
    EXPECT_EQ(copy->worldTitle, "해무의 도시");
    EXPECT_EQ(copy->create_dt, "2026-12-01 09:00:00");
    EXPECT_EQ(copy->block_type, 2);
    EXPECT_EQ(copy->world_block_type, 1);
    EXPECT_EQ(copy->user_block_type, 1);
    // What only the first opener knows starts again.
    EXPECT_EQ(copy->allow_yn, 0);
    EXPECT_EQ(copy->original_type, 0);
    EXPECT_EQ(copy->world_lv, 0);
    EXPECT_FALSE(copy->isAutoAdd);
    EXPECT_FALSE(copy->isShowWorldShortcut);
    EXPECT_EQ(copy->worldimg_url, "");
    EXPECT_EQ(copy->stateFrom, EGameState::None);
  }
}

}  // namespace

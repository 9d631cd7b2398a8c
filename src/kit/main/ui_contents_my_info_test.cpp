#include "kit/main/ui_contents_my_info.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace UI {
namespace {

using platform::GameObject;

class ProfileBlockTest : public ::testing::Test {
 protected:
  ProfileBlockTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    GameObject* canvas = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas->transform().sizeDelta = {1080, 1920};
    canvas->transform().anchoredPosition = {540, 960};
    block_ = UI_Contents_My_Info::BuildUnder(canvas, "ContentsMyInfo");
    runtime_.Tick();
  }

  platform::Runtime runtime_;
  UI_Contents_My_Info* block_ = nullptr;
};

TEST_F(ProfileBlockTest, ShowsTheProfileAndTheNewerLevelRecord) {
  EXPECT_EQ(block_->txtLevel->text, "") << "nothing to show before a record came";
  MyUserInfo_Ack info;
  info.nick_nm = "루멘독자 ✨";
  info.lv = 3;
  info.intro = "밤마다 한 편씩 읽어요.";
  block_->SetData(info);
  EXPECT_EQ(block_->txtNickName->text, "루멘독자 ✨");
  EXPECT_EQ(block_->txtIntro->text, "밤마다 한 편씩 읽어요.");
  EXPECT_EQ(block_->txtLevel->text, "LV.3");
  EXPECT_EQ(block_->txtExp->text, "");

  UserLevelStructure level;
  level.lv = 4;
  level.exp = 12345;
  block_->SetLevelData(level);
  EXPECT_EQ(block_->txtLevel->text, "LV.4");
  EXPECT_EQ(block_->txtExp->text, "12,345 EXP");

  block_->txtNickName->text.clear();
  block_->RefreshUi();
  EXPECT_EQ(block_->txtNickName->text, "루멘독자 ✨");
}

TEST_F(ProfileBlockTest, TheEditButtonRunsItsActionOnlyWhenOneIsSet) {
  EXPECT_EQ(runtime_.scene().Tap(&block_->btnEdit->gameObject()), platform::TapResult::Clicked);
  int edits = 0;
  block_->onClickEdit = [&] { ++edits; };
  EXPECT_EQ(runtime_.scene().Tap(&block_->btnEdit->gameObject()), platform::TapResult::Clicked);
  EXPECT_EQ(edits, 1);
}

}  // namespace
}  // namespace UI

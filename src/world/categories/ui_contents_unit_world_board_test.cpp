/*
 * Checks the board cell inside a running game host: what a row shows, how a decision and taps are
 * reported, when a profile opens, and how long a portrait stays rented. The fixture builds the
 * board from its template, and each test feeds it rows through OnUpdateScroll as a list would.
 * Most checks reuse one board for several rows, so they also cover what a recycled cell carries
 * over from the row before.
 */
#include "world/categories/ui_contents_unit_world_board.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/other_user_info_state_param.h"
#include "kit/world/ui_contents_unit_world_detail_info.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace {

using UI::UI_ContentsUnit_World_Board;

// Wraps a copy of the record, so later changes to the caller's page don't reach the row.
UI::CellRow RowOf(const WorldDetailStructure& record) {
  auto row = std::make_shared<UI::CellDataContainer>();
  row->SetData(std::make_shared<WorldDetailStructure>(record));
  return row;
}

// The two times differ, so a test can tell which one the board shows. isComplete and profile_url
// keep their defaults; a test that needs them sets them itself.
WorldDetailStructure Submitted(int key, std::string nickName, int allowYn) {
  WorldDetailStructure page;
  page.world_list_detail_key = key;
  page.nick_nm = std::move(nickName);
  page.title = "인물";
  page.dtitle = "검은 숲의 기사";
  page.intro = "소개";
  page.lv = 3;
  page.allow_yn = allowYn;
  page.create_dt = "2026-12-20 10:00:00";
  page.allow_dt = "2026-12-27 09:00:00";
  return page;
}

class WorldBoardTest : public testhost::FeatureFixture {
 protected:
  // The game has to be started before its canvas can adopt the template. InitAfterCreation is
  // called by hand because no list creates this cell.
  void SetUp() override {
    Start();
    board_ = gm().UICanvas()
                 ->Adopt(UI_ContentsUnit_World_Board::BuildTemplate())
                 ->GetComponent<UI_ContentsUnit_World_Board>();
    board_->InitAfterCreation(&gm());
  }
  static bool Shown(const platform::GameObject* go) { return go && go->activeSelf(); }

  UI_ContentsUnit_World_Board* board_ = nullptr;
};

TEST_F(WorldBoardTest, ABoardShowsTheWriterTheReviewStateAndTheTimeOfItsPage) {
  // All cases run on the same board. The last repeats the first right after a rejected page, which
  // shows that the review marker comes back and the rejected one goes.
  struct Case {
    int allowYn;
    bool complete;
    bool review, accept, reject;
  } const cases[] = {
      {0, false, true, false, false},
      {1, true, false, true, false},
      {2, true, false, false, true},
      {0, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allowYn);
    // Keys become 40, 41, 42 and 40 again, so a key left over from the previous row would fail the
    // check.
    WorldDetailStructure page = Submitted(40 + c.allowYn, "기사단장", c.allowYn);
    page.isComplete = c.complete;
    board_->OnUpdateScroll(2, RowOf(page), &gm());
    EXPECT_EQ(board_->WorldListDetailKey, page.world_list_detail_key);
    ASSERT_TRUE(board_->Data);
    EXPECT_EQ(board_->textNickName->text, "기사단장");
    EXPECT_EQ(board_->textCategory->text, TxtMgr::Get("World_Category_title", "인물"));
    // The expected text is worked out by the same helper the board uses, so the check is about
    // which of the two times was chosen.
    EXPECT_EQ(board_->textTime->text, Utilities::GetPrevTimeFormat(c.complete ? page.allow_dt : page.create_dt));
    EXPECT_EQ(Shown(board_->objReview), c.review);
    EXPECT_EQ(Shown(board_->objAccept), c.accept);
    EXPECT_EQ(Shown(board_->objReject), c.reject);
    EXPECT_EQ(board_->info->textTitle->text, "검은 숲의 기사");
    // The approval button can be pressed only while the page is undecided.
    EXPECT_EQ(board_->info->btnConfirm->interactable, c.allowYn == 0);
    EXPECT_FALSE(Shown(&board_->info->btnLike->gameObject())) << "a board shows no likes";
    EXPECT_FALSE(Shown(&board_->info->btnComment->gameObject()));
  }

  // A container without a record stands for an invalid row. Its index, 3, must appear in the
  // logged error.
  board_->OnUpdateScroll(3, std::make_shared<UI::CellDataContainer>(), &gm());
  EXPECT_FALSE(board_->Data);
  EXPECT_EQ(board_->WorldListDetailKey, -1);
  EXPECT_TRUE(host().log().ContainsError("[3]: invalid data!"));
}

TEST_F(WorldBoardTest, TheDecisionShowsOnTheBoardAndItsCardAndTapsReportTheBoard) {
  // Collects the reports in order, each with the key of the board it came from, so a callback
  // given the wrong board or raised twice shows up in the final comparison.
  std::vector<std::string> heard;
  board_->onClickAction = [&](UI_ContentsUnit_World_Board* b) {
    heard.push_back("action " + std::to_string(b->WorldListDetailKey));
  };
  board_->onClickSeeMore = [&](UI_ContentsUnit_World_Board* b) {
    heard.push_back("more " + std::to_string(b->WorldListDetailKey));
  };
  board_->OnUpdateScroll(0, RowOf(Submitted(51, "기사단장", 0)), &gm());
  EXPECT_EQ(host().Tap(&board_->info->btnConfirm->gameObject()), platform::TapResult::Clicked);
  board_->info->btnSeeMore->OnPointerClick();
  board_->SetDecide(false);
  EXPECT_FALSE(Shown(board_->objReview));
  EXPECT_TRUE(Shown(board_->objReject));
  EXPECT_FALSE(Shown(board_->objAccept));
  EXPECT_EQ(board_->info->textConfirm->text, TxtMgr::Get("Reject"));
  // After the decision the button must refuse the tap. The list below therefore still holds just
  // the two reports made before it.
  EXPECT_NE(host().Tap(&board_->info->btnConfirm->gameObject()), platform::TapResult::Clicked);
  EXPECT_EQ(heard, (std::vector<std::string>{"action 51", "more 51"}));
}

TEST_F(WorldBoardTest, ThePortraitOpensTheWritersProfileOnlyWhenTheBoardHasAName) {
  // A name of one space is not empty, so this row tests the blank check and not merely an empty
  // string.
  board_->OnUpdateScroll(0, RowOf(Submitted(51, " ", 0)), &gm());
  const std::string before = CurrentStateName();
  board_->btnPortrait->OnPointerClick();
  // A few frames give a wrongly requested state change time to happen before the state is
  // compared.
  host().RunFrames(3);
  EXPECT_EQ(CurrentStateName(), before) << "a blank name opens nothing";

  board_->OnUpdateScroll(0, RowOf(Submitted(52, "기사단장", 0)), &gm());
  // The same button now works without a new subscription, since its handler reads the name from
  // Data at the tap.
  board_->btnPortrait->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
  auto param = std::dynamic_pointer_cast<OtherUserInfoStateParam>(gm().CurrentState()->StateParam);
  ASSERT_TRUE(param);
  EXPECT_EQ(param->nickName, "기사단장");
}

TEST_F(WorldBoardTest, ThePortraitGoesBackWhileTheBoardIsHiddenRecycledOrGone) {
  // Has to come before the address is built, because both the test and the board put ImageUrl() in
  // front of the path.
  const testhost::ScopedImageUrl imageUrl("http://img.test/");
  const std::string address = Common::Globals::ImageUrl() + "profile/knight.png";
  host().content().Answer(address, 200, testhost::PngBytes(8, 8));
  // Counts who rents this picture at this size. The size must equal the one LoadPortrait asks for,
  // or the count would be of another entry.
  auto renters = [&] { return testhost::PictureRenters(address, UI_ContentsUnit_World_Board::kPortraitMaxSize); };
  WorldDetailStructure page = Submitted(61, "기사단장", 0);
  page.profile_url = "profile/knight.png";
  board_->OnUpdateScroll(0, RowOf(page), &gm());
  // The first rental needs the download to finish, so the test waits for the network and then runs
  // two frames.
  ASSERT_TRUE(WaitForQuietWire("the portrait"));
  host().RunFrames(2);
  EXPECT_EQ(renters(), 1);
  board_->gameObject().SetActive(false);
  EXPECT_EQ(renters(), 0) << "hidden";
  board_->gameObject().SetActive(true);
  host().RunFrames(2);
  EXPECT_EQ(renters(), 1) << "shown again";
  // This page has no profile_url, so LoadPortrait gives the knight's portrait back and rents
  // nothing.
  board_->OnUpdateScroll(1, RowOf(Submitted(62, "견습기사", 0)), &gm());
  EXPECT_EQ(renters(), 0) << "a writer without a portrait shows the default one";
  board_->OnUpdateScroll(0, RowOf(page), &gm());
  // No frame runs between the row and the count: the rental is expected to be in place as soon as
  // OnUpdateScroll returns.
  EXPECT_EQ(renters(), 1);
  board_->ReturnCell();
  EXPECT_EQ(renters(), 0) << "recycled";
  board_->OnUpdateScroll(0, RowOf(page), &gm());
  platform::GameObject::Destroy(&board_->gameObject());
  // The count is taken a frame after Destroy, which gives the board's OnDestroy time to return the
  // portrait.
  host().RunFrames(1);
  EXPECT_EQ(renters(), 0) << "gone";
}

}  // namespace

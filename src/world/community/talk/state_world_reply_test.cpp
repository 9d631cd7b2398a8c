/*
 * Drives the reply screen of a talk post against the loopback backend, from the board that opens
 * it to the return. The fixture boots the sample user and joins the world, since only members may
 * write; then a test opens the board, writes a post, keeps its key in postKey_ and opens its
 * replies. Several tests look at two lists at once, the reply page's rows and the board's rows
 * beneath, because a change made on the upper screen has to reach the lower one. Steps that send
 * something wait for a quiet wire before the rows are read. The role test at the end skips the
 * board and opens the screen from a parameter with a scripted list.
 */
#include "world/community/talk/state_world_reply.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_input_field.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "net/http_connector.h"
#include "net/world_requests.h"
#include "testing/feature_fixture.h"
#include "world/community/talk/state_world_talk.h"
#include "world/community/talk/ui_page_world_reply.h"
#include "world/community/talk/ui_page_world_talk.h"

namespace {

using GameState::StateWorldReply;
using GameState::StateWorldTalk;
using testhost::Replying;
using UI::UI_Page_World_Reply;
using UI::UI_Page_World_Talk;

// A sample original world: joining it is immediate, and only members write on its board.
constexpr int kWorld = 1003;
// A post is known by its comment_key and a reply by its comment2_key. The two reply paths say
// comment2 accordingly, while the like path below is sent the post's key.
constexpr const char* kReplies = "/api/world/comment2/list";
constexpr const char* kAddReply = "/api/world/comment2/store";
constexpr const char* kPostLike = "/api/worldcomment/likeclick";

// The talk board of a sample world and its reply screen, over the loopback backend's real boards: the test
// writes the post it replies to.
class StateWorldReplyTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
    // Starts at -1, so a signup that fails over HTTP or never answers can't pass for err 0. It is
    // shared because the callback may outlive this scope.
    auto joined = std::make_shared<int>(-1);
    WorldRequests::ReqWorldSignup(
        kWorld, "", [joined](const WorldSignup_Ack& ack) { *joined = ack.result.err; }, [](const Http_Ack_Error&) {});
    ASSERT_TRUE(WaitForQuietWire("the join"));
    ASSERT_EQ(*joined, 0) << "the sample user is a member of the world";
  }

  // Returns null when the state doesn't open or the wire doesn't go quiet, so callers assert on
  // the result first. Creator is the role of a plain member here, which leaves the input enabled.
  UI_Page_World_Talk* OpenBoard() {
    auto param = std::make_shared<WorldTalkStateParam>();
    param->cmd = 9;
    param->worldKey = kWorld;
    param->worldRole = eWorldRole::Creator;
    param->ownerName = "세계의주인";
    param->worldTitle = "별의 바다";
    if (!Open("StateWorldTalk", param) || !WaitForQuietWire("the board")) return nullptr;
    return Current<StateWorldTalk>()->Page();
  }
  // Writes a post on the board and opens its replies.
  UI_Page_World_Reply* OpenRepliesOfNewPost(UI_Page_World_Talk* board,
                                            const std::string& text = "답글을 기다리는 토크") {
    board->OnClickSubmit(text);
    if (!WaitForQuietWire("the post")) return nullptr;
    // The new post sits below the sample board's pins.
    const auto& rows = board->scrollView->Datas();
    // The key is the backend's to give, so the row is found by its text and the first match wins.
    // A text that already stands on the board would pick the wrong post. Rows without a post
    // record, such as the tab row, are passed over.
    int index = -1;
    for (size_t i = 0; i < rows.size() && index < 0; ++i)
      if (auto post = rows[i] ? rows[i]->Data<WorldCommentStructure>() : nullptr; post && post->content == text)
        index = static_cast<int>(i);
    UI::UI_ContentsUnit_Comment* cell = board->ShownCellOfRow(index);
    if (!cell) return nullptr;
    // Read before the reply screen opens, while the cell still shows this post. Later lookups go
    // by key, because cells and row positions can change.
    postKey_ = cell->CommentKey;
    board->OnClickReply(cell);
    if (!WaitForState("StateWorldReply") || !WaitForQuietWire("the replies")) return nullptr;
    return Current<StateWorldReply>()->Page();
  }
  // Waits for the answer as well, so the rows can be read right after. A failed ASSERT here ends
  // this helper alone and not the test that called it.
  void Submit(UI_Page_World_Reply* page, const std::string& text) {
    page->OnClickSubmit(text);
    ASSERT_TRUE(WaitForQuietWire("the reply"));
  }
  // Finds the board's record by key rather than by position, and gives null when the post is gone.
  // The deletion test relies on that null.
  std::shared_ptr<WorldCommentStructure> BoardRow(UI_Page_World_Talk* board, int key) {
    for (const UI::CellRow& r : board->scrollView->Datas())
      if (auto post = r ? r->Data<WorldCommentStructure>() : nullptr; post && post->comment_key == key) return post;
    return nullptr;
  }
  // Index 0 is the post itself and the replies follow from index 1, so a post with one reply gives
  // two rows.
  static std::vector<std::shared_ptr<WorldCommentStructure>> Rows(UI_Page_World_Reply* page) {
    std::vector<std::shared_ptr<WorldCommentStructure>> rows;
    for (const UI::CellRow& r : page->scrollView->Datas())
      if (auto record = r ? r->Data<WorldCommentStructure>() : nullptr) rows.push_back(record);
    return rows;
  }
  // The board sends a request of its own when it is shown again, so the state change alone isn't
  // enough to wait for.
  void Back() {
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateWorldTalk"));
    ASSERT_TRUE(WaitForQuietWire("the return"));
  }

  int postKey_ = 0;
};

// Follows the reply count of one post from 0 to 1 and back to 0, on the reply page and on the
// board beneath. The board hears of it by message, without being shown.
TEST_F(StateWorldReplyTest, RepliesAndTheirDeletionCountOnTheBoardBeneath) {
  UI_Page_World_Talk* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  UI_Page_World_Reply* page = OpenRepliesOfNewPost(board);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(Rows(page).size(), 1u) << "the post alone";
  EXPECT_EQ(Rows(page)[0]->comment_key, postKey_);

  // Drops what opening the screens has sent, so that the field checks below read the submit
  // itself.
  ForgetRequests();
  Submit(page, "첫 답글");
  EXPECT_EQ(Field(kAddReply, "comment_key"), std::to_string(postKey_));
  EXPECT_FALSE(RequestsTo(kAddReply).front().Field("p_comment2_key").has_value()) << "no mention, no key";
  ASSERT_EQ(Rows(page).size(), 2u);
  EXPECT_TRUE(Rows(page)[1]->isReply);
  EXPECT_TRUE(Rows(page)[1]->isMyself);
  EXPECT_EQ(Rows(page)[0]->comment2_cnt, 1) << "the post row here";
  EXPECT_EQ(BoardRow(board, postKey_)->comment2_cnt, 1) << "the board's row beneath";

  // The reply's own menu deletes it.
  const int replyKey = Rows(page)[1]->comment2_key;
  // The deletion needs the key the backend gave the reply; 0 would mean that the new row never
  // took it over.
  ASSERT_NE(replyKey, 0);
  UI::UI_ContentsUnit_Comment* cell = page->ShownCellOfRow(1);
  ASSERT_NE(cell, nullptr);
  // This opens the question and nothing more. The request leaves when the popup is answered with
  // Yes, and the text differs between a reply and a post.
  page->ReqDelete(cell);
  auto* confirm = gm().GetUILoaded<UI::UI_Popup_Common_B>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->TxtContents()->text, TxtMgr::Get("Alert_Talk_Delete"));
  confirm->onResult(UI::ePopupResult::Yes);
  ASSERT_TRUE(WaitForQuietWire("the deletion"));
  EXPECT_EQ(Rows(page).size(), 1u);
  EXPECT_EQ(Rows(page)[0]->comment2_cnt, 0);
  EXPECT_EQ(BoardRow(board, postKey_)->comment2_cnt, 0);
}

// Row 0 is the post, so deleting it leaves the screen nothing to show and it closes by itself. The
// page pointer isn't used after the answer; the board is fetched again through the current state.
TEST_F(StateWorldReplyTest, DeletingThePostClosesTheScreenAndTakesItOffTheBoard) {
  UI_Page_World_Talk* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  UI_Page_World_Reply* page = OpenRepliesOfNewPost(board);
  ASSERT_NE(page, nullptr);
  UI::UI_ContentsUnit_Comment* cell = page->ShownCellOfRow(0);
  ASSERT_NE(cell, nullptr);
  page->ReqDelete(cell);
  auto* confirm = gm().GetUILoaded<UI::UI_Popup_Common_B>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->TxtContents()->text, TxtMgr::Get("Alert_Talk_Delete_With_Reply"));
  confirm->onResult(UI::ePopupResult::Yes);
  ASSERT_TRUE(WaitForState("StateWorldTalk"));
  ASSERT_TRUE(WaitForQuietWire("the return"));
  EXPECT_EQ(BoardRow(Current<StateWorldTalk>()->Page(), postKey_), nullptr);
}

// The post is new and nobody has liked it, so one like must read 1 on the reply page's row and,
// after the return, on the board's row.
TEST_F(StateWorldReplyTest, ThePostsLikeShowsOnTheBoardAfterBack) {
  UI_Page_World_Talk* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  UI_Page_World_Reply* page = OpenRepliesOfNewPost(board);
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  page->OnClickLike(page->ShownCellOfRow(0));
  ASSERT_TRUE(WaitForQuietWire("the like"));
  EXPECT_EQ(Field(kPostLike, "comment_key"), std::to_string(postKey_));
  EXPECT_EQ(Rows(page)[0]->like_status, 1);
  EXPECT_FALSE(gm().OnLoading());
  Back();
  auto row = BoardRow(Current<StateWorldTalk>()->Page(), postKey_);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->like_status, 1);
  EXPECT_EQ(row->like_cnt, 1);
}

// Sends the same mention twice, refused and then accepted. A refusal must keep the text and the
// mentioned key for another try, while an accepted reply must drop the key, or the next reply
// would carry it too.
TEST_F(StateWorldReplyTest, AMentionCarriesTheRepliesKeyAndARefusalGivesItBack) {
  UI_Page_World_Talk* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  UI_Page_World_Reply* page = OpenRepliesOfNewPost(board);
  ASSERT_NE(page, nullptr);
  Submit(page, "언급될 답글");
  ASSERT_EQ(Rows(page).size(), 2u);
  const int mentioned = Rows(page)[1]->comment2_key;
  // A reply of another writer opens a mention; this one is the user's own, so it is set by hand as a tap would.
  page->mentionCommentKey = mentioned;
  page->mentionPrefix = "<color=#432df1>@다른독자</color> ";
  page->inputPost->InputField()->SetText(page->mentionPrefix + "맞아요");

  // The request is still recorded under this fault; just its answer is replaced by a refusal.
  server().SetFault(kAddReply, Replying(R"({"result":{"err":9,"msg":"잠시 후 다시 시도해 주세요"}})"));
  ForgetRequests();
  const std::string typed = page->mentionPrefix + "맞아요";
  // Emptied by hand, because Submit passes the text directly. Whatever stands in the input
  // afterwards can then only have come back from the refusal.
  page->inputPost->InputField()->SetText("");
  Submit(page, typed);
  EXPECT_EQ(Field(kAddReply, "p_comment2_key"), std::to_string(mentioned));
  EXPECT_EQ(Field(kAddReply, "content"), typed) << "sent as typed, the markup included";
  EXPECT_EQ(Rows(page).size(), 2u) << "nothing shown as sent";
  EXPECT_EQ(page->inputPost->InputField()->Text(), typed);
  EXPECT_EQ(page->mentionCommentKey, mentioned);

  server().ClearFaults();
  ForgetRequests();
  page->inputPost->InputField()->SetText("");
  Submit(page, typed);
  EXPECT_EQ(Field(kAddReply, "p_comment2_key"), std::to_string(mentioned));
  // The post, the reply that was mentioned and the accepted one; the refused try added no row.
  EXPECT_EQ(Rows(page).size(), 3u);
  EXPECT_EQ(page->mentionCommentKey, 0) << "an accepted mention is forgotten";

  // The post row's reply button clears a mention: the next reply is a plain one.
  page->mentionCommentKey = mentioned;
  // Set once more, since the accepted reply has cleared the key. Without this the checks below
  // would pass even if the button did nothing.
  page->mentionPrefix = "<color=#432df1>@다른독자</color> ";
  page->OnClickReply(page->ShownCellOfRow(0));
  EXPECT_EQ(page->mentionCommentKey, 0);
  EXPECT_TRUE(page->mentionPrefix.empty());
}

TEST_F(StateWorldReplyTest, TwoEndsOfTheListSendOneRequestAndAnEmptyPageEndsIt) {
  UI_Page_World_Talk* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  UI_Page_World_Reply* page = OpenRepliesOfNewPost(board);
  ASSERT_NE(page, nullptr);
  // A full first page as the backend would send it, so that paging stays open.
  page->pager.SetEndOfData(false);
  ForgetRequests();
  // The delay keeps page 2 on its way while the second end of the list is reported.
  server().SetFault(kReplies, {backend::Fault::Delay, 200, "", 0.2, 1});
  page->OnReachEndOfScroll();
  page->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  const auto asked = RequestsTo(kReplies);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Field("page"), "2");
  EXPECT_EQ(asked[0].Field("paginate"), "20");
  // The post has no replies, so page 2 comes back empty and closes paging. The third call below
  // then sends nothing and the count stays at 1.
  EXPECT_TRUE(page->pager.IsEndOfData());
  page->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("nothing more"));
  EXPECT_EQ(RequestsTo(kReplies).size(), 1u);
}

TEST_F(StateWorldReplyTest, AReplyAnsweredAfterTheScreenWasLeftReachesNothing) {
  UI_Page_World_Talk* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  UI_Page_World_Reply* page = OpenRepliesOfNewPost(board);
  ASSERT_NE(page, nullptr);
  server().SetFault(kAddReply, {backend::Fault::Delay, 200, "", 0.3, 1});
  // Called directly and not through Submit, which would wait for the answer and so miss the case.
  // The page isn't touched again after the pop.
  page->OnClickSubmit("늦게 도착하는 답글");
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateWorldTalk"));
  ASSERT_TRUE(WaitForQuietWire("the late answer"));
  AdvanceSeconds(1);
  EXPECT_EQ(CurrentStateName(), "StateWorldTalk");
  EXPECT_NE(BoardRow(Current<StateWorldTalk>()->Page(), postKey_), nullptr);
}

}  // namespace

namespace {

// Opens the screen straight from a parameter, once for each role. Whether the input is shown and
// whether it is enabled are separate: a member of a personal world has it enabled but hidden.
TEST_F(StateWorldReplyTest, EachRoleGetsOneMenuRowAndThePersonalWorldsInputIsTheOwners) {
  struct Case {
    const char* name;
    eWorldRole role;
    bool personal;
    bool inputShown;
    bool inputEnabled;
  };
  const Case cases[] = {
      {"visitor", eWorldRole::Not_Joined, false, true, false},
      {"member", eWorldRole::Creator, false, true, true},
      {"owner", eWorldRole::Owner, false, true, true},
      {"member of a personal world", eWorldRole::Creator, true, false, true},
      {"owner of a personal world", eWorldRole::Owner, true, true, true},
  };
  // The scripted list holds one reply, 51, to post 5. Row 0 comes from the parameter's data and
  // row 1 from this answer, which makes the two rows expected below.
  server().SetFault(kReplies, Replying(R"({"result":{"err":0},"world_comment2":{"data":[{"comment_key":5,)"
                                       R"("comment2_key":51,"nick_nm":"다른독자","content":"답글"}]}})"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto param = std::make_shared<WorldReplyStateParam>();
    param->cmd = 9;
    param->data.comment_key = 5;
    param->data.nick_nm = "다른독자";
    param->worldKey = kWorld;
    param->worldRole = c.role;
    param->isPersonalWorld = c.personal;
    param->isOwner = c.role == eWorldRole::Owner;
    ASSERT_TRUE(Open("StateWorldReply", param));
    ASSERT_TRUE(WaitForQuietWire("the replies"));
    UI_Page_World_Reply* page = Current<StateWorldReply>()->Page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Rows(page).size(), 2u);
    EXPECT_FALSE(Rows(page)[0]->isReply);
    EXPECT_TRUE(Rows(page)[1]->isReply);
    EXPECT_EQ(page->modalMenu->MaxIndex(), 0) << "one row, the owner's too";
    EXPECT_EQ(page->inputPost->gameObject().activeSelf(), c.inputShown);
    // The guide lies over a disabled input, so a hidden guide means that the input takes text.
    EXPECT_EQ(!page->inputPost->btnGuide->gameObject().activeSelf(), c.inputEnabled);
    EXPECT_EQ(page->GetReportType(), eReportType::World_Talk_Reply);
    // Back to the main state, so that the next role opens a new screen instead of stacking on this
    // one.
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

}  // namespace

/*
 * Drives the reply screen from the comments screen beneath it, against a test backend that records
 * requests and can be told to refuse them. Each test boots a user, opens the comments of one world
 * page and taps reply on a comment. It then checks three things: what was sent, what the reply
 * page's records hold, and what the comments page beneath holds. Waiting for the state, settling
 * and waiting for a quiet wire come before the records are read, because they are filled by
 * answers that arrive later.
 */
#include "world/categories/state_world_category_reply.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_input_field.h"
#include "app/controls/zr_input_field.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "kit/world/world_add_category_comment_message.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/feature_fixture.h"
#include "world/categories/state_world_category_comment.h"
#include "world/categories/ui_page_world_category_comment.h"
#include "world/categories/ui_page_world_category_reply.h"

namespace {

using backend::Fault;
using backend::RecordedRequest;
using backend::Reply;
using GameState::StateWorldCategoryComment;
using GameState::StateWorldCategoryReply;
using testhost::Replying;
using UI::UI_Page_WorldCategory_Comment;
using UI::UI_Page_WorldCategory_Reply;

// World 101's first page: the backend seeds it with comments, the first of them with a reply.
constexpr int kPage = 101101;
constexpr const char* kWriter = "달빛서점";
constexpr const char* kReplies = "/api/worlddetail/comment2/list";
constexpr const char* kAddReply = "/api/worlddetail/comment2/store";
constexpr const char* kDeleteReply = "/api/worlddetail/comment2/delete";
constexpr const char* kDeleteComment = "/api/worldpagehome/comment/destroy";
constexpr const char* kLikeComment = "/api/worldpagehome/comment/likeclick";

// Builds one reply as the server lists it. The parent comment's key goes into wdetailcomment_key
// and the reply's own key into comment2_key, so rows under the same parent differ only by the
// latter and their text.
std::string ReplyJson(int parent, int key, const std::string& nick) {
  return R"({"wdetailcomment_key":)" + std::to_string(parent) + R"(,"nick_nm":")" + nick +
         R"(","profile_url":"","lv":1,"content":"답글 )" + std::to_string(key) +
         R"(","create_dt":"2026-12-01 10:00:00","block_type":0,"user_block_type":0,"itembuy_key":"",)"
         R"("like_status":0,"like_cnt":0,"colour":"","start_dt":"","end_dt":"","fix_sort":99,"comment2_cnt":0,)"
         R"("comment2_key":)" +
         std::to_string(key) + R"(,"mention_user_key":0,"mention_nick_nm":"","p_comment2_key":0})";
}

// Builds an accepted answer holding count replies with consecutive keys: count 20 from firstKey
// 5001 gives 5001 to 5020. A count of 0 gives an empty list that still reports success.
std::string RepliesJson(int parent, int count, int firstKey) {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += (i ? "," : "") + ReplyJson(parent, firstKey + i, "바람결");
  return R"({"result":{"err":0},"world_comment2":{"data":[)" + rows + "]}}";
}

class StateWorldCategoryReplyTest : public testhost::FeatureFixture {
 protected:
  void BootAs(Who who) {
    Boot(who, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
  }

  // The page's comments, then the replies of its first comment, both over the backend's boards.
  void OpenReplies(const std::string& writer = kWriter) {
    auto param = std::make_shared<WorldCommentStateParam>();
    param->worldListDetailKey = kPage;
    param->writerName = writer;
    // Held weakly, so the parameter does not keep the sending state alive.
    param->senderState = gm().CurrentState()->weak_from_this();
    gm().PushStateAsync<StateWorldCategoryComment>(param);
    ASSERT_TRUE(WaitForState("StateWorldCategoryComment"));
    Settle();
    WaitForQuietWire("the comments");
    ASSERT_NE(Comments(), nullptr);
    ASSERT_FALSE(Comments()->Records().empty());
    // The seeded comment with the most replies.
    for (const auto& r : Comments()->Records()) {
      // The zero key lets the first record in even when it has no replies. After that only a
      // strictly larger count wins, so counts of 0, 1, 1 pick the second record.
      if (parentKey == 0 || r.comment2_cnt > parentReplies) {
        parentKey = r.wdetailcomment_key;
        parentReplies = r.comment2_cnt;
      }
    }
    UI::UI_ContentsUnit_Comment* cell = CellOf(*Comments(), Comments()->FindCommentRow(parentKey));
    ASSERT_NE(cell, nullptr);
    // Drops the requests made for the comments, so that tests count only what opening the replies
    // sends.
    ForgetRequests();
    Comments()->OnClickReply(cell);
    ASSERT_TRUE(WaitForState("StateWorldCategoryReply"));
    Settle();
    WaitForQuietWire("the replies");
  }

  // Searches the state stack rather than just the current state, so the comments can be read while
  // the reply screen lies on top of them.
  UI_Page_WorldCategory_Comment* Comments() {
    auto* state = gm().FindState<StateWorldCategoryComment>(true);
    return state ? state->Page() : nullptr;
  }
  // Null unless the reply screen is the current state. A failed ASSERT in OpenReplies returns from
  // that helper alone and the test body goes on, which is why tests check this pointer before
  // using it.
  UI_Page_WorldCategory_Reply* Replies() {
    auto* state = Current<StateWorldCategoryReply>();
    return state ? state->Page() : nullptr;
  }
  // The shown cell of row index; the list is scrolled to the top first.
  template <class Page>
  UI::UI_ContentsUnit_Comment* CellOf(Page& page, int index) {
    // Refilling from row 0 gives a known scroll position, and the two frames let the cells be
    // built before one is looked up. A row that is not on screen from there has no cell to return.
    page.scrollView->RecyclingScrollRect()->RefillCells(0);
    host().RunFrames(2);
    return page.ShownCellOfRow(index);
  }
  // Reads the count from the comments page's own record, which shows whether a change on the reply
  // screen reached the board beneath. The -1 tells a vanished row from one with 0 replies.
  int CommentRowReplies() {
    for (const auto& r : Comments()->Records())
      if (r.wdetailcomment_key == parentKey) return r.comment2_cnt;
    return -1;
  }
  ZRInputField* Input() { return Replies()->inputPost->InputField(); }
  // Types into the input bar and taps its submit button.
  void Submit(const std::string& text) {
    // Goes through the button's click event instead of calling the page directly, so the wiring
    // between the button and the request is covered too.
    Input()->SetText(text, true);
    Replies()->inputPost->btnSubmit.at(0)->onClick().OnNext();
    WaitForQuietWire("the reply request");
  }
  void Back() {
    Current<StateWorldCategoryReply>()->OnClickBack();
    ASSERT_TRUE(WaitForState("StateWorldCategoryComment"));
    Settle();
  }

  // Zero means that no comment has been picked yet. OpenReplies fills both fields; the delete test
  // sets only the key, for a comment it writes itself.
  int parentKey = 0;
  int parentReplies = 0;
};

TEST_F(StateWorldCategoryReplyTest, TheParentComesFirstThenItsReplies) {
  BootAs(Who::SampleUser);
  OpenReplies();
  ASSERT_NE(Replies(), nullptr);
  auto sent = RequestsTo(kReplies);
  // Opening the screen asks for the list exactly once, with the page size of 20 sent as paginate.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("wdetailcomment_key"), std::to_string(parentKey));
  EXPECT_EQ(sent[0].Field("page"), "1");
  EXPECT_EQ(sent[0].Field("paginate"), "20");
  EXPECT_EQ(sent[0].Field("sort_type"), "0");
  const auto records = Replies()->Records();
  // The parent takes row 0 and its replies follow, so a comment with 1 reply gives 2 records.
  ASSERT_EQ(records.size(), static_cast<size_t>(1 + parentReplies));
  EXPECT_EQ(records[0].wdetailcomment_key, parentKey);
  EXPECT_FALSE(records[0].isReply);
  for (size_t i = 1; i < records.size(); ++i) {
    EXPECT_TRUE(records[i].isReply);
    // The writer's name was given to the comments screen only, so finding it here shows that it
    // was handed on to the replies.
    EXPECT_EQ(records[i].ownerName, kWriter);
  }
  // The seeded replies do not fill a page of 20, so the pager already knows there is nothing more
  // to ask for.
  EXPECT_TRUE(Replies()->pager.IsEndOfData());
}

TEST_F(StateWorldCategoryReplyTest, AMentionCarriesTheRepliedKeyAndBothBoardsCountIt) {
  BootAs(Who::SampleUser);
  OpenReplies();
  ASSERT_NE(Replies(), nullptr);
  ASSERT_GE(Replies()->Records().size(), 2u) << "the seeded comment has a reply";
  // A copy, because the reply sent below changes the page's records.
  const auto replied = Replies()->Records()[1];
  UI::UI_ContentsUnit_Comment* cell = CellOf(*Replies(), 1);
  ASSERT_NE(cell, nullptr);
  Replies()->OnClickReply(cell);
  const std::string prefix = Replies()->mentionPrefix;
  ASSERT_FALSE(prefix.empty());
  // Tapping reply on a reply puts the mention into the input bar and remembers the key of the
  // reply it answers.
  EXPECT_EQ(Input()->Text(), prefix);
  EXPECT_EQ(Replies()->mentionCommentKey, replied.comment2_key);

  Submit(prefix + "반가워요");
  auto sent = RequestsTo(kAddReply);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("wdetailcomment_key"), std::to_string(parentKey));
  // The new reply still belongs to the parent comment; the mentioned reply travels separately in
  // p_comment2_key.
  EXPECT_EQ(sent[0].Field("p_comment2_key"), std::to_string(replied.comment2_key));
  EXPECT_EQ(sent[0].Field("content"), prefix + "반가워요");
  // Accepted: the mention is forgotten, and the next reply is a plain one.
  EXPECT_TRUE(Replies()->mentionPrefix.empty());
  // The parent row, the seeded replies and the new one: with 1 seeded reply that makes 3.
  EXPECT_EQ(Replies()->Records().size(), static_cast<size_t>(parentReplies + 2));
  EXPECT_TRUE(Replies()->Records().back().isReply);
  // The count is kept twice, on the parent row of this page and on the comment's row in the page
  // beneath, and both must go up.
  EXPECT_EQ(Replies()->Records().front().comment2_cnt, parentReplies + 1);
  EXPECT_EQ(CommentRowReplies(), parentReplies + 1);

  ForgetRequests();
  Submit("그냥 답글");
  sent = RequestsTo(kAddReply);
  ASSERT_EQ(sent.size(), 1u);
  // A request that leaves the field out counts the same as one that sends 0: no reply is
  // mentioned.
  EXPECT_EQ(sent[0].Field("p_comment2_key").value_or("0"), "0");
  EXPECT_EQ(CommentRowReplies(), parentReplies + 2);
}

TEST_F(StateWorldCategoryReplyTest, ARefusedReplyGivesBackTheTextWithItsMention) {
  BootAs(Who::SampleUser);
  OpenReplies();
  ASSERT_GE(Replies()->Records().size(), 2u);
  Replies()->OnClickReply(CellOf(*Replies(), 1));
  const std::string prefix = Replies()->mentionPrefix;
  // Taken before sending, because an accepted reply clears the mention and the checks below need
  // the values from before.
  const int mentionKey = Replies()->mentionCommentKey;
  // The request still reaches the server and is recorded, but is answered with error 8, the number
  // the popup text is expected to contain.
  server().SetFault(kAddReply, Replying(R"({"result":{"err":8,"msg":"refused"}})"));
  Submit(prefix + "거절될 답글");
  EXPECT_EQ(RequestsTo(kAddReply).size(), 1u);
  auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtContents->text, TxtMgr::Get("Popup_Desc_Server_Err", 8));
  // The text and the mention both come back, so sending again would still answer the same reply.
  EXPECT_EQ(Input()->Text(), prefix + "거절될 답글");
  EXPECT_EQ(Replies()->mentionPrefix, prefix);
  EXPECT_EQ(Replies()->mentionCommentKey, mentionKey);
  // No row was added and no count raised, on this page or beneath.
  EXPECT_EQ(Replies()->Records().size(), static_cast<size_t>(parentReplies + 1));
  EXPECT_EQ(CommentRowReplies(), parentReplies);
}

TEST_F(StateWorldCategoryReplyTest, DeletingReachesTheBoardBeneathTable) {
  struct Case {
    const char* name;
    bool parent;
  };
  // Both cases run in one test body, each with its own boot, and SCOPED_TRACE names the case in
  // any failure.
  for (const Case& c : {Case{"an own reply: one reply fewer on both boards", false},
                        Case{"the own parent: its row goes beneath and this screen closes", true}}) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    // The user's own comment with the user's own reply on it.
    {
      auto param = std::make_shared<WorldCommentStateParam>();
      param->worldListDetailKey = kPage;
      param->writerName = kWriter;
      param->senderState = gm().CurrentState()->weak_from_this();
      gm().PushStateAsync<StateWorldCategoryComment>(param);
      ASSERT_TRUE(WaitForState("StateWorldCategoryComment"));
      Settle();
      WaitForQuietWire("the comments");
    }
    Comments()->inputPost->InputField()->SetText("지울 댓글", true);
    Comments()->inputPost->btnSubmit.at(0)->onClick().OnNext();
    WaitForQuietWire("the comment");
    // Counted with the new comment already in it, so the parent case expects one fewer at the end.
    const size_t comments = Comments()->Records().size();
    // The fixture outlives each pass of the loop, so the key of the previous case has to be
    // cleared. The new comment is found by its text, since its key is given by the backend.
    parentKey = 0;
    for (const auto& r : Comments()->Records())
      if (r.content == "지울 댓글") parentKey = r.wdetailcomment_key;
    ASSERT_NE(parentKey, 0);
    Comments()->OnClickReply(CellOf(*Comments(), Comments()->FindCommentRow(parentKey)));
    ASSERT_TRUE(WaitForState("StateWorldCategoryReply"));
    Settle();
    WaitForQuietWire("the replies");
    Submit("지울 답글");
    // The parent and the one new reply. The comments page must already count that reply, or its
    // later fall to 0 would prove nothing.
    ASSERT_EQ(Replies()->Records().size(), 2u);
    ASSERT_EQ(CommentRowReplies(), 1);

    // Row 0 is the parent comment and row 1 its only reply.
    UI::UI_ContentsUnit_Comment* cell = CellOf(*Replies(), c.parent ? 0 : 1);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->IsMyself);
    ForgetRequests();
    // Deleting asks for confirmation first; answering the popup with Yes below is what carries it
    // on to the request.
    Replies()->ReqDelete(cell);
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    ASSERT_NE(popup, nullptr);
    // The parent has a reply on it, so its warning uses a different text from that of a plain
    // reply.
    EXPECT_EQ(popup->txtContents->text,
              TxtMgr::Get(c.parent ? "Alert_Delete_Comment_With_Reply" : "Alert_Delete_Comment"));
    popup->onResult(UI::ePopupResult::Yes);
    WaitForQuietWire("the delete request");
    if (!c.parent) {
      ASSERT_EQ(RequestsTo(kDeleteReply).size(), 1u);
      EXPECT_EQ(Replies()->Records().size(), 1u);
      EXPECT_EQ(Replies()->Records().front().comment2_cnt, 0);
      EXPECT_EQ(CommentRowReplies(), 0);
      continue;
    }
    // The parent is a comment, so its deletion goes to the comments' address and not to the one
    // for replies. Nothing here calls Back: the reply screen has to close by itself once its
    // parent is gone.
    ASSERT_EQ(RequestsTo(kDeleteComment).size(), 1u);
    EXPECT_EQ(RequestsTo(kDeleteComment)[0].Field("wdetailcomment_key"), std::to_string(parentKey));
    ASSERT_TRUE(WaitForState("StateWorldCategoryComment"));
    Settle();
    // FindCommentRow answers -1 when no row has the key.
    EXPECT_EQ(Comments()->FindCommentRow(parentKey), -1);
    EXPECT_EQ(Comments()->Records().size(), comments - 1);
    // Removed while the comments were hidden: it shows nowhere on the way back.
    host().RunFrames(2);
    EXPECT_EQ(FindText("지울 댓글"), nullptr);
  }
}

TEST_F(StateWorldCategoryReplyTest, TheParentsLikeShowsOnTheCommentsAfterBack) {
  BootAs(Who::SampleUser);
  OpenReplies();
  // Read before the tap, since the like changes this same record.
  const int before = Replies()->Records().front().like_cnt;
  Replies()->OnClickLike(CellOf(*Replies(), 0));
  WaitForQuietWire("the like");
  auto sent = RequestsTo(kLikeComment);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("wdetailcomment_key"), std::to_string(parentKey));
  EXPECT_EQ(Replies()->Records().front().like_status, 1);
  EXPECT_EQ(Replies()->Records().front().like_cnt, before + 1);
  Back();
  // Starts as an empty row; the key check after the loop shows that the comment was really found
  // before its like is compared.
  WorldCategoryCommentStructure row;
  for (const auto& r : Comments()->Records())
    if (r.wdetailcomment_key == parentKey) row = r;
  EXPECT_EQ(row.wdetailcomment_key, parentKey);
  EXPECT_EQ(row.like_status, 1);
  EXPECT_EQ(row.like_cnt, before + 1);
}

TEST_F(StateWorldCategoryReplyTest, TwoEndOfListEventsSendOneRequestAndAFailedPageAsksAgain) {
  BootAs(Who::SampleUser);
  // Declared ahead of the route, which captures it by reference and counts the requests for page 2
  // with it.
  int pageTwoAnswers = 0;
  // Set up before OpenReplies, so the first page comes from this route as well. It is a full page
  // of 20, which leaves the pager expecting more.
  server().AddRoute("POST", kReplies, [&pageTwoAnswers](const RecordedRequest& r) {
    // The defaults keep std::stoi from throwing on an absent field.
    const int parent = std::stoi(r.Field("wdetailcomment_key").value_or("0"));
    const int page = std::stoi(r.Field("page").value_or("1"));
    if (page == 1) return Reply{200, RepliesJson(parent, 20, 5001)};
    // The first ask for page 2 fails; the next one brings an empty page.
    if (++pageTwoAnswers == 1) return Reply{200, R"({"result":{"err":3}})"};
    return Reply{200, RepliesJson(parent, 0, 0)};
  });
  OpenReplies();
  ASSERT_NE(Replies(), nullptr);
  EXPECT_FALSE(Replies()->pager.IsEndOfData());
  ForgetRequests();
  // The second event arrives while the first request is still unanswered, and must not send
  // another.
  Replies()->OnReachEndOfScroll();
  Replies()->OnReachEndOfScroll();
  WaitForQuietWire("the next page");
  ASSERT_EQ(RequestsTo(kReplies).size(), 1u);
  EXPECT_EQ(RequestsTo(kReplies)[0].Field("page"), "2");
  // A failed page has to free the pager without marking the end, or the list could never ask
  // again.
  EXPECT_FALSE(Replies()->pager.IsCommunicating());
  EXPECT_FALSE(Replies()->pager.IsEndOfData());

  ForgetRequests();
  Replies()->OnReachEndOfScroll();
  WaitForQuietWire("the page asked again");
  ASSERT_EQ(RequestsTo(kReplies).size(), 1u);
  EXPECT_EQ(RequestsTo(kReplies)[0].Field("page"), "2") << "the failed page's number, not the next one";
  // The empty page is what ends the list. It adds no rows, leaving the parent and the 20 replies
  // of page 1.
  EXPECT_TRUE(Replies()->pager.IsEndOfData());
  EXPECT_EQ(Replies()->Records().size(), 21u);
}

TEST_F(StateWorldCategoryReplyTest, AReplyAnsweredAfterItsScreenWasLeftReachesNothing) {
  BootAs(Who::SampleUser);
  OpenReplies();
  Input()->SetText("떠난 뒤의 답글", true);
  Replies()->inputPost->btnSubmit.at(0)->onClick().OnNext();
  // Left at once, within the frame the reply went out in: its answer can only come later.
  gm().PopState(false);
  ASSERT_TRUE(WaitForState("StateWorldCategoryComment"));
  Settle();
  WaitForQuietWire("the reply's answer");
  EXPECT_EQ(RequestsTo(kAddReply).size(), 1u);
  EXPECT_EQ(gm().StateStackCount(EGameState::WorldCategoryReply), 0);
  // The request did go out, but its answer found the screen gone, so the comment's count beneath
  // stays as it was.
  EXPECT_EQ(CommentRowReplies(), parentReplies);
}

TEST_F(StateWorldCategoryReplyTest, PullToRefreshReloadsThisScreenAndTheCommentsBeneath) {
  BootAs(Who::SampleUser);
  OpenReplies();
  ForgetRequests();
  EXPECT_TRUE(Replies()->OnRefresh());
  WaitForQuietWire("the reloads");
  // One pull reloads both boards, with a single request for each, and the reply screen stays on
  // top.
  EXPECT_EQ(RequestsTo(kReplies).size(), 1u);
  EXPECT_EQ(RequestsTo("/api/worldpagehome/comment/index").size(), 1u);
  EXPECT_EQ(CurrentStateName(), "StateWorldCategoryReply");
  // The reloaded rows replace the old ones instead of being added to them: with 1 reply there are
  // still 2 records.
  EXPECT_EQ(Replies()->Records().size(), static_cast<size_t>(parentReplies + 1));
}

TEST_F(StateWorldCategoryReplyTest, ARefusedFirstPageEndsTheOpening) {
  BootAs(Who::SampleUser);
  // Refused from the start. OpenReplies cannot be used here, because it asserts that the reply
  // screen opens.
  server().SetFault(kReplies, Replying(R"({"result":{"err":4,"msg":"refused"}})"));
  auto param = std::make_shared<WorldCommentStateParam>();
  param->worldListDetailKey = kPage;
  param->writerName = kWriter;
  gm().PushStateAsync<StateWorldCategoryComment>(param);
  ASSERT_TRUE(WaitForState("StateWorldCategoryComment"));
  Settle();
  WaitForQuietWire("the comments");
  Comments()->OnClickReply(CellOf(*Comments(), 0));
  // Gives the opening two frames to get under way before Settle waits for it to finish.
  host().RunFrames(2);
  ASSERT_TRUE(Settle());
  WaitForQuietWire("the replies");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CurrentStateName(), "StateWorldCategoryComment");
  // The opening leaves nothing on the stack, so the comments are current again and the user sees
  // only the popup for error 4.
  EXPECT_EQ(gm().StateStackCount(EGameState::WorldCategoryReply), 0);
  auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtContents->text, TxtMgr::Get("Popup_Desc_Server_Err", 4));
}

}  // namespace

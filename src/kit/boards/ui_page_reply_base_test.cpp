// The reply board base's own rules, through a small talk reply board over real HTTP: the mention prefix and the
// text-change rule, the keyboard guard, a mention given back after a refusal, and the one-row menu.
#include "kit/boards/ui_page_reply_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_input_field.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/states/abstract_game_state.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/comment_changed_like_message.h"
#include "kit/boards/comment_records.h"
#include "kit/boards/mention_prefix.h"
#include "kit/boards/reply_count_changed_message.h"
#include "kit/boards/report_state_param.h"
#include "kit/boards/ui_contents_comment.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/software_keyboard.h"
#include "testing/feature_fixture.h"

namespace {

using testhost::FeatureFixture;
using UI::CellRow;
using UI::UI_ContentsUnit_Comment;

constexpr const char* kMe = FeatureFixture::kSampleNickname;
constexpr const char* kOther = "별헤는밤";
// Every row carries this as comment_key; replies differ only in comment2_key.
constexpr int kParentKey = 40;

// A talk reply board that records what the base hands it.
class TestReplyBoard : public UI::UI_Page_ReplyBase {
 public:
  static constexpr std::string_view kTypeName = "TestReplyBoard";
  std::vector<Submission> submitted;
  std::vector<int> deleted;

  // The overrides below either record their input or do nothing, so the tests see the base's
  // behaviour without requests made by a board of its own.
  void UpdateReplyCount(int commentKey, int changedCount) override { AddReplyCount(commentKey, changedCount); }
  eCommentType GetCommentType() const override { return eCommentType::WorldTalk; }
  eReportType GetReportType() const override { return eReportType::World_Talk_Reply; }
  bool OnRefresh() override { return false; }
  // Keeps the reply's own key, which lets the menu test tell which row was handed over.
  void ReqDelete(UI_ContentsUnit_Comment* unit) override { deleted.push_back(unit->CommentKey2); }
  void OnAddScrollUnit(UI_ContentsUnit_Comment* unit) override {
    unit->DataType = UI_ContentsUnit_Comment::eDataType::WorldTalk;
  }
  void OnReachEndOfScroll() override {}
  // Takes the submission at the moment of sending, as a real board must: the mention may change
  // before the answer comes.
  void OnClickSubmit(const std::string& text) override { submitted.push_back(TakeSubmission(text)); }
  void OnClickSubimtGuide() override {}
  void OnClickLike(UI_ContentsUnit_Comment*) override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate() {
    auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
    root->transform().Stretch();
    auto* board = root->AddComponent<TestReplyBoard>();
    BuildBoardTree(*root, *board);
    return root;
  }
};

class ReplyBoardTest : public FeatureFixture {
 protected:
  void BootAs(Who who) {
    Boot(who, WithPreference("Tutorial", 1));
    // The broken-prefix test looks for the toast on screen, so the toast view has to be loaded.
    gm().LoadToastMessage();
    board_ = gm().UICanvas()->Adopt(TestReplyBoard::BuildTemplate())->GetComponent<TestReplyBoard>();
    board_->InitAfterCreation(&gm());
    // The parent by another user, a reply of another user (own key 71) and one of the user's (72).
    std::vector<CellRow> rows;
    rows.push_back(Row(kOther, 0, false));
    rows.push_back(Row(kOther, 71, true));
    rows.push_back(Row(kMe, 72, true));
    // Row indices used by the tests follow this order: 0 is the parent, 1 the other user's reply,
    // 2 the user's own.
    board_->scrollView->SetData(rows, &gm());
    board_->RegisterReplyMenuRow();
    // The list gets frames to show its cells, which ShownCellOfRow depends on; requests made up to
    // here are then dropped.
    host().RunFrames(2);
    ForgetRequests();
  }
  static CellRow Row(const std::string& nick, int key2, bool isReply) {
    auto r = std::make_shared<WorldCommentStructure>();
    r->comment_key = kParentKey;
    r->comment2_key = key2;
    r->nick_nm = nick;
    r->content = "답글";
    r->fix_sort = 99;
    // The isReply flag set here is what sends OnClickReply down the mention branch or the parent
    // branch.
    comment_records::FillClientFields(*r, "주인", isReply);
    return comment_records::RowOf(r);
  }
  ZRInputField* Field() { return board_->inputPost->InputField(); }
  // Calls the cell's handler directly instead of tapping the screen. False means only that the row
  // has no shown cell, not that the board ignored the tap.
  bool TapReply(int row) {
    UI_ContentsUnit_Comment* cell = board_->ShownCellOfRow(row);
    if (!cell) return false;
    cell->onClickReply(cell);
    return true;
  }
  void Submit(const std::string& typed) {
    Field()->nativeInput->Type(typed);
    board_->inputPost->onClickSubmit(Field()->Text());
    // The field is emptied as after a real submit. OnSubmissionRefused gives text back only to an
    // empty field, so the refusal test depends on this.
    Field()->SetText("");
  }
  static std::string Prefix(const std::string& nick) { return mention_prefix::MentionPrefix(nick); }

  TestReplyBoard* board_ = nullptr;
};

TEST_F(ReplyBoardTest, AReplyToAReplyCarriesItsKeyAndTheParentRowClearsIt) {
  BootAs(Who::SampleUser);
  ASSERT_TRUE(TapReply(1));
  EXPECT_EQ(Field()->Text(), Prefix(kOther));
  // Spells the markup out once, closing blank included, because the other checks build their
  // expectation with the same function as the board.
  EXPECT_EQ(Prefix(kOther), "<color=#432df1>@" + std::string(kOther) + "</color> ");
  Submit(Prefix(kOther) + "반가워요");
  ASSERT_EQ(board_->submitted.size(), 1u);
  EXPECT_EQ(board_->submitted[0].text, Prefix(kOther) + "반가워요");
  // Row 1 was built with the own key 71; the parent's key 40 would be wrong here.
  EXPECT_EQ(board_->submitted[0].mentionCommentKey, 71);

  ASSERT_TRUE(TapReply(1));
  // Answering the parent right after a reply has to remove both the prefix text and the stored
  // key.
  ASSERT_TRUE(TapReply(0));
  EXPECT_EQ(Field()->Text(), "");
  Submit("그냥 답글");
  ASSERT_EQ(board_->submitted.size(), 2u);
  EXPECT_FALSE(board_->submitted[1].IsMention());
  EXPECT_EQ(board_->submitted[1].mentionCommentKey, 0);
}

TEST_F(ReplyBoardTest, BreakingThePrefixDropsTheMentionAndTheText) {
  struct Case {
    const char* name;
    std::string typed;
    bool kept;
  };
  // The prefix is markup, so the cuts below are made in bytes of the tag and not in visible
  // characters.
  const std::string prefix = Prefix(kOther);
  // Each broken case fails starts_with in its own way: one byte short at the end, the r of the
  // color tag missing at index 5, and no text at all.
  const Case cases[] = {
      {"text after the prefix", prefix + "안녕", true},
      {"the last blank erased", prefix.substr(0, prefix.size() - 1), false},
      {"a character inside erased", prefix.substr(0, 5) + prefix.substr(6), false},
      {"all erased", "", false},
  };
  BootAs(Who::SampleUser);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(TapReply(1));
    Field()->nativeInput->Type(c.typed);
    // A kept text stays exactly as typed; a broken one is emptied whole, including anything behind
    // the prefix.
    EXPECT_EQ(Field()->Text(), c.kept ? c.typed : "");
    EXPECT_EQ(board_->mentionCommentKey, c.kept ? 71 : 0);
    EXPECT_EQ(board_->mentionPrefix.empty(), !c.kept);
    if (!c.kept) {
      // The toast is searched for after one frame. The field must have lost its focus as well,
      // since the board deselects it.
      host().RunFrames(1);
      EXPECT_TRUE(FindText(TxtMgr::Get("Msg_Invalid_Reply")));
      EXPECT_FALSE(Field()->nativeInput->isFocused());
    }
    // The keyboard guard would swallow the next case's reply tap if the field were still focused.
    Field()->nativeInput->Deselect();
    // A toast left on screen would satisfy the next case's search, so time moves on first.
    AdvanceSeconds(2);
  }
}

TEST_F(ReplyBoardTest, WithTheKeyboardUpReplyButtonsDoNothing) {
  BootAs(Who::SampleUser);
  // This is the height the keyboard takes once it is up. It is still down at the first tap, which
  // therefore gets through, selects the field and so raises the keyboard to 700.
  platform::Runtime::Instance().keyboard().SetShownHeight(700);
  ASSERT_TRUE(TapReply(1));
  EXPECT_EQ(board_->keyboardHeight, 700);
  const std::string before = Field()->Text();
  // Row 0 would normally clear the mention; with the height at 700 the tap returns before touching
  // anything.
  ASSERT_TRUE(TapReply(0));
  EXPECT_EQ(Field()->Text(), before);
  EXPECT_EQ(board_->mentionCommentKey, 71);
  // Losing focus lowers the keyboard, and with the height back at 0 the same tap on row 0 works
  // again.
  Field()->nativeInput->Deselect();
  EXPECT_EQ(board_->keyboardHeight, 0);
  ASSERT_TRUE(TapReply(0));
  EXPECT_EQ(board_->mentionCommentKey, 0);
}

TEST_F(ReplyBoardTest, AnAcceptedMentionIsForgottenAndARefusedOneComesBack) {
  BootAs(Who::SampleUser);
  ASSERT_TRUE(TapReply(1));
  Submit(Prefix(kOther) + "첫 답글");
  // Refused: text, prefix and key come back, and typing on keeps the mention.
  board_->OnSubmissionRefused(board_->submitted.back());
  EXPECT_EQ(Field()->Text(), Prefix(kOther) + "첫 답글");
  EXPECT_EQ(board_->mentionCommentKey, 71);
  // Typing on from the restored text passes the prefix check only because the prefix came back
  // together with the key.
  Field()->nativeInput->Type(Prefix(kOther) + "첫 답글!");
  EXPECT_EQ(board_->mentionCommentKey, 71);
  Submit(Field()->Text());
  // Accepted: the next text is a plain reply, not a broken mention.
  board_->OnSubmissionAccepted(board_->submitted.back());
  EXPECT_EQ(board_->mentionPrefix, "");
  // With the prefix forgotten, text that does not start with it is accepted, and no toast appears.
  Field()->nativeInput->Type("다음");
  EXPECT_EQ(Field()->Text(), "다음");
  EXPECT_FALSE(FindText(TxtMgr::Get("Msg_Invalid_Reply")));
  // A refusal that comes after the user typed again leaves the new text alone.
  board_->OnSubmissionRefused(board_->submitted.front());
  // The first submission is a mention of key 71, but the field holds text, so neither its text nor
  // its key is restored.
  EXPECT_EQ(Field()->Text(), "다음");
  EXPECT_EQ(board_->mentionCommentKey, 0);
}

TEST_F(ReplyBoardTest, AGuestsReplyButtonOpensTheSignIn) {
  BootAs(Who::Guest);
  // TapReply is true because the cell exists; the sign-in gate then stops the board before any
  // mention is stored.
  ASSERT_TRUE(TapReply(1));
  EXPECT_TRUE(WaitForState("StateLogin"));
  EXPECT_EQ(board_->mentionCommentKey, 0);
}

TEST_F(ReplyBoardTest, TheMenuHasOneRowDeleteForOwnRepliesReportOtherwise) {
  struct Case {
    int row;
    const char* text;
  };
  // Row 0 is the parent by another user, row 1 another user's reply and row 2 the user's own, so
  // only row 2 offers deletion.
  const Case cases[] = {{0, "Comment_Report"}, {1, "Comment_Report"}, {2, "Comment_Delete"}};
  BootAs(Who::SampleUser);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    UI_ContentsUnit_Comment* cell = board_->ShownCellOfRow(c.row);
    ASSERT_TRUE(cell);
    ASSERT_EQ(host().Tap(&cell->btnMenu->gameObject()), platform::TapResult::Clicked);
    EXPECT_EQ(board_->modalMenu->units[0]->txtTitle->text, TxtMgr::Get(c.text));
    // The second menu entry must stay hidden, as the reply board fills row 0 alone.
    EXPECT_FALSE(board_->modalMenu->units[1]->gameObject().activeSelf());
    // The menu is closed and given a second before the next cell's button is tapped.
    board_->modalMenu->Hide();
    AdvanceSeconds(1);
  }
  ASSERT_EQ(host().Tap(&board_->ShownCellOfRow(2)->btnMenu->gameObject()), platform::TapResult::Clicked);
  ASSERT_EQ(host().Tap(&board_->modalMenu->units[0]->gameObject()), platform::TapResult::Clicked);
  // The key 72 arrives through the selection stored when the menu was opened.
  EXPECT_EQ(board_->deleted, std::vector<int>{72});
  AdvanceSeconds(1);
  // Reporting a reply hands over its own key.
  ASSERT_EQ(host().Tap(&board_->ShownCellOfRow(1)->btnMenu->gameObject()), platform::TapResult::Clicked);
  ASSERT_EQ(host().Tap(&board_->modalMenu->units[0]->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForState("StateReport"));
  auto* param = dynamic_cast<ReportStateParam*>(gm().CurrentState()->CachedStateParam().get());
  ASSERT_TRUE(param);
  // 71 is the reply's own key. The parent's 40 would report the wrong entry.
  EXPECT_EQ(param->targetKey, 71);
  EXPECT_EQ(param->reportType, eReportType::World_Talk_Reply);
}

}  // namespace

namespace {

TEST_F(ReplyBoardTest, ADoubleTapOnSubmitSendsOnce) {
  BootAs(Who::SampleUser);
  ASSERT_TRUE(TapReply(0));
  Field()->nativeInput->Type("한 번만");
  ASSERT_FALSE(board_->inputPost->btnSubmit.empty());
  // Uses the real button, unlike the Submit helper, so that the input's own handling of taps is
  // part of the test.
  platform::GameObject* submit = &board_->inputPost->btnSubmit[0]->gameObject();
  ASSERT_EQ(host().Tap(submit), platform::TapResult::Clicked);
  // The result of the second tap is left open; what counts is that no second submission follows.
  host().Tap(submit);
  ASSERT_EQ(board_->submitted.size(), 1u);
  EXPECT_EQ(board_->submitted[0].text, "한 번만");
  EXPECT_EQ(Field()->Text(), "");
}

}  // namespace

namespace {

// What opens a listening screen: where it writes the messages it hears, and its name there.
class ListenParam : public LoadStateParam {
 public:
  // Belongs to the test, which must keep the list alive while a listening screen can still receive
  // messages.
  std::vector<std::string>* heard = nullptr;
  std::string name;
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<ListenParam>(*this);
    // -1 leaves the command as it is. The copy shares the heard pointer, so a screen opened with a
    // copy still writes into the test's list.
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

// A screen without a page that writes down each reply message it hears.
template <EGameState Id>
class ListeningState : public GameState::AbstractGameState {
 public:
  EGameState GameState() const override { return Id; }
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    co_return;
  }
  // Writes one entry per message, led by the screen's name, so a single list shows both who heard
  // it and in which order. A count of -1 gives "replies count-1", a deleted parent "board
  // parent0".
  void OnReceiveMessage(const AbstractStateMessage& message) override {
    auto* param = dynamic_cast<ListenParam*>(StateParam.get());
    if (!param || !param->heard) return;
    if (const auto* count = dynamic_cast<const ReplyCountChangedMessage*>(&message))
      param->heard->push_back(param->name + (count->isDeleteParent ? " parent" : " count") +
                              std::to_string(count->changedReplyCount));
    if (dynamic_cast<const Comment_ChangedLikeMessage*>(&message)) param->heard->push_back(param->name + " like");
  }
};

class ReplyMessageTest : public ReplyBoardTest {
 protected:
  template <class State>
  bool OpenListening(std::vector<std::string>& heard, const char* name) {
    auto param = std::make_shared<ListenParam>();
    param->heard = &heard;
    param->name = name;
    gm().PushStateAsync<State>(param);
    // A temporary State supplies the id to wait for. The wait also covers the end of the change,
    // so that the next push or message finds a settled stack.
    return RunUntil([&] { return gm().CurrentStateId() == State().GameState() && !gm().IsChanging(); }, name);
  }
};

TEST_F(ReplyMessageTest, RepliesCountsAndLikesReachTheReplyScreenAndTheBoardBeneathTheParentsDeletionOnlyTheBoard) {
  BootAs(Who::SampleUser);
  std::vector<std::string> heard;
  // The order of opening matters: the board lies beneath and the reply screen on top is the
  // current state.
  ASSERT_TRUE(OpenListening<ListeningState<EGameState::WorldTalk>>(heard, "board"));
  ASSERT_TRUE(OpenListening<ListeningState<EGameState::WorldTalkReply>>(heard, "replies"));
  struct Case {
    const char* name;
    std::function<void()> send;
    std::vector<std::string> heard;
  };
  const EGameState replies = EGameState::WorldTalkReply;
  // The expected lists run from the current screen downwards. Only the deletion of the parent
  // skips the reply screen. The key 9 is merely passed along, as the listeners do not look at it.
  const Case cases[] = {
      {"added", [&] { board_->SendReplyAdded(replies, 9, kParentKey); }, {"replies count1", "board count1"}},
      {"deleted", [&] { board_->SendReplyDeleted(replies, 9, kParentKey); }, {"replies count-1", "board count-1"}},
      {"parent deleted", [&] { board_->SendParentDeleted(replies, 9, kParentKey); }, {"board parent0"}},
      {"parent liked",
       [&] { board_->SendParentLikeChanged(replies, 9, kParentKey, true, 3); },
       {"replies like", "board like"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The screens stay open for all cases, so the list is emptied before each message.
    heard.clear();
    c.send();
    EXPECT_EQ(heard, c.heard);
  }
}

}  // namespace

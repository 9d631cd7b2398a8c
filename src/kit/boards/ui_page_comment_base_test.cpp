// The comment board base's own rules, through a small board of page comments over real HTTP: the menu rows, the
// pin workflow, the sign-in gate, the report hand-off, the reply messages and the ad precede cells.
#include "kit/boards/ui_page_comment_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/controls/ui_contents_input_field.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/comment_changed_like_message.h"
#include "kit/boards/comment_records.h"
#include "kit/boards/reply_count_changed_message.h"
#include "kit/boards/report_state_param.h"
#include "kit/boards/ui_contents_comment.h"
#include "kit/boards/ui_contents_unit_banner_ads.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/format.h"
#include "testing/feature_fixture.h"

namespace {

using testhost::FeatureFixture;
using UI::CellRow;
using UI::UI_ContentsUnit_Comment;

// Rows written under this nickname count as the signed-in sample user's own, which is what turns
// the report row of the menu into a delete row.
constexpr const char* kMe = FeatureFixture::kSampleNickname;
constexpr const char* kOther = "별헤는밤";
constexpr const char* kPinPath = "/api/common/fixsort";

// A board of world page comments that only records what the base hands it.
class TestBoard : public UI::UI_Page_CommentBase {
 public:
  static constexpr std::string_view kTypeName = "TestBoard";
  // Rows ahead of the first comment. With 1, row index 0 is the placeholder and the first comment
  // sits at index 1, which is why the tests open the menu of row 1.
  int precede = 1;
  int fixedCount = 0;
  std::vector<int> deleted;
  std::vector<std::pair<int, int>> replyCounts;
  int endsReached = 0;
  // Counts pins outside the board too, for answers that might come after it.
  int* fixedOutside = nullptr;
  int refreshes = 0;

  int PRECEDE_CELL_COUNT() const override { return precede; }
  void UpdateReplyCount(int commentKey, int changedCount) override {
    replyCounts.emplace_back(commentKey, changedCount);
    AddReplyCount(commentKey, changedCount);
  }
  eCommentType GetCommentType() const override { return eCommentType::WorldCategory; }
  eReportType GetReportType() const override { return eReportType::World_Category_Comment; }
  // Answering true tells the base that a reload started. Nothing is loaded here, so a test has to
  // call CompleteReload itself to end the refresh.
  bool OnRefresh() override {
    ++refreshes;
    return true;
  }
  // Only the key is noted and no request goes out, so the row stays in the list after a delete.
  void ReqDelete(UI_ContentsUnit_Comment* unit) override { deleted.push_back(unit->CommentKey); }
  void OnAddScrollUnit(UI_ContentsUnit_Comment* unit) override {
    unit->DataType = UI_ContentsUnit_Comment::eDataType::WorldComment;
  }
  void OnReachEndOfScroll() override { ++endsReached; }
  void OnClickSubmit(const std::string&) override {}
  void OnClickSubimtGuide() override {}
  void OnClickLike(UI_ContentsUnit_Comment*) override {}
  void OnClickReply(UI_ContentsUnit_Comment*) override {}
  // Keeps the list's order and does not sort, so a test must list its pinned comments by ascending
  // fix_sort to meet what the base expects. Placeholder rows carry no record and drop out.
  std::vector<CellRow> GetFixedCommentCount() override {
    std::vector<CellRow> pinned;
    for (const CellRow& row : scrollView->Datas())
      if (auto r = row->Data<WorldCategoryCommentStructure>(); r && r->fix_sort < 99) pinned.push_back(row);
    return pinned;
  }
  // The sort comes from the caller and not from the record, since the pin workflow renumbers
  // comments that still hold their old fix_sort.
  std::optional<CommentFixStructure> ToCommentFixStructure(const CellRow& row, int sort) override {
    auto r = row->Data<WorldCategoryCommentStructure>();
    if (!r) return std::nullopt;
    CommentFixStructure entry;
    entry.key = r->wdetailcomment_key;
    entry.sort = sort;
    return entry;
  }
  void OnFixedComment() override {
    ++fixedCount;
    if (fixedOutside) ++*fixedOutside;
  }

  static std::unique_ptr<platform::GameObject> BuildTemplate() {
    auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
    root->transform().Stretch();
    auto* board = root->AddComponent<TestBoard>();
    BuildBoardTree(*root, *board);
    return root;
  }
};

// One row for Fill. A fix_sort of 99 means not pinned; lower values give the place among the
// pinned ones.
struct Comment {
  int key;
  const char* nick;
  int fix_sort = 99;
};

class CommentBoardTest : public FeatureFixture {
 protected:
  // Boots the app and puts a fresh board on the canvas. With pinErr other than 0 the pin route
  // still answers HTTP 200 but carries that err in its body, which is how a refused pin looks to
  // the board. Requests made while booting are forgotten at the end, so a test counts only what
  // its own taps sent.
  void BootAs(Who who, int pinErr = 0) {
    Boot(who, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
    server().AddRoute("POST", kPinPath, [pinErr](const backend::RecordedRequest&) {
      return backend::Reply{200, R"({"result":{"err":)" + std::to_string(pinErr) + R"(,"msg":""}})"};
    });
    // The canvas owns the board; board_ is a plain pointer that is valid only until the board is
    // destroyed.
    board_ = gm().UICanvas()->Adopt(TestBoard::BuildTemplate())->GetComponent<TestBoard>();
    board_->InitAfterCreation(&gm());
    ForgetRequests();
  }
  // Replaces the whole list, so one board can serve several cases in turn. The owner fields are
  // set first because RegisterMenuRows reads isOwner. The frames at the end let the list show its
  // cells before a test looks one up.
  void Fill(const std::vector<Comment>& comments, bool isOwner) {
    board_->isOwner = isOwner;
    board_->ownerName = isOwner ? kMe : "작가";
    std::vector<CellRow> rows = board_->PrecedeRows();
    for (const Comment& c : comments) {
      auto r = std::make_shared<WorldCategoryCommentStructure>();
      r->wdetailcomment_key = c.key;
      r->nick_nm = c.nick;
      r->content = "댓글";
      r->fix_sort = c.fix_sort;
      comment_records::FillClientFields(*r, board_->ownerName, false);
      rows.push_back(comment_records::RowOf(r));
    }
    board_->scrollView->SetData(rows, &gm());
    board_->RegisterMenuRows();
    host().RunFrames(2);
  }
  void SetAds(bool native, bool reward) {
    // The switches are changed on a copy, which then replaces the current config, so the config
    // object already handed out stays as it was.
    auto config = std::make_shared<ContentsConfig>(*gm().GetContentsConfig());
    config->config.isShowAds = native || reward;
    config->config.isShowAdsGoogleNative = native;
    config->config.isShowAdsUnityNative = false;
    config->config.isShowAdsGoogleReward = reward;
    config->config.isShowAdsUnityReward = false;
    gm().SetContentsConfig(std::move(config));
  }
  // One comment of another user (key 5), or one reply of it (own key 77).
  void ShowOne(bool isReply) {
    // Both keys are filled whether the row is a comment or a reply, so a report that picks the
    // wrong one shows up as 5 in place of 77 or the reverse.
    auto r = std::make_shared<WorldCategoryCommentStructure>();
    r->wdetailcomment_key = 5;
    r->comment2_key = 77;
    r->nick_nm = kOther;
    comment_records::FillClientFields(*r, "작가", isReply);
    std::vector<CellRow> rows = board_->PrecedeRows();
    rows.push_back(comment_records::RowOf(r));
    board_->scrollView->SetData(rows, &gm());
    board_->isOwner = false;
    board_->RegisterMenuRows();
    host().RunFrames(2);
  }
  // The index counts the placeholder row too. The answer may be null when the row has no shown
  // cell, so callers check it before use.
  UI_ContentsUnit_Comment* Cell(int row) { return board_->ShownCellOfRow(row); }
  std::string RowText(int i) { return board_->modalMenu->units[static_cast<size_t>(i)]->txtTitle->text; }
  bool RowShown(int i) { return board_->modalMenu->units[static_cast<size_t>(i)]->gameObject().activeSelf(); }
  // False when the row has no shown cell or when the tap does not land on its menu button. Menu
  // row taps need this call first, as it is what selects the comment they act on.
  bool OpenMenu(int row) {
    UI_ContentsUnit_Comment* cell = Cell(row);
    if (!cell) return false;
    return host().Tap(&cell->btnMenu->gameObject()) == platform::TapResult::Clicked;
  }
  bool TapMenuRow(int i) {
    return host().Tap(&board_->modalMenu->units[static_cast<size_t>(i)]->gameObject()) == platform::TapResult::Clicked;
  }

  TestBoard* board_ = nullptr;
};

// The owner gets a pin row ahead of the second one, whose text depends on who wrote the comment; a
// reader gets that second one alone. A pinned comment turns the pin row into a release row.
TEST_F(CommentBoardTest, MenuRowsFollowOwnerWriterAndPin) {
  struct Case {
    const char* name;
    bool isOwner;
    Comment comment;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"owner, another's comment", true, {5, kOther}, {"Comment_Top_Fixed", "Comment_Report"}},
      {"owner, own pinned comment", true, {5, kMe, 1}, {"Comment_Top_Release", "Comment_Delete"}},
      {"reader, another's comment", false, {5, kOther}, {"Comment_Report"}},
      {"reader, own comment", false, {5, kMe}, {"Comment_Delete"}},
  };
  BootAs(Who::SampleUser);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill({c.comment}, c.isOwner);
    ASSERT_TRUE(OpenMenu(1));
    for (size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_TRUE(RowShown(static_cast<int>(i)));
      EXPECT_EQ(RowText(static_cast<int>(i)), TxtMgr::Get(c.rows[i]));
    }
    // The two-row cases run first on the same board, so this also catches a second row left over
    // from them.
    if (c.rows.size() == 1) {
      EXPECT_FALSE(RowShown(1));
    }
    board_->modalMenu->Hide();
    // Gives the menu time to close before the next case opens it again.
    host().RunFrames(30);
  }
}

// A new pin takes sort 1 and the others move down: with 11 at 1 and 12 at 2, pinning 5 sends 5 at
// 1, 11 at 2 and 12 at 3. With three pinned already, a popup comes up and nothing is sent. An
// unpin sends just its own comment with sort 99 and leaves the others' numbers alone.
TEST_F(CommentBoardTest, PinsPutTheNewOneFirstAllowThreeAndUnpinAlone) {
  struct Case {
    const char* name;
    std::vector<Comment> comments;
    int row;
    std::string sent;  // empty: nothing sent
  };
  const Case cases[] = {
      {"the first pin", {{5, kOther}}, 1, R"([{"key":5,"sort":1}])"},
      {"a third pin",
       {{11, kOther, 1}, {12, kOther, 2}, {5, kOther}},
       3,
       R"([{"key":5,"sort":1},{"key":11,"sort":2},{"key":12,"sort":3}])"},
      {"a fourth pin", {{11, kOther, 1}, {12, kOther, 2}, {13, kOther, 3}, {5, kOther}}, 4, ""},
      {"an unpin", {{11, kOther, 1}, {12, kOther, 2}}, 2, R"([{"key":12,"sort":99}])"},
  };
  BootAs(Who::SampleUser);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    // The count runs on across the cases because they share one board, so each case compares
    // against its own start.
    const int before = board_->fixedCount;
    Fill(c.comments, true);
    ASSERT_TRUE(OpenMenu(c.row));
    // For an owner, menu row 0 is the pin or release row.
    ASSERT_TRUE(TapMenuRow(0));
    ASSERT_TRUE(WaitForQuietWire("the pin"));
    const auto sent = RequestsTo(kPinPath);
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    if (c.sent.empty()) {
      EXPECT_TRUE(sent.empty());
      ASSERT_TRUE(popup && popup->gameObject().activeSelf());
      EXPECT_TRUE(FindText(TxtMgr::Get("Comment_Top_Fixed_Title", 3)));
      popup->Hide();
      EXPECT_EQ(board_->fixedCount, before);
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].Field("fixudpate"), c.sent);
      // The value comes from the board's GetCommentType, here WorldCategory.
      EXPECT_EQ(sent[0].Field("key_type"), "2");
      EXPECT_EQ(board_->fixedCount, before + 1);
      host().RunFrames(1);
      const bool unpin = c.sent.find(R"("sort":99)") != std::string::npos;
      EXPECT_TRUE(FindText(TxtMgr::Get(unpin ? "Comment_Top_Release_Toast" : "Comment_Top_Fixed_Toast")));
    }
    // Outlasts the one-second toast, so the next case cannot find the text of this one and pass by
    // mistake.
    AdvanceSeconds(3);
  }
}

// The request does go out, but an err of 3 in the answer must keep OnFixedComment from being
// called, so the board does not reload.
TEST_F(CommentBoardTest, ARefusedPinChangesNothing) {
  BootAs(Who::SampleUser, 3);
  Fill({{5, kOther}}, true);
  ASSERT_TRUE(OpenMenu(1));
  ASSERT_TRUE(TapMenuRow(0));
  ASSERT_TRUE(WaitForQuietWire("the pin"));
  EXPECT_EQ(RequestsTo(kPinPath).size(), 1u);
  EXPECT_EQ(board_->fixedCount, 0);
}

TEST_F(CommentBoardTest, ADoubleTapOnAMenuRowActsOnce) {
  BootAs(Who::SampleUser);
  Fill({{5, kOther}}, true);
  ASSERT_TRUE(OpenMenu(1));
  ASSERT_TRUE(TapMenuRow(0));
  // The result is ignored on purpose: whether this tap still lands does not matter, only that a
  // single request leaves.
  TapMenuRow(0);
  ASSERT_TRUE(WaitForQuietWire("the pin"));
  EXPECT_EQ(RequestsTo(kPinPath).size(), 1u);
}

// The menu remembers the comment its cell showed when it opened. Once the cell shows another one,
// the selection no longer counts, so a delete meant for comment 5 cannot hit comment 6.
TEST_F(CommentBoardTest, AMenuWhoseCellMovedOnToAnotherCommentActsOnNone) {
  BootAs(Who::SampleUser);
  Fill({{5, kMe}, {6, kMe}}, false);
  ASSERT_TRUE(OpenMenu(1));
  // The cell shows comment 6 now, as a recycled cell does after a scroll.
  UI_ContentsUnit_Comment* cell = Cell(1);
  // Hands the cell of row 1 the record of row 2 directly, which stands in for scrolling far enough
  // to have the cell reused.
  cell->OnUpdateScroll(2, board_->scrollView->Datas()[2], &gm());
  // The tap itself still clicks; it is the action behind it that finds no selected comment. For a
  // reader's own comment, row 0 is the delete row.
  ASSERT_TRUE(TapMenuRow(0));
  EXPECT_TRUE(board_->deleted.empty());
  // Opened again on what it shows, the menu acts on that.
  host().RunFrames(30);
  ASSERT_TRUE(OpenMenu(1));
  ASSERT_TRUE(TapMenuRow(0));
  EXPECT_EQ(board_->deleted, std::vector<int>{6});
}

TEST_F(CommentBoardTest, ReportsHandOverTheCommentKeyOrTheRepliesOwnKey) {
  struct Case {
    const char* name;
    bool isReply;
    int targetKey;
  };
  const Case cases[] = {{"a comment", false, 5}, {"a reply", true, 77}};
  BootAs(Who::SampleUser);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowOne(c.isReply);
    ASSERT_TRUE(OpenMenu(1));
    ASSERT_TRUE(TapMenuRow(0));
    ASSERT_TRUE(WaitForState("StateReport"));
    // The cast gives null if the current state holds another kind of param, and the next check
    // then stops the test before it is read.
    auto* param = dynamic_cast<ReportStateParam*>(gm().CurrentState()->CachedStateParam().get());
    ASSERT_TRUE(param);
    EXPECT_EQ(param->targetKey, c.targetKey);
    EXPECT_EQ(param->reportType, eReportType::World_Category_Comment);
    EXPECT_EQ(param->strTarget, kOther);
    // Goes back to the board, which the next case needs in front to open its menu.
    gm().PopStateAsync();
    ASSERT_TRUE(Settle());
  }
}

TEST_F(CommentBoardTest, AGuestsReportOpensTheSignInInstead) {
  BootAs(Who::Guest);
  ShowOne(false);
  ASSERT_TRUE(OpenMenu(1));
  ASSERT_TRUE(TapMenuRow(0));
  EXPECT_TRUE(WaitForState("StateLogin"));
}

// Reporting needs a session but looking at a profile does not, so a guest must reach the profile
// and not the sign-in.
TEST_F(CommentBoardTest, APortraitOpensTheProfileWithoutSignIn) {
  BootAs(Who::Guest);
  Fill({{5, kOther}}, false);
  UI_ContentsUnit_Comment* cell = Cell(1);
  ASSERT_TRUE(cell);
  ASSERT_EQ(host().Tap(&cell->commentMain->btnPortrait->gameObject()), platform::TapResult::Clicked);
  EXPECT_TRUE(WaitForState("StateOtherUserInfo"));
}

// Each case starts with comment 5 at 2 replies on the board with key 900, so a reply added gives 3
// and one deleted gives 1. A message with another key or another reply screen leaves the 2 as it
// is, and a deleted parent takes the whole row away.
TEST_F(CommentBoardTest, ReplyMessagesReachOnlyTheirBoard) {
  struct Case {
    const char* name;
    std::shared_ptr<AbstractStateMessage> message;
    int replies;  // of comment 5; -1: its row is gone
    int likes;
  };
  const EGameState mine = EGameState::WorldCategoryReply;
  const Case cases[] = {
      {"a reply added", std::make_shared<ReplyCountChangedMessage>(mine, 900, 5, 1, false), 3, 0},
      {"a reply deleted", std::make_shared<ReplyCountChangedMessage>(mine, 900, 5, -1, false), 1, 0},
      {"another page", std::make_shared<ReplyCountChangedMessage>(mine, 901, 5, 1, false), 2, 0},
      {"another reply screen", std::make_shared<ReplyCountChangedMessage>(EGameState::WorldTalkReply, 900, 5, 1, false),
       2, 0},
      {"the parent deleted", std::make_shared<ReplyCountChangedMessage>(mine, 900, 5, 0, true), -1, 0},
      {"a like", std::make_shared<Comment_ChangedLikeMessage>(mine, 900, 5, true, 1234), 2, 1234},
  };
  BootAs(Who::SampleUser);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = std::make_shared<WorldCategoryCommentStructure>();
    r->wdetailcomment_key = 5;
    r->nick_nm = kOther;
    r->comment2_cnt = 2;
    comment_records::FillClientFields(*r, "작가", false);
    std::vector<CellRow> rows = board_->PrecedeRows();
    rows.push_back(comment_records::RowOf(r));
    board_->scrollView->SetData(rows, &gm());
    host().RunFrames(2);
    board_->ApplyReplyMessage(*c.message, mine, 900);
    host().RunFrames(1);
    if (c.replies < 0) {
      EXPECT_EQ(board_->FindCommentRow(5), -1);
      continue;
    }
    // The row shares this record with the test, so a change made through the message can be read
    // here without looking the row up again.
    EXPECT_EQ(r->comment2_cnt, c.replies);
    EXPECT_EQ(r->like_cnt, c.likes);
    UI_ContentsUnit_Comment* cell = Cell(1);
    ASSERT_TRUE(cell);
    // The shown cell has to follow as well, since changing the record alone does not redraw it.
    EXPECT_EQ(cell->commentMain->textReplyCount->text, std::to_string(c.replies));
  }
}

// The count is the one header plus one for each ad shown, so native and reward together give 3.
// The top padding is 20 with no ad and 0 as soon as there is one. The last case drops the native
// ad again, which shows that a placed cell is also taken back.
TEST_F(CommentBoardTest, AdCellsArePrecedeCellsAndSetThePadding) {
  struct Case {
    bool native, reward;
    int count;
    float padding;
  };
  const Case cases[] = {{false, false, 1, 20}, {true, false, 2, 0}, {true, true, 3, 0}, {false, true, 2, 0}};
  BootAs(Who::SampleUser);
  platform::GameObject* nativeAd = platform::GameObject::Create("NativeAd", &board_->gameObject());
  auto* banner = board_->gameObject()
                     .Adopt(UI::UI_ContentsUnit_Banner_Ads::BuildTemplate())
                     ->GetComponent<UI::UI_ContentsUnit_Banner_Ads>();
  platform::GameObject* header = platform::GameObject::Create("Header", &board_->gameObject());
  // The board's own fixed cell must be in the list already, because PlaceAdCells is told that 1
  // such cell comes first.
  board_->scrollView->AddPrecedeCell(header);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.native) + std::to_string(c.reward));
    SetAds(c.native, c.reward);
    EXPECT_EQ(board_->PlaceAdCells(1, nativeAd, banner), c.count);
    // Twice: a cell already there is not added again.
    EXPECT_EQ(board_->PlaceAdCells(1, nativeAd, banner), c.count);
    EXPECT_EQ(board_->scrollView->PrecedeCellCount(), c.count);
    EXPECT_EQ(nativeAd->activeSelf(), c.native);
    EXPECT_EQ(banner->gameObject().activeSelf(), c.reward);
    EXPECT_FLOAT_EQ(board_->scrollView->RecyclingScrollRect()->padding.top, c.padding);
    EXPECT_EQ(board_->topChecker->DefaultPaddingTop(), static_cast<int>(c.padding));
  }
}

}  // namespace

namespace {

// The limit counts UTF-16 units while Text holds UTF-8 bytes. An emoji takes two units and four
// bytes, so 280 units keep 140 of them, or 560 bytes; a Hangul syllable takes one unit and three
// bytes, so 280 are kept as 840 bytes.
TEST_F(CommentBoardTest, TheInputTakes280UnitsAnd15Lines) {
  struct Case {
    const char* name;
    std::string typed;
    size_t keptBytes;
  };
  std::string lines;
  for (int i = 0; i < 20; ++i) lines += "줄\n";
  const std::string emoji = "\xF0\x9F\x98\x80";  // two units
  std::string emojis;
  for (int i = 0; i < 150; ++i) emojis += emoji;
  const Case cases[] = {
      {"300 letters", std::string(300, 'a'), 280},
      {"150 emoji", emojis, 140 * emoji.size()},
      {"280 Hangul",
       [] {
         std::string s;
         for (int i = 0; i < 290; ++i) s += "가";
         return s;
       }(),
       280 * 3},
  };
  BootAs(Who::SampleUser);
  ZRInputField* field = board_->inputPost->InputField();
  EXPECT_EQ(field->CharacterLimit(), UI::UI_Page_CommentBase::kMaxCharacters);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    field->nativeInput->Type(c.typed);
    EXPECT_EQ(field->Text().size(), c.keptBytes);
  }
  field->nativeInput->Type(lines);
  // Fifteen lines are parted by 14 breaks, so of the 20 typed breaks 14 remain.
  EXPECT_EQ(std::count(field->Text().begin(), field->Text().end(), '\n'), UI::UI_Page_CommentBase::kMaxLines - 1);
}

}  // namespace

namespace {

TEST_F(CommentBoardTest, TheListsEndAskTheBoardForMoreAndAPullReloadsUntilTheBoardEndsIt) {
  BootAs(Who::SampleUser);
  std::vector<Comment> many;
  // Enough comments that the end of the list lies out of view at first; otherwise it would be
  // reached before any scrolling.
  for (int k = 1; k <= 30; ++k) many.push_back({k, kOther});
  Fill(many, false);
  EXPECT_EQ(board_->endsReached, 0);
  board_->scrollView->RecyclingScrollRect()->ScrollToCell(31, 0);
  host().RunFrames(3);
  // Exactly one call, although the list rests at its end for several frames.
  EXPECT_EQ(board_->endsReached, 1);

  board_->scrollView->RecyclingScrollRect()->ScrollToCell(0, 0);
  host().RunFrames(3);
  // Ends a drag directly with a pull distance, in place of a real gesture at the top of the list.
  board_->topChecker->OnEndDrag(-100);
  EXPECT_EQ(board_->refreshes, 1);
  EXPECT_TRUE(board_->topChecker->IsLoading());
  AdvanceSeconds(1.5);
  board_->CompleteReload();
  EXPECT_FALSE(board_->topChecker->IsLoading());
}

}  // namespace

namespace {

// The server holds its answer back until the board has been destroyed. The handler for that answer
// must then notice that its page is gone and not call into it.
TEST_F(CommentBoardTest, APinAnswerAfterTheBoardIsGoneReachesNothing) {
  BootAs(Who::SampleUser);
  // The answer waits until the board has gone.
  auto release = std::make_shared<std::atomic<bool>>(false);
  server().AddRoute("POST", kPinPath, [release](const backend::RecordedRequest&) {
    // The wait gives up after 5000 steps of a millisecond, so a test that stops early does not
    // leave the server thread hanging. The flag is atomic because that thread reads it while the
    // test sets it, and shared so that it outlives the test body.
    for (int i = 0; i < 5000 && !*release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return backend::Reply{200, R"({"result":{"err":0,"msg":""}})"};
  });
  int fixed = 0;
  // The board's own counter goes away with it, so the count is kept in a local that can still be
  // read at the end.
  board_->fixedOutside = &fixed;
  Fill({{5, kOther}}, true);
  ASSERT_TRUE(OpenMenu(1));
  ASSERT_TRUE(TapMenuRow(0));
  // Lets the pin request get under way before the board is destroyed.
  host().RunFrames(1);
  platform::GameObject::Destroy(&board_->gameObject());
  // The pointer would dangle from here on.
  board_ = nullptr;
  host().RunFrames(2);
  *release = true;
  ASSERT_TRUE(WaitForQuietWire("the pin"));
  host().RunFrames(2);
  EXPECT_EQ(fixed, 0);
}

}  // namespace

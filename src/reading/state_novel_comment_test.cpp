/*
 * Drives the chapter's comment board and its reply board against a test server, through real
 * screens and recorded requests. A typical test boots a reader or a guest, pushes the comments,
 * acts on the page as a tap or a scroll would, waits until the wire is quiet, and then checks
 * requests, records and popups. Answers come from the server's sample data unless a test scripts a
 * route or sets a fault on a path. ForgetRequests is called just before the step under test, so
 * that the counts after it belong to that step. The reply tests build on the same fixture and also
 * look at the comments screen beneath, which learns of changes by message.
 */
#include "reading/state_novel_comment.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_input_field.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/controls/zr_input_field.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "backend/api/chapter_comment_samples.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/comment_records.h"
#include "kit/boards/report_state_param.h"
#include "kit/boards/ui_contents_unit_banner_ads.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "kit/popups/ui_popup_shop_reward_ad.h"
#include "net/home_requests.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "reading/state_novel_reply.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "world/categories/state_report.h"

namespace {

using backend::RecordedRequest;
using backend::Reply;
using GameState::StateNovelComment;
using GameState::StateNovelReply;
using testhost::Replying;
using UI::UI_Page_NovelComment;
using UI::UI_Page_NovelReply;
namespace talk = backend::chapter_comments;

// The sample writer's chapter with 45 comments, and a chapter of the first sample book with three.
constexpr int kTalkChapter = talk::kChapterKey;
constexpr int kBook = 1001;
constexpr int kSmallChapter = 5001;
constexpr const char* kList = "/api/book/comment/list";
constexpr const char* kGuestList = "/api/book/comment/listnauth";
constexpr const char* kAdd = "/api/book/comment/store";
constexpr const char* kLike = "/api/book/comment/likeclick";
constexpr const char* kDelete = "/api/book/comment/delete";
constexpr const char* kReplyList = "/api/book/comment2/list";
constexpr const char* kReplyAdd = "/api/book/comment2/store";
constexpr const char* kReplyDelete = "/api/book/comment2/delete";
constexpr const char* kMainList = "/api/item/mainlist";
constexpr const char* kSubList = "/api/item/sublist";
constexpr const char* kWatchCount = "/api/ads/watchcount";
constexpr const char* kFix = "/api/common/fixsort";
// Travels outside the comment rows, in the answer's own nick_nm part, and the tests expect it back
// as ownerName on the records.
constexpr const char* kOwner = "새벽서점주인";

// One row as a list answer carries it. A fix_sort of 99 means not pinned; smaller values are pin
// places. The highlight test replaces the empty colour and end_dt by searching for their exact
// text, so the spelling of those two fields must stay as it is.
std::string CommentJson(int key, const std::string& nick, int fixSort = 99, int replies = 0) {
  return R"({"comment_key":)" + std::to_string(key) + R"(,"nick_nm":")" + nick +
         R"(","profile_url":"","lv":2,"status":0,"content":"댓글 )" + std::to_string(key) +
         R"(","create_dt":"2026-12-01 10:00:00","like_cnt":3,"block_type":0,"user_block_type":0,"itembuy_key":0,)"
         R"("colour":"","start_dt":"","end_dt":"","fix_sort":)" +
         std::to_string(fixSort) + R"(,"comment2_cnt":)" + std::to_string(replies) +
         R"(,"comment2_key":0,"mention_user_key":0,"mention_nick_nm":"","p_comment2_key":0})";
}

// A list answer of `count` comments keyed from firstKey; the first `pins` of them pinned 1, 2, ...
std::string ListJson(int count, int firstKey = 9001, int pins = 0, const std::string& owner = kOwner,
                     const std::string& nick = "구름고래") {
  std::string rows;
  // With count 4 and pins 2 the rows carry fix_sort 1, 2, 99, 99. The answer names last_page 9
  // whatever the count, so a list that ends in these tests ends because of the rows received, not
  // because of that number.
  for (int i = 0; i < count; ++i) rows += (i ? "," : "") + CommentJson(firstKey + i, nick, i < pins ? i + 1 : 99);
  return R"({"result":{"err":0,"msg":"success"},"comment":{"current_page":1,"last_page":9,"data":[)" + rows +
         R"(]},"nick_nm":{"nick_nm":")" + owner + R"("}})";
}

// A refusal that can be read: valid JSON with an err other than 0 and no data part. The Garbage
// fault covers the other kind of failure, an answer that cannot be read at all.
std::string ErrJson(int err) { return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":"refused"}})"; }

class NovelCommentTest : public testhost::FeatureFixture {
 protected:
  // Table tests call this at the top of each case, and set routes, faults and ad switches only
  // after it. Keep that order in new cases, since those settings belong to the app and server of
  // the current boot.
  void BootAs(Who who) {
    Boot(who, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
  }

  void SetRewardAds(bool on) {
    // The config is copied, changed and set as a whole, so whoever still holds the former object
    // sees no change in it.
    auto config = std::make_shared<ContentsConfig>(*gm().GetContentsConfig());
    // With on false this flag is left as found instead of being cleared, so the case with native
    // ads alone keeps what SetNativeAds has set up before.
    if (on) config->config.isShowAds = true;
    config->config.isShowAdsGoogleReward = on;
    gm().SetContentsConfig(std::move(config));
  }

  // Pushes the chapter's comments over the current screen and lets the change end, however it ends.
  void PushComments(int chapter = kTalkChapter, int book = kBook) {
    ForgetRequests();
    auto param = std::make_shared<NovelCommentStateParam>();
    param->bookKey = book;
    param->chapterKey = chapter;
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    // An opening may be refused on purpose, so nothing is asserted here. Callers check Page()
    // themselves: it is null when the comments did not become the current screen.
    gm().PushStateAsync<StateNovelComment>(param);
    host().RunFrames(1);
    Settle();
    WaitForQuietWire("the comments' first page");
  }

  void ScriptList(std::function<std::string(int page, const RecordedRequest&)> answer, const char* path = kList) {
    // The answer function is kept by the route and runs at each later request for this path, so
    // locals it captures by reference must live as long as requests can come. A request without a
    // page field counts as page 1.
    server().AddRoute("POST", path, [answer = std::move(answer)](const RecordedRequest& r) {
      return Reply{200, answer(std::stoi(r.Field("page").value_or("1")), r)};
    });
  }
  // Both overloads can share the name because std::function accepts only a callable that fits its
  // signature: a lambda taking one int picks this one, and the wrapper below, taking two
  // arguments, picks the other.
  void ScriptList(std::function<std::string(int page)> answer, const char* path = kList) {
    ScriptList([answer = std::move(answer)](int page, const RecordedRequest&) { return answer(page); }, path);
  }

  // Null whenever another screen is current, for instance while the replies are open above the
  // comments. Ask again after each change of screen instead of keeping the pointer.
  UI_Page_NovelComment* Page() {
    auto* state = Current<StateNovelComment>();
    return state ? state->Page() : nullptr;
  }
  UI_Page_NovelReply* ReplyPage() {
    auto* state = Current<StateNovelReply>();
    return state ? state->Page() : nullptr;
  }
  // The comment keys in the order shown, without the header rows that the scroll view counts. The
  // page must be current, as it is used without a null check.
  std::vector<int> Keys() {
    std::vector<int> keys;
    for (const auto& r : Page()->Records()) keys.push_back(r.comment_key);
    return keys;
  }
  // Gives a copy, so a record taken before an action does not follow the change; call it again to
  // see the new values.
  std::optional<CommentStructure> RecordOf(int key) {
    for (const auto& r : Page()->Records())
      if (r.comment_key == key) return r;
    return std::nullopt;
  }
  // The shown cell of the comment with that key; the list is moved to that row first.
  UI::UI_ContentsUnit_Comment* CellOf(UI::UI_Page_CommentBase& page, int key) {
    const int index = page.FindCommentRow(key);
    if (index < 0) return nullptr;
    // The index counts the header rows as well, which is what RefillCells takes here. Cells are
    // reused for other rows once the list moves, so the pointer returned stands for this comment
    // only until then.
    page.scrollView->RecyclingScrollRect()->RefillCells(index);
    host().RunFrames(2);
    return page.ShownCellOfRow(index);
  }
  UI::UI_ContentsUnit_Comment* CellOf(int key) { return CellOf(*Page(), key); }
  // The cover is found by its path in the scene, and an object not found counts as not shown. The
  // test that holds a like expects the cover to be visible, and so shows that the path still fits.
  bool CoverShown() {
    platform::GameObject* cover = host().Find("UICanvas/Loading");
    return cover && cover->activeSelf();
  }
  // A popup stays loaded after it is hidden, so being loaded is not enough: it must also be active
  // and carry exactly this text.
  bool PopupShowing(const std::string& text) {
    auto* a = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return a && a->gameObject().activeSelf() && a->txtContents && a->txtContents->text == text;
  }
  // Goes through the input field and its button, not straight to the page's handler, so that what
  // the field does with the text on sending and on a refusal is part of the test.
  void Submit(UI::UI_Page_CommentBase& page, const std::string& text) {
    page.inputPost->InputField()->SetText(text, true);
    page.inputPost->btnSubmit.at(0)->onClick().OnNext();
    WaitForQuietWire("the add request");
  }
  // Takes the key of the question, not its wording, and so tells the plain question from the one
  // that warns of replies. The ASSERT ends only this helper, not the test that called it.
  void Confirm(const std::string& text) {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtContents->text, TxtMgr::Get(text));
    popup->onResult(UI::ePopupResult::Yes);
    WaitForQuietWire("the delete request");
  }
  // Reaches the end of the list until the pager stops asking; the pages asked, in order.
  std::vector<std::string> PageToTheEnd(const char* path) {
    std::vector<std::string> pages;
    // Ten rounds are a bound for a pager that does not reach its end. The log is emptied in each
    // round, so a page asked twice appears twice in the result instead of being hidden.
    for (int i = 0; i < 10 && !Page()->pager.IsEndOfData(); ++i) {
      ForgetRequests();
      Page()->OnReachEndOfScroll();
      WaitForQuietWire("a next page");
      for (const auto& r : RequestsTo(path)) pages.push_back(r.Field("page").value_or("?"));
    }
    return pages;
  }
};

// ---- comments -----------------------------------------------------------------------------------

TEST_F(NovelCommentTest, FirstPagesAndPagingTable) {
  struct Case {
    const char* name;
    Who who;
    int firstRows;
    int secondRows;  // -1: no second page is asked for
    const char* path;
    bool endAfterFirst;
    bool endAfterSecond;
  };
  const Case cases[] = {
      {"a full first page leaves paging open; a later empty page closes it", Who::SampleUser, 20, 0, kList, false,
       true},
      {"19 rows close paging at once: the end of the list asks for nothing", Who::SampleUser, 19, -1, kList, true,
       true},
      {"a guest reads through the guest path", Who::Guest, 20, 0, kGuestList, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(c.who);
    // The second page starts at key 9501, clear of the first page's 9001 to 9020. With secondRows
    // -1 the builder would give an empty list, but that case expects page 2 not to be asked at
    // all.
    ScriptList([&c](int page) { return page == 1 ? ListJson(c.firstRows) : ListJson(c.secondRows, 9501); }, c.path);
    PushComments(kSmallChapter);
    ASSERT_TRUE(WaitForState("StateNovelComment"));
    auto first = RequestsTo(c.path);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Field("chapter_key"), std::to_string(kSmallChapter));
    // The board opens in the newest order, which is sent as 0; the like order is sent as 2.
    EXPECT_EQ(first[0].Field("sort_type"), "0");
    EXPECT_EQ(first[0].Field("page"), "1");
    EXPECT_EQ(first[0].Field("paginate"), "20");
    EXPECT_EQ(Page()->Records().size(), static_cast<size_t>(c.firstRows));
    // A first page is asked with 20 rows: 20 received leave paging open, 19 close it at once.
    // Later pages follow another rule, since there only an empty page ends the list; the test of
    // the sample talk walks through that.
    EXPECT_EQ(Page()->pager.IsEndOfData(), c.endAfterFirst);
    EXPECT_EQ(Page()->Records().front().ownerName, kOwner);
    EXPECT_EQ(Page()->bookKey, kBook);
    // The input takes text only with a session.
    EXPECT_EQ(Page()->inputPost->btnGuide->gameObject().activeSelf(), c.who == Who::Guest);

    ForgetRequests();
    Page()->OnReachEndOfScroll();
    WaitForQuietWire("the next page");
    auto next = RequestsTo(c.path);
    if (c.secondRows < 0) {
      EXPECT_TRUE(next.empty());
    } else {
      ASSERT_EQ(next.size(), 1u);
      EXPECT_EQ(next[0].Field("page"), "2");
    }
    EXPECT_EQ(Page()->pager.IsEndOfData(), c.endAfterSecond);
  }
}

TEST_F(NovelCommentTest, TheSampleTalkPagesToItsEndWithThePinsFirstAndNoPinRowForAReader) {
  BootAs(Who::SampleUser);
  PushComments();
  ASSERT_NE(Page(), nullptr);
  EXPECT_FALSE(Page()->isOwner);
  const std::vector<int> keys = Keys();
  ASSERT_EQ(keys.size(), 20u);
  const int k = talk::kFirstCommentKey;
  // The pins lead in the order of their places, which is not the order of their keys: offset 9 is
  // first, then 1, then 20. The writer's pin test below starts from these same three.
  EXPECT_EQ(std::vector<int>(keys.begin(), keys.begin() + 3), (std::vector<int>{k + 9, k + 1, k + 20}));
  // The pins' mark names the writer; the writer's own comment carries the writer's mark.
  EXPECT_EQ(Page()->Records()[0].nick_nm, Page()->ownerName);
  // A short page does not end a board: only the empty page after it does.
  EXPECT_EQ(PageToTheEnd(kList), (std::vector<std::string>{"2", "3", "4"}));
  // The pages bring 20, 20 and 5 rows, and page 4 brings none, which makes 45 in all. Had the 5
  // rows ended paging, the list above would stop at "3".
  EXPECT_EQ(Page()->Records().size(), static_cast<size_t>(talk::kComments));
  // The menu of a reader: one row, the report.
  UI::UI_ContentsUnit_Comment* cell = CellOf(k + 1);
  ASSERT_NE(cell, nullptr);
  Page()->OnClickUnitMenu(cell, nullptr);
  EXPECT_EQ(Page()->modalMenu->MaxIndex(), 0);
}

TEST_F(NovelCommentTest, HeaderRowsFollowTheAdSwitchesTable) {
  struct Case {
    const char* name;
    bool nativeAds;
    bool rewardAds;
    int precede;
    float padding;
  };
  // The sort tabs are one header row, and each kind of ad adds one more, giving 1, 2 and 3. This
  // chapter has three comments, so the scroll view holds 4, 5 and 6 rows. The space of 20 above
  // the list is there only when no ad row leads it.
  const Case cases[] = {
      {"no ads: the sort tabs alone, with room above", false, false, 1, 20},
      {"the native ad", true, false, 2, 0},
      {"both ad kinds", true, true, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    // The switches are set before the push, so the page opens with them already in force.
    SetNativeAds(c.nativeAds);
    SetRewardAds(c.rewardAds);
    PushComments(kSmallChapter);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->PRECEDE_CELL_COUNT(), c.precede);
    EXPECT_EQ(static_cast<int>(Page()->scrollView->Datas().size()), c.precede + 3);
    EXPECT_FLOAT_EQ(Page()->scrollView->RecyclingScrollRect()->padding.top, c.padding);
    EXPECT_EQ(Page()->adBanner->gameObject().activeSelf(), c.rewardAds);
    EXPECT_EQ(Page()->objNativeAdBanner->activeSelf(), c.nativeAds);
  }
}

TEST_F(NovelCommentTest, ANewCommentLandsAfterThePinsTable) {
  struct Case {
    const char* name;
    int rows;
    int pins;
    int newRow;  // among all rows, header rows included
  };
  // Rows count from 0. With the sort tabs at row 0 and two pins at rows 1 and 2, the new comment
  // lands at row 3. The empty list has no header rows yet, so they must be built together with the
  // first comment, which then stands at row 1.
  const Case cases[] = {
      {"after two pins, before five others", 7, 2, 3},
      {"into an empty list: the header rows are built", 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    ScriptList([&c](int) { return ListJson(c.rows, 9001, c.pins); });
    // The add answer names only the key and the highlight. Its end date is unreadable on purpose,
    // to see that a bad date does not keep the comment from being added.
    server().SetFault(kAdd, Replying(R"({"result":{"err":0},"comment_key":7777,"comment_key2":0,)"
                                     R"("colour":"ffd2e1","start_dt":"2026-12-01 00:00:00","end_dt":"bad date"})"));
    PushComments(kSmallChapter);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->objEmpty->activeSelf(), c.rows == 0);
    const std::string text = "새 댓글 😀";
    Submit(*Page(), text);
    auto add = RequestsTo(kAdd);
    ASSERT_EQ(add.size(), 1u);
    EXPECT_EQ(add[0].Field("chapter_key"), std::to_string(kSmallChapter));
    EXPECT_EQ(add[0].Field("content"), text);
    EXPECT_EQ(Page()->FindCommentRow(7777), c.newRow);
    std::optional<CommentStructure> record = RecordOf(7777);
    ASSERT_TRUE(record);
    // Text and nickname are not in the add answer, and the scripted list does not know key 7777,
    // so both values must have been filled in on this side, from what was sent and who is signed
    // in.
    EXPECT_EQ(record->content, text);
    EXPECT_EQ(record->nick_nm, kSampleNickname);
    EXPECT_EQ(record->like_cnt, 0);
    EXPECT_EQ(record->fix_sort, 99);
    EXPECT_EQ(record->ownerName, kOwner);
    // An end date that cannot be read leaves the time at its default, the same as no highlight.
    EXPECT_EQ(record->endTime.year, platform::text::LocalDateTime{}.year);
    EXPECT_FALSE(Page()->objEmpty->activeSelf());
  }
}

TEST_F(NovelCommentTest, ARefusedCommentShowsTheCommonErrorAndTheTextComesBack) {
  BootAs(Who::SampleUser);
  server().SetFault(kAdd, Replying(ErrJson(7)));
  PushComments(kSmallChapter);
  ASSERT_NE(Page(), nullptr);
  const size_t before = Page()->Records().size();
  Submit(*Page(), "거절될 댓글");
  EXPECT_EQ(RequestsTo(kAdd).size(), 1u);
  EXPECT_TRUE(PopupShowing(TxtMgr::Get("Popup_Desc_Server_Err", 7)));
  // The reader must not have to type the text again after a refusal. The unchanged record count
  // shows that no row was added before the server agreed.
  EXPECT_EQ(Page()->inputPost->InputField()->Text(), "거절될 댓글");
  EXPECT_EQ(Page()->Records().size(), before);
}

TEST_F(NovelCommentTest, BlankTextSendsNothing) {
  BootAs(Who::SampleUser);
  PushComments(kSmallChapter);
  ASSERT_NE(Page(), nullptr);
  ForgetRequests();
  // Calls the page's handler directly, past the input field, so that it is the page itself that
  // must turn away text made only of spaces and line breaks.
  Page()->OnClickSubmit("  \n ");
  WaitForQuietWire("nothing");
  EXPECT_TRUE(RequestsTo(kAdd).empty());
}

TEST_F(NovelCommentTest, APostedCommentIsThereOnReopeningAndDeletingTheOnlyOneLeavesTheEmptyNotice) {
  BootAs(Who::SampleUser);
  // The third chapter of the first sample book has no comments.
  constexpr int kQuiet = 5003;
  PushComments(kQuiet);
  ASSERT_NE(Page(), nullptr);
  EXPECT_TRUE(Page()->objEmpty->activeSelf());
  Submit(*Page(), "첫 댓글입니다");
  ASSERT_EQ(Page()->Records().size(), 1u);
  const int key = Page()->Records()[0].comment_key;

  Current<StateNovelComment>()->OnClickBack();
  ASSERT_TRUE(WaitForState("StateMain"));
  // No list is scripted here, so the server's own store answers. The screen was left and is pushed
  // anew, which means the row can come only from the list asked again, not from records kept by
  // the former page.
  PushComments(kQuiet);
  ASSERT_NE(Page(), nullptr);
  ASSERT_EQ(Keys(), std::vector<int>{key});

  UI::UI_ContentsUnit_Comment* cell = CellOf(key);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->IsMyself);
  ForgetRequests();
  Page()->ReqDelete(cell);
  Confirm("Alert_Delete_Comment");
  ASSERT_EQ(RequestsTo(kDelete).size(), 1u);
  EXPECT_EQ(RequestsTo(kDelete)[0].Field("comment_key"), std::to_string(key));
  // Not even the sort tabs remain: when the last comment goes, the header rows go with it, and a
  // later first comment has to build them again.
  EXPECT_TRUE(Page()->scrollView->Datas().empty());
  EXPECT_TRUE(Page()->objEmpty->activeSelf());
}

TEST_F(NovelCommentTest, ACommentWithRepliesAsksWithTheRepliesWarning) {
  BootAs(Who::SampleUser);
  ScriptList([](int) {
    // The reply count of 2 on this row is what selects the warning question. A comment with a
    // count of 0 gets the plain one, as in the test before.
    return R"({"result":{"err":0},"comment":{"data":[)" + CommentJson(9001, kSampleNickname, 99, 2) +
           R"(]},"nick_nm":{"nick_nm":"새벽서점주인"}})";
  });
  server().SetFault(kDelete, Replying(ErrJson(141)));
  PushComments(kSmallChapter);
  ASSERT_NE(Page(), nullptr);
  UI::UI_ContentsUnit_Comment* cell = CellOf(9001);
  ASSERT_NE(cell, nullptr);
  Page()->ReqDelete(cell);
  Confirm("Alert_Delete_Comment_With_Reply");
  // Refused: the comment stays.
  EXPECT_EQ(Keys(), std::vector<int>{9001});
}

TEST_F(NovelCommentTest, AFirstPageThatFailsEndsTheOpeningAndTheReaderStaysTable) {
  struct Case {
    const char* name;
    const char* path;
    backend::Fault fault;
    bool commonError;
  };
  backend::Fault garbage;
  garbage.kind = backend::Fault::Garbage;
  const Case cases[] = {
      {"refused comments show the common error", kList, Replying(ErrJson(5)), true},
      {"unreadable comments", kList, garbage, false},
      {"refused replies show the common error", kReplyList, Replying(ErrJson(5)), true},
      {"unreadable replies", kReplyList, garbage, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    const bool replies = std::string(c.path) == kReplyList;
    if (!replies) server().SetFault(c.path, c.fault);
    PushComments(kSmallChapter);
    // For the reply cases the comments must open normally first, and the fault is set only then.
    // The reader is thus expected to stay on the comments, and not on the main screen as in the
    // other two cases.
    if (replies) {
      ASSERT_NE(Page(), nullptr);
      server().SetFault(c.path, c.fault);
      Page()->OnClickReply(CellOf(7001));
      host().RunFrames(1);
      ASSERT_TRUE(Settle());
    }
    WaitForQuietWire("the first page");
    EXPECT_EQ(CurrentStateName(), replies ? "StateNovelComment" : "StateMain");
    // The current screen alone would not show a failed state left behind in the stack, so the
    // stack is counted too.
    EXPECT_EQ(gm().StateStackCount(replies ? EGameState::NovelReply : EGameState::NovelComment), 0);
    // Only a readable refusal has a code to show. For an unreadable answer the test demands no
    // particular popup, just that the opening ends and the cover goes.
    if (c.commonError) {
      EXPECT_TRUE(PopupShowing(TxtMgr::Get("Popup_Desc_Server_Err", 5)));
    }
    EXPECT_FALSE(CoverShown());
  }
}

TEST_F(NovelCommentTest, ALikeAnsweredAfterTheScreenWentReachesNothingAndTheCoverGoes) {
  BootAs(Who::SampleUser);
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault(kLike, hold);
  PushComments(kSmallChapter);
  ASSERT_NE(Page(), nullptr);
  Page()->OnClickLike(CellOf(7002));
  // Waiting until the server holds the request makes sure that it is really under way when the
  // screen is left; otherwise the answer could not arrive late.
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kLike) == 1; }, "the like request"));
  Current<StateNovelComment>()->Back();
  ASSERT_TRUE(WaitForState("StateMain"));
  // The answer now comes for a page whose screen is gone. It must not touch that page, yet the
  // cover raised for the request still has to be taken down.
  server().ReleaseHeld(kLike);
  WaitForQuietWire("the like answer");
  host().RunFrames(2);
  EXPECT_FALSE(CoverShown());
  EXPECT_EQ(CurrentStateName(), "StateMain");
}

TEST_F(NovelCommentTest, PullToRefreshReloadsPageOneInTheSortShown) {
  BootAs(Who::SampleUser);
  PushComments();
  ASSERT_NE(Page(), nullptr);
  Page()->tabBar->ForceClickTab(UI_Page_NovelComment::kLikeTab, true, nullptr);
  WaitForQuietWire("the like order");
  // Loading page 2 first gives the reload something to drop: the list must come back to 20 rows,
  // where a refresh that only appended would leave more. The like order chosen above has to
  // survive it.
  Page()->OnReachEndOfScroll();
  WaitForQuietWire("page 2");
  ForgetRequests();
  EXPECT_TRUE(Page()->OnRefresh());
  WaitForQuietWire("the reload");
  auto sent = RequestsTo(kList);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("sort_type"), "2");
  EXPECT_EQ(sent[0].Field("page"), "1");
  EXPECT_EQ(Page()->Records().size(), 20u);
  EXPECT_EQ(CurrentStateName(), "StateNovelComment");
}

TEST_F(NovelCommentTest, UnreadableDatesAndColoursShowNoHighlightTable) {
  struct Case {
    const char* name;
    const char* colour;
    const char* endDt;
    bool highlighted;
  };
  // The end date alone decides whether a highlight is live. A colour that does not read therefore
  // still counts as live and is drawn in the default background, while an end that does not read
  // switches the highlight off.
  const Case cases[] = {
      {"a live highlight", "8A7CFF", "2099-12-31 23:59:59", true},
      {"an end that does not read", "8A7CFF", "31/12/2099", false},
      {"a colour that does not read", "zz#12", "2099-12-31 23:59:59", true},
      {"an ended highlight", "8A7CFF", "2001-01-01 00:00:00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    ScriptList([&c](int) {
      std::string row = CommentJson(9001, "구름고래");
      // Both replaced pieces are 11 characters long: eight for the quoted name, one for the colon
      // and two for the empty quotes. A changed field name needs a changed length here.
      row.replace(row.find(R"("colour":"")"), 11, std::string(R"("colour":")") + c.colour + "\"");
      row.replace(row.find(R"("end_dt":"")"), 11, std::string(R"("end_dt":")") + c.endDt + "\"");
      return R"({"result":{"err":0},"comment":{"data":[)" + row + R"(]},"nick_nm":{"nick_nm":"새벽서점주인"}})";
    });
    PushComments(kSmallChapter);
    ASSERT_NE(Page(), nullptr);
    std::optional<CommentStructure> record = RecordOf(9001);
    ASSERT_TRUE(record);
    EXPECT_EQ(comment_records::IsHighlightLive(record->endTime), c.highlighted);
    if (std::string(c.colour) != "8A7CFF") {
      EXPECT_EQ(record->color.r, comment_records::DEFAULT_BG_COLOR.r);
    }
    // Whatever the values were, the row must still be drawn, not left out.
    EXPECT_NE(CellOf(9001), nullptr);
  }
}

// ---- sort, paging, pins -------------------------------------------------------------------------

TEST_F(NovelCommentTest, TheLikeSortStartsAgainFromPageOne) {
  BootAs(Who::SampleUser);
  PushComments();
  ASSERT_NE(Page(), nullptr);
  Page()->OnReachEndOfScroll();
  WaitForQuietWire("page 2");
  // Forty rows and a pager at page 2 are the starting point, so the checks after the change of
  // sort can tell a list begun again from one that was merely added to.
  ASSERT_EQ(Page()->Records().size(), 40u);
  ForgetRequests();
  Page()->tabBar->ForceClickTab(UI_Page_NovelComment::kLikeTab, true, nullptr);
  WaitForQuietWire("the like order");
  auto sent = RequestsTo(kList);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("sort_type"), "2");
  EXPECT_EQ(sent[0].Field("page"), "1");
  EXPECT_EQ(Page()->SortType, eListSortType::Like);
  EXPECT_EQ(Page()->Records().size(), 20u);
  EXPECT_EQ(Page()->pager.CurPage(), 1);
  ForgetRequests();
  Page()->tabBar->ForceClickTab(UI_Page_NovelComment::kCreatedTab, true, nullptr);
  WaitForQuietWire("the newest order");
  ASSERT_EQ(RequestsTo(kList).size(), 1u);
  EXPECT_EQ(RequestsTo(kList)[0].Field("sort_type"), "0");
}

TEST_F(NovelCommentTest, TwoEndsSendOneRequestAndARefusedPageIsAskedAgain) {
  BootAs(Who::SampleUser);
  // Counts the answers for page 2: the first is refused, the second brings 5 rows, so the list
  // ends with 20 + 5 = 25 records.
  int pageTwoAnswers = 0;
  ScriptList([&pageTwoAnswers](int page) {
    if (page == 1) return ListJson(20);
    return ++pageTwoAnswers == 1 ? ErrJson(3) : ListJson(5, 9501);
  });
  PushComments(kSmallChapter);
  ASSERT_NE(Page(), nullptr);
  ForgetRequests();
  Page()->OnReachEndOfScroll();
  // The second end is reached before the first answer arrives and must be dropped; otherwise page
  // 2 would be asked twice and its rows could be added twice.
  Page()->OnReachEndOfScroll();
  WaitForQuietWire("the refused page");
  ASSERT_EQ(RequestsTo(kList).size(), 1u) << "one request for two ends";
  EXPECT_EQ(Page()->pager.CurPage(), 1) << "the refused page is not counted";
  ForgetRequests();
  Page()->OnReachEndOfScroll();
  WaitForQuietWire("the page asked again");
  ASSERT_EQ(RequestsTo(kList).size(), 1u);
  EXPECT_EQ(RequestsTo(kList)[0].Field("page"), "2");
  EXPECT_EQ(Page()->Records().size(), 25u);
}

TEST_F(NovelCommentTest, TheWritersPinsOverTheWire) {
  BootAs(Who::SampleWriter);
  PushComments();
  ASSERT_NE(Page(), nullptr);
  ASSERT_TRUE(Page()->isOwner);
  const int k = talk::kFirstCommentKey;
  // Opens the row's menu before choosing its first entry, because the choice passes only an index
  // and the page has to know from the menu which comment is meant. The same entry pins a free
  // comment and unpins a pinned one.
  auto pinAt = [&](int key) {
    UI::UI_ContentsUnit_Comment* cell = CellOf(key);
    ASSERT_NE(cell, nullptr);
    ForgetRequests();
    Page()->OnClickUnitMenu(cell, nullptr);
    Page()->OnClickModalMenu(0);
    WaitForQuietWire("the pin request");
  };
  // Three pinned already: a fourth asks nothing and tells why.
  pinAt(k + 30);
  EXPECT_TRUE(RequestsTo(kFix).empty());
  EXPECT_TRUE(PopupShowing(TxtMgr::Get("Comment_Top_Fixed_Guide")));
  // Hidden by hand so that the popup of the turned-down pin is not left over the steps that
  // follow.
  gm().GetUILoaded<UI::UI_Popup_Common_A>()->gameObject().SetActive(false);

  // Unpinning sends the one comment at 99, and the first page comes again.
  pinAt(k + 20);
  ASSERT_EQ(RequestsTo(kFix).size(), 1u);
  EXPECT_EQ(RequestsTo(kFix)[0].Field("key_type"), "3");
  // Unpinning sends only the comment concerned, whereas the pin below sends all three places,
  // since the new one moves the others down. The field name is matched as spelled here.
  EXPECT_EQ(RequestsTo(kFix)[0].Field("fixudpate"), "[{\"key\":" + std::to_string(k + 20) + ",\"sort\":99}]");
  EXPECT_EQ(RequestsTo(kList).size(), 1u);
  // A third pin goes first, the others after it in their order.
  pinAt(k + 30);
  ASSERT_EQ(RequestsTo(kFix).size(), 1u);
  EXPECT_EQ(RequestsTo(kFix)[0].Field("fixudpate"),
            "[{\"key\":" + std::to_string(k + 30) + ",\"sort\":1},{\"key\":" + std::to_string(k + 9) +
                ",\"sort\":2},{\"key\":" + std::to_string(k + 1) + ",\"sort\":3}]");
  // After the change offset 30 holds place 1, while 9 moves from 1 to 2 and 1 moves from 2 to 3.
  // The keys read here come from the page shown after the pin was accepted.
  const std::vector<int> keys = Keys();
  EXPECT_EQ(std::vector<int>(keys.begin(), keys.begin() + 3), (std::vector<int>{k + 30, k + 9, k + 1}));
}

TEST_F(NovelCommentTest, AReadersPinIsRefusedByTheServer) {
  BootAs(Who::SampleUser);
  const int k = talk::kFirstCommentKey;
  const std::string change = "[{\"key\":" + std::to_string(k + 30) + ",\"sort\":1}]";
  // Sent straight to the server, since a reader's menu offers no pin entry. Hiding the entry is
  // not the only barrier: the server has to refuse the change itself.
  const Default_Ack ack = Call(&HomeRequests::ReqCommentFix, eCommentType::Story, change);
  EXPECT_NE(ack.result.err, 0);
}

// ---- signing in, likes --------------------------------------------------------------------------

TEST_F(NovelCommentTest, AGuestIsSentToSignInTable) {
  struct Case {
    const char* name;
    std::function<void(UI_Page_NovelComment&, UI::UI_ContentsUnit_Comment&)> act;
  };
  const Case cases[] = {
      {"like", [](UI_Page_NovelComment& p, UI::UI_ContentsUnit_Comment& u) { p.OnClickLike(&u); }},
      {"the input guide", [](UI_Page_NovelComment& p, UI::UI_ContentsUnit_Comment&) { p.OnClickSubimtGuide(); }},
      {"the reward banner", [](UI_Page_NovelComment& p, UI::UI_ContentsUnit_Comment&) { p.OnClickShowAd(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::Guest);
    // Reward ads are switched on for all three cases, because the banner case needs the banner to
    // be offered.
    SetRewardAds(true);
    PushComments(kSmallChapter);
    ASSERT_NE(Page(), nullptr);
    UI::UI_ContentsUnit_Comment* cell = CellOf(7001);
    ASSERT_NE(cell, nullptr);
    ForgetRequests();
    // Each action must lead to the sign-in before anything is sent, so neither a like nor the
    // first request of the reward offer may be logged.
    c.act(*Page(), *cell);
    ASSERT_TRUE(WaitForState("StateLogin"));
    EXPECT_TRUE(RequestsTo(kLike).empty());
    EXPECT_TRUE(RequestsTo(kMainList).empty());
    EXPECT_FALSE(CoverShown());
  }
}

TEST_F(NovelCommentTest, ASignInEnablesTheInputWithoutAReload) {
  BootAs(Who::Guest);
  PushComments(kSmallChapter);
  ASSERT_NE(Page(), nullptr);
  EXPECT_TRUE(Page()->inputPost->btnGuide->gameObject().activeSelf());
  backend::Account account;
  account.nickname = kSampleNickname;
  server().SeedAccount(account);
  std::optional<int> result;
  world().Login(kSampleNickname, [&result](int r) { result = r; });
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the sign-in"));
  // Stands after the sign-in, whose own requests do not matter, and before the message, so that a
  // list reload caused by the message would be seen.
  ForgetRequests();
  gm().SendMessage(LoginMessage(), true);
  EXPECT_FALSE(Page()->inputPost->btnGuide->gameObject().activeSelf());
  EXPECT_TRUE(Page()->inputPost->btnSubmit.at(0)->interactable);
  WaitForQuietWire("nothing");
  EXPECT_TRUE(RequestsTo(kList).empty());
}

TEST_F(NovelCommentTest, ALikeLandsOnItsRowAlsoWhenTheCellShowsAnotherComment) {
  BootAs(Who::SampleUser);
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault(kLike, hold);
  PushComments();
  ASSERT_NE(Page(), nullptr);
  // Records 0 to 2 are the three pins, so index 3 is the first comment that is not pinned.
  const int key = Keys()[3];
  UI::UI_ContentsUnit_Comment* cell = CellOf(key);
  ASSERT_NE(cell, nullptr);
  const int likesBefore = RecordOf(key)->like_cnt;
  Page()->OnClickLike(cell);
  // The second tap comes while the first like is still open. If it were sent too, it could take
  // the like back, and the count at the end would not tell what happened.
  Page()->OnClickLike(cell);
  RunUntil([&] { return server().HeldCount(kLike) == 1; }, "the like request");
  EXPECT_TRUE(CoverShown());
  // The list moves on: the cell shows a comment further down when the answer comes.
  Page()->scrollView->RecyclingScrollRect()->RefillCells(15);
  host().RunFrames(2);
  server().ReleaseHeld(kLike);
  WaitForQuietWire("the like answer");
  EXPECT_EQ(RequestsTo(kLike).size(), 1u) << "two taps, one request";
  EXPECT_FALSE(CoverShown());
  // Looked up by key in the records, because the cell that was tapped may show another comment by
  // now. An answer written to the cell's present row would change the wrong comment.
  EXPECT_EQ(RecordOf(key)->status, 1);
  EXPECT_EQ(RecordOf(key)->like_cnt, likesBefore + 1);
}

// ---- reward banner ------------------------------------------------------------------------------

TEST_F(NovelCommentTest, TheRewardBannerTable) {
  // The item of type 5 is the one the offer needs: the list without it ends the offer after one
  // request, though it holds another item.
  const std::string item5 = R"({"result":{"err":0},"itemList":[{"item_key":31,"item_nm":"형광펜","item_type":3},)"
                            R"({"item_key":32,"item_nm":"무지개 댓글","item_type":5}]})";
  const std::string noItem5 = R"({"result":{"err":0},"itemList":[{"item_key":31,"item_nm":"형광펜","item_type":3}]})";
  const std::string options = R"({"result":{"err":0},"itemList":[{"item_key":321,"item_nm":"분홍"}]})";
  struct Case {
    const char* name;
    std::string mainList;
    std::string subList;
    std::string watchCount;
    // The offer asks the item list, then the item's options, then the watch count, and stops at
    // the first answer it cannot use. The number of requests therefore tells how far it came: 1, 2
    // or 3.
    size_t requests;
    const char* outcome;  // "none", "received", "popup"
  };
  const Case cases[] = {
      {"a refused item list ends the offer", ErrJson(3), options, "", 1, "none"},
      {"no ad-reward item ends the offer", noItem5, options, "", 1, "none"},
      {"refused options end the offer", item5, ErrJson(4), "", 2, "none"},
      {"a refused watch count ends the offer", item5, options, ErrJson(6), 3, "none"},
      {"status 1: the reward was received", item5, options,
       R"({"result":{"err":0},"status":1,"view_cnt":5,"ad_count":5})", 3, "received"},
      {"status 0: the reward-ad popup covers the page", item5, options,
       R"({"result":{"err":0},"status":0,"view_cnt":2,"ad_count":5})", 3, "popup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    SetRewardAds(true);
    server().SetFault(kMainList, Replying(c.mainList));
    server().SetFault(kSubList, Replying(c.subList));
    // The cases that stop earlier leave this text empty, and no fault is set for a request that is
    // not expected.
    if (!c.watchCount.empty()) server().SetFault(kWatchCount, Replying(c.watchCount));
    PushComments(kSmallChapter);
    ASSERT_NE(Page(), nullptr);
    ASSERT_TRUE(Page()->adBanner->gameObject().activeSelf());
    Page()->adBanner->btn->onClick().OnNext();
    WaitForQuietWire("the offer's requests");
    host().RunFrames(2);
    EXPECT_EQ(RequestsTo(kMainList).size() + RequestsTo(kSubList).size() + RequestsTo(kWatchCount).size(), c.requests);
    EXPECT_FALSE(CoverShown());
    auto* reward = gm().GetUILoaded<UI::UI_Popup_Shop_RewardAd>();
    const bool popupShown = reward && reward->gameObject().activeSelf();
    EXPECT_EQ(popupShown, std::string(c.outcome) == "popup");
    auto* received = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    EXPECT_EQ(received && received->gameObject().activeSelf() &&
                  received->txtContents->text == TxtMgr::Get("Title_AdReward_Recved"),
              std::string(c.outcome) == "received");
    // The page is hidden for as long as the reward popup covers it, and must be visible after the
    // other outcomes, including the refusals.
    EXPECT_EQ(Page()->gameObject().activeSelf(), !popupShown);
  }
}

// ---- replies ------------------------------------------------------------------------------------

class NovelReplyTest : public NovelCommentTest {
 protected:
  // From the comments of the sample talk, the replies of the comment whose replies mention each other.
  void OpenReplies(int commentKey = talk::kMentionedComment) {
    PushComments();
    ASSERT_NE(Page(), nullptr);
    // Taken while the comments are still the current screen, since Current no longer finds them
    // once the replies are open.
    below_ = Current<StateNovelComment>()->weak_from_this();
    // The comment is an old one: the list pages down to it.
    for (int i = 0; i < 5 && Page()->FindCommentRow(commentKey) < 0; ++i) {
      Page()->OnReachEndOfScroll();
      WaitForQuietWire("a next page");
    }
    UI::UI_ContentsUnit_Comment* cell = CellOf(commentKey);
    ASSERT_NE(cell, nullptr);
    ForgetRequests();
    Page()->OnClickReply(cell);
    ASSERT_TRUE(WaitForState("StateNovelReply"));
    WaitForQuietWire("the replies");
    ASSERT_NE(ReplyPage(), nullptr);
  }
  // Gives a blank record when the screen beneath is gone or no longer holds the comment, so a
  // comparison with a count or like fails instead of crashing.
  CommentStructure CommentBelow(int key) {
    auto below = std::dynamic_pointer_cast<StateNovelComment>(below_.lock());
    if (!below || !below->Page()) return {};
    for (const auto& r : below->Page()->Records())
      if (r.comment_key == key) return r;
    return {};
  }
  // Weak, so that the test does not itself keep the comments screen alive.
  std::weak_ptr<GameState::AbstractGameState> below_;
};

TEST_F(NovelReplyTest, TheParentLeadsAndRepliesFollowWithTheirMentions) {
  BootAs(Who::SampleUser);
  OpenReplies();
  auto sent = RequestsTo(kReplyList);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("comment_key"), std::to_string(talk::kMentionedComment));
  EXPECT_EQ(sent[0].Field("page"), "1");
  EXPECT_EQ(sent[0].Field("paginate"), "20");
  const auto records = ReplyPage()->Records();
  // One parent and four replies. The parent is a row like the others and is told apart by isReply,
  // so reply indices begin at 1.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_FALSE(records[0].isReply);
  EXPECT_EQ(records[0].comment_key, talk::kMentionedComment);
  for (size_t i = 1; i < records.size(); ++i) EXPECT_TRUE(records[i].isReply);
  // The second reply answers the first: its p_comment2_key names the reply it mentions, not the
  // parent comment.
  EXPECT_EQ(records[2].p_comment2_key, records[1].comment2_key);
  EXPECT_EQ(ReplyPage()->bookKey, kBook);
  EXPECT_EQ(ReplyPage()->chapterKey, kTalkChapter);
  // Four replies: a short first page ends paging.
  ForgetRequests();
  ReplyPage()->OnReachEndOfScroll();
  WaitForQuietWire("nothing");
  EXPECT_TRUE(RequestsTo(kReplyList).empty());
}

TEST_F(NovelReplyTest, AMentionAndAPlainReplyAndTheCountBelowTable) {
  struct Case {
    const char* name;
    bool mention;
  };
  for (const Case& c : {Case{"a reply to a reply mentions its writer", true}, Case{"a plain reply", false}}) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    OpenReplies();
    const int countBefore = CommentBelow(talk::kMentionedComment).comment2_cnt;
    // Index 0 is the parent, so this is the first reply, the one that the mention case answers.
    const CommentStructure target = ReplyPage()->Records()[1];
    if (c.mention) {
      UI::UI_ContentsUnit_Comment* cell = nullptr;
      const int index = ReplyPage()->FindReplyRow(target.comment2_key);
      ReplyPage()->scrollView->RecyclingScrollRect()->RefillCells(index);
      host().RunFrames(2);
      cell = ReplyPage()->ShownCellOfRow(index);
      ASSERT_NE(cell, nullptr);
      ReplyPage()->OnClickReply(cell);
      host().RunFrames(1);
    }
    ZRInputField* input = ReplyPage()->inputPost->InputField();
    const std::string prefix = c.mention ? "<color=#432df1>@" + target.nick_nm + "</color> " : "";
    EXPECT_EQ(input->Text(), prefix);
    // SetText replaces the whole content, so the mention put there by the tap has to be written
    // again in front of the new text.
    input->SetText(prefix + "답글이에요", true);
    ForgetRequests();
    ReplyPage()->inputPost->btnSubmit.at(0)->onClick().OnNext();
    WaitForQuietWire("the reply");
    auto sent = RequestsTo(kReplyAdd);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("comment_key"), std::to_string(talk::kMentionedComment));
    EXPECT_EQ(sent[0].Field("content"), prefix + "답글이에요");
    if (c.mention)
      EXPECT_EQ(sent[0].Field("p_comment2_key"), std::to_string(target.comment2_key));
    else
      EXPECT_FALSE(sent[0].Field("p_comment2_key").has_value());
    // The new reply goes to the end, after the five rows there before, and the parent's count in
    // the first row rises at the same time.
    const auto records = ReplyPage()->Records();
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records.back().content, prefix + "답글이에요");
    EXPECT_EQ(records.front().comment2_cnt, countBefore + 1);

    ForgetRequests();
    Current<StateNovelReply>()->OnClickBack();
    ASSERT_TRUE(WaitForState("StateNovelComment"));
    WaitForQuietWire("nothing");
    EXPECT_TRUE(RequestsTo(kList).empty()) << "the count came by message";
    // The screen beneath was not asked again, so its new count can only have come through the
    // ReplyCountChangedMessage.
    EXPECT_EQ(CommentBelow(talk::kMentionedComment).comment2_cnt, countBefore + 1);
  }
}

TEST_F(NovelReplyTest, ARefusedReplyGivesBackTheTextWithItsMention) {
  BootAs(Who::SampleUser);
  server().SetFault(kReplyAdd, Replying(ErrJson(9)));
  OpenReplies();
  const CommentStructure target = ReplyPage()->Records()[1];
  const int index = ReplyPage()->FindReplyRow(target.comment2_key);
  ReplyPage()->scrollView->RecyclingScrollRect()->RefillCells(index);
  host().RunFrames(2);
  ReplyPage()->OnClickReply(ReplyPage()->ShownCellOfRow(index));
  host().RunFrames(1);
  const std::string text = "<color=#432df1>@" + target.nick_nm + "</color> 거절될 답글";
  Submit(*ReplyPage(), text);
  EXPECT_TRUE(PopupShowing(TxtMgr::Get("Popup_Desc_Server_Err", 9)));
  EXPECT_EQ(ReplyPage()->inputPost->InputField()->Text(), text);
  // The text alone would not be enough: without the kept key, sending again would post a plain
  // reply that merely looks like a mention.
  EXPECT_EQ(ReplyPage()->mentionCommentKey, target.comment2_key);
  EXPECT_EQ(ReplyPage()->Records().size(), 5u);
}

TEST_F(NovelReplyTest, AnOwnReplyDeletedLowersTheCountHereAndBelow) {
  BootAs(Who::SampleUser);
  OpenReplies();
  Submit(*ReplyPage(), "곧 지울 답글");
  // Read after the post has raised the count, so the checks below measure the deletion alone: one
  // less than this, both in the parent row and in the list beneath.
  const int countAfterPost = CommentBelow(talk::kMentionedComment).comment2_cnt;
  const CommentStructure mine = ReplyPage()->Records().back();
  const int index = ReplyPage()->FindReplyRow(mine.comment2_key);
  ReplyPage()->scrollView->RecyclingScrollRect()->RefillCells(index);
  host().RunFrames(2);
  UI::UI_ContentsUnit_Comment* cell = ReplyPage()->ShownCellOfRow(index);
  ASSERT_NE(cell, nullptr);
  ForgetRequests();
  ReplyPage()->ReqDelete(cell);
  Confirm("Alert_Delete_Comment");
  ASSERT_EQ(RequestsTo(kReplyDelete).size(), 1u);
  EXPECT_EQ(RequestsTo(kReplyDelete)[0].Field("comment2_key"), std::to_string(mine.comment2_key));
  EXPECT_EQ(ReplyPage()->Records().size(), 5u);
  EXPECT_EQ(ReplyPage()->Records().front().comment2_cnt, countAfterPost - 1);
  EXPECT_EQ(CommentBelow(talk::kMentionedComment).comment2_cnt, countAfterPost - 1);
}

TEST_F(NovelReplyTest, TheParentsLikeReachesTheListBelowOnlyWhenAccepted) {
  struct Case {
    const char* name;
    bool refused;
  };
  for (const Case& c : {Case{"accepted", false}, Case{"refused", true}}) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    if (c.refused) server().SetFault(kLike, Replying(ErrJson(140)));
    OpenReplies();
    const CommentStructure before = CommentBelow(talk::kMentionedComment);
    UI::UI_ContentsUnit_Comment* cell = CellOf(*ReplyPage(), talk::kMentionedComment);
    ASSERT_NE(cell, nullptr);
    ReplyPage()->OnClickLike(cell);
    WaitForQuietWire("the like");
    EXPECT_FALSE(CoverShown());
    // Status and count must move together when the like is accepted, and neither may move when it
    // is refused. A message sent before the answer would show up in the refused case.
    const CommentStructure after = CommentBelow(talk::kMentionedComment);
    EXPECT_EQ(after.status, c.refused ? before.status : 1);
    EXPECT_EQ(after.like_cnt, c.refused ? before.like_cnt : before.like_cnt + 1);
  }
}

TEST_F(NovelReplyTest, TheParentDeletedLeavesTheScreenAndTheCommentGoesBelow) {
  BootAs(Who::SampleUser);
  PushComments(kSmallChapter);
  Submit(*Page(), "답글이 달릴 내 댓글");
  // A new comment goes after the pins, hence index 1 and not 0 in this chapter. The nickname check
  // that follows makes sure the right row was taken.
  const int mine = Page()->Records()[1].comment_key;
  ASSERT_EQ(Page()->Records()[1].nick_nm, kSampleNickname);
  UI::UI_ContentsUnit_Comment* cell = CellOf(mine);
  ASSERT_NE(cell, nullptr);
  Page()->OnClickReply(cell);
  ASSERT_TRUE(WaitForState("StateNovelReply"));
  WaitForQuietWire("the replies");
  UI::UI_ContentsUnit_Comment* parent = CellOf(*ReplyPage(), mine);
  ASSERT_NE(parent, nullptr);
  ForgetRequests();
  ReplyPage()->ReqDelete(parent);
  // The comment was posted a moment ago and has no replies, yet on the reply screen its deletion
  // is asked with the replies warning.
  Confirm("Alert_Delete_Comment_With_Reply");
  ASSERT_EQ(RequestsTo(kDelete).size(), 1u);
  ASSERT_TRUE(WaitForState("StateNovelComment"));
  EXPECT_EQ(Page()->FindCommentRow(mine), -1);
  // The row went by the message that marks the parent as deleted. The comments page was hidden
  // then, so its cells are redrawn on the return without asking the list.
  EXPECT_TRUE(RequestsTo(kList).empty());
}

TEST_F(NovelReplyTest, Route22OpensOnTheOneCommentWithBookKeyZero) {
  BootAs(Who::SampleUser);
  ForgetRequests();
  // The keys are the chapter and then the comment, with no book among them, which is why bookKey
  // stays 0. No comments screen is opened first, so the parent row has to come without one.
  world().MoveState(EGameState::NovelReply, {kTalkChapter, talk::kMentionedComment});
  ASSERT_TRUE(WaitForState("StateNovelReply"));
  WaitForQuietWire("the replies");
  ASSERT_NE(ReplyPage(), nullptr);
  EXPECT_EQ(ReplyPage()->bookKey, 0);
  EXPECT_EQ(ReplyPage()->chapterKey, kTalkChapter);
  EXPECT_EQ(ReplyPage()->Records().size(), 5u);
}

TEST_F(NovelReplyTest, Route21OpensTheCommentsWithBookKeyZero) {
  BootAs(Who::SampleUser);
  // This route carries the chapter alone. The list must load as usual all the same, because the
  // request is made with the chapter key and the book key is only handed to the page.
  world().MoveState(EGameState::NovelComment, {kTalkChapter});
  ASSERT_TRUE(WaitForState("StateNovelComment"));
  WaitForQuietWire("the comments");
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Page()->bookKey, 0);
  EXPECT_EQ(Page()->Records().size(), 20u);
}

TEST_F(NovelReplyTest, ReportsCarryTheirTypeAndTargetTable) {
  struct Case {
    const char* name;
    bool onReplies;
    int commentKey;  // the row's comment
    int replyKey;    // 0: the comment's own row
    eReportType type;
    int target;
  };
  // On the reply screen the type stays Chapter_Reply even for the parent row, while the target is
  // then the comment's key, 7001. For a reply the target is the reply's own key, 8001, not that of
  // its parent.
  const Case cases[] = {
      {"another reader's comment", false, 7002, 0, eReportType::Chapter_Comment, 7002},
      {"the parent row of the replies", true, 7001, 0, eReportType::Chapter_Reply, 7001},
      {"a reply", true, 7001, 8001, eReportType::Chapter_Reply, 8001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    PushComments(kSmallChapter);
    ASSERT_NE(Page(), nullptr);
    // Held as the base page, so both boards go through the same steps from the row lookup to the
    // menu.
    UI::UI_Page_CommentBase* board = Page();
    if (c.onReplies) {
      Page()->OnClickReply(CellOf(c.commentKey));
      ASSERT_TRUE(WaitForState("StateNovelReply"));
      WaitForQuietWire("the replies");
      board = ReplyPage();
    }
    const int index = c.replyKey ? board->FindReplyRow(c.replyKey) : board->FindCommentRow(c.commentKey);
    ASSERT_GE(index, 0);
    board->scrollView->RecyclingScrollRect()->RefillCells(index);
    host().RunFrames(2);
    UI::UI_ContentsUnit_Comment* cell = board->ShownCellOfRow(index);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->IsMyself);
    board->OnClickUnitMenu(cell, nullptr);
    board->OnClickModalMenu(0);
    ASSERT_TRUE(WaitForState("StateReport"));
    auto* report = Current<GameState::StateReport>();
    // The parameter is read from the state if it still holds one, and otherwise from its cached
    // copy.
    const auto* param = dynamic_cast<const ReportStateParam*>(report->StateParam ? report->StateParam.get()
                                                                                 : report->CachedStateParam().get());
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->reportType, c.type);
    EXPECT_EQ(param->targetKey, c.target);
    EXPECT_EQ(param->strTarget, cell->NickName);
  }
}

TEST_F(NovelReplyTest, PullToRefreshReloadsTheRepliesAloneWithTheirParent) {
  BootAs(Who::SampleUser);
  OpenReplies();
  ForgetRequests();
  EXPECT_TRUE(ReplyPage()->OnRefresh());
  WaitForQuietWire("the reload");
  ASSERT_EQ(RequestsTo(kReplyList).size(), 1u);
  EXPECT_EQ(RequestsTo(kReplyList)[0].Field("page"), "1");
  EXPECT_TRUE(RequestsTo(kList).empty()) << "the comments beneath stay as they are";
  EXPECT_EQ(CurrentStateName(), "StateNovelReply");
  // Five again, so the reload of the replies has neither lost the parent row nor added it a second
  // time.
  EXPECT_EQ(ReplyPage()->Records().size(), 5u);
  EXPECT_EQ(ReplyPage()->Records().front().comment_key, talk::kMentionedComment);
}

TEST_F(NovelReplyTest, TwoEndsSendOneRequestAndARefusedPageOfRepliesIsAskedAgain) {
  BootAs(Who::SampleUser);
  // Builds reply rows that all belong to comment 7001 and differ in comment2_key: page 1 uses 8501
  // to 8520, page 2 uses 8601 to 8605.
  auto replies = [](int count, int firstKey) {
    std::string rows;
    for (int i = 0; i < count; ++i)
      rows += std::string(i ? "," : "") + R"({"comment_key":7001,"comment2_key":)" + std::to_string(firstKey + i) +
              R"(,"nick_nm":"구름고래","content":"답글","create_dt":"2026-12-01 10:00:00","fix_sort":99})";
    return R"({"result":{"err":0},"comment":{"data":[)" + rows + R"(]},"nick_nm":{"nick_nm":"새벽서점주인"}})";
  };
  int pageTwoAnswers = 0;
  ScriptList(
      [&](int page) {
        if (page == 1) return replies(20, 8501);
        return ++pageTwoAnswers == 1 ? ErrJson(3) : replies(5, 8601);
      },
      kReplyList);
  PushComments(kSmallChapter);
  ASSERT_NE(Page(), nullptr);
  Page()->OnClickReply(CellOf(7001));
  ASSERT_TRUE(WaitForState("StateNovelReply"));
  WaitForQuietWire("the replies");
  // The parent and 20 replies make 21. A full first page leaves paging open, and the 5 replies of
  // the repeated page 2 bring the total to 26.
  ASSERT_EQ(ReplyPage()->Records().size(), 21u);
  ForgetRequests();
  ReplyPage()->OnReachEndOfScroll();
  ReplyPage()->OnReachEndOfScroll();
  WaitForQuietWire("the refused page");
  ASSERT_EQ(RequestsTo(kReplyList).size(), 1u) << "one request for two ends";
  EXPECT_EQ(ReplyPage()->pager.CurPage(), 1);
  ForgetRequests();
  ReplyPage()->OnReachEndOfScroll();
  WaitForQuietWire("the page asked again");
  ASSERT_EQ(RequestsTo(kReplyList).size(), 1u);
  EXPECT_EQ(RequestsTo(kReplyList)[0].Field("page"), "2");
  EXPECT_EQ(ReplyPage()->Records().size(), 26u);
}

}  // namespace

/*
 * Drives the comments screen of a world page from outside: each test boots a user or guest,
 * scripts the server's answers, pushes the state and then acts on the page or its cells. Results
 * are read back from three sides, namely the recorded requests, the page's records and rows, and
 * what is visible. Rows and records differ: the list may begin with ad cells, so a row index
 * counts them while Records() holds comments alone. Requests are forgotten before the action under
 * test where they are counted, since opening the screen already sends some.
 */
#include "world/categories/state_world_category_comment.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_input_field.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/controls/zr_input_field.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/ui_contents_unit_banner_ads.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "kit/popups/ui_popup_shop_reward_ad.h"
#include "kit/shop/ui_contents_unit_watch_ad.h"
#include "kit/world/world_add_category_comment_message.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "world/categories/state_world_category_reply.h"
#include "world/categories/ui_page_world_category_comment.h"
#include "world/sheets/view/manage_world_category_detail_state_param.h"
#include "world/sheets/view/state_world_building_view.h"
#include "world/sheets/view/ui_popup_world_building_view.h"

namespace {

using backend::Fault;
using backend::RecordedRequest;
using backend::Reply;
using GameState::StateWorldCategoryComment;
using testhost::Replying;
using UI::UI_Page_WorldCategory_Comment;

// World 101's first page, which the backend seeds with comments, and its writer.
constexpr int kPage = 101101;
constexpr const char* kWriter = "달빛서점";
constexpr const char* kList = "/api/worldpagehome/comment/index";
// Guests read the list through this path instead of kList, so a test booted as a guest must script
// this one.
constexpr const char* kGuestList = "/api/worldpagehome/comment/indexnauth";
constexpr const char* kAdd = "/api/worldpagehome/comment/store";
constexpr const char* kLike = "/api/worldpagehome/comment/likeclick";
constexpr const char* kDelete = "/api/worldpagehome/comment/destroy";
constexpr const char* kMainList = "/api/item/mainlist";
constexpr const char* kSubList = "/api/item/sublist";
constexpr const char* kWatchCount = "/api/ads/watchcount";
constexpr const char* kFix = "/api/common/fixsort";

// One comment record; pins below 99.
std::string CommentJson(int key, const std::string& nick, int fixSort = 99, const std::string& content = "") {
  // Builds a comment by one writer with three likes, none of them the viewer's. A fix_sort of 99
  // means not pinned, smaller numbers are pin positions. With no content given, the text is made
  // from the key, so rows can be told apart.
  return R"({"wdetailcomment_key":)" + std::to_string(key) + R"(,"nick_nm":")" + nick +
         R"(","profile_url":"","lv":2,"content":")" + (content.empty() ? "댓글 " + std::to_string(key) : content) +
         R"(","create_dt":"2026-12-01 10:00:00","block_type":0,"user_block_type":0,"itembuy_key":"",)"
         R"("like_status":0,"like_cnt":3,"colour":"","start_dt":"","end_dt":"","fix_sort":)" +
         std::to_string(fixSort) +
         R"(,"comment2_cnt":1,"comment2_key":0,"mention_user_key":0,)"
         R"("mention_nick_nm":"","p_comment2_key":0})";
}

// A list answer of `count` comments keyed from firstKey; the first `pins` of them pinned 1, 2, ...
std::string ListJson(int count, int firstKey = 9001, int pins = 0, const std::string& nick = "구름고래") {
  // For example ListJson(5, 9001, 2) gives keys 9001 to 9005 with fix_sort 1, 2, 99, 99, 99. The
  // answer names nine pages whatever the count, so a test that sees paging end sees it end by the
  // number of rows. A count of zero gives an empty data array.
  std::string rows;
  for (int i = 0; i < count; ++i) rows += (i ? "," : "") + CommentJson(firstKey + i, nick, i < pins ? i + 1 : 99);
  return R"({"result":{"err":0,"msg":"success"},"comment":{"current_page":1,"last_page":9,"data":[)" + rows + "]}}";
}

// A refusal inside a readable answer: the request itself succeeds and the error stands in the
// result. This is a different path from a failed status or an unreadable body.
std::string ErrJson(int err) { return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":"refused"}})"; }

class StateWorldCategoryCommentTest : public testhost::FeatureFixture {
 protected:
  void BootAs(Who who) {
    Boot(who, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
  }

  // The reward banner as the contents configuration would switch it.
  void SetRewardAds(bool on) {
    // The current configuration is copied, changed and swapped in whole, so whoever still holds
    // the old object does not see it change underneath.
    auto config = std::make_shared<ContentsConfig>(*gm().GetContentsConfig());
    // The general ad switch is only ever raised here. Turning the reward banner off leaves it
    // alone, because the native ads may need it.
    if (on) config->config.isShowAds = true;
    config->config.isShowAdsGoogleReward = on;
    gm().SetContentsConfig(std::move(config));
  }

  // Pushes the comments of the page over the current screen and lets the change end, however it ends.
  void PushComments(const std::string& writer = kWriter, int page = kPage) {
    // From here on RequestsTo counts only what this opening sends, which lets tests expect exactly
    // one list request.
    ForgetRequests();
    auto param = std::make_shared<WorldCommentStateParam>();
    param->worldListDetailKey = page;
    param->writerName = writer;
    // The sender is passed as a weak reference, so the parameter does not keep the screen below
    // alive.
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    gm().PushStateAsync<StateWorldCategoryComment>(param);
    // One frame lets the change begin before the helper waits for its end. Neither the state
    // reached nor the wait's result is checked here, as some tests expect the opening to fail.
    host().RunFrames(1);
    Settle();
    WaitForQuietWire("the comments' first page");
  }

  // Routes the signed-in list through a handler of the test's, by page number.
  void ScriptList(std::function<std::string(int page)> answer, const char* path = kList) {
    // The handler stays with the server after this call, so whatever it captures by reference must
    // live as long as requests can still arrive. A request without a page number counts as page 1.
    server().AddRoute("POST", path, [answer = std::move(answer)](const RecordedRequest& r) {
      return Reply{200, answer(std::stoi(r.Field("page").value_or("1")))};
    });
  }

  UI_Page_WorldCategory_Comment* Page() {
    // Null when the comments are not the current screen, for instance after a refused opening;
    // tests assert on it before going on.
    auto* state = Current<StateWorldCategoryComment>();
    return state ? state->Page() : nullptr;
  }
  std::vector<int> Keys() {
    std::vector<int> keys;
    for (const auto& r : Page()->Records()) keys.push_back(r.wdetailcomment_key);
    return keys;
  }
  // The shown cell of the comment with that key; the list is scrolled to the top first.
  UI::UI_ContentsUnit_Comment* CellOf(int key) {
    // Cells are recycled, and only rows in view have one. Scrolling to the top and running frames
    // gives the first rows their cells; a comment far down the list would still have none. An
    // unknown key gives null.
    Page()->scrollView->RecyclingScrollRect()->RefillCells(0);
    host().RunFrames(2);
    const int index = Page()->FindCommentRow(key);
    return index < 0 ? nullptr : Page()->ShownCellOfRow(index);
  }
  bool CoverShown() {
    platform::GameObject* cover = host().Find("UICanvas/Loading");
    return cover && cover->activeSelf();
  }
  bool PopupShowing(const std::string& text) {
    // Compares the text as well as the visibility, since the same popup serves many messages and
    // may be loaded but hidden.
    auto* a = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return a && a->gameObject().activeSelf() && a->txtContents && a->txtContents->text == text;
  }
  ZRInputField* Input() { return Page()->inputPost->InputField(); }
  // Types into the input bar and taps its submit button.
  void Submit(const std::string& text) {
    Input()->SetText(text, true);
    Page()->inputPost->btnSubmit.at(0)->onClick().OnNext();
    // This waits for silence and not for a particular request, so it also returns when the submit
    // was turned down and nothing was sent.
    WaitForQuietWire("the add request");
  }
};

// The two ways paging ends differ. A first page shorter than the 20 asked for closes it at once,
// so 19 rows lead to no further request. On later pages only an empty answer closes it: five more
// rows keep it open.
TEST_F(StateWorldCategoryCommentTest, FirstPagesAndPagingTable) {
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
      {"a full first page, then five more rows keep paging open", Who::SampleUser, 20, 5, kList, false, false},
      {"19 rows close paging at once: the end of the list asks for nothing", Who::SampleUser, 19, -1, kList, true,
       true},
      {"a guest reads through the guest path", Who::Guest, 20, 0, kGuestList, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(c.who);
    // The second page's keys start at 9501, clear of the first page's 9001 to 9020, so no row
    // looks like a repeat.
    ScriptList([&c](int page) { return page == 1 ? ListJson(c.firstRows) : ListJson(c.secondRows, 9501); }, c.path);
    PushComments();
    ASSERT_TRUE(WaitForState("StateWorldCategoryComment"));
    auto first = RequestsTo(c.path);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Field("world_list_detail_key"), std::to_string(kPage));
    EXPECT_EQ(first[0].Field("page"), "1");
    EXPECT_EQ(first[0].Field("paginate"), "20");
    EXPECT_EQ(first[0].Field("comment_key"), "0");
    EXPECT_EQ(Page()->Records().size(), static_cast<size_t>(c.firstRows));
    EXPECT_EQ(Page()->pager.IsEndOfData(), c.endAfterFirst);
    // The writer's name comes from the opening parameter, not from the answer, and is copied onto
    // the records.
    EXPECT_EQ(Page()->Records().front().ownerName, kWriter);

    ForgetRequests();
    Page()->OnReachEndOfScroll();
    WaitForQuietWire("the next page");
    auto next = RequestsTo(c.path);
    if (c.secondRows < 0) {
      EXPECT_TRUE(next.empty());
    } else {
      ASSERT_EQ(next.size(), 1u);
      EXPECT_EQ(next[0].Field("page"), "2");
      EXPECT_EQ(next[0].Field("paginate"), "20");
      EXPECT_EQ(Page()->pager.CurPage(), 2);
    }
    EXPECT_EQ(Page()->pager.IsEndOfData(), c.endAfterSecond);
    // The -1 of a page not asked for counts as zero rows: 19 + 0 = 19, against 20 + 5 = 25 for the
    // second case.
    EXPECT_EQ(Page()->Records().size(), static_cast<size_t>(c.firstRows + std::max(0, c.secondRows)));
  }
}

// Reaching the end twice before the answer must not ask twice. A refused page must leave the page
// number at 1 and paging open, or its rows would be skipped for good; the next end then asks for
// page 2 again and the list grows to 20 + 5 = 25.
TEST_F(StateWorldCategoryCommentTest, TwoEndsSendOneRequestAndARefusedPageIsAskedAgain) {
  BootAs(Who::SampleUser);
  int pageTwoAnswers = 0;
  ScriptList([&pageTwoAnswers](int page) {
    if (page == 1) return ListJson(20);
    // The counter rises before the comparison, so the first request for page 2 is refused and
    // later ones are served.
    return ++pageTwoAnswers == 1 ? ErrJson(3) : ListJson(5, 9501);
  });
  PushComments();
  ASSERT_TRUE(WaitForState("StateWorldCategoryComment"));
  ForgetRequests();
  Page()->OnReachEndOfScroll();
  Page()->OnReachEndOfScroll();
  WaitForQuietWire("the refused page");
  auto asked = RequestsTo(kList);
  ASSERT_EQ(asked.size(), 1u) << "one request for two ends";
  EXPECT_EQ(asked[0].Field("page"), "2");
  EXPECT_EQ(Page()->pager.CurPage(), 1) << "the refused page is not counted";
  EXPECT_FALSE(Page()->pager.IsEndOfData());

  ForgetRequests();
  Page()->OnReachEndOfScroll();
  WaitForQuietWire("the page asked again");
  asked = RequestsTo(kList);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Field("page"), "2") << "the refused page is asked again";
  EXPECT_EQ(Page()->Records().size(), 25u);
}

// Three failures end in the same place: the main screen is still current, no change is in
// progress, the failed state has left the stack and the loading cover is gone. Only the refusal
// inside a readable answer is tied here to the common error popup.
TEST_F(StateWorldCategoryCommentTest, AFirstPageThatFailsEndsTheOpeningAndTheUserStays) {
  struct Case {
    const char* name;
    Fault fault;
    bool commonError;
  };
  Fault serverError;
  serverError.kind = Fault::Status;
  serverError.status = 500;
  serverError.body = R"({"result":{"err":500,"msg":"서버 오류"}})";
  Fault garbage;
  garbage.kind = Fault::Garbage;
  const Case cases[] = {
      {"a refused first page shows the common error", Replying(ErrJson(5)), true},
      {"a server failure", serverError, false},
      {"an unreadable answer", garbage, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    server().SetFault(kList, c.fault);
    PushComments();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CurrentStateName(), "StateMain");
    EXPECT_FALSE(gm().IsChanging());
    EXPECT_EQ(gm().StateStackCount(EGameState::WorldCategoryComment), 0);
    if (c.commonError) {
      EXPECT_TRUE(PopupShowing(TxtMgr::Get("Popup_Desc_Server_Err", 5)));
    }
    EXPECT_FALSE(CoverShown());
  }
}

// A new comment goes below the ad cells and the pinned comments, above the other ones. Its row is
// therefore precede + pins: 2 + 2 = 4 with both ads and two pins, 0 + 1 = 1 without ads and with
// one pin, and 2 on an empty page with ads.
TEST_F(StateWorldCategoryCommentTest, ANewCommentLandsBelowTheAdCellsAndThePinsTable) {
  struct Case {
    const char* name;
    bool nativeAds;
    bool rewardAds;
    int rows;
    int pins;
    int precede;
    int newRow;  // index among all rows, precede rows included
  };
  const Case cases[] = {
      {"two pins and both ad cells", true, true, 20, 2, 2, 4},
      {"no ads, one pin", false, false, 5, 1, 0, 1},
      {"the first comment on an empty page", true, true, 0, 0, 2, 2},
      {"the first comment on an empty page without ads", false, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    SetNativeAds(c.nativeAds);
    SetRewardAds(c.rewardAds);
    ScriptList([&c](int) { return ListJson(c.rows, 9001, c.pins); });
    // The answer brings only the new key and the highlight's colour and dates. Text, nickname and
    // writer must therefore be filled in by the page itself, which the checks on the record prove.
    server().SetFault(kAdd, Replying(R"({"result":{"err":0},"comment_key":7777,"comment_key2":0,)"
                                     R"("colour":"ffd2e1","start_dt":"2026-12-01 00:00:00","end_dt":"bad date"})"));
    PushComments();
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->PRECEDE_CELL_COUNT(), c.rows == 0 ? (c.nativeAds ? 2 : 0) : c.precede);
    EXPECT_EQ(Page()->objEmpty->activeSelf(), c.rows == 0);

    const std::string text = "새 댓글 <b>굵게</b>";
    Submit(text);
    auto add = RequestsTo(kAdd);
    ASSERT_EQ(add.size(), 1u);
    EXPECT_EQ(add[0].Field("world_list_detail_key"), std::to_string(kPage));
    // The markup in the text must reach both the server and the record as typed.
    EXPECT_EQ(add[0].Field("content"), text);

    const int index = Page()->FindCommentRow(7777);
    EXPECT_EQ(index, c.newRow);
    ASSERT_GE(index, 0);
    const auto& record =
        *Page()->scrollView->Datas()[static_cast<size_t>(index)]->Data<WorldCategoryCommentStructure>();
    EXPECT_EQ(record.content, text);
    EXPECT_EQ(record.nick_nm, kSampleNickname);
    // A new comment is not pinned, whatever pins stand above it.
    EXPECT_EQ(record.fix_sort, 99);
    EXPECT_EQ(record.colour, "ffd2e1");
    EXPECT_EQ(record.ownerName, kWriter);
    // An end the date reader cannot read means no highlight.
    EXPECT_EQ(record.endTime.year, platform::text::LocalDateTime{}.year);
    EXPECT_EQ(Page()->Records().size(), static_cast<size_t>(c.rows + 1));
    EXPECT_FALSE(Page()->objEmpty->activeSelf());
    EXPECT_EQ(Page()->scrollView->RecyclingScrollRect()->padding.bottom, UI_Page_WorldCategory_Comment::kBottomOffset);

    // The list moves row PRECEDE_CELL_COUNT to its top: where an instant move to that row puts it.
    if (c.rows >= 20) {
      AdvanceSeconds(1);
      platform::LoopScrollRect* list = Page()->scrollView->RecyclingScrollRect();
      // The scroll's resting position is kept, the list is moved to row 0 to show that this is a
      // different place, and an instant move to the first row after the ad cells must land on the
      // kept value. The case with five rows has no ad cells, so these two rows would be the same
      // there.
      const float moved = list->contentPosition();
      list->ScrollToCell(0, 0);
      EXPECT_NE(list->contentPosition(), moved);
      list->ScrollToCell(Page()->PRECEDE_CELL_COUNT(), 0);
      EXPECT_FLOAT_EQ(list->contentPosition(), moved);
    }
  }
}

// The typed text must not be lost when the server refuses it: it returns to the input for another
// try. No record is added, and no row with the key 0 of an unsaved comment is left behind.
TEST_F(StateWorldCategoryCommentTest, ARefusedCommentShowsTheCommonErrorAndTheTextComesBack) {
  BootAs(Who::SampleUser);
  ScriptList([](int) { return ListJson(3); });
  server().SetFault(kAdd, Replying(ErrJson(7)));
  PushComments();
  ASSERT_NE(Page(), nullptr);
  const std::string text = "거절될 댓글";
  Submit(text);
  EXPECT_EQ(RequestsTo(kAdd).size(), 1u);
  EXPECT_TRUE(PopupShowing(TxtMgr::Get("Popup_Desc_Server_Err", 7)));
  EXPECT_EQ(Input()->Text(), text);
  EXPECT_EQ(Page()->Records().size(), 3u);
  EXPECT_EQ(Page()->FindCommentRow(0), -1);
}

TEST_F(StateWorldCategoryCommentTest, ACommentLosesControlCharactersAndKeepsItsDirectionMarks) {
  using namespace std::string_literals;
  BootAs(Who::SampleUser);
  ScriptList([](int) { return ListJson(3); });
  server().SetFault(kAdd, Replying(R"({"result":{"err":0},"comment_key":7777,"comment_key2":0})"));
  PushComments();
  ASSERT_NE(Page(), nullptr);
  const std::string rlo = "\xE2\x80\xAE";
  // The s suffix matters: the literal contains a NUL, and as a plain C string it would end there.
  // NUL and the bell character are dropped, while the line break, the tab and the right-to-left
  // mark stay.
  Submit("첫 줄\0\x07\n"s + rlo + "둘째\t줄");
  const std::string sent = "첫 줄\n" + rlo + "둘째\t줄";
  auto add = RequestsTo(kAdd);
  ASSERT_EQ(add.size(), 1u);
  EXPECT_EQ(add[0].Field("content"), sent);
  const int index = Page()->FindCommentRow(7777);
  // The stored row has to hold the same filtered text as the request, or the comment would look
  // different after the next reading.
  ASSERT_GE(index, 0);
  EXPECT_EQ(Page()->scrollView->Datas()[static_cast<size_t>(index)]->Data<WorldCategoryCommentStructure>()->content,
            sent);
}

TEST_F(StateWorldCategoryCommentTest, BlankTextSendsNothing) {
  BootAs(Who::SampleUser);
  ScriptList([](int) { return ListJson(3); });
  PushComments();
  ASSERT_NE(Page(), nullptr);
  // The last text is the ideographic space U+3000 in UTF-8, which counts as blank like the ASCII
  // spaces, line break and tab.
  for (const char* text : {"", "   ", "\n\t", "\xE3\x80\x80"}) {
    SCOPED_TRACE(text);
    ForgetRequests();
    Submit(text);
    EXPECT_TRUE(RequestsTo(kAdd).empty());
    EXPECT_EQ(Page()->Records().size(), 3u);
  }
}

// Both taps come without a frame between them, so the second one arrives while the first is still
// under way. One request and 3 + 1 = 4 records show that it was dropped.
TEST_F(StateWorldCategoryCommentTest, ADoubleTapOnSubmitPostsOnce) {
  BootAs(Who::SampleUser);
  ScriptList([](int) { return ListJson(3); });
  PushComments();
  ASSERT_NE(Page(), nullptr);
  Input()->SetText("한 번만 올라갈 댓글", true);
  Page()->inputPost->btnSubmit.at(0)->onClick().OnNext();
  Page()->inputPost->btnSubmit.at(0)->onClick().OnNext();
  WaitForQuietWire("the add request");
  EXPECT_EQ(RequestsTo(kAdd).size(), 1u);
  EXPECT_EQ(Page()->Records().size(), 4u);
}

// With the last comment gone the ad cells must go too: no rows remain, both banners are hidden and
// the empty notice takes their place. The case without ads must end in the same picture.
TEST_F(StateWorldCategoryCommentTest, DeletingTheOnlyCommentShowsTheEmptyNotice) {
  struct Case {
    const char* name;
    bool ads;
  };
  for (const Case& c : {Case{"with both ad cells", true}, Case{"without ads", false}}) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    SetNativeAds(c.ads);
    SetRewardAds(c.ads);
    ScriptList([](int) {
      return "{\"result\":{\"err\":0},\"comment\":{\"data\":[" + CommentJson(9001, kSampleNickname) + "]}}";
    });
    server().SetFault(kDelete, Replying(R"({"result":{"err":0}})"));
    PushComments();
    ASSERT_NE(Page(), nullptr);
    UI::UI_ContentsUnit_Comment* cell = CellOf(9001);
    ASSERT_NE(cell, nullptr);
    // The scripted comment carries the signed-in user's nickname, which makes the cell count as
    // the user's own.
    EXPECT_TRUE(cell->IsMyself);
    Page()->ReqDelete(cell);
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtContents->text, TxtMgr::Get("Alert_Delete_Comment_With_Reply"));
    // Nothing is to be deleted before this answer; the popup warns that the replies go with the
    // comment.
    popup->onResult(UI::ePopupResult::Yes);
    WaitForQuietWire("the delete request");
    auto sent = RequestsTo(kDelete);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("wdetailcomment_key"), "9001");
    EXPECT_TRUE(Page()->Records().empty());
    EXPECT_TRUE(Page()->scrollView->Datas().empty());
    EXPECT_TRUE(Page()->objEmpty->activeSelf());
    EXPECT_FALSE(Page()->adBanner->gameObject().activeSelf());
    EXPECT_FALSE(Page()->objNativeAdBanner->activeSelf());
  }
}

// Actions that need an account lead a guest to the sign-in screen, with neither a like nor an item
// list request sent first and no loading cover left up.
TEST_F(StateWorldCategoryCommentTest, AGuestIsSentToSignInTable) {
  struct Case {
    const char* name;
    std::function<void(UI_Page_WorldCategory_Comment&, UI::UI_ContentsUnit_Comment&)> act;
  };
  const Case cases[] = {
      {"like", [](UI_Page_WorldCategory_Comment& p, UI::UI_ContentsUnit_Comment& u) { p.OnClickLike(&u); }},
      {"report", [](UI_Page_WorldCategory_Comment& p, UI::UI_ContentsUnit_Comment& u) { p.ReqReport(&u, u.NickName); }},
      {"the input guide",
       [](UI_Page_WorldCategory_Comment& p, UI::UI_ContentsUnit_Comment&) { p.OnClickSubimtGuide(); }},
      {"the reward banner", [](UI_Page_WorldCategory_Comment& p, UI::UI_ContentsUnit_Comment&) { p.OnClickShowAd(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::Guest);
    // The reward banner is switched on so that its own case starts from a page that offers it.
    SetRewardAds(true);
    ScriptList([](int) { return ListJson(3); }, kGuestList);
    PushComments();
    ASSERT_NE(Page(), nullptr);
    // The input bar's guide takes the tap instead of the input.
    EXPECT_TRUE(Page()->inputPost->btnGuide->gameObject().activeSelf());
    EXPECT_FALSE(Page()->inputPost->btnSubmit.at(0)->interactable);
    UI::UI_ContentsUnit_Comment* cell = CellOf(9001);
    ASSERT_NE(cell, nullptr);
    ForgetRequests();
    c.act(*Page(), *cell);
    ASSERT_TRUE(WaitForState("StateLogin"));
    EXPECT_TRUE(RequestsTo(kLike).empty());
    EXPECT_TRUE(RequestsTo(kMainList).empty());
    EXPECT_FALSE(CoverShown());
  }
}

// The offer asks three things in turn: the item list, the options of the reward item, and how
// often the ad was watched. Each refusal stops the chain, so the paths column grows by one from
// case to case. The reward item is the first of type 5, here 32 although 33 has that type too.
TEST_F(StateWorldCategoryCommentTest, TheRewardAdOfferTable) {
  const std::string item5 = R"({"result":{"err":0},"itemList":[{"item_key":31,"item_nm":"형광펜","item_type":3},)"
                            R"({"item_key":32,"item_nm":"무지개 댓글","item_type":5},)"
                            R"({"item_key":33,"item_nm":"다른 보상","item_type":5}]})";
  const std::string noItem5 = R"({"result":{"err":0},"itemList":[{"item_key":31,"item_nm":"형광펜","item_type":3}]})";
  const std::string options = R"({"result":{"err":0},"itemList":[{"item_key":321,"item_nm":"분홍"},)"
                              R"({"item_key":322,"item_nm":"하늘"}]})";
  struct Case {
    const char* name;
    std::string mainList;
    std::string subList;
    std::string watchCount;
    std::vector<std::string> paths;
    const char* outcome;  // "none", "received", "popup"
  };
  const Case cases[] = {
      {"a refused item list ends the offer", ErrJson(3), options, "", {kMainList}, "none"},
      {"no ad-reward item ends the offer", noItem5, options, "", {kMainList}, "none"},
      {"refused options end the offer", item5, ErrJson(4), "", {kMainList, kSubList}, "none"},
      {"a refused watch count ends the offer", item5, options, ErrJson(6), {kMainList, kSubList, kWatchCount}, "none"},
      {"an item already received is told",
       item5,
       options,
       R"({"result":{"err":0},"status":1,"view_cnt":5,"ad_count":5})",
       {kMainList, kSubList, kWatchCount},
       "received"},
      {"otherwise the reward-ad popup covers the page",
       item5,
       options,
       R"({"result":{"err":0},"status":0,"view_cnt":2,"ad_count":5})",
       {kMainList, kSubList, kWatchCount},
       "popup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    SetRewardAds(true);
    ScriptList([](int) { return ListJson(3); });
    server().SetFault(kMainList, Replying(c.mainList));
    server().SetFault(kSubList, Replying(c.subList));
    // An empty column marks a case that ends before the watch count is asked for, so nothing is
    // scripted for it.
    if (!c.watchCount.empty()) server().SetFault(kWatchCount, Replying(c.watchCount));
    PushComments();
    ASSERT_NE(Page(), nullptr);
    ASSERT_TRUE(Page()->adBanner->gameObject().activeSelf());
    Page()->adBanner->btn->onClick().OnNext();
    WaitForQuietWire("the offer's requests");
    host().RunFrames(2);
    std::vector<std::string> paths;
    // Keeps only the offer's three paths, in the order sent, as the page's own requests would
    // disturb the comparison.
    for (const std::string& p : PathsInOrder())
      if (p == kMainList || p == kSubList || p == kWatchCount) paths.push_back(p);
    EXPECT_EQ(paths, c.paths);
    EXPECT_FALSE(CoverShown());
    // The guards keep the index within bounds: a request is read only in cases where it was sent.
    if (paths.size() >= 1) {
      EXPECT_EQ(RequestsTo(kMainList)[0].Field("item_category_key"), "1");
    }
    if (paths.size() >= 2) {
      EXPECT_EQ(RequestsTo(kSubList)[0].Field("item_key"), "32");
    }
    if (paths.size() >= 3) {
      EXPECT_EQ(RequestsTo(kWatchCount)[0].Field("item_key"), "32");
      EXPECT_EQ(RequestsTo(kWatchCount)[0].Field("world_key"), "0");
    }
    auto* reward = gm().GetUILoaded<UI::UI_Popup_Shop_RewardAd>();
    const bool popupShown = reward && reward->gameObject().activeSelf();
    EXPECT_EQ(popupShown, std::string(c.outcome) == "popup");
    auto* received = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    EXPECT_EQ(received && received->gameObject().activeSelf() &&
                  received->txtContents->text == TxtMgr::Get("Title_AdReward_Recved"),
              std::string(c.outcome) == "received");
    // The popup takes the page's place instead of lying over it, so exactly one of the two is
    // active.
    EXPECT_EQ(Page()->gameObject().activeSelf(), !popupShown);
    if (!popupShown) continue;
    EXPECT_EQ(reward->topBar->txtLeftTitle->text, "무지개 댓글");
    // Made from the scripted view_cnt of 2 and ad_count of 5.
    EXPECT_EQ(reward->adInfo->textCount->text, "2/5");
    const std::vector<SubItemStructure> offered = reward->Offered();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].item_nm, "분홍");
    EXPECT_EQ(offered[1].item_nm, "하늘");
    EXPECT_EQ(reward->ItemKey(), 32);
    reward->topBar->btnClose->onClick().OnNext();
    host().RunFrames(2);
    EXPECT_TRUE(Page()->gameObject().activeSelf());
    // Closing unloads the popup entirely, so the lookup gives null and not just a hidden object,
    // and the page is back.
    EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Shop_RewardAd>(), nullptr);
  }
}

// No list is scripted here, so the test backend's own seeded comments and storage answer. Each
// step is confirmed by leaving the screen and opening it again: the new comment must come back in
// the row where the page had placed it, and a deleted one must stay away.
TEST_F(StateWorldCategoryCommentTest, ASecondReadShowsWhatWasPostedAndDeleted) {
  BootAs(Who::SampleUser);
  PushComments();
  ASSERT_NE(Page(), nullptr);
  ASSERT_FALSE(Page()->Records().empty());
  const std::string text = "두 번째 읽기에도 남는 댓글";
  Submit(text);
  // The server chooses the key, so the new comment is found by its text; 0 remains as the sign
  // that it was not found.
  int added = 0;
  for (const auto& r : Page()->Records())
    if (r.content == text) added = r.wdetailcomment_key;
  ASSERT_NE(added, 0);
  const int row = Page()->FindCommentRow(added);

  // Read again: the newest comment comes first after the pins, where it was placed.
  Current<StateWorldCategoryComment>()->OnClickBack();
  ASSERT_TRUE(WaitForState("StateMain"));
  Settle();
  PushComments();
  ASSERT_NE(Page(), nullptr);
  ASSERT_EQ(Page()->FindCommentRow(added), row);
  const auto& record = *Page()->scrollView->Datas()[static_cast<size_t>(row)]->Data<WorldCategoryCommentStructure>();
  EXPECT_EQ(record.content, text);
  EXPECT_EQ(record.nick_nm, kSampleNickname);

  UI::UI_ContentsUnit_Comment* cell = CellOf(added);
  ASSERT_NE(cell, nullptr);
  Page()->ReqDelete(cell);
  gm().GetUILoaded<UI::UI_Popup_Common_AB>()->onResult(UI::ePopupResult::Yes);
  WaitForQuietWire("the delete request");
  EXPECT_EQ(Page()->FindCommentRow(added), -1);
  Current<StateWorldCategoryComment>()->OnClickBack();
  ASSERT_TRUE(WaitForState("StateMain"));
  Settle();
  PushComments();
  EXPECT_EQ(Page()->FindCommentRow(added), -1);
}

// The counts shown come with the server's answer. On a refusal the record keeps its 0 and 3, and
// in both cases the cover that blocked the screen meanwhile has to go.
TEST_F(StateWorldCategoryCommentTest, ALikeShowsTheAnswerAndTheCoverGoesOnEveryAnswer) {
  struct Case {
    const char* name;
    std::string answer;
    int likeStatus;
    int likeCount;
  };
  const Case cases[] = {
      {"liked", R"({"result":{"err":0},"status":1,"like_cnt":4})", 1, 4},
      {"a refused like changes nothing", ErrJson(9), 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    ScriptList([](int) { return ListJson(3); });
    server().SetFault(kLike, Replying(c.answer));
    PushComments();
    UI::UI_ContentsUnit_Comment* cell = CellOf(9002);
    ASSERT_NE(cell, nullptr);
    Page()->OnClickLike(cell);
    // A second tap before the answer sends nothing more.
    Page()->OnClickLike(cell);
    EXPECT_TRUE(CoverShown());
    WaitForQuietWire("the like request");
    ASSERT_EQ(RequestsTo(kLike).size(), 1u);
    EXPECT_EQ(RequestsTo(kLike)[0].Field("wdetailcomment_key"), "9002");
    EXPECT_FALSE(CoverShown());
    // Keys start at 9001, so index 1 is the comment 9002 that was tapped.
    const auto record = Page()->Records()[1];
    EXPECT_EQ(record.like_status, c.likeStatus);
    EXPECT_EQ(record.like_cnt, c.likeCount);
  }
}

// At most three comments are pinned. A new pin takes position 1 and pushes the others down, so
// with 9001 and 9002 pinned, pinning 9004 sends 9004, 9001, 9002 as 1, 2, 3. Unpinning sends the
// one comment with 99. The list is read again only after the server agreed.
TEST_F(StateWorldCategoryCommentTest, TheWritersPinsTable) {
  struct Case {
    const char* name;
    int pins;
    int selected;
    std::string fixAnswer;
    std::optional<std::string> sent;  // fixudpate; none: nothing is sent
    bool reloaded;
  };
  const Case cases[] = {
      {"a third pin comes first and the others move down", 2, 9004, R"({"result":{"err":0}})",
       R"([{"key":9004,"sort":1},{"key":9001,"sort":2},{"key":9002,"sort":3}])", true},
      {"a fourth pin is refused with the guide and nothing is sent", 3, 9004, R"({"result":{"err":0}})", std::nullopt,
       false},
      {"unpinning sends the one comment at 99", 2, 9002, R"({"result":{"err":0}})", R"([{"key":9002,"sort":99}])",
       true},
      {"the server's refusal changes nothing", 1, 9003, ErrJson(56), R"([{"key":9003,"sort":1},{"key":9001,"sort":2}])",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    ScriptList([&c](int) { return ListJson(5, 9001, c.pins); });
    server().SetFault(kFix, Replying(c.fixAnswer));
    // The page's writer is given the signed-in user's own nickname, which makes the viewer the
    // owner; the pin tests act in that role.
    PushComments(kSampleNickname);
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(Page()->isOwner);
    UI::UI_ContentsUnit_Comment* cell = CellOf(c.selected);
    ASSERT_NE(cell, nullptr);
    ForgetRequests();
    Page()->OnClickUnitMenu(cell, nullptr);
    // The first entry of the cell's menu pins or unpins, depending on whether the chosen comment
    // is pinned already.
    Page()->OnClickModalMenu(0);
    WaitForQuietWire("the pin request");
    auto sent = RequestsTo(kFix);
    if (!c.sent) {
      EXPECT_TRUE(sent.empty());
      auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
      ASSERT_NE(popup, nullptr);
      EXPECT_TRUE(popup->gameObject().activeSelf());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].Field("key_type"), "2");
      EXPECT_EQ(sent[0].Field("fixudpate"), *c.sent);
    }
    // The opening's own list request was forgotten above, so one request here is the reload after
    // a change, and none means the shown list was left as it was.
    EXPECT_EQ(RequestsTo(kList).size(), c.reloaded ? 1u : 0u);
  }
}

TEST_F(StateWorldCategoryCommentTest, PullToRefreshReloadsTheFirstPage) {
  BootAs(Who::SampleUser);
  int answers = 0;
  // The second answer has fewer rows under other keys. That way the final check tells a replaced
  // list from one that had the new rows added to it.
  ScriptList([&answers](int) { return ++answers == 1 ? ListJson(3) : ListJson(2, 9101); });
  PushComments();
  ASSERT_NE(Page(), nullptr);
  ForgetRequests();
  EXPECT_TRUE(Page()->OnRefresh());
  WaitForQuietWire("the reload");
  auto sent = RequestsTo(kList);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("page"), "1");
  EXPECT_EQ(Keys(), (std::vector<int>{9101, 9102}));
  EXPECT_EQ(CurrentStateName(), "StateWorldCategoryComment");
  // The pull indicator has to be released once the answer is in.
  EXPECT_FALSE(Page()->topChecker->IsLoading());
}

// The comments are opened as a guest and stay open through the sign-in. The login message alone
// must switch the input bar from its guide to a usable submit button, without the screen being
// opened again.
TEST_F(StateWorldCategoryCommentTest, ASignInEnablesTheInput) {
  BootAs(Who::Guest);
  ScriptList([](int) { return ListJson(3); }, kGuestList);
  PushComments();
  ASSERT_NE(Page(), nullptr);
  EXPECT_TRUE(Page()->inputPost->btnGuide->gameObject().activeSelf());
  backend::Account account;
  account.nickname = kSampleNickname;
  server().SeedAccount(account);
  std::optional<int> result;
  world().Login(kSampleNickname, [&result](int r) { result = r; });
  // The callback writes to a local, so the test waits here until it has run before going further.
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the sign-in"));
  gm().SendMessage(LoginMessage(), true);
  EXPECT_FALSE(Page()->inputPost->btnGuide->gameObject().activeSelf());
  EXPECT_TRUE(Page()->inputPost->btnSubmit.at(0)->interactable);
}

// The viewer stays below the comments while they are open and must follow a comment added there:
// its count goes from 2 to 3 at once, and the label shows 3 after the return.
TEST_F(StateWorldCategoryCommentTest, TheViewersCommentButtonOpensTheCommentsAndFollowsTheirCount) {
  BootAs(Who::SampleUser);
  auto param = std::make_shared<ManageWorldCategoryDetailStateParam>();
  param->data.world_list_detail_key = kPage;
  param->data.nick_nm = kWriter;
  param->data.comment_cnt = 2;
  param->worldListDetailKey = kPage;
  gm().PushStateAsync<GameState::StateWorldBuildingView>(param);
  ASSERT_TRUE(WaitForState("StateWorldBuildingView"));
  Settle();
  auto* viewer = gm().GetUILoaded<UI::UI_Popup_WorldBuilding_View>();
  ASSERT_NE(viewer, nullptr);
  ASSERT_NE(viewer->commentButton, nullptr);
  EXPECT_EQ(viewer->commentButton->textCommentCount->text, "2");

  ForgetRequests();
  viewer->commentButton->btnComment->onClick().OnNext();
  ASSERT_TRUE(WaitForState("StateWorldCategoryComment"));
  Settle();
  WaitForQuietWire("the comments' first page");
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(RequestsTo(kList).at(0).Field("world_list_detail_key"), std::to_string(kPage));
  // The writer's name has to pass from the viewer's data through to the comments page, as the page
  // takes it from its opening parameter.
  EXPECT_EQ(Page()->ownerName, kWriter);
  Submit("뷰어에서 연 댓글");
  EXPECT_EQ(viewer->commentButton->CommentCount(), 3);

  Current<StateWorldCategoryComment>()->OnClickBack();
  ASSERT_TRUE(WaitForState("StateWorldBuildingView"));
  Settle();
  EXPECT_EQ(viewer->commentButton->textCommentCount->text, "3");
  // Another page's count is not this one's.
  gm().SendMessage(WorldAddCategoryCommentMessage(kPage + 1, 5), true);
  EXPECT_EQ(viewer->commentButton->CommentCount(), 3);
}

// Both screens get a parameter of another type. They must still open and show their page, but ask
// the server for nothing, since there is no key to ask with.
TEST_F(StateWorldCategoryCommentTest, OpenedWithoutTheirParameterBothScreensShowAndAskNothing) {
  BootAs(Who::SampleUser);
  struct Case {
    const char* name;
    std::function<void()> push;
  };
  const Case cases[] = {
      {"StateWorldCategoryComment",
       [this] { gm().PushStateAsync<StateWorldCategoryComment>(std::make_shared<LoadStateParam>()); }},
      {"StateWorldCategoryReply",
       [this] { gm().PushStateAsync<GameState::StateWorldCategoryReply>(std::make_shared<LoadStateParam>()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    c.push();
    // The case's name doubles as the state name to wait for, so the two must stay the same.
    ASSERT_TRUE(WaitForState(c.name));
    EXPECT_TRUE(Settle());
    EXPECT_TRUE(gm().CurrentState()->uiOwn()->gameObject().activeSelf());
    EXPECT_TRUE(RequestsTo(kList).empty());
    EXPECT_TRUE(RequestsTo("/api/worlddetail/comment2/list").empty());
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    Settle();
  }
}

}  // namespace

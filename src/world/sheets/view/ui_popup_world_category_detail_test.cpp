/*
 * Runs the category detail popup in a booted feature fixture and checks what a reader sees and
 * what a tap sets off. Param builds a page, ShowUI opens the popup, and SetData fills it with the
 * review flags; the tests then read the widgets or call the click handlers directly. The like test
 * also goes through the fixture's server, where waiting for the wire to fall quiet separates an
 * answered request from one still pending. The date test needs no popup and calls the static
 * formatter alone.
 */
#include "world/sheets/view/ui_popup_world_category_detail.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_modal_menu.h"
#include "app/controls/ui_contents_unit_modal_menu.h"
#include "content/texts/txt_mgr.h"
#include "kit/reading/ui_contents_novel_page2_1.h"
#include "platform/log/debug.h"
#include "testing/feature_fixture.h"
#include "world/sheets/view/ui_contents_world_category_detail.h"

namespace {

using UI::UI_Contents_World_Category_Detail;
using UI::UI_Popup_World_Category_Detail;

// World 101's first page, which another writer wrote.
constexpr int kPage = 101101;
// Shared by the wait and the injected fault, so both speak of the request that OnClickLike sends.
constexpr const char* kLike = "/api/worldpagehome/likeclick";

TEST(WorldCategoryDetailDateTest, OnlyAFourDigitYearWithThreePartsShowsADate) {
  // The year must have four characters and the day at least two, while the month is shown as
  // written: "2024-3-15" gives "24.3.15", but "2024-03-5" gives nothing. A fourth part, as in
  // "2024-03-15-09", is ignored.
  const struct {
    const char* create_dt;
    const char* shown;
  } cases[] = {
      {"2024-03-15 10:20:00", "24.03.15"},
      {"2024-03-15", "24.03.15"},
      {"2024-3-15", "24.3.15"},
      {"2024-03-15-09", "24.03.15"},
      {"24-3-15", ""},
      {"2024-03", ""},
      {"2024-03-5", ""},
      {"20245-03-15", ""},
      {"", ""},
      {"--", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UI_Contents_World_Category_Detail::FormatDate(c.create_dt), c.shown) << c.create_dt;
}

class WorldCategoryDetailPopupTest : public testhost::FeatureFixture {
 protected:
  // The signed-in user decides whose page is "own": a page whose writer is kSampleNickname belongs
  // to this user.
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }

  // Each call makes a new parameter, so a test may change its copy without touching a page set
  // earlier. Both counts are 1500, which makes the ungrouped and the grouped number format tell
  // apart.
  static std::shared_ptr<ManageWorldCategoryDetailStateParam> Param(const std::string& writer) {
    auto param = std::make_shared<ManageWorldCategoryDetailStateParam>();
    param->data.world_list_detail_key = kPage;
    param->data.nick_nm = writer;
    param->data.listTitle = "인물";
    param->data.title = "달빛 기사";
    param->data.content = "본문";
    param->data.like_cnt = 1500;
    param->data.comment_cnt = 1500;
    param->create_dt = "2024-03-15 10:20:00";
    return param;
  }
  // An ASSERT cannot be used in a function that returns a value, so callers assert on the pointer
  // again before they use it.
  UI_Popup_World_Category_Detail* Popup() {
    auto* popup = gm().ShowUI<UI_Popup_World_Category_Detail>();
    EXPECT_NE(popup, nullptr);
    return popup;
  }
  // A hidden menu button counts as no rows, whatever the menu still holds. MaxIndex is the highest
  // index, not a count, hence the inclusive loop.
  static std::vector<std::string> MenuRows(UI_Popup_World_Category_Detail& popup) {
    std::vector<std::string> rows;
    if (!popup.contents->btnMenu->gameObject().activeSelf()) return rows;
    for (int i = 0; i <= popup.modalMenu->MaxIndex(); ++i) rows.push_back(popup.modalMenu->units[i]->txtTitle->text);
    return rows;
  }
};

TEST_F(WorldCategoryDetailPopupTest, TheMenuAndButtonsFollowWhoseDecidedPageItIs) {
  // The table is a local of the test body, so TxtMgr::Get runs after SetUp has booted the texts.
  // The first and third cases differ only in the state the popup was opened from.
  const struct {
    const char* name;
    std::string writer;
    bool isResult;
    int allow_yn;
    EGameState from;
    std::vector<std::string> rows;
    bool bottomBar;
    bool actions;
  } cases[] = {
      {"own page",
       testhost::FeatureFixture::kSampleNickname,
       true,
       1,
       EGameState::None,
       {TxtMgr::Get("Modal_Modify"), TxtMgr::Get("Modal_Delete")},
       true,
       false},
      {"another's page", "달빛서점", true, 1, EGameState::None, {TxtMgr::Get("Modal_Report")}, true, false},
      {"own page from the review",
       testhost::FeatureFixture::kSampleNickname,
       true,
       1,
       EGameState::WorldManageApplyDetail,
       {},
       true,
       false},
      {"refused page", "달빛서점", true, 2, EGameState::None, {TxtMgr::Get("Modal_Report")}, false, false},
      {"awaiting a decision", "달빛서점", false, 0, EGameState::None, {}, false, true},
  };
  UI_Popup_World_Category_Detail* popup = Popup();
  ASSERT_NE(popup, nullptr);
  // One popup serves all the cases, so each SetData must also undo what the case before it left
  // shown.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto param = Param(c.writer);
    param->stateFrom = c.from;
    popup->SetData(param, c.isResult, c.allow_yn);
    EXPECT_EQ(MenuRows(*popup), c.rows);
    EXPECT_EQ(popup->objBottomBar->activeSelf(), c.bottomBar);
    EXPECT_EQ(popup->contents->btnAccept->gameObject().activeSelf(), c.actions);
    EXPECT_EQ(popup->contents->btnRefuse->gameObject().activeSelf(), c.actions);
    // The report button follows isResult alone: it shows even on the reader's own page, where the
    // menu has no report row.
    EXPECT_EQ(popup->contents->btnReport->gameObject().activeSelf(), c.isResult);
    EXPECT_FALSE(popup->contents->btnEdit->gameObject().activeSelf());
    EXPECT_EQ(popup->contents->txtDate->text, "24.03.15");
  }
}

TEST_F(WorldCategoryDetailPopupTest, LikesShowPlainDigitsAndCommentsGroupedNeverBelowZero) {
  UI_Popup_World_Category_Detail* popup = Popup();
  ASSERT_NE(popup, nullptr);
  popup->SetData(Param("달빛서점"), true, 1);
  EXPECT_EQ(popup->txtLikeCount->text, "1500");
  EXPECT_EQ(popup->txtCommentCount->text, "1,500");
  popup->ChangeCommentCount(kPage, 2);
  EXPECT_EQ(popup->txtCommentCount->text, "1,502");
  // Key 0 is not the shown page, yet the change is applied: 1502 - 2000 = -498, shown as 0.
  popup->ChangeCommentCount(0, -2000);
  EXPECT_EQ(popup->txtCommentCount->text, "0");
  // The count and the mark are independent: the label stops at 0 while the liked mark still turns
  // on.
  popup->SetLike(true, -3);
  EXPECT_EQ(popup->txtLikeCount->text, "0");
  EXPECT_TRUE(popup->objLikeOn->activeSelf());
}

TEST_F(WorldCategoryDetailPopupTest, MenuRowsRaiseTheOpenersCallbacks) {
  UI_Popup_World_Category_Detail* popup = Popup();
  ASSERT_NE(popup, nullptr);
  std::vector<std::string> raised;
  popup->onDelete = [&](int key) { raised.push_back("delete " + std::to_string(key)); };
  popup->onEdit = [&](auto param, auto) { raised.push_back("edit " + param->data.title); };
  popup->onClickReport = [&] { raised.push_back("report"); };
  // Must exist before the clicks, as the unmanaged indexes are checked through the errors it
  // collects.
  Debug::Capture log;
  popup->SetData(Param(testhost::FeatureFixture::kSampleNickname), true, 1);
  popup->OnClickModalMenu(1);
  popup->OnClickModalMenu(0);
  // The own page has rows 0 and 1 only, so 2 logs an error and raises nothing.
  popup->OnClickModalMenu(2);
  // With another writer the same index changes meaning: 0 is now the report, and 1, the delete a
  // moment ago, is unmanaged.
  popup->SetData(Param("달빛서점"), true, 1);
  popup->OnClickModalMenu(0);
  popup->OnClickModalMenu(1);
  // Comparing the whole list checks the order too, and that the two unmanaged clicks added no
  // entry.
  EXPECT_EQ(raised, (std::vector<std::string>{"delete " + std::to_string(kPage), "edit 달빛 기사", "report"}));
  EXPECT_TRUE(log.ContainsError("[2] is not managed!"));
  EXPECT_TRUE(log.ContainsError("[1] is not managed!"));
}

TEST_F(WorldCategoryDetailPopupTest, ALikeShowsTheServersAnswerAndALateOneReachesNoGonePopup) {
  UI_Popup_World_Category_Detail* popup = Popup();
  ASSERT_NE(popup, nullptr);
  popup->SetData(Param("달빛서점"), true, 1);
  popup->OnClickLike();
  ASSERT_TRUE(WaitForRequest(kLike));
  ASSERT_TRUE(WaitForQuietWire("the like"));
  EXPECT_TRUE(popup->IsLike());
  EXPECT_FALSE(gm().OnLoading());

  // The delay keeps the second answer outstanding while the popup is destroyed.
  server().SetFault(kLike, {backend::Fault::Delay, 200, "", 2.0, 1});
  popup->OnClickLike();
  AdvanceSeconds(0.1);
  EXPECT_TRUE(gm().OnLoading());
  // The loading display must end with the popup and not wait for the answer. The pointer is not
  // used after this line.
  gm().DestroyUI(popup);
  AdvanceSeconds(0.1);
  EXPECT_FALSE(gm().OnLoading());
  ASSERT_TRUE(WaitForQuietWire("the late like"));
  // Gives a handler of the late answer time to run, so a loading display it brought back would be
  // seen.
  AdvanceSeconds(0.5);
  EXPECT_FALSE(gm().OnLoading());
}

}  // namespace

namespace {

TEST_F(WorldCategoryDetailPopupTest, TheWorldCardShowsOnlyWhenAskedAndOpensItsWorld) {
  UI_Popup_World_Category_Detail* popup = Popup();
  ASSERT_NE(popup, nullptr);
  auto param = Param("달빛서점");
  popup->SetData(param, true, 1);
  EXPECT_FALSE(popup->contents->unitWorldSimple->gameObject().activeSelf());
  // A new parameter rather than a changed one, because the popup was already given the first.
  param = Param("달빛서점");
  param->isShowWorldShortcut = true;
  param->worldKey = 101;
  param->worldTitle = "달빛 서점가";
  popup->SetData(param, true, 1);
  EXPECT_TRUE(popup->contents->unitWorldSimple->gameObject().activeSelf());
  popup->contents->OnClickWorldInfo(101);
  EXPECT_TRUE(WaitForState("StateWorldHome"));
}

}  // namespace

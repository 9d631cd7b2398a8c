/*
 * Drives the character and world-building viewers through a booted game with scripted server
 * replies, and checks what they show, send and tell the screen below. A typical test sets the
 * reply for a path, fills an entry parameter with PageParam, opens the viewer with OpenViewer,
 * acts through the popup, then reads the recorded requests, the unit names or the lines a
 * RecordingState kept. Replies must be set before the viewer opens, since its load may ask at
 * once. Server, state stack and loaded popups are shared by the cases of a loop, so one case's
 * viewer has to be gone before the next opens.
 */
#include "world/sheets/view/state_world_sheet_view.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/popups/ui_popup_common.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/popups/ui_popup_common_h.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/world_add_category_comment_message.h"
#include "kit/world/world_category_changed_like_message.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "world/sheets/refresh_world_character_detail_message.h"
#include "world/sheets/sheet_order.h"
#include "world/sheets/view/state_world_building_view.h"
#include "world/sheets/view/state_world_character_view.h"
#include "world/sheets/view/ui_contents_unit_character_approval_view.h"
#include "world/sheets/view/ui_contents_unit_character_basic_view.h"
#include "world/sheets/view/ui_contents_unit_view.h"
#include "world/sheets/view/ui_popup_world_building_view.h"
#include "world/sheets/view/ui_popup_world_category_detail_v2.h"
#include "world/sheets/view/worl_category_result_message.h"
#include "world/sheets/world_building_edit_state_param.h"
#include "world/sheets/world_character_edit_state_param.h"

namespace {

using backend::RecordedRequest;
using backend::Reply;
using GameState::StateWorldBuildingView;
using GameState::StateWorldCharacterView;
using GameState::StateWorldSheetView;
using testhost::Replying;
using UI::UI_Popup_World_Category_Detail_V2;

// The page most tests open. kPage + 1 stands for a different page where a message or a second
// viewer must not match this one.
constexpr int kPage = 777001;
// These paths serve both to set replies and to filter the recorded requests. If the client moved
// to another path, a check that nothing was sent would still pass, so change them together with
// the client's.
constexpr const char* kList = "/api/worldpagehome/charactercomponent/list";
constexpr const char* kLike = "/api/worldpagehome/likeclick";
constexpr const char* kDelete = "/api/worldpagehome/characterdel";
constexpr const char* kSubmit = "/api/worldmanagement/detailsubmit";
constexpr const char* kBlockDesc = "/api/blockdesc";

// A component record of a list reply; contents as a pair list text.
std::string ComponentJson(int key, int componentType, const std::string& contents) {
  // The contents are JSON text carried inside a JSON string, so quotes and backslashes need one
  // more escape: {"key" becomes {\"key\". A written \n becomes \\n, which the outer parse turns
  // back into \n and the inner parse into a line break. Raw control characters are not handled.
  std::string escaped;
  for (char c : contents) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  // Type and title are the same in every record; the tests tell components apart by key, component
  // type and contents.
  return R"({"wc_component_key":)" + std::to_string(key) + R"(,"type":2,"component_type":)" +
         std::to_string(componentType) + R"(,"title":"t","content":")" + escaped + R"("})";
}

// The comma goes before each row but the first, so two rows give a,b and no rows give
// "components":[], a successful reply that holds nothing.
std::string ListJson(const std::vector<std::string>& components) {
  std::string rows;
  for (size_t i = 0; i < components.size(); ++i) rows += (i ? "," : "") + components[i];
  return R"({"result":{"err":0,"msg":"success"},"components":[)" + rows + "]}";
}

// The message goes in unescaped, so it must hold no quote or backslash. The default text lets a
// test tell whether the server's words or something else is shown.
std::string ErrJson(int err, const std::string& msg = "refused") {
  return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":")" + msg + R"("}})";
}

// A screen below the viewer that keeps the messages its children send.
class RecordingState : public GameState::AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::None; }
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    co_return;
  }
  // A message of any other type leaves no line, so an empty list means that none of these three
  // kinds arrived. A like with count 5 reads "like 5 on".
  void OnReceiveMessage(const AbstractStateMessage& message) override {
    if (auto* like = dynamic_cast<const WorldCategoryChangedLikeMessage*>(&message))
      heard.push_back("like " + std::to_string(like->likeCount) + (like->isLike ? " on" : " off"));
    // The target is kept as its enum number, so renumbering that enum changes the text the
    // deletion test expects.
    if (auto* refresh = dynamic_cast<const RefreshMessage*>(&message))
      heard.push_back("refresh " + std::to_string(static_cast<int>(refresh->target)));
    if (auto* result = dynamic_cast<const WorlCategoryResultMessage*>(&message))
      heard.push_back(std::string("result ") + (result->isAccept ? "accepted" : "refused"));
  }
  // Lines stay in order of arrival and are never cleared. Comparing the whole list therefore also
  // proves that no second message of these kinds came.
  std::vector<std::string> heard;
};

class StateWorldSheetViewTest : public testhost::FeatureFixture {
 protected:
  // The signed-in user's nickname is what makes a page the reader's own: a test passes
  // kSampleNickname as the writer for that, and the default writer for somebody else's page. Tests
  // of a signed-out reader log out afterwards.
  void SetUp() override { ASSERT_TRUE(BootWithContentTables(Who::SampleUser)); }

  // A page of the category by the given writer; positionInfo empty means no saved sheet.
  std::shared_ptr<ManageWorldCategoryDetailStateParam> PageParam(int category, const std::string& order,
                                                                 const std::string& writer = "남의작가") {
    // The page key is stored twice, in the parameter and in its data, and both must agree; a test
    // that opens another page changes the two together. The defaults describe an approved page
    // with 4 likes and 2 comments, the baseline the later count checks start from.
    auto param = std::make_shared<ManageWorldCategoryDetailStateParam>();
    param->categoryKey = category;
    param->worldListDetailKey = kPage;
    param->worldKey = 101;
    param->worldListKey = 10102;
    param->isApproved = true;
    param->create_dt = "2024-03-09 18:00:00";
    param->data.world_list_detail_key = kPage;
    param->data.listTitle = "등장인물";
    param->data.title = "레아 벨몬트";
    param->data.nick_nm = writer;
    param->data.positionInfo = order;
    param->data.like_cnt = 4;
    param->data.comment_cnt = 2;
    return param;
  }

  // Pushes the viewer of the page's kind and waits until it is current and its wire is quiet.
  void OpenViewer(const std::shared_ptr<ManageWorldCategoryDetailStateParam>& param) {
    // Cleared before the push, so that what is recorded when this helper returns belongs to this
    // viewer's load. Tests count the list requests right after it.
    ForgetRequests();
    // Read before the push, while the screen that will lie below the viewer is still the current
    // one.
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    // Category 2 opens the character viewer and any other number the world-building one; the tests
    // use 3 and 5 for the latter. The name awaited below must follow the same split.
    if (param->categoryKey == 2)
      gm().PushStateAsync<StateWorldCharacterView>(param);
    else
      gm().PushStateAsync<StateWorldBuildingView>(param);
    // A failed assertion here returns from this helper but not from the test that called it, which
    // is why callers check Popup() for null before using it.
    ASSERT_TRUE(WaitForState(param->categoryKey == 2 ? "StateWorldCharacterView" : "StateWorldBuildingView"));
    Settle();
    WaitForQuietWire("the viewer's load");
  }

  // The recording screen the viewer is opened over.
  RecordingState* PushBelow() {
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
    // failed wait the result may be null, and the caller has to check it. Some tests also push
    // this screen on top of a viewer to cover it.
    gm().PushStateAsync<RecordingState>(std::make_shared<LoadStateParam>());
    EXPECT_TRUE(
        RunUntil([&] { return Current<RecordingState>() != nullptr && !gm().IsChanging(); }, "the screen below"));
    return Current<RecordingState>();
  }
  // Answers the open yes/no popup.
  void Answer(UI::ePopupResult result) {
    // The popup can be loaded without being shown, so both are checked before its result handler
    // is called directly. The action that opens the question must come first.
    auto* confirm = gm().GetUILoaded<UI::UI_Popup_Common_B>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->gameObject().activeInHierarchy());
    confirm->onResult(result);
  }

  // Null while the current screen is no sheet viewer, which the waits use to notice that the
  // viewer is back. Popup() passes that null on, but UnitNames() does not check for it.
  StateWorldSheetView* Viewer() { return Current<StateWorldSheetView>(); }
  UI_Popup_World_Category_Detail_V2* Popup() { return Viewer() ? Viewer()->Popup() : nullptr; }

  // The template names of the shown units, in column order.
  std::vector<std::string> UnitNames() {
    // Sorted by sibling index, so the result is the order in the column and not the order in which
    // the popup keeps its units. Two children of one parent never share an index, so the names do
    // not decide the order.
    std::vector<std::pair<int, std::string>> placed;
    for (UI::UI_ContentsUnit_View* unit : Popup()->Units())
      placed.push_back({unit->gameObject().GetSiblingIndex(), unit->gameObject().name()});
    std::sort(placed.begin(), placed.end());
    // Trailing digits and underscores are cut: for Text_View_12 the last other character is the w
    // of View, and everything up to it stays. A template whose own name ended in a digit would
    // lose it too.
    std::vector<std::string> names;
    // Pooled copies carry a number after their template's name.
    for (auto& [at, name] : placed) names.push_back(name.substr(0, name.find_last_not_of("0123456789_") + 1));
    return names;
  }
};

TEST_F(StateWorldSheetViewTest, APageWithoutSavedSheetShowsTheTablesRowsOfItsColumnsWithoutARequest) {
  struct Case {
    const char* name;
    int category;
    std::string mbti;
    std::vector<std::string> units;
  };
  const std::vector<std::string> common = {
      "UI_ContentsUnit_Character_Text_View", "UI_ContentsUnit_Character_TitleTextA_View",
      "UI_ContentsUnit_Character_Slider_View", "UI_ContentsUnit_Character_ImageCom_View"};
  // Takes the leading names by value, so the shared list stays as it is: one leading unit gives
  // five names, two give six.
  auto with = [&](std::vector<std::string> first) {
    first.insert(first.end(), common.begin(), common.end());
    return first;
  };
  // The first two cases differ only in the MBTI text and the last two only in the category, so
  // each pair isolates one condition for the MBTI unit.
  const Case cases[] = {
      {"a character without MBTI", 2, "", with({"UI_ContentsUnit_Character_Basic_View"})},
      {"a character with MBTI", 2, "[ENFP] 활동가",
       with({"UI_ContentsUnit_Character_Basic_View", "UI_ContentsUnit_Character_Mbti_View"})},
      // Religion reads the world-building columns: no MBTI there.
      {"a religion page with MBTI", 5, "[ENFP] 활동가", with({"UI_ContentsUnit_Character_Basic_View"})},
  };
  for (const Case& c : cases) {
    auto param = PageParam(c.category, "");
    param->data.mbti = c.mbti;
    OpenViewer(param);
    ASSERT_NE(Popup(), nullptr) << c.name;
    EXPECT_EQ(UnitNames(), c.units) << c.name;
    // With no order record the units come from the table's defaults, so a request here would mean
    // the page was taken for one with a saved sheet.
    EXPECT_TRUE(RequestsTo(kList).empty()) << c.name;
    Viewer()->Back();
    Settle();
  }
}

TEST_F(StateWorldSheetViewTest, TheOrderRecordChoosesAndOrdersTheUnitsOfTheReply) {
  struct Case {
    const char* name;
    std::string order;
    std::vector<std::string> units;
  };
  // An order record maps a component key to its type, and its own sequence sets the column. The
  // reply lists 7, 9, 12, yet the first case shows 12 (type 8, text) before 7 (type 11, slider),
  // and 9 stays hidden because the record does not name it. In the second case "x" is no number
  // and 99 is not in the reply; 7 and 12 keep their places.
  const Case cases[] = {
      {"12 before 7, 9 left out",
       R"({"12":8,"7":11})",
       {"UI_ContentsUnit_Character_Text_View", "UI_ContentsUnit_Character_Slider_View"}},
      {"keys that are no number or name nothing are skipped",
       R"({"x":8,"99":8,"7":11,"12":8})",
       {"UI_ContentsUnit_Character_Slider_View", "UI_ContentsUnit_Character_Text_View"}},
      {"an order record that is not an object", R"([12,7])", {}},
  };
  server().SetFault(kList, Replying(ListJson({ComponentJson(7, 11, R"([{"key":"속도","value":"37"}])"),
                                              ComponentJson(9, 9, R"([{"key":"c","value":"숨은 항목"}])"),
                                              ComponentJson(12, 8, R"([{"key":"c","value":"첫 줄"}])")})));
  for (const Case& c : cases) {
    OpenViewer(PageParam(2, c.order));
    ASSERT_NE(Popup(), nullptr) << c.name;
    EXPECT_EQ(UnitNames(), c.units) << c.name;
    const auto sent = RequestsTo(kList);
    // One request is expected even for the array, since that text is not empty and the page counts
    // as having a saved sheet. The components are fetched, though no unit can be chosen from them.
    ASSERT_EQ(sent.size(), 1u) << c.name;
    EXPECT_EQ(sent[0].Field("world_list_detail_key"), std::to_string(kPage)) << c.name;
    Viewer()->Back();
    Settle();
  }
}

TEST_F(StateWorldSheetViewTest, BasicComponentsShareTheUnitOfTheFirstOne) {
  server().SetFault(kList, Replying(ListJson({ComponentJson(7, 4, R"([{"key":"w","value":"별의 기사"}])"),
                                              ComponentJson(9, 8, R"([{"key":"c","value":"설명"}])"),
                                              ComponentJson(12, 2, R"([{"key":"n","value":"레아"}])")})));
  // Types 2 and 4 both belong to the basic unit. Key 12 comes first and places that unit at the
  // top, 9 adds the text unit, and 7 then fills the existing basic unit instead of adding a third.
  // The name comes from 12 and the comment line from 7.
  OpenViewer(PageParam(2, R"({"12":2,"9":8,"7":4})"));
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(UnitNames(),
            (std::vector<std::string>{"UI_ContentsUnit_Character_Basic_View", "UI_ContentsUnit_Character_Text_View"}));
  auto* basic = dynamic_cast<UI::UI_ContentsUnit_Character_Basic_View*>(Popup()->Units().front());
  ASSERT_NE(basic, nullptr);
  EXPECT_EQ(basic->txtTitle->text, "레아");
  EXPECT_EQ(basic->txtComment->text, "별의 기사");
}

TEST_F(StateWorldSheetViewTest, AnEmptyComponentListShowsOnlyTheHeaderEvenUnderReview) {
  server().SetFault(kList, Replying(ListJson({})));
  // The record names key 12 but the reply holds no components, so nothing can be built. Being
  // under review does not add the approval unit by itself: it needs a sheet to judge.
  auto param = PageParam(2, R"({"12":2})");
  param->isApproved = false;
  OpenViewer(param);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(Popup()->Units().empty());
  EXPECT_EQ(Popup()->UnitApproval(), nullptr);
  EXPECT_EQ(Popup()->txtWriter->text, "남의작가");
  // The year is cut to two digits and the time dropped: 2024-03-09 18:00:00 shows as 24.03.09.
  EXPECT_EQ(Popup()->txtCreateDt->text, "24.03.09");
  EXPECT_FALSE(Popup()->objBottomBar->activeSelf()) << "a page under review has no like or comment bar";
}

TEST_F(StateWorldSheetViewTest, TheMenuFollowsTheReaderAndWhereThePageWasOpened) {
  server().SetFault(kList, Replying(ListJson({})));
  using Type = UI::UI_Contents_MainMenuBar::eType;
  struct Case {
    const char* name;
    std::string writer;
    bool approved;
    EGameState from;
    bool menuButton;
    std::vector<std::string> items;
  };
  // The first two cases have the same writer and differ only in the screen the page came from,
  // which alone takes the menu away. The last one shows that a page under review has no menu even
  // when opened from elsewhere.
  const Case cases[] = {
      {"the writer from a page list",
       kSampleNickname,
       true,
       EGameState::None,
       true,
       {TxtMgr::Get("Modal_Modify"), TxtMgr::Get("Modal_Delete")}},
      {"the writer from the review list", kSampleNickname, true, EGameState::WorldManageApplyDetail, false, {}},
      {"another reader", "남의작가", true, EGameState::None, true, {TxtMgr::Get("Modal_Report")}},
      {"a page under review", "남의작가", false, EGameState::None, false, {}},
  };
  for (const Case& c : cases) {
    auto param = PageParam(2, R"({"1":1})", c.writer);
    param->isApproved = c.approved;
    param->stateFrom = c.from;
    OpenViewer(param);
    ASSERT_NE(Popup(), nullptr) << c.name;
    EXPECT_EQ(Popup()->topBar->btnMenu->gameObject().activeSelf(), c.menuButton) << c.name;
    // Only a visible button can be tapped, so the rows are read just for the cases that expect
    // one.
    if (c.menuButton) {
      ASSERT_TRUE(Tap(Popup()->topBar->btnMenu->gameObject().Path())) << c.name;
      std::vector<std::string> shown;
      // Null and inactive rows are passed over, so the comparison covers what the reader can see
      // and in which order.
      for (UI::UI_ContentsUnit_Modal_Menu* row : Popup()->modalMenu->units)
        if (row && row->gameObject().activeSelf()) shown.push_back(row->txtTitle->text);
      EXPECT_EQ(shown, c.items) << c.name;
      Popup()->modalMenu->Hide();
      // Gives the menu time to go away before the viewer under it is left.
      host().RunFrames(30);
    }
    Viewer()->Back();
    Settle();
  }
  (void)Type::Btn_Menu;
}

TEST_F(StateWorldSheetViewTest, ALikeSignedInShowsTheRepliedStateAndTellsTheListsBelow) {
  server().SetFault(kList, Replying(ListJson({})));
  struct Case {
    const char* name;
    std::string reply;
    bool liked;
    std::string count;
  };
  // The page opens with 4 likes and the reply alone decides what is shown next: 5 with status 1
  // turns the mark on, -1 is raised to 0, and a refusal leaves the 4 and the mark as they were.
  const Case cases[] = {
      {"liked", R"({"result":{"err":0,"msg":""},"status":1,"like_cnt":5})", true, "5"},
      {"not liked with a count below zero", R"({"result":{"err":0,"msg":""},"status":0,"like_cnt":-1})", false, "0"},
      {"refused: nothing changes", ErrJson(3), false, "4"},
  };
  for (const Case& c : cases) {
    server().SetFault(kLike, Replying(c.reply));
    OpenViewer(PageParam(2, R"({"1":1})"));
    ASSERT_NE(Popup(), nullptr) << c.name;
    ForgetRequests();
    // Fires the button's click stream directly, without a tap on the screen, so layout and covers
    // play no part in this test.
    Popup()->BtnLike()->onClick().OnNext();
    WaitForQuietWire("the like");
    host().RunFrames(2);
    const auto sent = RequestsTo(kLike);
    ASSERT_EQ(sent.size(), 1u) << c.name;
    EXPECT_EQ(sent[0].Field("world_list_detail_key"), std::to_string(kPage)) << c.name;
    EXPECT_EQ(Popup()->objLikeOn->activeSelf(), c.liked) << c.name;
    EXPECT_EQ(Popup()->txtLikeCount->text, c.count) << c.name;
    // The loading cover must be lifted after a refusal as well as after a success, or the viewer
    // would stay blocked.
    EXPECT_FALSE(gm().OnLoading()) << c.name;
    Viewer()->Back();
    Settle();
  }
}

TEST_F(StateWorldSheetViewTest, ALikeSignedOutOpensTheSignInAndSendsNothing) {
  server().SetFault(kList, Replying(ListJson({})));
  OpenViewer(PageParam(2, R"({"1":1})"));
  // The page is opened while signed in and the sign-out follows, so the tap is judged by the
  // session at that moment and not by the one the page was loaded in. The callback writes to this
  // local, so the wait below must end before the test does.
  std::optional<int> out;
  world().Logout([&out](int err, const std::string&) { out = err; });
  ASSERT_TRUE(RunUntil([&] { return out.has_value(); }, "the sign-out"));
  ForgetRequests();
  Popup()->BtnLike()->onClick().OnNext();
  ASSERT_TRUE(WaitForState("StateLogin"));
  EXPECT_TRUE(RequestsTo(kLike).empty());
  // A report signed out asks for the sign-in too.
  gm().PopStateAsync();
  // The screen change must be over as well: a report sent during the pop would meet a stack that
  // is still changing.
  ASSERT_TRUE(RunUntil([&] { return Viewer() != nullptr && !gm().IsChanging(); }, "the viewer again"));
  Popup()->OnClickAsObservable()->OnNext(eWorldDetailAction::Report);
  EXPECT_TRUE(WaitForState("StateLogin"));
}

TEST_F(StateWorldSheetViewTest, ModifyOnAWorldBuildingPageOpensItsEditorWithTheCategorysTitle) {
  server().SetFault(kList, Replying(ListJson({})));
  // The writer must be the signed-in user, since menu row 0 is Modify only in the writer's menu;
  // for another reader the same row is Report.
  auto param = PageParam(3, R"({"1":1})", kSampleNickname);
  param->data.listTitle = "장소";
  OpenViewer(param);
  ASSERT_NE(dynamic_cast<StateWorldBuildingView*>(Viewer()), nullptr);
  Popup()->OnClickModalMenu(0);
  ASSERT_TRUE(RunUntil([&] { return CurrentStateName() == "StateWorldBuildingEdit"; }, "the editor"));
  // The cast fails if the editor was opened with the character editor's parameter type, so it also
  // proves that this viewer chose its own editor.
  auto edit = std::dynamic_pointer_cast<WorldBuildingEditStateParam>(gm().CurrentState()->StateParam);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->title, "장소");
  EXPECT_EQ(edit->categoryKey, 3);
  EXPECT_EQ(edit->world_list_detail_key, kPage);
  EXPECT_TRUE(edit->isEditMode);
}

TEST_F(StateWorldSheetViewTest, ALikeReplyTellsTheScreenBelow) {
  server().SetFault(kList, Replying(ListJson({})));
  server().SetFault(kLike, Replying(R"({"result":{"err":0,"msg":""},"status":1,"like_cnt":5})"));
  // Pushed before the viewer opens, so that it lies below it and can hear what the viewer sends.
  RecordingState* below = PushBelow();
  ASSERT_NE(below, nullptr);
  OpenViewer(PageParam(2, R"({"1":1})"));
  Popup()->BtnLike()->onClick().OnNext();
  WaitForQuietWire("the like");
  EXPECT_EQ(below->heard, (std::vector<std::string>{"like 5 on"}));
}

TEST_F(StateWorldSheetViewTest, TheWriterDeletesThePageAndTheViewerLeaves) {
  server().SetFault(kList, Replying(ListJson({})));
  server().SetFault(kDelete, Replying(R"({"result":{"err":0,"msg":""}})"));
  RecordingState* below = PushBelow();
  ASSERT_NE(below, nullptr);
  OpenViewer(PageParam(2, R"({"1":1})", kSampleNickname));
  // Row 1 of the writer's menu is Delete. It only asks; the request goes out after the Yes, so the
  // requests are forgotten between the two.
  Popup()->OnClickModalMenu(1);
  ForgetRequests();
  Answer(UI::ePopupResult::Yes);
  // Compares with the very screen pushed above, so arriving at another RecordingState would not
  // count as the return.
  ASSERT_TRUE(RunUntil([&] { return Current<RecordingState>() == below && !gm().IsChanging(); }, "the return"));
  const auto sent = RequestsTo(kDelete);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("world_list_detail_key"), std::to_string(kPage));
  EXPECT_EQ(below->heard, (std::vector<std::string>{"refresh 6"}));
}

TEST_F(StateWorldSheetViewTest, ARefusedDeletionLeavesTheViewerAsItWas) {
  server().SetFault(kList, Replying(ListJson({})));
  server().SetFault(kDelete, Replying(ErrJson(5)));
  RecordingState* below = PushBelow();
  OpenViewer(PageParam(2, R"({"1":1})", kSampleNickname));
  Popup()->OnClickModalMenu(1);
  Answer(UI::ePopupResult::Yes);
  // Without waiting for the reply, the checks below would pass before the refusal had any chance
  // to close the viewer or send a message.
  WaitForQuietWire("the deletion");
  Settle();
  EXPECT_EQ(CurrentStateName(), "StateWorldCharacterView");
  EXPECT_TRUE(below->heard.empty());
}

TEST_F(StateWorldSheetViewTest, TheReviewOfAMembersPageSendsTheAnswerAndLeaves) {
  // One component is needed, because a sheet without components gets no approval unit and there
  // would be no buttons to press.
  server().SetFault(kList, Replying(ListJson({ComponentJson(7, 8, R"([{"key":"c","value":"첫 줄"}])")})));
  server().SetFault(kSubmit, Replying(R"({"result":{"err":0,"msg":""}})"));
  struct Case {
    const char* name;
    bool approve;
    std::string allow;
    std::string heard;
  };
  const Case cases[] = {
      {"approved", true, "1", "result accepted"},
      {"refused", false, "2", "result refused"},
  };
  for (const Case& c : cases) {
    // Each case pushes its own screen, so its list starts empty and the return is measured against
    // that screen. Earlier ones stay further down the stack.
    RecordingState* below = PushBelow();
    auto param = PageParam(2, R"({"7":8})");
    param->isApproved = false;
    param->stateFrom = EGameState::WorldManageApplyDetail;
    OpenViewer(param);
    ASSERT_NE(Popup()->UnitApproval(), nullptr) << c.name;
    // Indices count from 0, so the last of n children has index n - 1. The cast keeps the
    // subtraction signed.
    EXPECT_EQ(Popup()->UnitApproval()->gameObject().GetSiblingIndex(),
              static_cast<int>(Popup()->UnitApproval()->gameObject().parent()->childCount()) - 1)
        << c.name << ": the approval bar ends the column";
    ForgetRequests();
    (c.approve ? Popup()->UnitApproval()->BtnApproval() : Popup()->UnitApproval()->BtnCancel())->onClick().OnNext();
    // Both buttons lead to a yes/no question, and Yes confirms whichever was pressed: approving
    // sends "1" and refusing, also with Yes, sends "2".
    Answer(UI::ePopupResult::Yes);
    ASSERT_TRUE(RunUntil([&] { return Current<RecordingState>() == below && !gm().IsChanging(); }, "the return"))
        << c.name;
    const auto sent = RequestsTo(kSubmit);
    ASSERT_EQ(sent.size(), 1u) << c.name;
    EXPECT_EQ(sent[0].Field("allow_yn"), c.allow) << c.name;
    ASSERT_FALSE(below->heard.empty()) << c.name;
    // Only the last line is compared, so other messages may come before the result.
    EXPECT_EQ(below->heard.back(), c.heard) << c.name;
  }
}

TEST_F(StateWorldSheetViewTest, ANoToTheReviewSendsNothing) {
  server().SetFault(kList, Replying(ListJson({ComponentJson(7, 8, R"([{"key":"c","value":"첫 줄"}])")})));
  auto param = PageParam(2, R"({"7":8})");
  // The origin screen is left at its default here: an unapproved page with a component gets the
  // approval unit wherever it was opened from.
  param->isApproved = false;
  OpenViewer(param);
  ASSERT_NE(Popup()->UnitApproval(), nullptr);
  ForgetRequests();
  Popup()->UnitApproval()->BtnCancel()->onClick().OnNext();
  Answer(UI::ePopupResult::No);
  WaitForQuietWire("nothing");
  EXPECT_TRUE(RequestsTo(kSubmit).empty());
  EXPECT_EQ(CurrentStateName(), "StateWorldCharacterView");
}

TEST_F(StateWorldSheetViewTest, TheBlockReasonShowsTheReasonTheServersWordsOrTheCode) {
  server().SetFault(kList, Replying(ListJson({})));
  struct Case {
    const char* name;
    std::string reply;
    bool reasonPopup;
    std::string text;
  };
  // A success with content opens the reason popup. Code 240 shows the message that came with it,
  // while code 7 shows its number although its reply carries the default message "refused".
  const Case cases[] = {
      {"a reason", R"({"result":{"err":0,"msg":""},"block":{"content":"욕설이 포함되어 있습니다."}})", true,
       "욕설이 포함되어 있습니다."},
      {"the server's words", ErrJson(240, "관리자에게 문의해 주세요."), false, "관리자에게 문의해 주세요."},
      {"another code", ErrJson(7), false, "Error Code 7"},
  };
  for (const Case& c : cases) {
    server().SetFault(kBlockDesc, Replying(c.reply));
    auto param = PageParam(2, R"({"1":1})");
    param->block_type = 2;
    OpenViewer(param);
    ForgetRequests();
    Popup()->OnClickAsObservable()->OnNext(eWorldDetailAction::BlockReson);
    WaitForQuietWire("the reason");
    const auto sent = RequestsTo(kBlockDesc);
    ASSERT_EQ(sent.size(), 1u) << c.name;
    EXPECT_EQ(sent[0].Field("report_type"), "4") << c.name;
    EXPECT_EQ(sent[0].Field("target_key"), std::to_string(kPage)) << c.name;
    if (c.reasonPopup) {
      auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_H>();
      ASSERT_NE(popup, nullptr) << c.name;
      EXPECT_TRUE(popup->gameObject().activeInHierarchy()) << c.name;
      EXPECT_EQ(popup->TextAdditionalDesc()->text, TxtMgr::Get("Title_Block_Reason_Popup_Desc")) << c.name;
    }
    EXPECT_NE(FindText(c.text), nullptr) << c.name;
    // Loaded popups outlive the viewer, so the one this case opened is hidden here; left open, it
    // could satisfy the next case's search for its text.
    gm().HideUIByTypeName(c.reasonPopup ? "UI_Popup_Common_H" : "UI_Popup_Common_A");
    Viewer()->Back();
    Settle();
  }
}

TEST_F(StateWorldSheetViewTest, AViewerLeftWhileItsLikeIsOutGetsNoReplyAndDropsItsCover) {
  server().SetFault(kList, Replying(ListJson({})));
  // The server holds its answer until the viewer is gone.
  auto arrived = std::make_shared<std::atomic<bool>>(false);
  // The route's handler waits while the test goes on running frames, so the two run on different
  // threads. Hence atomics, held by shared pointers copied into the handler, which may still be
  // waiting after a failed assertion has ended the test.
  auto released = std::make_shared<std::atomic<bool>>(false);
  server().AddRoute("POST", kLike, [arrived, released](const RecordedRequest&) {
    arrived->store(true);
    // Bounded at 1000 waits of 5 ms, about five seconds, so a test that fails before releasing the
    // answer cannot hold the handler for good.
    for (int i = 0; i < 1000 && !released->load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return Reply{200, R"({"result":{"err":0,"msg":""},"status":1,"like_cnt":5})"};
  });
  RecordingState* below = PushBelow();
  OpenViewer(PageParam(2, R"({"1":1})"));
  Popup()->BtnLike()->onClick().OnNext();
  EXPECT_TRUE(gm().OnLoading());
  // Frames have to run for the request to go out, and the sleep gives the handler real time to
  // receive it. The same bound of 1000 rounds applies.
  for (int i = 0; i < 1000 && !arrived->load(); ++i) {
    host().RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(arrived->load());
  // Gone at once (the host's clock stands while an answer is on the wire, so a slide out would outlast it).
  gm().PopState(false);
  ASSERT_EQ(Current<RecordingState>(), below);
  released->store(true);
  WaitForQuietWire("the like's reply");
  EXPECT_TRUE(below->heard.empty()) << "the reply reached nobody: " << (below->heard.empty() ? "" : below->heard[0]);
  // The reply no longer reaches the viewer, so the cover raised by the tap has to be lifted when
  // the viewer goes; otherwise it would stay over the screen below.
  EXPECT_FALSE(gm().OnLoading());
}

TEST_F(StateWorldSheetViewTest, ModifyOpensTheEditorAndASaveRebuildsTheUnitsWithoutARequest) {
  server().SetFault(kList, Replying(ListJson({ComponentJson(7, 11, R"([{"key":"속도","value":"37"}])"),
                                              ComponentJson(12, 8, R"([{"key":"c","value":"첫 줄"}])")})));
  auto param = PageParam(2, R"({"12":8,"7":11})", kSampleNickname);
  // Set to a value the editor check below can recognise: the flag must travel from the entry
  // parameter into the editor's.
  param->isAutoAdd = true;
  OpenViewer(param);
  ASSERT_EQ(UnitNames(),
            (std::vector<std::string>{"UI_ContentsUnit_Character_Text_View", "UI_ContentsUnit_Character_Slider_View"}));
  Popup()->OnClickModalMenu(0);
  ASSERT_TRUE(WaitForState("StateWorldCharacterEdit"));
  Settle();
  auto edit = std::dynamic_pointer_cast<WorldCharacterEditStateParam>(gm().CurrentState()->StateParam);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->world_key, 101);
  EXPECT_EQ(edit->world_list_key, 10102);
  EXPECT_EQ(edit->world_list_detail_key, kPage);
  EXPECT_TRUE(edit->isEditMode);
  EXPECT_TRUE(edit->isAutoAdd);
  EXPECT_EQ(edit->categoryKey, 2);

  // The editor's save: the slider moved before the text, and a new label.
  std::vector<WorldCharacterComponent> saved(3);
  saved[0].wc_component_key = 7;
  saved[0].component_type = 11;
  saved[0].content = R"([{"key":"속도","value":"80"}])";
  saved[1].wc_component_key = 12;
  saved[1].component_type = 8;
  saved[1].content = R"([{"key":"c","value":"고친 줄"}])";
  saved[2].wc_component_key = 30;
  saved[2].component_type = 9;
  saved[2].content = R"([{"key":"c","value":"새 항목"},{"key":"t","value":"취미"}])";
  // The order in which entries are added becomes the column's order, and each pair repeats the key
  // and type of a saved component. 7 before 12 reverses the loaded sheet, and 30 is the new one; a
  // component missing here would not be shown.
  SheetOrder order;
  order.Add(7, 11);
  order.Add(12, 8);
  order.Add(30, 9);
  // Sent while the editor is still on top. The viewer below keeps the data and rebuilds from it
  // when it resumes, so the message must go out before the pop.
  gm().SendMessage(RefreshWorldCharacterDetailMessage(order, saved), false);
  ForgetRequests();
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateWorldCharacterView"));
  Settle();
  WaitForQuietWire("the rebuild");
  EXPECT_TRUE(RequestsTo(kList).empty());
  EXPECT_EQ(UnitNames(),
            (std::vector<std::string>{"UI_ContentsUnit_Character_Slider_View", "UI_ContentsUnit_Character_Text_View",
                                      "UI_ContentsUnit_Character_TitleTextA_View"}));
  EXPECT_FALSE(Viewer()->NeedRefresh());
  EXPECT_EQ(Popup()->txtLikeCount->text, "4") << "the header keeps its counts";
  EXPECT_FALSE(gm().OnLoading());
}

TEST_F(StateWorldSheetViewTest, ASecondViewerTakesThePopupAndTheFirstRebuildsWhenItIsBack) {
  int answers = 0;
  server().AddRoute("POST", kList, [&answers](const RecordedRequest& r) {
    ++answers;
    // Answers by page key with a different component type, slider for the first page and text for
    // the second, so the unit names tell whose sheet the shared popup is showing.
    const bool first = r.Field("world_list_detail_key") == std::to_string(kPage);
    return Reply{200, ListJson({first ? ComponentJson(7, 11, R"([{"key":"속도","value":"37"}])")
                                      : ComponentJson(8, 8, R"([{"key":"c","value":"둘째 페이지"}])")})};
  });
  OpenViewer(PageParam(2, R"({"7":11})"));
  StateWorldSheetView* first = Viewer();
  UI_Popup_World_Category_Detail_V2* popup = Popup();
  ASSERT_NE(popup, nullptr);
  // Keeps the two viewers apart on the stack, so the second pop below is what brings the first
  // viewer back.
  RecordingState* between = PushBelow();
  auto second = PageParam(2, R"({"8":8})");
  second->worldListDetailKey = kPage + 1;
  second->data.world_list_detail_key = kPage + 1;
  OpenViewer(second);
  ASSERT_NE(Viewer(), first);
  EXPECT_EQ(Popup(), popup) << "the loaded popup is taken over";
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());
  EXPECT_EQ(UnitNames(), (std::vector<std::string>{"UI_ContentsUnit_Character_Text_View"}));

  gm().PopStateAsync();
  ASSERT_TRUE(RunUntil([&] { return Current<RecordingState>() == between && !gm().IsChanging(); }, "the middle"));
  ForgetRequests();
  gm().PopStateAsync();
  ASSERT_TRUE(RunUntil([&] { return Viewer() == first && !gm().IsChanging(); }, "the first viewer"));
  WaitForQuietWire("the rebuild");
  // The first viewer lost its popup and units to the second and has no saved data to rebuild from,
  // unlike after an editor's save, so it must fetch its components again.
  ASSERT_EQ(RequestsTo(kList).size(), 1u) << "the whole load again";
  ASSERT_NE(first->Popup(), nullptr);
  EXPECT_TRUE(first->Popup()->gameObject().activeInHierarchy());
  EXPECT_EQ(UnitNames(), (std::vector<std::string>{"UI_ContentsUnit_Character_Slider_View"}));
  // Three in all: the first viewer's load, the second's, and the first's again on its return.
  EXPECT_EQ(answers, 3);
}

TEST_F(StateWorldSheetViewTest, TheCommentCountFollowsItsPageAndNeverGoesBelowZero) {
  server().SetFault(kList, Replying(ListJson({})));
  auto param = PageParam(2, R"({"1":1})");
  param->data.comment_cnt = 1234;
  OpenViewer(param);
  // Thousands are separated by a comma, so the expected texts are formatted numbers.
  EXPECT_EQ(Popup()->commentButton->textCommentCount->text, "1,234");
  struct Case {
    int key;
    int change;
    std::string shown;
  };
  // The changes add up within one viewer: 1234 - 1232 leaves 2, the change for another page is
  // ignored, and 2 - 3 would be -1 but shows 0. No frame runs between sending and checking, so the
  // text must change at once.
  for (const Case& c : {Case{kPage, -1232, "2"}, Case{kPage + 1, 5, "2"}, Case{kPage, -3, "0"}}) {
    gm().SendMessage(WorldAddCategoryCommentMessage(c.key, c.change), true);
    EXPECT_EQ(Popup()->commentButton->textCommentCount->text, c.shown) << c.key << " " << c.change;
  }
}

TEST_F(StateWorldSheetViewTest, TheReadersTapsOpenTheirScreens) {
  server().SetFault(kList, Replying(ListJson({})));
  struct Case {
    const char* name;
    eWorldDetailAction action;
    std::string state;
  };
  const Case cases[] = {
      {"the report", eWorldDetailAction::Report, "StateReport"},
      {"the writer", eWorldDetailAction::Writer, "StateOtherUserInfo"},
      {"the world", eWorldDetailAction::GoToWorld, "StateWorldHome"},
  };
  for (const Case& c : cases) {
    OpenViewer(PageParam(2, R"({"1":1})"));
    Popup()->OnClickAsObservable()->OnNext(c.action);
    EXPECT_TRUE(WaitForState(c.state)) << c.name;
    Settle();
    // Lets the opened screen finish its own requests before it is popped, so that none of them
    // runs on into the next case.
    WaitForQuietWire(c.name);
    gm().PopStateAsync();
    ASSERT_TRUE(RunUntil([&] { return Viewer() != nullptr && !gm().IsChanging(); }, "the viewer again")) << c.name;
    Viewer()->Back();
    Settle();
  }
}

TEST_F(StateWorldSheetViewTest, AGuestSeesTheHeaderWithoutAskingForTheComponents) {
  std::optional<int> out;
  world().Logout([&out](int err, const std::string&) { out = err; });
  ASSERT_TRUE(RunUntil([&] { return out.has_value(); }, "the sign-out"));
  for (int category : {2, 3}) {
    // The order record is not empty, so a signed-in reader would fetch the list here; the missing
    // request is due to the sign-out alone. Both kinds of viewer are covered.
    OpenViewer(PageParam(category, R"({"1":1})"));
    ASSERT_NE(Popup(), nullptr) << category;
    EXPECT_TRUE(Popup()->Units().empty()) << category;
    EXPECT_EQ(Popup()->txtWriter->text, "남의작가") << category;
    EXPECT_TRUE(RequestsTo(kList).empty()) << category;
    EXPECT_FALSE(gm().OnLoading()) << category;
    Viewer()->Back();
    Settle();
  }
}

TEST_F(StateWorldSheetViewTest, AFailedComponentListLeavesTheHeaderAndDropsTheCover) {
  struct Case {
    const char* name;
    backend::Fault fault;
  };
  // A refusal arrives as HTTP 200 with an error code in the body, a server error as HTTP 500. The
  // load has to treat both as failed.
  backend::Fault refused;
  refused.status = 200;
  refused.body = ErrJson(3);
  backend::Fault broken;
  broken.status = 500;
  broken.body = R"({"result":{"err":500,"msg":"서버 오류"}})";
  // A reply that holds no result block says nothing of success, however deep the object it holds.
  backend::Fault resultless;
  resultless.status = 200;
  // Opens 5000 objects around an empty array and closes as many, so the text is well-formed JSON
  // and differs from a good reply only in its depth and its missing result.
  for (int i = 0; i < 5000; ++i) resultless.body += R"({"nest":)";
  resultless.body += "[]";
  for (int i = 0; i < 5000; ++i) resultless.body += "}";
  // A dropped connection goes to the request layer's resend and retry popup while the load waits.
  const Case cases[] = {{"a refusal", refused}, {"a server error", broken}, {"a reply without a result", resultless}};
  for (const Case& c : cases) {
    server().SetFault(kList, c.fault);
    auto param = PageParam(2, R"({"7":8})");
    // Under review on purpose: a failed load must not offer the approval unit for a sheet nobody
    // can read.
    param->isApproved = false;
    OpenViewer(param);
    ASSERT_NE(Popup(), nullptr) << c.name;
    EXPECT_EQ(CurrentStateName(), "StateWorldCharacterView") << c.name;
    EXPECT_TRUE(Popup()->Units().empty()) << c.name;
    EXPECT_EQ(Popup()->UnitApproval(), nullptr) << c.name;
    EXPECT_EQ(Popup()->txtWriter->text, "남의작가") << c.name;
    EXPECT_FALSE(gm().OnLoading()) << c.name;
    auto* error = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    ASSERT_NE(error, nullptr) << c.name;
    EXPECT_TRUE(error->gameObject().activeInHierarchy()) << c.name;
    // Hidden before the next case, so that finding it active again proves the next failure raised
    // it anew.
    gm().HideUIByTypeName("UI_Popup_Common_AB");
    Viewer()->Back();
    Settle();
  }
}

// Each shown node's place and size under the column, one line a node in tree order.
void Placement(const platform::GameObject& node, const std::string& path, std::vector<std::string>& out) {
  // An inactive node takes its whole subtree out of the list, even children that are active
  // themselves.
  if (!node.activeSelf()) return;
  const platform::RectTransform& rt = node.transform();
  // std::to_string writes six decimals, so two listings are equal only if positions and sizes
  // agree to that precision.
  out.push_back(path + " " + std::to_string(rt.anchoredPosition.x) + "," + std::to_string(rt.anchoredPosition.y) + " " +
                std::to_string(rt.sizeDelta.x) + "x" + std::to_string(rt.sizeDelta.y));
  for (size_t i = 0; i < node.childCount(); ++i) Placement(*node.child(i), path + "/" + node.child(i)->name(), out);
}

TEST_F(StateWorldSheetViewTest, ALoadedSheetStandsInOneSettledColumn) {
  server().SetFault(
      kList,
      Replying(ListJson({ComponentJson(7, 11, R"([{"key":"속도","value":"37"}])"),
                         ComponentJson(9, 9, R"([{"key":"c","value":"조용한 성격"},{"key":"t","value":"성격"}])"),
                         ComponentJson(12, 8, R"([{"key":"c","value":"첫 줄\n둘째 줄 🌙"}])"),
                         ComponentJson(5, 7, R"([{"key":"힘","value":"40"},{"key":"지능","value":"70"}])")})));
  struct Case {
    const char* name;
    std::string order;
    bool approved;
    // The viewer is covered and comes back with an editor's save to rebuild from.
    bool rebuilt;
  };
  // Between them the cases reach the finished column by each way of building it: the fetched list,
  // the table's defaults, a list followed by the approval bar, and an editor's save.
  const Case cases[] = {
      {"a saved sheet of four kinds", R"({"12":8,"7":11,"9":9,"5":7})", true, false},
      {"a page without a saved sheet", "", true, false},
      {"a member's page under review", R"({"9":9,"12":8,"7":11})", false, false},
      {"a sheet rebuilt after a save", R"({"12":8,"7":11})", true, true},
  };
  for (const Case& c : cases) {
    auto param = PageParam(2, c.order);
    param->isApproved = c.approved;
    OpenViewer(param);
    if (c.rebuilt) {
      std::vector<WorldCharacterComponent> saved(3);
      saved[0].wc_component_key = 9;
      saved[0].component_type = 9;
      saved[0].content = R"([{"key":"c","value":"새 항목"},{"key":"t","value":"취미"}])";
      saved[1].wc_component_key = 7;
      saved[1].component_type = 11;
      saved[1].content = R"([{"key":"속도","value":"80"}])";
      saved[2].wc_component_key = 12;
      saved[2].component_type = 8;
      saved[2].content = R"([{"key":"c","value":"고친 줄"}])";
      SheetOrder order;
      order.Add(9, 9);
      order.Add(7, 11);
      order.Add(12, 8);
      RecordingState* over = PushBelow();
      ASSERT_NE(over, nullptr) << c.name;
      // The viewer is covered by another screen at this point and keeps the save until the pop
      // below resumes it.
      gm().SendMessage(RefreshWorldCharacterDetailMessage(order, saved), false);
      gm().PopStateAsync();
      ASSERT_TRUE(WaitForState("StateWorldCharacterView")) << c.name;
      Settle();
      // The first load showed two units and the save holds three components, so three units prove
      // that the rebuild took place.
      ASSERT_EQ(UnitNames().size(), 3u) << c.name;
    }
    ASSERT_NE(Popup(), nullptr) << c.name;
    ASSERT_FALSE(Popup()->Units().empty()) << c.name;
    EXPECT_EQ(Popup()->UnitApproval() != nullptr, !c.approved) << c.name;
    platform::GameObject* content = Popup()->ScrollRect()->content();
    ASSERT_NE(content, nullptr) << c.name;

    // Top down, each shown child of the column below the one before it, none overlapping.
    std::optional<platform::Rect> above;
    for (size_t i = 0; i < content->childCount(); ++i) {
      const platform::GameObject& child = *content->child(i);
      if (!child.activeSelf()) continue;
      const platform::Rect here = child.transform().worldRect();
      if (above) {
        // Here y is a rect's lower edge and grows upwards, so a child's top edge may not rise
        // above the bottom edge of the one before. With that one at y 300, a child at y 200 may be
        // 100 high, but 101 would overlap. The 0.01 absorbs float rounding.
        EXPECT_LE(here.y + here.height, above->y + 0.01f) << c.name << ": " << child.name();
      }
      above = here;
    }
    // Laid out already: laying the column out once more moves nothing.
    std::vector<std::string> loaded;
    Placement(*content, content->name(), loaded);
    // If the load had left some size or position still to be worked out, this forced pass would
    // move a node and the two listings would differ.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content->transform());
    std::vector<std::string> again;
    Placement(*content, content->name(), again);
    EXPECT_EQ(loaded, again) << c.name;
    Viewer()->Back();
    Settle();
  }
}

}  // namespace

/*
 * Drives the world home page against scripted backend replies and checks its role menu, join
 * button, visitor counts, sharing, reporting and analytics type. Each OpenWorld boots the client
 * again, scripts the role, home record and page list, pushes StateWorldHome and returns its page
 * once the load is over. Replies that the load itself needs go in through the script argument,
 * because by the time the page is returned they have already been asked for. The tests then act
 * through the page's methods or through taps on scene paths, and read the result from the page,
 * the current state, the texts on screen and the recorded requests.
 */
#include "world/home/home/ui_page_world_home.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_modal_menu.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/report_state_param.h"
#include "platform/device/share_sheet.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"
#include "world/home/home/share_sheet_part.h"
#include "world/home/home/state_world_home.h"
#include "world/home/world_common_state_param.h"

namespace {

using backend::Fault;
using GameState::StateWorldHome;
using testhost::Replying;
using UI::UI_Page_World_Home;

constexpr int kWorld = 1001;
constexpr const char* kRole = "/api/worldpagehome/role";
constexpr const char* kHome = "/api/authworldpagehome_V1";
constexpr const char* kHomeGuest = "/api/worldpagehome_V1";
constexpr const char* kPageList = "/api/worldbgpage/list";
constexpr const char* kJoinState = "/api/worldpagehome/worldmembercheck";
constexpr const char* kVisitorCount = "/api/worldwidget/visitorcount";
constexpr const char* kWithdraw = "/api/worldmanagement/withdrawal";
constexpr const char* kDelete = "/api/worldpagehome/delete";
// Only the start of a scene path: TapMenuRow appends the row's index, so row 5 becomes Unit_5.
// Renaming a node in the menu breaks the taps.
constexpr const char* kMenuRow = "UICanvas/PagePanel/UI_Page_World_Home/ModalMenu/Slide/Panel/Unit_";
constexpr const char* kYes = "UICanvas/PopupPanel/UI_Popup_Common_B/Box/BtnYes";
constexpr const char* kOnePage =
    R"({"result":{"err":0},"worldgbpage":{"last_page":1,"total":1,"data":[{"world_bg_key":77,"bg_img_url":"",)"
    R"("position_info":""}]}})";

// The world's home record: its kind (original_type 0 ordinary, 1 original, 2 contract), whether it is personal,
// and its owner's nickname.
std::string HomeReply(int originalType, int personalType, const std::string& owner) {
  // The record answers world_key 0, yet the report and the requests are expected to carry kWorld,
  // so that key has to come from the opening parameter.
  return R"({"result":{"err":0},"worldlist":[{"world_key":0,"title":"별빛 왕국 🌟","original_type":)" +
         std::to_string(originalType) + R"(,"personal_type":)" + std::to_string(personalType) + R"(,"nick_nm":")" +
         owner + R"(","limitcnt":50}],"worldtag":[{"c_world_tag_key":3,"tag":"판타지"}]})";
}

Fault RoleReply(int role) { return Replying(R"({"result":{"err":0},"role":)" + std::to_string(role) + "}"); }

class UiPageWorldHomeTest : public testhost::FeatureFixture {
 protected:
  // Opens world kWorld with the role and home record the backend is told to answer.
  // script scripts more of the backend before the world opens.
  UI_Page_World_Home* OpenWorld(Who who, int role, const std::string& home,
                                const std::function<void()>& script = nullptr) {
    Boot(who, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
    // Runs after the boot and before the push, so its replies are in place when the load asks. The
    // role, home and page list are scripted after it and take over anything it set for those
    // paths.
    if (script) script();
    server().SetFault(kRole, RoleReply(role));
    server().SetFault(who == Who::Guest ? kHomeGuest : kHome, Replying(home));
    server().SetFault(kPageList, Replying(kOnePage));
    // Forgets what the boot sent but not what the load sends, so the requests of the world's own
    // load stay on record.
    ForgetRequests();
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = kWorld;
    param->senderState = gm().CurrentState()->weak_from_this();
    gm().PushStateAsync<StateWorldHome>(param);
    if (!WaitForState("StateWorldHome")) return nullptr;
    WaitForQuietWire("the world home's load");
    return Current<StateWorldHome>()->Page();
  }

  // The texts of the visible rows in menu order. Units that are switched off are skipped, since
  // the menu keeps them in its list.
  static std::vector<std::string> MenuTexts(UI_Page_World_Home* page) {
    std::vector<std::string> texts;
    for (auto* unit : page->modalMenu->units)
      if (unit->gameObject().activeSelf()) texts.push_back(unit->txtTitle->text);
    return texts;
  }
  static std::vector<std::string> Texts(std::initializer_list<const char*> keys) {
    std::vector<std::string> out;
    for (const char* key : keys) out.push_back(TxtMgr::Get(key));
    return out;
  }
  // Rows count from 0 in the order of MenuTexts. False means that the tap did not reach the row or
  // that things did not settle afterwards.
  bool TapMenuRow(int index) {
    if (!Tap(kMenuRow + std::to_string(index))) return false;
    return Settle();
  }
};

TEST_F(UiPageWorldHomeTest, TheRoleMenuFollowsTheRoleAndTheKindOfWorld) {
  struct Case {
    const char* name;
    Who who;
    int role;
    int originalType;
    std::vector<std::string> menu;
  };
  // The lists are compared in order, because a row's position is what OnClickModalMenu receives.
  // Between the two visitors only the kind of world differs, so the original world is what removes
  // the report row; the guest lacks it even in an ordinary world.
  const Case cases[] = {
      {"owner", Who::SampleUser, 1, 0,
       Texts({"Modal_Widget_Edit", "Title_Edit_World", "Page_World_Member_Request_List", "Modal_Category",
              "Modal_Share", "Modal_Del_World"})},
      {"manager", Who::SampleUser, 2, 0, Texts({"Modal_Share", "Do_Leave", "Alert_Report_Title"})},
      {"creator of an original world", Who::SampleUser, 3, 1, Texts({"Modal_Share", "Do_Leave"})},
      {"creator of a contract world", Who::SampleUser, 3, 2, Texts({"Modal_Share", "Do_Leave"})},
      {"visitor", Who::SampleUser, 0, 0, Texts({"Modal_Share", "Alert_Report_Title"})},
      {"visitor of an original world", Who::SampleUser, 0, 1, Texts({"Modal_Share"})},
      {"guest: no report", Who::Guest, 0, 0, Texts({"Modal_Share"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Page_World_Home* page = OpenWorld(c.who, c.role, HomeReply(c.originalType, 0, "은빛여우"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(MenuTexts(page), c.menu);
    // The menu's size is the first index past its end: a visitor with rows 0 and 1 clicks 2, which
    // must neither open a screen nor leave the home.
    page->OnClickModalMenu(static_cast<int>(c.menu.size()));
    EXPECT_EQ(CurrentStateName(), "StateWorldHome") << "a row past the menu does nothing";
  }
}

TEST_F(UiPageWorldHomeTest, TheJoinButtonShowsForVisitorsOfSharedWorldsWithTheirApplication) {
  struct Case {
    const char* name;
    Who who;
    int role;
    int personalType;
    const char* joinState;  // the member check's reply, when one is scripted
    bool shown;
    bool standby;
  };
  // The two applications differ only in err, as both replies carry allow_yn 0. With err 0 that
  // means pending, and the button is shown but disabled; with err 45 there is no application, and
  // it can be pressed.
  const Case cases[] = {
      {"guest", Who::Guest, 0, 0, nullptr, true, false},
      {"visitor with an application pending", Who::SampleUser, 0, 0, R"({"result":{"err":0},"allow_yn":0})", true,
       true},
      {"visitor without an application", Who::SampleUser, 0, 0, R"({"result":{"err":45},"allow_yn":0})", true, false},
      {"member", Who::SampleUser, 3, 0, nullptr, false, false},
      {"visitor of a personal world", Who::SampleUser, 0, 1, R"({"result":{"err":45}})", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Page_World_Home* page = OpenWorld(c.who, c.role, HomeReply(0, c.personalType, "은빛여우"), [&] {
      // Scripted through the argument because the member check is part of the load. The lambda
      // runs inside OpenWorld, so its reference to the case is still valid.
      if (c.joinState) server().SetFault(kJoinState, Replying(c.joinState));
    });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->btnJoinWorld->gameObject().activeSelf(), c.shown);
    // A hidden button's label, colour and state are left unchecked, since nobody sees them.
    if (!c.shown) continue;
    EXPECT_EQ(page->btnJoinWorld->interactable, !c.standby);
    EXPECT_EQ(page->txtJoinWorldBtn->text, TxtMgr::Get(c.standby ? "World_Join_Stanby" : "Btn_Join_World_2"));
    EXPECT_EQ(page->txtJoinWorldBtn->color,
              c.standby ? UI_Page_World_Home::COLOR_JOIN_BTN_DISABLE : UI_Page_World_Home::COLOR_JOIN_BTN_NORMAL);
  }
}

TEST_F(UiPageWorldHomeTest, LeavingAndDeletingCloseTheHomeOnlyWhenTheBackendAgrees) {
  struct Case {
    const char* name;
    int role;
    int row;
    const char* path;
    const char* reply;
    bool closes;
    const char* shown;  // a text shown afterwards
  };
  // Leaving is at row 1, right after the share row, and deleting at row 5, the last of the owner's
  // six. Each is tried once with a success and once with a refusal, where only the reply differs,
  // so the reply alone decides whether the home closes.
  const Case cases[] = {
      {"leave", 3, 1, kWithdraw, R"({"result":{"err":0}})", true, "Success_Exit_World"},
      {"leave refused", 3, 1, kWithdraw, R"({"result":{"err":3,"msg":"소유자는 떠날 수 없습니다"}})", false,
       "Popup_Title_Server_Err"},
      {"delete", 1, 5, kDelete, R"({"result":{"err":0}})", true, "Toast_Del_World"},
      {"delete refused", 1, 5, kDelete, R"({"result":{"err":2}})", false, "Alert_Del_World_0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Page_World_Home* page = OpenWorld(Who::SampleUser, c.role, HomeReply(0, 0, kSampleNickname));
    ASSERT_NE(page, nullptr);
    server().SetFault(c.path, Replying(c.reply));
    page->modalMenu->Show();
    // Gives the menu half a second after Show before a row is tapped by its scene path.
    host().RunFor(0.5);
    ASSERT_TRUE(TapMenuRow(c.row));
    // Both actions ask first, and the request is expected only after this yes.
    ASSERT_TRUE(Tap(kYes));
    ASSERT_TRUE(WaitForRequest(c.path));
    EXPECT_EQ(RequestsTo(c.path).front().Field("world_key"), std::to_string(kWorld));
    WaitForQuietWire("the answer");
    Settle();
    EXPECT_EQ(CurrentStateName(), c.closes ? "StateMain" : "StateWorldHome");
    if (c.shown) {
      EXPECT_NE(FindText(TxtMgr::Get(c.shown)), nullptr);
    }
  }
}

TEST_F(UiPageWorldHomeTest, FailingVisitorCountsShowZero) {
  struct Case {
    const char* name;
    Fault fault;
    int today;
    int total;
  };
  Fault serverError;
  serverError.kind = Fault::Status;
  serverError.status = 500;
  serverError.body = R"({"result":{"err":500,"msg":""}})";
  // The refused reply carries the same 12 and 3400 as the counted one, so zeros there prove that
  // err is checked before the numbers are used. The last case fails at the HTTP level with status
  // 500 and has no counts at all.
  const Case cases[] = {
      {"counted", Replying(R"({"result":{"err":0},"todaycnt":12,"allcnt":3400})"), 12, 3400},
      {"refused", Replying(R"({"result":{"err":7},"todaycnt":12,"allcnt":3400})"), 0, 0},
      {"server failure", serverError, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Page_World_Home* page =
        OpenWorld(Who::SampleUser, 0, HomeReply(0, 0, "은빛여우"), [&] { server().SetFault(kVisitorCount, c.fault); });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->TodayVisitorCount(), c.today);
    EXPECT_EQ(page->TotalVisitorCount(), c.total);
  }
}

TEST_F(UiPageWorldHomeTest, SharingAndReportingOpenWhatTheMenuSays) {
  UI_Page_World_Home* page = OpenWorld(Who::SampleUser, 0, HomeReply(0, 0, "은빛여우"));
  ASSERT_NE(page, nullptr);
  auto sheet = std::make_unique<platform::ScriptedShareSheet>();
  // Ownership of the sheet moves into ShareSheetPart on the next line, so the raw pointer is taken
  // first. It is valid only until another sheet is set at the end of the test.
  platform::ScriptedShareSheet* shared = sheet.get();
  ShareSheetPart::Set(std::move(sheet));
  page->OnClickModalMenu(0);
  host().RunFrames(2);
  ASSERT_EQ(shared->requests.size(), 1u);
  EXPECT_EQ(shared->requests[0].subject, TxtMgr::Get("App_Name"));
  // The next check would also pass for two empty strings, so the text is first required to hold
  // something.
  EXPECT_FALSE(shared->requests[0].text.empty());
  EXPECT_EQ(shared->requests[0].text, shared->requests[0].url);

  // Row 1 of a visitor's menu in an ordinary world is the report.
  page->OnClickModalMenu(1);
  ASSERT_TRUE(WaitForState("StateReport"));
  const auto* report = dynamic_cast<const ReportStateParam*>(gm().CurrentState()->StateParam.get());
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->reportType, eReportType::World);
  EXPECT_EQ(report->targetKey, kWorld);
  EXPECT_EQ(report->strTarget, "별빛 왕국 🌟");
  // Puts the local share sheet in place for whatever runs next; this destroys the scripted one,
  // and shared must not be read after it.
  ShareSheetPart::Set(std::make_unique<platform::LocalShareSheet>());
}

TEST_F(UiPageWorldHomeTest, TheWorldTypeForAnalyticsFollowsTheRecord) {
  struct Case {
    int originalType;
    int personalType;
    int type;
  };
  // The original type is looked at first: 1 gives 2 and 2 gives 3, and the last case shows that
  // personal_type 1 does not change that. Only with original type 0 does the personal flag count,
  // giving 0 for a personal world and 1 for a shared one.
  const Case cases[] = {{1, 0, 2}, {2, 0, 3}, {0, 1, 0}, {0, 0, 1}, {1, 1, 2}};
  UI_Page_World_Home* page = OpenWorld(Who::SampleUser, 0, HomeReply(0, 0, "은빛여우"));
  ASSERT_NE(page, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.originalType << "/" << c.personalType);
    // The record is handed straight to SetData on a page that is already open, so one world serves
    // every combination without another load.
    WorldViewHome_Ack reply;
    reply.worldlist.resize(1);
    reply.worldlist[0].world_key = kWorld;
    reply.worldlist[0].original_type = c.originalType;
    reply.worldlist[0].personal_type = c.personalType;
    page->SetData(reply, nullptr, nullptr, false);
    EXPECT_EQ(page->GetWorlType_ForGA(), c.type);
  }
}

}  // namespace

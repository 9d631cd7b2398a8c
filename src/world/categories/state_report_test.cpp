/*
 * Drives the report popup through the booted app by taps and typed text, then judges the result by
 * the requests the test server recorded, the popups shown and the current state. The first fixture
 * opens the form as a screen through StateReport. The derived one mostly shows the same popup
 * directly, filled for banishing a world member. A test usually sets the server's answers, opens
 * the form, selects a row, types and submits. The row must be selected before typing, and the wire
 * must be quiet before requests are counted.
 */
#include "world/categories/state_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/state_setting_web_view.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/controls/zr_input_field.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/report_story_dm.h"
#include "kit/boards/ui_contents_unit_report.h"
#include "kit/boards/ui_popup_report.h"
#include "platform/log/debug.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/input/native_input_field.h"
#include "services/world/world_common_state_param.h"
#include "testing/feature_fixture.h"
#include "world/home/home/state_world_home.h"

namespace {

using UI::UI_ContentsUnit_Report;
using UI::UI_Popup_Report;

// The body of a success: err 0. Tests set it where the outcome must not depend on the server's own
// handling.
constexpr const char* kOk = R"({"result":{"err":0,"msg":""}})";
// Counted as 3 + 1 + 2 + 1 + 3, which is exactly the shortest text that turns the action look on.
constexpr const char* kTenCharacters = "욕설이 너무 심해요";  // 10 characters with its blanks

// A refusal lives in the body only. Answer still replies with status 200, so the code under test
// has to read err to notice it.
std::string Err(int err) { return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":""}})"; }

// Holds the steps shared by the report tests. The helpers find popups through the UI manager on
// each call, since a popup may be created, hidden or destroyed between two steps.
class ReportTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }

  // Opens the report screen for one thing and waits for its reasons.
  UI_Popup_Report* OpenReport(eReportType type, int targetKey = 812, int reqType = 0,
                              const std::string& target = "은빛여우") {
    auto param = std::make_shared<ReportStateParam>();
    param->reportType = type;
    param->targetKey = targetKey;
    param->req_type = reqType;
    param->strTarget = target;
    // Forgetting comes before opening, so the request for the reasons is kept while those of an
    // earlier round are dropped. Counts taken later in a test therefore start at this form.
    ForgetRequests();
    if (!Open("StateReport", param)) return nullptr;
    // The rows are built from the server's reasons, so reading ActiveUnits before the reply could
    // find too few.
    WaitForQuietWire("the reasons");
    auto* state = Current<GameState::StateReport>();
    return state ? state->uiPopupReport() : nullptr;
  }
  // Besides returning false it records a failure naming the target. ADD_FAILURE does not stop the
  // test, so callers wrap the call in ASSERT_TRUE where the next step depends on it.
  bool TapNode(platform::GameObject* node, const std::string& what) {
    if (!node || host().Tap(node) != platform::TapResult::Clicked) {
      ADD_FAILURE() << "the tap on " << what << " reached nothing";
      return false;
    }
    // One frame lets the tap take effect before the caller looks at the result.
    host().RunFrames(1);
    return true;
  }
  // Answers a path with a fixed body from now on.
  void Answer(const std::string& path, const std::string& body) {
    // The body is captured by value because the route outlives this call. A route stays until it
    // is replaced, also across the rounds of a loop.
    server().AddRoute("POST", path, [body](const backend::RecordedRequest&) { return backend::Reply{200, body}; });
  }
  bool Select(UI_ContentsUnit_Report* unit) { return unit && TapNode(&unit->gameObject(), "a reason row"); }
  // Replaces the row's text. The tap has to land on the input first, so a row that is still folded
  // fails here instead of being typed into out of the user's reach.
  bool TypeInto(UI_ContentsUnit_Report* unit, const std::string& text) {
    if (!unit || !unit->inputCustom || !TapNode(&unit->inputCustom->gameObject(), "a reason's input")) return false;
    // Rounds of a loop reuse the same row; clearing it keeps the character count that of the new
    // text alone.
    unit->inputCustom->SetText("", false);
    const bool typed = unit->inputCustom->nativeInput->Type(text);
    host().RunFrames(1);
    return typed;
  }
  // Taps the action button and answers the confirmation.
  void Submit(UI_Popup_Report* popup, bool confirm = true) {
    // ASSERT macros need a function returning void, and they leave only this helper. After a
    // failure here the calling test goes on to its own checks.
    ASSERT_TRUE(TapNode(&popup->btnAction->gameObject(), "the action button"));
    auto* ask = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    ASSERT_TRUE(ask && ask->gameObject().activeSelf()) << "no confirmation";
    // One popup serves both forms, so its banish flag decides which question is expected.
    EXPECT_EQ(ask->TxtContents()->text, TxtMgr::Get(popup->isBanishWorldMember ? "Alert_ForceBanish" : "Alert_Report"));
    ASSERT_TRUE(TapNode(&(confirm ? ask->btnYes : ask->btnNo)->gameObject(), "the confirmation"));
    WaitForQuietWire("the submission");
  }
  // The one-text popup shown now, if any.
  std::optional<std::string> ShownNotice() {
    // A popup can be loaded but hidden, so being loaded is not enough: an inactive one counts as
    // no notice.
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    if (!popup || !popup->gameObject().activeSelf()) return std::nullopt;
    return popup->TxtContents()->text;
  }
  // Closes the common error popup in front.
  bool DismissError() {
    // The tap comes last in the chain, so with no error shown this returns false without recording
    // a failed tap.
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return popup && popup->gameObject().activeSelf() && TapNode(&popup->btnConfirm->gameObject(), "the error's button");
  }
  // Closes the one-text popup.
  bool DismissNotice() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    return popup && TapNode(&popup->btnConfirm->gameObject(), "the notice's button");
  }
  // The notice of a report taken, if it is shown.
  UI::UI_Popup_Common_A* ReportedNotice() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    // The common error uses the same popup class, so the title has to tell a report taken from a
    // refusal.
    const bool shown =
        popup && popup->gameObject().activeSelf() && popup->Title()->text == TxtMgr::Get("Alert_Reported");
    return shown ? popup : nullptr;
  }
};

// Goes through the whole path once per type: open, choose, type, submit, confirm the notice. The
// table pairs each type with the endpoint and fields expected from it.
TEST_F(ReportTest, EachReportTypeSendsItsRequestWithItsFields) {
  Answer("/api/studio/whisper/userblock", kOk);
  Answer("/api/live/update", kOk);
  struct Case {
    const char* name;
    eReportType type;
    int reqType;
    const char* path;
    std::vector<std::pair<std::string, std::string>> fields;
    const char* resultDesc;
  };
  const std::string text = kTenCharacters;
  // The request type matters as well as the report type: User with 0 goes to reportadd with
  // target_key 812, while User with 1 goes to live/update with live_key 812. In the reportadd
  // cases report_type is the number of the enum value, such as 31 for a talk reply.
  const Case cases[] = {
      {"a user", eReportType::User, 0, "/api/reportadd", {{"report_type", "1"}, {"target_key", "812"}}, "User"},
      {"a live post", eReportType::User, 1, "/api/live/update", {{"live_key", "812"}}, "User"},
      {"a world", eReportType::World, 0, "/api/reportadd", {{"report_type", "2"}}, "Etc"},
      {"a talk post", eReportType::World_Talk, 0, "/api/reportadd", {{"report_type", "3"}}, "Etc"},
      {"a page", eReportType::World_Category, 0, "/api/reportadd", {{"report_type", "4"}}, "Etc"},
      {"a page comment", eReportType::World_Category_Comment, 0, "/api/reportadd", {{"report_type", "5"}}, "Etc"},
      {"a chapter", eReportType::Chapter, 0, "/api/reportadd", {{"report_type", "6"}}, "Etc"},
      {"a chapter comment", eReportType::Chapter_Comment, 0, "/api/reportadd", {{"report_type", "7"}}, "Etc"},
      {"a direct message",
       eReportType::Dashboard_Story_DM,
       0,
       "/api/studio/whisper/userblock",
       {{"whisper_key", "812"}, {"c_report_type", "8"}, {"content", text}},
       "Etc"},
      {"a talk reply", eReportType::World_Talk_Reply, 0, "/api/reportadd", {{"report_type", "31"}}, "Etc"},
      {"a page reply", eReportType::World_Category_Reply, 0, "/api/reportadd", {{"report_type", "51"}}, "Etc"},
      {"a chapter reply", eReportType::Chapter_Reply, 0, "/api/reportadd", {{"report_type", "71"}}, "Etc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Popup_Report* popup = OpenReport(c.type, 812, c.reqType);
    ASSERT_NE(popup, nullptr);
    // The reasons are asked for by the report type alone, so the live post asks with 1 just as the
    // user does.
    EXPECT_EQ(Field("/api/reportlist", "c_report_type"), std::to_string(static_cast<int>(c.type)));
    EXPECT_EQ(popup->topBar->txtLeftTitle->text, TxtMgr::Get("Alert_Report_Title"));
    EXPECT_EQ(popup->textTitle_Report->text, "은빛여우");
    std::vector<UI_ContentsUnit_Report*> rows = popup->ActiveUnits();
    ASSERT_GE(rows.size(), 2u);
    // Selecting unfolds the row's input; typing before that would have nothing to tap.
    ASSERT_TRUE(Select(rows[0]));
    ASSERT_TRUE(TypeInto(rows[0], text));
    Submit(popup);
    std::vector<backend::RecordedRequest> sent = RequestsTo(c.path);
    // Exactly one request: a submission sent twice would fail here, not only one that is lacking.
    ASSERT_EQ(sent.size(), 1u);
    for (const auto& [name, value] : c.fields) EXPECT_EQ(sent[0].Field(name), value) << name;
    // Only this endpoint is checked for the reason's key, compared with the row's own data because
    // the keys come from the server's list.
    if (std::string(c.path) == "/api/reportadd") {
      EXPECT_EQ(sent[0].Field("c_report_key"), std::to_string(rows[0]->Data.c_report_key));
      EXPECT_EQ(sent[0].Field("content"), text);
    }
    if (c.reqType == 1) {
      EXPECT_FALSE(sent[0].Field("content")) << "the live report sends the key only";
      EXPECT_FALSE(sent[0].Field("c_report_key"));
    }
    UI::UI_Popup_Common_A* notice = ReportedNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Title()->text, TxtMgr::Get("Alert_Reported"));
    // The description is chosen by a suffix: "User" gives Alert_Report_Desc_User, "Etc" gives
    // Alert_Report_Desc_Etc.
    EXPECT_EQ(notice->TxtContents()->text, TxtMgr::Get(std::string("Alert_Report_Desc_") + c.resultDesc));
    // Confirming the notice is what ends the report screen. The next round needs the main screen
    // back before it opens the form again.
    ASSERT_TRUE(TapNode(&notice->btnConfirm->gameObject(), "the notice"));
    ASSERT_TRUE(WaitForState("StateMain"));
    // Gives the closing time to finish, so the next round does not meet the old popup.
    AdvanceSeconds(1);
  }
}

// The look follows the selected row's text: it needs ten characters that are not all blank. The
// counter beside the input counts blanks too and stops at 100.
TEST_F(ReportTest, TheActionLookOpensAtTenCharactersOfTheSelectedRowsText) {
  UI_Popup_Report* popup = OpenReport(eReportType::World_Talk);
  ASSERT_NE(popup, nullptr);
  std::vector<UI_ContentsUnit_Report*> rows = popup->ActiveUnits();
  ASSERT_GE(rows.size(), 3u);
  // No row is selected yet, so there is no text to judge.
  EXPECT_FALSE(popup->ActionLookOn());
  std::string emoji50, emoji51;
  // An emoji of this kind takes two UTF-16 units, so 50 of them make 100 units and fill the input.
  // The 51st would make 102 and has to be dropped whole, not cut in half.
  for (int i = 0; i < 50; ++i) emoji50 += "😀";
  emoji51 = emoji50 + "😀";
  struct Case {
    const char* name;
    std::string text;
    bool on;
    std::string shown;  // what the input keeps
    std::string count;
  };
  // The 9 and 10 character cases sit on both sides of the limit. Ten blanks show that the counter
  // may read 10/100 while the look stays off.
  const Case cases[] = {
      {"9 characters", "아홉 글자입니다.", false, "아홉 글자입니다.", "9/100"},
      {"10 blanks", std::string(10, ' '), false, std::string(10, ' '), "10/100"},
      {"10 characters", kTenCharacters, true, kTenCharacters, "10/100"},
      {"50 emoji fill the 100 units", emoji50, true, emoji50, "100/100"},
      {"a 51st emoji is cut", emoji51, true, emoji50, "100/100"},
  };
  // One selection serves all cases, as each TypeInto replaces the text of the same row.
  ASSERT_TRUE(Select(rows[0]));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(TypeInto(rows[0], c.text));
    EXPECT_EQ(popup->ActionLookOn(), c.on);
    EXPECT_EQ(rows[0]->inputCustom->Text(), c.shown);
    EXPECT_EQ(rows[0]->textWordCount->text, c.count);
  }
  // Another row is judged by its own text; typing in a row not selected changes nothing.
  ASSERT_TRUE(Select(rows[1]));
  // Row 0 still holds 100 units, but the newly selected row is empty, so the look must go off.
  EXPECT_FALSE(popup->ActionLookOn());
  // The first row's input is folded away now; a change of its text still reaches the form.
  rows[0]->inputCustom->SetText(kTenCharacters, true);
  host().RunFrames(1);
  EXPECT_FALSE(popup->ActionLookOn());
  // Four characters with the blank, below the limit of ten.
  ASSERT_TRUE(TypeInto(rows[1], "짧은 글"));
  // The button takes taps even while its look is off. The length is checked on the tap and
  // answered with a notice in place of the confirmation.
  ASSERT_TRUE(TapNode(&popup->btnAction->gameObject(), "the action button"));
  EXPECT_EQ(ShownNotice(), TxtMgr::Get("Report_Input_Desc"));
  // Waiting first gives a request sent by mistake the time to be recorded; checking at once could
  // miss it.
  WaitForQuietWire("nothing");
  EXPECT_TRUE(RequestsTo("/api/reportadd").empty());
}

TEST_F(ReportTest, NoReasonChosenAsksForOneAndSendsNothing) {
  UI_Popup_Report* popup = OpenReport(eReportType::World);
  ASSERT_NE(popup, nullptr);
  // With no row selected the tap asks for a reason, a different notice from the one for a text
  // that is too short.
  ASSERT_TRUE(TapNode(&popup->btnAction->gameObject(), "the action button"));
  EXPECT_EQ(ShownNotice(), TxtMgr::Get("Alert_Report_Reason"));
  WaitForQuietWire("nothing");
  EXPECT_TRUE(RequestsTo("/api/reportadd").empty());
}

// The form adds a row of its own after the server's reasons. Its key 0 marks it as free text, so
// no other row may carry 0.
TEST_F(ReportTest, TheFreeTextReasonComesLastWithKeyZero) {
  UI_Popup_Report* popup = OpenReport(eReportType::World_Category_Comment);
  ASSERT_NE(popup, nullptr);
  std::vector<UI_ContentsUnit_Report*> rows = popup->ActiveUnits();
  ASSERT_GE(rows.size(), 2u);
  UI_ContentsUnit_Report* last = rows.back();
  EXPECT_EQ(last->Data.c_report_key, 0);
  EXPECT_EQ(last->textContent[0]->text, TxtMgr::Get("Common_Report_Msg_6"));
  // Stops one short of the end to leave out the free-text row.
  for (size_t i = 0; i + 1 < rows.size(); ++i) EXPECT_NE(rows[i]->Data.c_report_key, 0);
  ASSERT_TRUE(Select(last));
  ASSERT_TRUE(TypeInto(last, "다른 이유로 신고합니다"));
  // No answer is set for reportadd here, so the notice at the end shows that the test server
  // itself accepts key 0 with a text.
  Submit(popup);
  EXPECT_EQ(Field("/api/reportadd", "c_report_key"), "0");
  EXPECT_EQ(Field("/api/reportadd", "content"), "다른 이유로 신고합니다");
  EXPECT_NE(ReportedNotice(), nullptr) << "the server took the free-text reason";
}

// A refused report must cost the user nothing: the screen, the selected row and the typed text all
// stay, ready for another try.
TEST_F(ReportTest, ARefusedSubmissionKeepsTheFormAndItsText) {
  struct Case {
    const char* name;
    eReportType type;
    std::string path;
  };
  const Case cases[] = {
      {"a report", eReportType::User, "/api/reportadd"},
      {"a message block", eReportType::Dashboard_Story_DM, "/api/studio/whisper/userblock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Err 55 serves both cases. Err 2 would not do for the message block, where it counts as
    // success.
    Answer(c.path, Err(55));
    UI_Popup_Report* popup = OpenReport(c.type);
    ASSERT_NE(popup, nullptr);
    UI_ContentsUnit_Report* row = popup->ActiveUnits().front();
    ASSERT_TRUE(Select(row));
    ASSERT_TRUE(TypeInto(row, kTenCharacters));
    Submit(popup);
    // The request did go out, so the refusal comes from the server and not from a check in the
    // form.
    EXPECT_EQ(RequestsTo(c.path).size(), 1u);
    EXPECT_EQ(ReportedNotice(), nullptr);
    EXPECT_EQ(CurrentStateName(), "StateReport");
    EXPECT_EQ(row->inputCustom->Text(), kTenCharacters);
    EXPECT_EQ(popup->selectedUnit, row);
    // The error lies in front of the form and has to go before the close button can be tapped.
    ASSERT_TRUE(DismissError()) << "the common error";
    ASSERT_TRUE(TapNode(&popup->topBar->btnClose->gameObject(), "the close button"));
    ASSERT_TRUE(WaitForState("StateMain"));
    AdvanceSeconds(1);
  }
}

// For a message block err 2 leads to the same outcome as err 0: the reported notice is shown and
// the block is announced through the message broker.
TEST_F(ReportTest, AMessageBlockAnsweredWithErr2CountsAsBlocked) {
  std::vector<int> blocked;
  // Declared after the vector, so it is destroyed first and ends the subscription while the vector
  // the handler writes to still exists.
  platform::Lifetime lifetime;
  platform::MessageBroker::Default().Receive<ReportStoryDM>(
      lifetime, [&](const ReportStoryDM& m) { blocked.push_back(m.whisper_key); });
  Answer("/api/studio/whisper/userblock", Err(2));
  UI_Popup_Report* popup = OpenReport(eReportType::Dashboard_Story_DM, 4407, 0, "");
  ASSERT_NE(popup, nullptr);
  UI_ContentsUnit_Report* row = popup->ActiveUnits().front();
  ASSERT_TRUE(Select(row));
  ASSERT_TRUE(TypeInto(row, kTenCharacters));
  Submit(popup);
  UI::UI_Popup_Common_A* notice = ReportedNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Title()->text, TxtMgr::Get("Alert_Reported"));
  // Comparing the whole vector checks both the key, 4407, and that the message was published just
  // once.
  EXPECT_EQ(blocked, std::vector<int>{4407});
  ASSERT_TRUE(TapNode(&notice->btnConfirm->gameObject(), "the notice"));
  ASSERT_TRUE(WaitForState("StateMain"));
}

// A failed reason list must not leave the screen stuck in loading. The form opens without header
// or data, and its close button still works.
TEST_F(ReportTest, AReasonListWithAnErrorStillOpensTheFormUnfilled) {
  server().SetFault("/api/reportlist", {backend::Fault::Status, 200, Err(9), 0, 1});
  UI_Popup_Report* popup = OpenReport(eReportType::World_Talk);
  ASSERT_NE(popup, nullptr) << "the load ended";
  AdvanceSeconds(1);
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());
  EXPECT_EQ(popup->textTitle_Report->text, "") << "no header";
  // The form takes its parameter only when it is filled, so null shows that filling was skipped
  // altogether.
  EXPECT_EQ(popup->param, nullptr);
  ASSERT_TRUE(TapNode(&popup->topBar->btnClose->gameObject(), "the close button"));
  ASSERT_TRUE(WaitForState("StateMain"));
  AdvanceSeconds(1);
  // Null from GetUILoaded means the popup is gone, not merely hidden.
  EXPECT_EQ(gm().GetUILoaded<UI_Popup_Report>(), nullptr) << "the screen took its popup along";
}

// Type 9 has no entry in the form's table. That is logged and leaves the header and the result
// description empty, but choosing, typing and sending still work, with 9 sent as it is.
TEST_F(ReportTest, ATypeOutsideTheTableLeavesTheHeaderUnsetAndTheFormWorks) {
  // The list is fixed to one reason so the row count is known: that one plus the free-text row
  // makes two.
  Answer("/api/reportlist",
         R"({"result":{"err":0,"msg":""},"report_list":[{"c_report_key":1,"content":"욕설 및 비방","desc":""}]})");
  // The capture starts before the form opens, because the error is logged while it is being
  // filled.
  Debug::Capture log;
  UI_Popup_Report* popup = OpenReport(static_cast<eReportType>(9));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(log.ContainsError("[9] is not managed!"));
  EXPECT_EQ(popup->textTitle_Report->text, "");
  EXPECT_EQ(popup->strReportResultDesc, "");
  std::vector<UI_ContentsUnit_Report*> rows = popup->ActiveUnits();
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_TRUE(Select(rows[0]));
  ASSERT_TRUE(TypeInto(rows[0], kTenCharacters));
  EXPECT_TRUE(popup->ActionLookOn());
  Answer("/api/reportadd", kOk);
  Submit(popup);
  EXPECT_EQ(Field("/api/reportadd", "report_type"), "9");
}

TEST_F(ReportTest, TheGuideLinkOpensOnlyAWebAddress) {
  struct Case {
    const char* name;
    std::string url;
    bool opens;
  };
  // An empty url keeps the server's own answer. That case must come first: routes set by Answer
  // stay, so after any other case the server's page would no longer be reached.
  const Case cases[] = {
      {"the server's page", "", true},
      {"an https address", "https://lumendeck.example/policy", true},
      {"a script", "javascript:alert(1)", false},
      {"a local file", "file:///etc/passwd", false},
      {"a bare path", "/web/terms/3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.url.empty()) Answer("/api/viewterms", R"({"result":{"err":0,"msg":""},"URL":")" + c.url + R"("})");
    UI_Popup_Report* popup = OpenReport(eReportType::World);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TapNode(&popup->btnGuideLink->gameObject(), "the guide"));
    WaitForQuietWire("the terms");
    // The address is requested before it is judged, so the refused cases send this request too.
    EXPECT_EQ(Field("/api/viewterms", "terms_type"), "3");
    Settle();
    AdvanceSeconds(1);
    // Only the first two cases leave the form. The script, the file address and the path without a
    // scheme all stay on it.
    EXPECT_EQ(CurrentStateName(), c.opens ? "StateSettingWebView" : "StateReport");
    if (c.opens) {
      // Back returns from the web view to the report screen, which must show the same popup again
      // and not a new one.
      host().PressBack();
      ASSERT_TRUE(WaitForState("StateReport"));
      AdvanceSeconds(1);
      EXPECT_TRUE(popup->gameObject().activeInHierarchy()) << "shown again on return";
    }
    ASSERT_TRUE(TapNode(&popup->topBar->btnClose->gameObject(), "the close button"));
    ASSERT_TRUE(WaitForState("StateMain"));
    AdvanceSeconds(1);
  }
}

TEST_F(ReportTest, ASecondTapWhileTheReportIsUnderWaySendsNothingMore) {
  // The delay keeps the first report unanswered long enough for the second tap to fall within it.
  server().SetFault("/api/reportadd", {backend::Fault::Delay, 200, "", 1, 1});
  UI_Popup_Report* popup = OpenReport(eReportType::World_Talk);
  ASSERT_NE(popup, nullptr);
  UI_ContentsUnit_Report* row = popup->ActiveUnits().front();
  ASSERT_TRUE(Select(row));
  ASSERT_TRUE(TypeInto(row, kTenCharacters));
  // The steps are written out because Submit waits for the wire to go quiet, by which time the
  // report would be over.
  ASSERT_TRUE(TapNode(&popup->btnAction->gameObject(), "the action button"));
  auto* ask = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
  ASSERT_NE(ask, nullptr);
  ASSERT_TRUE(TapNode(&ask->btnYes->gameObject(), "the confirmation"));
  // The tap itself must land, so it is the form that ignores it, not something covering the
  // button.
  ASSERT_TRUE(TapNode(&popup->btnAction->gameObject(), "the action button again"));
  EXPECT_FALSE(ShownNotice()) << "no second confirmation";
  WaitForQuietWire("the report");
  EXPECT_EQ(RequestsTo("/api/reportadd").size(), 1u);
  EXPECT_NE(ReportedNotice(), nullptr);
}

// One press of the key may close one thing only: first the notice in front, then the form, and
// never the main screen beneath.
TEST_F(ReportTest, TheBackKeyClosesTheFormOnlyWithNoPopupInFront) {
  UI_Popup_Report* popup = OpenReport(eReportType::World);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(TapNode(&popup->btnAction->gameObject(), "the action button"));
  ASSERT_TRUE(ShownNotice());
  host().PressBack();
  host().RunFor(1);
  EXPECT_EQ(CurrentStateName(), "StateReport") << "the popup in front took the key";
  EXPECT_FALSE(ShownNotice()) << "and closed";
  host().RunFrames(2);
  // With the notice gone, the same key now reaches the report screen.
  host().PressBack();
  ASSERT_TRUE(WaitForState("StateMain"));
  host().RunFor(1);
  EXPECT_EQ(gm().GetUILoaded<UI_Popup_Report>(), nullptr);
  EXPECT_EQ(CurrentStateName(), "StateMain") << "one screen closed, not two";
}

// The member list's banish form: seven fixed reasons, an input only on the last.
class BanishFormTest : public ReportTest {
 protected:
  // Shows the popup without StateReport, so no state is there to take it down. Returns null if the
  // popup cannot be made.
  UI_Popup_Report* ShowForm() {
    auto* popup = gm().GetUI<UI_Popup_Report>();
    if (!popup) return nullptr;
    popup->SetData_ForBanish(7301, "새벽까마귀", 1001, [this] { ++banished; });
    // Stands in for the owner's close action. It destroys the popup, so the popup and its rows
    // must not be used once closed has been counted.
    popup->topBar->onClose = [this, popup] {
      ++closed;
      gm().DestroyUI(popup);
    };
    popup->Show();
    host().RunFrames(2);
    return popup;
  }
  int banished = 0;
  int closed = 0;
};

// A successful banish closes the form, so each of the seven reasons gets a new one.
TEST_F(BanishFormTest, RowsZeroToFiveSendTheirLabelAndRowSixItsText) {
  Answer("/api/worldmanagement/worldmemberwithdrawal", kOk);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    // The counters are members shared by all rounds; without the reset the checks for exactly 1
    // would fail from the second round on.
    banished = closed = 0;
    ForgetRequests();
    UI_Popup_Report* popup = ShowForm();
    ASSERT_NE(popup, nullptr);
    std::vector<UI_ContentsUnit_Report*> rows = popup->ActiveUnits();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(popup->topBar->txtLeftTitle->text, TxtMgr::Get("Popup_World_Member_Withdraw_Title"));
    EXPECT_EQ(popup->textUserName_Withdraw->text, "새벽까마귀");
    EXPECT_FALSE(popup->objTopReport->activeSelf());
    for (int r = 0; r < 7; ++r) EXPECT_EQ(rows[static_cast<size_t>(r)]->UseInputField, r == 6);
    // The row's index picks the text: row 3 uses World_Force_Withdraw_Msg_3. The request carries
    // the text itself, not the index or the key.
    const std::string label = TxtMgr::Get("World_Force_Withdraw_Msg_" + std::to_string(i));
    EXPECT_EQ(rows[static_cast<size_t>(i)]->textContent[0]->text, label);
    ASSERT_TRUE(Select(rows[static_cast<size_t>(i)]));
    // Taken after the selection and compared after the typing, so it shows that the ten-character
    // rule of the report form does not change the look here.
    const bool lookBefore = popup->ActionLookOn();
    std::string reason = label;
    if (i == 6) {
      // A blank reason is refused before anything is sent.
      ASSERT_TRUE(TypeInto(rows[6], "   "));
      ASSERT_TRUE(TapNode(&popup->btnAction->gameObject(), "the action button"));
      EXPECT_EQ(ShownNotice(), TxtMgr::Get("Alert_Report_Input_Etc"));
      EXPECT_TRUE(RequestsTo("/api/worldmanagement/worldmemberwithdrawal").empty());
      // The notice is in front and must be closed before the input can be tapped again.
      ASSERT_TRUE(DismissNotice());
      reason = "규칙을 여러 번 어겼어요";
      ASSERT_TRUE(TypeInto(rows[6], reason));
    }
    EXPECT_EQ(popup->ActionLookOn(), lookBefore) << "the banish form keeps its look";
    Submit(popup);
    std::vector<backend::RecordedRequest> sent = RequestsTo("/api/worldmanagement/worldmemberwithdrawal");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("world_user_key"), "7301");
    EXPECT_EQ(sent[0].Field("reason"), reason);
    EXPECT_EQ(banished, 1);
    // Success runs the bar's close handler, so the popup is already destroyed here and only the
    // counters and the recorded requests are read.
    EXPECT_EQ(closed, 1);
    host().RunFrames(2);
  }
}

TEST_F(BanishFormTest, ARowWithAnInputGrowsWhenSelectedAndARowWithoutOnlyShowsItsMark) {
  UI_Popup_Report* popup = ShowForm();
  ASSERT_NE(popup, nullptr);
  std::vector<UI_ContentsUnit_Report*> rows = popup->ActiveUnits();
  ASSERT_EQ(rows.size(), 7u);
  UI_ContentsUnit_Report* plain = rows[0];
  UI_ContentsUnit_Report* withInput = rows[6];
  // If both heights were equal, the size check below would pass without proving that the row
  // grows.
  ASSERT_GT(withInput->selectedHeight, withInput->defaultHeight);
  struct Case {
    const char* name;
    UI_ContentsUnit_Report* tapped;
  };
  // The order matters: the second round also shows that selecting another row folds the first one
  // back to its default look.
  for (const Case& c : {Case{"the row without input", plain}, Case{"the row with input", withInput}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Select(c.tapped));
    EXPECT_EQ(popup->selectedUnit, c.tapped);
    EXPECT_EQ(plain->objDefault->activeSelf(), c.tapped != plain);
    EXPECT_EQ(plain->objSelectedWithdraw->activeSelf(), c.tapped == plain);
    EXPECT_FALSE(plain->objSelectedReport->activeSelf()) << "never the input block";
    EXPECT_EQ(withInput->objSelectedReport->activeSelf(), c.tapped == withInput);
    EXPECT_FALSE(withInput->objSelectedWithdraw->activeSelf());
    EXPECT_EQ(withInput->gameObject().transform().sizeDelta.y,
              c.tapped == withInput ? withInput->selectedHeight : withInput->defaultHeight);
  }
  // The banish row without input reports its label.
  EXPECT_EQ(plain->ReportText(), TxtMgr::Get("World_Force_Withdraw_Msg_0"));
}

// The banish reaches the screens beneath: the world home there reads its world again when it is back in front,
// which closing a form without a banish does not make it do.
TEST_F(BanishFormTest, ABanishTellsTheWorldHomeBeneathToReadItsWorldAgain) {
  Answer("/api/worldmanagement/worldmemberwithdrawal", kOk);
  for (bool banish : {false, true}) {
    SCOPED_TRACE(banish ? "a banish" : "closed without one");
    // World key 12 is used for the home, the report and the banish, so the banish concerns the
    // world shown beneath.
    auto home = std::make_shared<WorldCommonStateParam>();
    home->worldKey = 12;
    if (GameState::AbstractGameState* current = gm().CurrentState()) home->senderState = current->weak_from_this();
    gm().PushStateAsync<GameState::StateWorldHome>(home);
    ASSERT_TRUE(WaitForState("StateWorldHome"));
    // The home's first read must be finished here. OpenReport then forgets it, so only a read made
    // after the return is counted.
    WaitForQuietWire("the world home");
    UI_Popup_Report* popup = OpenReport(eReportType::World, 12);
    ASSERT_NE(popup, nullptr);
    if (banish) {
      // Refills the popup that StateReport already shows. The screen's own close action stays in
      // place, so a banish also returns to the world home.
      popup->SetData_ForBanish(7301, "새벽까마귀", 12, [this] { ++banished; });
      // Row 1 reports its label, so nothing has to be typed.
      ASSERT_TRUE(Select(popup->ActiveUnits()[1]));
      Submit(popup);
      EXPECT_EQ(banished, 1);
    } else {
      ASSERT_TRUE(TapNode(&popup->topBar->btnClose->gameObject(), "the close button"));
    }
    ASSERT_TRUE(WaitForState("StateWorldHome"));
    AdvanceSeconds(1);
    WaitForQuietWire("the world home in front again");
    // A banish must cause a new read and a plain close must not: the list is empty exactly when
    // banish is false.
    EXPECT_EQ(RequestsTo("/api/authworldpagehome_V1").empty(), !banish);
    // Clears the pushed screens so the second round starts from the main screen again.
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    AdvanceSeconds(1);
  }
}

TEST_F(BanishFormTest, ARefusedBanishKeepsTheForm) {
  Answer("/api/worldmanagement/worldmemberwithdrawal", Err(61));
  UI_Popup_Report* popup = ShowForm();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Select(popup->ActiveUnits()[2]));
  Submit(popup);
  EXPECT_EQ(RequestsTo("/api/worldmanagement/worldmemberwithdrawal").size(), 1u);
  // Neither callback may run on a refusal: the owner would otherwise drop a member who is still in
  // the world.
  EXPECT_EQ(banished, 0);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_TRUE(DismissError()) << "the common error";
}

}  // namespace

/*
 * Drives the level page in a booted client against a test server and checks both what is shown and
 * which requests were sent. ServeWorlds scripts the world list, OpenLevelPage clears the request
 * record and opens the screen, ReachEnd triggers the next page, and PagesAsked reads back what was
 * requested. Tests that do not call ServeWorlds use the server's own data. Requests are
 * asynchronous, so each step waits for the wire to go quiet before it checks the outcome.
 */
#include "account/levels/state_level_detail.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/levels/ui_contents_unit_user_mission_progress.h"
#include "account/levels/ui_page_level_detail.h"
#include "account/levels/ui_popup_user_level_info.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "nlohmann/json.hpp"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/feature_fixture.h"
#include "world/home/home/ui_popup_world_level_info.h"

namespace testhost {
namespace {

using GameState::StateLevelDetail;
using UI::UI_Page_LevelDetail;

constexpr const char* kWorldLevelPath = "/api/myworldlevel";

// One page of the world list as the test's server answers it: the listing flags of its rows, or a refusal.
struct WorldPage {
  // One entry per row, sent as allow_yn: 1 for a world that may be listed, 0 for one the page has
  // to leave out.
  std::vector<int> allow;
  int err = 0;
};

class LevelDetailTest : public FeatureFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(BootWithContentTables(Who::SampleUser)); }

  // Serves the world list from pages (numbered from 1); a page past them is empty. A page asked is counted, and a
  // refused page is refused once, then served as listed.
  void ServeWorlds(std::vector<WorldPage> pages) {
    pages_ = std::move(pages);
    server().AddRoute("POST", kWorldLevelPath, [this](const backend::RecordedRequest& r) {
      const int page = std::stoi(r.Field("page").value_or("0"));
      nlohmann::json body;
      body["result"] = {{"err", 0}, {"msg", ""}};
      // last_page stays at 99 however many pages are served, so when paging stops early it is the
      // row count that stopped it.
      body["worldlist"] = {{"last_page", 99}, {"total", 0}, {"data", nlohmann::json::array()}};
      if (page >= 1 && page <= static_cast<int>(pages_.size())) {
        // A reference into pages_, so that clearing err below lasts until the next request.
        WorldPage& p = pages_[static_cast<size_t>(page - 1)];
        if (p.err != 0) {
          body["result"]["err"] = p.err;
          p.err = 0;
          return backend::Reply{200, body.dump()};
        }
        for (size_t i = 0; i < p.allow.size(); ++i)
          body["worldlist"]["data"].push_back({{"title", "월드 " + std::to_string(page) + "-" + std::to_string(i)},
                                               {"allow_yn", p.allow[i]},
                                               {"lv", 2},
                                               {"exp", 650}});
      }
      return backend::Reply{200, body.dump()};
    });
  }
  // Rows(30, {4}) makes thirty rows of which 29 may be listed. Hidden indexes count from 0 and
  // must be below count, as they are not checked.
  static WorldPage Rows(int count, std::vector<int> hidden = {}) {
    WorldPage p;
    p.allow.assign(static_cast<size_t>(count), 1);
    for (int i : hidden) p.allow[static_cast<size_t>(i)] = 0;
    return p;
  }
  // Earlier requests are forgotten first, so the paths and pages a test compares come from this
  // opening alone.
  bool OpenLevelPage() {
    ForgetRequests();
    return Open("StateLevelDetail") && WaitForQuietWire("the level page's requests");
  }
  // Null when the level screen is not the current one; tests that use the result directly count on
  // OpenLevelPage having succeeded.
  UI_Page_LevelDetail* Page() {
    StateLevelDetail* state = Current<StateLevelDetail>();
    return state ? state->uiPageLevelDetail() : nullptr;
  }
  // As the list's end would, then waits for what it asked.
  void ReachEnd() {
    // Calls the list's end handler directly instead of scrolling. A failed ASSERT in here returns
    // from this helper only, and the calling test goes on.
    platform::LoopScrollRect* rect = Page()->scrollView->RecyclingScrollRect();
    ASSERT_TRUE(rect && rect->onEndItem);
    rect->onEndItem();
    ASSERT_TRUE(WaitForQuietWire("the next page"));
  }
  // Writes each request as page and page size, so "2x30" is page 2 with thirty rows asked; a field
  // that was not sent shows as "?".
  std::vector<std::string> PagesAsked() {
    std::vector<std::string> pages;
    for (const backend::RecordedRequest& r : RequestsTo(kWorldLevelPath))
      pages.push_back(r.Field("page").value_or("?") + "x" + r.Field("paginate").value_or("?"));
    return pages;
  }

  std::vector<WorldPage> pages_;
};

TEST_F(LevelDetailTest, TheLoopbackListShowsTheListableWorldsOfItsFirstPageThenTheNext) {
  ASSERT_TRUE(OpenLevelPage());
  EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{"/api/myuserlevel", kWorldLevelPath}));
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"1x30"}));
  UI_Page_LevelDetail* page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->gameObject().activeInHierarchy());
  EXPECT_EQ(page->Worlds().size(), 29u) << "one world of the first page may not be listed";
  EXPECT_EQ(page->scrollView->Datas().size(), 3u + 29u) << "three leading cells, then the worlds";
  EXPECT_FALSE(page->objWorldEmpty->activeSelf());
  EXPECT_EQ(page->unitUserLevel->textGrade->text, "Lv.1");
  EXPECT_EQ(page->txtMyLevelTitle->text, TxtMgr::Get("Popup_UserLevel_Info_Title"));
  // The second page adds four worlds to the 29 already listed, which makes 33.
  ReachEnd();
  EXPECT_EQ(page->Worlds().size(), 33u);
  ReachEnd();
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"1x30", "2x30"})) << "a short page ended the list";
}

TEST_F(LevelDetailTest, EveryPageIsFilteredAndAShortReplyEndsThePaging) {
  struct Case {
    const char* name;
    std::vector<WorldPage> pages;
    size_t shownFirst;
    size_t shownAfter;
    std::vector<std::string> asked;
  };
  // Whether another page is asked depends on the rows received, not on those left after filtering.
  // In the first case page 1 keeps 29 of 30 and page 2 keeps 28 of 30, giving 57, yet page 3 is
  // still asked because both replies were full.
  const Case cases[] = {
      {"thirty rows with one hidden: the next page is asked and filtered too",
       {Rows(30, {4}), Rows(30, {0, 29}), Rows(3)},
       29,
       57,
       {"1x30", "2x30", "3x30"}},
      {"a first page under thirty rows asks nothing more", {Rows(12, {1})}, 11, 11, {"1x30"}},
      {"a later empty page ends the list", {Rows(30), Rows(0)}, 30, 30, {"1x30", "2x30"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServeWorlds(c.pages);
    ASSERT_TRUE(OpenLevelPage());
    EXPECT_EQ(Page()->Worlds().size(), c.shownFirst);
    ReachEnd();
    // Checked between the two calls to ReachEnd, so the first case's third page counts in the
    // requests asked but not in the 57.
    EXPECT_EQ(Page()->Worlds().size(), c.shownAfter);
    ReachEnd();
    EXPECT_EQ(PagesAsked(), c.asked);
    for (const WorldLevelStructure& w : Page()->Worlds()) EXPECT_EQ(w.allow_yn, 1);
    // Going back to the main screen lets the next case open the page afresh and start again from
    // page 1.
    Current<StateLevelDetail>()->Back();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(LevelDetailTest, AFailedLaterPageKeepsItsNumberAndIsAskedAgain) {
  std::vector<WorldPage> pages = {Rows(30), Rows(5)};
  // The refusal is served once: the first ReachEnd meets it and the list stays at 30, then the
  // second asks for page 2 again and its five rows make 35.
  pages[1].err = 99;
  ServeWorlds(pages);
  ASSERT_TRUE(OpenLevelPage());
  ReachEnd();
  EXPECT_EQ(Page()->Worlds().size(), 30u);
  EXPECT_EQ(Page()->pager.CurPage(), 1) << "the failed page's number went back";
  ReachEnd();
  EXPECT_EQ(Page()->Worlds().size(), 35u);
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"1x30", "2x30", "2x30"}));
}

TEST_F(LevelDetailTest, NoWorldsShowTheNoticeAndAPullWithWorldsTakesItAway) {
  ServeWorlds({Rows(0)});
  ASSERT_TRUE(OpenLevelPage());
  UI_Page_LevelDetail* page = Page();
  EXPECT_TRUE(page->objWorldEmpty->activeSelf());
  // An empty list has four leading cells, against three once there are worlds to show.
  EXPECT_EQ(page->scrollView->PrecedeCellCount(), 4);
  EXPECT_EQ(page->txtEmpty->text, TxtMgr::Get("Empty_World_2"));
  ServeWorlds({Rows(3)});
  ForgetRequests();
  // Sends the message the state listens for instead of making the pull gesture. The page pointer
  // taken above is used again afterwards, since a reload keeps the same page.
  gm().SendMessage(ReloadMessage(eReloadTarget::LevelDetail), true);
  ASSERT_TRUE(WaitForQuietWire("the refresh"));
  EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{"/api/myuserlevel", kWorldLevelPath}));
  EXPECT_FALSE(page->objWorldEmpty->activeSelf());
  EXPECT_EQ(page->scrollView->PrecedeCellCount(), 3);
  EXPECT_EQ(page->Worlds().size(), 3u);
  EXPECT_EQ(CurrentStateName(), "StateLevelDetail");
}

TEST_F(LevelDetailTest, RefusedAnswersStillShowThePageThatBackLeaves) {
  struct Case {
    const char* name;
    const char* path;
  };
  const Case cases[] = {{"the level refused", "/api/myuserlevel"}, {"the first world page refused", kWorldLevelPath}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server().SetFault(c.path, Replying(R"({"result":{"err":99,"msg":"x"}})"));
    ASSERT_TRUE(OpenLevelPage());
    UI_Page_LevelDetail* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->gameObject().activeInHierarchy());
    if (std::string(c.path) == kWorldLevelPath) {
      EXPECT_TRUE(page->Worlds().empty());
      // The level request came before the refused one, so its answer is already on the page.
      EXPECT_EQ(page->unitUserLevel->textGrade->text, "Lv.1");
    } else {
      EXPECT_EQ(page->unitUserLevel->textGrade->text, "") << "the unit keeps what it showed";
      EXPECT_EQ(page->Worlds().size(), 29u) << "loading goes on";
    }
    // Cleared before leaving, so that the next case meets only its own fault.
    server().ClearFaults();
    Current<StateLevelDetail>()->Back();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(LevelDetailTest, TheInformationButtonsShowTheirSheetsAndARefusedLevelListOnlyAToast) {
  ASSERT_TRUE(OpenLevelPage());
  UI_Page_LevelDetail* page = Page();
  ASSERT_EQ(host().Tap(&page->btnUserLevelDesc->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForQuietWire("the user level sheet"));
  auto* sheet = gm().GetUILoaded<UI::UI_Popup_UserLevel_Info>();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->txtGuide_1->text, TxtMgr::Get("UserLevel_Guide_1"));
  sheet->ClosePopup();
  ASSERT_TRUE(RunUntil([&] { return gm().GetUILoaded<UI::UI_Popup_UserLevel_Info>() == nullptr; }, "the sheet closed"));

  ForgetRequests();
  ASSERT_EQ(host().Tap(&page->btnWorldLevelDesc->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForQuietWire("the world level sheet"));
  ASSERT_EQ(RequestsTo("/api/worlduserlevellist").size(), 1u);
  EXPECT_EQ(RequestsTo("/api/worlduserlevellist")[0].Field("lv_type"), "1");
  EXPECT_NE(gm().GetUILoaded<UI::UI_Popup_WorldLevel_Info>(), nullptr);
  // The sheet from the successful tap has to go, or the last check of this test would find it and
  // not show what the refused request did.
  gm().DestroyUIByTypeName("UI_Popup_WorldLevel_Info");

  gm().LoadToastMessage();
  server().SetFault("/api/worlduserlevellist", Replying(R"({"result":{"err":7,"msg":"x"}})"));
  ASSERT_EQ(host().Tap(&page->btnWorldLevelDesc->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForQuietWire("the refused list"));
  EXPECT_TRUE(RunUntil([&] { return FindText(TxtMgr::Get("Toast_Error_Code", 7)) != nullptr; }, "the error toast"));
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_WorldLevel_Info>(), nullptr);
}

TEST_F(LevelDetailTest, TwoTapsOnTheWorldLevelButtonAskOnceAndAnyAnswerFreesIt) {
  struct Case {
    const char* name;
    std::optional<backend::Fault> fault;
    bool sheet;
  };
  // Covers the other kind of failure: an HTTP error status, where the refused case carries an
  // error code in the reply's body.
  backend::Fault serverError;
  serverError.status = 500;
  serverError.body = "server error";
  const Case cases[] = {
      {"answered", std::nullopt, true},
      {"refused", Replying(R"({"result":{"err":7,"msg":"x"}})"), false},
      {"failed", serverError, false},
  };
  ASSERT_TRUE(OpenLevelPage());
  UI_Page_LevelDetail* page = Page();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fault) server().SetFault("/api/worlduserlevellist", *c.fault);
    ForgetRequests();
    // Both clicks are raised with no frame run between them, so the second comes while the first
    // request is still unanswered.
    page->btnWorldLevelDesc->onClick().OnNext();
    page->btnWorldLevelDesc->onClick().OnNext();
    EXPECT_TRUE(page->IsAskingWorldLevel());
    ASSERT_TRUE(WaitForQuietWire("the sheet's list"));
    EXPECT_EQ(RequestsTo("/api/worlduserlevellist").size(), 1u) << "two taps, one request";
    EXPECT_FALSE(page->IsAskingWorldLevel()) << "the answer frees the button";
    EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_WorldLevel_Info>() != nullptr, c.sheet);
    // A sheet left over from the answered case would make the next cases, which expect none, fail.
    gm().DestroyUIByTypeName("UI_Popup_WorldLevel_Info");
    server().ClearFaults();
  }
}

TEST_F(LevelDetailTest, ALevelPageLeftWithItsSheetRequestOutShowsNoLateSheet) {
  ASSERT_TRUE(OpenLevelPage());
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault("/api/worlduserlevellist", hold);
  ASSERT_EQ(host().Tap(&Page()->btnWorldLevelDesc->gameObject()), platform::TapResult::Clicked);
  // Waits until the server really holds the request; leaving earlier might test a page that had
  // not asked yet.
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount("/api/worlduserlevellist") == 1; }, "the request held", 5));
  Current<StateLevelDetail>()->Back();
  // The request is still out: the screen below is back before the wire is quiet.
  ASSERT_TRUE(RunUntil([&] { return CurrentStateName() == "StateMain" && !gm().IsChanging(); }, "the way back", 5));
  server().ReleaseHeld("/api/worlduserlevellist");
  ASSERT_TRUE(WaitForQuietWire("the late answer"));
  // Ten more frames give a late sheet the chance to appear before its absence is checked.
  host().RunFrames(10);
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_WorldLevel_Info>(), nullptr);
  EXPECT_EQ(CurrentStateName(), "StateMain");
}

}  // namespace
}  // namespace testhost

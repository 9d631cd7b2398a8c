/*
 * Runs the postbox screen against a test server and checks what the screen shows, which requests
 * it sends and what the account holds afterwards. A test either uses the server's own postbox or
 * replaces the list through Serve, then opens the screen with OpenPostbox, which also clears the
 * request log. Taps go straight to the page's OnClickUnit and popup answers straight to the
 * popup's onResult, and each step waits for the wire to fall quiet before anything is checked.
 * Faults set on a path last into later steps unless cleared or limited by a count, so looping
 * tests clear them and leave the screen before the next case.
 */
#include "world/community/postbox/state_world_mailbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "aiimage/ai_image_result_state_param.h"
#include "aiimage/state_ai_image_result.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/text/date_format.h"
#include "platform/text/date_time_arithmetic.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "world/community/postbox/ui_contents_unit_mailbox.h"
#include "world/community/postbox/ui_page_mailbox.h"

namespace {

using GameState::StateWorldMailbox;
using UI::UI_ContentsUnit_Mailbox;
using UI::UI_Page_Mailbox;

// The same path strings key the routes, the faults and the request log, so a test that sets a
// fault on one also counts requests by it.
constexpr const char* kList = "/api/postbox/mylist";
constexpr const char* kConfirm = "/api/postbox/confirm";

// One entry as the backend sends it.
nlohmann::json Entry(int key, int sendType, int agree, const std::string& endDt, const std::string& property = "") {
  // The target key is the entry key plus 900, so entry 7 carries 907, which the image result test
  // expects as its task id. The content holds a real backslash followed by the letter n, not a
  // line break: the JSON dump escapes the backslash and the client reads both characters back.
  return {{"postbox_key", key},
          {"user_key", 1},
          {"send_type", sendType},
          {"item_key", 1},
          {"property", property},
          {"send_user_type", 1},
          {"target_key", key + 900},
          {"title", "우편 " + std::to_string(key)},
          {"content", "첫 줄\\n둘째 줄"},
          {"agree_gb", agree},
          {"agree_dt", ""},
          {"end_dt", endDt},
          {"create_dt", "2026-12-20 09:05:00"}};
}

// Starts from an explicit JSON array so that no entries are sent as an empty list rather than as
// null. The last_page field stays 1 even where a test expects page 2 to be asked, since the page
// hands its pager only the number of entries received.
std::string ListOf(const std::vector<nlohmann::json>& entries) {
  nlohmann::json data = nlohmann::json::array();
  for (const auto& e : entries) data.push_back(e);
  return nlohmann::json{{"result", {{"err", 0}}},
                        {"postbox", {{"last_page", 1}, {"total", data.size()}, {"data", data}}}}
      .dump();
}

// Counts from the runtime's local time, the same clock the cell compares the end date with, so a
// positive number of days gives an entry that has not expired.
std::string Later(int days) {
  return platform::text::FormatDate(platform::text::AddDays(platform::Runtime::Instance().LocalNow(), days),
                                    "yyyy-MM-dd HH:mm:ss");
}

class StateWorldMailboxTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
  }

  // The postbox answers these entries on page 1 and nothing after.
  void Serve(std::vector<nlohmann::json> entries) {
    // The text is built once and captured by value, because the handler runs long after this call
    // has returned. Calling Serve again swaps the list, which the pull test relies on while the
    // screen is open.
    const std::string first = ListOf(entries);
    server().AddRoute("POST", kList, [first](const backend::RecordedRequest& r) {
      return backend::Reply{200, r.Field("page") == "1" ? first : ListOf({})};
    });
  }

  bool OpenPostbox() {
    // Clearing the log first makes RequestsTo count from this opening, so one request to the list
    // means the first page and nothing more.
    ForgetRequests();
    gm().PushStateAsync<StateWorldMailbox>(std::make_shared<LoadStateParam>());
    // Stops at the first wait that fails. Once it returns true the first page has been answered,
    // so tests may read rows and cells at once.
    return WaitForState("StateWorldMailbox") && Settle() && WaitForQuietWire("the first postbox page");
  }

  UI_Page_Mailbox* Page() {
    auto* state = Current<StateWorldMailbox>();
    return state ? state->uiPage() : nullptr;
  }
  // Zero also stands for a missing page or scroll view, so tests for an empty postbox check the
  // empty view as well.
  size_t Rows() { return Page() && Page()->scrollView ? Page()->scrollView->Datas().size() : 0; }
  // Returns the data held by the list row, not the copy in the cell, so a test can tell an updated
  // row from an updated label. Needs an open page with a scroll view.
  std::shared_ptr<WorldMailboxStructure> Row(int key) {
    for (const UI::CellRow& row : Page()->scrollView->Datas())
      if (auto entry = row->Data<WorldMailboxStructure>(); entry && entry->postbox_key == key) return entry;
    return nullptr;
  }
  // The cell that shows the entry, found by its title.
  UI_ContentsUnit_Mailbox* Cell(const std::string& title) {
    // Relies on the title label being a direct child of the cell's root, as the cell's
    // BuildTemplate places it. An entry whose title is not on screen gives null.
    platform::GameObject* label = FindText(title);
    return label ? label->parent()->GetComponent<UI_ContentsUnit_Mailbox>() : nullptr;
  }
  UI_ContentsUnit_Mailbox* Cell(int key) { return Cell("우편 " + std::to_string(key)); }
  std::string PopupText() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    // The popup object can stay loaded while hidden, so its text counts only while it is active;
    // otherwise an old message would pass for a new one.
    return popup && popup->gameObject().activeSelf() && popup->TxtContents() ? popup->TxtContents()->text : "";
  }
  // Calls the popup's handler as a button press would. A failed ASSERT here leaves only this
  // helper, not the test that called it.
  void Answer(UI::ePopupResult result) {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->onResult);
    popup->onResult(result);
    WaitForQuietWire("the confirm");
  }
  // Does nothing to a popup that is absent or already hidden, but still lets the screen settle.
  void ClosePopup() {
    if (auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>(); popup && popup->gameObject().activeSelf())
      popup->Hide();
    Settle();
  }
  void TapCell(UI_ContentsUnit_Mailbox* cell) {
    ASSERT_NE(cell, nullptr);
    // Goes past the button and the cell's onClick, so these tests cover what a tap does and not
    // how it is delivered.
    Page()->OnClickUnit(*cell);
    WaitForQuietWire("the tap's request");
  }
};

TEST_F(StateWorldMailboxTest, TheBackendsPostboxPagesTwentyAtATime) {
  ASSERT_TRUE(OpenPostbox());
  const auto first = RequestsTo(kList);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].Field("page"), "1");
  EXPECT_EQ(first[0].Field("paginate"), "20");
  EXPECT_EQ(Rows(), 20u);
  EXPECT_FALSE(Page()->pager.IsEndOfData());
  EXPECT_FALSE(Page()->objEmpty->activeSelf());
  // The second call comes while page 2 is still out, and the pager hands out no second ticket. The
  // log therefore holds two requests in all, page 1 and page 2, not three.
  Page()->OnReachEndOfScroll();
  Page()->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  const auto asked = RequestsTo(kList);
  ASSERT_EQ(asked.size(), 2u) << "one request for two ends";
  EXPECT_EQ(asked[1].Field("page"), "2");
  EXPECT_GT(Rows(), 20u);
  EXPECT_TRUE(Page()->pager.IsEndOfData()) << "a short page ends the list";
}

TEST_F(StateWorldMailboxTest, ExactlyTwentyEntriesAskPageTwoAndAnEmptyOneEndsTheList) {
  std::vector<nlohmann::json> entries;
  // Twenty is exactly the page size, so the first page looks full and the screen cannot yet know
  // that nothing follows.
  for (int i = 1; i <= 20; ++i) entries.push_back(Entry(i, 0, 0, ""));
  Serve(entries);
  ASSERT_TRUE(OpenPostbox());
  EXPECT_EQ(Rows(), 20u);
  // A failed page 2 keeps the page number and is asked again.
  server().SetFault(kList, testhost::Replying(R"({"result":{"err":9,"msg":"잠시 후"}})"));
  Page()->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("the failed page 2"));
  // Page 2 was refused with err 9, so the pager still stands at page 1, holds its first page and
  // has not ended: the next end of scroll asks for page 2 again.
  EXPECT_EQ(Page()->pager.CurPage(), 1);
  EXPECT_FALSE(Page()->pager.IsEndOfData());
  EXPECT_TRUE(Page()->pager.IsSetData());
  // With the fault gone the next request reaches the route from Serve, which answers page 2 with
  // no entries.
  server().ClearFaults();
  Page()->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  const auto asked = RequestsTo(kList);
  // Three requests: page 1, the refused page 2 and the repeated page 2.
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[2].Field("page"), "2");
  // An empty page is still accepted: the page number moves to 2 and the list ends, while the rows
  // stay at twenty.
  EXPECT_EQ(Page()->pager.CurPage(), 2);
  EXPECT_TRUE(Page()->pager.IsEndOfData());
  EXPECT_EQ(Rows(), 20u);
}

TEST_F(StateWorldMailboxTest, AnEmptyOrRefusedFirstPageShowsTheEmptyPostboxWithoutPaging) {
  struct Case {
    const char* name;
    bool refuse;
  } cases[] = {{"empty", false}, {"refused", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases serve an empty list; the refused one lays a fault over it. Either way the user
    // must see the same empty view, with no loading sign left on.
    Serve({});
    if (c.refuse) server().SetFault(kList, testhost::Replying(R"({"result":{"err":5,"msg":"거절"}})"));
    ASSERT_TRUE(OpenPostbox());
    EXPECT_EQ(Rows(), 0u);
    EXPECT_TRUE(Page()->objEmpty->activeSelf());
    EXPECT_EQ(Page()->textEmpty->text, TxtMgr::Get("Mailbox_Nothing"));
    EXPECT_FALSE(gm().OnLoading());
    Page()->OnReachEndOfScroll();
    WaitForQuietWire("nothing");
    // The single request is the opening one, so reaching the end of an empty list asked for no
    // second page.
    EXPECT_EQ(RequestsTo(kList).size(), 1u);
    server().ClearFaults();
    // Leaves the screen so that the next case opens a new one instead of reading this one's page.
    Current<StateWorldMailbox>()->Back();
    Settle();
  }
}

TEST_F(StateWorldMailboxTest, ACellShowsItsStateBodyAndDates) {
  struct Case {
    const char* name;
    int agree;
    std::string endDt;
    const char* status;
    bool dot;
    bool expired;
    std::string endPart;
  } cases[] = {
      {"waiting, no end", 0, "", "Mailbox_Status_00", true, false, ""},
      {"received", 1, "2099-01-02 03:04:05", "Mailbox_Status_01", false, false, "99.01.02 03"},
      {"past its end", 0, "2020-05-06 07:08:09", "Mailbox_Status_02", false, true, "20.05.06 07"},
      {"an unreadable end", 0, "언젠가", "Mailbox_Status_00", true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldMailboxStructure entry;
    entry.agree_gb = c.agree;
    entry.end_dt = c.endDt;
    entry.create_dt = "2026-12-20 09:05:00";
    // The last backslash has no n after it, so it must survive as it is, while the pair in the
    // middle becomes a line break.
    entry.content = "첫 줄\\n둘째 줄\\";
    // The cell is built on its own, without a list or a server. The unit pointer is valid only
    // while the cell object that owns it is alive.
    auto cell = UI_ContentsUnit_Mailbox::BuildTemplate();
    auto* unit = cell->GetComponent<UI_ContentsUnit_Mailbox>();
    unit->SetData(entry);
    EXPECT_EQ(unit->txtStatus->text, TxtMgr::Get(c.status));
    EXPECT_EQ(unit->objDot->activeSelf(), c.dot);
    EXPECT_EQ(unit->IsExpired(), c.expired);
    EXPECT_EQ(unit->txtContent->text, "첫 줄\n둘째 줄\\");
    // The sending time is split into two arguments, day with hour and then minutes: 09:05 gives 09
    // at the end of the first and 05 as the second.
    EXPECT_EQ(unit->txtDate->text, TxtMgr::Get("Mailbox_Date", "26.12.20 09", "05", c.endPart));
  }
  // With an unreadable creation date and no end date all three parts are empty, yet the date text
  // is still set.
  WorldMailboxStructure unreadable;
  unreadable.create_dt = "어제";
  auto cell = UI_ContentsUnit_Mailbox::BuildTemplate();
  auto* unit = cell->GetComponent<UI_ContentsUnit_Mailbox>();
  unit->SetData(unreadable);
  EXPECT_EQ(unit->txtDate->text, TxtMgr::Get("Mailbox_Date", "", "", ""));
}

TEST_F(StateWorldMailboxTest, AGiftConfirmedRaisesTheBalancesTheServerHoldsAndMarksItReceived) {
  // The backend's own postbox: a coin gift, an energy gift and a letter with neither.
  struct Case {
    const char* title;
    bool coinRises;
    bool energyRises;
  } cases[] = {
      {"출석 보상이 도착했어요", true, false},
      {"에너지 충전 선물", false, true},
      {"환영 편지", false, false},
  };
  ASSERT_TRUE(OpenPostbox());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const int coin = world().Coin();
    const int energy = world().Energy();
    UI_ContentsUnit_Mailbox* cell = Cell(c.title);
    ASSERT_NE(cell, nullptr);
    // The key is read before the tap, since the confirm refreshes the list and the cell is looked
    // up again by title afterwards.
    const int key = cell->Data().postbox_key;
    ForgetRequests();
    TapCell(cell);
    EXPECT_EQ(PopupText(), TxtMgr::Get("Mailbox_Popup_Title_01", c.title));
    EXPECT_TRUE(RequestsTo(kConfirm).empty()) << "nothing before yes";
    Answer(UI::ePopupResult::Yes);
    const auto sent = RequestsTo(kConfirm);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("postbox_key"), std::to_string(key));
    EXPECT_NE(FindText(TxtMgr::Get("Mailbox_Done")), nullptr);
    // Compares whether the balance rose with whether it should. A fall would also count as not
    // rising, so the checks below demand an unchanged balance where no rise is due.
    EXPECT_EQ(world().Coin() > coin, c.coinRises);
    EXPECT_EQ(world().Energy() > energy, c.energyRises);
    if (!c.coinRises) {
      EXPECT_EQ(world().Coin(), coin);
    }
    if (!c.energyRises) {
      EXPECT_EQ(world().Energy(), energy);
    }
    EXPECT_EQ(Cell(c.title)->txtStatus->text, TxtMgr::Get("Mailbox_Status_01"));
    // The label above shows the cell was redrawn; this shows the row itself changed, so the state
    // survives the next redraw.
    EXPECT_EQ(Row(key)->agree_gb, 1) << "the row keeps the answered entry";
    // A received gift says so without a request.
    ForgetRequests();
    TapCell(Cell(c.title));
    EXPECT_EQ(PopupText(), TxtMgr::Get("Mailbox_Popup_Title_02"));
    EXPECT_TRUE(RequestsTo(kConfirm).empty());
    ClosePopup();
  }
  // A second read shows what the confirms changed.
  Current<StateWorldMailbox>()->Back();
  Settle();
  ASSERT_TRUE(OpenPostbox());
  for (const Case& c : cases) EXPECT_EQ(Cell(c.title)->Data().agree_gb, 1) << c.title;
}

TEST_F(StateWorldMailboxTest, AGiftWhoseAnswerIsLostAfterTheServerGaveItIsShownReceivedAndGivenOnce) {
  ASSERT_TRUE(OpenPostbox());
  const std::string title = "출석 보상이 도착했어요";
  const int coin = world().Coin();
  // Two balances are followed, the server's account and the one the client shows, as either could
  // go wrong alone.
  const int held = server().FindAccount(kSampleNickname)->coins;
  backend::Fault lost;
  // The server carries out the confirm but its answer is lost, once only, so the resend gets
  // through.
  lost.kind = backend::Fault::Applied;
  lost.times = 1;
  server().SetFault(kConfirm, lost);
  ForgetRequests();
  TapCell(Cell(title));
  Answer(UI::ePopupResult::Yes);
  // The request layer sends it again a second later, and hears the answer the server gave first.
  ASSERT_TRUE(RunUntil([this] { return RequestsTo(kConfirm).size() == 2; }, "the resend"));
  ASSERT_TRUE(WaitForQuietWire("the resend's answer"));
  const auto sent = RequestsTo(kConfirm);
  // The second request must be answered from the first one's result rather than carried out again.
  EXPECT_TRUE(sent[1].replayed);
  EXPECT_NE(FindText(TxtMgr::Get("Mailbox_Done")), nullptr) << "the success shown";
  EXPECT_EQ(Cell(title)->txtStatus->text, TxtMgr::Get("Mailbox_Status_01"));
  // The attendance reward is thirty coins, given once.
  EXPECT_EQ(server().FindAccount(kSampleNickname)->coins, held + 30);
  EXPECT_EQ(world().Coin(), coin + 30) << "the balance shown";
}

TEST_F(StateWorldMailboxTest, RefusedAndFailedConfirmsSayWhyAndLeaveTheGiftWaiting) {
  struct Case {
    const char* name;
    backend::Fault fault;
    std::string popup;
  } cases[] = {
      {"already received", testhost::Replying(R"({"result":{"err":78,"msg":"이미"}})"),
       TxtMgr::Get("Mailbox_Popup_Title_02")},
      {"the server's own message", testhost::Replying(R"({"result":{"err":74,"msg":"기간이 지났어요"}})"),
       "기간이 지났어요"},
      {"another code", testhost::Replying(R"({"result":{"err":12,"msg":"x"}})"),
       TxtMgr::Get("Mailbox_Popup_Error", 12)},
      {"a transport failure", backend::Fault{backend::Fault::Status, 404, "없음", 0, -1},
       TxtMgr::Get("Mailbox_Popup_Error", 404)},
  };
  Serve({Entry(1, 0, 0, "")});
  ASSERT_TRUE(OpenPostbox());
  const int coin = world().Coin();
  // Every case taps the same entry on the same page, so a failed confirm must also leave the page
  // able to send another.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    server().SetFault(kConfirm, c.fault);
    TapCell(Cell(1));
    Answer(UI::ePopupResult::Yes);
    // A failed transport first offers the request layer's retry; giving up then reports the code.
    for (int i = 0; i < 5 && PopupText() != c.popup; ++i) {
      auto* retry = gm().GetUILoaded<UI::UI_Popup_Common_A>();
      if (!retry || !retry->gameObject().activeSelf() || !retry->onResult) break;
      retry->onResult(UI::ePopupResult::No);
      WaitForQuietWire("giving up");
    }
    EXPECT_EQ(PopupText(), c.popup);
    EXPECT_EQ(Cell(1)->txtStatus->text, TxtMgr::Get("Mailbox_Status_00"));
    EXPECT_EQ(Row(1)->agree_gb, 0);
    EXPECT_EQ(world().Coin(), coin);
    ClosePopup();
    server().ClearFaults();
  }
}

TEST_F(StateWorldMailboxTest, AnExpiredEntryOnlySaysSo) {
  // Both kinds of entry stop at the expiry popup, because the page checks expiry before it looks
  // at the send type. The property names an image, so a missing image is not what keeps the result
  // screen closed.
  for (int sendType : {0, 1}) {
    SCOPED_TRACE(sendType);
    Serve({Entry(1, sendType, 0, "2020-01-01 00:00:00", R"({"image_urls":["a.png"]})")});
    ASSERT_TRUE(OpenPostbox());
    TapCell(Cell(1));
    EXPECT_EQ(PopupText(), TxtMgr::Get("Mailbox_Popup_Title_03"));
    EXPECT_TRUE(RequestsTo(kConfirm).empty());
    EXPECT_EQ(CurrentStateName(), "StateWorldMailbox");
    ClosePopup();
    Current<StateWorldMailbox>()->Back();
    Settle();
  }
}

TEST_F(StateWorldMailboxTest, AnAIimageResultOpensItsImagesOnceReceived) {
  struct Case {
    const char* name;
    int agree;
    std::string property;
    bool confirms;
    bool opens;
  } cases[] = {
      {"received", 1, R"({"image_urls":["ai/1.png","ai/2.png"]})", false, true},
      {"not received yet", 0, R"({"image_urls":["ai/1.png","ai/2.png"]})", true, true},
      {"no address", 1, R"({"image_urls":[]})", false, false},
      {"not JSON", 1, "{image", false, false},
      {"addresses of the wrong type", 1, R"({"image_urls":"ai/1.png"})", false, false},
      {"blank", 1, "  ", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The end lies three days ahead, so expiry cannot stop the tap before the image is looked at.
    const nlohmann::json entry = Entry(7, 1, c.agree, Later(3), c.property);
    Serve({entry});
    // The confirm answers with the same entry marked received, and the page takes the task id and
    // the images from that answer.
    nlohmann::json received = entry;
    received["agree_gb"] = 1;
    const std::string confirm =
        nlohmann::json{{"result", {{"err", 0}}}, {"coin", 0}, {"energy", 0}, {"postbox", received}}.dump();
    server().AddRoute("POST", kConfirm, [confirm](const backend::RecordedRequest&) {
      return backend::Reply{200, confirm};
    });
    ASSERT_TRUE(OpenPostbox());
    TapCell(Cell(7));
    // A received entry opens from its own data without a request; one still waiting is confirmed
    // first, on the tap itself and with no popup.
    EXPECT_EQ(RequestsTo(kConfirm).size(), c.confirms ? 1u : 0u);
    if (c.opens) {
      ASSERT_TRUE(WaitForState("StateAIimageResult"));
      // The screen hands its parameter on once loaded; what it was opened with stays cached.
      auto param = std::dynamic_pointer_cast<AIimageResultStateParam>(
          Current<GameState::StateAIimageResult>()->CachedStateParam());
      ASSERT_NE(param, nullptr);
      // Entry 7 has target key 907, which becomes the task id.
      EXPECT_EQ(param->task_id, 907);
      EXPECT_EQ(param->image_urls, (std::vector<std::string>{"ai/1.png", "ai/2.png"}));
      gm().PopStateAsync();
      ASSERT_TRUE(WaitForState("StateWorldMailbox"));
      Settle();
      EXPECT_EQ(RequestsTo(kList).size(), 1u) << "the list is not fetched again";
      // For the entry that was waiting, this also shows that its row was updated before the image
      // screen covered the list.
      EXPECT_EQ(Cell(7)->txtStatus->text, TxtMgr::Get("Mailbox_Status_01"));
    } else {
      Settle();
      EXPECT_EQ(CurrentStateName(), "StateWorldMailbox");
      EXPECT_NE(FindText(TxtMgr::Get("Mailbox_Invalid_data")), nullptr);
    }
    Current<StateWorldMailbox>()->Back();
    Settle();
    // Gives this case's toast time to go, as the next case searches for the same text and could
    // find the old one.
    AdvanceSeconds(3);
  }
}

TEST_F(StateWorldMailboxTest, APullReloadsTheFirstPage) {
  Serve({Entry(1, 0, 0, "")});
  ASSERT_TRUE(OpenPostbox());
  // Changes what the server answers while the screen is open, so only a new request can bring the
  // second entry.
  Serve({Entry(1, 0, 0, ""), Entry(2, 0, 0, "")});
  ASSERT_TRUE(Page()->topChecker->onRefresh());
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  Settle();
  EXPECT_EQ(RequestsTo(kList).size(), 2u);
  // Two rows, not three: the reloaded page replaces the old row instead of being added after it.
  EXPECT_EQ(Rows(), 2u);
  EXPECT_EQ(CurrentStateName(), "StateWorldMailbox");
}

TEST_F(StateWorldMailboxTest, AnAnswerAfterThePostboxWasLeftReachesNothing) {
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {{"the first page", kList}, {"a confirm", kConfirm}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Send type 1 confirms as soon as it is tapped, so no popup has to be answered before leaving.
    Serve({Entry(1, 1, 0, "")});
    if (std::string(c.path) == kConfirm) {
      ASSERT_TRUE(OpenPostbox());
      server().SetFault(kConfirm, {backend::Fault::Delay, 200, "", 0.3, 1});
      // Calls the page directly because TapCell would wait for the delayed answer, and the screen
      // has to be left before it arrives.
      Page()->OnClickUnit(*Cell(1));
    } else {
      server().SetFault(kList, {backend::Fault::Delay, 200, "", 0.3, 1});
      // OpenPostbox is avoided for the same reason: it waits until the first page has been
      // answered.
      gm().PushStateAsync<StateWorldMailbox>(std::make_shared<LoadStateParam>());
      ASSERT_TRUE(WaitForState("StateWorldMailbox"));
    }
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    // The answer arrives here, with the main screen already current. The extra second lets
    // anything it set off show itself before the checks.
    ASSERT_TRUE(WaitForQuietWire("the late answer"));
    AdvanceSeconds(1);
    EXPECT_EQ(CurrentStateName(), "StateMain");
    EXPECT_FALSE(gm().OnLoading());
    server().ClearFaults();
  }
}

}  // namespace

namespace {

// Has its own fixture because StateWorldMailboxTest signs in the sample user during set-up, and
// this test needs a guest.
class GuestMailboxTest : public testhost::FeatureFixture {};

TEST_F(GuestMailboxTest, AGuestsPostboxIsEmptyAndAsksNothing) {
  Boot(Who::Guest, WithPreference("Tutorial", 1));
  ForgetRequests();
  gm().PushStateAsync<GameState::StateWorldMailbox>(std::make_shared<LoadStateParam>());
  ASSERT_TRUE(WaitForState("StateWorldMailbox"));
  ASSERT_TRUE(WaitForQuietWire("nothing"));
  EXPECT_TRUE(RequestsTo(kList).empty());
  auto* page = Current<GameState::StateWorldMailbox>()->uiPage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->objEmpty->activeSelf());
  // With no answer to wait for, the change of screen must still come to its end.
  EXPECT_FALSE(gm().IsChanging());
}

}  // namespace

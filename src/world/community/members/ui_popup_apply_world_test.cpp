/*
 * Drives the join application popup through a booted app and a test server, using typing, taps and
 * the back key. AnswerWith picks the result code the signup route returns, Show opens the popup
 * for one world, and Apply taps the button and waits for the exchange to finish. closes_ collects
 * what onClickClose reports, so a test can tell a filed application, a plain close and no close
 * apart. The looping tests reset this state and destroy the popup in each round.
 */
#include "world/community/members/ui_popup_apply_world.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "platform/tables/table_writer.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Popup_Apply_World;

constexpr const char* kSignup = "/api/worldpagehome/signup";
constexpr int kWorld = 1002;

std::string Repeat(const std::string& unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

class ApplyWorldPopupTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
    // The signup answers the code the test sets.
    server().AddRoute("POST", kSignup, [this](const backend::RecordedRequest&) {
      // The route reads err_ and AnswerWith writes it under the same mutex, so the server may
      // answer from another thread. With err_ at 47 the body is {"result":{"err":47}}.
      std::lock_guard lock(mutex_);
      return backend::Reply{200, R"({"result":{"err":)" + std::to_string(err_) + "}}"};
    });
  }
  // The route's handler uses this fixture's mutex_ and err_, so the server stops before they are
  // destroyed.
  void TearDown() override { server().Stop(); }

  void AnswerWith(int err) {
    std::lock_guard lock(mutex_);
    err_ = err;
  }
  UI_Popup_Apply_World* Show() {
    auto* popup = gm().ShowUI<UI_Popup_Apply_World>();
    if (!popup) return nullptr;
    popup->SetData(kWorld, "별의 바다");
    // Only records the result and leaves the popup standing, so the tests can still read its
    // fields after a close and have to destroy it themselves.
    popup->onClickClose = [this](bool isRequested) { closes_.push_back(isRequested); };
    host().RunFrames(1);
    return popup;
  }
  void Apply(UI_Popup_Apply_World* popup) {
    host().Tap(&popup->btnApply->gameObject());
    WaitForQuietWire("the application");
  }
  std::vector<std::string> Toasts() { return testhost::ToastsShown(host()); }
  // A popup that is loaded but hidden counts as none, which lets a test hide one and go on.
  UI::UI_Popup_Common_A* ShownPopup() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return popup && popup->gameObject().activeSelf() ? popup : nullptr;
  }

  std::mutex mutex_;
  int err_ = 0;
  std::vector<bool> closes_;
};

TEST_F(ApplyWorldPopupTest, TheBarTheLabelsAndTheTitleComeFromTheTextsAndTheOpener) {
  UI_Popup_Apply_World* popup = Show();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->topBar->txtLeftTitle->text, TxtMgr::Get("Popup_Apply_World_Title"));
  EXPECT_TRUE(popup->topBar->btnClose->gameObject().activeSelf());
  EXPECT_EQ(popup->txtTitle->text, "별의 바다");
  EXPECT_EQ(popup->WorldKey(), kWorld);
  EXPECT_EQ(popup->txtApply->text, TxtMgr::Get("Btn_Request"));
  EXPECT_EQ(popup->inputIntro->PlaceHolderText(), TxtMgr::Get("PlaceHolder_Join_World"));
  EXPECT_EQ(popup->inputIntro->CharacterLimit(), UI_Popup_Apply_World::INTRO_CHARACTER_LIMIT);
}

TEST_F(ApplyWorldPopupTest, TheIntroIsSentAsTypedUpToItsLimitAndAnEmptyOneIsRefusedHere) {
  struct Case {
    const char* name;
    std::string typed;
    // What goes out (none: nothing is sent) and the count the counter shows.
    bool sent;
    std::string intro;
    int count;
  };
  // Each "가" is one UTF-16 unit but three bytes in UTF-8, so this text reaches the limit of 100
  // exactly and would fail a limit counted in bytes.
  const std::string hundred = Repeat("가", 100);
  // The limit counts UTF-16 units and never splits a character. 99 letters and an emoji would make
  // 99 + 2 = 101, so the emoji is dropped and 99 remain, not 100 with half an emoji.
  const Case cases[] = {
      {"empty", "", false, "", 0},
      {"one character", "가", true, "가", 1},
      {"blanks are sent as typed", "  ", true, "  ", 2},
      {"a hundred", hundred, true, hundred, 100},
      {"the 101st is not taken", hundred + "나", true, hundred, 100},
      {"an emoji across the limit is dropped whole", Repeat("a", 99) + "😀", true, Repeat("a", 99), 99},
      {"an emoji inside the limit counts two", "😀", true, "😀", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnswerWith(0);
    // Clears the earlier rounds' requests, so the count below is this case's alone.
    ForgetRequests();
    closes_.clear();
    UI_Popup_Apply_World* popup = Show();
    ASSERT_NE(popup, nullptr);
    // The empty case types nothing, so no change is raised and the counter is not checked.
    if (!c.typed.empty()) {
      popup->inputIntro->nativeInput->Type(c.typed);
      EXPECT_EQ(popup->txtCount->text,
                TxtMgr::Get("WorldInfo_MemberCount", c.count, UI_Popup_Apply_World::INTRO_CHARACTER_LIMIT));
    }
    Apply(popup);
    const std::vector<backend::RecordedRequest> sent = RequestsTo(kSignup);
    // Must stop the test on a mismatch, because sent[0] is read next.
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(sent[0].Field("intro"), c.intro);
      EXPECT_EQ(sent[0].Field("world_key"), std::to_string(kWorld));
      EXPECT_EQ(closes_, std::vector<bool>{true});
    } else {
      EXPECT_EQ(Toasts(), std::vector<std::string>{TxtMgr::Get("Alert_Enter_Introduce_Yourself")});
      EXPECT_TRUE(closes_.empty()) << "the popup stays for the intro";
    }
    gm().DestroyUI(popup);
    host().RunFrames(1);
  }
}

TEST_F(ApplyWorldPopupTest, OnlyAFiledApplicationClosesAndEveryRefusalShowsWithTheTypedTextKept) {
  // Gives the full-world message a known wording, with {0} as the place for the limit.
  TxtMgr::AddFromBytes(
      "test",
      TableWriter::TextTable({{"Alert_World_Member_Count_Full", "이 월드는 최대 {0}명까지 가입할 수 있습니다."}}));
  struct Case {
    int err;
    std::string toast;
    // The one-button popup's title and text; none for a success.
    bool popup;
    std::string title;
    std::string text;
  };
  const Case cases[] = {
      {0, TxtMgr::Get("Alert_Request_Completed"), false, "", ""},
      {46, "", true, "", TxtMgr::Get("Alert_World_Join_Request_Already")},
      // The refusal names the limit of the world's header.
      {47, "", true, "", "이 월드는 최대 30명까지 가입할 수 있습니다."},
      {60, "", true, TxtMgr::Get("Alert_World_Leave_Member_Title"), TxtMgr::Get("Alert_World_Leave_Member")},
      // A code without a text of its own still tells the user.
      {99, "", true, TxtMgr::Get("Popup_Title_Server_Err"), TxtMgr::Get("Popup_Desc_Server_Err", 99)},
  };
  // The header answer lists world 1002, the same as kWorld, with limitcnt 30; that is where the 30
  // in the text expected for code 47 comes from.
  server().SetFault("/api/authworldpagehome_V1",
                    testhost::Replying(R"({"result":{"err":0},"worldlist":[{"world_key":1002,"limitcnt":30}]})"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    AnswerWith(c.err);
    closes_.clear();
    UI_Popup_Apply_World* popup = Show();
    ASSERT_NE(popup, nullptr);
    popup->inputIntro->nativeInput->Type("잘 부탁드립니다");
    Apply(popup);
    const std::vector<std::string> toasts = Toasts();
    if (c.toast.empty())
      EXPECT_TRUE(toasts.empty());
    else
      EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
    UI::UI_Popup_Common_A* shown = ShownPopup();
    ASSERT_EQ(shown != nullptr, c.popup);
    if (shown) {
      EXPECT_EQ(shown->Title()->text, c.title);
      EXPECT_EQ(shown->TxtContents()->text, c.text);
      // Left open, it would be found by ShownPopup in the next case and fail one that expects no
      // popup.
      shown->Hide();
    }
    // Only code 0 reports a close; each refusal leaves closes_ empty.
    EXPECT_EQ(closes_, c.err == 0 ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(popup->inputIntro->Text(), "잘 부탁드립니다") << "the typed intro stays";
    gm().DestroyUI(popup);
    // Outlasts the popup's two-second toast, so the next case starts with none on screen.
    AdvanceSeconds(3);
  }
}

TEST_F(ApplyWorldPopupTest, TheBackKeyClosesThePopupOnlyWhenNothingLiesInFrontOfIt) {
  // The same key press is tried with a popup in front and without one, so the first round's
  // silence is down to the cover and not to a dead key.
  for (bool covered : {true, false}) {
    SCOPED_TRACE(covered);
    closes_.clear();
    UI_Popup_Apply_World* popup = Show();
    ASSERT_NE(popup, nullptr);
    if (covered) gm().OpenPopupNormal("", "앞의 팝업");
    host().RunFrames(1);
    host().PressBack();
    host().RunFrames(2);
    if (covered) {
      EXPECT_TRUE(closes_.empty()) << "the popup in front takes the back key";
    } else {
      EXPECT_EQ(closes_, std::vector<bool>{false});
    }
    if (UI::UI_Popup_Common_A* front = ShownPopup()) front->Hide();
    gm().DestroyUI(popup);
    host().RunFrames(1);
  }
}

TEST_F(ApplyWorldPopupTest, TheCloseButtonClosesWithoutAnApplication) {
  UI_Popup_Apply_World* popup = Show();
  ASSERT_NE(popup, nullptr);
  // Text is typed first, so the absence of a request comes from the close button and not from an
  // empty introduction.
  popup->inputIntro->nativeInput->Type("안녕하세요");
  host().Tap(&popup->btnClose->gameObject());
  host().RunFrames(1);
  EXPECT_EQ(closes_, std::vector<bool>{false});
  EXPECT_TRUE(RequestsTo(kSignup).empty());
}

}  // namespace

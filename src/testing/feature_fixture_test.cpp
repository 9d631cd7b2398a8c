/*
 * Boots a whole client for each scenario and checks that the fixture's helpers do what feature
 * tests rely on: signing in, waiting, finding, tapping, typing, dragging, scrolling and reading
 * back requests. Boot or Start comes before any use of host(), gm(), world() or server(). Tests
 * that need something to touch build their own nodes under UICanvas/PopupPanel and address them by
 * path. Where a helper is meant to fail, the failure message itself is the thing under test.
 */
#include "testing/feature_fixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/config/user_prefs.h"
#include "net/book_requests.h"
#include "net/home_requests.h"
#include "platform/scene/input.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"
#include "services/world/world.h"

namespace testhost {
namespace {

// Writes "begin", "end" and the finger's place at the end ("end 50,130" with x,y rounded).
class DragRecorder : public platform::Component, public platform::DragHandler {
 public:
  // The log is borrowed, so it has to outlive every drag made on the node.
  explicit DragRecorder(std::vector<std::string>* log) : log_(log) {}
  void OnBeginDrag(const platform::PointerEventData&) override { log_->push_back("begin"); }
  // Moves leave no entry, so a drag adds exactly two entries however many frames it lasts.
  void OnDrag(const platform::PointerEventData&) override {}
  void OnEndDrag(const platform::PointerEventData&) override { log_->push_back("end"); }

 private:
  std::vector<std::string>* log_;
};

using FeatureFixtureTest = FeatureFixture;

// The path of a node from the scene root's children, as Find takes it.
std::string PathOf(const platform::GameObject& node) {
  std::string path = node.name();
  // The walk stops at the node that has no parent and leaves its name out. A button X under root,
  // UICanvas and PopupPanel gives "UICanvas/PopupPanel/X".
  for (const platform::GameObject* p = node.parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// A 100 × 100 node that catches touches, on the popup panel above the pages, at height y from its centre.
platform::GameObject* Node(TestHost& host, const char* name, float y) {
  platform::GameObject* go = platform::GameObject::Create(name, host.Find("UICanvas/PopupPanel"));
  go->transform().sizeDelta = {100, 100};
  go->transform().anchoredPosition = {0, y};
  go->AddComponent<platform::Image>();
  return go;
}

TEST_F(FeatureFixtureTest, BootsToTheMainScreenAsAGuestOrSignedInAsTheSampleUser) {
  struct Case {
    Who who;
    const char* nickname;  // null for the guest
    eWriterType writerType;
  };
  const Case cases[] = {
      {Who::Guest, nullptr, eWriterType::NoWriter},
      {Who::SampleUser, kSampleNickname, eWriterType::NoWriter},
      {Who::SampleWriter, "별빛작가", eWriterType::Normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nickname ? c.nickname : "guest");
    Boot(c.who);
    EXPECT_EQ(CurrentStateName(), "StateMain");
    // The nickname doubles as the expected sign-in state: null means that no token may be held,
    // and User() is then not read at all.
    EXPECT_EQ(world().HasToken(), c.nickname != nullptr);
    if (c.nickname) {
      EXPECT_EQ(world().User()->nickName, c.nickname);
      EXPECT_EQ(world().User()->writerType, c.writerType);
    }
    EXPECT_TRUE(server().Requests().empty()) << "the test starts with no request of its own";
  }
}

TEST_F(FeatureFixtureTest, WaitsForARequestAndReadsWhatItSent) {
  Boot();
  backend::Account account;
  account.nickname = "이야기꾼";
  server().SeedAccount(account);
  world().Login("이야기꾼", [](int) {});
  EXPECT_EQ(Field("/api/login", "nick_nm"), "이야기꾼");
  std::optional<backend::RecordedRequest> login = WaitForRequest("/api/login");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->method, "POST");
  EXPECT_TRUE(host().RequestWentOut("/api/login"));
  EXPECT_FALSE(host().RequestWentOut("/api/login")) << "each check covers the span since the one before";
}

TEST_F(FeatureFixtureTest, AWaitThatNeverEndsFailsTheTestSayingWhatItWaitedFor) {
  Boot();
  // EXPECT_NONFATAL_FAILURE passes only when the statement adds exactly one non-fatal failure
  // containing the text, so a helper that reported twice, or fatally, would fail here.
  EXPECT_NONFATAL_FAILURE(WaitForRequest("/api/never"), "waiting for a request to /api/never");
  // This text pins the wait's limit of 1800 frames and the naming of the current screen, so
  // changing either in the fixture means changing it here.
  EXPECT_NONFATAL_FAILURE(WaitForState("StateNever"),
                          "StateNever to be the current screen: it did not happen within 1800 frames; the current "
                          "screen is StateMain");
  EXPECT_NONFATAL_FAILURE(Open("StateNoSuchScreen"), "no screen class StateNoSuchScreen is registered");
  EXPECT_NONFATAL_FAILURE(Tap("UICanvas/NoSuchNode"), "no node UICanvas/NoSuchNode");
  EXPECT_NONFATAL_FAILURE(Drag("UICanvas/NoSuchNode", 0, 10), "cannot drag UICanvas/NoSuchNode");
}

TEST_F(FeatureFixtureTest, OpensAScreenByItsClassOverTheCurrentOne) {
  Boot(Who::SampleUser);
  ASSERT_TRUE(Open("StateWorldMailbox"));
  EXPECT_EQ(CurrentStateName(), "StateWorldMailbox");
  EXPECT_EQ(gm().StateStackCount(EGameState::Main), 1) << "pushed over the main screen";
}

TEST_F(FeatureFixtureTest, FindsTapsAndTypesIntoShownNodes) {
  Boot(Who::Guest, WithPreference("Tutorial", 1));
  host().PressBack();
  ASSERT_TRUE(RunUntil([this] { return FindText("Popup_Quit_App_Desc") != nullptr; }, "the quit question"));
  // This key begins with the one on screen, so a lookup that settled for a shared prefix would be
  // caught here.
  EXPECT_EQ(FindText("Popup_Quit_App_Desc_Not_Shown"), nullptr);
  auto* quit = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
  ASSERT_NE(quit, nullptr);
  // "No" closes the question and leaves the main screen current.
  ASSERT_TRUE(OpenByTaps({PathOf(quit->btnNo->gameObject())}, "StateMain"));
  EXPECT_EQ(FindText("Popup_Quit_App_Desc"), nullptr);
  EXPECT_FALSE(host().device().quitRequested);

  ZRInputField* input = ZRInputField::Build(*Node(host(), "Name", 300));
  host().RunFrames(1);
  ASSERT_TRUE(Type("UICanvas/PopupPanel/Name", "새 이름"));
  EXPECT_EQ(input->Text(), "새 이름");
  // The typed text has to turn up in a text the scene shows, as well as in the field's own value.
  EXPECT_NE(FindText("새 이름"), nullptr);
}

TEST_F(FeatureFixtureTest, DragsANodeByAnOffsetAndOntoAnother) {
  Boot();
  std::vector<std::string> log;
  // Knob spans -350 to -250 and Slot 250 to 350, so the two never overlap. The recorder does not
  // move its node, so both drags below start from the same place.
  Node(host(), "Knob", -300)->AddComponent<DragRecorder>(&log);
  Node(host(), "Slot", 300);
  ASSERT_TRUE(Drag("UICanvas/PopupPanel/Knob", 0, 200));
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end"}));
  ASSERT_TRUE(Drag("UICanvas/PopupPanel/Knob", "UICanvas/PopupPanel/Slot", 0.5));
  // The log is not cleared between the drags, so two entries from each make four.
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(host().runtime().scene().pointers().touchCount(), 0u) << "the finger is lifted";
}

TEST_F(FeatureFixtureTest, StartsOnThePhoneAndPreferencesATestAsksFor) {
  struct Case {
    int memoryMB;
    bool lowRAM;
  };
  // The limit for low memory lies somewhere between these two sizes; the cases do not pin where.
  const Case cases[] = {{4096, true}, {8192, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memoryMB);
    // Both merges two option changes into one start, and the two checks below show that neither
    // overrides the other.
    Start(Who::Guest, Both(WithMemoryMB(c.memoryMB), WithPreference("Tutorial", 1)));
    EXPECT_EQ(gm().IsLowRAM(), c.lowRAM);
    // The fallback is 0, so reading 1 proves that the preference was really stored.
    EXPECT_EQ(host().runtime().prefs().GetInt("Tutorial", 0), 1);
  }
}

TEST_F(FeatureFixtureTest, TurnsNativeAdsOnAndOff) {
  Start();
  // Off comes after on, so the second pass checks a real change and not just a starting value.
  for (bool on : {true, false}) {
    SetNativeAds(on);
    EXPECT_EQ(gm().IsShowAdsNative(), on);
  }
}

TEST_F(FeatureFixtureTest, ListsTheRequestsInTheOrderTheyWentOut) {
  Start();
  std::vector<int> done;
  for (int category : {3, 5}) {
    HomeRequests::ReqHomeModuleList(category,
                                    [&done, category](const HomeModuleList_Ack&) { done.push_back(category); });
  }
  BookRequests::ReqGenreList([&done](const GenreList_Ack&) { done.push_back(0); });
  // Only the number of replies is awaited. The order checked below is that of the requests, so
  // replies may arrive in any order.
  ASSERT_TRUE(RunUntil([&] { return done.size() == 3; }, "the three replies"));
  EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{"/api/home/hometab", "/api/home/hometab", "/api/genrelist"}));
  std::vector<backend::RecordedRequest> lists = RequestsTo("/api/home/hometab");
  // This has to be an ASSERT, because the next lines index both entries.
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].Field("home_category_key"), "3");
  EXPECT_EQ(lists[1].Field("home_category_key"), "5");
}

TEST_F(FeatureFixtureTest, ScrollsAListAsAReaderWould) {
  Boot();
  platform::GameObject* list = platform::GameObject::Create("List", host().Find("UICanvas/PopupPanel"));
  list->transform().sizeDelta = {400, 400};
  platform::GameObject* content = platform::GameObject::Create("Content", list);
  // A content of 2000 in a window of 400 leaves 1600 units to scroll; content that fitted the
  // window would leave nothing to test.
  content->transform().sizeDelta = {400, 2000};
  auto* scroll = list->AddComponent<platform::ScrollRect>();
  scroll->SetContent(content);
  host().RunFrames(1);
  ASSERT_TRUE(ScrollTo("UICanvas/PopupPanel/List", 0));
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  EXPECT_NONFATAL_FAILURE(ScrollTo("UICanvas/PopupPanel/Nothing", 0), "no scroll view at UICanvas/PopupPanel/Nothing");
}

}  // namespace
}  // namespace testhost

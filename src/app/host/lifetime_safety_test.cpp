// Nothing handed to a service, a routine or a popup reaches an owner that is gone. Under the
// sanitizer build a delivery to a freed state or view would be a use after free, so these tests
// also prove that the handler never ran.

#include <gtest/gtest.h>

#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/states/abstract_game_state.h"
#include "app/states/state_registry.h"
#include "app/views/ui_base.h"
#include "net/account_requests.h"
#include "platform/scene/widgets.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace {

using testhost::StateA;
using testhost::TestHost;

// The path that ReqPassURL sends to. The tests hold, count and release requests by it, so it must
// match the request exactly.
constexpr const char* kPassPath = "getpassurl";
// Code 0 with an address takes the success handler, which stores pass_url; a test later compares
// that stored value.
constexpr const char* kPassReply = R"({"result":{"err":0},"pass_url":"https://pass.example/1"})";

// Counts what reached the test's owners; each handler also touches its owner's own fields.
struct Deliveries {
  // Counts success and error handlers alike, so an expected 0 also rules out a dropped reply that
  // comes back as a failure.
  int replies = 0;
  int ticks = 0;
  int answers = 0;
};

// A screen that asks the backend while it loads and keeps a routine ticking on the host.
class AskingState : public GameState::AbstractGameState {
 public:
  // Static because the host makes the state itself and a test has no instance to hand a counter
  // to. It must point at a living Deliveries before the first reply or tick.
  static Deliveries* seen;

  EGameState GameState() const override { return EGameState::Setting; }
  void Resume() override {}
  // Runs on every visit, also when the same instance is shown again from the history, so each
  // visit sends a request of its own.
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    ++visit;
    // Captured by value so that a reply names the visit that asked. Reading visit inside the
    // handler would give 2 for the first visit's reply as well, once the state is back.
    const int askedOnVisit = visit;
    AccountRequests::ReqPassURL(
        1,
        [this, askedOnVisit](const PassURL_Ack& ack) {
          lastReplyVisit = askedOnVisit;
          url = ack.pass_url;
          ++seen->replies;
        },
        [this](const Http_Ack_Error&) {
          url.clear();
          ++seen->replies;
        });
    co_return;
  }
  void OnChangedState() override {
    AbstractGameState::OnChangedState();
    // The routine runs on the host's runner rather than inside the state, so leaving the state has
    // to stop it; the loop never ends by itself.
    iUI->SurrogateMono().StartRoutine(Tick());
  }

  int visit = 0;
  int lastReplyVisit = 0;
  std::string url;
  int ownTicks = 0;

 private:
  platform::Routine Tick() {
    for (;;) {
      co_await platform::Seconds{0.1};
      // Writes to the state itself, so a resume after the state is freed touches freed memory,
      // even if the shared counter were left alone.
      ++ownTicks;
      ++seen->ticks;
    }
  }
};
Deliveries* AskingState::seen = nullptr;

// A page whose button asks the backend.
inline constexpr char kAskingPageName[] = "UI_Page_Settings";
class AskingPage : public UI::Base {
 public:
  static constexpr std::string_view kTypeName = kAskingPageName;
  static Deliveries* seen;

  void ScrollToTop() override {}
  platform::Button* button = nullptr;
  std::string url;

 protected:
  void Awake() override {
    Base::Awake();
    button = gameObject().Find("BtnAsk")->GetComponent<platform::Button>();
    // The subscription is tied to the page's lifetime, while the request a click sends can still
    // be open after the page has gone. That gap is what the view test covers.
    button->onClick().Subscribe(lifetime(), [this] {
      AccountRequests::ReqPassURL(
          1,
          [this](const PassURL_Ack& ack) {
            url = ack.pass_url;
            ++seen->replies;
          },
          [this](const Http_Ack_Error&) {
            url.clear();
            ++seen->replies;
          });
    });
  }
};
Deliveries* AskingPage::seen = nullptr;

void RegisterViews(platform::TemplateRegistry& t) {
  testhost::RegisterTestPages(t);
  t.Register(kAskingPageName, [] {
    auto root = std::make_unique<platform::GameObject>(kAskingPageName);
    root->transform().Stretch();
    // The button child is complete before AskingPage is added, because the page's Awake looks up
    // BtnAsk and uses its Button without a null check.
    platform::GameObject* button = platform::GameObject::Create("BtnAsk", root.get());
    button->transform().sizeDelta = {300, 120};
    button->AddComponent<platform::Button>();
    root->AddComponent<AskingPage>();
    return root;
  });
}

void RegisterStates(StateRegistry& r) {
  // The shared test screens are needed too: the cases leave to StateA.
  testhost::RegisterTestScreens(r);
  r.Register<AskingState>("AskingState");
}

class LifetimeSafetyTest : public ::testing::Test {
 protected:
  LifetimeSafetyTest() : host_(Options()) {
    AskingState::seen = &seen_;
    AskingPage::seen = &seen_;
    // Held requests stay unanswered until Release, which lets a test remove the owner between the
    // request and its reply.
    host_.backend().Hold(kPassPath);
  }
  ~LifetimeSafetyTest() override {
    AskingState::seen = nullptr;
    AskingPage::seen = nullptr;
  }
  // Static, so the constructor can call it before any member exists, and tests can build further
  // hosts with the same screens.
  static TestHost::Options Options() {
    TestHost::Options o;
    o.registerStates = RegisterStates;
    o.registerTemplates = RegisterViews;
    return o;
  }
  GameManager& gm() { return host_.host(); }
  template <class T>
  void Change(bool savePrevious = true) {
    gm().ChangeStateAsync<T>(nullptr, nullptr, savePrevious);
    // ASSERT returns only from this helper; the calling test goes on after a failure here, which
    // is why tests check the current state again.
    ASSERT_TRUE(host_.Settle());
  }
  // Answers the oldest held request, then lets its reply arrive.
  bool Answer() {
    const bool released = host_.backend().Release(kPassPath, 200, kPassReply);
    host_.RunFrames(3);
    return released;
  }

  // Declared before host_ and so destroyed after it: the counters outlive the screens of the
  // fixture's host.
  Deliveries seen_;
  TestHost host_;
};

// ---- replies -------------------------------------------------------------------------------

TEST_F(LifetimeSafetyTest, AReplyForAStateThatLeftMeanwhileIsDropped) {
  struct Case {
    const char* name;
    std::function<void(GameManager&)> leave;
  };
  const Case cases[] = {
      {"changed away, kept in the history", [](GameManager& gm) { gm.ChangeStateAsync<StateA>(); }},
      {"changed away and freed", [](GameManager& gm) { gm.ChangeStateAsync<StateA>(nullptr, nullptr, false); }},
      {"popped and freed", [](GameManager& gm) { gm.PopStateAsync(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deliveries seen;
    AskingState::seen = &seen;
    // A new host per case, so history, popups and held requests of one case cannot affect the
    // next. The counters are declared first and outlive it.
    TestHost host(Options());
    host.backend().Hold(kPassPath);
    // Gives the pushed state something beneath it, which the popping case returns to.
    host.host().ChangeStateAsync<StateA>();
    ASSERT_TRUE(host.Settle());
    host.host().PushStateAsync<AskingState>();
    ASSERT_TRUE(host.Settle());
    ASSERT_NE(host.host().GetCurrent<AskingState>(), nullptr);
    ASSERT_EQ(host.backend().CountSent(kPassPath), 1u);

    c.leave(host.host());
    ASSERT_TRUE(host.Settle());
    ASSERT_EQ(host.host().GetCurrent<AskingState>(), nullptr);
    // True means a request was still waiting after the state left. The 0 below therefore comes
    // from a withheld reply, not from a request that was never answered.
    EXPECT_TRUE(host.backend().Release(kPassPath, 200, kPassReply));
    host.RunFrames(3);
    EXPECT_EQ(seen.replies, 0);
  }
  // The loop's own counters are gone by now, so the pointer goes back to the fixture's.
  AskingState::seen = &seen_;
}

TEST_F(LifetimeSafetyTest, AReplyOfAnEarlierVisitIsNotDeliveredToTheNextVisit) {
  Change<AskingState>();
  Change<StateA>();
  gm().BackStateAsync(nullptr, nullptr);
  ASSERT_TRUE(host_.Settle());
  auto* asking = gm().GetCurrent<AskingState>();
  ASSERT_NE(asking, nullptr);
  // Going back loaded the same instance again: visit went 1, then 2, with one request for each.
  ASSERT_EQ(asking->visit, 2);

  EXPECT_TRUE(Answer());  // the first visit's request
  EXPECT_EQ(seen_.replies, 0);
  if (host_.backend().CountSent(kPassPath) < 2) host_.RunFrames(3);  // a queue sends one at a time
  EXPECT_TRUE(Answer());                                             // the second visit's
  EXPECT_EQ(seen_.replies, 1);
  EXPECT_EQ(asking->lastReplyVisit, 2);
  EXPECT_EQ(asking->url, "https://pass.example/1");
}

TEST_F(LifetimeSafetyTest, AReplyForAViewThatWentMeanwhileIsDropped) {
  struct Case {
    const char* name;
    std::function<void(GameManager&, AskingPage*)> remove;
    int replies;
  };
  // The first case is the control: the same tap and release deliver one reply while the page
  // lives, so the zeros of the others mean something.
  const Case cases[] = {
      {"still shown", [](GameManager&, AskingPage*) {}, 1},
      {"disposed", [](GameManager&, AskingPage* p) { p->Dispose(); }, 0},
      {"destroyed", [](GameManager& gm, AskingPage* p) { gm.DestroyUI(p); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deliveries seen;
    AskingPage::seen = &seen;
    TestHost host(Options());
    host.backend().Hold(kPassPath);
    AskingPage* page = host.host().ShowUI<AskingPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(host.Tap("UICanvas/PagePanel/UI_Page_Settings/BtnAsk"), platform::TapResult::Clicked);
    ASSERT_EQ(host.backend().CountSent(kPassPath), 1u);

    c.remove(host.host(), page);
    host.RunFrames(1);
    EXPECT_TRUE(host.backend().Release(kPassPath, 200, kPassReply));
    host.RunFrames(3);
    EXPECT_EQ(seen.replies, c.replies);
  }
  AskingPage::seen = &seen_;
}

TEST_F(LifetimeSafetyTest, AnAsyncViewForACallerThatWentMeanwhileIsNotHandedOver) {
  auto caller = std::make_shared<StateA>();
  bool delivered = false;
  {
    // Only the call is made inside the scope, so the caller is the ambient owner when the view is
    // asked for, and the scope has ended before the caller is released.
    platform::AmbientOwner::Scope scope(caller->Ref());
    // Captures the raw pointer on purpose: a captured shared_ptr would keep the caller alive, and
    // the reset below would not free it.
    gm().GetUIAsyc<testhost::PageB>([&delivered, caller = caller.get()](testhost::PageB*) {
      delivered = true;
      caller->backKeyPresses = -1;
    });
  }
  caller.reset();
  host_.RunFrames(2);
  EXPECT_FALSE(delivered);
  EXPECT_NE(gm().GetUILoaded<testhost::PageB>(), nullptr);  // made all the same, for whoever asks next
}

// ---- routines ------------------------------------------------------------------------------

TEST_F(LifetimeSafetyTest, ARoutineOfAStateThatLeftNeverResumes) {
  struct Case {
    const char* name;
    bool keptInHistory;
  };
  for (const Case& c : {Case{"kept in the history", true}, Case{"freed", false}}) {
    SCOPED_TRACE(c.name);
    Deliveries seen;
    AskingState::seen = &seen;
    TestHost host(Options());
    host.host().ChangeStateAsync<AskingState>();
    ASSERT_TRUE(host.Settle());
    host.RunFor(0.55);
    // At one tick per 0.1 s, 0.55 s has room for five; asking for four leaves slack for waits that
    // end on a frame boundary.
    ASSERT_GE(seen.ticks, 4);

    host.host().ChangeStateAsync<StateA>(nullptr, nullptr, c.keptInHistory);
    ASSERT_TRUE(host.Settle());
    // Taken after the change has settled, since ticks during the change itself are allowed. The
    // second that follows would add about ten if the routine still ran.
    const int ticksWhenLeft = seen.ticks;
    host.RunFor(1);
    EXPECT_EQ(seen.ticks, ticksWhenLeft);
  }
  AskingState::seen = &seen_;
}

TEST_F(LifetimeSafetyTest, ASlideAwaitedByAStateEndsWhenItsPageIsDestroyedMidway) {
  Change<StateA>();
  auto* a = gm().GetCurrent<StateA>();
  UI::Base* page = a->page;
  auto done = host_.StartOnHost(a->JobPlayTween(page, UI::ETweenDirection::Right_Left));
  host_.RunFrames(5);
  // Makes sure the slide is still under way, otherwise destroying the page would not interrupt
  // anything.
  ASSERT_FALSE(*done);
  gm().DestroyUI(page);
  host_.RunFrames(2);
  // The awaiting routine must finish, not hang, when the page it waits on disappears.
  EXPECT_TRUE(*done);
}

// ---- popups --------------------------------------------------------------------------------

TEST_F(LifetimeSafetyTest, ADestroyedPopupNeverAnswers) {
  struct Case {
    const char* name;
    UI::ePopupBtnType kind;
    bool destroy;
    bool pressBack;
    int answers;
  };
  // Each destroyed popup is paired with the same popup left in place, which answers exactly once.
  const Case cases[] = {
      {"timer popup left alone", UI::ePopupBtnType::Timer, false, false, 1},
      {"timer popup destroyed before its time", UI::ePopupBtnType::Timer, true, false, 0},
      {"back key on a yes/no popup", UI::ePopupBtnType::YesOrNo, false, true, 1},
      {"back key on a destroyed yes/no popup", UI::ePopupBtnType::YesOrNo, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost host(Options());
    int answers = 0;
    auto* popup = host.host().ShowUI<UI::UI_Popup_Common_A>();
    ASSERT_NE(popup, nullptr);
    // Read while the popup exists, because the wait below also runs in the cases that destroy it.
    const float lifeCycle = popup->lifeCycle;
    popup->Set("알림", "곧 닫힙니다", c.kind);
    popup->onResult = [&answers](UI::ePopupResult) { ++answers; };
    if (c.destroy) host.host().DestroyUI<UI::UI_Popup_Common_A>();
    host.RunFrames(1);
    if (c.pressBack) host.PressBack();
    // Outlasts the popup's own time by half a second, so a late or second answer would be counted
    // too.
    host.RunFor(lifeCycle + 0.5f);
    EXPECT_EQ(answers, c.answers);
  }
}

// A screen that asks the user something as it arrives.
class QuestioningState : public GameState::AbstractGameState {
 public:
  static Deliveries* seen;
  EGameState GameState() const override { return EGameState::Search; }
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    co_return;
  }
  void OnChangedState() override {
    AbstractGameState::OnChangedState();
    iUI->OpenPopupYesOrNo("알림", "계속할까요?", "예", "아니오", [this](UI::ePopupResult r) {
      lastAnswer = r;
      ++seen->answers;
    });
  }
  // Starts at a value other than Yes, so finding Yes later proves that the handler wrote it.
  UI::ePopupResult lastAnswer = UI::ePopupResult::Confirm;
};
Deliveries* QuestioningState::seen = nullptr;

TEST_F(LifetimeSafetyTest, APopupAnswerForAStateThatLeftMeanwhileIsDropped) {
  struct Case {
    const char* name;
    bool leave;
    int answers;
  };
  for (const Case& c : {Case{"still there", false, 1}, Case{"left and freed", true, 0}}) {
    SCOPED_TRACE(c.name);
    Deliveries seen;
    QuestioningState::seen = &seen;
    TestHost host(Options());
    host.host().ChangeStateAsync<QuestioningState>();
    ASSERT_TRUE(host.Settle());
    ASSERT_TRUE(host.host().IsAnyPopupActive());
    if (c.leave) {
      host.host().ChangeStateAsync<StateA>(nullptr, nullptr, false);
      ASSERT_TRUE(host.Settle());
    }
    // The tap must land even after the state has left: the popup stays open and clickable, and
    // only the answer to the state is withheld.
    ASSERT_EQ(host.Tap("UICanvas/PopupPanel/UI_Popup_Common_B/Box/BtnYes"), platform::TapResult::Clicked);
    host.RunFrames(1);
    EXPECT_EQ(seen.answers, c.answers);
    // Null once the state has left, so the answer's value is checked only in the case that stays.
    if (auto* q = host.host().GetCurrent<QuestioningState>()) {
      EXPECT_EQ(q->lastAnswer, UI::ePopupResult::Yes);
    }
  }
  // Null rather than the fixture's counters, as the fixture never sets this pointer.
  QuestioningState::seen = nullptr;
}

}  // namespace

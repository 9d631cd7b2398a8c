/*
 * Runs the base screen class inside a test client and checks the back key, disposal and reload,
 * the entry tween, parameter copies and error handling. All tests but the one on parameter copies
 * build a Screens, which starts a host with the test screens registered and journals what they do.
 * Its Change, Push and Back start a transition and run frames until it settles, so a test can
 * check the result right after the call. Tests that walk a table of cases and need a client build
 * a fresh one per case, so no screen or popup carries over. The journal is reached through a
 * static pointer, which allows one recording client at a time.
 */
#include "app/states/abstract_game_state.h"

#include <gtest/gtest.h>

#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/states/state_registry.h"
#include "economy/coins/state_shop_coins.h"
#include "net/messages/default_ack.h"
#include "net/pelko_network.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/tween/tween.h"
#include "services/sign_in/state_login.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace {

using GameState::AbstractGameState;
using testhost::StateA;
using testhost::StateB;
using testhost::StateB2;
using testhost::StateC;
using testhost::TestHost;

// A screen that never takes a page.
class PagelessState : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Setting; }
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    co_return;
  }
};

// A screen that takes its page while loading and hands it over only in SetOwnUI.
class ReloadingState : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Search; }
  void Resume() override {}
  // The page reaches uiOwn only through this call. A resume that reloaded but skipped SetOwnUI
  // would therefore leave uiOwn null, and the reload test would notice.
  void SetOwnUI() override { SetUiOwn(page); }
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    ++loads;
    // Latches the flag, because Reload clears it again before the test can look.
    reloadingSeen = reloadingSeen || isReloading;
    page = iUI->GetUI<testhost::PageC>();
    if (page) page->Show();
    // Makes the load span a frame, so a resume has to wait for it before it takes the page.
    co_await platform::NextFrame();
  }
  UI::Base* page = nullptr;
  int loads = 0;
  bool reloadingSeen = false;
};

void RegisterStates(StateRegistry& r) {
  testhost::RegisterTestScreens(r);
  r.Register<PagelessState>("PagelessState");
  r.Register<ReloadingState>("ReloadingState");
}

TestHost::Options WithScreens() {
  TestHost::Options o;
  o.registerStates = RegisterStates;
  o.registerTemplates = testhost::RegisterTestPages;
  return o;
}

// A client with the journaling screens; the journal lives as long as it does.
class Screens {
 public:
  Screens() : host(WithScreens()) { testhost::JournalingState::journal = &journal; }
  ~Screens() {
    // The journal is declared after the host and so is destroyed before it. Without this reset, a
    // screen torn down together with the host would write into a journal that no longer exists.
    testhost::JournalingState::journal = nullptr;
    // These are static too, so a value set by one test would otherwise reach the next one.
    testhost::JournalingState::holdLoads = false;
    testhost::JournalingState::failNextLoadWith = 0;
  }
  GameManager& gm() { return host.host(); }
  // With savePrevious false the screen being left does not become history. The current screen is
  // read only after the transition has settled, so the result is the screen that was arrived at.
  template <class T>
  T* Change(StateParamPtr p = nullptr, bool savePrevious = true) {
    gm().ChangeStateAsync<T>(std::move(p), nullptr, savePrevious);
    EXPECT_TRUE(host.Settle());
    return gm().GetCurrent<T>();
  }
  template <class T>
  T* Push(StateParamPtr p = nullptr) {
    gm().PushStateAsync<T>(std::move(p));
    EXPECT_TRUE(host.Settle());
    return gm().GetCurrent<T>();
  }
  void Back() {
    host.PressBack();
    // The key is read by a frame hook, so no transition exists until one frame has run; only then
    // is there something to settle.
    host.RunFrames(1);
    EXPECT_TRUE(host.Settle());
  }

  TestHost host;
  testhost::ScreenJournal journal;
};

// ---- the back key --------------------------------------------------------------------------

TEST(AbstractGameStateBackKeyTest, BackKeyGoesBackOnlyFromTheCurrentActivePageWithoutPopups) {
  struct Case {
    const char* name;
    // Sets the screens up; returns the screen that should hear the key.
    std::function<testhost::JournalingState*(Screens&)> setup;
    // How often the listener's OnBackKey ran, counted apart from where the client ends up, because
    // a key can be heard and still lead nowhere.
    int backsHeard;
    EGameState after;
  };
  // The start screen is Init and StateA is Main. In the third case the key is heard once but the
  // client stays on Main: OnBackKey calls Back, which finds neither PreviousState nor Parent.
  const Case cases[] = {
      {"history to go back to", [](Screens& s) { return s.Change<StateA>(); }, 1, EGameState::Init},
      {"a parent to return to",
       [](Screens& s) {
         s.Change<StateA>();
         return s.Push<StateB>();
       },
       1, EGameState::Main},
      {"neither history nor parent", [](Screens& s) { return s.Change<StateA>(nullptr, false); }, 1, EGameState::Main},
      {"page hidden",
       [](Screens& s) {
         StateA* a = s.Change<StateA>();
         // The screen stays current and no popup is open, so only the activeInHierarchy predicate
         // can silence the key here.
         a->page->Hide();
         return a;
       },
       0, EGameState::Main},
      {"popup open",
       [](Screens& s) {
         StateA* a = s.Change<StateA>();
         s.gm().OpenPopupNormal("알림", "팝업");
         return a;
       },
       0, EGameState::Main},
      {"page of a screen beneath still shown",
       [](Screens& s) {
         StateA* a = s.Change<StateA>(nullptr, false);
         s.Push<StateB>();
         // Opening B hid this page. Showing it again makes A's predicate true, which leaves the
         // check for the current state as the only thing that keeps A quiet.
         a->page->Show();
         return a;
       },
       0, EGameState::Main},  // the screen on top pops, the one beneath stays quiet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screens s;
    testhost::JournalingState* listener = c.setup(s);
    ASSERT_NE(listener, nullptr);
    const StatePtr keep = listener->shared_from_this();  // a screen that goes back is dropped
    const int before = listener->backKeyPresses;
    s.Back();
    EXPECT_EQ(listener->backKeyPresses - before, c.backsHeard);
    EXPECT_EQ(s.gm().CurrentStateId(), c.after);
  }
}

TEST(AbstractGameStateBackKeyTest, TheKeyThatClosesAPopupDoesNotAlsoLeaveTheScreen) {
  Screens s;
  StateA* a = s.Change<StateA>();
  const StatePtr keep = a->shared_from_this();
  auto* popup = s.gm().OpenPopupNormal("알림", "팝업");
  // The first press closes the popup and must not count for the screen. The second finds no popup,
  // reaches OnBackKey and leads back to Init.
  s.Back();
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(a->backKeyPresses, 0);
  EXPECT_EQ(s.gm().CurrentState(), a);
  s.Back();
  EXPECT_EQ(a->backKeyPresses, 1);
  EXPECT_EQ(s.gm().CurrentStateId(), EGameState::Init);
}

TEST(AbstractGameStateBackKeyTest, BackSendsTheSiblingAndNoTweenCommandDown) {
  Screens s;
  StateA* a = s.Change<StateA>();
  s.Push<StateB>();
  s.Back();
  EXPECT_EQ(s.gm().CurrentState(), a);
  ASSERT_NE(a->StateParam, nullptr);
  // The parameter made in Back arrives at the screen below with 1 | 4 = 5.
  EXPECT_EQ(a->StateParam->cmd, AbstractGameState::STOP_TWEENING | AbstractGameState::FIRST_SIBLING);
}

TEST(AbstractGameStateBackKeyTest, ALeavingPageSlidesOutBeforeItsStateIsDisposed) {
  Screens s;
  StateA* a = s.Change<StateA>();
  const StatePtr keep = a->shared_from_this();
  UI::Base* page = a->page;
  // The entry tween is played to its end first, so an offset seen later can only come from the
  // slide out.
  auto entered = s.host.StartOnHost(a->JobPlayTween(page, UI::ETweenDirection::Right_Left));
  ASSERT_TRUE(s.host.RunUntil([&] { return *entered; }, 1));
  const float w = s.gm().CanvasRectTransform().rect().width;

  s.journal.Clear();
  s.host.PressBack();
  // Eight frames stop in the middle of the slide: the page lies between 0 and the canvas width,
  // and the state is not disposed yet because the host waits for OnOutState first.
  s.host.RunFrames(8);
  EXPECT_TRUE(s.gm().IsChanging());
  EXPECT_GT(page->transform().localPosition().x, 0);
  EXPECT_LT(page->transform().localPosition().x, w);
  EXPECT_FALSE(s.journal.Has("A.Dispose"));
  ASSERT_TRUE(s.host.Settle());
  EXPECT_TRUE(s.journal.Has("A.Dispose"));
  EXPECT_EQ(s.gm().CurrentStateId(), EGameState::Init);
}

// ---- disposal, resume and reload -----------------------------------------------------------

TEST(AbstractGameStateLifecycleTest, OnlyAStateWithAPageReportsDisposed) {
  Screens s;
  StateA* a = s.Change<StateA>();
  ASSERT_NE(a->uiOwn(), nullptr);
  // Set up by hand and never entered, so it has a host but no page, and its Dispose leaves the
  // flag alone.
  auto pageless = std::make_shared<PagelessState>();
  pageless->Set(s.gm());

  // A becomes B's PreviousState, so the pointer stays valid although A's page is disposed.
  s.Change<StateB>();
  pageless->Dispose();
  EXPECT_TRUE(a->Disposed());
  EXPECT_EQ(a->uiOwn(), nullptr);
  // Set and disposed together is the condition ForgetEndedBackKeyEvent looks for before the key
  // can be armed again.
  EXPECT_TRUE(a->BackKeyCanceler().IsSet());  // kept, ended
  EXPECT_TRUE(a->BackKeyCanceler().IsDisposed());
  EXPECT_FALSE(pageless->Disposed());
  s.host.RunFrames(1);
  EXPECT_EQ(s.host.Find("UICanvas/PagePanel/UI_Page_Main"), nullptr);
}

TEST(AbstractGameStateLifecycleTest, ResumeReloadsAStateWhosePageWasDestroyedThenTakesItsPage) {
  Screens s;
  s.Change<StateA>();
  auto param = std::make_shared<LoadStateParam>(AbstractGameState::LAST_SIBLING);
  s.gm().PushStateAsync<ReloadingState>(param);
  ASSERT_TRUE(s.host.Settle());
  auto* r = s.gm().GetCurrent<ReloadingState>();
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r->uiOwn(), nullptr);
  s.Push<StateB>();
  // Replaces the parameter the screen was opened with, so that finding param here at the end
  // proves Reload put the cached one back.
  r->StateParam = std::make_shared<LoadStateParam>(AbstractGameState::FROM_CHILD_STATE);
  // The page goes away without the state being told. uiOwn has to notice through its object
  // reference, and the null it returns is what makes OnResume reload, since needReload was not
  // set.
  s.gm().DestroyUI(r->uiOwn());
  s.host.RunFrames(1);
  ASSERT_EQ(r->uiOwn(), nullptr);

  s.gm().PopStateAsync();
  ASSERT_TRUE(s.host.Settle());
  EXPECT_EQ(s.gm().CurrentState(), r);
  // One load from the push and one from the reload on resume.
  EXPECT_EQ(r->loads, 2);
  EXPECT_TRUE(r->reloadingSeen);
  EXPECT_FALSE(r->IsReloading());
  EXPECT_EQ(r->StateParam, param);  // the cached parameter is back
  ASSERT_NE(r->uiOwn(), nullptr);
  // Holds only because OnResume calls SetOwnUI after the reload; OnLoad by itself just stores the
  // new page in the field.
  EXPECT_EQ(r->uiOwn(), r->page);
  EXPECT_TRUE(r->uiOwn()->gameObject().activeInHierarchy());
}

TEST(AbstractGameStateLifecycleTest, ResumeReloadsOnRequestAndOtherwiseJustShowsThePage) {
  struct Case {
    bool needReload;
    int loadsAfter;
  };
  // Opening the screen accounts for one load. A requested reload makes it two, while a plain
  // resume leaves it at one.
  for (const Case& c : {Case{true, 2}, Case{false, 1}}) {
    SCOPED_TRACE(c.needReload);
    Screens s;
    s.Change<StateA>();
    s.gm().PushStateAsync<ReloadingState>(std::make_shared<LoadStateParam>());
    ASSERT_TRUE(s.host.Settle());
    auto* r = s.gm().GetCurrent<ReloadingState>();
    s.Push<StateB>();
    // Being covered by B hid the page, so its being active after the pop is the work of the
    // resume.
    ASSERT_FALSE(r->uiOwn()->gameObject().activeSelf());
    r->SetNeedReload(c.needReload);
    s.gm().ShowLoadingUI(true, true);

    s.gm().PopStateAsync();
    ASSERT_TRUE(s.host.Settle());
    EXPECT_EQ(r->loads, c.loadsAfter);
    EXPECT_FALSE(r->NeedReload());
    EXPECT_TRUE(r->uiOwn()->gameObject().activeSelf());
    // Only the path without a reload calls HideLoadingUI in OnResume, so the loading screen raised
    // above is checked for that case alone.
    if (!c.needReload) {
      EXPECT_FALSE(s.gm().OnLoading());
    }
  }
}

TEST(AbstractGameStateLifecycleTest, ReloadWithoutACachedParameterOnlyLogs) {
  Screens s;
  StateA* a = s.Change<StateA>();  // opened without a parameter
  UI::Base* page = a->uiOwn();
  a->SetNeedReload(true);
  s.journal.Clear();
  auto done = s.host.StartOnHost(a->Reload());
  // Finished without running a frame: the routine returns at the missing parameter, before it
  // reaches OnLoad.
  EXPECT_TRUE(*done);
  EXPECT_TRUE(s.host.log().ContainsError("cachedStateParam"));
  EXPECT_TRUE(s.journal.events.empty());
  // The request is gone although nothing was loaded, because Reload clears it before it checks the
  // parameter.
  EXPECT_FALSE(a->NeedReload());
  EXPECT_FALSE(a->IsReloading());
  // The page and the parameter stay as they were, so a failed reload does not take the screen
  // apart.
  EXPECT_EQ(a->uiOwn(), page);
  EXPECT_EQ(a->StateParam, nullptr);
}

TEST(AbstractGameStateLifecycleTest, ASenderInTheParameterCutsTheHistoryExceptForTheSignInScreen) {
  struct Case {
    const char* name;
    std::function<void(Screens&, StateParamPtr)> change;
    bool loadParam;
    bool cutToSender;
  };
  // The screens are opened in the order A, B, C, so the new screen normally has C as its previous
  // one. A cut down to the sender makes that A. The sign-in screen keeps its history, and a plain
  // AbstractGameStateParam fails the cast to LoadStateParam in Init, so both of these stay at C.
  const Case cases[] = {
      {"an ordinary screen", [](Screens& s, StateParamPtr p) { s.Change<StateB2>(p); }, true, true},
      {"the sign-in screen", [](Screens& s, StateParamPtr p) { s.Change<GameState::StateLogin>(p); }, true, false},
      {"a parameter of another kind", [](Screens& s, StateParamPtr p) { s.Change<StateB2>(p); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screens s;
    StateA* a = s.Change<StateA>();
    s.Change<StateB>();
    StateC* cState = s.Change<StateC>();
    StateParamPtr param = c.loadParam ? std::make_shared<LoadStateParam>() : std::make_shared<AbstractGameStateParam>();
    // The parameter holds its sender weakly; A can still be locked because the history keeps it
    // alive.
    param->senderState = a->weak_from_this();
    c.change(s, param);
    // The cut happens in a routine that first waits for the next frame, so it may not have run
    // when the transition settles.
    s.host.RunFrames(2);
    AbstractGameState* previous = s.gm().CurrentState()->PreviousState.get();
    EXPECT_EQ(previous, c.cutToSender ? static_cast<AbstractGameState*>(a) : cState);
  }
}

TEST(AbstractGameStateLifecycleTest, EnteringAnnouncesTheScreenWithOrWithoutAPage) {
  struct Case {
    const char* name;
    std::function<void(Screens&)> enter;
    EGameState announced;
  };
  const Case cases[] = {
      {"with a page", [](Screens& s) { s.Change<StateA>(); }, EGameState::Main},
      {"without a page", [](Screens& s) { s.Change<PagelessState>(); }, EGameState::Setting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screens s;
    platform::Lifetime listening;
    std::vector<EGameState> heard;
    // Subscribed once the client is up, so the list holds only what entering the screen publishes.
    // Comparing the whole list also catches a screen that is announced twice.
    platform::MessageBroker::Default().Receive<StateChangedMessage>(
        listening, [&](const StateChangedMessage& m) { heard.push_back(m.state); });
    c.enter(s);
    EXPECT_EQ(heard, std::vector<EGameState>{c.announced});
  }
}

// ---- entry tween ---------------------------------------------------------------------------

TEST(AbstractGameStateTweenTest, EntryTweenPlaysForAQuarterSecondUnlessTheParameterStopsIt) {
  struct Case {
    const char* name;
    StateParamPtr param;
    bool plays;
  };
  // JobPlayTween tests one bit, not the whole command: 5 contains STOP_TWEENING (1) and plays
  // nothing, while FIRST_SIBLING (4) alone still plays. A missing parameter counts as no command.
  const Case cases[] = {
      {"usual back command", std::make_shared<LoadStateParam>(5), false},
      {"stop bit alone", std::make_shared<AbstractGameStateParam>(AbstractGameState::STOP_TWEENING), false},
      {"no command", std::make_shared<AbstractGameStateParam>(0), true},
      {"sibling bit only", std::make_shared<AbstractGameStateParam>(AbstractGameState::FIRST_SIBLING), true},
      {"no parameter", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screens s;
    StateA* a = s.Change<StateA>();
    // Swapped after the screen has opened, so the case decides only the tween started directly
    // below.
    a->StateParam = c.param;
    const double start = s.host.runtime().time().time;
    auto done = s.host.StartOnHost(a->JobPlayTween(a->page, UI::ETweenDirection::Right_Left));
    auto* tween = a->page->gameObject().GetComponent<platform::TweenPosition>();
    if (!c.plays) {
      // The routine returns before Play_TP is called, so it is done at once and the page has no
      // tween component.
      EXPECT_TRUE(*done);
      EXPECT_EQ(tween, nullptr);
      continue;
    }
    ASSERT_NE(tween, nullptr);
    EXPECT_FLOAT_EQ(tween->duration, AbstractGameState::kEntryTweenSeconds);
    EXPECT_FLOAT_EQ(AbstractGameState::kEntryTweenSeconds, 0.25f);
    ASSERT_TRUE(s.host.RunUntil([&] { return *done; }, 2));
    const double took = s.host.runtime().time().time - start;
    EXPECT_GE(took, 0.25);
    // Frames advance time in steps, so the end is noticed a little after 0.25 seconds; three
    // frames of slack cover that.
    EXPECT_LE(took, 0.25 + 3 * TestHost::kFrameSeconds);
    EXPECT_EQ(a->page->transform().localPosition().x, 0);
  }
}

// ---- parameters ----------------------------------------------------------------------------

TEST(AbstractGameStateParamTest, DeepCopyKeepsTheTypeAndSenderAndReplacesCmdUnlessMinusOne) {
  // Kept for the whole test, since the parameters refer to it weakly and lock() would otherwise
  // give null.
  auto sender = std::make_shared<PagelessState>();
  auto load = std::make_shared<LoadStateParam>(5);
  load->stateFrom = EGameState::Logo;
  auto shop = std::make_shared<ShopCoinsStateParam>();
  shop->cmd = 9;
  shop->tweenDir = UI::ETweenDirection::Right_Left;
  auto base = std::make_shared<AbstractGameStateParam>(1024);
  struct Case {
    const char* name;
    StateParamPtr original;
    int arg;
    int cmdAfter;
  };
  // An argument of -1 keeps the command, so 5 stays 5. Any other value replaces it outright and is
  // not combined with it: 512 over 5 gives 512, not 517, and 0 clears it.
  const Case cases[] = {
      {"load, kept", load, -1, 5},        {"load, replaced", load, 512, 512}, {"load, cleared", load, 0, 0},
      {"shop, kept", shop, -1, 9},        {"shop, replaced", shop, 512, 512}, {"base, kept", base, -1, 1024},
      {"base, replaced", base, 261, 261},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int originalCmd = c.original->cmd;
    c.original->senderState = sender;
    StateParamPtr copy = c.original->DeepCopy(c.arg);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, c.original);
    const AbstractGameStateParam& copied = *copy;
    const AbstractGameStateParam& original = *c.original;
    // Compared through references to get the dynamic types; a copy cut down to the base class
    // would fail here.
    EXPECT_TRUE(typeid(copied) == typeid(original));
    EXPECT_EQ(copy->cmd, c.cmdAfter);
    // The new command must land in the copy alone, since the original may still be in use by its
    // owner.
    EXPECT_EQ(c.original->cmd, originalCmd);
    EXPECT_EQ(copy->senderState.lock(), sender);
    if (auto* l = dynamic_cast<LoadStateParam*>(copy.get())) {
      EXPECT_EQ(l->stateFrom, EGameState::Logo);
    }
    if (auto* p = dynamic_cast<ShopCoinsStateParam*>(copy.get())) {
      EXPECT_EQ(p->tweenDir, UI::ETweenDirection::Right_Left);
    }
  }
}

// ---- errors --------------------------------------------------------------------------------

TEST(AbstractGameStateErrorTest, OnlyTheBlockedProfileCodeIsHandledByTheBase) {
  struct Case {
    int code;
    bool handled;
  };
  // The neighbour -998 and the positive 999 make sure that the code is matched exactly, not as a
  // range or by its size.
  for (const Case& c : {Case{-999, true}, Case{1, false}, Case{0, false}, Case{-998, false}, Case{999, false}}) {
    SCOPED_TRACE(c.code);
    Screens s;
    StateA* a = s.Change<StateA>();
    EXPECT_EQ(a->OnErrorWhenChangingState(c.code), c.handled);
    auto* popup = s.gm().GetUILoaded<UI::UI_Popup_Common_A>();
    if (!c.handled) {
      EXPECT_FALSE(s.gm().IsAnyPopupActive());
      continue;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    // The client under test shows the text key itself, so the key is what is compared.
    EXPECT_EQ(popup->Title()->text, "Title_Block_Profile");
    EXPECT_EQ(popup->TxtContents()->text, "Desc_Block_Profile");
    EXPECT_EQ(popup->buttonType, UI::ePopupBtnType::Confirm);
  }
}

const char* kErrorPopupButton = "UICanvas/PopupPanel/UI_Popup_Common_AB/Box/";

TEST(AbstractGameStateErrorTest, ErrorPopupOffersTheSupportChannelOnItsSecondButton) {
  struct Case {
    const char* button;
    bool opensSupport;
  };
  for (const Case& c : {Case{"BtnNo", true}, Case{"BtnYes", false}}) {
    SCOPED_TRACE(c.button);
    Screens s;
    StateA* a = s.Change<StateA>();
    // Raised first to prove that ShowErrorPopup takes the loading screen down before it asks the
    // user.
    s.gm().ShowLoadingUI(true, true);
    a->ShowErrorPopup("저장하지 못했습니다(31)");
    EXPECT_FALSE(s.gm().OnLoading());
    auto* popup = s.gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_EQ(popup->TxtContents()->text, "저장하지 못했습니다(31)");
    EXPECT_EQ(popup->txtYes->text, "Editor_Save_Close");
    EXPECT_EQ(popup->txtNo->text, "Editor_Save_FAQ");

    // Goes through a real tap, so the link between the button, its result and the callback is
    // covered. BtnNo yields No and opens the support page; BtnYes only closes the popup.
    ASSERT_EQ(s.host.Tap(kErrorPopupButton + std::string(c.button)), platform::TapResult::Clicked);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    const std::vector<std::string> expected =
        c.opensSupport ? std::vector<std::string>{s.gm().Settings().supportChannelUrl} : std::vector<std::string>{};
    EXPECT_EQ(s.host.device().openedUrls, expected);
    // Either answer leaves the user on the same screen.
    EXPECT_EQ(s.gm().CurrentState(), a);
  }
}

// Restores the server target a test changed.
class ServerTarget {
 public:
  explicit ServerTarget(PelkoNetwork::Transaction::eTarget t) : saved_(PelkoNetwork::Transaction::TARGE) {
    PelkoNetwork::Transaction::TARGE = t;
  }
  // A failed ASSERT returns from the test early, so the static target is put back by the
  // destructor and not by a last statement.
  ~ServerTarget() { PelkoNetwork::Transaction::TARGE = saved_; }

 private:
  PelkoNetwork::Transaction::eTarget saved_;
};

TEST(AbstractGameStateErrorTest, NetworkExceptionReportsOnLiveAndAlwaysLeavesAReply) {
  using Target = PelkoNetwork::Transaction::eTarget;
  struct Case {
    const char* name;
    Target target;
    const char* exception;
    bool showPopup;
    int receivedErr;  // -2: no reply received
    bool reported;
    const char* description;
  };
  const Case cases[] = {
      {"live, with popup", Target::Live, "timeout", true, -2, true, "timeout"},
      {"live, no text", Target::Live, "", false, -2, true, "Unknown exception"},
      {"test server", Target::QA, "timeout", true, -2, false, nullptr},
      {"development server", Target::Dev, "timeout", false, -2, false, nullptr},
      {"reply already there", Target::Live, "bad field", false, 7, true, "bad field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the client, so the target is in place when the client starts and is restored
    // only after it is gone.
    ServerTarget target(c.target);
    Screens s;
    StateA* a = s.Change<StateA>();
    std::shared_ptr<Default_Ack> ack;
    if (c.receivedErr != -2) {
      ack = std::make_shared<Default_Ack>();
      ack->result.err = c.receivedErr;
    }
    // A second pointer to the same reply, to tell an untouched ack from one replaced by a new
    // object with equal contents.
    const std::shared_ptr<Default_Ack> received = ack;
    s.gm().ShowLoadingUI(true, true);

    a->ProcNetworkException(500, c.exception, "서버 오류(500)", ack, c.showPopup);
    EXPECT_FALSE(s.gm().OnLoading());
    ASSERT_NE(ack, nullptr);
    if (received) {
      EXPECT_EQ(ack, received);
      EXPECT_EQ(ack->result.err, c.receivedErr);
    } else {
      // No reply had arrived, so the caller gets a new one that already reads as failed.
      EXPECT_EQ(ack->result.err, -1);
    }
    const auto& reports = s.gm().userReports();
    // ProcNetworkException asks for a report whatever the target is, so the zero for QA and Dev is
    // decided behind AddUserReport.
    ASSERT_EQ(reports.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_EQ(reports[0].category, eUserReportCategory::ServerException);
      EXPECT_EQ(reports[0].summary, "code:[500]");
      EXPECT_EQ(reports[0].description, c.description);
      EXPECT_TRUE(reports[0].isAttachScreenshot);
    }
    auto* popup = s.gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    // The popup is null if it was never loaded, which is as good as hidden for the cases that show
    // none.
    EXPECT_EQ(popup != nullptr && popup->gameObject().activeInHierarchy(), c.showPopup);
    if (c.showPopup) {
      ASSERT_EQ(s.host.Tap(kErrorPopupButton + std::string("BtnNo")), platform::TapResult::Clicked);
      EXPECT_EQ(s.host.device().openedUrls, std::vector<std::string>{s.gm().Settings().supportChannelUrl});
    }
  }
}

}  // namespace

/*
 * Runs the host's screen operations (change, push, pop, back and cutting the history) on small
 * test screens, then checks the current screen, the identifier stack and the order of the hooks.
 * The fixture owns the host and a journal that the screens reach through a static pointer, so many
 * tests clear the journal after their setup to see just the transition under test. Asynchronous
 * operations are started and then driven to rest with Settle. Tests of a transition in progress
 * hold the loads with a static flag instead, act, and then release it. In the expected stacks
 * StateA reads as Main, StateB as Logo and StateC as Login.
 */
#include "app/states/state_machine.h"

#include <gtest/gtest.h>

#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/states/abstract_game_state.h"
#include "platform/rx/message_broker.h"
#include "services/boot/state_init.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace {

using GameState::AbstractGameState;
using testhost::StateA;
using testhost::StateB;
using testhost::StateB2;
using testhost::StateC;
using testhost::TestHost;

class StateMachineTest : public ::testing::Test {
 protected:
  // The body runs once the members exist, so the static pointer refers to a constructed journal.
  StateMachineTest() : host_(testhost::WithTestScreens()) { testhost::JournalingState::journal = &journal_; }
  // journal_ is declared after host_ and is therefore destroyed first. Clearing the pointer here
  // keeps any hook that runs during the host's teardown from writing into a dead journal.
  ~StateMachineTest() override {
    testhost::JournalingState::journal = nullptr;
    // These switches are static and outlive the fixture. A test that an ASSERT ends early would
    // otherwise hand its failure code or its hold to the next test.
    testhost::JournalingState::failNextLoadWith = 0;
    testhost::JournalingState::holdLoads = false;
  }

  GameManager& gm() { return host_.host(); }
  std::vector<EGameState> Stack() { return gm().StateStack(); }

  // Starts the change and runs the host until it has settled, so the caller can check the result
  // at once. A failed ASSERT in here returns from the helper alone; the calling test is marked as
  // failed but goes on.
  template <class T>
  void Change(StateParamPtr p = nullptr, ChangeStateCallback cb = nullptr) {
    gm().ChangeStateAsync<T>(p, cb, true);
    ASSERT_TRUE(host_.Settle());
  }
  template <class T>
  void Push(StateParamPtr p = nullptr, ChangeStateCallback cb = nullptr) {
    gm().PushStateAsync<T>(p, cb);
    ASSERT_TRUE(host_.Settle());
  }

  TestHost host_;
  testhost::ScreenJournal journal_;
};

TEST_F(StateMachineTest, StartsInTheInitStateWithItsIdentifierOnTheStack) {
  EXPECT_EQ(gm().CurrentStateId(), EGameState::Init);
  EXPECT_EQ(Stack(), std::vector<EGameState>{EGameState::Init});
  EXPECT_NE(gm().GetCurrent<GameState::StateInit>(), nullptr);
}

TEST_F(StateMachineTest, ChangeRunsHooksInOrderAndFreesTheOldPageAfterTheCallback) {
  Change<StateA>();
  // Drops the entries from entering A, so that the list below starts with A.Uninit.
  journal_.Clear();
  // The entry is added before the routine yields its frame, so its place in the list marks when
  // the callback started, not when it ended.
  ChangeStateCallback onLoad = [this]() -> platform::Routine {
    journal_.Add("cb.onLoad");
    co_await platform::NextFrame();
  };
  Change<StateB>(nullptr, onLoad);
  // B.Set is expected three times: before the load, after it and after Init. A.Dispose comes after
  // the callback has started and before B.Init, so A's page is still there while B loads.
  EXPECT_EQ(journal_.events,
            (std::vector<std::string>{"A.Uninit", "B.Set", "B.SetCachedStateParam", "B.OnLoad", "B.Set", "cb.onLoad",
                                      "A.Dispose", "B.Init", "B.Set", "B.OnChangedState"}));
  // A change replaces the top identifier, so the stack stays at one entry, while A is remembered
  // separately as the previous state.
  EXPECT_EQ(Stack(), std::vector<EGameState>{EGameState::Logo});
  EXPECT_EQ(gm().PreviousStateId(), EGameState::Main);
  // One more frame lets the release of A's page take effect before the lookup.
  host_.RunFrames(1);
  EXPECT_EQ(host_.Find("UICanvas/PagePanel/UI_Page_Main"), nullptr);
}

TEST_F(StateMachineTest, PushThenChangeKeepsHistoryAndGoingBackRebuildsThePage) {
  Change<StateA>();
  Push<StateB>();
  platform::GameObject* firstPageB = host_.Find("UICanvas/PagePanel/UI_Page_Logo");
  ASSERT_NE(firstPageB, nullptr);
  Change<StateC>();
  auto* c = gm().GetCurrent<StateC>();
  ASSERT_NE(c, nullptr);
  // Two links are checked. C took B's place on top of A, so its Parent is A, whereas PreviousState
  // is the screen it replaced, B. The stack follows the Parent chain, which is why Logo is missing
  // from it.
  EXPECT_EQ(c->Parent->GameState(), EGameState::Main);
  EXPECT_EQ(c->PreviousState->GameState(), EGameState::Logo);
  EXPECT_EQ(Stack(), (std::vector<EGameState>{EGameState::Main, EGameState::Login}));

  journal_.Clear();
  // Going back follows PreviousState, from C to B, and not Parent, which would lead to A. B is
  // loaded again, and the top of the stack turns from Login back to Logo.
  gm().BackStateAsync(nullptr, nullptr);
  ASSERT_TRUE(host_.Settle());
  // Held here so that it can be read after it is popped and dropped.
  StatePtr keep = gm().CurrentState()->shared_from_this();
  auto* b = gm().GetCurrent<StateB>();
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(journal_.Has("B.OnLoad"));
  EXPECT_EQ(Stack(), (std::vector<EGameState>{EGameState::Main, EGameState::Logo}));
  ASSERT_NE(b->page, nullptr);
  EXPECT_TRUE(b->page->gameObject().activeSelf());
  // The restored screen is announced, so its back key works again.
  EXPECT_TRUE(journal_.Has("B.OnChangedState"));
  // The back key reaches the restored B, which counts one press and is popped, leaving A alone on
  // the stack.
  host_.PressBack();
  host_.RunFrames(1);
  ASSERT_TRUE(host_.Settle());
  EXPECT_EQ(b->backKeyPresses, 1);
  EXPECT_EQ(gm().CurrentStateId(), EGameState::Main);
  EXPECT_EQ(Stack(), std::vector<EGameState>{EGameState::Main});
}

TEST_F(StateMachineTest, FailedPushKeepsTheCurrentScreenAndShowsTheBlockedProfilePopup) {
  Change<StateA>();
  // Set after A has loaded, since the value applies to the next load, which is B's.
  testhost::JournalingState::failNextLoadWith = -999;
  journal_.Clear();
  bool callbackRan = false;
  gm().PushStateAsync<StateB>(nullptr, [&]() -> platform::Routine {
    callbackRan = true;
    co_return;
  });
  ASSERT_TRUE(host_.Settle());
  EXPECT_TRUE(callbackRan);  // the load callback runs before the failure is seen
  // The failed push leaves no trace on the stack: B is disposed, and A gets the code in its error
  // hook. A was never paused, so it needs no resume to be usable.
  EXPECT_EQ(gm().CurrentStateId(), EGameState::Main);
  EXPECT_EQ(Stack(), std::vector<EGameState>{EGameState::Main});
  EXPECT_TRUE(journal_.Has("B.Dispose"));
  EXPECT_TRUE(journal_.Has("A.OnErrorWhenChangingState:-999"));
  EXPECT_FALSE(journal_.Has("A.Pause"));
  auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(popup->Title()->text, "Title_Block_Profile");
  EXPECT_EQ(popup->TxtContents()->text, "Desc_Block_Profile");
  auto* a = gm().GetCurrent<StateA>();
  ASSERT_NE(a->page, nullptr);
  EXPECT_TRUE(a->page->gameObject().activeSelf());
}

TEST_F(StateMachineTest, OtherLoadFailuresAreLeftToTheScreen) {
  Change<StateA>();
  // The counterpart of the test above: with code 1 the push is undone in the same way, but the
  // common popup is not even loaded.
  testhost::JournalingState::failNextLoadWith = 1;
  Push<StateB>();
  EXPECT_EQ(gm().CurrentStateId(), EGameState::Main);
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Common_A>(), nullptr);
}

TEST_F(StateMachineTest, PushWithRemovePreviousReplacesTheCoveredScreen) {
  Change<StateA>();
  Push<StateB>();
  // The flag travels in the load parameter. The stack goes from Main, Logo to Main, Login, so C
  // hangs directly under A.
  Push<StateC>(std::make_shared<LoadStateParam>(AbstractGameState::REMOVE_PRE_STATE));
  auto* c = gm().GetCurrent<StateC>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Parent->GameState(), EGameState::Main);
  // B is disposed instead of being covered, so it must not see a Pause. The journal is not cleared
  // in this test, so the check spans all its transitions.
  EXPECT_TRUE(journal_.Has("B.Dispose"));
  EXPECT_FALSE(journal_.Has("B.Pause"));
  EXPECT_EQ(Stack(), (std::vector<EGameState>{EGameState::Main, EGameState::Login}));
}

TEST_F(StateMachineTest, PushingTheCurrentTypeIsIgnored) {
  Change<StateA>();
  journal_.Clear();
  bool ran = false;
  gm().PushStateAsync<StateA>(nullptr, [&]() -> platform::Routine {
    ran = true;
    co_return;
  });
  // The push is refused at the call itself, so no transition is running afterwards. The three
  // frames would reveal one that started late, and the callback is dropped along with the push.
  EXPECT_FALSE(gm().IsChanging());
  host_.RunFrames(3);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(journal_.events.empty());
}

TEST_F(StateMachineTest, EveryGuardedOperationIsDroppedWhileATransitionRuns) {
  Change<StateA>();
  Push<StateB>();
  // Set after A and B are in place, so that just the change to C hangs in its load and the host
  // stays in the changing state for all the cases below.
  testhost::JournalingState::holdLoads = true;
  gm().ChangeStateAsync<StateC>();
  ASSERT_TRUE(gm().IsChanging());
  // Cleared once the change to C is under way, so that an A entry found at the end can come from
  // nothing but one of the refused operations.
  journal_.Clear();
  int callbacks = 0;
  ChangeStateCallback cb = [&]() -> platform::Routine {
    ++callbacks;
    co_return;
  };
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  // The cases that name a target use StateA, which makes a call that slipped through visible as
  // A.Set or A.OnLoad. The cases that take a callback share one counter.
  std::vector<Case> cases = {
      {"ChangeState", [&] { gm().ChangeState<StateA>(nullptr); }},
      {"ChangeStateAsync", [&] { gm().ChangeStateAsync<StateA>(nullptr, cb); }},
      {"ChangeStateAsync by name", [&] { gm().ChangeStateAsync("StateA", nullptr, cb, true); }},
      {"BackStateAsync", [&] { gm().BackStateAsync(nullptr, cb); }},
      {"PushState", [&] { gm().PushState<StateA>(nullptr); }},
      {"PushStateAsync", [&] { gm().PushStateAsync<StateA>(nullptr, cb); }},
      {"PopState", [&] { gm().PopState(false); }},
      {"PopStateAsync", [&] { gm().PopStateAsync(nullptr, cb); }},
      {"PopAllState", [&] { gm().PopAllState(false, false, true); }},
      {"PopAllStateAsync", [&] { gm().PopAllStateAsync(nullptr, cb); }},
      {"PopAllStateAsync<T>", [&] { gm().PopAllStateAsync<StateA>(nullptr, cb, cb); }},
      {"DisposeAllPrevious", [&] { gm().DisposeAllPrevious(nullptr); }},
  };
  // Taken in the middle of the transition, so each case is compared with the stack as it stands
  // while C is loading.
  const auto stackBefore = Stack();
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.run();
    // The current state is still B, because C does not take over until its load is done.
    EXPECT_EQ(gm().CurrentStateId(), EGameState::Logo);
    EXPECT_EQ(Stack(), stackBefore);
  }
  // Queries and messages still answer meanwhile.
  EXPECT_TRUE(gm().HasState(typeid(StateC)));
  // HasState finds the incoming C as well as B, which is still current.
  EXPECT_TRUE(gm().HasState(typeid(StateB)));
  EXPECT_FALSE(gm().HasState(typeid(StateB2)));
  gm().SendMessage(RefreshMessage(eRefreshType::Main), true);
  EXPECT_TRUE(journal_.Has("B.OnReceiveMessage"));

  testhost::JournalingState::holdLoads = false;
  ASSERT_TRUE(host_.Settle());
  // The held change now completes and ends on C. The extra frames give operations that were queued
  // a chance to run; a callback count of zero shows that they were dropped, not postponed.
  host_.RunFrames(3);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(gm().CurrentStateId(), EGameState::Login);
  EXPECT_FALSE(journal_.Has("A.Set"));
  EXPECT_FALSE(journal_.Has("A.OnLoad"));
}

TEST_F(StateMachineTest, PopAllReturnsToTheBottomScreen) {
  Change<StateA>();
  Push<StateB>();
  Push<StateC>();
  journal_.Clear();
  gm().PopAllStateAsync(nullptr, nullptr);
  ASSERT_TRUE(host_.Settle());
  EXPECT_EQ(gm().CurrentStateId(), EGameState::Main);
  EXPECT_TRUE(journal_.Has("B.Dispose"));
  EXPECT_TRUE(journal_.Has("C.Dispose"));
  // Both screens above A are disposed, and A, which was covered and not replaced, is resumed.
  EXPECT_TRUE(journal_.Has("A.OnResume"));
  EXPECT_EQ(Stack(), std::vector<EGameState>{EGameState::Main});

  // The second round starts with A already at the bottom. Nothing is left to pop, yet A is resumed
  // again and the stack stays the same.
  journal_.Clear();
  gm().PopAllStateAsync(nullptr, nullptr);
  ASSERT_TRUE(host_.Settle());
  EXPECT_EQ(gm().CurrentStateId(), EGameState::Main);
  EXPECT_TRUE(journal_.Has("A.OnResume"));
  EXPECT_EQ(Stack(), std::vector<EGameState>{EGameState::Main});
}

TEST_F(StateMachineTest, GenericPopAllToAnAbsentTypeGoesToTheBottom) {
  Change<StateA>();
  Push<StateB>();
  Push<StateC>();
  bool active = false, finished = false;
  // A replaced StateInit at the start, so no state of that type is in the parent chain. The
  // request still completes: both callbacks run, and the pop ends on the bottom screen, A.
  gm().PopAllStateAsync<GameState::StateInit>(
      nullptr,
      [&]() -> platform::Routine {
        active = true;
        co_return;
      },
      [&]() -> platform::Routine {
        finished = true;
        co_return;
      });
  ASSERT_TRUE(host_.Settle());
  EXPECT_TRUE(active);
  EXPECT_TRUE(finished);
  EXPECT_EQ(gm().CurrentStateId(), EGameState::Main);
  EXPECT_EQ(Stack(), std::vector<EGameState>{EGameState::Main});
}

TEST_F(StateMachineTest, GenericPopAllStopsAtTheNearestStateOfThatType) {
  Change<StateA>();
  Push<StateB>();
  Push<StateC>();
  Push<StateB2>();
  // The chain is A, B, C, B2 from the bottom up. The search goes down from the top, drops B2 and
  // C, and stops at B, so Main, Logo remains instead of Main alone.
  gm().PopAllStateAsync<StateB>(nullptr, nullptr, nullptr);
  ASSERT_TRUE(host_.Settle());
  EXPECT_EQ(gm().CurrentStateId(), EGameState::Logo);
  EXPECT_NE(gm().GetCurrent<StateB>(), nullptr);
  EXPECT_EQ(gm().GetCurrent<StateB2>(), nullptr);
  EXPECT_EQ(Stack(), (std::vector<EGameState>{EGameState::Main, EGameState::Logo}));
}

// Two screens of one class share its page: the one dropped from the chain ends its
// subscriptions without taking the page away from the current one.
TEST_F(StateMachineTest, GenericPopAllEndsDroppedSameClassStatesButKeepsTheSharedPage) {
  Change<StateA>();
  Push<StateC>();
  Push<StateB>();
  // The lower C is fetched while B is current, when it is just one Parent link away. The upper C
  // pushed next is another state object on the same page.
  auto* lowerC = gm().GetCurrent<StateB>() ? dynamic_cast<StateC*>(gm().GetCurrent<StateB>()->Parent.get()) : nullptr;
  ASSERT_NE(lowerC, nullptr);
  Push<StateC>();
  auto* upperC = gm().GetCurrent<StateC>();
  ASSERT_NE(upperC, nullptr);
  ASSERT_EQ(lowerC->page, upperC->page);  // one live instance per view name
  int received = 0;
  // The subscription is tied to the lifetime of the lower C, so it has to end when that state is
  // dropped from the chain.
  platform::MessageBroker::Default().Receive<GoToHomeMessage>(lowerC->lifetime(),
                                                              [&](const GoToHomeMessage&) { ++received; });
  platform::GameObject* sharedPage = &upperC->page->gameObject();
  // The raw pointer cannot tell whether its object still exists, so the callback tests this
  // reference instead.
  platform::ObjectRef sharedRef(sharedPage);

  bool pageAliveInCallback = false;
  gm().PopAllStateAsync<StateA>(
      nullptr,
      [&]() -> platform::Routine {
        // Sampled while the transition is running. Dropping the lower C must not have destroyed
        // the page that the upper C still uses.
        pageAliveInCallback = static_cast<bool>(sharedRef);
        co_return;
      },
      nullptr);
  ASSERT_TRUE(host_.Settle());
  EXPECT_TRUE(pageAliveInCallback);
  EXPECT_EQ(gm().CurrentStateId(), EGameState::Main);
  // The lower C is gone by now, so publishing must not reach its handler. A count of one would
  // mean that its subscription had outlived it.
  platform::MessageBroker::Default().Publish(GoToHomeMessage(0));
  EXPECT_EQ(received, 0);
}

TEST_F(StateMachineTest, PoppingTheBottomScreenResumesIt) {
  Change<StateA>();
  journal_.Clear();
  // A has no parent to return to, so the pop keeps it on the stack and resumes it.
  gm().PopStateAsync(nullptr, nullptr);
  ASSERT_TRUE(host_.Settle());
  EXPECT_EQ(gm().CurrentStateId(), EGameState::Main);
  EXPECT_TRUE(journal_.Has("A.OnResume"));
  EXPECT_EQ(Stack(), std::vector<EGameState>{EGameState::Main});
}

TEST_F(StateMachineTest, PopResumesTheParentBeforeDisposingTheChild) {
  Change<StateA>();
  Push<StateB>();
  journal_.Clear();
  gm().PopStateAsync(nullptr, nullptr);
  ASSERT_TRUE(host_.Settle());
  // The parent is resumed between the child's Uninit and its Dispose, so A is back before B is
  // torn down.
  EXPECT_EQ(journal_.events, (std::vector<std::string>{"B.Uninit", "A.OnResume", "B.Dispose"}));
  EXPECT_EQ(Stack(), std::vector<EGameState>{EGameState::Main});
  auto* a = gm().GetCurrent<StateA>();
  EXPECT_TRUE(a->page->gameObject().activeSelf());
}

TEST_F(StateMachineTest, MessagesGoDownTheChainAndCanSkipTheCurrentScreen) {
  Change<StateA>();
  Push<StateB>();
  Push<StateC>();
  journal_.Clear();
  // The flag tells whether the current screen hears the message too. With false, delivery starts
  // at C's parent, B; in both cases it runs from the top down.
  gm().SendMessage(ReloadMessage(eReloadTarget::WorldTalk), false);
  EXPECT_EQ(journal_.events, (std::vector<std::string>{"B.OnReceiveMessage", "A.OnReceiveMessage"}));
  journal_.Clear();
  gm().SendMessage(ReloadMessage(eReloadTarget::WorldTalk), true);
  EXPECT_EQ(journal_.events,
            (std::vector<std::string>{"C.OnReceiveMessage", "B.OnReceiveMessage", "A.OnReceiveMessage"}));
}

TEST_F(StateMachineTest, DisposeAllPreviousCutsTheHistoryBackToTheStopState) {
  Change<StateA>();
  Change<StateB>();
  Change<StateC>();
  Change<StateB2>();  // history: B2 -> C -> B -> A
  auto* cur = gm().CurrentState();
  // Shared pointers keep C and B readable after the chain has been cut.
  StatePtr c = cur->PreviousState;
  StatePtr b = c->PreviousState;
  ASSERT_EQ(b->GameState(), EGameState::Logo);

  gm().DisposeAllPrevious(b.get());
  // B2 now links straight to the stop state, and C, which lay between them, loses its own link.
  // The history goes from B2, C, B, A to B2, B, A.
  EXPECT_EQ(cur->PreviousState, b);
  EXPECT_EQ(c->PreviousState, nullptr);
  ASSERT_NE(b->PreviousState, nullptr);  // the stop state keeps its own history
}

TEST_F(StateMachineTest, DisposeAllPreviousToAStateOfTheSameClassSkipsPastIt) {
  Change<StateA>();
  Change<StateC>();
  Change<StateB>();
  Change<StateC>();  // history: C -> B -> C -> A
  auto* cur = gm().CurrentState();
  StatePtr b = cur->PreviousState;
  StatePtr lowerC = b->PreviousState;
  StatePtr a = lowerC->PreviousState;
  // The stop state has the same class as the current one. It is taken out together with B, so the
  // upper C links straight to A.
  gm().DisposeAllPrevious(lowerC.get());
  EXPECT_EQ(cur->PreviousState, a);
  EXPECT_EQ(b->PreviousState, nullptr);
}

TEST_F(StateMachineTest, DisposeAllPreviousWithAStopOutsideTheHistoryKeepsOnlyTheLastScreen) {
  Change<StateA>();
  Change<StateB>();
  Change<StateC>();
  auto* cur = gm().CurrentState();
  StatePtr b = cur->PreviousState;
  // The journal's address serves as a pointer that no state in the history has. This works as long
  // as the stop pointer is compared and not dereferenced.
  gm().DisposeAllPrevious(reinterpret_cast<AbstractGameState*>(&journal_));
  // With no match, the nearest previous screen, B, stays and everything behind it is cut, so A is
  // no longer reachable from B.
  EXPECT_EQ(cur->PreviousState, b);
  EXPECT_EQ(b->PreviousState, nullptr);
}

TEST_F(StateMachineTest, SenderNamedInTheParameterBecomesThePreviousScreenOneFrameAfterInit) {
  Change<StateA>();
  Change<StateB>();
  // A weak reference does not keep B alive; the history behind the current screen does.
  auto sender = gm().CurrentState()->weak_from_this();
  Change<StateC>();
  auto param = std::make_shared<LoadStateParam>();
  param->senderState = sender;
  Change<StateB2>(param);  // history: B2 -> C -> B -> A, sender B
  auto* cur = gm().CurrentState();
  // The link is rewritten a frame after Init, so the test runs on before it looks. B2 then points
  // to B, and C is skipped.
  host_.RunFrames(2);
  EXPECT_EQ(cur->PreviousState.get(), sender.lock().get());
}

TEST_F(StateMachineTest, ImmediateChangeRunsNoLoadingRoutine) {
  Change<StateA>();
  journal_.Clear();
  gm().ChangeState<StateB>(nullptr);
  // Checked without running a single frame: the immediate form has finished by the time it
  // returns.
  EXPECT_FALSE(gm().IsChanging());
  EXPECT_EQ(gm().CurrentStateId(), EGameState::Logo);
  EXPECT_FALSE(journal_.Has("B.OnLoad"));
  // Against the asynchronous order, OnLoad and the Set that follows it are missing; the rest keeps
  // its sequence.
  EXPECT_EQ(journal_.events, (std::vector<std::string>{"A.Uninit", "B.Set", "B.SetCachedStateParam", "A.Dispose",
                                                       "B.Init", "B.Set", "B.OnChangedState"}));
}

TEST_F(StateMachineTest, FadeInLastCoversTheTransitionAndFadesOutOverOneSecond) {
  Change<StateA>();
  // Called directly and not through Change, which would settle the transition before the cover
  // could be seen.
  gm().ChangeStateAsync<StateB>(std::make_shared<LoadStateParam>(AbstractGameState::FADE_IN_LAST));
  host_.RunFrames(1);
  platform::GameObject* cover = host_.Find("UICanvas/TopPanel/UI_Top_FadeInOut");
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->activeSelf());
  // Half a second is inside the one-second fade, so the transition still counts as running.
  host_.RunFor(0.5);
  EXPECT_TRUE(gm().IsChanging());
  ASSERT_TRUE(host_.Settle(3));
  host_.RunFrames(1);
  EXPECT_EQ(host_.Find("UICanvas/TopPanel/UI_Top_FadeInOut"), nullptr);
}

TEST_F(StateMachineTest, StopAbandonsARunningTransition) {
  Change<StateA>();
  testhost::JournalingState::holdLoads = true;
  gm().PushStateAsync<StateB>();
  ASSERT_TRUE(gm().IsChanging());
  // Stop is called while B's load is held. Releasing the hold and running frames afterwards shows
  // that the abandoned routine does not resume and put B on top.
  gm().Stop();
  EXPECT_FALSE(gm().IsChanging());
  testhost::JournalingState::holdLoads = false;
  host_.RunFrames(5);
  EXPECT_EQ(gm().CurrentStateId(), EGameState::Main);
}

}  // namespace

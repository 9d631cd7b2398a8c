/*
 * Pins down when subscriptions start, end and run, for the subject, the type-keyed message broker
 * and the reactive property. Receivers write what they hear into plain vectors or logs, and each
 * test compares these with the exact expected sequence, so a missing, extra or misordered call
 * fails it. The harder cases change the subscriber list, or destroy the subject or a subscriber,
 * from inside a callback. Those lean on OnNext working from its own copies of the state, callback
 * and owner, and on ended entries staying in place until the outermost delivery finishes.
 */
#include "platform/rx/subject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rx/message_broker.h"

namespace platform {
namespace {

// An owner that records each value next to the owner that was ambient when it arrived. Its
// callback captures a raw this, so it relies on the subscription lapsing no later than the screen
// itself.
struct Screen : Owner {
  std::vector<int> got;
  std::vector<Owner*> ambient;
  Disposable Listen(Subject<int>& s) {
    return s.Subscribe(lifetime(), [this](int v) {
      got.push_back(v);
      ambient.push_back(AmbientOwner::Current().Get());
    });
  }
};

// Each way a subscription can end.
struct EndCase {
  const char* name;
  // Takes the screen by reference to its unique_ptr so that a case can destroy it. The caller must
  // expect a null screen afterwards.
  std::function<void(std::unique_ptr<Screen>& screen, Disposable& handle)> end;
};

const EndCase kEndCases[] = {
    {"owner's lifetime ended", [](std::unique_ptr<Screen>& s, Disposable&) { s->lifetime().End(); }},
    {"owner destroyed", [](std::unique_ptr<Screen>& s, Disposable&) { s.reset(); }},
    {"handle disposed", [](std::unique_ptr<Screen>&, Disposable& d) { d.Dispose(); }},
    {"handle disposed twice, then lifetime ended",
     [](std::unique_ptr<Screen>& s, Disposable& d) {
       d.Dispose();
       d.Dispose();
       s->lifetime().End();
     }},
};

// Two screens listen and only one is ended between the values 1 and 2. The other must hear both,
// which shows that ending one entry leaves its neighbours alone.
TEST(SubjectTest, EndedSubscriptionGetsNothingFurther) {
  for (const auto& c : kEndCases) {
    SCOPED_TRACE(c.name);
    Subject<int> subject;
    auto screen = std::make_unique<Screen>();
    Screen other;
    Disposable handle = screen->Listen(subject);
    // The returned handle is dropped here, and that does not end the subscription; the lifetime
    // holds its own copy.
    other.Listen(subject);
    subject.OnNext(1);
    c.end(screen, handle);
    // The handle is asked even when it was the lifetime that ended, so its copies must share one
    // disposed state.
    EXPECT_TRUE(handle.IsDisposed()) << "the handle does not show the end";
    subject.OnNext(2);
    if (screen) {
      EXPECT_EQ(screen->got, std::vector<int>{1});
    }
    EXPECT_EQ(other.got, (std::vector<int>{1, 2}));
    EXPECT_EQ(subject.SubscriberCount(), 1u);
  }
}

// Ending a lifetime is not final. The 5 must arrive once: twice would mean the first subscription
// survived, and not at all would mean the lifetime stayed closed.
TEST(SubjectTest, EndedLifetimeTakesNewSubscriptionsAfterwards) {
  Subject<int> subject;
  Screen screen;
  screen.Listen(subject);
  screen.lifetime().End();
  screen.Listen(subject);
  subject.OnNext(5);
  EXPECT_EQ(screen.got, std::vector<int>{5});
}

TEST(SubjectTest, OwnerlessLifetimeEndsItsSubscriptionsToo) {
  Subject<int> subject;
  // Declared outside the block, since the callback refers to it and must not outlive it.
  std::vector<int> got;
  {
    Lifetime lifetime;
    subject.Subscribe(lifetime, [&](int v) { got.push_back(v); });
    subject.OnNext(1);
  }
  subject.OnNext(2);
  EXPECT_EQ(got, std::vector<int>{1});
  EXPECT_EQ(subject.SubscriberCount(), 0u);
}

TEST(SubjectTest, CallbackRunsWithItsLifetimesOwnerAmbient) {
  Subject<int> subject;
  Screen a, b, outside;
  a.Listen(subject);
  b.Listen(subject);
  Lifetime ownerless;
  // Starts as a non-null owner, so the null expected below can only come from the callback having
  // run.
  Owner* ambientOfOwnerless = &outside;
  subject.Subscribe(ownerless, [&](int) { ambientOfOwnerless = AmbientOwner::Current().Get(); });
  {
    // Puts a third owner in force around the publish. Each callback must see its own lifetime's
    // owner instead, null for the ownerless one, and the caller's must be back afterwards.
    AmbientOwner::Scope scope(outside.Ref());
    subject.OnNext(1);
    EXPECT_EQ(AmbientOwner::Current().Get(), &outside) << "the caller's owner was not restored";
  }
  EXPECT_EQ(a.ambient, std::vector<Owner*>{&a});
  EXPECT_EQ(b.ambient, std::vector<Owner*>{&b});
  EXPECT_EQ(ambientOfOwnerless, nullptr);
}

// Subscribers are called in the order they were added: self, killer, victim, last. With the value
// 1, self and the victim drop out, yet last is still reached because entries are not erased while
// the loop is running. With 2 only killer and last remain, hence the count of two.
TEST(SubjectTest, SubscriberCanEndItselfOrOthersDuringDelivery) {
  Subject<int> subject;
  Lifetime lifetime;
  std::vector<std::string> log;
  Disposable self;
  self = subject.Subscribe(lifetime, [&](int v) {
    log.push_back("self " + std::to_string(v));
    // Drops the entry's callback while that callback is running. The closure survives because
    // OnNext holds a shared pointer to it for the length of the call.
    self.Dispose();
  });
  auto victim = std::make_unique<Screen>();
  subject.Subscribe(lifetime, [&](int v) {
    log.push_back("killer " + std::to_string(v));
    victim.reset();  // a view closed by another's reaction, before its turn came
  });
  victim->Listen(subject);
  subject.Subscribe(lifetime, [&](int v) { log.push_back("last " + std::to_string(v)); });

  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(log, (std::vector<std::string>{"self 1", "killer 1", "last 1", "killer 2", "last 2"}));
  EXPECT_EQ(subject.SubscriberCount(), 2u);
}

// OnNext fixes the number of entries before its loop, so the 64 added during the value 1 are first
// reached by the value 2.
TEST(SubjectTest, SubscribersAddedDuringDeliveryStartWithTheNextValue) {
  Subject<int> subject;
  Lifetime lifetime;
  std::vector<std::pair<int, int>> got;  // (subscriber, value)
  int added = 0;
  // The check on added keeps the second value from subscribing another 64.
  subject.Subscribe(lifetime, [&](int v) {
    got.emplace_back(0, v);
    // Enough subscriptions to move the subscriber list while it is being walked.
    if (added == 0)
      for (int i = 1; i <= 64; ++i, ++added) subject.Subscribe(lifetime, [&got, i](int w) { got.emplace_back(i, w); });
  });
  subject.OnNext(1);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{0, 1}}));
  got.clear();
  subject.OnNext(2);
  // The first subscriber and the 64 new ones, in the order they subscribed.
  ASSERT_EQ(got.size(), 65u);
  for (int i = 0; i <= 64; ++i) EXPECT_EQ(got[i], std::make_pair(i, 2));
}

// A handle holds its subject's state weakly, so disposing it after the subject has gone finds
// nothing to lock and does nothing.
TEST(SubjectTest, SubjectGoneBeforeTheLifetimeLeavesNothingBehind) {
  auto subject = std::make_unique<Subject<int>>();
  Screen screen;
  Disposable handle = screen.Listen(*subject);
  subject->OnNext(1);
  subject.reset();
  handle.Dispose();
  screen.Listen(*std::make_unique<Subject<int>>());  // another subject that dies at once
  // Disposes the handles the lifetime still holds, both of them for subjects that no longer exist.
  screen.lifetime().End();
  EXPECT_EQ(screen.got, std::vector<int>{1});
}

// OnNext keeps its own shared pointer to the state, so the loop can finish after the subject is
// destroyed. Whether the second subscriber still hears the value is left open: only the first
// entry is checked.
TEST(SubjectTest, SubjectDestroyedByItsOwnSubscriberFinishesSafely) {
  auto subject = std::make_unique<Subject<std::string>>();
  Lifetime lifetime;
  std::vector<std::string> got;
  subject->Subscribe(lifetime, [&](const std::string& v) {
    got.push_back(v);
    subject.reset();
  });
  subject->Subscribe(lifetime, [&](const std::string& v) { got.push_back(v + " again"); });
  subject->OnNext("closing");
  EXPECT_EQ(subject, nullptr);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got[0], "closing");
}

// --- message broker -------------------------------------------------------------------------------

struct SignedIn {
  int id;
};
struct SignedOut {};
struct Unheard {};
// Makes a distinct message type for each number, so a test can bring in many types without naming
// them.
template <int N>
struct Topic {};

// A message reaches only receivers of its own type, and one with no receivers passes without
// effect. Once b's lifetime ends, SignedIn 8 reaches a alone and the second SignedOut reaches
// nobody.
TEST(MessageBrokerTest, DeliversByTypeToLiveReceivers) {
  MessageBroker broker;
  Screen a, b;
  std::vector<std::string> log;
  broker.Receive<SignedIn>(a.lifetime(), [&](const SignedIn& m) {
    log.push_back("a in " + std::to_string(m.id) + (AmbientOwner::Current().Get() == &a ? " as a" : ""));
  });
  broker.Receive<SignedIn>(b.lifetime(), [&](const SignedIn& m) { log.push_back("b in " + std::to_string(m.id)); });
  broker.Receive<SignedOut>(b.lifetime(), [&](const SignedOut&) { log.push_back("b out"); });

  broker.Publish(SignedIn{7});
  broker.Publish(SignedOut{});
  broker.Publish(Unheard{});
  b.lifetime().End();
  broker.Publish(SignedIn{8});
  broker.Publish(SignedOut{});

  EXPECT_EQ(log, (std::vector<std::string>{"a in 7 as a", "b in 7", "b out", "a in 8 as a"}));
  EXPECT_EQ(broker.SubscriberCount<SignedIn>(), 1u);
  EXPECT_EQ(broker.SubscriberCount<SignedOut>(), 0u);
}

// Registers one receiver for each number in the sequence, through a fold over the comma operator.
// Each receiver records its own N, which is fixed at compile time.
template <int... N>
void ReceiveAll(MessageBroker& broker, Lifetime& lifetime, std::vector<int>& got, std::integer_sequence<int, N...>) {
  (broker.Receive<Topic<N>>(lifetime, [&got](const Topic<N>&) { got.push_back(N); }), ...);
}

// Forty new types are registered while SignedIn is still being delivered, so the broker's record
// of types has to stand growing under a running delivery. The first and last of them are then
// published to show that both ends took hold.
TEST(MessageBrokerTest, ReceiverMayAddNewMessageTypesWhileBeingDelivered) {
  MessageBroker broker;
  Lifetime lifetime;
  std::vector<int> got;
  broker.Receive<SignedIn>(
      lifetime, [&](const SignedIn&) { ReceiveAll(broker, lifetime, got, std::make_integer_sequence<int, 40>{}); });
  broker.Publish(SignedIn{1});
  broker.Publish(Topic<0>{});
  broker.Publish(Topic<39>{});
  EXPECT_EQ(got, (std::vector<int>{0, 39}));
}

// --- reactive property -----------------------------------------------------------------------------

TEST(ReactivePropertyTest, NotifiesTheCurrentValueThenOnlyChanges) {
  // The property starts at 0, so every expected list begins with 0. Setting 1, 1, 2, 2, 2, 0 adds
  // just 1, 2, 0, because a value equal to the current one is dropped.
  const struct {
    const char* name;
    std::vector<int> sets;
    std::vector<int> heard;  // the first is the value at subscription
  } cases[] = {
      {"no change", {0, 0}, {0}},
      {"each change once", {1, 1, 2, 2, 2, 0}, {0, 1, 2, 0}},
      {"back and forth", {3, 0, 3}, {0, 3, 0, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReactiveProperty<int> coins;
    Lifetime lifetime;
    std::vector<int> heard;
    coins.Subscribe(lifetime, [&](const int& v) { heard.push_back(v); });
    for (int v : c.sets) coins.SetValue(v);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(coins.Value(), c.sets.back());
  }
}

TEST(ReactivePropertyTest, ForcedNotifyRepeatsAnUnchangedValue) {
  ReactiveProperty<std::string> name("a");
  Lifetime lifetime;
  std::vector<std::string> heard;
  // Subscribing through Changed skips the immediate first call, so the "a" that is heard comes
  // from the forced notify alone.
  name.Changed().Subscribe(lifetime, [&](const std::string& v) { heard.push_back(v); });
  name.SetValue("a");
  name.SetValueAndForceNotify("a");
  name.SetValue("b");
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
}

TEST(ReactivePropertyTest, FirstCallRunsWithTheSubscribersOwnerAmbient) {
  ReactiveProperty<int> level(3);
  Screen screen, caller;
  std::vector<Owner*> ambient;
  // The caller stays ambient throughout, so seeing the screen twice shows that the immediate call
  // and the later change both switch owner.
  AmbientOwner::Scope scope(caller.Ref());
  level.Subscribe(screen.lifetime(), [&](const int&) { ambient.push_back(AmbientOwner::Current().Get()); });
  level.SetValue(4);
  EXPECT_EQ(ambient, (std::vector<Owner*>{&screen, &screen}));
  EXPECT_EQ(AmbientOwner::Current().Get(), &caller);
  screen.lifetime().End();
  level.SetValue(5);
  EXPECT_EQ(ambient.size(), 2u);
}

}  // namespace
}  // namespace platform

/*
 * Tests the life of a SingletonBase instance against a real runtime and scene: made on first use,
 * made again after its object or runtime is gone, taken from the scene when already there, and
 * withheld once the app quits. The shared state is static per type and outlives each test's
 * runtime, so the tests depend on references going stale when a runtime ends. The quitting flag is
 * not reset by a new runtime, which is why the quit test has probe types of its own.
 */
#include "app/host/singleton_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/runtime/clock.h"

// Service components as the client writes them: at namespace scope, one per test so that the quitting flag
// of one test stays its own.
struct SingletonProbe : SingletonBase<SingletonProbe> {
  // Counts Awake calls, so a test can tell that one use made and woke exactly one component.
  int awakened = 0;

 protected:
  void Awake() override { ++awakened; }
};
struct FoundProbe : SingletonBase<FoundProbe> {};
struct QuitProbe : SingletonBase<QuitProbe> {};
struct OtherQuitProbe : SingletonBase<OtherQuitProbe> {};
namespace ZRPool {
// Sits in a namespace so that the object's name can be checked to carry the qualifier.
struct PoolProbe : SingletonBase<PoolProbe> {};
}  // namespace ZRPool

namespace {

// The test owns the runtime, so dropping the pointer ends the scene and the instances in it.
std::unique_ptr<platform::Runtime> NewRuntime() {
  return std::make_unique<platform::Runtime>(std::make_unique<platform::ManualClock>());
}

// Looks only at direct children of the root, which is where SingletonBase puts the instances it
// makes.
int CountNamed(const std::string& name) {
  int n = 0;
  platform::GameObject& root = platform::Runtime::Instance().scene().root();
  for (size_t i = 0; i < root.childCount(); ++i) n += root.child(i)->name() == name;
  return n;
}

TEST(SingletonBaseTest, FirstUseMakesOneNamedObjectAndLaterUsesGetTheSame) {
  EXPECT_EQ(SingletonProbe::Instance(), nullptr);  // no runtime, nothing to hold it
  auto runtime = NewRuntime();
  EXPECT_FALSE(SingletonProbe::HasInstance());
  SingletonProbe* first = SingletonProbe::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->awakened, 1);
  EXPECT_EQ(SingletonProbe::Instance(), first);
  EXPECT_EQ(first->gameObject().name(), "(singleton) SingletonProbe");
  EXPECT_EQ(first->gameObject().parent(), &runtime->scene().root());
  EXPECT_EQ(CountNamed("(singleton) SingletonProbe"), 1);
  EXPECT_TRUE(SingletonProbe::HasInstance());
  EXPECT_TRUE(SingletonProbe::IsAlive());

  // The instance exists by now, so the other thread only takes the lock and reads the pointer. A
  // first use there would touch the scene off the main thread.
  SingletonProbe* fromThread = nullptr;
  std::thread([&] { fromThread = SingletonProbe::Instance(); }).join();
  EXPECT_EQ(fromThread, first);

  EXPECT_EQ(ZRPool::PoolProbe::Instance()->gameObject().name(), "(singleton) ZRPool::PoolProbe");
}

TEST(SingletonBaseTest, AnInstanceWhoseObjectOrRuntimeWentAwayIsMadeAgain) {
  auto runtime = NewRuntime();
  SingletonProbe* first = SingletonProbe::Instance();
  platform::GameObject::Destroy(&first->gameObject());
  EXPECT_FALSE(SingletonProbe::HasInstance());  // going, even before the frame ends
  // Ending the frame removes the old object, so the count below sees only the new one.
  runtime->Tick();
  SingletonProbe* second = SingletonProbe::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(CountNamed("(singleton) SingletonProbe"), 1);

  // The static pointer is still set after this, but its object reference no longer resolves, and
  // that makes HasInstance false.
  runtime.reset();
  EXPECT_FALSE(SingletonProbe::HasInstance());
  auto next = NewRuntime();
  ASSERT_NE(SingletonProbe::Instance(), nullptr);
  EXPECT_EQ(CountNamed("(singleton) SingletonProbe"), 1);
}

TEST(SingletonBaseTest, AnInstanceAlreadyInTheSceneIsTakenAndTwoAreReported) {
  auto runtime = NewRuntime();
  Debug::Capture log;
  platform::GameObject& root = runtime->scene().root();
  // Comes first in tree order, yet the search skips inactive objects: it finds a and b, reports
  // the two and takes a.
  auto* inactive = platform::GameObject::Create("Hidden", &root);
  inactive->AddComponent<FoundProbe>();
  inactive->SetActive(false);
  auto* a = platform::GameObject::Create("Services", &root)->AddComponent<FoundProbe>();
  auto* b = platform::GameObject::Create("MoreServices", &root)->AddComponent<FoundProbe>();
  EXPECT_EQ(FoundProbe::Instance(), a);
  EXPECT_TRUE(log.ContainsError(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
      "might fix it."));
  EXPECT_EQ(CountNamed("(singleton) FoundProbe"), 0);

  // An instance that was found lives as long as its object; then the next one found is taken.
  platform::GameObject::Destroy(&a->gameObject());
  runtime->Tick();
  log.Clear();
  // Only b is found now, as the hidden probe is still skipped, so nothing is logged.
  EXPECT_EQ(FoundProbe::Instance(), b);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(SingletonBaseTest, AfterTheAppBeganQuittingNoInstanceIsHandedOut) {
  auto runtime = NewRuntime();
  ASSERT_NE(QuitProbe::Instance(), nullptr);
  ASSERT_NE(OtherQuitProbe::Instance(), nullptr);
  BroadcastApplicationQuit();
  EXPECT_EQ(QuitProbe::Instance(), nullptr);
  // HasInstance looks only at the object, which is still there; Instance and IsAlive also look at
  // the quitting flag.
  EXPECT_TRUE(QuitProbe::HasInstance());
  EXPECT_FALSE(QuitProbe::IsAlive());
  // Every single instance heard it.
  EXPECT_EQ(OtherQuitProbe::Instance(), nullptr);
}

}  // namespace

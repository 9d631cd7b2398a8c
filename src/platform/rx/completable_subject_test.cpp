/*
 * Checks with small listeners that a stream ends once, and that disposed handles and destroyed
 * owners cut delivery.
 */
#include "platform/rx/completable_subject.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

struct Listener : Owner {
  std::vector<bool> got;
  int ends = 0;
  Disposable Listen(CompletableSubject<bool>& s) {
    return s.Subscribe(
        lifetime(), [this](bool v) { got.push_back(v); }, [this] { ++ends; });
  }
};

TEST(CompletableSubjectTest, EndsOnceAndDeliversNothingAfter) {
  CompletableSubject<bool> s;
  Listener early, late, left;
  // The returned handle is dropped, yet early still hears everything: the subscription lasts until
  // its lifetime ends or Dispose is called.
  early.Listen(s);
  Disposable leftHandle = left.Listen(s);
  s.OnNext(true);
  // Falls between the two values, so left gets true but neither false nor the end.
  leftHandle.Dispose();
  s.OnNext(false);
  s.OnCompleted();
  s.OnCompleted();
  s.OnNext(true);
  late.Listen(s);
  EXPECT_EQ(early.got, (std::vector<bool>{true, false}));
  EXPECT_EQ(early.ends, 1);
  EXPECT_EQ(left.got, std::vector<bool>{true});
  EXPECT_EQ(left.ends, 0);
  // Subscribing after the end hears the end at once and nothing else.
  EXPECT_TRUE(late.got.empty());
  EXPECT_EQ(late.ends, 1);
  EXPECT_TRUE(s.IsCompleted());
}

TEST(CompletableSubjectTest, AListenerThatIsGoneHearsNeitherValuesNorTheEnd) {
  CompletableSubject<bool> s;
  auto gone = std::make_unique<Listener>();
  gone->Listen(s);
  // The callbacks capture the raw listener, so calling either after this would touch freed memory.
  gone.reset();
  s.OnNext(true);
  s.OnCompleted();
  SUCCEED();
}

}  // namespace
}  // namespace platform

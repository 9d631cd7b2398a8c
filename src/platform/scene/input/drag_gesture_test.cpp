/*
 * Drives a DragGesture frame by frame against a real scene and checks the touches and drag events
 * that come out. The fixture builds 100 × 100 squares and steps a gesture on a made-up time that
 * it passes in itself, while a recorder component on the dragged square turns each event into a
 * line of text. The tests then compare that log, the number of frames and the touch left in the
 * pointer input. They also cover gestures that are turned down, either when built from nodes or at
 * the press.
 */
#include "platform/scene/input/drag_gesture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

namespace platform {
namespace {

// Writes the drag events it gets with the finger's position: "begin 60,62" (x,y rounded).
class DragRecorder : public Component, public DragHandler {
 public:
  explicit DragRecorder(std::vector<std::string>* log) : log_(log) {}
  void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
  void OnDrag(const PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(const PointerEventData& e) override { Note("end", e); }

 private:
  void Note(const char* what, const PointerEventData& e) {
    log_->push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                    std::to_string(static_cast<int>(e.position.y)));
  }
  std::vector<std::string>* log_;
};

class DragGestureTest : public ::testing::Test {
 protected:
  DragGestureTest() : runtime_(std::make_unique<ManualClock>()) {}

  // A 100 × 100 square with its lower left corner at (x, y) that catches touches.
  GameObject* Square(const char* name, float x, float y) {
    GameObject* go = GameObject::Create(name, &runtime_.scene().root());
    // With both anchors and the pivot at zero, anchoredPosition is the lower left corner itself,
    // so a square at (0, 400) has its centre at (50, 450).
    go->transform().anchorMin = go->transform().anchorMax = {0, 0};
    go->transform().pivot = {0, 0};
    go->transform().anchoredPosition = {x, y};
    go->transform().sizeDelta = {100, 100};
    go->AddComponent<Image>();
    return go;
  }
  // Steps the gesture once a frame of 0.1 s until it ends; the number of frames it took.
  int Play(DragGesture& drag) {
    // Step returns false on the frame that ends the gesture, which the loop does not count; the 1
    // added below stands for it.
    int frames = 0;
    for (double now = 0; drag.Step(pointers(), now); now += 0.1) ++frames;
    return frames + 1;
  }
  PointerInput& pointers() { return runtime_.scene().pointers(); }

  Runtime runtime_;
  std::vector<std::string> log_;
};

TEST_F(DragGestureTest, ADragByAnOffsetMovesInEvenStepsFromTheCentreAndLifts) {
  GameObject* a = Square("A", 0, 0);
  a->AddComponent<DragRecorder>(&log_);
  Result<DragGesture> drag = DragGesture::By(runtime_.scene(), a, {0, 80});
  ASSERT_TRUE(drag) << drag.error();
  // The press, eight moves of 10 and the release.
  EXPECT_EQ(Play(*drag), 10);
  // The first move, to 60, both begins the drag and reports a drag at the same point, so eight
  // moves give one begin and eight drags. The release adds no move of its own: it ends where the
  // last one was, 50 + 80 = 130.
  EXPECT_EQ(log_, (std::vector<std::string>{"begin 50,60", "drag 50,60", "drag 50,70", "drag 50,80", "drag 50,90",
                                            "drag 50,100", "drag 50,110", "drag 50,120", "drag 50,130", "end 50,130"}));
  EXPECT_EQ(pointers().touchCount(), 0u);
}

TEST_F(DragGestureTest, ADragBetweenNodesHoldsStillFirstAndEndsOnTheTargetsCentre) {
  GameObject* from = Square("From", 0, 0);
  from->AddComponent<DragRecorder>(&log_);
  GameObject* to = Square("To", 0, 400);
  Result<DragGesture> drag = DragGesture::Between(runtime_.scene(), from, to, 0.5);
  ASSERT_TRUE(drag) << drag.error();
  double now = 0;
  ASSERT_TRUE(drag->Step(pointers(), now));
  // The hold lasts 0.5 s, so the steps at 0.1 to 0.4 must leave the finger at the press point. The
  // bound of 0.45 keeps rounding in the summed time from adding or losing a step.
  for (now = 0.1; now < 0.45; now += 0.1) {
    ASSERT_TRUE(drag->Step(pointers(), now));
    EXPECT_EQ(pointers().GetTouch(0).position.y, 50) << "held still at " << now;
  }
  // A press that is only held has not begun a drag.
  EXPECT_TRUE(log_.empty());
  while (drag->Step(pointers(), now)) now += 0.1;
  ASSERT_FALSE(log_.empty());
  EXPECT_EQ(log_.back(), "end 50,450");
}

TEST_F(DragGestureTest, NodesATouchCannotReachAreRefusedUpFront) {
  GameObject* under = Square("Under", 0, 0);
  // Created after Under and at the same place, so it lies on top and catches the touch there.
  Square("Cover", 0, 0);
  GameObject* free = Square("Free", 200, 0);
  struct Case {
    const char* name;
    GameObject* from;
    GameObject* to;
    bool ok;
  };
  const Case cases[] = {
      {"a free node", free, under, true},
      {"no node", nullptr, free, false},
      {"covered by a later sibling", under, free, false},
      {"nowhere to go", free, nullptr, false},
  };
  // Only the start has to be reachable: the first case ends on the covered node and is still
  // accepted.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DragGesture::Between(runtime_.scene(), c.from, c.to).ok(), c.ok);
  }
}

TEST_F(DragGestureTest, APressRefusedBecauseTheFingerIsDownEndsTheGestureAtOnce) {
  Square("A", 0, 0);
  // Puts the finger down first, so that the gesture's own press on its first step is the one
  // refused.
  ASSERT_TRUE(pointers().Press(Vector2{10, 10}));
  DragGesture drag({50, 50}, {50, 90});
  EXPECT_FALSE(drag.Step(pointers(), 0));
  EXPECT_TRUE(drag.refused());
  EXPECT_EQ(pointers().GetTouch(0).position.x, 10) << "the finger that was down stays where it was";
}

}  // namespace
}  // namespace platform

/*
 * Drives a scene's PointerInput with injected fingers and checks which objects hear which events,
 * and in what order. A typical test lays out squares at known corners, puts recorders or drop
 * targets on some of them, presses, moves and releases, then compares a shared text log with the
 * expected lines. Because the components write into one log, the comparison covers the order
 * between objects as well as the events of one object. The multi-touch test reads the finger list
 * instead.
 */
#include "platform/scene/pointer_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

namespace platform {
namespace {

using Log = std::vector<std::string>;

// Takes every kind of pointer event and writes "<event> <object>" into a shared log.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerExitHandler,
                 public PointerClickHandler,
                 public DragHandler {
 public:
  explicit Recorder(Log* log) : log_(log) {}
  void OnPointerDown(const PointerEventData&) override { Note("down"); }
  void OnPointerUp(const PointerEventData&) override { Note("up"); }
  void OnPointerExit(const PointerEventData&) override { Note("exit"); }
  bool Interactable() const override { return true; }
  void OnPointerClick() override { Note("click"); }
  void OnBeginDrag(const PointerEventData& e) override { Note("begin", e.delta.y); }
  void OnDrag(const PointerEventData& e) override { Note("drag", e.delta.y); }
  void OnEndDrag(const PointerEventData&) override { Note("end"); }

 private:
  // Adds the vertical step to the event name and passes the result to the other overload, so a
  // drag step of (5, 30) on A is logged as "drag 30 A". The cast drops fractions, and the
  // horizontal part is not recorded: a purely sideways drag logs 0.
  void Note(const char* what, float dy) {
    Note((std::string(what) + " " + std::to_string(static_cast<int>(dy))).c_str());
  }
  void Note(const char* what) { log_->push_back(std::string(what) + " " + gameObject().name()); }
  // Not owned. Recorders on different objects hold the same pointer, so their lines interleave in
  // the order the events arrive.
  Log* log_;
};

// Takes drops and writes "drop <object> <dragged object>" into the shared log.
class DropTarget : public Component, public DropHandler {
 public:
  explicit DropTarget(Log* log) : log_(log) {}
  void OnDrop(const PointerEventData& e) override {
    // A drop that carries no dragged object is logged with "-", so it fails the comparison instead
    // of dereferencing null.
    log_->push_back("drop " + gameObject().name() + " " + (e.pointerDrag ? e.pointerDrag->name() : "-"));
  }

 private:
  Log* log_;
};

// Holds a whole runtime, since the pointer input comes from its scene and the multi-touch setting
// from its device.
class PointerInputTest : public ::testing::Test {
 protected:
  PointerInputTest() : runtime_(std::make_unique<ManualClock>()) {}

  // A 100 × 100 square at (x, y) (its lower left corner) that catches touches.
  GameObject* Square(const char* name, float x, float y, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent ? parent : &runtime_.scene().root());
    // With both anchors and the pivot at the lower left, anchoredPosition is the distance between
    // the lower left corners of parent and square. A square at x 50 in a parent whose corner is at
    // x 200 spans 250 to 350.
    go->transform().anchorMin = go->transform().anchorMax = {0, 0};
    go->transform().pivot = {0, 0};
    go->transform().anchoredPosition = {x, y};
    go->transform().sizeDelta = {100, 100};
    go->AddComponent<Image>();
    return go;
  }
  PointerInput& pointers() { return runtime_.scene().pointers(); }
  // The cast is unchecked, so it holds only while the runtime's device really is a LocalDevice.
  LocalDevice& device() { return static_cast<LocalDevice&>(runtime_.device()); }

  Runtime runtime_;
  Log log_;
};

TEST_F(PointerInputTest, TapAndDragGoThroughTheirHandlersInOrder) {
  GameObject* a = Square("A", 0, 0);
  a->AddComponent<Recorder>(&log_);
  struct Case {
    const char* name;
    Vector2 move;
    Log expected;
  };
  // The drag threshold is 10 units, so a move of 9 still ends in a click, while 30 becomes a drag
  // and loses it. Both moves stay inside A, which puts the exit last, after the finger has lifted.
  const Case cases[] = {
      {"still", {0, 0}, {"down A", "up A", "click A", "exit A"}},
      {"a jitter below the threshold", {0, 9}, {"down A", "up A", "click A", "exit A"}},
      // The move that starts a drag is also its first step.
      {"a drag", {0, 30}, {"down A", "begin 30 A", "drag 30 A", "up A", "end A", "exit A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one square and one log, so lines of the former case would otherwise count
    // against this one.
    log_.clear();
    ASSERT_TRUE(pointers().Press(Vector2{20, 20}));
    pointers().MoveBy(c.move);
    pointers().Release();
    EXPECT_EQ(log_, c.expected);
    // The finger must be forgotten on release, or the next case could not press the same finger id
    // again.
    EXPECT_EQ(pointers().touchCount(), 0u);
  }
}

TEST_F(PointerInputTest, AReleasedDragDropsOnTheNearestDropHandlerUnderIt) {
  GameObject* a = Square("A", 0, 0);
  a->AddComponent<Recorder>(&log_);
  GameObject* target = Square("Target", 200, 0);
  target->AddComponent<DropTarget>(&log_);
  Square("Cell", 50, 0, target);  // a picture inside the target (its right half and beyond), with no handler
  Square("Plain", 400, 0);
  struct Case {
    const char* name;
    Vector2 releaseAt;  // the finger goes down on A at (20, 20)
    Log expected;
  };
  // Each move goes sideways by at least 200 units, far past the threshold, and keeps y at 20,
  // hence the zeros in the log. The same move takes the finger off A, so the exit comes before the
  // drag begins. The up and the drag end still go to A, wherever the finger lifts.
  const Case cases[] = {
      {"over the target", {220, 20}, {"down A", "exit A", "begin 0 A", "drag 0 A", "up A", "drop Target A", "end A"}},
      {"over what the target holds",
       {220, 20},
       {"down A", "exit A", "begin 0 A", "drag 0 A", "up A", "drop Target A", "end A"}},
      {"over an object without a drop handler",
       {450, 20},
       {"down A", "exit A", "begin 0 A", "drag 0 A", "up A", "end A"}},
      {"over nothing", {900, 20}, {"down A", "exit A", "begin 0 A", "drag 0 A", "up A", "end A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    ASSERT_TRUE(pointers().Press(Vector2{20, 20}));
    pointers().MoveTo(c.releaseAt);
    pointers().Release();
    EXPECT_EQ(log_, c.expected);
  }
}

// A dragged object drawn over the drop target, carried along under the finger: the release reaches the target
// only when the object's hit switch (a canvas group that does not block touches) is off at that moment.
TEST_F(PointerInputTest, TheReleaseHonoursTheHitSwitchesOfTheDraggedObject) {
  // Made once, before the loop, so that the A of each pass is a later sibling and lies over it.
  GameObject* target = Square("Target", 200, 0);
  target->AddComponent<DropTarget>(&log_);
  struct Case {
    const char* name;
    bool blocksAtRelease;
    Log expected;
  };
  const Case cases[] = {
      {"switch on: the object catches the release", true, {"up A", "end A"}},
      {"switch off: the target under it takes the drop", false, {"up A", "drop Target A", "end A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* a = Square("A", 0, 0);  // drawn after the target
    a->AddComponent<Recorder>(&log_);
    auto* hits = a->AddComponent<CanvasGroup>();
    ASSERT_TRUE(pointers().Press(Vector2{20, 20}));
    pointers().MoveTo({220, 20});
    // A now spans x 200 to 300, the same area as the target, so the release at (220, 20) falls on
    // both of them.
    a->transform().anchoredPosition = {200, 0};  // the object follows the finger
    // Set after the move and before the release, so the result depends on the switch as it stands
    // when the finger lifts.
    hits->blocksRaycasts = c.blocksAtRelease;
    log_.clear();
    pointers().Release();
    // Whether A gets an exit at this point is not what the test is about, so such lines are taken
    // out before comparing.
    std::erase(log_, "exit A");
    EXPECT_EQ(log_, c.expected);
    // Each pass builds its own A; a leftover one would still catch touches in the next pass.
    GameObject::Destroy(a);
    runtime_.Tick();
  }
}

TEST_F(PointerInputTest, NoDropWithoutADragOrOnceTheDraggedObjectIsGone) {
  GameObject* target = Square("Target", 200, 0);
  target->AddComponent<DropTarget>(&log_);
  Square("A", 200, 0)->AddComponent<Recorder>(&log_);
  // A tap on a drop target is no drop.
  pointers().Press(Vector2{250, 50});
  pointers().Release();
  EXPECT_EQ(log_, (Log{"down A", "up A", "click A", "exit A"}));

  log_.clear();
  GameObject* b = Square("B", 0, 0);
  b->AddComponent<Recorder>(&log_);
  pointers().Press(Vector2{20, 20});
  // The finger moves by (30, 30), about 42 units, so B is being dragged when it is destroyed.
  pointers().MoveTo({50, 50});
  GameObject::Destroy(b);
  runtime_.Tick();
  pointers().MoveTo({250, 50});
  pointers().Release();
  // B gets no up, no drag end and no drop once it is gone. The finger is still tracked: its last
  // move brought it over A, which therefore hears an exit without ever having been pressed in this
  // round.
  EXPECT_EQ(log_, (Log{"down B", "begin 30 B", "drag 30 B", "exit A"}));
}

TEST_F(PointerInputTest, ACancelledDragEndsAtOnceAndTheReleaseNeitherDropsNorClicks) {
  GameObject* a = Square("A", 0, 0);
  a->AddComponent<Recorder>(&log_);
  GameObject* target = Square("Target", 200, 0);
  target->AddComponent<DropTarget>(&log_);
  EXPECT_FALSE(pointers().CancelDrag());  // no finger down

  pointers().Press(Vector2{20, 20});
  EXPECT_FALSE(pointers().CancelDrag());  // down, not dragging
  // One move starts the drag and leaves the finger over the target, where an ordinary release
  // would drop.
  pointers().MoveTo({250, 50});
  EXPECT_TRUE(pointers().CancelDrag());
  EXPECT_EQ(log_, (Log{"down A", "exit A", "begin 30 A", "drag 30 A", "end A"}));
  EXPECT_FALSE(pointers().CancelDrag());  // once only

  log_.clear();
  // This move and the next are longer than the threshold, yet they log nothing: a cancelled drag
  // does not start again under the same press.
  pointers().MoveBy({0, 20});
  pointers().MoveTo({20, 20});  // back over A: a click would be due, had it not dragged
  pointers().Release();
  // A second exit is due because the finger came back over A after the first one.
  EXPECT_EQ(log_, (Log{"up A", "exit A"}));

  // The next press drags again.
  log_.clear();
  pointers().Press(Vector2{20, 20});
  pointers().MoveTo({250, 50});
  pointers().Release();
  EXPECT_EQ(log_, (Log{"down A", "exit A", "begin 30 A", "drag 30 A", "up A", "drop Target A", "end A"}));
}

// The three squares cover the same area, nested as Parent, Child, Inner. The move of 40 units down
// ends at (50, 10), still inside all of them, so the exits wait for the release and run from the
// innermost object outwards.
TEST_F(PointerInputTest, EachEventGoesToTheNearestHandlerAboveTheTouchedObject) {
  GameObject* parent = Square("Parent", 0, 0);
  parent->AddComponent<Recorder>(&log_);
  Square("Child", 0, 0, parent);  // a picture with no handler of its own
  GameObject* inner = Square("Inner", 0, 0, parent->Find("Child"));
  inner->AddComponent<Recorder>(&log_);
  pointers().Press(Vector2{50, 50});
  pointers().MoveBy({0, -40});
  pointers().Release();
  // Inner takes it all; the parent above hears only that the finger left it.
  EXPECT_EQ(log_, (Log{"down Inner", "begin -40 Inner", "drag -40 Inner", "up Inner", "end Inner", "exit Inner",
                       "exit Parent"}));
}

TEST_F(PointerInputTest, SlidingOffSendsTheExitOnceAndLosesTheClick) {
  GameObject* a = Square("A", 0, 0);
  a->AddComponent<Recorder>(&log_);
  Square("Above", 0, 300);
  pointers().Press(Vector2{50, 50});
  pointers().MoveTo({50, 350});
  // Only 10 units, but the drag is already running, so the step is reported without a new
  // threshold test. No second exit follows, since A was left on the move before.
  pointers().MoveTo({50, 360});
  pointers().Release();
  EXPECT_EQ(log_, (Log{"down A", "exit A", "begin 300 A", "drag 300 A", "drag 10 A", "up A", "end A"}));
}

TEST_F(PointerInputTest, ASecondFingerNeedsMultiTouch) {
  Square("A", 0, 0);
  device().SetMultiTouch(false);
  EXPECT_TRUE(pointers().Press(Vector2{10, 10}, 0));
  EXPECT_FALSE(pointers().Press(Vector2{90, 90}, 1));
  EXPECT_FALSE(pointers().Press(Vector2{20, 20}, 0)) << "the same finger twice";
  EXPECT_EQ(pointers().touchCount(), 1u);

  device().SetMultiTouch(true);
  EXPECT_TRUE(pointers().Press(Vector2{90, 90}, 1));
  // Stops the test here if the finger is missing, because GetTouch(1) would throw.
  ASSERT_EQ(pointers().touchCount(), 2u);
  pointers().MoveBy({5, 5}, 1);
  pointers().MoveBy({1, 1}, 7);  // not down: ignored
  // The move changes the current position, 90 + 5 on each axis, and leaves the press position
  // alone.
  EXPECT_EQ(pointers().GetTouch(1).position, (Vector2{95, 95}));
  EXPECT_EQ(pointers().GetTouch(1).pressPosition, (Vector2{90, 90}));
  pointers().Release(0);
  ASSERT_EQ(pointers().touchCount(), 1u);
  // The index is a place in the press order, not a finger id: once finger 0 is lifted, finger 1
  // moves to index 0.
  EXPECT_EQ(pointers().GetTouch(0).fingerId, 1);
}

TEST_F(PointerInputTest, ObjectsThatWentDuringAPressHearNothingMore) {
  GameObject* a = Square("A", 0, 0);
  a->AddComponent<Recorder>(&log_);
  GameObject* b = Square("B", 300, 0);
  b->AddComponent<Recorder>(&log_);
  pointers().Press(a);
  // Needs multi-touch on, which the test does not set itself; the expected "down B" depends on it.
  pointers().Press(b, 1);
  GameObject::Destroy(a);
  // B still exists but is inactive, while A is destroyed. Both moves below would start a drag on a
  // live object, and neither object may hear even an exit.
  b->SetActive(false);
  runtime_.Tick();
  pointers().MoveBy({0, 50});
  pointers().MoveBy({0, 50}, 1);
  pointers().Release();
  pointers().Release(1);
  EXPECT_EQ(log_, (Log{"down A", "down B"}));
}

// The finger never moves here; what lies under it changes. The up still goes to the pressed A, but
// the release now hits Cover, so there is no click.
TEST_F(PointerInputTest, TheClickNeedsTheReleaseToStillReachWhatWasPressed) {
  GameObject* a = Square("A", 0, 0);
  a->AddComponent<Recorder>(&log_);
  pointers().Press(Vector2{50, 50});
  // Something covers the spot before the finger lifts.
  Square("Cover", 0, 0);
  pointers().Release();
  EXPECT_EQ(log_, (Log{"down A", "up A", "exit A"}));
}

}  // namespace
}  // namespace platform

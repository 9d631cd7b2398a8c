/*
 * Drives a whole Runtime on a manual clock, one Tick per Frame(), and checks hook order, deferred
 * destruction, tap results and which components the frame walks visit. Probes append their hooks
 * to a log owned by the fixture; a test acts, takes the log, which also empties it, and compares
 * the entries with what the step should have caused. The hooks of activation run inside the call
 * that causes them, while Start, updates, routines and queued destruction need a Frame().
 * Table-driven tests destroy their objects at the end of each pass, so that one case leaves
 * nothing for the next.
 */
#include "platform/scene/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/text_style.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"

namespace platform {
namespace {

using Log = std::vector<std::string>;

// Writes every hook it gets into a shared log as "<hook> <object name>", and notes any hook that
// ran with someone else's owner ambient.
class Probe : public Component {
 public:
  explicit Probe(Log* log) : log_(log) {}

  // Extra work for a single test, run inside the hook after its log entry is written; an empty
  // function is skipped.
  std::function<void()> onAwake, onUpdate, onDisable, onDestroy;
  bool foreignAmbient = false;
  int ticks = 0;

  // Counts after the wait, so ticks is the number of frames that resumed it: two frames after
  // StartRoutine it is 2. The loop has no end of its own; it runs until the component's runner is
  // stopped.
  Routine Count() {
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  }

 protected:
  void Awake() override { Record("Awake", onAwake); }
  void OnEnable() override { Record("OnEnable", nullptr); }
  void Start() override { Record("Start", nullptr); }
  void Update() override { Record("Update", onUpdate); }
  void OnDisable() override { Record("OnDisable", onDisable); }
  void OnDestroy() override { Record("OnDestroy", onDestroy); }

 private:
  // The owner is compared before anything else runs, and foreignAmbient is never reset, so a
  // single check at the end of a test covers all hooks so far. Logging comes before the extra
  // action, which keeps entries caused by that action behind the hook that caused them.
  void Record(const char* hook, const std::function<void()>& then) {
    if (AmbientOwner::Current().Get() != this) foreignAmbient = true;
    log_->push_back(std::string(hook) + " " + gameObject().name());
    if (then) then();
  }
  Log* log_;
};

// A component with no hooks, for a parent to look for in its children.
class Marker : public Component {};

class SceneTest : public ::testing::Test {
 protected:
  // The runtime owns the clock; clock_ is a plain pointer kept for advancing it. clock_ has to
  // stay declared before runtime_, because members are initialised in declaration order and
  // runtime_ is built from its value.
  SceneTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {}

  void Frame(double dt = 1.0 / 60) {
    clock_->Advance(dt);
    runtime_.Tick();
  }
  Scene& scene() { return runtime_.scene(); }
  GameObject& root() { return scene().root(); }

  // The hooks logged so far, and the log emptied.
  Log Take() { return std::exchange(log_, {}); }

  // Under a parent that is active in the scene, Awake and OnEnable are already logged when this
  // returns, so tests that care only about later hooks call Take() first. For the same reason an
  // onAwake set on the returned probe comes too late there; it works only while the tree is still
  // detached or inactive.
  GameObject* MakeUnder(GameObject* parent, const std::string& name, Probe** probe = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    Probe* p = go->AddComponent<Probe>(&log_);
    if (probe) *probe = p;
    return go;
  }

  // Before the runtime: it clears the scene when it goes, and the probes still write then.
  Log log_;
  ManualClock* clock_;
  Runtime runtime_;
};

// --- creation and activation -------------------------------------------------------------------

TEST_F(SceneTest, AdoptedTreeAwakensEveryComponentBeforeAnyIsEnabled) {
  // The template is built detached, so no hook runs until Instantiate puts the finished tree under
  // the root. RefreshSubtree then makes two passes, each parent before child: one for Awake, one
  // for OnEnable. That is why Panel's Awake can already find the Marker on Leaf, two levels down.
  TemplateRegistry registry;
  Marker* foundByParent = nullptr;
  Probe* top = nullptr;
  registry.Register("Panel", [&] {
    auto panel = std::make_unique<GameObject>("Panel");
    top = panel->AddComponent<Probe>(&log_);
    top->onAwake = [&] { foundByParent = top->gameObject().GetComponentInChildren<Marker>(); };
    GameObject* body = MakeUnder(panel.get(), "Body");
    GameObject* leaf = MakeUnder(body, "Leaf");
    leaf->AddComponent<Marker>();
    return panel;
  });

  GameObject* panel = registry.Find("Panel")->Instantiate(root());

  ASSERT_NE(panel, nullptr);
  EXPECT_NE(foundByParent, nullptr) << "the parent's Awake ran before its children were built";
  EXPECT_EQ(Take(),
            (Log{"Awake Panel", "Awake Body", "Awake Leaf", "OnEnable Panel", "OnEnable Body", "OnEnable Leaf"}));
  Frame();
  // Start and the first Update of one component run back to back within the same walk, so Panel
  // has been updated before Body is started. Code in Start can't count on the Start of later
  // components.
  EXPECT_EQ(Take(), (Log{"Start Panel", "Update Panel", "Start Body", "Update Body", "Start Leaf", "Update Leaf"}));
  Frame();
  EXPECT_EQ(Take(), (Log{"Update Panel", "Update Body", "Update Leaf"}));
  EXPECT_FALSE(top->foreignAmbient);
}

// An object created without a parent is outside the scene: its components are neither awoken nor
// updated, however many frames pass. Moving it under the root has the same effect as adopting a
// built tree, with both Awakes before both OnEnables. The path checked at the end leaves out the
// name of the root.
TEST_F(SceneTest, DetachedTreeRunsNoHooksUntilMovedIntoTheScene) {
  GameObject* loose = GameObject::Create("Loose", nullptr);
  loose->AddComponent<Probe>(&log_);
  MakeUnder(loose, "Inner");
  Frame();
  EXPECT_TRUE(log_.empty());
  EXPECT_FALSE(loose->activeInHierarchy());
  loose->SetParent(&root());  // the scene takes ownership
  EXPECT_EQ(Take(), (Log{"Awake Loose", "Awake Inner", "OnEnable Loose", "OnEnable Inner"}));
  EXPECT_EQ(root().Find("Loose/Inner")->Path(), "Loose/Inner");
}

// Each way of taking a live component out of play, and the way back.
struct SwitchCase {
  const char* name;
  // The arguments are the parent, the object with the probe, the probe itself and an inactive
  // object beside the parent. on has to undo exactly what off did, since the same checks follow
  // for each case.
  std::function<void(GameObject&parent, GameObject&self, Component&c, GameObject&elsewhere)> off, on;
};

// These reach RefreshComponent's condition from different sides: the object's activity in the
// hierarchy, which an ancestor, the object itself or a new parent can change, and the component's
// own enabled flag.
const SwitchCase kSwitchCases[] = {
    {"parent deactivated", [](GameObject& p, GameObject&, Component&, GameObject&) { p.SetActive(false); },
     [](GameObject& p, GameObject&, Component&, GameObject&) { p.SetActive(true); }},
    {"self deactivated", [](GameObject&, GameObject& s, Component&, GameObject&) { s.SetActive(false); },
     [](GameObject&, GameObject& s, Component&, GameObject&) { s.SetActive(true); }},
    {"component disabled", [](GameObject&, GameObject&, Component& c, GameObject&) { c.SetEnabled(false); },
     [](GameObject&, GameObject&, Component& c, GameObject&) { c.SetEnabled(true); }},
    {"moved under an inactive object", [](GameObject&, GameObject& s, Component&, GameObject& e) { s.SetParent(&e); },
     [](GameObject& p, GameObject& s, Component&, GameObject&) { s.SetParent(&p); }},
};

// Leaving play must give one OnDisable and stop the routines; coming back must give one OnEnable,
// with no second Awake or Start. Routines are not resumed by the return: ticks is 2 before the
// switch and still 2 after it, so a component that needs its routine again has to start it anew.
TEST_F(SceneTest, LeavingPlayDisablesStopsRoutinesAndComingBackDoesNotAwakenAgain) {
  for (const auto& c : kSwitchCases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = MakeUnder(&root(), "Parent");
    Probe* probe = nullptr;
    GameObject* self = MakeUnder(parent, "Self", &probe);
    GameObject* elsewhere = GameObject::Create("Elsewhere", &root());
    elsewhere->SetActive(false);
    probe->StartRoutine(probe->Count());
    Frame();
    Frame();
    ASSERT_EQ(probe->ticks, 2);
    Take();

    c.off(*parent, *self, *probe, *elsewhere);
    EXPECT_FALSE(probe->isActiveAndEnabled());
    EXPECT_EQ(probe->runner().Count(), 0u);
    // Only the first case takes the parent out of play as well. Removing its entry, which does
    // nothing when absent, lets one expected log serve all cases; the same goes for the parent's
    // entries below.
    std::erase(log_, "OnDisable Parent");  // the parent's own probe, when the parent goes too
    EXPECT_EQ(Take(), (Log{"OnDisable Self"}));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(probe->ticks, 2) << "a routine of a disabled component resumed";
    std::erase(log_, "Update Parent");
    EXPECT_EQ(Take(), Log{}) << "a disabled component was updated";

    c.on(*parent, *self, *probe, *elsewhere);
    std::erase(log_, "OnEnable Parent");
    EXPECT_EQ(Take(), (Log{"OnEnable Self"}));
    Frame();
    std::erase(log_, "Update Parent");
    EXPECT_EQ(Take(), (Log{"Update Self"})) << "Start ran twice or Update did not resume";
    EXPECT_EQ(probe->ticks, 2) << "a stopped routine came back with its component";
    EXPECT_FALSE(probe->foreignAmbient);

    GameObject::Destroy(parent);
    GameObject::Destroy(elsewhere);
    Frame();
    Take();
  }
}

// Three ways for a component to exist before its object is first active. In each, attaching and a
// whole frame log nothing; activation brings Awake and OnEnable at once, and the next frame Start
// and Update.
TEST_F(SceneTest, ObjectFirstActiveLaterAwakensOnlyThen) {
  // Each builds "Late" (with a probe) where it is not active yet and returns what to activate.
  const struct {
    const char* name;
    std::function<GameObject*()> build;
  } cases[] = {
      {"inactive detached tree adopted",
       [this] {
         auto go = std::make_unique<GameObject>("Late");
         go->SetActive(false);
         go->AddComponent<Probe>(&log_);
         return root().Adopt(std::move(go));
       }},
      {"deactivated in the scene before its components",
       [this] {
         GameObject* go = GameObject::Create("Late", &root());
         go->SetActive(false);
         go->AddComponent<Probe>(&log_);
         return go;
       }},
      {"active child of an inactive parent",
       [this] {
         // The holder gets no probe, so the log shows only what happens to Late, whose own active
         // flag stays on throughout.
         GameObject* holder = GameObject::Create("Holder", &root());
         holder->SetActive(false);
         MakeUnder(holder, "Late");
         return holder;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* toActivate = c.build();
    Frame();
    EXPECT_EQ(Take(), Log{});
    toActivate->SetActive(true);
    EXPECT_EQ(Take(), (Log{"Awake Late", "OnEnable Late"}));
    Frame();
    EXPECT_EQ(Take(), (Log{"Start Late", "Update Late"}));
    // Off and on without a frame in between still gives both hooks, since they run inside
    // SetActive and are not merged at the end of the frame.
    toActivate->SetActive(false);
    toActivate->SetActive(true);
    EXPECT_EQ(Take(), (Log{"OnDisable Late", "OnEnable Late"}));
    GameObject::Destroy(toActivate);
    Frame();
    // The destruction is queued, so Late gets one more Update in this frame. No Start comes with
    // it, although the component was just switched off and on.
    EXPECT_EQ(Take(), (Log{"Update Late", "OnDisable Late", "OnDestroy Late"}));
  }
}

// OnDestroy is for components that have awoken. This one never did, so it gets no OnDestroy, and
// no OnDisable because it was never live; the object itself still goes.
TEST_F(SceneTest, NeverActiveObjectIsDestroyedWithoutHooks) {
  GameObject* go = GameObject::Create("Never", &root());
  go->SetActive(false);
  go->AddComponent<Probe>(&log_);
  ObjectRef ref(go);
  GameObject::Destroy(go);
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(Take(), Log{});
}

// Attaching to an active object runs Awake and OnEnable at once, so SetEnabled(false) comes after
// them and logs OnDisable. Start waits for the first frame in which the component is live, here
// the third.
TEST_F(SceneTest, ComponentEnabledLaterStartsBeforeItsFirstUpdate) {
  Probe* probe = nullptr;
  MakeUnder(&root(), "Late", &probe);
  probe->SetEnabled(false);
  Frame();
  Frame();
  EXPECT_EQ(Take(), (Log{"Awake Late", "OnEnable Late", "OnDisable Late"}));
  probe->SetEnabled(true);
  Frame();
  EXPECT_EQ(Take(), (Log{"OnEnable Late", "Start Late", "Update Late"}));
}

// --- deferred destruction ------------------------------------------------------------------------

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrame) {
  // Target is created before Killer and so is updated first; it gets its own Update before Killer
  // queues it for destruction.
  Probe* victim = nullptr;
  GameObject* target = MakeUnder(&root(), "Target", &victim);
  Probe* killer = nullptr;
  MakeUnder(&root(), "Killer", &killer);
  ObjectRef ref(target);
  bool seenDuringFrame = false;
  killer->onUpdate = [&] {
    GameObject::Destroy(target);
    // Later this frame the object is still whole: readable, not yet disabled.
    seenDuringFrame = ref && ref->name() == "Target" && victim->isActiveAndEnabled();
  };
  // Looks at the object a second time within the frame, from outside the component walk. The &&
  // keeps a failure seen by either check.
  auto hook = runtime_.AddFrameHook([&] { seenDuringFrame = seenDuringFrame && ref; });
  Frame();
  hook.Dispose();

  EXPECT_TRUE(seenDuringFrame);
  EXPECT_FALSE(ref);
  EXPECT_EQ(root().Find("Target"), nullptr);
  Log log = Take();
  ASSERT_GE(log.size(), 2u);
  // Creation, Start and Update entries are still in the log, so only its tail is compared:
  // destruction is the last thing the frame does, with OnDisable before OnDestroy.
  EXPECT_EQ((Log{log.end() - 2, log.end()}), (Log{"OnDisable Target", "OnDestroy Target"}));
  // target dangles from here on, so the callback that passes it to Destroy must be gone before the
  // next frame runs.
  killer->onUpdate = nullptr;
  Frame();
  EXPECT_EQ(Take(), (Log{"Update Killer"}));
}

struct PairCase {
  const char* name;
  std::vector<int> destroyOrder;  // 0 parent, 1 child, 2 grandchild
};

// The orders cover an ancestor queued before, after and between its descendants, and the same
// object twice. EndOfFrame reduces a batch to its topmost objects: for {2, 0, 1} the grandchild
// and the child each have a pending ancestor, so just the parent is destroyed and takes them
// along.
const PairCase kPairCases[] = {
    {"parent then child", {0, 1}},     {"child then parent", {1, 0}},
    {"parent twice", {0, 0}},          {"grandchild, parent, child", {2, 0, 1}},
    {"child then grandchild", {1, 2}},
};

TEST_F(SceneTest, ParentAndChildDestroyedInOneFrameGoOnceEach) {
  for (const auto& c : kPairCases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = MakeUnder(&root(), "Parent");
    GameObject* child = MakeUnder(parent, "Child");
    GameObject* grandchild = MakeUnder(child, "Grandchild");
    GameObject* objects[] = {parent, child, grandchild};
    ObjectRef refs[] = {parent, child, grandchild};
    Frame();
    Take();
    for (int i : c.destroyOrder) GameObject::Destroy(objects[i]);
    const bool parentGoes = std::count(c.destroyOrder.begin(), c.destroyOrder.end(), 0) > 0;
    Frame();
    Log log = Take();
    for (int i = 0; i < 3; ++i) {
      const char* name = i == 0 ? "Parent" : i == 1 ? "Child" : "Grandchild";
      // Child and Grandchild go in every case of the table; Parent survives only {1, 2}. A new
      // case that spares the child or grandchild needs this rule changed.
      const int times = (i == 0 && !parentGoes) ? 0 : 1;
      EXPECT_EQ(refs[i].get() == nullptr, times == 1) << name;
      EXPECT_EQ(std::count(log.begin(), log.end(), std::string("OnDestroy ") + name), times) << name;
      EXPECT_EQ(std::count(log.begin(), log.end(), std::string("OnDisable ") + name), times) << name;
    }
    // The reference is null when the parent has already gone, so Destroy is called with null
    // there. For {1, 2} this removes the surviving parent before the root is checked to be empty.
    GameObject::Destroy(refs[0].get());
    Frame();
    EXPECT_EQ(root().childCount(), 0u);
  }
}

// EndOfFrame takes the pending list batch by batch until none is left, so something queued by an
// OnDestroy goes in the next batch of the same frame. With "B/C" first and "B" second, C is
// destroyed alone, its hook queues B, and B follows. With "B" first, C has already had its
// OnDestroy when B's hook names it, and it must not get another.
TEST_F(SceneTest, DestroyCalledFromOnDestroyIsHandledInTheSamePass) {
  struct Case {
    const char* name;
    const char* first;   // destroyed by the test
    const char* second;  // destroyed by the first one's OnDestroy
  };
  const Case cases[] = {
      {"an unrelated object", "A", "B"},
      {"its own parent", "B/C", "B"},
      {"a child already going", "B", "B/C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeUnder(&root(), "A");
    GameObject* b = MakeUnder(&root(), "B");
    MakeUnder(b, "C");
    Frame();
    Take();
    GameObject* first = root().Find(c.first);
    GameObject* second = root().Find(c.second);
    first->GetComponent<Probe>()->onDestroy = [second] { GameObject::Destroy(second); };
    // The names are copied because both objects are gone by the time the log is searched.
    const std::string firstName = first->name(), secondName = second->name();
    ObjectRef firstRef(first), secondRef(second);
    GameObject::Destroy(first);
    Frame();
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef) << "the object destroyed from OnDestroy outlived the frame";
    Log log = Take();
    for (const std::string& name : {firstName, secondName})
      EXPECT_EQ(std::count(log.begin(), log.end(), "OnDestroy " + name), 1) << name;
    // Whichever of the two has already gone is looked up as null, which Destroy accepts.
    for (GameObject* g : {root().Find("A"), root().Find("B")}) GameObject::Destroy(g);
    Frame();
    Take();
  }
}

// The walk over the components is under way when Self asks to be destroyed, so nothing may be
// taken out of the tree yet: Self stays readable for the rest of its Update, and After still gets
// its turn. Self also has an endless routine, which must be stopped with it; the extra frames
// would otherwise resume it on a destroyed component.
TEST_F(SceneTest, ObjectDestroyingItselfInUpdateFinishesTheFrame) {
  Probe* self = nullptr;
  GameObject* go = MakeUnder(&root(), "Self", &self);
  MakeUnder(go, "Kid");
  Probe* after = nullptr;
  MakeUnder(&root(), "After", &after);
  self->StartRoutine(self->Count());
  std::string nameAfterDestroy;
  self->onUpdate = [&] {
    GameObject::Destroy(&self->gameObject());
    GameObject::Destroy(&self->gameObject());  // twice is harmless
    nameAfterDestroy = self->gameObject().name();
  };
  ObjectRef ref(go);
  Frame();
  EXPECT_EQ(nameAfterDestroy, "Self");
  EXPECT_FALSE(ref);
  Log log = Take();
  EXPECT_NE(std::find(log.begin(), log.end(), "Update After"), log.end())
      << "objects after the destroyed one lost their update";
  EXPECT_NE(std::find(log.begin(), log.end(), "OnDestroy Kid"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "OnDestroy Self"), log.end());
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(Take(), (Log{"Update After", "Update After", "Update After"}));
}

// CallDestroyHooks walks the components by index, as adding sixteen more can reallocate the list
// and break an iterator. The Marker added beforehand leaves something to visit after the list has
// grown. LateChild comes after the children were walked, yet the object owns it, so it goes too
// and nothing is left under the root.
TEST_F(SceneTest, OnDestroyThatBuildsOnItsGoingObjectIsSafe) {
  Probe* probe = nullptr;
  GameObject* go = MakeUnder(&root(), "Going", &probe);
  go->AddComponent<Marker>();
  probe->onDestroy = [&] {
    // Enough components to move the object's component list while its hooks are walked.
    for (int i = 0; i < 16; ++i) go->AddComponent<Marker>();
    GameObject::Create("LateChild", go);
  };
  ObjectRef ref(go);
  GameObject::Destroy(go);
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(root().childCount(), 0u);
}

// Clear destroys what is under the root but not the root itself, so its components keep their
// places in the update lists. The Update checks that the walk still reaches the probe, and the
// later SetEnabled(false) that its stored slot still leads to its own entry.
TEST_F(SceneTest, ClearKeepsComponentsOfTheRootInPlay) {
  Probe* onRoot = root().AddComponent<Probe>(&log_);
  MakeUnder(&root(), "Child");
  Frame();
  Take();
  scene().Clear();
  EXPECT_EQ(Take(), (Log{"OnDisable Child", "OnDestroy Child"}));
  Frame();
  EXPECT_EQ(Take(), (Log{"Update SceneRoot"}));
  onRoot->SetEnabled(false);
  Frame();
  EXPECT_EQ(Take(), (Log{"OnDisable SceneRoot"}));
}

// Each call would make a cycle or lose the root. A refusal has to leave no trace: the frame after
// it would carry out a destruction queued by mistake, and the exact log of three updates shows
// that nothing was disabled or enabled again on the way.
TEST_F(SceneTest, MovesAndDestroysThatWouldBreakTheTreeAreRefused) {
  const struct {
    const char* name;
    std::function<void(GameObject& root, GameObject& a, GameObject& c)> act;
  } cases[] = {
      {"object under its own grandchild", [](GameObject&, GameObject& a, GameObject& c) { a.SetParent(&c); }},
      {"object under itself", [](GameObject&, GameObject& a, GameObject&) { a.SetParent(&a); }},
      {"scene root under an object", [](GameObject& r, GameObject&, GameObject& c) { r.SetParent(&c); }},
      {"scene root destroyed", [](GameObject& r, GameObject&, GameObject&) { GameObject::Destroy(&r); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* a = MakeUnder(&root(), "A");
    GameObject* leaf = MakeUnder(MakeUnder(a, "B"), "C");
    Frame();
    Take();
    c.act(root(), *a, *leaf);
    Frame();
    EXPECT_EQ(root().parent(), nullptr);
    EXPECT_FALSE(root().destroyPending());
    EXPECT_EQ(a->parent(), &root());
    EXPECT_EQ(root().Find("A/B/C"), leaf);
    EXPECT_TRUE(leaf->activeInHierarchy());
    EXPECT_EQ(Take(), (Log{"Update A", "Update B", "Update C"}));
    GameObject::Destroy(a);
    Frame();
    Take();
  }
}

// --- taps --------------------------------------------------------------------------------------

// A view that listens to its button, the way screens do.
class ButtonView : public Component {
 public:
  int clicks = 0;
  Owner* ambientAtClick = nullptr;
  // The subscription lasts as long as the view's lifetime(), not the button's. The callback notes
  // which owner is ambient while it runs.
  void Listen(Button& b) {
    b.onClick().Subscribe(lifetime(), [this] {
      ++clicks;
      ambientAtClick = AmbientOwner::Current().Get();
    });
  }
};

// Turns results into words so that a failed comparison prints "Blocked" and not a bare number.
const char* Name(TapResult r) {
  switch (r) {
    case TapResult::Clicked:
      return "Clicked";
    case TapResult::Inactive:
      return "Inactive";
    case TapResult::Blocked:
      return "Blocked";
    case TapResult::NoHandler:
      return "NoHandler";
  }
  return "?";
}

struct TapCase {
  const char* name;
  // Changes the standard screen (a full-size canvas with "Screen/Button" in the middle).
  std::function<void(GameObject& canvas, GameObject& button)> arrange;
  TapResult expected;
};

// A new child comes last among its siblings and is therefore drawn over the screen made earlier. A
// case that wants the image underneath has to move it to the front of the list itself.
GameObject* FullScreenImage(GameObject& canvas, const char* name, bool raycastTarget) {
  GameObject* go = GameObject::Create(name, &canvas);
  go->transform().Stretch();
  go->AddComponent<Image>()->raycastTarget = raycastTarget;
  return go;
}

// A label over the whole screen; catches: its style's choice, none without a style.
GameObject* FullScreenLabel(GameObject& canvas, std::optional<bool> catches, float alpha) {
  GameObject* go = GameObject::Create("Label", &canvas);
  go->transform().Stretch();
  auto* label = go->AddComponent<Text>();
  label->text = "가려진 버튼";
  label->color.a = alpha;
  // The style is touched only when a choice is given, so nullopt tests a label that has no style
  // at all rather than one styled with false.
  if (catches) TextStyle::Of(*label).raycastTarget = *catches;
  return go;
}

// Clicked needs the touch to land on the button or inside it. If it lands on something outside the
// button, such as "Blocker", no click handler is found on the way up to the root and the result is
// Blocked. NoHandler here means that the touch reached the button, but the button or a group above
// it has interaction turned off.
const TapCase kTapCases[] = {
    {"plain button", [](GameObject&, GameObject&) {}, TapResult::Clicked},
    {"inactive button", [](GameObject&, GameObject& b) { b.SetActive(false); }, TapResult::Inactive},
    {"button under an inactive parent", [](GameObject&, GameObject& b) { b.parent()->SetActive(false); },
     TapResult::Inactive},
    {"image drawn above catches the touch",
     [](GameObject& canvas, GameObject&) { FullScreenImage(canvas, "Blocker", true); }, TapResult::Blocked},
    {"image drawn above lets touches through",
     [](GameObject& canvas, GameObject&) { FullScreenImage(canvas, "Overlay", false); }, TapResult::Clicked},
    {"image drawn below",
     [](GameObject& canvas, GameObject&) { FullScreenImage(canvas, "Backdrop", true)->SetAsFirstSibling(); },
     TapResult::Clicked},
    {"inactive image above",
     [](GameObject& canvas, GameObject&) { FullScreenImage(canvas, "Blocker", true)->SetActive(false); },
     TapResult::Clicked},
    {"child image inside the button",
     [](GameObject&, GameObject& b) {
       // If the icon takes the touch, ClickAt climbs from it to its parent, finds the button's
       // handler there and still counts a click on the target.
       GameObject* icon = GameObject::Create("Icon", &b);
       icon->AddComponent<Image>();
     },
     TapResult::Clicked},
    {"button not interactable", [](GameObject&, GameObject& b) { b.GetComponent<Button>()->interactable = false; },
     TapResult::NoHandler},
    {"image above in a group that lets touches through",
     [](GameObject& canvas, GameObject&) {
       FullScreenImage(canvas, "Fading", true)->AddComponent<CanvasGroup>()->blocksRaycasts = false;
     },
     TapResult::Clicked},
    {"image above under a group that lets touches through",
     [](GameObject& canvas, GameObject&) {
       GameObject* group = GameObject::Create("Group", &canvas);
       group->transform().Stretch();
       // Unlike the case before, the setting is on an ancestor of the image. HitTest turns back at
       // the group, so the image below it is not even looked at.
       group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
       FullScreenImage(*group, "Blocker", true);
     },
     TapResult::Clicked},
    {"button in a group that is not interactable",
     [](GameObject&, GameObject& b) { b.parent()->AddComponent<CanvasGroup>()->interactable = false; },
     TapResult::NoHandler},
    {"label drawn above", [](GameObject& canvas, GameObject&) { FullScreenLabel(canvas, std::nullopt, 1); },
     TapResult::Clicked},
    {"label drawn above styled to let touches through",
     [](GameObject& canvas, GameObject&) { FullScreenLabel(canvas, false, 1); }, TapResult::Clicked},
    {"label drawn above styled to catch touches",
     [](GameObject& canvas, GameObject&) { FullScreenLabel(canvas, true, 1); }, TapResult::Blocked},
    {"clear label styled to catch touches", [](GameObject& canvas, GameObject&) { FullScreenLabel(canvas, true, 0); },
     TapResult::Clicked},
};

// Tap goes through the centre of the button's rectangle and needs no frame first, since
// hit-testing reads the tree as it stands. arrange runs last, so that what it adds to the canvas
// is drawn over the finished screen.
TEST_F(SceneTest, TapReachesOnlyAnUncoveredActiveButton) {
  for (const auto& c : kTapCases) {
    SCOPED_TRACE(c.name);
    GameObject* canvas = GameObject::Create("Canvas", &root());
    canvas->AddComponent<CanvasScaler>()->Apply(1080, 1920);
    GameObject* screen = GameObject::Create("Screen", canvas);
    screen->transform().Stretch();
    auto* view = screen->AddComponent<ButtonView>();
    GameObject* buttonObject = GameObject::Create("Button", screen);
    buttonObject->transform().sizeDelta = {300, 120};
    auto* button = buttonObject->AddComponent<Button>();
    view->Listen(*button);
    c.arrange(*canvas, *buttonObject);

    EXPECT_STREQ(Name(scene().Tap(buttonObject)), Name(c.expected));
    const bool clicked = c.expected == TapResult::Clicked;
    EXPECT_EQ(view->clicks, clicked ? 1 : 0);
    // ClickAt makes the button's component ambient for the click, so finding the view here shows
    // that the listener runs under its own owner. The check after it shows that the ambient owner
    // is put back once Tap returns.
    EXPECT_EQ(view->ambientAtClick, clicked ? view : nullptr);
    EXPECT_EQ(AmbientOwner::Current().Get(), nullptr);

    GameObject::Destroy(canvas);
    Frame();
  }
}

TEST_F(SceneTest, TapOnNothingAndOnADestroyedButton) {
  EXPECT_STREQ(Name(scene().Tap(nullptr)), "Inactive");
  GameObject* canvas = GameObject::Create("Canvas", &root());
  canvas->AddComponent<CanvasScaler>()->Apply(1080, 1920);
  GameObject* plain = GameObject::Create("Plain", canvas);
  // An object without components catches no touch, so HitTest finds nothing at its centre; the
  // result is NoHandler and not Blocked, as nothing is in the way.
  EXPECT_STREQ(Name(scene().Tap(plain)), "NoHandler");
  GameObject* button = GameObject::Create("Button", canvas);
  int clicks = 0;
  Lifetime lifetime;
  button->AddComponent<Button>()->onClick().Subscribe(lifetime, [&] { ++clicks; });
  GameObject::Destroy(button);
  // No frame has run since Destroy, so the pointer is still valid; the pending mark alone makes
  // the tap Inactive.
  EXPECT_STREQ(Name(scene().Tap(button)), "Inactive");
  EXPECT_EQ(clicks, 0);
}

// The result says that the button's handler ran, not that somebody listened: ending the view's
// lifetime drops its subscription, while the button still takes the tap and reports Clicked.
TEST_F(SceneTest, ClickAfterTheListenersLifetimeEndedReachesNobody) {
  GameObject* canvas = GameObject::Create("Canvas", &root());
  canvas->AddComponent<CanvasScaler>()->Apply(1080, 1920);
  auto* view = canvas->AddComponent<ButtonView>();
  GameObject* button = GameObject::Create("Button", canvas);
  view->Listen(*button->AddComponent<Button>());
  view->lifetime().End();
  EXPECT_STREQ(Name(scene().Tap(button)), "Clicked");
  EXPECT_EQ(view->clicks, 0);
}

// --- the late step ---------------------------------------------------------------------------

// Writes its update, its late step and each resumption of its routine into a shared log.
class LateProbe : public Component {
 public:
  explicit LateProbe(Log* log) : log_(log) {}
  Routine Resumes() {
    for (;;) {
      NextFrame next;
      co_await next;
      log_->push_back("Routine " + gameObject().name());
    }
  }

 protected:
  void Update() override { log_->push_back("Update " + gameObject().name()); }
  void LateUpdate() override { log_->push_back("LateUpdate " + gameObject().name()); }

 private:
  Log* log_;
};

// The first frame is run and its log dropped, so the comparison is with a settled frame: both
// updates, then the routine, then both late steps. Deactivating B removes both of its steps, and
// disabling A also stops its routine, which leaves the log empty.
TEST_F(SceneTest, TheLateStepRunsAfterEveryUpdateAndRoutineOfTheFrameWhileLive) {
  auto* a = GameObject::Create("A", &root())->AddComponent<LateProbe>(&log_);
  GameObject* b = GameObject::Create("B", &root());
  b->AddComponent<LateProbe>(&log_);
  a->StartRoutine(a->Resumes());
  Frame();
  Take();
  Frame();
  EXPECT_EQ(Take(), (Log{"Update A", "Update B", "Routine A", "LateUpdate A", "LateUpdate B"}));
  b->SetActive(false);
  Frame();
  EXPECT_EQ(Take(), (Log{"Update A", "Routine A", "LateUpdate A"}));
  a->SetEnabled(false);
  Frame();
  EXPECT_TRUE(Take().empty());
}

// Counts the steps of each kind it is given.
class StepCounter : public Component {
 public:
  int starts = 0;
};
// Overrides one of the two per-frame hooks, which is enough to stay in the walks; LateCounter does
// the same with the other hook.
class UpdateCounter : public StepCounter {
 public:
  int updates = 0;

 protected:
  void Start() override { ++starts; }
  void Update() override { ++updates; }
};
class LateCounter : public StepCounter {
 public:
  int lates = 0;

 protected:
  void LateUpdate() override { ++lates; }
};
// Has a Start but nothing to do per frame, so it must be visited once and then leave the walks.
class StartOnly : public StepCounter {
 protected:
  void Start() override { ++starts; }
};

// Compares the two counts of the scene: updateCount() for the live components and steppingCount()
// for those the walks visit. The 3 counters and 100 markers add 103 to both; after the first frame
// the stepping count keeps only UpdateCounter and LateCounter, while the live count stays at 103
// more.
TEST_F(SceneTest, ComponentsThatStepNothingLeaveTheFrameWalksAfterTheirFirstFrame) {
  GameObject* go = GameObject::Create("Many", &root());
  const size_t before = scene().steppingCount();
  const size_t liveBefore = scene().updateCount();
  auto* update = go->AddComponent<UpdateCounter>();
  auto* late = go->AddComponent<LateCounter>();
  auto* startOnly = go->AddComponent<StartOnly>();
  for (int i = 0; i < 100; ++i) go->AddComponent<Marker>();
  EXPECT_EQ(scene().steppingCount(), before + 103) << "walked once at least, for their Start";

  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(scene().steppingCount(), before + 2) << "only the two that step something stay";
  EXPECT_EQ(scene().updateCount(), liveBefore + 103) << "all of them are still live";
  EXPECT_EQ(startOnly->starts, 1);
  EXPECT_EQ(update->starts, 1);
  EXPECT_EQ(update->updates, 3);
  EXPECT_EQ(late->lates, 3);

  // Switched off and on again: the still ones stay out of the walks, the stepping ones come back without a
  // second Start.
  go->SetActive(false);
  // A component that leaves has its slot set to null, and steppingCount() includes such slots
  // until the lists are compacted, so the count is read after a frame.
  Frame();
  EXPECT_EQ(scene().steppingCount(), before);
  go->SetActive(true);
  Frame();
  EXPECT_EQ(scene().steppingCount(), before + 2);
  EXPECT_EQ(update->updates, 4);
  EXPECT_EQ(update->starts, 1);
  EXPECT_EQ(late->lates, 4);
  EXPECT_EQ(startOnly->starts, 1);

  // A still one disabled before its first frame still gets its Start once it comes back.
  auto* latecomer = go->AddComponent<StartOnly>();
  // Disabled before any walk has visited it, so it isn't yet known to step nothing. Enabling it
  // puts it back into the walks, where it gets its one Start and leaves again in the same frame,
  // which brings the count back to two above the start.
  latecomer->SetEnabled(false);
  Frame();
  EXPECT_EQ(latecomer->starts, 0);
  latecomer->SetEnabled(true);
  Frame();
  EXPECT_EQ(latecomer->starts, 1);
  EXPECT_EQ(scene().steppingCount(), before + 2);
}

}  // namespace
}  // namespace platform

/*
 * Exercises the string, number, texture, collection, transform and rotation helpers, mostly
 * through tables of inputs and expected results. Text, collection and rotation tests need no
 * engine and call the functions directly. The view tests share a fixture that owns a runtime with
 * a manual clock and a root of known size, so that world rectangles can be worked out by hand and
 * time moves only when a test asks. Small record types with and without a Clone() member show
 * which way a copy was made.
 */
#include "app/views/extension_methods.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"

namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Rect;
using platform::RectTransform;
using platform::Texture;
using platform::Vector2;
using platform::Vector3;

// World rectangles go through several float products, so they are compared within a thousandth of
// a unit rather than exactly.
constexpr float kTolerance = 1e-3f;

void ExpectRect(const Rect& r, Rect expected) {
  EXPECT_NEAR(r.x, expected.x, kTolerance);
  EXPECT_NEAR(r.y, expected.y, kTolerance);
  EXPECT_NEAR(r.width, expected.width, kTolerance);
  EXPECT_NEAR(r.height, expected.height, kTolerance);
}

// ---- text and numbers

TEST(ETCExtensionTest, EmptyAndBlankTexts) {
  struct Case {
    const char* text;
    bool empty, blank;
  };
  // The table separates empty from blank: a text of two spaces is not empty but is blank. Rows
  // with a letter before or after the space show that one visible character anywhere is enough to
  // make it text.
  const Case cases[] = {
      {nullptr, true, true},    {"", true, true},     {"  ", false, true},     {" a", false, false},
      {"\t\r\n", false, true},  {"a ", false, false}, {"\u3000", false, true},  // the ideographic space
      {"\u00a0 ", false, true}, {"가", false, false}, {"\xff", false, false},   // a stray byte is text, not blank
  };
  for (const auto& c : cases) {
    // Streaming a null char pointer is not allowed, so the trace needs a text of its own for that
    // row.
    SCOPED_TRACE(c.text ? c.text : "(null)");
    EXPECT_EQ(ETCExtension::IsNullOrEmpty(c.text), c.empty);
    EXPECT_EQ(ETCExtension::IsNullOrWhiteSpace(c.text), c.blank);
    EXPECT_EQ(ETCExtension::HasVaue(c.text), !c.blank);
    // The string form cannot be built from null, so that row only goes through the const char*
    // overloads.
    if (c.text) {
      EXPECT_EQ(ETCExtension::HasVaue(std::string(c.text)), !c.blank);
    }
  }
}

TEST(ETCExtensionTest, CountsAreGroupedAndCappedAboveTenThousand) {
  struct Case {
    int64_t value;
    const char* comma;
    const char* members;
  };
  // 10000 and 10001 sit on either side of the cap. The negative row shows that the cap has no
  // lower counterpart, and the largest int64_t would come out wrong if the value were narrowed on
  // its way to the formatter.
  const Case cases[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {9999, "9,999", "9,999"},
      {10000, "10,000", "10,000"},
      {10001, "10,001", "9999+"},
      {1234567, "1,234,567", "9999+"},
      {-1234, "-1,234", "-1,234"},
      {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807", "9999+"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ETCExtension::CommaString(c.value), c.comma);
    EXPECT_EQ(ETCExtension::ToOriginalMemberCount(c.value), c.members);
  }
}

TEST(ETCExtensionTest, AlphaFormatsPickPngAndTheRestJpeg) {
  using F = Texture::Format;
  const F withAlpha[] = {F::Alpha8,         F::ARGB4444,       F::RGBA32,       F::ARGB32,       F::DXT5,
                         F::DXT5Crunched,   F::RGBA4444,       F::BGRA32,       F::RGBAHalf,     F::RGBAFloat,
                         F::PVRTC_RGBA2,    F::PVRTC_RGBA4,    F::ETC2_RGBA1,   F::ETC2_RGBA8,   F::ETC2_RGBA8Crunched,
                         F::ASTC_4x4,       F::ASTC_5x5,       F::ASTC_6x6,     F::ASTC_8x8,     F::ASTC_10x10,
                         F::ASTC_12x12,     F::ASTC_HDR_4x4,   F::ASTC_HDR_5x5, F::ASTC_HDR_6x6, F::ASTC_HDR_8x8,
                         F::ASTC_HDR_10x10, F::ASTC_HDR_12x12, F::RGBA64};
  // The obsolete names at the end mention RGBA and still count as formats without alpha, so the
  // answer cannot be derived from the name.
  const F withoutAlpha[] = {F::RGB24,
                            F::RGB565,
                            F::DXT1,
                            F::DXT1Crunched,
                            F::ETC_RGB4,
                            F::ETC2_RGB,
                            F::PVRTC_RGB2,
                            F::PVRTC_RGB4,
                            F::R8,
                            F::R16,
                            F::RG16,
                            F::RHalf,
                            F::RGHalf,
                            F::RFloat,
                            F::RGFloat,
                            F::BC4,
                            F::BC5,
                            F::EAC_R,
                            F::EAC_RG,
                            F::ASTC_RGBA_4x4_Obsolete,
                            F::ASTC_RGBA_5x5_Obsolete,
                            F::ASTC_RGBA_6x6_Obsolete,
                            F::ASTC_RGBA_8x8_Obsolete,
                            F::ASTC_RGBA_10x10_Obsolete,
                            F::ASTC_RGBA_12x12_Obsolete,
                            F::ETC_RGBA8_Obsolete};
  // One texture without any pixels serves all rows; changing its format alone must change the
  // answer.
  Texture tex;
  for (F f : withAlpha) {
    tex.format = f;
    EXPECT_TRUE(ETCExtension::HasAlphaChannel(tex)) << static_cast<int>(f);
  }
  for (F f : withoutAlpha) {
    tex.format = f;
    EXPECT_FALSE(ETCExtension::HasAlphaChannel(tex)) << static_cast<int>(f);
  }
}

// ---- collections

// A record that copies itself; copies remember how many clones deep they are.
struct Record {
  std::string name;
  int generation = 0;
  // The copy is a separate object one generation deeper, so a test can tell a clone from a shared
  // pointer and one clone from two.
  std::shared_ptr<Record> Clone() const { return std::make_shared<Record>(Record{name, generation + 1}); }
};

// A value type that clones by value.
struct Stamp {
  int id = 0;
  bool cloned = false;
  // Returns by value, which takes the other branch of the element cloning; the flag is set only on
  // this path.
  Stamp Clone() const { return {id, true}; }
};

// Shares its object on copy: nothing marks it as cloneable.
struct Plain {
  int value = 0;
};

// Checked while compiling, because the concept decides which branch of the cloning code exists for
// a type. A shared pointer to Plain does not qualify, and its pointer is then copied as it is.
static_assert(Cloneable<std::shared_ptr<Record>>);
static_assert(Cloneable<Stamp>);
static_assert(!Cloneable<std::shared_ptr<Plain>>);
static_assert(!Cloneable<int>);

TEST(ArrayExtensionsTest, RemoveKeepsEveryOtherElementInOrder) {
  using V = std::vector<std::string>;
  struct Case {
    V source;
    std::string value;
    V expected;
  };
  const Case cases[] = {
      {{"a", "b", "a"}, "a", {"b"}},
      {{"a", "b"}, "c", {"a", "b"}},
      {{}, "a", {}},
      {{"a", "a"}, "a", {}},
      {{"b", "a", "c", "a", "d"}, "a", {"b", "c", "d"}},
  };
  for (const auto& c : cases) {
    // Kept to prove that Remove builds a new vector and leaves its source untouched.
    const V before = c.source;
    EXPECT_EQ(ArrayExtensions::Remove(c.source, c.value), c.expected) << c.value;
    EXPECT_EQ(c.source, before);
  }
}

TEST(ArrayExtensionsTest, AddContainAndFind) {
  const std::vector<int> empty;
  EXPECT_EQ(ArrayExtensions::Add(empty, 7), std::vector<int>{7});
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(ArrayExtensions::Add(std::vector<int>{1, 2}, 3), (std::vector<int>{1, 2, 3}));

  const std::vector<int> values{4, 8, 15, 16};
  EXPECT_TRUE(ArrayExtensions::Contain(values, 15));
  EXPECT_FALSE(ArrayExtensions::Contain(values, 5));
  // 15 and 16 both pass the predicate, so the result also fixes that the first match wins.
  EXPECT_EQ(ArrayExtensions::Find(values, [](const int& v) { return v > 10; }), 15);
  // No match gives int's default, 0, which a caller cannot tell from a stored 0.
  EXPECT_EQ(ArrayExtensions::Find(values, [](const int& v) { return v > 100; }), 0);
  // A null function is accepted and finds nothing; it is tested before the loop, since calling an
  // empty std::function throws.
  EXPECT_EQ(ArrayExtensions::Find(values, nullptr), 0);

  // References compare by the object they point to.
  auto a = std::make_shared<Plain>(Plain{1});
  // Two objects of equal content at different addresses: only pointer identity can tell them
  // apart, which the three checks below rely on.
  const std::vector<std::shared_ptr<Plain>> refs{a, std::make_shared<Plain>(Plain{1})};
  EXPECT_TRUE(ArrayExtensions::Contain(refs, a));
  EXPECT_FALSE(ArrayExtensions::Contain(refs, std::make_shared<Plain>(Plain{1})));
  EXPECT_EQ(ArrayExtensions::Remove(refs, a).size(), 1u);
  // The default of a shared pointer is null, so here a miss can be recognised.
  EXPECT_EQ(ArrayExtensions::Find(refs, [](const std::shared_ptr<Plain>& p) { return p->value == 2; }), nullptr);
}

TEST(ArrayExtensionsTest, CloneListClonesWhatCanCloneAndSharesTheRest) {
  // The null in the middle must stay in its place as null; calling Clone() through it would be
  // undefined.
  const std::vector<std::shared_ptr<Record>> records{std::make_shared<Record>(Record{"a"}), nullptr,
                                                     std::make_shared<Record>(Record{"b"})};
  const auto clones = ArrayExtensions::CloneList(records);
  ASSERT_EQ(clones.size(), 3u);
  EXPECT_NE(clones[0], records[0]);
  EXPECT_EQ(clones[0]->name, "a");
  // Exactly 1 shows that the element was cloned once and not copied from a clone.
  EXPECT_EQ(clones[0]->generation, 1);
  EXPECT_EQ(clones[1], nullptr);
  EXPECT_EQ(clones[2]->name, "b");

  const auto stamps = ArrayExtensions::CloneList(std::vector<Stamp>{{1}, {2}});
  ASSERT_EQ(stamps.size(), 2u);
  EXPECT_TRUE(stamps[0].cloned && stamps[1].cloned);
  EXPECT_EQ(stamps[1].id, 2);

  const std::vector<std::shared_ptr<Plain>> plain{std::make_shared<Plain>()};
  // Plain has no Clone(), so both vectors end up pointing at the same object.
  EXPECT_EQ(ArrayExtensions::CloneList(plain)[0], plain[0]);
}

TEST(ListExtensionsTest, CloneListTakesTheFirstElementsAsNewObjects) {
  EXPECT_TRUE(ListExtensions::CloneList(std::vector<std::shared_ptr<Record>>{}, -1).empty());

  std::vector<std::shared_ptr<Record>> five;
  for (const char* n : {"a", "b", "c", "d", "e"}) five.push_back(std::make_shared<Record>(Record{n}));
  // The count limits how many elements are cloned, and the source keeps all five.
  const auto two = ListExtensions::CloneList(five, 2);
  ASSERT_EQ(two.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NE(two[i], five[i]);
    EXPECT_EQ(two[i]->name, five[i]->name);
  }
  EXPECT_EQ(ListExtensions::CloneList(five, -1).size(), 5u);
  // Counts the list cannot give are held to what it has.
  EXPECT_EQ(ListExtensions::CloneList(five, 9).size(), 5u);
  // Only -1 means the whole list. -2 is raised to 0 and so takes nothing.
  EXPECT_TRUE(ListExtensions::CloneList(five, -2).empty());
}

TEST(ListExtensionsTest, RemoveTakesTheFirstOccurrenceOfEach) {
  std::vector<std::string> list{"a", "b", "a", "c"};
  // Step by step: "a" removes the first element and leaves b, a, c; "c" leaves b, a; "x" is not
  // found and changes nothing.
  ListExtensions::Remove(list, {"a", "c", "x"});
  EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));
  // The first "a" removes the last one held, and the second finds none, which is not an error.
  ListExtensions::Remove(list, {"a", "a"});
  EXPECT_EQ(list, std::vector<std::string>{"b"});
}

TEST(ListExtensionsTest, SwapRefusesIndexesOutsideTheList) {
  std::vector<int> list{1, 2, 3};
  EXPECT_TRUE(ListExtensions::Swap(list, 0, 2));
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
  // The pairs cover a negative index, an index equal to the size on one side, and the same outside
  // index on both. The list is compared after each to show that a refusal moves nothing.
  for (auto [src, dest] : {std::pair{-1, 0}, std::pair{0, 3}, std::pair{3, 3}}) {
    EXPECT_FALSE(ListExtensions::Swap(list, src, dest)) << src << ", " << dest;
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
  }
}

TEST(IListExtensionsTest, CopiesInIndexOrder) {
  // An array and a deque are not vectors, but both offer random access, which is all the copy
  // functions ask of their source.
  const std::array<int, 3> fixed{3, 1, 2};
  const std::deque<std::string> queue{"x", "y"};
  EXPECT_EQ(IListExtensions::ToArray(fixed), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(IListExtensions::ToList(queue), (std::vector<std::string>{"x", "y"}));
}

// ---- views and transforms

class ViewExtensionsTest : public ::testing::Test {
 protected:
  // The runtime takes ownership of the clock, and clock_ stays as a plain pointer for advancing
  // it. It must not be deleted here or used after the runtime is gone.
  ViewExtensionsTest() : clock_(new platform::ManualClock), runtime_(std::unique_ptr<platform::Clock>(clock_)) {
    root_ = GameObject::Create("Root", &runtime_.scene().root());
    // With its pivot at the lower left, the root covers 0 to 1000 on both axes, so its centre is
    // (500, 500).
    root_->transform().pivot = {0, 0};
    root_->transform().sizeDelta = {1000, 1000};
  }
  // The clock moves before the tick, so that the tick sees a sixtieth of a second gone by.
  void Frame() {
    clock_->Advance(1.0 / 60);
    runtime_.Tick();
  }
  GameObject* Child(GameObject* parent, const char* name = "Child") { return GameObject::Create(name, parent); }
  // A box of the root, placed by its lower-left corner.
  RectTransform& Box(Rect r) {
    // With anchors and pivot at the lower left, anchoredPosition is the corner itself and the size
    // delta is the full size. Boxes of earlier table rows stay under the root, but only the new
    // pair is compared.
    RectTransform& t = Child(root_, "Box")->transform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.anchoredPosition = {r.x, r.y};
    t.sizeDelta = {r.width, r.height};
    return t;
  }

  // Must stay declared above runtime_: members are initialised in declaration order, and the
  // runtime is built from this pointer.
  platform::ManualClock* clock_;
  platform::Runtime runtime_;
  GameObject* root_;
};

TEST_F(ViewExtensionsTest, TweenPositionIsMadeOnceAndComesBackStopped) {
  GameObject* view = Child(root_);
  auto* first = ViewObjectExtensions::GetOrAddTweenPosition(*view, {0, -500, 0}, {0, 0, 0}, 0.25f);
  // The tween is set running so that the second call has something to stop.
  first->PlayForward();
  Frame();
  auto* second = ViewObjectExtensions::GetOrAddTweenPosition(*view, {300, 0, 0}, {10, 20, 0}, 2.f);
  EXPECT_EQ(second, first);
  EXPECT_FALSE(second->enabled());
  EXPECT_EQ(second->from, (Vector3{300, 0, 0}));
  EXPECT_EQ(second->to, (Vector3{10, 20, 0}));
  // The second call asked for 2 seconds, but the duration belongs to the call that made the tween.
  EXPECT_EQ(second->duration, 0.25f);
  EXPECT_TRUE(second->ignoreTimeScale);
  EXPECT_EQ(second->tweenGroup, 0);

  // Taken after the second call: a tween left enabled would move the view towards its new end
  // points in the next frame.
  const Vector3 before = view->transform().localPosition();
  Frame();
  EXPECT_EQ(view->transform().localPosition(), before);
}

TEST_F(ViewExtensionsTest, LayersReachEveryDescendantAndUnknownOnesChangeNothing) {
  GameObject* top = Child(root_, "Top");
  GameObject* mid = Child(top, "Mid");
  GameObject* leaf = Child(mid, "Leaf");
  GameObject* sibling = Child(root_, "Sibling");
  EXPECT_TRUE(ViewObjectExtensions::SetLayerRecursively(top, "UI"));
  for (GameObject* g : {top, mid, leaf}) EXPECT_EQ(g->layer(), platform::kUILayer) << g->name();
  EXPECT_EQ(sibling->layer(), platform::kDefaultLayer);

  // Setting a layer from the middle reaches down to the leaf but not up to the top.
  EXPECT_TRUE(ViewObjectExtensions::SetLayerRecursively(mid, 7));
  EXPECT_EQ(top->layer(), platform::kUILayer);
  EXPECT_EQ(leaf->layer(), 7);

  // "ui" is refused although "UI" exists, so layer names are matched by case.
  for (const char* name : {"ui", "Nowhere", ""}) EXPECT_FALSE(ViewObjectExtensions::SetLayerRecursively(top, name));
  // The two numbers just outside the range, which runs from 0 to kLayerCount - 1.
  for (int layer : {-1, platform::kLayerCount}) EXPECT_FALSE(ViewObjectExtensions::SetLayerRecursively(top, layer));
  EXPECT_EQ(top->layer(), platform::kUILayer);
  EXPECT_EQ(leaf->layer(), 7);
  // No object is not a failure as long as the layer exists.
  EXPECT_TRUE(ViewObjectExtensions::SetLayerRecursively(nullptr, "UI"));
}

TEST_F(ViewExtensionsTest, AttachToKeepsOrResetsLocalValues) {
  GameObject* from = Child(root_, "From");
  GameObject* to = Child(root_, "To");
  to->transform().sizeDelta = {400, 200};
  for (bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    GameObject* own = Child(from, "Own");
    RectTransform& t = own->transform();
    t.localScale = {2, 3, 1};
    // A quarter turn about z: sine and cosine of 45 degrees are both about 0.7071. It agrees with
    // the Euler angles on the next line.
    t.localRotation = {0, 0, 0.7071f, 0.7071f};
    t.localEulerAngles = {0, 0, 90};
    t.SetLocalPosition({15, -25, 5});
    ASSERT_TRUE(TransformExtensions::AttachTo(t, to->transform(), keep));
    EXPECT_EQ(own->parent(), to);
    if (keep) {
      EXPECT_EQ(t.localScale, (Vector3{2, 3, 1}));
      EXPECT_EQ(t.localRotation, (Quaternion{0, 0, 0.7071f, 0.7071f}));
      EXPECT_EQ(t.localPosition(), (Vector3{15, -25, 5}));
    } else {
      EXPECT_EQ(t.localScale, (Vector3{1, 1, 1}));
      EXPECT_EQ(t.localRotation, Quaternion::Identity());
      EXPECT_EQ(t.localEulerAngles, (Vector3{}));
      EXPECT_EQ(t.localPosition(), (Vector3{}));
    }
  }
  // Each pass of the loop attached a new object, and both are still there.
  EXPECT_EQ(TransformExtensions::GetChildren(to->transform()).size(), 2u);

  // A move under its own child is refused and leaves the values alone.
  GameObject* inner = Child(from, "Inner");
  from->transform().localScale = {4, 4, 4};
  // The inner object lies below the one being moved, so the move would close a loop in the tree.
  // The call asks for a reset, so the scale of 4 checked below would have become 1 if the function
  // had gone on after the refusal.
  EXPECT_FALSE(TransformExtensions::AttachTo(from->transform(), inner->transform(), false));
  EXPECT_EQ(from->parent(), root_);
  EXPECT_EQ(from->transform().localScale, (Vector3{4, 4, 4}));
}

TEST_F(ViewExtensionsTest, ChildrenComeInSiblingOrder) {
  GameObject* parent = Child(root_, "Parent");
  GameObject* a = Child(parent, "A");
  GameObject* b = Child(parent, "B");
  GameObject* c = Child(parent, "C");
  // Creation order is A, B, C; moving C to the front shows that the result follows sibling order
  // instead.
  c->SetAsFirstSibling();
  const auto children = TransformExtensions::GetChildren(parent->transform());
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(&children[0]->gameObject(), c);
  EXPECT_EQ(&children[1]->gameObject(), a);
  EXPECT_EQ(&children[2]->gameObject(), b);
}

TEST_F(ViewExtensionsTest, EdgeSettersMoveOneEdgeEach) {
  RectTransform& t = Child(root_)->transform();
  // Stretching starts from zero offsets, so each setter's effect can be read off separately.
  t.Stretch();
  RectTransformExtensions::SetLeft(t, 10);
  RectTransformExtensions::SetRight(t, 20);
  RectTransformExtensions::SetTop(t, 30);
  RectTransformExtensions::SetBottom(t, 40);
  EXPECT_EQ(t.offsetMin(), (Vector2{10, 40}));
  EXPECT_EQ(t.offsetMax(), (Vector2{-20, -30}));
  // From the 1000 × 1000 parent the width is 1000 - 10 - 20 = 970 and the height 1000 - 40 - 30 =
  // 930.
  ExpectRect(t.worldRect(), {10, 40, 970, 930});

  t.localScale = {3, 3, 3};
  t.localRotation = {0, 1, 0, 0};
  t.positionZ = 9;
  RectTransformExtensions::ResetTransform(t);
  EXPECT_EQ(t.anchoredPosition, (Vector2{}));
  EXPECT_EQ(t.positionZ, 0);
  EXPECT_EQ(t.sizeDelta, (Vector2{}));
  EXPECT_EQ(t.localScale, (Vector3{1, 1, 1}));
  EXPECT_EQ(t.localRotation, Quaternion::Identity());
}

TEST_F(ViewExtensionsTest, WorldRectScalesAboutThePivot) {
  RectTransform& t = Child(root_)->transform();
  t.pivot = {0.25f, 0.75f};
  t.sizeDelta = {200, 100};
  t.anchoredPosition = {10, 20};  // the pivot sits at (510, 520)
  // The lower-left corner is the pivot less its share of the size: 510 - 0.25 × 200 = 460 and 520
  // - 0.75 × 100 = 445.
  ExpectRect(RectTransformExtensions::WorldRect(t), {460, 445, 200, 100});

  t.localScale = {2, 3, 1};
  ExpectRect(RectTransformExtensions::WorldRect(t), {410, 295, 400, 300});

  // The parent's scale counts too.
  root_->transform().localScale = {0.5f, 0.5f, 1};
  // The combined scale is (1, 1.5), so the size is 200 × 150. The pivot point is still expected at
  // (510, 520), which puts the corner at 510 - 50 = 460 and 520 - 112.5 = 407.5.
  ExpectRect(RectTransformExtensions::WorldRect(t), {460, 407.5f, 200, 150});
  // Restored because the next rectangle would otherwise be halved once more.
  root_->transform().localScale = {1, 1, 1};

  // A stretched rect has no size delta of its own: its rect's size stands in.
  RectTransform& fill = Child(root_, "Fill")->transform();
  fill.Stretch();
  fill.localScale = {0.5f, 0.5f, 1};
  // The rect's own size is 1000 × 1000, halved to 500 × 500 about the centre at (500, 500), which
  // starts it at 250.
  ExpectRect(RectTransformExtensions::WorldRect(fill), {250, 250, 500, 500});
}

TEST_F(ViewExtensionsTest, OverlapsNeedsSharedArea) {
  struct Case {
    const char* name;
    Rect a, b;
    bool overlap;
  };
  // The touching rows have equal edges, such as 100 against 100, and fix the comparison as strict.
  // The sliver shares half a unit of width and must still count.
  const Case cases[] = {
      {"crossing", {0, 0, 100, 100}, {50, 50, 100, 100}, true},
      {"inside", {0, 0, 100, 100}, {10, 10, 10, 10}, true},
      {"touching on the right", {0, 0, 100, 100}, {100, 0, 100, 100}, false},
      {"touching on the top", {0, 0, 100, 100}, {0, 100, 100, 100}, false},
      {"touching at a corner", {0, 0, 100, 100}, {100, 100, 50, 50}, false},
      {"apart", {0, 0, 100, 100}, {300, 300, 10, 10}, false},
      {"a sliver", {0, 0, 100, 100}, {99.5f, 0, 100, 100}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& a = Box(c.a);
    RectTransform& b = Box(c.b);
    EXPECT_EQ(RectTransformExtensions::Overlaps(a, b), c.overlap);
    // Both orders are tried because the answer must not depend on which rectangle comes first.
    EXPECT_EQ(RectTransformExtensions::Overlaps(b, a), c.overlap);
  }
}

TEST_F(ViewExtensionsTest, AnchorTexts) {
  struct Case {
    const char* text;
    Vector2 min, max, pivot;
  };
  const Vector2 topCentre{0.5f, 1};
  // The rows cover both delimiters, also mixed in one text, and "scale" on one axis or both: the
  // anchors then span 0 to 1 with the pivot in the middle.
  const Case cases[] = {
      {"top_left", topCentre, topCentre, topCentre},  // two words only
      {"", topCentre, topCentre, topCentre},
      {"a_scale_scale", {0, 0}, {1, 1}, {0.5f, 0.5f}},
      {"anchor_bottom_right", {1, 0}, {1, 0}, {1, 0}},
      {"x-y-bottom-right", {1, 0}, {1, 0}, {1, 0}},
      {"anchor_top_left", {0, 1}, {0, 1}, {0, 1}},
      {"anchor_center_center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {"anchor-scale_left", {0, 0}, {0, 1}, {0, 0.5f}},
      {"anchor_bottom_scale", {0, 0}, {1, 0}, {0.5f, 0}},
      {"anchor_Bottom_RIGHT", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},  // words are case-sensitive
      {"anchor__left", {0, 1}, {0, 1}, {0, 1}},                  // an empty vertical word
      {"anchor_bottom_", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
  };
  RectTransform& t = Child(root_)->transform();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // No row expects 0.3, so a field that SetAnchor left unwritten would show up, and nothing
    // carries over from the row before.
    t.anchorMin = t.anchorMax = t.pivot = {0.3f, 0.3f};
    RectTransformExtensions::SetAnchor(t, c.text);
    EXPECT_EQ(t.anchorMin, c.min);
    EXPECT_EQ(t.anchorMax, c.max);
    EXPECT_EQ(t.pivot, c.pivot);
  }
}

// ---- rotations

Quaternion AboutZ(double degrees) {
  // Dividing by 360 instead of 180 gives half the angle in radians, which is what a rotation
  // quaternion stores as sine and cosine.
  const double half = degrees * M_PI / 360.0;
  return {0, 0, static_cast<float>(std::sin(half)), static_cast<float>(std::cos(half))};
}

TEST(QuaternionExtensionsTest, NearlyEqualRotationsAreEqualButNegationIsNot) {
  const Quaternion id = Quaternion::Identity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    Quaternion a, b;
    bool equal;
  };
  // For 0.05 degrees the dot product is the cosine of 0.025 degrees, about 0.9999999, and passes
  // the limit. For 1 degree it is the cosine of 0.5 degrees, about 0.99996, and fails. A NaN on
  // one side only makes the dot product NaN, and no comparison with that is true.
  const Case cases[] = {
      {"identity", id, id, true},
      {"0.05 degrees", id, AboutZ(0.05), true},
      {"1 degree", id, AboutZ(1), false},
      {"negation", id, {0, 0, 0, -1}, false},
      {"negated rotation", AboutZ(30), {-AboutZ(30).x, -AboutZ(30).y, -AboutZ(30).z, -AboutZ(30).w}, false},
      {"NaN equals itself", {nan, 0, 0, 1}, {nan, 0, 0, 1}, true},
      {"NaN against a number", {nan, 0, 0, 1}, id, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuaternionExtensions::QuaternionsEqual(c.a, c.b), c.equal);
    // Equality has to be symmetric, so each pair is also tried the other way round.
    EXPECT_EQ(QuaternionExtensions::QuaternionsEqual(c.b, c.a), c.equal);
  }
}

}  // namespace

/*
 * Runs the manager inside a test host whose frames are stepped by hand. Templates load on a later
 * frame, so a test typically asks for a pool or a unit, runs a frame and then looks at the answers
 * and the scene. Once a pool stands, its rentals are answered within the call.
 */
#include "app/pools/object_pool_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/scene/scene.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace {

using platform::GameObject;
using testhost::TestHost;
using ZRPool::ObjectPoolMgr;
using ZRPool::PoolViewObjectUnit;
using ViewUnit = std::shared_ptr<PoolViewObjectUnit>;

class PoolRow : public UI::Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_PoolRow";
  void ScrollToTop() override {}
};

// Same text as PoolRow::kTypeName; it serves as template name, pool key and name of the holder
// node.
constexpr const char* kRow = "UI_ContentsUnit_PoolRow";
constexpr const char* kPlaced = "UI_ContentsUnit_Placed";
// Left out of RegisterViews, so that loading it fails.
constexpr const char* kMissing = "UI_ContentsUnit_Missing";

void RegisterViews(platform::TemplateRegistry& t) {
  testhost::RegisterTestPage<PoolRow>(t);
  // A template saved away from the origin, turned and scaled.
  t.Register(kPlaced, [] {
    auto root = std::make_unique<GameObject>(kPlaced);
    root->transform().anchoredPosition = {40, -70};
    root->transform().positionZ = 5;
    root->transform().localEulerAngles = {0, 0, 30};
    root->transform().localScale = {2, 2, 1};
    return root;
  });
}

TestHost::Options WithViews() {
  TestHost::Options o;
  o.registerTemplates = RegisterViews;
  return o;
}

// Collects what rentals deliver. A null unit is recorded too, which tells a rental answered with
// none from one still waiting. The callback points at this object, so it has to outlive the
// rental.
struct Answers {
  std::vector<ViewUnit> got;
  std::function<void(ViewUnit)> Take() {
    return [this](ViewUnit u) { got.push_back(std::move(u)); };
  }
};

class ObjectPoolMgrTest : public ::testing::Test {
 protected:
  ObjectPoolMgrTest() : host_(WithViews()) {}
  // Asks for the instance anew on each call, so it gives a fresh manager after the old one was
  // destroyed.
  ObjectPoolMgr& pools() { return *ObjectPoolMgr::Instance(); }

  TestHost host_;
};

TEST_F(ObjectPoolMgrTest, AFirstRentalWaitsForTheTemplateThenInstancesComeAtOnce) {
  Answers first;
  // The 256 is maxSize, which the view overload ignores.
  pools().RentAsync(kRow, first.Take(), 256);
  EXPECT_TRUE(first.got.empty());  // the template loads on a later frame
  host_.RunFrames(1);
  ASSERT_EQ(first.got.size(), 1u);
  ViewUnit a = first.got[0];
  ASSERT_TRUE(a);
  GameObject* holder = pools().CachedTransform().Find(kRow);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(a->key, kRow);
  EXPECT_EQ(a->name, kRow);
  EXPECT_EQ(a->parent.get(), holder);
  // The suffix numbers the instances of a pool from 1.
  EXPECT_EQ(a->viewObject->name(), "UI_ContentsUnit_PoolRow_1");
  EXPECT_TRUE(a->viewObject->activeSelf());

  // With the pool there, a new instance is made at once while the first is out.
  Answers second;
  pools().RentAsync(kRow, second.Take(), 256);
  ASSERT_EQ(second.got.size(), 1u);
  EXPECT_EQ(second.got[0]->viewObject->name(), "UI_ContentsUnit_PoolRow_2");

  // Given back, an instance waits inactive under the holder and is the next one handed out.
  GameObject* elsewhere = GameObject::Create("Elsewhere", &host_.runtime().scene().root());
  // Moved away first, so that finding it under the holder later proves that the return put it
  // back.
  a->viewObject->SetParent(elsewhere);
  pools().Return(a);
  EXPECT_EQ(a->viewObject->parent(), holder);
  EXPECT_FALSE(a->viewObject->activeSelf());
  EXPECT_EQ(pools().FindViewPool(kRow)->Count(), 1);
  Answers third;
  pools().RentAsync(kRow, third.Take(), 256);
  ASSERT_EQ(third.got.size(), 1u);
  EXPECT_EQ(third.got[0], a);
  EXPECT_TRUE(a->viewObject->activeSelf());
  // Three rentals were served by two instances. count() still says 2 although both are out and
  // none is idle, unlike Count().
  EXPECT_EQ(pools().FindViewPool(kRow)->count(), 2);
}

TEST_F(ObjectPoolMgrTest, CreatePreloadsAndOverlappingCreationsOfOneKeyLeaveOnePool) {
  bool firstDone = false, secondDone = false;
  pools().Create<PoolViewObjectUnit>(kRow, 3).Then([&](const platform::Unit&) { firstDone = true; });
  pools().Create<PoolViewObjectUnit>(kRow, 5).Then([&](const platform::Unit&) { secondDone = true; });
  // Neither creation has registered a pool yet: both are waiting for the template.
  EXPECT_EQ(pools().FindViewPool(kRow), nullptr);
  host_.RunFrames(1);
  EXPECT_TRUE(firstDone && secondDone);
  ASSERT_EQ(pools().listViewObjectPool().size(), 1u);
  ZRPool::ViewObjectPool* pool = pools().FindViewPool(kRow);
  ASSERT_NE(pool, nullptr);
  // The first creation's 3 counts; the 5 of the second is dropped because the pool already exists
  // when its template arrives.
  EXPECT_EQ(pool->Count(), 3);
  GameObject* holder = pool->parent();
  ASSERT_EQ(holder->childCount(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(holder->child(i)->name(), "UI_ContentsUnit_PoolRow_" + std::to_string(i + 1));
    EXPECT_FALSE(holder->child(i)->activeSelf());
  }
  // An empty key makes nothing and completes at once.
  EXPECT_TRUE(pools().Create<PoolViewObjectUnit>("", 2).IsCompleted());
}

TEST_F(ObjectPoolMgrTest, InstancesStartAtTheOriginUnturnedAndAtScaleOneUnlessTheScaleIsKept) {
  for (bool skipSetScale : {false, true}) {
    SCOPED_TRACE(skipSetScale ? "scale kept" : "scale set");
    // Without this the second round would find the pool of the first, still with the old scale
    // setting, and its own creation would be ignored.
    pools().DestroyAll();
    pools().Create<PoolViewObjectUnit>(kPlaced, 1, skipSetScale);
    host_.RunFrames(1);
    ASSERT_NE(pools().FindViewPool(kPlaced), nullptr);
    Answers rented;
    pools().RentAsync(kPlaced, rented.Take(), 256);
    ASSERT_EQ(rented.got.size(), 1u);
    platform::RectTransform& rt = rented.got[0]->viewObject->transform();
    EXPECT_EQ(rt.localPosition(), (platform::Vector3{0, 0, 0}));
    EXPECT_EQ(rt.localEulerAngles, (platform::Vector3{0, 0, 0}));
    // The template's scale of (2, 2, 1) survives when kept and becomes (1, 1, 1) otherwise;
    // position and turn are reset in both rounds.
    EXPECT_EQ(rt.localScale, skipSetScale ? (platform::Vector3{2, 2, 1}) : (platform::Vector3{1, 1, 1}));
  }
}

TEST_F(ObjectPoolMgrTest, ARentalWithoutATemplateAnswersNoneAndMakesNoPool) {
  Answers rented;
  pools().RentAsync(kMissing, rented.Take(), 256);
  host_.RunFrames(2);
  // Exactly one answer, and it is null: the renter is told once and not left waiting.
  EXPECT_EQ(rented.got, std::vector<ViewUnit>{nullptr});
  EXPECT_EQ(pools().FindViewPool(kMissing), nullptr);
  EXPECT_TRUE(host_.log().ContainsError(kMissing));
}

TEST_F(ObjectPoolMgrTest, DestroyAllLeavesRentedViewsWithTheirRentersAndIgnoresLaterReturns) {
  pools().Create<PoolViewObjectUnit>(kRow, 2);
  host_.RunFrames(1);
  Answers rented;
  pools().RentAsync(kRow, rented.Take(), 256);
  ViewUnit out = rented.got.at(0);
  GameObject* renter = GameObject::Create("Renter", &host_.runtime().scene().root());
  // Takes the rented view out of the holder, so that the holder's first child below is the idle
  // one of the two preloaded.
  out->viewObject->SetParent(renter);
  // These references turn false when their object is destroyed, so they can be tested afterwards
  // where a raw pointer would dangle.
  platform::ObjectRef holder = pools().FindViewPool(kRow)->parent();
  platform::ObjectRef idle = holder->child(0);

  pools().DestroyAll();
  EXPECT_EQ(pools().FindViewPool(kRow), nullptr);
  EXPECT_TRUE(pools().listViewObjectPool().empty());
  // Destroyed nodes go with the frame, so the checks on holder and idle have to wait for it.
  host_.RunFrames(1);
  EXPECT_FALSE(holder);
  EXPECT_FALSE(idle);
  ASSERT_TRUE(out->viewObject);
  // The unit's key no longer leads to a pool, so the return leaves the view active under its
  // renter.
  pools().Return(out);
  EXPECT_EQ(out->viewObject->parent(), renter);
  EXPECT_TRUE(out->viewObject->activeSelf());
}

TEST_F(ObjectPoolMgrTest, AViewDestroyedWhileRentedIsNotHandedOutAgain) {
  Answers rented;
  pools().RentAsync(kRow, rented.Take(), 256);
  host_.RunFrames(1);
  ViewUnit gone = rented.got.at(0);
  GameObject::Destroy(gone->viewObject.get());
  // Returned before the frame runs: the object still exists but its destruction is pending, which
  // is enough for the manager to turn it down.
  pools().Return(gone);
  host_.RunFrames(1);
  EXPECT_EQ(pools().FindViewPool(kRow)->Count(), 0);
  Answers next;
  pools().RentAsync(kRow, next.Take(), 256);
  // The pool has no idle unit but does have its template, so a new instance comes without another
  // frame.
  ASSERT_EQ(next.got.size(), 1u);
  ASSERT_TRUE(next.got[0] && next.got[0]->viewObject);
  EXPECT_NE(next.got[0], gone);
}

TEST_F(ObjectPoolMgrTest, TheManagerLivesOnItsOwnNodeAndIsMadeAgainWhenThatNodeGoes) {
  ObjectPoolMgr& first = pools();
  EXPECT_EQ(&pools(), &first);
  GameObject* node = &first.CachedTransform();
  EXPECT_EQ(node->parent(), &host_.runtime().scene().root());
  first.Create<ZRPool::PoolViewObjectUnit>(kRow, 1);
  // For the image pool the count is ignored, so 0 still makes it.
  first.Create<ZRPool::PoolSpriteUnit>(ObjectPoolMgr::kSpritePoolName, 0);
  host_.RunFrames(1);
  ASSERT_NE(first.FindViewPool(kRow), nullptr);
  EXPECT_EQ(first.FindViewPool(kRow)->parent()->parent(), node);
  EXPECT_EQ(first.listSpritePool().size(), 1u);

  GameObject::Destroy(node);
  // Holds already before the frame that removes the node, so late callers do not get a manager
  // that is on its way out.
  EXPECT_EQ(ObjectPoolMgr::Existing(), nullptr);
  host_.RunFrames(1);
  // From here on first must not be used: its manager went with the node, and the new one starts
  // without pools.
  ObjectPoolMgr& second = pools();
  EXPECT_EQ(second.FindSpritePool(), nullptr);
  EXPECT_EQ(second.FindViewPool(kRow), nullptr);
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/pools/object_pool_mgr.h"
#include "app/views/ui_top_fade_in_out.h"
#include "platform/image/image_encoder.h"
#include "services/world/world.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;
using ZRPool::ObjectPoolMgr;
using ZRPool::PoolSpriteUnit;
using ZRPool::PoolViewObjectUnit;
using SpriteUnit = std::shared_ptr<PoolSpriteUnit>;
using ViewUnit = std::shared_ptr<PoolViewObjectUnit>;

constexpr const char* kPicture = "http://img.test/profile/a81f.png";
constexpr const char* kFade = "UI_Top_FadeInOut";

std::string Png() {
  platform::Texture t;
  t.width = 4;
  t.height = 2;
  t.format = platform::Texture::Format::RGB24;
  t.pixels.assign(4 * 2 * 3, 200);
  return *platform::EncodeToPNG(t);
}

class WorldStorageTest : public ::testing::Test {
 protected:
  explicit WorldStorageTest(TestHost::Options options = {}) : host_(std::move(options)) {
    host_.runtime().memory().Fix(std::nullopt, int64_t{100} * 1024 * 1024);
    host_.content().Answer(kPicture, 200, Png());
  }
  IWorldStorage& storage() { return *host_.host().GetWorld<IWorldStorage>(); }
  ObjectPoolMgr& pools() { return *ObjectPoolMgr::Instance(); }

  TestHost host_;
};

TEST_F(WorldStorageTest, TheLinkAndTheWebViewCounterKeepWhatIsStored) {
  EXPECT_FALSE(storage().Link());
  EXPECT_EQ(storage().WebviewUid(), 0);
  PelkoLink link;
  link.classType = "StateWebview";
  link.api = "event";
  link.key = "42";
  link.period = 1.5f;
  storage().SetLink(link);
  ASSERT_TRUE(storage().Link());
  EXPECT_EQ(storage().Link()->classType, "StateWebview");
  EXPECT_EQ(storage().Link()->webCmd, EWebCommand::Nothing);
  EXPECT_EQ(storage().Link()->period, 1.5f);
  storage().SetLink(std::nullopt);
  EXPECT_FALSE(storage().Link());
  storage().SetWebviewUid(storage().WebviewUid() + 1);
  EXPECT_EQ(storage().WebviewUid(), 1);
}

TEST_F(WorldStorageTest, AnEmptyPathNeverCallsBackAndAsksForNothing) {
  int calls = 0;
  platform::Owner target;
  storage().RentAsync(
      "", [&](SpriteUnit) { ++calls; }, 256);
  storage().RentAsync(
      "", [&](ViewUnit) { ++calls; }, 256);
  storage().RentAsync(
      "", target.Ref(), [&](SpriteUnit) { ++calls; }, 256);
  storage().RentAsync(
      "", target.Ref(), [&](ViewUnit) { ++calls; }, 256);
  host_.RunFrames(3);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(host_.content().CountSent(""), 0u);
  EXPECT_EQ(ObjectPoolMgr::Existing(), nullptr);
  storage().Return(SpriteUnit{});
  storage().Return(ViewUnit{});
}

TEST_F(WorldStorageTest, AUnitForAnAbsentOrGoneTargetGoesStraightBack) {
  enum class Target { Absent, GoneBeforeArrival, Alive };
  for (Target which : {Target::Absent, Target::GoneBeforeArrival, Target::Alive}) {
    SCOPED_TRACE(static_cast<int>(which));
    storage().DestroyAll();
    auto target = std::make_unique<platform::Owner>();
    platform::OwnerRef ref = which == Target::Absent ? platform::OwnerRef{} : target->Ref();
    SpriteUnit picture;
    ViewUnit view;
    int calls = 0;
    storage().RentAsync(
        kPicture, ref,
        [&](SpriteUnit u) {
          ++calls;
          picture = u;
        },
        256);
    storage().RentAsync(
        kFade, ref,
        [&](ViewUnit u) {
          ++calls;
          view = u;
        },
        256);
    if (which == Target::GoneBeforeArrival) target.reset();
    host_.RunFrames(2);

    ZRPool::SpritePool* images = pools().FindSpritePool();
    ZRPool::ViewObjectPool* fades = pools().FindViewPool(kFade);
    ASSERT_TRUE(images && fades);
    SpriteUnit entry = images->Find(kPicture, 256);
    ASSERT_TRUE(entry);
    if (which == Target::Alive) {
      EXPECT_EQ(calls, 2);
      EXPECT_EQ(picture, entry);
      EXPECT_EQ(entry->rentCount, 1);
      ASSERT_TRUE(view);
      EXPECT_TRUE(view->viewObject->activeSelf());
      EXPECT_EQ(fades->Count(), 0);
    } else {
      EXPECT_EQ(calls, 0);
      EXPECT_EQ(entry->rentCount, 0);
      EXPECT_TRUE(images->ActivatedTextures().empty());
      EXPECT_EQ(fades->Count(), 1);  // back in the pool, hidden
    }
  }
}

TEST_F(WorldStorageTest, ARenterThatWentAwayHearsNothingAndItsPictureGoesBack) {
  auto renter = std::make_unique<platform::Owner>();
  int calls = 0;
  {
    platform::AmbientOwner::Scope scope(renter->Ref());
    storage().RentAsync(
        kPicture, [&](SpriteUnit) { ++calls; }, 256);
  }
  renter.reset();
  host_.RunFrames(2);
  EXPECT_EQ(calls, 0);
  SpriteUnit entry = pools().FindSpritePool()->Find(kPicture, 256);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->rentCount, 0);
}

TEST_F(WorldStorageTest, CreatePoolAllReportsEveryStepAndEndsSixFramesLater) {
  std::vector<std::pair<int, int>> reports;
  auto done = host_.StartOnHost(storage().CreatePoolAll([&](int total, int step) {
    reports.push_back({total, step});
  }));
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{7, 1}}));
  host_.RunFrames(5);
  EXPECT_FALSE(*done);
  EXPECT_EQ(reports.size(), 6u);
  host_.RunFrames(1);
  EXPECT_TRUE(*done);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(reports.at(static_cast<size_t>(n - 1)), std::make_pair(7, n));

  host_.RunFrames(1);
  EXPECT_NE(pools().FindSpritePool(), nullptr);
  // Only the fade cover has a view class in this build; the others are logged and make no pool.
  ASSERT_EQ(pools().listViewObjectPool().size(), 1u);
  EXPECT_EQ(pools().listViewObjectPool()[0]->Key(), kFade);
  EXPECT_EQ(pools().FindViewPool(kFade)->Count(), 4);
  for (const char* missing : {"UI_Contents_Upload_Cover_Unit", "UI_ContentsUnit_Book_Horizontal",
                              "UI_Contents_Writing_New_Hashtag_Unit", "UI_Page_Webview"}) {
    EXPECT_EQ(pools().FindViewPool(missing), nullptr) << missing;
    EXPECT_TRUE(host_.log().ContainsError(missing)) << missing;
  }
  // Without a progress callback the steps run the same.
  storage().DestroyAll();
  auto quiet = host_.StartOnHost(storage().CreatePoolAll(nullptr));
  host_.RunFrames(6);
  EXPECT_TRUE(*quiet);
}

TEST_F(WorldStorageTest, CreateViewObjectPoolKeysThePoolByTheViewClassName) {
  auto* world = host_.host().CurrentWorld();
  bool created = false;
  world->CreateViewObjectPool<UI::UI_Top_FadeInOut>(2).Then([&](const platform::Unit&) { created = true; });
  host_.RunFrames(1);
  EXPECT_TRUE(created);
  ASSERT_NE(pools().FindViewPool(kFade), nullptr);
  EXPECT_EQ(pools().FindViewPool(kFade)->Count(), 2);
}

class LowMemoryWorldStorageTest : public WorldStorageTest {
 protected:
  static TestHost::Options LowMemory() {
    TestHost::Options o;
    o.device.memoryMB = 4096;
    return o;
  }
  LowMemoryWorldStorageTest() : WorldStorageTest(LowMemory()) {}
};

TEST_F(LowMemoryWorldStorageTest, TheImagePoolOfADeviceLowOnMemoryShrinksOnTheShortPeriod) {
  ASSERT_TRUE(host_.host().IsLowRAM());
  storage().RentAsync(
      kPicture, [](SpriteUnit) {}, 256);
  ASSERT_NE(pools().FindSpritePool(), nullptr);
  EXPECT_EQ(pools().FindSpritePool()->shrinkTime(), ZRPool::SpritePool::SHRINK_LOW_MEMORY_TIME);
}

}  // namespace

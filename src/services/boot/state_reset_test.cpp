/*
 * Runs one complete restart on a test host and checks it at three moments: under the growing
 * cover, in the empty reset scene, and after the main scene is back. State planted before the
 * change (a text entry, the old host, the pool manager, the scene load count) is what the later
 * checks compare against. The checks follow simulated time, so their order and the run lengths
 * between them matter.
 */
#include "services/boot/state_reset.h"

#include <gtest/gtest.h>

#include "app/host/main_scene.h"
#include "app/pools/object_pool_mgr.h"
#include "app/views/ui_top_fade_in_out.h"
#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/scene_manager.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;

TEST(StateResetTest, TearsDownThenReloadsTheMainSceneWithANewHostAndTheSameSingleInstances) {
  TestHost t;
  // The probe entry is there to be cleared: while the table stands, Get returns its value, and
  // afterwards it returns the key itself.
  TxtMgr::SetTable({{"probe", "있음"}});
  ASSERT_TRUE(AssetInfo::Instance().HasResourceList());
  ZRPool::ObjectPoolMgr* pools = ZRPool::ObjectPoolMgr::Instance();
  ASSERT_NE(pools, nullptr);
  // The reference outlives the object it names, so it can still be asked after the reload, when
  // t.host() already means the new host.
  platform::ObjectRef oldHost(&t.host().gameObject());
  const int loads = t.runtime().scenes().loads();

  t.host().ChangeState<GameState::StateReset>(nullptr);
  ASSERT_EQ(t.host().CurrentStateId(), EGameState::Reset);
  // The white cover grows over a second before anything is torn down.
  t.RunFor(0.5);
  auto* fade = t.host().GetUI<UI::UI_Top_FadeInOut>();
  ASSERT_NE(fade, nullptr);
  EXPECT_TRUE(fade->gameObject().activeInHierarchy());
  EXPECT_EQ(TxtMgr::Get("probe"), "있음");

  ASSERT_TRUE(t.RunUntil([&] { return t.runtime().scenes().currentName() == MainScene::kResetSceneName; }, 2));
  EXPECT_EQ(TxtMgr::Get("probe"), "probe");
  EXPECT_FALSE(AssetInfo::Instance().HasResourceList());
  EXPECT_FALSE(AssetManager::Instance().HasManifest());
  EXPECT_FALSE(t.HasHost());
  EXPECT_EQ(t.runtime().collections() > 0, true);

  // Half a second in the empty scene, then the main scene again.
  t.RunFor(0.4);
  // 0.4 s is less than kReloadWaitSeconds (0.5), so the reset scene must still be current here.
  EXPECT_EQ(t.runtime().scenes().currentName(), MainScene::kResetSceneName);
  ASSERT_TRUE(t.RunUntil([&] { return t.runtime().scenes().currentName() == MainScene::kSceneName; }, 1));
  // One restart makes two loads, first the reset scene and then the main scene.
  EXPECT_EQ(t.runtime().scenes().loads(), loads + 2);
  ASSERT_TRUE(t.HasHost());
  t.RunFrames(2);
  EXPECT_FALSE(oldHost);
  EXPECT_EQ(t.host().CurrentStateId(), EGameState::Init);
  EXPECT_EQ(ZRPool::ObjectPoolMgr::Instance(), pools);
  // The new start-up reads its lists again and asks for its configuration again.
  EXPECT_TRUE(AssetInfo::Instance().HasResourceList());
  // The first start asked for the configuration once and the start after the restart asks once
  // more, which makes two.
  EXPECT_EQ(t.content().CountSent(std::string(TestHost::kContentBase) + "lumen_deck/config/android/config_v" +
                                  AssetInfo::AppVersionString() + ".json"),
            2u);
}

}  // namespace

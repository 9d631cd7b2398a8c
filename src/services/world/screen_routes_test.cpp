/*
 * Runs a World against an empty route table and checks that requests for a missing screen fail
 * quietly. Each test makes its own BareRoutes, asks the world for a move, an action or an entry,
 * then lets the host run half a second so that delayed work would show. The proof is in what stays
 * the same: the current state, the main tab and the messages sent, with a logged error where one
 * is due.
 */
#include "services/world/screen_routes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "services/agents/firebase_agent.h"
#include "services/world/world.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;

// A World over routes that no folder filled in, beside the host's own.
struct BareRoutes {
  // World takes references to the host's game and to the routes, so both stand before it and are
  // destroyed after it.
  TestHost host;
  ScreenRoutes routes;
  World world{host.host(), routes};
};

TEST(ScreenRoutesTest, ARouteWhoseFolderDidNotRegisterLogsAndStaysPut) {
  const EGameState ids[] = {EGameState::Mission, EGameState::Novel, EGameState::WorldMailbox,
                            EGameState::SupportHistory};
  for (EGameState id : ids) {
    SCOPED_TRACE(std::string(ToString(id)));
    BareRoutes c;
    const EGameState before = c.host.host().CurrentStateId();
    // Reserving the very state asked for gives the last check something to see cleared.
    FirebaseAgent::Instance().ReserveState = id;
    // Empties the record so that anything found in sent() below comes from this move.
    c.host.backend().Clear();
    c.world.MoveState(id, {7, 8});
    c.host.RunFor(0.5);
    EXPECT_TRUE(c.host.log().ContainsError("MoveState - [" + std::string(ToString(id)) + "] has no screen registered"));
    EXPECT_EQ(c.host.host().CurrentStateId(), before);
    EXPECT_TRUE(c.host.backend().sent().empty());
    // The reservation goes before anything is asked for, opened or not.
    EXPECT_EQ(FirebaseAgent::Instance().ReserveState, EGameState::None);
  }
}

TEST(ScreenRoutesTest, AnActionWhoseFolderDidNotRegisterIsNotManaged) {
  BareRoutes c;
  c.world.ExcuteHomeModuleAction(eHomeModuleActionType::WorldView, "", 5, 0, "");
  c.host.RunFor(0.5);
  EXPECT_TRUE(c.host.log().ContainsError("ExcuteHomeModuleAction - [WorldView] is not managed!"));
  EXPECT_EQ(c.host.host().CurrentStateId(), EGameState::Init);
}

TEST(ScreenRoutesTest, EntriesWithoutTheirScreensOpenNothing) {
  BareRoutes c;
  c.world.GoToAIimage();
  c.world.GoToWriterRegister();
  c.host.RunFor(0.5);
  EXPECT_EQ(c.host.host().CurrentStateId(), EGameState::Init);
  EXPECT_EQ(c.world.GetMainTabCurrentIndex(), 0);
}

}  // namespace

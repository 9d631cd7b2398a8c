/*
 * Builds the set of callbacks through which the workroom tab opens other screens. Most of them
 * fill a state parameter from their arguments and push the screen over the current one; the novel
 * editor instead goes through the main state that is already there.
 */
#include "home/main/workroom_screen_openers.h"

#include <memory>

#include "app/host/i_game.h"
#include "home/main/state_main.h"
#include "net/messages/world_home_messages.h"
#include "reading/state_dashboard.h"
#include "services/world/screen_routes.h"
#include "services/world/world_common_state_param.h"
#include "world/community/lists/state_world_list.h"
#include "world/community/lists/state_world_request_list.h"
#include "world/community/lists/world_list_state_param.h"
#include "world/community/make/edit/edit_world_state_param.h"
#include "world/community/make/edit/state_edit_world.h"
#include "world/home/home/state_world_home.h"
#include "writing/novels/state_workroom_novel_list.h"
#include "writing/novels/workroom_novel_list_state_param.h"

// The callbacks keep the raw game pointer, so the game must outlive the returned struct and its
// copies.
UI::WorkroomScreens WorkroomScreenOpeners(IGame* game) {
  using namespace GameState;
  UI::WorkroomScreens screens;
  // Without a game no callback is assigned.
  if (!game) return screens;
  screens.worldHome = [game](int32_t worldKey) {
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = worldKey;
    PushOverCurrent<StateWorldHome>(*game, param);
  };
  screens.editWorld = [game](int32_t worldKey, std::shared_ptr<platform::Texture> worldImg,
                             const WorldViewHome_Ack& home) {
    // A reply without a world opens nothing; front() on an empty list would be undefined.
    if (home.worldlist.empty()) return;
    auto param = std::make_shared<EditWorldStateParam>();
    param->worldKey = worldKey;
    param->worldInfo = home.worldlist.front();
    param->worldTags = home.worldtag;
    param->worldImg = std::move(worldImg);
    PushOverCurrent<StateEditWorld>(*game, param);
  };
  screens.worldList = [game](int32_t type, int32_t userKey) {
    auto param = std::make_shared<WorldListStateParam>();
    param->type = static_cast<eWorldListType>(type);
    // Set for every list type and user, so the caller has no say in it.
    param->isIncludeRestrict = true;
    param->user_key = userKey;
    PushOverCurrent<StateWorldList>(*game, param);
  };
  screens.novelList = [game](bool isWritingNovel) {
    auto param = std::make_shared<WorkroomNovelListStateParam>();
    param->isWritingNovel = isWritingNovel;
    PushOverCurrent<StateWorkroomNovelList>(*game, param);
  };
  screens.editNovel = [game](int32_t bookKey, std::shared_ptr<platform::Texture> coverImage) {
    // Goes through the state interface because the target is an existing state, not a new screen.
    // If the cast fails or no StateMain is found, the call does nothing.
    auto* states = dynamic_cast<IGameState*>(game);
    if (!states) return;
    for (const StatePtr& state : states->GetAllStates(true))
      if (auto* main = dynamic_cast<StateMain*>(state.get())) {
        // The image is moved away here, so the search must end with the first match.
        main->ResetPageBindInfo(bookKey, std::move(coverImage));
        return;
      }
  };
  screens.dashboard = [game] { PushOverCurrent<StateDashboard>(*game, std::make_shared<LoadStateParam>()); };
  screens.requestList = [game] { PushOverCurrent<StateWorldRequestList>(*game, std::make_shared<LoadStateParam>()); };
  return screens;
}

#include "home/home_screens.h"

#include "core/world/screen_registration.h"
#include "home/state_main.h"
#include "home/state_original_world_list.h"
#include "home/state_recommend_story.h"
#include "home/state_search.h"
#include "home/state_tag_search.h"
#include "home/state_world_tag_search.h"
#include "home/ui_page_main.h"
#include "home/ui_page_recommend_story.h"
#include "home/ui_page_search.h"
#include "home/ui_page_world_list_original.h"
#include "home/ui_popup_contest_1.h"
#include "home/ui_popup_tag_list.h"
#include "home/ui_popup_world_tag_list.h"
#include "platform/log/debug.h"

namespace {

void AddRoutes(ScreenRoutes& routes) {
  routes.AddTarget(eScreenTarget::Main, StateTypeOf<GameState::StateMain>());
  routes.SetMainScreen(GameState::StateMain::kReturnCmd, [](const GameState::AbstractGameState& state) {
    return static_cast<const GameState::StateMain&>(state).CurrentTabIndex();
  });
  routes.AddAction(eHomeModuleActionType::Contest, [](IWorldRouting& world, const HomeModuleAction& action) {
    auto* ui = dynamic_cast<IGameUI*>(&world.RoutingGame());
    if (auto* popup = ui ? ui->ShowUI<UI::UI_Popup_Contest_1>() : nullptr)
      popup->SetPopup(action.path_key, action.link, action.strParam0);
  });
  routes.AddAction(eHomeModuleActionType::Tag, [](IWorldRouting& world, const HomeModuleAction& action) {
    if (action.path_key < 1) {
      Debug::LogErrorFormat("ExcuteHomeModuleAction - [{0}] is invalid path_key!",
                            ToString(eHomeModuleActionType::Tag));
      return;
    }
    auto param = std::make_shared<TagSearchStateParam>();
    param->tag = action.strParam0;
    param->tagKey = action.path_key;
    PushOverCurrent<GameState::StateWorldTagSearch>(world.RoutingGame(), param);
  });
}

}  // namespace

void RegisterHomeScreens(ScreenRegistration& r) {
  using namespace GameState;
  r.states.Register<StateMain>("StateMain");
  r.states.Register<StateWorldTagSearch>("StateWorldTagSearch");
  AddBuiltView<UI::UI_Page_Main>(r.pages);
  AddBuiltView<UI::UI_Popup_Contest_1>(r.pages);
  AddLeastPage<UI::UI_Popup_WorldTagList>(r.pages);
  r.host.mainState = StateTypeOf<StateMain>();
  AddRoutes(r.routes);
  r.states.Register<StateRecommendStory>("StateRecommendStory");
  r.states.Register<StateOriginalWorldList>("StateOriginalWorldList");
  r.states.Register<StateSearch>("StateSearch");
  r.states.Register<StateTagSearch>("StateTagSearch");
  AddLeastPage<UI::UI_Page_RecommendStory>(r.pages);
  AddLeastPage<UI::UI_Page_WorldList_Original>(r.pages);
  AddLeastPage<UI::UI_Page_Search>(r.pages);
  AddLeastPage<UI::UI_Popup_TagList>(r.pages);
}

/*
 * Connects the home screens to the rest of the app at registration time: states and page templates
 * under their names, the handlers for contest and tag actions, and the hook through which a world
 * home opens the tag search. RegisterHomeScreens is the single entry point and calls the two
 * helpers. Nothing is shown here; the handlers it leaves behind run later, when an action or a
 * hashtag button triggers them, and take the game or world they work on as an argument.
 */
#include "home/home_screens.h"

#include "app/controls/native_small_static_ad_format_for_tmp.h"
#include "home/feed/modules/ui_contents_guide_simple.h"
#include "home/feed/modules/ui_contents_hm_character.h"
#include "home/feed/modules/ui_contents_hm_guide.h"
#include "home/feed/modules/ui_contents_hm_personalize.h"
#include "home/feed/modules/ui_contents_hm_story.h"
#include "home/feed/modules/ui_contents_hm_talk.h"
#include "home/feed/modules/ui_contents_hm_user.h"
#include "home/feed/modules/ui_contents_hm_world.h"
#include "home/feed/modules/ui_contents_hm_world_big_pair.h"
#include "home/feed/modules/ui_contents_hm_world_scroll.h"
#include "home/feed/modules/ui_contents_unit_character_rank.h"
#include "home/feed/modules/ui_contents_unit_user.h"
#include "home/feed/tabs/ui_popup_info.h"
#include "home/feed/ui_contents_footer.h"
#include "home/feed/ui_contents_hm_world_category_scroll.h"
#include "home/feed/ui_contents_hm_world_decorate.h"
#include "home/feed/ui_contents_main_banner.h"
#include "home/feed/ui_contents_unit_main_banner.h"
#include "home/feed/ui_contents_user_list.h"
#include "home/feed/ui_popup_contest_1.h"
#include "home/main/state_main.h"
#include "home/main/ui_page_main.h"
#include "home/original/state_original_world_list.h"
#include "home/original/ui_page_world_list_original.h"
#include "home/search/state_search.h"
#include "home/search/ui_page_search.h"
#include "home/story/state_recommend_story.h"
#include "home/story/ui_page_recommend_story.h"
#include "home/tags/state_tag_search.h"
#include "home/tags/state_world_tag_search.h"
#include "home/tags/ui_popup_tag_list.h"
#include "home/tags/ui_popup_world_tag_list.h"
#include "home/ui_contents_explore_novel.h"
#include "home/ui_contents_hm_simple_guide.h"
#include "kit/world/world_home_links.h"
#include "platform/log/debug.h"
#include "services/world/screen_registration.h"

namespace {

// The handlers capture nothing, so they stay valid after registration has returned and the
// registration object is gone.
void AddRoutes(ScreenRoutes& routes) {
  routes.AddTarget(eScreenTarget::Main, StateTypeOf<GameState::StateMain>());
  // The cast is unchecked, so this callback may only be given a StateMain. It lets the routing
  // code learn the current tab without knowing that class.
  routes.SetMainScreen(GameState::StateMain::kReturnCmd, [](const GameState::AbstractGameState& state) {
    return static_cast<const GameState::StateMain&>(state).CurrentTabIndex();
  });
  routes.AddAction(eHomeModuleActionType::Contest, [](IWorldRouting& world, const HomeModuleAction& action) {
    // Popups are shown through IGameUI, which the routing interface does not expose, hence the
    // cast. If the game has no such interface, or the popup cannot be shown, the action ends
    // without effect.
    auto* ui = dynamic_cast<IGameUI*>(&world.RoutingGame());
    if (auto* popup = ui ? ui->ShowUI<UI::UI_Popup_Contest_1>() : nullptr)
      popup->SetPopup(action.path_key, action.link, action.strParam0);
  });
  routes.AddAction(eHomeModuleActionType::Tag, [](IWorldRouting& world, const HomeModuleAction& action) {
    // Valid tag keys start at 1. A key of 0 is logged and dropped before any parameter is built,
    // so the current screen stays as it is.
    if (action.path_key < 1) {
      Debug::LogErrorFormat("ExcuteHomeModuleAction - [{0}] is invalid path_key!",
                            ToString(eHomeModuleActionType::Tag));
      return;
    }
    // The action's generic fields get their meaning here: strParam0 is the tag's text and path_key
    // its key. cmd is not set and keeps its default.
    auto param = std::make_shared<TagSearchStateParam>();
    param->tag = action.strParam0;
    param->tagKey = action.path_key;
    PushOverCurrent<GameState::StateWorldTagSearch>(world.RoutingGame(), param);
  });
}

// The home feed's module views, which the sub-tabs load by name.
void AddHomeFeedViews(ScreenRegistration& r) {
  // Adding a module view to the feed takes an entry here as well as its class, because the
  // sub-tabs know the views only by name.
  AddBuiltView<UI::UI_Popup_Info>(r.pages);
  AddBuiltView<UI::UI_Contents_Footer>(r.pages);
  AddBuiltView<UI::UI_Contents_Main_Banner>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Main_Banner>(r.pages);
  AddBuiltView<UI::UI_Contents_Guide_Simple>(r.pages);
  AddBuiltView<UI::UI_Contents_HM_SimpleGuide>(r.pages);
  AddBuiltView<UI::UI_Contents_HM_Personalize>(r.pages);
  AddBuiltView<UI::UI_Contents_HM_Guide>(r.pages);
  AddBuiltView<UI::UI_Contents_UserList>(r.pages);
  AddBuiltView<UI::UI_Contents_HM_User>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_User>(r.pages);
  AddBuiltView<UI::UI_Contents_HM_Talk>(r.pages);
  AddBuiltView<UI::UI_Contents_HM_World>(r.pages);
  AddBuiltView<UI::UI_Contents_HM_World_Big_Pair>(r.pages);
  AddBuiltView<UI::UI_Contents_HM_WorldDecorate>(r.pages);
  AddBuiltView<UI::UI_Contents_HM_World_Scroll>(r.pages);
  AddBuiltView<UI::UI_Contents_HM_World_Category_Scroll>(r.pages);
  AddBuiltView<UI::UI_Contents_Explore_Novel>(r.pages);
  AddBuiltView<UI::UI_Contents_HM_Story>(r.pages);
  AddBuiltView<UI::UI_Contents_HM_Character>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_CharacterRank>(r.pages);
  // The feed asks for these two by their template names, not their class names.
  r.pages.Register("UI_Contents_HM_World_Category_Scroll_V2", UI::UI_Contents_HM_World_Category_Scroll::BuildTemplate);
  // Registered directly with its builder, since the name asked for differs from the class name.
  // The entry above likewise gives a second name to a builder that is already in the list.
  r.pages.Register("UI_Contents_HM_ADS_banner", Native_Small_Static_Ad_Format_ForTmp::BuildTemplate);
}

}  // namespace

void RegisterHomeScreens(ScreenRegistration& r) {
  // A world home's hashtag buttons open this folder's world tag search.
  WorldHomeLinks::Instance().openWorldTagSearch = [](IGame& game, int cmd, const std::string& tag, int32_t tagKey) {
    // Opens the same state as the Tag action in AddRoutes, but passes on the cmd chosen by the
    // caller. The hook lives in a shared instance, so registering again replaces the handler
    // instead of adding another.
    auto param = std::make_shared<TagSearchStateParam>();
    param->cmd = cmd;
    param->tag = tag;
    param->tagKey = tagKey;
    PushOverCurrent<GameState::StateWorldTagSearch>(game, param);
  };
  using namespace GameState;
  // The string is the name the state is registered under, separate from its C++ type; tests and
  // other code that compare state names depend on it, so renaming a class does not call for
  // changing it.
  r.states.Register<StateMain>("StateMain");
  r.states.Register<StateWorldTagSearch>("StateWorldTagSearch");
  AddBuiltView<UI::UI_Page_Main>(r.pages);
  // The view that the Contest action shows; it is registered with the pages and not among the
  // feed's module views.
  AddBuiltView<UI::UI_Popup_Contest_1>(r.pages);
  // Names the host's main state by type, the same type that AddRoutes ties to the Main target, so
  // the two must change together.
  r.host.mainState = StateTypeOf<StateMain>();
  AddRoutes(r.routes);
  r.states.Register<StateRecommendStory>("StateRecommendStory");
  r.states.Register<StateOriginalWorldList>("StateOriginalWorldList");
  r.states.Register<StateSearch>("StateSearch");
  r.states.Register<StateTagSearch>("StateTagSearch");
  AddBuiltView<UI::UI_Page_RecommendStory>(r.pages);
  AddBuiltView<UI::UI_Page_Search>(r.pages);
  AddBuiltView<UI::UI_Popup_TagList>(r.pages);
  AddHomeFeedViews(r);
  AddBuiltView<UI::UI_Popup_WorldTagList>(r.pages);
  AddBuiltView<UI::UI_Page_WorldList_Original>(r.pages);
}

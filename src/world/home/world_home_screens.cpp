/*
 * Registers the world home's states, views, widget templates and routes in the registries carried
 * by ScreenRegistration. Registering opens no screen: the route callbacks are stored and run when
 * a route or home module action fires. Both ways into a world end in OpenWorldHome, which wraps
 * the key in a state parameter and pushes StateWorldHome. The callbacks capture nothing and get
 * the routing object as an argument, so they depend on no object from registration time.
 */
#include "world/home/world_home_screens.h"

#include "platform/log/debug.h"
#include "services/world/screen_registration.h"
#include "world/home/home/state_world_home.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/home/ui_popup_world_level_info.h"
#include "world/home/members/state_world_daily_members.h"
#include "world/home/members/state_world_vote_members.h"
#include "world/home/members/ui_page_world_daily_members.h"
#include "world/home/members/ui_page_world_vote_members.h"
#include "world/home/shop/state_shop_widget_package.h"
#include "world/home/shop/state_widget_package_detail.h"
#include "world/home/shop/ui_page_widget_package.h"
#include "world/home/shop/ui_page_widget_package_detail.h"
#include "world/home/ui_contents_unit_widget_item_big_pair.h"
#include "world/home/ui_contents_unit_widget_item_small_pairs.h"
#include "world/home/widgets/ui_popup_widget.h"
#include "world/home/widgets/ui_widget_daily.h"
#include "world/home/widgets/ui_widget_dday.h"
#include "world/home/widgets/ui_widget_icon1.h"
#include "world/home/widgets/ui_widget_icon2.h"
#include "world/home/widgets/ui_widget_image.h"
#include "world/home/widgets/ui_widget_page.h"
#include "world/home/widgets/ui_widget_text.h"
#include "world/home/widgets/ui_widget_visit.h"
#include "world/home/widgets/ui_widget_vote.h"

namespace {

// The key goes into the parameter as given, so a caller that needs a range check makes it before
// calling. The parameter's other fields keep their defaults.
void OpenWorldHome(IWorldRouting& world, int worldKey) {
  auto param = std::make_shared<WorldCommonStateParam>();
  param->worldKey = worldKey;
  PushOverCurrent<GameState::StateWorldHome>(world.RoutingGame(), param);
}

// The background page and the widget kinds, by the view template names the widget catalogue's rows give.
void RegisterWidgetGrid(platform::TemplateRegistry& pages) {
  using namespace UI;
  pages.Register(std::string(UI_Widget_Page::kTypeName), UI_Widget_Page::BuildTemplate);
  pages.Register(std::string(UI_Widget_Icon1::kTypeName), UI_Widget_Icon1::BuildTemplate);
  pages.Register(std::string(UI_Widget_Icon2::kTypeName), UI_Widget_Icon2::BuildTemplate);
  pages.Register(std::string(UI_Widget_Image::kTypeName), UI_Widget_Image::BuildTemplate);
  // One class supplies two templates here, so the plain and the round image need distinct names to
  // be told apart in the registry.
  pages.Register(std::string(UI_Widget_Image::kRoundTypeName), UI_Widget_Image::BuildRoundTemplate);
  pages.Register(std::string(UI_Widget_Visit::kTypeName), UI_Widget_Visit::BuildTemplate);
  pages.Register(std::string(UI_Widget_Text::kTypeName), UI_Widget_Text::BuildTemplate);
  pages.Register(std::string(UI_Widget_Dday::kTypeName), UI_Widget_Dday::BuildTemplate);
  pages.Register(std::string(UI_Widget_Vote::kTypeName), UI_Widget_Vote::BuildTemplate);
  pages.Register(std::string(UI_Widget_Daily::kTypeName), UI_Widget_Daily::BuildTemplate);
  // The popup and the two item rows below go into the same registry as the widgets, so their names
  // share one namespace with the widget kinds.
  pages.Register(std::string(UI_Popup_Widget::kTypeName), UI_Popup_Widget::BuildTemplate);
  pages.Register(std::string(UI_ContentsUnit_WidgetItem_Big_Pair::kTypeName),
                 UI_ContentsUnit_WidgetItem_Big_Pair::BuildTemplate);
  pages.Register(std::string(UI_ContentsUnit_WidgetItem_Small_Pairs::kTypeName),
                 UI_ContentsUnit_WidgetItem_Small_Pairs::BuildTemplate);
}

void AddRoutes(ScreenRoutes& routes) {
  routes.AddRoute(EGameState::WorldView, [](IWorldRouting& world, const std::vector<int32_t>& keys) {
    // An empty key list opens nothing and logs nothing. Keys after the first are not read, so {7,
    // 9} opens world 7.
    if (keys.size() >= 1) OpenWorldHome(world, keys[0]);
  });
  routes.AddAction(eHomeModuleActionType::WorldView, [](IWorldRouting& world, const HomeModuleAction& action) {
    // Unlike the route above, this path reports a bad key: 0 logs "[0] is invalid!" and leaves the
    // current screen as it is, while 1 is the lowest key that opens a world.
    if (action.path_key < 1) {
      Debug::LogErrorFormat("[{0}] is invalid!", action.path_key);
      return;
    }
    OpenWorldHome(world, action.path_key);
  });
  routes.SetWorldLevelInfo(
      [](IWorldRouting& world, int32_t level, platform::OwnerRef owner, std::function<void()> onAnswered) {
        // The pointer form of dynamic_cast yields null instead of throwing when the game does not
        // implement IGameUI, and that result goes straight to Open. The owner and the callback
        // arrive by value, so they can be moved on.
        UI::UI_Popup_WorldLevel_Info::Open(dynamic_cast<IGameUI*>(&world.RoutingGame()), level, std::move(owner),
                                           std::move(onAnswered));
      });
}

}  // namespace

void RegisterWorldHomeScreens(ScreenRegistration& r) {
  using namespace GameState;
  // The name is a separate literal from the template argument, so renaming a state class leaves
  // its registered name unchanged until the text is edited too.
  r.states.Register<StateWorldHome>("StateWorldHome");
  AddBuiltView<UI::UI_Page_World_Home>(r.pages);
  AddRoutes(r.routes);
  r.states.Register<StateWorldDailyMembers>("StateWorldDailyMembers");
  r.states.Register<StateWorldVoteMembers>("StateWorldVoteMembers");
  r.states.Register<StateShopWidgetPackage>("StateShopWidgetPackage");
  r.states.Register<StateWidgetPackageDetail>("StateWidgetPackageDetail");
  AddBuiltView<UI::UI_Page_World_Daily_Members>(r.pages);
  AddBuiltView<UI::UI_Page_World_Vote_Members>(r.pages);
  AddBuiltView<UI::UI_Page_Widget_Package>(r.pages);
  AddBuiltView<UI::UI_Page_Widget_Package_Detail>(r.pages);
  AddBuiltView<UI::UI_Popup_WorldLevel_Info>(r.pages);
  RegisterWidgetGrid(r.pages);
}

/*
 * Registers the wizard's world and notice states and their pages, and ties the home module's
 * Novel_Making action to the opening of the wizard.
 */
#include "writing/novels/wizard/make_novel_screens.h"

#include "app/host/i_world.h"
#include "app/views/page_templates.h"
#include "services/world/screen_registration.h"
#include "writing/novels/wizard/state_make_novel_notice.h"
#include "writing/novels/wizard/state_make_novel_world.h"
#include "writing/novels/wizard/ui_page_make_novel_notice.h"
#include "writing/novels/wizard/ui_page_make_novel_world.h"

void RegisterMakeNovelScreens(ScreenRegistration& r) {
  using namespace GameState;
  r.states.Register<StateMakeNovel_World>("StateMakeNovel_World");
  r.states.Register<StateMakeNovel_Notice>("StateMakeNovel_Notice");
  AddBuiltView<UI::UI_Page_MakeNovel_World>(r.pages);
  AddBuiltView<UI::UI_Page_MakeNovel_Notice>(r.pages);
  r.routes.AddAction(eHomeModuleActionType::Novel_Making, [](IWorldRouting& world, const HomeModuleAction&) {
    IGame& game = world.RoutingGame();
    // OpenWizard is a coroutine that waits for the network, so it's started as a routine. The
    // empty Opening names no world.
    game.SurrogateMono().StartRoutine(StateMakeNovel_World::OpenWizard(game, {}));
  });
}

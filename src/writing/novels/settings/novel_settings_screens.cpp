#include "writing/novels/settings/novel_settings_screens.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "app/host/i_game.h"
#include "app/views/page_templates.h"
#include "services/world/screen_registration.h"
#include "services/world/screen_routes.h"
#include "writing/novels/settings/state_edit_novel.h"
#include "writing/novels/settings/ui_page_novel_edit.h"
#include "writing/novels/settings/ui_page_request_charge.h"

namespace {

// The settings of one of the writer's books, for openers in folders that cannot name this screen (the book page):
// keys hold the book key. A book that is not the user's own is refused by the server on the way.
void OpenSettings(IWorldRouting& world, const std::vector<int32_t>& keys) {
  if (keys.empty() || keys.front() <= 0) return;
  GameState::StateEditNovel::OpenPieces pieces;
  pieces.bookKey = keys.front();
  IGame& game = world.RoutingGame();
  game.SurrogateMono().StartRoutine(GameState::StateEditNovel::JobOpen(game, std::move(pieces)));
}

}  // namespace

void RegisterNovelSettingsScreens(ScreenRegistration& r) {
  r.routes.AddRoute(EGameState::NovelEdit, OpenSettings);
  r.states.Register<GameState::StateEditNovel>("StateEditNovel");
  AddBuiltView<UI::UI_Page_NovelEdit>(r.pages);
  AddBuiltView<UI::UI_Page_Request_Charge>(r.pages);
}

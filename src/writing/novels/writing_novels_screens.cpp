/*
 * Plugs the writer's novel screens into the app: a state per screen under its name, a view per
 * page or rented row, and the routes that lead to them from elsewhere. The single entry point
 * writes into the registration it is handed and passes that same object on to the sub-features for
 * creation, settings, cover, character and title. Nothing is opened here; a screen appears once a
 * route or another state asks for it.
 */
#include "writing/novels/writing_novels_screens.h"

#include "app/host/i_world.h"
#include "kit/world/ui_contents_unit_world_category_list_v2.h"
#include "kit/writing/ui_popup_character_title_link_edit.h"
#include "services/world/screen_registration.h"
#include "writing/novels/settings/novel_settings_screens.h"
#include "writing/novels/state_novel_list.h"
#include "writing/novels/state_workroom_novel_list.h"
#include "writing/novels/state_writer_register.h"
#include "writing/novels/ui_page_novel_list.h"
#include "writing/novels/ui_page_workroom_novel_list.h"
#include "writing/novels/ui_page_writer_register.h"
#include "writing/novels/ui_page_writer_register_jp.h"
#include "writing/novels/wizard/character/novel_character_screens.h"
#include "writing/novels/wizard/cover/novel_cover_screens.h"
#include "writing/novels/wizard/make_novel_screens.h"
#include "writing/novels/wizard/title/novel_title_screens.h"

namespace {

// Travels as the param's `cmd` when a genre action opens the novel list.
constexpr int kGenreListCmd = 9;

// The two routes differ in kind: a target only names the state type to open, while an action runs
// code, because the genre list needs a param filled from the action's own fields.
void AddRoutes(ScreenRoutes& routes) {
  routes.AddTarget(eScreenTarget::WriterRegister, StateTypeOf<GameState::StateWriterRegister>());
  routes.AddAction(eHomeModuleActionType::Genre, [](IWorldRouting& world, const HomeModuleAction& action) {
    auto param = std::make_shared<NovelListStateParam>();
    param->cmd = kGenreListCmd;
    param->isGenreList = true;
    param->title = action.strParam0;
    param->tag_genre_key = action.path_key;
    PushOverCurrent<GameState::StateNovelList>(world.RoutingGame(), param);
  });
}

}  // namespace

// The string given with a state is the name it is looked up by, such as "StateWriterRegister", so
// changing one also means changing the code that uses the name.
void RegisterWritingNovelsScreens(ScreenRegistration& r) {
  using namespace GameState;
  r.states.Register<StateWriterRegister>("StateWriterRegister");
  r.states.Register<StateNovelList>("StateNovelList");
  AddBuiltView<UI::UI_Page_Writer_Register>(r.pages);
  AddBuiltView<UI::UI_Page_Writer_Register_JP>(r.pages);
  AddBuiltView<UI::UI_Page_Novel_List>(r.pages);
  AddRoutes(r.routes);
  RegisterMakeNovelScreens(r);
  RegisterNovelSettingsScreens(r);
  r.states.Register<StateWorkroomNovelList>("StateWorkroomNovelList");
  AddBuiltView<UI::UI_Page_Workroom_Novel_List>(r.pages);
  // The shared link picker and the category rows it rents, for the novel steps and the chapter stage alike.
  AddBuiltView<UI::UI_Popup_Character_TitleLink_Edit>(r.pages);
  // Registered once here because several screens rent these rows.
  AddBuiltView<UI::UI_ContentsUnit_World_CategoryList_V2>(r.pages);
  RegisterNovelCoverScreens(r);
  RegisterNovelCharacterScreens(r);
  RegisterNovelTitleScreens(r);
}

/*
 * Registers the two character states and their two pages. A state goes in under the name used to
 * open it, so the strings here must match those given to PushStateAsync, as with
 * "StateEditNovel_Character".
 */
#include "writing/novels/wizard/character/novel_character_screens.h"

#include "app/views/page_templates.h"
#include "services/world/screen_registration.h"
#include "writing/novels/wizard/character/state_edit_novel_character.h"
#include "writing/novels/wizard/character/state_make_novel_character.h"
#include "writing/novels/wizard/character/ui_page_edit_novel_character.h"
#include "writing/novels/wizard/character/ui_page_make_novel_character.h"

void RegisterNovelCharacterScreens(ScreenRegistration& r) {
  using namespace GameState;
  r.states.Register<StateMakeNovel_Character>("StateMakeNovel_Character");
  r.states.Register<StateEditNovel_Character>("StateEditNovel_Character");
  AddBuiltView<UI::UI_Page_MakeNovel_Character>(r.pages);
  AddBuiltView<UI::UI_Page_EditNovel_Character>(r.pages);
}

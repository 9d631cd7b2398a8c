/*
 * Enters five wizard and edit states, and the page each of them shows, into the registration it is
 * given. States go in by type and name, pages by type alone.
 */
#include "writing/novels/wizard/title/novel_title_screens.h"

#include "app/views/page_templates.h"
#include "services/world/screen_registration.h"
#include "writing/novels/wizard/title/state_edit_novel_introduce.h"
#include "writing/novels/wizard/title/state_edit_novel_title.h"
#include "writing/novels/wizard/title/state_make_novel_introduce.h"
#include "writing/novels/wizard/title/state_make_novel_title.h"
#include "writing/novels/wizard/title/state_make_novel_with.h"
#include "writing/novels/wizard/title/ui_page_edit_novel_introduce.h"
#include "writing/novels/wizard/title/ui_page_edit_novel_title.h"
#include "writing/novels/wizard/title/ui_page_make_novel_introduce.h"
#include "writing/novels/wizard/title/ui_page_make_novel_title.h"
#include "writing/novels/wizard/title/ui_page_make_novel_with.h"

void RegisterNovelTitleScreens(ScreenRegistration& r) {
  using namespace GameState;
  // The string is the name a state can be opened by, as the introduction edit's tests do with
  // "StateEditNovel_Introduce"; a changed string still compiles but breaks such callers.
  r.states.Register<StateMakeNovel_With>("StateMakeNovel_With");
  r.states.Register<StateMakeNovel_Title>("StateMakeNovel_Title");
  r.states.Register<StateEditNovel_Title>("StateEditNovel_Title");
  r.states.Register<StateMakeNovel_Introduce>("StateMakeNovel_Introduce");
  r.states.Register<StateEditNovel_Introduce>("StateEditNovel_Introduce");
  // Steps wait for their page by its type, and a load that gets no page ends early, so a state
  // needs its page registered here too.
  AddBuiltView<UI::UI_Page_MakeNovel_With>(r.pages);
  AddBuiltView<UI::UI_Page_MakeNovel_Title>(r.pages);
  AddBuiltView<UI::UI_Page_EditNovel_Title>(r.pages);
  AddBuiltView<UI::UI_Page_MakeNovel_Introduce>(r.pages);
  AddBuiltView<UI::UI_Page_EditNovel_Introduce>(r.pages);
}

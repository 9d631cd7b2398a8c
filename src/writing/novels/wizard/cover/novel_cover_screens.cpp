/*
 * Makes the cover and genre steps known to the app by entering their states and their pages in the
 * two registries the caller passes in. Creation and editing have separate classes for each step,
 * so every step adds a pair of states and a matching pair of pages.
 */
#include "writing/novels/wizard/cover/novel_cover_screens.h"

#include "app/views/page_templates.h"
#include "services/world/screen_registration.h"
#include "writing/novels/wizard/cover/state_edit_novel_image.h"
#include "writing/novels/wizard/cover/state_edit_novel_image_with.h"
#include "writing/novels/wizard/cover/state_make_novel_image.h"
#include "writing/novels/wizard/cover/state_make_novel_image_with.h"
#include "writing/novels/wizard/cover/ui_page_edit_novel_image.h"
#include "writing/novels/wizard/cover/ui_page_edit_novel_image_with.h"
#include "writing/novels/wizard/cover/ui_page_make_novel_image.h"
#include "writing/novels/wizard/cover/ui_page_make_novel_image_with.h"
#include "writing/novels/wizard/genre/state_edit_novel_genre.h"
#include "writing/novels/wizard/genre/state_make_novel_genre.h"
#include "writing/novels/wizard/genre/ui_page_edit_novel_genre.h"
#include "writing/novels/wizard/genre/ui_page_make_novel_genre.h"

void RegisterNovelCoverScreens(ScreenRegistration& r) {
  using namespace GameState;
  // States are registered under a string that repeats the class name. The compiler does not
  // compare the two, so renaming a class means changing its string by hand.
  r.states.Register<StateMakeNovel_Image>("StateMakeNovel_Image");
  r.states.Register<StateMakeNovel_Image_With>("StateMakeNovel_Image_With");
  r.states.Register<StateEditNovel_Image>("StateEditNovel_Image");
  r.states.Register<StateEditNovel_Image_With>("StateEditNovel_Image_With");
  r.states.Register<StateMakeNovel_Genre>("StateMakeNovel_Genre");
  r.states.Register<StateEditNovel_Genre>("StateEditNovel_Genre");
  // Views are given by type alone, with no name at the call; a new step needs a line here as well
  // as its state above.
  AddBuiltView<UI::UI_Page_MakeNovel_Image>(r.pages);
  AddBuiltView<UI::UI_Page_MakeNovel_Image_With>(r.pages);
  AddBuiltView<UI::UI_Page_EditNovel_Image>(r.pages);
  AddBuiltView<UI::UI_Page_EditNovel_Image_With>(r.pages);
  AddBuiltView<UI::UI_Page_MakeNovel_Genre>(r.pages);
  AddBuiltView<UI::UI_Page_EditNovel_Genre>(r.pages);
}

/*
 * Fills the registration it is handed with the chapter editor's states under their names, the
 * route target by which another screen reaches them, and the views of their pages. States and
 * views are separate entries, so a new screen with a page of its own needs a line in both groups.
 */
#include "writing/editor/writing_editor_screens.h"

#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"
#include "services/world/screen_registration.h"
#include "writing/editor/legacy/legacy_book_views.h"
#include "writing/editor/legacy/legacy_panel_views.h"
#include "writing/editor/state_book_chapter_editor.h"
#include "writing/editor/state_book_chapter_publish.h"
#include "writing/editor/state_book_chapter_situation.h"
#include "writing/editor/state_book_chapter_world_building.h"
#include "writing/editor/state_book_list.h"
#include "writing/editor/ui_page_book_list.h"
#include "writing/editor/ui_page_chapter_writing_situation.h"
#include "writing/editor/ui_page_chapter_writing_world_building.h"
#include "writing/editor/ui_page_writing_editor.h"
#include "writing/editor/ui_page_writing_publish.h"

void RegisterWritingEditorScreens(ScreenRegistration& r) {
  using namespace GameState;
  // The string is the name the state is registered under. It repeats the class name but does not
  // follow a rename of the class.
  r.states.Register<StateBookList>("StateBookList");
  r.states.Register<StateBookChapterWorldBuilding>("StateBookChapterWorldBuilding");
  r.states.Register<StateBookChapterSituation>("StateBookChapterSituation");
  r.states.Register<StateBookChapterEditor>("StateBookChapterEditor");
  r.states.Register<StateBookChapterPublish>("StateBookChapterPublish");
  // The chapter viewer opens its own chapter here for an edit.
  r.routes.AddTarget(eScreenTarget::ChapterWriting, StateTypeOf<StateBookChapterWorldBuilding>());
  AddBuiltView<UI::UI_Page_Book_List>(r.pages);
  AddBuiltView<UI::UI_Page_ChapterWriting_WorldBuilding>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_World_CategoryDetail_Simple_V1>(r.pages);
  AddBuiltView<UI::UI_Page_ChapterWriting_Situation>(r.pages);
  AddBuiltView<UI::UI_Page_Writing_Editor>(r.pages);
  AddBuiltView<UI::UI_Page_Writing_Publish>(r.pages);
  // The legacy panels are given the whole registration, the legacy book views only its pages.
  RegisterLegacyPanelViews(r);
  RegisterLegacyBookViews(r.pages);
}

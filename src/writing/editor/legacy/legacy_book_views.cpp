/*
 * Adds six book views to the template registry, one call for each. The calls name the view types
 * as template arguments, so a view added here also needs its header among the includes.
 */
#include "writing/editor/legacy/legacy_book_views.h"

#include "app/views/page_templates.h"
#include "writing/editor/legacy/ui_contents_writing_new_hashtag.h"
#include "writing/editor/legacy/ui_contents_writing_new_hashtag_unit.h"
#include "writing/editor/legacy/ui_contents_writing_new_introduce.h"
#include "writing/editor/legacy/ui_page_binding_info.h"
#include "writing/editor/legacy/ui_page_book_add.h"
#include "writing/editor/legacy/ui_page_writing_new_book.h"

void RegisterLegacyBookViews(platform::TemplateRegistry& pages) {
  AddBuiltView<UI::UI_Page_Writing_NewBook>(pages);
  AddBuiltView<UI::UI_Contents_Writing_New_Hashtag>(pages);
  AddBuiltView<UI::UI_Contents_Writing_New_Hashtag_Unit>(pages);
  AddBuiltView<UI::UI_Contents_Writing_New_Introduce>(pages);
  AddBuiltView<UI::UI_Page_Binding_Info>(pages);
  AddBuiltView<UI::UI_Page_Book_Add>(pages);
}

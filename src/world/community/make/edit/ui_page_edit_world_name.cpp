/*
 * Builds the name step page on the shared frame, with the name form under contentRoot;
 * scrollsOnTopTap keeps its default, so top taps stay unbound.
 */
#include "world/community/make/edit/ui_page_edit_world_name.h"

#include "kit/cells/build_under.h"
#include "world/community/make/ui_contents_make_world_name.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_Page_EditWorld_Name::BuildTemplate() {
  UI_Page_EditWorld_Name* page = nullptr;
  auto root = BuildStepTemplate(kTypeName, "Title_Edit_World_Name", page);
  page->nameContents = BuildUnderParent<UI_Contents_MakeWorld_Name>(page->contentRoot, "Contents");
  return root;
}

}  // namespace UI

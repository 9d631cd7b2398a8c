/*
 * Builds the introduction step page: BuildStepTemplate makes the shared frame and sets page, whose
 * contentRoot then receives the introduction input as a child.
 */
#include "world/community/make/edit/ui_page_edit_world_introduce.h"

#include "kit/cells/build_under.h"
#include "world/community/make/ui_contents_make_world_introduce.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_Page_EditWorld_Introduce::BuildTemplate() {
  UI_Page_EditWorld_Introduce* page = nullptr;
  auto root = BuildStepTemplate(kTypeName, "Title_Edit_World_Introduce", page);
  page->introContents = BuildUnderParent<UI_Contents_MakeWorld_Introduce>(page->contentRoot, "Contents");
  return root;
}

}  // namespace UI

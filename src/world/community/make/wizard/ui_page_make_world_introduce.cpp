/*
 * Builds a step page whose one addition to the shared layout is its introduction block, placed
 * under the content root that BuildStepTemplate has just created.
 */
#include "world/community/make/wizard/ui_page_make_world_introduce.h"

#include "kit/cells/build_under.h"
#include "world/community/make/ui_contents_make_world_introduce.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_Page_MakeWorld_Introduce::BuildTemplate() {
  UI_Page_MakeWorld_Introduce* page = nullptr;
  auto root = BuildStepTemplate(kTypeName, page);
  page->contents = BuildUnderParent<UI_Contents_MakeWorld_Introduce>(page->contentRoot, "Contents");
  return root;
}

}  // namespace UI

/*
 * Builds a step page holding the name block; page stays null until BuildStepTemplate assigns it by
 * reference, so the block is attached afterwards.
 */
#include "world/community/make/wizard/ui_page_make_world_name.h"

#include "kit/cells/build_under.h"
#include "world/community/make/ui_contents_make_world_name.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_Page_MakeWorld_Name::BuildTemplate() {
  UI_Page_MakeWorld_Name* page = nullptr;
  auto root = BuildStepTemplate(kTypeName, page);
  page->contents = BuildUnderParent<UI_Contents_MakeWorld_Name>(page->contentRoot, "Contents");
  return root;
}

}  // namespace UI

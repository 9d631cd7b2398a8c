#include "world/community/make/edit/ui_page_edit_world_hash_tag.h"

#include "kit/cells/build_under.h"
#include "world/community/make/ui_contents_make_world_hash_tag.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_Page_EditWorld_HashTag::BuildTemplate() {
  UI_Page_EditWorld_HashTag* page = nullptr;
  auto root = BuildStepTemplate(kTypeName, "Title_Edit_World_HashTag", page);
  // A tap on the bar's top area scrolls the page to its top.
  page->scrollsOnTopTap = true;
  page->hashTagContents = BuildUnderParent<UI_Contents_MakeWorld_HashTag>(page->contentRoot, "Contents");
  return root;
}

}  // namespace UI

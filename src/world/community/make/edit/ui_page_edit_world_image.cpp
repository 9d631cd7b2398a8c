#include "world/community/make/edit/ui_page_edit_world_image.h"

#include "kit/cells/build_under.h"
#include "world/community/make/ui_contents_writing_new_world.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_Page_EditWorld_Image::BuildTemplate() {
  UI_Page_EditWorld_Image* page = nullptr;
  auto root = BuildStepTemplate(kTypeName, "Title_Edit_World_Image", page);
  // A tap on the bar's top area scrolls the page to its top.
  page->scrollsOnTopTap = true;
  page->coverContents = BuildUnderParent<UI_Contents_Writing_New_World>(page->contentRoot, "Contents");
  return root;
}

}  // namespace UI

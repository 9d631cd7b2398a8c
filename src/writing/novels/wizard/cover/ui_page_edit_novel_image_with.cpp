/*
 * Builds the cover edit page that carries UI_Contents_MakeNovel_Image_With, under the same title
 * key as UI_Page_EditNovel_Image but with no guide label added here.
 */
#include "writing/novels/wizard/cover/ui_page_edit_novel_image_with.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "writing/novels/wizard/cover/ui_contents_make_novel_image_with.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_Page_EditNovel_Image_With::BuildTemplate() {
  UI_Page_EditNovel_Image_With* page = nullptr;
  auto root = BuildChoiceTemplate(kTypeName, "Title_Edit_Novel_Image", page);

  page->contents = BuildUnderParent<UI_Contents_MakeNovel_Image_With>(page->scrollContentRoot, "Contents");
  return root;
}

}  // namespace UI

/*
 * Builds the cover edit page: the shared choice page with a guide label and the cover chooser
 * added to its scroll content. Awake fills the label by its text key.
 */
#include "writing/novels/wizard/cover/ui_page_edit_novel_image.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "writing/novels/wizard/cover/ui_contents_writing_new_novel.h"

namespace UI {

void UI_Page_EditNovel_Image::Awake() {
  UI_Page_NovelChoiceStep::Awake();
  if (txtGuide) txtGuide->text = TxtMgr::Get("StoryImage_Guide_4");
}

std::unique_ptr<platform::GameObject> UI_Page_EditNovel_Image::BuildTemplate() {
  UI_Page_EditNovel_Image* page = nullptr;
  // BuildChoiceTemplate hands the page back through its last argument, and the parts below need
  // its scrollContentRoot as their parent.
  auto root = BuildChoiceTemplate(kTypeName, "Title_Edit_Novel_Image", page);
  page->txtGuide = parts::Label("TxtGuide", page->scrollContentRoot);
  page->contents = BuildUnderParent<UI_Contents_Writing_New_Novel>(page->scrollContentRoot, "Contents");
  return root;
}

}  // namespace UI

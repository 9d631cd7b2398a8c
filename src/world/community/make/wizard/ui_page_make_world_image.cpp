/*
 * Adds a guide label and a contents block to the shared step layout. On waking, the page looks up
 * the guide text and ties the top bar's click-top event to ScrollToTop.
 */
#include "world/community/make/wizard/ui_page_make_world_image.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "world/community/make/ui_contents_writing_new_world.h"

namespace UI {

void UI_Page_MakeWorld_Image::Awake() {
  UI_Page_MakeWorld_Step::Awake();
  if (txtGuide) txtGuide->text = TxtMgr::Get("World_Image_Guide_1");
  if (topBar) topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
}

std::unique_ptr<platform::GameObject> UI_Page_MakeWorld_Image::BuildTemplate() {
  UI_Page_MakeWorld_Image* page = nullptr;
  auto root = BuildStepTemplate(kTypeName, page);
  // Created before the contents because contentRoot stacks its children in a vertical layout
  // group.
  page->txtGuide = parts::Label("TxtGuide", page->contentRoot);
  page->contents = BuildUnderParent<UI_Contents_Writing_New_World>(page->contentRoot, "Contents");
  return root;
}

}  // namespace UI

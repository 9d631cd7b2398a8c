/*
 * Adds a tag block to the shared step layout and makes the top bar's click-top event scroll the
 * contents back to their start.
 */
#include "world/community/make/wizard/ui_page_make_world_hash_tag.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "kit/cells/build_under.h"
#include "world/community/make/ui_contents_make_world_hash_tag.h"

namespace UI {

void UI_Page_MakeWorld_HashTag::Awake() {
  UI_Page_MakeWorld_Step::Awake();
  if (topBar) topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
}

std::unique_ptr<platform::GameObject> UI_Page_MakeWorld_HashTag::BuildTemplate() {
  UI_Page_MakeWorld_HashTag* page = nullptr;
  auto root = BuildStepTemplate(kTypeName, page);
  // BuildStepTemplate has to run first, because it sets both page and contentRoot.
  page->contents = BuildUnderParent<UI_Contents_MakeWorld_HashTag>(page->contentRoot, "Contents");
  return root;
}

}  // namespace UI

/*
 * Assembles the wizard's genre page in two steps: the common choice-step frame, then the genre
 * contents under its scroll root.
 */
#include "writing/novels/wizard/genre/ui_page_make_novel_genre.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "writing/novels/wizard/genre/ui_contents_make_novel_genre.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_Page_MakeNovel_Genre::BuildTemplate() {
  UI_Page_MakeNovel_Genre* page = nullptr;
  auto root = BuildChoiceTemplate(kTypeName, nullptr, page);

  // BuildChoiceTemplate has set page through its last argument.
  page->contents = BuildUnderParent<UI_Contents_MakeNovel_Genre>(page->scrollContentRoot, "Contents");
  return root;
}

}  // namespace UI

/*
 * Puts an entry count over the base class's entry list. JobSet writes the count and then passes
 * its arguments on unchanged, so filling the list stays with the base class.
 */
#include "kit/world/ui_contents_unit_world_category_list_v3.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"

namespace UI {

namespace {

constexpr platform::Vector2 kSize{1080, 1400};

}  // namespace

void UI_ContentsUnit_World_CategoryList_V3::Awake() {
  UI_ContentsUnit_World_SettingList::Awake();
  // Removes the template's text, so no count shows before the first JobSet.
  if (txtListCount) txtListCount->text.clear();
}

void UI_ContentsUnit_World_CategoryList_V3::JobSet(int32_t world, int32_t listKey, eWorldDetailCategory kind,
                                                   const std::string& title, const StudioWorldBuilding& page,
                                                   int32_t size, WorldChoiceSubject confirm) {
  // The number is the total that came with the page, not the number of entries in this page.
  if (txtListCount) txtListCount->text = TxtMgr::Get("Count_11", page.total);
  UI_ContentsUnit_World_SettingList::JobSet(world, listKey, kind, title, page, size, std::move(confirm));
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_CategoryList_V3::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* list = root->AddComponent<UI_ContentsUnit_World_CategoryList_V3>();
  BuildParts(*root, *list, true);
  // The count lies above the list's top edge, at 1400 / 2 + 40 = 740.
  list->txtListCount = parts::Label("TxtListCount", root.get(), {0, kSize.y / 2 + 40});
  return root;
}

}  // namespace UI

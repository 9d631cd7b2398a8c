/*
 * Adds the item's name to the detail block and leaves the rest to the base SetData.
 */
#include "economy/support/ui_contents_unit_support_fmeticon_detail.h"

#include "app/views/template_parts.h"

namespace UI {

void UI_ContentsUnit_Support_Fmeticon_Detail::SetData(const HeartListStructure& data, bool isSent,
                                                      const std::string& myNickName, IWorldStorage* iWorldStorage) {
  // Set before the base call, because that call ends with the layout rebuild and the name has to
  // be in place by then.
  if (txtItemName) txtItemName->text = data.item_nm;
  UI_ContentsUnit_Support_Detail::SetData(data, isSent, myNickName, iWorldStorage);
}

platform::GameObject* UI_ContentsUnit_Support_Fmeticon_Detail::BuildUnder(platform::GameObject* parent,
                                                                          const char* name) {
  platform::GameObject* root = parts::Place(name, parent, {0, 0}, {1000, 900});
  auto* view = root->AddComponent<UI_ContentsUnit_Support_Fmeticon_Detail>();
  // The base BuildUnder would attach a base component, so the root is made here and the derived
  // view handed to BuildParts.
  BuildParts(view, root);
  view->txtItemName = parts::Label("TxtItemName", root, {0, 170});
  return root;
}

}  // namespace UI

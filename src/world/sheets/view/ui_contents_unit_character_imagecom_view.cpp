/*
 * Shows a single picture or video over the whole unit. Building the parts and displaying the media
 * are left to the shared media code, while this class supplies the page's title and a default
 * picture name.
 */
#include "world/sheets/view/ui_contents_unit_character_imagecom_view.h"

#include "platform/text/format.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{720, 720};
}  // namespace

void UI_ContentsUnit_Character_ImageCom_View::Set(const WorldCharacterComponent& component,
                                                  const ManageWorldCategoryDetailStateParam& p,
                                                  std::shared_ptr<ActionStream> actions) {
  UI_ContentsUnit_View::Set(component, p, std::move(actions));
  BindButtons();
  categoryKey = param.categoryKey;
  blockType = param.block_type;
  // The key, block state and title are stored before SetMedia, so whatever it reads from them
  // belongs to the new page.
  title = param.data.title;
  SetMedia(false);
}

std::string UI_ContentsUnit_Character_ImageCom_View::DefaultPictureName() const {
  // Character pages take an extra suffix: key 12 gives "world_setup_12_1" here and
  // "world_setup_12" for other categories.
  if (category == eWorldDetailCategory::Character) return platform::text::Format("world_setup_{0}_1", categoryKey);
  return platform::text::Format("world_setup_{0}", categoryKey);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_ImageCom_View::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_Character_ImageCom_View>();
  BuildMediaParts(*view, root.get(), {}, kSize);
  return root;
}

}  // namespace UI

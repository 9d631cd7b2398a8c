/*
 * Registers builders for the views that ship inside the client, so the asset manager can produce
 * them by type name. The sprite name lists feed the atlases of the settings view, and the popups
 * add their own templates to the same registry.
 */
#include "app/host/embedded_views.h"

#include "app/controls/ui_contents_unit_modal_menu.h"
#include "app/popups/ui_popup_templates.h"
#include "app/views/ui_settings.h"
#include "app/views/ui_toast_message.h"
#include "app/views/ui_top_fade_in_out.h"
#include "content/assets/asset_manager.h"

namespace {

// The sprites of the common atlas: toast icons, grade badges, rank medals and the action-menu icons.
std::vector<std::string> CommonSprites() {
  std::vector<std::string> names = {"icon_book",         "icon_present_page1", "icon_questionface", "icon_okayface",
                                    "icon_sadface",      "icon_banners6",      "image_user_gold",   "image_user_silver",
                                    "image_user_bronze", "image_user_after"};
  // Eleven badges, matching the cap of 11 in GameManager::GetUserGradeSprite.
  for (int i = 1; i <= 11; ++i) names.push_back("userlevel_" + std::to_string(i));
  names.push_back("world_lv1");
  // One badge for each ten levels from 10 to 100; "world_lv1" above covers levels 1 to 9.
  for (int lv = 10; lv <= 100; lv += 10) names.push_back("world_lv" + std::to_string(lv));
  // Walks the enum by number, so its values must run without gaps from 0 and icon_decorate must
  // stay the last one with a sprite here.
  for (int i = 0; i <= static_cast<int>(UI::UI_ContentsUnit_Modal_Menu::eType::icon_decorate); ++i)
    names.push_back(UI::UI_ContentsUnit_Modal_Menu::ToString(static_cast<UI::UI_ContentsUnit_Modal_Menu::eType>(i)));
  return names;
}

// The thumbnails of the photo card designs, by the names the photo card table gives them.
std::vector<std::string> PhotoCardSprites() {
  return {"photocard_spring_night", "photocard_summer_sea", "photocard_autumn_cat", "photocard_first_snow",
          "photocard_star_library"};
}

}  // namespace

void RegisterEmbeddedViews(AssetManager& assets) {
  auto& t = assets.Embedded();
  // The key is the view's own type name, the same one GameManager::LoadToastMessage asks for in
  // the case of the toast.
  t.Register(std::string(UI::UI_Top_FadeInOut::kTypeName), UI::UI_Top_FadeInOut::BuildTemplate);
  t.Register(std::string(UI::UI_Toast_Message::kTypeName), UI::UI_Toast_Message::BuildTemplate);
  // The builder makes a new object on each call, with its atlases already filled in.
  t.Register("UISettings", [] {
    auto go = std::make_unique<platform::GameObject>("UISettings");
    auto* settings = go->AddComponent<UISettings>();
    settings->spriteAtlas.push_back(std::make_shared<platform::SpriteAtlas>("Common", CommonSprites()));
    settings->spriteAtlas.push_back(std::make_shared<platform::SpriteAtlas>("Rare"));
    settings->spriteAtlas.push_back(std::make_shared<platform::SpriteAtlas>("Widget"));
    settings->spriteAtlas.push_back(std::make_shared<platform::SpriteAtlas>("PhotoCard", PhotoCardSprites()));
    return go;
  });
  RegisterPopupTemplates(t);
}

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// The bottom sheet that asks where a new picture comes from. It shows the buttons of the sources its
// owner allows and reports the chosen source, whatever the button's place; the owner does the picking.
// A choice or the cancel button closes and destroys the sheet.
class UI_Popup_ImageSelect : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_ImageSelect";
  static constexpr const char* kBannerSprite = "image_vantorra";

  // The sources and where their buttons sit: Wide spans the sheet, BL and BR share the bottom row.
  enum class eType : int32_t {
    FromQZ_Wide = 1,
    FromAlbum_BL = 2,
    FromPreset_BR = 4,
    FromAlbum_Wide = 8,
    FromAIimage_Wide = 16,
    FromQZ_BL = 32,
    FromAlbum_BR = 64,

    // The profile picture.
    Type_MyInfo = 7,
    // World page and character pictures.
    Type_WorldCategory = 112,
  };

  platform::Text* txtTitle = nullptr;
  platform::Button* btnQZ_Wide = nullptr;
  platform::Button* btnAlbum_BL = nullptr;
  platform::Button* btnPreset_BR = nullptr;
  platform::Button* btnAlbum_Wide = nullptr;
  platform::Button* btnAIimage_Wide = nullptr;
  platform::Button* btnQZ_BL = nullptr;
  platform::Button* btnAlbum_BR = nullptr;
  platform::Text* txtQZ_Wide = nullptr;
  platform::Text* txtAlbum_BL = nullptr;
  platform::Text* txtPreset_BR = nullptr;
  platform::Text* txtAlbum_Wide = nullptr;
  platform::Text* txtAIimage_Wide = nullptr;
  platform::Text* txtQZ_BL = nullptr;
  platform::Text* txtAlbum_BR = nullptr;
  // The character maker's banners on its two buttons.
  platform::Image* imgBannerQZ_Wide = nullptr;
  platform::Image* imgBannerQZ_BL = nullptr;
  platform::Button* btnCancel = nullptr;
  platform::Text* txtCancel = nullptr;
  // The sheet, laid out again when the shown buttons change.
  platform::RectTransform* rtSheet = nullptr;

  // Raised with the chosen source after the sheet is hidden and before it is destroyed.
  std::function<void(eType)> onResult;

  // Shows exactly the buttons whose bits are set.
  UI_Popup_ImageSelect* SetData(eType types);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnSelect(eType source);
  void Close();
};

constexpr UI_Popup_ImageSelect::eType operator|(UI_Popup_ImageSelect::eType a, UI_Popup_ImageSelect::eType b) {
  return static_cast<UI_Popup_ImageSelect::eType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace UI

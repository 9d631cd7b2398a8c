/*
 * Builds the picture source sheet in code and handles the choice made on it. BuildTemplate creates
 * the node tree and stores each widget in the view's fields; Awake fills the captions and wires
 * the buttons it finds there. SetData then decides which buttons show, and a press ends in
 * OnSelect or Close. Both hide the sheet and ask iGameUI to destroy it, so a sheet is meant for
 * one choice.
 */
#include "app/popups/ui_popup_image_select.h"

#include "app/host/i_game.h"
#include "content/assets/asset_manager.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;
using eType = UI_Popup_ImageSelect::eType;

constexpr Vector2 kTitleSize{800, 70};
constexpr int kPadding = 40;
constexpr Vector2 kWideButtonSize{960, 150};
constexpr Vector2 kHalfButtonSize{470, 150};
constexpr Vector2 kBannerSize{240, 96};
constexpr float kBannerInset = 20;
constexpr Vector2 kCancelSize{960, 110};
constexpr float kSpacing = 20;

// True when the two values share a bit. Type_MyInfo is 7, or 1 + 2 + 4, so it has FromQZ_Wide,
// FromAlbum_BL and FromPreset_BR but not FromAlbum_Wide, which is 8.
bool Has(eType types, eType bit) { return (static_cast<int32_t>(types) & static_cast<int32_t>(bit)) != 0; }

void SetShown(platform::Button* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

void SetText(platform::Text* label, const char* key) {
  if (label) label->text = TxtMgr::Get(key);
}

platform::Text* Label(const char* name, GameObject* parent, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().sizeDelta = size;
  return go->AddComponent<platform::Text>();
}

// The caption is a child as large as the button, handed back through the reference so the caller
// can keep it in the matching field.
platform::Button* MakeButton(const char* name, GameObject* parent, Vector2 size, platform::Text*& caption) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().sizeDelta = size;
  go->AddComponent<platform::Image>();
  auto* button = go->AddComponent<platform::Button>();
  caption = Label("Text", go, size);
  return button;
}

platform::Image* Banner(platform::Button* button) {
  GameObject* go = GameObject::Create("ImgBanner", &button->gameObject());
  // At the button's left edge, whatever its width.
  platform::RectTransform& rt = go->transform();
  // With anchors and pivot at the left middle, the banner runs from 20 to 260 across the button
  // and is centred vertically.
  rt.anchorMin = rt.anchorMax = {0, 0.5f};
  rt.pivot = {0, 0.5f};
  rt.anchoredPosition = {kBannerInset, 0};
  rt.sizeDelta = kBannerSize;
  auto* image = go->AddComponent<platform::Image>();
  // The banner lies on top of the button, so it must not take the touches meant for it.
  image->raycastTarget = false;
  return image;
}

}  // namespace

void UI_Popup_ImageSelect::Awake() {
  Base::Awake();
  SetText(txtTitle, "ImageSelect_Title");
  SetText(txtQZ_Wide, "ImageSelect_CM");
  SetText(txtQZ_BL, "ImageSelect_CM_line");
  SetText(txtAlbum_Wide, "ImageSelect_Album");
  SetText(txtAlbum_BL, "ImageSelect_Album");
  SetText(txtAlbum_BR, "ImageSelect_Album");
  SetText(txtPreset_BR, "ImageSelect_Original");
  SetText(txtAIimage_Wide, "ImageSelect_Aiimage");
  SetText(txtCancel, "Popup_cancel");
  // Loaded once and shared by both banners.
  std::shared_ptr<platform::Sprite> banner = AssetManager::Instance().LoadSprite(kBannerSprite);
  if (imgBannerQZ_Wide) imgBannerQZ_Wide->sprite = banner;
  if (imgBannerQZ_BL) imgBannerQZ_BL->sprite = banner;

  // A source is reported by what it is, not by where its button sits.
  const std::pair<platform::Button*, eType> sources[] = {
      {btnQZ_Wide, eType::FromQZ_Wide},           {btnQZ_BL, eType::FromQZ_Wide},
      {btnAlbum_Wide, eType::FromAlbum_BL},       {btnAlbum_BL, eType::FromAlbum_BL},
      {btnAlbum_BR, eType::FromAlbum_BL},         {btnPreset_BR, eType::FromPreset_BR},
      {btnAIimage_Wide, eType::FromAIimage_Wide},
  };
  // All three album buttons report FromAlbum_BL and both QZ buttons report FromQZ_Wide, so owners
  // need not handle FromAlbum_Wide, FromAlbum_BR or FromQZ_BL as results. The init-capture copies
  // the value, since the array is gone by the time a button is pressed.
  for (const auto& [button, source] : sources)
    if (button) button->onClick().Subscribe(lifetime(), [this, source = source] { OnSelect(source); });
  if (btnCancel) btnCancel->onClick().Subscribe(lifetime(), [this] { Close(); });
}

// Each button is switched on or off, so a second call replaces the first selection.
// Type_WorldCategory is 112, or 16 + 32 + 64, and shows btnAIimage_Wide, btnQZ_BL and btnAlbum_BR.
UI_Popup_ImageSelect* UI_Popup_ImageSelect::SetData(eType types) {
  SetShown(btnQZ_Wide, Has(types, eType::FromQZ_Wide));
  SetShown(btnAlbum_BL, Has(types, eType::FromAlbum_BL));
  SetShown(btnPreset_BR, Has(types, eType::FromPreset_BR));
  SetShown(btnAlbum_Wide, Has(types, eType::FromAlbum_Wide));
  SetShown(btnAIimage_Wide, Has(types, eType::FromAIimage_Wide));
  SetShown(btnQZ_BL, Has(types, eType::FromQZ_BL));
  SetShown(btnAlbum_BR, Has(types, eType::FromAlbum_BR));
  // Has to follow the switching above, so that the sheet's height matches the buttons now shown.
  if (rtSheet) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rtSheet);
  return this;
}

void UI_Popup_ImageSelect::OnSelect(eType source) {
  // The sheet is out of sight before the owner reacts, and destruction comes last because the
  // lines between still use its members.
  Hide();
  // Copied first: the owner may drop its handler from inside it.
  std::function<void(eType)> handler = onResult;
  if (handler) handler(source);
  if (iGameUI) iGameUI->DestroyUI(this);
}

// Cancelling does not call onResult, so the owner gets no notice through that handler.
void UI_Popup_ImageSelect::Close() {
  Hide();
  if (iGameUI) iGameUI->DestroyUI(this);
}

// The caller owns the returned root, and the view's widget pointers refer to nodes beneath it.
std::unique_ptr<GameObject> UI_Popup_ImageSelect::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  // The dimmed backdrop keeps touches from the page beneath.
  root->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  auto* view = root->AddComponent<UI_Popup_ImageSelect>();

  // The sheet stands on the bottom edge and grows upwards with the buttons it shows.
  GameObject* sheet = GameObject::Create("Sheet", root.get());
  platform::RectTransform& rt = sheet->transform();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 0};
  rt.pivot = {0.5f, 0};
  sheet->AddComponent<platform::Image>();
  auto* column = sheet->AddComponent<platform::VerticalLayoutGroup>();
  column->padding = {kPadding, kPadding, kPadding, kPadding};
  column->spacing = kSpacing;
  column->childAlignment = platform::TextAnchor::UpperCenter;
  // Only the height is fitted to the content; the width follows from the anchors, which span the
  // root.
  sheet->AddComponent<platform::ContentSizeFitter>()->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  view->rtSheet = &sheet->transform();

  view->txtTitle = Label("TxtTitle", sheet, kTitleSize);
  view->btnQZ_Wide = MakeButton("BtnQZ_Wide", sheet, kWideButtonSize, view->txtQZ_Wide);
  view->imgBannerQZ_Wide = Banner(view->btnQZ_Wide);
  view->btnAlbum_Wide = MakeButton("BtnAlbum_Wide", sheet, kWideButtonSize, view->txtAlbum_Wide);
  view->btnAIimage_Wide = MakeButton("BtnAIimage_Wide", sheet, kWideButtonSize, view->txtAIimage_Wide);

  // Bottom-left buttons come first in the row, bottom-right ones after them.
  GameObject* row = GameObject::Create("BottomRow", sheet);
  row->transform().sizeDelta = {kWideButtonSize.x, kHalfButtonSize.y};
  auto* line = row->AddComponent<platform::HorizontalLayoutGroup>();
  // The gap is 960 - 2 * 470 = 20, so two half buttons fill the row exactly.
  line->spacing = kWideButtonSize.x - 2 * kHalfButtonSize.x;
  // Four buttons share a row with space for two, so an owner's selection should show no more than
  // two of them. Type_MyInfo shows btnAlbum_BL and btnPreset_BR; Type_WorldCategory shows btnQZ_BL
  // and btnAlbum_BR.
  view->btnQZ_BL = MakeButton("BtnQZ_BL", row, kHalfButtonSize, view->txtQZ_BL);
  view->imgBannerQZ_BL = Banner(view->btnQZ_BL);
  view->btnAlbum_BL = MakeButton("BtnAlbum_BL", row, kHalfButtonSize, view->txtAlbum_BL);
  view->btnPreset_BR = MakeButton("BtnPreset_BR", row, kHalfButtonSize, view->txtPreset_BR);
  view->btnAlbum_BR = MakeButton("BtnAlbum_BR", row, kHalfButtonSize, view->txtAlbum_BR);

  // Created after the row, so the column places it at the bottom of the sheet.
  view->btnCancel = MakeButton("BtnCancel", sheet, kCancelSize, view->txtCancel);
  return root;
}

}  // namespace UI

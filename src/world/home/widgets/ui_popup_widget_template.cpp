/*
 * Builds the widget editor's object tree in code and wires its parts into one UI_Popup_Widget.
 * BuildTemplate creates the root, puts the component on it and fills the component's raw pointers
 * as the children are made, so the tree owns the objects and the view merely points into it.
 * ToolButton and Holder cover the parts that recur. The tab bar and the input field arrive as
 * separately owned trees that the root adopts. The finished tree is handed to the caller, who owns
 * it from then on.
 */
#include <string>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_input_field_bottom.h"
#include "app/views/template_parts.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"
#include "world/home/ui_contents_main_menu_bar_world.h"
#include "world/home/widgets/ui_popup_widget.h"

// The editor's view template: the preview over the home, the list sheet below it and the tools between.

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kSheetSize{1080, 760};
constexpr Vector2 kSheetPlace{0, -580};
constexpr Vector2 kToolRowSize{1080, 110};
constexpr Vector2 kToolRowPlace{0, -150};
constexpr Vector2 kToolButtonSize{150, 90};
constexpr float kToolButtonStep = 170;
constexpr Vector2 kSwatchSize{90, 90};
constexpr float kSwatchStep = 110;
constexpr Vector2 kPreviewPlace{0, 360};
constexpr Vector2 kGuidePlace{0, 60};
constexpr Vector2 kTabBarPlace{0, -170};
constexpr Vector2 kOptionSize{1000, 120};
constexpr Vector2 kOptionPlace{0, 160};
constexpr Vector2 kMarkSize{60, 60};
constexpr Vector2 kBgButtonSize{300, 90};

// The text colours the swatches offer, in their order.
constexpr platform::Color kSwatchColors[] = {
    {1, 1, 1, 1},
    {0, 0, 0, 1},
    {0.9411765f, 0.3254902f, 0.3137255f, 1},
    {1, 0.6470588f, 0.2313726f, 1},
    {1, 0.8588235f, 0.3098039f, 1},
    {0.3607843f, 0.7607843f, 0.4352941f, 1},
    {0.2745098f, 0.5686275f, 0.9411765f, 1},
    {0.6117647f, 0.4509804f, 0.9019608f, 1},
};

// Slot 2 is the middle of a row of five: slot 0 lands at x = 170 * (0 - 2) = -340 and slot 4 at
// 340. A width of 150 leaves a gap of 20 between neighbours.
platform::Button* ToolButton(const char* name, GameObject* parent, int slot) {
  GameObject* go = parts::Place(name, parent, {kToolButtonStep * (static_cast<float>(slot) - 2), 0}, kToolButtonSize);
  go->AddComponent<platform::Image>();
  return go->AddComponent<platform::Button>();
}

// The holder is inactive, so whatever is parented under it is not active in the hierarchy,
// whatever its own flag says.
GameObject* Holder(const char* name, GameObject* parent) {
  GameObject* holder = GameObject::Create(name, parent);
  holder->SetActive(false);
  return holder;
}

}  // namespace

std::unique_ptr<platform::GameObject> UI_Popup_Widget::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* view = root->AddComponent<UI_Popup_Widget>();

  GameObject* bgPreview = GameObject::Create("ImgBgPreview", root.get());
  bgPreview->transform().Stretch();
  view->imgBgPreview = bgPreview->AddComponent<platform::RawImage>();
  view->bgPreviewFitter = bgPreview->AddComponent<ImageAspectRatioFitter>();
  view->objDimmed = GameObject::Create("ObjDimmed", root.get());
  view->objDimmed->transform().Stretch();
  view->objDimmed->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  GameObject* themePreview = GameObject::Create("ImgThemePreview", root.get());
  themePreview->transform().Stretch();
  view->imgThemePreview = themePreview->AddComponent<platform::Image>();
  // This image is stretched over the whole root, so it must let touches through to the parts it
  // covers.
  view->imgThemePreview->raycastTarget = false;
  view->previewAnchor = parts::Place("PreviewAnchor", root.get(), kPreviewPlace, {});
  view->txtGuide = parts::Label("TxtGuide", root.get(), kGuidePlace);

  view->objListSheet = parts::Place("ObjListSheet", root.get(), kSheetPlace, kSheetSize);
  view->objListSheet->AddComponent<platform::Image>();
  // The list is 120 shorter than the sheet and moved down by half of that, 60, which keeps their
  // lower edges together and leaves a free strip of 120 at the top.
  GameObject* scroll = parts::Place("ScrollList", view->objListSheet, {0, -60}, {kSheetSize.x, kSheetSize.y - 120});
  view->scrollList = scroll->AddComponent<platform::ScrollRect>();
  view->scrollList->horizontal = false;
  view->listContent = GameObject::Create("Content", scroll);
  // Anchored across the top edge with the pivot at the top, the content keeps the sheet's width
  // and grows downwards as rows are added.
  view->listContent->transform().anchorMin = {0, 1};
  view->listContent->transform().anchorMax = {1, 1};
  view->listContent->transform().pivot = {0.5f, 1};
  view->scrollList->SetContent(view->listContent);
  view->holderSmallUnits = Holder("HolderSmallUnits", root.get());
  view->holderBigUnits = Holder("HolderBigUnits", root.get());

  std::unique_ptr<GameObject> tabs =
      UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, 4);
  tabs->SetName("TabBarDate");
  tabs->transform().anchoredPosition = kTabBarPlace;
  // Adopt takes the ownership over and gives back the object, so the component pointer is fetched
  // after the move, when `tabs` no longer holds anything.
  view->tabBarDate = root->Adopt(std::move(tabs))->GetComponent<UI_Common_Tab_Bar>();

  view->objBgOption = parts::Place("ObjBgOption", view->objListSheet, kOptionPlace, kOptionSize);
  view->txtBgOptionTitle = parts::Label("TxtBgOptionTitle", view->objBgOption, {-200, 20});
  view->txtBgOptionDesc = parts::Label("TxtBgOptionDesc", view->objBgOption, {-200, -20});
  view->btnBgOption =
      parts::Place("BtnBgOption", view->objBgOption, {400, 0}, kMarkSize)->AddComponent<platform::Button>();
  // The on and off marks share one spot on the button and both start active, so the view has to
  // choose which one shows.
  view->objBgOptionOn = parts::Place("ObjOn", &view->btnBgOption->gameObject(), {}, kMarkSize);
  view->objBgOptionOff = parts::Place("ObjOff", &view->btnBgOption->gameObject(), {}, kMarkSize);
  // The background buttons and the text tools use the same place and size, so the two rows are
  // alternatives and not neighbours.
  view->objBgButtons = parts::Place("ObjBgButtons", root.get(), kToolRowPlace, kToolRowSize);
  view->btnGallery = parts::TextButton("BtnGallery", view->objBgButtons, {-170, 0}, kBgButtonSize, view->txtGallery);
  view->btnAiImage = parts::TextButton("BtnAiImage", view->objBgButtons, {170, 0}, kBgButtonSize, view->txtAiImage);

  view->objTextTools = parts::Place("ObjTextTools", root.get(), kToolRowPlace, kToolRowSize);
  view->btnDesign = ToolButton("BtnDesign", view->objTextTools, 0);
  view->btnAlign = ToolButton("BtnAlign", view->objTextTools, 1);
  view->imgAlignIcon =
      parts::Place("ImgAlignIcon", &view->btnAlign->gameObject(), {}, kMarkSize)->AddComponent<platform::Image>();
  view->imgAlignIcon->raycastTarget = false;
  view->btnColor = ToolButton("BtnColor", view->objTextTools, 2);
  view->btnBold = ToolButton("BtnBold", view->objTextTools, 3);
  view->btnEdit = ToolButton("BtnEdit", view->objTextTools, 4);

  view->objColorSwatches = parts::Place("ObjColorSwatches", view->objListSheet, {}, kSheetSize);
  int index = 0;
  for (const platform::Color& color : kSwatchColors) {
    // 3.5 is the middle of the indices 0 to 7: the first swatch lies at -385 and the last at 385.
    // A change in the number of colours needs a new middle to keep the row centred.
    const float x = kSwatchStep * (static_cast<float>(index) - 3.5f);
    GameObject* swatch =
        parts::Place(("Color" + std::to_string(index)).c_str(), view->objColorSwatches, {x, 0}, kSwatchSize);
    sColorUnit unit;
    unit.imgColor = swatch->AddComponent<platform::Image>();
    unit.imgColor->color = color;
    unit.btnColor = swatch->AddComponent<platform::Button>();
    // The position in unitColors is the number that OnClickColor takes, so the order of
    // kSwatchColors decides which colour a number means.
    view->unitColors.push_back(unit);
    ++index;
  }
  // The ring has the swatches' parent and size, so it can mark one by taking over its
  // anchoredPosition. It is made after them and ignores touches, so the swatch beneath stays
  // tappable.
  GameObject* ring = parts::Place("ImgColorSelected", view->objColorSwatches, {}, kSwatchSize);
  view->imgColorSelected = ring->AddComponent<platform::Image>();
  view->imgColorSelected->raycastTarget = false;
  view->objColorSwatches->SetActive(false);

  std::unique_ptr<GameObject> input = UI_Contents_InputField_Bottom::BuildTemplate();
  input->SetName("InputFieldBottom");
  view->inputFieldBottom = root->Adopt(std::move(input))->GetComponent<UI_Contents_InputField_Bottom>();

  AddVoteToolParts(*root, *view);
  view->topBar = UI_Contents_MainMenuBar_World::BuildUnder(root.get(), "TopBar");
  return root;
}

}  // namespace UI

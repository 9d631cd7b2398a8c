/*
 * Builds a popup that puts a character card between the title, the texts and the buttons.
 * BuildTemplate makes the object tree and stores the card in unit; InitAfterCreation and Set then
 * hand their arguments to the card as well as to the base popup.
 */
#include "reading/ui_popup_popular_character.h"

#include "app/views/template_parts.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"

namespace UI {

namespace {

constexpr platform::Vector2 kBoxSize{880, 860};
constexpr platform::Vector2 kButtonSize{360, 120};
constexpr float kTitleY = 350;
constexpr float kContentsY = 270;
constexpr float kCardY = 40;
constexpr float kButtonsY = -350;
// The centres are 400 apart and a button is 360 wide, which leaves 40 between yes and no. Confirm
// sits at x 0 and overlaps both, so it cannot be shown together with the pair.
constexpr float kButtonX = 200;

}  // namespace

void UI_Popup_PopularCharacter::InitAfterCreation(IGameUI* iGameUI) {
  UI_Popup_Common::InitAfterCreation(iGameUI);
  if (unit) unit->InitAfterCreation(iGameUI);
}

UI_Popup_Default* UI_Popup_PopularCharacter::Set(const std::string& txtTitle, const std::string& txtContents,
                                                 const StudioWorldBuildingData& data, ePopupBtnType btnType) {
  // A popup without a card still shows its texts and buttons.
  if (unit) unit->Set(data);
  return UI_Popup_Default::Set(txtTitle, txtContents, btnType);
}

std::unique_ptr<platform::GameObject> UI_Popup_PopularCharacter::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  // A dimmed backdrop that takes the touches meant for the page below.
  root->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  platform::GameObject* box = parts::Place("Box", root.get(), {}, kBoxSize);
  box->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Popup_PopularCharacter>();
  view->title = parts::Label("Title", box, {0, kTitleY});
  view->txtContents = parts::Label("Contents", box, {0, kContentsY});
  // The box takes over the card's object; unit is a plain pointer into it.
  platform::GameObject* card = box->Adopt(UI_ContentsUnit_World_CategoryDetail_Simple_V1::BuildTemplate());
  card->transform().anchoredPosition = {0, kCardY};
  view->unit = card->GetComponent<UI_ContentsUnit_World_CategoryDetail_Simple_V1>();
  view->btnConfirm = parts::TextButton("BtnConfirm", box, {0, kButtonsY}, kButtonSize, view->txtConfirm);
  view->btnYes = parts::TextButton("BtnYes", box, {-kButtonX, kButtonsY}, kButtonSize, view->txtYes);
  view->btnNo = parts::TextButton("BtnNo", box, {kButtonX, kButtonsY}, kButtonSize, view->txtNo);
  return root;
}

}  // namespace UI

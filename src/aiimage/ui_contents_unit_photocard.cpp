/*
 * Draws one photo card design as a cell of a scrolling list. BuildTemplate lays out thumbnail,
 * name, selection frame and pay marks, and OnUpdateScroll fills them from a row each time the list
 * binds the cell. SetSelected and SetPaid change a bound cell in place between binds. A tap hands
 * the cell itself to onClick, whose receiver can read Data, which is null when the cell has no
 * card row.
 */
#include "aiimage/ui_contents_unit_photocard.h"

#include <string>

#include "app/host/i_game.h"
#include "app/views/ui_settings.h"
#include "content/texts/txt_mgr.h"

namespace UI {

using platform::GameObject;
using platform::Vector2;

namespace {

// Compared with pay_type in the card's data. A card with any other value shows neither mark, even
// when it is not paid.
constexpr int kAdsPayType = 1;
constexpr int kCoinPayType = 2;
constexpr Vector2 kThumbSize{180, 180};
constexpr Vector2 kMarkSize{44, 44};

GameObject* Mark(const char* nodeName, GameObject* parent, platform::Color color) {
  GameObject* go = GameObject::Create(nodeName, parent);
  go->transform().sizeDelta = kMarkSize;
  // Puts the mark in the upper right corner of the thumbnail. Its centre is at (68, 98), so it
  // spans 46 to 90 across and 76 to 120 up, ending flush with the thumbnail's edges. Both marks
  // share this place, which works because a card has a single pay type.
  go->transform().anchoredPosition = {kThumbSize.x / 2 - kMarkSize.x / 2,
                                      UI_ContentsUnit_Photocard::kSize.y / 2 - kMarkSize.y / 2};
  auto* image = go->AddComponent<platform::Image>();
  image->color = color;
  image->raycastTarget = false;
  go->SetActive(false);
  return go;
}

}  // namespace

void UI_ContentsUnit_Photocard::Awake() {
  LoopCellBase::Awake();
  // The template leaves the frame active, so it is hidden here until a row says otherwise.
  if (objSelected) objSelected->SetActive(false);
  if (btnCard)
    btnCard->onClick().Subscribe(lifetime(), [this] {
      if (onClick) onClick(*this);
    });
}

void UI_ContentsUnit_Photocard::OnUpdateScroll(int idx, const CellRow& row, IGameUI* iUI) {
  index = idx;
  Data = row ? row->Data<PhotoCardData>() : nullptr;
  // An empty row, or one without card data, stops here: Data is null but the cell keeps its former
  // look. Past this line row is known to be non-null.
  if (!Data) return;
  if (imgCard && iUI)
    imgCard->sprite = iUI->GetSprite(static_cast<int>(UISettings::eIndex::PhotoCard), std::string(Data->ui_image));
  if (txtName) {
    txtName->text = TxtMgr::Get(Data->name);
    txtName->color = row->isSelected ? COLOR_SELECTED : COLOR_DEFAULT;
  }
  // Frame and marks are set both on and off, not just on, since a reused cell still carries the
  // state of its former row.
  if (objSelected) objSelected->SetActive(row->isSelected);
  if (objAds) objAds->SetActive(Data->pay_type == kAdsPayType && !Data->isPaid);
  if (objCoin) objCoin->SetActive(Data->pay_type == kCoinPayType && !Data->isPaid);
}

// Changes the look alone. The next OnUpdateScroll takes the selection from the row again, so the
// caller must update the row's isSelected as well.
void UI_ContentsUnit_Photocard::SetSelected(bool isSelected) {
  if (objSelected) objSelected->SetActive(isSelected);
  if (txtName) txtName->color = isSelected ? COLOR_SELECTED : COLOR_DEFAULT;
}

void UI_ContentsUnit_Photocard::SetPaid(bool isPaid) {
  // Stored in the data as well, because OnUpdateScroll works out the marks from this flag at the
  // next bind.
  if (Data) Data->isPaid = isPaid;
  if (objAds) objAds->SetActive(!isPaid);
  if (objCoin) objCoin->SetActive(!isPaid);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Photocard::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  GameObject* r = root.get();
  GameObject* frame = GameObject::Create("ObjSelected", r);
  frame->transform().sizeDelta = {kThumbSize.x + 12, kThumbSize.y + 12};
  // Moves frame and thumbnail up by 30, so the thumbnail spans -60 to 120 and touches the top of
  // the 240 high cell. The name takes the 60 left below it, from -120 to -60.
  frame->transform().anchoredPosition = {0, (kSize.y - kThumbSize.y) / 2};
  auto* frameImage = frame->AddComponent<platform::Image>();
  frameImage->color = COLOR_SELECTED;
  frameImage->raycastTarget = false;
  GameObject* thumb = GameObject::Create("ImgCard", r);
  thumb->transform().sizeDelta = kThumbSize;
  thumb->transform().anchoredPosition = {0, (kSize.y - kThumbSize.y) / 2};
  auto* image = thumb->AddComponent<platform::Image>();
  GameObject* name = GameObject::Create("TxtName", r);
  name->transform().sizeDelta = {kSize.x, kSize.y - kThumbSize.y};
  name->transform().anchoredPosition = {0, -kThumbSize.y / 2};
  auto* label = name->AddComponent<platform::Text>();
  label->fontSize = 24;
  label->alignment = platform::Text::kAlignCenter;
  label->color = COLOR_DEFAULT;
  GameObject* button = GameObject::Create("BtnCard", r);
  button->transform().Stretch();
  auto* cell = root->AddComponent<UI_ContentsUnit_Photocard>();
  cell->btnCard = button->AddComponent<platform::Button>();
  cell->imgCard = image;
  cell->txtName = label;
  cell->objSelected = frame;
  // The marks come after the button and so lie over it. Mark turns off their raycast target, which
  // lets a tap on them reach the button.
  cell->objCoin = Mark("ObjCoin", r, {1, 0.76f, 0.03f, 1});
  cell->objAds = Mark("ObjAds", r, {0.13f, 0.59f, 0.95f, 1});
  return root;
}

}  // namespace UI

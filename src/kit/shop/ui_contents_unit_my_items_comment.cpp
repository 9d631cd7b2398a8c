/*
 * Fills one list row with a comment colour from one of two record types. OnUpdateScroll tries the
 * bought item first, then the offered one, and keeps a copy in Data or SubData, emptying the
 * other. SetSelected and SetUsed then change the mark without a new row, SetUsed reading the
 * swatch colour back from Data. BuildTemplate makes the object tree and wires the pointers the
 * other methods test for null.
 */
#include "kit/shop/ui_contents_unit_my_items_comment.h"

#include <string>

#include "app/views/template_parts.h"
#include "content/tables/table_color.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/scene/layout_element.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"

namespace UI {

namespace {

constexpr platform::Vector2 kRowSize{1000, 160};
constexpr platform::Vector2 kSwatchSize{120, 120};
constexpr platform::Color kAppliedBlue{0, 0, 1, 1};

}  // namespace

platform::Color UI_ContentsUnit_MyItems_Comment::ColourOf(const std::string& colour) {
  // FF0000 is read as #FF0000; a string that fails to parse gives a swatch with no visible fill
  // rather than an error.
  return ParseTableColor("#" + colour).value_or(platform::Color{0, 0, 0, 0});
}

void UI_ContentsUnit_MyItems_Comment::Awake() {
  LoopCellBase::Awake();
  if (objSelected) objSelected->SetActive(false);
  if (textSelected) textSelected->text = TxtMgr::Get("Selected_Item");
  if (btnMain)
    btnMain->onClick().Subscribe(lifetime(), [this] {
      // The copy keeps the callable alive while it runs, even if the handler replaces or clears
      // onClick.
      if (auto handler = onClick) handler(this);
    });
}

void UI_ContentsUnit_MyItems_Comment::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  // Each cell by the row it shows, so that a script names the row it taps.
  gameObject().SetName(std::string(kTypeName) + "_" + std::to_string(idx));
  if (auto bought = data ? data->Data<BuyItemStructure>() : nullptr) {
    Data = *bought;
    SubData.reset();
    const platform::Color colour = ColourOf(bought->colour);
    if (imgColorOff) imgColorOff->color = colour;
    // An equip_type of 1 means the applied item, with a blue swatch and the mark; another value
    // shows the item's own colour on both swatches.
    if (imgColorOn) imgColorOn->color = bought->equip_type == 1 ? kAppliedBlue : colour;
    if (textName) textName->text = TxtMgr::Get("Page_Shop_Comment_Item_Name", bought->item_nm);
    // A purchase key below 1 has no time to show, so the label is emptied instead of keeping a
    // recycled row's text.
    if (textTime)
      textTime->text =
          bought->itembuy_key < 1 ? "" : Utilities::GetItemStatus(bought->status, bought->period, bought->endTime);
    if (objSelected) objSelected->SetActive(bought->equip_type == 1);
    return;
  }
  if (auto offered = data ? data->Data<SubItemStructure>() : nullptr) {
    SubData = *offered;
    Data.reset();
    const platform::Color colour = ColourOf(offered->colour);
    // An offered colour has its On swatch blue from the start; the Off swatch carries the colour
    // on offer.
    if (imgColorOn) imgColorOn->color = kAppliedBlue;
    if (imgColorOff) imgColorOff->color = colour;
    if (textName) textName->text = TxtMgr::Get("Page_Shop_Comment_Item_Name", offered->item_nm);
    if (textTime) textTime->text = TxtMgr::Get("OneDayUse");
    return;
  }
  Data.reset();
  Debug::LogError(platform::text::Format("invalid data:{0}", {idx}));
}

void UI_ContentsUnit_MyItems_Comment::SetSelected(bool selected) {
  if (objSelected) objSelected->SetActive(selected);
}

void UI_ContentsUnit_MyItems_Comment::SetUsed(bool used) {
  if (objSelected) objSelected->SetActive(used);
  // Taking the mark off parses the colour again from the record that OnUpdateScroll kept.
  if (imgColorOn) imgColorOn->color = used ? kAppliedBlue : ColourOf(Data ? Data->colour : std::string());
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_MyItems_Comment::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  root->AddComponent<platform::LayoutElement>()->preferredHeight = kRowSize.y;
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_ContentsUnit_MyItems_Comment>();
  platform::GameObject* r = root.get();
  view->btnMain = r->AddComponent<platform::Button>();
  view->imgColorOff = parts::Place("ImgColorOff", r, {-400, 0}, kSwatchSize)->AddComponent<platform::Image>();
  view->imgColorOn = parts::Place("ImgColorOn", r, {-400, 0}, kSwatchSize)->AddComponent<platform::Image>();
  view->textName = parts::Label("TextName", r, {-100, 30});
  view->textTime = parts::Label("TextTime", r, {-100, -30});
  view->objSelected = parts::Place("ObjSelected", r, {380, 0}, {160, 60});
  view->textSelected = parts::Label("TextSelected", view->objSelected);
  return root;
}

}  // namespace UI

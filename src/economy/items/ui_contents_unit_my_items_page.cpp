/*
 * Fills a recycled list row with up to two bought page items and lends each half a pooled picture.
 * OnUpdateScroll passes each half to SetHalf, which gives back the old picture, writes the texts
 * and asks the storage for a new one. Pictures arrive later through a callback, so each half
 * carries a rental number that tells a current answer from an outdated one. Recycling and
 * destruction go through the same ReturnImage.
 */
#include "economy/items/ui_contents_unit_my_items_page.h"

#include <string>

#include "app/host/i_game.h"
#include "app/pools/pool_units.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "economy/items/bg_item_pair_cell_data.h"
#include "platform/log/debug.h"
#include "platform/scene/layout_element.h"
#include "platform/text/date_time_arithmetic.h"
#include "platform/text/date_time_reader.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"

namespace UI {

void UI_ContentsUnit_MyItems_Page::Awake() {
  LoopCellBase::Awake();
  for (size_t i = 0; i < halves.size(); ++i) {
    if (!halves[i].btn) continue;
    // The handler captures the half's position and reads the item at tap time, so a recycled cell
    // reports the row it shows now. An empty half reports nothing.
    halves[i].btn->onClick().Subscribe(lifetime(), [this, i] {
      if (halves[i].item && onClick) onClick(index, *halves[i].item);
    });
  }
}

void UI_ContentsUnit_MyItems_Page::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  // Without a UI the storage stays null, and the halves show their texts with no picture.
  iWorldStorage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
}

void UI_ContentsUnit_MyItems_Page::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  auto* row = dynamic_cast<BgItemPairCellData*>(data.get());
  // A row of another type is logged and the halves keep what they showed before.
  if (!row) {
    Debug::LogError(platform::text::Format("invalid data~! - [{0}]", {idx}));
    return;
  }
  SetHalf(halves[0], row->data1);
  SetHalf(halves[1], row->data2);
}

void UI_ContentsUnit_MyItems_Page::SetHalf(Half& half, const std::optional<BuyItemStructure>& item) {
  // Comes first, while the half still holds the previous item's picture, so that picture goes back
  // even when the new half is empty.
  ReturnImage(half);
  half.item = item;
  if (half.obj) half.obj->SetActive(item.has_value());
  if (!item) return;
  if (half.textName) half.textName->text = item->item_nm;
  if (half.textStatus) {
    // An end date that cannot be read counts as the latest possible date, so such an item is not
    // taken for one that has run out.
    const auto endTime = platform::text::ReadDateTime(item->end_dt).value_or(platform::text::kMaxDateTime);
    half.textStatus->text = Utilities::GetItemStatus(item->status, item->period, endTime);
  }
  const bool applied = item->equip_type == 1;
  if (half.objApplied) half.objApplied->SetActive(applied);
  if (applied && half.textApplied) half.textApplied->text = TxtMgr::Get("Mark_Appied_Item", item->book_nm);
  if (!half.imgThumb || !iWorldStorage || item->thumbnail_url.empty()) return;
  // A fresh half goes to 1 in ReturnImage and to 2 here. If the cell is filled again before the
  // picture comes, the number moves on to 3 and 4, and the answer that carries 2 is known to be
  // late.
  const int rental = ++half.rental;
  iWorldStorage->RentAsync(
      Common::Globals::ImageUrl() + item->thumbnail_url, Ref(),
      [this, &half, rental](IWorldStorage::SpriteUnit unit) {
        if (!unit) return;
        // A late picture belongs to an earlier item. It goes straight back to the storage, since
        // no half will hold it and return it later.
        if (rental != half.rental) {
          iWorldStorage->Return(unit);
          return;
        }
        half.poolUnit = std::move(unit);
        half.imgThumb->texture = half.poolUnit->texture;
        half.imgThumb->color = platform::Color::White();
      },
      kImageSize);
}

void UI_ContentsUnit_MyItems_Page::ReturnImage(Half& half) {
  // Raised even when no picture is held, because one may still be on its way and must not land in
  // this half.
  ++half.rental;
  if (half.imgThumb) {
    half.imgThumb->texture.reset();
    half.imgThumb->color = Common::Globals::IMG_LOADING_COLOR;
  }
  if (half.poolUnit && iWorldStorage) iWorldStorage->Return(half.poolUnit);
  half.poolUnit.reset();
}

void UI_ContentsUnit_MyItems_Page::ReturnCell() {
  for (Half& half : halves) ReturnImage(half);
}

void UI_ContentsUnit_MyItems_Page::OnDestroy() {
  // Pictures go back before the base class tears the cell down.
  for (Half& half : halves) ReturnImage(half);
  LoopCellBase::OnDestroy();
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_MyItems_Page::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {1000, kRowHeight};
  root->AddComponent<platform::LayoutElement>()->preferredHeight = kRowHeight;
  auto* view = root->AddComponent<UI_ContentsUnit_MyItems_Page>();
  const char* names[] = {"Left", "Right"};
  for (size_t i = 0; i < view->halves.size(); ++i) {
    Half& half = view->halves[i];
    // The centres are 480 apart and each half is 440 wide, which leaves a gap of 40 between them.
    half.obj = parts::Place(names[i], root.get(), {i == 0 ? -240.f : 240.f, 0}, {440, 400});
    half.obj->AddComponent<platform::Image>();
    half.btn = half.obj->AddComponent<platform::Button>();
    half.imgThumb = parts::Place("ImgThumb", half.obj, {0, 60}, {300, 220})->AddComponent<platform::RawImage>();
    half.imgThumb->color = Common::Globals::IMG_LOADING_COLOR;
    half.textName = parts::Label("TextName", half.obj, {0, -100});
    half.textStatus = parts::Label("TextStatus", half.obj, {0, -140});
    half.objApplied = parts::Place("ObjApplied", half.obj, {0, 160}, {400, 60});
    half.textApplied = parts::Label("TextApplied", half.objApplied);
    half.objApplied->SetActive(false);
  }
  return root;
}

}  // namespace UI

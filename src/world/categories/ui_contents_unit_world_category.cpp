/*
 * Shows one category as a numbered row and reports it when tapped. OnUpdateScroll copies the key,
 * title and kind out of the list's record, and the tap handler subscribed in Awake sends those
 * copies, so a recycled row reports the category it shows now.
 */
#include "world/categories/ui_contents_unit_world_category.h"

#include "app/views/card_parts.h"
#include "net/messages/world_home_messages.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{1000, 120};
constexpr platform::Vector2 kNumberSize{100, 60};
constexpr platform::Vector2 kTitleSize{760, 60};
constexpr platform::Vector2 kLineSize{1000, 2};
}  // namespace

void UI_ContentsUnit_World_Category::Awake() {
  LoopCellBase::Awake();
  if (btnMain)
    btnMain->onClick().Subscribe(lifetime(), [this] {
      if (onClick) onClick(key, categoryName, categoryKey);
    });
}

void UI_ContentsUnit_World_Category::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  auto record = data ? data->Data<WorldCategoryStructure>() : nullptr;
  if (!record) {
    // -1 marks a row without a category; a listener has to look at the key, as the name and kind
    // are not reset here.
    key = -1;
    Debug::LogErrorFormat("[{0}]: invalid data!", idx);
    return;
  }
  key = record->world_list_key;
  categoryName = record->title;
  categoryKey = record->catalog_key;
  if (textNumber) textNumber->text = platform::text::Format("{0}.", record->num);
  if (textTitle) textTitle->text = record->title;
}

void UI_ContentsUnit_World_Category::ActiveTopLine(bool active) {
  if (objTopLine) objTopLine->SetActive(active);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_Category::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_World_Category>();
  platform::GameObject* r = root.get();
  // 60 - 1 = 59, so the line, 2 high, ends exactly at the row's top edge.
  view->objTopLine = parts::Place("ObjTopLine", r, {0, kSize.y / 2 - kLineSize.y / 2}, kLineSize);
  view->objTopLine->AddComponent<platform::Image>()->raycastTarget = false;
  view->objTopLine->SetActive(false);
  // -500 + 50 + 20 = -430: the number spans -480 to -380, and the title, centred at 50, starts at
  // -330.
  view->textNumber = parts::SizedLabel("TxtNumber", r, {-kSize.x / 2 + kNumberSize.x / 2 + 20, 0}, kNumberSize);
  view->textTitle = parts::SizedLabel("TxtTitle", r, {kNumberSize.x / 2, 0}, kTitleSize);
  view->btnMain = parts::CoverButton("BtnMain", r);
  return root;
}

}  // namespace UI

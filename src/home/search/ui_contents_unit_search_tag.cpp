/*
 * Shows one found tag per row in a recycled list and reports its key and name when tapped. The
 * list calls OnUpdateScroll each time the cell gets another row, and the click handler, subscribed
 * once in Awake, reads whatever that call stored last.
 */
#include "home/search/ui_contents_unit_search_tag.h"

#include "app/views/template_parts.h"
#include "net/messages/shop_messages.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{1000, 120};
}  // namespace

void UI_ContentsUnit_Search_Tag::Awake() {
  LoopCellBase::Awake();
  if (btnCell)
    btnCell->onClick().Subscribe(lifetime(), [this] {
      if (onClick) onClick(tagKey, tag);
    });
}

void UI_ContentsUnit_Search_Tag::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  std::shared_ptr<TagInfoStructure_V1> record = data ? data->Data<TagInfoStructure_V1>() : nullptr;
  if (!record) return;
  // Key and name are kept as copies, so a tap needs nothing from the row's record.
  tagKey = record->c_world_tag_key;
  tag = record->tag;
  if (textTag) textTag->text = record->tag;
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Search_Tag::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_Search_Tag>();
  view->textTag = parts::Label("TxtTag", root.get());
  // The label is 920 wide in a row of 1000, while the button below takes the full width.
  view->textTag->transform().sizeDelta = {kSize.x - 80, kSize.y};
  // Over the label, so that a tap anywhere on the row reaches it.
  view->btnCell = parts::Place("BtnCell", root.get(), {}, kSize)->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI

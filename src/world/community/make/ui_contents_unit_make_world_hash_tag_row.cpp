/*
 * Fills a fixed set of chips from one slice of tags, then switches on those whose keys are among
 * the selected ones. InitContentsUnit has to run before InitStateParamData, because it gives the
 * chips the keys that are compared and switches the filled ones off.
 */
#include "world/community/make/ui_contents_unit_make_world_hash_tag_row.h"

#include <algorithm>
#include <string>

#include "kit/cells/build_under.h"
#include "platform/scene/layout_group.h"

namespace {

constexpr float kRowHeight = 80;
constexpr float kChipSpacing = 16;

}  // namespace

namespace UI {

using platform::GameObject;

void UI_ContentsUnit_MakeWorld_HashTagRow::InitContentsUnit(std::span<const WorldTagListStructure> tagData,
                                                            UI_ContentsUnit_MakeWorld_HashTagItem::OnClick onClick) {
  // An empty slice hides the whole row and returns before the chips are touched, so they keep
  // their former keys.
  if (tagData.empty()) {
    gameObject().SetActive(false);
    return;
  }
  for (size_t i = 0; i < items.size(); ++i) {
    UI_ContentsUnit_MakeWorld_HashTagItem* item = items[i];
    if (!item) continue;
    // With two tags, index 2 is past the end and the third chip is hidden; tags beyond the last
    // chip are ignored.
    if (i >= tagData.size()) {
      item->gameObject().SetActive(false);
      continue;
    }
    item->gameObject().SetActive(true);
    item->InitContentsUnit(tagData[i].c_world_tag_key, tagData[i].tag_nm, onClick);
  }
}

void UI_ContentsUnit_MakeWorld_HashTagRow::InitStateParamData(std::span<const int32_t> selectedData) {
  for (UI_ContentsUnit_MakeWorld_HashTagItem* item : items) {
    if (!item) continue;
    // This only switches chips on; one whose key is not selected keeps the look it has.
    if (std::find(selectedData.begin(), selectedData.end(), item->HashTagIdx()) != selectedData.end())
      item->ForceActiveTrue();
  }
}

std::unique_ptr<GameObject> UI_ContentsUnit_MakeWorld_HashTagRow::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {0, kRowHeight};
  auto* group = root->AddComponent<platform::HorizontalLayoutGroup>();
  group->spacing = kChipSpacing;
  auto* view = root->AddComponent<UI_ContentsUnit_MakeWorld_HashTagRow>();
  for (size_t i = 0; i < view->items.size(); ++i)
    view->items[i] =
        BuildUnderParent<UI_ContentsUnit_MakeWorld_HashTagItem>(root.get(), "HashTagItem" + std::to_string(i + 1));
  return root;
}

}  // namespace UI

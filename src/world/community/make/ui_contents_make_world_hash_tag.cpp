/*
 * Lays a list of tags out as rows of chips and marks the selected ones. InitContents builds the
 * rows under rowRoot and records them in rows; InitStateParamData walks that list, so it has no
 * effect before InitContents. The prebuilt hashTagRowUnit is not in rows and is merely hidden.
 */
#include "world/community/make/ui_contents_make_world_hash_tag.h"

#include <algorithm>
#include <string>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "world/community/make/ui_contents_unit_make_world_hash_tag_row.h"

namespace {

constexpr float kRowSpacing = 20;
constexpr platform::Vector2 kGuidePos{0, 0};

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Contents_MakeWorld_HashTag::Awake() {
  Base::Awake();
  if (txtGuide) txtGuide->text = TxtMgr::Get("HashTag_Guide_1");
}

void UI_Contents_MakeWorld_HashTag::InitContents(const std::vector<WorldTagListStructure>& tagData,
                                                 UI_ContentsUnit_MakeWorld_HashTagItem::OnClick onClick) {
  const size_t perRow = UI_ContentsUnit_MakeWorld_HashTagRow::kItemsPerRow;
  if (!tagData.empty() && rowRoot) {
    // Rounds up so that a partly filled last row is counted: 7 tags at 3 per row give (7 + 2) / 3
    // = 3 rows.
    const size_t rowCount = (tagData.size() + perRow - 1) / perRow;
    for (size_t r = 0; r < rowCount; ++r) {
      auto* row = BuildUnderParent<UI_ContentsUnit_MakeWorld_HashTagRow>(rowRoot, "HashTagRow" + std::to_string(r + 1));
      if (!row) continue;
      rows.push_back(row);
      const size_t first = r * perRow;
      // Limits the last slice to what is left: with 7 tags, r = 2 starts at 6 and gets min(3, 1) =
      // 1. A subspan running past the end would be undefined behaviour.
      const size_t count = std::min(perRow, tagData.size() - first);
      // onClick must not be moved from here, since the following rows need it too.
      row->InitContentsUnit(std::span<const WorldTagListStructure>(tagData).subspan(first, count), onClick);
      // Off and on again, so that the row lays its chips out at their new widths.
      row->gameObject().SetActive(false);
      row->gameObject().SetActive(true);
    }
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rowRoot->transform());
  }
  // Stands outside the test for tags, so an empty list hides the template row as well.
  if (hashTagRowUnit) hashTagRowUnit->gameObject().SetActive(false);
}

// The rows get the whole selection rather than a slice of it, because a selected key may sit in
// any row.
void UI_Contents_MakeWorld_HashTag::InitStateParamData(std::span<const int32_t> selectedData) {
  for (UI_ContentsUnit_MakeWorld_HashTagRow* row : rows)
    if (row) row->InitStateParamData(selectedData);
}

std::unique_ptr<GameObject> UI_Contents_MakeWorld_HashTag::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->AddComponent<platform::VerticalLayoutGroup>();
  auto* view = root->AddComponent<UI_Contents_MakeWorld_HashTag>();
  view->txtGuide = parts::Label("TxtGuide", root.get(), kGuidePos);
  GameObject* rowRoot = GameObject::Create("RowRoot", root.get());
  rowRoot->AddComponent<platform::VerticalLayoutGroup>()->spacing = kRowSpacing;
  view->rowRoot = rowRoot;
  view->hashTagRowUnit = BuildUnderParent<UI_ContentsUnit_MakeWorld_HashTagRow>(rowRoot, "HashTagRowUnit");
  return root;
}

}  // namespace UI

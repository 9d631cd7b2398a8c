/*
 * Lays the genre list out as a column of rows and passes marks and taps between the step and the
 * items. BuildTemplate makes the guide, the column and a template row; InitContents hides that row
 * and builds one for each group of genres. InitStateParamData and ItemOf go through the rows
 * recorded there, so they find nothing before it has run.
 */
#include "writing/novels/wizard/genre/ui_contents_make_novel_genre.h"

#include <algorithm>
#include <string>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "kit/writing/ui_contents_unit_make_novel_genre_row.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"

namespace {

constexpr float kRowSpacing = 20;
// Taken from the row type, so that the list is split by the number of items a row really has.
constexpr size_t kPerRow = UI::UI_ContentsUnit_MakeNovel_GenreRow::kItemsPerRow;

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Contents_MakeNovel_Genre::Awake() {
  Base::Awake();
  if (txtGuide) txtGuide->text = TxtMgr::Get("Story_Genre_Guide_1");
}

// Meant for one call per grid, since new rows are appended to those already there.
void UI_Contents_MakeNovel_Genre::InitContents(const std::vector<GenreInfo>& genres,
                                               UI_ContentsUnit_MakeNovel_GenreItem::OnClick onClick) {
  if (!genres.empty() && rowRoot && hashTagRowUnit) {
    // Rounds up. With four to a row, 9 genres give (9 + 3) / 4 = 3 rows, and the last one takes
    // min(4, 9 - 8) = 1 genre.
    const size_t count = (genres.size() + kPerRow - 1) / kPerRow;
    for (size_t r = 0; r < count; ++r) {
      auto* row = BuildUnderParent<UI_ContentsUnit_MakeNovel_GenreRow>(rowRoot, "GenreRow" + std::to_string(r + 1));
      if (!row) continue;
      row->transform().localScale = {1, 1, 1};
      row->gameObject().SetActive(true);
      rows.push_back(row);
      const size_t first = r * kPerRow;
      const size_t n = std::min(kPerRow, genres.size() - first);
      row->InitContentsUnit(std::span<const GenreInfo>(genres).subspan(first, n), onClick);
      // Off and on again so that the row's layout settles with its items.
      row->gameObject().SetActive(false);
      row->gameObject().SetActive(true);
    }
    // Done once after the loop, when the column holds all its rows, and without waiting for a
    // later layout pass.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rowRoot->transform());
  }
  // Stands outside the branch above so that the template row is hidden for an empty list too.
  if (hashTagRowUnit) hashTagRowUnit->gameObject().SetActive(false);
}

void UI_Contents_MakeNovel_Genre::InitStateParamData(std::span<const int32_t> slotKeys) {
  for (UI_ContentsUnit_MakeNovel_GenreRow* row : rows)
    if (row) row->InitStateParamData(slotKeys);
}

UI_ContentsUnit_MakeNovel_GenreItem* UI_Contents_MakeNovel_Genre::ItemOf(int32_t key) const {
  for (UI_ContentsUnit_MakeNovel_GenreRow* row : rows)
    for (UI_ContentsUnit_MakeNovel_GenreItem* item : row->items)
      if (item && item->gameObject().activeSelf() && item->GenreKey() == key) return item;
  return nullptr;
}

std::unique_ptr<GameObject> UI_Contents_MakeNovel_Genre::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->AddComponent<platform::VerticalLayoutGroup>()->spacing = kRowSpacing;
  auto* fitter = root->AddComponent<platform::ContentSizeFitter>();
  fitter->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  auto* view = root->AddComponent<UI_Contents_MakeNovel_Genre>();
  view->txtGuide = parts::Label("TxtGuide", root.get());
  GameObject* rowRoot = GameObject::Create("RowRoot", root.get());
  rowRoot->AddComponent<platform::VerticalLayoutGroup>()->spacing = kRowSpacing;
  auto* rowFitter = rowRoot->AddComponent<platform::ContentSizeFitter>();
  // The root and RowRoot both fit their height to their content, so more rows make RowRoot taller
  // and the grid with it.
  rowFitter->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  view->rowRoot = rowRoot;
  view->hashTagRowUnit = BuildUnderParent<UI_ContentsUnit_MakeNovel_GenreRow>(rowRoot, "HashTagRowUnit");
  return root;
}

}  // namespace UI

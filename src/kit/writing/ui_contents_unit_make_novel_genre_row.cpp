/*
 * Fills one row of the genre grid and marks the genres already chosen. InitContentsUnit gives each
 * item its genre or hides it, and InitStateParamData then turns on the items whose key is among
 * the given slots. That order matters, because filling an item resets it to the unchosen look.
 */
#include "kit/writing/ui_contents_unit_make_novel_genre_row.h"

#include <algorithm>
#include <string>

#include "kit/cells/build_under.h"
#include "platform/scene/layout_group.h"

namespace {

constexpr float kRowHeight = 88;
constexpr float kItemSpacing = 16;

}  // namespace

namespace UI {

using platform::GameObject;

void UI_ContentsUnit_MakeNovel_GenreRow::InitContentsUnit(std::span<const GenreInfo> genres,
                                                          UI_ContentsUnit_MakeNovel_GenreItem::OnClick onClick) {
  if (genres.empty()) gameObject().SetActive(false);
  for (size_t i = 0; i < items.size(); ++i) {
    UI_ContentsUnit_MakeNovel_GenreItem* item = items[i];
    if (!item) continue;
    // A key of -1 counts as no genre, just like an index past the end. With three genres the
    // fourth item is hidden and its old key cleared, so a reused row keeps no stale genre.
    if (i >= genres.size() || genres[i].tag_genre_key == -1) {
      item->gameObject().SetActive(false);
      item->Clear();
      continue;
    }
    item->gameObject().SetActive(true);
    // The handler is copied, not moved, because each remaining item needs its own.
    item->InitContentsUnit(genres[i].tag_genre_key, genres[i].genre_nm, onClick);
  }
}

void UI_ContentsUnit_MakeNovel_GenreRow::InitStateParamData(std::span<const int32_t> slotKeys) {
  if (slotKeys.empty()) return;
  for (UI_ContentsUnit_MakeNovel_GenreItem* item : items) {
    // Hidden items hold the key -1, so they are skipped before the search. Marks are only added
    // here, never taken off.
    if (!item || !item->gameObject().activeSelf()) continue;
    if (std::find(slotKeys.begin(), slotKeys.end(), item->GenreKey()) != slotKeys.end()) item->ForceActiveTrue();
  }
}

std::unique_ptr<GameObject> UI_ContentsUnit_MakeNovel_GenreRow::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {0, kRowHeight};
  root->AddComponent<platform::HorizontalLayoutGroup>()->spacing = kItemSpacing;
  auto* view = root->AddComponent<UI_ContentsUnit_MakeNovel_GenreRow>();
  for (size_t i = 0; i < view->items.size(); ++i)
    view->items[i] =
        BuildUnderParent<UI_ContentsUnit_MakeNovel_GenreItem>(root.get(), "GenreItem" + std::to_string(i + 1));
  return root;
}

}  // namespace UI

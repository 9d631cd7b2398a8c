/*
 * Compares, copies and edits lists of shared entry records for the character steps, and opens the
 * picker that changes them. A caller lets the picker edit its working list, asks Of what changed
 * against the saved list, and calls Synchronize once the change is accepted. Null records are
 * skipped, except by DiffersInPlace, which compares positions.
 */
#include "writing/novels/wizard/character/novel_character_links.h"

#include <algorithm>
#include <utility>

#include "app/host/i_game.h"
#include "kit/world/e_world_detail_category.h"
#include "kit/writing/ui_popup_character_title_link_edit.h"

namespace NovelCharacterLinks {

namespace {

bool Holds(const UI::WorldEntryList& list, int32_t key) {
  return std::any_of(list.begin(), list.end(),
                     [key](const auto& record) { return record && record->world_list_detail_key == key; });
}

}  // namespace

// Each side is searched for the other's keys. Working {3, 1, 4} against saved {1, 2} gives added
// {3, 4} and removed {2}. The result shares the records of the lists it came from.
Difference Of(const UI::WorldEntryList& working, const UI::WorldEntryList& saved) {
  Difference difference;
  for (const auto& record : working)
    if (record && !Holds(saved, record->world_list_detail_key)) difference.added.push_back(record);
  for (const auto& record : saved)
    if (record && !Holds(working, record->world_list_detail_key)) difference.removed.push_back(record);
  return difference;
}

bool DiffersInPlace(const UI::WorldEntryList& working, const UI::WorldEntryList& saved) {
  if (working.size() != saved.size()) return true;
  for (size_t i = 0; i < working.size(); ++i) {
    // A null record counts as key 0, so two nulls at one position are equal.
    const int32_t a = working[i] ? working[i]->world_list_detail_key : 0;
    const int32_t b = saved[i] ? saved[i]->world_list_detail_key : 0;
    if (a != b) return true;
  }
  return false;
}

void Synchronize(const UI::WorldEntryList& working, UI::WorldEntryList& saved) {
  // Copied first: the two may be one list.
  UI::WorldEntryList copy;
  for (const auto& record : working) {
    if (!record) continue;
    // The records are shared, so the working list sees this sort value as well.
    record->sort = 1;
    copy.push_back(record);
  }
  saved = std::move(copy);
}

bool RemoveEntry(UI::WorldEntryList& list, int32_t world_list_detail_key) {
  auto found = std::find_if(list.begin(), list.end(), [world_list_detail_key](const auto& record) {
    return record && record->world_list_detail_key == world_list_detail_key;
  });
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

void OpenPicker(IGameUI& ui, platform::OwnerRef owner, int32_t world_key, UI::WorldEntryListPtr working,
                std::function<void(bool)> onDone) {
  using Picker = UI::UI_Popup_Character_TitleLink_Edit;
  ui.GetUIAsyc<Picker>(platform::BindToOwner<Picker*>(
      owner, [world_key, working = std::move(working), onDone = std::move(onDone)](Picker* picker) {
        // Without a picker the caller still gets an answer, so a flag it holds while the picker is
        // open can be cleared.
        if (!picker) {
          if (onDone) onDone(false);
          return;
        }
        picker->Show(world_key, working, true, onDone,
                     {static_cast<int32_t>(eWorldDetailCategory::Character),
                      static_cast<int32_t>(eWorldDetailCategory::Custom)});
      }));
}

}  // namespace NovelCharacterLinks

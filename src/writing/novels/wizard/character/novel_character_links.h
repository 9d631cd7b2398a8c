#pragma once

#include <cstdint>
#include <functional>

#include "kit/world/ui_contents_unit_world_setting_list.h"
#include "platform/runtime/owner.h"

class IGameUI;

// The two lists the character steps keep: the working list the picker edits in place and the saved list, the last
// accepted set. Entries are told apart by world_list_detail_key alone.
namespace NovelCharacterLinks {

// A confirmed choice against the saved set: entries new to it in working order, entries gone from it in saved
// order. Order alone is no change.
struct Difference {
  UI::WorldEntryList added;
  UI::WorldEntryList removed;
  bool Any() const { return !added.empty() || !removed.empty(); }
};
Difference Of(const UI::WorldEntryList& working, const UI::WorldEntryList& saved);

// Whether the two lists differ in length or, position by position, in their entries: another order counts.
bool DiffersInPlace(const UI::WorldEntryList& working, const UI::WorldEntryList& saved);

// The saved list becomes the working list's records, each with sort 1.
void Synchronize(const UI::WorldEntryList& working, UI::WorldEntryList& saved);

// Takes the first record of the entry out of the list; false when it holds none.
bool RemoveEntry(UI::WorldEntryList& list, int32_t world_list_detail_key);

// Opens the link picker on the working list, for the world's Character and Custom entries, several at a time. onDone
// gets the writer's answer: true confirmed, false closed, or no picker to be had.
void OpenPicker(IGameUI& ui, platform::OwnerRef owner, int32_t world_key, UI::WorldEntryListPtr working,
                std::function<void(bool)> onDone);

}  // namespace NovelCharacterLinks

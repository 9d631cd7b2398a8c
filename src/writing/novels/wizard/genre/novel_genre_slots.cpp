/*
 * Keeps the rules of the genre slots that the wizard step and the edit step share. The two Toggle
 * forms look the key up in the offered list, one of values and one of shared records, and leave
 * the change itself to ToggleListed. The other functions read or copy records without closing
 * gaps, so a freed slot stays empty until a later genre takes it.
 */
#include "writing/novels/wizard/genre/novel_genre_slots.h"

#include <algorithm>

namespace novel_genre_slots {

namespace {

constexpr size_t kSlots = 3;

// Removal is tried first and does not look at the listed genre, so a chosen genre that the list no
// longer offers can still be taken out.
bool ToggleListed(std::span<std::shared_ptr<GenreInfo>> slots, int32_t key, const GenreInfo* listed) {
  for (std::shared_ptr<GenreInfo>& slot : slots) {
    if (slot && slot->tag_genre_key == key) {
      slot->Clear();
      return false;
    }
  }
  if (!listed || key == -1) return true;
  for (std::shared_ptr<GenreInfo>& slot : slots) {
    // A null record is as free as one with key -1. With keys 1, -1, 3 the new genre lands in the
    // middle slot.
    if (slot && slot->tag_genre_key != -1) continue;
    // A new record: the one there may be shared with the steps that copied it.
    slot = std::make_shared<GenreInfo>(listed->Clone());
    return false;
  }
  return true;
}

}  // namespace

bool Toggle(std::span<std::shared_ptr<GenreInfo>> slots, const std::vector<GenreInfo>& genreInfos, int32_t key) {
  auto listed = std::find_if(genreInfos.begin(), genreInfos.end(),
                             [key](const GenreInfo& genre) { return genre.tag_genre_key == key; });
  return ToggleListed(slots, key, listed == genreInfos.end() ? nullptr : &*listed);
}

bool Toggle(std::span<std::shared_ptr<GenreInfo>> slots, const std::vector<std::shared_ptr<GenreInfo>>& genreInfos,
            int32_t key) {
  auto listed = std::find_if(genreInfos.begin(), genreInfos.end(), [key](const std::shared_ptr<GenreInfo>& genre) {
    return genre && genre->tag_genre_key == key;
  });
  return ToggleListed(slots, key, listed == genreInfos.end() ? nullptr : listed->get());
}

std::vector<GenreInfo> Values(const std::vector<std::shared_ptr<GenreInfo>>& genreInfos) {
  std::vector<GenreInfo> values;
  for (const auto& genre : genreInfos)
    if (genre) values.push_back(*genre);
  return values;
}

bool AnyChosen(std::span<const std::shared_ptr<GenreInfo>> slots) {
  // Key 0 is a genre too, so the test is for 0 or more and not for a non-zero key.
  return std::any_of(slots.begin(), slots.end(),
                     [](const std::shared_ptr<GenreInfo>& slot) { return slot && slot->tag_genre_key >= 0; });
}

std::vector<int32_t> Keys(std::span<const std::shared_ptr<GenreInfo>> slots) {
  std::vector<int32_t> keys;
  // A null record gives -1 instead of being dropped, so that the keys keep their slot positions.
  for (const std::shared_ptr<GenreInfo>& slot : slots) keys.push_back(slot ? slot->tag_genre_key : -1);
  return keys;
}

// Empty records are handed over as well; leaving them out of the text is up to GenreTagJson.
std::string Tag(std::span<const std::shared_ptr<GenreInfo>> slots) {
  std::vector<GenreInfo> values;
  for (const std::shared_ptr<GenreInfo>& slot : slots)
    if (slot) values.push_back(*slot);
  return GenreTagJson(values);
}

std::vector<std::shared_ptr<GenreInfo>> CopiedSlots(const std::vector<GenreInfo>& slots) {
  std::vector<std::shared_ptr<GenreInfo>> copies;
  // The result has kSlots records whatever comes in: a short list is filled up with default
  // records, and entries past the third are not copied.
  for (size_t i = 0; i < kSlots; ++i)
    copies.push_back(std::make_shared<GenreInfo>(i < slots.size() ? slots[i].Clone() : GenreInfo{}));
  return copies;
}

}  // namespace novel_genre_slots

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "net/messages/book_writing_messages.h"

// A novel's three genre slots. A slot whose key is -1 is empty; a missing record counts as empty and is passed
// over.
namespace novel_genre_slots {

// Takes the genre key out of the slot that holds it, clearing that record in place, or puts a copy of the
// listed genre into the first empty slot. True when refused: the three slots hold other genres, or the key is
// not listed.
bool Toggle(std::span<std::shared_ptr<GenreInfo>> slots, const std::vector<GenreInfo>& genreInfos, int32_t key);
bool Toggle(std::span<std::shared_ptr<GenreInfo>> slots, const std::vector<std::shared_ptr<GenreInfo>>& genreInfos,
            int32_t key);
// The genre list as values, in its order, a missing record left out.
std::vector<GenreInfo> Values(const std::vector<std::shared_ptr<GenreInfo>>& genreInfos);
// Whether some slot holds a genre (a key of 0 or more).
bool AnyChosen(std::span<const std::shared_ptr<GenreInfo>> slots);
// The slots' keys in slot order, empty ones as -1.
std::vector<int32_t> Keys(std::span<const std::shared_ptr<GenreInfo>> slots);
// The slots as the `tag` field the backend takes.
std::string Tag(std::span<const std::shared_ptr<GenreInfo>> slots);
// Three slots of new records copied from the given ones, so that changing them leaves the given ones as they are.
std::vector<std::shared_ptr<GenreInfo>> CopiedSlots(const std::vector<GenreInfo>& slots);

}  // namespace novel_genre_slots

#pragma once

#include <optional>
#include <vector>

#include "backend/api/api_support.h"

namespace backend::api {

// Sample users whose world lists (the worlds they made and the worlds they joined) hold exactly a page short of a
// full one, a full page of 30, or nothing, so that clients can walk each way a list's paging ends.
inline constexpr int kSampleUserOf29Worlds = 9129;
inline constexpr int kSampleUserOf30Worlds = 9130;
inline constexpr int kSampleUserOfNoWorlds = 9100;

// The sample worlds of one of the users above, newest first; nothing for any other user.
std::optional<std::vector<Json>> SizedSampleWorlds(int userKey);

// The sample worlds every writer takes part in, after the worlds they made or joined here: those whose entries the
// character steps link (world_entry_samples.h), more than one page of the novel wizard's world step.
std::vector<Json> InvolvedSampleWorlds();

}  // namespace backend::api

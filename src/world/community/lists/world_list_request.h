#pragma once

#include <cstdint>
#include <vector>

#include "net/messages/world_list_messages.h"
#include "platform/runtime/task.h"
#include "world/community/lists/e_world_list_type.h"

// One page of a world list as it came back: a reply (with its result code) or a failed request.
struct WorldListPage {
  bool replied = false;
  int32_t err = 0;
  std::vector<WorldViewStructure> rows;

  bool ok() const { return replied && err == 0; }
};

// The request of each kind of world list, 30 worlds a page. Another user's lists never hold restricted worlds.
class WorldListRequest {
 public:
  static constexpr int32_t kPageSize = 30;
  // What the joined lists ask for: the worlds the user is a member of.
  static constexpr int32_t kJoinedWorlds = 2;

  // Sends the kind's request for the page on behalf of the ambient owner; an unknown kind sends nothing and
  // completes at once as a failure.
  static platform::Task<WorldListPage> Fetch(eWorldListType type, bool isIncludeRestrict, int32_t user_key,
                                             int32_t page);
};

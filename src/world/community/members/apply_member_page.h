#pragma once

#include <cstdint>
#include <vector>

#include "net/messages/world_manage_messages.h"
#include "platform/runtime/task.h"

// One page of a world's join applications as it came back: a reply (with its result code) or a failed request.
struct ApplyMemberPage {
  static constexpr int32_t kPageSize = 20;

  bool replied = false;
  int32_t err = 0;
  std::vector<WorldMemberProgressStructure> rows;

  bool ok() const { return replied && err == 0; }
};

// Sends the page of the waiting (isProgress) or the decided applications on behalf of the ambient owner.
platform::Task<ApplyMemberPage> FetchApplyMemberPage(bool isProgress, int32_t worldKey, int32_t page);

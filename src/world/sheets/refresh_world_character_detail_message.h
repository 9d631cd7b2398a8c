#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/states/state_messages.h"
#include "net/messages/world_page_messages.h"

// A sheet was saved: its order record (component key as decimal text to component type, in display order) and
// its components as the save reply returned them. The viewer below the editor rebuilds from it when it is shown
// again, without a request.
class RefreshWorldCharacterDetailMessage : public AbstractStateMessage {
 public:
  RefreshWorldCharacterDetailMessage() = default;
  RefreshWorldCharacterDetailMessage(std::vector<std::pair<std::string, int32_t>> dicOrder,
                                     std::vector<WorldCharacterComponent> components)
      : dicOrder(std::move(dicOrder)), components(std::move(components)) {}
  std::vector<std::pair<std::string, int32_t>> dicOrder;
  std::vector<WorldCharacterComponent> components;
};

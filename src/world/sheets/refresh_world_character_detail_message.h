#pragma once

#include <utility>
#include <vector>

#include "app/states/state_messages.h"
#include "net/messages/world_page_messages.h"
#include "world/sheets/sheet_order.h"

// A sheet was saved: its order record (component key to component type, in display order) and its components as
// the save reply returned them. The viewer below the editor rebuilds from it when it is shown again, without a
// request.
class RefreshWorldCharacterDetailMessage : public AbstractStateMessage {
 public:
  RefreshWorldCharacterDetailMessage() = default;
  RefreshWorldCharacterDetailMessage(SheetOrder dicOrder, std::vector<WorldCharacterComponent> components)
      : dicOrder(std::move(dicOrder)), components(std::move(components)) {}
  SheetOrder dicOrder;
  std::vector<WorldCharacterComponent> components;
};

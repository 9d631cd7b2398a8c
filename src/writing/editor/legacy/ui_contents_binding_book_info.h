#pragma once

#include "platform/scene/component.h"

namespace UI {

// Marks where the binding info page shows its book; it holds nothing.
class UI_Contents_Binding_BookInfo : public platform::Component {};

// Marks the top of the column of pages waiting to be bound; it holds nothing.
class UI_Contents_Binding_TargetPageTop : public platform::Component {};

}  // namespace UI

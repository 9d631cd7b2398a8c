#pragma once

#include "platform/scene/component.h"

namespace UI {

// A placeholder component of the writing templates; it holds and does nothing.
class UI_ContentsUnit_Writing_Satelite : public platform::Component {};

}  // namespace UI

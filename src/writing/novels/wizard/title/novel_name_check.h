#pragma once

#include <functional>
#include <string>

#include "platform/runtime/routine.h"

class IGameUI;

namespace GameState {
class AbstractGameState;
}

namespace UI {
class UI_Contents_MakeNovel_Title;
}

namespace NovelNameCheck {

// Asks whether the name is free and tells the writer. The answer counts only while the form still holds the
// checked text: for a title typed on meanwhile it is dropped without a word. onAnswer hears whether the name is
// free; a failed request or an unreadable reply is shown as "{0}({1})" and leaves the check as it stood. Runs on the
// form's page, so that it ends with it.
platform::Routine Run(GameState::AbstractGameState& state, IGameUI* ui, const UI::UI_Contents_MakeNovel_Title& form,
                      std::string text, std::function<void(bool isFree)> onAnswer);

}  // namespace NovelNameCheck

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "aiimage/ai_image_making_state_param.h"
#include "app/states/abstract_game_state.h"
#include "content/tables/data_manager.h"
#include "platform/scene/game_object.h"

namespace UI {
class Abstract_UI_Page_AIimage_Making;
}

namespace GameState {

// The making step of the AI image maker: the preset page, or the free-prompt page when the parameter says so.
// Opened with an AIimageMakingStateParam; opened or resumed with FROM_CHILD_STATE it changes the settings of a
// made image (retry mode, nothing kept as working settings).
class StateAIimageMaking : public AbstractGameState {
 public:
  static constexpr std::string_view kFreePromptPage = "UI_Page_AIimage_Making_FreePrompt";
  static constexpr int kPopCmd = STOP_TWEENING | FIRST_SIBLING;

  // The option tables of one portrait: face, hair, cloth and misc, each by option group in a fixed key order.
  using Tables = std::array<AiImageTypeMap, 4>;

  EGameState GameState() const override { return EGameState::AIimageMaking; }
  void SetOwnUI() override;
  void Back() override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  void Dispose(bool disposing) override;

  UI::Abstract_UI_Page_AIimage_Making* uiMaking() const;
  bool UseInstantSave() const { return useInstantSave; }

  // The options a style and gender offer: the common ones, then the style's own (styles 1 to 6); rows of the
  // other gender left out, weights cleared.
  static Tables BuildTables(const DataManager& data, const std::string& styleStringKey, int gender_key);

 private:
  void AskToLeave();
  void LeaveSaving();
  void Leave(StateParamPtr param);

  UI::Abstract_UI_Page_AIimage_Making* uiMaking_ = nullptr;
  platform::ObjectRef uiMakingObject_;
  bool useInstantSave = true;
  bool isLeaving = false;
};

}  // namespace GameState

#pragma once

#include <optional>

#include "aiimage/ai_image_style_state_param.h"
#include "aiimage/tables/ai_image_save_structure.h"
#include "app/states/abstract_game_state.h"
#include "platform/scene/game_object.h"

namespace UI {
class UI_Page_AIimage_Style;
struct AIimageStyleChoice;
}  // namespace UI

namespace GameState {

// The AI image's style and gender. Opened with an AIimageStyleStateParam (settings to show again, or none) or a
// LoadStateParam; Next pushes the making step with the choice and the settings to start from.
class StateAIimageStyle : public AbstractGameState {
 public:
  static constexpr int kPopCmd = STOP_TWEENING | FIRST_SIBLING | FROM_CHILD_STATE;

  EGameState GameState() const override { return EGameState::AIimageStyle; }
  void SetOwnUI() override;
  void Back() override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_AIimage_Style* uiStyle() const;
  const std::optional<AIimageSaveStructure>& SavedData() const { return savedData; }

 private:
  void LoadSaved(const std::optional<AIimageSaveStructure>& saved);
  void OnNext(const std::string& styleStringKey, int genderKey, bool isFreePrompt, bool keepSaved);

  UI::UI_Page_AIimage_Style* uiStyle_ = nullptr;
  platform::ObjectRef uiStyleObject_;
  // The settings the page was loaded with, carried on to the making step unless the user starts afresh.
  std::optional<AIimageSaveStructure> savedData;
};

}  // namespace GameState

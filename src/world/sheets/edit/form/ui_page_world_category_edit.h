#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "world/sheets/edit/form/world_category_edit_state_param.h"
#include "world/sheets/refresh_world_category_detail_message.h"

class IWorldUser;

namespace platform {
class ScrollRect;
}

namespace GameState {
class AbstractGameState;
class StateWorldCategoryEdit;
}  // namespace GameState

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_WorldCategory_Edit;

// A world page in the single-form editor: makes a category with its first page, adds a page to a category or
// edits a page, through one save. A refused or failed save keeps the form as typed.
class UI_Page_WorldCategory_Edit : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_WorldCategory_Edit";
  static constexpr int32_t kUploadType = 2;
  static constexpr int32_t kCreateListType = 2;
  static constexpr int kErrTitleTaken = 2;

  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Contents_WorldCategory_Edit* content = nullptr;
  platform::ScrollRect* scroll = nullptr;

  eWorldDetailCategory category = kNoCategory;
  eWorldDetailAddType addType = eWorldDetailAddType::None;
  std::string originalOwnerName;
  std::string originalNickName;
  // A save went through: the kind of save, and for an edit what changed.
  std::function<void(eWorldDetailAddType, std::optional<RefreshWorldCategoryDetailMessage>)> onCompleteAddDetail;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void InitPage(eWorldDetailAddType addType, eWorldDetailCategory category, GameState::StateWorldCategoryEdit* state);
  void OnClickComplete();
  // True when the inputs may be saved; otherwise says why in a popup.
  bool IsInvalidInfos();
  void ActiveCompleteButton(bool isActive);
  bool IsSaving() const { return saving_; }
  void ScrollToTop() override;
  // A save still out ends with the page's screen: its cover comes down and its answer reaches nobody.
  void Dispose(bool disposing) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  platform::Routine Save();
  std::string CategoryName() const;
  void LogAddEvent(bool withPersonal);

  IWorldUser* iUser_ = nullptr;
  std::weak_ptr<GameState::AbstractGameState> state_;
  bool saving_ = false;
};

}  // namespace UI

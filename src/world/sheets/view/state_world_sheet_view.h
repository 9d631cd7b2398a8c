#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/states/abstract_game_state.h"
#include "net/messages/world_page_messages.h"
#include "services/world/manage_world_category_detail_state_param.h"
#include "world/sheets/character_component_enums.h"
#include "world/sheets/refresh_world_character_detail_message.h"
#include "world/sheets/sheet_order.h"
#include "world/sheets/view/ui_popup_world_category_detail_v2.h"
#include "world/sheets/world_character_edit_state_param.h"

namespace GameState {

// What the two sheet viewers share: load a page's components (or the table's defaults for a page without a
// saved sheet) and have the popup lay them out in the saved order, then carry out what the reader does there:
// like, comments, report, edit, delete, the review of a member's page, the writer, the world and a block's
// reason. The two viewers differ in their screen id, their popup and the editor they open.
class StateWorldSheetView : public AbstractGameState {
 public:
  void Init(IGame& game) override;
  void ActiveEvt() override;
  void Back() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  platform::Routine OnOutState() override;
  void Dispose(bool disposing) override;

  // Fetches the components (or takes the table's defaults) and has the popup build the units, then the
  // approval unit.
  platform::Routine JobCheckNetwork();
  // Builds the units of the components the order record names, in its order; shown components leave the list.
  platform::Routine JobLoadUnits(std::vector<WorldCharacterComponent>* components, const SheetOrder& order);
  platform::Routine LoadApprovalUnit();
  // The column laid out once its units are in, then the approval bar where one is asked.
  platform::Routine JobFinishUnits();
  void UnloadUnits();

  UI::UI_Popup_World_Category_Detail_V2* Popup() const;
  bool NeedRefresh() const { return needRefresh; }

 protected:
  // The popup of this kind of viewer: the loaded one of another viewer of the same kind, or none.
  virtual UI::UI_Popup_World_Category_Detail_V2* LoadedPopup() = 0;
  virtual platform::Routine CreatePopup(std::shared_ptr<UI::UI_Popup_World_Category_Detail_V2*> into) = 0;
  // Opens this kind of page's editor for the page.
  virtual void PushEditor(const ManageWorldCategoryDetailStateParam& param) = 0;

  // The popup of class Popup from the UI manager, once it has been made.
  template <class Popup>
  platform::Routine CreateViewerPopup(std::shared_ptr<UI::UI_Popup_World_Category_Detail_V2*> into) {
    if (!iUI) co_return;
    *into = co_await iUI->GetUIAsyc<Popup>();
  }
  // The editor's parameter for the page: its world, category list and key, edited in place.
  static void FillEditParam(const ManageWorldCategoryDetailStateParam& param, WorldCharacterEditStateParam& edit);

  // The entry parameter; empty when the screen was opened with another kind.
  std::shared_ptr<ManageWorldCategoryDetailStateParam> entryParam;
  bool needRefresh = false;
  std::optional<RefreshWorldCharacterDetailMessage> refreshData;
  IGame* game = nullptr;

 private:
  // A decision on the page or its deletion: one out at a time, so a second tap cannot send it again.
  UI::TapLatch decisionLatch_;
  // This viewer is the one the popup serves now.
  bool HoldsPopup() const;
  platform::Routine AcquirePopup();
  bool PopupAlive() const;
  void OnAction(eWorldDetailAction action);
  void OnClickLike();
  void OnApproval(bool isApproved);
  void AskDelete();
  void ShowBlockReason();
  void LogDetailPage();
  std::vector<WorldCharacterComponent> DefaultComponents() const;

  UI::UI_Popup_World_Category_Detail_V2* uiPopupDetail = nullptr;
  platform::ObjectRef uiPopupDetailObject;
  // A like is out: its cover goes if the viewer does.
  bool likePending = false;
  // False once the viewer is disposed; callbacks handed to the popup's routines read it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameState

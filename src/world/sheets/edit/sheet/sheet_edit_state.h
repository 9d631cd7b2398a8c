#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/states/abstract_game_state.h"
#include "net/messages/default_ack.h"
#include "net/messages/world_page_messages.h"
#include "net/request_answer.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "world/sheets/sheet_codec.h"
#include "world/sheets/sheet_order.h"
#include "world/sheets/temporary_key_counter.h"
#include "world/sheets/world_character_edit_state_param.h"

namespace UI {
class UI_ContentsUnit_Edit;
class UI_Page_WorldCategory_Edit_V2;
class UI_Popup_Character_Component_Add;
}  // namespace UI

namespace GameState {

// What the character and world-building sheet editors share: the check that opens the sheet, the picker, the
// deleted components, order tracking, leaving with a draft, uploads and the save. A failed upload or save keeps
// the editor open with everything typed, for a retry; the loading cover is down again whenever a request ended.
class SheetEditState : public AbstractGameState {
 public:
  using Component = std::shared_ptr<WorldCharacterComponent>;

  // How an upload of one picture ended.
  struct UploadResult {
    bool sent = false;    // something was sent
    bool failed = false;  // sent and refused or failed, or a device file that could not be read
    std::string path;     // the stored path of a successful upload
  };
  // A successful save: what was sent and what came back.
  struct SaveResult {
    WorldCharacterUpdateOrCreate_Req req;
    WorldCharacter_Ack reply;
  };

  platform::Routine OnLoad(IGame& game) override;
  void Init(IGame& game) override;
  void ActiveEvt() override;
  void Back() override;
  void Pause() override {}
  void Resume() override {}
  platform::Routine OnResume() override;
  platform::Routine OnOutState() override;
  void SetOwnUI() override;
  void Dispose(bool disposing) override;

  // The complete button.
  void OnClickComplete();
  void OnClickAdd();
  bool IsPositionChanged() const;
  void SynchronizePosition();
  void OpenPopup(UI::UI_Popup_Character_Component_Add* popup);
  void SendMessageToView(const SheetOrder& dicOrder, const std::vector<WorldCharacterComponent>& components);

  platform::Routine JobCheckNetwork();
  platform::Routine JobUploadMedia(UI::UI_ContentsUnit_Edit* unit, std::shared_ptr<UploadResult> out);
  // Fills out only when the save succeeded.
  platform::Routine JobUpdateOrCreate(bool isCreative, std::shared_ptr<std::optional<SaveResult>> out);
  platform::Routine JobAddNetwork();
  platform::Routine JobUpdateNetwork(bool isMessageSent);

  UI::UI_Page_WorldCategory_Edit_V2* uiEdit() const;
  const std::shared_ptr<WorldCharacterEditStateParam>& Param() const { return wceStateParam; }
  const SheetOrder& DicPositionInfo() const { return dicPositionInfo; }
  const std::vector<int32_t>& DelComponentKeys() const { return delComponentKeys; }
  bool IsRunning() const { return isRunning; }
  UI::UI_Popup_Character_Component_Add* ComponentAddPopup() const;

 protected:
  // The editor's page, asked for and waited for; SetPage keeps it.
  virtual platform::Routine AcquirePage() = 0;
  virtual std::string CategoryTitle() const;
  virtual std::string PageTitle(const std::string& categoryTitle) const;
  // Sends the check request and waits for its answer.
  virtual platform::Routine SendCheck(std::shared_ptr<RequestAnswer<WorldCharacterComponents_Ack>> out) = 0;
  // Takes the keys of the page record that the editor goes on with.
  virtual void ApplyCheckedPage(const WorldListDetailStructure& page);
  // Whether a unit of this component type can be the sheet's main picture.
  virtual bool IsMainPictureType(int32_t componentType) const;
  // The category key sent with a save.
  virtual int32_t CatalogKeyOf(bool isCreative, const std::vector<UI::UI_ContentsUnit_Edit*>& units) const;
  // The save a "make it" answer on an unchanged new sheet runs.
  virtual platform::Routine JobConfirmedCreation();
  // The save of a new category with its first page, which tells the category list first.
  platform::Routine JobAddNetworkWith(bool createsCategory);

  void SetPage(UI::UI_Page_WorldCategory_Edit_V2* page);
  // The state is still shown and has its page: routines go on only then.
  bool Live() const;

  std::shared_ptr<WorldCharacterEditStateParam> wceStateParam;

 private:
  enum class SaveKind { Add, Update, Draft, CreateCategory, Confirmed };
  static platform::Routine RunSave(std::weak_ptr<AbstractGameState> state, SaveKind kind);
  void StartSave(SaveKind kind);
  void LeaveAfterSave();
  // The units and the components kept without a unit, in the order the next save names them.
  std::vector<SheetSaveUnit> SaveUnits() const;
  void ReportReplyError(int code, const std::string& text, const char* titleKey);
  void ReportRequestFailure(const Http_Ack_Error& error, const char* titleKey);
  platform::Routine ResetConnectorAfterFailure();
  void ShowToast(const char* key);
  void SendDown(const AbstractStateMessage& message);

  UI::UI_Page_WorldCategory_Edit_V2* page_ = nullptr;
  platform::ObjectRef pageObject_;
  UI::UI_Popup_Character_Component_Add* popup_ = nullptr;
  platform::ObjectRef popupObject_;
  SheetOrder dicPositionInfo;
  std::vector<int32_t> delComponentKeys;
  // Components the client cannot show, at their place in the loaded sheet; saved unchanged.
  std::vector<std::pair<size_t, Component>> keptComponents;
  bool isRunning = false;
  // A request failed: the connector is emptied and brought up again once the failure is handled.
  bool connectorToReset = false;
  std::string originalOwnerName;
  std::string originalNickName;
  TemporaryKeyCounter tmpComponentKey;
};

}  // namespace GameState

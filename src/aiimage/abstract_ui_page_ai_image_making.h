#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "aiimage/tables/ai_image_save_structure.h"
#include "app/host/i_world.h"
#include "app/views/ui_base.h"
#include "content/tables/data_manager.h"
#include "net/messages/ardeo_ai_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/math.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Contents_MainMenuBar;

// What both making pages share: the make button with its cost, the confirmation and energy check before an
// order, and the reset of the user's working settings after one. The making state drives a page through the
// virtual operations below, in this order: SetRetryMode, SetData, the four Set*Data, Load, Focus1stTab.
class Abstract_UI_Page_AIimage_Making : public Base {
 public:
  // Option rows by their type text, all of one kind; the making state builds one table per tab.
  using Table = AiImageTypeMap;
  using SaveCallback = std::function<void(const std::optional<AIimageSaveStructure>&)>;
  // Sends a page's drawing order to the service with the handler of its one answer.
  using DrawingOrder = std::function<void(IWorldArdeoAI&, IWorldArdeoAI::Handler<ArdeoAI::Drawing_Ack>)>;

  static constexpr platform::Color COLOR_ACTIVE_TOGGLE{158 / 255.f, 149 / 255.f, 241 / 255.f, 1};
  static constexpr platform::Color COLOR_INACTIVE_TOGGLE{186 / 255.f, 188 / 255.f, 198 / 255.f, 1};
  // What the energy shop opens on when the balance is short.
  static constexpr int32_t kEnergyItemCategory = 13;

  UI_Contents_MainMenuBar* topBar = nullptr;
  platform::Button* btnMake = nullptr;
  platform::Text* txtMakeBtn = nullptr;
  platform::Text* txtMakeCost = nullptr;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  bool IsRemoveInstantSave() const { return isRemoveInstantSave; }
  void SetIsRemoveInstantSave(bool value) { isRemoveInstantSave = value; }
  // True from the confirmed order until its routine ends; the making state ignores the back key meanwhile.
  bool IsOrdering() const { return isOrdering; }

  void InitAfterCreation(IGameUI* iGameUI) override;

  virtual void SetRetryMode(bool isRetry);
  virtual void SetData(int32_t task_id, const std::string& styleStringKey, int32_t genderKey);
  virtual void SetFaceData(const Table& table);
  virtual void SetHairData(const Table& table);
  virtual void SetClothData(const Table& table);
  virtual void SetMiscData(const Table& table);
  virtual int GetAIimageCost(bool isRetry) = 0;
  // Saves the page's settings under the task id; onComplete gets the record saved, or none when refused.
  virtual void Save(int32_t task_id, SaveCallback onComplete);
  // The record Save would send: what the user has chosen or written so far; none on a page that keeps nothing.
  virtual std::optional<AIimageSaveStructure> BuildSaveData() const;
  virtual void Load(const std::optional<AIimageSaveStructure>& save_data);
  virtual void Focus1stTab();
  // The order itself, run as the page's routine once the user has confirmed and has the energy.
  virtual platform::Routine ReqMakeImpl() = 0;
  // Asks before ordering, checks the energy, then runs ReqMakeImpl; ignored while an order runs.
  virtual void OnClickMake();

  // Overwrites the user's working settings with an empty record; onComplete runs once the request has ended,
  // answered or failed.
  void RemoveInstantSave(bool isFreePrompt, std::function<void()> onComplete);

 protected:
  void Awake() override;
  // The analytics of a confirmed order, with the page's gender text (none on the free-prompt page).
  void LogMake(const std::string* genderStringKey) const;
  // The steps every order takes once the page has built it, under the loading cover: the drawing ordered, its
  // energy charged with energyType, the settings saved under the new task, the working settings reset when
  // IsRemoveInstantSave, and the first result asked, which opens the loading or the result screen. Any failure
  // ends it with the cover down and the page as it was.
  platform::Routine JobMakeOrder(DrawingOrder order, int32_t energyType, bool isFreePrompt);

  IWorldUser* iUser = nullptr;
  IWorldData* iData = nullptr;
  int32_t task_id = 0;
  std::string styleStringKey;
  bool isRetry = false;

 private:
  void OfferEnergyShop();
  void StartOrder();
  void OnDrawingResult(bool isFreePrompt, int32_t drawingTaskId, const ArdeoAI::DrawingResult_Ack& reply);
  platform::Routine JobOrder();

  bool isRemoveInstantSave = false;
  bool isAsking = false;
  bool isOrdering = false;
};

}  // namespace UI

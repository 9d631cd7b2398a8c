#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IWorldUser;
class IWorldData;
class IWorldArdeoAI;

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_ContentsUnit_AIimage;

// The pictures one drawing task made: pick one, save it to the phone's gallery or take it to a photo card.
class UI_Page_AIimage_Result : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_AIimage_Result";
  static constexpr int kCellCount = 4;
  // The gallery album the pictures are saved in.
  static constexpr const char* kAlbum = "Fablemoor";

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  std::vector<UI_ContentsUnit_AIimage*> units;
  platform::Text* txtGuide = nullptr;
  platform::Button* btnSave = nullptr;
  platform::Text* txtSaveBtn = nullptr;
  platform::Button* btnPhotoCard = nullptr;
  platform::Text* txtPhotoBtn = nullptr;
  platform::Button* btnChangeSettings = nullptr;
  platform::Text* txtChangeSettings = nullptr;
  platform::Button* btnTryAgain = nullptr;
  platform::Text* txtTryAgain = nullptr;
  platform::Text* txtTryAgainCost = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Gives the i-th cell the i-th address; addresses beyond the cells are dropped.
  void SetData(int32_t task_id, const std::vector<std::string>& imageUrl);
  void SetPromptType(bool isFreePrompt);

  void OnClickImage(UI_ContentsUnit_AIimage& unit);
  void OnClickSave();
  void OnClickPhotoCard();
  void OnClickChangeSettings();
  void OnClickTryAgain();
  // The closing tween a pop back to the making step plays.
  platform::Routine OnEndPopState();

  int32_t TaskId() const { return task_id_; }
  bool IsFreePrompt() const { return isFreePrompt_; }
  UI_ContentsUnit_AIimage* SelectedUnit() const { return selectedUnit_; }
  bool IsSaving() const { return save_.IsRunning(); }
  // The same settings drawn again; while it runs the screen ignores the back key and further taps.
  bool IsMakingAgain() const { return makeAgain_.IsRunning(); }
  // The saved settings of a result opened from elsewhere, loaded to change them.
  bool IsLoadingSettings() const { return changeSettings_.IsRunning(); }
  // A random name of eight characters, a dot and three more.
  std::string RandomFileName();

  // The page does not scroll.
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine UpscaleImageImpl();
  platform::Routine ReqMakeAgainImpl();
  platform::Routine JobOpenSavedSettings();
  void OpenEnergyShopPopup();
  // "user", "fm_from" and "ai_image_from", as the settings and try-again events carry them.
  void LogFlowEvent(const char* name);
  void ShowPermissionPopup();
  // True when nothing is picked, after telling the user to pick.
  bool NothingPicked();

  IWorldUser* iUser_ = nullptr;
  IWorldData* iData_ = nullptr;
  IWorldArdeoAI* iArdeoAI_ = nullptr;
  int32_t task_id_ = 0;
  bool isFreePrompt_ = false;
  UI_ContentsUnit_AIimage* selectedUnit_ = nullptr;
  platform::RoutineHandle save_;
  platform::RoutineHandle makeAgain_;
  platform::RoutineHandle changeSettings_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace UI

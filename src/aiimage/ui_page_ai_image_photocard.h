#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "content/tables/data_rows.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IWorldUser;

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar;
class UI_Contents_Overlay_Text;
class UI_Contents_PhotoCard;
class UI_ContentsUnit_Photocard;
class UI_PhotoCard_Input_Text;

// A made picture as a photo card: choose a design (free, unlocked by an ad or bought with coins), add texts of
// one's own, and save the composed card to the gallery as a 900 × 1200 picture.
class UI_Page_AIimage_Photocard : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_AIimage_Photocard";
  static constexpr size_t kMaxUserTexts = 10;
  static constexpr int kCaptureWidth = 900;
  static constexpr int kCaptureHeight = 1200;
  static constexpr const char* kAlbum = "Fablemoor";
  // The design chosen when the page opens.
  static constexpr int32_t kFirstDesignId = 1;

  UI_Contents_MainMenuBar* topBar = nullptr;
  platform::RectTransform* rtfPivotPhotoCard = nullptr;
  InfinityScrollView* scrollView = nullptr;
  platform::Text* txtGuide = nullptr;
  platform::Button* btnSave = nullptr;
  platform::Text* txtSaveBtn = nullptr;
  UI_PhotoCard_Input_Text* contentsTextInput = nullptr;

  void InitAfterCreation(IGameUI* ui) override;
  void SetData(int32_t task_id, std::shared_ptr<platform::Texture> texture, std::string url);
  void OnAddUnit(platform::GameObject& cell);
  void OnClickUnit(UI_ContentsUnit_Photocard& cell);
  bool ShouldPaidPhotocard(UI_ContentsUnit_Photocard& cell);
  void BuyPhotocard(std::shared_ptr<PhotoCardData> data, std::function<void()> onComplete);
  void OnClickAddText();
  void OnCompleteOverayText(const std::string& text, int alignOption, platform::Color color);
  void OnClick_OverayText(UI_Contents_Overlay_Text& box);
  void OnClickModify_OverayText(UI_Contents_Overlay_Text& box);
  void OnClickDelete_OverayText(UI_Contents_Overlay_Text& box);
  void OnClickPhotoCard();
  void OnClickSave();
  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  // The page does not scroll to a top.
  void ScrollToTop() override;

  UI_Contents_PhotoCard* PhotoCard() const { return photoCard_; }
  UI_ContentsUnit_Photocard* SelectedUnit() const { return selectedUnit_; }
  UI_Contents_Overlay_Text* SelectedOverayText() const { return selectedOverayText_; }
  const std::vector<UI_Contents_Overlay_Text*>& OverayTextList() const { return overayTextList_; }
  // The design cells the list made, in child order.
  std::vector<UI_ContentsUnit_Photocard*> Cells() const;
  bool IsSaving() const { return save_.IsRunning(); }
  int32_t TaskId() const { return task_id_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine SaveImpl();
  // The composition drawn on the capture canvas; none when there is nothing to draw.
  std::shared_ptr<platform::Texture> Capture();
  bool IsLocked() const;
  // Asks for the unlock of the chosen design when it is locked; true when it asked.
  bool AskUnlock();
  void Unlocked(UI_ContentsUnit_Photocard& cell, const char* toastKey);
  void OpenInput(const std::string& text, int alignOption, platform::Color color);
  void Wire(UI_Contents_Overlay_Text& box);
  void RemoveBox(UI_Contents_Overlay_Text& box);
  void LogEvent(const char* name);

  IWorldUser* iUser_ = nullptr;
  UI_Contents_PhotoCard* photoCard_ = nullptr;
  UI_Contents_Overlay_Text* selectedOverayText_ = nullptr;
  std::vector<UI_Contents_Overlay_Text*> overayTextList_;
  int32_t task_id_ = 0;
  std::shared_ptr<platform::Texture> texture_;
  std::string url_;
  UI_ContentsUnit_Photocard* selectedUnit_ = nullptr;
  platform::RoutineHandle save_;
  bool buying_ = false;
};

}  // namespace UI

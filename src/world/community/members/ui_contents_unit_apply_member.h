#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "app/views/web_picture_slot.h"
#include "net/messages/world_manage_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ImageAspectRatioFitter;

namespace UI {

// One join application: the applicant's portrait, grade, nickname, the time and message, and while it waits the
// accept and refuse buttons; once decided, its result. The buttons raise onClickAction with the row; a portrait
// tap opens the applicant's profile.
class UI_ContentsUnit_Apply_Member : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Apply_Member";
  static constexpr float kBlockedAlpha = 0.3f;
  static constexpr int kProfileMaxSize = 256;
  // The row is the resizable part plus this much.
  static constexpr float kHeightPadding = 60;

  // From the template.
  platform::RawImage* imgProfile = nullptr;
  ImageAspectRatioFitter* fitterProfile = nullptr;
  platform::Button* btnProfile = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* txtNickName = nullptr;
  platform::Text* txtTime = nullptr;
  platform::Text* txtMessage = nullptr;
  platform::GameObject* objResize = nullptr;
  platform::GameObject* objReview = nullptr;
  platform::Text* txtReview = nullptr;
  platform::GameObject* objAccepted = nullptr;
  platform::Text* txtAccepted = nullptr;
  platform::GameObject* objRefused = nullptr;
  platform::Text* txtRefused = nullptr;
  platform::GameObject* objButtons = nullptr;
  platform::Button* btnAccept = nullptr;
  platform::Text* txtAccept = nullptr;
  platform::Button* btnRefuse = nullptr;
  platform::Text* txtRefuse = nullptr;
  platform::GameObject* objResult = nullptr;
  platform::Text* txtResult = nullptr;

  // Set by the page that made the row.
  std::function<void(bool isAccept, UI_ContentsUnit_Apply_Member& row)> onClickAction;

  // The shown record's key; -1 after a row without a record.
  int WorldUserKey() const { return worldUserKey_; }
  const std::string& NickName() const { return nickName_; }
  // A height correction waits for the next late frame.
  bool IsAdjustHeight() const { return isAdjustHeight_; }

  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void SetData(const WorldMemberProgressStructure& data);
  void ShowDecision(int allow_yn);
  void OnClickProfile();

  WebPictureSlot poolUnit{this};
  int worldUserKey_ = -1;
  std::string nickName_;
  bool isAdjustHeight_ = false;
};

}  // namespace UI

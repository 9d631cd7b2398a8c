#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "app/views/web_picture_slot.h"
#include "net/messages/world_manage_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ImageAspectRatioFitter;

namespace UI {

class UI_ContentsUnit_World_Detail_Info;

// One submitted world page of the owner's review: the member who sent it, when, its review mark and the page's
// card. The card's confirm approves it, its see-more opens the page; the portrait opens the member's profile.
class UI_ContentsUnit_Apply_World : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Apply_World";
  static constexpr float kBlockedAlpha = 0.3f;
  static constexpr int kProfileMaxSize = 256;

  // From the template.
  platform::RawImage* imgProfile = nullptr;
  ImageAspectRatioFitter* fitterProfile = nullptr;
  platform::Button* btnProfile = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* txtCategory = nullptr;
  platform::Text* txtNickName = nullptr;
  platform::Text* txtTime = nullptr;
  platform::GameObject* objReview = nullptr;
  platform::GameObject* objApproved = nullptr;
  platform::GameObject* objRefused = nullptr;
  platform::Text* txtReview = nullptr;
  platform::Text* txtApproved = nullptr;
  platform::Text* txtRefused = nullptr;
  UI_ContentsUnit_World_Detail_Info* unitCard = nullptr;

  // Set by the page that made the row.
  std::function<void(UI_ContentsUnit_Apply_World&)> onClickConfirm;
  std::function<void(UI_ContentsUnit_Apply_World&)> onClickSeeMore;

  // The shown record; none after invalid row data.
  const std::optional<WorldDetailStructure>& Data() const { return data_; }
  // -1 after invalid row data.
  int32_t WorldListDetailKey() const { return worldListDetailKey_; }
  const std::string& NickName() const { return nickName_; }

  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void SetData(const WorldDetailStructure& data);
  void ReturnCell() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Clear();

  WebPictureSlot poolUnit{this};
  std::optional<WorldDetailStructure> data_;
  int32_t worldListDetailKey_ = -1;
  std::string nickName_;
};

}  // namespace UI

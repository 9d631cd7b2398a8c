#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/host/promotion_check.h"
#include "app/views/picture_download.h"
#include "app/views/ui_base.h"
#include "content/config/contents_config.h"
#include "platform/scene/widgets.h"

class IWorldFunction;

namespace UI {

// The promotion popup of the main screen: shows the offered promotions one after another, each as a full picture.
// The picture follows the promotion's action, "do not remind" hides the promotion for the rest of the day, close
// moves on; after the last one the popup goes. It stays hidden while a picture is on its way and skips a
// promotion whose picture does not come.
class UI_Popup_Event : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Event";
  static constexpr const char* SAVE_KEY = "_PROMOTION_CHECK_";

  platform::RawImage* imgMain = nullptr;
  platform::Button* btnLink = nullptr;
  platform::Button* btnDoNotRemind = nullptr;
  platform::Button* btnClose = nullptr;
  platform::Text* txtDoNotRemind = nullptr;
  platform::Text* txtClose = nullptr;

  void InitAfterCreation(IGameUI* ui) override;
  void SetDataAndShow(const std::vector<Promotion>& promotions);
  const std::vector<Promotion>& Promotions() const { return datas_; }
  int dataIndex() const { return dataIndex_; }
  bool IsDownloading() const { return download_.IsRunning(); }
  const std::vector<PromotionCheck>& saveDataList() const { return saveDataList_; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void SetData();
  void ShowNext();
  // From index on, the first promotion still offered; false (and the popup gone) when there is none.
  bool ShowFrom(size_t index);
  void OnClickLink();
  void OnClickDoNotRemind();
  void OnClickClose();

  std::vector<Promotion> datas_;
  size_t dataIndex_ = 0;
  std::vector<PromotionCheck> saveDataList_;
  IWorldFunction* iFunction = nullptr;
  PictureDownload download_;
};

}  // namespace UI

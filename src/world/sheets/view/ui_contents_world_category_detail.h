#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

class ImageAspectRatioFitter;
class IWorldStorage;
class IWorldUser;
class ManageWorldCategoryDetailStateParam;
class RefreshWorldCategoryDetailMessage;

namespace UI {

class UI_Contents_NovelPage2_1;

// The body of the older page popup: picture, title, date, writer, introduction and text, the block notices, the
// card of the page's world and the writer's and manager's buttons. Its height tells the popup how tall to be.
class UI_Contents_World_Category_Detail : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_World_Category_Detail";
  static constexpr int kImageMaxSize = 256;
  static constexpr float kHeightGap = 20;
  static constexpr float kBlockedAlpha = 0.3f;
  // Overlay pairs: 0 for a page without picture, 1 for one with.
  static constexpr int kPairCount = 2;

  using OnShowImage = std::function<void(float height)>;

  platform::GameObject* objMask = nullptr;
  platform::RawImage* imgMain = nullptr;
  ImageAspectRatioFitter* fitterMain = nullptr;
  std::array<platform::GameObject*, kPairCount> objBlock{};
  std::array<platform::GameObject*, kPairCount> objBlockReport{};
  std::array<platform::GameObject*, kPairCount> objBlockAdmin{};
  platform::Image* imgGrade = nullptr;
  platform::GameObject* objOfficial = nullptr;
  UI_Contents_NovelPage2_1* unitWorldSimple = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtDate = nullptr;
  platform::Text* txtWriter = nullptr;
  platform::GameObject* objIntro = nullptr;
  platform::Text* txtIntro = nullptr;
  platform::Text* txtContent = nullptr;
  platform::Button* btnWriter = nullptr;
  platform::Button* btnMenu = nullptr;
  platform::GameObject* objReport = nullptr;
  platform::Button* btnReport = nullptr;
  platform::Button* btnRefuse = nullptr;
  platform::Button* btnAccept = nullptr;
  platform::Button* btnDelete = nullptr;
  platform::Button* btnEdit = nullptr;
  std::array<platform::Button*, kPairCount> btnBlockAskReport{};
  std::array<platform::Button*, kPairCount> btnBlockAskAdmin{};
  std::array<platform::Button*, kPairCount> btnBlockDetailAdmin{};

  int blockType = 0;

  // "yy.MM.dd" of a "yyyy-MM-dd ..." date; empty for anything else.
  static std::string FormatDate(const std::string& create_dt);

  void Init(IGameUI* iUI);
  void SetData(const ManageWorldCategoryDetailStateParam& param, OnShowImage onShowImage);
  void RefreshData(const RefreshWorldCategoryDetailMessage& message, OnShowImage onShowImage);
  void ShowReportButton(bool isShow);
  void ShowActionButtons(bool isShow);
  void ShowEditButtons(bool isShow);
  void SetWorldData(const ManageWorldCategoryDetailStateParam& param);
  // The shown picture; none while no picture is shown.
  std::shared_ptr<platform::Texture> Img() const;
  void OnClickWorldInfo(int worldKey);
  // Which overlays of which pair show.
  void SetBlockObj(bool existImage, int type);
  bool ExistImage() const { return existImage_; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HideBlocks();
  void ShowImage(const std::string& img_url, OnShowImage onShowImage);
  void ShowTexts(const std::string& intro, const std::string& mbti, const std::string& content);
  platform::Routine DelayOnShowImageImpl(OnShowImage onShowImage);

  IWorldStorage* iStorage_ = nullptr;
  IWorldUser* iUser_ = nullptr;
  WebPicture picture_;
  bool existImage_ = false;
  platform::RoutineHandle heightRoutine_;
};

}  // namespace UI

/*
 * Declares a page that keeps its own copy of a banner record and reports a tap by passing itself
 * to onClick, so that the handler can read the record back through HomeModuleData. The strip
 * reuses pages, so SetData may be called many times on one page.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/messages/home_module_messages.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

class IGame;

namespace UI {

// One page of the banner strip: the banner's picture at the page's width; the whole page is a button.
class UI_ContentsUnit_Main_Banner : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Main_Banner";
  // The longer side of a rented banner picture.
  static constexpr int kImageMaxSize = 512;

  platform::Button* btnMain = nullptr;
  platform::RawImage* imgMain = nullptr;
  // Looked up in Awake, like rt, and null before that.
  platform::AspectRatioFitter* ratioFitter = nullptr;
  platform::RectTransform* rt = nullptr;

  // A single handler, replaced on assignment: a reused page reports a tap once, however often it
  // was set.
  std::function<void(UI_ContentsUnit_Main_Banner*)> onClick;

  void Initialize(IGame* iGame);
  void SetData(const HomeModuleBannerStructure& data);

  // Empty until the first SetData, so a caller must check it before reading the record.
  const std::optional<HomeModuleBannerStructure>& HomeModuleData() const { return homeModuleData_; }
  int BannerType() const { return bannerType_; }
  int WorldKey() const { return worldKey_; }
  int BookKey() const { return bookKey_; }
  const std::string& url() const { return url_; }
  bool HoldsPicture() const { return picture_.Holds(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  // Runs only at destruction; a page that is merely made inactive does not give its picture back
  // here.
  void OnDestroy() override { picture_.Return(imgMain); }

 private:
  void FitPicture();

  std::optional<HomeModuleBannerStructure> homeModuleData_;
  int bannerType_ = 0;
  int worldKey_ = 0;
  int bookKey_ = 0;
  std::string url_;
  WebPicture picture_;
};

}  // namespace UI

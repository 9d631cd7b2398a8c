#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/lists/page_snap_scroll_rect.h"
#include "home/abstract_home_module.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

struct HomeModuleBannerStructure;

namespace UI {

class UI_ContentsUnit_Main_Banner;

// The rotating banner strip: one banner a page, a page indicator "current/count", a move to the next banner
// every ROLLING_TIME seconds while nobody drags it (back to the first after the last), and the banner's action
// on a tap. Pages are kept for the next banners when the strip is cleared.
class UI_Contents_Main_Banner : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Main_Banner";
  static constexpr std::string_view kPageTemplate = "UI_ContentsUnit_Main_Banner";
  static constexpr float ROLLING_TIME = 5;

  // The strip: a snapping list that is also the scroll area.
  PageSnapScrollRect* scrollSnap = nullptr;
  platform::Text* textPage = nullptr;

  int maxPage = 0;
  float rollingTime = ROLLING_TIME;
  bool isDragging = false;
  bool isReloading = false;

  CustomScrollRect* scrollRect() const { return scrollSnap; }
  void SetBanners(const std::vector<HomeModuleBannerStructure>& datas);
  void Clear() override;
  void SetReload(bool isReloading) override;

  // The pages waiting for the next banners.
  size_t AvailableBannerCount() const { return availableBanners.size(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  UI_ContentsUnit_Main_Banner* TakePage();
  void ShowPageNumber();
  void OnClickBanner(UI_ContentsUnit_Main_Banner* page);

  std::vector<platform::ObjectRef> availableBanners;
};

}  // namespace UI

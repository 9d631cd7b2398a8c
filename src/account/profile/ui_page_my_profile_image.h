#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/studio_messages.h"
#include "platform/image/texture.h"
#include "platform/scene/widgets.h"

class ImageAspectRatioFitter;

namespace UI {

class InfinityScrollView;
class UI_Contents_TotalDepthMenu;

// The official preset pictures, three a row; a tap shows one large, "Apply" hands it to whoever opened the grid.
class UI_Page_My_ProfileImage : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_My_ProfileImage";

  UI_Contents_TotalDepthMenu* topUI = nullptr;
  InfinityScrollView* scroll = nullptr;
  platform::GameObject* objSelectImageDetail = nullptr;
  platform::RawImage* texImageDetail = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Button* btnPrev = nullptr;
  platform::Button* btnApply = nullptr;
  std::function<void(const std::string&, std::shared_ptr<platform::Texture>)> OnClickApply;
  // The preset shown large.
  std::string url;

  void InitAfterCreation(IGameUI* ui) override;
  void InitPage(const std::vector<IllustUrlStructure>& items);
  void SetImageDetail(const std::string& relativeUrl, std::shared_ptr<platform::Texture> texture);
  // Rows for n presets: an empty list still makes one row of empty slots.
  static int RowCount(int n) { return (n - 1) / 3 + 1; }
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/picture_download.h"
#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// One made picture, downloaded from its address, with a selection frame. A new address drops the download of
// the old one, so a cell never shows an older picture over a newer one; a download that fails tints the picture
// light grey over what it showed before. The download runs on the host, so it goes on while the cell is
// hidden, and it ends with the cell.
class UI_ContentsUnit_AIimage : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_AIimage";

  platform::Button* btnMain = nullptr;
  platform::RawImage* imgMain = nullptr;
  platform::GameObject* objSelected = nullptr;
  std::function<void(UI_ContentsUnit_AIimage&)> onClick;

  void Init(IGameUI* ui);
  void SetData(const std::string& url);
  void SetSelected(bool isSelected);
  const std::string& URL() const { return url_; }
  void SetURL(std::string url) { url_ = std::move(url); }
  // What the picture shows now; null before any download succeeded.
  std::shared_ptr<platform::Texture> Texture() const;
  bool IsDownloading() const { return download_.IsRunning(); }

  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate(platform::Vector2 size);
  static UI_ContentsUnit_AIimage* BuildUnder(platform::GameObject* parent, std::string name, platform::Vector2 position,
                                             platform::Vector2 size);

 protected:
  void Awake() override;

 private:
  void Shown(std::shared_ptr<platform::Texture> texture, const std::string& failure);

  std::string url_;
  PictureDownload download_;
};

// Two picture cells side by side.
class UI_ContentsUnit_AIimage_Pair : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_AIimage_Pair";

  UI_ContentsUnit_AIimage* unitLeft = nullptr;
  UI_ContentsUnit_AIimage* unitRight = nullptr;

  UI_ContentsUnit_AIimage* UnitLeft() const { return unitLeft; }
  UI_ContentsUnit_AIimage* UnitRight() const { return unitRight; }
  void Init(IGameUI* ui);

  static UI_ContentsUnit_AIimage_Pair* BuildUnder(platform::GameObject* parent, std::string name,
                                                  platform::Vector2 position, platform::Vector2 cellSize, float gap);
};

}  // namespace UI

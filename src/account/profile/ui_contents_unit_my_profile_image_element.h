#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/host/i_world.h"
#include "app/views/ui_base.h"
#include "platform/image/texture.h"
#include "platform/scene/widgets.h"

namespace UI {

// One preset picture of the preset grid. It keeps the pictures it rented, by address, for as long as it lives, so
// that a recycled row shows a picture it showed before at once.
class UI_ContentsUnit_My_ProfileImage_Element : public Base {
 public:
  static constexpr int kMaxSize = 256;

  platform::Button* btnProfile = nullptr;
  platform::RawImage* texImage = nullptr;
  std::function<void(const std::string&, std::shared_ptr<platform::Texture>)> OnClick;

  // Shows the preset at the relative path url.
  void SetData(IGameUI* ui, const std::string& url);
  const std::string& Url() const { return url; }
  void ScrollToTop() override {}

  static platform::GameObject* BuildUnder(platform::GameObject* parent, const char* name);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowLoaded(const std::string& address);

  IWorldStorage* iWorldStorage = nullptr;
  std::map<std::string, IWorldStorage::SpriteUnit> poolUnits;
  std::string url;
};

}  // namespace UI

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"

namespace platform {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace platform

namespace UI {

class UI_Contents_TotalDepthMenu;

// The contest popup of a home module or banner: the contest's title in the header, a link button that opens the
// contest's page in the browser and leaves the popup up, and a join button that opens the contest's world (when
// it has one) and closes the popup.
class UI_Popup_Contest_1 : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Contest_1";
  static constexpr float BOTTOM_BUTTON_HEIGHT = 60;
  static constexpr float BOTTOM_BUTTON_TEXT_GAP = 0;

  UI_Contents_TotalDepthMenu* header = nullptr;
  platform::Button* btnUrl = nullptr;
  platform::Button* btnJoin = nullptr;
  platform::Image* imgJoinBg = nullptr;
  platform::Text* textJoin = nullptr;
  // The body's rectangle and its scroll view.
  platform::GameObject* scroll = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  // The header's title.
  platform::Text* txtTitle = nullptr;

  // Fills the popup and shows it.
  void SetPopup(int32_t worldKey, const std::string& url, const std::string& title);
  int32_t PathKey() const { return worldKey_; }
  const std::string& Link() const { return url_; }
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnClickUrl();
  void OnClickJoin();

  int32_t worldKey_ = 0;
  std::string url_;
};

}  // namespace UI

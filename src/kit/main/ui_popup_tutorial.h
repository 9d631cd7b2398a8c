#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "app/lists/page_snap_scroll_rect.h"
#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

namespace UI {

// The first-use guide: full-screen pages swiped through, page dots, skip, and start on the last page. Skip and
// start close it as seen (the "Tutorial" preference); once SetBackKey has been called, the back key closes it
// without marking it seen.
class UI_Popup_Tutorial : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Tutorial";
  static constexpr const char* kSeenPref = "Tutorial";
  static constexpr int kPageCount = 4;
  static constexpr const char* kDotOn = "#432DF1";
  static constexpr const char* kDotOff = "#C3C3C3";

  PageSnapScrollRect* scrollSnap = nullptr;
  platform::Button* btnSkip = nullptr;
  platform::Button* btnStart = nullptr;
  std::array<platform::Image*, kPageCount> imgContents{};
  std::array<platform::Image*, kPageCount> imgDots{};
  platform::Text* txtStartBtn = nullptr;
  platform::Text* txtSkipBtn = nullptr;

  void Show() override;
  void SetBackKey(IGameUI* ui);
  void Skip(bool isSkip);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnPageChanged(int index);
  platform::Routine WatchBackKey(IGameUI* ui);

  platform::RoutineHandle backKeyWatch_;
};

}  // namespace UI

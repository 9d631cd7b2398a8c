#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "core/tables/e_widget_category.h"

class IWorldHome;

namespace platform {
struct Texture;
}

namespace UI {

class AbstractWidget;

// The widget editor of a world's home. Until the editor itself comes it opens empty and never confirms, so the
// page changes nothing through it.
class UI_Popup_Widget : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Widget";

  // What a confirmed edit hands to the page.
  struct ResultData {
    eWidgetCategory category{};
    AbstractWidget* widget = nullptr;
    AbstractWidget* originalWidget = nullptr;
    std::string text;
    std::shared_ptr<platform::Texture> texture;
    int32_t bgTableId = 0;
    bool isMultipleBg = false;
    int32_t themeKey = 0;
  };

  std::function<void(const ResultData&)> onClickConfirm;

  void SetWorldHome(IWorldHome* home) { iHome = home; }
  void SetData(eWidgetCategory category, std::shared_ptr<platform::Texture> bg, int pageIndex,
               const std::string& bg_url, int bg_table_key, bool isMultipleBg, int theme_key, AbstractWidget* widget);
  void SetToDefault() {}
  eWidgetCategory Category() const { return category; }

  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  IWorldHome* iHome = nullptr;
  eWidgetCategory category{};
};

}  // namespace UI

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/text/date_format.h"
#include "world/home/widgets/abstract_widget.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace UI {

// A world home's D-day counter: a title and the days to (or since) a date, with or without the day itself counted.
class UI_Widget_Dday : public AbstractWidget {
 public:
  static constexpr std::string_view kTypeName = "UI_Widget_Dday";
  static constexpr platform::Vector2Int kSize{2, 1};
  static constexpr std::string_view DATE_SAVE_FORMAT = "yyyy-MM-dd";

  platform::Image* imgBg = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtEmptyTitle = nullptr;
  platform::Text* txtCounter = nullptr;
  platform::Text* txtEmptyDate = nullptr;
  platform::CanvasGroup* hitSwitch = nullptr;

  void SetData(std::shared_ptr<const WorldWidgetData> row) override;
  void SetData(const WidgetSaveData& record) override;
  void MakeCaching() override;
  void SetCachedInfo(AbstractWidget& other) override;
  void SetInfos(AbstractWidget& other) override;
  void SetEditMode(bool isEditMode, bool isResetPosition) override;
  void SetToDefault() override;
  // A title is entered.
  bool HasAllInputValue() const override;
  // As the editor's preview: the D-day editor with the preview's title and date.
  void OnClickPreview(UI_Popup_Widget& editor) override;
  WidgetSaveData ToWidgetSaveData() const override;

  std::string Title() const;
  void SetTitle(const std::string& title);
  // The target date ("yyyy-MM-dd") and whether today counts as day one; computes the counter. The date kept is the
  // date as given, whatever the time of day.
  void SetDate(const std::string& date, bool isIncludeToday);
  const platform::text::LocalDateTime& Dday() const { return dday; }
  void SetDday(const platform::text::LocalDateTime& value) { dday = value; }
  bool IsIncludeToday() const { return isIncludeToday; }
  void SetIsIncludeToday(bool value) { isIncludeToday = value; }
  // The kept date written as stored.
  std::string DateText() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::text::LocalDateTime dday;
  bool isIncludeToday = false;
  std::string cachedTitle;
  std::string cachedDate;
  bool cachedIsIncludeToday = false;
};

}  // namespace UI

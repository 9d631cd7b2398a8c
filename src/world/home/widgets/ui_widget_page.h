#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "app/views/web_picture_slot.h"
#include "platform/scene/math.h"

struct WorldWidgetData;
struct WidgetSaveData;
class IWorldHome;
class IWorldStorage;
class ImageAspectRatioFitter;

namespace platform {
class RawImage;
struct Texture;
}  // namespace platform

namespace UI {

class AbstractWidget;
class DropZone;

// One background page of a world's home: its background picture, its widget grid and the widgets placed on it, in
// the order they were added.
class UI_Widget_Page : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Widget_Page";
  // Background pictures from the image storage are rented at most this large.
  static constexpr int kBgMaxSize = 256;
  // The catalogue row of the background shown when none is named.
  static constexpr int kDefaultBgTableKey = 26;
  // The page as its template makes it; the home's scroller sizes it to its viewport.
  static constexpr platform::Vector2 kPageSize{1080, 1400};

  platform::RawImage* imgBg = nullptr;
  ImageAspectRatioFitter* fitterBg = nullptr;
  DropZone* dropZone = nullptr;

  void Initialize(IGame* game, IWorldHome* home);
  // Initialises the widget, gives it its row and this page, and places it by grid place without the overlap test.
  // A place outside the grid is kept as the widget's grid place but covers no cell; the widget is still listed,
  // so it is written back with the page.
  void AddWidget(AbstractWidget* widget, std::shared_ptr<const WorldWidgetData> row, int x, int y);
  void AddWidget(AbstractWidget* widget, std::shared_ptr<const WorldWidgetData> row, const WidgetSaveData& record);
  // Lists the widget only.
  void AddWidget(AbstractWidget* widget);
  // Unlists the widget and, when it was listed, frees its cells.
  void RemoveWidget(AbstractWidget* widget);
  // The same, and destroys the widget's view.
  void DestoryWidget(AbstractWidget* widget);
  bool HasWidget(int widgetType) const;
  bool HasImmutableWidget() const;
  void CancelDrag_AllWidgets();
  void SetEditMode(bool isEditMode, bool isResetPosition);
  void SetSelected(AbstractWidget* widget);
  void SetDebug(bool isShow);
  // The grid goes back behind the widgets (after a drag brought it to the front).
  void PutZoneBehindWidgets();

  void SetBg(const std::string& url, int tableKey);
  void SetBgFromAsset(std::shared_ptr<const WorldWidgetData> row);
  void SetBg(std::shared_ptr<platform::Texture> texture);
  void SetBgInfo(const std::string& url, int tableKey);
  void SetActiveBg(bool isActive, bool isClearBg);
  void SetPageKey(int32_t key) { pageKey = key; }

  std::shared_ptr<platform::Texture> TextureBG() const;
  const std::string& BgImageUrl() const { return bgImageUrl; }
  int BgTableKey() const { return bgTableKey; }
  int32_t PageKey() const { return pageKey; }
  DropZone* Zone() const { return dropZone; }
  const std::vector<AbstractWidget*>& Widgets() const { return widgets; }
  IWorldHome* Home() const { return iWorldHome; }

  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void OnDestroy() override;

 private:
  std::vector<AbstractWidget*> widgets;
  IGameUI* uiService = nullptr;
  IWorldStorage* storage = nullptr;
  IWorldHome* iWorldHome = nullptr;
  WebPictureSlot bgPicture{this};
  std::string bgImageUrl;
  int bgTableKey = 0;
  int32_t pageKey = 0;
  // The texture asset or stored path the background shows; empty when none.
  std::string shownBgName;
};

}  // namespace UI

/*
 * Keeps the list of widgets on one home page, together with the address and table key of its
 * background. The longer forms of AddWidget end in the short one, which appends a plain pointer
 * without taking ownership, and removal goes through RemoveWidget. When the page is destroyed it
 * gives its background picture back.
 */
#include "world/home/ui_widget_page.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "core/tables/data_rows.h"
#include "platform/scene/widgets.h"
#include "world/home/abstract_widget.h"
#include "world/home/drop_zone.h"

namespace UI {

void UI_Widget_Page::Initialize(IGame*, IWorldHome* home) { iWorldHome = home; }

// The row and the cell are not used here: the widget is listed, and placing it is a separate call
// on the widget.
void UI_Widget_Page::AddWidget(AbstractWidget* widget, std::shared_ptr<const WorldWidgetData>, int, int) {
  AddWidget(widget);
}

void UI_Widget_Page::AddWidget(AbstractWidget* widget, std::shared_ptr<const WorldWidgetData>, const WidgetSaveData&) {
  AddWidget(widget);
}

// Null is ignored, but a widget added twice is listed twice; RemoveWidget erases every equal
// entry, so one call clears both.
void UI_Widget_Page::AddWidget(AbstractWidget* widget) {
  if (widget) widgets.push_back(widget);
}

void UI_Widget_Page::RemoveWidget(AbstractWidget* widget) { std::erase(widgets, widget); }

void UI_Widget_Page::DestoryWidget(AbstractWidget* widget) { RemoveWidget(widget); }

bool UI_Widget_Page::HasWidget(int) const { return false; }

bool UI_Widget_Page::HasImmutableWidget() const { return false; }

void UI_Widget_Page::CancelDrag_AllWidgets() {}

void UI_Widget_Page::SetEditMode(bool, bool) {}

void UI_Widget_Page::SetSelected(AbstractWidget*) {}

void UI_Widget_Page::SetDebug(bool) {}

void UI_Widget_Page::SetBg(const std::string& url, int tableKey) { SetBgInfo(url, tableKey); }

void UI_Widget_Page::SetBgFromAsset(std::shared_ptr<const WorldWidgetData>) {}

void UI_Widget_Page::SetBg(std::shared_ptr<platform::Texture>) {}

void UI_Widget_Page::SetBgInfo(const std::string& url, int tableKey) {
  bgImageUrl = url;
  bgTableKey = tableKey;
}

void UI_Widget_Page::SetActiveBg(bool, bool) {}

std::shared_ptr<platform::Texture> UI_Widget_Page::TextureBG() const { return nullptr; }

void UI_Widget_Page::OnDestroy() { bgPicture.Return(); }

std::unique_ptr<platform::GameObject> UI_Widget_Page::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->AddComponent<UI_Widget_Page>();
  return root;
}

}  // namespace UI

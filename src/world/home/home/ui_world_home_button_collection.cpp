/*
 * Runs the world home's see-more panel: its icon widgets, title, background and close button.
 * Initialize has to come before Show, because it gives the widgets their rows and finds the
 * edit-mode button that Show switches by role. ApplyIconThem can later exchange the rows, while
 * BuildTemplate makes the tree and stores its parts in the view's fields.
 */
#include "world/home/home/ui_world_home_button_collection.h"

#include <iterator>

#include "app/views/template_parts.h"
#include "content/tables/world_widget_catalogue.h"
#include "platform/scene/game_object.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"
#include "world/home/widgets/abstract_widget.h"
#include "world/home/widgets/ui_widget_icon1.h"

namespace UI {

namespace {

constexpr platform::Vector2 kPanelSize{560, 320};
constexpr platform::Vector2 kTitlePos{0, 110};
constexpr platform::Vector2 kClosePos{240, 110};
constexpr platform::Vector2 kCloseSize{60, 60};
constexpr int kWidgetCount = 3;
constexpr float kWidgetStep = 150;
// Centres three widgets on the panel: x is -150, 0 and 150.
constexpr float kFirstWidgetX = -kWidgetStep;

}  // namespace

void UI_WorldHome_ButtonCollection::Awake() {
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { Hide(); });
}

void UI_WorldHome_ButtonCollection::Initialize(IGameUI* ui, IWorldHome* home,
                                               std::function<void(AbstractWidget*)> onClickWidget) {
  iUI = ui;
  const WorldWidgetCatalogue catalogue = WorldWidgetCatalogue::Loaded();
  for (size_t i = 0; i < widgets.size(); ++i) {
    AbstractWidget* widget = widgets[i];
    if (!widget) continue;
    widget->Initialize(ui, home);
    // Each widget keeps its own copy of the handler, which may be empty; a click then does
    // nothing.
    widget->onClick.Subscribe(lifetime(), [onClickWidget](AbstractWidget* w) {
      if (onClickWidget) onClickWidget(w);
    });
    // Widgets 0, 1 and 2 take rows 6, 7 and 8. Further ones are initialized and clickable but get
    // no row here.
    if (i < std::size(kFixedRows)) {
      widget->SetData(catalogue.Find(kFixedRows[i]));
      widget->SetEditMode(false, false);
    }
  }
  // With fewer than two widgets, or a null second one, the pointer stays null and Show skips the
  // role switch.
  if (widgets.size() > static_cast<size_t>(kEditModeWidget) && widgets[kEditModeWidget])
    objWidgetEditMode = &widgets[kEditModeWidget]->gameObject();
}

void UI_WorldHome_ButtonCollection::Show(eWorldRole role, const std::string& title) {
  // Decided anew at each showing, so a changed role takes effect the next time the panel opens.
  if (objWidgetEditMode) objWidgetEditMode->SetActive(role == eWorldRole::Owner);
  if (txtTitle) txtTitle->text = title;
  gameObject().SetActive(true);
  if (tweenScale) {
    // Rewinding first makes a reopened panel grow from the start again instead of resting at the
    // end of its last run.
    tweenScale->ResetToBeginning();
    tweenScale->PlayForward();
  }
}

void UI_WorldHome_ButtonCollection::Hide() { gameObject().SetActive(false); }

void UI_WorldHome_ButtonCollection::SetBg(std::shared_ptr<platform::Sprite> sprite) {
  if (imgBg) imgBg->sprite = std::move(sprite);
}

void UI_WorldHome_ButtonCollection::SetTitleColor(platform::Color color) {
  if (txtTitle) txtTitle->color = color;
}

void UI_WorldHome_ButtonCollection::ApplyIconThem(const WorldWidgetData& row) {
  // Only the id of the passed row is used to find the catalogue's entry, and that entry is what
  // the widgets receive. An unknown id changes nothing.
  const std::shared_ptr<const WorldWidgetData> themed = WorldWidgetCatalogue::Loaded().Find(row.id);
  if (!themed) return;
  for (AbstractWidget* widget : widgets) {
    // The conditional yields a temporary that the reference keeps alive, so the old row stays
    // valid while SetData replaces it. Null widgets and widgets without a row are passed over.
    const std::shared_ptr<const WorldWidgetData>& own = widget ? widget->TableData() : nullptr;
    if (own && own->type == row.type && own->action_type == row.action_type) widget->SetData(themed);
  }
}

std::unique_ptr<platform::GameObject> UI_WorldHome_ButtonCollection::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kPanelSize;
  platform::GameObject* r = root.get();
  auto* bg = r->AddComponent<platform::Image>();
  auto* tween = r->AddComponent<platform::TweenScale>();
  platform::Text* title = parts::Label("TxtTitle", r, kTitlePos);
  platform::Text* closeLabel = nullptr;
  platform::Button* close = parts::TextButton("BtnClose", r, kClosePos, kCloseSize, closeLabel);
  closeLabel->text = "X";
  std::vector<AbstractWidget*> widgets;
  for (int i = 0; i < kWidgetCount; ++i) {
    platform::GameObject* w = r->Adopt(UI_Widget_Icon1::BuildTemplate());
    w->SetName("Widget" + std::to_string(i));
    w->transform().anchoredPosition = {kFirstWidgetX + kWidgetStep * static_cast<float>(i), 0};
    widgets.push_back(w->GetComponent<AbstractWidget>());
  }
  auto* view = r->AddComponent<UI_WorldHome_ButtonCollection>();
  view->imgBg = bg;
  view->tweenScale = tween;
  view->txtTitle = title;
  // Has to be set before Awake runs, which subscribes to the button only if it is there.
  view->btnClose = close;
  // The position in this list decides each widget's fixed row and which one is the edit-mode
  // button.
  view->widgets = std::move(widgets);
  return root;
}

}  // namespace UI

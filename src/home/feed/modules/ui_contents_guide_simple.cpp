#include "home/feed/modules/ui_contents_guide_simple.h"

#include "app/views/build_view_under.h"
#include "app/views/template_parts.h"
#include "platform/scene/content_size_fitter.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;
using Axis = platform::RectTransform::Axis;

constexpr float kWidth = 1000;
constexpr Vector2 kIconPlace{-460, 0};
constexpr Vector2 kIconSize{36, 36};
constexpr Vector2 kTitlePlace{0, 0};
constexpr Vector2 kTitleSize{840, 40};
constexpr Vector2 kArrowPlace{460, 0};
constexpr Vector2 kArrowSize{36, 36};
constexpr float kBodyWidth = 920;

}  // namespace

void UI_Contents_Guide_Simple::Awake() {
  if (btnAction) btnAction->onClick().Subscribe(lifetime(), [this] { SetActiveContents(!IsOpen()); });
}

void UI_Contents_Guide_Simple::Start() { SetActiveContents(false); }

void UI_Contents_Guide_Simple::LateUpdate() {
  if (!rtfResizableContents) return;
  const float height = rtfResizableContents->rect().height;
  if (height == watchedHeight_) return;
  watchedHeight_ = height;
  // A closed box stays at its title row whatever the body does.
  if (IsOpen()) SetHeight(height + kClosedHeight);
}

bool UI_Contents_Guide_Simple::IsOpen() const {
  return rtfResizableContents && rtfResizableContents->gameObject().activeSelf();
}

void UI_Contents_Guide_Simple::SetHeight(float height) {
  if (rtfRoot) rtfRoot->SetSizeWithCurrentAnchors(Axis::Vertical, height);
  if (layout) layout->preferredHeight = height;
}

void UI_Contents_Guide_Simple::SetActiveContents(bool isActive) {
  if (rtfResizableContents) rtfResizableContents->gameObject().SetActive(isActive);
  const float body = rtfResizableContents ? rtfResizableContents->rect().height : 0;
  SetHeight(isActive ? body + kClosedHeight : kClosedHeight);
  if (objArrowUp) objArrowUp->SetActive(isActive);
  if (objArrowDown) objArrowDown->SetActive(!isActive);
  const float alpha = isActive ? kDimmedAlpha : 1.f;
  if (imgIcon) imgIcon->color.a = alpha;
  if (textTitle) textTitle->color.a = alpha;
}

void UI_Contents_Guide_Simple::SetData(const HomeModuleGuideStructure& data, const std::string& contents,
                                       platform::TextAnchor alignment) {
  if (textTitle) textTitle->text = data.title;
  if (textContents) textContents->text = contents;
  contentsAlignment = alignment;
}

std::unique_ptr<GameObject> UI_Contents_Guide_Simple::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().anchorMin = root->transform().anchorMax = {0.5f, 1};
  root->transform().pivot = {0.5f, 1};
  root->transform().sizeDelta = {kWidth, kClosedHeight};
  auto* module = root->AddComponent<UI_Contents_Guide_Simple>();
  module->rtfRoot = &root->transform();
  module->layout = root->AddComponent<platform::LayoutElement>();
  module->layout->preferredHeight = kClosedHeight;

  // The title row: the top kClosedHeight of the box.
  GameObject* row = GameObject::Create("BtnAction", root.get());
  row->transform().anchorMin = {0, 1};
  row->transform().anchorMax = {1, 1};
  row->transform().pivot = {0.5f, 1};
  row->transform().sizeDelta = {0, kClosedHeight};
  row->AddComponent<platform::Image>();
  module->btnAction = row->AddComponent<platform::Button>();
  GameObject* icon = parts::Place("ImgIcon", row, kIconPlace, kIconSize);
  module->imgIcon = icon->AddComponent<platform::Image>();
  module->imgIcon->raycastTarget = false;
  module->textTitle = parts::Label("TextTitle", row, kTitlePlace);
  module->textTitle->transform().sizeDelta = kTitleSize;
  module->objArrowUp = parts::Place("ObjArrowUp", row, kArrowPlace, kArrowSize);
  module->objArrowUp->AddComponent<platform::Image>()->raycastTarget = false;
  module->objArrowDown = parts::Place("ObjArrowDown", row, kArrowPlace, kArrowSize);
  module->objArrowDown->AddComponent<platform::Image>()->raycastTarget = false;

  // The body hangs below the title row and is as high as its text.
  GameObject* body = GameObject::Create("Contents", root.get());
  body->transform().anchorMin = body->transform().anchorMax = {0.5f, 1};
  body->transform().pivot = {0.5f, 1};
  body->transform().anchoredPosition = {0, -kClosedHeight};
  body->transform().sizeDelta = {kBodyWidth, 0};
  module->rtfResizableContents = &body->transform();
  module->textContents = body->AddComponent<platform::Text>();
  body->AddComponent<platform::ContentSizeFitter>()->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  return root;
}

UI_Contents_Guide_Simple* UI_Contents_Guide_Simple::BuildUnder(GameObject* parent, std::string name) {
  return BuildViewUnder<UI_Contents_Guide_Simple>(parent, std::move(name));
}

}  // namespace UI

/*
 * Folds and unfolds a list footer by swapping two buttons and changing the footer's height in two
 * places, the layout element and the transform. Awake measures the heights that both toggles rely
 * on, so it must run before InitContents. Each toggle then rebuilds the list's layout and, except
 * for the first fold, scrolls to the end.
 */
#include "home/feed/ui_contents_footer.h"

#include "app/lists/custom_scroll_rect.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

constexpr float kFullHeight = 320;
constexpr float kShortHeight = 120;

}  // namespace

void UI_Contents_Footer::Awake() {
  AbstractHomeModule::Awake();
  // The unfolded height as built, 320. If it were still 0 when the footer folds, the preferred
  // height would come to 0 - 320 + 120 = -200.
  initHeight = transform().sizeDelta.y;
  const float big = btnBig ? btnBig->transform().sizeDelta.y : 0;
  const float small = btnSmall ? btnSmall->transform().sizeDelta.y : 0;
  // With the built sizes this is 320 - 120 = 200, the amount each toggle takes off or puts back.
  heightDelta = big - small;
  // A tap passes false, so the list scrolls; InitContents passes true and leaves the position
  // alone.
  if (btnBig) btnBig->onClick().Subscribe(lifetime(), [this] { OnClickBigButton(false); });
  if (btnSmall) btnSmall->onClick().Subscribe(lifetime(), [this] { OnClickSmallButton(); });
  if (txtInfoFull) txtInfoFull->text = TxtMgr::Get("Footer_full");
  if (txtInfoShort) txtInfoShort->text = TxtMgr::Get("Footer_short");
}

void UI_Contents_Footer::InitContents(CustomScrollRect* list, platform::ContentSizeFitter* listFitter) {
  // Pass both pointers non-null: the guard needs both to recognise a repeated call, and a second
  // fold would take heightDelta off again.
  if (scroll && fitter) return;
  scroll = list;
  fitter = listFitter;
  OnClickBigButton(true);
}

bool UI_Contents_Footer::IsFolded() const { return btnSmall && btnSmall->gameObject().activeSelf(); }

void UI_Contents_Footer::OnClickBigButton(bool isInitialize) {
  const float big = btnBig ? btnBig->transform().sizeDelta.y : 0;
  const float small = btnSmall ? btnSmall->transform().sizeDelta.y : 0;
  // Computed from initHeight, so repeating it changes nothing: 320 - 320 + 120 = 120.
  if (layoutElmnt) layoutElmnt->preferredHeight = initHeight - big + small;
  // Relative to the current height, so folds and unfolds must alternate: 320 - 200 = 120, and back
  // to 320 on unfolding.
  transform().sizeDelta.y -= heightDelta;
  if (btnBig) btnBig->gameObject().SetActive(false);
  if (btnSmall) btnSmall->gameObject().SetActive(true);
  RebuildList(!isInitialize);
}

void UI_Contents_Footer::OnClickSmallButton() {
  if (layoutElmnt) layoutElmnt->preferredHeight = initHeight;
  transform().sizeDelta.y += heightDelta;
  if (btnBig) btnBig->gameObject().SetActive(true);
  if (btnSmall) btnSmall->gameObject().SetActive(false);
  RebuildList(true);
}

void UI_Contents_Footer::RebuildList(bool scrollToBottom) {
  if (!scroll) return;
  // The layout is rebuilt at once, because the end of the list depends on the footer's new height.
  if (platform::GameObject* content = scroll->content())
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content->transform());
  // Position 0 is the bottom of the list and 1 the top.
  if (scrollToBottom) scroll->SetVerticalNormalizedPosition(0);
}

std::unique_ptr<platform::GameObject> UI_Contents_Footer::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  // Must equal the preferred height below, since Awake takes initHeight from this size and
  // unfolding writes it to the layout element.
  root->transform().sizeDelta = {0, kFullHeight};
  auto* view = root->AddComponent<UI_Contents_Footer>();
  view->layoutElmnt = root->AddComponent<platform::LayoutElement>();
  view->layoutElmnt->preferredHeight = kFullHeight;
  auto button = [&](const char* name, const char* label, float height, platform::Text*& text) {
    GameObject* go = GameObject::Create(name, root.get());
    platform::RectTransform& rt = go->transform();
    // Anchored across the parent's top edge, so a width of 0 means full width and both buttons
    // hang from the same line.
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, height};
    go->AddComponent<platform::Image>()->color = {0.96f, 0.96f, 0.96f, 1};
    GameObject* textNode = GameObject::Create(label, go);
    textNode->transform().Stretch();
    text = textNode->AddComponent<platform::Text>();
    return go->AddComponent<platform::Button>();
  };
  view->btnBig = button("BtnBig", "TxtInfoFull", kFullHeight, view->txtInfoFull);
  view->btnSmall = button("BtnSmall", "TxtInfoShort", kShortHeight, view->txtInfoShort);
  // The footer starts unfolded at full height, the state the first fold subtracts from.
  view->btnSmall->gameObject().SetActive(false);
  return root;
}

}  // namespace UI

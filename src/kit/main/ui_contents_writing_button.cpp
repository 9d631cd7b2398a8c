#include "kit/main/ui_contents_writing_button.h"

#include "content/texts/txt_mgr.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr float kBackdropSeconds = 0.2f;
// The buttons rise after the backdrop has begun to darken.
constexpr float kButtonsDelaySeconds = 0.05f;
constexpr float kButtonsSeconds = 0.2f;
constexpr float kBackdropAlpha = 0.6f;
constexpr Vector2 kButtonSize{300, 120};
constexpr float kButtonsBottom = 200;
constexpr float kButtonsRise = 120;
constexpr float kButtonGap = 140;

platform::Button* ShortcutButton(const char* name, GameObject* parent, float y, platform::Text** label) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().sizeDelta = kButtonSize;
  go->transform().anchoredPosition = {0, y};
  go->AddComponent<platform::Image>();
  GameObject* txt = GameObject::Create("Txt", go);
  txt->transform().Stretch();
  *label = txt->AddComponent<platform::Text>();
  return go->AddComponent<platform::Button>();
}

template <class T>
T* AddTween(GameObject* go, float delay, float duration) {
  T* tween = go->AddComponent<T>();
  tween->delay = delay;
  tween->duration = duration;
  tween->SetEnabled(false);
  return tween;
}

void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void UI_Contents_WritingButton::Awake() {
  Base::Awake();
  if (txtWriteChapterBtn) txtWriteChapterBtn->text = TxtMgr::Get("Shortcut_W_Chapter_Btn");
  if (txtCreateBookBtn) txtCreateBookBtn->text = TxtMgr::Get("Shortcut_W_Story_Btn");
  if (txtCreateWorldBtn) txtCreateWorldBtn->text = TxtMgr::Get("Shortcut_W_World_Btn");
  if (btnBackground) btnBackground->onClick().Subscribe(lifetime(), [this] { ActiveButtons(false); });
  // The shortcuts leave the panel open: the screen they lead to covers it, and a tab tap closes it.
  auto bind = [this](platform::Button* button, std::function<void()>& handler) {
    if (button)
      button->onClick().Subscribe(lifetime(), [&handler] {
        if (handler) handler();
      });
  };
  bind(btnWriteChapter, onClickWriteChapter);
  bind(btnCreateBook, onClickCreateBook);
  bind(btnCreateWorld, onClickCreateWorld);
}

// Becoming active closes the panel, so that one left open or closing under a screen that covered the page is
// closed when the page shows again.
void UI_Contents_WritingButton::OnEnable() {
  if (!opening) Close();
}

void UI_Contents_WritingButton::SetContents(std::function<void()> writeChapter, std::function<void()> createBook,
                                            std::function<void()> createWorld) {
  onClickWriteChapter = std::move(writeChapter);
  onClickCreateBook = std::move(createBook);
  onClickCreateWorld = std::move(createWorld);
}

void UI_Contents_WritingButton::ActiveButtons(bool isActive) {
  if (!isActive) {
    if (isOpen) Close();
    return;
  }
  ++closings;
  isOpen = true;
  opening = true;
  gameObject().SetActive(true);
  opening = false;
  if (btnBackground) SetShown(&btnBackground->gameObject(), true);
  SetShown(objButtonGroup, true);
  for (platform::Tweener* tween : tweens) tween->PlayForward();
}

void UI_Contents_WritingButton::Close() {
  isOpen = false;
  ++closings;
  double wait = kHideMarginSeconds;
  if (!tweens.empty()) wait += static_cast<double>(tweens.back()->delay) + tweens.back()->duration;
  for (platform::Tweener* tween : tweens) tween->PlayReverse();
  StartRoutine(JobHide(closings, wait));
}

// Real time, so that the panel closes also while the app's time stands still.
platform::Routine UI_Contents_WritingButton::JobHide(int closing, double wait) {
  co_await platform::SecondsRealtime{wait};
  if (closing != closings) co_return;
  if (btnBackground) SetShown(&btnBackground->gameObject(), false);
  SetShown(objButtonGroup, false);
  gameObject().SetActive(false);
}

std::unique_ptr<GameObject> UI_Contents_WritingButton::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* view = root->AddComponent<UI_Contents_WritingButton>();

  GameObject* bg = GameObject::Create("Bg", root.get());
  bg->transform().Stretch();
  bg->AddComponent<platform::Image>()->color = {0, 0, 0, kBackdropAlpha};
  view->btnBackground = bg->AddComponent<platform::Button>();
  auto* fade = AddTween<platform::TweenAlpha>(bg, 0, kBackdropSeconds);
  fade->from = 0;
  fade->to = kBackdropAlpha;

  GameObject* group = GameObject::Create("Buttons", root.get());
  group->transform().anchorMin = {0.5f, 0};
  group->transform().anchorMax = {0.5f, 0};
  group->transform().anchoredPosition = {0, kButtonsBottom};
  view->objButtonGroup = group;
  auto* rise = AddTween<platform::TweenPosition>(group, kButtonsDelaySeconds, kButtonsSeconds);
  rise->from = {0, kButtonsBottom - kButtonsRise, 0};
  rise->to = {0, kButtonsBottom, 0};
  view->tweens = {fade, rise};
  view->btnWriteChapter = ShortcutButton("BtnWriteChapter", group, 2 * kButtonGap, &view->txtWriteChapterBtn);
  view->btnCreateBook = ShortcutButton("BtnCreateBook", group, kButtonGap, &view->txtCreateBookBtn);
  view->btnCreateWorld = ShortcutButton("BtnCreateWorld", group, 0, &view->txtCreateWorldBtn);
  root->SetActive(false);
  return root;
}

UI_Contents_WritingButton* UI_Contents_WritingButton::BuildUnder(GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_Contents_WritingButton>();
}

}  // namespace UI

#include "kit/main/ui_contents_writing_button.h"

#include "content/texts/txt_mgr.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr float kTweenSeconds = 0.2f;
constexpr float kTweenDelaySeconds = 0;
// The menu stays up this much longer than its last tween, so that the tween is seen to its end.
constexpr float kHideMarginSeconds = 0.1f;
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

}  // namespace

void UI_Contents_WritingButton::Awake() {
  Base::Awake();
  if (txtWriteChapter) txtWriteChapter->text = TxtMgr::Get("Shortcut_W_Chapter_Btn");
  if (txtCreateBook) txtCreateBook->text = TxtMgr::Get("Shortcut_W_Story_Btn");
  if (txtCreateWorld) txtCreateWorld->text = TxtMgr::Get("Shortcut_W_World_Btn");
  if (btnBg) btnBg->onClick().Subscribe(lifetime(), [this] { ActiveButtons(false); });
  // The shortcuts leave the menu open: the screen they lead to covers it.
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

// A menu left open, or left closing, under a screen that covered the page is closed when the page shows again.
void UI_Contents_WritingButton::OnEnable() {
  if (opening) return;
  if (isOpen)
    ActiveButtons(false);
  else
    StartRoutine(JobHide(closings));
}

void UI_Contents_WritingButton::SetContents(std::function<void()> writeChapter, std::function<void()> createBook,
                                            std::function<void()> createWorld) {
  onClickWriteChapter = std::move(writeChapter);
  onClickCreateBook = std::move(createBook);
  onClickCreateWorld = std::move(createWorld);
}

void UI_Contents_WritingButton::ActiveButtons(bool isActive) {
  if (isActive) {
    ++closings;
    isOpen = true;
    opening = true;
    gameObject().SetActive(true);
    opening = false;
    if (btnBg) btnBg->gameObject().SetActive(true);
    if (objButtons) objButtons->SetActive(true);
    if (tweenButtons) tweenButtons->PlayForward();
    if (tweenBg) tweenBg->PlayForward();
    return;
  }
  if (!isOpen) return;
  isOpen = false;
  ++closings;
  if (tweenButtons) tweenButtons->PlayReverse();
  if (tweenBg) tweenBg->PlayReverse();
  StartRoutine(JobHide(closings));
}

platform::Routine UI_Contents_WritingButton::JobHide(int closing) {
  co_await platform::Seconds{kTweenSeconds + kTweenDelaySeconds + kHideMarginSeconds};
  if (closing != closings) co_return;
  if (btnBg) btnBg->gameObject().SetActive(false);
  if (objButtons) objButtons->SetActive(false);
  gameObject().SetActive(false);
}

std::unique_ptr<GameObject> UI_Contents_WritingButton::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* view = root->AddComponent<UI_Contents_WritingButton>();

  GameObject* bg = GameObject::Create("Bg", root.get());
  bg->transform().Stretch();
  bg->AddComponent<platform::Image>()->color = {0, 0, 0, kBackdropAlpha};
  view->btnBg = bg->AddComponent<platform::Button>();
  view->tweenBg = bg->AddComponent<platform::TweenAlpha>();
  view->tweenBg->from = 0;
  view->tweenBg->to = kBackdropAlpha;
  view->tweenBg->duration = kTweenSeconds;
  view->tweenBg->SetEnabled(false);

  GameObject* group = GameObject::Create("Buttons", root.get());
  group->transform().anchorMin = {0.5f, 0};
  group->transform().anchorMax = {0.5f, 0};
  group->transform().anchoredPosition = {0, kButtonsBottom};
  view->objButtons = group;
  view->tweenButtons = group->AddComponent<platform::TweenPosition>();
  view->tweenButtons->from = {0, kButtonsBottom - kButtonsRise, 0};
  view->tweenButtons->to = {0, kButtonsBottom, 0};
  view->tweenButtons->duration = kTweenSeconds;
  view->tweenButtons->SetEnabled(false);
  view->btnWriteChapter = ShortcutButton("BtnWriteChapter", group, 2 * kButtonGap, &view->txtWriteChapter);
  view->btnCreateBook = ShortcutButton("BtnCreateBook", group, kButtonGap, &view->txtCreateBook);
  view->btnCreateWorld = ShortcutButton("BtnCreateWorld", group, 0, &view->txtCreateWorld);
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

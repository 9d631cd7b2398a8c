/*
 * Plays one toast from start to end as a coroutine. Show fills one of two layouts, fades it in,
 * holds it, fades it out and deactivates the object. The flag isPlaying joins Show to the tween:
 * Show raises it before each run, and the subscription made in Awake lowers it when the tween
 * finishes. BuildTemplate makes the object tree and wires the pointers that Show uses.
 */
#include "app/views/ui_toast_message.h"

#include "app/host/i_game.h"

namespace UI {

std::string UI_Toast_Message::IconSpriteName(eIconType type) {
  switch (type) {
    case eIconType::Book:
      return "icon_book";
    case eIconType::Page:
      return "icon_present_page1";
    case eIconType::QuestionFace:
      return "icon_questionface";
    case eIconType::OkFace:
      return "icon_okayface";
    case eIconType::SadFace:
      return "icon_sadface";
    case eIconType::Congratulation:
      return "icon_banners6";
  }
  // A value without a case above gets the Book icon.
  return "icon_book";
}

void UI_Toast_Message::Awake() {
  if (canvasGroup) canvasGroup->alpha = 0;
  // This one subscription ends both waits in Show, after the forward run and after the reverse
  // run. Without it the first wait would never end.
  if (tween) tween->onFinished().Subscribe(lifetime(), [this] { isPlaying = false; });
}

// The cast gives null for a null iGame or a host that is not an IGameUI; Show then leaves the
// icon's sprite null.
void UI_Toast_Message::Initialize(IGame* iGame) { iUI = dynamic_cast<IGameUI*>(iGame); }

// The strings and callbacks are taken by value so that the coroutine's frame owns them: onClose is
// called only after three waits, when the caller's own arguments may be gone.
platform::Routine UI_Toast_Message::Show(eIconType type, std::string title, std::string message, float duration,
                                         std::function<void(platform::GameObject*)> onShow,
                                         std::function<void()> onClose) {
  std::shared_ptr<platform::Sprite> icon = iUI ? iUI->GetSprite(IconSpriteName(type)) : nullptr;
  const bool single = title.empty();
  objSingleMessage->SetActive(single);
  objMessageWithTitle->SetActive(!single);
  if (single) {
    textSingleMessage->text = message;
    imgSingleIcon->sprite = icon;
  } else {
    textTitle->text = title;
    textMessage->text = message;
    imgIcon->sprite = icon;
  }
  // Runs once the layout is filled but before the object is activated.
  if (onShow) onShow(&gameObject());
  gameObject().SetActive(true);
  // Raised before the tween starts, so that a finish reported at once is not overwritten, which
  // would leave the wait below stuck.
  isPlaying = true;
  tween->PlayForward();
  co_await platform::While([this] { return isPlaying; });
  // Counts only the time between the fades: with a duration of 2 and the template's 0.2 second
  // fades, the toast lasts about 2.4 seconds.
  co_await platform::Seconds{duration};
  isPlaying = true;
  tween->PlayReverse();
  co_await platform::While([this] { return isPlaying; });
  if (onClose) onClose();
  gameObject().SetActive(false);
}

std::unique_ptr<platform::GameObject> UI_Toast_Message::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* group = root->AddComponent<platform::CanvasGroup>();
  group->blocksRaycasts = false;
  auto* fade = root->AddComponent<platform::TweenAlpha>();
  fade->from = 0;
  fade->to = 1;
  fade->duration = kFadeSeconds;
  // Left disabled in the template, since the fade is meant to start from Show.
  fade->SetEnabled(false);

  // Builds one layout under root and returns its parts; the title pointer stays null when
  // withTitle is false.
  auto layout = [&](const char* name, bool withTitle) {
    GameObject* obj = GameObject::Create(name, root.get());
    GameObject* icon = GameObject::Create("Icon", obj);
    auto* img = icon->AddComponent<platform::Image>();
    img->raycastTarget = false;
    platform::Text* t = nullptr;
    if (withTitle) t = GameObject::Create("Title", obj)->AddComponent<platform::Text>();
    auto* msg = GameObject::Create("Message", obj)->AddComponent<platform::Text>();
    return std::tuple{obj, img, t, msg};
  };
  auto [titled, titledIcon, titleText, titledMessage] = layout("MessageWithTitle", true);
  auto [single, singleIcon, unusedTitle, singleMessage] = layout("SingleMessage", false);
  (void)unusedTitle;

  auto* view = root->AddComponent<UI_Toast_Message>();
  view->tween = fade;
  view->canvasGroup = group;
  view->objMessageWithTitle = titled;
  view->imgIcon = titledIcon;
  view->textTitle = titleText;
  view->textMessage = titledMessage;
  view->objSingleMessage = single;
  view->imgSingleIcon = singleIcon;
  view->textSingleMessage = singleMessage;
  return root;
}

}  // namespace UI

/*
 * Builds the logo page's object tree in code and keeps its bar and message in their starting
 * state. BuildTemplate creates the objects and hands their components to the view;
 * InitAfterCreation then empties the bar, and Show clears the message and fades it in. Moving the
 * bar afterwards is left to the state that owns the loading.
 */
#include "services/boot/ui_page_logo.h"

#include "platform/log/debug.h"

namespace UI {

void UI_Page_Logo::InitAfterCreation(IGameUI* iGameUI) {
  Base::InitAfterCreation(iGameUI);
  if (sldLoadingBar) sldLoadingBar->SetValue(0);
}

void UI_Page_Logo::Show() {
  Base::Show();
  // The old text goes before the fade starts, so a page shown again does not fade in a stale
  // message.
  if (txtMessage) txtMessage->text.clear();
  if (tweenAlphaMessage) tweenAlphaMessage->PlayForward();
}

void UI_Page_Logo::ScrollToTop() { Debug::LogError("UI_Page_Logo.ScrollToTop is not implemented"); }

std::unique_ptr<platform::GameObject> UI_Page_Logo::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();

  GameObject* logo = GameObject::Create("Logo", root.get());
  auto* img = logo->AddComponent<platform::Image>();
  // The picture is decoration and must not catch touches.
  img->raycastTarget = false;
  img->sprite = std::make_shared<platform::Sprite>(platform::Sprite{"img_logo"});
  // The logo rises a little and settles to its size as the page appears.
  auto* rise = logo->AddComponent<platform::TweenPosition>();
  rise->from = {0, -40, 0};
  rise->to = {0, 0, 0};
  rise->duration = 0.6f;
  // Both logo tweens and the message fade are built disabled, so nothing plays in the template
  // itself.
  rise->SetEnabled(false);
  auto* grow = logo->AddComponent<platform::TweenScale>();
  grow->from = {0.9f, 0.9f, 1};
  grow->to = {1, 1, 1};
  grow->duration = 0.6f;
  grow->SetEnabled(false);

  GameObject* bar = GameObject::Create("LoadingBar", root.get());
  auto* slider = bar->AddComponent<platform::Slider>();

  GameObject* message = GameObject::Create("Message", root.get());
  auto* text = message->AddComponent<platform::Text>();
  auto* fade = message->AddComponent<platform::TweenAlpha>();
  fade->from = 0;
  fade->to = 1;
  fade->duration = kMessageFadeSeconds;
  fade->SetEnabled(false);

  auto* view = root->AddComponent<UI_Page_Logo>();
  // These are plain pointers into the tree that root owns, so they are valid only as long as that
  // tree.
  view->sldLoadingBar = slider;
  view->txtMessage = text;
  view->imgLogo = img;
  view->tweenAlphaMessage = fade;
  view->tweenPosistionObj = {rise};
  view->tweenScaleObj = {grow};
  // The atlas lists the same sprite name that the logo image uses; keep the two in step.
  view->atlas = std::make_shared<platform::SpriteAtlas>("Logo", std::vector<std::string>{"img_logo"});
  return root;
}

}  // namespace UI

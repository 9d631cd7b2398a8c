/*
 * Collects an introduction and sends it as a signup request for one world. SetData must supply the
 * world key before the user applies, since the request is built from worldKey_. An accepted signup
 * and the close button both end in Close, with true and false respectively, which calls
 * onClickClose or, without a handler, hides the popup.
 */
#include "world/community/ui_popup_apply_world.h"

#include "app/host/i_game.h"
#include "net/http_connector.h"

namespace {

constexpr platform::Vector2 kBoxSize{880, 760};
constexpr platform::Vector2 kInputSize{720, 300};
constexpr platform::Vector2 kButtonSize{360, 120};
constexpr platform::Vector2 kTitlePos{0, 300};
constexpr platform::Vector2 kInputPos{0, 40};
constexpr platform::Vector2 kApplyPos{-200, -280};
constexpr platform::Vector2 kClosePos{200, -280};

// Returns the object it was given, so AddComponent can be chained onto the call. A size whose x is
// 0, as in the default, leaves sizeDelta unchanged.
platform::GameObject* Place(platform::GameObject* go, platform::Vector2 pos, platform::Vector2 size = {}) {
  go->transform().anchoredPosition = pos;
  if (size.x > 0) go->transform().sizeDelta = size;
  return go;
}

}  // namespace

namespace UI {

void UI_Popup_Apply_World::SetData(int worldKey, const std::string& title) {
  worldKey_ = worldKey;
  if (txtTitle) txtTitle->text = title;
  // Clears text left from an earlier use, so an introduction written for one world is not sent to
  // the next.
  if (inputIntro) inputIntro->SetText("");
}

void UI_Popup_Apply_World::Awake() {
  Base::Awake();
  if (btnApply) btnApply->onClick().Subscribe(lifetime(), [this] { OnClickApply(); });
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { Close(false); });
}

void UI_Popup_Apply_World::OnClickApply() {
  const std::string intro = inputIntro ? inputIntro->Text() : std::string();
  // The reply comes back to this popup only while it is shown; a refusal leaves it open for another try.
  HttpConnector::Instance().ReqWorldSignup(
      worldKey_, intro,
      platform::BindToOwner<const WorldSignup_Ack&>(Ref(),
                                                    [this](const WorldSignup_Ack& ack) {
                                                      if (ack.result.err == 0)
                                                        Close(true);
                                                      else if (iGame)
                                                        iGame->HandleCommonError(ack.result.err);
                                                    }),
      nullptr);
}

void UI_Popup_Apply_World::Close(bool isRequested) {
  // The handler may destroy this popup.
  std::function<void(bool)> handler = onClickClose;
  // The call goes through the local copy, which outlives the popup's own onClickClose, and no
  // member is touched afterwards. When a handler is set, hiding the popup is left to it.
  if (handler)
    handler(isRequested);
  else
    Hide();
}

std::unique_ptr<platform::GameObject> UI_Popup_Apply_World::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  // Black at 60 percent opacity dims what lies behind the box.
  root->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  GameObject* box = Place(GameObject::Create("Box", root.get()), {0, 0}, kBoxSize);
  box->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Popup_Apply_World>();
  view->txtTitle = Place(GameObject::Create("Title", box), kTitlePos)->AddComponent<platform::Text>();
  GameObject* input = Place(GameObject::Create("InputIntro", box), kInputPos, kInputSize);
  view->inputIntro = ZRInputField::Build(*input);
  view->btnApply = Place(GameObject::Create("BtnApply", box), kApplyPos, kButtonSize)->AddComponent<platform::Button>();
  view->btnClose = Place(GameObject::Create("BtnClose", box), kClosePos, kButtonSize)->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI

/*
 * Drives a contest popup whose world key and link are stored by SetPopup and read only when a
 * button is clicked. BuildTemplate creates the widgets, and Awake gives them their final sizes and
 * connects their clicks. The header's close button and the join button both end in DestroyUI,
 * while the link button hands its address to the world's action handler and leaves the popup
 * alone.
 */
#include "home/feed/ui_popup_contest_1.h"

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/e_home_module_action_type.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"
#include "services/world/screen_routes.h"
#include "world/home/home/state_world_home.h"
#include "world/home/world_common_state_param.h"

namespace UI {

namespace {

constexpr platform::Vector2 kUrlButtonSize{600, 80};

}  // namespace

// Calling this again retargets the popup without rewiring anything, because the click handlers
// read the members rather than captured copies. Show comes last, when the new title is already in
// place.
void UI_Popup_Contest_1::SetPopup(int32_t worldKey, const std::string& url, const std::string& title) {
  worldKey_ = worldKey;
  url_ = url;
  if (header) header->SetData_LeftTextTitleOnly(title, true);
  Show();
}

void UI_Popup_Contest_1::ScrollToTop() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void UI_Popup_Contest_1::Awake() {
  Base::Awake();
  if (btnJoin) {
    platform::RectTransform& rt = btnJoin->transform();
    rt.sizeDelta.y = BOTTOM_BUTTON_HEIGHT;
    // Only the lower edge moves; the current x offset is read back and kept.
    if (textJoin) textJoin->transform().SetOffsetMin({textJoin->transform().offsetMin().x, BOTTOM_BUTTON_TEXT_GAP});
    btnJoin->onClick().Subscribe(lifetime(), [this] { OnClickJoin(); });
  }
  // The template stretches the body over the whole root, so its lower edge is raised by 60 to end
  // where the join button begins.
  if (scroll) scroll->transform().SetOffsetMin({scroll->transform().offsetMin().x, BOTTOM_BUTTON_HEIGHT});
  if (btnUrl) btnUrl->onClick().Subscribe(lifetime(), [this] { OnClickUrl(); });
  if (header) {
    // The header holds these as plain callbacks, not as subscriptions bound to lifetime(), so each
    // checks its own reference before touching the popup.
    header->onClickTop = [self = Ref(), this] {
      if (self.Alive()) ScrollToTop();
    };
    header->onClose = [self = Ref(), this] {
      if (self.Alive() && iGameUI) iGameUI->DestroyUI(this);
    };
  }
}

void UI_Popup_Contest_1::OnClickUrl() {
  // Only a web address leaves the app; an empty or other link opens nothing. The popup stays either way.
  if (url_.empty() || !iGame) return;
  if (auto* world = iGame->GetWorld<IWorldFunction>())
    world->ExcuteHomeModuleAction(eHomeModuleActionType::ExternalLink, url_, 0, 0, "");
}

// A key of 12 pushes StateWorldHome for world 12, while 0 or -2 skips the push and only closes.
// Closing is the last step, after every read of a member.
void UI_Popup_Contest_1::OnClickJoin() {
  if (worldKey_ > 0 && iGame) {
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = worldKey_;
    PushOverCurrent<GameState::StateWorldHome>(*iGame, param);
  }
  if (iGameUI) iGameUI->DestroyUI(this);
}

std::unique_ptr<platform::GameObject> UI_Popup_Contest_1::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {1, 1, 1, 1};
  auto* view = root->AddComponent<UI_Popup_Contest_1>();
  view->header = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "Header");
  // An alias of the header's own label, not a second one; it is null when there is no header.
  view->txtTitle = view->header ? view->header->txtLeftTitle : nullptr;

  GameObject* body = GameObject::Create("Scroll", root.get());
  body->transform().Stretch();
  view->scroll = body;
  view->scrollRect = body->AddComponent<platform::ScrollRect>();
  view->scrollRect->horizontal = false;
  GameObject* content = GameObject::Create("Content", body);
  content->transform().anchorMin = {0, 1};
  content->transform().anchorMax = {1, 1};
  content->transform().pivot = {0.5f, 1};
  view->scrollRect->SetContent(content);
  GameObject* url = GameObject::Create("BtnUrl", content);
  url->transform().sizeDelta = kUrlButtonSize;
  url->AddComponent<platform::Image>();
  view->btnUrl = url->AddComponent<platform::Button>();

  // A child of the root rather than of Content, so it stays at the bottom while the body scrolls.
  // Its height is left to Awake.
  GameObject* join = GameObject::Create("BtnJoin", root.get());
  platform::RectTransform& jrt = join->transform();
  jrt.anchorMin = {0, 0};
  jrt.anchorMax = {1, 0};
  jrt.pivot = {0.5f, 0};
  view->imgJoinBg = join->AddComponent<platform::Image>();
  view->btnJoin = join->AddComponent<platform::Button>();
  GameObject* joinText = GameObject::Create("TextJoin", join);
  joinText->transform().Stretch();
  view->textJoin = joinText->AddComponent<platform::Text>();
  return root;
}

}  // namespace UI

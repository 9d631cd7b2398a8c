#include "kit/main/ui_contents_my_info.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"
#include "services/world/screen_routes.h"

namespace UI {

using platform::GameObject;

namespace {
constexpr float kWidth = 1000;
constexpr float kEditButtonSize = 80;
constexpr platform::Vector2 kRouteButtonSize{400, 30};
}  // namespace

void UI_Contents_My_Info::Awake() {
  Base::Awake();
  if (btnEdit)
    btnEdit->onClick().Subscribe(lifetime(), [this] {
      if (onClickEdit) onClickEdit();
    });
  if (textSupportListBtn) textSupportListBtn->text = TxtMgr::Get("Btn_My_Support_List");
  if (textBalanceBtn) textBalanceBtn->text = TxtMgr::Get("Btn_My_Balance");
  if (btnSupportList)
    btnSupportList->onClick().Subscribe(lifetime(), [this] { OpenRoute(EGameState::SupportHistory); });
  if (btnBalance) btnBalance->onClick().Subscribe(lifetime(), [this] { OpenRoute(EGameState::Balance); });
}

void UI_Contents_My_Info::Initialize(IGame* game) {
  if (auto* ui = dynamic_cast<IGameUI*>(game)) InitAfterCreation(ui);
  iGame_ = game;
  iUser = game ? game->GetWorld<IWorldUser>() : nullptr;
}

void UI_Contents_My_Info::OpenRoute(EGameState id) {
  if (IWorldRouting* routing = iGame_ ? iGame_->GetWorld<IWorldRouting>() : nullptr)
    routing->Routes().OpenRoute(id, *routing, {});
}

void UI_Contents_My_Info::SetData(const MyUserInfo_Ack& info) {
  userInfo_ = info;
  intro_ = info.intro;
  Show();
}

void UI_Contents_My_Info::SetLevelData(const UserLevelStructure& level) {
  level_ = level;
  Show();
}

void UI_Contents_My_Info::RefreshUi() {
  // The profile editor changes the user's introduction; the record keeps the one it came with.
  if (userInfo_ && iUser) intro_ = iUser->UserDescription();
  Show();
}

void UI_Contents_My_Info::Show() {
  if (userInfo_) {
    if (txtNickName) txtNickName->text = userInfo_->nick_nm;
    if (txtIntro) txtIntro->text = intro_;
  }
  // The level record is newer than the profile's own level when both came.
  const int level = level_ ? level_->lv : (userInfo_ ? userInfo_->lv : 0);
  if (txtLevel) txtLevel->text = userInfo_ || level_ ? platform::text::Format("LV.{0}", level) : std::string();
  if (txtExp) txtExp->text = level_ ? platform::text::Format("{0:N0} EXP", level_->exp) : std::string();
}

std::unique_ptr<GameObject> UI_Contents_My_Info::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kWidth, kHeight};
  auto* view = root->AddComponent<UI_Contents_My_Info>();
  view->txtNickName = parts::Label("TxtNickName", root.get(), {0, 80});
  view->txtLevel = parts::Label("TxtLevel", root.get(), {0, 30});
  view->txtExp = parts::Label("TxtExp", root.get(), {0, -10});
  view->txtIntro = parts::Label("TxtIntro", root.get(), {0, -70});
  GameObject* edit =
      parts::Place("BtnEdit", root.get(), {kWidth / 2 - kEditButtonSize, 80}, {kEditButtonSize, kEditButtonSize});
  edit->AddComponent<platform::Image>();
  view->btnEdit = edit->AddComponent<platform::Button>();
  view->btnSupportList =
      parts::TextButton("BtnSupportList", root.get(), {-kWidth / 4, -125}, kRouteButtonSize, view->textSupportListBtn);
  view->btnBalance =
      parts::TextButton("BtnBalance", root.get(), {kWidth / 4, -125}, kRouteButtonSize, view->textBalanceBtn);
  return root;
}

UI_Contents_My_Info* UI_Contents_My_Info::BuildUnder(GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_Contents_My_Info>();
}

}  // namespace UI

/*
 * Fills the header of a profile from a user info reply and sends a tap on its support button to
 * the right screen. BuildUnder makes the objects and stores pointers to them, and SetData may then
 * be called repeatedly, each call replacing the previous user's picture and text. The key and name
 * that SetData keeps are what OnClickSupport later hands on, so the button stays hidden until data
 * has been set.
 */
#include "account/profile/ui_contents_other_user_info.h"

#include <memory>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"
#include "services/sign_in/state_login.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using parts::CoverButton;
using parts::Icon;
using parts::Place;
using parts::SizedLabel;
using parts::WebPicture;
using platform::Vector2;

constexpr Vector2 kProfilePos{0, 100};
constexpr Vector2 kProfileSize{200, 200};
constexpr Vector2 kGradePos{-200, -30};
constexpr Vector2 kGradeSize{40, 40};
constexpr Vector2 kLevelPos{-120, -30};
constexpr Vector2 kNickNamePos{60, -30};
constexpr Vector2 kLabelSize{300, 50};
constexpr Vector2 kDescriptionPos{0, -100};
constexpr Vector2 kDescriptionSize{900, 80};
constexpr Vector2 kSupportPos{380, 100};
constexpr Vector2 kSupportSize{160, 70};

}  // namespace

void UI_Contents_OtherUser_Info::Awake() {
  LoopCellBase::Awake();
  // The header is a fixed cell of its list, not one of the recycled rows.
  isLoopCell = false;
  if (btnSupport) btnSupport->onClick().Subscribe(lifetime(), [this] { OnClickSupport(); });
}

void UI_Contents_OtherUser_Info::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  poolUnit.Bind(ui ? ui->GetWorld<IWorldStorage>() : nullptr, imgProfile, ratioFitter);
}

void UI_Contents_OtherUser_Info::SetData(const MyUserInfo_Ack& info) {
  userKey = info.user_key;
  nickName = info.nick_nm;
  // The previous portrait is given back and cleared before the new one is asked for. A user
  // without a picture thus shows none, not the last user's.
  poolUnit.Return();
  if (imgProfile) imgProfile->texture.reset();
  if (!info.profile_url.empty()) poolUnit.Show(Common::Globals::ImageUrl() + info.profile_url, kProfileMaxSize);
  const bool blocked = info.user_block_type != 0;
  // Level 5 reads "Lv.5"; a blocked user gets an empty text.
  if (txtLevel) txtLevel->text = blocked ? std::string() : platform::text::Format("Lv.{0}", info.lv);
  if (txtNickName) {
    txtNickName->text = blocked ? TxtMgr::Get("Blocked_Nickname") : info.nick_nm;
    // The alpha is also set back to 1, since the same header may have shown a blocked user before.
    txtNickName->color.a = blocked ? kBlockedAlpha : 1.f;
  }
  if (txtDescription) txtDescription->text = info.intro;
  if (imgGrade) imgGrade->sprite = iGameUI ? iGameUI->GetUserGradeSprite(info.lv) : nullptr;
  const bool mine = iUser && iUser->IsMyNickName(info.nick_nm);
  // Needs both a writer and someone else's profile. Guests see the button too; OnClickSupport
  // sends them to sign in.
  if (btnSupport) btnSupport->gameObject().SetActive(info.writer == 1 && !mine);
}

void UI_Contents_OtherUser_Info::OnClickSupport() {
  if (!iGame) return;
  if (!iUser || !iUser->HasToken()) {
    PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    return;
  }
  // Passes the real name from the reply, even where the label shows the blocked text.
  if (IWorldRouting* routing = iGame->GetWorld<IWorldRouting>())
    routing->Routes().OpenSupportWriter(*routing, userKey, nickName);
}

void UI_Contents_OtherUser_Info::OnDestroy() {
  // The image lets go of the texture before its unit goes back to the pool.
  if (imgProfile) imgProfile->texture.reset();
  poolUnit.Return();
  LoopCellBase::OnDestroy();
}

UI_Contents_OtherUser_Info* UI_Contents_OtherUser_Info::BuildUnder(platform::GameObject* parent, const char* name) {
  platform::GameObject* root = Place(name, parent, {}, {1080, kHeight});
  auto* header = root->AddComponent<UI_Contents_OtherUser_Info>();
  header->imgProfile = WebPicture("ImgProfile", root, kProfilePos, kProfileSize, header->ratioFitter);
  header->imgGrade = Icon("ImgGrade", root, kGradePos, kGradeSize);
  header->txtLevel = SizedLabel("TxtLevel", root, kLevelPos, kLabelSize);
  header->txtNickName = SizedLabel("TxtNickName", root, kNickNamePos, kLabelSize);
  header->txtDescription = SizedLabel("TxtDescription", root, kDescriptionPos, kDescriptionSize);
  platform::GameObject* support = Place("BtnSupport", root, kSupportPos, kSupportSize);
  support->AddComponent<platform::Image>();
  header->btnSupport = support->AddComponent<platform::Button>();
  parts::Label("Text", support)->text = TxtMgr::Get("Btn_Support_Writer");
  support->SetActive(false);
  return header;
}

}  // namespace UI

/*
 * Fills a card with one world's newest comment and lets the user fetch it again or open that
 * world. SetData writes the whole card, both for the feed's first data and for a refresh's answer,
 * and stores the two keys that later taps use. OnClickRefresh raises the loading cover together
 * with isReq, and EndRefresh lowers both, whether the request was answered, failed, or was cut
 * short by Clear or OnDestroy. BuildTemplate creates the object tree and hands the module pointers
 * to its parts.
 */
#include "home/feed/modules/ui_contents_hm_talk.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/views/build_view_under.h"
#include "app/views/card_parts.h"
#include "content/assets/asset_manager.h"
#include "content/texts/txt_mgr.h"
#include "net/home_requests.h"
#include "platform/log/debug.h"
#include "platform/text/date_format.h"
#include "platform/text/date_time_reader.h"
#include "platform/text/format.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"
#include "world/home/home/state_world_home.h"
#include "world/home/world_common_state_param.h"

namespace UI {

namespace {

using parts::Icon;
using parts::Place;
using parts::SizedLabel;
using parts::WebPicture;
using platform::GameObject;
using platform::Vector2;

// The title, refresh button and card are placed within the module; the portrait and what follows
// it are placed within the card, so a change to kCardPlace moves them along.
constexpr Vector2 kModuleSize{1080, 520};
constexpr Vector2 kTitlePlace{-80, 210};
constexpr Vector2 kTitleSize{800, 60};
constexpr Vector2 kRefreshPlace{460, 210};
constexpr Vector2 kIconButtonSize{80, 80};
constexpr Vector2 kCardPlace{0, -30};
constexpr Vector2 kCardSize{1000, 380};
constexpr Vector2 kPortraitPlace{-420, 110};
constexpr Vector2 kPortraitSize{100, 100};
constexpr Vector2 kGradePlace{-330, 130};
constexpr Vector2 kGradeSize{36, 36};
constexpr Vector2 kLevelPlace{-250, 130};
constexpr Vector2 kNickNamePlace{-60, 130};
constexpr Vector2 kDatePlace{-250, 80};
// Level and date share the same x and stand 50 apart in y, so with a height of 40 there is a gap
// of 10 between them. A taller label would close it.
constexpr Vector2 kSmallLabelSize{240, 40};
constexpr Vector2 kCommentPlace{0, -20};
constexpr Vector2 kCommentSize{920, 140};
constexpr Vector2 kShortcutPlace{0, -140};
constexpr Vector2 kShortcutSize{920, 80};
// One full turn of the refresh icon.
constexpr float kRefreshTurnSeconds = 0.6f;

}  // namespace

// The handlers capture `this`, so the subscriptions are tied to the module's lifetime. Either
// button may be missing.
void UI_Contents_HM_Talk::Awake() {
  if (btnShortcut) btnShortcut->onClick().Subscribe(lifetime(), [this] { OnClick(); });
  if (btnRefresh) btnRefresh->onClick().Subscribe(lifetime(), [this] { OnClickRefresh(); });
}

// The cover belongs to the app and would outlast the module, so a refresh still out has to lower
// it here. The check on isReq keeps the module from hiding a cover it did not raise.
void UI_Contents_HM_Talk::OnDestroy() {
  if (isReq) EndRefresh();
  poolUnit.Return();
}

void UI_Contents_HM_Talk::SetTitle(const std::string& title) {
  if (txtTitle) txtTitle->text = title;
}

// The keys are replaced along with the texts: hometab_key_ goes into the next refresh, and
// world_key_ decides which world the shortcut opens. A refresh may bring another world, so they
// must not lag behind the card.
void UI_Contents_HM_Talk::SetData(int key, const Home_WorldTalkStructure& data) {
  hometab_key_ = key;
  world_key_ = data.world_key;
  // A date that cannot be read shows none rather than a made-up one.
  if (textDate) {
    // "2024-03-05 14:20:00" becomes "24.03.05", while "2024-02-30 10:00:00" names no real day and
    // leaves the label empty.
    auto date = platform::text::ReadDateTime(data.comment_create_dt);
    textDate->text = date ? platform::text::FormatDate(*date, kDatePattern) : std::string();
  }
  if (textComment) textComment->text = data.comment_content;

  // The picture rented for the previous writer is given back before the next one is chosen. Doing
  // this after the choice would act on the new portrait instead of the old one.
  poolUnit.Bind(iWorldStorage, imgPortrait, ratioFitterPortrait);
  poolUnit.Return();
  // The address is the image base followed directly by the profile path. No slash is added between
  // them, so one of the two must bring it.
  if (data.profile_url.empty())
    ShowDefaultPortrait();
  else
    poolUnit.Show(Common::Globals::ImageUrl() + data.profile_url, kPortraitMaxSize);

  if (imgGrade && iGameUi) imgGrade->sprite = iGameUi->GetUserGradeSprite(data.user_lv);
  if (textLevel) textLevel->text = platform::text::Format("Lv.{0}", data.user_lv);
  if (textNickName) textNickName->text = data.nick_nm;
  if (textShortcutBtn) textShortcutBtn->text = TxtMgr::Get("Shortcut_World", data.title);
}

// Prefers the template's own picture and falls back to the named asset. Nothing is rented for it,
// so the slot stays empty and has nothing to return. Colour and ratio are reset because the same
// image also shows web portraits.
void UI_Contents_HM_Talk::ShowDefaultPortrait() {
  if (!imgPortrait) return;
  imgPortrait->texture = defaultPortrait ? defaultPortrait : AssetManager::Instance().LoadTexture(kNoPortraitSprite);
  imgPortrait->color = platform::Color::White();
  if (ratioFitterPortrait) ratioFitterPortrait->SetDefaultRatio();
}

// Gives up the refresh and the rented portrait but leaves the texts and keys here as they were,
// until the next SetData overwrites them.
void UI_Contents_HM_Talk::Clear() {
  AbstractHomeModule::Clear();
  // The refresh's answer is dropped from here on, so its cover must not wait for it.
  if (isReq) EndRefresh();
  poolUnit.Return();
}

// The world is read at the moment of the tap, so after a refresh the shortcut follows the newest
// comment. Without a game host the tap does nothing.
void UI_Contents_HM_Talk::OnClick() {
  if (!iGame) return;
  auto param = std::make_shared<WorldCommonStateParam>();
  param->worldKey = world_key_;
  PushOverCurrent<GameState::StateWorldHome>(*iGame, param);
}

// One refresh runs at a time; further taps return before touching the icon or the cover. The cover
// and the flag are set before the request goes out, so that whichever callback comes finds them in
// place to undo.
void UI_Contents_HM_Talk::OnClickRefresh() {
  if (isReq) return;
  if (tweenRefresh) {
    // The icon has already reached its end after an earlier refresh, so it is set back before it
    // turns again.
    tweenRefresh->ResetToBeginning();
    tweenRefresh->PlayForward();
  }
  if (iGameUi) iGameUi->ShowLoadingUI(true, true);
  isReq = true;
  HomeRequests::ReqHomeModuleDetail_WorldTalk_Latest(
      hometab_key_, 1, 1, BindReply<Home_WorldTalkList_Ack>([this](const Home_WorldTalkList_Ack& ack) {
        // A refusal or an empty list leaves the card as it is. The refresh ends in either case, so
        // the next line stands outside the condition.
        if (ack.result.err == 0 && !ack.worldtalk.data.empty()) SetData(hometab_key_, ack.worldtalk.data.front());
        EndRefresh();
      }),
      BindError([this](const Http_Ack_Error& e) {
        EndRefresh();
        Debug::LogErrorFormat("Error:{0}", e.result_code);
      }));
}

void UI_Contents_HM_Talk::EndRefresh() {
  isReq = false;
  if (iGameUi) iGameUi->HideLoadingUI();
}

// The caller owns the returned tree, and the module's raw pointers refer to objects inside it, so
// they hold only as long as the tree does. defaultPortrait is not set here, which leaves
// ShowDefaultPortrait with the named asset.
std::unique_ptr<GameObject> UI_Contents_HM_Talk::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kModuleSize;
  auto* module = root->AddComponent<UI_Contents_HM_Talk>();
  GameObject* r = root.get();
  module->rtfRoot = &root->transform();
  module->layout = root->AddComponent<platform::LayoutElement>();
  module->layout->preferredHeight = kModuleSize.y;
  module->txtTitle = SizedLabel("TxtTitle", r, kTitlePlace, kTitleSize);

  GameObject* refresh = Place("BtnRefresh", r, kRefreshPlace, kIconButtonSize);
  refresh->AddComponent<platform::Image>();
  module->btnRefresh = refresh->AddComponent<platform::Button>();
  module->tweenRefresh =
      Icon("Icon", refresh, {}, kIconButtonSize)->gameObject().AddComponent<platform::TweenRotation>();
  module->tweenRefresh->to = {0, 0, -360};
  module->tweenRefresh->duration = kRefreshTurnSeconds;
  // Disabled so that the icon rests until a tap on refresh plays it.
  module->tweenRefresh->SetEnabled(false);

  GameObject* card = Place("Card", r, kCardPlace, kCardSize);
  card->AddComponent<platform::Image>();
  module->rtfResizable = &card->transform();
  // WebPicture returns the image and fills in the ratio fitter through its last argument;
  // TextButton below does the same with the shortcut's label.
  module->imgPortrait = WebPicture("ImgPortrait", card, kPortraitPlace, kPortraitSize, module->ratioFitterPortrait);
  module->imgGrade = Icon("ImgGrade", card, kGradePlace, kGradeSize);
  module->textLevel = SizedLabel("TextLevel", card, kLevelPlace, kSmallLabelSize);
  module->textNickName = SizedLabel("TextNickName", card, kNickNamePlace, kSmallLabelSize);
  module->textDate = SizedLabel("TextDate", card, kDatePlace, kSmallLabelSize);
  module->textComment = SizedLabel("TextComment", card, kCommentPlace, kCommentSize);
  module->btnShortcut = parts::TextButton("BtnShortcut", card, kShortcutPlace, kShortcutSize, module->textShortcutBtn);
  return root;
}

UI_Contents_HM_Talk* UI_Contents_HM_Talk::BuildUnder(GameObject* parent, std::string name) {
  return BuildViewUnder<UI_Contents_HM_Talk>(parent, std::move(name));
}

}  // namespace UI

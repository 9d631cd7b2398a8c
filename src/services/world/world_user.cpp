// The session facet of World: the user record and its stored form, balances, sign-in by nickname
// and by social account, sign-out and account deletion, and the experience handler.
#include <memory>
#include <string>
#include <string_view>

#include "app/host/i_game.h"
#include "app/host/user_report.h"
#include "content/config/user_prefs_store.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/messages/service_messages.h"
#include "net/pelko_network.h"
#include "net/service_requests.h"
#include "platform/device/attribution.h"
#include "platform/device/device.h"
#include "platform/device/key_store.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/webview/ui_popup_webview.h"
#include "services/world/chapter_copy_keys.h"
#include "services/world/globals.h"
#include "services/world/sign_in_result_gate.h"
#include "services/world/world.h"

namespace {

constexpr float kToastSeconds = 1;

struct Provider {
  EWebCommand cmd;
  const char* word;
};

// The web-view command and the path word of a sign-in provider; nothing for any other type.
std::optional<Provider> ProviderOf(SNS_Type type) {
  switch (type) {
    case SNS_Type::Kakao:
      return Provider{EWebCommand::SocialLogin_Kakao, "kakao"};
    case SNS_Type::Naver:
      return Provider{EWebCommand::SocialLogin, "naver"};
    case SNS_Type::Google:
      return Provider{EWebCommand::SocialLogin_With_Custom_UA, "google"};
    case SNS_Type::Apple:
      return Provider{EWebCommand::SocialLogin, "apple"};
    default:
      return std::nullopt;
  }
}

}  // namespace

// ---- record -------------------------------------------------------------------------------------

SNS_Type World::SnsTypeAsEnum() const { return static_cast<SNS_Type>(user_ ? user_->sns_type : 0); }

const std::string& World::Token() const {
  static const std::string empty;
  return user_ ? user_->token : empty;
}

bool World::HasToken() const { return user_ && !user_->token.empty(); }

std::string World::NickNameForTracking() const { return user_ && !user_->nickName.empty() ? user_->nickName : "guest"; }

bool World::IsMyNickName(const std::string& nickName) const {
  if (!user_ || user_->nickName.empty()) return false;
  return user_->nickName == nickName;
}

void World::SetWriterUserInfo(const WriterInfoStructure& info) {
  writerUserInfo_ = std::make_unique<WriterInfoStructure>(info);
}

platform::KeyStore& World::Keys() {
  if (!keyStore_)
    keyStore_ = std::make_unique<platform::FileKeyStore>(platform::Runtime::Instance().persistentDataPath());
  return *keyStore_;
}

std::shared_ptr<UserPrefs> World::GetUserInfoPrefs() {
  UserPrefsStore store(platform::Runtime::Instance().prefs(), Keys());
  std::optional<UserPrefs> record = store.Load();
  if (!record) return user_;
  user_ = std::make_shared<UserPrefs>(std::move(*record));
  return user_;
}

bool World::HasStoredUserInfo() {
  UserPrefsStore store(platform::Runtime::Instance().prefs(), Keys());
  return store.Load().has_value();
}

void World::SaveUserInfoPrefs() {
  UserPrefsStore store(platform::Runtime::Instance().prefs(), Keys());
  store.Save(user_ ? *user_ : UserPrefs{});
}

// ---- sign-in ------------------------------------------------------------------------------------

void World::FillSession(const Login_Ack& ack, const std::string& nickName, int32_t snsType) {
  Common::Globals::SetImageUrl(ack.image_url);
  SetCoin(ack.coin_user);
  SetEnergy(ack.energy_user);
  if (!user_) user_ = std::make_shared<UserPrefs>();
  user_->user_key = ack.user_key;
  user_->profileUrl = ack.profile_url;
  user_->token = ack.access_token;
  user_->nickName = nickName;
  user_->level = ack.lv;
  SetExp(ack.exp);
  user_->writerType = static_cast<eWriterType>(ack.writerchk);
  user_->di = ack.di;
  user_->minor = ack.minor;
  user_->parental_chk = ack.parental_chk;
  user_->sns_type = snsType;
  SaveUserInfoPrefs();
  if (onSignedIn_) onSignedIn_();
}

void World::Report(const std::string& summaryFormat, int code, const std::string& description) {
  if (iGameUGS_)
    iGameUGS_->AddUserReport(eUserReportCategory::ServerException, platform::text::Format(summaryFormat, code),
                             description, true);
}

void World::RegisterPushToken(const std::string& reportSummary) {
  const std::string token = FirebaseAgent::Instance().Token;
  if (!token.empty()) {
    ServiceRequests::ReqSetDeviceToken(
        token,
        platform::BindToOwner<const SetDeviceToken_Ack&>(Ref(),
                                                         [this, reportSummary](const SetDeviceToken_Ack& ack) {
                                                           if (ack.result.err != 0)
                                                             Report(reportSummary, ack.result.err, ack.result.msg);
                                                         }),
        platform::BindToOwner<const Http_Ack_Error&>(Ref(), [this, reportSummary](const Http_Ack_Error& e) {
          Report(reportSummary, e.result_code, e.message);
        }));
  }
  ServiceRequests::ReqNewNoti([](const NewNoti_Ack& ack) { FirebaseAgent::Instance().OnNewNotice(ack.new_notif); },
                              [](const Http_Ack_Error&) {});
}

void World::TrackLogin() {
  const std::string nickName = user_ ? user_->nickName : std::string();
  const std::string inflow = iGameApplication_ ? iGameApplication_->InflowRoute() : std::string();
  FirebaseAgent& agent = FirebaseAgent::Instance();
  platform::Attribution& attribution = agent.attribution();
  attribution.SetCustomerUserId(nickName);
  attribution.LogEvent("sngLogin", {});
  attribution.LogEvent("login", {{"user_id", nickName}, {"fm_from", inflow}});
  agent.LogEvent("login", {{"user_id", nickName}, {"fm_from", inflow}});
}

void World::Login(const std::string& nickName, std::function<void(int result)> onComplete) {
  // The reply belongs to the session, whoever asked: it is handled even when the caller is gone.
  platform::AmbientOwner::Scope scope(Ref());
  AccountRequests::ReqLogin(nickName,
                            platform::BindToOwner<const Login_Ack&>(
                                Ref(),
                                [this, nickName, onComplete](const Login_Ack& ack) {
                                  // A page that is no reply, or a success that hands no token,
                                  // says nothing about the account: no refusal, no sign-in.
                                  if (ack.result.unreadable || (ack.result.err == 0 && ack.access_token.empty())) {
                                    if (onComplete) onComplete(kLoginServerError);
                                    return;
                                  }
                                  if (ack.result.err == 0) {
                                    FillSession(ack, nickName, ack.sns_type);
                                    RegisterPushToken("Login code:[{0}]");
                                    TrackLogin();
                                  }
                                  if (onComplete) onComplete(ack.result.err);
                                }),
                            // An error status is no refusal: the stored sign-in stays for the next start.
                            platform::BindToOwner<const Http_Ack_Error&>(Ref(), [onComplete](const Http_Ack_Error&) {
                              if (onComplete) onComplete(kLoginServerError);
                            }));
}

void World::SocialLogin(SNS_Type snstype, const std::string& snsid, const std::string& accessToken, int32_t ctype,
                        SocialLoginResult onResult) {
  platform::AmbientOwner::Scope scope(Ref());
  AccountRequests::ReqSocialLogin(
      snstype, snsid, ctype,
      platform::BindToOwner<const Login_Ack&>(Ref(),
                                              [this, snstype, snsid, accessToken, onResult](const Login_Ack& ack) {
                                                if (ack.result.err != 0) {
                                                  if (onResult)
                                                    onResult(ack.result.err, ack.result.msg, snsid, accessToken);
                                                  return;
                                                }
                                                FillSession(ack, ack.nick_nm, static_cast<int32_t>(snstype));
                                                std::weak_ptr<const int> alive = lifetime().Token();
                                                if (onResult) onResult(0, "", snsid, ack.access_token);
                                                if (alive.expired()) return;
                                                TrackLogin();
                                                RegisterPushToken("SocialLogin code:[{0}]");
                                              }),
      nullptr);
}

void World::SocialLogin_Webview(SNS_Type type, SocialLoginResult onResult) {
  std::optional<Provider> provider = ProviderOf(type);
  if (!provider) {
    Debug::LogErrorFormat("SocialLogin - [{0}] is not managed!", NameOf(type));
    return;
  }
  if (!iGameUI_) return;
  iGameUI_->ShowLoadingUI(false, true);
  auto* popup = iGameUI_->ShowUI<UI::UI_Popup_Webview>();
  if (!popup) {
    // Without the popup no page answers; the cover must not wait for one.
    iGameUI_->HideLoadingUI();
    Debug::LogError("SocialLogin - the popup web view cannot be shown");
    return;
  }
  const std::string url = PelkoNetwork::Transaction::SERVER_ADDRESS + "/auth/" + provider->word;
  // A page of the sign-in may send the frame to another provider's result page: only the provider the user
  // tapped signs in.
  auto gate = std::make_shared<SignInResultGate>(type);
  popup->LoadURL(provider->cmd, url, {},
                 {platform::BindToOwner<const std::string&>(Ref(), [this, gate, onResult](const std::string& result) {
                   OnWebSocialLoginResult(result, *gate, onResult);
                 })});
}

void World::OnWebSocialLoginResult(const std::string& result, SignInResultGate& gate,
                                   const SocialLoginResult& onResult) {
  if (iGameUI_) iGameUI_->HideLoadingUI();
  // Closed at once: the page posts its result every frame until its web view is gone.
  auto closePopup = [this] {
    if (auto* popup = iGameUI_ ? iGameUI_->GetUILoaded<UI::UI_Popup_Webview>() : nullptr) popup->Hide();
  };
  if (result.empty() || result == "close") {
    closePopup();
    return;
  }
  WebSocialLogin_Ack ack;
  if (!msg::ReadJson(result, ack)) {
    // The page's own messages (its user agent, its markup) are no sign-in result; they are not
    // quoted, since a result carries the account's token.
    Debug::Log("SocialLogin - a page message that is no sign-in result was passed over");
    return;
  }
  if (ack.result.err != 0) {
    Debug::LogErrorFormat("WebSocialLogin_Ack - err:[{0}] - {1}", ack.result.err, ack.result.msg);
    return;
  }
  if (!gate.Admits(ack.snstype)) return;
  closePopup();
  SocialLogin(static_cast<SNS_Type>(ack.snstype), ack.snsid, ack.accessToken, 0, onResult);
}

std::string World::SocialLogin_WebBrowser(SNS_Type type, std::function<void(const std::string&)> setIdentifier) {
  std::optional<Provider> provider = ProviderOf(type);
  if (!provider) Debug::LogErrorFormat("SocialLogin - [{0}] is not managed!", NameOf(type));
  platform::Device& device = platform::Runtime::Instance().device();
  const std::string identifier = device.DeviceUniqueIdentifier();
  if (setIdentifier) setIdentifier(identifier);
  device.OpenURL(PelkoNetwork::Transaction::SERVER_ADDRESS + "/auth_web/" + (provider ? provider->word : "") + "/" +
                 identifier);
  return identifier;
}

// ---- sign-out and account deletion --------------------------------------------------------------

void World::ClearSession(ChapterCopies copies) {
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  if (copies == ChapterCopies::Keep) {
    const std::string nickName = NickNameForTracking();
    prefs.DeleteAllExcept([&](std::string_view key) { return ChapterCopyKeys::BelongsTo(key, nickName); });
  } else {
    prefs.DeleteAll();
  }
  user_ = std::make_shared<UserPrefs>();
  // The writer record (names, bank account) is the signed-in writer's alone.
  writerUserInfo_.reset();
  SaveUserInfoPrefs();
  SetCoin(0);
  SetEnergy(0);
  SetExp(0);
}

platform::Routine World::RemoveDeviceToken(std::string reportSummary) {
  const std::string token = FirebaseAgent::Instance().Token;
  if (token.empty()) co_return;
  ServiceRequests::ReqRemoveDeviceToken(
      token,
      platform::BindToOwner<const RemoveDeviceToken_Ack&>(Ref(),
                                                          [this, reportSummary](const RemoveDeviceToken_Ack& ack) {
                                                            if (ack.result.err != 0)
                                                              Report(reportSummary, ack.result.err, ack.result.msg);
                                                          }),
      platform::BindToOwner<const Http_Ack_Error&>(
          Ref(), [this, reportSummary](const Http_Ack_Error& e) { Report(reportSummary, e.result_code, e.message); }));
  platform::Seconds wait{kDeviceTokenWaitSeconds};
  co_await wait;
}

void World::Logout(std::function<void(int err, const std::string& msg)> onResult) {
  game_.SurrogateMono().StartRoutine(JobLogout(std::move(onResult)));
}

platform::Routine World::JobLogout(std::function<void(int err, const std::string& msg)> onResult) {
  static constexpr const char* kSummary = "JobLogout code:[{0}]";
  co_await RemoveDeviceToken(kSummary);
  AccountRequests::ReqLogout(
      platform::BindToOwner<const Default_Ack&>(Ref(),
                                                [this, onResult](const Default_Ack& ack) {
                                                  if (ack.result.err == 0) {
                                                    ClearSession(ChapterCopies::Keep);
                                                    FirebaseAgent& agent = FirebaseAgent::Instance();
                                                    agent.GoogleSignOut();
                                                    agent.attribution().SetCustomerUserId("");
                                                  }
                                                  if (onResult) onResult(ack.result.err, ack.result.msg);
                                                }),
      platform::BindToOwner<const Http_Ack_Error&>(Ref(), [this, onResult](const Http_Ack_Error& e) {
        std::weak_ptr<const int> alive = lifetime().Token();
        if (onResult) onResult(e.result_code, e.message);
        if (!alive.expired()) Report(kSummary, e.result_code, e.message);
      }));
}

void World::Signout(std::function<void(int err, const std::string& msg)> onResult) {
  game_.SurrogateMono().StartRoutine(JobSignout(std::move(onResult)));
}

platform::Routine World::JobSignout(std::function<void(int err, const std::string& msg)> onResult) {
  static constexpr const char* kSummary = "JobSignout code:[{0}]";
  co_await RemoveDeviceToken(kSummary);
  AccountRequests::ReqSignout(
      platform::BindToOwner<const Default_Ack&>(Ref(),
                                                [this, onResult](const Default_Ack& ack) {
                                                  // Any answer ends the session here: the account may be gone.
                                                  ClearSession(ChapterCopies::Remove);
                                                  FirebaseAgent& agent = FirebaseAgent::Instance();
                                                  agent.GoogleDeleteUser();
                                                  agent.attribution().SetCustomerUserId("");
                                                  if (onResult) onResult(ack.result.err, ack.result.msg);
                                                }),
      platform::BindToOwner<const Http_Ack_Error&>(
          Ref(), [this](const Http_Ack_Error& e) { Report(kSummary, e.result_code, e.message); }));
}

// ---- experience ---------------------------------------------------------------------------------

void World::HandleExp(const Default_With_EXP_Ack& ack) {
  if (ack.result.err != 0) return;
  if (ack.user_exp > 0) {
    if (ack.user_lv > (user_ ? user_->level : 0)) {
      Debug::Log(platform::text::Format("<color=lime>레벨업! Lv.{0}</color>", ack.user_lv));
      if (iGameUI_) iGameUI_->ShowToastMessage(TxtMgr::Get("Toast_Levelup", ack.user_lv), kToastSeconds);
    }
    if (user_) user_->level = ack.user_lv;
    SetExp(ack.user_exp);
  }
  if (ack.msn_completed != 1) return;
  const std::shared_ptr<MISSION_DATA> row = DataManager::Instance().MissionData().Get(ack.mission_key);
  if (!row) {
    Debug::LogErrorFormat("cannot find data! - mission_key:{0}", ack.mission_key);
    return;
  }
  const std::string name = TxtMgr::Get(row->name);
  if (iGameUI_) iGameUI_->ShowToastMessage(TxtMgr::Get("Toast_Mission", name), kToastSeconds);
  Debug::Log("<color=lime>[" + name + "] 미션 완료</color>");
}

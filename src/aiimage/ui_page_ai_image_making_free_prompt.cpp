/*
 * Runs the page on which a user writes a prompt in their own words and orders a picture from it.
 * The prompt field, the safe mode switch and the style key are the state from which both the order
 * and the saved record are built. Turning safe mode off depends on the user's verification record,
 * and loading a saved record applies the same limit. Asynchronous steps, namely the verification
 * question, the reward claim and the terms request, are guarded by latches, so repeated taps do
 * not stack them.
 */
#include "aiimage/ui_page_ai_image_making_free_prompt.h"

#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/popup_types.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/home_requests.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/layout_element.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"
#include "services/sign_in/pass_auth.h"
#include "services/webview/setting_webview_state_param.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using platform::GameObject;

// The 300 is fixed text, not taken from kPromptCharacterLimit, so a change of the limit must be
// made here as well. A prompt of 42 units reads 42/300.
constexpr const char* kPromptCountFormat = "{0}/300";
constexpr float kContentWidth = 960;
constexpr float kTopBarHeight = 160;
constexpr float kBottomBarHeight = 240;
constexpr float kPromptHeight = 600;

platform::PreferenceStore& Prefs() { return platform::Runtime::Instance().prefs(); }

}  // namespace

// Fills in the fixed texts and connects the buttons, each only if the template has the part. The
// subscriptions are tied to the page's lifetime, which is why their handlers can use the page
// directly.
void UI_Page_AIimage_Making_FreePrompt::Awake() {
  Abstract_UI_Page_AIimage_Making::Awake();
  if (topBar)
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_TitleAndBackBtn).SetTitle(TxtMgr::Get("Aiimage_Title_Free"));
  if (txtSafeTitle) txtSafeTitle->text = TxtMgr::Get("SafeMode_Title");
  if (txtQuibGuide) txtQuibGuide->text = TxtMgr::Get("FreePrompt_Quib_Guide");
  if (txtTip_1) txtTip_1->text = TxtMgr::Get("FreePrompt_Tip_1");
  if (txtTip_2) txtTip_2->text = TxtMgr::Get("FreePrompt_Tip_2");
  if (txtInputWarning) txtInputWarning->text = TxtMgr::Get("FreePrompt_Warning");
  if (txtNoticeTitle) txtNoticeTitle->text = TxtMgr::Get("Notice_Title_1");
  if (txtNotice) txtNotice->text = TxtMgr::Get("FreePrompt_Notice");
  if (btnSafeMode) btnSafeMode->onClick().Subscribe(lifetime(), [this] { OnClickSafeMode(); });
  if (btnCloseTip_1) btnCloseTip_1->onClick().Subscribe(lifetime(), [this] { CloseTip(objTip_1, GUIDE_CHECK_KEY_1); });
  if (btnCloseTip_2) btnCloseTip_2->onClick().Subscribe(lifetime(), [this] { CloseTip(objTip_2, GUIDE_CHECK_KEY_2); });
  if (inputPrompt) {
    // The limits are set before the first count is drawn, and that count is drawn by hand so the
    // counter is right before the user types anything.
    inputPrompt->SetCharacterLimit(kPromptCharacterLimit);
    inputPrompt->SetLineLimit(kPromptLineLimit);
    inputPrompt->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) { RefreshPromptCount(text); });
    RefreshPromptCount(inputPrompt->Text());
  }
  if (openHyperlinkPolicy)
    openHyperlinkPolicy->onLinkTapped().Subscribe(lifetime(),
                                                  [this](const std::string& link) { OnClickHyperLink(link); });
}

void UI_Page_AIimage_Making_FreePrompt::InitAfterCreation(IGameUI* ui) {
  Abstract_UI_Page_AIimage_Making::InitAfterCreation(ui);
  // A tip shows until it has been closed once: a missing key reads as 0, and CloseTip stores 1.
  if (objTip_1) objTip_1->SetActive(Prefs().GetInt(GUIDE_CHECK_KEY_1, 0) == 0);
  if (objTip_2) objTip_2->SetActive(Prefs().GetInt(GUIDE_CHECK_KEY_2, 0) == 0);
  SetSafeModeUI(true);
}

void UI_Page_AIimage_Making_FreePrompt::ScrollToTop() {
  Debug::LogError("UI_Page_AIimage_Making_FreePrompt does not scroll");
}

// The gender is ignored here, so neither the order nor the saved record of a free prompt carries
// one.
void UI_Page_AIimage_Making_FreePrompt::SetData(int32_t id, const std::string& style, int32_t) {
  task_id = id;
  styleStringKey = style;
}

// Passes true for a free prompt order. Without an application behind the interface the cost is 0.
int UI_Page_AIimage_Making_FreePrompt::GetAIimageCost(bool retry) {
  auto* app = dynamic_cast<IGameApplication*>(iGameUI);
  return app ? app->GetAIimageCost(true, retry) : 0;
}

// The closing is written out at once and not left for a later save, so the tip stays away the next
// time the page is created. The mark is stored even if the tip object is missing.
void UI_Page_AIimage_Making_FreePrompt::CloseTip(GameObject* tip, std::string_view key) {
  if (tip) tip->SetActive(false);
  Prefs().SetInt(key, 1);
  Prefs().Save();
}

void UI_Page_AIimage_Making_FreePrompt::RefreshPromptCount(const std::string& text) {
  // Counts UTF-16 units, not bytes or visible signs: a Latin letter or a Hangul syllable counts as
  // one, while an emoji beyond the basic plane counts as two.
  if (txtPromptCount)
    txtPromptCount->text = platform::text::Format(kPromptCountFormat, platform::text::Utf16Length(text));
}

// ---- safe mode ----

int32_t UI_Page_AIimage_Making_FreePrompt::Minor() const {
  // Without a user record the answer is unverified, so a missing record never opens the way out of
  // safe mode.
  UserPrefs* user = iUser ? iUser->User() : nullptr;
  return user ? user->minor : kMinorUnverified;
}

void UI_Page_AIimage_Making_FreePrompt::SetSafeModeUI(bool on) {
  if (imgSafeBg) imgSafeBg->color = on ? COLOR_ACTIVE_TOGGLE : COLOR_INACTIVE_TOGGLE;
  if (objSafeOn) objSafeOn->SetActive(on);
  if (objSafeOff) objSafeOff->SetActive(!on);
  if (txtSafeModeDesc) txtSafeModeDesc->text = TxtMgr::Get(on ? "Aiimage_Safe_Guide_0" : "Aiimage_Safe_Guide_1");
}

// Turning safe mode on is always allowed. Turning it off depends on the user: a verified minor
// gets a notice and stays in safe mode, any other verified user leaves it at once, and an
// unverified user is offered verification.
void UI_Page_AIimage_Making_FreePrompt::OnClickSafeMode() {
  if (!IsSafeMode()) {
    SetSafeModeUI(true);
    return;
  }
  const int32_t minor = Minor();
  if (minor == kMinorVerified) {
    if (iGameUI) iGameUI->OpenPopupNormal(TxtMgr::Get("Aiimage_Safe_0"), TxtMgr::Get("Popup_Alert_Adult_0"));
    return;
  }
  if (minor != kMinorUnverified) {
    SetSafeModeUI(false);
    return;
  }
  // The question, the verification and its reward run one at a time: a second tap meanwhile is ignored.
  if (!iGameUI || verifyLatch_.IsHeld()) return;
  // The hold is copied into the answer's handler, so the latch stays taken for as long as the
  // question is open.
  TapLatch::Hold hold = verifyLatch_.TryHold();
  iGameUI->OpenPopupYesOrNo(
      TxtMgr::Get("Aiimage_Safe"), TxtMgr::Get("Aiimage_Safe_Desc"), TxtMgr::Get("Btn_Pass_0"),
      TxtMgr::Get("Popup_cancel"), platform::BindToOwner<ePopupResult>(Ref(), [this, hold](ePopupResult result) {
        // Released on every answer, cancel included, so the next tap can ask again. It must also
        // be free by the time verification succeeds, because OnPassAuthComplete takes the same
        // latch for the reward.
        hold.Release();
        if (result != ePopupResult::Yes) return;
        PassAuth::TryAuthentication(iGameUI, PassAuth::AuthType::User,
                                    platform::BindToOwner<const std::string&>(
                                        Ref(), [this](const std::string& outcome) { OnPassAuthComplete(outcome); }),
                                    false);
      }));
}

void UI_Page_AIimage_Making_FreePrompt::OnPassAuthComplete(const std::string& result) {
  // The web view is closed before the result is looked at, so a failed or cancelled verification
  // does not leave it standing over the page.
  if (iGameUI) iGameUI->DestroyUIByTypeName("UI_Popup_Webview");
  // Safe mode stays on whatever the outcome; the refreshed user record decides the next tap.
  if (result != PassAuth::kSuccess) return;
  // If the latch is already taken, this success claims nothing, which keeps two claims from
  // running together. The hold travels with the claim and is released by its finishing callback.
  TapLatch::Hold hold = verifyLatch_.TryHold();
  if (!hold) return;
  PassAuth::ClaimReward(Ref(), iGameUI, iUser, [hold] { hold.Release(); });
}

// ---- the notice's links ----

void UI_Page_AIimage_Making_FreePrompt::OnClickHyperLink(const std::string&) {
  // Every link of the notice leads to the terms of service.
  TapLatch::Hold hold = termsLatch_.TryHold();
  if (!hold) return;
  HomeRequests::ReqViewTerms(
      kTermsType,
      platform::BindToOwner<const ViewTerms_Ack&>(Ref(),
                                                  [this, hold](const ViewTerms_Ack& ack) {
                                                    // Released before the answer is checked, so a
                                                    // refused request leaves the links usable. The web
                                                    // view opens only if the request succeeded and the
                                                    // interface is a full game.
                                                    hold.Release();
                                                    auto* game = dynamic_cast<IGame*>(iGameUI);
                                                    if (ack.result.err != 0 || !game) return;
                                                    auto param = std::make_shared<SettingWebviewStateParam>();
                                                    param->url = ack.URL;
                                                    param->pageTitle = TxtMgr::Get("Setting_Terms");
                                                    PushOverCurrent(*game, eScreenTarget::SettingWebView, param);
                                                  }),
      nullptr);
}

// ---- ordering ----

void UI_Page_AIimage_Making_FreePrompt::OnClickMake() {
  // The prompt is checked before the base class starts the order, so an empty one leads to a
  // notice instead of a request. A prompt of spaces or line breaks alone counts as empty.
  if (IsOrdering()) return;
  if (!inputPrompt || ETCExtension::IsNullOrWhiteSpace(inputPrompt->Text())) {
    if (iGameUI) iGameUI->OpenPopupNormal(TxtMgr::Get("Aiimage_No_Prompt"), TxtMgr::Get("Aiimage_No_Prompt_Desc"));
    return;
  }
  Abstract_UI_Page_AIimage_Making::OnClickMake();
}

platform::Routine UI_Page_AIimage_Making_FreePrompt::ReqMakeImpl() {
  ArdeoAI::DrawingFeeePrompt_Req request;
  request.style = TxtMgr::Get(styleStringKey);
  request.prompt = inputPrompt ? inputPrompt->Text() : std::string();
  // The rating is read when the order is made; switching safe mode afterwards does not change this
  // request.
  request.rating = IsSafeMode() ? "safe" : "free";
  LogMake(nullptr);
  // The order works with copies of the interface pointer and an owner reference instead of the
  // page itself, because the answer may come after the page is gone. The reference is checked
  // before a popup is opened.
  IGameUI* ui = iGameUI;
  platform::OwnerRef self = Ref();
  DrawingOrder order = [request, ui, self](IWorldArdeoAI& ardeo,
                                           IWorldArdeoAI::Handler<ArdeoAI::Drawing_Ack> onResult) {
    // An answer without a task id has nothing to pay for or wait on: the order ends there, said as a data error.
    ardeo.RequestDrawing(request, [ui, self, onResult = std::move(onResult)](
                                      eResultCode code, const std::optional<ArdeoAI::Drawing_Ack>& reply) {
      // A success without a reply, or with an id of 0 or below, is turned into an unknown error,
      // so the code waiting on the order does not go on with a useless id. A success with id 12
      // and every plain error pass through unchanged. The handler is called once on either path.
      if (code == eResultCode::SUCCESS && (!reply || reply->id <= 0)) {
        if (ui && self.Alive())
          ui->OpenPopupNormal(TxtMgr::Get("Ardeo_Data_Error"), TxtMgr::Get("Ardeo_Data_Error_Message"));
        onResult(eResultCode::UNKNOWN_ERROR, std::nullopt);
        return;
      }
      onResult(code, reply);
    });
  };
  // The last argument marks the order as a free prompt, where the preset page passes false; the
  // energy kind depends on whether this is a retry.
  platform::Routine job = JobMakeOrder(std::move(order), isRetry ? kEnergyTypeRetry : kEnergyType, true);
  co_await job;
}

// ---- saving and loading ----

std::optional<AIimageSaveStructure> UI_Page_AIimage_Making_FreePrompt::BuildSaveData() const {
  // The lists of chosen options stay empty; isFreePrompt is what tells this record from a preset
  // one.
  AIimageSaveStructure record;
  record.isFreePrompt = true;
  record.styleStringKey = styleStringKey;
  record.freePrompt = inputPrompt ? inputPrompt->Text() : std::string();
  record.isSafeMode = IsSafeMode();
  return record;
}

void UI_Page_AIimage_Making_FreePrompt::Save(int32_t id, SaveCallback onComplete) {
  const AIimageSaveStructure record = BuildSaveData().value_or(AIimageSaveStructure{});
  // The success and the failure handler share one callback, so whichever runs can report. The
  // record is copied too, and the caller gets back exactly what was sent even if the prompt has
  // been edited since.
  auto done = std::make_shared<SaveCallback>(std::move(onComplete));
  AccountRequests::ReqArdeoAI_SaveData(
      id, record.ToJson(),
      [done, record](const Default_Ack& ack) {
        if (*done) (*done)(ack.result.err == 0 ? std::optional<AIimageSaveStructure>(record) : std::nullopt);
      },
      // A failed exchange saved nothing; the order waiting on it must still hear so.
      [done](const Http_Ack_Error&) {
        if (*done) (*done)(std::nullopt);
      });
}

void UI_Page_AIimage_Making_FreePrompt::Load(const std::optional<AIimageSaveStructure>& save_data) {
  // Without a record the page falls back to safe mode and leaves the prompt and the style as they
  // are.
  if (!save_data) {
    SetSafeModeUI(true);
    return;
  }
  styleStringKey = save_data->styleStringKey;
  // Raised as a change, so the saved text is cut to the input's limits and counted like typed text.
  if (inputPrompt) inputPrompt->SetText(save_data->freePrompt, true);
  // A stored record cannot take a minor or an unverified user out of safe mode.
  const int32_t minor = Minor();
  // A record saved with safe mode off, loaded by an unverified user, still turns it on. The record
  // is followed only when the user is verified and not a minor.
  SetSafeModeUI(save_data->isSafeMode || minor == kMinorUnverified || minor == kMinorVerified);
  StartRoutine(RefreshLayout());
}

// Switches the size fitter off for one frame and on again, so the column is measured anew once the
// loaded text is in place. A template without the fitter skips this.
platform::Routine UI_Page_AIimage_Making_FreePrompt::RefreshLayout() {
  if (!sizeFitter) co_return;
  sizeFitter->SetEnabled(false);
  co_await platform::NextFrame();
  sizeFitter->SetEnabled(true);
}

// ---- template ----

std::unique_ptr<GameObject> UI_Page_AIimage_Making_FreePrompt::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_AIimage_Making_FreePrompt>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");

  GameObject* scroll = GameObject::Create("Scroll", root.get());
  scroll->transform().Stretch();
  // The scroll area leaves 160 free at the top for the bar and 240 at the bottom for the order
  // button, which stays put while the content scrolls.
  scroll->transform().SetOffsetMax({0, -kTopBarHeight});
  scroll->transform().SetOffsetMin({0, kBottomBarHeight});
  page->scrollRect = scroll->AddComponent<platform::ScrollRect>();
  page->scrollRect->horizontal = false;
  platform::VerticalLayoutGroup* column = parts::ScrollColumn(scroll, 40);
  GameObject* content = &column->gameObject();
  page->scrollRect->SetContent(content);
  // Taken from the content object that the scroll column helper made; RefreshLayout later switches
  // this same fitter.
  page->sizeFitter = content->GetComponent<platform::ContentSizeFitter>();

  // The height is given twice: as the size of the row and as the preferred height that the
  // column's layout reads when it stacks the rows. Rows appear in the order of these calls.
  auto row = [content](const char* name, float height) {
    GameObject* go = Place(name, content, {}, {kContentWidth, height});
    go->AddComponent<platform::LayoutElement>()->preferredHeight = height;
    return go;
  };

  GameObject* safe = row("SafeMode", 160);
  page->txtSafeTitle = Label("TxtSafeTitle", safe, {-300, 30});
  page->txtSafeModeDesc = Label("TxtSafeModeDesc", safe, {-300, -30});
  GameObject* safeSwitch = Place("BtnSafeMode", safe, {400, 0}, {120, 64});
  page->imgSafeBg = safeSwitch->AddComponent<platform::Image>();
  page->btnSafeMode = safeSwitch->AddComponent<platform::Button>();
  page->objSafeOn = Place("On", safeSwitch, {28, 0}, {56, 56});
  page->objSafeOff = Place("Off", safeSwitch, {-28, 0}, {56, 56});

  page->txtQuibGuide = Label("TxtQuibGuide", row("QuibGuide", 80));
  // Both tips have the same build, and the number selects which set of page fields receives the
  // parts. Each tip must end up with its own button, because Awake ties button 1 to the first key
  // and button 2 to the second.
  for (int i = 1; i <= 2; ++i) {
    GameObject* tip = row(i == 1 ? "ObjTip_1" : "ObjTip_2", 160);
    tip->AddComponent<platform::Image>();
    platform::Text* closeLabel = nullptr;
    platform::Button* close = parts::TextButton("BtnCloseTip", tip, {430, 50}, {80, 80}, closeLabel);
    platform::Text* text = Label("TxtTip", tip, {-40, 0});
    (i == 1 ? page->objTip_1 : page->objTip_2) = tip;
    (i == 1 ? page->btnCloseTip_1 : page->btnCloseTip_2) = close;
    (i == 1 ? page->txtTip_1 : page->txtTip_2) = text;
  }

  GameObject* input = row("InputPrompt", kPromptHeight);
  page->inputPrompt = ZRInputField::Build(*input, platform::text::LineKind::MultiLine);
  page->txtPromptCount = Label("TxtPromptCount", row("PromptCount", 50), {400, 0});
  page->txtInputWarning = Label("TxtInputWarning", row("InputWarning", 80));

  GameObject* notice = row("Notice", 240);
  page->txtNoticeTitle = Label("TxtNoticeTitle", notice, {0, 90});
  page->txtNotice = Label("TxtNotice", notice, {0, -20});
  page->txtNotice->transform().sizeDelta = {kContentWidth, 160};
  // The link handler sits on the notice text's own object, so a tap on a link there reaches
  // OnClickHyperLink.
  page->openHyperlinkPolicy = page->txtNotice->gameObject().AddComponent<platform::TextLinkHandler>();

  // Attached to the root and not to the scrolled content, and anchored to the middle of the bottom
  // edge, so the button keeps its distance from that edge at any screen height.
  GameObject* bottom = Place("Bottom", root.get(), {}, {});
  bottom->transform().anchorMin = {0.5f, 0};
  bottom->transform().anchorMax = {0.5f, 0};
  bottom->transform().anchoredPosition = {0, 120};
  page->btnMake = parts::TextButton("BtnMake", bottom, {}, {960, 140}, page->txtMakeBtn);
  page->txtMakeCost = Label("TxtMakeCost", &page->btnMake->gameObject(), {300, 0});
  return root;
}

}  // namespace UI

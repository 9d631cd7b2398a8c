/*
 * Takes a world's join application from the typed introduction to the server's answer. SetData
 * names the world and opens the popup again, OnClickApply sends the text, and OnSignupAnswer turns
 * the result code into a toast, a message popup or a close. The bar's close handler, the back key
 * and a filed application all end in Close, where closed_ lets one call through per opening.
 * BuildTemplate creates the objects and sets the pointers that the other methods test before use.
 */
#include "world/community/members/ui_popup_apply_world.h"

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "app/views/ui_header.h"
#include "content/texts/txt_mgr.h"
#include "net/world_requests.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/text/utf16.h"
#include "services/world/member_count_full_popup.h"

namespace {

constexpr float kToastSeconds = 2;
// Result codes of the signup that get their own message in OnSignupAnswer; other nonzero codes go
// to HandleCommonError.
constexpr int kJoinRequestAlready = 46;
constexpr int kWorldMemberFull = 47;
constexpr int kWorldLeaveMember = 60;

// The numbers fit together when taken from the box's centre: the bar's top edge is 320 + 60 = 380,
// half of the box's 760, and the button ends at -290 - 60 = -350, 30 above the bottom. A new box
// height means moving both.
constexpr platform::Vector2 kBoxSize{880, 760};
constexpr platform::Vector2 kTopBarPos{0, 320};
constexpr platform::Vector2 kTopBarSize{880, 120};
constexpr platform::Vector2 kTitlePos{0, 200};
constexpr platform::Vector2 kInputSize{720, 300};
constexpr platform::Vector2 kInputPos{0, 0};
constexpr platform::Vector2 kCountPos{300, -180};
constexpr platform::Vector2 kButtonSize{720, 120};
constexpr platform::Vector2 kApplyPos{0, -290};

// An empty titleKey gives a popup without a title and is never looked up; a null one is not
// allowed, since its first character is read.
void ShowPopup(IGameUI* ui, const char* titleKey, const char* textKey) {
  if (ui) ui->OpenPopupNormal(*titleKey ? TxtMgr::Get(titleKey) : std::string(), TxtMgr::Get(textKey));
}

}  // namespace

namespace UI {

void UI_Popup_Apply_World::SetData(int worldKey, const std::string& title) {
  // Each opening sets the world: a popup closed before is open again.
  closed_ = false;
  worldKey_ = worldKey;
  if (txtTitle) txtTitle->text = title;
}

void UI_Popup_Apply_World::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Popup_Apply_World_Title"), true);
    // The back key runs this same handler from Update, so both ways out report false.
    topBar->onClose = [this] { Close(false); };
  }
  if (inputIntro) {
    inputIntro->SetCharacterLimit(INTRO_CHARACTER_LIMIT);
    inputIntro->SetPlaceHolderText(TxtMgr::Get("PlaceHolder_Join_World"));
    inputIntro->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) { OnIntroChanged(text); });
  }
  if (txtApply) txtApply->text = TxtMgr::Get("Btn_Request");
  if (btnApply) btnApply->onClick().Subscribe(lifetime(), [this] { OnClickApply(); });
}

void UI_Popup_Apply_World::Update() {
  if (!iGameUI || !gameObject().activeInHierarchy()) return;
  if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
  // Only the popup in front answers the back key; one opened over it closes first.
  if (!iGameUI->IsFrontPopup(UIHeader::EName::UI_Popup_Apply_World, &gameObject())) return;
  if (topBar && topBar->onClose) topBar->onClose();
}

// Counts UTF-16 units, not bytes or visible characters: "가" adds 1 and "😀" adds 2, shown against
// the limit of 100.
void UI_Popup_Apply_World::OnIntroChanged(const std::string& text) {
  if (txtCount)
    txtCount->text = TxtMgr::Get("WorldInfo_MemberCount", static_cast<int>(platform::text::Utf16Length(text)),
                                 INTRO_CHARACTER_LIMIT);
}

void UI_Popup_Apply_World::OnClickApply() {
  if (closed_) return;
  const std::string intro = inputIntro ? inputIntro->Text() : std::string();
  // Checked before the latch is tried, so an empty introduction never occupies it. Blanks are not
  // trimmed and count as text.
  if (intro.empty()) {
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Alert_Enter_Introduce_Yourself"), kToastSeconds);
    return;
  }
  // The reply handler carries the hold along, so a second tap while the application is out finds
  // the latch taken and sends nothing.
  const TapLatch::Hold hold = applyLatch_.TryHold();
  if (!hold) return;
  // Sent as typed. The reply reaches this popup only while it lives; a failed send takes the request layer's
  // common handling and leaves the popup open with the text.
  WorldRequests::ReqWorldSignup(worldKey_, intro,
                                platform::BindToOwner<const WorldSignup_Ack&>(Ref(),
                                                                              [this, hold](const WorldSignup_Ack& ack) {
                                                                                // Released first because OnSignupAnswer may close
                                                                                // the popup, and the close handler may destroy it
                                                                                // together with applyLatch_.
                                                                                hold.Release();
                                                                                OnSignupAnswer(ack.result.err);
                                                                              }),
                                nullptr);
}

void UI_Popup_Apply_World::OnSignupAnswer(int err) {
  if (closed_) return;
  switch (err) {
    case 0:
      if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Alert_Request_Completed"), kToastSeconds);
      // Comes after the toast: once Close has run its handler the popup, and iGameUI with it, may
      // be gone.
      Close(true);
      return;
    case kJoinRequestAlready:
      ShowPopup(iGameUI, "", "Alert_World_Join_Request_Already");
      return;
    case kWorldMemberFull:
      ShowMemberCountFullPopup(iGameUI, worldKey_);
      return;
    case kWorldLeaveMember:
      ShowPopup(iGameUI, "Alert_World_Leave_Member_Title", "Alert_World_Leave_Member");
      return;
    default:
      // A refusal without a text of its own still tells the user; the popup stays for another try.
      if (iGameUI) iGameUI->HandleCommonError(err);
      return;
  }
}

void UI_Popup_Apply_World::Close(bool isRequested) {
  if (closed_) return;
  // Set before the handler runs, so a Close called from inside it returns at once.
  closed_ = true;
  // The handler may destroy this popup.
  std::function<void(bool)> handler = onClickClose;
  // With a handler set, taking the popup off the screen is left to the opener; Hide is only for a
  // popup without one. Nothing may touch a member after the handler returns.
  if (handler)
    handler(isRequested);
  else
    Hide();
}

// The returned root owns the whole tree; the view's pointers only refer to objects inside it.
std::unique_ptr<platform::GameObject> UI_Popup_Apply_World::BuildTemplate() {
  using parts::Place;
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  GameObject* box = Place("Box", root.get(), {0, 0}, kBoxSize);
  box->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Popup_Apply_World>();
  view->topBar = UI_Contents_TotalDepthMenu::BuildUnder(box, "TopBar");
  view->topBar->transform().anchoredPosition = kTopBarPos;
  view->topBar->transform().sizeDelta = kTopBarSize;
  // The bar's own button, not a second one.
  view->btnClose = view->topBar->btnClose;
  view->txtTitle = parts::Label("Title", box, kTitlePos);
  GameObject* input = Place("InputIntro", box, kInputPos, kInputSize);
  view->inputIntro = ZRInputField::Build(*input, platform::text::LineKind::MultiLine);
  view->txtCount = parts::Label("TxtCount", box, kCountPos);
  view->btnApply = parts::TextButton("BtnApply", box, kApplyPos, kButtonSize, view->txtApply);
  return root;
}

}  // namespace UI

/*
 * Shows one support record and, for a received one, lets the user answer it with an emoticon.
 * SetData chooses the heart or the emoticon block by item type. An answer runs from a selector
 * button to JobAnswer, which marks the record only after the server has accepted it, redraws
 * through SetReadStatus and asks for a refresh of the history. A tap on the block's name opens a
 * profile under a loading cover, after which the popup removes itself. Escape goes through
 * topBar->onClose, which the popup's owner sets.
 */
#include "economy/support/ui_popup_support_detail.h"

#include <string>
#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/states/state_messages.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/config/user_prefs.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "economy/support/ui_contents_unit_support_detail.h"
#include "economy/support/ui_contents_unit_support_fmeticon_detail.h"
#include "kit/cells/other_user_info_state_param.h"
#include "net/home_requests.h"
#include "net/request_result.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/text/format.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {
// The slide runs from 1920 below the resting position up to 0.
constexpr float kSlideFrom = -1920;
constexpr float kTweenSeconds = 0.25f;
constexpr int kAnswered = 1;
}  // namespace

void UI_Popup_Support_Detail::Awake() {
  Base::Awake();
  // The template leaves the selector active, so it is hidden here until the reply button opens it.
  if (objSelector) objSelector->SetActive(false);
  if (txtReply) txtReply->text = TxtMgr::Get("Btn_Support_Reply");
  if (txtSelectorClose) txtSelectorClose->text = TxtMgr::Get("Btn_Support_Selector_Close");
  if (btnReply)
    btnReply->onClick().Subscribe(lifetime(), [this] {
      if (objSelector) objSelector->SetActive(true);
    });
  // The position in btnEmoticons is the emoticon's number: it is sent to the server and later used
  // to look up the sprite. The order of the buttons therefore matters.
  for (size_t i = 0; i < btnEmoticons.size(); ++i)
    if (btnEmoticons[i])
      btnEmoticons[i]->onClick().Subscribe(lifetime(), [this, i] { OnClickEmoji(static_cast<int>(i)); });
  if (btnSelectorClose)
    btnSelectorClose->onClick().Subscribe(lifetime(), [this] {
      if (objSelector) objSelector->SetActive(false);
    });
  // The cast gives both entries the same pointer type, without which the braced list would not
  // compile.
  for (UI_ContentsUnit_Support_Detail* block :
       {heartBlock, static_cast<UI_ContentsUnit_Support_Detail*>(fmeticonBlock)})
    if (block) block->OnClickFrom = platform::BindToOwner<>(Ref(), [this] { OnClickFrom(); });
}

void UI_Popup_Support_Detail::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (topBar) topBar->Initialize(ui);
}

// The block for the record's item type, or null for a type that is neither heart nor emoticon;
// callers have to check.
UI_ContentsUnit_Support_Detail* UI_Popup_Support_Detail::Block() const {
  if (data.item_type == kFmaticon) return fmeticonBlock;
  if (data.item_type == kHeart) return heartBlock;
  return nullptr;
}

void UI_Popup_Support_Detail::SetData(const HeartListStructure& record, bool sent) {
  data = record;
  isSent = sent;
  if (topBar)
    topBar->SetData_LeftTextTitleOnly(TxtMgr::Get(sent ? "Title_Send_Support" : "Title_Receive_Support"), true);
  // An unknown item type leaves both blocks as they are, and Block() then returns null, so neither
  // is filled.
  if (data.item_type == kFmaticon || data.item_type == kHeart) {
    if (heartBlock) heartBlock->gameObject().SetActive(data.item_type == kHeart);
    if (fmeticonBlock) fmeticonBlock->gameObject().SetActive(data.item_type == kFmaticon);
  }
  if (UI_ContentsUnit_Support_Detail* block = Block()) {
    IWorldUser* user = iGameUI ? iGameUI->GetWorld<IWorldUser>() : nullptr;
    const UserPrefs* me = user ? user->User() : nullptr;
    // Without a user the block gets an empty nickname, and without a UI a null storage.
    block->SetData(data, sent, me ? me->nickName : std::string(),
                   iGameUI ? iGameUI->GetWorld<IWorldStorage>() : nullptr);
  }
  if (txtDesc) txtDesc->text = sent ? std::string() : TxtMgr::Get("Desc_Support_Item_Recv");
  // Only a received support can be answered, so a sent one has neither the reply button nor the
  // description.
  if (btnReply) btnReply->gameObject().SetActive(!sent);
  // Comes last, because it reads the new record and passes the state on to the block chosen by it.
  SetReadStatus(data.accetp_type == kAnswered);
}

// Looks the emoticon up by its number in the UI table. A number without a row is logged and gives
// null, so callers have to accept a missing sprite.
std::shared_ptr<platform::Sprite> UI_Popup_Support_Detail::EmoticonSprite(int emoticon) const {
  auto row = DataManager::Instance().uiData().Get(emoticon);
  if (!row) {
    Debug::LogError(platform::text::Format("Cannot find data!!!!!:{0}", {emoticon}));
    return nullptr;
  }
  return iGameUI ? iGameUI->GetSprite(std::string(row->sprite_name)) : nullptr;
}

// Switches between "can be answered" and "answered": the button reacts only in the first state,
// and the On and Off pictures swap. It doesn't change the record, so the caller updates data
// first.
void UI_Popup_Support_Detail::SetReadStatus(bool isRead) {
  if (btnReply) btnReply->interactable = !isRead;
  if (objReplyOn) objReplyOn->SetActive(!isRead);
  if (objReplyOff) objReplyOff->SetActive(isRead);
  // The emoticon is looked up only for an answered record, as the field means nothing before that.
  std::shared_ptr<platform::Sprite> sprite = isRead ? EmoticonSprite(data.emoticon) : nullptr;
  if (isRead && imgEmoticon) imgEmoticon->sprite = sprite;
  if (UI_ContentsUnit_Support_Detail* block = Block()) block->SetReadSatus(isRead, sprite);
}

void UI_Popup_Support_Detail::OnClickEmoji(int index) {
  // An answered support takes no second answer; one answer at a time.
  if (isSent || data.accetp_type == kAnswered) return;
  // The guard hands back no routine while an earlier answer is still running, so quick taps on two
  // emoticons submit one.
  if (auto answer = answerLatch_.Guard(JobAnswer(index))) StartRoutine(std::move(*answer));
}

platform::Routine UI_Popup_Support_Detail::JobAnswer(int index) {
  const auto answered = co_await Ask(&HomeRequests::ReqSubmitHeart, data.support_key, index);
  // A failed request changes nothing: the record stays unanswered and the selector open, so the
  // user can choose again.
  if (!answered) co_return;
  // Both fields are set before SetReadStatus, which takes the sprite from data.emoticon. They also
  // make OnClickEmoji refuse another answer.
  data.emoticon = index;
  data.accetp_type = kAnswered;
  SetReadStatus(true);
  if (objSelector) objSelector->SetActive(false);
  // Tells the game states that the history is out of date, since its list holds its own copy of
  // this record.
  if (iGameState) iGameState->SendMessage(RefreshMessage(eRefreshType::SupportHistory), true);
}

void UI_Popup_Support_Detail::OnClickFrom() {
  // opening_ stays set until the push has settled or failed, so repeated taps don't stack several
  // profiles.
  if (opening_ || !iGame) return;
  opening_ = true;
  StartRoutine(JobOpenProfile());
}

platform::Routine UI_Popup_Support_Detail::JobOpenProfile() {
  auto param = std::make_shared<OtherUserInfoStateParam>();
  param->nickName = data.nick_nm;
  if (iGameUI) {
    iGameUI->ShowLoadingUI(true, true);
    // Remembers that this popup put the cover up. Whoever takes it down, this routine or
    // OnDestroy, clears the flag, so it isn't hidden twice.
    coverUp_ = true;
  }
  auto* states = dynamic_cast<IGameState*>(iGame);
  if (!states || !PushOverCurrent(*iGame, eScreenTarget::OtherUserInfo, param)) {
    // When the push is refused, cover and flag are undone, and the popup stays usable for another
    // try.
    if (coverUp_ && iGameUI) iGameUI->HideLoadingUI();
    coverUp_ = false;
    opening_ = false;
    co_return;
  }
  // The cover goes when the push has settled, loaded or not: a profile that failed to load leaves the popup.
  co_await platform::NextFrame();
  co_await platform::Until([states] { return !states->IsChanging(); });
  co_await platform::NextFrame();
  if (coverUp_ && iGameUI) iGameUI->HideLoadingUI();
  coverUp_ = false;
  opening_ = false;
  // Destroying the popup is the last step, because no member may be used after it.
  if (states->IsCurrent(EGameState::OtherUserInfo) && iGameUI) iGameUI->DestroyUI(this);
}

void UI_Popup_Support_Detail::Update() {
  if (!gameObject().activeInHierarchy() || !iGameUI) return;
  if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
  // Only the popup in front reacts, so one Escape doesn't also close popups beneath it.
  if (!iGameUI->IsFrontPopup(kName, &gameObject())) return;
  // The selector, open or not, goes with the popup.
  if (topBar && topBar->onClose) topBar->onClose();
}

// A popup taken down while the profile loads leaves no cover holding the touches.
void UI_Popup_Support_Detail::OnDestroy() {
  // Hides the cover only if this popup still has it up, leaving one shown by others alone.
  if (coverUp_ && iGameUI) iGameUI->HideLoadingUI();
  coverUp_ = false;
  Base::OnDestroy();
}

std::unique_ptr<platform::GameObject> UI_Popup_Support_Detail::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  ViewObjectExtensions::GetOrAddTweenPosition(*root, {0, kSlideFrom, 0}, {0, 0, 0}, kTweenSeconds);
  auto* view = root->AddComponent<UI_Popup_Support_Detail>();
  platform::GameObject* r = root.get();
  view->heartBlock =
      UI_ContentsUnit_Support_Detail::BuildUnder(r, "HeartBlock")->GetComponent<UI_ContentsUnit_Support_Detail>();
  view->fmeticonBlock = UI_ContentsUnit_Support_Fmeticon_Detail::BuildUnder(r, "FmeticonBlock")
                            ->GetComponent<UI_ContentsUnit_Support_Fmeticon_Detail>();
  view->txtDesc = parts::Label("TxtDesc", r, {0, -520});
  view->btnReply = parts::TextButton("BtnReply", r, {0, -640}, {600, 130}, view->txtReply);
  view->objReplyOn = parts::Place("ObjReplyOn", &view->btnReply->gameObject(), {0, 0}, {600, 130});
  // The two pictures lie over the reply button and must not catch touches, or the button would
  // never be pressed.
  view->objReplyOn->AddComponent<platform::Image>()->raycastTarget = false;
  view->objReplyOff = parts::Place("ObjReplyOff", &view->btnReply->gameObject(), {0, 0}, {600, 130});
  view->objReplyOff->AddComponent<platform::Image>()->raycastTarget = false;
  view->imgEmoticon = parts::Place("ImgEmoticon", r, {0, -780}, {140, 140})->AddComponent<platform::Image>();
  view->imgEmoticon->raycastTarget = false;
  view->objSelector = parts::Place("ObjSelector", r, {0, -400}, {1000, 500});
  view->objSelector->AddComponent<platform::Image>();
  for (int i = 0; i < kEmoticonCount; ++i) {
    // Four buttons a row, 250 apart: number 0 lands at (-375, 80), number 5 at (-125, -120), the
    // second place of the lower row.
    const platform::Vector2 at{-375.0f + 250.0f * static_cast<float>(i % 4), i < 4 ? 80.0f : -120.0f};
    platform::GameObject* button =
        parts::Place(("BtnEmoticon" + std::to_string(i)).c_str(), view->objSelector, at, {180, 180});
    button->AddComponent<platform::Image>();
    view->btnEmoticons.push_back(button->AddComponent<platform::Button>());
  }
  view->btnSelectorClose =
      parts::TextButton("BtnSelectorClose", view->objSelector, {420, 210}, {120, 80}, view->txtSelectorClose);
  view->topBar = UI_Contents_TotalDepthMenu::BuildUnder(r, "TopBar");
  return root;
}

}  // namespace UI

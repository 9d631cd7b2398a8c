/*
 * Opens an AI image as a photo card and brings the unlock flags of the designs up to date before
 * the page receives its image. OnLoad is a coroutine: it shows the page, resets the shared design
 * table, lets MarkBought refill it, then hands over the data and tweens in. The way out runs from
 * Back through OnClickBack and its popup to Leave, which pops the state.
 */
#include "aiimage/state_ai_image_photo_card.h"

#include <memory>
#include <string>

#include "aiimage/ai_image_photo_card_state_param.h"
#include "aiimage/ui_page_ai_image_photocard.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "net/messages/service_messages.h"
#include "net/service_requests.h"
#include "platform/log/debug.h"

namespace GameState {

using UI::UI_Page_AIimage_Photocard;

platform::Routine StateAIimagePhotoCard::OnLoad(IGame& game) {
  Set(game);
  UI_Page_AIimage_Photocard* page = iUI ? iUI->GetUI<UI_Page_AIimage_Photocard>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateAIimagePhotoCard - UI_Page_AIimage_Photocard is missing!");
    co_return;
  }
  page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  if (page->TopBar()) page->TopBar()->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  page->Show();
  // The cast also gives null for a parameter of another type. The page then still slides in, but
  // without data and without asking for the buy lists.
  auto param = std::dynamic_pointer_cast<AIimagePhotoCardStateParam>(StateParam);
  if (!param) {
    co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
    co_return;
  }
  // Unlocks are held by the backend: every visit starts from its lists.
  for (const auto& [id, design] : DataManager::Instance().PhotoCardData()) design->isPaid = false;
  // Both requests suspend this coroutine, and the page can be destroyed meanwhile. The reference
  // is tested afterwards, before the raw page pointer is used again.
  platform::ObjectRef pageObject(&page->gameObject());
  co_await MarkBought(kAdsItemType);
  co_await MarkBought(kPaidItemType);
  if (!pageObject) co_return;
  page->SetData(param->task_id, param->texture, param->url);
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

platform::Routine StateAIimagePhotoCard::MarkBought(const char* itemType) {
  const auto answer = co_await HttpConnector::Instance().Await(&ServiceRequests::ReqBuyItemList, std::string(itemType));
  // A failed call and a reply with a non-zero err end alike: the flags stay as OnLoad reset them,
  // so this kind remains locked.
  if (!answer.ok() || answer.reply->result.err != 0) co_return;
  for (const BuyItemStructure& item : answer.reply->itemList) {
    for (const auto& [id, design] : DataManager::Instance().PhotoCardData()) {
      // Items are matched by key, not by table id; a key that fits no design is skipped.
      if (design->item_key != item.item_key) continue;
      design->isPaid = true;
      break;
    }
  }
}

UI_Page_AIimage_Photocard* StateAIimagePhotoCard::uiPhotoCard() const {
  return static_cast<UI_Page_AIimage_Photocard*>(uiOwn());
}

void StateAIimagePhotoCard::Back() { OnClickBack(); }

void StateAIimagePhotoCard::OnClickBack() {
  if (!iUI || !iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  iUI->OpenPopupYesOrNo(TxtMgr::Get("Popup_Quit_Photocard"), TxtMgr::Get("Popup_Quit_Photocard_Desc"),
                        TxtMgr::Get("Btn_Quit"), TxtMgr::Get("Popup_cancel"),
                        platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult result) {
                          if (result == UI::ePopupResult::Yes) Leave();
                        }));
}

void StateAIimagePhotoCard::Leave() {
  // Checked again because the popup's answer arrives later, when the state may no longer be
  // current.
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  // A weak reference, so the callback does not keep the state alive; if it is gone, an empty
  // routine is returned.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kLeaveCmd), [weak]() -> platform::Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return platform::Routine();
  });
}

void StateAIimagePhotoCard::Pause() {
  if (UI_Page_AIimage_Photocard* page = uiPhotoCard()) page->Hide();
}

void StateAIimagePhotoCard::Resume() {
  Debug::LogError("StateAIimagePhotoCard - Resume is not supported; OnResume is");
}

platform::Routine StateAIimagePhotoCard::OnResume() {
  co_await platform::NextFrame();
  if (UI_Page_AIimage_Photocard* page = uiPhotoCard()) page->Show();
}

}  // namespace GameState

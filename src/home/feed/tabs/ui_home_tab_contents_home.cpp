/*
 * Runs the Home tab's feed, placing its modules and loading more of them as the reader reaches the
 * bottom. Initialize starts a scroll listener, and Load starts it again if modules are still
 * queued. A scroll event at the bottom starts a batch unless one is running, and the listener ends
 * once the queue is empty. Clear stops the batch before the base class clears the tab. Recommended
 * worlds, popular characters and popular writers with no data are logged and get no module.
 */
#include "home/feed/tabs/ui_home_tab_contents_home.h"

#include "app/host/i_game.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/popups/popup_types.h"
#include "content/texts/txt_mgr.h"
#include "home/feed/modules/ui_contents_hm_character.h"
#include "home/feed/modules/ui_contents_hm_personalize.h"
#include "home/feed/modules/ui_contents_hm_story.h"
#include "home/feed/modules/ui_contents_hm_user.h"
#include "home/feed/modules/ui_contents_hm_world.h"
#include "home/feed/tabs/ui_popup_info.h"
#include "home/feed/ui_contents_footer.h"
#include "home/feed/ui_contents_main_banner.h"
#include "home/focus_home_tab.h"
#include "home/home_tab_state_param.h"
#include "home/story/state_recommend_story.h"
#include "home/ui_main_contents_home.h"
#include "platform/log/debug.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/content_size_fitter.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

constexpr const char* kEmptyDatas = " => Empty datas!!!";

// Kinds without a name here are given by their number, so a log line still tells them apart.
std::string KindName(eHomeModule kind) {
  switch (kind) {
    case eHomeModule::WorldDetail_Popular_Character_1:
      return "WorldDetail_Popular_Character_1";
    case eHomeModule::WorldDetail_Popular_Character_2:
      return "WorldDetail_Popular_Character_2";
    default:
      return std::to_string(static_cast<int>(kind));
  }
}

// Shows the blocking loading cover for as long as it lives, so a batch that is stopped half-way still lifts it.
class BatchCover {
 public:
  explicit BatchCover(IGameUI* ui) : ui_(ui) {
    // The batch may outlast the UI, and the raw pointer would not show it; the destructor asks
    // this reference before it calls HideLoadingUI.
    if (auto* owner = dynamic_cast<platform::Owner*>(ui_)) uiRef_ = owner->Ref();
    if (ui_) ui_->ShowLoadingUI(true, true);
  }
  ~BatchCover() {
    if (ui_ && uiRef_.Alive()) ui_->HideLoadingUI();
  }
  // Copying is barred because a second cover would call HideLoadingUI again for a single
  // ShowLoadingUI.
  BatchCover(const BatchCover&) = delete;
  BatchCover& operator=(const BatchCover&) = delete;

 private:
  IGameUI* ui_;
  platform::OwnerRef uiRef_;
};

}  // namespace

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_Home::BuildTemplate() {
  auto root = BuildTab<UI_HomeTab_Contents_Home>(std::string(kTypeName), kHomeCategoryKey);
  auto* tab = root->GetComponent<UI_HomeTab_Contents_Home>();
  if (platform::GameObject* content = tab->Content())
    tab->fitter = content->GetComponent<platform::ContentSizeFitter>();
  return root;
}

UI_HomeTab_Contents_Home* UI_HomeTab_Contents_Home::BuildUnder(platform::GameObject* parent, std::string name) {
  UI_HomeTab_Contents_Home* tab = BuildTabUnder<UI_HomeTab_Contents_Home>(parent, std::move(name), kHomeCategoryKey);
  // Set here as well, so that a tab built this way also has its fitter by the time SetFooter hands
  // it to the footer.
  if (tab && tab->Content()) tab->fitter = tab->Content()->GetComponent<platform::ContentSizeFitter>();
  return tab;
}

void UI_HomeTab_Contents_Home::Initialize(IGame* game, UI_Main_Contents_Home* host) {
  AbstractUIHomeTabContents::Initialize(game, host);
  ListenForTheBottom();
}

platform::Routine UI_HomeTab_Contents_Home::Load(bool useLoadingUi) {
  // Only after the base load is it known whether modules are left in the queue; if none are, no
  // new listener is needed.
  co_await AbstractUIHomeTabContents::Load(useLoadingUi);
  // A tab cleared on a low-memory device loads in batches again.
  if (HasQueuedModules()) ListenForTheBottom();
}

void UI_HomeTab_Contents_Home::Clear() {
  // Stopped first, so that the batch cannot go on adding modules to a tab that is being cleared.
  batch_.Stop();
  AbstractUIHomeTabContents::Clear();
}

bool UI_HomeTab_Contents_Home::IsLoadingBatch() const { return batch_.IsRunning(); }

void UI_HomeTab_Contents_Home::ListenForTheBottom() {
  // Initialize and Load both come here, and the flag makes a repeated call do nothing; otherwise
  // one scroll event would be handled twice.
  if (!scroll || *listening_) return;
  *listening_ = true;
  // The subscription and the clean-up below share one lifetime: ending it removes the handler and
  // lowers the flag, so a later call can subscribe again.
  scroll->onValueChanged().Subscribe(ScrollValueListeners(),
                                     [this](platform::Vector2 position) { OnScrollValueChanged(position); });
  // A reload ends the listeners too.
  ScrollValueListeners().Add([listening = listening_] { *listening = false; });
}

// Position 0.3 is above the limit of 0.01 and returns at once; 0.005 on a loaded tab with queued
// modules starts a batch, unless one is running.
void UI_HomeTab_Contents_Home::OnScrollValueChanged(platform::Vector2 position) {
  // The tab's own load takes modules from the same queue: until it ends, it is the running batch.
  if (position.y > kBottomPosition || !IsLoaded()) return;
  if (!HasQueuedModules()) {
    ScrollValueListeners().End();
    return;
  }
  // The list can report many positions at the bottom while a batch runs; without this check each
  // of them would start another batch on the same queue.
  if (batch_.IsRunning()) return;
  batch_ = StartRoutine(LoadBatch());
}

platform::Routine UI_HomeTab_Contents_Home::LoadBatch() {
  // Declared before the wait, so the cover is up during the whole load and goes when the routine
  // ends or is stopped.
  BatchCover cover(iUI);
  co_await LoadHomeModulesImpl(false, nullptr);
  // Ends the listeners right after the last batch, without waiting for another scroll to find the
  // queue empty.
  if (!HasQueuedModules()) ScrollValueListeners().End();
}

void UI_HomeTab_Contents_Home::SetFooter() {
  auto* view = AttachHomeModule<UI_Contents_Footer>(std::string(UI_Contents_Footer::kTypeName));
  if (view) view->InitContents(scroll, fitter);
}

void UI_HomeTab_Contents_Home::SetBanners(const std::vector<HomeModuleBannerStructure>& datas) { PlaceBanners(datas); }

void UI_HomeTab_Contents_Home::SetWorldList_Recommend(const std::string& title, const std::string& desc,
                                                      const std::vector<Home_RecommendWorldStructure>& datas) {
  // Checked before a view is attached, so an empty list does not leave a titled but blank module
  // in the feed.
  if (datas.empty()) {
    Debug::LogError(title + kEmptyDatas);
    return;
  }
  auto* view = AttachHomeModule<UI_Contents_HM_World>(std::string(UI_Contents_HM_World::kTypeName));
  if (!view) return;
  view->SetTitle(title, desc);
  view->SetData(datas);
  // Captures nothing and only publishes a message, so it needs no check that the tab still exists.
  view->onClickSeemore = [] {
    FocusHomeTab focus;
    focus.subTabIndex = static_cast<int>(UI_Main_Contents_Home::eTabIndex::World);
    platform::MessageBroker::Default().Publish(focus);
  };
}

void UI_HomeTab_Contents_Home::SetWorldDetail_Popular_Character(
    eHomeModule type, const std::string& title, const std::vector<HomeModuleWorldDetailStructure>& datas) {
  if (datas.empty()) {
    // For the first popular kind and the title Stars this logs
    // [WorldDetail_Popular_Character_1]:Stars => Empty datas!!!
    Debug::LogErrorFormat(std::string("[{0}]:{1}") + kEmptyDatas, KindName(type), title);
    return;
  }
  auto* view = AttachHomeModule<UI_Contents_HM_Character>(std::string(UI_Contents_HM_Character::kTypeName));
  if (!view) return;
  view->SetParentScrollRect(scroll);
  view->SetTitle(title);
  view->SetData(type, datas);
}

void UI_HomeTab_Contents_Home::SetPopularWriterList(const std::string& title,
                                                    const std::vector<Home_PopularUserStructure>& datas) {
  if (datas.empty()) {
    Debug::LogError(title + kEmptyDatas);
    return;
  }
  auto* view = AttachHomeModule<UI_Contents_HM_User>(std::string(UI_Contents_HM_User::kTypeName));
  if (!view) return;
  view->SetParentScrollRect(scroll);
  view->SetTitle(title);
  view->SetData(datas);
}

void UI_HomeTab_Contents_Home::SetRecommendStory(int hometab_key, const std::string& title) {
  auto* view = AttachHomeModule<UI_Contents_HM_Personalize>(std::string(UI_Contents_HM_Personalize::kTypeName));
  if (!view) return;
  view->SetData(hometab_key, title, TxtMgr::Get("Recommend_guide_1"));
  view->onClick = [self = Ref(), this](UI_Contents_HM_Personalize* clicked) {
    // The tab's reference is tested before iGame, which is a member of the tab and must not be
    // read once the tab is gone.
    if (!self.Alive() || !iGame || !clicked) return;
    auto param = std::make_shared<HomeTabStateParam>();
    // The key is read from the clicked view and not captured, so it is the one the view holds at
    // the time of the tap.
    param->hometab_key = clicked->hometab_key;
    PushOverCurrent<GameState::StateRecommendStory>(*iGame, param);
  };
}

void UI_HomeTab_Contents_Home::SetStory_ByGenre(int hometab_key, const std::string& title, const std::string& desc,
                                                const std::vector<BookMainStructure>& datas) {
  PlaceStories(hometab_key, title, desc, datas, true);
}

void UI_HomeTab_Contents_Home::SetBookList(int hometab_key, const std::string& title, const std::string& desc,
                                           const std::vector<BookMainStructure>& datas) {
  PlaceBookList(hometab_key, title, desc, datas);
}

void UI_HomeTab_Contents_Home::OnClickSimpleGuide() {
  auto* popup = iUI ? iUI->ShowUI<UI_Popup_Info>() : nullptr;
  if (!popup) return;
  popup->SetData(TxtMgr::Get("HM_Guide_1"));
  // Started on the popup and not on the tab, so the tween runs as the popup's own routine.
  popup->StartRoutine(popup->Play_TP(ETweenDirection::Bottom_Top, kHelpPopupTweenSeconds, false));
}

}  // namespace UI

/*
 * Lets the user pick one world from a popup that slides up from below. Open keeps the caller's
 * callback and starts JobLoad, which plays the slide and fetches the first page side by side, then
 * hands the rows and OnSelect to the list. A pick, the close button and the back key all end in
 * Hide, and hiding_ keeps input from acting again during the way out.
 */
#include "world/community/lists/ui_popup_world_full_list.h"

#include <algorithm>
#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "kit/world/ui_contents_world_full_list.h"
#include "net/shop_requests.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kSlideFrom = -1920;
constexpr float kTopBarHeight = 140;

}  // namespace

void UI_Popup_World_FullList::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (uiList) uiList->InitAfterCreation(ui);
}

void UI_Popup_World_FullList::Open(const std::string& title,
                                   std::function<void(const WorldViewStructure&)> onSelected) {
  onSelected_ = std::move(onSelected);
  if (uiTop) {
    uiTop->SetData_LeftTextTitleOnly(title, true);
    uiTop->onClose = platform::BindToOwner<>(Ref(), [this] { Hide(); });
  }
  gameObject().SetActive(true);
  StartRoutine(JobLoad());
}

platform::Routine UI_Popup_World_FullList::JobLoad() {
  // The slide runs on its own while the first page comes.
  StartRoutine(Play_TP(ETweenDirection::Bottom_Top, kTweenSeconds, false));
  const auto answer =
      co_await HttpConnector::Instance().Await(&ShopRequests::ReqWorldViewList, UI_Contents_World_FullList::kAllWorlds,
                                               false, 1, UI_Contents_World_FullList::kPageSize);
  // A refused or failed first page leaves the list empty.
  worlds_ =
      answer.ok() && answer.reply->result.err == 0 ? answer.reply->worldlist.data : std::vector<WorldViewStructure>{};
  // Set runs after a failure too, with no rows.
  if (uiList) uiList->Set(worlds_, [this](int worldKey) { OnSelect(worldKey); });
  mainPage = 1;
  loaded_ = true;
}

void UI_Popup_World_FullList::Update() {
  if (hiding_ || !iGameUI || !gameObject().activeInHierarchy()) return;
  if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
  // With popups stacked, one key press must close only the front one.
  if (!iGameUI->IsFrontPopup(kName, &gameObject())) return;
  Hide();
}

void UI_Popup_World_FullList::OnSelect(int worldKey) {
  if (hiding_) return;
  // The pick may come from a later page: look in every row the list shows.
  if (!uiList) return Hide();
  // Rows are matched by world key; if none matches, the popup still closes but the callback isn't
  // called.
  for (const CellRow& row : uiList->ScrollData()) {
    auto world = row ? row->Data<WorldViewStructure>() : nullptr;
    if (!world || world->world_key != worldKey) continue;
    // A copy, so the callback's argument stays valid even if the callback changes the list's rows.
    const WorldViewStructure picked = *world;
    if (onSelected_) onSelected_(picked);
    break;
  }
  Hide();
}

void UI_Popup_World_FullList::Hide() { HideThenDestroy(hiding_); }

void UI_Popup_World_FullList::Dispose(bool disposing) {
  if (disposedValue) return;
  if (uiList) uiList->Dispose(disposing);
  // Taken before Base::Dispose, so the last step doesn't depend on the base leaving iGameUI set.
  // The list is disposed first, while the popup is still whole.
  IGameUI* ui = iGameUI;
  Base::Dispose(disposing);
  if (ui) ui->DestroyUI(this);
}

std::unique_ptr<GameObject> UI_Popup_World_FullList::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  // The slide runs from y -1920 to 0 in a quarter of a second; JobLoad plays it with the same
  // kTweenSeconds.
  ViewObjectExtensions::GetOrAddTweenPosition(*root, {0, kSlideFrom, 0}, {0, 0, 0}, kTweenSeconds);
  auto* view = root->AddComponent<UI_Popup_World_FullList>();
  view->uiList = UI_Contents_World_FullList::BuildUnder(root.get(), "UiList");
  // Lowers the list's top edge by 140 to leave room for uiTop.
  view->uiList->transform().SetOffsetMax({0, -kTopBarHeight});
  view->uiTop = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "UiTop");
  return root;
}

}  // namespace UI

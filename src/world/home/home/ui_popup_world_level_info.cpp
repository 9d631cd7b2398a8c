/*
 * Opens, fills and closes the world level sheet. Open requests the level list, ShowFor turns the
 * answer into a toast or a popup, and InitPage writes the rows and switches the nodes before the
 * entry tween starts. The title bar and the back key both end in ClosePopup, whose routine plays
 * the tween backwards and then destroys the popup. BuildTemplate creates the view tree and stores
 * pointers to its parts in the fields that the other methods use.
 */
#include "world/home/home/ui_popup_world_level_info.h"

#include <string>

#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "app/views/ui_header.h"
#include "content/texts/txt_mgr.h"
#include "net/service_requests.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr float kToastSeconds = 2.0f;
constexpr float kSlideFrom = -1920;
constexpr float kRowHeight = 130;
constexpr Vector2 kSheetSize{1000, 1100};
constexpr Vector2 kNodeSize{60, 60};
constexpr float kNodeSpacing = 90;
constexpr Vector2 kGuideSize{900, 80};
constexpr Vector2 kGuide1Place{0, -560};
constexpr Vector2 kGuide2Place{0, -640};

}  // namespace

void UI_Popup_WorldLevel_Info::Awake() {
  Base::Awake();
  if (topUI) topUI->onClickTop = [this] { ScrollToTop(); };
  if (txtGuide_1) txtGuide_1->text = TxtMgr::Get("WorldLevel_Guilde_1");
  if (txtGuide_2) txtGuide_2->text = TxtMgr::Get("WorldLevel_Guilde_2");
}

void UI_Popup_WorldLevel_Info::InitPage(const std::vector<WorldUserLevelInfoStructure>& levels, int32_t level) {
  watchBackKey_ = true;
  if (topUI) {
    topUI->SetData_LeftTextTitleOnly(TxtMgr::Get("Popup_WorldLevel_Info_Title"), true);
    topUI->onClose = [this] { ClosePopup(); };
  }
  // One forward walk: a milestone missing from the list, or out of order, leaves it and the rows after it as
  // they are.
  size_t i = 0;
  for (const WorldUserLevelInfoStructure& record : levels) {
    // The index moves on only at a match, so levels between milestones are passed over. With 1,
    // 10, 30 the walk still waits for 20 at index 2 when 30 comes by, and rows 2 and up stay
    // unwritten.
    if (i < showLevels.size() && record.lv == showLevels[i] && i < worldLevelList.size()) {
      if (worldLevelList[i]) worldLevelList[i]->InitContentUnit(record, iGameUI);
      ++i;
    }
  }
  // Integer division drops the remainder: level 57 gives 5, which lights nodes 0 to 4, and level 9
  // gives 0.
  const int32_t lit = level == 1 ? 0 : level / 10;
  // The cast keeps the comparison signed. Level -20 gives -2 and lights nothing, while an unsigned
  // comparison would turn it into a huge number and light every node. Level 250 gives 25, and the
  // loop ends at the last node.
  for (size_t j = 0; j < objWorldNodes.size(); ++j)
    if (objWorldNodes[j]) objWorldNodes[j]->SetActive(static_cast<int32_t>(j) < lit);
}

void UI_Popup_WorldLevel_Info::ClosePopup() {
  // The flag is never reset, so a second call during the reverse tween cannot start another
  // routine and destroy the popup twice.
  if (closing_) return;
  closing_ = true;
  StartRoutine(CloseRoutine());
}

void UI_Popup_WorldLevel_Info::ScrollToTop() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void UI_Popup_WorldLevel_Info::Update() {
  if (!watchBackKey_ || closing_ || !iGameUI) return;
  if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
  // A popup standing in front keeps the back key for itself; this one reacts only once it is the
  // front popup.
  if (!iGameUI->IsFrontPopup(UIHeader::EName::UI_Popup_WorldLevel_Info, &gameObject())) return;
  // Going through onClose gives the key the same effect as the title bar's close; the direct call
  // serves a sheet without a title bar or handler.
  if (topUI && topUI->onClose)
    topUI->onClose();
  else
    ClosePopup();
}

platform::Routine UI_Popup_WorldLevel_Info::CloseRoutine() {
  // Destruction waits for the tween to finish, otherwise the sheet would vanish without sliding
  // out.
  co_await PlayReverse_TP(false);
  if (iGameUI) iGameUI->DestroyUI(this);
}

void UI_Popup_WorldLevel_Info::Open(IGameUI* iGameUI, int32_t level, platform::OwnerRef owner,
                                    std::function<void()> onAnswered) {
  if (!iGameUI) {
    // No request is sent without a host, yet a caller waiting for its answer still gets one.
    if (onAnswered) onAnswered();
    return;
  }
  // Stays empty without onAnswered, which leaves the retry offer for a failed request in place.
  HttpConnector::ErrorHandler onError;
  if (onAnswered)
    onError =
        platform::BindToOwner<const Http_Ack_Error&>(owner, [onAnswered](const Http_Ack_Error&) { onAnswered(); });
  ServiceRequests::ReqWorldUserLevelList(kLevelType,
                                         platform::BindToOwner<const WorldUserLevelInfo_Ack&>(
                                             owner,
                                             [iGameUI, level, onAnswered](const WorldUserLevelInfo_Ack& ack) {
                                               // The toast or the sheet comes first, so onAnswered
                                               // finds it already requested.
                                               ShowFor(iGameUI, ack, level);
                                               if (onAnswered) onAnswered();
                                             }),
                                         std::move(onError));
}

void UI_Popup_WorldLevel_Info::ShowFor(IGameUI* iGameUI, const WorldUserLevelInfo_Ack& ack, int32_t level) {
  if (ack.result.err != 0) {
    iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Error_Code", ack.result.err), kToastSeconds);
    return;
  }
  auto* popup = iGameUI->ShowUI<UI_Popup_WorldLevel_Info>();
  if (!popup) return;
  // Filled before the tween starts, so the sheet does not slide in with empty rows.
  popup->InitPage(ack.level, level);
  popup->StartRoutine(popup->Play_TP(ETweenDirection::Bottom_Top, kEntryTweenSeconds, false));
}

std::unique_ptr<platform::GameObject> UI_Popup_WorldLevel_Info::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {1, 1, 1, 1};
  ViewObjectExtensions::GetOrAddTweenPosition(*root, {0, kSlideFrom, 0}, {0, 0, 0}, kEntryTweenSeconds);
  auto* view = root->AddComponent<UI_Popup_WorldLevel_Info>();
  view->topUI = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopUI");

  GameObject* scroll = GameObject::Create("ScrollRect", root.get());
  scroll->transform().sizeDelta = kSheetSize;
  view->scrollRect = scroll->AddComponent<platform::ScrollRect>();
  GameObject* content = GameObject::Create("Content", scroll);
  content->transform().anchorMin = {0, 1};
  content->transform().anchorMax = {1, 1};
  content->transform().pivot = {0.5f, 1};
  // The content hangs from the top edge at full width and is 11 * 130 = 1430 high. The sheet shows
  // 1100 of that, which leaves 330 to scroll.
  content->transform().sizeDelta = {0, kRowHeight * kRowCount};
  view->scrollRect->horizontal = false;
  view->scrollRect->SetContent(content);
  for (int i = 0; i < kRowCount; ++i) {
    auto* row = UI_ContentsUnit_WorldLevel::BuildUnder(content, "Level" + std::to_string(i));
    // Rows sit half a row height below their upper edge: row 0 at -65, row 1 at -195, row 10 at
    // -1365.
    row->transform().anchoredPosition = {0, -kRowHeight * (static_cast<float>(i) + 0.5f)};
    // The order matters, because InitPage pairs row i with showLevels[i].
    view->worldLevelList.push_back(row);
  }
  GameObject* track = GameObject::Create("Track", content);
  for (int j = 0; j < kNodeCount; ++j) {
    GameObject* node = GameObject::Create("Node" + std::to_string(j), track);
    // Centres the track on 0: ten nodes run from 90 * -4.5 = -405 to 405.
    node->transform().anchoredPosition = {kNodeSpacing * (static_cast<float>(j) - (kNodeCount - 1) / 2.0f), 0};
    node->transform().sizeDelta = kNodeSize;
    node->AddComponent<platform::Image>()->raycastTarget = false;
    // Nodes start dark and stay so until InitPage knows the level.
    node->SetActive(false);
    view->objWorldNodes.push_back(node);
  }
  GameObject* guide1 = GameObject::Create("TxtGuide_1", root.get());
  guide1->transform().anchoredPosition = kGuide1Place;
  guide1->transform().sizeDelta = kGuideSize;
  view->txtGuide_1 = guide1->AddComponent<platform::Text>();
  GameObject* guide2 = GameObject::Create("TxtGuide_2", root.get());
  guide2->transform().anchoredPosition = kGuide2Place;
  guide2->transform().sizeDelta = kGuideSize;
  view->txtGuide_2 = guide2->AddComponent<platform::Text>();
  return root;
}

}  // namespace UI

/*
 * Shows the worlds of one tag as a popup that pages through them by itself. The opener hands over
 * the tag and the first page; reaching the end of the list then takes a ticket from the pager and
 * starts a routine that requests the next page and appends it. The close button and the Escape key
 * run the same close action, which tells the opener, plays the slide backwards and destroys the
 * view. The tag key must be set before paging starts, as the requests read it.
 */
#include "home/tags/ui_popup_tag_list.h"

#include <optional>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/views/extension_methods.h"
#include "home/world_home_opener.h"
#include "kit/world/ui_contents_unit_worldlist.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kSlideFrom = -1920;
constexpr float kTopBarHeight = 140;
constexpr float kCellSpacing = 10;

// Copies each world into a row of its own, so the rows stay valid after the reply they came from
// is gone.
std::vector<CellRow> RowsOf(const std::vector<WorldViewStructure>& worlds) {
  std::vector<CellRow> rows;
  rows.reserve(worlds.size());
  for (const WorldViewStructure& world : worlds) {
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::make_shared<WorldViewStructure>(world));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

void UI_Popup_TagList::Awake() {
  Base::Awake();
  if (topUI) {
    // The opener hears of the closing first, while the view still exists; the slide out and the
    // destruction follow.
    topUI->onClose = [this] {
      if (onClose) onClose();
      ClosePopup();
    };
  }
  if (!scroll) return;
  scroll->onAddItem = [this](GameObject& cell) {
    auto* card = cell.GetComponent<UI_ContentsUnit_Worldlist>();
    if (!card) return;
    card->Init(iGameUI, false);
    card->onClick = platform::BindToOwner<int>(Ref(), [this](int worldKey) { OnClickWorld(worldKey); });
  };
  if (auto* rect = scroll->gameObject().GetComponent<platform::LoopScrollRect>())
    rect->onEndItem = platform::BindToOwner<>(Ref(), [this] { OnReachEndOfScroll(); });
}

void UI_Popup_TagList::Update() {
  // Once closing has begun the key is ignored, so the opener is not told again during the slide
  // out.
  if (closing_ || !iGameUI || !topUI || !gameObject().activeInHierarchy()) return;
  if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
  if (!iGameUI->IsFrontPopup(kName, &gameObject())) return;
  if (topUI->onClose) topUI->onClose();
}

void UI_Popup_TagList::SetData(int key, const std::string& strTitle, const std::vector<WorldViewStructure>& datas) {
  tagKey = key;
  InitPopup(strTitle, datas, iGameUI);
}

void UI_Popup_TagList::InitPopup(const std::string& strTitle, const std::vector<WorldViewStructure>& datas,
                                 IGameUI* ui) {
  // The "#" is added here, so callers pass the bare tag.
  if (topUI) topUI->SetData_LeftTextTitleOnly("#" + strTitle, true);
  // The pager needs the size of the first page to know whether a second is worth asking for.
  pager.SetFirstPage(static_cast<int>(datas.size()));
  if (!scroll) return;
  const std::vector<CellRow> rows = RowsOf(datas);
  scroll->SetData(rows, ui);
}

int UI_Popup_TagList::RowCount() const { return scroll ? static_cast<int>(scroll->Datas().size()) : 0; }

void UI_Popup_TagList::OnReachEndOfScroll() {
  // No ticket means there is nothing to ask for now, such as when a page is still out or the list
  // has ended.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(JobNextPage(*ticket));
}

platform::Routine UI_Popup_TagList::JobNextPage(Pager::Ticket ticket) {
  auto answer =
      co_await HttpConnector::Instance().Await(&HomeRequests::ReqMainTagWorldList, tagKey, ticket.page, kPageSize);
  if (!answer.ok() || answer.reply->result.err != 0) {
    // The page is asked again at the next end of the list.
    pager.Fail(ticket);
    co_return;
  }
  const std::vector<WorldViewStructure>& worlds = answer.reply->worldlist.data;
  // Accept comes first because the pager must see an empty page too: that is what ends the list.
  // Rows of a ticket it turns down are dropped.
  if (!pager.Accept(ticket, static_cast<int>(worlds.size())) || worlds.empty()) co_return;
  if (scroll) {
    const std::vector<CellRow> rows = RowsOf(worlds);
    scroll->AddData(rows);
  }
}

void UI_Popup_TagList::OnClickWorld(int worldKey) {
  // Hiding the view also silences its Escape key, since Update skips an inactive object.
  gameObject().SetActive(false);
  WorldHomeOpener::Open(iGame, worldKey, false);
}

void UI_Popup_TagList::ClosePopup() {
  if (closing_) return;
  // Set before the routine starts and not cleared again, so a second call during the slide cannot
  // start another closing.
  closing_ = true;
  StartRoutine(ClosePopupImpl());
}

platform::Routine UI_Popup_TagList::ClosePopupImpl() {
  // The view must outlive its reversed tween, so destroying it waits for the end.
  co_await PlayReverse_TP(false);
  if (iGameUI) iGameUI->DestroyUI(this);
}

std::unique_ptr<GameObject> UI_Popup_TagList::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  // Slides up from y = -1920 to 0 in a quarter of a second; closing plays the same tween
  // backwards.
  ViewObjectExtensions::GetOrAddTweenPosition(*root, {0, kSlideFrom, 0}, {0, 0, 0}, kTweenSeconds);
  auto* view = root->AddComponent<UI_Popup_TagList>();
  GameObject* list = GameObject::Create("Scroll", root.get());
  list->transform().Stretch();
  // Pulls only the top edge down by 140, which leaves the strip of the title bar free.
  list->transform().SetOffsetMax({0, -kTopBarHeight});
  auto* rect = list->AddComponent<platform::LoopScrollRect>();
  rect->spacing = kCellSpacing;
  GameObject::Create("Content", list);
  view->scroll = list->AddComponent<InfinityScrollView>();
  view->scroll->cellTemplate = std::make_shared<platform::ViewTemplate>(platform::ViewTemplate{
      std::string(UI_ContentsUnit_Worldlist::kTypeName), &UI_ContentsUnit_Worldlist::BuildTemplate});
  view->topUI = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopUI");
  return root;
}

}  // namespace UI

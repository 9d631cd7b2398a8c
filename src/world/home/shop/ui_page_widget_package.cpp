/*
 * Lays out a world's packages as a scrolling column of two-cell rows and keeps the cells in step
 * with purchases. SetData parks the old row views under an inactive pivot, then draws rows from
 * there through TakePairView, which builds a new one only when none is parked. A tapped cell is
 * matched back to its shared record by item_key, logged and handed to the detail screen. Purchases
 * come back through the message broker, which the page listens to from Awake on.
 */
#include "world/home/shop/ui_page_widget_package.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "services/agents/firebase_agent.h"
#include "services/world/screen_routes.h"
#include "world/home/shop/state_widget_package_detail.h"
#include "world/home/shop/widget_package_detail_state_param.h"
#include "world/home/ui_contents_unit_widget_item.h"
#include "world/home/ui_contents_unit_widget_item_big_pair.h"
#include "world/home/world_item_purchase_message.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 140;
constexpr float kGuideHeight = 100;
constexpr float kRowSpacing = 30;

}  // namespace

void UI_Page_Widget_Package::Awake() {
  Base::Awake();
  if (topBar) topBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search).SetTitle(TxtMgr::Get("Widget_Package"));
  if (txtGuide) txtGuide->text = TxtMgr::Get("Widget_Package_desc");
  platform::MessageBroker::Default().Receive<WorldItemPurchaseMessage>(
      lifetime(), [this](const WorldItemPurchaseMessage& m) { OnReceivePurchase(m); });
}

void UI_Page_Widget_Package::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
}

void UI_Page_Widget_Package::SetData(int32_t worldKey) { (void)worldKey; }

void UI_Page_Widget_Package::SetData(int32_t worldKey, std::vector<std::shared_ptr<ItemStructure>> items) {
  world_key = worldKey;
  packages = std::move(items);
  // The rows of an earlier build wait parked for this one.
  for (UI_ContentsUnit_WidgetItem_Big_Pair* pair : unitList) {
    if (!pair) continue;
    pair->Clear();
    if (trfCachedUnitPivot_Big) pair->SetParent(trfCachedUnitPivot_Big);
  }
  // Emptied before the rebuild, because row names are counted from its size and purchases are
  // looked up through it.
  unitList.clear();
  auto onClick = platform::BindToOwner<UI_ContentsUnit_WidgetItem*>(
      Ref(), [this](UI_ContentsUnit_WidgetItem* cell) { OnClickWidgetUnit(cell); });
  // Two packages a step: five packages give rows for i = 0, 2 and 4, the last one with its right
  // cell hidden.
  for (size_t i = 0; i < packages.size(); i += 2) {
    UI_ContentsUnit_WidgetItem_Big_Pair* pair = TakePairView();
    // Without a usable row the build stops here; the remaining packages stay in the list but get
    // no cell.
    if (!pair) break;
    unitList.push_back(pair);
    // Each row by its place, so that a script names the row it taps.
    pair->gameObject().SetName(std::string(UI_ContentsUnit_WidgetItem_Big_Pair::kTypeName) + "_" +
                               std::to_string(unitList.size() - 1));
    pair->Initialize(iGameUI);
    pair->SetActive(true);
    pair->unitLeft->SetData(*packages[i]);
    pair->unitLeft->onClick = onClick;
    const bool hasRight = i + 1 < packages.size();
    // Set in both directions, since a reused row may have had its right cell hidden by an earlier
    // list of odd length.
    pair->unitRight->gameObject().SetActive(hasRight);
    if (hasRight) {
      pair->unitRight->SetData(*packages[i + 1]);
      pair->unitRight->onClick = onClick;
    }
  }
  // The content takes its height from its rows, so the layout is rebuilt now and the scroll area
  // has its new extent before this call returns.
  if (platform::GameObject* content = scrollRect ? scrollRect->content() : nullptr)
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content->transform());
}

// Moving a parked row under the content also takes it out of the pivot, so the next call cannot
// hand out the same one. A newly built row is returned only if both its cells exist, because
// SetData uses them unchecked; rows parked by SetData passed that test when they were built. Null
// means there is no scroll content or the new row is incomplete.
UI_ContentsUnit_WidgetItem_Big_Pair* UI_Page_Widget_Package::TakePairView() {
  platform::GameObject* content = scrollRect ? scrollRect->content() : nullptr;
  if (!content) return nullptr;
  if (trfCachedUnitPivot_Big) {
    for (size_t i = 0; i < trfCachedUnitPivot_Big->childCount(); ++i) {
      if (auto* pair = trfCachedUnitPivot_Big->child(i)->GetComponent<UI_ContentsUnit_WidgetItem_Big_Pair>()) {
        pair->SetParent(content);
        return pair;
      }
    }
  }
  auto* pair = content->Adopt(UI_ContentsUnit_WidgetItem_Big_Pair::BuildTemplate())
                   ->GetComponent<UI_ContentsUnit_WidgetItem_Big_Pair>();
  return pair && pair->unitLeft && pair->unitRight ? pair : nullptr;
}

// The cell only yields item data, so the record is searched by item_key in packages. The detail
// screen must get that same shared record: a purchase there sets isPaid_Mod on it, and the list
// then holds the flag as well.
void UI_Page_Widget_Package::OnClickWidgetUnit(UI_ContentsUnit_WidgetItem* cell) {
  const ItemStructure* shown = cell ? cell->PackageItemData() : nullptr;
  auto package = shown ? std::find_if(packages.begin(), packages.end(),
                                      [shown](const auto& p) { return p && p->item_key == shown->item_key; })
                       : packages.end();
  // One test covers a null cell, a cell without data and a key that is not among the packages.
  if (package == packages.end()) {
    Debug::LogError("item data is null!!!");
    return;
  }
  // A missing user or app does not hold the event back; the field is then sent empty.
  const std::string user = iUser ? iUser->NickNameForTracking() : "";
  const std::string inflow = iApp ? iApp->InflowRoute() : "";
  FirebaseAgent::Instance().LogEvent("shop_item_type_click",
                                     {{"user", user}, {"item_type_name", (*package)->item_nm}, {"fm_from", inflow}});
  if (!iGame) return;
  auto param = std::make_shared<WidgetPackageDetailStateParam>();
  param->world_key = world_key;
  param->data = *package;
  param->sprite = cell->MainSprite();
  PushOverCurrent<GameState::StateWidgetPackageDetail>(*iGame, param);
}

// The detail page may already have set the flag on the shared record before it announced the
// purchase, but the cell still has to be filled again to show it. The search ends at the first row
// that has the item.
void UI_Page_Widget_Package::OnReceivePurchase(const WorldItemPurchaseMessage& message) {
  if (message.world_key != world_key) return;
  for (UI_ContentsUnit_WidgetItem_Big_Pair* pair : unitList) {
    UI_ContentsUnit_WidgetItem* cell = pair ? pair->FindUnitByItemKey(message.item_key) : nullptr;
    if (!cell) continue;
    for (const std::shared_ptr<ItemStructure>& package : packages) {
      if (!package || package->item_key != message.item_key) continue;
      package->isPaid_Mod = true;
      cell->SetData(*package);
    }
    return;
  }
}

// The caller owns the whole tree through the returned pointer. The view's raw pointers refer to
// objects inside that tree and own nothing.
std::unique_ptr<platform::GameObject> UI_Page_Widget_Package::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_Widget_Package>();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  view->txtGuide = parts::Label("TxtGuide", root.get(), {0, -kTopBarHeight - kGuideHeight / 2});
  GameObject* scroll = GameObject::Create("Scroll", root.get());
  scroll->transform().Stretch();
  // With stretched anchors the size is relative to the parent: the area is 140 + 100 = 240 shorter
  // than the page, and moving it down by 120 leaves all of that room at the top for the bar and
  // the guide text.
  scroll->transform().sizeDelta = {0, -(kTopBarHeight + kGuideHeight)};
  scroll->transform().anchoredPosition = {0, -(kTopBarHeight + kGuideHeight) / 2};
  view->scrollRect = scroll->AddComponent<platform::ScrollRect>();
  view->scrollRect->horizontal = false;
  GameObject* content = GameObject::Create("Content", scroll);
  platform::RectTransform& rt = content->transform();
  // Anchors and pivot sit on the top edge, so the content grows downwards as rows are added and
  // the first row keeps its place.
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  auto* column = content->AddComponent<platform::VerticalLayoutGroup>();
  column->spacing = kRowSpacing;
  column->childAlignment = platform::TextAnchor::UpperCenter;
  content->AddComponent<platform::ContentSizeFitter>()->verticalFit =
      platform::ContentSizeFitter::FitMode::PreferredSize;
  view->scrollRect->SetContent(content);
  // Kept inactive so that the rows parked beneath it are not drawn.
  view->trfCachedUnitPivot_Big = GameObject::Create("CachedUnitPivot_Big", root.get());
  view->trfCachedUnitPivot_Big->SetActive(false);
  return root;
}

}  // namespace UI

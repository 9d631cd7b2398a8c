/*
 * Shows a book's messages in a fixed set of prebuilt units on a snapping pager and opens the full
 * message screen on request. BuildUnder makes the tree with its units hidden, Awake sets the fixed
 * texts and click handlers, and Initialize stores the game that OnClickSeeMore needs. SetData
 * fills units and hands the filled ones to the pager, whose page count and position Update turns
 * into the arrows' state. A tap on a unit leaves through onClickUnit.
 */
#include "reading/ui_contents_dashboard_message.h"

#include <memory>
#include <string>

#include "app/host/i_game.h"
#include "app/lists/page_snap_scroll_rect.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "reading/dashboard_story_state_param.h"
#include "reading/state_dashboard_message.h"
#include "reading/ui_contents_unit_message.h"
#include "services/world/screen_routes.h"

namespace UI {

using platform::GameObject;

namespace {
constexpr float kWidth = 1000;
constexpr float kPagerHeight = 280;
constexpr platform::Vector2 kArrowSize{80, 80};
}  // namespace

void UI_Contents_Dashboard_Message::Awake() {
  if (txtTitle) txtTitle->text = TxtMgr::Get("Dashboard_Message_Title");
  if (txtSeeMoreBtn) txtSeeMoreBtn->text = TxtMgr::Get("Btn_SeeMore");
  if (btnSeeMore) btnSeeMore->onClick().Subscribe(lifetime(), [this] { OnClickSeeMore(); });
  if (btnLeft)
    btnLeft->onClick().Subscribe(lifetime(), [this] {
      if (scrollSnap) scrollSnap->SnapTo(scrollSnap->ClosestIndex() - 1);
    });
  if (btnRight)
    btnRight->onClick().Subscribe(lifetime(), [this] {
      if (scrollSnap) scrollSnap->NextItem();
    });
}

void UI_Contents_Dashboard_Message::Initialize(IGame* game) { iGame = game; }

void UI_Contents_Dashboard_Message::SetData(int32_t key,
                                            const std::optional<std::vector<StoryMessageStructure>>& messages) {
  // Stored before the empty check, so the key follows the latest call even when there is nothing
  // to show.
  book_key = key;
  if (!messages || messages->empty()) {
    if (btnSeeMore) btnSeeMore->gameObject().SetActive(false);
    if (txtEmpty) txtEmpty->text = TxtMgr::Get("Story_DM_Empty");
    return;
  }
  // Clears the notice that an earlier empty call may have left.
  if (txtEmpty) txtEmpty->text.clear();
  if (btnSeeMore) btnSeeMore->gameObject().SetActive(true);
  std::vector<GameObject*> pages;
  for (size_t i = 0; i < messages->size(); ++i) {
    // With five units and seven messages, indexes 5 and 6 each log an error giving the total, 7,
    // and the pager gets five pages.
    if (i >= units.size() || !units[i]) {
      Debug::LogErrorFormat("Invalid data count! - [{0}]", messages->size());
      continue;
    }
    // The input is const, so date_Mod is set on a copy of the record, which is then handed to the
    // unit.
    auto record = std::make_shared<StoryMessageStructure>((*messages)[i]);
    record->date_Mod = UI_ContentsUnit_Message::DateOf(record->create_dt);
    UI_ContentsUnit_Message* unit = units[i];
    unit->gameObject().SetActive(true);
    unit->SetData(std::move(record));
    // Goes through OnClickUnit, which reads onClickUnit at tap time, so that handler may be set or
    // replaced after SetData.
    unit->onClickMenu =
        platform::BindToOwner<UI_ContentsUnit_Message&>(Ref(), [this](UI_ContentsUnit_Message& u) { OnClickUnit(u); });
    pages.push_back(&unit->gameObject());
  }
  if (scrollSnap) scrollSnap->SetItems(pages);
}

void UI_Contents_Dashboard_Message::OnClickUnit(UI_ContentsUnit_Message& unit) {
  // Calls a copy, so a handler that replaces onClickUnit does not destroy the function while it
  // runs.
  if (std::function<void(UI_ContentsUnit_Message&)> tap = onClickUnit) tap(unit);
}

void UI_Contents_Dashboard_Message::OnClickSeeMore() {
  // The cast of a null iGame gives null, so a tap before Initialize ends at the check below.
  auto* states = dynamic_cast<IGameState*>(iGame);
  // One tap, one screen: a second tap while it opens is ignored.
  if (!iGame || !states || states->IsChanging()) return;
  auto param = std::make_shared<DashboardStoryStateParam>();
  param->book_key = book_key;
  PushOverCurrent<GameState::StateDashboard_Message>(*iGame, param);
}

void UI_Contents_Dashboard_Message::Update() {
  // The arrows can turn at either end of the pager only: watched each frame, tinted on a change.
  const int pages = scrollSnap ? scrollSnap->pageCount() : 0;
  const int at = scrollSnap && pages > 0 ? scrollSnap->ClosestIndex() : 0;
  // With three pages, page 0 enables only the right arrow, page 1 both and page 2 only the left.
  // With one page or none, both are off.
  if (btnLeft) btnLeft->interactable = pages > 1 && at > 0;
  if (btnRight) btnRight->interactable = pages > 1 && at < pages - 1;
  Tint(btnLeft, imgLeftBtn, leftInteractable_);
  Tint(btnRight, imgRightBtn, rightInteractable_);
}

void UI_Contents_Dashboard_Message::Tint(platform::Button* button, platform::Image* image, std::optional<bool>& shown) {
  if (!button) return;
  // The remembered state starts empty, so the first call gets past this check and colours the
  // image whatever the button's state.
  if (shown && *shown == button->interactable) return;
  shown = button->interactable;
  if (image) image->color = button->interactable ? COLOR_BTN_DEFAULT : COLOR_BTN_DISABLE;
}

GameObject* UI_Contents_Dashboard_Message::BuildUnder(GameObject* parent, const char* name) {
  GameObject* root = parts::Place(name, parent, {}, {kWidth, kPagerHeight + 160});
  auto* view = root->AddComponent<UI_Contents_Dashboard_Message>();
  view->txtTitle = parts::Label("TxtTitle", root, {-300, kPagerHeight / 2 + 50});
  view->btnSeeMore =
      parts::TextButton("BtnSeeMore", root, {400, kPagerHeight / 2 + 50}, {160, 60}, view->txtSeeMoreBtn);
  view->btnSeeMore->gameObject().SetActive(false);
  // The strip is 800 wide against the root's 1000, which leaves room at the sides for arrows
  // placed at x -450 and 450.
  GameObject* strip = parts::Place("ScrollSnap", root, {0, -30}, {kWidth - 200, kPagerHeight});
  view->scrollSnap = strip->AddComponent<PageSnapScrollRect>();
  GameObject* content = GameObject::Create("Content", strip);
  platform::RectTransform& contentRt = content->transform();
  // Anchored to the strip's left edge and stretched over its height; the zero size delta adds no
  // height and starts the width at zero.
  contentRt.anchorMin = {0, 0};
  contentRt.anchorMax = {0, 1};
  contentRt.pivot = {0, 0.5f};
  contentRt.sizeDelta = {0, 0};
  view->scrollSnap->SetContent(content);
  for (int i = 0; i < kUnits; ++i) {
    std::unique_ptr<GameObject> unit = UI_ContentsUnit_Message::BuildTemplate();
    unit->SetName("Message" + std::to_string(i));
    unit->SetActive(false);
    // The content object takes ownership of the unit; the array keeps only a plain pointer to its
    // component.
    view->units[static_cast<size_t>(i)] = content->Adopt(std::move(unit))->GetComponent<UI_ContentsUnit_Message>();
  }
  GameObject* left = parts::Place("BtnLeft", root, {-kWidth / 2 + 50, -30}, kArrowSize);
  view->imgLeftBtn = left->AddComponent<platform::Image>();
  view->btnLeft = left->AddComponent<platform::Button>();
  GameObject* right = parts::Place("BtnRight", root, {kWidth / 2 - 50, -30}, kArrowSize);
  view->imgRightBtn = right->AddComponent<platform::Image>();
  view->btnRight = right->AddComponent<platform::Button>();
  view->txtEmpty = parts::Label("TxtEmpty", root, {0, -30});
  return root;
}

}  // namespace UI

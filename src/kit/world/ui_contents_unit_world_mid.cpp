/*
 * Extends the shared world card with a corner badge and join controls. Filling goes through the
 * base first, which sets the texts and cover, and then ShowBadge picks the badge from the record's
 * type. The join controls are separate from the data: they start hidden and change only through
 * SetJoinState. Because both SetData overloads are overridden, a card filled as a list row gets
 * its badge as well.
 */
#include "kit/world/ui_contents_unit_world_mid.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"

namespace UI {

namespace {
constexpr platform::Vector2 kCardSize{480, 520};
constexpr platform::Vector2 kBadgeSize{120, 44};
constexpr platform::Vector2 kJoinSize{160, 60};
}  // namespace

void UI_ContentsUnit_World_Mid::Awake() {
  UI_ContentsUnit_World_Original::Awake();
  if (txtWaitingJoinBtn) txtWaitingJoinBtn->text = TxtMgr::Get("World_Join_Wait");
  if (txtJoinBtn) txtJoinBtn->text = TxtMgr::Get("World_Join");
  if (txtCompletedJoinBtn) txtCompletedJoinBtn->text = TxtMgr::Get("World_Join_Done");
  if (btnJoin)
    btnJoin->onClick().Subscribe(lifetime(), [this] {
      // Passes the card itself, so the handler can read its record and set its join state.
      if (onClickJoin) onClickJoin(this);
    });
}

void UI_ContentsUnit_World_Mid::SetData(const WorldViewStructure& data) {
  UI_ContentsUnit_World_Original::SetData(data);
  ShowBadge(data.original_type);
}

void UI_ContentsUnit_World_Mid::SetData(const GetWorldListInHomeStructure& data) {
  // The base copies single fields out of this record without keeping it, so the card stores it
  // whole here.
  WorldListInHomeData = data;
  UI_ContentsUnit_World_Original::SetData(data);
  ShowBadge(data.original_type);
}

// Type 1 shows the original badge, type 2 the contract-user one, and another value hides the root
// with both. Every part is set on each call, so a reused card does not keep its last badge.
void UI_ContentsUnit_World_Mid::ShowBadge(int original_type) {
  if (objOriginalRoot) objOriginalRoot->SetActive(original_type == 1 || original_type == 2);
  if (objOriginal) objOriginal->SetActive(original_type == 1);
  if (objContractUser) objContractUser->SetActive(original_type == 2);
}

void UI_ContentsUnit_World_Mid::SetJoinState(eWorldJoinState state) {
  // Each control is compared with its own state, so the two, which share one spot, are not shown
  // together.
  if (objWaitingJoin) objWaitingJoin->SetActive(state == eWorldJoinState::Standby);
  if (btnJoin) btnJoin->gameObject().SetActive(state == eWorldJoinState::None);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_Mid::BuildTemplate() {
  using parts::Place;
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  auto* view = root->AddComponent<UI_ContentsUnit_World_Mid>();
  BuildParts(*root, *view, kCardSize);
  const float top = kCardSize.y / 2;
  // On the 480 by 520 card this centres the badge at (-180, 230), flush with the left edge.
  view->objOriginalRoot =
      Place("ObjOriginalRoot", root.get(), {-kCardSize.x / 2 + kBadgeSize.x / 2, top - 30}, kBadgeSize);
  view->objOriginal = Place("ObjOriginal", view->objOriginalRoot, {}, kBadgeSize);
  view->objContractUser = Place("ObjContractUser", view->objOriginalRoot, {}, kBadgeSize);
  view->objOriginalRoot->SetActive(false);
  // Gives (160, -230), the bottom right corner, shared by the three join parts.
  const platform::Vector2 joinAt{kCardSize.x / 2 - kJoinSize.x / 2, -top + kJoinSize.y / 2};
  view->objWaitingJoin = Place("ObjWaitingJoin", root.get(), joinAt, kJoinSize);
  view->txtWaitingJoinBtn = parts::Label("Text", view->objWaitingJoin);
  view->objWaitingJoin->SetActive(false);
  // The last argument receives the button's label, which Awake later fills with text.
  view->btnJoin = parts::TextButton("BtnJoin", root.get(), joinAt, kJoinSize, view->txtJoinBtn);
  view->btnJoin->gameObject().SetActive(false);
  view->objCompletedJoin = Place("ObjCompletedJoin", root.get(), joinAt, kJoinSize);
  view->txtCompletedJoinBtn = parts::Label("Text", view->objCompletedJoin);
  view->objCompletedJoin->SetActive(false);
  return root;
}

UI_ContentsUnit_World_Mid* UI_ContentsUnit_World_Mid::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildUnderParent<UI_ContentsUnit_World_Mid>(parent, std::move(name));
}

}  // namespace UI

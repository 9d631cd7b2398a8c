/*
 * Stores what the world home page is given and answers simple questions from it. SetData takes the
 * world, its tags and the two helper interfaces from a reply, and SetRole keeps the user's role
 * apart from them. The join, menu and share entry points leave that state unchanged.
 */
#include "world/home/ui_page_world_home.h"

namespace UI {

UI_Page_World_Home::~UI_Page_World_Home() = default;

void UI_Page_World_Home::Awake() { Base::Awake(); }

void UI_Page_World_Home::InitAfterCreation(IGameUI* iGameUI) { Base::InitAfterCreation(iGameUI); }

bool UI_Page_World_Home::HasWidget(int) const { return false; }

void UI_Page_World_Home::SetRole(eWorldRole newRole) { role = newRole; }

// The two interfaces are kept as raw pointers, so they must outlive their use by the page. With an
// empty worldlist the previous data stays, while the tags are still replaced.
void UI_Page_World_Home::SetData(const WorldViewHome_Ack& reply, IWorldPurchesedItem* purchased,
                                 IWorldWidgetManage* widgetMgr, bool) {
  iPurchasedItem = purchased;
  iWidgetMgr = widgetMgr;
  if (!reply.worldlist.empty()) data = reply.worldlist.front();
  worldtag = reply.worldtag;
}

void UI_Page_World_Home::SetJoinState(bool) {}

platform::Routine UI_Page_World_Home::CheckVisitorCountImpl(bool) { co_return; }

// The order of the tests decides when several flags are set: an original world that is also
// personal gives 2, not 0. With no flag set the result is 1.
int32_t UI_Page_World_Home::GetWorlType_ForGA() const {
  if (isOriginalWorld) return 2;
  if (isContractUser) return 3;
  if (isPersonalWorld) return 0;
  return 1;
}

void UI_Page_World_Home::SetTopBarMenu(eWorldRole) {}
void UI_Page_World_Home::OnClickModalMenu(int) {}
void UI_Page_World_Home::OnClickTopBar(int32_t) {}
void UI_Page_World_Home::OnClickRequestJoin(bool, const std::string&) {}
void UI_Page_World_Home::OnClickWidget(AbstractWidget*) {}

void UI_Page_World_Home::SetUp() {}
void UI_Page_World_Home::ShareWorld() {}
void UI_Page_World_Home::ReportWorld() {}
void UI_Page_World_Home::LeaveWorld() {}
void UI_Page_World_Home::DeleteWorld() {}
platform::Routine UI_Page_World_Home::LeaveWorldImpl() { co_return; }
platform::Routine UI_Page_World_Home::DeleteWorldImpl() { co_return; }
void UI_Page_World_Home::OnJoinedAsCreator() {}
void UI_Page_World_Home::SendRefreshWorld() {}

}  // namespace UI

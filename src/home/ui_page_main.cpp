#include "home/ui_page_main.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "core/agents/firebase_agent.h"
#include "platform/scene/widgets.h"

namespace UI {

void UI_Page_Main::ForceClickTab(int index) { curTabIndex = index; }

void UI_Page_Main::OpenWorkroom(int tabIndex) {
  ForceClickTab(kWorkroomTab);
  workroomTabIndex = tabIndex;
}

void UI_Page_Main::OnNewNoticeMark(bool on) {
  if (objNewNoticeMark) objNewNoticeMark->SetActive(on);
}

void UI_Page_Main::Start() {
  OnNewNoticeMark(false);
  // A push that arrives while the page lives lights the mark; the hook lapses with the page.
  FirebaseAgent::Instance().onNewNotice = platform::BindToOwner<bool>(Ref(), [this](bool on) { OnNewNoticeMark(on); });
}

void UI_Page_Main::OnDestroy() {
  FirebaseAgent::Instance().onNewNotice = nullptr;
  Base::OnDestroy();
}

std::unique_ptr<platform::GameObject> UI_Page_Main::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  UI_Contents_MainMenuBar* topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  topBar->SetType(UI_Contents_MainMenuBar::eType::Type_DefaultMain);
  auto* view = root->AddComponent<UI_Page_Main>();
  view->topBar = topBar;
  view->objNewNoticeMark = topBar->objNewAlarm;
  return root;
}

}  // namespace UI

/*
 * Runs the bottom bar of the main screen: four tabs with on and off looks, plus a central Write
 * button that opens choices for a chapter, a book or a world. A tab tap closes those choices,
 * passes a sign-in check unless it is Home, then moves the mark and tells the owner through
 * onClickTab. The write actions pass the same sign-in check, and the chapter and book ones also
 * need a registered writer. Initialize supplies the game interfaces these checks and screen
 * changes rely on.
 */
#include "home/main/ui_contents_main_bottom_bar.h"

#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "kit/main/ui_contents_writing_button.h"
#include "net/http_connector.h"
#include "net/service_requests.h"
#include "net/shop_requests.h"
#include "platform/scene/game_object.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"
#include "world/community/make/wizard/state_make_world_name.h"
#include "writing/editor/state_book_list.h"
#include "writing/novels/wizard/state_make_novel_world.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr float kBarHeight = 160;
constexpr float kTabWidth = 216;
// The middle slot is one tab wide: Workroom ends at -216 + 108 = -108 and AI image starts at 216 -
// 108 = 108. That leaves 216 for this 140 button, or 38 free on each side.
constexpr float kWriteButtonSize = 140;
// Tab centres from the bar's centre; the Write button sits between Workroom and AI image.
constexpr float kTabPlaces[UI_Contents_MainBottomBar::MAX_TAB_COUNT] = {-432, -216, 216, 432};
// Names, labels and places are parallel arrays read with the same tab index, so a reordering must
// be made in all of them and in the tabs array filled by Awake.
constexpr const char* kTabNames[UI_Contents_MainBottomBar::MAX_TAB_COUNT] = {"TabHome", "TabWorkroom", "TabAIimage",
                                                                             "TabMyPage"};
constexpr const char* kTabLabels[UI_Contents_MainBottomBar::MAX_TAB_COUNT] = {"Bbar_Home", "Bbar_Workroom",
                                                                              "Bbar_Aiimage", "Bbar_MyPage"};
// The writer's books asked for by the chapter shortcut, restricted ones left out.
constexpr int kBookPageSize = 30;
// The worlds a story can be written in.

platform::Text* Label(GameObject* parent) {
  GameObject* go = GameObject::Create("Txt", parent);
  go->transform().Stretch();
  return go->AddComponent<platform::Text>();
}

// Both looks are built as stretched children with their own label, so switching a tab is only a
// matter of which child is active. The index picks the name and the place.
UI_Contents_MainBottomBar::sTab BuildTab(GameObject* bar, int index) {
  UI_Contents_MainBottomBar::sTab tab;
  GameObject* go = GameObject::Create(kTabNames[index], bar);
  go->transform().sizeDelta = {kTabWidth, kBarHeight};
  go->transform().anchoredPosition = {kTabPlaces[index], 0};
  go->AddComponent<platform::Image>();
  tab.btnTab = go->AddComponent<platform::Button>();
  tab.objOn = GameObject::Create("ObjOn", go);
  tab.objOn->transform().Stretch();
  tab.txtNameOn = Label(tab.objOn);
  tab.objOff = GameObject::Create("ObjOff", go);
  tab.objOff->transform().Stretch();
  tab.txtNameOff = Label(tab.objOff);
  return tab;
}

}  // namespace

void UI_Contents_MainBottomBar::Awake() {
  // These point at this component's own members, so filling in a tab later is seen through the
  // array as well. The order must match the tab index constants.
  tabs = {&tabHome, &tabWorkroom, &tabAIimage, &tabMyPage};
  for (int i = 0; i < MAX_TAB_COUNT; ++i) {
    for (platform::Text* label : {tabs[i]->txtNameOn, tabs[i]->txtNameOff})
      if (label) label->text = TxtMgr::Get(kTabLabels[i]);
    // The index is captured by value because the handler outlives the loop. A tab whose button is
    // still null at this point gets no handler.
    if (tabs[i]->btnTab) tabs[i]->btnTab->onClick().Subscribe(lifetime(), [this, i] { OnClickTab(i); });
  }
  if (btnWrite)
    btnWrite->onClick().Subscribe(lifetime(), [this] {
      if (buttons) buttons->ActiveButtons(true);
    });
  SetTabIndex(HOME_TAB_INDEX);
}

void UI_Contents_MainBottomBar::Start() {
  if (!buttons) return;
  buttons->SetContents(platform::BindToOwner<>(Ref(), [this] { OnClickWriteChapter(); }),
                       platform::BindToOwner<>(Ref(), [this] { OnClickCreateBook(); }),
                       platform::BindToOwner<>(Ref(), [this] { OnClickCreateWorld(); }));
}

// A null game clears every interface. A non-null iUser therefore implies a non-null iGame, which
// later code depends on.
void UI_Contents_MainBottomBar::Initialize(IGame* game) {
  iGame = game;
  iGameState = dynamic_cast<IGameState*>(game);
  iGameUI = dynamic_cast<IGameUI*>(game);
  iUser = game ? game->GetWorld<IWorldUser>() : nullptr;
  iFunction = game ? game->GetWorld<IWorldFunction>() : nullptr;
}

// Marks at most one tab. An index outside the range, such as -1, switches them all off, and
// MarkedTabIndex then returns -1.
void UI_Contents_MainBottomBar::SetTabIndex(int index) {
  for (int i = 0; i < MAX_TAB_COUNT; ++i) {
    sTab* tab = tabs[i];
    if (!tab || !tab->objOn) continue;
    tab->objOn->SetActive(i == index);
    if (tab->objOff) tab->objOff->SetActive(i != index);
  }
}

// The mark is read back from the active objects instead of a stored index, so the first tab whose
// on look is active wins.
int UI_Contents_MainBottomBar::MarkedTabIndex() const {
  for (int i = 0; i < MAX_TAB_COUNT; ++i)
    if (tabs[i] && tabs[i]->objOn && tabs[i]->objOn->activeSelf()) return i;
  return -1;
}

// Goes through the button's own click, so a forced tab change meets the same sign-in check and
// callback as a tap. An invalid index is ignored.
void UI_Contents_MainBottomBar::ForceClickTab(int index) {
  if (index < 0 || index >= MAX_TAB_COUNT || !tabs[index] || !tabs[index]->btnTab) return;
  tabs[index]->btnTab->OnPointerClick();
}

void UI_Contents_MainBottomBar::OnClickTab(int index) {
  if (buttons) buttons->ActiveButtons(false);
  // Home needs no sign-in; a tab that does leaves the marked tab as it was.
  if (index != HOME_TAB_INDEX && !SignedInOrLogin()) return;
  // The mark moves before the callback, so a listener that asks for MarkedTabIndex already gets
  // the new tab. Tapping the marked tab again still calls the listener.
  SetTabIndex(index);
  if (onClickTab) onClickTab(index);
}

// False means the caller must stop: the login screen has been pushed if there is a game, and the
// interrupted action is not resumed afterwards. True guarantees that iUser is set.
bool UI_Contents_MainBottomBar::SignedInOrLogin() {
  if (iUser && iUser->HasToken()) return true;
  if (iGame) PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
  return false;
}

void UI_Contents_MainBottomBar::AskWriterRegistration(const std::string& textKey) {
  if (!iGameUI) return;
  iGameUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get(textKey), TxtMgr::Get("Popup_Select_Register_Writer"),
                                     TxtMgr::Get("Popup_Select_Later"),
                                     platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                                       // Only an explicit Yes leads to registration; any other
                                       // result leaves the user where they were.
                                       if (result == ePopupResult::Yes && iFunction) iFunction->GoToWriterRegister();
                                     }));
}

void UI_Contents_MainBottomBar::OnClickWriteChapter() {
  if (!SignedInOrLogin()) return;
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  // A signed-in user whose data is null is treated like a non-writer and gets the registration
  // question.
  if (!user || !user->IsWriter()) {
    AskWriterRegistration("Popup_Title_Regist_Writer_WriteNovel");
    return;
  }
  StartRoutine(JobWriteChapter());
}

platform::Routine UI_Contents_MainBottomBar::JobWriteChapter() {
  const MyBookList_Ack reply =
      co_await HttpConnector::Instance().AwaitReply(&ServiceRequests::ReqMyMainBookList, false, 1, kBookPageSize);
  // A failed request ends quietly with no popup. The game is tested here, after the wait, because
  // the code below dereferences it.
  if (reply.result.err != 0 || !iGame) co_return;
  if (!reply.booklist.data.empty()) {
    auto param = std::make_shared<BookListStateParam>();
    // The list screen starts from the page already fetched, and lastPage tells it how many pages
    // there are.
    param->bookListData = reply.booklist.data;
    param->lastPage = reply.booklist.last_page;
    PushOverCurrent<GameState::StateBookList>(*iGame, param);
    co_return;
  }
  // Without books there is nothing to write a chapter in; closing the notice leads to a new story instead.
  UI_Popup_Common_AB* popup =
      iGameUI ? iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Write_Page_NoBooks")) : nullptr;
  if (!popup) co_return;
  popup->SetButtonText(TxtMgr::Get("Book_List_Title"));
  // The result is ignored, so every way of answering the notice continues to the new story. The
  // writer check was already passed before this routine started.
  popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult) { ReqInvolvedWorlds(); });
}

void UI_Contents_MainBottomBar::OnClickCreateBook() {
  if (!SignedInOrLogin()) return;
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  if (!user || !user->IsWriter()) {
    AskWriterRegistration("Popup_Title_Regist_Writer_MakeNovel");
    return;
  }
  ReqInvolvedWorlds();
}

void UI_Contents_MainBottomBar::ReqInvolvedWorlds() {
  if (!iGame) return;
  // The routine starts only if the latch hands one back; otherwise the request is dropped, not
  // queued.
  if (auto open = createBookLatch_.Guard(JobCreateBook())) StartRoutine(std::move(*open));
}

platform::Routine UI_Contents_MainBottomBar::JobCreateBook() {
  // Named: a braced temporary inside co_await is destroyed twice by GCC 12.
  const GameState::StateMakeNovel_World::Opening anyWorld;
  co_await GameState::StateMakeNovel_World::OpenWizard(*iGame, anyWorld);
}

void UI_Contents_MainBottomBar::OnClickCreateWorld() {
  if (!SignedInOrLogin()) return;
  // Dereferencing iGame is sound here because the sign-in check returned true, which needs an
  // iUser obtained from a non-null game.
  PushOverCurrent<GameState::StateMakeWorld_Name>(*iGame, std::make_shared<WorldNewStateParam>());
}

std::unique_ptr<GameObject> UI_Contents_MainBottomBar::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  // Both anchors lie on the parent's bottom edge and span its width, so a sizeDelta of 0 means
  // full width while the height stays 160. The pivot at the bottom makes the bar grow upwards.
  root->transform().anchorMin = {0, 0};
  root->transform().anchorMax = {1, 0};
  root->transform().pivot = {0.5f, 0};
  root->transform().sizeDelta = {0, kBarHeight};
  root->AddComponent<platform::Image>();
  auto* bar = root->AddComponent<UI_Contents_MainBottomBar>();
  bar->tabHome = BuildTab(root.get(), HOME_TAB_INDEX);
  bar->tabWorkroom = BuildTab(root.get(), WORKROOM_TAB_INDEX);
  bar->tabAIimage = BuildTab(root.get(), AI_IMAGE_TAB_INDEX);
  bar->tabMyPage = BuildTab(root.get(), MYPAGE_TAB_INDEX);
  GameObject* write = GameObject::Create("BtnWrite", root.get());
  write->transform().sizeDelta = {kWriteButtonSize, kWriteButtonSize};
  write->AddComponent<platform::Image>();
  bar->btnWrite = write->AddComponent<platform::Button>();
  return root;
}

// The parent takes ownership of the tree, so the returned pointer is only borrowed and must not be
// deleted. A null parent gives null before anything is built.
UI_Contents_MainBottomBar* UI_Contents_MainBottomBar::BuildUnder(GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_Contents_MainBottomBar>();
}

}  // namespace UI

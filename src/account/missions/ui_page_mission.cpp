/*
 * Runs a page with a mission list and an achievement list, of which one tab is shown at a time.
 * Data for either tab may arrive while the other is open, so the setters fill their widgets and
 * keep flags, and ShowTab decides from shownTab_, hasBooks_ and isRegisterShown_ which objects are
 * visible. SetData_Achievement also groups the records by book in classified_data, which a tap on
 * a badge later reads to open the detail state. A pull on the achievement list sends a reload
 * message that CompleteReload answers.
 */
#include "account/missions/ui_page_mission.h"

#include <algorithm>
#include <utility>

#include "account/missions/achievement_records.h"
#include "account/missions/state_achievement_detail.h"
#include "account/missions/tab_page_parts.h"
#include "account/missions/ui_contents_unit_achievement.h"
#include "account/missions/ui_contents_unit_mission.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/lists/scroll_top_checker.h"
#include "app/states/abstract_game_state.h"
#include "app/states/state_messages.h"
#include "app/views/card_parts.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr float kRowSpacing = 20;
constexpr Vector2 kHeaderSize{1000, 60};
constexpr Vector2 kGuideSize{1000, 50};
constexpr Vector2 kAchievementHeaderSize{1000, 100};
constexpr Vector2 kGuidePlace{0, 120};
constexpr Vector2 kGuideTextSize{900, 160};
constexpr Vector2 kRegisterPlace{0, -80};
constexpr Vector2 kRegisterSize{500, 120};

}  // namespace

void UI_Page_Mission::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search);
    topBar->SetTitle(TxtMgr::Get("Title_Mission_Achieve"));
    topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      if (onClickBack) onClickBack();
    });
  }
  if (tabBar) {
    // The order must agree with kTabMission (0) and kTabAchievement (1), as the bar reports plain
    // indexes.
    tabBar->SetText({TxtMgr::Get("Mission"), TxtMgr::Get("Achievement")});
    tabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(), [this](int index, int prevIndex, std::function<void()> done) { OnClickTab(index, prevIndex, done); });
  }
  if (txtMissionTitle) txtMissionTitle->text = TxtMgr::Get("Mission_Weekly_Title");
  if (txtMissionGuide) txtMissionGuide->text = TxtMgr::Get("Mission_Guide");
  if (txtAchievementHeader) txtAchievementHeader->text = TxtMgr::Get("Achieve_Story_Title");
  if (textEmpty) textEmpty->text = TxtMgr::Get("Noti_No_Book");
  if (txtWriterGuide) txtWriterGuide->text = TxtMgr::Get("Writer_Guide");
  if (txtRegisterWriter) txtRegisterWriter->text = TxtMgr::Get("Btn_Regist_Writer");
  if (btnRegisterWriter)
    btnRegisterWriter->onClick().Subscribe(lifetime(), [this] {
      // A second tap while the registration opens would open it twice.
      auto* function = iGame ? iGame->GetWorld<IWorldFunction>() : nullptr;
      if (function && iGameState && !iGameState->IsChanging()) function->GoToWriterRegister();
    });
  // Cells are set up through this callback, as the list creates them from its template and not
  // this page.
  if (scrollAchievement)
    scrollAchievement->onAddItem =
        platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& cell) { OnAddUnit_Achievement(cell); });
}

// Finishes what needs the UI: the list gets it for its cells, the header is put ahead of the
// cells, and the refresh is bound. ShowTab comes last, to bring the visible objects in line with
// the starting tab.
void UI_Page_Mission::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollAchievement) {
    scrollAchievement->iUI = ui;
    if (objAchievementHeader) scrollAchievement->AddPrecedeCell(objAchievementHeader);
  }
  ListPage::BindRefresh(Ref(), iGame, topChecker, [this] { return OnRefresh(); });
  ShowTab(kTabMission);
}

// Lists the missions of the table, not those of the server: a mission without a record still
// appears with a count of 0, and a record whose key is not in the table is not shown.
void UI_Page_Mission::SetData_Mission(const std::vector<MissionStructure>& records) {
  std::vector<std::shared_ptr<MISSION_DATA>> rows;
  for (const auto& [key, row] : DataManager::Instance().MissionData())
    if (row) rows.push_back(row);
  // A stable sort keeps missions with equal sort values in the order the table gave them.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
  size_t i = 0;
  for (; i < rows.size(); ++i) {
    UI_ContentsUnit_Mission* unit = nullptr;
    // Units are reused by position: with 4 units and 6 missions two are added, and with 3 missions
    // the fourth is hidden after the loop.
    if (i < units_mission.size()) {
      unit = units_mission[i];
      unit->gameObject().SetActive(true);
    } else if (missionContent) {
      unit = missionContent->Adopt(UI_ContentsUnit_Mission::BuildTemplate())->GetComponent<UI_ContentsUnit_Mission>();
      units_mission.push_back(unit);
    }
    // Without missionContent no unit can be made, so missions beyond the existing units are
    // skipped.
    if (!unit) continue;
    const int32_t key = rows[i]->id;
    auto record =
        std::find_if(records.begin(), records.end(), [key](const MissionStructure& r) { return r.mission_key == key; });
    if (record != records.end())
      unit->SetData(*record);
    else
      unit->SetData(*rows[i]);
  }
  for (; i < units_mission.size(); ++i) units_mission[i]->gameObject().SetActive(false);
}

// Rebuilds the achievement list from scratch, one row for each book. It may run while the mission
// tab is open, so the list and the empty notice are made visible only if the achievement tab is
// shown.
void UI_Page_Mission::SetData_Achievement(const std::vector<AchievementStructure>& records) {
  if (objAchievementList) objAchievementList->SetActive(shownTab_ == kTabAchievement);
  if (objEmpty) objEmpty->SetActive(false);
  if (scrollAchievement) scrollAchievement->Clear();
  classified_data.clear();
  // The map sorts by book key, so the order of arrival is kept apart: records of books 7, 3, 7
  // give the rows 7, 3.
  std::vector<int32_t> bookOrder;
  for (const AchievementStructure& record : records) {
    auto [it, added] = classified_data.try_emplace(record.book_key);
    if (added) bookOrder.push_back(record.book_key);
    it->second.push_back(record);
  }
  // The list begins with one container that holds no data, ahead of the books: two books make
  // three rows.
  std::vector<CellRow> rows{std::make_shared<CellDataContainer>()};
  for (int32_t book : bookOrder) {
    // A reference into classified_data, so kinds added here are also there when a badge is tapped.
    // The row below gets its own copy of the finished list, which is why the adding comes first.
    std::vector<AchievementStructure>& list = classified_data[book];
    AddMissingAchievementKinds(list, book, list.front().book_nm);
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::make_shared<std::vector<AchievementStructure>>(list));
    rows.push_back(std::move(row));
  }
  const bool any = !bookOrder.empty();
  if (objAchievementHeader) objAchievementHeader->SetActive(any);
  if (objEmpty) objEmpty->SetActive(!any && shownTab_ == kTabAchievement);
  if (scrollAchievement && any) scrollAchievement->SetData(rows, iGameUI);
  // Kept for ShowTab, which has to decide on the empty notice again at each change of tab.
  hasBooks_ = any;
}

// Offers the registration. On the mission tab the panel stays hidden, and the flag makes ShowTab
// bring it up once the user changes tabs.
void UI_Page_Mission::ActiveRegisterWriter_Achievement() {
  if (objRegisterWriter) objRegisterWriter->SetActive(shownTab_ == kTabAchievement);
  isRegisterShown_ = true;
}

// Clears the flag as well as the panel; otherwise the next ShowTab on the achievement tab would
// show it again and hold back the list.
void UI_Page_Mission::HideRegisterWriter() {
  if (objRegisterWriter) objRegisterWriter->SetActive(false);
  isRegisterShown_ = false;
}

// Moves the bar and then calls ShowTab itself, so the content changes even when there is no tab
// bar.
void UI_Page_Mission::FocusTab(int tabIndex) {
  if (tabBar) tabBar->ForceSetIndex(tabIndex, false, nullptr);
  ShowTab(tabIndex);
}

void UI_Page_Mission::OnClickTab(int index, int, std::function<void()> onFinish) {
  ShowTab(index);
  if (onFinish) onFinish();
}

// The one place that weighs all the flags together. On the achievement tab the registration panel
// excludes the list and the empty notice; without it the list is active, joined by the notice if
// there are no books. An index other than kTabAchievement counts as the mission tab.
void UI_Page_Mission::ShowTab(int index) {
  shownTab_ = index == kTabAchievement ? kTabAchievement : kTabMission;
  const bool achievements = shownTab_ == kTabAchievement;
  if (objMissionList) objMissionList->SetActive(!achievements);
  if (objAchievementList) objAchievementList->SetActive(achievements && !isRegisterShown_);
  if (objEmpty) objEmpty->SetActive(achievements && !isRegisterShown_ && !hasBooks_);
  if (objRegisterWriter) objRegisterWriter->SetActive(achievements && isRegisterShown_);
  // The checker belongs to the achievement list, so pulling is switched off on the mission tab.
  if (topChecker) topChecker->SetActive(achievements);
}

void UI_Page_Mission::CompleteReload() {
  if (topChecker) topChecker->SetCompleted();
}

bool UI_Page_Mission::OnRefresh() {
  if (iGameState) iGameState->SendMessage(ReloadMessage(eReloadTarget::Mission), true);
  return true;
}

// Prepares a cell the list has added: it gets the UI and a badge handler. The handler receives the
// tapped record as an argument, so it does not depend on which book the cell shows at the time.
void UI_Page_Mission::OnAddUnit_Achievement(GameObject& obj) {
  auto* unit = obj.GetComponent<UI_ContentsUnit_Achievement>();
  if (!unit) return;
  unit->InitAfterCreation(iGameUI);
  unit->onClickBadge = platform::BindToOwner<const AchievementStructure&>(
      Ref(), [this](const AchievementStructure& data) { OnClickUnit_Achievement(data); });
}

// Opens the detail state for the tapped badge. The book is looked up again by key, because the
// detail page needs the records of all its kinds for its tabs, not just the tapped one.
void UI_Page_Mission::OnClickUnit_Achievement(const AchievementStructure& data) {
  auto book = classified_data.find(data.book_key);
  if (book == classified_data.end()) {
    Debug::LogErrorFormat("cannot find data! : {0}", data.book_key);
    return;
  }
  // A tap during a change of state is dropped, so two quick taps do not push the detail state
  // twice.
  if (!iGame || !iGameState || iGameState->IsChanging()) return;
  auto param = std::make_shared<AchievementDetailStateParam>();
  if (GameState::AbstractGameState* current = iGameState->CurrentState())
    param->senderState = current->weak_from_this();
  param->mission_key = data.mission_key;
  param->book_key = data.book_key;
  param->achievement_data = book->second;
  PushOverCurrent<GameState::StateAchievementDetail>(*iGame, param);
}

std::unique_ptr<GameObject> UI_Page_Mission::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* view = root->AddComponent<UI_Page_Mission>();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");

  // Two tabs, to match the two texts given in Awake.
  view->tabBar = tab_page::AddTabBar(*root, 2);
  const float top = tab_page::Top();

  GameObject* missions = tab_page::AddArea(*root, "MissionList");
  missions->AddComponent<platform::Image>()->color = {0, 0, 0, 0.01f};
  platform::VerticalLayoutGroup* column = parts::ScrollColumn(missions, kRowSpacing);
  auto* rect = missions->AddComponent<platform::ScrollRect>();
  rect->horizontal = false;
  rect->SetContent(&column->gameObject());
  view->objMissionList = missions;
  // The title and guide below share this column with the units that SetData_Mission adds later.
  view->missionContent = &column->gameObject();
  view->txtMissionTitle = parts::SizedLabel("TxtMissionTitle", view->missionContent, {}, kHeaderSize);
  view->txtMissionGuide = parts::SizedLabel("TxtMissionGuide", view->missionContent, {}, kGuideSize);

  ListPage::List list =
      ListPage::BuildList(*root, {.listName = "AchievementList",
                                  .topBarHeight = top,
                                  .dragSurface = true,
                                  .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Achievement>()});
  view->scrollAchievement = list.view;
  view->objAchievementList = &list.view->gameObject();
  view->topChecker = ListPage::AddPullToRefresh(*list.view);
  view->objAchievementHeader = parts::Place("Header", &list.view->gameObject(), {}, kAchievementHeaderSize);
  view->txtAchievementHeader = parts::Label("TxtHeader", view->objAchievementHeader);
  // Hidden until SetData_Achievement has at least one book to put under it.
  view->objAchievementHeader->SetActive(false);

  const ListPage::EmptyView empty = ListPage::AddEmptyView(*root, "ObjEmpty", "TextEmpty", {});
  view->objEmpty = empty.obj;
  view->textEmpty = empty.text;
  view->objEmpty->SetActive(false);

  GameObject* writer = tab_page::AddArea(*root, "RegisterWriter");
  view->objRegisterWriter = writer;
  view->txtWriterGuide = parts::SizedLabel("TxtWriterGuide", writer, kGuidePlace, kGuideTextSize);
  view->btnRegisterWriter =
      parts::TextButton("BtnRegisterWriter", writer, kRegisterPlace, kRegisterSize, view->txtRegisterWriter);
  // Starts hidden, in step with isRegisterShown_ being false.
  writer->SetActive(false);
  return root;
}

}  // namespace UI

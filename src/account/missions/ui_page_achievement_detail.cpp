/*
 * Shows one book's progress in one achievement kind at a time, with a summary on top and a row for
 * each grade below. SetData or Reload stores the book's records in datas, a tab index picks the
 * record of its kind, and SetUI draws that record against the grades in the achievement table. The
 * rows are a pool that SetUI fills, extends and hides as the number of grades changes. A pull at
 * the top sends a reload message, and CompleteReload ends that pull.
 */
#include "account/missions/ui_page_achievement_detail.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/missions/tab_page_parts.h"
#include "account/missions/ui_contents_unit_achievement_detail.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/lists/list_page.h"
#include "app/lists/scroll_top_checker.h"
#include "app/states/state_messages.h"
#include "app/views/card_parts.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr float kRowSpacing = 10;
constexpr Vector2 kSummarySize{1000, 520};
constexpr Vector2 kBadgePlace{0, 150};
constexpr Vector2 kBadgeSize{220, 220};
constexpr Vector2 kTitlePlace{0, 10};
constexpr Vector2 kTitleSize{900, 50};
constexpr Vector2 kRewardPlace{0, -45};
constexpr Vector2 kRewardSize{900, 40};
constexpr Vector2 kBarPlace{-60, -120};
constexpr Vector2 kBarSize{760, 24};
// Level with the bar, at the same y of -120.
constexpr Vector2 kProgressPlace{410, -120};
constexpr Vector2 kProgressSize{160, 40};
constexpr Vector2 kNextPlace{0, -180};
constexpr Vector2 kNextSize{900, 40};

// The picture of a kind before its first grade.
const char* DefaultBadge(int32_t kind) {
  switch (kind) {
    case 8:
      return "badge_view0";
    case 9:
      return "badge_like0";
    case 10:
      return "badge_vote0";
    default:
      return nullptr;
  }
}

}  // namespace

void UI_Page_Achievement_Detail::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search);
    // onClickBack is read when the button is pressed, not here, so the state may set it after
    // Awake.
    topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      if (onClickBack) onClickBack();
    });
  }
  if (tabBar) {
    // The order of the texts must follow the kinds: tab 0 is kind 8, tab 1 is kind 9 and tab 2 is
    // kind 10, as OnClickTab works out from kFirstKind.
    tabBar->SetText({TxtMgr::Get("Achieve_Hits"), TxtMgr::Get("Achieve_Like"), TxtMgr::Get("Achieve_Vote")});
    tabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(), [this](int index, int prevIndex, std::function<void()> done) { OnClickTab(index, prevIndex, done); });
  }
}

void UI_Page_Achievement_Detail::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  // Only the rows made by BuildTemplate exist at this point; SetUI initializes the ones it adds
  // later.
  for (UI_ContentsUnit_Achievement_Detail* row : rows) row->InitAfterCreation(ui);
  ListPage::BindRefresh(Ref(), iGame, topChecker, [this] { return OnRefresh(); });
}

// Opens the page on the tab of mission_key. The records and the title are taken over before the
// key is checked, so a key outside 8 to 10 is logged and leaves the tab and the summary as they
// were.
void UI_Page_Achievement_Detail::SetData(int32_t mission_key, const std::vector<AchievementStructure>& records) {
  datas = records;
  if (topBar) topBar->SetTitle(datas.empty() ? std::string() : datas.front().book_nm);
  if (mission_key < kFirstKind || mission_key >= kFirstKind + kTabCount) {
    Debug::LogErrorFormat("mission_key:{0} is not managed!", mission_key);
    return;
  }
  // Kind 9 gives tab 1. Without a tab bar the handler is called directly, with -1 for no previous
  // tab.
  const int tab = mission_key - kFirstKind;
  if (tabBar)
    tabBar->ForceSetIndex(tab, true, nullptr);
  else
    OnClickTab(tab, -1, nullptr);
}

// Swaps in fresh records and redraws the tab the user is on, so a refresh does not move them to
// another kind. The title is left alone.
void UI_Page_Achievement_Detail::Reload(const std::vector<AchievementStructure>& records) {
  datas = records;
  OnClickTab(tabBar ? tabBar->TabIndex() : 0, -1, nullptr);
}

// Draws the record whose mission_key matches the tab. If the book has none, the page keeps what it
// showed; onFinish is called either way, so the caller is not left waiting.
void UI_Page_Achievement_Detail::OnClickTab(int index, int, std::function<void()> onFinish) {
  if (index >= 0 && index < kTabCount) {
    const int32_t kind = index + kFirstKind;
    auto record = std::find_if(datas.begin(), datas.end(),
                               [kind](const AchievementStructure& r) { return r.mission_key == kind; });
    if (record != datas.end()) SetUI(*record);
  }
  if (onFinish) onFinish();
}

// Redraws the summary and the rows for one record. Since the same widgets serve all tabs, each
// path has to set or clear what an earlier tab may have left in them.
void UI_Page_Achievement_Detail::SetUI(const AchievementStructure& data) {
  // Grades stay in the order the table yields them. That order matters: front() serves as the
  // first goal below, and the rows are listed the same way.
  std::vector<std::shared_ptr<ACHIEVEMENT_DATA>> grades;
  for (const auto& [key, row] : DataManager::Instance().AchievementData())
    if (row && row->mission_key == data.mission_key) grades.push_back(row);
  if (grades.empty()) {
    // A kind the table has no ladder for shows only its first picture.
    if (const char* name = DefaultBadge(data.mission_key); name && imgBadge && iGameUI)
      imgBadge->sprite = iGameUI->GetSprite(name);
    for (platform::Text* text : {txtTitle, txtReward, txtProgress, txtNext})
      if (text) text->text.clear();
    if (sldProgress) sldProgress->SetValue(0);
    for (UI_ContentsUnit_Achievement_Detail* row : rows) row->gameObject().SetActive(false);
    return;
  }
  auto current =
      std::find_if(grades.begin(), grades.end(), [&](const auto& g) { return g->id == data.mission_grade_key; });
  // With no grade reached, the first one supplies the reward and the goal. The reference stays
  // valid through this call because grades holds shared pointers to the rows.
  const ACHIEVEMENT_DATA& grade = current != grades.end() ? **current : *grades.front();
  if (txtReward) txtReward->text = TxtMgr::Get(std::string(grade.reward_desc), grade.exp);

  int32_t target = grade.target_value;
  bool last = false;
  // Below 1 nothing is reached yet: the picture is the kind's default, the title is the plain
  // goal, and target stays that of the first grade.
  if (data.mission_grade_key < 1) {
    if (const char* name = DefaultBadge(data.mission_key)) {
      if (imgBadge && iGameUI) imgBadge->sprite = iGameUI->GetSprite(name);
    } else {
      Debug::LogErrorFormat("{0} is not managed!", data.mission_key);
    }
    if (txtTitle) txtTitle->text = TxtMgr::Get(std::string(grade.target_desc), grade.target_value);
  } else {
    if (imgBadge && iGameUI) imgBadge->sprite = iGameUI->GetSprite(std::string(grade.icon));
    if (txtTitle) txtTitle->text = TxtMgr::Get(std::string(grade.target_desc) + "_A", grade.target_value);
    // The next grade is looked up by id + 1 among this kind's grades only, so ids within a kind
    // have to be consecutive. With ids 1 to 3, grade 1 aims at the target of id 2, while grade 3
    // finds no id 4 and counts as last.
    auto next =
        std::find_if(grades.begin(), grades.end(), [&](const auto& g) { return g->id == data.mission_grade_key + 1; });
    if (next == grades.end())
      last = true;
    else
      target = (*next)->target_value;
  }
  // The last grade, or a goal of nothing, is a full ladder.
  if (last || target <= 0) {
    if (sldProgress) sldProgress->SetValue(1);
    if (txtProgress) txtProgress->text = "100%";
    if (txtNext) txtNext->text.clear();
  } else {
    // The fraction is the whole count over the next target, not the part gained since the last
    // grade: 250 of 500 shows 50%, even if the current grade began at 100.
    const double fraction = static_cast<double>(data.cnt) / static_cast<double>(target);
    if (sldProgress) sldProgress->SetValue(static_cast<float>(fraction));
    // The cast drops decimals, so 999 of 1000 reads 99%, not 100%.
    if (txtProgress) txtProgress->text = platform::text::Format("{0}%", static_cast<int64_t>(fraction * 100));
    if (txtNext) txtNext->text = TxtMgr::Get("Achieve_Progress_1", data.cnt, target);
  }

  // Rows are reused by position and made only when the pool runs short: with 3 prepared rows, 5
  // grades add two. Without gradeContent no row can be added, and the loop stops.
  for (size_t i = 0; i < grades.size(); ++i) {
    if (i >= rows.size()) {
      if (!gradeContent) break;
      auto* made = gradeContent->Adopt(UI_ContentsUnit_Achievement_Detail::BuildTemplate())
                       ->GetComponent<UI_ContentsUnit_Achievement_Detail>();
      // Must come before SetData, as the row draws its badge only when it has iGameUI.
      made->InitAfterCreation(iGameUI);
      // Keeps the new row below the summary and the earlier rows, which share the same parent.
      made->gameObject().SetAsLastSibling();
      rows.push_back(made);
    }
    rows[i]->gameObject().SetActive(true);
    rows[i]->SetData(*grades[i], data.mission_grade_key);
  }
  // Rows left from a longer ladder are hidden, not destroyed, and stay in the pool for later.
  for (size_t i = grades.size(); i < rows.size(); ++i) rows[i]->gameObject().SetActive(false);
}

// Goes by the active flag that SetUI sets, since rows also holds the hidden spare ones.
std::vector<UI_ContentsUnit_Achievement_Detail*> UI_Page_Achievement_Detail::ShownRows() const {
  std::vector<UI_ContentsUnit_Achievement_Detail*> shown;
  for (UI_ContentsUnit_Achievement_Detail* row : rows)
    if (row->gameObject().activeSelf()) shown.push_back(row);
  return shown;
}

void UI_Page_Achievement_Detail::CompleteReload() {
  if (topChecker) topChecker->SetCompleted();
}

// Only sends the request; the pull indicator is released separately, through CompleteReload.
bool UI_Page_Achievement_Detail::OnRefresh() {
  if (iGameState) iGameState->SendMessage(ReloadMessage(eReloadTarget::AchievementDetail), true);
  return true;
}

std::unique_ptr<GameObject> UI_Page_Achievement_Detail::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* view = root->AddComponent<UI_Page_Achievement_Detail>();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");

  view->tabBar = tab_page::AddTabBar(*root, kTabCount);
  GameObject* scroll = tab_page::AddArea(*root, "Scroll");
  scroll->AddComponent<platform::Image>()->color = {0, 0, 0, 0.01f};
  platform::VerticalLayoutGroup* column = parts::ScrollColumn(scroll, kRowSpacing);
  auto* rect = scroll->AddComponent<CustomScrollRect>();
  rect->horizontal = false;
  rect->SetContent(&column->gameObject());
  GameObject* indicator = GameObject::Create("Indicator", scroll);
  indicator->SetActive(false);
  view->topChecker = scroll->AddComponent<ScrollTopChecker>();
  view->topChecker->scrollRect = rect;
  view->topChecker->layoutGroup = column;
  view->topChecker->objImg = indicator;

  GameObject* content = &column->gameObject();
  // Created before the rows in the same column, so the summary comes first and scrolls along with
  // them.
  GameObject* summary = parts::Place("Summary", content, {}, kSummarySize);
  view->imgBadge = parts::Icon("ImgBadge", summary, kBadgePlace, kBadgeSize);
  view->txtTitle = parts::SizedLabel("TxtTitle", summary, kTitlePlace, kTitleSize);
  view->txtReward = parts::SizedLabel("TxtReward", summary, kRewardPlace, kRewardSize);
  view->sldProgress = parts::Place("Progress", summary, kBarPlace, kBarSize)->AddComponent<platform::Slider>();
  view->txtProgress = parts::SizedLabel("TxtProgress", summary, kProgressPlace, kProgressSize);
  view->txtNext = parts::SizedLabel("TxtNext", summary, kNextPlace, kNextSize);
  view->gradeContent = content;
  // These rows are not initialized here, because there is no IGameUI yet; InitAfterCreation does
  // it.
  for (int i = 0; i < kPreparedRows; ++i)
    view->rows.push_back(content->Adopt(UI_ContentsUnit_Achievement_Detail::BuildTemplate())
                             ->GetComponent<UI_ContentsUnit_Achievement_Detail>());
  return root;
}

}  // namespace UI

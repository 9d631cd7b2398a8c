/*
 * Fills a strip with cards made from world records and tells a host when the strip reaches its
 * end. Initialize passes the game interface on to the strip, SetData starts the list over and
 * resets the paging fields, and AddData appends to what is there. Cards are wired up one by one as
 * the strip adds them, so a tap travels from the card through OnClickUnit to the world's home.
 */
#include "home/feed/explore/ui_contents_explore_world.h"

#include "home/enclosing_list.h"
#include "home/home_module_layout.h"
#include "home/world_home_opener.h"
#include "kit/world/ui_contents_unit_world_small.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/loop_scroll_rect.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kTitleHeight = 70;
constexpr float kDescHeight = 50;
constexpr float kStripHeight = 320;
// The title, description and strip stack to 70 + 50 + 320 = 440, so a change to one of them
// changes the root's height in BuildTemplate too.
constexpr float kModuleHeight = kTitleHeight + kDescHeight + kStripHeight;
constexpr float kCardSpacing = 20;
constexpr int kTitleFontSize = 36;
constexpr int kDescFontSize = 26;

// Copies each record into a shared row of its own, so the rows do not point into the caller's
// vector. Order is kept, and no records give no rows.
std::vector<CellRow> Rows(const std::vector<WorldViewStructure>& worlds) {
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

void UI_Contents_Explore_World::Awake() {
  if (scrollView)
    scrollView->onAddItem = platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& cell) { OnAddItem(cell); });
}

// The host makes the module before it moves it into its list: the strip looks for the list when shown.
void UI_Contents_Explore_World::OnEnable() { EnclosingList::Bind(scrollView); }

void UI_Contents_Explore_World::Initialize(IGame* game) {
  AbstractHomeModule::Initialize(game);
  if (scrollView) scrollView->iUI = iGameUi;
}

// An added object without the card component is left alone. The click handler captures no world
// key: the card hands one over with the tap.
void UI_Contents_Explore_World::OnAddItem(GameObject& view) {
  auto* card = view.GetComponent<UI_ContentsUnit_World_Small>();
  if (!card) return;
  card->InitAfterCreation(iGameUi);
  card->onClick = platform::BindToOwner<int>(Ref(), [this](int worldKey) { OnClickUnit(worldKey); });
}

void UI_Contents_Explore_World::SetTitle(const std::string& title, const std::string& desc) {
  if (textTitle) textTitle->text = title;
  if (textDesc) textDesc->text = desc;
}

void UI_Contents_Explore_World::SetData(eHomeModule type, int key, const std::vector<WorldViewStructure>& datas,
                                        std::function<void(UI_Contents_Explore_World*)> onReachEndOfScroll) {
  hometab_key = key;
  homeModuleType = type;
  // Before the rows: a last card in view at once reaches the pager while they are set.
  curPage = 1;
  IsActive = true;
  // Only a short page marks the end: 9 records or none set the flag, while 10 or 12 leave it
  // false.
  isEndOfData = static_cast<int>(datas.size()) < kCountPerPage;
  onReachEnd_ = std::move(onReachEndOfScroll);
  if (!scrollView) return;
  EnclosingList::Bind(scrollView);
  // The lambda looks up onReachEnd_ when the end is reached, so a later SetData swaps the host's
  // handler, and an empty one makes the end pass silently.
  if (platform::LoopScrollRect* list = scrollView->RecyclingScrollRect())
    list->onEndItem = platform::BindToOwner<>(Ref(), [this] {
      if (onReachEnd_) onReachEnd_(this);
    });
  scrollView->Clear();
  const std::vector<CellRow> rows = Rows(datas);
  scrollView->SetData(rows, iGameUi);
}

// Adds rows after the present ones. Unlike SetData it leaves curPage, isEndOfData and the end
// handler as they were.
void UI_Contents_Explore_World::AddData(const std::vector<WorldViewStructure>& datas) {
  if (scrollView) {
    const std::vector<CellRow> rows = Rows(datas);
    scrollView->AddData(rows);
  }
  IsActive = true;
}

void UI_Contents_Explore_World::OnClickUnit(int worldKey) { WorldHomeOpener::Open(iGame, worldKey, false); }

std::unique_ptr<GameObject> UI_Contents_Explore_World::BuildTemplate() {
  auto root = HomeModuleLayout::Root(std::string(kTypeName), kModuleHeight);
  auto* module = root->AddComponent<UI_Contents_Explore_World>();
  module->textTitle = HomeModuleLayout::TopLabel(root.get(), "TextTitle", 0, kTitleHeight, kTitleFontSize);
  module->textDesc = HomeModuleLayout::TopLabel(root.get(), "TextDesc", kTitleHeight, kDescHeight, kDescFontSize);
  module->scrollView = HomeModuleLayout::HorizontalList(root.get(), kStripHeight, kCardSpacing,
                                                        std::make_shared<platform::ViewTemplate>(platform::ViewTemplate{
                                                            std::string(UI_ContentsUnit_World_Small::kTypeName), [] {
                                                              return UI_ContentsUnit_World_Small::BuildTemplate();
                                                            }}));
  return root;
}

}  // namespace UI

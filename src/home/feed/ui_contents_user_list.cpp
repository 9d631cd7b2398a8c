/*
 * Shows user profiles in a horizontal recycling list under a title and a description. SetData
 * starts a first page and AddData appends further ones, both through RowsOf, while the handler
 * given to SetData is called when the list reaches its last row. Awake passes the UI services to
 * new cells, and the list is bound to the one around it both on enabling and on new data.
 * BuildTemplate makes the tree, and BuildUnder places a finished module under a parent.
 */
#include "home/feed/ui_contents_user_list.h"

#include "app/lists/infinity_scroll_view.h"
#include "app/views/build_view_under.h"
#include "app/views/template_parts.h"
#include "home/enclosing_list.h"
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"
#include "platform/scene/scroll/loop_scroll_rect.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

// Places count from the module's centre, 210 from its top and bottom. The title covers 145 to 195
// and the description 95 to 145, so they touch without overlapping; the list covers -200 to 80.
constexpr Vector2 kModuleSize{1080, 420};
constexpr Vector2 kTitlePlace{0, 170};
constexpr Vector2 kDescPlace{0, 120};
constexpr Vector2 kTextSize{1000, 50};
constexpr Vector2 kListPlace{0, -60};
constexpr Vector2 kListSize{1080, 280};
constexpr float kCellSpacing = 20;
constexpr float kListPadding = 40;

// Copies each record into a row of its own, so the rows do not depend on the caller's vector after
// the call.
std::vector<CellRow> RowsOf(const std::vector<AuthorInfoStructure>& datas) {
  std::vector<CellRow> rows;
  rows.reserve(datas.size());
  for (const AuthorInfoStructure& writer : datas) {
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::make_shared<AuthorInfoStructure>(writer));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

void UI_Contents_UserList::Awake() {
  if (!scrollView) return;
  // Each new cell handles its own tap; it only needs the UI services.
  scrollView->onAddItem = [this](GameObject& cell) {
    if (auto* unit = cell.GetComponent<UI_ContentsUnit_UserProfile_Horizontal>()) unit->InitAfterCreation(iGameUi);
  };
}

void UI_Contents_UserList::OnEnable() {
  // A drag across the strip moves the tab's list; a tab moves the module into its list after making it.
  EnclosingList::Bind(scrollView);
}

void UI_Contents_UserList::SetTitle(const std::string& title, const std::string& desc) {
  if (textTitle) textTitle->text = title;
  if (textDesc) textDesc->text = desc;
}

void UI_Contents_UserList::SetData(int key, const std::vector<AuthorInfoStructure>& datas,
                                   std::function<void(UI_Contents_UserList*)> onReachEndOfScroll) {
  hometab_key = key;
  curPage = 1;
  // Fewer records than a full page mean that nothing follows. A page of exactly kPageSize leaves
  // the flag false, as does a longer one.
  isEndOfData = datas.size() < static_cast<size_t>(kPageSize);
  IsActive = true;
  if (!scrollView) return;
  EnclosingList::Bind(scrollView);
  // Installed before the rows go in, since a list short enough to fit can reach its last row while
  // it is being filled. The lambda holds its own copy of the handler, which outlives this call.
  if (onReachEndOfScroll && scrollView->RecyclingScrollRect())
    scrollView->RecyclingScrollRect()->onEndItem = [this, onReachEndOfScroll] { onReachEndOfScroll(this); };
  const std::vector<CellRow> rows = RowsOf(datas);
  scrollView->SetData(rows, iGameUi);
}

// Leaves curPage, isEndOfData and the end handler as they are; a caller that pages the list has to
// update the first two.
void UI_Contents_UserList::AddData(const std::vector<AuthorInfoStructure>& datas) {
  IsActive = true;
  if (!scrollView) return;
  const std::vector<CellRow> rows = RowsOf(datas);
  scrollView->AddData(rows);
}

std::unique_ptr<GameObject> UI_Contents_UserList::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kModuleSize;
  auto* module = root->AddComponent<UI_Contents_UserList>();
  module->textTitle = parts::Label("TextTitle", root.get(), kTitlePlace);
  module->textTitle->transform().sizeDelta = kTextSize;
  module->textDesc = parts::Label("TextDesc", root.get(), kDescPlace);
  module->textDesc->transform().sizeDelta = kTextSize;

  GameObject* list = parts::Place("ScrollView", root.get(), kListPlace, kListSize);
  auto* rect = list->AddComponent<platform::LoopScrollRect>();
  rect->axis = platform::LoopScrollRect::Axis::Horizontal;
  rect->spacing = kCellSpacing;
  // Keeps 40 free before the first and after the last cell, so that the ends of the row do not
  // touch the edges of the strip.
  rect->padding.left = rect->padding.right = kListPadding;
  GameObject::Create("Content", list);
  module->scrollView = list->AddComponent<InfinityScrollView>();
  // The list makes its cells from this template, and the handler set in Awake looks for the same
  // component type on them.
  module->scrollView->cellTemplate = std::make_shared<platform::ViewTemplate>(
      platform::ViewTemplate{std::string(UI_ContentsUnit_UserProfile_Horizontal::kTypeName),
                             &UI_ContentsUnit_UserProfile_Horizontal::BuildTemplate});
  return root;
}

UI_Contents_UserList* UI_Contents_UserList::BuildUnder(GameObject* parent, std::string name) {
  return BuildViewUnder<UI_Contents_UserList>(parent, std::move(name));
}

}  // namespace UI

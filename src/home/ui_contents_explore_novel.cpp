/*
 * Builds and runs a titled horizontal strip of book cards. SetData replaces the rows and resets
 * the paging fields that the caller works with; when the strip reaches its last card, the caller's
 * callback gets the module back and can append more through AddData. Awake prepares each card the
 * list creates, so that a tap requests the book's page and a successful answer opens it.
 */
#include "home/ui_contents_explore_novel.h"

#include "home/enclosing_list.h"
#include "home/home_module_layout.h"
#include "kit/reading/ui_contents_unit_book_horizontal.h"
#include "net/http_connector.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/reading_messages.h"
#include "net/reading_requests.h"
#include "platform/scene/scroll/loop_scroll_rect.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kTitleHeight = 70;
constexpr float kDescHeight = 50;
constexpr float kStripHeight = 280;
// 70 + 50 + 280 = 400. The title takes 0 to 70 and the description 70 to 120, which leaves the
// last 280 for the strip.
constexpr float kModuleHeight = kTitleHeight + kDescHeight + kStripHeight;
constexpr float kCardSpacing = 20;
constexpr int kTitleFontSize = 36;
constexpr int kDescFontSize = 26;

// Each book is copied into a container of its own, so the rows do not depend on the caller's
// vector after the call.
std::vector<CellRow> Rows(const std::vector<BookMainStructure>& books) {
  std::vector<CellRow> rows;
  rows.reserve(books.size());
  for (const BookMainStructure& book : books) {
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::make_shared<BookMainStructure>(book));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

// A tab makes a module before it moves it into its list: the strip looks for the list each time it is shown or
// filled.
void UI_Contents_Explore_Novel::OnEnable() { EnclosingList::Bind(scrollView); }

// Must run before the first rows are set, or cards would be created without a tap handler.
void UI_Contents_Explore_Novel::Awake() {
  if (!scrollView) return;
  scrollView->onAddItem = [self = Ref()](GameObject& cell) {
    auto* module = self.As<UI_Contents_Explore_Novel>();
    auto* card = cell.GetComponent<UI_ContentsUnit_Book_Horizontal>();
    if (!module || !card) return;
    card->InitAfterCreation(module->iGameUi);
    card->onClick = platform::BindToOwner<int, const std::string&>(
        self, [module](int key, const std::string& name) { module->OnClickUnit(key, name); });
  };
}

void UI_Contents_Explore_Novel::SetTitle(const std::string& title, const std::string& desc) {
  if (textTitle) textTitle->text = title;
  if (textDesc) textDesc->text = desc;
}

void UI_Contents_Explore_Novel::SetData(eHomeModule type, int key, const std::vector<BookMainStructure>& datas,
                                        std::function<void(UI_Contents_Explore_Novel*)> onReachEndOfScroll) {
  hometab_key = key;
  homeModuleType = type;
  // First: a last card that is in view at once reaches the pager while the rows are set.
  curPage = 1;
  IsActive = true;
  // Ten books leave this false even if no more follow; nine or none set it.
  isEndOfData = static_cast<int>(datas.size()) < DATA_COUNT_PER_PAGE;
  if (!scrollView) return;
  EnclosingList::Bind(scrollView);
  platform::LoopScrollRect* list = scrollView->RecyclingScrollRect();
  // Hooked up before the rows go in, since filling the list can already bring its last card into
  // view.
  if (list && onReachEndOfScroll)
    list->onEndItem = platform::BindToOwner<>(Ref(), [this, onReachEndOfScroll] { onReachEndOfScroll(this); });
  scrollView->Clear();
  const std::vector<CellRow> rows = Rows(datas);
  scrollView->SetData(rows, iGameUi);
}

// Only appends: curPage and isEndOfData stay as they are, so the caller has to update them. An
// empty page adds no rows.
void UI_Contents_Explore_Novel::AddData(const std::vector<BookMainStructure>& datas) {
  if (scrollView) {
    const std::vector<CellRow> rows = Rows(datas);
    scrollView->AddData(rows);
  }
  IsActive = true;
}

void UI_Contents_Explore_Novel::OnClickUnit(int bookKey, const std::string&) {
  platform::AmbientOwner::Scope scope(Ref());
  ReadingRequests::ReqBookPage(
      bookKey,
      platform::BindToOwner<const BookPage_Ack&>(Ref(),
                                                 [this](const BookPage_Ack& ack) {
                                                   // iGameState is read when the answer arrives, not at
                                                   // the tap. A nonzero err ends here without a
                                                   // message.
                                                   if (ack.result.err == 0)
                                                     UI_ContentsUnit_Book_Horizontal::OpenBookPage(iGameState, ack);
                                                 }),
      nullptr);
}

std::unique_ptr<GameObject> UI_Contents_Explore_Novel::BuildTemplate() {
  auto root = HomeModuleLayout::Root(std::string(kTypeName), kModuleHeight);
  auto* module = root->AddComponent<UI_Contents_Explore_Novel>();
  module->textTitle = HomeModuleLayout::TopLabel(root.get(), "TextTitle", 0, kTitleHeight, kTitleFontSize);
  module->textDesc = HomeModuleLayout::TopLabel(root.get(), "TextDesc", kTitleHeight, kDescHeight, kDescFontSize);
  module->scrollView =
      HomeModuleLayout::HorizontalList(root.get(), kStripHeight, kCardSpacing,
                                       std::make_shared<platform::ViewTemplate>(platform::ViewTemplate{
                                           std::string(UI_ContentsUnit_Book_Horizontal::kTypeName),
                                           [] { return UI_ContentsUnit_Book_Horizontal::BuildTemplate(); }}));
  return root;
}

}  // namespace UI

/*
 * Lets the user pick a book for an item and sends the change to the server. SetData must come
 * before Show: it stores the item, rents its picture and fills the list with the first page, and
 * OnReachEnd then brings further pages through NextPage and AddRows. A tap on a book asks for a
 * yes, and Apply sends the request and calls onComplete on success. Once Close has set closed_,
 * taps, answers and new page requests are ignored while the popup slides out.
 */
#include "economy/items/ui_popup_select_book.h"

#include <algorithm>
#include <utility>

#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/pools/pool_units.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "economy/items/ui_contents_unit_select_book_pair.h"
#include "net/http_connector.h"
#include "net/service_requests.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/input.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using platform::GameObject;

// Space kept above the list for the title, the picture and the item's texts.
constexpr float kHeaderHeight = 560;

}  // namespace

void UI_Popup_Select_Book::Awake() {
  Base::Awake();
  if (txtTitle) txtTitle->text = TxtMgr::Get("Popup_Select_Book_Title");
  if (txtEmpty) txtEmpty->text = TxtMgr::Get("Popup_Select_Book_Empty");
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { Close(); });
}

void UI_Popup_Select_Book::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iWorldStorage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  ListPage::BindList(
      Ref(), scrollView,
      [this](GameObject& cell) {
        if (auto* pair = cell.GetComponent<UI_ContentsUnit_Select_Book_Pair>())
          pair->onClick = platform::BindToOwner<const BookStructure&>(
              Ref(), [this](const BookStructure& book) { OnClickBook(book); });
      },
      [this] { OnReachEnd(); });
  // The back key closes the popup while it is the front one.
  lifetime().Add(platform::Runtime::Instance().AddFrameHook(platform::BindToOwner<>(Ref(), [this] {
    if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
    if (iGameUI && iGameUI->IsFrontPopup(UIHeader::EName::UI_Popup_Select_Book, &gameObject())) Close();
  })));
}

void UI_Popup_Select_Book::SetData(const std::vector<BookStructure>& books, const BuyItemStructure& item,
                                   std::vector<BuyItemStructure> userItems) {
  item_ = item;
  userItems_ = std::move(userItems);
  books_.clear();
  page_ = 1;
  // A first page that is not full is the whole list.
  ended_ = static_cast<int>(books.size()) < kPageSize;
  if (txtItemName) txtItemName->text = item.item_nm;
  if (txtItemPeriod) txtItemPeriod->text = IsBasic() ? std::string() : TxtMgr::Get("Item_Period", item.period);
  // Must come before the new rental: it gives back the earlier picture and makes any rental still
  // under way out of date.
  ReturnImage();
  if (imgItem && iWorldStorage && !item.thumbnail_url.empty()) {
    // On a new popup ReturnImage makes the counter 1 and this makes it 2. If SetData runs again it
    // goes to 3 and 4, so a picture arriving late with number 2 no longer matches.
    const int rental = ++rental_;
    iWorldStorage->RentAsync(
        Common::Globals::ImageUrl() + item.thumbnail_url, Ref(),
        [this, rental](IWorldStorage::SpriteUnit unit) {
          if (!unit) return;
          // A late picture is still rented, so it has to go back to the storage and not just be
          // dropped.
          if (rental != rental_) {
            iWorldStorage->Return(unit);
            return;
          }
          poolUnit = std::move(unit);
          imgItem->texture = poolUnit->texture;
          imgItem->color = platform::Color::White();
          // The height test keeps the division from a zero height. A 300 by 200 picture gives a
          // ratio of 1.5.
          if (imgItemFitter && poolUnit->texture && poolUnit->texture->height > 0)
            imgItemFitter->SetAspectRatio(static_cast<float>(poolUnit->texture->width) /
                                          static_cast<float>(poolUnit->texture->height));
        },
        kImageSize);
  }
  // AddRows leaves the rows alone when there are no books, so old rows have to be cleared here.
  if (scrollView) scrollView->Clear();
  AddRows(books);
}

// With 5 books held and 4 new ones, the last row (book 4 alone) is removed and from is 4. The new
// rows are (4, 5), (6, 7) and (8, none), and 9 books fill 5 rows.
void UI_Popup_Select_Book::AddRows(const std::vector<BookStructure>& books) {
  // Has to be read before the insert, as it tells where the new books begin.
  const size_t before = books_.size();
  books_.insert(books_.end(), books.begin(), books.end());
  const bool empty = books_.empty();
  if (objEmpty) objEmpty->SetActive(empty);
  if (!scrollView) return;
  scrollView->gameObject().SetActive(!empty);
  if (books.empty()) return;
  // A half-filled last row takes the first new book: it is made again.
  size_t from = before;
  if (before % 2 == 1) {
    scrollView->Remove(static_cast<int>(scrollView->Datas().size()) - 1);
    from = before - 1;
  }
  std::vector<CellRow> rows;
  for (size_t i = from; i < books_.size(); i += 2) {
    auto row = std::make_shared<SelectBookPairCellData>();
    row->book1 = books_[i];
    if (i + 1 < books_.size()) row->book2 = books_[i + 1];
    rows.push_back(std::move(row));
  }
  if (before == 0)
    scrollView->SetData(rows, iGameUI);
  else
    scrollView->AddData(rows);
}

void UI_Popup_Select_Book::OnReachEnd() {
  // The end of the list may be reported again while a page is on its way; requesting_ keeps the
  // same page from being asked for twice.
  if (ended_ || requesting_ || closed_) return;
  StartRoutine(NextPage());
}

platform::Routine UI_Popup_Select_Book::NextPage() {
  requesting_ = true;
  const int next = page_ + 1;
  const auto answer = co_await HttpConnector::Instance().Await(&ServiceRequests::ReqMyMainBookList, false,
                                                               int32_t{next}, int32_t{kPageSize});
  requesting_ = false;
  // A failed page is asked again at the next end of the list.
  if (!answer.ok() || answer.reply->result.err != 0) co_return;
  page_ = next;
  const std::vector<BookStructure>& books = answer.reply->booklist.data;
  // After the first page a short page does not end the paging. If page 2 brings 7 books, page 3 is
  // still asked for, and its empty answer sets ended_.
  if (books.empty()) {
    ended_ = true;
    co_return;
  }
  AddRows(books);
}

// A book whose itembuy_key is 1 or more already holds an item, so the question speaks of a change
// and names that item. The verb chosen here is used again in the toast after success.
void UI_Popup_Select_Book::OnClickBook(const BookStructure& book) {
  if (!iGameUI || closed_ || applyLatch_.IsHeld()) return;
  const bool change = book.itembuy_key >= 1;
  const std::string verb = TxtMgr::Get(change ? "Change" : "Application");
  std::string notice;
  if (change) {
    // If the held item is not among the user's items, its name in the notice is left blank.
    auto applied = std::find_if(userItems_.begin(), userItems_.end(),
                                [&book](const BuyItemStructure& i) { return i.itembuy_key == book.itembuy_key; });
    notice = TxtMgr::Get("Alert_Item_Use_Notification", book.book_nm,
                         applied != userItems_.end() ? applied->item_nm : std::string());
  }
  const std::string yes = TxtMgr::Get("Do_Something", verb);
  const std::string no = TxtMgr::Get("No");
  // The book's key is copied because the reference belongs to a cell that may show another book by
  // the time the answer comes.
  auto onAnswer = platform::BindToOwner<ePopupResult>(Ref(), [this, bookKey = book.book_key, verb](ePopupResult r) {
    if (r != ePopupResult::Yes || closed_) return;
    if (auto apply = applyLatch_.Guard(Apply(bookKey, verb))) StartRoutine(std::move(*apply));
  });
  // The basic item has no period, so its questions leave it out.
  if (IsBasic()) {
    if (change)
      iGameUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Change_Item", item_.item_nm), notice, yes, no, onAnswer);
    else
      iGameUI->OpenPopupYesOrNo("", TxtMgr::Get("Alert_Apply_Item", item_.item_nm), yes, no, onAnswer);
    return;
  }
  if (change)
    iGameUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Change_Daily_Item", item_.item_nm, item_.period), notice, yes, no,
                              onAnswer);
  else
    iGameUI->OpenPopupYesOrNo("", TxtMgr::Get("Alert_Apply_Daily_Item", item_.item_nm, item_.period), yes, no,
                              onAnswer);
}

// Putting the basic item on a book is sent as an unuse request for that book. Both arguments are
// taken by value, as they are needed after the caller has returned.
platform::Routine UI_Popup_Select_Book::Apply(int32_t bookKey, std::string verb) {
  HttpConnector& net = HttpConnector::Instance();
  int err = -1;
  // Read before the wait, so the answer is judged by the kind of request that was sent.
  const bool basic = IsBasic();
  if (basic) {
    const auto answer = co_await net.Await(&ServiceRequests::ReqUnuseItem, item_.itembuy_key, bookKey);
    if (answer.ok()) err = answer.reply->result.err;
  } else {
    const auto answer = co_await net.Await(&ServiceRequests::ReqUseItem, item_.itembuy_key, bookKey);
    if (answer.ok()) err = answer.reply->result.err;
  }
  if (!iGameUI || closed_) co_return;
  // Code 1 counts as success for the basic item alone, since the book then has nothing left to
  // take off.
  if (err == 0 || (basic && err == kAlreadyOff)) {
    iGameUI->ShowToastMessage(TxtMgr::Get("Completed_Something", verb), 1.f);
    // The callback may close this popup, as the items page's does, so nothing follows it.
    if (onComplete) onComplete();
    co_return;
  }
  if (err == kNotUsable) {
    iGameUI->OpenPopupNormal(TxtMgr::Get("Alert"), TxtMgr::Get("Alert_Item_Use_Already"));
  } else if (!basic && err == kExpired) {
    iGameUI->OpenPopupNormal(TxtMgr::Get("Alert"), TxtMgr::Get("Alert_Expired_Item"));
  }
}

void UI_Popup_Select_Book::Show() {
  // Moved to the start of the slide before it is shown, or it could appear in its final place
  // first.
  SetToTweenStartPosition(ETweenDirection::Bottom_Top);
  Base::Show();
  StartRoutine(Play_TP(ETweenDirection::Bottom_Top, kSlideSeconds, false));
}

void UI_Popup_Select_Book::Close() {
  if (closed_) return;
  // Set before the slide starts, so a second call from the button, the back key or onComplete does
  // not destroy the popup twice.
  closed_ = true;
  // The pointer is passed as a parameter because a coroutine keeps its parameters in its own
  // frame, while a capture would die with this temporary lambda.
  StartRoutine([](UI_Popup_Select_Book* self) -> platform::Routine {
    co_await self->PlayReverse_TP(false);
    if (self->iGameUI) self->iGameUI->DestroyUI(self);
  }(this));
}

void UI_Popup_Select_Book::ReturnImage() {
  // Raising the counter turns away a picture that is still loading, even when no new one is asked
  // for.
  ++rental_;
  if (imgItem) {
    imgItem->texture.reset();
    imgItem->color = Common::Globals::IMG_LOADING_COLOR;
  }
  if (poolUnit && iWorldStorage) iWorldStorage->Return(poolUnit);
  poolUnit.reset();
}

void UI_Popup_Select_Book::OnDestroy() {
  // Gives the picture back here too, so it does not stay rented when the popup is destroyed
  // without Close.
  ReturnImage();
  Base::OnDestroy();
}

std::unique_ptr<GameObject> UI_Popup_Select_Book::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* view = root->AddComponent<UI_Popup_Select_Book>();
  GameObject* r = root.get();
  view->txtTitle = parts::Label("TxtTitle", r, {0, 880});
  platform::Text* closeLabel = nullptr;
  view->btnClose = parts::TextButton("BtnClose", r, {450, 880}, {120, 120}, closeLabel);
  GameObject* picture = parts::Place("ImgItem", r, {0, 700}, {300, 220});
  view->imgItem = picture->AddComponent<platform::RawImage>();
  view->imgItem->color = Common::Globals::IMG_LOADING_COLOR;
  view->imgItemFitter = picture->AddComponent<platform::AspectRatioFitter>();
  // The height stays at 220 and the width follows the picture: a ratio of 2 makes it 440 wide.
  view->imgItemFitter->SetAspectMode(platform::AspectRatioFitter::AspectMode::HeightControlsWidth);
  view->txtItemName = parts::Label("TxtItemName", r, {0, 560});
  view->txtItemPeriod = parts::Label("TxtItemPeriod", r, {0, 510});
  view->scrollView =
      ListPage::BuildList(*r, {.listName = "Scroll",
                               .topBarHeight = kHeaderHeight,
                               .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Select_Book_Pair>()})
          .view;
  const ListPage::EmptyView empty = ListPage::AddEmptyView(*r, "ObjEmpty", "TxtEmpty", {900, 300});
  view->objEmpty = empty.obj;
  view->txtEmpty = empty.text;
  return root;
}

}  // namespace UI

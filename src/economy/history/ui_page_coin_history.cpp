/*
 * Shows coin purchases and coin spendings in one list that the two tabs share. A tab change
 * empties the list and starts LoadPage for page 1; the answer goes through SetData, which turns
 * records into rows, and ShowRows, which hands them to the list and sets or removes its end
 * action. That action leads to OnReachEndOfScroll and so to the next LoadPage. The generation
 * number ties an answer to the tab selection it was asked for, and isReady_ keeps further pages to
 * one at a time.
 */
#include "economy/history/ui_page_coin_history.h"

#include <algorithm>
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <utility>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "economy/history/coin_history_cell_data.h"
#include "economy/history/history_page_frame.h"
#include "economy/history/ui_contents_unit_coin_history.h"
#include "net/shop_requests.h"
#include "platform/log/debug.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/date_format.h"
#include "platform/text/date_time_reader.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr int kChargeTab = 0;
constexpr int kUseTab = 1;

// The names of the character parts: a spending that names one bought a parts item.
constexpr std::array<std::string_view, 22> kPartsNames = {
    "head",           "eyebrow",     "eyes",       "nose",          "mouth",
    "hair_back",      "hair_middle", "hair_front", "clothes",       "upper_body",
    "acc_ear",        "acc_eyes",    "acc_face",   "acc_head_back", "acc_head_middle",
    "acc_head_front", "acc_misc",    "acc_mouth",  "acc_neck",      "background",
    "words",          "words_custom"};

// A JSON object whose values are all texts; nothing for anything else.
std::optional<nlohmann::json> StringObject(const std::string& text) {
  // With exceptions turned off, text that is not JSON gives a discarded value. That value is not
  // an object, so it leaves by the next line.
  nlohmann::json read = nlohmann::json::parse(text, nullptr, false);
  if (!read.is_object()) return std::nullopt;
  // Reading a number as a text would throw in GetItemName, so one value that is not a text rejects
  // the whole object.
  for (const auto& [key, value] : read.items())
    if (!value.is_string()) return std::nullopt;
  return read;
}

std::vector<std::string> SplitAtBlanks(const std::string& text) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; in >> part;) parts.push_back(part);
  return parts;
}

}  // namespace

// Tries the JSON form first, then the parts names, then the energy charge type, and last a lookup
// by word. The order matters: a text with a parts name in it gets the parts title even when its
// charge type is 41.
std::string UI_Page_Coin_History::GetItemName(const std::string& rawString, int chargeType, bool isAd) {
  if (std::optional<nlohmann::json> read = StringObject(rawString); read && read->contains("type")) {
    const std::string type = (*read)["type"].get<std::string>();
    if (type == "1" || type == "2" || type == "3") return TxtMgr::Get("Coin_History_" + type);
    if (type == "4" && read->contains("content")) return (*read)["content"].get<std::string>();
    // Type 4 without content does not end here: it goes on to the plain text rules below with the
    // raw string.
    if (type != "4") {
      Debug::LogError("[" + type + "] is not managed!!!!!");
      return "Unknown";
    }
  }
  std::string name;
  const bool parts = std::any_of(kPartsNames.begin(), kPartsNames.end(),
                                 [&](std::string_view part) { return rawString.find(part) != std::string::npos; });
  if (parts) {
    name = TxtMgr::Get("Coin_History_Parts_Item");
  } else if (chargeType == kEnergyChargeType) {
    name = rawString;
  } else {
    const std::vector<std::string> split = SplitAtBlanks(rawString);
    // A single word is itself the text key; of two words the second is the key, so "x chapterpay"
    // is looked up as chapterpay. Anything else is shown as it came.
    if (split.size() == 1)
      name = TxtMgr::Get(split[0]);
    else if (split.size() == 2)
      name = TxtMgr::Get(split[1]);
    else
      name = rawString;
  }
  // Only names found by the plain text rules get the ad suffix; the JSON forms have returned
  // before this.
  if (isAd) name += " " + TxtMgr::Get("Coin_History_AD_Item");
  return name;
}

std::string UI_Page_Coin_History::ShortDate(const std::string& createDt) {
  const auto read = platform::text::ReadDateTime(createDt);
  if (!read) return "";
  std::string date = platform::text::FormatDate(*read, "yyyy-MM-dd");
  // "2026-12-01 10:00:00" has become "2026-12-01" and now turns into "2026/12/01", the form the
  // cell's ShownDate expects.
  std::replace(date.begin(), date.end(), '-', '/');
  return date;
}

void UI_Page_Coin_History::Awake() {
  Base::Awake();
  HistoryPageFrame::Bind(
      topBar, tabBar, "Page_Coin_History_Title", Ref(), [this] { ScrollToTop(); },
      [this](int index, int prev, std::function<void()> done) { OnClickTab(index, prev, std::move(done)); });
}

void UI_Page_Coin_History::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
}

void UI_Page_Coin_History::OnClickTab(int index, int prevIndex, std::function<void()> onFinish) {
  // currentTabIndex starts at -1, so tab 0 does not count as already shown before it is first
  // selected.
  if (index == prevIndex || index == currentTabIndex) return;
  currentPage = 1;
  // While page 1 is on its way isReady_ stays true, so it is the missing end action that keeps the
  // list from asking for page 2.
  SetEndAction(false);
  if (prevIndex >= 0 && scrollView) scrollView->Clear();
  rows_.clear();
  currentTabIndex = index;
  // The number must change before LoadPage starts, because LoadPage notes it first and compares it
  // when the answer arrives.
  ++generation_;
  // A further page still out for the old tab returns early and never sets this back, which would
  // block paging on the new tab.
  isReady_ = true;
  if (index != kChargeTab && index != kUseTab) {
    if (onFinish) onFinish();
    return;
  }
  if (txtNotice) txtNotice->text = TxtMgr::Get(index == kChargeTab ? "Alert_Coin_Charge_Ask" : "Alert_Coin_Use_Ask");
  StartRoutine(LoadPage(index, 1, std::move(onFinish)));
}

// Asks for one page and applies the answer only if the tab has not changed meanwhile. A failed
// answer changes neither currentPage nor the rows, so the next reach of the end asks for the same
// page again.
platform::Routine UI_Page_Coin_History::LoadPage(int tab, int page, std::function<void()> onFinish) {
  const int generation = generation_;
  const bool first = page == 1;
  if (!first) isReady_ = false;
  HttpConnector& net = HttpConnector::Instance();
  bool taken = false;
  size_t count = 0;
  if (tab == kChargeTab) {
    // These requests take the row count before the page number, the reverse of the energy history
    // requests.
    const auto answer = co_await net.Await(&ShopRequests::ReqCoinChargeHistory, REQ_ITEM_COUNT, page);
    if (generation != generation_) co_return;
    if (answer.ok() && answer.reply->result.err == 0) {
      taken = true;
      count = answer.reply->historyList.data.size();
      // The counter moves before SetData, since ShowRows compares it with the last page: at page 3
      // of 3 the test 3 < 3 fails and the end action goes.
      if (!first) ++currentPage;
      // An empty first page skips SetData and leaves the message below to speak; an empty further
      // page still passes, so that the last page and the end action are brought up to date.
      if (count > 0 || !first) SetData(answer.reply->historyList.data, answer.reply->historyList.last_page);
    }
  } else {
    const auto answer = co_await net.Await(&ShopRequests::ReqCoinUseHistory, REQ_ITEM_COUNT, page);
    if (generation != generation_) co_return;
    if (answer.ok() && answer.reply->result.err == 0) {
      taken = true;
      count = answer.reply->historyList.data.size();
      if (!first) ++currentPage;
      if (count > 0 || !first) SetData(answer.reply->historyList.data, answer.reply->historyList.last_page);
    }
  }
  isReady_ = true;
  if (first && taken) {
    if (objEmpty) objEmpty->SetActive(count == 0);
    if (count == 0 && txtEmpty)
      txtEmpty->text = TxtMgr::Get(tab == kChargeTab ? "Alert_Coin_No_Charge_History" : "Alert_Coin_No_Use_History");
  }
  if (!first && taken && !rows_.empty()) {
    // The index is that of the last row before the new page, if the earlier pages were full. For
    // page 2 it is 100 - 51 = 49, which is 0.49 of 100 rows, and the scroll below goes to the same
    // row 49. The check for empty rows also keeps the division from zero.
    lastPlaced_ = static_cast<float>(currentPage * REQ_ITEM_COUNT - 51) / static_cast<float>(rows_.size());
    if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
      list->ScrollToCell(std::max(0, (currentPage - 1) * REQ_ITEM_COUNT - 1), ListPage::kScrollToTopSpeed);
  }
  if (onFinish) onFinish();
}

void UI_Page_Coin_History::SetData(const std::vector<CoinChargeHistoryStructure>& records, int lastPage) {
  for (const CoinChargeHistoryStructure& record : records) {
    auto row = std::make_shared<CoinHistoryCellData>();
    // A purchase without a title is described by its coin count instead.
    row->coinUseData = false;
    row->desc = !record.title.empty() ? record.title
                                      : TxtMgr::Get("Coin_Count", platform::text::Format("{0:#,###}", {record.coin}));
    row->price = Utilities::ToWon(record.price);
    row->date = ShortDate(record.create_dt);
    rows_.push_back(std::move(row));
  }
  // ShowRows reads lastPage_ to decide on the end action, so it has to be stored first.
  lastPage_ = lastPage;
  ShowRows();
}

void UI_Page_Coin_History::SetData(const std::vector<CoinUseHistoryStructure>& records, int lastPage) {
  for (const CoinUseHistoryStructure& record : records) {
    auto row = std::make_shared<CoinHistoryCellData>();
    row->coinUseData = true;
    // A spending of 0 coins counts as got by ads: its name may get the ad suffix, and the cell
    // hides the amount.
    row->isAdItem = record.coin == 0;
    row->desc = GetItemName(record.content, record.charge_type, row->isAdItem);
    row->price = platform::text::Format("{0:#,###}", {record.coin});
    row->date = ShortDate(record.create_dt);
    rows_.push_back(std::move(row));
  }
  lastPage_ = lastPage;
  ShowRows();
}

void UI_Page_Coin_History::ShowRows() {
  if (objEmpty && !rows_.empty()) objEmpty->SetActive(false);
  // The list receives the whole of rows_ each time, old pages included, not just the new records.
  if (scrollView) scrollView->SetData(rows_, iGameUI);
  SetEndAction(currentPage < lastPage_);
}

void UI_Page_Coin_History::SetEndAction(bool on) {
  platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr;
  if (!list) return;
  // An empty function stands for no action, and HasEndAction tests for just that.
  list->onEndItem = on ? platform::BindToOwner<>(Ref(), [this] { OnReachEndOfScroll(); }) : std::function<void()>();
}

bool UI_Page_Coin_History::HasEndAction() const {
  platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr;
  return list && static_cast<bool>(list->onEndItem);
}

void UI_Page_Coin_History::OnReachEndOfScroll() {
  // One page at a time, and none past the last.
  if (!isReady_ || currentPage + 1 > lastPage_) return;
  // currentPage still names the last page received; LoadPage raises it once the new one is
  // accepted.
  StartRoutine(LoadPage(currentTabIndex, currentPage + 1, nullptr));
}

void UI_Page_Coin_History::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

std::unique_ptr<GameObject> UI_Page_Coin_History::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_Coin_History>();
  GameObject* r = root.get();
  view->scrollView = ListPage::BuildList(*r, {.listName = "ScrollView",
                                              .topBarHeight = HistoryPageFrame::kListTop,
                                              .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_CoinHistory>()})
                         .view;
  view->objEmpty = parts::Place("ObjEmpty", r, {0, 0}, {900, 200});
  view->txtEmpty = parts::Label("TxtEmpty", view->objEmpty);
  // Hidden until an answer proves the history empty, so the message does not show while the first
  // page loads.
  view->objEmpty->SetActive(false);
  const HistoryPageFrame frame = HistoryPageFrame::Build(r);
  view->topBar = frame.topBar;
  view->tabBar = frame.tabBar;
  view->txtNotice = frame.txtNotice;
  return root;
}

}  // namespace UI

/*
 * Shows cards in a sideways list and fetches further pages from the server. SetData starts the
 * list at page 1; reaching the last row or tapping refresh goes through RequestPage, whose reply
 * adds rows or runs SetData again. isCommunicating allows one request at a time and goes with the
 * loading cover, so every way out of a request passes through EndRequest. isRefreshing is separate
 * and follows the icon's turn.
 */
#include "home/feed/ui_contents_hm_world_category_scroll.h"

#include <algorithm>
#include <memory>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "home/enclosing_list.h"
#include "kit/world/ui_contents_unit_world_detail_info_pairs.h"
#include "kit/world/world_detail_data_pairs.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"
#include "platform/scene/scroll/loop_scroll_rect.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{1080, 1000};
constexpr float kListHeight = 860;
constexpr platform::Vector2 kRefreshSize{70, 70};

// Made on the first call and shared by every list of this kind.
const std::shared_ptr<const platform::ViewTemplate>& PairsTemplate() {
  static const auto pairs = std::make_shared<const platform::ViewTemplate>(
      platform::ViewTemplate{std::string(UI_ContentsUnit_World_Detail_Info_Pairs::kTypeName),
                             &UI_ContentsUnit_World_Detail_Info_Pairs::BuildTemplate});
  return pairs;
}
}  // namespace

void UI_Contents_HM_World_Category_Scroll::Awake() {
  if (scrollView) {
    // Runs for each cell the list adds, so the see-more handler is in place before the cell can be
    // tapped.
    scrollView->onAddItem = [this](platform::GameObject& go) {
      auto* pairs = go.GetComponent<UI_ContentsUnit_World_Detail_Info_Pairs>();
      if (!pairs) return;
      pairs->InitAfterCreation(iGameUi);
      pairs->SetEvent_ClickSeeMore([this](UI_ContentsUnit_World_Detail_Info* card) { OnClickUnit(card); });
    };
    // The list binds its scroll rect in its own creation step, which may come after this one.
    if (auto* list = scrollView->gameObject().GetComponent<platform::LoopScrollRect>())
      list->onEndItem = [this] { OnReachEndOfScroll(); };
  }
  if (btnRefresh)
    btnRefresh->onClick().Subscribe(lifetime(), [this] {
      OnClickRefresh();
      // The icon turns on every tap, also when the refresh is ignored.
      if (tweenRotation) {
        tweenRotation->ResetToBeginning();
        tweenRotation->PlayForward();
      }
    });
  // The end of the turn, not the reply, allows the next refresh. Each tap restarts the turn, so
  // the flag clears only after the last one has run out.
  if (tweenRotation) tweenRotation->onFinished().Subscribe(lifetime(), [this] { isRefreshing = false; });
}

void UI_Contents_HM_World_Category_Scroll::OnEnable() { EnclosingList::Bind(scrollView); }

void UI_Contents_HM_World_Category_Scroll::Initialize(IGame* game) {
  AbstractHomeModule::Initialize(game);
  // Kept so that EndRequest can tell whether the host still exists before it calls it.
  if (auto* owner = dynamic_cast<platform::Owner*>(iGameUi)) host_ = owner->Ref();
  if (scrollView) scrollView->iUI = iGameUi;
}

void UI_Contents_HM_World_Category_Scroll::SetTitle(const std::string& title, const std::string& desc) {
  if (textTitle) textTitle->text = title;
  if (textDesc) textDesc->text = desc;
}

std::vector<CellRow> UI_Contents_HM_World_Category_Scroll::RowsOf(
    const std::vector<HomeModuleWorldDetailStructure>& datas) const {
  // At least 1, since a step of 0 would never end the loop below.
  const size_t perRow = static_cast<size_t>(std::max(dataCountPerUnit, 1));
  std::vector<CellRow> rows;
  // Five records at two per row start rows at 0, 2 and 4; the last row holds one record and an
  // empty place.
  for (size_t i = 0; i < datas.size(); i += perRow) {
    auto row = std::make_shared<WorldDetailDataPairs>(static_cast<int>(perRow));
    for (size_t j = 0; j < perRow && i + j < datas.size(); ++j) row->datas[j] = datas[i + j];
    rows.push_back(std::move(row));
  }
  return rows;
}

void UI_Contents_HM_World_Category_Scroll::SetData(int key, const std::vector<HomeModuleWorldDetailStructure>& datas,
                                                   int perUnit) {
  // A page still out belongs to the rows these replace.
  NewEpoch();
  // The cover has to come down here, because the dropped reply will not do it.
  if (isCommunicating) EndRequest();
  hometab_key = key;
  dataCountPerUnit = perUnit;
  curPage = 1;
  // Fewer than 12 records means no further page. Exactly 12 leaves paging open, and an empty next
  // page then closes it.
  isEndOfData = static_cast<int>(datas.size()) < COUNT_PER_PAGING;
  IsActive = true;
  // Set last: a list that fits reports its last row while it is filled.
  EnclosingList::Bind(scrollView);
  if (scrollView) {
    scrollView->Clear();
    // RowsOf reads dataCountPerUnit, so the new value must already be stored.
    scrollView->SetData(RowsOf(datas));
  }
}

void UI_Contents_HM_World_Category_Scroll::OnClickRefresh() {
  // A refresh waits for both: the icon's turn and any page still out.
  if (isRefreshing || isCommunicating) return;
  isRefreshing = true;
  RequestPage(1, true);
}

void UI_Contents_HM_World_Category_Scroll::OnReachEndOfScroll() {
  // The list may report its end repeatedly; only the first report while idle sends a request.
  if (isCommunicating || isEndOfData) return;
  RequestPage(curPage + 1, false);
}

void UI_Contents_HM_World_Category_Scroll::RequestPage(int page, bool isRefresh) {
  if (iGameUi) iGameUi->ShowLoadingUI(true, true);
  isCommunicating = true;
  // A page that is not shown takes the counter back, so the next trigger asks for it again.
  const int shownPage = curPage;
  // If page 2 fails, curPage goes from 1 to 2 and back to 1, and the next trigger asks for page 2
  // again.
  curPage = page;
  HomeRequests::ReqHomeModuleDetail_WorldDetailList(
      hometab_key, curPage, COUNT_PER_PAGING,
      BindReply<HomeModuleWorldDetailList_Ack>(
          [this, isRefresh, shownPage](const HomeModuleWorldDetailList_Ack& result) {
            // Ends the request before rows are set, since the list may report its end while
            // filling and that report is ignored during a request.
            EndRequest();
            // A request that went through can still carry an error code, and it is handled like a
            // failed one.
            if (result.result.err != 0) {
              curPage = shownPage;
              return;
            }
            const auto& rows = result.worlddetail.data;
            // SetData also resets curPage and isEndOfData, so a list that had ended can page
            // again.
            if (isRefresh) return SetData(hometab_key, rows, dataCountPerUnit);
            // Before the rows: the list reports its last row as they come in.
            if (static_cast<int>(rows.size()) < COUNT_PER_PAGING) isEndOfData = true;
            // Each page starts on a new row: at five per row, 12 records make three rows, and the
            // next page does not fill the gap in the third.
            if (scrollView && !rows.empty()) scrollView->AddData(RowsOf(rows));
          }),
      BindError([this, shownPage](const Http_Ack_Error& error) {
        Debug::LogErrorFormat("Error:{0}", error.result_code);
        EndRequest();
        curPage = shownPage;
      }));
}

void UI_Contents_HM_World_Category_Scroll::EndRequest() {
  isCommunicating = false;
  if (iGameUi && host_.Alive()) iGameUi->HideLoadingUI();
}

void UI_Contents_HM_World_Category_Scroll::OnClickUnit(UI_ContentsUnit_World_Detail_Info* card) {
  if (!card || !iWorldFunction) return;
  // A card without a record passes null, so the receiver must accept that.
  iWorldFunction->GoToWorldCategoryDetail(card->HomeModuleDetailData ? &*card->HomeModuleDetailData : nullptr);
}

void UI_Contents_HM_World_Category_Scroll::Clear() {
  AbstractHomeModule::Clear();
  // The answer of a request still out is dropped now: the cover must not wait for it.
  if (isCommunicating) EndRequest();
  if (scrollView) scrollView->Clear();
}

void UI_Contents_HM_World_Category_Scroll::OnDestroy() {
  // The module may go while its request is out, and the cover belongs to the host, which lives on.
  if (isCommunicating) EndRequest();
}

std::unique_ptr<platform::GameObject> UI_Contents_HM_World_Category_Scroll::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTemplateName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_Contents_HM_World_Category_Scroll>();
  const float top = kSize.y / 2;
  view->textTitle = parts::Label("TxtTitle", root.get(), {0, top - 40});
  view->textDesc = parts::Label("TxtDesc", root.get(), {0, top - 90});
  // The centre lies half a button in from the top right corner: 540 - 35 = 505 and 500 - 35 = 465.
  platform::GameObject* refresh = parts::Place(
      "BtnRefresh", root.get(), {kSize.x / 2 - kRefreshSize.x / 2, top - kRefreshSize.y / 2}, kRefreshSize);
  refresh->AddComponent<platform::Image>();
  view->btnRefresh = refresh->AddComponent<platform::Button>();
  platform::GameObject* icon = parts::Place("Icon", refresh, {}, kRefreshSize);
  view->tweenRotation = icon->AddComponent<platform::TweenRotation>();
  view->tweenRotation->to = {0, 0, -360};
  view->tweenRotation->duration = kRefreshTurnSeconds;
  // Off until the first tap, so the icon does not turn when the module appears.
  view->tweenRotation->SetEnabled(false);
  // Centred at -500 + 430 = -70, the strip sits on the bottom edge and leaves 140 units above it
  // for the title, the text and the button.
  platform::GameObject* strip =
      parts::Place("ScrollView", root.get(), {0, -top + kListHeight / 2}, {kSize.x, kListHeight});
  // The strip catches the touches that start on it, between cards too.
  strip->AddComponent<platform::Image>();
  // Must sit on the same object as the InfinityScrollView, because Awake looks for it there.
  strip->AddComponent<platform::LoopScrollRect>()->axis = platform::LoopScrollRect::Axis::Horizontal;
  platform::GameObject::Create("Content", strip);
  view->scrollView = strip->AddComponent<InfinityScrollView>();
  view->scrollView->cellTemplate = PairsTemplate();
  return root;
}

}  // namespace UI

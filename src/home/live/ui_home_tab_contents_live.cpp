/*
 * Keeps the chat list in step with the server and handles what the user does to it: posting,
 * pulling for older lines and reporting. The newest page and older pages are fetched separately,
 * but both go through BeginListRequest and EndListRequest, whose isReqList flag keeps a second
 * list request from starting while one is out. Replies are walked backwards, made displayable by
 * Prepare, registered in byKey_ and wrapped into rows; map and row share one line object, so a
 * change made through the map also reaches the row. Every new line has to enter byKey_, because
 * that look-up is what stops a later reply from showing it twice. Initialize supplies the host and
 * user pointers the handlers test before use.
 */
#include "home/live/ui_home_tab_contents_live.h"

#include <algorithm>

#include "app/controls/ui_contents_input_field.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "home/live/ui_contents_unit_chat.h"
#include "home/ui_main_contents_home.h"
#include "net/home_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/date_format.h"
#include "platform/text/date_time_reader.h"
#include "platform/text/format.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"
#include "world/categories/state_report.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr int kLiveTabIndex = static_cast<int>(UI_Main_Contents_Home::eTabIndex::Live);
constexpr float kInputBarHeight = 100;
constexpr float kToastSeconds = 1;
// Serves both as the slot the entry is set in and as the index OnClickModalMenu compares with, so
// the two stay in step.
constexpr int kReportEntry = 0;
// Goes out as req_type with a report whose targetKey is a live_key.
constexpr int kReqTypeLive = 1;

// Looks at bytes, so ASCII space and the range tab to carriage return count as blank, and the
// bytes of a Korean letter or an emoji never do. The parameter is unsigned char because UTF-8
// bytes from 0x80 up would be negative in a signed char. Empty text yields true.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// A null line gives a row whose container holds no data. That absence is the guide row's only
// mark, and HasGuideRow looks for exactly it.
CellRow RowOf(std::shared_ptr<Home_LiveStructure> line) {
  auto row = std::make_shared<CellDataContainer>();
  if (line) row->SetData(std::move(line));
  return row;
}

}  // namespace

void UI_HomeTab_Contents_Live::Awake() {
  if (infinityScroll) {
    if (platform::LoopScrollRect* list = infinityScroll->RecyclingScrollRect())
      list->additionalSizeToFill = kAdditionalSizeToFill;
    // Each cell the list adds is wired once in OnAddUnit; what the cell shows afterwards comes
    // through its scroll update.
    infinityScroll->onAddItem =
        platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& cell) { OnAddUnit(cell); });
  }
  if (inputPost) {
    inputPost->SetCharacterLimit(kMaxCharacters);
    inputPost->SetLineLimit(kMaxLines);
    inputPost->SetVerticalResizeMode();
    inputPost->onClickSubmit =
        platform::BindToOwner<const std::string&>(Ref(), [this](const std::string& text) { OnClickSubmit(text); });
    inputPost->onClickGuide = platform::BindToOwner<>(Ref(), [this] { OnClickSubimtGuide(); });
  }
}

void UI_HomeTab_Contents_Live::Start() {
  // While typing, the input rises above the keyboard and above what lies under the tab (the main bottom bar).
  if (inputPost) inputPost->SetBottomOffset(transform().worldRect().y);
  if (inputPost && inputPost->InputField()) inputPost->InputField()->SetPlaceHolderText(TxtMgr::Get("Placehold_1630"));
}

// The base call goes first, since the lines after it read iUI, which this function does not set
// itself. A null game leaves iUser null, and the tab then behaves as signed out.
void UI_HomeTab_Contents_Live::Initialize(IGame* game, UI_Main_Contents_Home* host) {
  AbstractUIHomeTabContents::Initialize(game, host);
  if (auto* owner = dynamic_cast<platform::Owner*>(iUI)) host_ = owner->Ref();
  iUser = game ? game->GetWorld<IWorldUser>() : nullptr;
  if (infinityScroll) infinityScroll->iUI = iUI;
  if (modalMenu) modalMenu->Init(iUI);
  UpdateLoginState();
}

void UI_HomeTab_Contents_Live::SetModalMenu(UI_Contents_Modal_Menu* menu) { modalMenu = menu; }

void UI_HomeTab_Contents_Live::UpdateLoginState() {
  if (inputPost) inputPost->EnableInputField(iUser && iUser->HasToken());
}

// The menu callback carries the line's key and not the cell, because a cell is reused for other
// lines as the list scrolls.
void UI_HomeTab_Contents_Live::OnAddUnit(GameObject& cell) {
  auto* chat = cell.GetComponent<UI_ContentsUnit_Chat>();
  if (!chat) return;
  chat->InitAfterCreation(iUI);
  chat->onClickMenu = platform::BindToOwner<int>(Ref(), [this](int key) { OnClickUnitMenu(key); });
}

// The static empty vector gives the returned reference something to point to when there is no
// list. Callers that keep rows across an append need their own copy.
const std::vector<CellRow>& UI_HomeTab_Contents_Live::Rows() const {
  static const std::vector<CellRow> none;
  return infinityScroll ? infinityScroll->Datas() : none;
}

bool UI_HomeTab_Contents_Live::HasGuideRow() const {
  const std::vector<CellRow>& rows = Rows();
  return std::any_of(rows.begin(), rows.end(), [](const CellRow& r) { return !r->Data<Home_LiveStructure>(); });
}

// ---- polling and pages --------------------------------------------------------------------------

void UI_HomeTab_Contents_Live::Update() {
  // Time is not counted while a request is out or another sub-tab is selected. Without a host page
  // the tab never polls by itself, yet ReqLiveList can still be called on it.
  if (isReqList || !mainContentsHome || mainContentsHome->CurrentTabIndex() != kLiveTabIndex) return;
  elapsedTime += static_cast<float>(platform::Runtime::Instance().time().deltaTime);
  if (elapsedTime <= kPollSeconds) return;
  elapsedTime = 0;
  ReqLiveList(true);
}

void UI_HomeTab_Contents_Live::BeginListRequest() {
  if (iUI) iUI->ShowLoadingUI(true, true);
  coverShown_ = true;
  isReqList = true;
  // Sign-in is looked at again with each list request, so a token gained or lost while the tab
  // stays open reaches the input by the next poll.
  UpdateLoginState();
  elapsedTime = 0;
}

// Has to run on the success path and on the error path alike: if isReqList stayed set, Update
// would stop polling and each pull would end without a request. Clearing elapsedTime here makes
// the interval count from the reply, so a slow server is not asked again at once.
void UI_HomeTab_Contents_Live::EndListRequest() {
  elapsedTime = 0;
  isReqList = false;
  // coverShown_ pairs each hide with this tab's own show, so a cover raised by someone else is not
  // taken down here.
  if (coverShown_ && iUI) iUI->HideLoadingUI();
  coverShown_ = false;
}

// iUI is a raw pointer, so host_ is asked whether the object behind it still lives before the call
// goes through it.
void UI_HomeTab_Contents_Live::OnDestroy() {
  // Its reply never comes to a tab that is gone: the cover it holds goes with it.
  if (coverShown_ && iUI && host_.Alive()) iUI->HideLoadingUI();
  coverShown_ = false;
  AbstractUIHomeTabContents::OnDestroy();
}

// Asks for page 1 whatever curPage says; curPage belongs to the pull for older lines. A call made
// while another list request is out is dropped, not queued. isRepeat changes nothing in the
// request and only decides in OnLiveList whether the page counter may move.
void UI_HomeTab_Contents_Live::ReqLiveList(bool isRepeat) {
  if (isReqList) return;
  BeginListRequest();
  HomeRequests::ReqHome_LiveList(
      1, DATA_REQ_COUNT,
      platform::BindToOwner<const Home_LiveList_Ack&>(Ref(),
                                                      [this, isRepeat](const Home_LiveList_Ack& ack) {
                                                        // A reply the server marks with an error leaves the
                                                        // rows as they are, but the request is still ended
                                                        // below.
                                                        if (ack.result.err == 0) OnLiveList(ack, isRepeat);
                                                        EndListRequest();
                                                      }),
      platform::BindToOwner<const Http_Ack_Error&>(Ref(), [this](const Http_Ack_Error& e) {
        Debug::LogErrorFormat("Error:{0}", e.result_code);
        EndListRequest();
      }));
}

void UI_HomeTab_Contents_Live::OnLiveList(const Home_LiveList_Ack& ack, bool isRepeat) {
  const std::vector<Home_LiveStructure>& lines = ack.live.data;
  // Read before Append fills the list. A first fill of 20 lines moves curPage from 1 to 2, so the
  // first pull asks for page 2; a first fill of 3 lines leaves it at 1.
  const bool wasEmpty = Rows().empty();
  // Only the first fill moves the older-page counter: a second selection must not skip a page.
  if (!isRepeat && wasEmpty && static_cast<int>(lines.size()) >= DATA_REQ_COUNT) ++curPage;
  std::vector<CellRow> batch;
  // The reply is newest first and the list oldest first, hence the reverse walk. With 3 known, a
  // reply of 5, 4, 3 gives the batch 4, 5.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (auto known = byKey_.find(it->live_key); known != byKey_.end()) {
      // For a known line only block_type is compared and taken over; its other fields stay as they
      // were first stored.
      if (known->second->block_type != it->block_type) {
        ShowBlockState(it->live_key, it->block_type);
        known->second->block_type = it->block_type;
      }
      continue;
    }
    std::shared_ptr<Home_LiveStructure> line = Prepare(*it);
    // Stored before the pointer is moved into the row. A key that occurs twice in one reply is
    // also caught, since the second one is found here.
    byKey_[line->live_key] = line;
    batch.push_back(RowOf(std::move(line)));
  }
  // Added once, after the first batch, even if that batch is empty. It then keeps its place while
  // newer lines go below it: 1, 2, 3, guide, 4.
  if (!HasGuideRow()) batch.push_back(RowOf(nullptr));
  // Without new rows there is no Append and so no scroll, which keeps the reader's place through a
  // quiet poll.
  if (batch.empty()) return;
  Append(std::move(batch));
}

// The shown cells of the line take the change at once; the others show it when they next show the line.
void UI_HomeTab_Contents_Live::ShowBlockState(int key, int block_type) {
  platform::LoopScrollRect* list = infinityScroll ? infinityScroll->RecyclingScrollRect() : nullptr;
  if (!list) return;
  // Only rows in this half-open range have a cell at the moment, so the walk is as long as the
  // screen, not as the chat.
  for (int i = list->itemTypeStart(); i < list->itemTypeEnd(); ++i) {
    GameObject* go = list->CellAt(i);
    auto* cell = go ? go->GetComponent<UI_ContentsUnit_Chat>() : nullptr;
    if (cell && cell->Data() && cell->Data()->live_key == key) cell->UpdateBlockState(block_type);
  }
}

// The first fill uses SetData, which also hands over iUI; later ones use AddData. Either way the
// list then scrolls to its last row, also for a reader who had scrolled up.
void UI_HomeTab_Contents_Live::Append(std::vector<CellRow> rows) {
  if (!infinityScroll) return;
  if (infinityScroll->Datas().empty())
    infinityScroll->SetData(rows, iUI);
  else
    infinityScroll->AddData(rows);
  ScrollToLastAtEndOfFrame();
}

void UI_HomeTab_Contents_Live::ScrollToLastAtEndOfFrame() {
  StartRoutine(ScrollToCellAtEndOfFrame(static_cast<int>(Rows().size()) - 1));
}

// Resumes in the next frame and reads the list pointer anew then. The clamp covers the -1 that
// comes from an empty list or from an older page with a single new line.
platform::Routine UI_HomeTab_Contents_Live::ScrollToCellAtEndOfFrame(int index) {
  co_await platform::NextFrame();
  if (platform::LoopScrollRect* list = infinityScroll ? infinityScroll->RecyclingScrollRect() : nullptr)
    list->ScrollToCell(std::max(index, 0), kScrollSpeed);
}

// Works on a copy, since the reply is const, and fills the _Mod fields the cells show. Own lines
// are recognised by nickname, so without a user none is. A create_dt of "2024-08-02 20:01:10"
// becomes "2024.08.02 20:01"; one that cannot be read is logged and shown as a default date, and
// the line is kept.
std::shared_ptr<Home_LiveStructure> UI_HomeTab_Contents_Live::Prepare(const Home_LiveStructure& source) const {
  auto line = std::make_shared<Home_LiveStructure>(source);
  line->isMyself_Mod = iUser && iUser->IsMyNickName(line->nick_nm);
  platform::Result<platform::text::LocalDateTime> when = platform::text::ReadDateTime(line->create_dt);
  if (!when) Debug::LogError("invalid date time:" + line->create_dt);
  line->date_Mod = platform::text::FormatDate(when.value_or(platform::text::LocalDateTime{}), "yyyy.MM.dd HH:mm");
  return line;
}

platform::Routine UI_HomeTab_Contents_Live::Load(bool) { co_return; }

// Returns as soon as the request is sent. The end of the pull is told by CompleteReload when the
// reply or the error arrives, not by the end of this routine.
platform::Routine UI_HomeTab_Contents_Live::ReloadImpl() {
  OnReachStartOfScroll();
  co_return;
}

void UI_HomeTab_Contents_Live::OnReachStartOfScroll() {
  // A pull during another list request ends at once without asking. Each way out of this function
  // has to reach CompleteReload, or the pull would stay in its loading state.
  if (isReqList) {
    CompleteReload();
    return;
  }
  BeginListRequest();
  HomeRequests::ReqHome_LiveList(curPage, DATA_REQ_COUNT,
                                 platform::BindToOwner<const Home_LiveList_Ack&>(Ref(),
                                                                                 [this](const Home_LiveList_Ack& ack) {
                                                                                   if (ack.result.err == 0)
                                                                                     OnOlderPage(ack);
                                                                                   EndListRequest();
                                                                                   CompleteReload();
                                                                                 }),
                                 platform::BindToOwner<const Http_Ack_Error&>(Ref(), [this](const Http_Ack_Error& e) {
                                   Debug::LogErrorFormat("Error:{0}", e.result_code);
                                   EndListRequest();
                                   CompleteReload();
                                 }));
}

void UI_HomeTab_Contents_Live::OnOlderPage(const Home_LiveList_Ack& ack) {
  const std::vector<Home_LiveStructure>& lines = ack.live.data;
  // A full page moves the counter even if all its lines are known, so the next pull goes further
  // back and does not ask for the same page again. A short page leaves it, and a later pull
  // repeats that page.
  if (static_cast<int>(lines.size()) >= DATA_REQ_COUNT) ++curPage;
  std::vector<CellRow> older;
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (byKey_.contains(it->live_key)) continue;
    std::shared_ptr<Home_LiveStructure> line = Prepare(*it);
    byKey_[line->live_key] = line;
    older.push_back(RowOf(std::move(line)));
  }
  if (older.empty() || !infinityScroll) return;
  const int count = static_cast<int>(older.size());
  infinityScroll->InsertData(older, 0, false);
  infinityScroll->Refresh();
  // With 20 inserted lines this scrolls to row 18, just above the former first row, now at 20, so
  // the reader stays near the place the pull began.
  StartRoutine(ScrollToCellAtEndOfFrame(count - 2));
}

// ---- posting ------------------------------------------------------------------------------------

void UI_HomeTab_Contents_Live::OnClickSubmit(const std::string& text) {
  if (text.empty() || IsBlank(text)) {
    if (iUI) iUI->ShowToastMessage(TxtMgr::Get("Toast_Comment_Empty"), kToastSeconds);
    return;
  }
  // Puts the next poll a full interval off, which gives the post's reply time to register its key
  // first. OnPosted covers a poll that is faster all the same.
  elapsedTime = 0;
  // A refused line goes back into the input, unless the user has typed another meanwhile.
  auto giveBack = [this, text] {
    // Looked up when the reply comes, so the check sees what the input holds then, not at the time
    // of sending.
    ZRInputField* field = inputPost ? inputPost->InputField() : nullptr;
    if (field && field->Text().empty()) field->SetText(text);
  };
  HomeRequests::ReqHome_LiveSubmit(
      text,
      platform::BindToOwner<const Home_LiveSubmit_Ack&>(Ref(),
                                                        [this, text, giveBack](const Home_LiveSubmit_Ack& ack) {
                                                          if (ack.result.err != 0) {
                                                            giveBack();
                                                            return;
                                                          }
                                                          OnPosted(ack.live.live_key, text);
                                                        }),
      platform::BindToOwner<const Http_Ack_Error&>(Ref(), [giveBack](const Http_Ack_Error& e) {
        Debug::LogErrorFormat("Error:{0}", e.result_code);
        giveBack();
      }));
}

// Of the reply only the key is used; text, name, level and time are filled in locally. Since the
// key enters byKey_, the next poll takes the line as known and this local version stays. Without a
// user record, name and level keep their defaults.
void UI_HomeTab_Contents_Live::OnPosted(int key, const std::string& text) {
  // A poll that brought the line first has shown it already.
  if (byKey_.contains(key)) return;
  auto line = std::make_shared<Home_LiveStructure>();
  line->live_key = key;
  line->content = text;
  if (UserPrefs* user = iUser ? iUser->User() : nullptr) {
    line->nick_nm = user->nickName;
    line->lv = user->level;
  }
  const platform::text::LocalDateTime now = platform::Runtime::Instance().LocalNow();
  line->create_dt = platform::text::FormatDate(now, "yyyy-MM-dd HH:mm:ss");
  line->date_Mod = platform::text::FormatDate(now, "yyyy.MM.dd HH:mm");
  line->isMyself_Mod = true;
  byKey_[key] = line;
  std::vector<CellRow> rows{RowOf(std::move(line))};
  Append(std::move(rows));
}

void UI_HomeTab_Contents_Live::OnClickSubimtGuide() {
  if (iUser && iUser->HasToken()) {
    if (inputPost) inputPost->EnableInputField(true);
    return;
  }
  OpenLogin();
}

void UI_HomeTab_Contents_Live::OpenLogin() {
  if (iGame) PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
}

// ---- the line menu ------------------------------------------------------------------------------

void UI_HomeTab_Contents_Live::OnClickUnitMenu(int key) {
  // Signed out, the key is not remembered: after the sign-in the user has to open the line's menu
  // again.
  if (!iUser || !iUser->HasToken()) {
    OpenLogin();
    return;
  }
  if (!modalMenu) return;
  // The menu's callback gives only an entry index, so the line it is about is kept here until the
  // click.
  live_key = key;
  modalMenu->ResetIndex();
  modalMenu->SetData(kReportEntry, UI_ContentsUnit_Modal_Menu::eType::icon_warn, TxtMgr::Get("Comment_Report"),
                     platform::BindToOwner<int>(Ref(), [this](int index) { OnClickModalMenu(index); }));
  modalMenu->Show();
}

void UI_HomeTab_Contents_Live::OnClickModalMenu(int index) {
  if (index == kReportEntry && live_key > 0) {
    auto param = std::make_shared<ReportStateParam>();
    param->reportType = eReportType::User;
    param->req_type = kReqTypeLive;
    param->targetKey = live_key;
    if (iGame) PushOverCurrent<GameState::StateReport>(*iGame, param);
  } else if (index != kReportEntry) {
    // Reached only for an index without an entry; the report entry without a positive key just
    // closes the menu.
    Debug::LogErrorFormat("[{0}] is not managed!", index);
  }
  if (modalMenu) modalMenu->Hide();
}

// ---- template -----------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_HomeTab_Contents_Live::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* tab = root->AddComponent<UI_HomeTab_Contents_Live>();

  // The node names given here and below are part of the paths the tests use to find these nodes.
  GameObject* list = GameObject::Create("InfinityScroll", root.get());
  list->transform().Stretch();
  // Leaves the lowest 100 units free for the input bar, which is a sibling of the list and not a
  // part of it.
  list->transform().SetOffsetMin({0, kInputBarHeight});
  // Nearly clear, so that a drag on the list between its cells still takes it.
  list->AddComponent<platform::Image>()->color = {0, 0, 0, 0.01f};
  list->AddComponent<platform::LoopScrollRect>();
  tab->infinityScroll = list->AddComponent<InfinityScrollView>();
  tab->infinityScroll->cellTemplate = std::make_shared<platform::ViewTemplate>(platform::ViewTemplate{
      std::string(UI_ContentsUnit_Chat::kTypeName), [] { return UI_ContentsUnit_Chat::BuildTemplate(); }});
  GameObject* indicator = GameObject::Create("Indicator", list);
  indicator->SetActive(false);
  tab->topChecker = list->AddComponent<ScrollTopChecker>();
  tab->topChecker->infinityScrollView = tab->infinityScroll;
  tab->topChecker->objImg = indicator;

  std::unique_ptr<GameObject> input = UI_Contents_InputField::BuildTemplate();
  input->SetName("InputPost");
  tab->inputPost = root->Adopt(std::move(input))->GetComponent<UI_Contents_InputField>();

  // The tab's own menu: the main page's serves its top bar, and a line's report entry must not replace it.
  std::unique_ptr<GameObject> menu = UI_Contents_Modal_Menu::BuildTemplate(1);
  menu->SetName("ModalMenu");
  tab->modalMenu = root->Adopt(std::move(menu))->GetComponent<UI_Contents_Modal_Menu>();
  return root;
}

// The parent takes ownership of the tree and the result is only a view into it. A null parent
// gives null and builds nothing.
UI_HomeTab_Contents_Live* UI_HomeTab_Contents_Live::BuildUnder(GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_HomeTab_Contents_Live>();
}

}  // namespace UI

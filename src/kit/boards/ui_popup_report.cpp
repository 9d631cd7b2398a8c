/*
 * Fills one form for two jobs: reporting something, and forcing a member out of a world. SetData
 * or SetData_ForBanish fills a shared pool of reason rows and sets isBanishWorldMember, which
 * later steers validation, request and answer. A tap on the action button is checked, confirmed by
 * a yes/no popup and then sent by Submit under a latch. Report answers end in a notice that closes
 * the form; banish answers refresh other screens, call the caller's handler and close it.
 */
#include "kit/boards/ui_popup_report.h"

#include <algorithm>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/states/abstract_game_state.h"
#include "app/states/refresh_world_message.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/report_story_dm.h"
#include "kit/boards/ui_contents_unit_report.h"
#include "net/book_requests.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/world_manage_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/input.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"
#include "services/webview/setting_webview_state_param.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

// The start of the slide-in: the form comes up from y -1920 to 0.
constexpr float kSlideFrom = -1920;
constexpr float kTopBarHeight = 140;
constexpr float kActionBarHeight = 160;
constexpr float kContentWidth = 960;
constexpr float kHeaderHeight = 260;
constexpr float kReasonTitleHeight = 80;
constexpr float kGuideHeight = 240;
constexpr Vector2 kTextSize{880, 60};
constexpr Vector2 kGuideDescSize{880, 120};

platform::Text* Label(const char* name, GameObject* parent, float y, Vector2 size = kTextSize) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = {0, y};
  go->transform().sizeDelta = size;
  return go->AddComponent<platform::Text>();
}

GameObject* Block(const char* name, GameObject* parent, float height) {
  GameObject* go = GameObject::Create(name, parent);
  // The height is given twice: sizeDelta sizes the block itself, while the preferred height is
  // what the vertical layout and the content's fitter add up.
  go->transform().sizeDelta = {kContentWidth, height};
  go->AddComponent<platform::LayoutElement>()->preferredHeight = height;
  return go;
}

// Knows the ASCII blanks only, whatever the locale; any other byte, including those of multi-byte
// characters, counts as text.
bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trimmed(const std::string& text) {
  auto first = std::find_if_not(text.begin(), text.end(), IsWhiteSpace);
  auto last = std::find_if_not(text.rbegin(), text.rend(), IsWhiteSpace).base();
  // For a text of blanks alone, first ends at end() and last at begin(), so the comparison yields
  // an empty string. " a b " becomes "a b", with the inner blank kept.
  return first < last ? std::string(first, last) : std::string();
}

// Only a web address is handed to the web page screen; anything else the server might answer is not opened.
bool IsWebAddress(const std::string& url) {
  auto startsWith = [&](std::string_view prefix) {
    // An address that is nothing but the prefix is refused too, and the loop below can index
    // without a length check.
    if (url.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

}  // namespace

void UI_Popup_Report::Awake() {
  Base::Awake();
  // Each part is checked before use, so a form built without some of them still wakes.
  if (topBar) topBar->onClickTop = [this] { ScrollToTop(); };
  if (btnAction) btnAction->onClick().Subscribe(lifetime(), [this] { OnClickReport(); });
  if (btnGuideLink) btnGuideLink->onClick().Subscribe(lifetime(), [this] { OnClickGuideLink(); });
  if (textDesc_Report) textDesc_Report->text = TxtMgr::Get("Guide_Report");
  if (textGuide_Title) textGuide_Title->text = TxtMgr::Get("Report_Guide_3");
  if (textGuide_Desc) textGuide_Desc->text = TxtMgr::Get("Report_Guide_4");
}

void UI_Popup_Report::Update() {
  if (!iGameUI || !topBar || !gameObject().activeInHierarchy()) return;
  if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
  // Escape belongs to the frontmost popup. With the confirmation or a notice on top, this form
  // must not close beneath it.
  if (!iGameUI->IsFrontPopup(kName, &gameObject())) return;
  if (topBar->onClose) topBar->onClose();
}

void UI_Popup_Report::ScrollToTop() {
  // A vertical position of 1 is the top of the content, 0 its bottom.
  if (scroll) scroll->SetNormalizedPosition({0, 1});
}

// ---- filling --------------------------------------------------------------------------------

UI_ContentsUnit_Report* UI_Popup_Report::UnitAt(size_t index) {
  if (index < unitReport.size()) {
    // Rows are reused between fillings; one hidden by a shorter list is simply switched on again.
    unitReport[index]->gameObject().SetActive(true);
    return unitReport[index];
  }
  if (unitReport.empty()) return nullptr;
  // New rows join the first row's parent, which is why an empty pool cannot grow.
  GameObject* parent = unitReport.front()->gameObject().parent();
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = UI_ContentsUnit_Report::BuildTemplate();
  GameObject* row = parent->Adopt(std::move(tree));
  // Adopt alone would leave the row behind the guide block. The index counts the fixed blocks
  // ahead of the rows plus the rows so far, so PRECEDE_UNIT_COUNT has to match the blocks
  // BuildTemplate puts before the first row.
  row->SetSiblingIndex(static_cast<int>(unitReport.size()) + PRECEDE_UNIT_COUNT);
  auto* unit = row->GetComponent<UI_ContentsUnit_Report>();
  if (!unit) return nullptr;
  // The row is initialised before it enters the pool, so every unit found there is ready for use.
  unit->InitAfterCreation(iGameUI);
  unitReport.push_back(unit);
  return unit;
}

void UI_Popup_Report::DeactivateFrom(size_t count) {
  // Surplus rows are hidden, not destroyed. A count at or above the pool size hides none, but the
  // layout is still rebuilt.
  for (size_t i = count; i < unitReport.size(); ++i) unitReport[i]->gameObject().SetActive(false);
  RebuildLayout();
}

void UI_Popup_Report::RebuildLayout() {
  // Rebuilt at once, so that the content's height matches the shown rows without waiting for a
  // later layout pass.
  if (scroll && scroll->content())
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(scroll->content()->transform());
}

std::vector<UI_ContentsUnit_Report*> UI_Popup_Report::ActiveUnits() const {
  std::vector<UI_ContentsUnit_Report*> active;
  for (UI_ContentsUnit_Report* unit : unitReport)
    if (unit->gameObject().activeSelf()) active.push_back(unit);
  return active;
}

// Four reasons give five rows. If an earlier filling left seven in the pool, the last two are
// hidden. A null parameter object is treated as report type None, and the title as empty.
void UI_Popup_Report::SetData(const std::vector<ReportListStructure>& datas, std::shared_ptr<ReportStateParam> p) {
  param = std::move(p);
  // The earlier choice is dropped with the earlier content, and the button goes back to its off
  // look until a new reason qualifies.
  selectedUnit = nullptr;
  SetActionLook(false);
  std::vector<ReportListStructure> reasons = datas;
  // The free-text reason always comes last.
  ReportListStructure other;
  // Key 0 is what the request sends as the reason key when this row is chosen; the typed text
  // carries the reason.
  other.c_report_key = 0;
  other.content = TxtMgr::Get("Common_Report_Msg_6");
  reasons.push_back(other);
  // Counts the rows really filled, so that a row that could not be built ends the list and
  // everything behind it is hidden.
  size_t filled = 0;
  for (const ReportListStructure& reason : reasons) {
    UI_ContentsUnit_Report* unit = UnitAt(filled);
    if (!unit) break;
    ++filled;
    unit->SetData(reason);
    unit->SetSelected(false);
    // Handlers are set at every filling, because the same rows also serve the banish form, which
    // leaves typing unhandled.
    unit->onClick = [this](UI_ContentsUnit_Report* u) { OnClickReportUnit(u); };
    unit->onValueChanged = [this](UI_ContentsUnit_Report* u, const std::string& text) { OnValueChanged(u, text); };
  }
  DeactivateFrom(filled);

  const std::string target = param ? param->strTarget : std::string();
  // The type picks only the header and result text here; which request is sent is decided later,
  // in Submit.
  switch (param ? param->reportType : eReportType::None) {
    case eReportType::User:
      SetData_User(target);
      break;
    case eReportType::World:
      SetData_World(target);
      break;
    case eReportType::World_Talk:
    case eReportType::World_Category_Comment:
    case eReportType::Chapter_Comment:
    case eReportType::Dashboard_Story_DM:
    case eReportType::World_Talk_Reply:
    case eReportType::World_Category_Reply:
    case eReportType::Chapter_Reply:
      SetData_Comment(target);
      break;
    case eReportType::World_Category:
      SetData_WorldDetail(target);
      break;
    case eReportType::Chapter:
      SetData_Chapter(target);
      break;
    default:
      Debug::LogError(platform::text::Format("[{0}] is not managed!~!!!!!!!!!!!!!!!!!!",
                                             static_cast<int>(param ? param->reportType : eReportType::None)));
      break;
  }
}

void UI_Popup_Report::SetHeader(const std::string& target, const std::string& resultDescKey) {
  if (topBar) topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Alert_Report_Title"), true);
  // Clears what an earlier banish filling may have left; otherwise OnClickReport and Submit would
  // take the banish path for a report.
  isBanishWorldMember = false;
  if (objTopReport) objTopReport->SetActive(true);
  if (objTopWithdraw) objTopWithdraw->SetActive(false);
  if (textTitle_Report) textTitle_Report->text = target;
  SetActionLabel(TxtMgr::Get("Report_Popup_Button"));
  // Resolved now and kept for ShowReportedNotice, which runs only after the server has answered.
  strReportResultDesc = TxtMgr::Get(resultDescKey);
}

// A reported user gets a result text of its own; the other kinds below share one.
void UI_Popup_Report::SetData_User(const std::string& nickName) { SetHeader(nickName, "Alert_Report_Desc_User"); }
void UI_Popup_Report::SetData_World(const std::string& title) { SetHeader(title, "Alert_Report_Desc_Etc"); }
void UI_Popup_Report::SetData_Comment(const std::string& nickName) { SetHeader(nickName, "Alert_Report_Desc_Etc"); }
void UI_Popup_Report::SetData_WorldDetail(const std::string& title) { SetHeader(title, "Alert_Report_Desc_Etc"); }
void UI_Popup_Report::SetData_Chapter(const std::string& title) { SetHeader(title, "Alert_Report_Desc_Etc"); }

void UI_Popup_Report::SetData_ForBanish(int userKey, const std::string& nickName, int world,
                                        std::function<void()> onForceBanish) {
  onBanished = std::move(onForceBanish);
  selectedUnit = nullptr;
  for (int i = 0; i < kBanishReasonCount; ++i) {
    UI_ContentsUnit_Report* unit = UnitAt(static_cast<size_t>(i));
    if (!unit) break;
    // Index and text key go together: row 2 shows World_Force_Withdraw_Msg_2. Only the row at
    // kBanishInputRow is given an input.
    unit->SetData(i, TxtMgr::Get(platform::text::Format("World_Force_Withdraw_Msg_{0}", i)), i == kBanishInputRow);
    unit->SetSelected(false);
    unit->onClick = [this](UI_ContentsUnit_Report* u) { OnClickReportUnit(u); };
    // Removes the handler a report filling may have set. The banish form judges typed text when
    // the button is tapped, not while typing.
    unit->onValueChanged = nullptr;
  }
  DeactivateFrom(kBanishReasonCount);
  SetData_ForceBanish(userKey, nickName, world);
}

void UI_Popup_Report::SetData_ForceBanish(int userKey, const std::string& nickName, int world) {
  if (topBar) topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Popup_World_Member_Withdraw_Title"), true);
  isBanishWorldMember = true;
  // The two keys have separate uses: the user key goes into the withdrawal request, the world key
  // into the refresh message after it.
  worldKey = world;
  worldUserKey = userKey;
  if (objTopReport) objTopReport->SetActive(false);
  if (objTopWithdraw) objTopWithdraw->SetActive(true);
  if (textTitle_Withdraw) textTitle_Withdraw->text = TxtMgr::Get("Alert_ForceBanish");
  if (textDesc_Withdraw) textDesc_Withdraw->text = TxtMgr::Get("Alert_ForceBanish_Desc");
  if (textUserName_Withdraw) textUserName_Withdraw->text = nickName;
  SetActionLabel(TxtMgr::Get("Popup_World_Member_Withdraw_Title"));
}

// Changes the look only. The button stays tappable in either state, which is why OnClickReport
// checks the reason again and explains what is missing.
void UI_Popup_Report::SetActionLook(bool on) {
  if (objActionBtnOn) objActionBtnOn->SetActive(on);
  if (objActionBtnOff) objActionBtnOff->SetActive(!on);
}

bool UI_Popup_Report::ActionLookOn() const { return objActionBtnOn && objActionBtnOn->activeSelf(); }

void UI_Popup_Report::SetActionLabel(const std::string& label) {
  if (textActionOn) textActionOn->text = label;
  // Both looks carry the label, so switching between them does not change the wording.
  if (textActionOff) textActionOff->text = label;
}

// ---- selection and typing -------------------------------------------------------------------

bool UI_Popup_Report::IsAvailable(const std::string& reason) {
  // Counted as the input counts, in UTF-16 units.
  return !Trimmed(reason).empty() && platform::text::Utf16Length(reason) > REPORT_MIN_LENGTH - 1;
}

void UI_Popup_Report::OnClickReportUnit(UI_ContentsUnit_Report* unit) {
  selectedUnit = unit;
  // Comparing each shown row with the tapped one leaves at most one selected, and tapping the
  // selected row again keeps it selected.
  for (UI_ContentsUnit_Report* u : ActiveUnits()) u->SetSelected(u == unit);
  // A selected row with an input grows.
  RebuildLayout();
  // A row may already hold a qualifying text, so the look is worked out at selection and not only
  // on the next keystroke.
  if (!isBanishWorldMember && unit) SetActionLook(IsAvailable(unit->ReportText()));
}

void UI_Popup_Report::OnValueChanged(UI_ContentsUnit_Report* unit, const std::string& reason) {
  // Only the selected row's text will be sent, so changes in other rows must not alter the button.
  if (isBanishWorldMember || !unit || unit != selectedUnit) return;
  SetActionLook(IsAvailable(reason));
}

// ---- submitting -----------------------------------------------------------------------------

void UI_Popup_Report::OnClickReport() {
  // One submission at a time: a second tap while the first awaits its answer would send it twice. A failure
  // ends in the request layer's retry popup, whose refusal restarts the app.
  if (!iGameUI || submitLatch_.IsHeld()) return;
  // Checks run from coarse to fine: first that a reason is chosen, then that its text will do.
  // Each failure shows its own message and leaves the form as it was.
  if (!selectedUnit) {
    iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Report_Reason"));
    return;
  }
  if (isBanishWorldMember) {
    // A banish needs text only if the chosen row has an input, and any non-blank character is
    // enough. Reports below hold every row to the minimum length.
    if (selectedUnit->UseInputField && Trimmed(selectedUnit->ReportText()).empty()) {
      iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Report_Input_Etc"));
      return;
    }
  } else if (!IsAvailable(selectedUnit->ReportText())) {
    // The text needs a non-blank character and REPORT_MIN_LENGTH UTF-16 units, surrounding blanks
    // included in the count. A Hangul syllable is one unit, an emoji outside the basic plane two.
    iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Report_Input_Desc"));
    return;
  }
  // The latch is not yet taken while this question is open, so answering No leaves nothing to
  // release.
  iGameUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get(isBanishWorldMember ? "Alert_ForceBanish" : "Alert_Report"),
                                     TxtMgr::Get("Popup_Yes"), TxtMgr::Get("Popup_No"),
                                     platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                                       if (result == ePopupResult::Yes) Submit();
                                     }));
}

void UI_Popup_Report::Submit() {
  // Checked again, as the answer to the question arrives later than the checks made at the tap.
  if (!selectedUnit) return;
  if (!isBanishWorldMember && !param) return;
  // Taken before any request goes out. If two questions were both answered with Yes, the second
  // would stop here.
  const TapLatch::Hold hold = submitLatch_.TryHold();
  if (!hold) return;
  // Copied once, so each request branch below sends the same text.
  const std::string text = selectedUnit->ReportText();
  auto answer = [this, hold](const Default_Ack& ack) {
    // Released before the answer is handled: an error leaves the form open, and the user must be
    // able to submit again.
    hold.Release();
    OnSubmitted(ack.result.err);
  };
  if (isBanishWorldMember) {
    WorldManageRequests::ReqWorldMemberWithdraw(
        worldUserKey, text,
        platform::BindToOwner<const WorldMemberWithdraw_Ack&>(Ref(),
                                                              [this, hold](const WorldMemberWithdraw_Ack& ack) {
                                                                // The release has to come first here, because
                                                                // OnBanishAnswer may run a handler that takes the
                                                                // form down.
                                                                hold.Release();
                                                                OnBanishAnswer(ack.result.err);
                                                              }),
        nullptr);
    return;
  }
  // Comes before the req_type test, so a story message always goes to the block request, whatever
  // its req_type.
  if (param->reportType == eReportType::Dashboard_Story_DM) {
    BookRequests::ReqDashboard_StoryMessageBlock(param->targetKey, static_cast<int>(eReportType::Dashboard_Story_DM),
                                                 selectedUnit->Data.c_report_key, text,
                                                 platform::BindToOwner<const Default_Ack&>(Ref(), answer));
  } else if (param->req_type == 1) {
    // This request identifies the target by key alone; reason and text are not part of it.
    HomeRequests::ReqHome_LiveReport(param->targetKey,
                                     platform::BindToOwner<const Home_LiveSubmit_Ack&>(
                                         Ref(), [answer](const Home_LiveSubmit_Ack& ack) { answer(ack); }));
  } else {
    // The general case: the report type tells the server what kind of thing the target key names.
    HomeRequests::ReqReport(
        static_cast<int>(param->reportType), param->targetKey, selectedUnit->Data.c_report_key, text,
        platform::BindToOwner<const Report_Ack&>(Ref(), [answer](const Report_Ack& ack) { answer(ack); }));
  }
}

void UI_Popup_Report::OnSubmitted(int err) {
  // The message block counts an already blocked message as blocked.
  constexpr int kAlreadyBlocked = 2;
  const bool isBlock = param && param->reportType == eReportType::Dashboard_Story_DM;
  // Code 2 passes for a story message only. The same 2 after a comment report goes to the common
  // error handling, and the form stays open with its selection.
  if (err != 0 && !(isBlock && err == kAlreadyBlocked)) {
    if (iGame) iGame->HandleCommonError(err);
    return;
  }
  const int whisperKey = param ? param->targetKey : 0;
  ShowReportedNotice();
  // Sent also when the message was already blocked, so listeners treat both outcomes alike. The
  // key tells them which message is meant.
  if (isBlock) platform::MessageBroker::Default().Publish(ReportStoryDM{whisperKey});
}

void UI_Popup_Report::OnBanishAnswer(int err) {
  // On an error nothing is refreshed, the caller's handler does not run and the form stays open.
  if (err != 0) {
    if (iGame) iGame->HandleCommonError(err);
    return;
  }
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Withdraw"), 2);
  // The screens beneath: the member list and the world home.
  if (auto* states = dynamic_cast<IGameState*>(iGame)) {
    states->SendMessage(RefreshMessage(eRefreshType::WorldMembers), false);
    // Uses the world key stored when the form was filled.
    states->SendMessage(RefreshWorldMessage(worldKey), false);
  }
  // The handler may take this form down.
  std::function<void()> banished = onBanished;
  // Both the handler and the owner reference are local copies. If the handler destroys the form,
  // the running function stays alive, and Close is called only when the reference still finds the
  // form.
  platform::OwnerRef self = Ref();
  if (banished) banished();
  if (self.Get()) Close();
}

void UI_Popup_Report::ShowReportedNotice() {
  if (!iGameUI) return;
  UI_Popup_Common_A* notice = iGameUI->OpenPopupNormal(TxtMgr::Get("Alert_Reported"), strReportResultDesc);
  // The form stays beneath the notice until that is answered; any result closes it, as there is
  // nothing left to choose.
  if (notice) notice->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult) { Close(); });
}

void UI_Popup_Report::Close() {
  // Closing goes through the top bar's handler, the same path Escape takes, so whoever set that
  // handler has one place to clean up.
  if (topBar && topBar->onClose) topBar->onClose();
}

// ---- the guide link -------------------------------------------------------------------------

void UI_Popup_Report::OnClickGuideLink() {
  HomeRequests::ReqViewTerms(
      kTermsTypeReportGuide, platform::BindToOwner<const ViewTerms_Ack&>(Ref(), [this](const ViewTerms_Ack& ack) {
        // A failed answer or an address that is not http or https ends silently, and the form
        // stays usable.
        if (ack.result.err != 0 || !IsWebAddress(ack.URL)) return;
        auto* states = dynamic_cast<IGameState*>(iGame);
        if (!states) return;
        auto* routing = states->GetWorld<IWorldRouting>();
        // The page is looked up by target instead of being named here; without routing or a
        // registered page nothing opens.
        const StateType* page = routing ? routing->Routes().Target(eScreenTarget::SettingWebView) : nullptr;
        if (!page) return;
        auto webParam = std::make_shared<SettingWebviewStateParam>();
        webParam->url = ack.URL;
        webParam->pageTitle = TxtMgr::Get("Setting_Policy");
        PushOverCurrent(*states, *page, webParam);
      }));
}

// ---- the template ---------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Popup_Report::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  // The form rests at {0, 0, 0}; only the y position is animated.
  ViewObjectExtensions::GetOrAddTweenPosition(*root, {0, kSlideFrom, 0}, {0, 0, 0}, kTweenSeconds);
  auto* view = root->AddComponent<UI_Popup_Report>();

  GameObject* body = GameObject::Create("Scroll", root.get());
  body->transform().Stretch();
  // The scroll area fills the form minus 140 at the top and 160 at the bottom, leaving room for
  // the top bar and the action button.
  body->transform().SetOffsetMax({0, -kTopBarHeight});
  body->transform().SetOffsetMin({0, kActionBarHeight});
  view->scroll = body->AddComponent<platform::ScrollRect>();
  view->scroll->horizontal = false;
  GameObject* content = GameObject::Create("Content", body);
  // Anchored to the upper edge over the full width, with the pivot at the top, so the content
  // grows downwards as rows are added.
  content->transform().anchorMin = {0, 1};
  content->transform().anchorMax = {1, 1};
  content->transform().pivot = {0.5f, 1};
  content->AddComponent<platform::VerticalLayoutGroup>();
  // Takes the height from the layout's preferred size, which is why blocks need a LayoutElement
  // and row changes a rebuild.
  content->AddComponent<platform::ContentSizeFitter>()->verticalFit =
      platform::ContentSizeFitter::FitMode::PreferredSize;
  view->scroll->SetContent(content);

  // The fixed children before the rows.
  GameObject* report = Block("ObjTopReport", content, kHeaderHeight);
  view->objTopReport = report;
  view->textTitle_Report = Label("TextTitle_Report", report, 80);
  view->textDesc_Report = Label("TextDesc_Report", report, -40, kGuideDescSize);
  // The button sits on the description itself, so the whole text area opens the guide.
  view->btnGuideLink = view->textDesc_Report->gameObject().AddComponent<platform::Button>();
  GameObject* withdraw = Block("ObjTopWithdraw", content, kHeaderHeight);
  view->objTopWithdraw = withdraw;
  view->textTitle_Withdraw = Label("TextTitle_Withdraw", withdraw, 80);
  view->textDesc_Withdraw = Label("TextDesc_Withdraw", withdraw, 0);
  view->textUserName_Withdraw = Label("TextUserName_Withdraw", withdraw, -80);
  // The form starts as a report; SetData_ForceBanish swaps the two headers.
  withdraw->SetActive(false);
  // This block stands last before the rows and is shared by both kinds of form.
  Label("TextReasonTitle", Block("ObjReasonTitle", content, kReasonTitleHeight), 0);

  // The first row is the template of the others.
  std::unique_ptr<GameObject> first = UI_ContentsUnit_Report::BuildTemplate();
  // This row must exist from the start: UnitAt finds the parent for further rows through it and
  // returns null while the pool is empty.
  view->unitReport.push_back(content->Adopt(std::move(first))->GetComponent<UI_ContentsUnit_Report>());

  // Added after the first row, so it closes the content; later rows are moved in ahead of it.
  GameObject* guide = Block("ObjGuide", content, kGuideHeight);
  view->textGuide_Title = Label("TextGuide_Title", guide, 60);
  view->textGuide_Desc = Label("TextGuide_Desc", guide, -40, kGuideDescSize);

  GameObject* action = GameObject::Create("BtnAction", root.get());
  platform::RectTransform& art = action->transform();
  art.anchorMin = {0, 0};
  art.anchorMax = {1, 0};
  art.pivot = {0.5f, 0};
  // With the anchors spanning the full width, 0 means no difference from the parent's width; only
  // the height is a real size.
  art.sizeDelta = {0, kActionBarHeight};
  action->AddComponent<platform::Image>();
  view->btnAction = action->AddComponent<platform::Button>();
  GameObject* on = GameObject::Create("ObjActionBtnOn", action);
  on->transform().Stretch();
  view->objActionBtnOn = on;
  view->textActionOn = Label("TextActionOn", on, 0);
  // Matches SetActionLook(false): no reason is chosen yet, so the off look is the one showing.
  on->SetActive(false);
  GameObject* off = GameObject::Create("ObjActionBtnOff", action);
  off->transform().Stretch();
  view->objActionBtnOff = off;
  view->textActionOff = Label("TextActionOff", off, 0);

  view->topBar = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  return root;
}

}  // namespace UI

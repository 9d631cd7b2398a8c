/*
 * Drives the editor of a sheet made of component units, from loading to saving. OnLoad brings up
 * the page and checks the sheet with the server, which fills the page with units. The complete and
 * back buttons choose a kind of save, and RunSave carries it out through JobUpdateOrCreate, which
 * uploads pictures before sending the sheet. The jobs pause at network calls, during which the
 * page can vanish, so they ask Live() before going on. isRunning holds back a second save, and
 * connectorToReset defers the network reset until a job has returned.
 */
#include "world/sheets/edit/sheet/sheet_edit_state.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_video_player.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/states/refresh_world_message.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "net/upload_requests.h"
#include "net/world_requests.h"
#include "platform/device/attribution.h"
#include "platform/log/debug.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/boot/request_layer_links.h"
#include "world/sheets/character_component_enums.h"
#include "world/sheets/character_component_types.h"
#include "world/sheets/edit/sheet/ui_page_world_category_edit_v2.h"
#include "world/sheets/edit/sheet/ui_popup_character_component_add.h"
#include "world/sheets/edit/units/ui_contents_unit_character_image_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"
#include "world/sheets/refresh_world_category_detail_message.h"
#include "world/sheets/refresh_world_character_detail_message.h"
#include "world/sheets/sheet_loader.h"

namespace GameState {

using platform::Routine;
using UI::UI_ContentsUnit_Edit;
using UI::UI_Page_WorldCategory_Edit_V2;
using UI::UI_Popup_Character_Component_Add;

namespace {

constexpr int kPopCommand = 5;
constexpr float kToastSeconds = 1.0f;
constexpr int32_t kCharacterCatalog = 2;
constexpr int32_t kOwnerRole = 1;
constexpr int32_t kGone = 410;
constexpr const char* kCheckFailed = "Character_Comonent_Check_Failed";
constexpr const char* kMediaFailed = "Character_Comonent_media_Save_Failed";
constexpr const char* kSaveFailed = "Character_Comonent_Save_Failed";
// The key of a picture pair that names a file on the device, and of one that names a stored file.
constexpr const char* kLocalKey = "local";
// A picture pair moves from the local key to this one once its file is uploaded; the save code
// chooses by these two names whether to upload.
constexpr const char* kStoredKey = "s3";
constexpr int32_t kImageKind = 1;
constexpr int32_t kVideoKind = 2;
// The upload type of a sheet's pictures.
constexpr int32_t kUploadType = 2;

std::string CategoryText(int32_t categoryKey) {
  return TxtMgr::Get("Category_" + std::string(NameOf(static_cast<eWorldDetailCategory>(categoryKey))));
}

// Accepts a name only if the whole of it is a number that fits: "12" gives 12, while "12a", an
// empty name or a number too large for 32 bits gives nothing.
std::optional<int32_t> KeyOf(const std::string& name) {
  int32_t key = 0;
  const char* end = name.data() + name.size();
  const auto [at, ec] = std::from_chars(name.data(), end, key);
  if (name.empty() || ec != std::errc() || at != end) return std::nullopt;
  return key;
}

// The upload of a picture, picked out of the request's overloads.
using UploadTexture = void (*)(int32_t, std::shared_ptr<const platform::Texture>, const std::string&,
                               std::function<void(const Upload_Ack&)>, HttpConnector::ErrorHandler);

// The file name the upload carries: never a folder of the device.
std::string BaseName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

// ---- entering --------------------------------------------------------------------------------------------------

UI_Page_WorldCategory_Edit_V2* SheetEditState::uiEdit() const { return pageObject_ ? page_ : nullptr; }

// The raw pointer is handed out only while the object reference still holds, so a popup that was
// destroyed elsewhere reads as none.
UI_Popup_Character_Component_Add* SheetEditState::ComponentAddPopup() const { return popupObject_ ? popup_ : nullptr; }

// Pointer and object reference are set together, because uiEdit() trusts the pointer only as long
// as the reference holds.
void SheetEditState::SetPage(UI_Page_WorldCategory_Edit_V2* page) {
  page_ = page;
  pageObject_ = page ? &page->gameObject() : nullptr;
}

void SheetEditState::SetOwnUI() { SetUiOwn(uiEdit()); }

// To be asked after an await, before the page or the state's members are used again.
bool SheetEditState::Live() const { return !disposed && uiEdit() != nullptr; }

std::string SheetEditState::CategoryTitle() const {
  if (!wceStateParam) return {};
  // A category with a key takes its localized name; key 0 falls back to the name that came with
  // the parameter.
  return wceStateParam->categoryKey != 0 ? CategoryText(wceStateParam->categoryKey) : wceStateParam->title;
}

std::string SheetEditState::PageTitle(const std::string& categoryTitle) const {
  // Edit mode wins over the role: an owner who edits sees the edit title, not the owner's add
  // title.
  if (wceStateParam && wceStateParam->isEditMode) return TxtMgr::Get("Title_WorldDetail_Edit");
  const bool owner = wceStateParam && wceStateParam->worldRole == eWorldRole::Owner;
  return TxtMgr::Get(owner ? "Component_Edit_Title_02" : "Component_Edit_Title_01", categoryTitle);
}

Routine SheetEditState::OnLoad(IGame& game) {
  Set(game);
  if (auto param = std::dynamic_pointer_cast<WorldCharacterEditStateParam>(StateParam)) wceStateParam = param;
  // A parameter of another type, or none, is replaced by a default one, so later code can use
  // wceStateParam without a null check.
  if (!wceStateParam) wceStateParam = std::make_shared<WorldCharacterEditStateParam>();
  co_await AcquirePage();
  UI_Page_WorldCategory_Edit_V2* page = uiEdit();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("SheetEditState - the editor page is missing!");
    co_return;
  }
  if (HasCmd(StateParam, FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else
    page->gameObject().SetAsLastSibling();
  const std::string categoryTitle = CategoryTitle();
  page->Set(PageTitle(categoryTitle), wceStateParam->categoryKey, categoryTitle);
  page->Show();
  // The entry slide runs as a routine of its own and is not awaited, so the server check starts
  // while the page is still moving.
  if (!HasCmd(StateParam, STOP_TWEENING))
    page->StartRoutine(page->Play_TP(UI::ETweenDirection::Right_Left, kEntryTweenSeconds, false));
  if (iUI) iUI->ShowLoadingUI(true, true);
  co_await JobCheckNetwork();
  // The check may have outlived the screen; a disposed state leaves the loading cover alone.
  if (!disposed && iUI) iUI->HideLoadingUI();
  co_await ResetConnectorAfterFailure();
}

void SheetEditState::Init(IGame& game) {
  AbstractGameState::Init(game);
  // The buttons are connected only if the page already exists at this point; without a page
  // ActiveEvt does nothing.
  ActiveEvt();
  originalOwnerName = TxtMgr::Get("WorldView_Original_Owner");
  originalNickName = TxtMgr::Get("FM_Official_NickName");
}

// When the page was lost while the screen was in the background, the whole load runs again from
// the cached parameter. Edits that were not saved are not brought back.
Routine SheetEditState::OnResume() {
  if (!uiEdit() && cachedStateParam) {
    StateParam = cachedStateParam;
    if (iUI) co_await OnLoad(*iUI);
  }
  co_return;
}

Routine SheetEditState::OnOutState() {
  if (UI_Page_WorldCategory_Edit_V2* page = uiEdit()) co_await page->PlayReverse_TP(false);
}

void SheetEditState::Dispose(bool disposing) {
  if (disposed) return;
  // The add popup is an object apart from the page, so it is closed here explicitly.
  if (UI_Popup_Character_Component_Add* popup = ComponentAddPopup()) popup->Hide();
  AbstractGameState::Dispose(disposing);
  // From here Live() is false, which makes a job that is still waiting for an answer stop at its
  // next check.
  disposed = true;
}

// ---- controls --------------------------------------------------------------------------------------------------

void SheetEditState::ActiveEvt() {
  UI_Page_WorldCategory_Edit_V2* page = uiEdit();
  if (!page) return;
  if (UI::UI_Contents_MainMenuBar* bar = page->TopBar()) {
    bar->onClickComplete = platform::BindToOwner<>(Ref(), [this] { OnClickComplete(); });
    bar->onClickBack = platform::BindToOwner<>(Ref(), [this] { Back(); });
  }
  // The back key handler captures the page's object and not this state, so it can still answer,
  // with false, once the page is gone.
  platform::ObjectRef pageObject = pageObject_;
  SetBackKeyEvent([pageObject] { return pageObject && pageObject->activeInHierarchy(); });
  if (platform::Button* add = page->BtnAdd()) add->onClick().Subscribe(lifetime(), [this] { OnClickAdd(); });
  page->RemoveUnitAsObservable().Subscribe(lifetime(), [this](UI_ContentsUnit_Edit* unit) {
    UI_Page_WorldCategory_Edit_V2* p = uiEdit();
    if (!unit || !p) return;
    // A component with a positive key is listed for deletion in the next save; one with zero or
    // less is just taken off the page. The key is read before Unload lets the unit go.
    if (unit->Data() && unit->Data()->wc_component_key > 0) delComponentKeys.push_back(unit->Data()->wc_component_key);
    p->Unload(unit);
  });
}

void SheetEditState::OnClickAdd() {
  // One add popup at a time: a second tap while it is open does nothing.
  if (ComponentAddPopup() || !iUI || !uiEdit()) return;
  OpenPopup(iUI->GetUI<UI_Popup_Character_Component_Add>());
}

void SheetEditState::OpenPopup(UI_Popup_Character_Component_Add* popup) {
  if (!popup) return;
  popup_ = popup;
  popupObject_ = &popup->gameObject();
  popup->OnSelectAsObservable().Subscribe(lifetime(), [this](Component picked) {
    UI_Page_WorldCategory_Edit_V2* page = uiEdit();
    // An empty pick returns early and leaves the popup recorded as open.
    if (!picked || !page) return;
    // The new component gets a temporary key at once, because order tracking compares units by
    // key.
    picked->wc_component_key = tmpComponentKey.Next();
    page->Load(picked);
    page->ScrollToEnd();
    // The fields are emptied before Hide runs, so anything Hide sets off already sees that no
    // popup is open.
    UI_Popup_Character_Component_Add* open = ComponentAddPopup();
    popup_ = nullptr;
    popupObject_ = nullptr;
    if (open) open->Hide();
  });
  popup->Show(uiEdit());
}

// ---- order tracking --------------------------------------------------------------------------------------------

std::vector<SheetSaveUnit> SheetEditState::SaveUnits() const {
  // Builds the full list a save and the order check work on: the page's units in their present
  // order, with the components the page could not show put back in between.
  std::vector<SheetSaveUnit> out;
  if (UI_Page_WorldCategory_Edit_V2* page = uiEdit())
    for (UI_ContentsUnit_Edit* unit : page->Units())
      if (unit->Data()) out.push_back({unit->Data().get(), unit->HasDifference()});
  // Kept components are stored by rising place, so each insert lands where it was loaded. With A,
  // X, B loaded and X kept at place 1, the units A, B become A, X, B. If units were removed and
  // the place lies past the end, the component goes last. They count as unchanged.
  for (const auto& [place, component] : keptComponents)
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(std::min(place, out.size())), {component.get(), false});
  return out;
}

// Compares the list with the order last loaded or saved. A different length means something was
// added or removed. With equal lengths, 11, 12 against 12, 11 already differs at the first place.
bool SheetEditState::IsPositionChanged() const {
  const std::vector<SheetSaveUnit> units = SaveUnits();
  const auto& members = dicPositionInfo.Members();
  if (members.size() != units.size()) return true;
  for (size_t i = 0; i < members.size(); ++i) {
    // A member whose name is not a key is passed over, but still takes its place.
    const std::optional<int32_t> key = KeyOf(members[i].name);
    if (key && *key != units[i].component->wc_component_key) return true;
  }
  return false;
}

// Makes the present list the new baseline for IsPositionChanged, so it belongs after a save the
// server accepted.
void SheetEditState::SynchronizePosition() {
  dicPositionInfo = SheetOrder();
  for (const SheetSaveUnit& unit : SaveUnits())
    dicPositionInfo.Add(unit.component->wc_component_key, unit.component->component_type);
}

// ---- loading ---------------------------------------------------------------------------------------------------

void SheetEditState::ApplyCheckedPage(const WorldListDetailStructure& page) {
  // The save sends this key back, so it has to come from the server's answer and not from the
  // opening parameter.
  wceStateParam->world_list_detail_key = page.world_list_detail_key;
}

// Asks the server for the sheet and fills the page with its units. Every failure is reported and
// returns with no units loaded, and the caller then takes down the loading cover.
Routine SheetEditState::JobCheckNetwork() {
  // Without a sign-in the check would be answered by the session-lost popup alone and the load would never end.
  if (!iUser || !iUser->HasToken()) {
    ReportReplyError(-1, "", kCheckFailed);
    co_return;
  }
  // Shared, so that the request's routine and this one both hold the answer while it is filled in.
  auto answer = std::make_shared<RequestAnswer<WorldCharacterComponents_Ack>>();
  co_await SendCheck(answer);
  if (!Live()) co_return;
  if (!answer->ok()) {
    if (answer->error) ReportRequestFailure(*answer->error, kCheckFailed);
    // The request layer filled in a failed reply: it is reported once more, and the sheet stays empty.
    ReportReplyError(-1, "", kCheckFailed);
    co_return;
  }
  WorldCharacterComponents_Ack& reply = *answer->reply;
  if (reply.result.err != 0) {
    ReportReplyError(reply.result.err, reply.result.msg, kCheckFailed);
    co_return;
  }
  // A reply that belongs to another list key than the one the editor was opened with makes the
  // screens below refresh their details.
  if (reply.world_list_detail.world_list_key != wceStateParam->world_list_key)
    SendDown(RefreshMessage(eRefreshType::WorldCategoryDetail));
  ApplyCheckedPage(reply.world_list_detail);
  const LoadedSheet sheet = SheetLoader::LoadCheckReply(reply, wceStateParam->categoryKey, tmpComponentKey);
  // The server's order is the baseline for later changes. The kept components are cleared as well,
  // since OnResume can run this load a second time.
  dicPositionInfo = sheet.order;
  keptComponents.clear();
  int idx = 0;
  for (size_t place = 0; place < sheet.components.size(); ++place) {
    auto component = std::make_shared<WorldCharacterComponent>(sheet.components[place]);
    const WORLD_CHARACTER_COMPONENT_TYPE* row = CharacterComponentTypes::Find(component->component_type);
    // A component that cannot be shown, or whose type has no edit template, is not dropped: it is
    // kept with its place, and SaveUnits puts it back so that saving does not lose it.
    if (!SheetLoader::IsShowable(*component) || !row || row->edit_template.empty()) {
      Debug::LogError(platform::text::Format("SheetEditState - component {0} of type {1} is kept as it is",
                                             component->wc_component_key, component->component_type));
      keptComponents.emplace_back(place, std::move(component));
      continue;
    }
    UI_Page_WorldCategory_Edit_V2* page = uiEdit();
    if (!page) co_return;
    // Units load one after another, each awaited, which keeps their order. idx counts shown units
    // while place counts all: with three components and the second kept, the shown ones get idx 0
    // and 1 but have places 0 and 2.
    co_await page->JobLoad(component, idx++);
    if (!Live()) co_return;
  }
}

// ---- failures --------------------------------------------------------------------------------------------------

void SheetEditState::ReportReplyError(int code, const std::string& text, const char* titleKey) {
  // There is no failed request behind this report, so an empty reply is made up for the handler.
  // The code ends up in the title in brackets, such as (-1). The connector is not marked for a
  // reset, because the server did answer or nothing was sent.
  std::shared_ptr<Default_Ack> ack = std::make_shared<Default_Ack>();
  ProcNetworkException(code, text, TxtMgr::Get(titleKey, "(" + std::to_string(code) + ")"), ack, true);
}

void SheetEditState::ReportRequestFailure(const Http_Ack_Error& error, const char* titleKey) {
  std::shared_ptr<Default_Ack> ack = error.ack;
  const int code = error.result_code;
  // For codes from 400 to 499 the user sees the server's own message with the code, such as
  // "message(404)". Other codes get the localized title, and the exception text goes along as the
  // detail.
  if (code >= 400 && code <= 499)
    ProcNetworkException(code, error.message, platform::text::Format("{0}({1})", error.message, code), ack, true);
  else
    ProcNetworkException(code, error.exception, TxtMgr::Get(titleKey, "(" + std::to_string(code) + ")"), ack, true);
  // Only noted here; ResetConnectorAfterFailure does the work once the load or the save has
  // returned.
  connectorToReset = true;
}

// The queue is emptied after a failed request, once the failure's handler has returned; the connector is brought
// up again at once so that a retry has the session and the request layer's popups.
Routine SheetEditState::ResetConnectorAfterFailure() {
  if (!connectorToReset) co_return;
  // Cleared before the wait, so a second call during that frame does not reset the connector
  // again.
  connectorToReset = false;
  co_await platform::NextFrame();
  HttpConnector::UnInitialize();
  if (iUI) LinkRequestLayer(*iUI);
}

// ---- uploads ---------------------------------------------------------------------------------------------------

Routine SheetEditState::JobUploadMedia(UI_ContentsUnit_Edit* unit, std::shared_ptr<UploadResult> out) {
  // Uploads the file of a picture unit and leaves the outcome in out. Other units and stored
  // pictures return with out untouched, which callers must read as nothing to do, not as a
  // failure.
  auto* picture = dynamic_cast<UI::UI_ContentsUnit_Character_Image_Edit*>(unit);
  if (!picture) co_return;
  // Only a file picked on the device is sent; a stored picture is already uploaded.
  if (picture->GetKey(1) != kLocalKey) co_return;
  const std::string name = BaseName(picture->ImagePath());
  std::optional<RequestAnswer<Upload_Ack>> answer;
  if (picture->MediaType() == kVideoKind) {
    const ZRVideoPlayer* player = picture->VideoPlayer();
    // A video is sent as the raw bytes its player holds. They sit in a shared buffer, so they live
    // until the request is done.
    auto bytes = std::make_shared<const std::string>(player ? player->RawData() : std::string());
    answer = co_await HttpConnector::Instance().Await(&UploadRequests::ReqUploadMedia, kUploadType, bytes, name);
  } else {
    std::shared_ptr<const platform::Texture> texture = picture->Texture();
    answer = co_await HttpConnector::Instance().Await(static_cast<UploadTexture>(&UploadRequests::ReqUploadImage),
                                                      kUploadType, texture, name);
  }
  // Both kinds of upload answer with the same type, so the outcome is judged once for pictures and
  // videos.
  out->sent = true;
  if (!Live()) co_return;
  if (!answer->ok()) {
    // failed tells the caller to give up the save. The user has been told by the report, so the
    // caller adds no message of its own.
    out->failed = true;
    if (answer->error) ReportRequestFailure(*answer->error, kMediaFailed);
    co_return;
  }
  if (answer->reply->result.err != 0) {
    out->failed = true;
    ReportReplyError(answer->reply->result.err, answer->reply->result.msg, kMediaFailed);
    co_return;
  }
  out->path = answer->reply->img_url;
}

// ---- saving ----------------------------------------------------------------------------------------------------

bool SheetEditState::IsMainPictureType(int32_t componentType) const {
  // The first unit of this type supplies the picture that goes into the request's img_url.
  return componentType == static_cast<int32_t>(eCharacterComponentType::Chr_Cmpt_Image_Video);
}

int32_t SheetEditState::CatalogKeyOf(bool, const std::vector<UI_ContentsUnit_Edit*>&) const {
  // Neither argument matters here: the catalog is the same for a new sheet and a changed one,
  // whatever units it has.
  return kCharacterCatalog;
}

// Decides what the complete button means: a sheet with missing input gets a popup, a changed one
// is saved, an unchanged edit does nothing, and an unchanged new page asks the user first.
void SheetEditState::OnClickComplete() {
  UI_Page_WorldCategory_Edit_V2* page = uiEdit();
  if (isRunning || !page || !iUI) return;
  std::string info;
  // IsValid writes what is wrong into info, and the popup shows it in brackets on a second line.
  if (!page->IsValid(info)) {
    iUI->OpenPopupOnlyTitleNormal(
        TxtMgr::Get("Alert_Add_World_Character_Info", CategoryText(wceStateParam->categoryKey)) + "\n(" + info + ")");
    return;
  }
  // Moving units changes no unit's own data, so the order is checked separately.
  if (page->HasDifferences() || IsPositionChanged()) {
    StartSave(wceStateParam->isEditMode ? SaveKind::Update : SaveKind::Add);
    return;
  }
  if (wceStateParam->isEditMode) return;
  // No unit reports a difference at this point, so the first one is marked for a forced update
  // before the user is asked.
  if (!page->Units().empty() && page->Units().front()->Data()) page->Units().front()->Data()->isForceUpdate = true;
  // The popup may outlive the editor, so its answer holds the state weakly and does nothing once
  // it is gone.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Popup_Aiimage_Make_0"), TxtMgr::Get("Btn_Make"), TxtMgr::Get("Popup_no"),
                                 [weak](UI::ePopupResult result) {
                                   auto self = std::dynamic_pointer_cast<SheetEditState>(weak.lock());
                                   // Checked again here, because a save may have started between
                                   // the question and the answer.
                                   if (!self || result != UI::ePopupResult::Yes || self->isRunning) return;
                                   self->StartSave(SaveKind::Confirmed);
                                 });
}

// Leaves at once in edit mode or when nothing changed. A new page with changes is saved as a draft
// first, and the update job closes the editor when that succeeds; if it fails, the editor stays
// open. While a save is running, back does nothing.
void SheetEditState::Back() {
  UI_Page_WorldCategory_Edit_V2* page = uiEdit();
  if (!page || wceStateParam->isEditMode || (!page->HasDifferences() && !IsPositionChanged())) {
    if (!isRunning) AbstractGameState::Back();
    return;
  }
  if (isRunning) return;
  StartSave(SaveKind::Draft);
}

void SheetEditState::StartSave(SaveKind kind) {
  if (!iUI) return;
  // Set before the routine starts, so a second tap is refused from this moment; RunSave clears it
  // at the end.
  isRunning = true;
  // Runs on the UI's own runner and not on the page, so the save is not tied to the page object.
  iUI->SurrogateMono().StartRoutine(RunSave(weak_from_this(), kind));
}

Routine SheetEditState::RunSave(std::weak_ptr<AbstractGameState> state, SaveKind kind) {
  // The strong reference stays in this routine for the whole save. The jobs below use this
  // directly and depend on it while they wait for the network, even if the screen is closed
  // meanwhile.
  auto self = std::dynamic_pointer_cast<SheetEditState>(state.lock());
  if (!self) co_return;
  switch (kind) {
    case SaveKind::Add:
      co_await self->JobAddNetwork();
      break;
    case SaveKind::Update:
      // The flag separates a real save from a draft: true notifies the other screens, false saves
      // without telling them.
      co_await self->JobUpdateNetwork(true);
      break;
    case SaveKind::Draft:
      co_await self->JobUpdateNetwork(false);
      break;
    case SaveKind::CreateCategory:
      co_await self->JobAddNetworkWith(true);
      break;
    case SaveKind::Confirmed:
      co_await self->JobConfirmedCreation();
      break;
  }
  self->isRunning = false;
  // After the job has returned, so a failed request's handler is done before the connector goes
  // down.
  co_await self->ResetConnectorAfterFailure();
}

Routine SheetEditState::JobConfirmedCreation() { co_await JobAddNetwork(); }

// Sends the sheet, as a new one or as an update. out is filled only once the server has accepted
// it; every early return leaves it empty, and callers take that as not saved.
Routine SheetEditState::JobUpdateOrCreate(bool isCreative, std::shared_ptr<std::optional<SaveResult>> out) {
  UI_Page_WorldCategory_Edit_V2* page = uiEdit();
  if (!page) co_return;
  // A copy of the list, so the loops below go over the same units across their awaits.
  const std::vector<UI_ContentsUnit_Edit*> units = page->Units();
  UI_ContentsUnit_Edit* mainUnit = nullptr;
  for (UI_ContentsUnit_Edit* unit : units)
    if (IsMainPictureType(unit->CharacterComponentType())) {
      mainUnit = unit;
      break;
    }
  // Tracked for new pages only, and not under the official nicknames. It is logged before the
  // request, so a save that fails later is counted too.
  if (isCreative && iUser && !iUser->IsMyNickName(originalNickName) && !iUser->IsMyNickName(originalOwnerName)) {
    const std::string user = iUser->NickNameForTracking();
    const std::string listKey = std::to_string(wceStateParam->world_list_key);
    const std::string inflow = iApp ? iApp->InflowRoute() : "";
    FirebaseAgent& agent = FirebaseAgent::Instance();
    agent.LogEvent(
        "req_add_world_detail",
        std::vector<platform::AnalyticsParameter>{
            {"user", user}, {"world_list_key", int64_t{wceStateParam->world_list_key}}, {"fm_from", inflow}});
    agent.attribution().LogEvent(
        "req_add_world_detail",
        platform::AttributionValues{{"user", user}, {"world_list_key", listKey}, {"fm_from", inflow}});
  }

  // The main picture: a stored path only; a device file goes up first, and a failed upload stops the save.
  std::string mainPath;
  if (mainUnit) {
    // A picture already stored is reused by its path and needs no upload.
    if (mainUnit->GetKey(1) == kStoredKey) mainPath = mainUnit->GetValue(1);
    if (mainUnit->HasDifference() && mainUnit->GetKey(1) == kLocalKey && !mainUnit->GetValue(1).empty()) {
      auto upload = std::make_shared<UploadResult>();
      co_await JobUploadMedia(mainUnit, upload);
      if (!Live()) co_return;
      // JobUploadMedia has already reported the failure, so the save just ends here.
      if (upload->failed) co_return;
      if (!upload->path.empty()) mainPath = upload->path;
    }
  }
  // Further pictures: each changed one with a device file goes up before it is encoded. A type-13 main picture
  // goes up once more here, for its own pair.
  for (UI_ContentsUnit_Edit* unit : units) {
    if (!unit->Data() || !unit->HasDifference()) continue;
    const int32_t type = unit->CharacterComponentType();
    if (type == static_cast<int32_t>(eCharacterComponentType::Chr_Cmpt_Image_Video)) {
      // The main unit's pair is switched to the stored path before encoding, so the sheet does not
      // carry the name of a device file.
      if (!mainPath.empty() && unit->GetValue(1) != mainPath) unit->AddValue(1, kStoredKey, mainPath);
      continue;
    }
    if (type != static_cast<int32_t>(eCharacterComponentType::Chr_Cmpt_Image_Video_Type_B)) continue;
    if (unit->GetKey(1) != kLocalKey || unit->GetValue(1).empty()) continue;
    auto upload = std::make_shared<UploadResult>();
    // Uploads go one at a time, and the first failure ends the save before the sheet is sent.
    co_await JobUploadMedia(unit, upload);
    if (!Live()) co_return;
    if (upload->failed) co_return;
    if (!upload->path.empty() && unit->GetValue(1) != upload->path) unit->AddValue(1, kStoredKey, upload->path);
  }

  const std::string token = iUser ? iUser->Token() : std::string();
  WorldCharacterUpdateOrCreate_Req req(token, isCreative);
  // Has to follow the uploads, since it encodes the pairs they changed. SaveUnits hands out raw
  // component pointers, which are used up here before the next await.
  SheetCodec::EncodeSave(SaveUnits(), delComponentKeys, !isCreative, req);
  req.world_list_detail_key = wceStateParam->world_list_detail_key;
  req.catalog_key = CatalogKeyOf(isCreative, units);
  req.img_url = mainPath;
  const auto answer = co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldCharacterUpdateOrCreate, req);
  if (!Live()) co_return;
  if (!answer.ok()) {
    const Http_Ack_Error& error = *answer.error;
    // A 410 shows the server's message in a plain popup instead of going through the network error
    // path. The loading cover is taken down first so that it does not lie over the popup.
    if (error.result_code == kGone) {
      if (iUI) {
        iUI->HideLoadingUI();
        iUI->OpenPopupOnlyTitleNormal(error.message);
      }
      connectorToReset = true;
    } else {
      ReportRequestFailure(error, kSaveFailed);
    }
    co_return;
  }
  if (answer.reply->result.err != 0) {
    ReportReplyError(answer.reply->result.err, answer.reply->result.msg, kSaveFailed);
    co_return;
  }
  // Reached only after the server accepted the sheet. Units, forced marks and order all take the
  // saved state as their new baseline; doing this earlier would make a failed save look like a
  // finished one.
  page->SynchronizeDatas();
  for (auto& [place, component] : keptComponents) component->isForceUpdate = false;
  SynchronizePosition();
  // The request is kept with the reply, because the update message later takes its content and
  // picture from it.
  out->emplace(SaveResult{req, *answer.reply});
}

// To the screens below the editor: while the editor loads, the screen it was opened from is still current.
void SheetEditState::SendDown(const AbstractStateMessage& message) {
  if (iGameState) iGameState->SendMessage(message, !iGameState->IsCurrent(this));
}

void SheetEditState::ShowToast(const char* key) {
  if (iUI) iUI->ShowToastMessage(UI::eToastIconType::Congratulation, TxtMgr::Get(key), kToastSeconds);
}

void SheetEditState::LeaveAfterSave() {
  if (!iGameState) return;
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  // The exit animation is fetched when the pop runs. If the editor is gone by then, an empty
  // routine takes its place.
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kPopCommand), [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  });
}

Routine SheetEditState::JobAddNetwork() { co_await JobAddNetworkWith(false); }

Routine SheetEditState::JobAddNetworkWith(bool createsCategory) {
  if (iUI) iUI->ShowLoadingUI(true, true);
  auto saved = std::make_shared<std::optional<SaveResult>>();
  co_await JobUpdateOrCreate(true, saved);
  if (!Live()) co_return;
  // Hidden before the result is looked at, so a failed save does not leave the cover up.
  if (iUI) iUI->HideLoadingUI();
  // Nothing was saved: the editor stays open with what was typed.
  if (!saved->has_value()) co_return;
  if (iGameState) {
    // The category list changes only when this save also made the category, so that refresh is
    // sent just then.
    if (createsCategory) SendDown(RefreshMessage(eRefreshType::WorldCategory));
    SendDown(RefreshWorldMessage(wceStateParam->world_key));
    SendDown(RefreshMessage(eRefreshType::Workroom));
    SendDown(RefreshMessage(eRefreshType::HomeModule_UpdatedWorldList));
  }
  // For an owner, or when pages are added without approval, the page counts at once: the details
  // refresh, a toast appears and the editor closes.
  if ((*saved)->reply.role == kOwnerRole || wceStateParam->isAutoAdd) {
    if (iGameState) SendDown(RefreshMessage(eRefreshType::WorldCategoryDetail));
    ShowToast("Toast_ItemDeatillAdd_Complete");
    LeaveAfterSave();
    co_return;
  }
  if (!iUI) co_return;
  // The page waits for the owner's approval: the editor leaves once the user has read so.
  UI::UI_Popup_Common_A* popup =
      iUI->OpenPopupNormal(TxtMgr::Get("Alert_ItemDetail_Add_Title"), TxtMgr::Get("Alert_ItemDetail_Add_Desc"));
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  auto leave = [weak](UI::ePopupResult) {
    if (auto self = std::dynamic_pointer_cast<SheetEditState>(weak.lock())) self->LeaveAfterSave();
  };
  // If the popup could not be opened, no answer will ever come, so the editor leaves right away.
  if (popup)
    popup->onResult = leave;
  else
    LeaveAfterSave();
}

// Saves a changed sheet and closes the editor. With isMessageSent false, as for a draft, the other
// screens hear nothing and the toast says the sheet was saved automatically.
Routine SheetEditState::JobUpdateNetwork(bool isMessageSent) {
  if (iUI) iUI->ShowLoadingUI(true, true);
  auto saved = std::make_shared<std::optional<SaveResult>>();
  co_await JobUpdateOrCreate(false, saved);
  if (!Live()) co_return;
  if (iUI) iUI->HideLoadingUI();
  if (!saved->has_value()) co_return;
  // Refers into the shared result, which this routine holds to its end.
  const SaveResult& result = **saved;
  if (isMessageSent && iGameState) {
    SendDown(RefreshWorldMessage(wceStateParam->world_key));
    SendDown(RefreshMessage(eRefreshType::Workroom));
    SendDown(RefreshMessage(eRefreshType::HomeModule_UpdatedWorldList));
    SendDown(RefreshMessage(eRefreshType::WorldCategoryDetail));
    // Title, intro and MBTI letters come from the page; body and picture come from the request, so
    // the message matches what was sent, including the stored path of a newly uploaded picture.
    RefreshWorldCategoryDetailMessage detail;
    detail.world_list_detail_key = result.reply.world_list_detail_key;
    if (UI_Page_WorldCategory_Edit_V2* page = uiEdit()) {
      detail.title = page->Title();
      detail.intro = page->Intro();
      detail.mbti = page->Mbti();
    }
    detail.content = result.req.content;
    detail.img_url = result.req.img_url;
    SendDown(detail);
    // The view gets the order and the components from the server's reply, not the editor's own
    // copies.
    SendMessageToView(SheetOrder::ReadOrEmpty(result.reply.position_info), result.reply.components);
  }
  ShowToast(isMessageSent ? "Toast_ItemDeatillEdit_Complete" : "Toast_Auto_Saved");
  LeaveAfterSave();
}

// Goes out through SendDown like the other refreshes, so it reaches the screens below the editor.
void SheetEditState::SendMessageToView(const SheetOrder& dicOrder,
                                       const std::vector<WorldCharacterComponent>& components) {
  if (!iGameState) return;
  RefreshWorldCharacterDetailMessage message(dicOrder, components);
  SendDown(message);
}

}  // namespace GameState

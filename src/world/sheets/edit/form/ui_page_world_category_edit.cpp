/*
 * Runs the single-form page that edits a world page, adds one to a category, or makes a category
 * with its first page. InitPage fixes which of the three applies and hands it to the form. The
 * complete button then leads through the input checks into the Save routine. Save uploads a newly
 * picked picture first, then sends the request that matches the kind of save. The result goes to
 * onCompleteAddDetail, while a refusal leaves the form open. saving_ keeps a second save from
 * starting while one is out.
 */
#include "world/sheets/edit/form/ui_page_world_category_edit.h"

#include <map>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "kit/pages/request_cover.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "net/upload_requests.h"
#include "net/world_requests.h"
#include "platform/device/analytics.h"
#include "platform/device/attribution.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "world/home/home/state_world_home.h"
#include "world/sheets/edit/form/state_world_category_edit.h"
#include "world/sheets/edit/form/ui_contents_world_category_edit.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Routine;
using platform::text::Format;

constexpr float kTopBarHeight = 140;

// The upload request with a texture, picked out of its overloads.
using UploadTexture = void (*)(int32_t, std::shared_ptr<const platform::Texture>, const std::string&,
                               std::function<void(const Upload_Ack&)>, HttpConnector::ErrorHandler);

// The reply code of an answer; -1 for a request that got none.
template <class Ack>
int ErrOf(const RequestAnswer<Ack>& answer) {
  return answer.ok() ? answer.reply->result.err : -1;
}

}  // namespace

// The two official names are read before the top bar check, because LogAddEvent compares nicknames
// with them whether or not the page has a bar.
void UI_Page_WorldCategory_Edit::InitAfterCreation(IGameUI* iGameUI) {
  Base::InitAfterCreation(iGameUI);
  iUser_ = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  originalOwnerName = TxtMgr::Get("WorldView_Original_Owner");
  originalNickName = TxtMgr::Get("FM_Official_NickName");
  if (!topBar) return;
  using T = UI_Contents_MainMenuBar::eType;
  topBar->SetType(T::Type_WorldCategoryAdd);
  topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  // An edit that changes nothing keeps its complete button disabled, and a disabled button does nothing.
  topBar->onClickComplete = platform::BindToOwner<>(Ref(), [this] {
    if (addType == eWorldDetailAddType::Edit && content && !content->CheckChanged()) return;
    OnClickComplete();
  });
}

void UI_Page_WorldCategory_Edit::Dispose(bool disposing) {
  // The save routine works on this page's members and its form, so it is stopped before the base
  // class takes the page down.
  StopAllRoutines();
  Base::Dispose(disposing);
}

void UI_Page_WorldCategory_Edit::ScrollToTop() {
  // A vertical position of 1 is the top of the content and 0 its bottom.
  if (scroll) scroll->SetNormalizedPosition({0, 1});
}

void UI_Page_WorldCategory_Edit::InitPage(eWorldDetailAddType type, eWorldDetailCategory kind,
                                          GameState::StateWorldCategoryEdit* state) {
  addType = type;
  category = kind;
  // Held weakly, so the page does not keep its screen's state alive; users lock it and must cope
  // with null.
  state_ = state ? state->weak_from_this() : std::weak_ptr<GameState::AbstractGameState>();
  // Without a state the default parameter stands in. Its role is Not_Joined, so the bar shows the
  // non-owner title.
  const std::shared_ptr<WorldCategoryEditStateParam> param =
      state ? state->Param() : std::make_shared<WorldCategoryEditStateParam>();
  if (topBar) {
    if (type == eWorldDetailAddType::Edit) {
      topBar->SetTitle(TxtMgr::Get("Title_WorldDetail_Edit"));
      // A freshly opened edit cannot differ from its page yet, so the button starts disabled and
      // ActiveCompleteButton switches it later.
      topBar->SetCompleteActive(false);
    } else {
      topBar->SetTitle(TxtMgr::Get(param->worldRole == eWorldRole::Owner ? "World_Category_Add_Top_Title_Owner"
                                                                         : "World_Category_Add_Top_Title"));
    }
  }
  if (content) content->InitContent(iGameUI, state, kind, type);
}

void UI_Page_WorldCategory_Edit::ActiveCompleteButton(bool isActive) {
  if (topBar) topBar->SetCompleteActive(isActive);
}

std::string UI_Page_WorldCategory_Edit::CategoryName() const {
  return TxtMgr::Get("Category_" + std::string(NameOf(category)));
}

// The checks run in the order links, title, body and stop at the first that fails, so at most one
// popup opens from here. A failed link check returns without opening one itself.
bool UI_Page_WorldCategory_Edit::IsInvalidInfos() {
  if (!content || !content->IsValidLinks()) return false;
  if (content->TitleTextLength() == 0 || ETCExtension::IsNullOrWhiteSpace(content->StrTitle())) {
    if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Add_World_Detail_List_Title", CategoryName()));
    return false;
  }
  // The body needs at least 30 characters by the form's count and must not be blank: 29 characters
  // open the popup below, 30 pass.
  if (content->ContentTextLength() >= 30 && !ETCExtension::IsNullOrWhiteSpace(content->StrContent())) return true;
  if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Add_World_Detail_List_Content", CategoryName()));
  return false;
}

void UI_Page_WorldCategory_Edit::OnClickComplete() {
  // One save at a time: a second tap while the first is out would send it twice.
  if (saving_ || !IsInvalidInfos()) return;
  StartRoutine(Save());
}

// Sends the same event to analytics and to attribution. Save calls it before the add request goes
// out, so it counts attempts, including those the server then refuses.
void UI_Page_WorldCategory_Edit::LogAddEvent(bool withPersonal) {
  auto state = state_.lock();
  auto* edit = dynamic_cast<GameState::StateWorldCategoryEdit*>(state.get());
  if (!edit) return;
  // Adding pages under either official nickname is not tracked.
  if (iUser_ && (iUser_->IsMyNickName(originalNickName) || iUser_->IsMyNickName(originalOwnerName))) return;
  const std::string user = iUser_ ? iUser_->NickNameForTracking() : "";
  const std::string listKey = std::to_string(edit->Param()->worldListKey);
  const std::string inflow = edit->App() ? edit->App()->InflowRoute() : "";
  std::vector<platform::AnalyticsParameter> params{{"user", user}};
  platform::AttributionValues attribution{{"user", user}};
  if (withPersonal) {
    auto* home = edit->FindState<GameState::StateWorldHome>();
    // With no home screen among the states the world is reported as not personal.
    const std::string personal = home && home->IsPersonalWorld() ? "True" : "False";
    params.push_back({"isPersonal", personal});
    attribution.emplace_back("isPersonal", personal);
  }
  params.push_back({"world_list_key", listKey});
  params.push_back({"fm_from", inflow});
  attribution.emplace_back("world_list_key", listKey);
  attribution.emplace_back("fm_from", inflow);
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent("req_add_world_detail", params);
  agent.attribution().LogEvent("req_add_world_detail", attribution);
}

Routine UI_Page_WorldCategory_Edit::Save() {
  saving_ = true;
  // Clears saving_ at each co_return below, and also when the routine is destroyed while
  // suspended. Without it, a failed upload would leave the page unable to save again.
  struct SavingEnds {
    bool& saving;
    ~SavingEnds() { saving = false; }
  } savingEnds{saving_};
  // The cover comes down with the routine, however it ends.
  RequestCover cover(iGameUI);
  auto state = state_.lock();
  auto* edit = dynamic_cast<GameState::StateWorldCategoryEdit*>(state.get());
  const std::shared_ptr<WorldCategoryEditStateParam> param =
      edit ? edit->Param() : std::make_shared<WorldCategoryEditStateParam>();
  // The strong reference is dropped before the first await, so a slow request does not keep the
  // screen alive. The edit pointer must not be used from here on; param is shared and stays valid.
  state.reset();

  HttpConnector& net = HttpConnector::Instance();
  // An edit without a new picture sends the stored address back unchanged; a new page without one
  // sends an empty address.
  std::string imageAddress = addType == eWorldDetailAddType::Edit ? content->EditBase().img_url : std::string();
  bool uploaded = false;
  if (!content->StrImagepath().empty() && content->TexSelectImage()) {
    const RequestAnswer<Upload_Ack> upload = co_await net.Await(
        static_cast<UploadTexture>(&UploadRequests::ReqUploadImage), kUploadType,
        std::shared_ptr<const platform::Texture>(content->TexSelectImage()), content->StrImagepath());
    // A failed upload ends the save before the page itself is sent, so no page is stored without
    // the picture the user chose.
    if (ErrOf(upload) != 0) co_return;
    imageAddress = upload.reply->img_url;
    uploaded = true;
  }

  const std::string title = content->StrTitle();
  const std::string intro = content->StrIntro();
  const std::string body = content->StrContent();
  int err = -1;
  switch (addType) {
    case eWorldDetailAddType::Edit:
      // The text order differs between the requests: the update takes intro before body, the two
      // others take body before intro. They are all strings, so the compiler would not notice a
      // swap.
      err = ErrOf(co_await net.Await(&WorldRequests::ReqItemDetailUpdate, content->EditBase().world_list_detail_key,
                                     title, intro, body, imageAddress));
      break;
    case eWorldDetailAddType::Add:
      // The personal-world flag goes into the event only when no picture was uploaded in this
      // save.
      LogAddEvent(!uploaded);
      err = ErrOf(co_await net.Await(&WorldRequests::ReqWorldItemDetailAdd, param->worldListKey, title, body, intro,
                                     imageAddress));
      break;
    case eWorldDetailAddType::Create:
      // Two titles travel here: param->title names the new category, and title belongs to its
      // first page.
      err = ErrOf(co_await net.Await(&ShopRequests::ReqWorldListAdd_V1, kCreateListType, param->worldKey,
                                     static_cast<int32_t>(category), param->title, title, body, intro, imageAddress));
      break;
    case eWorldDetailAddType::None:
      co_return;
  }
  // Lifted before the outcome is handled, so neither the popup nor the callback runs under the
  // cover.
  cover.Lift();
  if (err == kErrTitleTaken && addType != eWorldDetailAddType::Create) {
    if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Exist_Title"));
    co_return;
  }
  // Any other refusal or failure keeps the form as typed.
  if (err != 0) co_return;
  if (addType == eWorldDetailAddType::Create) {
    // A new category changes the category list itself, so the other screens are told before the
    // callback runs.
    if (iGameState) iGameState->SendMessage(RefreshMessage(eRefreshType::WorldCategory), false);
    if (onCompleteAddDetail) onCompleteAddDetail(addType, std::nullopt);
    co_return;
  }
  if (addType == eWorldDetailAddType::Add) {
    if (onCompleteAddDetail) onCompleteAddDetail(addType, std::nullopt);
    co_return;
  }
  // The server received the MBTI line and the text joined in one body. The message carries them
  // apart, as the form does, so the receiver need not split them.
  RefreshWorldCategoryDetailMessage message;
  message.world_list_detail_key = content->EditBase().world_list_detail_key;
  message.title = title;
  message.content = content->StrContentOnly();
  message.intro = intro;
  message.mbti = content->StrMBTI();
  message.img_url = imageAddress;
  if (onCompleteAddDetail) onCompleteAddDetail(addType, message);
}

// Builds the page under a root that owns everything. The view's pointers to bar, scroll and form
// are plain references into that tree and last as long as it does.
std::unique_ptr<GameObject> UI_Page_WorldCategory_Edit::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* view = root->AddComponent<UI_Page_WorldCategory_Edit>();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");

  GameObject* body = GameObject::Create("Scroll", root.get());
  body->transform().Stretch();
  // Lowers the top edge of the scroll area by the bar's height, so the form starts below the bar.
  body->transform().SetOffsetMax({0, -kTopBarHeight});
  view->scroll = body->AddComponent<platform::ScrollRect>();
  view->scroll->horizontal = false;
  std::unique_ptr<GameObject> form = UI_Contents_WorldCategory_Edit::BuildTemplate();
  form->SetName("Content");
  GameObject* content = body->Adopt(std::move(form));
  // Anchored to the top edge across the full width, with the pivot at the top, so the fitted
  // height grows downwards as the text gets longer.
  content->transform().anchorMin = {0, 1};
  content->transform().anchorMax = {1, 1};
  content->transform().pivot = {0.5f, 1};
  content->AddComponent<platform::ContentSizeFitter>()->verticalFit =
      platform::ContentSizeFitter::FitMode::PreferredSize;
  view->scroll->SetContent(content);
  view->content = content->GetComponent<UI_Contents_WorldCategory_Edit>();
  // The form gets the page's scroll area, which exists only outside the form's own template.
  view->content->scroll = view->scroll;
  return root;
}

}  // namespace UI

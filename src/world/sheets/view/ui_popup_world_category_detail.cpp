/*
 * Runs the popup around one world page: it passes the page's data to the body, sets up likes,
 * comments and the menu, and turns taps into the opener's callbacks or into new screens. Awake
 * wires the buttons, InitAfterCreation fetches the user, and SetData then decides by that user and
 * the origin of the page which menu and bars show. The body reports its height later, which
 * resizes the root. cached_ holds the page param that comment changes and edits work on.
 */
#include "world/sheets/view/ui_popup_world_category_detail.h"

#include <algorithm>
#include <vector>

#include "app/controls/ui_contents_modal_menu.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/card_parts.h"
#include "content/config/client_settings.h"
#include "content/texts/txt_mgr.h"
#include "kit/pages/request_cover.h"
#include "kit/world/world_category_changed_like_message.h"
#include "net/http_connector.h"
#include "net/request_result.h"
#include "net/world_requests.h"
#include "platform/device/analytics.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"
#include "world/categories/state_world_category_comment.h"
#include "world/categories/world_comment_state_param.h"
#include "world/sheets/refresh_world_category_detail_message.h"
#include "world/sheets/view/ui_contents_world_category_detail.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::text::Format;
using MenuType = UI_ContentsUnit_Modal_Menu::eType;

constexpr float kTopBarHeight = 140;
constexpr platform::Vector2 kButtonSize{160, 60};

}  // namespace

void UI_Popup_World_Category_Detail::Awake() {
  Base::Awake();
  if (objBottomBar) objBottomBar->transform().sizeDelta.y = BOTTOM_BAR_HEIGHT;
  if (modalMenu) modalMenu->gameObject().SetActive(false);
  if (topBar) topBar->onClickTop = [this] { ScrollToTop(); };
  if (btnLike) btnLike->onClick().Subscribe(lifetime(), [this] { OnClickLike(); });
  if (btnComment) btnComment->onClick().Subscribe(lifetime(), [this] { OnClickComment(); });
  if (!contents) return;
  // Unset buttons are skipped, and the subscription is tied to this popup's lifetime. The actions
  // look at the opener's callbacks when tapped, so these may be set or replaced after Awake.
  auto bind = [this](platform::Button* button, std::function<void()> action) {
    if (button) button->onClick().Subscribe(lifetime(), std::move(action));
  };
  bind(contents->btnAccept, [this] {
    if (onResult) onResult(true);
  });
  bind(contents->btnRefuse, [this] {
    if (onResult) onResult(false);
  });
  bind(contents->btnReport, [this] {
    if (onClickReport) onClickReport();
  });
  bind(contents->btnWriter, [this] {
    if (onClickWriter) onClickWriter(writerName);
  });
  bind(contents->btnDelete, [this] {
    if (onDelete) onDelete(world_list_detail_key);
  });
  bind(contents->btnEdit, [this] {
    // The picture goes along as it is at the tap: null if the page has none or it is still
    // loading.
    if (onEdit) onEdit(cached_, contents->Img());
  });
  bind(contents->btnMenu, [this] {
    if (modalMenu) modalMenu->Show();
  });
  // Both overlay pairs are wired, since which one shows depends on whether the page has a picture.
  for (int i = 0; i < UI_Contents_World_Category_Detail::kPairCount; ++i) {
    bind(contents->btnBlockAskReport[i], [this] { OpenContactChannel(); });
    bind(contents->btnBlockAskAdmin[i], [this] { OpenContactChannel(); });
    bind(contents->btnBlockDetailAdmin[i], [this] {
      if (onClickBlockReson) onClickBlockReson(world_list_detail_key);
    });
  }
}

void UI_Popup_World_Category_Detail::Update() {
  if (!iGameUI || !topBar || !gameObject().activeInHierarchy()) return;
  if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
  // With several popups open, one Escape press should close just the one in front.
  if (!iGameUI->IsFrontPopup(kName, &gameObject())) return;
  if (topBar->onClose) topBar->onClose();
}

// The base goes first, because the lines after it read iGame and iApp. The user found here is what
// SetData needs to tell the writer from a reader.
void UI_Popup_World_Category_Detail::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser_ = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  if (objNativeAd) objNativeAd->SetActive(iApp && iApp->IsShowAdsNative());
  if (contents) contents->Init(ui);
  if (modalMenu) modalMenu->Init(ui);
}

void UI_Popup_World_Category_Detail::ScrollToTop() {
  if (scroll) scroll->SetNormalizedPosition({0, 1});
}

void UI_Popup_World_Category_Detail::OpenContactChannel() {
  if (iApp) platform::Runtime::Instance().device().OpenURL(iApp->Settings().supportChannelUrl);
}

void UI_Popup_World_Category_Detail::OnShowImage(float height) {
  if (rtRoot) rtRoot->sizeDelta.y = height;
}

// isResult false puts the page up for a decision with accept and refuse; true shows it as a
// finished page. A null param changes nothing and leaves the earlier page in place.
void UI_Popup_World_Category_Detail::SetData(std::shared_ptr<ManageWorldCategoryDetailStateParam> param, bool isResult,
                                             int allow_yn) {
  if (!param) return;
  // The param is shared with the opener, not copied. It is moved in before data is bound, because
  // data refers into cached_.
  cached_ = std::move(param);
  const WorldCategoryDetailUiParam& data = cached_->data;
  world_list_detail_key = data.world_list_detail_key;
  writerName = data.nick_nm;
  const bool isMine = iUser_ && iUser_->IsMyNickName(data.nick_nm);
  if (topBar) topBar->SetData_LeftTextTitleOnly(data.listTitle, true);
  if (contents) {
    // The height arrives a frame later at the earliest, or after a picture load, so the callback
    // is bound to this popup's Ref.
    contents->SetData(*cached_, platform::BindToOwner<float>(Ref(), [this](float height) { OnShowImage(height); }));
    contents->ShowReportButton(isResult);
    contents->ShowActionButtons(!isResult);
    // Editing and deleting are offered through the menu below instead.
    contents->ShowEditButtons(false);
  }
  // Likes and comments need a finished page that was not refused: isResult true with allow_yn 2
  // hides the bar, as does isResult false with any value.
  if (objBottomBar) objBottomBar->SetActive(isResult && allow_yn != kRefused);

  const bool fromReview = cached_->stateFrom == kReviewState;
  bool showMenu = false;
  if (modalMenu) {
    // Entries of an earlier page must not count, since OnClickModalMenu tells the two menus apart
    // by the highest index.
    modalMenu->ResetIndex();
    auto onMenu = [this](int index) { OnClickModalMenu(index); };
    // The writer gets entries 0 and 1, a reader only entry 0. An undecided page or one from the
    // review screen gets none.
    if (isResult && isMine && !fromReview) {
      modalMenu->SetData(0, MenuType::icon_edit, TxtMgr::Get("Modal_Modify"), onMenu);
      modalMenu->SetData(1, MenuType::icon_delete_modal, TxtMgr::Get("Modal_Delete"), onMenu);
      showMenu = true;
    } else if (isResult && !isMine && !fromReview) {
      modalMenu->SetData(0, MenuType::icon_warn, TxtMgr::Get("Modal_Report"), onMenu);
      showMenu = true;
    }
  }
  // Without entries the button goes too, so that it cannot open an empty menu.
  if (contents && contents->btnMenu) contents->btnMenu->gameObject().SetActive(showMenu);
  SetLike(data.like_status == 1, data.like_cnt);
  ShowCommentCount();
}

// Exactly one of the two marks shows. A negative count is displayed as 0.
void UI_Popup_World_Category_Detail::SetLike(bool like, int count) {
  isLike = like;
  if (objLikeOn) objLikeOn->SetActive(like);
  if (objLikeOff) objLikeOff->SetActive(!like);
  if (txtLikeCount) txtLikeCount->text = std::to_string(std::max(0, count));
}

void UI_Popup_World_Category_Detail::ShowCommentCount() {
  // N0 writes whole numbers with grouped thousands, such as 1,234.
  if (txtCommentCount) txtCommentCount->text = Format("{0:N0}", CommentCount());
}

void UI_Popup_World_Category_Detail::RefreshData(const RefreshWorldCategoryDetailMessage& message) {
  if (contents)
    contents->RefreshData(message, platform::BindToOwner<float>(Ref(), [this](float height) { OnShowImage(height); }));
}

// The key is not compared, so the change counts for the page on show. The sum stops at 0: a count
// of 2 with delta -3 becomes 0. It is written to the shared param, where CommentCount reads it.
void UI_Popup_World_Category_Detail::ChangeCommentCount(int /*worldListDetailKey*/, int delta) {
  if (!cached_) return;
  cached_->data.comment_cnt = std::max(0, cached_->data.comment_cnt + delta);
  ShowCommentCount();
}

// The same index means different things in the two menus, so the highest index picks the menu
// first: 1 is the writer's (0 edits, 1 deletes), 0 the reader's (0 reports). Without a menu the
// value is -1, which ends in the last log line.
void UI_Popup_World_Category_Detail::OnClickModalMenu(int index) {
  const int maxIndex = modalMenu ? modalMenu->MaxIndex() : -1;
  if (maxIndex == 1) {
    if (index == 1) {
      if (onDelete) onDelete(world_list_detail_key);
      return;
    }
    if (index == 0) {
      if (onEdit) onEdit(cached_, contents ? contents->Img() : nullptr);
      return;
    }
    Debug::LogError(Format("[{0}] is not managed!", index));
    return;
  }
  if (maxIndex == 0) {
    if (index == 0) {
      if (onClickReport) onClickReport();
      return;
    }
    Debug::LogError(Format("[{0}] is not managed!", index));
    return;
  }
  Debug::LogError(Format("[{0}] is not managed!", maxIndex));
}

void UI_Popup_World_Category_Detail::OnClickLike() {
  if (!iGame) return;
  // A guest is sent to the login screen and the like is not sent; it takes another tap after
  // signing in.
  if (!iUser_ || !iUser_->HasToken()) {
    PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    return;
  }
  // One like at a time: the answer of the first decides the mark.
  if (liking_) return;
  StartRoutine(LikeImpl());
}

// Sends the like and shows what the server answers instead of flipping the mark beforehand, so
// mark and count match the stored state. The new state then goes to the current game state as a
// message and to analytics.
platform::Routine UI_Popup_World_Category_Detail::LikeImpl() {
  liking_ = true;
  // The destructor clears the flag however the routine ends. Without it, an early exit would leave
  // liking_ set and block later likes.
  struct LikingEnds {
    bool& liking;
    ~LikingEnds() { liking = false; }
  } likingEnds{liking_};
  RequestCover cover(iGameUI);
  // Copied before the wait, because SetData may put another page in place meanwhile; message and
  // log must name the page that was liked.
  const int pageKey = world_list_detail_key;
  CO_TRY(const auto answer, co_await AskQuietly(&WorldRequests::ReqWorldCategoryLike, pageKey));
  cover.Lift();
  const WorldCategoryLike_Ack& like = answer;
  SetLike(like.status == 1, like.like_cnt);
  if (iGameState)
    iGameState->SendMessage(WorldCategoryChangedLikeMessage(pageKey, like.status == 1, like.like_cnt), false);
  FirebaseAgent::Instance().LogEvent("like_world_category", std::vector<platform::AnalyticsParameter>{
                                                                {"user", iUser_ ? iUser_->NickNameForTracking() : ""},
                                                                {"world_list_detail_key", int64_t{pageKey}},
                                                                {"like", like.status == 1 ? "true" : "false"},
                                                                {"fm_from", iApp ? iApp->InflowRoute() : ""}});
}

// Unlike a like, opening the comments asks for no token here.
void UI_Popup_World_Category_Detail::OnClickComment() {
  if (!iGame) return;
  auto param = std::make_shared<WorldCommentStateParam>();
  param->worldListDetailKey = world_list_detail_key;
  param->writerName = writerName;
  PushOverCurrent<GameState::StateWorldCategoryComment>(*iGame, param);
}

std::unique_ptr<GameObject> UI_Popup_World_Category_Detail::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* view = root->AddComponent<UI_Popup_World_Category_Detail>();
  view->rtRoot = &root->transform();
  view->topBar = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");

  GameObject* body = GameObject::Create("Scroll", root.get());
  body->transform().Stretch();
  // The scroll area leaves 140 free at the top for the bar and 60 at the bottom for likes and
  // comments.
  body->transform().SetOffsetMax({0, -kTopBarHeight});
  body->transform().SetOffsetMin({0, BOTTOM_BAR_HEIGHT});
  view->scroll = body->AddComponent<platform::ScrollRect>();
  view->scroll->horizontal = false;
  std::unique_ptr<GameObject> block = UI_Contents_World_Category_Detail::BuildTemplate();
  block->SetName("Contents");
  // Adopt takes ownership of the block and returns a plain pointer, through which the view is then
  // looked up.
  GameObject* content = body->Adopt(std::move(block));
  view->scroll->SetContent(content);
  view->contents = content->GetComponent<UI_Contents_World_Category_Detail>();

  view->objBottomBar = parts::Place("BottomBar", root.get(), {0, -900}, {960, BOTTOM_BAR_HEIGHT});
  view->btnLike = parts::CoverButton("BtnLike", parts::Place("Like", view->objBottomBar, {-300, 0}, kButtonSize));
  // Both marks lie at the same spot, as SetLike shows one or the other.
  view->objLikeOn = parts::Place("ObjLikeOn", view->objBottomBar, {-360, 0}, {40, 40});
  view->objLikeOff = parts::Place("ObjLikeOff", view->objBottomBar, {-360, 0}, {40, 40});
  view->txtLikeCount = parts::SizedLabel("TxtLikeCount", view->objBottomBar, {-260, 0}, kButtonSize);
  view->btnComment = parts::CoverButton("BtnComment", parts::Place("Comment", view->objBottomBar, {0, 0}, kButtonSize));
  view->txtCommentCount = parts::SizedLabel("TxtCommentCount", view->objBottomBar, {60, 0}, kButtonSize);
  view->objNativeAd = parts::Place("ObjNativeAd", root.get(), {0, -800}, {960, 160});
  // The menu comes with the popup and is hidden in Awake until btnMenu is tapped.
  GameObject* menu = root->Adopt(UI_Contents_Modal_Menu::BuildTemplate());
  view->modalMenu = menu->GetComponent<UI_Contents_Modal_Menu>();
  return root;
}

}  // namespace UI

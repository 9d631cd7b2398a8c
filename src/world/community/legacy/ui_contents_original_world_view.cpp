/*
 * Fills the head of a world page from its home record and answers the taps on it. BuildTemplate
 * makes the widget tree and points the view's fields into it, Awake ties the buttons to their
 * actions, and Initialize fetches the services that pictures and sprites need, so it belongs
 * before SetData. SetData stores the keys, names and tags that later taps read, then fills the
 * widgets; role and likes come separately through SetRole and SetLike. Taps that need the server
 * start a routine that awaits the answer and then shows a toast, a popup or the new state.
 */
#include "world/community/legacy/ui_contents_original_world_view.h"

#include <algorithm>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_h.h"
#include "app/views/card_parts.h"
#include "app/views/extension_methods.h"
#include "content/config/client_settings.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/service_requests.h"
#include "net/world_requests.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"
#include "services/sign_in/state_login.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"
#include "world/community/members/state_world_members.h"
#include "world/community/members/world_members_state_param.h"
#include "world/community/talk_page_parts.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::text::Format;

constexpr platform::Vector2 kSize{960, 900};
constexpr platform::Vector2 kCoverSize{960, 540};
constexpr platform::Vector2 kLineSize{600, 60};
constexpr platform::Vector2 kSmallSize{160, 60};
constexpr platform::Vector2 kSummarySize{900, 120};

// A null widget is passed over, so a view that lacks some parts can still be filled.
void SetShown(platform::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

template <class C>
void SetShown(C* component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

platform::Button* MakeButton(const char* name, GameObject* parent, platform::Vector2 pos, platform::Vector2 size) {
  GameObject* go = parts::Place(name, parent, pos, size);
  go->AddComponent<platform::Image>();
  return go->AddComponent<platform::Button>();
}

// Works on its own copy, so the record keeps its text: "a\rb" is shown as "a\nb".
std::string WithLineBreaks(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

}  // namespace

// The length is counted in UTF-16 units, not bytes: 51 units still fit, 52 open out.
bool UI_Contents_Original_World_View::IsExpandable(const std::string& content) {
  if (platform::text::Utf16Length(content) > kSummaryLength) return true;
  // ".\n": a line break after any character but a line break.
  int breaks = 0;
  // Starts at 1 because a leading line break has no character before it. "a\nb\nc" counts 2 and
  // opens out; "a\n\nb" counts 1, since its second break follows another break, and does not.
  for (size_t i = 1; i < content.size(); ++i)
    if (content[i] == '\n' && content[i - 1] != '\n') ++breaks;
  return breaks > 1;
}

void UI_Contents_Original_World_View::Awake() {
  LoopCellBase::Awake();
  if (imgCover) imgCover->color = Common::Globals::IMG_LOADING_COLOR;
  // Subscriptions are tied to the view's lifetime, since the actions capture this. They read the
  // fields when tapped, so they act on the record set last.
  auto bind = [this](platform::Button* button, std::function<void()> action) {
    if (button) button->onClick().Subscribe(lifetime(), std::move(action));
  };
  // The open mark is active only while the text is folded, so its state is the next value of
  // isShow. Passing true for the second argument holds because SetData lets these buttons be
  // tapped only when the text is expandable.
  auto toggleSummary = [this] { ShowInfoDetail(objOpen && objOpen->activeSelf(), true); };
  bind(btnSummaryShort, toggleSummary);
  bind(btnSummaryLong, toggleSummary);
  bind(btnMember, [this] { OnClickMember(); });
  bind(btnLevel, [this] { OnClickLevel(); });
  bind(btnWriter, [this] {
    if (iGame && !nickName.empty()) UI_ContentsUnit_UserProfile_Horizontal::OpenUserInfo(*iGame, nickName);
  });
  // The index is captured by value, as the loop variable is gone by the time of a tap; the tag
  // itself is looked up in tagData then. Only slots already in tags at this point get an action.
  for (size_t i = 0; i < tags.size(); ++i) bind(tags[i].btnMain, [this, i] { OnClickTag(static_cast<int>(i)); });
  bind(btnInquiry, [this] {
    if (iApp) platform::Runtime::Instance().device().OpenURL(iApp->Settings().supportChannelUrl);
  });
  bind(btnBlockReason, [this] { OnClickBlockReason(); });
  bind(btnLike, [this] { OnClickLike(); });
}

// The cover is given back and the pending height routine stopped while the view's own parts still
// exist, before the base class cleans up.
void UI_Contents_Original_World_View::OnDestroy() {
  cover_.Return(imgCover);
  heightRoutine_.Stop();
  LoopCellBase::OnDestroy();
}

// Can be called again: InitAfterCreation runs only while iGameUI is unset. The services are looked
// up through the iGame member rather than the argument, and become null when it is not set.
void UI_Contents_Original_World_View::Initialize(IGame* game) {
  if (auto* ui = dynamic_cast<IGameUI*>(game); ui && !iGameUI) InitAfterCreation(ui);
  iUser_ = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  cover_.SetStorage(iGame ? iGame->GetWorld<IWorldStorage>() : nullptr);
}

// May be called again with another record, so widgets that depend on a condition are set for both
// outcomes; otherwise a fade or a hidden part of the former world would stay.
void UI_Contents_Original_World_View::SetData(const WorldViewHomeStructure& data,
                                              const std::vector<WorldTagStructure>& tagList, int key,
                                              const std::string& worldTitle, int world_key_for_ga) {
  worldKey = key;
  world_title = worldTitle;
  world_type_for_GA = world_key_for_ga;
  tagData = tagList;
  worldLevel = data.lv;
  nickName = data.nick_nm;
  // original_type 1 and 2 exclude each other; with any other value both flags are false and the
  // world is treated as an ordinary one.
  isOriginalWorld = data.original_type == 1;
  isContractUser = data.original_type == 2;
  isPersonal = data.personal_type == 1;
  // Cleared before the load starts, so ImgCoverTexture does not hand out the former world's
  // picture, and a callback that came at once would still leave the flag true.
  hasCover_ = false;
  cover_.Load(imgCover, data.img_url, Ref(), kCoverMaxSize, [this] {
    hasCover_ = true;
    if (fitterCover) fitterCover->SetAspectRatioFitter();
  });

  // The three badges share one place in the template, and these conditions show exactly one of
  // them.
  SetShown(objOfficial, isOriginalWorld);
  SetShown(objWith, isContractUser);
  SetShown(objLevelBlock, !isOriginalWorld && !isContractUser);
  if (txtTitle) txtTitle->text = data.title;
  if (txtWriter) {
    const bool blocked = data.user_block_type != 0;
    txtWriter->text = blocked ? TxtMgr::Get("Blocked_Nickname") : data.nick_nm;
    // The alpha is written in both cases, because a name faded for a blocked user would otherwise
    // stay faded for the next.
    txtWriter->color.a = blocked ? kBlockedAlpha : 1.f;
  }
  // Original and contract worlds show neither level nor owner grade, and their owner cannot be
  // tapped. The level widgets keep their old content then, which does not show because their block
  // is hidden.
  const bool special = isOriginalWorld || isContractUser;
  if (!special) {
    if (txtLevel) txtLevel->text = TxtMgr::Get("Level_Lv_Lower", data.lv);
    if (imgLevel && iGameUI) imgLevel->sprite = iGameUI->GetWorldGradeSprite(data.lv);
    if (imgGrade && iGameUI) imgGrade->sprite = iGameUI->GetUserGradeSprite(data.user_lv);
  }
  SetShown(imgGrade, !special);
  if (btnWriter) btnWriter->interactable = !special;

  // A personal world shows a fixed title in place of the member count, and its member button is
  // switched off below.
  if (isPersonal) {
    if (imgMember && iGameUI) imgMember->sprite = iGameUI->GetSprite("icon_world alone");
    if (txtMember) txtMember->text = TxtMgr::Get("Title_Personal_World");
  } else {
    if (imgMember && iGameUI) imgMember->sprite = iGameUI->GetSprite("icon_member");
    // Original and contract worlds show the count alone; ordinary ones show it together with the
    // limit.
    if (txtMember)
      txtMember->text = special ? ETCExtension::ToOriginalMemberCount(data.usercnt)
                                : TxtMgr::Get("WorldInfo_MemberCount", data.usercnt, data.limitcnt);
  }
  if (btnMember) btnMember->interactable = !isPersonal;

  const std::string summary = WithLineBreaks(data.content);
  // Both versions get the whole text, so ShowInfoDetail only has to switch between their objects.
  if (txtSummaryShort) txtSummaryShort->text = summary;
  if (txtSummaryLong) txtSummaryLong->text = summary;
  const bool expandable = IsExpandable(data.content);
  // A new record starts folded, even if the former one was open.
  ShowInfoDetail(false, expandable);
  if (btnSummaryShort) btnSummaryShort->interactable = expandable;
  if (btnSummaryLong) btnSummaryLong->interactable = expandable;

  // Slots without a tag are hidden: with 3 slots and 2 tags the last one goes. Tags beyond the
  // number of slots are not shown.
  for (size_t i = 0; i < tags.size(); ++i) {
    const bool shown = i < tagData.size();
    SetShown(tags[i].btnMain, shown);
    if (shown && tags[i].txtName) tags[i].txtName->text = "# " + tagData[i].tag;
  }

  // 1 is an automatic block and 2 one by an administrator; other values hide the notice. Only an
  // administrator's block has a reason to ask for, while the inquiry button goes with both.
  SetShown(objBlock, data.block_type == 1 || data.block_type == 2);
  if (data.block_type == 1 || data.block_type == 2) {
    const bool byAdmin = data.block_type == 2;
    if (txtBlockTitle) txtBlockTitle->text = TxtMgr::Get(byAdmin ? "Desc_Block_Admin" : "Desc_Block_Auto");
    if (txtBlockDesc) txtBlockDesc->text = TxtMgr::Get(byAdmin ? "Desc_Block_Auto_1" : "Block_Ask_0");
    SetShown(btnBlockReason, byAdmin);
    SetShown(btnInquiry, true);
  }
}

// Only stored: the role is passed on when the member list is opened.
void UI_Contents_Original_World_View::SetRole(eWorldRole role, bool /*isRefresh*/) { worldRole = role; }

void UI_Contents_Original_World_View::SetLike(bool isLike, int count) {
  SetShown(objLikeOn, isLike);
  SetShown(objLikeOff, !isLike);
  if (txtLikeCount) txtLikeCount->text = Format("{0:N0}", count);
}

// With isEnableSummaryBtn false neither mark shows, whichever text is visible. The two texts can
// differ in height, so the root is measured again after each switch, and the former measurement is
// stopped so that only one is pending.
void UI_Contents_Original_World_View::ShowInfoDetail(bool isShow, bool isEnableSummaryBtn) {
  SetShown(objSummaryShort, !isShow);
  SetShown(objSummaryLong, isShow);
  SetShown(objOpen, !isShow && isEnableSummaryBtn);
  SetShown(objClose, isShow && isEnableSummaryBtn);
  heightRoutine_.Stop();
  heightRoutine_ = StartRoutine(FitRootHeight());
}

// Waits until the view is active in the scene, then one more frame so that the layout can size the
// information area. An area 200 high gives a root of 200 + 293.1 = 493.1.
platform::Routine UI_Contents_Original_World_View::FitRootHeight() {
  platform::Until shown{[this] { return gameObject().activeInHierarchy(); }};
  co_await shown;
  co_await platform::NextFrame();
  if (rtRoot && rtInfoArea) rtRoot->sizeDelta.y = rtInfoArea->sizeDelta.y + TOP_CONTENT_HEIGHT;
}

// The index is the slot's position, which matches tagData because SetData fills the slots in that
// order. The check covers a slot that has no tag behind it.
void UI_Contents_Original_World_View::OnClickTag(int index) {
  if (index < 0 || static_cast<size_t>(index) >= tagData.size()) {
    Debug::LogErrorFormat("something wrong! : {0}", index);
    return;
  }
  if (auto* function = iGame ? iGame->GetWorld<IWorldFunction>() : nullptr)
    function->ExcuteHomeModuleAction(eHomeModuleActionType::Tag, "", tagData[index].c_world_tag_key, 0,
                                     tagData[index].tag);
}

// Null until the cover of the current record has arrived, so a caller never takes the placeholder
// for the cover.
std::shared_ptr<platform::Texture> UI_Contents_Original_World_View::ImgCoverTexture() const {
  return hasCover_ && imgCover ? imgCover->texture : nullptr;
}

// Hands over the role as SetRole last left it, so SetRole has to come before the tap for the list
// to open with the right one.
void UI_Contents_Original_World_View::OnClickMember() {
  if (isPersonal || !iGame) return;
  auto param = std::make_shared<WorldMembersStateParam>();
  param->worldKey = worldKey;
  param->world_title = world_title;
  param->role = worldRole;
  param->world_type_for_ga = world_type_for_GA;
  PushOverCurrent<GameState::StateWorldMembers>(*iGame, param);
}

void UI_Contents_Original_World_View::OnClickLevel() { StartRoutine(LevelImpl()); }

platform::Routine UI_Contents_Original_World_View::LevelImpl() {
  const RequestAnswer<WorldUserLevelInfo_Ack> answer =
      co_await HttpConnector::Instance().Await(&ServiceRequests::ReqWorldUserLevelList, kLevelListType);
  // Without an answer the routine ends silently; an answer that carries an error code is shown as
  // a toast.
  if (!answer.ok() || !iGameUI) co_return;
  if (answer.reply->result.err != 0) {
    iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Error_Code", answer.reply->result.err), kToastSeconds);
    co_return;
  }
  // The level sheet belongs to the world home's views, which this folder may not open.
  Debug::LogErrorFormat("UI_Popup_WorldLevel_Info is not managed here! level:{0}", worldLevel);
}

void UI_Contents_Original_World_View::OnClickBlockReason() { StartRoutine(BlockReasonImpl()); }

// Asks for the reason by worldKey only when tapped. An error in the answer opens a plain popup
// saying so, instead of the one with the reason.
platform::Routine UI_Contents_Original_World_View::BlockReasonImpl() {
  const RequestAnswer<BlockDesc_Ack> answer =
      co_await HttpConnector::Instance().Await(&HomeRequests::ReqBlockDesc, eReportType::World, worldKey);
  if (!answer.ok() || !iGameUI) co_return;
  if (answer.reply->result.err != 0) {
    if (auto* popup = iGameUI->ShowUI<UI_Popup_Common_A>())
      popup->Set("", TxtMgr::Get("Block_Invalid"), ePopupBtnType::Confirm);
    co_return;
  }
  auto* popup = iGameUI->ShowUI<UI_Popup_Common_H>();
  // ShowUI can come back empty, so the popup is checked before it is filled.
  if (!popup) co_return;
  popup->Set(TxtMgr::Get("Title_Block_Reason_Title"), answer.reply->block.content, ePopupBtnType::Confirm);
  if (popup->Title()) popup->Title()->text = TxtMgr::Get("Title_Block_Reason_Title");
  if (popup->TextAdditionalDesc()) popup->TextAdditionalDesc()->text = TxtMgr::Get("Title_Block_Reason_Popup_Desc");
}

void UI_Contents_Original_World_View::OnClickLike() {
  if (!iGame) return;
  // Liking needs a signed-in user. Without a token the login screen opens and no like is sent; the
  // user has to tap again afterwards.
  if (!iUser_ || !iUser_->HasToken()) {
    PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    return;
  }
  // Guard gives nothing while an earlier like is still out, and the tap is then dropped.
  if (auto send = likeLatch_.Guard(LikeImpl())) StartRoutine(std::move(*send));
}

platform::Routine UI_Contents_Original_World_View::LikeImpl() {
  // Declared outside the block so that the answer outlives the loading cover, which is gone before
  // any toast or new count appears.
  RequestAnswer<WorldLike_Ack> answer;
  {
    // The cover comes down with the answer, or with the routine when the view goes first.
    talk_page_parts::LoadingCover cover(iGameUI);
    answer = co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldLike, worldKey);
  }
  if (!answer.ok()) co_return;
  if (answer.reply->result.err != 0) {
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Error_Code", answer.reply->result.err), kToastSeconds);
    co_return;
  }
  // The state and the count come from the answer, not from flipping what is on screen, so the head
  // shows what the server recorded.
  SetLike(answer.reply->status == 1, answer.reply->like_cnt);
}

// The caller owns the returned root. The view's pointers do not own anything: they point into this
// tree and are good only as long as it lives.
std::unique_ptr<GameObject> UI_Contents_Original_World_View::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_Contents_Original_World_View>();
  view->rtRoot = &root->transform();
  GameObject* r = root.get();
  // The last argument is filled in by the call with the fitter that SetData uses once the picture
  // has arrived.
  view->imgCover = parts::WebPicture("ImgCover", r, {0, 180}, kCoverSize, view->fitterCover);
  view->objLevelBlock = parts::Place("ObjLevelBlock", r, {-400, -120}, kSmallSize);
  view->objOfficial = parts::Place("ObjOfficial", r, {-400, -120}, kSmallSize);
  view->objWith = parts::Place("ObjWith", r, {-400, -120}, kSmallSize);
  view->btnLevel = MakeButton("BtnLevel", view->objLevelBlock, {}, kSmallSize);
  view->txtLevel = parts::Label("TxtLevel", &view->btnLevel->gameObject());
  view->imgLevel = parts::Icon("ImgLevel", &view->btnLevel->gameObject(), {-60, 0}, {40, 40});
  view->txtTitle = parts::SizedLabel("TxtTitle", r, {0, -120}, kLineSize);
  view->btnWriter = MakeButton("BtnWriter", r, {-250, -190}, {300, 60});
  view->imgGrade = parts::Icon("ImgGrade", &view->btnWriter->gameObject(), {-130, 0}, {40, 40});
  view->txtWriter = parts::Label("TxtWriter", &view->btnWriter->gameObject());
  view->btnMember = MakeButton("BtnMember", r, {100, -190}, {300, 60});
  view->imgMember = parts::Icon("ImgMember", &view->btnMember->gameObject(), {-130, 0}, {40, 40});
  view->txtMember = parts::Label("TxtMember", &view->btnMember->gameObject());
  view->btnLike = MakeButton("BtnLike", r, {400, -190}, kSmallSize);
  view->objLikeOn = parts::Place("ObjLikeOn", &view->btnLike->gameObject(), {-50, 0}, {40, 40});
  view->objLikeOff = parts::Place("ObjLikeOff", &view->btnLike->gameObject(), {-50, 0}, {40, 40});
  view->txtLikeCount = parts::Label("TxtLikeCount", &view->btnLike->gameObject());

  GameObject* info = parts::Place("InfoArea", r, {0, -320}, {960, 200});
  view->rtInfoArea = &info->transform();
  // The short and the long text lie on the same spot, each with a button over its own object, so a
  // tap on whichever is visible toggles it.
  view->objSummaryShort = parts::Place("ObjSummaryShort", info, {}, kSummarySize);
  view->btnSummaryShort = view->objSummaryShort->AddComponent<platform::Button>();
  view->txtSummaryShort = parts::SizedLabel("TxtSummaryShort", view->objSummaryShort, {}, kSummarySize);
  view->objSummaryLong = parts::Place("ObjSummaryLong", info, {}, kSummarySize);
  view->btnSummaryLong = view->objSummaryLong->AddComponent<platform::Button>();
  view->txtSummaryLong = parts::SizedLabel("TxtSummaryLong", view->objSummaryLong, {}, kSummarySize);
  view->objOpen = parts::Place("ObjOpen", info, {420, -60}, {40, 40});
  view->objClose = parts::Place("ObjClose", info, {420, -60}, {40, 40});
  // The slots start at x -300, -50 and 200; a step of 250 with a width of 220 leaves gaps of 30.
  for (int i = 0; i < kTagCount; ++i) {
    sTag tag;
    tag.btnMain = MakeButton(("BtnTag_" + std::to_string(i)).c_str(), info, {-300.f + i * 250.f, -90}, {220, 50});
    tag.txtName = parts::Label("TxtName", &tag.btnMain->gameObject());
    view->tags.push_back(tag);
  }
  view->objBlock = parts::Place("ObjBlock", r, {0, -420}, {960, 160});
  view->txtBlockTitle = parts::SizedLabel("TxtBlockTitle", view->objBlock, {0, 40}, kLineSize);
  view->txtBlockDesc = parts::SizedLabel("TxtBlockDesc", view->objBlock, {0, -10}, kLineSize);
  view->btnBlockReason = MakeButton("BtnBlockReason", view->objBlock, {-100, -60}, kSmallSize);
  view->btnInquiry = MakeButton("BtnInquiry", view->objBlock, {100, -60}, kSmallSize);
  // Stays hidden until SetData finds a blocked world.
  view->objBlock->SetActive(false);
  return root;
}

}  // namespace UI

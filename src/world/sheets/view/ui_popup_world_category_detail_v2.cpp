/*
 * Builds the tree of a sheet viewer, fills it from an entry parameter and turns taps into actions
 * on one stream. SetData comes before JobLoad, because the view units are set with the trimmed
 * parameter it prepares; LayOutUnits follows once the units are in. Units and the approval bar are
 * rented through iGameUI and handed back by the unload methods. The popup can pass from one holder
 * to another, so the set-up of Awake is run again by TakeOver, and state of the earlier holder is
 * dropped first.
 */
#include "world/sheets/view/ui_popup_world_category_detail_v2.h"

#include <algorithm>
#include <optional>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/texts/txt_mgr.h"
#include "kit/reading/ui_contents_novel_page2_1.h"
#include "kit/world/world_add_category_comment_message.h"
#include "platform/log/debug.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/text/format.h"
#include "world/sheets/character_component_types.h"
#include "world/sheets/view/ui_contents_unit_character_approval_view.h"
#include "world/sheets/view/ui_contents_unit_view.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;
using MenuIcon = UI_ContentsUnit_Modal_Menu::eType;

// The review result of a refused page.
constexpr int32_t kRefused = 2;
// Opened from the review list of join applications.
constexpr EGameState kFromReview = EGameState::WorldManageApplyDetail;
// The one template whose unit is shared: JobLoad gives further components of this view to the unit
// already in the column.
constexpr const char* kBasicViewTemplate = "UI_ContentsUnit_Character_Basic_View";
// A stat chart without contents has nothing to draw.
constexpr int32_t kStatComponentType = 7;
constexpr float kBlockedWriterAlpha = 0.3f;
// Enough for the larger menu, edit and delete; the other menu uses one row.
constexpr int kMenuRows = 2;

constexpr float kTopBarHeight = 140;
constexpr Vector2 kHeaderSize{1080, 90};
constexpr Vector2 kWriterPlace{-300, 0};
constexpr Vector2 kWriterSize{400, 60};
constexpr Vector2 kLevelPlace{-520, 0};
constexpr Vector2 kLevelSize{44, 44};
constexpr Vector2 kDatePlace{380, 0};
constexpr Vector2 kDateSize{240, 60};
constexpr Vector2 kBannerSize{1080, 200};
constexpr Vector2 kLikePlace{-200, 0};
constexpr Vector2 kButtonSize{200, 60};

// Parts may be null, so a viewer tree without one of them still works.
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// Three parts split at "-": a four-character year, a month and a day at least two characters long.
std::vector<std::string> SplitAtDash(const std::string& text) {
  // Checks nothing itself and returns at least one part: an empty text gives one empty part, and
  // "2024-03-15 10:20" gives "2024", "03" and "15 10:20".
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    const size_t at = text.find('-', from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    // After a trailing dash this equals the text's length; find then reports no match and substr
    // gives a last empty part.
    from = at + 1;
  }
  return parts;
}

GameObject* Place(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  go->transform().sizeDelta = size;
  return go;
}

platform::Text* Label(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
  return Place(name, parent, pos, size)->AddComponent<platform::Text>();
}

}  // namespace

std::string UI_Popup_World_Category_Detail_V2::FormatCreateDate(const std::string& createDt) {
  if (createDt.empty()) return {};
  const std::vector<std::string> parts = SplitAtDash(createDt);
  // The count is tested first, since parts[2] exists only from three parts on. Only lengths are
  // checked, not digits.
  if (parts.size() < 3 || parts[0].size() != 4 || parts[2].size() < 2) return {};
  // "2024-03-09 18:00:00" has the third part "09 18:00:00", whose first two characters drop the
  // time: "24" + "03" + "09" gives "24.03.09".
  return parts[0].substr(2) + "." + parts[1] + "." + parts[2].substr(0, 2);
}

void UI_Popup_World_Category_Detail_V2::Awake() {
  Base::Awake();
  SetUpOnCreation();
}

// Runs at creation and again at each take-over, so every step must bear repeating: callbacks are
// assigned rather than added, and visibility is set back.
void UI_Popup_World_Category_Detail_V2::SetUpOnCreation() {
  // From here on actions go to the new stream; whoever kept an earlier one must call
  // OnClickAsObservable again.
  subject = std::make_shared<ActionStream>();
  if (topBar) {
    topBar->SetType(static_cast<UI_Contents_MainMenuBar::eType>(kTopBarWithMenu));
    topBar->onClickTop = [this] { ScrollToTop(); };
    topBar->onClickMenu = [this] {
      if (modalMenu) modalMenu->Show();
    };
  }
  if (unitWorldSimple) {
    unitWorldSimple->gameObject().SetActive(false);
    // The key is dropped because an action carries no data; the subscriber has to know the world
    // itself.
    unitWorldSimple->onClickGotoWorld = [this](int32_t) { Raise(eWorldDetailAction::GoToWorld); };
  }
  // Ended before subscribing again, so that one tap on the writer raises one action after a
  // take-over.
  writerSubscription.Dispose();
  if (btnWriter)
    writerSubscription = btnWriter->onClick().Subscribe(lifetime(), [this] { Raise(eWorldDetailAction::Writer); });
  // JobLoad places the view units by this banner.
  if (objAdBanner) rtBanner = &objAdBanner->transform();
  if (objBottomBar) objBottomBar->transform().sizeDelta.y = BOTTOM_BAR_HEIGHT;
  if (modalMenu) modalMenu->gameObject().SetActive(false);
}

std::shared_ptr<UI_Popup_World_Category_Detail_V2::ActionStream>
UI_Popup_World_Category_Detail_V2::OnClickAsObservable() {
  if (!subject) subject = std::make_shared<ActionStream>();
  return subject;
}

// The order matters: units and subscriptions of the earlier holder go first, and the set-up comes
// last because it makes the new stream. The back handler is cleared on the way and not set again
// here, so the new holder must assign its own.
void UI_Popup_World_Category_Detail_V2::TakeOver(const void* holder) {
  Unloads();
  subject.reset();
  ReleaseHolderSubscriptions();
  holder_ = holder;
  SetUpOnCreation();
}

void UI_Popup_World_Category_Detail_V2::AddHolderSubscription(platform::Disposable subscription) {
  holderSubscriptions.push_back(std::move(subscription));
}

void UI_Popup_World_Category_Detail_V2::ReleaseHolderSubscriptions() {
  std::vector<platform::Disposable> ending;
  // The list is emptied before anything is disposed, so a disposal that adds or releases
  // subscriptions cannot disturb the loop.
  ending.swap(holderSubscriptions);
  for (platform::Disposable& d : ending) d.Dispose();
  if (topBar) topBar->onClickBack = nullptr;
}

void UI_Popup_World_Category_Detail_V2::Raise(eWorldDetailAction action) {
  // Held for the delivery: a subscriber may end the stream.
  std::shared_ptr<ActionStream> stream = subject;
  if (stream) stream->OnNext(action);
}

void UI_Popup_World_Category_Detail_V2::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  // Without a user service SetMenu treats every page as another writer's and offers only the
  // report.
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  iApplication = dynamic_cast<IGameApplication*>(ui);
  SetShown(objAdBanner, iApplication && iApplication->IsShowAdsNative());
  if (unitWorldSimple) unitWorldSimple->InitAfterCreation(ui);
  if (modalMenu) modalMenu->Init(ui);
}

// May be called again for another page, so each part is set in both directions, shown or hidden,
// dimmed or full. A null parameter leaves the present page as it is.
void UI_Popup_World_Category_Detail_V2::SetData(const std::shared_ptr<ManageWorldCategoryDetailStateParam>& param) {
  if (!param) return;
  cachedManageCachedParamData = param;
  // The record is cleared in a copy because the caller and cachedManageCachedParamData share the
  // original, which must keep it.
  auto forUnits = std::make_shared<ManageWorldCategoryDetailStateParam>(*param);
  forUnits->data.positionInfo.clear();
  unitParam = std::move(forUnits);
  cachedParamData = param->data;
  const WorldCategoryDetailUiParam& data = param->data;
  if (topBar) {
    // Provisional: SetMenu below picks the type again and may take the menu button away.
    topBar->SetType(static_cast<UI_Contents_MainMenuBar::eType>(kTopBarWithMenu));
    topBar->SetTitle(data.listTitle);
  }
  // An approved page with allow_yn 2 still hides the bar, so both conditions are needed.
  SetShown(objBottomBar, param->isApproved && param->allow_yn != kRefused);
  SetMenu(*param);

  // Any value but 0 counts as blocked. The name is then replaced, and the alpha goes back to 1 for
  // the next writer who is not.
  const bool blockedWriter = param->user_block_type != 0;
  if (txtWriter) {
    txtWriter->text = blockedWriter ? TxtMgr::Get("Blocked_Nickname") : data.nick_nm;
    txtWriter->color.a = blockedWriter ? kBlockedWriterAlpha : 1.0f;
  }
  SetShown(goMark, false);
  // Needs InitAfterCreation to have run; before that the level image keeps its sprite.
  if (imgLv && iGameUI) imgLv->sprite = iGameUI->GetUserGradeSprite(data.lv);
  if (txtCreateDt) txtCreateDt->text = FormatCreateDate(param->create_dt);

  SetLike(data.like_status == 1, data.like_cnt);
  // The comment count shows once the screen binds the comment button to the page.

  if (unitWorldSimple) {
    unitWorldSimple->gameObject().SetActive(param->isShowWorldShortcut);
    // A hidden card is not refilled and keeps the data of the page before.
    if (param->isShowWorldShortcut) unitWorldSimple->SetData(*param);
  }
}

// The number of rows set here is also what OnClickModalMenu goes by: two rows mean the reader's
// own page, one row means another's.
void UI_Popup_World_Category_Detail_V2::SetMenu(const ManageWorldCategoryDetailStateParam& param) {
  const bool withMenu = param.isApproved && param.stateFrom != kFromReview;
  if (topBar)
    topBar->SetType(static_cast<UI_Contents_MainMenuBar::eType>(withMenu ? kTopBarWithMenu : kTopBarWithoutMenu));
  // Leaves the menu's rows untouched, as the top bar no longer has the button that opens it.
  if (!modalMenu || !withMenu) return;
  modalMenu->Init(iGameUI);
  auto onClick = [this](int index) { OnClickModalMenu(index); };
  if (iUser && iUser->IsMyNickName(param.data.nick_nm)) {
    modalMenu->SetData(0, MenuIcon::icon_edit, TxtMgr::Get("Modal_Modify"), onClick);
    modalMenu->SetData(1, MenuIcon::icon_delete_modal, TxtMgr::Get("Modal_Delete"), onClick);
  } else {
    modalMenu->SetData(0, MenuIcon::icon_warn, TxtMgr::Get("Modal_Report"), onClick);
  }
}

void UI_Popup_World_Category_Detail_V2::OnClickModalMenu(int index) {
  if (modalMenu) modalMenu->Hide();
  // The highest row index tells the menus apart: with 1, index 0 is edit and 1 is delete; with 0,
  // index 0 is the report. Without a menu it is -1, and each index ends in the error log.
  const int highest = modalMenu ? modalMenu->MaxIndex() : -1;
  if (highest == 1 && index == 0) return Raise(eWorldDetailAction::Edit);
  if (highest == 1 && index == 1) return Raise(eWorldDetailAction::Delete);
  if (highest == 0 && index == 0) return Raise(eWorldDetailAction::Report);
  Debug::LogErrorFormat("[{0}] is not managed!", index);
}

void UI_Popup_World_Category_Detail_V2::SetLike(bool isLike, int32_t count) {
  SetShown(objLikeOn, isLike);
  SetShown(objLikeOff, !isLike);
  if (txtLikeCount) txtLikeCount->text = std::to_string(std::max(0, count));
}

void UI_Popup_World_Category_Detail_V2::ChangeCommentCount(int32_t worldListDetailKey, int32_t changedCommentCount) {
  if (!commentButton) return;
  // The button counts the changes of its own page only.
  commentButton->OnReceiveMessage(WorldAddCategoryCommentMessage(worldListDetailKey, changedCommentCount));
  // Read back rather than added up here, because the button ignores changes of other pages.
  cachedParamData.comment_cnt = commentButton->CommentCount();
}

// Both arguments are taken by value, since the routine may be suspended after the caller's own
// objects are gone. onComplete is called on each path that runs to an end, also when the component
// is skipped or no unit is handed out, so a caller may count completions.
platform::Routine UI_Popup_World_Category_Detail_V2::JobLoad(WorldCharacterComponent component,
                                                             std::function<void()> onComplete) {
  const CharacterComponentTypes::Row* row = CharacterComponentTypes::Find(component.component_type);
  const std::string viewTemplate = row ? std::string(row->view_template) : std::string();
  // Units are given the entry parameter, which only SetData brings.
  const bool skip = !unitParam || !row || viewTemplate.empty() ||
                    (component.component_type == kStatComponentType && component.content.empty());
  if (!skip) {
    if (viewTemplate == kBasicViewTemplate) {
      // The indexes of units and unitTemplates belong together. The first basic component finds no
      // match and falls through to rent a unit; a second one is set on that same unit, and the
      // column does not grow.
      for (size_t i = 0; i < units.size(); ++i) {
        if (unitTemplates[i] != viewTemplate) continue;
        units[i]->Set(component, *unitParam, OnClickAsObservable());
        if (onComplete) onComplete();
        co_return;
      }
    }
    platform::RectTransform* content =
        scrollRect && scrollRect->content() ? &scrollRect->content()->transform() : nullptr;
    UI_ContentsUnit_View* handed = nullptr;
    if (iGameUI) handed = co_await iGameUI->PopUIAsync<UI_ContentsUnit_View>(viewTemplate, content);
    if (UI_ContentsUnit_View* unit = handed) {
      // Taking the banner's index pushes the banner down by one. With the header at 0 and the
      // banner at 1, the first unit gets 1 and the second 2, so units stand above the banner in
      // the order they arrive. Jobs running at once would therefore mix that order.
      if (rtBanner) unit->gameObject().SetSiblingIndex(rtBanner->gameObject().GetSiblingIndex());
      unit->Set(component, *unitParam, OnClickAsObservable());
      units.push_back(unit);
      // Pushed together with the unit, as Unload erases by one shared index.
      unitTemplates.push_back(viewTemplate);
    }
  }
  if (onComplete) onComplete();
}

platform::Routine UI_Popup_World_Category_Detail_V2::JobLoadApproval() {
  unitApproval = nullptr;
  platform::RectTransform* content =
      scrollRect && scrollRect->content() ? &scrollRect->content()->transform() : nullptr;
  UI_ContentsUnit_Character_Approval_View* handed = nullptr;
  if (iGameUI) handed = co_await iGameUI->PopUIAsync<UI_ContentsUnit_Character_Approval_View>(content);
  UI_ContentsUnit_Character_Approval_View* unit = handed;
  if (!unit) co_return;
  unitApproval = unit;
  // Puts the bar below the banner and the world card; units that load later go in at the banner
  // and stay above it.
  unit->gameObject().SetAsLastSibling();
  // The subscriptions end when the unit goes back to the pool.
  if (unit->BtnApproval())
    approvalSubscriptions.push_back(unit->BtnApproval()->onClick().SubscribeUntil(Ref(), [this] {
      // Looked up at the tap, so the handler may be set or replaced after the bar has loaded;
      // while it is empty, taps do nothing.
      if (onApproval) onApproval(true);
    }));
  if (unit->BtnCancel())
    approvalSubscriptions.push_back(unit->BtnCancel()->onClick().SubscribeUntil(Ref(), [this] {
      if (onApproval) onApproval(false);
    }));
  // This job lays the column out itself, whereas JobLoad leaves that to its caller.
  LayOutUnits();
}

void UI_Popup_World_Category_Detail_V2::LayOutUnits() {
  if (scrollRect && scrollRect->content())
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollRect->content()->transform());
}

// Null is accepted because UnloadUnitApproval calls this even when no bar was loaded. The unit is
// disposed before the push, so it is in the pool only after letting go of this page.
void UI_Popup_World_Category_Detail_V2::ReturnToPool(Base* unit) {
  if (!unit) return;
  unit->Dispose();
  if (iGameUI) iGameUI->PushUI(unit);
}

void UI_Popup_World_Category_Detail_V2::Unloads() {
  std::vector<UI_ContentsUnit_View*> shown;
  // The member lists are empty before the first unit is returned, so nothing that runs during a
  // disposal finds a unit already given back.
  shown.swap(units);
  unitTemplates.clear();
  for (UI_ContentsUnit_View* unit : shown) ReturnToPool(unit);
  UnloadUnitApproval();
}

void UI_Popup_World_Category_Detail_V2::UnloadUnitApproval() {
  // Ended before the bar is returned; otherwise taps on it under its next user would still reach
  // this popup's onApproval.
  for (platform::Disposable& d : approvalSubscriptions) d.Dispose();
  approvalSubscriptions.clear();
  UI_ContentsUnit_Character_Approval_View* unit = unitApproval;
  unitApproval = nullptr;
  ReturnToPool(unit);
}

void UI_Popup_World_Category_Detail_V2::Unload(UI_ContentsUnit_View* unit) {
  auto at = std::find(units.begin(), units.end(), unit);
  // A unit that is not in the column, or was already unloaded, is ignored and not pushed a second
  // time.
  if (at == units.end()) return;
  // The template goes first, because erasing from units invalidates the iterator that gives the
  // index.
  unitTemplates.erase(unitTemplates.begin() + (at - units.begin()));
  units.erase(at);
  ReturnToPool(unit);
}

void UI_Popup_World_Category_Detail_V2::ScrollToTop() {
  // 1 is the top of the scroll range and 0 the bottom.
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void UI_Popup_World_Category_Detail_V2::Dispose(bool disposing) {
  if (disposedValue) return;
  Unloads();
  subject.reset();
  ReleaseHolderSubscriptions();
  Base::Dispose(disposing);
}

// addView attaches the view class to the root first, and each part built afterwards is stored in
// that view, so it must not return null. The tree owns the parts; the view's pointers only refer
// to them.
std::unique_ptr<GameObject> UI_Popup_World_Category_Detail_V2::BuildViewerTemplate(std::string_view name,
                                                                                   const AddView& addView) {
  auto root = std::make_unique<GameObject>(std::string(name));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  UI_Popup_World_Category_Detail_V2* view = addView(*root);
  GameObject* r = root.get();

  // Between the top bar and the bottom bar.
  GameObject* scroll = GameObject::Create("ScrollRect", r);
  scroll->transform().Stretch();
  // Insets the stretched area by 60 at the bottom and 140 at the top: a root 1920 high leaves 1720
  // for the column.
  scroll->transform().SetOffsetMin({0, static_cast<float>(BOTTOM_BAR_HEIGHT)});
  scroll->transform().SetOffsetMax({0, -kTopBarHeight});
  view->scrollRect = scroll->AddComponent<platform::ScrollRect>();
  view->scrollRect->horizontal = false;
  GameObject* content = GameObject::Create("Content", scroll);
  platform::RectTransform& rt = content->transform();
  // Anchored and pivoted at the top edge, so the column grows downwards as units come in and its
  // start stays in place.
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  auto* column = content->AddComponent<platform::VerticalLayoutGroup>();
  column->childControlWidth = true;
  column->childAlignment = platform::TextAnchor::UpperCenter;
  // Gives the column the height its children ask for, which is the range the scroll view moves
  // over.
  content->AddComponent<platform::ContentSizeFitter>()->verticalFit =
      platform::ContentSizeFitter::FitMode::PreferredSize;
  view->scrollRect->SetContent(content);

  // Creation order is the column's order: header, banner, world card. Units are later put in
  // between the header and the banner.
  GameObject* header = Place("Header", content, {}, kHeaderSize);
  GameObject* writer = Place("BtnWriter", header, kWriterPlace, kWriterSize);
  view->btnWriter = writer->AddComponent<platform::Button>();
  view->txtWriter = Label("TxtWriter", writer, {}, kWriterSize);
  view->imgLv = Place("ImgLv", header, kLevelPlace, kLevelSize)->AddComponent<platform::Image>();
  view->goMark = Place("GoMark", header, kLevelPlace, kLevelSize);
  view->txtCreateDt = Label("TxtCreateDt", header, kDatePlace, kDateSize);

  view->objAdBanner = Place("ObjAdBanner", content, {}, kBannerSize);
  // The banner's image takes no touches, so a drag that begins on it reaches the scroll view.
  view->objAdBanner->AddComponent<platform::Image>()->raycastTarget = false;
  std::unique_ptr<GameObject> card = UI_Contents_NovelPage2_1::BuildTemplate();
  card->SetName("UnitWorldSimple");
  // Adopt moves the ownership into the column; the component is then looked up on the object in
  // its new place.
  view->unitWorldSimple = content->Adopt(std::move(card))->GetComponent<UI_Contents_NovelPage2_1>();

  // Built after the scroll view, as are the bottom bar and the menu: later siblings are drawn on
  // top, which leaves the modal menu above everything.
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(r, "TopBar");

  GameObject* bottom = GameObject::Create("ObjBottomBar", r);
  platform::RectTransform& brt = bottom->transform();
  brt.anchorMin = {0, 0};
  brt.anchorMax = {1, 0};
  brt.pivot = {0.5f, 0};
  // With anchors at both side edges, a width of 0 means the full width of the root.
  brt.sizeDelta = {0, BOTTOM_BAR_HEIGHT};
  bottom->AddComponent<platform::Image>();
  view->objBottomBar = bottom;
  GameObject* like = Place("BtnLike", bottom, kLikePlace, kButtonSize);
  view->btnLike = like->AddComponent<platform::Button>();
  view->objLikeOn = Place("ObjLikeOn", like, {}, kButtonSize);
  view->objLikeOff = Place("ObjLikeOff", like, {}, kButtonSize);
  view->txtLikeCount = Label("TxtLikeCount", like, {}, kButtonSize);
  view->commentButton = UI_Contents_PageCommentButton::BuildUnder(bottom);

  std::unique_ptr<GameObject> menu = UI_Contents_Modal_Menu::BuildTemplate(kMenuRows);
  menu->SetName("ModalMenu");
  view->modalMenu = r->Adopt(std::move(menu))->GetComponent<UI_Contents_Modal_Menu>();
  return root;
}

std::unique_ptr<GameObject> UI_Popup_World_Category_Detail_V2::BuildTemplate() {
  return BuildViewerTemplate(kTypeName,
                             [](GameObject& go) { return go.AddComponent<UI_Popup_World_Category_Detail_V2>(); });
}

}  // namespace UI

/*
 * Shows a world page as a card, from three kinds of record and with optional approval, ranking and
 * order editing parts. Each SetData stores its record and edit state, then calls ShowCommon for
 * the shared parts and sets likes, comments and rank itself. The picture is rented only while the
 * card is active: OnDisable gives it back but keeps the address, and OnEnable asks for it again.
 * Taps are passed to callbacks the owner sets, and the card does not change its own like state on
 * a tap.
 */
#include "kit/world/ui_contents_unit_world_detail_info.h"

#include <algorithm>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/build_view_under.h"
#include "app/views/card_parts.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/assets/asset_manager.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/body_type_age_height.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "services/world/globals.h"

namespace UI {

namespace {
constexpr float kPictureHeight = 200;
constexpr platform::Vector2 kButtonSize{100, 50};
constexpr platform::Vector2 kRankSize{60, 60};
constexpr platform::Vector2 kLabelSize{80, 30};
constexpr platform::Vector2 kMoveSize{60, 60};
constexpr int kBlockedByAdmin = 2;
constexpr int kAllowApproved = 1;
constexpr int kAllowWaiting = 0;

// A negative count is shown as 0.
std::string CountText(int count) { return platform::text::Format("{0:N0}", std::max(count, 0)); }

void SetText(platform::Text* label, std::string text) {
  if (label) label->text = std::move(text);
}

void SetShown(platform::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// Takes widgets, whose game object is switched. For a GameObject pointer the plain overload above
// is chosen, as it wins over a template that matches equally well.
template <class Widget>
void SetShown(Widget* widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}
}  // namespace

void UI_ContentsUnit_World_Detail_Info::Awake() {
  LoopCellBase::Awake();
  // The search includes inactive children, because the block notice that holds these buttons is
  // off in the template.
  for (auto [button, key] : {std::pair{btnBlockSeeMore, "Btn_SeeDetail"}, std::pair{btnBlockReason, "Btn_Block_Reason"},
                             std::pair{btnBlockAsk, "Btn_Block_Ask"}})
    if (platform::Text* label = button ? button->gameObject().GetComponentInChildren<platform::Text>(true) : nullptr)
      label->text = TxtMgr::Get(key);
  if (textAge) textAge->text = TxtMgr::Get("Component_View_Basic_01");
  if (textHeight) textHeight->text = TxtMgr::Get("Component_View_Basic_02");
  // The handlers test their callback at the tap, so an owner may set or replace callbacks after
  // Awake.
  auto bind = [this](platform::Button* button, auto action) {
    if (button) button->onClick().Subscribe(lifetime(), action);
  };
  bind(btnSeeMore, [this] {
    if (onClickSeeMore) onClickSeeMore(this);
  });
  bind(btnBlockSeeMore, [this] {
    if (onClickSeeMore) onClickSeeMore(this);
  });
  bind(btnLike, [this] {
    // Passes the state the user wants, not the present one: a card that is not liked sends true.
    // The card changes only when SetLike is called.
    if (onClickLike) onClickLike(this, !isLike);
  });
  bind(btnComment, [this] {
    if (onClickComment) onClickComment(this);
  });
  bind(btnConfirm, [this] {
    if (onClickConfirm) onClickConfirm(this);
  });
  bind(btnBg, [this] {
    // The background reports a tap only during order editing.
    if (isEditMode && onClickEditOrderSelect) onClickEditOrderSelect(index);
  });
  bind(btnMoveUp, [this] {
    if (onClickMoveUp) onClickMoveUp(index);
  });
  bind(btnMoveDown, [this] {
    if (onClickMoveDown) onClickMoveDown(index);
  });
  bind(btnBlockReason, [this] {
    if (onClickBlockReason) onClickBlockReason(world_list_detail_key);
  });
  bind(btnBlockAsk, [this] {
    if (onClickBlockRequest) onClickBlockRequest();
  });
}

void UI_ContentsUnit_World_Detail_Info::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  if (ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
}

void UI_ContentsUnit_World_Detail_Info::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  if (auto home = data ? data->Data<HomeModuleWorldDetailStructure>() : nullptr) {
    // The index has to be set before SetData, which ends up in ShowOrderControls, where it is
    // compared with the selected index.
    index = idx;
    SetData(*home, -1);
    return;
  }
  if (auto page = data ? data->Data<WorldCategoryDetailStructure>() : nullptr) {
    index = idx;
    // The page is handed on as a shared pointer, so the card and the list row use the same object.
    SetData(std::move(page));
    return;
  }
  // Any other record, or no row, is only logged; the card keeps what it showed.
  Debug::LogErrorFormat("[{0}]: invalid data!", idx);
}

// With an intro, the content is left out: "INTJ" and "Brave" give "INTJ", an empty line and
// "Brave". Without an intro, mbti and content are joined with nothing between them, and either may
// be empty.
std::string UI_ContentsUnit_World_Detail_Info::DescriptionOf(const std::string& intro, const std::string& mbti,
                                                             const std::string& content) {
  if (intro.empty()) return mbti + content;
  return mbti.empty() ? intro : mbti + "\n\n" + intro;
}

std::string UI_ContentsUnit_World_Detail_Info::DescriptionOf(const HomeModuleWorldDetailStructure& data) {
  return DescriptionOf(data.intro, data.nbti, data.content);
}

// Fills the parts that all three record kinds share. The caller sets isEditMode and
// editSelectIndex first, since ShowOrderControls reads them at the end.
void UI_ContentsUnit_World_Detail_Info::ShowCommon(const Shown& page) {
  world_list_detail_key = page.key;
  WriterName = page.writer;
  img_url = page.imgUrl;
  // The former picture goes back before the new one is chosen. Otherwise a page without a picture,
  // or an inactive card, would keep renting it.
  poolUnit.Return();
  ShowPicture(page.placeholderKind, page.fitToTexture);
  SetText(textTitle, page.title);
  ShowAgeHeight(page.bodyType);
  SetText(textDesc, page.text);
  // Type 0 hides the notice. Type 1 shows the automatic text, any other type the admin text, and
  // only type 2 adds the reason button.
  SetShown(objBlock, page.blockType != 0);
  SetShown(btnBlockReason, page.blockType == kBlockedByAdmin);
  SetText(textBlockDesc, TxtMgr::Get(page.blockType == 1 ? "Desc_Block_Auto" : "Desc_Block_Admin"));
  ShowOrderControls();
}

void UI_ContentsUnit_World_Detail_Info::ShowPicture(int placeholderKind, bool fitToTexture) {
  if (ETCExtension::HasVaue(img_url)) {
    // An inactive card does not load here; OnEnable does it later, when it finds no picture held.
    if (isActiveAndEnabled()) LoadImage();
    return;
  }
  if (!imgContent) return;
  // Without an address the picture comes from the assets by kind: 3 loads "world_setup_3".
  imgContent->texture =
      AssetManager::Instance().LoadTexture(platform::text::Format("world_setup_{0}", placeholderKind));
  // With no such asset, the loading tint stands in for the picture and the ratio is left alone.
  if (!imgContent->texture) {
    imgContent->color = Common::Globals::IMG_LOADING_COLOR;
    return;
  }
  imgContent->color = platform::Color::White();
  if (!ratioFitter) return;
  if (fitToTexture)
    ratioFitter->SetAspectRatioFitter();
  else
    ratioFitter->SetDefaultRatio();
}

void UI_ContentsUnit_World_Detail_Info::ShowAgeHeight(const std::string& bodyType) {
  // Without a value from Read, the group is hidden and both numbers are emptied, so nothing of the
  // former page stays in them.
  const std::optional<BodyTypeAgeHeight> shown = BodyTypeAgeHeight::Read(bodyType);
  SetShown(goAgeHeight, shown.has_value());
  SetText(textAgeNum, shown ? shown->age : std::string());
  SetText(textHeightNum, shown ? shown->height : std::string());
}

// The rank counts from 0, so 0 shows the badge named ObjRank1. A rank of -1, or one past the last
// badge, hides them all.
void UI_ContentsUnit_World_Detail_Info::ShowRank(int rank) {
  const bool known = rank >= 0 && rank < static_cast<int>(objRank.size());
  for (size_t i = 0; i < objRank.size(); ++i) SetShown(objRank[i], known && static_cast<int>(i) == rank);
}

void UI_ContentsUnit_World_Detail_Info::SetData(const WorldDetailStructure& data) {
  // Both stored records are dropped, so a reused card does not keep one that belongs to another
  // page.
  CategoryDetailData.reset();
  HomeModuleDetailData.reset();
  isEditMode = false;
  editSelectIndex = -1;
  ShowCommon({data.world_list_detail_key, data.nick_nm, data.img_url, data.catalog_key, true, data.dtitle,
              data.body_type, data.intro.empty() ? data.content : data.intro, data.block_type});
  ShowRank(-1);
  SetLike(false, 0);
  SetCommentCount(0);
  // A value of 0 leaves the button open with the approval text. Any other value closes it, with
  // "Apply" for 1 and "Reject" for the rest.
  const bool waiting = data.allow_yn == kAllowWaiting;
  if (btnConfirm) btnConfirm->interactable = waiting;
  SetShown(objActiveConfirm, waiting);
  SetShown(objInactiveConfirm, !waiting);
  SetText(textConfirm, TxtMgr::Get(waiting ? "Btn_Approval" : (data.allow_yn == kAllowApproved ? "Apply" : "Reject")));
}

void UI_ContentsUnit_World_Detail_Info::SetData(const WorldCategoryDetailStructure& data) {
  // Copies the page, so later changes to the caller's object do not reach the card.
  SetData(std::make_shared<WorldCategoryDetailStructure>(data));
}

// Keeps the caller's object without copying it. A null pointer leaves the card as it is.
void UI_ContentsUnit_World_Detail_Info::SetData(std::shared_ptr<WorldCategoryDetailStructure> data) {
  if (!data) return;
  CategoryDetailData = std::move(data);
  HomeModuleDetailData.reset();
  const WorldCategoryDetailStructure& page = *CategoryDetailData;
  // The edit state travels with the page and has to be read before ShowCommon, which draws the
  // order controls from it.
  isEditMode = page.editMode;
  editSelectIndex = page.editModeSelectIndex;
  ShowCommon({page.world_list_detail_key, page.nick_nm, page.img_url, page.categoryKey, false, page.title,
              page.body_type, DescriptionOf(page.intro, page.nbti, page.content), page.block_type});
  ShowRank(-1);
  SetLike(page.like_status == 1, page.like_cnt);
  SetCommentCount(page.comment_cnt);
  // The home variant below turns these two buttons off, so a card reused for a category page has
  // to turn them on again.
  if (btnLike) btnLike->interactable = true;
  if (btnComment) btnComment->interactable = true;
}

void UI_ContentsUnit_World_Detail_Info::SetData(const HomeModuleWorldDetailStructure& data, int rank) {
  CategoryDetailData.reset();
  HomeModuleDetailData = data;
  isEditMode = false;
  editSelectIndex = -1;
  ShowCommon({data.world_list_detail_key, data.nick_nm, data.img_url, data.catalog_key, false, data.title,
              data.body_type, DescriptionOf(data), data.block_type});
  ShowRank(rank);
  // This variant sets no liked state from its record, so the mark is off and only the count is
  // shown.
  SetLike(false, data.like_cnt);
  SetCommentCount(data.comment_cnt);
  // The home strips show likes and comments without taking them.
  if (btnLike) btnLike->interactable = false;
  if (btnComment) btnComment->interactable = false;
}

// With index 2 selected, card 2 shows its move buttons, except at an end of the list, and the
// other cards are dimmed. With -1 nothing is selected yet, so no card is dimmed, but the
// background already takes taps.
void UI_ContentsUnit_World_Detail_Info::ShowOrderControls() {
  const bool selecting = isEditMode && editSelectIndex >= 0;
  const bool selected = selecting && editSelectIndex == index;
  // Without getListEdges, a default ListEdges decides which move buttons show.
  const ListEdges edges = getListEdges ? getListEdges(index) : ListEdges{};
  SetShown(btnBg, isEditMode);
  SetShown(btnMoveUp, selected && !edges.isFirst);
  SetShown(btnMoveDown, selected && !edges.isLast);
  SetShown(objDimmed, selecting && !selected);
}

void UI_ContentsUnit_World_Detail_Info::SetLike(bool like, int likeCount) {
  isLike = like;
  SetShown(objLikeOn, like);
  SetShown(objLikeOff, !like);
  SetText(textLike, CountText(likeCount));
}

void UI_ContentsUnit_World_Detail_Info::SetCommentCount(int count) { SetText(textComment, CountText(count)); }

void UI_ContentsUnit_World_Detail_Info::SetActiveManageInfo(bool isActive) {
  SetShown(btnLike, isActive);
  SetShown(btnComment, isActive);
}

void UI_ContentsUnit_World_Detail_Info::SetActiveConfirm(bool isActive) {
  SetShown(btnConfirm, isActive);
  SetShown(objActiveConfirm, isActive);
  SetShown(objInactiveConfirm, isActive);
}

// Brings the button to the look SetData gives a decided page, without a new record: closed, with
// the text for the decision.
void UI_ContentsUnit_World_Detail_Info::SetDecide(bool isAccept) {
  if (btnConfirm) btnConfirm->interactable = false;
  SetShown(objActiveConfirm, false);
  SetShown(objInactiveConfirm, true);
  SetText(textConfirm, TxtMgr::Get(isAccept ? "Apply" : "Reject"));
}

void UI_ContentsUnit_World_Detail_Info::LoadImage() {
  if (!ETCExtension::HasVaue(img_url)) return;
  poolUnit.Load(iWorldStorage, imgContent, img_url, kMaxImageSize, true, [this](platform::RawImage&) {
    // The ratio is fitted in the callback because it depends on the picture that has just arrived.
    if (ratioFitter) ratioFitter->SetAspectRatioFitter();
  });
}

void UI_ContentsUnit_World_Detail_Info::ReturnCell() {
  // With the address gone, a later OnEnable asks for nothing until the next SetData.
  img_url.clear();
  poolUnit.Return();
}

void UI_ContentsUnit_World_Detail_Info::OnEnable() {
  // A picture already held is kept. With no address, LoadImage returns at once.
  if (!poolUnit.IsHeld()) LoadImage();
}

// The address stays, so OnEnable can load the same picture again.
void UI_ContentsUnit_World_Detail_Info::OnDisable() { poolUnit.Return(); }

void UI_ContentsUnit_World_Detail_Info::OnDestroy() { ReturnCell(); }

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_Detail_Info::BuildTemplate() {
  using parts::Label;
  using parts::Place;
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_World_Detail_Info>();
  platform::GameObject* r = root.get();
  // Positions are measured from the card's middle, so half the height is the top edge.
  const float top = kSize.y / 2;
  // The select area of order editing lies under everything else of the card.
  view->btnBg = Place("BtnBg", r, {}, kSize)->AddComponent<platform::Button>();
  view->btnBg->gameObject().AddComponent<platform::Image>();
  view->btnBg->gameObject().SetActive(false);
  view->imgContent =
      parts::WebPicture("ImgContent", r, {0, top - kPictureHeight / 2}, {kSize.x, kPictureHeight}, view->ratioFitter);
  for (int i = 0; i < kRankBadgeCount; ++i) {
    // The badges share one place in the upper left corner, since ShowRank shows at most one of
    // them.
    platform::GameObject* badge =
        Place("ObjRank", r, {-kSize.x / 2 + kRankSize.x / 2, top - kRankSize.y / 2}, kRankSize);
    badge->SetName("ObjRank" + std::to_string(i + 1));
    badge->SetActive(false);
    view->objRank.push_back(badge);
  }
  view->textTitle = Label("TxtTitle", r, {0, top - kPictureHeight - 30});
  view->goAgeHeight = Place("GoAgeHeight", r, {0, top - kPictureHeight - 60}, {kSize.x, kLabelSize.y});
  view->textAge = parts::SizedLabel("TxtAge", view->goAgeHeight, {-120, 0}, kLabelSize);
  view->textAgeNum = parts::SizedLabel("TxtAgeNum", view->goAgeHeight, {-40, 0}, kLabelSize);
  view->textHeight = parts::SizedLabel("TxtHeight", view->goAgeHeight, {40, 0}, kLabelSize);
  view->textHeightNum = parts::SizedLabel("TxtHeightNum", view->goAgeHeight, {120, 0}, kLabelSize);
  view->goAgeHeight->SetActive(false);
  view->textDesc = Label("TxtDesc", r, {0, top - kPictureHeight - 100});
  // Half a button height above the lower edge, so the button row ends flush with it.
  const float bottom = -top + kButtonSize.y / 2;
  view->btnLike =
      Place("BtnLike", r, {-kSize.x / 2 + kButtonSize.x / 2, bottom}, kButtonSize)->AddComponent<platform::Button>();
  view->objLikeOn = Place("ObjLikeOn", &view->btnLike->gameObject(), {}, kButtonSize);
  view->objLikeOff = Place("ObjLikeOff", &view->btnLike->gameObject(), {}, kButtonSize);
  view->textLike = Label("TxtLike", &view->btnLike->gameObject());
  // With buttons 100 wide, the like button's center is 50 from the left edge and this one's 150,
  // so they stand side by side.
  view->btnComment = Place("BtnComment", r, {-kSize.x / 2 + kButtonSize.x * 1.5f, bottom}, kButtonSize)
                         ->AddComponent<platform::Button>();
  view->textComment = Label("TxtComment", &view->btnComment->gameObject());
  view->btnSeeMore =
      Place("BtnSeeMore", r, {kSize.x / 2 - kButtonSize.x / 2, bottom}, kButtonSize)->AddComponent<platform::Button>();
  // The approval button shows only where the list asks for it.
  view->btnConfirm = parts::TextButton("BtnConfirm", r, {0, bottom + kButtonSize.y}, kButtonSize, view->textConfirm);
  view->objActiveConfirm = Place("ObjActiveConfirm", &view->btnConfirm->gameObject(), {}, kButtonSize);
  view->objInactiveConfirm = Place("ObjInactiveConfirm", &view->btnConfirm->gameObject(), {}, kButtonSize);
  view->btnConfirm->gameObject().SetActive(false);
  view->objDimmed = Place("ObjDimmed", r, {}, kSize);
  // Taps go through the dimming to the background button, so a dimmed card can still be selected.
  view->objDimmed->AddComponent<platform::Image>()->raycastTarget = false;
  view->objDimmed->SetActive(false);
  // The move buttons come after the dimming and the background, so they lie over both. Their
  // centers at 30 and -30 with a height of 60 make them meet at the card's middle.
  view->btnMoveUp = Place("BtnMoveUp", r, {kSize.x / 2 - kMoveSize.x / 2, kMoveSize.y / 2}, kMoveSize)
                        ->AddComponent<platform::Button>();
  view->btnMoveUp->gameObject().SetActive(false);
  view->btnMoveDown = Place("BtnMoveDown", r, {kSize.x / 2 - kMoveSize.x / 2, -kMoveSize.y / 2}, kMoveSize)
                          ->AddComponent<platform::Button>();
  view->btnMoveDown->gameObject().SetActive(false);
  // The notice of a blocked page covers the card.
  view->objBlock = Place("ObjBlock", r, {}, kSize);
  view->objBlock->AddComponent<platform::Image>();
  view->textBlockDesc = Label("TxtBlockDesc", view->objBlock, {0, 40});
  // The pointer only satisfies TextButton; Awake finds these labels through their buttons and sets
  // the texts.
  platform::Text* label = nullptr;
  view->btnBlockSeeMore = parts::TextButton("BtnBlockSeeMore", view->objBlock, {-110, -60}, kButtonSize, label);
  view->btnBlockReason = parts::TextButton("BtnBlockReason", view->objBlock, {0, -60}, kButtonSize, label);
  view->btnBlockAsk = parts::TextButton("BtnBlockAsk", view->objBlock, {110, -60}, kButtonSize, label);
  view->objBlock->SetActive(false);
  return root;
}

UI_ContentsUnit_World_Detail_Info* UI_ContentsUnit_World_Detail_Info::BuildUnder(platform::GameObject* parent,
                                                                                 std::string name) {
  return BuildViewUnder<UI_ContentsUnit_World_Detail_Info>(parent, std::move(name));
}

}  // namespace UI

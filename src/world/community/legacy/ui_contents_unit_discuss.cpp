/*
 * Shows one discussion post in a scrolling list: writer, date, text, owner and pin marks, and the
 * report button. OnUpdateScroll hands each row to SetData, which overwrites what the cell showed
 * before, as cells are filled again for other rows. The UI must be bound before the first portrait
 * is shown, so OnUpdateScroll does that when it is still missing. Taps on the writer or on report
 * go out through callbacks, and each fill ends by starting a routine that fits the cell to its
 * background.
 */
#include "world/community/legacy/ui_contents_unit_discuss.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/card_parts.h"
#include "content/assets/asset_manager.h"
#include "content/tables/table_color.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/comment_records.h"
#include "platform/log/debug.h"
#include "platform/scene/layout_element.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr platform::Vector2 kSize{960, 240};
constexpr platform::Vector2 kPortraitSize{100, 100};
constexpr platform::Vector2 kLineSize{600, 50};
constexpr platform::Vector2 kTextSize{800, 100};

void SetShown(platform::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void UI_ContentsUnit_Discuss::Awake() {
  LoopCellBase::Awake();
  // Taken before any post's picture replaces it; ShowPortrait goes back to this texture.
  if (imgPortrait) defaultPortrait_ = imgPortrait->texture;
  originalOwnerName_ = TxtMgr::Get("WorldView_Original_Owner");
  originalNickName_ = TxtMgr::Get("FM_Official_NickName");
  // The buttons act on the post shown when they are tapped.
  auto portrait = [this] {
    if (onClickPortrait) onClickPortrait(nickName_);
  };
  if (btnPortrait) btnPortrait->onClick().Subscribe(lifetime(), portrait);
  if (btnNickName) btnNickName->onClick().Subscribe(lifetime(), portrait);
  if (btnReport)
    btnReport->onClick().Subscribe(lifetime(), [this] {
      if (onClickReport) onClickReport(this);
    });
}

// The portrait is given back and the height routine stopped before the base class cleans up.
void UI_ContentsUnit_Discuss::OnDestroy() {
  picture_.Return();
  heightRoutine_.Stop();
  LoopCellBase::OnDestroy();
}

void UI_ContentsUnit_Discuss::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  picture_.Bind(ui ? ui->GetWorld<IWorldStorage>() : nullptr, imgPortrait, fitterPortrait);
}

// A row without data reaches SetData as null, which logs an error and leaves the former post on
// the cell, although index has already moved on.
void UI_ContentsUnit_Discuss::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  std::shared_ptr<WorldCommentStructure> post = data ? data->Data<WorldCommentStructure>() : nullptr;
  SetData(post.get(), true);
}

// The official account goes by two names, and either stands for the other: a post under one in a
// world owned under the other counts as the owner's. An ordinary writer in an official world does
// not, since both names must be official.
bool UI_ContentsUnit_Discuss::IsOwner(const std::string& nickName, const std::string& ownerName) const {
  if (nickName == ownerName) return true;
  auto official = [this](const std::string& name) { return name == originalNickName_ || name == originalOwnerName_; };
  return official(nickName) && official(ownerName);
}

// Values below kNotPinnedFrom mean a pinned post. The label is written only then, as it is hidden
// otherwise.
void UI_ContentsUnit_Discuss::SetTopFixed(int fix_sort, const std::string& ownerName) {
  SetShown(objFixed, fix_sort < kNotPinnedFrom);
  if (fix_sort < kNotPinnedFrom && txtFixed) txtFixed->text = TxtMgr::Get("Fixed_Comment", ownerName);
}

// Changes only the look of the button; the next SetData sets it again from the post's isReported.
void UI_ContentsUnit_Discuss::SetReported() {
  if (btnReport) btnReport->interactable = false;
  if (txtReport) txtReport->color = colorDisable_;
}

// The former picture is given back first, whichever branch follows. A blocked writer gets the
// default portrait even when the post has a picture address.
void UI_ContentsUnit_Discuss::ShowPortrait(const WorldCommentStructure& post) {
  picture_.Return();
  if (post.user_block_type != 0 || post.profile_url.empty()) {
    if (!imgPortrait) return;
    imgPortrait->texture = defaultPortrait_;
    // Used when the template came without a texture of its own.
    if (!imgPortrait->texture) imgPortrait->texture = AssetManager::Instance().LoadTexture(kDefaultPortraitSprite);
    imgPortrait->color = platform::Color::White();
    if (fitterPortrait) fitterPortrait->SetDefaultRatio();
    return;
  }
  picture_.Show(Common::Globals::ImageUrl() + post.profile_url, kPortraitMaxSize);
}

// Writers see their own restricted post in full, with a mark beside it; others see a faded notice
// in place of the text. The report button is hidden on the reader's own posts, and shown but
// disabled on one already reported.
void UI_ContentsUnit_Discuss::ShowRestriction(const WorldCommentStructure& post, bool isShowReport) {
  const bool restricted = post.block_type != 0;
  SetShown(objRestrict, post.isMyself && restricted);
  const bool reportable = isShowReport && !post.isMyself;
  if (btnReport) {
    btnReport->gameObject().SetActive(reportable);
    btnReport->interactable = reportable && !post.isReported;
  }
  if (txtReport && reportable) txtReport->color = post.isReported ? colorDisable_ : platform::Color{0, 0, 0, 1};
  if (!txtComment) return;
  const bool notice = !post.isMyself && restricted;
  txtComment->text = notice ? TxtMgr::Get("Desc_Block_Admin") : post.content;
  // Set in both cases, so that a cell that last held a notice does not fade the next post.
  txtComment->color.a = notice ? kRestrictedTextAlpha : 1.f;
}

void UI_ContentsUnit_Discuss::SetData(const WorldCommentStructure* post, bool isShowReport) {
  if (!post) {
    Debug::LogError("invalid data!");
    return;
  }
  // A copy, so a report handler that receives this cell can read the post without depending on the
  // list's row.
  Data = *post;
  nickName_ = post->nick_nm;
  if (txtDate) txtDate->text = Utilities::GetPrevTimeFormat(post->create_dt);
  if (txtComment) txtComment->text = post->content;
  ShowPortrait(*post);
  if (imgGrade && iGameUI) imgGrade->sprite = iGameUI->GetUserGradeSprite(post->lv);
  const bool blocked = post->user_block_type != 0;
  if (txtLevel) txtLevel->text = blocked ? std::string() : platform::text::Format("Lv.{0}", post->lv);
  if (txtNickName) {
    txtNickName->text = blocked ? TxtMgr::Get("Blocked_Nickname") : post->nick_nm;
    txtNickName->color.a = blocked ? kBlockedAlpha : 1.f;
  }
  // Compares the real name, not the one on screen, so a blocked owner still carries the mark.
  SetShown(objOwner, IsOwner(post->nick_nm, post->ownerName));
  SetTopFixed(post->fix_sort, post->ownerName);
  if (imgBg) {
    // The background takes the post's colour only while its highlight lasts. The colour is stored
    // without its "#", so "FFEE00" is parsed as "#FFEE00"; an empty or unreadable one gives white,
    // as does an ended highlight.
    const bool live = comment_records::IsHighlightLive(post->endTime);
    imgBg->color = live && !post->colour.empty()
                       ? ParseTableColor("#" + post->colour).value_or(platform::Color::White())
                       : platform::Color::White();
  }
  // Has to come after the text was set above, because it may replace it with the notice.
  ShowRestriction(*post, isShowReport);
  heightRoutine_.Stop();
  heightRoutine_ = StartRoutine(FitHeight());
}

// Waits for the cell to be active and for one more frame, so that the background has its laid-out
// height. That height goes to both the cell and its layout element, so the two agree on the space
// the cell takes.
platform::Routine UI_ContentsUnit_Discuss::FitHeight() {
  platform::Until shown{[this] { return gameObject().activeInHierarchy(); }};
  co_await shown;
  co_await platform::NextFrame();
  if (!imgBg) co_return;
  const float height = imgBg->transform().sizeDelta.y;
  transform().sizeDelta.y = height;
  if (layoutElement) layoutElement->preferredHeight = height;
}

std::unique_ptr<GameObject> UI_ContentsUnit_Discuss::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_Discuss>();
  view->layoutElement = root->AddComponent<platform::LayoutElement>();
  // A starting height for the list until FitHeight has measured the real one.
  view->layoutElement->preferredHeight = kSize.y;
  GameObject* bg = parts::Place("ImgBg", root.get(), {}, kSize);
  view->imgBg = bg->AddComponent<platform::Image>();
  view->imgPortrait = parts::WebPicture("ImgPortrait", bg, {-400, 50}, kPortraitSize, view->fitterPortrait);
  // The button sits on the picture's own object, so the portrait itself is what gets tapped.
  view->btnPortrait = view->imgPortrait->gameObject().AddComponent<platform::Button>();
  GameObject* nick = parts::Place("BtnNickName", bg, {-200, 70}, kLineSize);
  view->btnNickName = nick->AddComponent<platform::Button>();
  view->txtNickName = parts::SizedLabel("TxtNickName", nick, {}, kLineSize);
  view->imgGrade = parts::Icon("ImgGrade", bg, {-300, 70}, {40, 40});
  view->txtLevel = parts::SizedLabel("TxtLevel", bg, {100, 70}, {120, 50});
  view->objOwner = parts::Place("ObjOwner", bg, {200, 70}, {80, 40});
  view->txtDate = parts::SizedLabel("TxtDate", bg, {350, 70}, {200, 50});
  view->txtComment = parts::SizedLabel("TxtComment", bg, {0, -20}, kTextSize);
  view->btnReport = parts::TextButton("BtnReport", bg, {400, -90}, {120, 50}, view->txtReport);
  view->objFixed = parts::Place("ObjFixed", bg, {-200, 110}, kLineSize);
  view->txtFixed = parts::SizedLabel("TxtFixed", view->objFixed, {}, kLineSize);
  view->objRestrict = parts::Place("ObjRestrict", bg, {0, -90}, kLineSize);
  // The restriction text is the same for any post, so it is written once here; ShowRestriction
  // only shows or hides it.
  parts::SizedLabel("TxtRestrict", view->objRestrict, {}, kLineSize)->text = TxtMgr::Get("Desc_Block_Auto");
  return root;
}

}  // namespace UI

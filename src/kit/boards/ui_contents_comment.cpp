/*
 * Draws one comment or reply from any of the three record kinds. Initialize hands in the services
 * and has to come before SetData, which uses them to recognise the user's own comments and to load
 * portraits. The SetData overloads check for null, pick a rule for the owner badge and meet in the
 * template Show, which writes a record over whatever the view showed before. The height is a
 * separate, later step: AdjustSize reads the finished text and the state of the notice, so it has
 * to follow SetData. Build makes the widget tree that the other methods fill, and Awake sets the
 * fixed texts and wires the buttons.
 */
#include "kit/boards/ui_contents_comment.h"

#include <algorithm>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/mention_prefix.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

// Template values.
constexpr float kWidth = 1000;
// A reply view starts 80 further right and is 80 narrower, 1000 - 80 = 920, so both kinds of view
// end at the same right edge.
constexpr float kReplyIndent = 80;
constexpr float kHeaderHeight = 60;
constexpr float kLineHeight = 40;
constexpr float kFooterHeight = 70;
constexpr float kPadding = 20;
constexpr Vector2 kPortraitSize{80, 80};
constexpr Vector2 kGradeSize{40, 40};
constexpr Vector2 kLabelSize{200, 40};
constexpr Vector2 kButtonSize{120, 50};
constexpr float kTextLeft = 100;
constexpr int kFontSize = 26;
constexpr platform::Color kBlack{0, 0, 0, 1};
constexpr platform::Color kWhite{1, 1, 1, 1};

// Changes the alpha and keeps the red, green and blue the label already has, so dimming a label
// and undoing it never needs the label's own colour.
platform::Color WithAlpha(platform::Color c, float alpha) {
  c.a = alpha;
  return c;
}

}  // namespace

void UI_Contents_Comment::Awake() {
  // The texture the picture has now becomes the one SetProfileImage puts back, so it has to be
  // read before a web picture is loaded into it.
  if (imgPortrait) defaultPortrait = imgPortrait->texture;
  if (textRestrict) textRestrict->text = TxtMgr::Get("Desc_Block_Admin");
  if (textRestrictDesc) textRestrictDesc->text = TxtMgr::Get("Desc_Block_Auto_1");
  if (textOwner) textOwner->text = TxtMgr::Get("Comment_Owner");
  if (textReplyBtn) textReplyBtn->text = TxtMgr::Get("Btn_Reply");
  // These two names are kept for IsOwner, which treats them as names of one and the same owner.
  originalOwnerName = TxtMgr::Get("WorldView_Original_Owner");
  originalNickName = TxtMgr::Get("FM_Official_NickName");
  // A copy of each action: a handler may replace itself.
  auto portrait = [this] {
    // The nickname is read at the tap and not when subscribing, so a view that is filled again
    // passes on the writer it shows now.
    if (auto action = onClickPortrait) action(nickName);
  };
  if (btnPortrait) btnPortrait->onClick().Subscribe(lifetime(), portrait);
  if (btnUser) btnUser->onClick().Subscribe(lifetime(), portrait);
  // The like and reply actions carry no arguments: whoever sets them already knows which view they
  // belong to.
  if (btnLike)
    btnLike->onClick().Subscribe(lifetime(), [this] {
      if (auto action = onClickLike) action();
    });
  if (btnReply)
    btnReply->onClick().Subscribe(lifetime(), [this] {
      if (auto action = onClickReply) action();
    });
}

// A portrait still rented when the view goes away has to be given back here, or it would stay
// counted as in use.
void UI_Contents_Comment::OnDestroy() { ReturnPortrait(); }

// With a null ui all three services become null. Show then takes no comment for the user's own and
// leaves the grade icon as it is.
void UI_Contents_Comment::Initialize(IGameUI* ui) {
  iGameUI = ui;
  iWorldStorage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  iWorldUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  poolUnit.SetStorage(iWorldStorage);
}

// Exactly one of the two icons is active afterwards. The count gets thousands separators, so 12345
// reads 12,345. Show uses this for a new record, and the cell uses it to change the like without
// binding the row again.
void UI_Contents_Comment::SetLikeComment(bool isLike, int likeCount) {
  if (objLikeOn) objLikeOn->SetActive(isLike);
  if (objLikeOff) objLikeOff->SetActive(!isLike);
  if (textLikeCount) textLikeCount->text = platform::text::Format("{0:N0}", likeCount);
}

// Build gives a reply view no count label, so there the null check turns this into a no-op.
void UI_Contents_Comment::SetReplyCount(int count) {
  if (textReplyCount) textReplyCount->text = platform::text::Format("{0:N0}", count);
}

// A null record leaves the view showing what it showed before; this holds for all three overloads.
void UI_Contents_Comment::SetData(const WorldCategoryCommentStructure* unit_data) {
  if (unit_data) Show(*unit_data, eOwnerRule::SameName);
}

// Records of this kind take the wider owner rule, IsOwner, where the two official names count as
// equal. The other two kinds need the writer's and the owner's names to be identical.
void UI_Contents_Comment::SetData(const WorldCommentStructure* unit_data) {
  if (unit_data) Show(*unit_data, eOwnerRule::OwnerNames);
}

void UI_Contents_Comment::SetData(const CommentStructure* unit_data) {
  if (unit_data) Show(*unit_data, eOwnerRule::SameName);
}

// One body serves three record types because they share these field names; the key and the like
// flag, which are reached differently, go through comment_records. The values isReply, ownerName,
// endTime and color must be in the record before it gets here. Views are reused for other rows, so
// a property set for one case is also set back for the opposite one.
template <class R>
void UI_Contents_Comment::Show(const R& r, eOwnerRule ownerRule) {
  CommentKey = comment_records::CommentKeyOf(r);
  // Has to be known before the reply button and SetRestricted below, which both decide by it.
  IsMyself = iWorldUser && iWorldUser->IsMyNickName(r.nick_nm);
  // The real name is kept even for a blocked writer whose label shows a substitute, because a tap
  // on the portrait or the name passes this one on.
  nickName = r.nick_nm;
  const bool blockedWriter = r.user_block_type != 0;
  SetProfileImage(r.profile_url, blockedWriter);
  if (imgGrade && iGameUI) imgGrade->sprite = iGameUI->GetUserGradeSprite(r.lv);
  if (textLevel) textLevel->text = blockedWriter ? std::string() : platform::text::Format("Lv.{0}", r.lv);
  if (textNickName) {
    textNickName->text = blockedWriter ? TxtMgr::Get("Blocked_Nickname") : mention_prefix::EscapeRichText(r.nick_nm);
    // The alpha is written in both cases; otherwise a view that once showed a blocked writer would
    // keep the next writer's name at 0.3.
    textNickName->color = WithAlpha(textNickName->color, blockedWriter ? kBlockedNickAlpha : 1);
  }
  if (textDate) textDate->text = Utilities::GetPrevTimeFormat(r.create_dt);
  SetLikeComment(comment_records::LikeFlagOf(r) == 1, r.like_cnt);
  // A highlight that has run out falls back to the default colour, which also clears the highlight
  // of an earlier row.
  if (imgBg) imgBg->color = comment_records::IsHighlightLive(r.endTime) ? r.color : DEFAULT_BG_COLOR;
  if (objOwner)
    objOwner->SetActive(ownerRule == eOwnerRule::SameName ? r.nick_nm == r.ownerName : IsOwner(r.nick_nm, r.ownerName));
  // A reply is never shown as pinned, and one's own reply offers no reply button. A comment offers
  // the button to everyone, its writer included, and shows how many replies it has.
  if (r.isReply) {
    if (btnReply) btnReply->gameObject().SetActive(!IsMyself);
    if (objFixed) objFixed->SetActive(false);
  } else {
    SetTopFixed(r.fix_sort, r.ownerName);
    if (btnReply) btnReply->gameObject().SetActive(true);
    SetReplyCount(r.comment2_cnt);
  }
  // The record's block_type hides the comment itself, while user_block_type above concerns its
  // writer; a record can have either one or both.
  SetRestricted(r.block_type != 0, r.content, r.mention_nick_nm);
}

// Gives back the previous portrait first, whatever comes next, so the view does not hold two
// rentals. The default picture stands in for a blocked writer, for an empty path and while no base
// address for images is set.
void UI_Contents_Comment::SetProfileImage(const std::string& profile_url, bool isRestrictedUser) {
  ReturnPortrait();
  if (isRestrictedUser || profile_url.empty() || Common::Globals::ImageUrl().empty()) {
    if (imgPortrait) {
      imgPortrait->texture = defaultPortrait;
      // Build gives the picture a loading tint, which would discolour the default portrait.
      imgPortrait->color = platform::Color::White();
    }
    if (ratioFitter) ratioFitter->SetDefaultRatio();
    return;
  }
  // The ratio is fitted in the callback because the picture's proportions are not known until it
  // has loaded.
  poolUnit.Load(imgPortrait, profile_url, Ref(), kPortraitMaxSize, [this] {
    if (ratioFitter) ratioFitter->SetAspectRatioFitter();
  });
}

// Does nothing when no portrait is held, so SetProfileImage and OnDestroy can call it without
// checking. The ratio goes back to the default together with the picture it was fitted to.
void UI_Contents_Comment::ReturnPortrait() {
  if (!poolUnit.Holds()) return;
  poolUnit.Return(imgPortrait);
  if (ratioFitter) ratioFitter->SetDefaultRatio();
}

// A comment is pinned up to and including 98: fix_sort 1 and 98 show the badge, 99 hides it. The
// cell works out IsTopFixed separately from CommentFixStructure::kReleaseSort, so the two limits
// have to stay in step.
void UI_Contents_Comment::SetTopFixed(int fix_sort, const std::string& ownerName) {
  if (!objFixed) return;
  const bool pinned = fix_sort <= 98;
  objFixed->SetActive(pinned);
  if (pinned && textFixed) textFixed->text = TxtMgr::Get("Fixed_Comment", ownerName);
}

// There are three outcomes. An unrestricted comment shows its text and a working like button. The
// user's own restricted comment keeps its text, adds the notice and shows a like button that
// cannot be tapped. Another writer's restricted comment has its text replaced by a dimmed block
// message and loses the like button. IsMyself must already be set for the record.
void UI_Contents_Comment::SetRestricted(bool isRestrict, const std::string& content,
                                        const std::string& mentionNickName) {
  const bool hiddenFromMe = isRestrict && !IsMyself;
  if (objRestrict) objRestrict->SetActive(isRestrict && IsMyself);
  if (btnLike) {
    btnLike->gameObject().SetActive(!hiddenFromMe);
    btnLike->interactable = !isRestrict;
  }
  if (textComment) {
    textComment->text =
        hiddenFromMe ? TxtMgr::Get("Desc_Block_Admin") : mention_prefix::ShownCommentText(content, mentionNickName);
    textComment->color = WithAlpha(textComment->color, hiddenFromMe ? kRestrictedTextAlpha : 1);
  }
  // White is used just for the user's own restricted comment; black is written in all other cases,
  // so the white does not outlast that row.
  const platform::Color recolour = isRestrict && IsMyself ? kWhite : kBlack;
  for (platform::Image* graphic : toColorChange)
    if (graphic) graphic->color = recolour;
}

// Equal names match at once. Otherwise both names have to be among the two official ones: the
// official nickname on a page of the original owner gives true, the official nickname on an
// ordinary writer's page gives false.
bool UI_Contents_Comment::IsOwner(const std::string& nick, const std::string& ownerName) const {
  if (nick == ownerName) return true;
  auto official = [this](const std::string& name) { return name == originalNickName || name == originalOwnerName; };
  return official(nick) && official(ownerName);
}

// A one-line comment gives 60 + 40 + 0 + 70 + 20 = 190. A text 100 high gives 250, and 330 when
// the notice of 80 is showing. Returns 0 and moves nothing if there is no background.
float UI_Contents_Comment::AdjustSize() {
  if (!imgBg) return 0;
  // The background grows with the text: the writer line, the text, the like and reply row.
  const float textHeight = textComment ? std::max(kLineHeight, textComment->preferredHeight()) : kLineHeight;
  // The notice takes up room only while it is active, so SetRestricted has to run before this.
  const float restrictHeight = objRestrict && objRestrict->activeSelf() ? kLineHeight * 2 : 0;
  const float height = kHeaderHeight + textHeight + restrictHeight + kFooterHeight + kPadding;
  imgBg->transform().sizeDelta.y = height;
  // Offsets grow downwards as negative numbers. With a text 100 high the notice starts at -160,
  // and the footer at -160 without the notice or -240 with it.
  if (objRestrict) objRestrict->transform().anchoredPosition.y = -(kHeaderHeight + textHeight);
  if (rtfFooter_) rtfFooter_->anchoredPosition.y = -(kHeaderHeight + textHeight + restrictHeight);
  if (textComment) textComment->transform().sizeDelta.y = textHeight;
  if (rtfBgOutline) rtfBgOutline->sizeDelta.y = height;
  return height;
}

UI_Contents_Comment* UI_Contents_Comment::Build(GameObject& parent, const char* name, bool isReplyView) {
  GameObject* root = GameObject::Create(name, &parent);
  const float left = isReplyView ? kReplyIndent : 0;
  const float width = kWidth - left;
  root->transform().anchoredPosition = {left, 0};
  root->transform().sizeDelta = {width, kHeaderHeight + kLineHeight + kFooterHeight + kPadding};
  // The background takes no raycasts, so it does not catch taps itself.
  root->AddComponent<platform::Image>()->raycastTarget = false;
  auto* view = root->AddComponent<UI_Contents_Comment>();
  view->isReplyView_ = isReplyView;
  view->imgBg = root->GetComponent<platform::Image>();
  view->rtfBgOutline = &parts::Place("BgOutline", root, {}, root->transform().sizeDelta)->transform();

  view->imgPortrait = parts::WebPicture("ImgPortrait", root, {kPadding, -kPadding}, kPortraitSize, view->ratioFitter);
  view->imgPortrait->color = Common::Globals::IMG_LOADING_COLOR;
  view->btnPortrait = parts::CoverButton("BtnPortrait", &view->imgPortrait->gameObject());
  // x runs along the writer line as pieces are placed: grade at 120, level at 160, name at 240,
  // owner badge at 440, pinned badge at 540.
  float x = kTextLeft + kPadding;
  view->imgGrade = parts::Icon("ImgGrade", root, {x, -kPadding}, kGradeSize);
  x += kGradeSize.x;
  view->textLevel = parts::SizedLabel("TextLevel", root, {x, -kPadding}, {80, kLabelSize.y});
  x += 80;
  GameObject* user = parts::Place("BtnUser", root, {x, -kPadding}, kLabelSize);
  view->btnUser = user->AddComponent<platform::Button>();
  view->textNickName = parts::SizedLabel("TextNickName", user, {}, kLabelSize);
  x += kLabelSize.x;
  view->objOwner = parts::Place("ObjOwner", root, {x, -kPadding}, {100, kLabelSize.y});
  view->textOwner = parts::SizedLabel("TextOwner", view->objOwner, {}, {100, kLabelSize.y});
  view->objOwner->SetActive(false);
  view->objFixed = parts::Place("ObjFixed", root, {x + 100, -kPadding}, kLabelSize);
  view->textFixed = parts::SizedLabel("TextFixed", view->objFixed, {}, kLabelSize);
  view->objFixed->SetActive(false);
  view->textDate = parts::SizedLabel("TextDate", root, {width - kLabelSize.x - kPadding, -kPadding}, kLabelSize);

  view->textComment = parts::SizedLabel("TextComment", root, {kTextLeft + kPadding, -kHeaderHeight},
                                        {width - kTextLeft - 2 * kPadding, kLineHeight});
  view->textComment->color = kBlack;
  view->objRestrict = parts::Place("ObjRestrict", root, {kTextLeft + kPadding, -kHeaderHeight - kLineHeight},
                                   {width - kTextLeft, 2 * kLineHeight});
  view->textRestrict = parts::SizedLabel("TextRestrict", view->objRestrict, {}, {width - kTextLeft, kLineHeight});
  view->textRestrictDesc =
      parts::SizedLabel("TextRestrictDesc", view->objRestrict, {0, -kLineHeight}, {width - kTextLeft, kLineHeight});
  view->objRestrict->SetActive(false);

  // The footer starts at the same place as the notice, which is hidden at first; AdjustSize moves
  // it down when the notice shows.
  GameObject* footer = parts::Place("Footer", root, {kTextLeft + kPadding, -kHeaderHeight - kLineHeight},
                                    {width - kTextLeft, kFooterHeight});
  view->rtfFooter_ = &footer->transform();
  GameObject* like = parts::Place("BtnLike", footer, {}, kButtonSize);
  // This image is the one SetRestricted recolours through toColorChange.
  view->toColorChange.push_back(like->AddComponent<platform::Image>());
  view->btnLike = like->AddComponent<platform::Button>();
  view->objLikeOn = &parts::Icon("ObjLikeOn", like, {}, kGradeSize)->gameObject();
  view->objLikeOff = &parts::Icon("ObjLikeOff", like, {}, kGradeSize)->gameObject();
  view->textLikeCount = parts::SizedLabel("TextLikeCount", like, {kGradeSize.x, 0}, {80, kLabelSize.y});
  view->btnReply =
      parts::TextButton("BtnReply", footer, {kButtonSize.x + kPadding, 0}, kButtonSize, view->textReplyBtn);
  if (!isReplyView)
    view->textReplyCount =
        parts::SizedLabel("TextReplyCount", &view->btnReply->gameObject(), {kButtonSize.x, 0}, {80, kLabelSize.y});
  // The null check is needed because a reply view leaves textReplyCount null.
  for (platform::Text* label :
       {view->textLevel, view->textNickName, view->textOwner, view->textFixed, view->textDate, view->textComment,
        view->textRestrict, view->textRestrictDesc, view->textLikeCount, view->textReplyBtn, view->textReplyCount})
    if (label) label->fontSize = kFontSize;
  return view;
}

}  // namespace UI

/*
 * Fills a book card from three kinds of record, lends it a cover, and turns its taps into
 * callbacks. Each SetData overload stores what the tap handler needs, passes title and cover
 * through ShowBook, then switches the remaining parts on or off, as recycled cards still carry the
 * last book's state. The cover is held only while the card is active: disabling returns it but
 * keeps its path, and enabling loads it again from that path. The static functions cover the step
 * after a tap, requesting the book's page and pushing it over the current state.
 */
#include "kit/reading/ui_contents_unit_book_horizontal.h"

#include <algorithm>
#include <cctype>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "content/texts/txt_mgr.h"
#include "kit/reading/novel_state_param.h"
#include "net/http_connector.h"
#include "net/messages/home_module_messages.h"
#include "net/messages/mypage_messages.h"
#include "net/reading_requests.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kCardSize{960, 260};
constexpr Vector2 kCoverSize{170, 240};
constexpr Vector2 kCoverPlace{20, 0};
constexpr float kTextLeft = 220;
constexpr Vector2 kTextSize{600, 50};
constexpr Vector2 kTitlePlace{kTextLeft, 70};
constexpr Vector2 kNicknamePlace{kTextLeft + 60, 10};
constexpr Vector2 kGradePlace{kTextLeft, 10};
constexpr Vector2 kGradeSize{44, 44};
constexpr Vector2 kCountPlace{kTextLeft, -60};
constexpr Vector2 kMarkSize{48, 48};
constexpr Vector2 kAdultPlace{30, 90};
constexpr int kTitleFontSize = 32;
constexpr int kSmallFontSize = 24;

// An empty string counts as blank, as does one of spaces alone. The unsigned char parameter
// matters: isspace is undefined for negative values, which the bytes of UTF-8 text can be where
// char is signed.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The three helpers below skip null parts, so a card built without an edit button or a writer's
// line works with the same SetData code.
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetShown(platform::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}
void SetText(platform::Text* t, const std::string& text) {
  if (t) t->text = text;
}

// A child at the card's left edge, placed from its centre line.
GameObject* Place(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  platform::RectTransform& rt = go->transform();
  rt.anchorMin = rt.anchorMax = {0, 0.5f};
  rt.pivot = {0, 0.5f};
  rt.anchoredPosition = pos;
  rt.sizeDelta = size;
  return go;
}

platform::Text* Label(const char* name, GameObject* parent, Vector2 pos, int fontSize) {
  auto* text = Place(name, parent, pos, kTextSize)->AddComponent<platform::Text>();
  text->fontSize = fontSize;
  return text;
}

}  // namespace

// Subscribes whichever buttons are already assigned; one added after this runs gets no handler.
void UI_ContentsUnit_Book_Horizontal::Awake() {
  LoopCellBase::Awake();
  if (btnAction) btnAction->onClick().Subscribe(lifetime(), [this] { OnClickAction(); });
  if (btnEdit)
    btnEdit->onClick().Subscribe(lifetime(), [this] {
      // Key 0 marks a card that holds no book.
      if (book_key_ == 0) return;
      // Copying the callback lets the handler replace onClickEdit while it runs. The texture
      // passed on is null while no cover has arrived.
      if (auto edit = onClickEdit) edit(book_key_, imgCover ? imgCover->texture : nullptr);
    });
  SetShown(objRestrict, false);
}

// A hidden card holds no cover; it asks again when it shows.
void UI_ContentsUnit_Book_Horizontal::OnEnable() {
  LoopCellBase::OnEnable();
  // ResetUnit empties the path, so a card without a book asks for nothing here.
  if (!img_url_.empty() && !cover_.Holds()) LoadCover();
}

void UI_ContentsUnit_Book_Horizontal::OnDisable() {
  // img_url_ is left in place on purpose: OnEnable needs it to fetch the same cover again.
  ReturnCover();
  LoopCellBase::OnDisable();
}

void UI_ContentsUnit_Book_Horizontal::OnDestroy() {
  // With the path gone there is nothing left that could start another load while the card is torn
  // down.
  img_url_.clear();
  ReturnCover();
  LoopCellBase::OnDestroy();
}

// Gives the cover loader its storage, so it has to come before the first book with a cover is
// shown.
void UI_ContentsUnit_Book_Horizontal::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  cover_.SetStorage(ui ? ui->GetWorld<IWorldStorage>() : nullptr);
}

// The part shared by all three records: remembers key and name for the tap, sets the title, and
// swaps the cover.
void UI_ContentsUnit_Book_Horizontal::ShowBook(int book_key, const std::string& book_name,
                                               const std::string& coverPath) {
  book_key_ = book_key;
  book_name_ = book_name;
  SetText(txtTitle, book_name);
  SetShown(objFmIcon, false);
  // A recycled card never keeps the cover of the book it showed before, even when the new one has none.
  img_url_ = IsBlank(coverPath) ? std::string() : coverPath;
  // The old cover goes back before the new load starts, which also stops a download still under
  // way from landing on this card.
  ReturnCover();
  // An inactive card only keeps the path; OnEnable does the load when the card appears.
  if (!img_url_.empty() && gameObject().activeInHierarchy()) LoadCover();
}

// The picture is fitted once it has arrived, as its proportions are not known before.
void UI_ContentsUnit_Book_Horizontal::LoadCover() {
  cover_.Load(imgCover, img_url_, Ref(), kCoverMaxSize, [this] {
    if (fitterCover) fitterCover->SetAspectRatioFitter();
  });
}

// Name and grade are switched on one by one besides objWriter, because BuildTemplate creates them
// directly under the card and leaves objWriter null. Any nonzero userBlockType replaces the name
// by the blocked text.
void UI_ContentsUnit_Book_Horizontal::ShowWriter(const std::string& nickName, int userBlockType, int lv) {
  SetShown(objWriter, true);
  SetShown(txtNickname, true);
  SetText(txtNickname, userBlockType != 0 ? TxtMgr::Get("Blocked_Nickname") : nickName);
  SetShown(imgGrade, true);
  if (imgGrade && iGameUI) imgGrade->sprite = iGameUI->GetUserGradeSprite(lv);
}

// Read count and link mark stand at the same place, so exactly one shows. A count of 12345 is
// written as 12,345, and it is written even while hidden.
void UI_ContentsUnit_Book_Horizontal::ShowCount(const std::string& linkUrl, int readCnt) {
  // A book that lives on another site shows where it goes instead of how often it was read here.
  const bool isLink = !IsBlank(linkUrl);
  SetShown(objLink, isLink);
  SetShown(objReadCount, !isLink);
  SetText(txtReadCount, platform::text::Format("{0:N0}", readCnt));
}

// Fills the card from a list record. The owner's name is stored even when the writer is hidden,
// since the adult check on a tap still needs it.
void UI_ContentsUnit_Book_Horizontal::SetData(const BookStructure& data, bool isMyBook) {
  isAdult_ = data.adult_type > 0;
  ownerName_ = data.nick_nm;
  ShowBook(data.book_key, data.book_nm, data.illust_img_url);
  if (isMyBook) {
    SetShown(objWriter, false);
    SetShown(txtNickname, false);
    SetShown(imgGrade, false);
  } else {
    ShowWriter(data.nick_nm, data.user_block_type, data.lv);
  }
  ShowCount(data.link_url, data.read_cnt);
  SetShown(objAdult, isAdult_);
  SetShown(btnEdit, isMyBook);
  // Only block types 1 and 2 restrict the book; 0 and any other value leave it open.
  const bool restricted = data.block_type == 1 || data.block_type == 2;
  SetShown(objRestrict, restricted);
  if (restricted) SetText(textRestrict, TxtMgr::Get(data.block_type == 1 ? "Desc_Block_Auto" : "Desc_Block_Admin"));
  // Set on every call in both directions, so a recycled card that last showed a restricted book
  // takes taps again.
  if (btnAction) btnAction->interactable = !restricted;
}

// This record carries no restriction here, so the mark is hidden and the button enabled outright
// to undo what a BookStructure may have left.
void UI_ContentsUnit_Book_Horizontal::SetData(const BookMainStructure& data) {
  isAdult_ = data.adult_type > 0;
  ownerName_ = data.nick_nm;
  ShowBook(data.book_key, data.book_nm, data.illust_img_url);
  ShowWriter(data.nick_nm, data.user_block_type, data.lv);
  ShowCount(data.link_url, data.read_cnt);
  SetShown(objAdult, isAdult_);
  SetShown(btnEdit, false);
  SetShown(objRestrict, false);
  if (btnAction) btnAction->interactable = true;
}

// The record is used for key, name and cover alone, so the adult flag and owner's name are reset;
// otherwise the tap check would judge this book by the previous one.
void UI_ContentsUnit_Book_Horizontal::SetData(const StorySimpleStructure& data) {
  isAdult_ = false;
  ownerName_.clear();
  ShowBook(data.book_key, data.book_nm, data.illust_img_url);
  SetShown(txtNickname, false);
  SetShown(imgGrade, false);
  SetShown(objLink, false);
  SetShown(objReadCount, false);
  SetShown(objAdult, false);
  SetShown(btnEdit, false);
}

// Tries the two record types in turn. A null row or a row of another type is logged with its index
// and empties the card, so it cannot go on reporting the book of an earlier row.
void UI_ContentsUnit_Book_Horizontal::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  if (auto book = data ? data->Data<BookStructure>() : nullptr) {
    SetData(*book, false);
    return;
  }
  auto book = data ? data->Data<BookMainStructure>() : nullptr;
  if (!book) {
    Debug::LogErrorFormat("UI_ContentsUnit_Book_Horizontal - invalid data:{0}", idx);
    ResetUnit();
    return;
  }
  SetData(*book);
}

// The path is emptied along with the cover so that a later OnEnable does not fetch it again, and
// key 0 makes both buttons do nothing. Title and other texts stay as they were until the next
// SetData.
void UI_ContentsUnit_Book_Horizontal::ResetUnit() {
  img_url_.clear();
  ReturnCover();
  book_key_ = 0;
  book_name_.clear();
  isAdult_ = false;
  ownerName_.clear();
}

// The owner's name goes along with the adult flag, so a writer can open their own adult book. A
// refused tap ends here without reaching onClick.
void UI_ContentsUnit_Book_Horizontal::OnClickAction() {
  if (book_key_ == 0 || !iGame) return;
  if (!iGame->IsAllowAdultContents(isAdult_, ownerName_)) return;
  if (auto click = onClick) click(book_key_, book_name_);
}

// The fitter goes back to its default ratio too, or the next cover would load into the shape of
// the last one.
void UI_ContentsUnit_Book_Horizontal::ReturnCover() {
  cover_.Return(imgCover);
  if (fitterCover) fitterCover->SetDefaultRatio();
}

// The reply is copied into the parameter, so the state does not depend on how long the caller's
// page lives.
void UI_ContentsUnit_Book_Horizontal::OpenBookPage(IGameState* iGameState, const BookPage_Ack& page) {
  if (!iGameState) return;
  auto param = std::make_shared<NovelStateParam>();
  param->data = page;
  PushOverCurrent(*iGameState, eScreenTarget::Novel, param);
}

// A game that is null or no IGameUI ends the call at once: no loading cover, no request, and
// onAnswer is never run. Otherwise the answer closes the loading cover first and then opens the
// page or reports the error.
void UI_ContentsUnit_Book_Horizontal::RequestAndOpenBookPage(const platform::OwnerRef& owner, IGame* game, int book_key,
                                                             std::function<void()> onAnswer) {
  auto* ui = dynamic_cast<IGameUI*>(game);
  if (!ui) return;
  ui->ShowLoadingUI(true, true);
  // On the owner's behalf, whichever card was tapped.
  platform::AmbientOwner::Scope scope(owner);
  auto answered = [game, ui, onAnswer](const BookPage_Ack& ack) {
    // Runs for refusals as well as for pages, and before either is handled, so a caller can use it
    // to release its own guard against double taps.
    if (onAnswer) onAnswer();
    ui->HideLoadingUI();
    if (ack.result.err != 0) {
      game->HandleCommonError(ack.result.err);
      return;
    }
    OpenBookPage(dynamic_cast<IGameState*>(game), ack);
  };
  // Binding the handler to the owner drops the answer when the owner is gone, so the captured
  // pointers are not used on its behalf after that.
  ReadingRequests::ReqBookPage(book_key, platform::BindToOwner<const BookPage_Ack&>(owner, answered), nullptr);
}

// Builds the shared layout and wires its parts. btnEdit, objWriter and objFmIcon stay null; an
// owner that wants one adds it to the tree and assigns the field before Awake.
std::unique_ptr<GameObject> UI_ContentsUnit_Book_Horizontal::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kCardSize;
  auto* card = root->AddComponent<UI_ContentsUnit_Book_Horizontal>();
  GameObject* r = root.get();

  // First, so that the marks above it take no taps from it: the whole card is the button.
  GameObject* action = GameObject::Create("BtnAction", r);
  action->transform().Stretch();
  card->btnAction = action->AddComponent<platform::Button>();

  GameObject* cover = Place("ImgCover", r, kCoverPlace, kCoverSize);
  card->imgCover = cover->AddComponent<platform::RawImage>();
  card->imgCover->color = Common::Globals::IMG_LOADING_COLOR;
  card->fitterCover = cover->AddComponent<ImageAspectRatioFitter>();
  card->objAdult = Place("ObjAdult", r, kAdultPlace, kMarkSize);
  card->objAdult->AddComponent<platform::Image>()->raycastTarget = false;

  card->txtTitle = Label("TxtTitle", r, kTitlePlace, kTitleFontSize);
  card->imgGrade = Place("ImgGrade", r, kGradePlace, kGradeSize)->AddComponent<platform::Image>();
  card->imgGrade->raycastTarget = false;
  card->txtNickname = Label("TxtNickname", r, kNicknamePlace, kSmallFontSize);
  card->objReadCount = Place("ObjReadCount", r, kCountPlace, kTextSize);
  // Shifted right by the 48 units of a mark, and a child of objReadCount, so it hides together
  // with it.
  card->txtReadCount = Label("TxtReadCount", card->objReadCount, {kMarkSize.x, 0}, kSmallFontSize);
  card->objLink = Place("ObjLink", r, kCountPlace, kMarkSize);
  card->objLink->AddComponent<platform::Image>()->raycastTarget = false;
  card->objRestrict = Place("ObjRestrict", r, {0, 0}, kCardSize);
  // Over the whole card, so that a restricted book takes no tap from a part of it.
  card->objRestrict->AddComponent<platform::Image>();
  card->textRestrict = Label("TextRestrict", card->objRestrict, kTitlePlace, kSmallFontSize);
  card->objRestrict->SetActive(false);
  return root;
}

// Puts a new card under the parent, which then owns it; the returned pointer only refers to it. A
// null parent gives null and builds nothing.
UI_ContentsUnit_Book_Horizontal* UI_ContentsUnit_Book_Horizontal::BuildUnder(GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_ContentsUnit_Book_Horizontal>();
}

}  // namespace UI

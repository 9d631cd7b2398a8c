/*
 * Fills one upright book card from either of two book records and keeps its cover in step with
 * whether the card is visible. Both SetData overloads pass the common fields to ShowBook and then
 * set the marks that differ between the records. img_url_ is the cover the card wants and cover_
 * the one it holds: hiding gives back the picture but keeps the address, so showing the card again
 * can load it. Initialize should come before the first SetData, since the grade sprite and the
 * picture storage come from the UI service.
 */
#include "kit/reading/ui_contents_unit_book_vertical.h"

#include <algorithm>
#include <cctype>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/mypage_messages.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using platform::GameObject;

// An empty string counts as blank too. The bytes are taken as unsigned char because isspace is
// undefined for negative values, which UTF-8 text gives where char is signed.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
// These helpers skip a null part, so a card may be built without some of its marks or labels.
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetShown(platform::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}
void SetText(platform::Text* t, const std::string& text) {
  if (t) t->text = text;
}

}  // namespace

void UI_ContentsUnit_Book_Vertical::Awake() {
  // The caption is the same for every book, so it is written once here and SetData just shows or
  // hides objDeleted around it.
  if (txtDeleted) txtDeleted->text = TxtMgr::Get("Deleted_Story");
  if (imgBookCover) imgBookCover->color = Common::Globals::IMG_LOADING_COLOR;
}

void UI_ContentsUnit_Book_Vertical::Initialize(IGameUI* ui) {
  iGameUI_ = ui;
  // A null service also takes the storage away from cover_.
  cover_.SetStorage(ui ? ui->GetWorld<IWorldStorage>() : nullptr);
}

void UI_ContentsUnit_Book_Vertical::OnEnable() {
  // Covers both a card shown again and one filled while hidden, for which ShowBook only stored the
  // address. The Holds check avoids loading a picture the card already has.
  if (!img_url_.empty() && !cover_.Holds()) LoadCover();
}

// Leaves img_url_ alone, which is what lets OnEnable fetch the same cover again.
void UI_ContentsUnit_Book_Vertical::OnDisable() { ReturnCover(); }

void UI_ContentsUnit_Book_Vertical::OnDestroy() { ResetUnit(); }

void UI_ContentsUnit_Book_Vertical::ResetUnit() {
  // With the address gone, a later OnEnable loads nothing until ShowBook sets a new one. Title and
  // marks stay as they are until then.
  img_url_.clear();
  ReturnCover();
}

void UI_ContentsUnit_Book_Vertical::LoadCover() {
  // The storage drops a picture that arrives after a later load, a return or the card's end.
  if (img_url_.empty()) return;
  // The ratio is fitted from the callback because the picture may arrive well after this call
  // returns.
  cover_.Load(imgBookCover, img_url_, Ref(), kCoverMaxSize, [this] {
    if (ratioFitter) ratioFitter->SetAspectRatioFitter();
  });
}

void UI_ContentsUnit_Book_Vertical::ReturnCover() {
  cover_.Return(imgBookCover);
  // Undoes the fit made for the last cover, so its proportions do not carry over to the loading
  // state.
  if (ratioFitter) ratioFitter->SetDefaultRatio();
}

void UI_ContentsUnit_Book_Vertical::ShowBook(int bookKey, const std::string& bookName, const std::string& imgUrl,
                                             bool isAdult, const std::string& nickName, int userBlockType, int lv,
                                             const std::string& linkUrl, int readCnt) {
  bookKey_ = bookKey;
  isAdult_ = isAdult;
  // An address of nothing but spaces becomes empty here, so the other methods need only test
  // empty().
  img_url_ = IsBlank(imgUrl) ? std::string() : imgUrl;
  // No address gives back the previous book's cover, and a visible card loads at once. A card
  // hidden by itself or by a parent does neither and leaves the load to OnEnable.
  if (img_url_.empty())
    ReturnCover();
  else if (gameObject().activeInHierarchy())
    LoadCover();
  SetText(txtTitle, bookName);
  // Any block type other than 0 replaces the writer's name with the blocked text.
  SetText(txtWriter, userBlockType != 0 ? TxtMgr::Get("Blocked_Nickname") : nickName);
  // Without the service the icon keeps the sprite it had.
  if (imgGrade && iGameUI_) imgGrade->sprite = iGameUI_->GetUserGradeSprite(lv);
  // The link mark and the read count take the same row of the card, so exactly one of them is
  // shown.
  const bool isLink = !IsBlank(linkUrl);
  SetShown(objLink, isLink);
  SetShown(objViewCount, !isLink);
  SetText(txtViewCount, std::to_string(readCnt));
  SetShown(objAdult, isAdult);
}

void UI_ContentsUnit_Book_Vertical::SetData(const BookStructure& data) {
  ShowBook(data.book_key, data.book_nm, data.illust_img_url, data.adult_type > 0, data.nick_nm, data.user_block_type,
           data.lv, data.link_url, data.read_cnt);
  // Every mark is set in both directions, because a reused card still carries the marks of its
  // previous book.
  SetShown(objFmIcon, false);
  SetShown(imgGrade, true);
  SetShown(objMessage, data.whisper > 0);
  // Status 3 marks a deleted book, which also stops the button from taking taps; the next book
  // that is not deleted turns it on again.
  const bool deleted = data.book_status == 3;
  SetShown(objDeleted, deleted);
  if (btnMain) btnMain->interactable = !deleted;
}

void UI_ContentsUnit_Book_Vertical::SetData(const BookMainStructure& data) {
  ShowBook(data.book_key, data.book_nm, data.illust_img_url, data.adult_type > 0, data.nick_nm, data.user_block_type,
           data.lv, data.link_url, data.read_cnt);
  // An original work shows its own mark in the place of the writer's grade.
  const bool original = data.original_type == 1;
  SetShown(objFmIcon, original);
  SetShown(imgGrade, !original);
  // BuildUnder makes no summary label, so on its cards this does nothing.
  SetText(txtSummary, data.book_summary);
  SetShown(objMessage, false);
  SetShown(objDeleted, data.book_status == 3);
}

UI_ContentsUnit_Book_Vertical* UI_ContentsUnit_Book_Vertical::BuildUnder(GameObject* parent, const std::string& name,
                                                                         float x, float width, float height) {
  GameObject* root = parts::Place(name.c_str(), parent, {x, 0}, {width, height});
  // First, so that the marks above it take no taps from it: the whole card is the button.
  GameObject* button = parts::Place("BtnBook", root, {}, {width, height});
  // This image keeps its default raycastTarget, while the images of the marks switch theirs off so
  // that taps reach the button.
  button->AddComponent<platform::Image>();
  auto* card = root->AddComponent<UI_ContentsUnit_Book_Vertical>();
  card->btnMain = button->AddComponent<platform::Button>();
  // In the 500 by 420 slot of the pair cell the cover area is 460 by 260, which leaves the lower
  // part for title, writer and count.
  GameObject* cover = parts::Place("ImgBookCover", root, {0, 60}, {width - 40, height - 160});
  card->imgBookCover = cover->AddComponent<platform::RawImage>();
  card->imgBookCover->color = Common::Globals::IMG_LOADING_COLOR;
  card->ratioFitter = cover->AddComponent<ImageAspectRatioFitter>();
  card->txtTitle = parts::Label("TxtTitle", root, {0, -140});
  card->imgGrade = parts::Place("ImgGrade", root, {-width / 2 + 40, -180}, {40, 40})->AddComponent<platform::Image>();
  card->imgGrade->raycastTarget = false;
  // Same place and size as ImgGrade; both SetData overloads show exactly one of the two.
  card->objFmIcon = parts::Place("ObjFmIcon", root, {-width / 2 + 40, -180}, {40, 40});
  card->objFmIcon->AddComponent<platform::Image>()->raycastTarget = false;
  card->objFmIcon->SetActive(false);
  card->txtWriter = parts::Label("TxtWriter", root, {0, -180});
  card->objViewCount = parts::Place("ObjViewCount", root, {0, -210}, {width, 30});
  card->txtViewCount = parts::Label("TxtViewCount", card->objViewCount);
  card->objLink = parts::Place("ObjLink", root, {0, -210}, {30, 30});
  card->objLink->AddComponent<platform::Image>()->raycastTarget = false;
  card->objAdult = parts::Place("ObjAdult", root, {width / 2 - 40, height / 2 - 40}, {48, 48});
  card->objAdult->AddComponent<platform::Image>()->raycastTarget = false;
  card->objMessage = parts::Place("ObjMessage", root, {-width / 2 + 40, height / 2 - 40}, {48, 48});
  card->objMessage->AddComponent<platform::Image>()->raycastTarget = false;
  // Has the position and size of the cover area, so it lies right over the picture, and stays
  // hidden until SetData finds a deleted book.
  card->objDeleted = parts::Place("ObjDeleted", root, {0, 60}, {width - 40, height - 160});
  card->txtDeleted = parts::Label("TxtDeleted", card->objDeleted);
  card->objDeleted->SetActive(false);
  return card;
}

}  // namespace UI

/*
 * Fills one header block from a book page reply and turns taps on it into callbacks, screens or
 * requests. InitAfterCreation has to come first, because it supplies the picture storage and the
 * user that SetData consults. The book overload of SetData then keeps the reply in bookData_,
 * which the tap handlers read later, and the achievement overload falls back on that same reply
 * when its list is empty. Part of the state lives in the widgets themselves: whether objOpen is
 * active tells which way the summary toggles, and the favourite label holds the running count.
 * favoriteBusy_ lets one favourite request out at a time.
 */
#include "reading/ui_contents_novel_page.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "account/missions/state_achievement_detail.h"
#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/states/state_messages.h"
#include "app/views/card_parts.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "economy/support/state_support_writer.h"
#include "net/pelko_network.h"
#include "net/reading_requests.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "platform/text/regex.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr float kToastSeconds = 1;
constexpr float kBlockedNameAlpha = 0.3f;

// The height of 900 is the cover's 500 plus the information area's 360 plus the root padding of
// 40, the same sum Resize makes. The cover's y of 250 is just a starting value; Resize moves the
// cover to 180.
constexpr Vector2 kBlockSize{1080, 900};
constexpr Vector2 kCoverPlace{0, 250};
constexpr Vector2 kCoverSize{360, 500};
constexpr Vector2 kInfoPlace{0, -250};
constexpr Vector2 kInfoSize{1000, 360};
constexpr Vector2 kLineSize{900, 44};
constexpr Vector2 kSmallSize{200, 44};
constexpr Vector2 kMarkSize{48, 48};

// An empty string counts as blank, since all_of holds for an empty range. The lambda takes
// unsigned char because isspace is undefined for negative values, which the bytes of UTF-8 text
// can be where char is signed.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// These helpers skip null widgets, so a block with some of its parts unassigned can still be
// filled.
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetShown(platform::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}
void SetText(platform::Text* t, const std::string& text) {
  if (t) t->text = text;
}
void SetInteractable(platform::Button* b, bool on) {
  if (b) b->interactable = on;
}

std::string GroupedCount(long long n) { return platform::text::Format("{0:N0}", n); }

// The count a label shows, read back without its group separators; what is no number reads 0.
long long ShownCount(const platform::Text* t) {
  if (!t) return 0;
  std::string digits;
  bool negative = false;
  for (char c : t->text) {
    if (c == '-' && digits.empty()) negative = true;
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  // Eighteen digits stay below the largest long long, so stoll cannot overflow; anything longer
  // reads as 0, like a label without digits. "1,234" is collected as "1234" and returns 1234.
  if (digits.empty() || digits.size() > 18) return 0;
  const long long value = std::stoll(digits);
  return negative ? -value : value;
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), which gives one per
// code point: a three-byte Hangul syllable and a four-byte emoji each count once. An emoji joined
// from several code points counts several times.
size_t CodePoints(const std::string& s) {
  return static_cast<size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Replaces character by character, so "\r\n" turns into two line breaks with an empty line between
// them. IsLongSummary copes with that, as an empty line is no match there.
std::string WithLineBreaks(std::string s) {
  std::replace(s.begin(), s.end(), '\r', '\n');
  return s;
}

}  // namespace

// The length test comes first and settles most long texts without the pattern. After it, each line
// that ends in a break counts if it has at least one character: "a\r\nb\r\nc" becomes
// "a\n\nb\n\nc", whose pieces "a\n" and "b\n" match while the two bare breaks do not, so the count
// is 2 and the summary is long. The last line has no break after it and is not counted, so "a\nb"
// gives 1 and stays short.
bool UI_Contents_NovelPage::IsLongSummary(const std::string& received) {
  if (CodePoints(received) > kShortSummaryChars) return true;
  static const auto anyThenBreak = platform::text::Regex::Compile(".\n");
  if (!anyThenBreak) return false;
  // Matches of a character before a line break cannot overlap across lines, so each line is one match or none.
  const std::string text = WithLineBreaks(received);
  int matches = 0;
  size_t start = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    // The slice includes the break itself, because the pattern needs it, and starts after the
    // previous break, so a match cannot reach back into an earlier line.
    if (anyThenBreak->Search(std::string_view(text).substr(start, end + 1 - start))) ++matches;
    start = end + 1;
  }
  return matches > 1;
}

// For key 42 the live target gives "book42" and a target named QA gives "book42QA". Subscribing
// and unsubscribing have to build the same string, or a removed favourite would keep its topic.
std::string UI_Contents_NovelPage::FavoriteTopic(int bookKey, int32_t serverTarget) {
  using Target = PelkoNetwork::Transaction::eTarget;
  const std::string suffix =
      static_cast<Target>(serverTarget) == Target::Live ? std::string() : FirebaseAgent::ServerTargetName(serverTarget);
  return platform::text::Format("book{0}{1}", bookKey, suffix);
}

void UI_Contents_NovelPage::Awake() {
  LoopCellBase::Awake();
  isLoopCell = false;
  if (imgBookCover) imgBookCover->color = Common::Globals::IMG_LOADING_COLOR;
  // An active objOpen means the summary is closed, so its state is passed on as the wish to open.
  // The second argument can be a constant true because SetData makes the summary buttons
  // interactable just for summaries that are offered.
  const auto toggleSummary = [this] { ShowInfoDetail(objOpen && objOpen->activeSelf(), true); };
  if (btnSummary_Short) btnSummary_Short->onClick().Subscribe(lifetime(), toggleSummary);
  if (btnSummary_Long) btnSummary_Long->onClick().Subscribe(lifetime(), toggleSummary);
  const auto writer = [this] {
    if (!hasBook_) return;
    // The callback is copied before the call, so the callable being run stays alive even if the
    // handler assigns a new one to the member. The cover and genre taps do the same.
    if (auto tap = onClickWriter) tap(bookData_.book.nick_nm);
  };
  if (btnWriter) btnWriter->onClick().Subscribe(lifetime(), writer);
  if (btnWriterWithoutSupport) btnWriterWithoutSupport->onClick().Subscribe(lifetime(), writer);
  if (btnSupport) btnSupport->onClick().Subscribe(lifetime(), [this] { OnClickSupport(); });
  for (size_t i = 0; i < tags.size(); ++i)
    if (tags[i].btnMain)
      tags[i].btnMain->onClick().Subscribe(lifetime(), [this, i] { OnClickGenre(static_cast<int>(i)); });
  if (btnBookCover)
    btnBookCover->onClick().Subscribe(lifetime(), [this] {
      if (auto tap = onClickBookCover) tap(TexBookCover());
    });
  if (btnFavorite)
    btnFavorite->onClick().Subscribe(lifetime(),
                                     [this] { OnClickFavorite(!(objFavoriteOn && objFavoriteOn->activeSelf())); });
  // Subscribes the badges present at this moment; entries added to the vector later get no tap
  // handler from here. The index is captured instead of a pointer and checked again on the tap,
  // since the vector is public and may have been resized or reallocated by then.
  for (size_t i = 0; i < badges.size(); ++i)
    if (badges[i].btnAction)
      badges[i].btnAction->onClick().Subscribe(lifetime(), [this, i] {
        if (i < badges.size() && badges[i].data) OnClickUnit_Achievement(badges[i].data);
      });
  SetText(txtFavoriteOn, TxtMgr::Get("Btn_Favorite"));
  SetText(txtFavoriteOff, TxtMgr::Get("Btn_Favorite"));
}

void UI_Contents_NovelPage::OnDestroy() {
  cover_.Return(imgBookCover);
  LoopCellBase::OnDestroy();
}

// Without a UI both the storage and the user are null. SetData then treats the book as somebody
// else's, and favourite and support taps lead to the login screen.
void UI_Contents_NovelPage::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  cover_.SetStorage(ui ? ui->GetWorld<IWorldStorage>() : nullptr);
  iUser_ = ui ? ui->GetWorld<IWorldUser>() : nullptr;
}

std::shared_ptr<platform::Texture> UI_Contents_NovelPage::TexBookCover() const {
  return imgBookCover ? imgBookCover->texture : nullptr;
}

// May be called again on the same block with another book, so each branch sets both the shown and
// the hidden side instead of relying on the template's starting state.
void UI_Contents_NovelPage::SetData(const BookPage_Ack& data, const std::vector<GenreInfo>& tagData) {
  bookData_ = data;
  hasBook_ = true;
  genreData_ = tagData;
  const BookPageStructure& book = data.book;
  isMyself_ = iUser_ && iUser_->IsMyNickName(book.nick_nm);

  // The previous cover goes back before the new one is requested, and the ratio returns to its
  // default until the load callback fits it to the picture that arrived.
  cover_.Return(imgBookCover);
  if (ratioFitter) ratioFitter->SetDefaultRatio();
  cover_.Load(imgBookCover, book.illust_img_url, Ref(), kCoverMaxSize, [this] {
    if (ratioFitter) ratioFitter->SetAspectRatioFitter();
  });

  const bool isLink = !IsBlank(book.link_url);
  SetShown(objNormalCount, !isLink);
  SetShown(objLinkCount, isLink);
  if (isLink) {
    SetText(txtLinkViewCount, TxtMgr::Get("Outlink"));
  } else {
    SetText(txtViewCount, GroupedCount(book.read_cnt));
    SetText(txtLikeCount, GroupedCount(book.like_cnt));
    SetText(txtFavoriteCount, GroupedCount(book.favorite_cnt));
  }

  // An empty first tag means no tags at all, even if later entries have text. The count is that of
  // the reply and can exceed the three slots: with five tags tagCount_ is 5 while three buttons
  // show, which is why OnClickGenre checks both limits.
  tagCount_ = data.tag.empty() || data.tag.front().empty() ? 0 : static_cast<int>(data.tag.size());
  for (size_t j = 0; j < tags.size(); ++j) {
    const bool shown = static_cast<int>(j) < tagCount_;
    SetShown(tags[j].btnMain, shown);
    if (shown) SetText(tags[j].txtName, data.tag[j]);
  }

  SetShown(objAdult, book.adult_type > 0);
  SetShown(btnSupport, !isMyself_ && !isLink);

  // Two writer buttons exist, one laid out beside the support button and one for the user's own
  // book; exactly one of them is shown and interactable. On a link book by another writer the
  // first layout stays although the support button is hidden.
  SetShown(btnWriter, !isMyself_);
  SetInteractable(btnWriter, !isMyself_);
  SetShown(btnWriterWithoutSupport, isMyself_);
  SetInteractable(btnWriterWithoutSupport, isMyself_);
  platform::Image* grade = isMyself_ ? imgGradeWithoutSupport : imgGrade;
  if (grade) {
    grade->gameObject().SetActive(true);
    if (iGameUI) grade->sprite = iGameUI->GetUserGradeSprite(book.lv);
  }
  SetShown(isMyself_ ? imgOriginalWithoutSupport : imgOriginal, false);

  // A blocked writer's name is replaced on the labels only. bookData_ keeps the real one, and that
  // is what the writer tap and the support screen receive. The alpha is written in both cases so
  // that a dimmed name does not carry over to the next book.
  const bool blocked = book.user_block_type != 0;
  const std::string name = blocked ? TxtMgr::Get("Blocked_Nickname") : book.nick_nm;
  for (platform::Text* t : {txtWriter, txtWriterWithoutSupport}) {
    if (!t) continue;
    t->text = name;
    t->color.a = blocked ? kBlockedNameAlpha : 1.0f;
  }
  SetText(txtTitle, book.book_nm);

  const std::string summary = WithLineBreaks(book.book_summary);
  SetText(txtSummary_Short, summary);
  SetText(txtSummary_Long, summary);
  // Judged on the text as received, since IsLongSummary converts carriage returns itself. A
  // summary that is not offered shows neither the open nor the close mark, and its buttons ignore
  // taps.
  const bool offered = IsLongSummary(book.book_summary);
  ShowInfoDetail(false, offered);
  SetInteractable(btnSummary_Short, offered);
  SetInteractable(btnSummary_Long, offered);
  // Sets just the marks. The count already comes from the reply, so going through _SetFavorite
  // here would count the user's own favourite twice.
  SetFavorite(book.favorite == 1);
}

void UI_Contents_NovelPage::ShowInfoDetail(bool isShow, bool isEnableSummaryBtn) {
  SetShown(objSummary_Short, !isShow);
  SetShown(objSummary_Long, isShow);
  SetShown(objOpen, !isShow && isEnableSummaryBtn);
  SetShown(objClose, isShow && isEnableSummaryBtn);
  Resize();
}

// With an information area 360 high the block becomes 500 + 360 + 40 = 900 and top is 450 - 20 =
// 430. The cover's centre lands at 180, the adult mark's at 406 and the information area's at
// -250, which leaves 20 free below it. The preferred height has to follow the rectangle so that
// the layout reserves the same space.
void UI_Contents_NovelPage::Resize() {
  if (!rtfInfoArea) return;
  // The cover on top and the information below it, both inside the block: a list shows a block only as high as its
  // own rectangle, and anything past it would lie over the bars around the list and take their taps.
  const float infoHeight = rtfInfoArea->sizeDelta.y;
  const float height = kCoverSize.y + infoHeight + kRootPadding;
  transform().sizeDelta = {transform().sizeDelta.x, height};
  const float top = height / 2 - kRootPadding / 2;
  if (imgBookCover) imgBookCover->transform().anchoredPosition.y = top - kCoverSize.y / 2;
  if (objAdult) objAdult->transform().anchoredPosition.y = top - kMarkSize.y / 2;
  rtfInfoArea->anchoredPosition.y = top - kCoverSize.y - infoHeight / 2;
  if (layoutRoot) layoutRoot->preferredHeight = height;
}

void UI_Contents_NovelPage::SetFavorite(bool isFavorite) {
  SetShown(objFavoriteOn, isFavorite);
  SetShown(objFavoriteOff, !isFavorite);
}

// Moves the shown number by one without asking the server again: "1,234" becomes "1,235" or
// "1,233". The label is the only place the moved count is kept; bookData_ still holds the received
// one.
void UI_Contents_NovelPage::_SetFavorite(bool isFavorite) {
  SetFavorite(isFavorite);
  SetText(txtFavoriteCount, GroupedCount(ShownCount(txtFavoriteCount) + (isFavorite ? 1 : -1)));
}

void UI_Contents_NovelPage::OpenLogin() {
  if (iGame) PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
}

// The argument is the state wanted, not the current one. The token is checked before anything
// else, so a guest reaches the login screen even while no book is set, and the tap is not repeated
// after signing in. Adding goes out at once, removing asks first.
void UI_Contents_NovelPage::OnClickFavorite(bool isFavorite) {
  if (!iUser_ || !iUser_->HasToken()) {
    OpenLogin();
    return;
  }
  if (!hasBook_ || favoriteBusy_) return;
  if (isFavorite) {
    RequestFavorite(true);
    return;
  }
  if (!iGameUI) return;
  iGameUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Alert_Delete_Favorite_Story"), TxtMgr::Get("popup_yes"),
                                     TxtMgr::Get("popup_no"),
                                     platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                                       if (result == ePopupResult::Yes) RequestFavorite(false);
                                     }));
}

void UI_Contents_NovelPage::RequestFavorite(bool add) {
  // Checked here as well as in OnClickFavorite, because an open question popup does not mark the
  // block as busy and a request could have started before the answer.
  if (favoriteBusy_) return;
  favoriteBusy_ = true;
  const int bookKey = bookData_.book.book_key;
  // Key and topic are fixed before the request leaves, so the answer subscribes to the book that
  // was tapped even if SetData has put another book into bookData_ meanwhile.
  const std::string topic = FavoriteTopic(bookKey, static_cast<int32_t>(PelkoNetwork::Transaction::TARGE));
  platform::AmbientOwner::Scope scope(Ref());
  auto failed =
      platform::BindToOwner<const Http_Ack_Error&>(Ref(), [this](const Http_Ack_Error&) { favoriteBusy_ = false; });
  // Shared by both answers and run only once the server has accepted the change: the label and
  // marks move, the current state is told to refresh, and the push topic follows.
  auto done = [this, add, topic] {
    _SetFavorite(add);
    if (iGameState) iGameState->SendMessage(RefreshMessage(eRefreshType::FavoriteNovel), false);
    if (add) {
      FirebaseAgent::Instance().Subscribe(topic);
    } else {
      FirebaseAgent::Instance().UnSubscribe(topic);
    }
  };
  if (add) {
    ReadingRequests::ReqAddFavoriteBook(
        bookKey,
        platform::BindToOwner<const Common_Ack&>(
            Ref(),
            [this, done, bookKey](const Common_Ack& ack) {
              // Cleared before the error check, so a refused request changes nothing on screen but
              // leaves the button usable. The transport failure handler clears the same flag.
              favoriteBusy_ = false;
              if (ack.err != 0) return;
              done();
              if (iGameUI)
                iGameUI->ShowToastMessage(TxtMgr::Get("Noti_Add_Favorite_Story"),
                                          TxtMgr::Get("Noti_Add_Favorite_Story_Guide"), kToastSeconds);
              FirebaseAgent::Instance().LogEvent("add_favorite_book",
                                                 {{"user", iUser_ ? iUser_->NickNameForTracking() : ""},
                                                  {"book_key", int64_t{bookKey}},
                                                  {"fm_from", iApp ? iApp->InflowRoute() : std::string()}});
            }),
        failed);
  } else {
    ReadingRequests::ReqRemoveFavoriteBook(
        bookKey,
        platform::BindToOwner<const RemoveFavoriteBook_Ack&>(Ref(),
                                                             [this, done](const RemoveFavoriteBook_Ack& ack) {
                                                               favoriteBusy_ = false;
                                                               if (ack.result.err != 0) return;
                                                               done();
                                                             }),
        failed);
  }
}

void UI_Contents_NovelPage::OnClickSupport() {
  if (!iUser_ || !iUser_->HasToken()) {
    OpenLogin();
    return;
  }
  // Without this check the support screen would open for the default user key and an empty name.
  if (!hasBook_) {
    Debug::LogError("Data is null!");
    return;
  }
  if (!iGame) return;
  auto param = std::make_shared<SupportWriterStateParam>();
  param->writerUserKey = bookData_.book.user_key;
  param->writerName = bookData_.book.nick_nm;
  PushOverCurrent<GameState::StateSupportWriter>(*iGame, std::move(param));
}

// Leaves each badge with a record, its own or a placeholder carrying its mission key, and collects
// them in badge order. With badges for missions 1 and 2 and one record for mission 2, the result
// is a placeholder for 1, naming that record's book, then the record. For an empty list the book
// overload must have run before, as the names come from its reply.
void UI_Contents_NovelPage::SetData(const std::vector<AchievementStructure>& achievements) {
  achievementDatas_.clear();
  // With no record at all the placeholders name the book shown.
  AchievementStructure placeholder;
  if (!achievements.empty()) {
    placeholder.book_key = achievements.front().book_key;
    placeholder.book_nm = achievements.front().book_nm;
  } else {
    placeholder.book_key = bookData_.book.book_key;
    placeholder.book_nm = bookData_.book.book_nm;
  }
  for (BadgeStructure& badge : badges) {
    badge.Fill(achievements, DataManager::Instance().AchievementData(), iGameUI);
    if (!badge.data) {
      AchievementStructure record = placeholder;
      record.mission_key = badge.mission_key;
      badge.data = record;
    }
    achievementDatas_.push_back(*badge.data);
  }
}

// Opens the detail only on the user's own book, so isMyself_ from the last book SetData decides.
// The screen gets the whole collected list besides the tapped mission, placeholders included.
void UI_Contents_NovelPage::OnClickUnit_Achievement(const std::optional<AchievementStructure>& data) {
  if (!isMyself_ || !data || !iGame) return;
  auto param = std::make_shared<AchievementDetailStateParam>();
  param->mission_key = data->mission_key;
  param->book_key = data->book_key;
  param->achievement_data = achievementDatas_;
  PushOverCurrent<GameState::StateAchievementDetail>(*iGame, param);
}

void UI_Contents_NovelPage::GoToAchievement() {
  if (!badges.empty()) OnClickUnit_Achievement(badges.front().data);
}

void UI_Contents_NovelPage::OnClickGenre(int index) {
  // Since tagCount_ is either 0 or the size of the reply's tag list, passing this check also keeps
  // the lookup in bookData_.tag within range.
  if (tagCount_ == 0 || index < 0 || index >= tagCount_ || index >= static_cast<int>(tags.size())) {
    Debug::LogErrorFormat("something wrong! : {0}", index);
    return;
  }
  const std::string name = bookData_.tag[static_cast<size_t>(index)];
  // Tags arrive as names while the owner needs a key, so the name is matched exactly against the
  // genre list given to SetData. A name the list does not have ends in a toast and no callback.
  auto it = std::find_if(genreData_.begin(), genreData_.end(), [&](const GenreInfo& g) { return g.genre_nm == name; });
  if (it == genreData_.end()) {
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Invalid_genre", name), kToastSeconds);
    return;
  }
  if (auto tap = onClickGenre) tap(it->tag_genre_key, it->genre_nm);
}

// Builds the object tree and hands its ownership to the caller; the block's widget pointers are
// plain references into that tree. Badges stay empty here.
std::unique_ptr<GameObject> UI_Contents_NovelPage::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kBlockSize;
  auto* block = root->AddComponent<UI_Contents_NovelPage>();
  block->layoutRoot = root->AddComponent<platform::LayoutElement>();
  GameObject* r = root.get();

  block->imgBookCover = parts::WebPicture("ImgBookCover", r, kCoverPlace, kCoverSize, block->ratioFitter);
  block->imgBookCover->color = Common::Globals::IMG_LOADING_COLOR;
  block->btnBookCover = block->imgBookCover->gameObject().AddComponent<platform::Button>();
  block->objAdult = &parts::Icon("ObjAdult", r, {-150, 450}, kMarkSize)->gameObject();

  GameObject* info = parts::Place("RtfInfoArea", r, kInfoPlace, kInfoSize);
  block->rtfInfoArea = &info->transform();
  // A running row position that falls by 44 per row: counts at 160, tags at 116, title at 72,
  // writer and support at 28, summary at -16. The helper lambdas capture it by reference, so the
  // order of the statements below decides which row each part gets.
  float y = 160;
  const auto line = [&](const char* name) {
    platform::Text* t = parts::SizedLabel(name, info, {0, y}, kLineSize);
    y -= kLineSize.y;
    return t;
  };
  block->objNormalCount = parts::Place("ObjNormalCount", info, {0, y}, kLineSize);
  block->txtViewCount = parts::SizedLabel("TxtViewCount", block->objNormalCount, {-300, 0}, kSmallSize);
  block->txtLikeCount = parts::SizedLabel("TxtLikeCount", block->objNormalCount, {0, 0}, kSmallSize);
  block->txtFavoriteCount = parts::SizedLabel("TxtFavoriteCount", block->objNormalCount, {300, 0}, kSmallSize);
  block->objLinkCount = parts::Place("ObjLinkCount", info, {0, y}, kLineSize);
  block->txtLinkViewCount = parts::SizedLabel("TxtLinkViewCount", block->objLinkCount, {}, kSmallSize);
  y -= kLineSize.y;
  for (size_t i = 0; i < block->tags.size(); ++i) {
    platform::Text* label = nullptr;
    const std::string name = "BtnTag" + std::to_string(i);
    block->tags[i].btnMain =
        parts::TextButton(name.c_str(), info, {-300 + 300 * static_cast<float>(i), y}, kSmallSize, label);
    block->tags[i].txtName = label;
  }
  y -= kLineSize.y;
  block->txtTitle = line("TxtTitle");
  // Creates one writer button with its grade and original marks as children, so hiding the button
  // hides them too. It leaves y alone because both writer buttons and the support button share a
  // row.
  const auto writer = [&](const char* name, platform::Text*& text, platform::Image*& grade, GameObject*& original,
                          float x) {
    platform::Button* button = parts::TextButton(name, info, {x, y}, {400, 44}, text);
    grade = parts::Icon("ImgGrade", &button->gameObject(), {-220, 0}, kMarkSize);
    original = &parts::Icon("ImgOriginal", &button->gameObject(), {-270, 0}, kMarkSize)->gameObject();
    return button;
  };
  block->btnWriter = writer("BtnWriter", block->txtWriter, block->imgGrade, block->imgOriginal, -200);
  block->btnWriterWithoutSupport = writer("BtnWriterWithoutSupport", block->txtWriterWithoutSupport,
                                          block->imgGradeWithoutSupport, block->imgOriginalWithoutSupport, 0);
  platform::Text* supportLabel = nullptr;
  block->btnSupport = parts::TextButton("BtnSupport", info, {300, y}, kSmallSize, supportLabel);
  supportLabel->text = TxtMgr::Get("Btn_Support_Writer");
  y -= kLineSize.y;
  const auto summary = [&](const char* name, platform::Text*& text, platform::Button*& button) {
    GameObject* go = parts::Place(name, info, {0, y}, kLineSize);
    button = go->AddComponent<platform::Button>();
    text = parts::SizedLabel("TxtSummary", go, {}, kLineSize);
    return go;
  };
  // Both summary forms lie at the same place and ShowInfoDetail swaps them; the long one starts
  // hidden to match a closed summary.
  block->objSummary_Short = summary("ObjSummary_Short", block->txtSummary_Short, block->btnSummary_Short);
  block->objSummary_Long = summary("ObjSummary_Long", block->txtSummary_Long, block->btnSummary_Long);
  block->objSummary_Long->SetActive(false);
  block->objOpen = &parts::Icon("ObjOpen", info, {470, y}, kMarkSize)->gameObject();
  block->objClose = &parts::Icon("ObjClose", info, {470, y}, kMarkSize)->gameObject();
  y -= kLineSize.y;

  GameObject* favorite = parts::Place("BtnFavorite", r, {400, 450}, kSmallSize);
  block->btnFavorite = favorite->AddComponent<platform::Button>();
  block->objFavoriteOn = parts::Place("ObjFavoriteOn", favorite, {}, kSmallSize);
  block->txtFavoriteOn = parts::SizedLabel("TxtFavoriteOn", block->objFavoriteOn, {}, kSmallSize);
  block->objFavoriteOff = parts::Place("ObjFavoriteOff", favorite, {}, kSmallSize);
  block->txtFavoriteOff = parts::SizedLabel("TxtFavoriteOff", block->objFavoriteOff, {}, kSmallSize);
  block->objFavoriteOn->SetActive(false);
  return root;
}

}  // namespace UI

/*
 * Shows one book's summary on its dashboard and opens the rating screen for it. BuildUnder lays
 * out the tree with the optional parts hidden, and Initialize supplies the game and the storage
 * used for the cover picture, so it belongs before SetData. SetData fills everything but the
 * average, which comes separately through SetRating. The key and name kept by SetData are what
 * OnClickRating later passes on.
 */
#include "reading/ui_contents_dashboard_story.h"

#include <optional>
#include <string>

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"
#include "reading/dashboard_story_state_param.h"
#include "reading/state_dashboard_rating.h"
#include "reading/ui_contents_unit_rating.h"
#include "services/world/screen_routes.h"

namespace UI {

using platform::GameObject;

namespace {

constexpr platform::Vector2 kCoverSize{240, 340};
constexpr platform::Vector2 kTagSize{160, 60};

void SetShown(GameObject* object, bool shown) {
  // Accepts null, so a view without one of its optional objects needs no check at the call.
  if (object) object->SetActive(shown);
}

std::string Count(int32_t n) { return platform::text::Format("{0:N0}", n); }

}  // namespace

void UI_Contents_Dashboard_Story::Awake() {
  if (btnRating) btnRating->onClick().Subscribe(lifetime(), [this] { OnClickRating(); });
}

// Gives back the cover that SetData loaded through the same poolUnit.
void UI_Contents_Dashboard_Story::OnDestroy() { poolUnit.Return(imgBookCover); }

void UI_Contents_Dashboard_Story::Initialize(IGame* game) {
  iGame = game;
  poolUnit.SetStorage(game ? game->GetWorld<IWorldStorage>() : nullptr);
}

void UI_Contents_Dashboard_Story::SetData(const BookPage_Ack& data) {
  const BookPageStructure& book = data.book;
  book_key = book.book_key;
  book_nm = book.book_nm;
  // The callback captures only this, not the book, which belongs to the caller's data. It checks
  // the image and texture again when it runs.
  poolUnit.Load(imgBookCover, book.illust_img_url, Ref(), kCoverMaxSize, [this] {
    // The height check prevents division by zero, and the casts keep the fraction: a 192 by 256
    // texture gives 0.75, where integer division would give 0.
    if (ratioFitter && imgBookCover && imgBookCover->texture && imgBookCover->texture->height > 0)
      ratioFitter->SetAspectRatio(static_cast<float>(imgBookCover->texture->width) /
                                  static_cast<float>(imgBookCover->texture->height));
  });
  // A non-empty link swaps the three counts for a single notice. The count texts are then left as
  // they were, inside the hidden group.
  const bool isLink = !book.link_url.empty();
  SetShown(objNormalCount, !isLink);
  SetShown(objLinkCount, isLink);
  if (isLink) {
    if (txtLinkViewCount) txtLinkViewCount->text = TxtMgr::Get("Outlink");
  } else {
    if (txtViewCount) txtViewCount->text = Count(book.read_cnt);
    if (txtLikeCount) txtLikeCount->text = Count(book.like_cnt);
    if (txtFavoriteCount) txtFavoriteCount->text = Count(book.favorite_cnt);
  }
  // A first tag without a name stands for a book without tags.
  const size_t n = data.tag.empty() || data.tag.front().empty() ? 0 : data.tag.size();
  // Walks the slots, not the tags, so slots left from a previous book are hidden. Two tags fill
  // slots 0 and 1 and hide slot 2; of five tags, the first three are shown.
  for (size_t j = 0; j < tags.size(); ++j) {
    const bool shown = j < n;
    if (tags[j].btnMain) tags[j].btnMain->gameObject().SetActive(shown);
    if (shown && tags[j].txtName) tags[j].txtName->text = data.tag[j];
  }
  if (txtTitle) txtTitle->text = book.book_nm;
  SetShown(objAdult, book.adult_type > 0);
}

void UI_Contents_Dashboard_Story::SetRating(const StoryRatingStructure& rating) {
  // Returning before ShowRating leaves the stars and text of the last readable average in place.
  const std::optional<float> average = UI_ContentsUnit_Rating::ParseAverage(rating.avg_rated);
  if (!average) return;
  UI_ContentsUnit_Rating::ShowRating(sliderRating, txtRating, *average);
}

void UI_Contents_Dashboard_Story::OnClickRating() {
  // A null iGame casts to null, so a tap before Initialize opens nothing.
  auto* states = dynamic_cast<IGameState*>(iGame);
  // One tap, one screen: a second tap while it opens is ignored.
  if (!iGame || !states || states->IsChanging()) return;
  auto param = std::make_shared<DashboardStoryStateParam>();
  param->book_key = book_key;
  // The name travels with the key, both from the latest SetData; until then they are an empty
  // string and 0.
  param->book_nm = book_nm;
  PushOverCurrent<GameState::StateDashboard_Rating>(*iGame, param);
}

GameObject* UI_Contents_Dashboard_Story::BuildUnder(GameObject* parent, const char* name) {
  GameObject* root = parts::Place(name, parent, {}, {1000, 600});
  auto* view = root->AddComponent<UI_Contents_Dashboard_Story>();
  GameObject* cover = parts::Place("ImgBookCover", root, {-350, 80}, kCoverSize);
  view->imgBookCover = cover->AddComponent<platform::RawImage>();
  view->ratioFitter = cover->AddComponent<platform::AspectRatioFitter>();
  view->objAdult = parts::Place("ObjAdult", root, {-440, 220}, {60, 60});
  view->objAdult->AddComponent<platform::Image>();
  view->objAdult->SetActive(false);
  view->txtTitle = parts::Label("TxtTitle", root, {100, 220});
  view->objNormalCount = parts::Place("ObjNormalCount", root, {100, 140}, {600, 60});
  view->txtViewCount = parts::Label("TxtViewCount", view->objNormalCount, {-200, 0});
  view->txtLikeCount = parts::Label("TxtLikeCount", view->objNormalCount, {0, 0});
  view->txtFavoriteCount = parts::Label("TxtFavoriteCount", view->objNormalCount, {200, 0});
  // Takes the same position and size as the normal counts, so only one of the two groups should be
  // active; this one starts hidden.
  view->objLinkCount = parts::Place("ObjLinkCount", root, {100, 140}, {600, 60});
  view->txtLinkViewCount = parts::Label("TxtLinkViewCount", view->objLinkCount);
  view->objLinkCount->SetActive(false);
  for (int j = 0; j < kTags; ++j) {
    const std::string tagName = "Tag" + std::to_string(j);
    // The centres fall at x -100, 80 and 260; a step of 180 with tags 160 wide leaves gaps of 20.
    GameObject* tag = parts::Place(tagName.c_str(), root, {-100 + static_cast<float>(j) * 180, 60}, kTagSize);
    tag->AddComponent<platform::Image>();
    view->tags[static_cast<size_t>(j)].btnMain = tag->AddComponent<platform::Button>();
    view->tags[static_cast<size_t>(j)].txtName = parts::Label("TxtName", tag);
    tag->SetActive(false);
  }
  GameObject* rating = parts::Place("BtnRating", root, {100, -120}, {700, 120});
  rating->AddComponent<platform::Image>();
  view->btnRating = rating->AddComponent<platform::Button>();
  // The stars and the text are built under the button's own object, so they move and hide with it.
  view->sliderRating = UI_ContentsUnit_Rating::BuildStars(rating, {-250, 0});
  view->txtRating = parts::Label("TxtRating", rating, {150, 0});
  return root;
}

}  // namespace UI

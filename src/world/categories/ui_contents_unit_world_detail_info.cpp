/*
 * Fills the card of one world page and rents its picture only while the card can be seen. A list
 * row passes through OnUpdateScroll to SetData, which copies the page, writes the labels and
 * counts, and leaves the picture to LoadImage. img_url and poolUnit carry the picture's state:
 * enabling loads from the address, disabling gives the picture back but keeps the address, and
 * returning the cell drops both. InitAfterCreation must come before the first load, since it finds
 * the storage that LoadImage uses.
 */
#include "world/categories/ui_contents_unit_world_detail_info.h"

#include <algorithm>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/build_view_under.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "core/world/globals.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"

namespace UI {

namespace {
constexpr float kPictureHeight = 200;
constexpr platform::Vector2 kButtonSize{100, 50};
constexpr platform::Vector2 kRankSize{60, 60};

// Negative counts are raised to 0 and thousands are grouped: -3 gives "0" and 12345 gives
// "12,345".
std::string CountText(int count) { return platform::text::Format("{0:N0}", std::max(count, 0)); }
}  // namespace

void UI_ContentsUnit_World_Detail_Info::Awake() {
  LoopCellBase::Awake();
  if (btnSeeMore)
    btnSeeMore->onClick().Subscribe(lifetime(), [this] {
      // The callback is looked up at the tap, so it may be set or replaced after Awake.
      if (onClickSeeMore) onClickSeeMore(this);
    });
}

void UI_ContentsUnit_World_Detail_Info::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  if (ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
}

void UI_ContentsUnit_World_Detail_Info::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  // A null row and a row without a page record both end up as null here. The card then keeps its
  // former page and index, and only the log tells of it.
  auto record = data ? data->Data<HomeModuleWorldDetailStructure>() : nullptr;
  if (!record) {
    Debug::LogErrorFormat("[{0}]: invalid data!", idx);
    return;
  }
  index = idx;
  SetData(*record, -1);
}

// The content stands in only when there is no introduction, and then follows the MBTI with nothing
// between: "INFP" and "본문" give "INFP본문". With an introduction the content is left out, and a
// blank line parts the MBTI from it: "ENTJ\n\n소개".
std::string UI_ContentsUnit_World_Detail_Info::DescriptionOf(const HomeModuleWorldDetailStructure& data) {
  const std::string& mbti = data.nbti;
  if (data.intro.empty()) return mbti + data.content;
  return mbti.empty() ? data.intro : mbti + "\n\n" + data.intro;
}

void UI_ContentsUnit_World_Detail_Info::SetData(const HomeModuleWorldDetailStructure& data, int rank) {
  HomeModuleDetailData = data;
  world_list_detail_key = data.world_list_detail_key;
  // The new address must be stored before LoadImage runs, because LoadImage takes it from the
  // field and not from the data.
  img_url = data.img_url;
  // The former page's picture goes back first, so a reused card doesn't go on holding it when the
  // new page has none.
  poolUnit.Return();
  // A hidden card rents nothing yet; OnEnable loads from the stored address once it is shown.
  if (isActiveAndEnabled()) LoadImage();
  if (textTitle) textTitle->text = data.title;
  if (textDesc) textDesc->text = DescriptionOf(data);
  // Ranks count from 0 while the badge names count from 1: rank 1 lights ObjRank2 and turns the
  // other two off.
  if (rank >= 0 && rank < static_cast<int>(objRank.size()))
    for (size_t i = 0; i < objRank.size(); ++i)
      if (objRank[i]) objRank[i]->SetActive(static_cast<int>(i) == rank);
  // The card always starts as not liked, whatever its count.
  SetLike(false, data.like_cnt);
  SetCommentCount(data.comment_cnt);
  // The home strips show likes and comments without taking them.
  if (btnLike) btnLike->interactable = false;
  if (btnComment) btnComment->interactable = false;
}

void UI_ContentsUnit_World_Detail_Info::SetData(const WorldDetailStructure&) {}

void UI_ContentsUnit_World_Detail_Info::SetData(const WorldCategoryDetailStructure& data) {
  SetData(std::make_shared<WorldCategoryDetailStructure>(data));
}

void UI_ContentsUnit_World_Detail_Info::SetData(std::shared_ptr<WorldCategoryDetailStructure> data) {
  CategoryDetailData = std::move(data);
}

std::string UI_ContentsUnit_World_Detail_Info::DescriptionOf(const std::string& intro, const std::string& mbti,
                                                             const std::string& content) {
  if (intro.empty()) return mbti + content;
  return mbti.empty() ? intro : mbti + "\n\n" + intro;
}

void UI_ContentsUnit_World_Detail_Info::SetActiveManageInfo(bool) {}

void UI_ContentsUnit_World_Detail_Info::SetActiveConfirm(bool) {}

void UI_ContentsUnit_World_Detail_Info::SetDecide(bool) {}

void UI_ContentsUnit_World_Detail_Info::ShowOrderControls() {}

void UI_ContentsUnit_World_Detail_Info::SetLike(bool like, int likeCount) {
  isLike = like;
  if (objLikeOn) objLikeOn->SetActive(like);
  if (objLikeOff) objLikeOff->SetActive(!like);
  if (textLike) textLike->text = CountText(likeCount);
}

void UI_ContentsUnit_World_Detail_Info::SetCommentCount(int count) {
  if (textComment) textComment->text = CountText(count);
}

void UI_ContentsUnit_World_Detail_Info::LoadImage() {
  // A page without a picture gets the loading colour as a plain fill, and nothing is rented.
  if (!ETCExtension::HasVaue(img_url)) {
    if (imgContent) imgContent->color = Common::Globals::IMG_LOADING_COLOR;
    return;
  }
  poolUnit.Load(iWorldStorage, imgContent, img_url, kMaxImageSize, false);
}

// Clearing the address matters as much as returning the picture: otherwise enabling the pooled
// cell again would load the old page's picture.
void UI_ContentsUnit_World_Detail_Info::ReturnCell() {
  img_url.clear();
  poolUnit.Return();
}

void UI_ContentsUnit_World_Detail_Info::OnEnable() { LoadImage(); }

// The address stays, so OnEnable can rent the same picture again.
void UI_ContentsUnit_World_Detail_Info::OnDisable() { poolUnit.Return(); }

void UI_ContentsUnit_World_Detail_Info::OnDestroy() { ReturnCell(); }

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_Detail_Info::BuildTemplate() {
  using parts::Label;
  using parts::Place;
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_World_Detail_Info>();
  // Offsets are measured from the card's middle. With a height of 420 the top is at 210, so the
  // picture, 200 high, is centred at 110.
  const float top = kSize.y / 2;
  view->imgContent = Place("ImgContent", root.get(), {0, top - kPictureHeight / 2}, {kSize.x, kPictureHeight})
                         ->AddComponent<platform::RawImage>();
  for (int i = 0; i < kRankBadgeCount; ++i) {
    // All badges share the top left corner, so at most one may be active at a time. They start
    // hidden.
    platform::GameObject* badge =
        Place("ObjRank", root.get(), {-kSize.x / 2 + kRankSize.x / 2, top - kRankSize.y / 2}, kRankSize);
    badge->SetName("ObjRank" + std::to_string(i + 1));
    badge->SetActive(false);
    view->objRank.push_back(badge);
  }
  view->textTitle = Label("TxtTitle", root.get(), {0, top - kPictureHeight - 30});
  view->textDesc = Label("TxtDesc", root.get(), {0, top - kPictureHeight - 90});
  // The button row rests on the lower edge: -210 + 25 = -185. Across the width of 320 the buttons
  // are centred at -110, -10 and 110.
  const float bottom = -top + kButtonSize.y / 2;
  view->btnLike = Place("BtnLike", root.get(), {-kSize.x / 2 + kButtonSize.x / 2, bottom}, kButtonSize)
                      ->AddComponent<platform::Button>();
  view->objLikeOn = Place("ObjLikeOn", &view->btnLike->gameObject(), {}, kButtonSize);
  view->objLikeOff = Place("ObjLikeOff", &view->btnLike->gameObject(), {}, kButtonSize);
  view->textLike = Label("TxtLike", &view->btnLike->gameObject());
  view->btnComment = Place("BtnComment", root.get(), {-kSize.x / 2 + kButtonSize.x * 1.5f, bottom}, kButtonSize)
                         ->AddComponent<platform::Button>();
  view->textComment = Label("TxtComment", &view->btnComment->gameObject());
  view->btnSeeMore = Place("BtnSeeMore", root.get(), {kSize.x / 2 - kButtonSize.x / 2, bottom}, kButtonSize)
                         ->AddComponent<platform::Button>();
  return root;
}

UI_ContentsUnit_World_Detail_Info* UI_ContentsUnit_World_Detail_Info::BuildUnder(platform::GameObject* parent,
                                                                                 std::string name) {
  return BuildViewUnder<UI_ContentsUnit_World_Detail_Info>(parent, std::move(name));
}

}  // namespace UI

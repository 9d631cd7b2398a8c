/*
 * Fills a story card from a recommendation record and reports its book when tapped. The template
 * builder wires the parts, Initialize supplies the picture storage, and SetData may then be called
 * repeatedly, each time giving back the old cover before loading the next. The rating arrives as
 * text and is cut to tenths digit by digit, which avoids binary rounding.
 */
#include "home/story/ui_contents_unit_story.h"

#include <cctype>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/views/build_view_under.h"
#include "app/views/card_parts.h"
#include "net/messages/home_module_messages.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

// Template values.
constexpr Vector2 kCardSize{1000, 300};
constexpr Vector2 kCoverPlace{-380, 0};
constexpr Vector2 kCoverSize{200, 280};
constexpr Vector2 kTitlePlace{120, 100};
constexpr Vector2 kDescPlace{120, 30};
constexpr Vector2 kTextSize{700, 60};
constexpr Vector2 kGradePlace{-200, -60};
constexpr Vector2 kGradeSize{40, 40};
constexpr Vector2 kNicknamePlace{60, -60};
constexpr Vector2 kRatePlace{400, -60};
constexpr Vector2 kSmallTextSize{200, 40};
// Longer integer parts are no rating: they are shown as none.
constexpr size_t kMaxIntegerDigits = 15;

}  // namespace

// Splits the text into sign, whole digits and fraction, then counts in tenths. "-4.56" gives 4 and
// "56", so 45 tenths; the cut 6 makes it 46, shown as "-4.6". "4.56" stays at 45 and shows "4.5".
std::string UI_ContentsUnit_Story::RatingText(const std::string& rated_avg) {
  // Read as a decimal text, so that the cut works on the digits written: "4.3" stays 4.3.
  size_t at = 0;
  size_t end = rated_avg.size();
  while (at < end && std::isspace(static_cast<unsigned char>(rated_avg[at]))) ++at;
  while (end > at && std::isspace(static_cast<unsigned char>(rated_avg[end - 1]))) --end;
  bool negative = false;
  if (at < end && (rated_avg[at] == '-' || rated_avg[at] == '+')) negative = rated_avg[at++] == '-';
  std::string whole;
  std::string fraction;
  bool point = false;
  for (size_t i = at; i < end; ++i) {
    const char c = rated_avg[i];
    if (c == '.' && !point) {
      point = true;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      (point ? fraction : whole) += c;
    } else {
      // A second point, an exponent or an inner space ends up here, so "1.2.3" and "1e3" both show
      // "0".
      return "0";
    }
  }
  // Rejects an empty text, a lone sign or a lone point. The digit limit also keeps stoll and the
  // multiplication by ten within long long.
  if ((whole.empty() && fraction.empty()) || whole.size() > kMaxIntegerDigits) return "0";
  long long tenths = (whole.empty() ? 0 : std::stoll(whole)) * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
  // Looks past the first fraction digit for anything but zeros: "4.50" loses nothing, "4.05" loses
  // its 5.
  const bool cutOff = fraction.size() > 1 && fraction.find_first_not_of('0', 1) != std::string::npos;
  // The largest tenth not above the number: below zero, a cut digit moves it one tenth further down.
  if (negative && cutOff) ++tenths;
  // Checked before the sign is written, so "-0.0" shows "0" and not "-0".
  if (tenths == 0) return "0";
  // The sign is added separately because 5 tenths divided by 10 is 0, which would lose the minus
  // of "-0.5".
  std::string text = (negative ? "-" : "") + std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text;
}

void UI_ContentsUnit_Story::Awake() {
  Base::Awake();
  if (btnAction)
    btnAction->onClick().Subscribe(lifetime(), [this] {
      // The key is read at the time of the tap, so a refilled card reports its present book.
      if (onClick) onClick(book_key);
    });
}

void UI_ContentsUnit_Story::Initialize(IGameUI* ui) {
  InitAfterCreation(ui);
  cover_.SetStorage(ui ? ui->GetWorld<IWorldStorage>() : nullptr);
}

void UI_ContentsUnit_Story::OnDestroy() {
  // The cover goes back while the picture widget's pointer is still at hand, before the base
  // cleans up.
  ReturnCover();
  Base::OnDestroy();
}

void UI_ContentsUnit_Story::ReturnCover() {
  cover_.Return(imgBookCover);
  if (fitterBookCover) fitterBookCover->SetDefaultRatio();
}

void UI_ContentsUnit_Story::SetData(const Home_RecommendStoryStructure& data) {
  book_key = data.book_key;
  // Clears the previous book's cover and ratio first, so they don't linger while the new picture
  // loads.
  ReturnCover();
  // The ratio can be fitted only once the picture has arrived, hence in the callback.
  cover_.Load(imgBookCover, data.illust_img_url, Ref(), kCoverMaxSize, [this] {
    if (fitterBookCover) fitterBookCover->SetAspectRatioFitter();
  });
  if (txtTitle) txtTitle->text = data.book_nm;
  if (txtDesc) txtDesc->text = data.book_summary;
  if (txtNickname) txtNickname->text = data.nick_nm;
  if (imgGrade && iGameUI) imgGrade->sprite = iGameUI->GetUserGradeSprite(data.lv);
  if (txtRate) txtRate->text = RatingText(data.rated_avg);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Story::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kCardSize;
  auto* card = root->AddComponent<UI_ContentsUnit_Story>();
  GameObject* r = root.get();
  // First, so that the parts above it take no taps from it: the whole card is the button.
  card->btnAction = parts::CoverButton("BtnAction", r);
  card->btnAction->gameObject().SetAsFirstSibling();
  card->imgBookCover = parts::WebPicture("ImgBookCover", r, kCoverPlace, kCoverSize, card->fitterBookCover);
  card->imgBookCover->color = Common::Globals::IMG_LOADING_COLOR;
  card->txtTitle = parts::SizedLabel("TxtTitle", r, kTitlePlace, kTextSize);
  card->txtDesc = parts::SizedLabel("TxtDesc", r, kDescPlace, kTextSize);
  card->imgGrade = parts::Icon("ImgGrade", r, kGradePlace, kGradeSize);
  card->txtNickname = parts::SizedLabel("TxtNickname", r, kNicknamePlace, kSmallTextSize);
  card->txtRate = parts::SizedLabel("TxtRate", r, kRatePlace, kSmallTextSize);
  return root;
}

UI_ContentsUnit_Story* UI_ContentsUnit_Story::BuildUnder(GameObject* parent, std::string name) {
  return BuildViewUnder<UI_ContentsUnit_Story>(parent, std::move(name));
}

}  // namespace UI

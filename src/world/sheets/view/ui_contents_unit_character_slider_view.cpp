/*
 * Fills a title, a slider and a value text from the first two pairs of a component and builds the
 * template that holds them. The base Set stores the component first, and the values are then read
 * through the base's accessors. The stored number is divided by 100 for the slider, while the text
 * shows it as it was written.
 */
#include "world/sheets/view/ui_contents_unit_character_slider_view.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "app/views/template_parts.h"
#include "platform/text/format.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{720, 120};
constexpr float kSliderScale = 100;

// A decimal number and nothing else, as the writer's value is stored.
std::optional<double> DecimalNumber(const std::string& text) {
  double n = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, n);
  // from_chars reads "inf" and "nan" without an error, hence the finite test. The end test turns
  // down a number with a tail, such as "50%".
  if (text.empty() || ec != std::errc() || at != end || !std::isfinite(n)) return std::nullopt;
  return n;
}
}  // namespace

void UI_ContentsUnit_Character_Slider_View::Set(const WorldCharacterComponent& component,
                                                const ManageWorldCategoryDetailStateParam& p,
                                                std::shared_ptr<ActionStream> actions) {
  // Must come first: the lines below read the data that this call sets.
  UI_ContentsUnit_View::Set(component, p, std::move(actions));
  if (data.contentList.empty()) {
    if (txtTitle) txtTitle->text = std::string(kUnknown);
    return;
  }
  if (txtTitle) txtTitle->text = ValueOrUnknown(0);
  const std::string value = GetValue(1);
  // "75" puts the slider at 0.75 and shows "75". A text that is not a number leaves both the
  // slider and the value text as they were.
  if (auto n = DecimalNumber(value)) {
    if (sldrStat) sldrStat->SetValue(static_cast<float>(*n / kSliderScale));
    if (txtValue) txtValue->text = value;
  }
}

void UI_ContentsUnit_Character_Slider_View::Unset() {
  if (txtTitle) txtTitle->text.clear();
  if (txtValue) txtValue->text.clear();
  if (sldrStat) sldrStat->SetValue(0);
}

// Across the width of 720 the title stands at x -240, the slider is 360 wide in the middle and the
// value stands at 240. The caller owns the root; the view merely points to its children.
std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Slider_View::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_Character_Slider_View>();
  view->txtTitle = parts::Label("TxtTitle", root.get(), {-kSize.x / 3, 0});
  view->sldrStat = parts::Place("SldrStat", root.get(), {0, 0}, {kSize.x / 2, 20})->AddComponent<platform::Slider>();
  view->txtValue = parts::Label("TxtValue", root.get(), {kSize.x / 3, 0});
  return root;
}

}  // namespace UI

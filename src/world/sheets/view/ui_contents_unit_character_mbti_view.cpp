/*
 * Writes a four-letter type and its description into one label. Component contents come first,
 * then the page's own text, and a fixed unknown text when both are empty. The label doubles as the
 * source of the format, which Awake saves before Set overwrites it.
 */
#include "world/sheets/view/ui_contents_unit_character_mbti_view.h"

#include <algorithm>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"
#include "world/sheets/sheet_codec.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{720, 120};

// Works on single bytes and strips only ASCII blanks, so multi-byte UTF-8 characters stay whole.
// Text made only of blanks becomes empty.
std::string Trimmed(std::string text) {
  const auto blank = [](unsigned char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  size_t start = 0;
  while (start < text.size() && blank(text[start])) ++start;
  return text.substr(start);
}

void EraseAll(std::string& text, const std::string& what) {
  // An empty search text is found at every position and erases nothing, so without this return the
  // loop would never end.
  if (what.empty()) return;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}
}  // namespace

void UI_ContentsUnit_Character_Mbti_View::Awake() {
  UI_ContentsUnit_View::Awake();
  // Must run before the first Set, which replaces the format in the label with finished text. A
  // missing or empty label gives kFormat.
  strFormat = txtContents && !txtContents->text.empty() ? txtContents->text : std::string(kFormat);
}

// Splits page text into letters and description. "[INTJ] INTJ Architect" loses its brackets,
// yields "INTJ", has the repeated "INTJ" erased from the remainder and returns "Architect"
// trimmed.
std::pair<std::string, std::string> UI_ContentsUnit_Character_Mbti_View::SplitPageMbti(const std::string& pageMbti) {
  std::string text = pageMbti;
  std::erase(text, '[');
  std::erase(text, ']');
  // Four characters, not bytes: a page text may begin with any letters.
  const std::u16string wide = platform::text::ToUtf16(text);
  // Text shorter than four UTF-16 units is returned whole as the letters, with an empty
  // description.
  if (wide.size() < 4) return {text, std::string()};
  std::string letters = platform::text::CutToUtf16Units(text, 4);
  // The size here is in bytes, matching substr, even when the four units take more than four
  // bytes.
  std::string rest = text.substr(letters.size());
  EraseAll(rest, letters);
  return {letters, Trimmed(rest)};
}

void UI_ContentsUnit_Character_Mbti_View::Set(const WorldCharacterComponent& component,
                                              const ManageWorldCategoryDetailStateParam& p,
                                              std::shared_ptr<ActionStream> actions) {
  UI_ContentsUnit_View::Set(component, p, std::move(actions));
  if (!txtContents) return;
  if (!data.contentList.empty()) {
    const std::string letters = SheetCodec::MbtiLetters(data);
    // The description is looked up by letters, for example "MBTI_Desc_INTJ"; the page text branch
    // below brings its own description instead.
    txtContents->text = platform::text::Format(strFormat, letters, TxtMgr::Get("MBTI_Desc_" + letters));
  } else if (param.data.mbti.empty()) {
    txtContents->text = std::string(kUnknown);
  } else {
    const auto [letters, description] = SplitPageMbti(param.data.mbti);
    txtContents->text = platform::text::Format(strFormat, letters, description);
  }
}

void UI_ContentsUnit_Character_Mbti_View::Unset() {
  if (txtContents) txtContents->text.clear();
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Mbti_View::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_Character_Mbti_View>();
  view->txtContents = parts::Label("TxtContents", root.get());
  // The format is stored as the label's text, where Awake looks for it.
  view->txtContents->text = std::string(kFormat);
  return root;
}

}  // namespace UI

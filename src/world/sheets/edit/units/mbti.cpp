#include "world/sheets/edit/units/mbti.h"

#include <utility>

#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace {

struct AxisLetters {
  const char* key;
  const char* left;
  const char* right;
};

// Per axis: its key, and the letter of its left and right option in lower case.
constexpr AxisLetters kAxes[] = {{"EI", "e", "i"}, {"SN", "s", "n"}, {"TF", "t", "f"}, {"JP", "j", "p"}};

const AxisLetters& LettersOf(eMBTI axis) {
  const auto i = static_cast<int32_t>(axis);
  return kAxes[i >= 0 && i < static_cast<int32_t>(eMBTI::Max) ? i : 0];
}

std::string Upper(const char* letter) {
  std::string s(letter);
  for (char& c : s) c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

eMBTI Mbti::AxisOf(const std::string& key) {
  for (int32_t i = 0; i < static_cast<int32_t>(eMBTI::Max); ++i)
    if (key == kAxes[i].key) return static_cast<eMBTI>(i);
  return eMBTI::EI;
}

const char* Mbti::KeyOf(eMBTI axis) { return LettersOf(axis).key; }

void Mbti::SetLabels(eMBTI axis) {
  const AxisLetters& a = LettersOf(axis);
  const char* letters[2] = {a.left, a.right};
  for (size_t i = 0; i < mbtiElmnts.size(); ++i) {
    const std::string upper = Upper(letters[i]);
    if (mbtiElmnts[i].txtKr) mbtiElmnts[i].txtKr->text = TxtMgr::Get("MBTI_" + upper);
    if (mbtiElmnts[i].txtEn) mbtiElmnts[i].txtEn->text = upper;
  }
}

WorldCharacterComponentContent* Mbti::Data() const {
  return record_ && index_ < record_->contentList.size() ? &record_->contentList[index_] : nullptr;
}

void Mbti::Bind(std::shared_ptr<WorldCharacterComponent> record, size_t index) {
  record_ = std::move(record);
  index_ = index;
  WorldCharacterComponentContent* pair = Data();
  const std::string value = Lower(pair ? pair->value : std::string());
  // A left letter of any axis chooses the left option; a letter in upper case chooses its own option too.
  const bool isLeft = value == "e" || value == "s" || value == "t" || value == "j";
  if (!pair) {
    left = isLeft ? 1 : 0;
    Show();
    return;
  }
  // The chosen option's letter is written, unless the pair holds it already in either case: stored upper case
  // stays as stored.
  const AxisLetters& a = LettersOf(AxisOf(pair->key));
  if (value == (isLeft ? a.left : a.right)) {
    left = isLeft ? 1 : 0;
    Show();
    return;
  }
  Choose(isLeft);
}

void Mbti::OnLeftRight() { Choose(!IsLeft()); }

void Mbti::Choose(bool isLeft) {
  left = isLeft ? 1 : 0;
  if (WorldCharacterComponentContent* pair = Data()) {
    const AxisLetters& a = LettersOf(AxisOf(pair->key));
    pair->value = isLeft ? a.left : a.right;
  }
  Show();
}

void Mbti::Show() {
  if (goLeft) goLeft->SetActive(IsLeft());
  if (goRight) goRight->SetActive(!IsLeft());
}

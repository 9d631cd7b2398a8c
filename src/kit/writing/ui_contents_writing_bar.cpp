/*
 * Draws chapter progress as a row of marks. The template makes one hidden mark per step, waking
 * the view puts the marks out, and later calls switch on a prefix of them without switching the
 * rest off.
 */
#include "kit/writing/ui_contents_writing_bar.h"

#include <algorithm>
#include <string>

#include "app/views/template_parts.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

constexpr platform::Vector2 kSize{600, 20};
constexpr platform::Vector2 kMarkSize{180, 12};

}  // namespace

void UI_Contents_Writing_Bar::Awake() {
  Base::Awake();
  gameObject().SetActive(true);
  for (platform::GameObject* mark : goBarSteps)
    if (mark) mark->SetActive(false);
}

void UI_Contents_Writing_Bar::SetBar(int step) {
  // Clamping keeps the loop inside the marks: with 3 marks, 99 lights 3 and -4 lights none.
  const int lit = std::clamp(step, 0, static_cast<int>(goBarSteps.size()));
  for (int i = 0; i < lit; ++i)
    if (goBarSteps[i]) goBarSteps[i]->SetActive(true);
}

std::unique_ptr<platform::GameObject> UI_Contents_Writing_Bar::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* bar = root->AddComponent<UI_Contents_Writing_Bar>();
  const int marks = static_cast<int>(eMakeChapterSteps::Max);
  // With 3 steps the gap is 600 / 3 = 200, so the marks are centred at -200, 0 and 200, and a
  // width of 180 leaves 20 between neighbours.
  const float gap = kSize.x / static_cast<float>(marks);
  for (int i = 0; i < marks; ++i) {
    const std::string name = "GoBarStep" + std::to_string(i + 1);
    platform::GameObject* mark =
        parts::Place(name.c_str(), root.get(), {-kSize.x / 2 + gap * (static_cast<float>(i) + 0.5f), 0}, kMarkSize);
    mark->AddComponent<platform::Image>();
    mark->SetActive(false);
    bar->goBarSteps.push_back(mark);
  }
  return root;
}

}  // namespace UI

/*
 * Runs the introduction input of a world. Awake sets the limits and the placeholder; Update then
 * derives the counter texts and the input's height from the current text on each call, so neither
 * SetText nor typing needs a separate refresh.
 */
#include "world/community/make/ui_contents_make_world_introduce.h"

#include <algorithm>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/layout_group.h"
#include "platform/text/format.h"

namespace {

constexpr platform::Vector2 kInputSize{1000, 120};

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Contents_MakeWorld_Introduce::Awake() {
  Base::Awake();
  if (!inputIntro) return;
  inputIntro->SetCharacterLimit(kCharacterLimit);
  inputIntro->SetLineLimit(kLineLimit);
  inputIntro->SetPlaceHolderText(TxtMgr::Get("World_Desc_Placeholder"));
}

void UI_Contents_MakeWorld_Introduce::SetText(const std::string& text) {
  if (inputIntro) inputIntro->SetText(text);
}

void UI_Contents_MakeWorld_Introduce::Update() {
  if (!inputIntro) return;
  // Shows one less than the reported count: 13 becomes "12/500". The 500 is literal text and has
  // to be changed together with kCharacterLimit.
  const std::string count = platform::text::Format("{0}/500", inputIntro->CharacterCount() - 1);
  for (platform::Text* label : txtCounts)
    if (label) label->text = count;
  // The input grows with its text, up to its largest height.
  if (platform::Text* shown = inputIntro->TextMesh()) {
    platform::RectTransform& rt = inputIntro->transform();
    // kInputSize.y doubles as the lower bound: a preferred height of 90 gives 120, 180 stays as it
    // is, and 300 gives 222.
    rt.sizeDelta.y = std::clamp(shown->preferredHeight(), kInputSize.y, kMaxInputHeight);
  }
}

std::unique_ptr<GameObject> UI_Contents_MakeWorld_Introduce::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->AddComponent<platform::VerticalLayoutGroup>();
  auto* view = root->AddComponent<UI_Contents_MakeWorld_Introduce>();
  view->inputIntro =
      ZRInputField::Build(*parts::Place("InputIntro", root.get(), {}, kInputSize), platform::text::LineKind::MultiLine);
  view->txtCounts.push_back(parts::Label("TxtCount", root.get()));
  return root;
}

}  // namespace UI

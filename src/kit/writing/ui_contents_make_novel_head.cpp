/*
 * Builds the novel wizard's header and keeps its progress row in step with the current page.
 * BuildTemplate lays out two text labels and two rows of markers, both at the same place. Awake
 * shows one row, hides the other and makes the shown row's markers the ones in use, and
 * SetContents then writes the names and lights the markers. Awake has to run before SetContents,
 * since the markers in use are empty until then.
 */
#include "kit/writing/ui_contents_make_novel_head.h"

#include <utility>

#include "app/views/template_parts.h"
#include "kit/cells/build_under.h"

namespace UI {

namespace {

constexpr platform::Vector2 kSize{1080, 200};
constexpr platform::Vector2 kWorldPos{0, 60};
constexpr platform::Vector2 kNovelPos{0, 10};
constexpr platform::Vector2 kRowPos{0, -60};
constexpr platform::Vector2 kRowSize{960, 24};
constexpr platform::Vector2 kMarkSize{120, 12};

// One row of markers, one per step, spread over the row.
platform::GameObject* BuildRow(const char* name, const char* markPrefix, platform::GameObject* parent,
                               std::vector<platform::GameObject*>& marks) {
  platform::GameObject* row = parts::Place(name, parent, kRowPos, kRowSize);
  const int count = static_cast<int>(eMakeNovelSteps::Max);
  // The row is cut into equal shares and each marker sits in the middle of its own. With 7 steps
  // over 960 units a share is about 137, so the first marker is centred near -480 + 69 = -411, and
  // markers 120 wide leave about 17 between them.
  const float gap = kRowSize.x / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const std::string markName = markPrefix + std::to_string(i);
    platform::GameObject* mark =
        parts::Place(markName.c_str(), row, {-kRowSize.x / 2 + gap * (static_cast<float>(i) + 0.5f), 0}, kMarkSize);
    mark->AddComponent<platform::Image>();
    marks.push_back(mark);
  }
  return row;
}

}  // namespace

void UI_Contents_MakeNovel_Head::Awake() {
  Base::Awake();
  if (goSteps) goSteps->SetActive(false);
  if (goStudioSteps) goStudioSteps->SetActive(true);
  // This copies the pointers, so the studio row must already hold its markers; one added to it
  // later would not be lit.
  curObjSteps = objStudioSteps;
  for (platform::GameObject* mark : curObjSteps)
    if (mark) mark->SetActive(false);
}

void UI_Contents_MakeNovel_Head::SetContents(eMakeNovelSteps step, const std::string& world, const std::string& novel) {
  if (txtWorld) txtWorld->text = world;
  if (txtNovel) txtNovel->text = novel;
  const int current = static_cast<int>(step);
  // Every marker is set on each call, so going back a step also puts out the later ones. Genre (3)
  // lights markers 0 to 3 and hides 4 to 6.
  for (size_t i = 0; i < curObjSteps.size(); ++i)
    if (curObjSteps[i]) curObjSteps[i]->SetActive(static_cast<int>(i) <= current);
}

std::unique_ptr<platform::GameObject> UI_Contents_MakeNovel_Head::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* head = root->AddComponent<UI_Contents_MakeNovel_Head>();
  head->txtWorld = parts::Label("TxtWorld", root.get(), kWorldPos);
  head->txtNovel = parts::Label("TxtNovel", root.get(), kNovelPos);
  head->goSteps = BuildRow("GoSteps", "ObjStep", root.get(), head->objSteps);
  head->goStudioSteps = BuildRow("GoStudioSteps", "ObjStudioStep", root.get(), head->objStudioSteps);
  return root;
}

UI_Contents_MakeNovel_Head* UI_Contents_MakeNovel_Head::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildUnderParent<UI_Contents_MakeNovel_Head>(parent, std::move(name));
}

}  // namespace UI

/*
 * Builds one tree with a photo, a labelled button with an outline, and a hidden object, copies it
 * once without the outline, and checks both the copy and the source.
 */
#include "platform/scene/capture/drawn_copy.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/scene/widgets.h"

namespace platform {
namespace {

TEST(DrawnCopyTest, CopiesWhatDrawsLeavesOutWhatIsAskedAndNoBehaviour) {
  Runtime runtime(std::make_unique<ManualClock>());
  GameObject root("Root");
  root.transform().sizeDelta = {90, 120};
  GameObject* photo = GameObject::Create("Photo", &root);
  photo->transform().anchoredPosition = {3, 4};
  photo->SetLayer(7);
  auto* raw = photo->AddComponent<RawImage>();
  raw->texture = std::make_shared<Texture>();
  raw->color = {1, 0, 0, 0.5f};
  GameObject* label = GameObject::Create("Label", &root);
  auto* text = label->AddComponent<Text>();
  text->text = "글";
  text->alignment = Text::kAlignRight;
  label->AddComponent<Button>();
  GameObject* outline = GameObject::Create("Outline", label);
  outline->AddComponent<Image>()->color = {0, 1, 0, 1};
  GameObject* hidden = GameObject::Create("Hidden", &root);
  hidden->SetActive(false);

  // Comparing addresses picks out this one object, whatever other objects are named.
  std::unique_ptr<GameObject> copy = CopyDrawnTree(root, [&](const GameObject& go) { return &go == outline; });
  // Photo, Label and Hidden: an inactive object is still copied and counted, and Outline sits one
  // level lower, under Label.
  ASSERT_EQ(copy->childCount(), 3u);
  GameObject* p = copy->Find("Photo");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->transform().anchoredPosition, (Vector2{3, 4}));
  EXPECT_EQ(p->layer(), 7);
  ASSERT_NE(p->GetComponent<RawImage>(), nullptr);
  // Compares the pointers, so the copy must share the source's texture and not hold a duplicate of
  // its pixels.
  EXPECT_EQ(p->GetComponent<RawImage>()->texture, raw->texture);
  EXPECT_EQ(p->GetComponent<RawImage>()->color, raw->color);
  GameObject* l = copy->Find("Label");
  EXPECT_EQ(l->GetComponent<Text>()->text, "글");
  EXPECT_EQ(l->GetComponent<Text>()->alignment, Text::kAlignRight);
  EXPECT_EQ(l->GetComponent<Button>(), nullptr) << "behaviours stay behind";
  // The object left out is still there with its Image; only its active flag is off, so paths into
  // the copy match those in the source.
  EXPECT_FALSE(copy->Find("Label/Outline")->activeSelf()) << "left out";
  EXPECT_NE(copy->Find("Label/Outline")->GetComponent<Image>(), nullptr);
  EXPECT_FALSE(copy->Find("Hidden")->activeSelf());
  EXPECT_TRUE(outline->activeSelf()) << "the source is untouched";
}

}  // namespace
}  // namespace platform

/*
 * Builds the scene objects of a card row under a root the caller owns and returns raw pointers to
 * them, valid only while those objects live. The strip scrolls sideways over a content object that
 * sizes itself to its cards.
 */
#include "kit/main/workroom_row_frame.h"

#include "app/views/template_parts.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/scroll/scroll_rect.h"

namespace UI {

namespace {

constexpr float kTitleX = -380;
constexpr float kSeeMoreX = 420;
constexpr platform::Vector2 kSeeMoreSize{200, 60};
constexpr float kCardSpacing = 24;

}  // namespace

WorkroomRowFrame BuildWorkroomRowFrame(platform::GameObject& root, platform::Vector2 rowSize, float headerY,
                                       float stripY, float stripHeight) {
  using platform::GameObject;
  WorkroomRowFrame frame;
  root.transform().sizeDelta = rowSize;
  frame.title = parts::Label("TextTitle", &root, {kTitleX, headerY});
  frame.seeMore = parts::TextButton("BtnSeeMore", &root, {kSeeMoreX, headerY}, kSeeMoreSize, frame.seeMoreText);
  frame.empty = parts::Label("TextEmpty", &root);
  GameObject* scroll = parts::Place("Scroll", &root, {0, stripY}, {rowSize.x, stripHeight});
  GameObject* content = GameObject::Create("Content", scroll);
  // Anchored to the left edge over the full height, with the pivot on the left, so added cards
  // extend the content to the right.
  content->transform().anchorMin = {0, 0};
  content->transform().anchorMax = {0, 1};
  content->transform().pivot = {0, 0.5f};
  content->AddComponent<platform::HorizontalLayoutGroup>()->spacing = kCardSpacing;
  // Takes its width from the layout group: three cards 300 wide need 3 * 300 + 2 * 24 = 948.
  content->AddComponent<platform::ContentSizeFitter>()->horizontalFit =
      platform::ContentSizeFitter::FitMode::PreferredSize;
  frame.strip = scroll->AddComponent<platform::ScrollRect>();
  frame.strip->vertical = false;
  frame.strip->SetContent(content);
  frame.cards = content;
  return frame;
}

}  // namespace UI

/*
 * Passes height changes of a text input on to its boxes, the moving content and the unit; Init
 * must run while all still have their template sizes.
 */
#include "world/sheets/edit/units/growing_text_box.h"

#include <utility>

#include "platform/scene/rect_transform.h"

void GrowingTextBox::Init(platform::RectTransform* input, std::vector<platform::RectTransform*> boxes,
                          platform::RectTransform* move, platform::RectTransform* unit) {
  input_ = input;
  boxes_ = std::move(boxes);
  move_ = move;
  unit_ = unit;
  if (!boxes_.empty() && boxes_.front()) defaultSize = boxes_.front()->sizeDelta;
  if (input_) defaultInptSize = changeInptSize = input_->sizeDelta;
  // The height of everything around the boxes: content of 300 with a box of 100 keeps 200.
  if (move_) moveHeight_ = move_->sizeDelta.y - defaultSize.y;
}

bool GrowingTextBox::Update() {
  if (!input_) return false;
  const platform::Vector2 now = input_->sizeDelta;
  if (now.y == changeInptSize.y) return false;
  changeInptSize = now;
  // Measured from the creation sizes, not the last ones, so shrinking text restores the original
  // height. An input grown from 40 to 90 turns a box of 100 into 150, and that content into 350.
  const float height = defaultSize.y + (now.y - defaultInptSize.y);
  for (platform::RectTransform* box : boxes_)
    if (box) box->sizeDelta = {box->sizeDelta.x, height};
  // The moving content holds the boxes, laid over one another, and the parts around them, which keep their
  // height.
  if (move_) move_->sizeDelta = {move_->sizeDelta.x, moveHeight_ + height};
  if (unit_ && move_) unit_->sizeDelta = move_->sizeDelta;
  return true;
}

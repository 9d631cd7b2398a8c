/*
 * Implements the non-template helpers for texts, counts, texture formats, layers, tweens, rect
 * transforms and rotations. The functions keep no state of their own: they work on their arguments
 * and write results straight into the object passed in. Overloads funnel into one form that holds
 * the rule, so the layer name form ends in the number form and the blank tests end in
 * IsWhiteSpace. Overlaps builds on WorldRect, and SetAnchor on a splitter and one word table per
 * axis.
 */
#include "app/views/extension_methods.h"

#include <cmath>

#include "platform/scene/layers.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"

namespace ETCExtension {

namespace {

// The ranges are inclusive: 0x09 to 0x0D covers tab to carriage return. The zero-width space
// U+200B lies just past 0x200A and counts as text.
bool IsWhiteSpace(char16_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The limit itself is still shown in full, because the comparison below is a strict greater-than.
constexpr int64_t kMemberCountLimit = 10000;

}  // namespace

bool IsNullOrEmpty(std::string_view value) { return value.empty(); }
bool IsNullOrEmpty(const char* value) { return !value || !*value; }

bool IsNullOrWhiteSpace(std::string_view value) {
  // Every white-space character lies in the basic plane, so 16-bit units are enough to judge.
  for (char16_t c : platform::text::ToUtf16(value))
    if (!IsWhiteSpace(c)) return false;
  // An empty text also ends here, since the loop finds no unit to object to.
  return true;
}
// Null has to be tested first, because building a string_view from a null pointer is undefined.
bool IsNullOrWhiteSpace(const char* value) { return !value || IsNullOrWhiteSpace(std::string_view(value)); }

bool HasVaue(std::string_view value) { return !IsNullOrWhiteSpace(value); }
bool HasVaue(const char* value) { return !IsNullOrWhiteSpace(value); }

std::string CommaString(int64_t value) { return platform::text::Format("{0:N0}", value); }

std::string ToOriginalMemberCount(int64_t value) {
  if (value > kMemberCountLimit) return "9999+";
  return platform::text::Format("{0:N0}", value);
}

// Judges by the format alone and does not look at pixels, so an RGBA32 picture that is fully
// opaque still counts. A format missing from the list, such as the obsolete ASTC names, falls to
// false; a new alpha format has to be added here.
bool HasAlphaChannel(const platform::Texture& tex) {
  using F = platform::Texture::Format;
  switch (tex.format) {
    case F::Alpha8:
    case F::ARGB4444:
    case F::RGBA32:
    case F::ARGB32:
    case F::DXT5:
    case F::DXT5Crunched:
    case F::RGBA4444:
    case F::BGRA32:
    case F::RGBAHalf:
    case F::RGBAFloat:
    case F::PVRTC_RGBA2:
    case F::PVRTC_RGBA4:
    case F::ETC2_RGBA1:
    case F::ETC2_RGBA8:
    case F::ETC2_RGBA8Crunched:
    case F::ASTC_4x4:
    case F::ASTC_5x5:
    case F::ASTC_6x6:
    case F::ASTC_8x8:
    case F::ASTC_10x10:
    case F::ASTC_12x12:
    case F::ASTC_HDR_4x4:
    case F::ASTC_HDR_5x5:
    case F::ASTC_HDR_6x6:
    case F::ASTC_HDR_8x8:
    case F::ASTC_HDR_10x10:
    case F::ASTC_HDR_12x12:
    case F::RGBA64:
      return true;
    default:
      return false;
  }
}

}  // namespace ETCExtension

namespace ViewObjectExtensions {

namespace {

// Sets the parent before its children and goes one call deeper per tree level.
void SetLayerDown(platform::GameObject& go, int layer) {
  go.SetLayer(layer);
  for (size_t i = 0; i < go.childCount(); ++i) SetLayerDown(*go.child(i), layer);
}

}  // namespace

bool SetLayerRecursively(platform::GameObject* go, std::string_view layerName) {
  // No check of the name is needed here: a lookup result outside the layer range is refused by the
  // number form.
  return SetLayerRecursively(go, platform::LayerFromName(layerName));
}

bool SetLayerRecursively(platform::GameObject* go, int layer) {
  // The layer is judged before the object, so a null object gives true with a valid layer and
  // false with an invalid one.
  if (layer < 0 || layer >= platform::kLayerCount) return false;
  if (go) SetLayerDown(*go, layer);
  return true;
}

platform::TweenPosition* GetOrAddTweenPosition(platform::GameObject& go, platform::Vector3 from, platform::Vector3 to,
                                               float duration) {
  auto* tween = go.GetComponent<platform::TweenPosition>();
  if (!tween) {
    // These settings are written on creation only. A second call with duration 2 on a tween made
    // with 0.25 leaves it at 0.25, while from and to below change on each call.
    tween = go.AddComponent<platform::TweenPosition>();
    tween->duration = duration;
    tween->tweenGroup = 0;
    tween->ignoreTimeScale = true;
  }
  tween->from = from;
  tween->to = to;
  // Also stops a tween that is still running from an earlier call.
  tween->SetEnabled(false);
  return tween;
}

}  // namespace ViewObjectExtensions

namespace TransformExtensions {

void ResetPosition(platform::RectTransform& transform) { transform.anchoredPosition = {0, 0}; }

bool AttachTo(platform::RectTransform& own, platform::RectTransform& to, bool keepLocalValue) {
  // Read before the move, so that keepLocalValue restores the old numbers whatever SetParent does
  // to them.
  const platform::Vector3 scale = own.localScale;
  const platform::Quaternion rotation = own.localRotation;
  const platform::Vector3 euler = own.localEulerAngles;
  const platform::Vector3 position = own.localPosition();
  own.gameObject().SetParent(&to.gameObject());
  // The parent is read back to learn whether the move took place. Returning here, before the
  // writes below, is what leaves a refused object unchanged. An object already under the target
  // passes and still gets its values set.
  if (own.gameObject().parent() != &to.gameObject()) return false;
  if (keepLocalValue) {
    own.localScale = scale;
    own.localRotation = rotation;
    own.localEulerAngles = euler;
    own.SetLocalPosition(position);
  } else {
    own.localScale = {1, 1, 1};
    own.localRotation = platform::Quaternion::Identity();
    own.localEulerAngles = {};
    own.SetLocalPosition({0, 0, 0});
  }
  return true;
}

// The pointers are borrowed from the tree, so they last no longer than the children themselves.
std::vector<platform::RectTransform*> GetChildren(const platform::RectTransform& transform) {
  const platform::GameObject& go = transform.gameObject();
  std::vector<platform::RectTransform*> children;
  children.reserve(go.childCount());
  for (size_t i = 0; i < go.childCount(); ++i) children.push_back(&go.child(i)->transform());
  return children;
}

}  // namespace TransformExtensions

namespace RectTransformExtensions {

namespace {

// One axis of an anchor: anchor minimum, anchor maximum and pivot.
struct AxisAnchor {
  float min, max, pivot;
};

AxisAnchor Vertical(std::string_view word) {
  if (word == "center") return {0.5f, 0.5f, 0.5f};
  if (word == "bottom") return {0, 0, 0};
  if (word == "scale") return {0, 1, 0.5f};
  // Reached by "top" and by any word not listed above, the empty one included.
  return {1, 1, 1};
}

AxisAnchor Horizontal(std::string_view word) {
  if (word == "left") return {0, 0, 0};
  if (word == "right") return {1, 1, 1};
  if (word == "scale") return {0, 1, 0.5f};
  // Reached by "center" and by any unknown word, so the fallback differs from the vertical one.
  return {0.5f, 0.5f, 0.5f};
}

// Every delimiter splits, so neighbouring delimiters leave empty words between them.
std::vector<std::string_view> SplitAnchor(std::string_view text) {
  // The parts are views into the text and must not outlive it. "anchor__left" gives "anchor", ""
  // and "left"; an empty text gives one empty part.
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find_first_of(kAnchorDelimiters, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    // After a trailing delimiter start equals the text's length, which substr accepts, so the last
    // part is empty.
    start = at + 1;
  }
}

}  // namespace

void ResetPosition(platform::RectTransform& rectTransform) { rectTransform.anchoredPosition = {0, 0}; }

// Anchors and pivot stay as they are, so on a stretched rect the zero size delta means the full
// size of the parent.
void ResetTransform(platform::RectTransform& rectTransform) {
  rectTransform.anchoredPosition = {0, 0};
  rectTransform.positionZ = 0;
  rectTransform.localRotation = platform::Quaternion::Identity();
  rectTransform.localEulerAngles = {};
  rectTransform.localScale = {1, 1, 1};
  rectTransform.sizeDelta = {0, 0};
}

void SetLeft(platform::RectTransform& rectTransform, float left) {
  rectTransform.SetOffsetMin({left, rectTransform.offsetMin().y});
}

void SetRight(platform::RectTransform& rectTransform, float right) {
  // The upper offsets count outwards from the anchor, so an inward distance is negated: right = 20
  // stores -20.
  rectTransform.SetOffsetMax({-right, rectTransform.offsetMax().y});
}

void SetTop(platform::RectTransform& rectTransform, float top) {
  rectTransform.SetOffsetMax({rectTransform.offsetMax().x, -top});
}

void SetBottom(platform::RectTransform& rectTransform, float bottom) {
  rectTransform.SetOffsetMin({rectTransform.offsetMin().x, bottom});
}

platform::Rect WorldRect(const platform::RectTransform& rectTransform) {
  platform::Vector2 size = rectTransform.sizeDelta;
  // One side that is not positive replaces both, so a size delta of (200, 0) is dropped as a
  // whole.
  if (size.x <= 0 || size.y <= 0) size = rectTransform.rect().size();
  const platform::Vector3 scale = rectTransform.worldScale();
  const platform::Vector2 pivot = rectTransform.pivot;
  const platform::Rect placed = rectTransform.worldRect();
  // Recovers the pivot's world point from the placed rectangle. With the pivot (0.25, 0.75) at
  // (510, 520), size 200 × 100 and scale (2, 3), the result is 400 × 300 at (510 - 100, 520 - 225)
  // = (410, 295).
  const platform::Vector2 position = placed.min() + placed.size() * pivot;
  const float width = size.x * scale.x;
  const float height = size.y * scale.y;
  return {position.x - width * pivot.x, position.y - height * pivot.y, width, height};
}

bool Overlaps(const platform::RectTransform& a, const platform::RectTransform& b) {
  const platform::Rect ra = WorldRect(a);
  const platform::Rect rb = WorldRect(b);
  return ra.min().x < rb.max().x && rb.min().x < ra.max().x && ra.min().y < rb.max().y && rb.min().y < ra.max().y;
}

void SetAnchor(platform::RectTransform& rt, std::string_view anchor) {
  const std::vector<std::string_view> parts = SplitAnchor(anchor);
  if (parts.size() < 3) {
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 1};
    return;
  }
  // Counting from the end lets the prefix have any number of words: "x-y-bottom-right" is read
  // like "anchor_bottom_right".
  const AxisAnchor v = Vertical(parts[parts.size() - 2]);
  const AxisAnchor h = Horizontal(parts.back());
  rt.anchorMin = {h.min, v.min};
  rt.anchorMax = {h.max, v.max};
  rt.pivot = {h.pivot, v.pivot};
}

}  // namespace RectTransformExtensions

namespace QuaternionExtensions {

namespace {

bool SameComponent(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Just below 1, so that rotations a rounding error apart still count as one.
constexpr float kSameRotationDot = 0.999999f;

}  // namespace

bool QuaternionsEqual(const platform::Quaternion& q1, const platform::Quaternion& q2) {
  // The exact test comes first because the dot product cannot replace it: with a NaN the dot is
  // NaN and compares false, and two all-zero quaternions have dot 0.
  if (SameComponent(q1.x, q2.x) && SameComponent(q1.y, q2.y) && SameComponent(q1.z, q2.z) && SameComponent(q1.w, q2.w))
    return true;
  // For unit quaternions this is the cosine of half the angle between them, so the limit admits
  // about 0.16 degrees. Opposite signs give about -1 and fail.
  const float dot = q1.x * q2.x + q1.y * q2.y + q1.z * q2.z + q1.w * q2.w;
  return dot > kSameRotationDot;
}

}  // namespace QuaternionExtensions

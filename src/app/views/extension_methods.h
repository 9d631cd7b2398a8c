#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"

// Small stateless operations the whole client uses on strings, numbers, textures, collections and views.
// Arrays and lists are both std::vector here; there is no null string, so a null text reads as the empty one
// (the const char* forms take a real null).

namespace ETCExtension {

bool IsNullOrEmpty(std::string_view value);
bool IsNullOrEmpty(const char* value);
// White space is every character the runtime's text calls white space, the ideographic space included.
bool IsNullOrWhiteSpace(std::string_view value);
bool IsNullOrWhiteSpace(const char* value);
// Neither empty nor only white space.
bool HasVaue(std::string_view value);
bool HasVaue(const char* value);

// Digits grouped by the culture's separator, no decimals: 1234567 -> "1,234,567".
std::string CommaString(int64_t value);
// Up to 10000 the grouped count ("10,000"); above it "9999+".
std::string ToOriginalMemberCount(int64_t value);

// Whether the texture's pixel format carries alpha: pictures with alpha are sent as PNG, the others as JPEG.
bool HasAlphaChannel(const platform::Texture& tex);

}  // namespace ETCExtension

namespace ExtensionDetail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

template <class T>
concept CloneableValue = !IsSharedPtr<T>::value && requires(const T& t) {
  { t.Clone() } -> std::convertible_to<T>;
};

// Clone() may hand back a shared or unique pointer, or a copy by value.
template <class T>
concept CloneableShared = IsSharedPtr<T>::value && requires(const typename T::element_type& e) {
  requires std::convertible_to<decltype(e.Clone()), T> ||
      std::convertible_to<decltype(e.Clone()), std::remove_const_t<typename T::element_type>>;
};

}  // namespace ExtensionDetail

// An element that makes its own copies: a value with a Clone() member, or a shared pointer to one.
template <class T>
concept Cloneable = ExtensionDetail::CloneableValue<T> || ExtensionDetail::CloneableShared<T>;

namespace ExtensionDetail {

// The element's clone when it can clone itself (a null pointer stays null); else the element as it is.
template <class T>
T CloneElement(const T& e) {
  if constexpr (CloneableShared<T>) {
    if (!e) return nullptr;
    using Result = decltype(e->Clone());
    if constexpr (std::convertible_to<Result, T>) {
      return T(e->Clone());
    } else {
      return std::make_shared<std::remove_const_t<typename T::element_type>>(e->Clone());
    }
  } else if constexpr (CloneableValue<T>) {
    return e.Clone();
  } else {
    return e;
  }
}

}  // namespace ExtensionDetail

// Every operation returns a new array and leaves the source as it was.
namespace ArrayExtensions {

template <class T>
std::vector<T> Add(const std::vector<T>& source, T dest) {
  std::vector<T> out;
  out.reserve(source.size() + 1);
  out.insert(out.end(), source.begin(), source.end());
  out.push_back(std::move(dest));
  return out;
}

// The elements not equal to value, in order.
template <class T>
std::vector<T> Remove(const std::vector<T>& source, const T& value) {
  std::vector<T> out;
  out.reserve(source.size());
  for (const T& e : source)
    if (!(e == value)) out.push_back(e);
  return out;
}

template <class T>
bool Contain(const std::vector<T>& source, const T& dest) {
  for (const T& e : source)
    if (e == dest) return true;
  return false;
}

// The first element the predicate holds for; the type's default when none does or there is no predicate.
template <class T>
T Find(const std::vector<T>& source, const std::type_identity_t<std::function<bool(const T&)>>& predit) {
  if (!predit) return T{};
  for (const T& e : source)
    if (predit(e)) return e;
  return T{};
}

// Each element cloned when it can clone itself, else copied (shared pointers then share their object).
template <class T>
std::vector<T> CloneList(const std::vector<T>& source) {
  std::vector<T> out;
  out.reserve(source.size());
  for (const T& e : source) out.push_back(ExtensionDetail::CloneElement(e));
  return out;
}

}  // namespace ArrayExtensions

namespace ListExtensions {

// The first count elements (all of them for -1), cloned as ArrayExtensions::CloneList does. A count past the
// end takes the whole list; any other negative count takes nothing.
template <class T>
std::vector<T> CloneList(const std::vector<T>& source, int count = -1) {
  size_t n = count == -1 ? source.size() : static_cast<size_t>(std::max(count, 0));
  n = std::min(n, source.size());
  std::vector<T> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) out.push_back(ExtensionDetail::CloneElement(source[i]));
  return out;
}

// For each element of removeList in order, removes its first occurrence when the list holds it.
template <class T>
void Remove(std::vector<T>& source, const std::vector<T>& removeList) {
  for (const T& r : removeList) {
    auto it = std::find(source.begin(), source.end(), r);
    if (it != source.end()) source.erase(it);
  }
}

// Exchanges the elements at two indexes; false, with nothing changed, when either is outside the list.
template <class T>
bool Swap(std::vector<T>& source, int src, int dest) {
  const auto size = static_cast<int64_t>(source.size());
  if (src < 0 || dest < 0 || src >= size || dest >= size) return false;
  using std::swap;
  swap(source[static_cast<size_t>(src)], source[static_cast<size_t>(dest)]);
  return true;
}

}  // namespace ListExtensions

// Copies of any indexable collection, in index order.
namespace IListExtensions {

template <std::ranges::random_access_range R>
auto ToArray(const R& source) {
  using T = std::remove_cvref_t<std::ranges::range_reference_t<const R>>;
  return std::vector<T>(std::ranges::begin(source), std::ranges::end(source));
}

template <std::ranges::random_access_range R>
auto ToList(const R& source) {
  return ToArray(source);
}

}  // namespace IListExtensions

namespace ViewObjectExtensions {

// The view's component of that type, added when it has none; null for no view.
template <class T>
T* GetOrAddComponent(platform::GameObject* go) {
  return go ? go->GetOrAddComponent<T>() : nullptr;
}

// Puts the view and all its descendants, depth first, on a layer. Nothing happens for no view, and a layer
// name or number that does not exist is refused (false) without touching any object.
bool SetLayerRecursively(platform::GameObject* go, std::string_view layerName);
bool SetLayerRecursively(platform::GameObject* go, int layer);

// The object's position tween, made on first use (linear, once, independent of the time scale, group 0); a
// tween already there keeps its duration. Either way it comes back disabled, to be started by the caller.
platform::TweenPosition* GetOrAddTweenPosition(platform::GameObject& go, platform::Vector3 from, platform::Vector3 to,
                                               float duration);

}  // namespace ViewObjectExtensions

// The name the views' base calls the slide by.
namespace Extensions {
using ViewObjectExtensions::GetOrAddTweenPosition;
}  // namespace Extensions

// Every transform in this toolkit is a rect transform.
namespace TransformExtensions {

// Anchored position (0, 0).
void ResetPosition(platform::RectTransform& transform);
// Makes own a child of to. With keepLocalValue, own keeps the local scale, rotation and position it had;
// without, they become scale 1, no rotation and position 0. A move the tree refuses (to is own or below
// it) changes nothing and answers false.
bool AttachTo(platform::RectTransform& own, platform::RectTransform& to, bool keepLocalValue);
// The direct children in sibling order.
std::vector<platform::RectTransform*> GetChildren(const platform::RectTransform& transform);

}  // namespace TransformExtensions

namespace RectTransformExtensions {

// Anchored position (0, 0).
void ResetPosition(platform::RectTransform& rectTransform);
// Anchored position (0, 0, 0), no rotation, scale 1, size (0, 0).
void ResetTransform(platform::RectTransform& rectTransform);
// Distances from the parent's edges: each sets one component of an offset and keeps the others.
void SetLeft(platform::RectTransform& rectTransform, float left);
void SetRight(platform::RectTransform& rectTransform, float right);
void SetTop(platform::RectTransform& rectTransform, float top);
void SetBottom(platform::RectTransform& rectTransform, float bottom);

// The rectangle in world space: the size delta (or, when either side of it is not positive, the rect's own
// size) scaled by the world scale, placed so that the pivot sits at the object's world position.
platform::Rect WorldRect(const platform::RectTransform& rectTransform);
// Whether the world rectangles share some area; rectangles that only touch do not overlap.
bool Overlaps(const platform::RectTransform& a, const platform::RectTransform& b);

// The characters an anchor text is split at.
inline constexpr std::string_view kAnchorDelimiters = "_-";
// Anchors and pivot from an anchor text such as "anchor_bottom_right": its last two words name the vertical
// ("top", "center", "bottom", "scale") and the horizontal ("left", "center", "right", "scale") placement,
// compared exactly. Fewer than three words give top-centre; an unknown word gives top or centre on its axis.
void SetAnchor(platform::RectTransform& rt, std::string_view anchor);

}  // namespace RectTransformExtensions

namespace QuaternionExtensions {

// Equal component by component (a NaN equals itself), or so close that their dot product is above 0.999999.
// A quaternion and its negation are not equal, though they turn the same way.
bool QuaternionsEqual(const platform::Quaternion& q1, const platform::Quaternion& q2);

}  // namespace QuaternionExtensions

#include "node_path.h"

#include <charconv>

#include "platform/scene/find_shown_text.h"

namespace {

struct PathPart {
  std::string_view name;
  int place = 1;
  // For "{text}": the text a shown label under the child reads; the name then does not count.
  std::string_view shows;

  bool Takes(const platform::GameObject& child) const {
    if (shows.empty()) return child.name() == name;
    return platform::FindShownText(const_cast<platform::GameObject&>(child), shows) != nullptr;
  }
};

// "Name", "Name[n]" with n a positive decimal, or "{text}" with some text; false for anything else ending in "]"
// or beginning with "{".
bool ReadPart(std::string_view text, PathPart& part) {
  part = PathPart{text, 1, {}};
  if (!text.empty() && text.front() == '{') {
    if (text.size() < 3 || text.back() != '}') return false;
    part.shows = text.substr(1, text.size() - 2);
    return true;
  }
  if (text.empty() || text.back() != ']') return !text.empty();
  const size_t open = text.rfind('[');
  if (open == std::string_view::npos || open == 0) return false;
  const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
  int place = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), place);
  if (error != std::errc() || end != digits.data() + digits.size() || place < 1) return false;
  part = PathPart{text.substr(0, open), place, {}};
  return true;
}

}  // namespace

platform::GameObject* FindNodeByPath(const platform::GameObject& root, std::string_view path) {
  const platform::GameObject* current = &root;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    PathPart part;
    if (!ReadPart(path.substr(0, slash), part)) return nullptr;
    const platform::GameObject* next = nullptr;
    int seen = 0;
    for (size_t i = 0; i < current->childCount() && !next; ++i) {
      const platform::GameObject* child = current->child(i);
      if (!child->destroyPending() && part.Takes(*child) && ++seen == part.place) next = child;
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<platform::GameObject*>(current);
}

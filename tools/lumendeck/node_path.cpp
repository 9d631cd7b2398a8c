#include "node_path.h"

#include <charconv>

namespace {

struct PathPart {
  std::string_view name;
  int place = 1;
};

// "Name" or "Name[n]" with n a positive decimal; false for anything else ending in "]".
bool ReadPart(std::string_view text, PathPart& part) {
  part = PathPart{text, 1};
  if (text.empty() || text.back() != ']') return !text.empty();
  const size_t open = text.rfind('[');
  if (open == std::string_view::npos || open == 0) return false;
  const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
  int place = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), place);
  if (error != std::errc() || end != digits.data() + digits.size() || place < 1) return false;
  part = PathPart{text.substr(0, open), place};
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
      if (!child->destroyPending() && child->name() == part.name && ++seen == part.place) next = child;
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<platform::GameObject*>(current);
}

#pragma once

#include <string>
#include <vector>

class ZRInputField;

namespace platform {
class Text;
}  // namespace platform

// One text input of an edit unit with its counter labels. Each label's template text is its format (current
// length, limit), kept when the view is created; lengths count UTF-16 units.
class EditTextBinding {
 public:
  ZRInputField* input = nullptr;

  // At creation: keeps the counters' formats, sets the placeholder and shows length 0.
  void Init(ZRInputField* field, std::vector<platform::Text*> counters, const std::string& placeholder);
  // Shows a bound value without raising the change event; the counters follow when it is not empty.
  void Show(const std::string& value);
  // Empties the input and shows length 0.
  void Clear();
  // The counters filled with the text's length and the input's limit.
  void Count(const std::string& text);
  const std::string& Text() const;

 private:
  struct Counter {
    platform::Text* label = nullptr;
    std::string format;
  };
  std::vector<Counter> counters_;
};

// Reading arbitrary bytes as a text the editor page posts, and its value as each kind the editor reads: never a
// crash; a key and value put back together give the text again, and a title is UTF-8 or empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/utf16.h"
#include "writing/editor/editor_web_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<EditorWebMessage> message = EditorWebMessage::Parse(text);
  if (!message) return 0;
  if (message->IsCheck() != (text == EditorWebMessage::kCheck)) std::abort();
  if (!message->IsCheck() && message->key + std::string(EditorWebMessage::kSeparator) + message->value != text)
    std::abort();
  const std::string title = EditorWebMessage::DecodeTitle(message->value);
  if (platform::text::ToUtf8(platform::text::ToUtf16(title)) != title) std::abort();
  (void)EditorWebMessage::ReadIntOrZero(message->value);
  (void)EditorWebMessage::ReadBool(message->value);
  for (bool skipEmpty : {false, true})
    for (const std::string& item : EditorWebMessage::ReadList(message->value, skipEmpty))
      if (skipEmpty && item.empty()) std::abort();
  return 0;
}

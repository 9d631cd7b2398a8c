#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kit/writing/ui_on_off_chip.h"
#include "net/messages/book_writing_messages.h"

namespace UI {

// A genre shown as "#" and its name, toggled by a tap; the owner hears each change and cannot refuse it.
class UI_Btn_HashTag : public UI_OnOffChip {
 public:
  static constexpr std::string_view kTypeName = "UI_Btn_HashTag";
  static constexpr float kWidthPadding = 24;

  // The tag text, the genre key and the new on state.
  using OnClick = std::function<void(const std::string& tag, int32_t genreKey, bool on)>;

  // Each call binds the tap once more, for the button's life.
  void SetData(const GenreInfo& genre, OnClick onClick);
  // Tells the owner, then shows the look.
  void SetActive(bool active);
  // The unchosen look, without telling the owner.
  void ResetHashTag();
  float GetTextCompWidth() const;
  bool EqualTagKey(int32_t key) const { return key == genreIdx; }
  const std::string& TagString() const { return tagString; }
  int32_t GenreIdx() const { return genreIdx; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  void OnClickTag();

  std::string tagString;
  int32_t genreIdx = -1;
  OnClick onClick_;
};

}  // namespace UI

/*
 * Types a message into a text view through a coroutine that adds one character, waits, and
 * repeats. SetData stores the message and empties the view, while Play starts the coroutine or,
 * when the component is hidden, leaves a flag that OnEnable acts on. isPlaying keeps a second run
 * from starting, and a shared cancellation token lets the coroutine learn that the component is
 * going.
 */
#include "home/feed/explore/typewriter_fx.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/widgets.h"
#include "platform/text/utf16.h"

namespace {

// Truncates toward zero: 0.1f gives 100, and anything under a millisecond gives 0, which means no
// wait.
int ToMilliseconds(float seconds) { return static_cast<int>(seconds * 1000); }

// The message's characters as UTF-8 pieces: a character is never split.
std::vector<std::string> CharactersOf(const std::string& message) {
  std::vector<std::string> characters;
  size_t pos = 0;
  while (pos < message.size()) {
    const size_t start = pos;
    platform::text::NextCodePoint(message, pos);
    characters.push_back(message.substr(start, pos - start));
  }
  return characters;
}

platform::Routine WaitMilliseconds(int ms) {
  if (ms > 0) co_await platform::Seconds{ms / 1000.0};
}

}  // namespace

void TypewriterFx::OnEnable() {
  if (firstEnable_) {
    firstEnable_ = false;
    // A message set before the view first showed stays the message.
    if (textMessage && !textMessage->text.empty()) {
      // SetData empties the view, so text found here was put there by other means and becomes the
      // message.
      cachedMessage = textMessage->text;
      textMessage->text.clear();
    }
    cancellation = std::make_shared<Cancellation>();
  }
  if (playWhenShown_) Play();
}

// A hidden component runs no routine: the run ends and starts again when the component shows.
void TypewriterFx::OnDisable() {
  if (isPlaying) playWhenShown_ = true;
  // Must drop to false here, or the Play in OnEnable would return at once and the run would not
  // restart.
  isPlaying = false;
}

void TypewriterFx::OnDestroy() { Cancel(); }

void TypewriterFx::Cancel() {
  if (!cancellation) return;
  // The running routine holds its own reference to the token, so it still sees the flag after the
  // member is reset.
  cancellation->cancelled = true;
  cancellation.reset();
}

void TypewriterFx::SetData(const std::string& message) {
  // When nothing is playing, even an equal message empties the view, so replaying it starts from
  // blank.
  if (isPlaying && message == cachedMessage) return;
  cachedMessage = message;
  if (textMessage) textMessage->text.clear();
}

void TypewriterFx::Play() {
  if (isPlaying) return;
  if (!isActiveAndEnabled()) {
    playWhenShown_ = true;
    return;
  }
  playWhenShown_ = false;
  if (!cancellation) cancellation = std::make_shared<Cancellation>();
  // Set before the routine starts, because the routine itself clears it when its run ends.
  isPlaying = true;
  StartRoutine(TypeRoutine(cancellation));
}

platform::Routine TypewriterFx::TypeRoutine(std::shared_ptr<Cancellation> token) {
  const int beforeStart = ToMilliseconds(delayBeforeStart);
  const int betweenChars = ToMilliseconds(timeBtwChars);
  const int forLoop = ToMilliseconds(delayForLoop);
  // Counted in bytes, as erase does, so a cursor of several bytes is removed whole.
  const size_t cursor = leadingChar.size();
  while (!token->cancelled) {
    if (textMessage) textMessage->text = leadingCharBeforeDelay ? leadingChar : std::string();
    co_await WaitMilliseconds(beforeStart);
    // The pieces are copied out before the first one is typed, so a SetData during the pass
    // changes only the next pass.
    for (const std::string& character : CharactersOf(cachedMessage)) {
      if (token->cancelled) co_return;
      if (textMessage) {
        std::string& text = textMessage->text;
        // Takes the old cursor off before the next character: with "_", "a_" becomes "a" and then
        // "ab_". The min covers a view that holds less than the cursor.
        if (!text.empty()) text.erase(text.size() - std::min(cursor, text.size()));
        text += character;
        text += leadingChar;
      }
      co_await WaitMilliseconds(betweenChars);
    }
    if (textMessage && cursor > 0) {
      std::string& text = textMessage->text;
      text.erase(text.size() - std::min(cursor, text.size()));
    }
    if (!isLoop) break;
    const double end = platform::Runtime::Instance().time().time + forLoop / 1000.0;
    // The condition also watches the token, so cancelling ends the pause early. It captures the
    // token and the end time, not the component.
    platform::Until pause{
        [token, end] { return token->cancelled || platform::Runtime::Instance().time().time >= end; }};
    co_await pause;
  }
  // A run that ends lets the next message be played.
  if (!token->cancelled) isPlaying = false;
}

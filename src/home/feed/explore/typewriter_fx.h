#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/routine.h"
#include "platform/scene/component.h"

namespace platform {
class Text;
}

// Types a message into a text view one character at a time, optionally followed by a cursor text, optionally
// again and again with a pause between passes. A run that does not loop ends and can be started again, so a
// view that sets a new message and plays it each time it is filled shows every message typed.
class TypewriterFx : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "TypewriterFx";

  platform::Text* textMessage = nullptr;
  float delayBeforeStart = 0;
  float timeBtwChars = 0.1f;
  std::string leadingChar;
  bool leadingCharBeforeDelay = false;
  bool isLoop = false;
  float delayForLoop = 2;
  std::string cachedMessage;
  bool isPlaying = false;

  // Nothing when message is the one playing; otherwise it is kept for the next pass and the view is emptied.
  void SetData(const std::string& message);
  // Starts a run unless one is under way; a hidden component starts it when it shows.
  void Play();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Ends the wait between passes when the component goes.
  struct Cancellation {
    bool cancelled = false;
  };

  platform::Routine TypeRoutine(std::shared_ptr<Cancellation> token);
  void Cancel();

  std::shared_ptr<Cancellation> cancellation;
  bool firstEnable_ = true;
  bool playWhenShown_ = false;
};

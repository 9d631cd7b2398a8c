#pragma once

#include <string>

class IGameUI;

// The screen a world-writing detail form works for: the UI manager its gallery opens through, and the popup it
// tells the user with.
class IWorldWritingDetailOwner {
 public:
  virtual ~IWorldWritingDetailOwner() = default;
  virtual IGameUI* IUI() = 0;
  virtual void OpenNormalPopup(const std::string& title, const std::string& content) = 0;
};

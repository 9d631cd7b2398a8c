#pragma once

// What the home tabs ask of the main screen while they load their modules.
class IStateMain {
 public:
  virtual ~IStateMain() = default;
  // Whether the home tabs may go on loading modules now.
  virtual bool ContinueLoadHomeModules() = 0;
};

#pragma once

#include <memory>

// The advertising-identifier agent of the other phone platform. It has nothing to do on this one; nothing makes it,
// and Destroy() ends it should something have.
class IOSAdvertisementAgent {
 public:
  static IOSAdvertisementAgent& Instance();
  static bool HasInstance();
  // Destroys the instance at once when one is alive.
  static void Destroy();

 private:
  static std::unique_ptr<IOSAdvertisementAgent>& Slot();
};

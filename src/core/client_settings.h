#pragma once

#include <string>

// Deployment settings of the client that must not live in code. Read from the settings file; never
// logged.
struct ClientSettings {
  // The customer-support chat channel that error popups offer.
  std::string supportChannelUrl = "https://pf.kakao.com/lumendeck/chat";
};

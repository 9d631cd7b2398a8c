#pragma once

#include <memory>

class AppConfig;
struct ClientSettings;

// The host's configuration as the content's start-up reads and sets it; the host's application facet offers it.
class IAppConfigHost {
 public:
  virtual ~IAppConfigHost() = default;
  virtual AppConfig* Config() = 0;
  virtual void SetConfig(std::shared_ptr<AppConfig> config) = 0;
  // Deployment settings the client must not carry in code.
  virtual const ClientSettings& Settings() const = 0;
};

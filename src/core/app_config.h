#pragma once

// The app configuration of this app version: server addresses, version and maintenance gates.
class AppConfig {
 public:
  virtual ~AppConfig() = default;
};

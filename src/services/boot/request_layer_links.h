#pragma once

#include <functional>
#include <string>

#include "net/request_ui.h"
#include "platform/runtime/owner.h"

class IGameUI;
class IGameState;
class IGameUGS;
class IWorldUser;

// The request layer's links to one host: its popups, cover and web-view pages, its state machine
// and the signed-in user. Made when the start-up brings the connector up; gone with the host.
class RequestLayerLinks final : public RequestUi, public platform::Owner {
 public:
  static constexpr float kClearCoverSeconds = 0.001f;

  explicit RequestLayerLinks(IGameUI& host);

  std::string Token() const override;
  bool HasToken() const override;
  const UserPrefs* User() const override;
  bool IsDisposed(platform::Owner& owner) const override;
  bool IsLive(platform::Owner& owner) const override;
  void HideLoading() override;
  bool IsCovered() const override;
  void ShowCover() override;
  platform::Routine ClearCover() override;
  void ShowRetryPopup(const std::string& title, const std::string& text,
                      std::function<void(bool retry)> onAnswer) override;
  void ShowSessionLostPopup(const std::string& title, const std::string& text,
                            std::function<void()> onConfirm) override;
  void ShowCommonError(int err) override;
  void ReportError(const std::string& summary, const std::string& description) override;
  void Restart() override;

 private:
  // Freezes an open web-view page under a popup; the function given back brings it live again.
  std::function<void()> ParkWebSurface();

  IGameUI& ui_;
  IGameState* states_;
  IGameUGS* reports_;
  IWorldUser* user_;
};

// Brings the request layer up for this host: the connector reports to its screens from now on.
void LinkRequestLayer(IGameUI& host);

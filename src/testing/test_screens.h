#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/states/abstract_game_state.h"
#include "app/views/ui_base.h"
#include "platform/scene/view_template.h"

class StateRegistry;

namespace testhost {

// What the test screens did, in order: "A.OnLoad", "B.Dispose", "cb.onLoad"...
struct ScreenJournal {
  std::vector<std::string> events;
  void Add(std::string e) { events.push_back(std::move(e)); }
  bool Has(const std::string& e) const;
  // The events that start with prefix, in order.
  std::vector<std::string> Of(const std::string& prefix) const;
  void Clear() { events.clear(); }
};

// Pages of the test screens; each uses a real view name so that the view manager places it.
template <const char* Name>
class TestPage : public UI::Base {
 public:
  static constexpr std::string_view kTypeName = Name;
  void ScrollToTop() override {}
};

inline constexpr char kPageA[] = "UI_Page_Main";
inline constexpr char kPageB[] = "UI_Page_Logo";
inline constexpr char kPageC[] = "UI_Page_Login";
using PageA = TestPage<kPageA>;
using PageB = TestPage<kPageB>;
using PageC = TestPage<kPageC>;

// A screen that journals its hooks, takes its page in its loading routine and can be told to
// fail its load or to wait for a signal before it ends.
class JournalingState : public GameState::AbstractGameState {
 public:
  static ScreenJournal* journal;
  static int failNextLoadWith;
  static bool holdLoads;

  void Set(IGame& game) override;
  void SetCachedStateParam(StateParamPtr param) override;
  void Init(IGame& game) override;
  void SetOwnUI() override;
  void Uninit() override;
  void Pause() override;
  void Resume() override;
  void Reset() override;
  void OnChangedState() override;
  bool OnErrorWhenChangingState(int errorCode) override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  using AbstractGameState::Dispose;
  void Dispose() override;

  UI::Base* page = nullptr;
  int backKeyPresses = 0;

 protected:
  virtual std::string Tag() const = 0;
  virtual UI::Base* TakePage() = 0;
  void Back() override;
  void Log(const std::string& hook) const;
};

class StateA : public JournalingState {
 public:
  EGameState GameState() const override { return EGameState::Main; }

 protected:
  std::string Tag() const override { return "A"; }
  UI::Base* TakePage() override { return iUI->GetUI<PageA>(); }
};

class StateB : public JournalingState {
 public:
  EGameState GameState() const override { return EGameState::Logo; }

 protected:
  std::string Tag() const override { return "B"; }
  UI::Base* TakePage() override { return iUI->GetUI<PageB>(); }
};

class StateC : public JournalingState {
 public:
  EGameState GameState() const override { return EGameState::Login; }

 protected:
  std::string Tag() const override { return "C"; }
  UI::Base* TakePage() override { return iUI->GetUI<PageC>(); }
};

// A second class on StateB's page, for screens of one class sharing a page.
class StateB2 : public StateB {
 protected:
  std::string Tag() const override { return "B2"; }
};

void RegisterTestScreens(StateRegistry& states);
void RegisterTestPages(platform::TemplateRegistry& templates);

// Registers the template of one view class: a stretched root named after the class, carrying it.
template <class View>
void RegisterTestPage(platform::TemplateRegistry& templates) {
  templates.Register(std::string(View::kTypeName), [] {
    auto root = std::make_unique<platform::GameObject>(std::string(View::kTypeName));
    root->transform().Stretch();
    root->AddComponent<View>();
    return root;
  });
}

}  // namespace testhost

/*
 * Writes the life-cycle hooks of the test screens into one journal, so that tests can check which
 * ran and in what order. Hooks that pass on to the base class log first, so whatever the base
 * triggers appears after them. The journal pointer and the two load switches are static and shared
 * by all these screens, so a test has to put them back itself.
 */
#include "testing/test_screens.h"

#include "app/host/i_game.h"
#include "app/states/state_registry.h"

namespace testhost {

ScreenJournal* JournalingState::journal = nullptr;
int JournalingState::failNextLoadWith = 0;
bool JournalingState::holdLoads = false;

bool ScreenJournal::Has(const std::string& e) const {
  for (auto& x : events)
    if (x == e) return true;
  return false;
}

// rfind with position 0 compares only at the start: "B." finds "B.OnLoad" but not "B2.OnLoad". An
// empty prefix returns everything.
std::vector<std::string> ScreenJournal::Of(const std::string& prefix) const {
  std::vector<std::string> out;
  for (auto& x : events)
    if (x.rfind(prefix, 0) == 0) out.push_back(x);
  return out;
}

// Without a journal nothing is recorded, and the screens work as usual.
void JournalingState::Log(const std::string& hook) const {
  if (journal) journal->Add(Tag() + "." + hook);
}

void JournalingState::Set(IGame& game) {
  Log("Set");
  AbstractGameState::Set(game);
}

void JournalingState::SetCachedStateParam(StateParamPtr param) {
  Log("SetCachedStateParam");
  AbstractGameState::SetCachedStateParam(std::move(param));
}

void JournalingState::Init(IGame& game) {
  Log("Init");
  AbstractGameState::Init(game);
}

void JournalingState::SetOwnUI() { SetUiOwn(page); }

void JournalingState::Uninit() { Log("Uninit"); }

void JournalingState::Pause() {
  Log("Pause");
  AbstractGameState::Pause();
}

void JournalingState::Resume() { Log("Resume"); }

void JournalingState::Reset() { Log("Reset"); }

void JournalingState::OnChangedState() {
  Log("OnChangedState");
  AbstractGameState::OnChangedState();
}

bool JournalingState::OnErrorWhenChangingState(int errorCode) {
  Log("OnErrorWhenChangingState:" + std::to_string(errorCode));
  return AbstractGameState::OnErrorWhenChangingState(errorCode);
}

void JournalingState::OnReceiveMessage(const AbstractStateMessage&) { Log("OnReceiveMessage"); }

platform::Routine JournalingState::OnResume() {
  Log("OnResume");
  co_await AbstractGameState::OnResume();
}

// The journal shows "OnLoad" before "Set", because Set is called from here. The page is taken and
// shown before the first suspension, so it is already there while a load is held.
platform::Routine JournalingState::OnLoad(IGame& game) {
  Log("OnLoad");
  Set(game);
  page = TakePage();
  SetUiOwn(page);
  if (page) page->Show();
  co_await platform::NextFrame();
  co_await platform::While([] { return holdLoads; });
  // Read after the hold, so a test can still choose a failure while the load waits. The code works
  // once: with 7, the first load to get here reports error 7 and the next one succeeds.
  if (failNextLoadWith != 0) {
    ErrorWhenLoad = failNextLoadWith;
    failNextLoadWith = 0;
  }
}

void JournalingState::Dispose() {
  Log("Dispose");
  AbstractGameState::Dispose();
  // The screen does not own the page, so the pointer is dropped once the base class has disposed
  // of its part.
  page = nullptr;
}

void JournalingState::Back() {
  ++backKeyPresses;
  Log("Back");
  AbstractGameState::Back();
}

void RegisterTestScreens(StateRegistry& states) {
  states.Register<StateA>("StateA");
  states.Register<StateB>("StateB");
  states.Register<StateC>("StateC");
  states.Register<StateB2>("StateB2");
}

// Three pages serve four screens, since StateB2 shares PageB with StateB.
void RegisterTestPages(platform::TemplateRegistry& templates) {
  RegisterTestPage<PageA>(templates);
  RegisterTestPage<PageB>(templates);
  RegisterTestPage<PageC>(templates);
}

}  // namespace testhost

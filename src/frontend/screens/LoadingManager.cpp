/*
 * Drives one progress bar from two separate clocks, each an optional that holds a value only while
 * it runs. Update advances them, and each hides the overlay and resets itself at its end.
 */
#include "frontend/screens/LoadingManager.h"

#include "platform/scene/Client.h"
#include "platform/ui/Image.h"
#include "world/Showing.h"

namespace zd {
namespace {

// The short bar has reached 3.5 * 0.25 = 0.875 when it is hidden.
constexpr float kShortFillRate = 0.25f, kShortSeconds = 3.5f;
// The match bar computes to 0.5 + 35 / 70 = 1 after 35 s.
constexpr float kMatchFillRate = 1 / 70.0f, kMatchFirstFill = 0.5f, kMatchSeconds = 99.5f;

}  // namespace

void LoadingManager::LoadingStartGameForMatch() {
  Show();
  countt = 0;
}

void LoadingManager::ExitLoadingStartGame() {
  Hide();
  countt.reset();
}

void LoadingManager::LoadingStartGame() {
  Show();
  count = 0;
}

void LoadingManager::Update() {
  if (count) {
    scroolmove->fillAmount = (*count += DeltaTime()) * kShortFillRate;
    if (*count >= kShortSeconds) {
      Hide();
      count.reset();
    }
  }
  if (countt) {
    scroolmove->fillAmount = (*countt += DeltaTime()) * kMatchFillRate + kMatchFirstFill;
    if (*countt >= kMatchSeconds) ExitLoadingStartGame();
  }
}

void LoadingManager::Show() {
  SetActive(GetClient().random.Pick(backs), true);
  SetActive(CanvesBackrounds, true);
}

void LoadingManager::Hide() {
  SetAllActive(backs, false);
  SetActive(CanvesBackrounds, false);
  scroolmove->fillAmount = 0;
}

}  // namespace zd

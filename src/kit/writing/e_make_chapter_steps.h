#pragma once

// The steps of writing a chapter that the step bar lights.
enum class eMakeChapterSteps {
  WorldBuilding = 1,
  Situation = 2,
  Max = 3,
};

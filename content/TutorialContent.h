#pragma once

namespace content {

/// Resource path of the idle-hint controller template (its shadow and three tutors).
inline constexpr const char* kTutorialControllerPath = "Tutorial/TutorialController";

/// Registers the idle-hint controller template and returns its path. No scene installs it yet.
const char* RegisterTutorialContent();

}  // namespace content

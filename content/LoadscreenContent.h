#pragma once

namespace content {

/// Resource path of the load-screen template.
inline constexpr const char* kLoadscreenPath = "Common/Loadscreen";

/// Registers the load-screen template and returns its path.
const char* RegisterLoadscreenContent();

}  // namespace content

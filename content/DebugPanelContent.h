#pragma once

namespace content {

/// The debug panel and its widget templates.
void RegisterDebugPanelContent();

}  // namespace content

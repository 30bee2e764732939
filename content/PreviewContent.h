#pragma once

namespace engine {
class Transform;
}

namespace content {

/// The preview pictures: looping animations that run by themselves.
inline constexpr const char* kPreviewBasketPath = "GUI/Previews/PreviewBasket";
inline constexpr const char* kPreviewBasketFlipPath = "GUI/Previews/PreviewBasketFlip";
inline constexpr const char* kPreviewCatPath = "GUI/Previews/PreviewCat";
inline constexpr const char* kPreviewSelectBasketPath = "GUI/Previews/PreviewSelectBasket";
inline constexpr const char* kPreviewSelectCatPath = "GUI/Previews/PreviewSelectCat";
inline constexpr const char* kPreviewSelectDepartmentPath = "GUI/Previews/PreviewSelectDepartment";

/// Registers the six templates above.
void RegisterPreviewContent();

/// Places one copy of each preview under `parent`. The moving ones mix world and local x,
/// so `parent` sits at the origin with unit scale.
void PlacePreviews(engine::Transform* parent);

}  // namespace content

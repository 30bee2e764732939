#include "ui/TextAutoScale.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "kit/TextMesh.h"

namespace ui {

void TextAutoScale::Awake() {
  kit::TextMesh* mesh = gameObject().GetComponent<kit::TextMesh>();
  if (!mesh) {
    engine::Log::Error("Missing KitTextMesh for TextAutoScale on game object: " + gameObject().name);
    return;
  }
  _textMesh = mesh;
  font = mesh->font;
  _maxScale = mesh->scale.x;
  UpdateMesh();
}

void TextAutoScale::OnEnable() {
  if (kit::TextMesh* mesh = _textMesh.get())
    _textConnection = mesh->textChanged.Subscribe([this](kit::TextMesh&) { UpdateMesh(); });
  UpdateMesh();
}

void TextAutoScale::OnDisable() { _textConnection.Disconnect(); }

void TextAutoScale::UpdateMesh() {
  kit::TextMesh* mesh = _textMesh.get();
  if (!mesh) return;
  const float measured = mesh->EstimatedBounds().size.x;
  if (measured <= 0) return;
  // A new font is authored at its own size: the scale it has now is the new ceiling.
  if (mesh->font != font) {
    font = mesh->font;
    _maxScale = mesh->scale.x;
  }
  // max then min rather than std::clamp: an authored minimum above the maximum must not be undefined.
  const float s = std::min(std::max(_targetSize * mesh->scale.x / measured, _minScale), _maxScale);
  mesh->scale = {s, s, 1};
}

kit::Bounds TextAutoScale::MeshBound() const {
  const kit::TextMesh* mesh = _textMesh.get();
  return mesh ? mesh->EstimatedBounds() : kit::Bounds{};
}

}  // namespace ui

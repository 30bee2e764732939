/*
 * Stores a label's text, announcing changes, and estimates its block from the shared metric.
 */
#include "kit/TextMesh.h"

#include <cmath>

#include "kit/TextMetrics.h"

namespace kit {

void TextMesh::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  textChanged.Raise(*this);
}

Bounds TextMesh::GetEstimatedMeshBoundsForString(std::string_view text) const {
  auto e = TextMetrics::Measure(text);
  float w = static_cast<float>(e.widestLine) * TextMetrics::kAdvance * std::fabs(scale.x);
  float h = static_cast<float>(e.lines) * TextMetrics::kLineHeight * std::fabs(scale.y);
  // The column is a % 3 and the row a / 3: UpperRight is 2, so a 2 x 1 block is centred at (-1,
  // -0.5).
  int a = static_cast<int>(anchor);
  // The anchor is the point of the block at the object's origin.
  float cx = (a % 3 == 0) ? w / 2 : (a % 3 == 2) ? -w / 2 : 0;
  float cy = (a / 3 == 0) ? -h / 2 : (a / 3 == 2) ? h / 2 : 0;
  return {{cx, cy, 0}, {w, h, 0}};
}

}  // namespace kit

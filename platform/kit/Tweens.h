#pragma once
#include "engine/Math.h"
#include "kit/Label.h"
#include "kit/Sprite.h"
#include "kit/TextMesh.h"
#include "tween/Tween.h"

// Colour and alpha tweens of toolkit sprites, text meshes and labels. Each tween's target
// is the component, so killing the component's tweens or destroying it ends them.
namespace kit {

tween::Tween ColorTo(Sprite& sprite, engine::Color end, float duration);
tween::Tween AlphaTo(Sprite& sprite, float end, float duration);
tween::Tween ColorTo(TextMesh& mesh, engine::Color end, float duration);
tween::Tween AlphaTo(TextMesh& mesh, float end, float duration);
tween::Tween ColorTo(Label& label, engine::Color end, float duration);
tween::Tween AlphaTo(Label& label, float end, float duration);
/// Reveals (or hides) characters one whole step at a time.
tween::Tween MaxVisibleCharactersTo(Label& label, int end, float duration);

}  // namespace kit

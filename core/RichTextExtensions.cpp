/*
 * Changes a label's look at once or over time. The single-value setters run the callback either
 * way: directly when there is no time, otherwise through LinearFade. The gradient setter instead
 * chains colour tweens in one sequence, with the callback as its last step.
 */
#include "core/RichTextExtensions.h"

#include "kit/Label.h"
#include "core/LinearFade.h"
#include "kit/Tweens.h"

namespace core {

tween::Tween RichTextExtensions::SetAlpha(kit::Label& label, float alpha, float time, std::function<void()> cb) {
  if (time <= 0) {
    label.SetAlpha(alpha);
    // Runs before the function returns, so the caller has no handle yet when its callback is
    // called.
    if (cb) cb();
    return {};
  }
  return LinearFade(kit::AlphaTo(label, alpha, time), std::move(cb));
}

tween::Tween RichTextExtensions::SetColor(kit::Label& label, engine::Color color, float time, std::function<void()> cb) {
  if (time <= 0) {
    label.color = color;
    if (cb) cb();
    return {};
  }
  return LinearFade(kit::ColorTo(label, color, time), std::move(cb));
}

tween::Tween RichTextExtensions::SetMaxVisibleCharacters(kit::Label& label, int count, float time,
                                                         std::function<void()> cb) {
  if (time <= 0) {
    label.maxVisibleCharacters = count;
    if (cb) cb();
    return {};
  }
  return LinearFade(kit::MaxVisibleCharactersTo(label, count, time), std::move(cb));
}

tween::Sequence RichTextExtensions::SetGradientColor(kit::Label& label, const std::vector<GradientColorKey>& gradient,
                                                     float time, std::function<void()> cb) {
  tween::Sequence seq = tween::Sequence::Create();
  for (size_t i = 0; i < gradient.size(); ++i) {
    const GradientColorKey& key = gradient[i];
    // A first key at time 0 is the starting colour, so it is set now and takes no part in the
    // sequence.
    if (i == 0 && key.time <= 0) {
      label.color = key.color;
      continue;
    }
    float length;
    // The last key gets all the time left, whatever its own key time, so the fade ends at the
    // requested time. With time 2 and keys at 0, 0.25 and 0.5, the first is set at once, the
    // second takes 0.5 and the last 1.5. Key times must ascend, or a length turns negative.
    if (i + 1 == gradient.size()) length = time - seq.Duration();
    else if (i == 0) length = key.time * time;
    else length = (key.time - gradient[i - 1].time) * time;
    seq.Append(kit::ColorTo(label, key.color, length));
  }
  // For an empty gradient the sequence holds just this callback.
  if (cb) seq.AppendCallback(std::move(cb));
  return seq;
}

}  // namespace core

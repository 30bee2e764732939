/*
 * Shows a promoted app's icon on a scene sprite and runs its animations. CheckForShow first has
 * the cached sprite loaded and fitted, and only then activates the object and reports the icon as
 * shown. The entrance sequence ends by starting the wobble, which restarts itself after each
 * round. Taps go to the same icon controller.
 */
#include "crosspromo/BaseCrosspromoIconButton.h"

#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "plexa/LoadPaths.h"
#include "plexa/Utils.h"
#include "crosspromo/CrosspromoController.h"
#include "crosspromo/CrosspromoLoadManager.h"
#include "tween/Shortcuts.h"

namespace plexa {

void BaseCrosspromoIconButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _crosspromoController = c.TryResolve<CrosspromoController>();
  _crosspromoLoadManager = c.TryResolve<CrosspromoLoadManager>();
}

void BaseCrosspromoIconButton::CheckForShow() {
  if (IsReadyToShow()) Show();
}

// Not a pure test: on success it has already put the sprite, colour and scale on the renderer. The
// name check comes before the bundle id is used to build a cache path.
bool BaseCrosspromoIconButton::IsReadyToShow() {
  engine::SpriteRenderer* renderer = _iconSprite.get();
  if (!renderer || _scale <= 0 || !_crosspromoController || !_crosspromoLoadManager) return false;
  IconController& icon = _crosspromoController->Icon();
  if (!icon.IsAvailable(_iconType)) return false;
  const std::string bundleId = icon.CurrentAppBundleId();
  if (!Utils::IsPlainName(bundleId)) return false;
  auto sprite = _crosspromoLoadManager->LoadSprite(LoadPaths::GetCrosspromoIconCachePath(bundleId, _iconType));
  if (!sprite) return false;  // a copy that no longer decodes was dropped: never show it broken
  renderer->runtimeSprite = sprite;
  renderer->color = engine::Color::white();
  // Scales by width alone, keeping the proportions. With _scale 2, a sprite 200 wide gets 2 * 100
  // / 200 = 1, and one 400 wide gets 0.5.
  const float s = _scale * 100 / sprite->size().x;
  renderer->transform().SetLocalScale({s, s, s});
  return true;
}

tween::Sequence BaseCrosspromoIconButton::Show() {
  gameObject().SetActive(true);
  if (_crosspromoController) _crosspromoController->Icon().Show(_iconType);
  // Starts from zero so the icon stays invisible through the half-second delay. The four yoyo
  // loops later end back at scale 1, since their number is even.
  engine::Transform& t = transform();
  t.SetLocalScale({0, 0, 0});
  return tween::Sequence::Create()
      .AppendInterval(0.5f)
      .Append(tween::Scale(t, 1.0f, 0.4f).SetEase(tween::Ease::OutBack))
      .Append(tween::Scale(t, 1.05f, 0.35f).SetLoops(4, tween::LoopType::Yoyo))
      .AppendCallback([this] { Shake(); })
      .SetTarget(this);
}

void BaseCrosspromoIconButton::Shake() {
  engine::Transform& t = transform();
  // The resting position is read anew each round, and the last move returns to it, so the wobble
  // does not drift.
  const float x = t.localPosition().x;
  _shake = tween::Sequence::Create()
               .AppendInterval(10.0f)
               .Append(tween::LocalMoveX(t, x + ShakeOffset, 0.1f).SetEase(tween::Ease::Linear))
               .Append(tween::LocalMoveX(t, x - ShakeOffset, 0.1f).SetEase(tween::Ease::Linear).SetLoops(3, tween::LoopType::Yoyo))
               .Append(tween::LocalMoveX(t, x, 0.1f))
               .AppendCallback([this] { Shake(); })
               .SetTarget(this);
}

void BaseCrosspromoIconButton::ButtonAction() {
  if (_crosspromoController) _crosspromoController->Icon().Click(_iconType);
}

}  // namespace plexa

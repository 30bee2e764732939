/*
 * Puts an ad on its own camera, pauses the app behind it and hands control back when the ad is
 * closed. Open builds the objects, stores the two callbacks and pauses the world; Update then
 * counts the ad down and adds the close button, whose click leads to Close. Close undoes the pause
 * and reports last, so the caller's code runs in a resumed app.
 */
#include "sdk/FullScreenAdScreen.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"

namespace sdk {
namespace {

engine::Ref<FullScreenAdScreen> g_current;

// Puts the object on the ad layer as well as under the parent, because the camera's mask has that
// one bit set and would skip an object on another layer.
engine::GameObject* Child(const char* name, engine::Transform* parent, engine::Vector3 pos) {
  auto* go = engine::GameObject::Create(name, parent);
  go->layer = FullScreenAdScreen::Layer;
  go->transform().SetLocalPosition(pos);
  return go;
}

}  // namespace

FullScreenAdScreen* FullScreenAdScreen::Open(const std::string& title, double adSeconds, std::function<void()> onPlayed,
                                             std::function<void()> onGone) {
  auto& world = engine::World::Current();
  auto* root = engine::GameObject::Create("AdScreen " + title);
  root->layer = Layer;
  engine::DontDestroyOnLoad(root);
  // Far from every scene, so its camera sees only its own screen.
  root->transform().SetLocalPosition({10000, 10000, 0});
  auto* camera = root->AddComponent<engine::Camera>();
  camera->depth = 1000;
  camera->cullingMask = 1u << Layer;
  auto* blocker = Child("AdBlockCollider", &root->transform(), {0, 0, 50});
  blocker->AddComponent<engine::BoxCollider>()->SetSize({500, 500, 1});

  auto* screen = root->AddComponent<FullScreenAdScreen>();
  screen->_remaining = adSeconds;
  screen->_onPlayed = std::move(onPlayed);
  screen->_onGone = std::move(onGone);
  g_current = engine::Ref<FullScreenAdScreen>(screen);
  world.SetFocus(false);
  world.SetPaused(true);
  return screen;
}

FullScreenAdScreen* FullScreenAdScreen::Current() {
  // A closed screen counts as gone even while its object can still be reached, so code run from
  // the close callback already gets null here.
  auto* s = g_current.get();
  return s && !s->_closed ? s : nullptr;
}

void FullScreenAdScreen::Update() {
  if (_played) return;
  // The ad plays on while the app is paused: unscaled time.
  _remaining -= engine::Time::unscaledDeltaTime();
  // With 5 seconds to play and frames of 2, the remainder goes 3, 1, -1 and the third frame ends
  // the ad. Zero or less ends it on the first Update.
  if (_remaining > 0) return;
  _played = true;
  if (_onPlayed) _onPlayed();
  auto* button = Child("AdCloseButton", &gameObject().transform(), {4, 4, 40});
  button->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1.5f, 1});
  auto* item = button->AddComponent<kit::UIItem>();
  // The click handler holds a reference that it tests, not a bare pointer.
  engine::Ref<FullScreenAdScreen> self(this);
  auto c = item->OnClick().Subscribe([self] {
    if (auto* s = self.get()) s->Close();
  });
  _connections.Add(std::move(c));
}

void FullScreenAdScreen::Close() {
  // Makes a second call harmless: the world is resumed and the callback run once per screen.
  if (_closed) return;
  _closed = true;
  engine::Destroy(&gameObject());
  auto& world = engine::World::Current();
  world.SetFocus(true);
  world.SetPaused(false);
  if (_onGone) _onGone();
}

}  // namespace sdk

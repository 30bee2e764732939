/*
 * Builds the animated preview pictures shown on the menu, using plain sprite objects whose parts
 * are handed to the preview components that animate them. RegisterPreviewContent stores one
 * builder per path, and PlacePreviews later looks the same paths up and instantiates what it
 * finds, so registration has to come first. The builders fix the starting state the animations
 * rely on: which picture begins transparent, which parts share a parent and so move together, and
 * the order of entries in each list. Small z steps of 0.01 or 0.02 decide which part lies in
 * front, with the smaller z nearer.
 */
#include "content/PreviewContent.h"

#include <string>

#include "content/ContentObjects.h"
#include "delivery/AnimationPreviewBasket.h"
#include "delivery/AnimationPreviewCat.h"
#include "delivery/AnimationPreviewSelectBasket.h"
#include "delivery/AnimationPreviewSelectCat.h"
#include "delivery/AnimationsPreviewSelectDepartment.h"
#include "delivery/AnimationsPreviewSelectDepartmentPompo.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// An alpha of 0 makes a picture that is present but unseen, ready to be faded or switched in.
engine::SpriteRenderer* Picture(const std::string& name, Transform* parent, Vector3 pos = {}, float alpha = 1) {
  auto* renderer = MakeObject(name, parent, pos)->AddComponent<engine::SpriteRenderer>();
  renderer->color.a = alpha;
  return renderer;
}

/// The basket: two pictures and two wheels; `flip` swaps the pictures, else they pulse.
GameObject* BuildBasket(Transform* parent, bool flip) {
  GameObject* root = MakeObject(flip ? "PreviewBasketFlip" : "PreviewBasket", parent);
  auto* basket = root->AddComponent<delivery::AnimationPreviewBasket>();
  basket->selectViewAlpha = flip;
  // Both pictures lie at the same spot, with the plain one first and opaque and the selected one
  // second and transparent. Keep this order, as the list is the component's only way to tell them
  // apart.
  basket->_sprites = {Picture("Basket", &root->transform()), Picture("BasketSelected", &root->transform(), {}, 0)};
  for (float x : {-0.6f, 0.6f}) {
    GameObject* wheel = MakeObject("Wheel", &root->transform(), {x, -0.7f, -0.01f});
    wheel->AddComponent<engine::SpriteRenderer>();
    basket->_transforms.emplace_back(wheel);
  }
  return root;
}

/// The cat: eyes that blink, a tail and two hands.
GameObject* BuildCat(Transform* parent) {
  GameObject* root = MakeObject("PreviewCat", parent);
  auto* cat = root->AddComponent<delivery::AnimationPreviewCat>();
  Picture("Body", &root->transform());
  cat->_openEyes = Picture("OpenEyes", &root->transform(), {0, 0.5f, -0.01f});
  // Placed exactly over the open eyes but transparent, so a blink needs only a change of alpha on
  // the two.
  cat->_closedEyes = Picture("ClosedEyes", &root->transform(), {0, 0.5f, -0.01f}, 0);
  // The tail's z is positive and puts it behind the body, while the hands at -0.01 lie in front.
  cat->_tail = MakeObject("Tail", &root->transform(), {0.8f, -0.4f, 0.01f});
  cat->_handR = MakeObject("HandR", &root->transform(), {0.5f, 0, -0.01f});
  cat->_handL = MakeObject("HandL", &root->transform(), {-0.5f, 0, -0.01f});
  for (GameObject* part : {cat->_tail.get(), cat->_handR.get(), cat->_handL.get()}) part->AddComponent<engine::SpriteRenderer>();
  return root;
}

/// A department strip that scrolls past, its second part and the characters who wave and smile.
template <class Preview>
GameObject* BuildSelect(Transform* parent, const char* name, int characters) {
  // Works for any `Preview` type that has `_moveContent`, `_part`, `_hand` and `_mouth`; a type
  // without one of them fails to compile.
  GameObject* root = MakeObject(name, parent);
  auto* preview = root->AddComponent<Preview>();
  GameObject* content = MakeObject("MoveContent", &root->transform());
  Picture("Strip", &content->transform());
  preview->_moveContent = content;
  // A sibling of the moving content, not its child, so moving one leaves the other in place and
  // the component has to place both.
  preview->_part = MakeObject("Part", &root->transform());
  Picture("Strip", &preview->_part->transform());
  for (int j = 0; j < characters; ++j) {
    // Characters stand 2 units apart, so three of them are at x 0, 2 and 4. As children of the
    // content they scroll along with the strip.
    GameObject* character = MakeObject("Character" + std::to_string(j), &content->transform(), {2.0f * static_cast<float>(j), 0, -0.01f});
    GameObject* hand = MakeObject("Hand", &character->transform(), {0.4f, 0, -0.01f});
    hand->AddComponent<engine::SpriteRenderer>();
    preview->_hand.emplace_back(hand);
    // Each character adds one hand but two mouths, so character j owns hand j and mouths 2j
    // (plain) and 2j + 1 (happy). Character 1, for example, has hand 1 and mouths 2 and 3. Adding
    // or reordering a picture here would break that pairing.
    preview->_mouth.emplace_back(Picture("Mouth", &character->transform(), {0, 0.3f, -0.01f}));
    preview->_mouth.emplace_back(Picture("MouthHappy", &character->transform(), {0, 0.3f, -0.01f}, 0));
  }
  return root;
}

/// The department with Pompo, who walks across its four waypoints and dances.
GameObject* BuildDepartment(Transform* parent) {
  GameObject* root = MakeObject("PreviewSelectDepartment", parent);
  GameObject* content = MakeObject("MoveContent", &root->transform());
  Picture("Strip", &content->transform());
  GameObject* part = MakeObject("Part", &root->transform());
  Picture("Strip", &part->transform());

  GameObject* walk = MakeObject("Pompo", &root->transform());
  auto* pompo = walk->AddComponent<delivery::AnimationsPreviewSelectDepartmentPompo>();
  // The cat starts on the first waypoint, (-6, -1). The body and limbs are its children, so moving
  // this one object carries the whole figure.
  GameObject* cat = MakeObject("PompoCat", &walk->transform(), {-6, -1, -0.02f});
  Picture("Body", &cat->transform());
  pompo->_pompo = cat;
  pompo->_hand = MakeObject("Hand", &cat->transform(), {0.4f, 0.2f, -0.01f});
  pompo->_legL = MakeObject("LegL", &cat->transform(), {-0.2f, -0.5f, -0.01f});
  pompo->_legR = MakeObject("LegR", &cat->transform(), {0.2f, -0.5f, -0.01f});
  for (GameObject* limb : {pompo->_hand.get(), pompo->_legL.get(), pompo->_legR.get()}) limb->AddComponent<engine::SpriteRenderer>();
  int i = 0;
  // The waypoints hang from the walk object, not from the cat, so they stay put while the cat
  // moves. They are stored from left to right as Wp0 to Wp3, at x -6, -1, -0.5 and 1.5.
  for (float x : {-6.0f, -1.0f, -0.5f, 1.5f}) pompo->_wps.emplace_back(MakeObject("Wp" + std::to_string(i++), &walk->transform(), {x, -1, -0.02f}));

  auto* department = root->AddComponent<delivery::AnimationsPreviewSelectDepartment>();
  department->_moveContent = content;
  department->_part = part;
  // The department holds the Pompo component itself, so it can drive the walk alongside its own
  // scrolling.
  department->_pompo = pompo;
  return root;
}

}  // namespace

void RegisterPreviewContent() {
  // A template's builder takes only the parent, so the lambda supplies the extra `flip` argument.
  // The same is done below for the name and the number of characters.
  engine::Templates::Register(kPreviewBasketPath, engine::Template{"PreviewBasket", [](Transform* p) { return BuildBasket(p, false); }});
  engine::Templates::Register(kPreviewBasketFlipPath, engine::Template{"PreviewBasketFlip", [](Transform* p) { return BuildBasket(p, true); }});
  engine::Templates::Register(kPreviewCatPath, engine::Template{"PreviewCat", BuildCat});
  engine::Templates::Register(kPreviewSelectBasketPath, engine::Template{"PreviewSelectBasket", [](Transform* p) {
    return BuildSelect<delivery::AnimationPreviewSelectBasket>(p, "PreviewSelectBasket", 2);
  }});
  engine::Templates::Register(kPreviewSelectCatPath, engine::Template{"PreviewSelectCat", [](Transform* p) {
    return BuildSelect<delivery::AnimationPreviewSelectCat>(p, "PreviewSelectCat", 3);
  }});
  engine::Templates::Register(kPreviewSelectDepartmentPath, engine::Template{"PreviewSelectDepartment", BuildDepartment});
}

void PlacePreviews(Transform* parent) {
  // A path with no registered template is skipped without an error, so the menu still builds but
  // lacks that preview. A new preview needs its path both here and in RegisterPreviewContent.
  for (const char* path : {kPreviewBasketPath, kPreviewBasketFlipPath, kPreviewCatPath, kPreviewSelectBasketPath,
                           kPreviewSelectCatPath, kPreviewSelectDepartmentPath})
    if (const engine::Template* t = engine::Templates::Find(path)) engine::Instantiate(*t, parent);
}

}  // namespace content

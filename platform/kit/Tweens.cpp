/*
 * Builds colour, alpha and visible-character tweens over toolkit components by giving the tween
 * library a getter and a setter for one field. The colour and alpha overloads go through two
 * shared templates, so a new component type needs a public color member plus its own overloads.
 */
#include "kit/Tweens.h"

namespace kit {
namespace {

// Every component here keeps its colour in a public `color` member.
template <class T>
tween::Tween ColorOf(T& c, engine::Color end, float duration) {
  // The closures hold a plain pointer and do not keep the component alive, so SetTarget has to tie
  // the tween to it.
  T* p = &c;
  return tween::To([p] { return p->color; }, [p](engine::Color v) { p->color = v; }, end, duration).SetTarget(p);
}

template <class T>
tween::Tween AlphaOf(T& c, float end, float duration) {
  T* p = &c;
  // The accessors pass the whole colour, although the end value is only an alpha.
  return tween::Alpha([p] { return p->color; }, [p](engine::Color v) { p->color = v; }, end, duration).SetTarget(p);
}

}  // namespace

tween::Tween ColorTo(Sprite& sprite, engine::Color end, float duration) { return ColorOf(sprite, end, duration); }
tween::Tween AlphaTo(Sprite& sprite, float end, float duration) { return AlphaOf(sprite, end, duration); }
tween::Tween ColorTo(TextMesh& mesh, engine::Color end, float duration) { return ColorOf(mesh, end, duration); }
tween::Tween AlphaTo(TextMesh& mesh, float end, float duration) { return AlphaOf(mesh, end, duration); }
tween::Tween ColorTo(Label& label, engine::Color end, float duration) { return ColorOf(label, end, duration); }
tween::Tween AlphaTo(Label& label, float end, float duration) { return AlphaOf(label, end, duration); }

tween::Tween MaxVisibleCharactersTo(Label& label, int end, float duration) {
  Label* p = &label;
  return tween::To([p] { return p->maxVisibleCharacters; }, [p](int v) { p->maxVisibleCharacters = v; }, end,
                   duration)
      .SetTarget(p);
}

}  // namespace kit

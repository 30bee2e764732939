/*
 * Gives the glaze phase its machine, shadow and particles as plain pointers, which are null when
 * the matching reference is empty.
 */
#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "factory/AbstractFactoryTool.h"

namespace engine {
class ParticleSystem;
}

namespace factory {

/// The glaze machine tool ("Glaze").
class FactoryGlaze : public AbstractFactoryTool {
 public:
  engine::Ref<engine::GameObject> _glazeMachine;
  engine::Ref<engine::GameObject> _glazeMachineShadow;
  engine::Ref<engine::ParticleSystem> _glazeMachineParticles;

  engine::GameObject* GlazeMachine() const { return _glazeMachine.get(); }
  engine::GameObject* GlazeMachineShadow() const { return _glazeMachineShadow.get(); }
  // ColoringRoutine plays these for each pour and fetches them again after its wait to stop them.
  engine::ParticleSystem* GlazeMachineParticles() const { return _glazeMachineParticles.get(); }
};

}  // namespace factory

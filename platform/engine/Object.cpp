/*
 * Hands out instance ids counting up from 1, and clears the lifeline on destruction.
 */
#include "engine/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId++), life_(std::make_shared<Lifeline>()) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine

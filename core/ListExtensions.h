#pragma once
#include <chrono>
#include <functional>
#include <random>
#include <vector>

#include "engine/Random.h"

namespace core {

/// Random picks and in-place edits of lists. Picks use the app's shared random source;
/// `Shuffle` has a generator of its own, seeded from the clock.
class ListExtensions {
 public:
  /// A uniformly random element; the element type's default for a null or empty list.
  template <class T>
  static T GetRandomItem(const std::vector<T>* list) {
    if (!list || list->empty()) return T{};
    return (*list)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
  }
  template <class T>
  static T GetRandomItem(const std::vector<T>& list) {
    return GetRandomItem(&list);
  }

  /// Picks as GetRandomItem, then removes the first element equal to the pick.
  template <class T>
  static T RemoveRandomItem(std::vector<T>* list) {
    if (!list || list->empty()) return T{};
    T item = GetRandomItem(static_cast<const std::vector<T>*>(list));
    for (auto it = list->begin(); it != list->end(); ++it)
      if (*it == item) {
        list->erase(it);
        break;
      }
    return item;
  }
  template <class T>
  static T RemoveRandomItem(std::vector<T>& list) {
    return RemoveRandomItem(&list);
  }

  /// True when an element matched and was removed.
  template <class T, class Pred>
  static bool RemoveFirst(std::vector<T>& list, Pred predicate) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (predicate(*it)) {
        list.erase(it);
        return true;
      }
    return false;
  }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::mt19937& gen = ShuffleGenerator();
    for (size_t i = list.size(); i > 1; --i) {
      const size_t j = std::uniform_int_distribution<size_t>(0, i - 1)(gen);
      std::swap(list[j], list[i - 1]);
    }
  }

 private:
  static std::mt19937& ShuffleGenerator() {
    static std::mt19937 gen(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return gen;
  }
};

}  // namespace core

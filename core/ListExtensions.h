#pragma once
#include <functional>
#include <vector>

#include "engine/Random.h"

namespace core {

/// Random picks and in-place edits of lists, all drawn from the app's shared (seeded) source.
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
    engine::Random::Global().Shuffle(list);
  }
};

}  // namespace core

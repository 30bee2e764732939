#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RunLocal.h"
#include "engine/Transform.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryDecorDictionary.h"
#include "factory/FactoryFormsDictionary.h"
#include "factory/FactoryFormsId.h"
#include "factory/FactoryStrewsDictionary.h"
#include "factory/FormsConfigHolder.h"
#include "factory/StrewsConfigHolder.h"
#include "factory/TaskData.h"
#include "factory/TaskGenerator.h"

namespace factory {

/// An order maker plus the order data that outlives scenes: the finished task-mode order
/// with its cake box, the task board's orders and the factory content tables, each table
/// loaded on first use and shared for the rest of the run.
///
/// Cross-scene data of the app, kept here because its fields are factory types.
class AppCommonData {
 public:
  using TaskPtr = std::shared_ptr<const factory::TaskData>;

  /// The order this holder made; a new free-mode order on the first call. Callers make a
  /// new holder per order they need.
  TaskPtr CurrentTask(const factory::DecorsConfigHolder& decorsConfig, const factory::ColorsConfigHolder& colorsConfig,
                      const factory::FormsConfigHolder& formsConfig, const factory::StrewsConfigHolder& strewsConfig,
                      factory::FactoryFormsId formId) {
    if (!_currentTask)
      _currentTask = factory::TaskGenerator().GetFreeGameModeTask(decorsConfig, colorsConfig, formsConfig,
                                                                  strewsConfig, formId);
    return _currentTask;
  }
  void SetCurrentTask(TaskPtr task) { _currentTask = std::move(task); }

  static TaskPtr& LastTask() { return _run->lastTask; }

  static const TaskPtr& CompletedTask() { return _run->completedTask; }
  /// The finished cake box, kept across scene loads; empty once destroyed.
  static engine::GameObject* CompletedTaskCake() { return _run->completedTaskCake.get(); }

  /// Keeps the order and, when given, its cake box: moved to the scene root and kept
  /// across loads. Whoever clears the cake destroys it.
  static void SetCompletedTask(TaskPtr task, engine::Transform* cake) {
    _run->completedTask = std::move(task);
    if (!cake) {
      _run->completedTaskCake.reset();
      return;
    }
    _run->completedTaskCake = &cake->gameObject();
    cake->SetParent(nullptr);
    engine::DontDestroyOnLoad(&cake->gameObject());
  }

  static const std::vector<TaskPtr>& TasksList() { return _run->tasksList; }
  static void AddTask(const TaskPtr& task) {
    auto& list = _run->tasksList;
    if (std::find(list.begin(), list.end(), task) == list.end()) list.push_back(task);
  }
  static void RemoveTask(const TaskPtr& task) { std::erase(_run->tasksList, task); }

  static const factory::FactoryColorsDictionary& ColorsDictionary() {
    static const factory::FactoryColorsDictionary dictionary;
    return dictionary;
  }
  static const factory::FactoryFormsDictionary& FormsDictionary() {
    static const factory::FactoryFormsDictionary dictionary;
    return dictionary;
  }
  static const factory::FactoryStrewsDictionary& StrewDictionary() {
    static const factory::FactoryStrewsDictionary dictionary;
    return dictionary;
  }
  static const factory::FactoryDecorDictionary& DecorDictionary() {
    static const factory::FactoryDecorDictionary dictionary;
    return dictionary;
  }

 private:
  // What outlives scenes lives as long as the run.
  struct RunData {
    TaskPtr lastTask;
    TaskPtr completedTask;
    engine::Ref<engine::GameObject> completedTaskCake;
    std::vector<TaskPtr> tasksList;
  };

  TaskPtr _currentTask;
  inline static engine::RunLocal<RunData> _run;
};

}  // namespace factory

#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

/// What the original authored as a reusable object: a builder that makes a fresh copy.
/// `content/` registers templates under their resource paths.
struct Template {
  std::string name;
  /// Makes the copy's root (named `name`) with its children and components, under `parent`.
  std::function<GameObject*(Transform* parent)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

/// The template registry, by resource path without extension.
class Templates {
 public:
  static void Register(const std::string& path, Template t);
  /// Null (with a log line) when no template is registered under the path.
  static const Template* Find(const std::string& path);
  static bool Has(const std::string& path);
};

/// Makes a copy of the template without injection; its name gets the copy suffix "(Clone)".
/// Hooks of the copy run when it is complete (creation, then enable), not while it is built.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);

/// The copy suffix added to the name of a template copy's root.
inline constexpr const char* kCloneSuffix = "(Clone)";

}  // namespace engine

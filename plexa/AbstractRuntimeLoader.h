#pragma once
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "core/FileManager.h"
#include "di/Container.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "plexa/AbstractLoader.h"
#include "plexa/PlexaWebLoader.h"

namespace plexa {

/// A loader that keeps every good answer in a cache file and, when the request or the answer
/// fails, hands over the cached copy, else the copy built into the app resources, else none.
template <class T>
class AbstractRuntimeLoader : public AbstractLoader<T> {
 public:
  using typename AbstractLoader<T>::Callback;
  using AbstractLoader<T>::AbstractLoader;

  void Inject(di::Container& c) { _plexaWebLoader = &c.Resolve<PlexaWebLoader>(); }

  /// The cache file relative to the cache folder; empty when there is none.
  virtual std::string _cachePath() const = 0;

  /// The cached copy, else the built-in one, else none; synchronous, no request.
  virtual std::optional<T> LoadCachedData() {
    if (std::optional<T> cached = ReadCacheFile()) {
      LoaderTrace::HandedOver(this->_traceName(), "cache");
      return cached;
    }
    std::optional<T> builtIn = LoadPrecachedData();
    if (builtIn)
      LoaderTrace::HandedOver(this->_traceName(), "builtin");
    else
      LoaderTrace::NoCopy(this->_traceName());
    return builtIn;
  }

  /// The built-in copy, or none when there is none or it does not read.
  virtual std::optional<T> LoadPrecachedData() {
    const std::string path = this->_resourcesPath();
    if (path.empty()) return std::nullopt;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    std::string why;
    std::optional<T> data = PlexaJson::Read<T>(*text, &why);
    if (!data) engine::Log::Error("PLEXA: the built-in copy " + path + " does not read (" + why + ")");
    return data;
  }

  engine::Routine Load() override {
    // The frame keeps this loader alive until the load ends.
    auto self = std::static_pointer_cast<AbstractRuntimeLoader<T>>(this->shared_from_this());
    PlexaWebLoader::Result result;
    co_await _plexaWebLoader->Fetch(this->_url(), result);
    if (result.ok)
      self->ProcessJson(result.request.text);
    else
      self->LoadingBreak();
  }

  /// A failed request still delivers a result through the same callback.
  void LoadingBreak() override {
    std::optional<T> data = LoadCachedData();
    if (this->_successLoadCallback) this->_successLoadCallback(std::move(data));
  }

  /// Hands the object over first, then replaces the cache file with it.
  void Save(T data) override {
    if (this->_successLoadCallback) this->_successLoadCallback(data);
    const std::string path = _cachePath();
    if (path.empty()) return;
    try {
      core::FileManager::Save(path, PlexaJson::Write(data));
    } catch (const std::exception& e) {
      engine::Log::Error("PLEXA: could not write the cache file " + path + ": " + e.what());
    }
  }

 protected:
  PlexaWebLoader* _plexaWebLoader = nullptr;

 private:
  /// A cache file that is missing, empty, not Base64 or not a usable T gives none, so the
  /// built-in copy takes its place.
  std::optional<T> ReadCacheFile() {
    const std::string path = _cachePath();
    if (path.empty() || !core::FileManager::IsFileExists(path)) return std::nullopt;
    std::string why;
    try {
      if (std::optional<T> data = AbstractLoader<T>::ReadKind(core::FileManager::Load(path), why)) return data;
    } catch (const std::exception& e) {
      why = e.what();
    }
    engine::Log::Warning("PLEXA: the cache file " + path + " does not read (" + why + ")");
    return std::nullopt;
  }
};

}  // namespace plexa

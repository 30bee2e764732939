#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/World.h"
#include "media/Animator.h"
#include "media/ParticleSystem.h"
#include "media/VideoPlayer.h"

namespace engine {

/// Steps the world's animators (after the update hooks) and its particle systems and video
/// players (at the start of each frame), and keeps the video table.
class MediaSystem : public WorldModule {
 public:
  explicit MediaSystem(World& world);
  static MediaSystem& Get() { return World::Current().Module<MediaSystem>(); }

  void Track(Animator& a) { Add(animators_, a); }
  void Track(ParticleSystem& p) { Add(particles_, p); }
  void Track(VideoPlayer& v) { Add(videos_, v); }

  struct VideoEntry {
    double length = VideoLibrary::kDefaultLength;
    std::string error;
  };
  std::unordered_map<std::string, VideoEntry> videos;
  double defaultVideoLength = VideoLibrary::kDefaultLength;

 private:
  template <class T>
  static void Add(std::vector<Ref<T>>& list, T& item) {
    for (const auto& r : list)
      if (r.get() == &item) return;
    list.emplace_back(&item);
  }
  template <class T>
  static void Prune(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
  }
  void StepAnimators();
  void StepPlayback();

  World& world_;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<ParticleSystem>> particles_;
  std::vector<Ref<VideoPlayer>> videos_;
};

}  // namespace engine

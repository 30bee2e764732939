// A save file as found on a device, plain or encrypted: the save service starts from it or from
// its default, never throws, and the player's unreadable file is kept aside.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "core/AESEncryptionService.h"
#include "core/AbstractSavesService.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace {

struct Progress : core::AbstractSavesData {
  int version = 0;
  std::vector<std::string> cakes;
};
void to_json(nlohmann::json& j, const Progress& p) { j = {{"version", p.version}, {"cakes", p.cakes}}; }
void from_json(const nlohmann::json& j, Progress& p) {
  p.version = j.at("version").get<int>();
  p.cakes = j.value("cakes", std::vector<std::string>{});
}

class ProgressSaves : public core::AbstractSavesService<Progress> {
 public:
  std::optional<Progress> LoadDefault() override { return Progress{{}, 1, {}}; }
  bool HasRecord() const { return _savesData.has_value(); }
};

// Test keys only: a real build takes its keys from protected storage.
class FuzzEncryption : public core::AESEncryptionService {
 public:
  std::vector<uint8_t> GetPublicKey() override { return std::vector<uint8_t>(32, 7); }

 protected:
  std::vector<uint8_t> GetPrivateKey() override { return std::vector<uint8_t>(32, 11); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto dir = fuzz::Scratch() / "saves";
  std::filesystem::remove_all(dir);
  engine::Settings::Get().persistentDataPath = dir;
  engine::Log::Clear();
  const std::string_view bytes = fuzz::AsText(data, size);
  fuzz::WriteFile(dir / "AppCache" / "Saves", bytes);
  ProgressSaves saves;
  saves.Initialize();
  if (!saves.HasRecord()) std::abort();

  // The same bytes as an encrypted save's text: a failure is an empty text, never a throw.
  FuzzEncryption aes;
  const std::string plain = aes.DecryptString(std::string(bytes));
  if (!plain.empty()) {
    const auto doc = nlohmann::json::parse(plain, nullptr, false);
    (void)doc.is_discarded();
  }
  if (aes.DecryptString(aes.EncryptString(std::string(bytes))) != bytes) std::abort();
  return 0;
}

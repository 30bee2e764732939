/*
 * Runs a file-backed save service, a session service, AES text encryption, a line equation and a
 * tolerant enum reader, using small subclasses that fill in what the core classes leave open. The
 * saves tests share the record named Saves: Initialize loads or creates it, Save writes it back
 * and Restart stands for a new run. Encryption, line and enum tests need no world and build their
 * objects in place. The unnamed namespace is closed and reopened near the end because a core
 * template cannot be specialised inside it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AESEncryptionService.h"
#include "core/AbstractSavesService.h"
#include "core/AbstractSessionService.h"
#include "core/Base64.h"
#include "core/DefaultUnknownEnumConverter.h"
#include "core/EquationOfLine.h"
#include "core/FileManager.h"
#include "di/Container.h"
#include "support/WorldFixture.h"

namespace {

// ---- saves ----

struct ProgressSave : core::AbstractSavesData {
  int version = 0;
  int stars = 0;
};
void to_json(nlohmann::json& j, const ProgressSave& s) { j = {{"version", s.version}, {"stars", s.stars}}; }
void from_json(const nlohmann::json& j, ProgressSave& s) {
  s.version = j.at("version").get<int>();
  s.stars = j.at("stars").get<int>();
}

// A save service as a game would write one: version 2 records, older ones upgraded.
class ProgressSaves : public core::AbstractSavesService<ProgressSave> {
 public:
  // A record below version 2 has its stars multiplied by ten, so version 1 with 3 stars becomes
  // version 2 with 30. Stamping the version keeps a later load from multiplying again. An absent
  // record is passed on, still empty.
  std::optional<ProgressSave> ProcessingSaves(std::optional<ProgressSave> data) override {
    if (data && data->version < 2) {
      data->version = 2;
      data->stars *= 10;
    }
    return data;
  }
  // The empty braces initialise the AbstractSavesData base, so 2 and 0 land in version and stars;
  // version 2 keeps the default out of the upgrade.
  std::optional<ProgressSave> LoadDefault() override { return ProgressSave{{}, 2, 0}; }
  // Dereferences without a check, so call it only after Initialize has put a record there.
  ProgressSave& Data() { return *_savesData; }
};

using SavesTest = testing_support::WorldFixture;

TEST_F(SavesTest, FirstRunWritesTheDefaultAndLaterRunsReadItBack) {
  ASSERT_FALSE(core::FileManager::IsFileExists("Saves"));
  {
    // The inner scope ends this service before Restart, so the 7 stars read later have to come
    // from the stored record.
    ProgressSaves saves;
    saves.Initialize();
    ASSERT_TRUE(core::FileManager::IsFileExists("Saves"));
    EXPECT_EQ(core::FileManager::Load<ProgressSave>("Saves")->version, 2);
    saves.Data().stars = 7;
    saves.Save();
  }
  Restart();
  ProgressSaves saves;
  saves.Initialize();
  EXPECT_EQ(saves.Data().stars, 7);
}

TEST_F(SavesTest, OldRecordIsUpgradedOnLoad) {
  core::FileManager::Save("Saves", ProgressSave{{}, 1, 3});
  ProgressSaves saves;
  saves.Initialize();
  EXPECT_EQ(saves.Data().version, 2);
  EXPECT_EQ(saves.Data().stars, 30);
}

TEST_F(SavesTest, UnreadableSaveIsKeptAsideBeforeTheDefaultReplacesIt) {
  const std::string garbage = "not base64 at all {";
  core::FileManager::SaveBytes("Saves", std::vector<uint8_t>(garbage.begin(), garbage.end()));
  ProgressSaves saves;
  saves.Initialize();
  EXPECT_EQ(saves.Data().version, 2);
  EXPECT_EQ(core::FileManager::Load<ProgressSave>("Saves")->stars, 0);
  std::vector<uint8_t> kept = core::FileManager::LoadBytes("Saves.unreadable");
  EXPECT_EQ(std::string(kept.begin(), kept.end()), garbage);
}

TEST_F(SavesTest, NoFailureOfTheFileEverLeavesTheService) {
  // A cache folder that cannot be made: the record lives on in memory, the failure is said.
  { std::ofstream(dataDir / "AppCache") << "a file where the folder should be"; }
  ProgressSaves saves;
  EXPECT_NO_THROW(saves.Initialize());
  EXPECT_EQ(saves.Data().version, 2);
  saves.Data().stars = 4;
  EXPECT_NO_THROW(saves.Save());
  EXPECT_TRUE(engine::Log::Contains("log", "Saves: could not be written"));

  // A save that is a folder cannot even be read: it is kept aside by rename, the default written.
  std::filesystem::remove(dataDir / "AppCache");
  // The inner folder acts as a marker: finding it under Saves.unreadable shows that the whole
  // non-empty folder was moved, not made anew.
  std::filesystem::create_directories(dataDir / "AppCache" / "Saves" / "inside");
  ProgressSaves again;
  EXPECT_NO_THROW(again.Initialize());
  EXPECT_TRUE(std::filesystem::is_directory(dataDir / "AppCache" / "Saves.unreadable" / "inside"));
  EXPECT_EQ(core::FileManager::Load<ProgressSave>("Saves")->version, 2);
}

TEST_F(SavesTest, TemporariesOfAKilledSaveGoWhenTheServiceStarts) {
  core::FileManager::Save("Saves", ProgressSave{{}, 2, 5});
  const auto cache = dataDir / "AppCache";
  { std::ofstream(cache / "Saves.tmp.999.0") << "half a save"; }
  ProgressSaves saves;
  saves.Initialize();
  EXPECT_EQ(saves.Data().stars, 5);
  EXPECT_FALSE(std::filesystem::exists(cache / "Saves.tmp.999.0"));
}

TEST_F(SavesTest, BaseWithoutDefaultWritesNothing) {
  core::AbstractSavesService<ProgressSave> saves;
  saves.Initialize();
  EXPECT_FALSE(core::FileManager::IsFileExists("Saves"));
}

// ---- session ----

class FakeRateController : public core::IRateController {
 public:
  bool openedFromReminder = false;
  bool GetOpenedWithRateByPush() override { return openedFromReminder; }
};
struct Session : core::AbstractSessionData {};
class SessionService : public core::AbstractSessionService<Session> {};

using SessionTest = testing_support::WorldFixture;

TEST_F(SessionTest, RatingReminderIsAnsweredOncePerRun) {
  for (bool opened : {true, false}) {
    SCOPED_TRACE(opened ? "opened from the reminder" : "opened normally");
    Restart();
    // The container is given only this local's address, so the fake must stay alive while the
    // session resolved below uses it.
    FakeRateController rate;
    rate.openedFromReminder = opened;
    world->BuildProjectContainer([&](di::Container& c) {
      c.Bind<core::IRateController>().FromInstance(&rate);
      c.BindInterfacesAndSelfTo<SessionService>().AsSingle();
    });
    auto& session = world->projectContainer().Resolve<SessionService>();
    // The first call passes on the controller's answer; the second must be false even after a true
    // one, so a caller prompts for a rating once per run.
    EXPECT_EQ(session.NeedToShowRateByPush(), opened);
    EXPECT_FALSE(session.NeedToShowRateByPush());
  }
}

// ---- encryption ----

// Keys are the subclass's business; this one is handed them, as a setting would.
class SettingKeyedAes : public core::AESEncryptionService {
 public:
  SettingKeyedAes(std::vector<uint8_t> key, std::vector<uint8_t> secret) : key_(std::move(key)), secret_(std::move(secret)) {}
  // These bytes are the AES key itself, while GetPrivateKey supplies the bytes from which the
  // initialisation vector is cut.
  std::vector<uint8_t> GetPublicKey() override { return key_; }

 protected:
  std::vector<uint8_t> GetPrivateKey() override { return secret_; }

 private:
  std::vector<uint8_t> key_, secret_;
};

std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 gen(seed);
  std::vector<uint8_t> out(n);
  for (auto& b : out) b = static_cast<uint8_t>(gen());
  return out;
}

// Turns each pair of digits into one byte, so "2b7e" gives 0x2b, 0x7e. Writing the bound as i + 1
// < size drops a lone last digit and avoids the unsigned wrap that size - 1 would have on an empty
// string.
std::vector<uint8_t> Hex(const std::string& hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

TEST(EncryptionTest, RoundTripsTextForEveryKeyLength) {
  const std::string texts[] = {"", "abc", "Привет, Зиндлы!", "مرحبا", std::string(1000, 'x') + "end"};
  for (size_t keyLength : {16u, 24u, 32u}) {
    SettingKeyedAes aes(RandomBytes(keyLength, 1), RandomBytes(32, 2));
    for (const std::string& text : texts) {
      const std::string cipher = aes.EncryptString(text);
      // Even the empty text must give some cipher, which leaves the empty string free to mean
      // failure.
      EXPECT_FALSE(cipher.empty());
      EXPECT_NE(cipher, text);
      EXPECT_EQ(aes.DecryptString(cipher), text) << keyLength;
    }
  }
}

TEST(EncryptionTest, KeyIsThePublicKeyAndTheVectorTheStartOfThePrivateKey) {
  // The published CBC-AES128 test vector: its first block must come out as published.
  std::vector<uint8_t> secret = Hex("009e604a6e419cd6a010ed980eea3d8a");
  secret.push_back(0xff);  // only the first 16 bytes are the vector
  SettingKeyedAes aes(Hex("2b3f4c92420bce57e3989dce43c2c7c5"), secret);
  const std::vector<uint8_t> plain = Hex("6bc1bee22e409f96e93d7e117393172a");
  const std::vector<uint8_t> cipher = core::Base64::Decode(aes.EncryptString(std::string(plain.begin(), plain.end())));
  ASSERT_EQ(cipher.size(), 32u);  // a full block of padding follows
  EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 16), Hex("7649abac8119b246cee98e9b12e9197d"));
}

TEST(EncryptionTest, FailuresGiveEmptyText) {
  SettingKeyedAes aes(RandomBytes(32, 3), RandomBytes(16, 4));
  const std::string cipher = aes.EncryptString("stars: 12");
  // The vector bytes match and the cipher is well formed, so only decryption under the wrong key
  // can fail here. Fixed seeds keep that outcome the same on each run.
  SettingKeyedAes otherKey(RandomBytes(32, 5), RandomBytes(16, 4));
  EXPECT_EQ(otherKey.DecryptString(cipher), "");
  EXPECT_EQ(aes.DecryptString("this is not base64!"), "");
  EXPECT_EQ(aes.DecryptString(core::Base64::Encode(std::string("short"))), "");  // not whole blocks
  // Keys that cannot work fail cleanly both ways.
  SettingKeyedAes badKey(RandomBytes(20, 6), RandomBytes(16, 4));
  EXPECT_EQ(badKey.EncryptString("abc"), "");
  EXPECT_EQ(badKey.DecryptString(cipher), "");
  // The key is the working one from above, so the failure can only come from the 8-byte private
  // key, too short for the 16-byte vector.
  SettingKeyedAes shortVector(RandomBytes(32, 3), RandomBytes(8, 4));
  EXPECT_EQ(shortVector.EncryptString("abc"), "");
}

// ---- small utilities ----

TEST(EquationOfLineTest, PassesThroughBothPointsAndBeyond) {
  // The slope is (0.1 - 0.5) / (3 - 1) = -0.2, so at x = 5 the line gives 0.5 - 0.2 * 4 = -0.3:
  // values past the second point are extrapolated, not clamped.
  core::EquationOfLine line({1, 0.5f}, {3, 0.1f});
  EXPECT_FLOAT_EQ(line.GetY(1), 0.5f);
  EXPECT_FLOAT_EQ(line.GetY(3), 0.1f);
  EXPECT_FLOAT_EQ(line.GetY(5), -0.3f);
}

enum class Speed { slow = 0, normal = 1, fast = 2 };
// Left to itself, this macro reads unknown text as the first pair, slow, so a fallback to normal
// has to come from the converter.
NLOHMANN_JSON_SERIALIZE_ENUM(Speed, {{Speed::slow, "slow"}, {Speed::normal, "normal"}, {Speed::fast, "fast"}})

}  // namespace

template <>
struct core::EnumValues<Speed> {
  static constexpr Speed values[] = {Speed::slow, Speed::normal, Speed::fast};
};

namespace {

TEST(DefaultUnknownEnumConverterTest, UnreadableValuesFallBackToTheDefault) {
  // The argument is the fallback's numeric value: 1 means normal, and leaving it out means 0,
  // slow.
  core::DefaultUnknownEnumConverter normal(1);
  struct Case {
    nlohmann::json json;
    Speed expected;
  };
  const Case cases[] = {
      {"fast", Speed::fast},  {2, Speed::fast},         {"turbo", Speed::normal}, {"Fast", Speed::normal},
      {nullptr, Speed::normal}, {true, Speed::normal}, {1.5, Speed::normal},
  };
  for (const Case& c : cases) EXPECT_EQ(normal.ReadJson<Speed>(c.json), c.expected) << c.json.dump();
  EXPECT_EQ(core::DefaultUnknownEnumConverter().ReadJson<Speed>("turbo"), Speed::slow);
  EXPECT_EQ(normal.WriteJson(Speed::fast), "fast");

  EXPECT_TRUE(normal.CanConvert<Speed>());
  // 7 is no value of Speed, so this converter would have no valid fallback to return; int is
  // refused because it is not an enum.
  EXPECT_FALSE(core::DefaultUnknownEnumConverter(7).CanConvert<Speed>());
  EXPECT_FALSE(normal.CanConvert<int>());
}

}  // namespace

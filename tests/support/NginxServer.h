#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

/// Debian's nginx (nginx-light, installed by scripts/setup.sh) serving a copy of a fixture
/// tree on a free 127.0.0.1 port, with a config generated into the test's folder (pid, logs and
/// temporary paths there too; no system service is involved). Stopped by its pid when
/// destroyed or on `Stop()`. A missing nginx fails the test with a message naming the setup
/// script.
class NginxServer {
 public:
  /// Copies `fixtureTree` to `<workDir>/root`, readable by the workers, and starts serving it.
  NginxServer(const std::filesystem::path& fixtureTree, const std::filesystem::path& workDir);
  ~NginxServer();
  NginxServer(const NginxServer&) = delete;
  NginxServer& operator=(const NginxServer&) = delete;

  bool running() const { return pid_ > 0; }
  int port() const { return port_; }
  /// "http://127.0.0.1:<port>"
  std::string url() const;
  /// The served copy; tests may change files in it while the server runs.
  const std::filesystem::path& root() const { return root_; }
  /// Paths of the requests so far, in order, from the access log.
  std::vector<std::string> requests() const;
  /// Writes a file into the served tree (folders made, readable by the workers).
  void Put(const std::string& relativePath, const std::string& content) const;
  void Stop();

  /// The nginx program, or empty when it is not installed.
  static std::string Program();

 private:
  std::filesystem::path work_;
  std::filesystem::path root_;
  int port_ = 0;
  pid_t pid_ = -1;
};

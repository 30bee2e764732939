/*
 * Runs a private nginx child process over a copied folder: the constructor copies the tree, opens
 * its permissions, writes a config and forks, trying again on another port until one answers. pid_
 * ties the parts together: above zero it names the child that Stop has to end, and at -1 both Stop
 * and the destructor do nothing. Put and requests never talk to the process; they write the served
 * copy and read the access log under work_.
 */
#include "support/NginxServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Binding to port 0 lets the kernel pick an unused port, which getsockname then reads back. The
// socket is closed before returning, so the port is only likely, not certain, to be free when
// nginx binds it. Returns 0 when either call fails.
int FreePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  socklen_t len = sizeof a;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  close(fd);
  return port;
}

// Tests readiness with a real connect and sends no request, so polling adds no GET line for
// requests() to report.
bool Accepts(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return ok;
}

// The workers run as an unprivileged user when the tests run as root.
void MakeReadable(const fs::path& p) {
  // Errors land in ec and are ignored instead of thrown. The mask includes execute for files too,
  // because the same call serves folders, which cannot be entered without it.
  std::error_code ec;
  fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                         fs::perms::others_exec,
                  fs::perm_options::add, ec);
}

void MakeTreeReadable(const fs::path& root) {
  MakeReadable(root);
  for (const auto& e : fs::recursive_directory_iterator(root)) MakeReadable(e.path());
}

}  // namespace

std::string NginxServer::Program() {
  for (const char* p : {"/usr/sbin/nginx", "/usr/bin/nginx"})
    if (access(p, X_OK) == 0) return p;
  return {};
}

// ADD_FAILURE does not throw, so after a failed start the object still exists, with pid_ at -1 and
// running() false.
NginxServer::NginxServer(const fs::path& fixtureTree, const fs::path& workDir) : work_(workDir / "nginx") {
  const std::string program = Program();
  if (program.empty()) {
    ADD_FAILURE() << "nginx is not installed: run scripts/setup.sh (it installs nginx-light)";
    return;
  }
  root_ = work_ / "root";
  fs::create_directories(work_ / "temp");
  fs::create_directories(root_);
  // An empty fixtureTree starts with an empty root, to be filled through Put.
  if (!fixtureTree.empty()) fs::copy(fixtureTree, root_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // Every folder up to the work folder must be passable by the workers.
  for (fs::path p = root_; !p.empty() && p != p.root_path(); p = p.parent_path()) {
    MakeReadable(p);
    // workDir itself is opened before the walk stops; its parents keep their permissions.
    if (p == workDir) break;
  }
  MakeTreeReadable(root_);

  // Each of up to five attempts takes a new port and therefore rewrites the config; a child that
  // answers leaves pid_ positive, which ends the loop.
  for (int attempt = 0; attempt < 5 && pid_ < 0; ++attempt) {
    port_ = FreePort();
    const fs::path conf = work_ / "nginx.conf";
    const std::string w = work_.string();
    // The temporary stream closes at the end of this statement, so the whole config is on disk
    // before the fork. "daemon off" keeps nginx in the forked process, so pid_ stays the one to
    // signal.
    std::ofstream(conf) << "worker_processes 1;\n"
                        << "daemon off;\n"
                        << "pid " << w << "/nginx.pid;\n"
                        << "error_log " << w << "/error.log;\n"
                        << "events { worker_connections 64; }\n"
                        << "http {\n"
                        << "  access_log " << w << "/access.log;\n"
                        << "  client_body_temp_path " << w << "/temp/body;\n"
                        << "  proxy_temp_path " << w << "/temp/proxy;\n"
                        << "  fastcgi_temp_path " << w << "/temp/fastcgi;\n"
                        << "  uwsgi_temp_path " << w << "/temp/uwsgi;\n"
                        << "  scgi_temp_path " << w << "/temp/scgi;\n"
                        << "  default_type application/octet-stream;\n"
                        << "  server { listen 127.0.0.1:" << port_ << "; root " << root_.string() << "; }\n"
                        << "}\n";
    pid_t child = fork();
    if (child == 0) {
      // The -e option sends errors from before the config is read to the same log that the failure
      // message prints.
      execl(program.c_str(), program.c_str(), "-p", w.c_str(), "-c", conf.c_str(), "-e",
            (work_ / "error.log").c_str(), static_cast<char*>(nullptr));
      // Reached only if execl fails; _exit skips the exit handlers and the buffered output copied
      // from the test process.
      _exit(127);
    }
    pid_ = child;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Accepts(port_)) {
      int status = 0;
      // WNOHANG makes this a poll: it gives 0 while nginx runs and its pid once it has exited,
      // which also reaps it.
      if (waitpid(pid_, &status, WNOHANG) == pid_ || std::chrono::steady_clock::now() > until) {
        if (std::chrono::steady_clock::now() > until) Stop();
        pid_ = -1;  // the port was taken meanwhile, or nginx refused the config: try again
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  if (pid_ < 0) {
    std::ifstream log(work_ / "error.log");
    std::stringstream s;
    s << log.rdbuf();
    ADD_FAILURE() << "nginx did not start: " << s.str();
  }
}

NginxServer::~NginxServer() { Stop(); }

// The blocking wait reaps the child, so nginx has ended when this returns. Resetting pid_ makes a
// second call, such as the destructor's after an explicit Stop, do nothing.
void NginxServer::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

std::string NginxServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> NginxServer::requests() const {
  std::vector<std::string> out;
  std::ifstream log(work_ / "access.log");
  std::string line;
  while (std::getline(log, line)) {
    // ... "GET /path HTTP/1.1" ...
    const size_t get = line.find("\"GET ");
    if (get == std::string::npos) continue;
    const size_t end = line.find(' ', get + 5);
    // Skips the quote, GET and the space, 5 characters. With "GET /a HTTP/1.1" quoted at position
    // 0, end is 7 and the length 7 - 0 - 5 = 2, giving "/a"; a query string would stay in the
    // result.
    out.push_back(line.substr(get + 5, end - get - 5));
  }
  return out;
}

void NginxServer::Put(const std::string& relativePath, const std::string& content) const {
  const fs::path file = root_ / relativePath;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
  // Opens the file and each new folder above it, stopping at root_, which the constructor has
  // already opened.
  for (fs::path p = file; p != root_ && !p.empty(); p = p.parent_path()) MakeReadable(p);
}

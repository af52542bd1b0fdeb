#include "platform/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/detail.h"
#include "platform/window.h"

namespace plat {
namespace {

int gLockFd = -1;
int gListenFd = -1;
std::string gSocketPath;

std::string RuntimeDir() {
  const char* dir = std::getenv("XDG_RUNTIME_DIR");
  if (dir && dir[0] == '/') return dir;
  return "/tmp/zantorex-" + std::to_string(getuid());
}

// Socket names are short (108 bytes); the lock file may be longer but shares the stem.
bool MakeAddress(const std::string& path, sockaddr_un& addr) {
  if (path.size() >= sizeof(addr.sun_path)) return false;
  std::memset(&addr, 0, sizeof(addr));
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

void AskOtherCopyToRaise(const std::string& path) {
  sockaddr_un addr{};
  if (!MakeAddress(path, addr)) return;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0) {
    const char msg = 'R';
    (void)!write(fd, &msg, 1);
  }
  close(fd);
}

void Listen(const std::string& path) {
  sockaddr_un addr{};
  if (!MakeAddress(path, addr)) return;
  unlink(path.c_str());  // we hold the lock, so any socket file left here is stale
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || listen(fd, 4) != 0) {
    close(fd);
    return;
  }
  gListenFd = fd;
  gSocketPath = path;
}

}  // namespace

bool AcquireInstanceLock(const std::string& name) {
  if (detail::Headless()) {
    if (detail::headless::OtherCopyRunning()) {
      detail::headless::NoteRaiseSent();
      return false;
    }
    return true;
  }
  const std::string dir = RuntimeDir();
  mkdir(dir.c_str(), 0700);  // only for the /tmp fallback; the runtime dir exists already
  const std::string stem = dir + "/" + name;
  const int fd = open((stem + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return true;  // no lock to be had: better one copy too many than none at all
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    AskOtherCopyToRaise(stem + ".sock");
    std::fprintf(stderr, "zantorex: the game is running already; its window was asked to come to the front\n");
    return false;
  }
  gLockFd = fd;
  Listen(stem + ".sock");
  return true;
}

void ReleaseInstanceLock() {
  if (gListenFd >= 0) {
    close(gListenFd);
    unlink(gSocketPath.c_str());
    gListenFd = -1;
  }
  if (gLockFd >= 0) {
    close(gLockFd);
    gLockFd = -1;
  }
}

namespace detail {
void PollInstanceSocket() {
  if (gListenFd < 0) return;
  const int fd = accept4(gListenFd, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  close(fd);
  Event event;
  event.type = EventType::RaiseRequest;
  Enqueue(event);
}
}  // namespace detail

}  // namespace plat

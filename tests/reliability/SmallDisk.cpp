#include "reliability/SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fc::test {

namespace {

bool WriteFile(const char* path, const std::string& text) {
  const int fd = open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return ok;
}

/// A mount namespace of this process's own: as root directly, otherwise
/// inside a user namespace where this user is root.
std::string PrivateMounts() {
  if (unshare(CLONE_NEWNS) != 0) {
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      return std::string("no mount namespace can be made here: ") + std::strerror(errno);
    WriteFile("/proc/self/setgroups", "deny");
    if (!WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return "the user namespace cannot map this user";
  }
  if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("the mounts cannot be made private: ") + std::strerror(errno);
  return "";
}

}  // namespace

std::string OnSmallDisk(std::size_t bytes, const std::function<std::string(const std::string& folder)>& body) {
  std::string folder = (std::filesystem::temp_directory_path() / "fc-small-disk-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) return "skip: no temporary folder";
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "skip: no pipe";
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    std::string answer = PrivateMounts();
    if (!answer.empty()) {
      answer = "skip: " + answer;
    } else if (const std::string size = "size=" + std::to_string(bytes);
               mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) != 0) {
      answer = std::string("skip: a tmpfs cannot be mounted here: ") + std::strerror(errno);
    } else {
      answer = body(folder);
    }
    const ssize_t ignored = write(pipeFds[1], answer.data(), answer.size());
    (void)ignored;
    _exit(0);
  }
  close(pipeFds[1]);
  std::string answer;
  char chunk[4096];
  for (ssize_t n; (n = read(pipeFds[0], chunk, sizeof chunk)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    answer.append(chunk, static_cast<std::size_t>(n));
  }
  close(pipeFds[0]);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  if (pid < 0) return "skip: fork failed";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the child on the small disk died (status " + std::to_string(status) + "): " + answer;
  return answer;
}

bool FillDisk(const std::string& folder, const std::string& name, std::size_t leave) {
  struct statvfs fs {};
  if (statvfs(folder.c_str(), &fs) != 0) return false;
  const std::size_t room = static_cast<std::size_t>(fs.f_bavail) * fs.f_frsize;
  const std::string path = folder + "/" + name;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::vector<char> block(4096, 'x');
  std::size_t left = room > leave ? room - leave : 0;
  while (left > 0) {
    const std::size_t n = left < block.size() ? left : block.size();
    if (write(fd, block.data(), n) <= 0) break;  // the disk is full already
    left -= n;
  }
  close(fd);
  return true;
}

}  // namespace fc::test

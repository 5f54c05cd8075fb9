/*
 * Puts bytes, or a picture encoded in memory, in place of a file by way of a temporary one. Both
 * entries end in the same write routine, so a PNG gets the same checks as other content. The order
 * matters: fill, set the mode, sync, close, and rename last.
 */
#include "platform/files/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <stb_image_write.h>

namespace fc {

bool FileReplace::Write(const std::string& path, std::string_view bytes, mode_t mode, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  struct stat st {};
  // lstat looks at a link itself, not at its target. When it fails, as for a file not there yet,
  // the write goes on.
  if (lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    return fail(path + " exists and is not a regular file: it is left as it is");
  const std::filesystem::path target(path);
  // The same folder means the same file system, which rename needs. A bare `a.png` gives
  // `./.a.png.XXXXXX`, and mkostemp fills in the X's in place.
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  std::string temporary = folder + "/." + target.filename().string() + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return fail("cannot write " + path + ": " + std::strerror(errno));
  auto abandon = [&](const std::string& why) {
    unlink(temporary.c_str());
    return fail("cannot write " + path + ": " + why);
  };
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so a full disk is reported.
      const int err = n < 0 ? errno : ENOSPC;
      close(fd);
      return abandon(std::strerror(err));
    }
    done += static_cast<std::size_t>(n);
  }
  // mkostemp creates the file for its owner only, and fchmod sets the wanted mode regardless of
  // the umask. The sync comes before the rename so that the name does not reach the disk ahead of
  // the contents. errno is saved because close may change it.
  if (fchmod(fd, mode) != 0 || fsync(fd) != 0) {
    const int err = errno;
    close(fd);
    return abandon(std::strerror(err));
  }
  if (close(fd) != 0) return abandon(std::strerror(errno));
  if (rename(temporary.c_str(), path.c_str()) != 0) return abandon(std::strerror(errno));
  return true;
}

bool FileReplace::WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
                           mode_t mode, std::string* error) {
  // The encoder trusts the sizes, so they must match the buffer: 2 x 2 needs 12 bytes. Widening
  // before multiplying avoids int overflow.
  if (width <= 0 || height <= 0 ||
      rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    if (error != nullptr)
      *error = "the picture is empty or not " + std::to_string(width) + " x " + std::to_string(height) + " RGB";
    return false;
  }
  std::string png;
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), width * 3)) {
    if (error != nullptr) *error = "cannot encode the picture for " + path;
    return false;
  }
  return Write(path, png, mode, error);
}

}  // namespace fc

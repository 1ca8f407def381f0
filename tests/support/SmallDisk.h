#pragma once
// A folder on a small file system of its own, for tests of a full disk or a read-only folder;
// it can be mounted only by root with CAP_SYS_ADMIN, and WhyNot says so where it cannot.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace support {

class SmallDisk {
 public:
  explicit SmallDisk(const std::filesystem::path& where, const std::string& size = "256k") : _where(where), _size(size) {
    std::filesystem::create_directories(where);
    if (mount("tmpfs", where.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0) {
      _mounted = true;
    } else {
      _whyNot = std::string("cannot mount a small tmpfs here (") + std::strerror(errno) + "): needs root";
    }
  }
  ~SmallDisk() {
    if (_mounted) umount(_where.c_str());
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Empty when mounted.
  const std::string& WhyNot() const { return _whyNot; }
  // Takes every free block.
  void Fill() const {
    std::ofstream filler(_where / "filler", std::ios::binary);
    const std::string block(1024, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
  }
  void Free() const { std::filesystem::remove(_where / "filler"); }
  bool MakeReadOnly() const {
    return mount("tmpfs", _where.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, ("size=" + _size).c_str()) == 0;
  }

 private:
  std::filesystem::path _where;
  std::string _size;
  bool _mounted = false;
  std::string _whyNot;
};

}  // namespace support

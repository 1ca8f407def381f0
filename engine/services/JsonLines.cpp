#include "engine/services/JsonLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace services {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : _fd(fd) {}
  ~Descriptor() { ::close(_fd); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return _fd; }

 private:
  int _fd;
};

[[noreturn]] void Fail(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

std::uintmax_t SizeOf(const Descriptor& fd) {
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0) Fail("cannot read its size");
  return static_cast<std::uintmax_t>(status.st_size);
}

bool EndsInNewline(const Descriptor& fd, std::uintmax_t size) {
  if (size == 0) return true;
  char last = '\n';
  if (::pread(fd.Get(), &last, 1, static_cast<off_t>(size - 1)) != 1) Fail("cannot read its end");
  return last == '\n';
}


}  // namespace

JsonLines::JsonLines(std::filesystem::path file, std::uintmax_t maxFileBytes)
    : _file(std::move(file)), _maxFileBytes(maxFileBytes) {}

std::filesystem::path JsonLines::OlderFile() const { return _file.string() + ".1"; }

void JsonLines::Append(const nlohmann::ordered_json& line) {
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (_file.empty()) {
    _lines.push_back(std::move(text));
    return;
  }
  try {
    Write(text + '\n');
  } catch (const std::system_error& e) {
    if (!_warned) core::Log::Warning("Cannot record into {} ({}); its lines are dropped", _file.string(), e.what());
    _warned = true;
  }
}

void JsonLines::Write(const std::string& line) {
  // Read as well as written: the last byte tells whether the file ends on a whole line.
  const int flags = O_RDWR | O_APPEND | O_CREAT;
  auto fd = std::make_unique<Descriptor>(core::AtomicFile::OpenRegular(_file, flags));
  std::uintmax_t size = SizeOf(*fd);
  if (size > 0 && size + line.size() > _maxFileBytes) {
    if (::rename(_file.c_str(), OlderFile().c_str()) != 0) Fail("cannot move the full file aside");
    fd = std::make_unique<Descriptor>(core::AtomicFile::OpenRegular(_file, flags));
    size = SizeOf(*fd);
  }
  // A line cut short (a crash, a full disk) is closed, so this one stays whole and readable.
  core::AtomicFile::WriteAll(fd->Get(), EndsInNewline(*fd, size) ? line : '\n' + line, _file);
}

}  // namespace services

#include "engine/prefs/StoreFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <system_error>

namespace iw {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSideFiles[] = {"-wal", "-shm"};

fs::path withSuffix(fs::path path, std::string_view suffix) {
  // Appending with += adds no separator, so p.db becomes p.db-wal rather than p.db/-wal.
  path += suffix;
  return path;
}

// Looks at the name itself without following a link, so a dangling link also counts as taken; a
// rename onto it would replace it.
bool occupied(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

std::string errnoText() { return std::generic_category().message(errno); }

const char* describe(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory:
      return "a directory";
    case fs::file_type::character:
      return "a character device";
    case fs::file_type::block:
      return "a block device";
    case fs::file_type::fifo:
      return "a pipe";
    case fs::file_type::socket:
      return "a socket";
    default:
      return "not a regular file";
  }
}

// SQLite opens PATH-wal and PATH-shm itself and reads a directory or a device there as a damaged
// store, so anything but a regular file in their place is reported before SQLite sees it.
void requireRegularSideFiles(const fs::path& path) {
  for (const char* suffix : kSideFiles) {
    const fs::path side = withSuffix(path, suffix);
    std::error_code error;
    // Follows links, so a link to a regular file passes. A type that cannot be determined is
    // reported as not a regular file.
    const fs::file_type type = fs::status(side, error).type();
    if (type == fs::file_type::not_found || type == fs::file_type::regular) continue;
    std::string what = describe(type);
    if (fs::is_symlink(fs::symlink_status(side, error))) {
      what += " (a link to " + fs::read_symlink(side, error).string() + ")";
    }
    throw PreferenceStoreError(
        fmt::format("profile store {}: {} is {}, where SQLite keeps a file of its own; move it away", path.string(),
                    side.string(), what));
  }
}

// A missing file reads as an empty store only where a store could be created: the nearest existing
// folder above it must be a directory.
void requireDirectoryAbove(const fs::path& path, fs::path directory) {
  std::error_code error;
  for (;; directory = directory.parent_path()) {
    const fs::file_status status = fs::status(directory, error);
    // A path below a regular file also counts as not found, so the walk goes on: for a/b/p.db
    // where a is a file, a/b is not found, then a is reported as not a directory.
    if (status.type() != fs::file_type::not_found) {
      if (fs::is_directory(status)) return;
      throw PreferenceStoreError(fmt::format("profile store {} cannot be kept there: {} is not a directory",
                                             path.string(), directory.string()));
    }
    // Ends at the root, which is its own parent, or at the first part of a relative path, above
    // which lies the current directory.
    if (directory == directory.parent_path() || !directory.has_parent_path()) return;
  }
}

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // 16 characters and the terminating zero, 17 bytes in all; strftime needs room for both.
  char text[sizeof "YYYYMMDDTHHMMSSZ"];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

void renameOrThrow(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    throw PreferenceStoreError(fmt::format("cannot move unreadable profile store file {} aside to {}: {}",
                                           from.string(), to.string(), errnoText()));
  }
}

}  // namespace

bool StoreFile::checkLocation(const fs::path& path, StoreAccess access) {
  const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code error;
  if (access == StoreAccess::Write) {
    fs::create_directories(directory, error);
    if (error) {
      throw PreferenceStoreError(fmt::format("cannot create the directory {} for profile store {}: {}",
                                             directory.string(), path.string(), error.message()));
    }
    if (::access(directory.c_str(), W_OK | X_OK) != 0) {
      throw PreferenceStoreError(fmt::format("cannot write to the directory {} for profile store {}: {}",
                                             directory.string(), path.string(), errnoText()));
    }
  }
  const fs::file_status status = fs::status(path, error);
  // Tested before the error code, which may also be set for a missing path.
  if (status.type() == fs::file_type::not_found) {
    if (access == StoreAccess::Read) requireDirectoryAbove(path, directory);
    return false;
  }
  if (error) {
    throw PreferenceStoreError(fmt::format("cannot check profile store {}: {}", path.string(), error.message()));
  }
  if (!fs::is_regular_file(status)) {
    throw PreferenceStoreError(fmt::format("profile store {} is not a regular file", path.string()));
  }
  requireRegularSideFiles(path);
  return true;
}

fs::path StoreFile::createReplacement(const fs::path& path) {
  std::string name = path.string() + ".fresh-XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    throw PreferenceStoreError(
        fmt::format("cannot create a fresh profile store beside {}: {}", path.string(), errnoText()));
  }
  ::close(fd);
  return name;
}

fs::path StoreFile::replace(const fs::path& path, const fs::path& replacement) {
  const fs::path stamped = withSuffix(path, ".corrupt-" + utcStamp());
  const auto taken = [](const fs::path& candidate) {
    if (occupied(candidate)) return true;
    for (const char* side : kSideFiles) {
      if (occupied(withSuffix(candidate, side))) return true;
    }
    return false;
  };
  fs::path target = stamped;
  for (int n = 1; taken(target); ++n) target = withSuffix(stamped, "-" + std::to_string(n));
  // The side files go first: left at `path`, SQLite would apply them to the replacement.
  for (const char* side : kSideFiles) {
    if (occupied(withSuffix(path, side))) renameOrThrow(withSuffix(path, side), withSuffix(target, side));
  }
  if (::renameat2(AT_FDCWD, replacement.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
    renameOrThrow(replacement, target);
  } else if (errno == EINVAL || errno == ENOSYS) {
    // A file system that cannot swap two names: for the moment between these renames the path is free.
    renameOrThrow(path, target);
    renameOrThrow(replacement, path);
  } else {
    throw PreferenceStoreError(fmt::format("cannot put the fresh profile store {} in place of {}: {}",
                                           replacement.string(), path.string(), errnoText()));
  }
  // The renames themselves reach the disk only with the directory.
  const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  return target;
}

StoreFile::StoreFile(const fs::path& path, StoreAccess access)
    : path_(path),
      access_(access),
      fd_(::open(path.c_str(), access == StoreAccess::Write ? O_RDWR | O_CREAT | O_CLOEXEC : O_RDONLY | O_CLOEXEC,
                 0644)) {
  if (fd_ < 0) {
    throw PreferenceStoreError(fmt::format("cannot open profile store {} for {}: {}", path.string(),
                                           access == StoreAccess::Write ? "writing" : "reading", errnoText()));
  }
  // Two writers would each keep their own copy of the values and overwrite the other's changes. The
  // lock goes with the descriptor, so a writer that dies leaves none behind.
  if (access == StoreAccess::Write && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd_);
    if (error == EWOULDBLOCK) {
      throw PreferenceStoreError(fmt::format(
          "profile store {} is in use by another ironwake process (a play session or a profile command that "
          "changes it); try again once it has ended",
          path.string()));
    }
    throw PreferenceStoreError(
        fmt::format("cannot lock profile store {}: {}", path.string(), std::generic_category().message(error)));
  }
  struct stat status {};
  if (::fstat(fd_, &status) == 0 && status.st_nlink > 1) {
    ::close(fd_);
    throw PreferenceStoreError(fmt::format(
        "profile store {} has {} names (hard links); SQLite keeps its journal beside one name only, so writes "
        "made through another could be lost: copy the file to a name of its own",
        path.string(), status.st_nlink));
  }
}

// Closed only after SQLite has closed the file: closing any descriptor of a file drops every POSIX
// lock this process holds on it, SQLite's included.
StoreFile::~StoreFile() { ::close(fd_); }

void StoreFile::sync() const {
  if (::fsync(fd_) != 0) {
    throw PreferenceStoreError(
        fmt::format("cannot flush profile store {} to the disk: {}", path_.string(), errnoText()));
  }
}

void StoreFile::requireUsableHeader() const {
  // The fields of the 100-byte header that decide whether SQLite opens the file at all.
  static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero, the file's first 16 bytes
  constexpr std::size_t kWriteVersion = 18, kReadVersion = 19, kSchemaFormat = 44, kHeaderSize = 100;
  constexpr int kNewestVersion = 2, kNewestSchemaFormat = 4;
  unsigned char header[kHeaderSize] = {};
  const ssize_t got = ::pread(fd_, header, sizeof header, 0);
  if (got < 0) {
    throw PreferenceStoreError(fmt::format("cannot read profile store {}: {}", path_.string(), errnoText()));
  }
  // An empty file is an empty database.
  if (got == 0) return;
  // A file shorter than the full header fails here as well, before any field past its end is
  // judged.
  if (got != sizeof header || std::memcmp(header, kMagic, sizeof kMagic) != 0) {
    throw StoreContentError("file is not a database");
  }
  // Stored with the highest byte first: 0, 0, 0, 4 gives 4 and passes, while 0, 0, 1, 0 gives 256
  // and is refused. Widening to unsigned keeps the top byte's shift out of a sign bit.
  const unsigned schemaFormat = (unsigned{header[kSchemaFormat]} << 24) | (unsigned{header[kSchemaFormat + 1]} << 16) |
                                (unsigned{header[kSchemaFormat + 2]} << 8) | header[kSchemaFormat + 3];
  if (schemaFormat > kNewestSchemaFormat) {
    throw StoreContentError(
        fmt::format("its schema format {} is newer than SQLite {} reads", schemaFormat, sqlite3_libversion()));
  }
  if (header[kReadVersion] > kNewestVersion) {
    throw StoreContentError(fmt::format("its file format version {} is newer than SQLite {} reads",
                                        header[kReadVersion], sqlite3_libversion()));
  }
  // Checked for writers only: a file with read version 2 and write version 3 can still be opened
  // for reading.
  if (access_ == StoreAccess::Write && header[kWriteVersion] > kNewestVersion) {
    throw StoreContentError(fmt::format("its file format version {} is newer than SQLite {} writes",
                                        header[kWriteVersion], sqlite3_libversion()));
  }
}

}  // namespace iw

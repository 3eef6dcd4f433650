#pragma once
// The file of an SQLite preference store seen from outside SQLite: whether a store can be kept at
// its path, whether its first bytes can be a database at all, and moving a file that is not a
// profile aside together with its side files (PATH-wal, PATH-shm).
#include <filesystem>

#include "engine/prefs/PreferenceStore.h"

namespace iw {

// Reading opens an existing file only and changes nothing on disk; writing may create the file.
enum class StoreAccess { Read, Write };

// The file's contents, not its surroundings, keep it from being used as a store; what() says why.
class StoreContentError : public PreferenceStoreError {
 public:
  using PreferenceStoreError::PreferenceStoreError;
};

class StoreFile {
 public:
  // Checks that a store can be kept at `path`: for writing its directory exists (it is created
  // when missing) and is writable; the path, when taken, holds a regular file; the side files SQLite
  // keeps next to it are regular files when present. Returns whether the file exists. Throws
  // PreferenceStoreError naming the path and the cause when a check fails.
  static bool checkLocation(const std::filesystem::path& path, StoreAccess access);

  // Renames the file and its side files to the first free PATH.corrupt-<UTC time>[-N], keeping the
  // side files' suffixes so the moved set still opens together. Returns the new path of the file.
  static std::filesystem::path moveAside(const std::filesystem::path& path);

  // Opens the file for `access` (creating it for writing when missing), so that a file this user
  // may not read or write is reported as such before SQLite opens it. A writer holds the file
  // until it is destroyed: a second writer, in this process or another, is refused while readers
  // are let in. Throws PreferenceStoreError.
  StoreFile(const std::filesystem::path& path, StoreAccess access);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  // Throws StoreContentError unless the file is empty (a new database) or starts with a database
  // header this SQLite can open for the access: one whose schema or file format only a newer SQLite
  // reads (or, for writing, writes) is no profile this program can use.
  void requireUsableHeader() const;

 private:
  std::filesystem::path path_;
  StoreAccess access_;
  int fd_;
};

}  // namespace iw

#pragma once
// The file of an SQLite preference store seen from outside SQLite: whether a store can be kept at
// its path, whether its first bytes can be a database at all, and putting a fresh store in the place
// of a file that is not a profile while keeping that file, with its side files (PATH-wal,
// PATH-shm), under another name.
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

  // Creates an empty file of a new name, PATH.fresh-XXXXXX, for the store that is to replace the one
  // at `path`. A killed process may leave one behind: it holds either an unfinished copy or, when
  // the kill came between the two steps of replace(), the file that was set aside. Nothing reads it.
  static std::filesystem::path createReplacement(const std::filesystem::path& path);

  // Puts `replacement` (a complete, synced store without side files) at `path` and keeps what was
  // there as the first free PATH.corrupt-<UTC time>[-N], its side files moved along with their
  // suffixes so the kept set still opens together. The file at `path` is swapped in one step, so a
  // process killed at any point leaves either the old file or the replacement there, never neither.
  // Returns the path the old file was kept at.
  static std::filesystem::path replace(const std::filesystem::path& path, const std::filesystem::path& replacement);

  // Opens the file for `access` (creating it for writing when missing), so that a file this user
  // may not read or write is reported as such before SQLite opens it. A writer holds the file
  // until it is destroyed: a second writer, in this process or another, is refused while readers
  // are let in. A file with more than one name (hard link) is refused: SQLite finds its side files
  // by name, so writes made through the other name could be lost. Throws PreferenceStoreError.
  StoreFile(const std::filesystem::path& path, StoreAccess access);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  // Throws StoreContentError unless the file is empty (a new database) or starts with a database
  // header this SQLite can open for the access: one whose schema or file format only a newer SQLite
  // reads (or, for writing, writes) is no profile this program can use.
  void requireUsableHeader() const;

  // Flushes the file's contents to the disk. Throws PreferenceStoreError.
  void sync() const;

 private:
  std::filesystem::path path_;
  StoreAccess access_;
  int fd_;
};

}  // namespace iw

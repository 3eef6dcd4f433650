#pragma once
// The player's profile kept in an SQLite file. Every change is committed before the call returns;
// reads come from an in-memory copy loaded at open, which also lets a set of the value already
// stored return without touching the file. Changes made by another process while this store is open
// are not seen until it is reopened. Not safe to use from several threads at once.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/StoreFile.h"

struct sqlite3;
struct sqlite3_stmt;

namespace iw {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens the store at `path`; ":memory:" keeps nothing on disk. For writing, the file and its
  // missing parent directories are created, and an existing file whose contents cannot be used as
  // a store (damaged rows or pages, a schema SQLite cannot use, another program's tables) is kept
  // as PATH.corrupt-<UTC time> with a warning, and a fresh store holding the preferences that were
  // still intact takes its place; a process killed meanwhile leaves one or the other at `path`.
  // For reading, nothing on disk changes: a missing file reads as an empty store, and one whose
  // contents cannot be used is reported with a warning and read as the preferences still intact;
  // every change throws. Throws PreferenceStoreError naming the path and the cause when the file's surroundings
  // are at fault (permissions, the location, the side files SQLite keeps next to it).
  static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& path,
                                                     StoreAccess access = StoreAccess::Write);

  std::optional<PrefValue> get(std::string_view key) const override;
  void set(std::string_view key, PrefValue value) override;
  void setAll(const std::vector<std::pair<std::string, PrefValue>>& values) override;
  bool hasKey(std::string_view key) const override;
  void deleteKey(std::string_view key) override;
  void deleteAll() override;
  std::vector<std::pair<std::string, PrefValue>> entries() const override;

 private:
  struct CloseConnection {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Connection = std::unique_ptr<sqlite3, CloseConnection>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  SqlitePreferenceStore(const std::filesystem::path& path, StoreAccess access);
  // A store that reads nothing from disk and refuses every change.
  explicit SqlitePreferenceStore(const std::filesystem::path& path);

  // The preferences table: missing, written before checksums were kept, or with them.
  enum class Layout { None, Unchecked, Checked };

  // What open() does with a store whose file's contents cannot be used as they are: a reader keeps
  // the preferences that could still be read; a writer puts a fresh store with them in the file's
  // place (see StoreFile::replace) and returns that.
  static std::unique_ptr<SqlitePreferenceStore> setAside(std::unique_ptr<SqlitePreferenceStore> damaged);
  static std::unique_ptr<SqlitePreferenceStore> create(const std::filesystem::path& path);

  // Reads the file into the cache and prepares the statements; throws StoreContentError when its
  // contents cannot be used, after caching the preferences read intact so far.
  void load();
  // Makes the file complete on its own and on the disk, with no side files.
  void seal();
  void close();

  void configure(Layout layout);
  void requireIntact();
  // Caches the rows of a file that failed the check that can still be read and pass their
  // checksums; gives up quietly at the first error.
  void salvage();
  // A file without the preferences table must hold nothing else.
  Layout tableLayout();
  void requireEmptySchema();
  // Reads every row, checking it against its checksum; returns the keys of rows without one. Throws
  // DamagedRows after reading all when any row is damaged.
  std::vector<std::string> loadCache(Layout layout);
  void requireWritable() const;
  Statement prepare(const char* sql) const;
  // Stores one value through the prepared upsert, without touching the cache.
  void write(std::string_view key, const PrefValue& value);
  // Runs SQL without parameters or rows.
  void execute(const char* sql, const char* what);
  // Runs a bound statement that returns no rows, then resets it for reuse.
  void run(sqlite3_stmt* statement, const char* what);
  std::string lastError(int code) const;
  [[noreturn]] void fail(int code, const char* what) const;
  // While opening, an error that blames the file's contents throws StoreContentError.
  [[noreturn]] void failOpening(int code, const char* what) const;

  std::filesystem::path path_;
  bool readOnly_;
  // Declared before the connection so that it is closed after it.
  std::optional<StoreFile> file_;
  Connection db_;
  Statement upsert_;
  Statement erase_;
  Statement eraseAll_;
  MemoryPreferenceStore cache_;
  // Why the file's contents cannot be used; nothing when they can.
  std::optional<std::string> damage_;
};

}  // namespace iw

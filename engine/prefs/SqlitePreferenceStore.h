#pragma once
// The player's profile kept in an SQLite file. Every change is committed before the call returns;
// reads come from an in-memory copy loaded at open, which also lets a set of the value already
// stored return without touching the file. Changes made by another process while this store is open
// are not seen until it is reopened. Not safe to use from several threads at once.
#include <filesystem>
#include <memory>

#include "engine/prefs/MemoryPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace iw {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens the store at `path`, creating it and its missing parent directories. ":memory:" keeps
  // nothing on disk. An existing file that cannot be used as a store is renamed to
  // PATH.corrupt-<UTC time> with a warning, and a fresh store starts at `path`. Throws
  // PreferenceStoreError when the location cannot hold a store at all.
  static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& path);

  std::optional<PrefValue> get(std::string_view key) const override;
  void set(std::string_view key, PrefValue value) override;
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

  explicit SqlitePreferenceStore(const std::filesystem::path& path);

  void configure();
  void requireIntact();
  void requireUsableTable();
  void requireEmptySchema();
  void loadCache();
  Statement prepare(const char* sql) const;
  // Runs a bound statement that returns no rows, then resets it for reuse.
  void run(sqlite3_stmt* statement, const char* what);
  std::string lastError(int code) const;
  [[noreturn]] void fail(int code, const char* what) const;
  // While opening, an error that blames the file's contents marks the file for moving aside.
  [[noreturn]] void failOpening(int code, const char* what) const;

  std::filesystem::path path_;
  Connection db_;
  Statement upsert_;
  Statement erase_;
  Statement eraseAll_;
  MemoryPreferenceStore cache_;
};

}  // namespace iw

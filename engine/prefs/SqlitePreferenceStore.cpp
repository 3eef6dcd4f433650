#include "engine/prefs/SqlitePreferenceStore.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <system_error>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/platform/UrlText.h"
#include "engine/prefs/PrefChecksum.h"

namespace iw {
namespace fs = std::filesystem;
namespace {

constexpr const char* kInMemory = ":memory:";
constexpr int kBusyTimeoutMs = 5000;

// Floats are kept as their 32-bit IEEE-754 pattern in an INTEGER: SQLite stores a NaN as NULL, so a
// REAL would not hand every float back unchanged. The checksum (prefChecksum) is NULL only in rows
// written before checksums were kept.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value NOT NULL,"
    " checksum INTEGER"
    ") WITHOUT ROWID";

// Why rows whose bytes were damaged after they were written cannot be used: names their keys.
std::string describeDamagedRows(const std::vector<std::string>& keys) {
  std::string text = "damaged preferences";
  for (std::size_t i = 0; i < keys.size(); ++i) text += fmt::format("{} \"{}\"", i == 0 ? "" : ",", keys[i]);
  return text;
}

// Errors that say the file's contents cannot be used as a store. The statements run while opening are
// fixed and sound, so an SQL error there comes from the schema kept in the file (a table definition
// SQLite cannot compile, a file format it does not know). Every other error (a busy lock, a full
// disk, an I/O error, a permission, a failed allocation) is about the file's surroundings and must
// not get a sound profile moved aside.
bool blamesContents(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

fs::path directoryOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

bool hasSideFiles(const fs::path& path) {
  std::error_code error;
  return fs::exists(path.string() + "-wal", error) || fs::exists(path.string() + "-shm", error);
}

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind SQL NULL; an empty view must still bind an empty string.
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

int bindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return sqlite3_bind_int(statement, index, *number);
  if (const auto* real = std::get_if<float>(&value)) {
    return sqlite3_bind_int64(statement, index, std::bit_cast<std::uint32_t>(*real));
  }
  return bindText(statement, index, std::get<std::string>(value));
}

std::string columnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

// Reads the value of a row selected as (key, type, value); nothing when the row does not hold a
// well-formed value of its type.
std::optional<PrefValue> decodeValue(sqlite3_stmt* row) {
  const std::string type = columnText(row, 1);
  const int storage = sqlite3_column_type(row, 2);
  if (type == "string" && storage == SQLITE_TEXT) return PrefValue(columnText(row, 2));
  if (storage != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 number = sqlite3_column_int64(row, 2);
  if (type == "int" && std::in_range<std::int32_t>(number)) return PrefValue(static_cast<std::int32_t>(number));
  if (type == "float" && std::in_range<std::uint32_t>(number)) {
    return PrefValue(std::bit_cast<float>(static_cast<std::uint32_t>(number)));
  }
  return std::nullopt;
}

}  // namespace

void SqlitePreferenceStore::CloseConnection::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqlitePreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const fs::path& path, StoreAccess access) {
  // SQLite would quietly open a throwaway database for an empty name.
  if (path.empty()) throw PreferenceStoreError("the profile store path is empty");
  if (path == kInMemory) {
    return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(path, StoreAccess::Write));
  }
  if (!StoreFile::checkLocation(path, access)) {
    if (access == StoreAccess::Read) return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(path));
    return create(path);
  }
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, access));
  if (!store->damage_) return store;
  return setAside(std::move(store));
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::setAside(std::unique_ptr<SqlitePreferenceStore> damaged) {
  const fs::path path = damaged->path_;
  const std::string problem = *damaged->damage_;
  const std::vector<std::pair<std::string, PrefValue>> intact = damaged->cache_.entries();
  const std::string kept = fmt::format("the {} preferences that were intact", intact.size());
  damaged->close();
  if (damaged->readOnly_) {
    logWarning(fmt::format(
        "profile store {} is unreadable ({}); this command reads {} and leaves the file until a command that "
        "changes the profile moves it aside",
        path.string(), problem, intact.empty() ? "nothing" : kept));
    return damaged;
  }
  // The intact rows are safe on the disk under another name before the damaged file leaves its place,
  // and the damaged file stays locked until then, so no other process starts on it meanwhile.
  const fs::path replacement = StoreFile::createReplacement(path);
  try {
    const std::unique_ptr<SqlitePreferenceStore> copy = create(replacement);
    copy->setAll(intact);
    copy->seal();
  } catch (const PreferenceStoreError&) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(replacement.string() + suffix, ignored);
    throw;
  }
  const fs::path aside = StoreFile::replace(path, replacement);
  damaged.reset();
  std::unique_ptr<SqlitePreferenceStore> fresh = create(path);
  logWarning(fmt::format("profile store {} is unreadable ({}); moved it to {} and started a fresh store{}",
                         path.string(), problem, aside.string(), intact.empty() ? "" : " with " + kept));
  return fresh;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::create(const fs::path& path) {
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, StoreAccess::Write));
  // A store created just now is unusable only when its surroundings are at fault.
  if (store->damage_) {
    throw PreferenceStoreError(fmt::format("cannot create profile store {} ({})", path.string(), *store->damage_));
  }
  return store;
}

void SqlitePreferenceStore::seal() {
  // Leaving WAL mode copies every change into the file itself and removes PATH-wal; the next open
  // returns to WAL mode.
  const Statement mode = prepare("PRAGMA journal_mode = DELETE");
  const int code = sqlite3_step(mode.get());
  if (code != SQLITE_ROW || columnText(mode.get(), 0) != "delete") fail(code, "completing the fresh store");
  file_->sync();
}

void SqlitePreferenceStore::close() {
  upsert_.reset();
  erase_.reset();
  eraseAll_.reset();
  db_.reset();
}

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& path) : path_(path), readOnly_(true) {}

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& path, StoreAccess access)
    : path_(path), readOnly_(access == StoreAccess::Read) {
  if (path != kInMemory) file_.emplace(path, access);
  try {
    load();
  } catch (const StoreContentError& problem) {
    // The rows read before the problem showed have passed their checksums; they are kept.
    damage_ = problem.what();
  }
}

void SqlitePreferenceStore::load() {
  if (file_) file_->requireUsableHeader();
  // A reader writes nothing, but a connection that may write lets SQLite remove the side files it
  // makes as the last connection closes; one that may not leaves them behind. In a folder (or on a
  // file system) this process cannot write, SQLite cannot make them, and where none are there no
  // writer is changing the file either: it is opened as unchanging, so SQLite does not try.
  const bool folderWritable = path_ != kInMemory && ::access(directoryOf(path_).c_str(), W_OK | X_OK) == 0;
  const bool writable = !readOnly_ || (folderWritable && ::access(path_.c_str(), W_OK) == 0);
  const bool unchanging = readOnly_ && !folderWritable && !hasSideFiles(path_);
  const int mode = !writable   ? SQLITE_OPEN_READONLY
                   : readOnly_ ? SQLITE_OPEN_READWRITE
                               : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const std::string name = unchanging ? "file:" + url::percentEncode(path_.string()) + "?immutable=1" : path_.string();
  sqlite3* db = nullptr;
  // Only the name built here is read as a URI, so no path can pass SQLite options of its own.
  const int code =
      sqlite3_open_v2(name.c_str(), &db, mode | SQLITE_OPEN_NOMUTEX | (unchanging ? SQLITE_OPEN_URI : 0), nullptr);
  db_.reset(db);
  if (code != SQLITE_OK) failOpening(code, "opening");
  // Another process (the command line next to a running game) may hold the write lock for a moment.
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (!readOnly_ && sqlite3_db_readonly(db, "main") == 1) {
    throw PreferenceStoreError(fmt::format("profile store {}: SQLite can only read the file", path_.string()));
  }
  // Nothing is written until the file has proved usable, so a file moved aside is as it was found.
  try {
    requireIntact();
  } catch (const StoreContentError&) {
    salvage();
    throw;
  }
  const Layout layout = tableLayout();
  const std::vector<std::string> unchecked = layout == Layout::None ? std::vector<std::string>() : loadCache(layout);
  if (readOnly_) return;
  configure(layout);
  upsert_ = prepare(
      "INSERT INTO preferences (key, type, value, checksum) VALUES (?1, ?2, ?3, ?4) ON CONFLICT (key)"
      " DO UPDATE SET type = excluded.type, value = excluded.value, checksum = excluded.checksum");
  erase_ = prepare("DELETE FROM preferences WHERE key = ?1");
  eraseAll_ = prepare("DELETE FROM preferences");
  // Rows written before checksums were kept get theirs now, all in one change.
  if (!unchecked.empty()) {
    execute("BEGIN IMMEDIATE", "adding checksums");
    for (const std::string& key : unchecked) write(key, *cache_.get(key));
    execute("COMMIT", "adding checksums");
  }
}

void SqlitePreferenceStore::requireIntact() {
  const Statement check = prepare("PRAGMA quick_check");
  const int code = sqlite3_step(check.get());
  if (code != SQLITE_ROW) failOpening(code, "checking the file");
  std::string verdict = columnText(check.get(), 0);
  if (verdict == "ok") return;
  // The first problem found is enough to explain the move, kept on the warning's single line.
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');
  throw StoreContentError("integrity check failed: " + verdict);
}

void SqlitePreferenceStore::salvage() {
  try {
    if (const Layout layout = tableLayout(); layout != Layout::None) loadCache(layout);
  } catch (const PreferenceStoreError&) {
    // What was read before the next problem is kept; the first problem is the one reported.
  }
}

void SqlitePreferenceStore::configure(Layout layout) {
  // WAL keeps the file whole when the process dies mid-write, and in WAL mode synchronous=NORMAL
  // keeps every commit through a crash of the process; only an OS crash or power loss can roll back
  // the last few. A crashing game is the failure that matters here, and this spares an fsync per set.
  const char* checksums = layout == Layout::Unchecked ? "ALTER TABLE preferences ADD COLUMN checksum INTEGER" : "";
  for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", kCreateTable, checksums}) {
    const int code = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) failOpening(code, "setting up the store");
  }
}

SqlitePreferenceStore::Layout SqlitePreferenceStore::tableLayout() {
  using Column = std::tuple<std::string, std::string, int>;  // name, declared type, primary-key position
  static const std::vector<Column> kUnchecked{{"key", "TEXT", 1}, {"type", "TEXT", 0}, {"value", "", 0}};
  static const std::vector<Column> kChecked{
      {"key", "TEXT", 1}, {"type", "TEXT", 0}, {"value", "", 0}, {"checksum", "INTEGER", 0}};
  const Statement columns = prepare("SELECT name, type, pk FROM pragma_table_info(?1)");
  int code = bindText(columns.get(), 1, "preferences");
  if (code != SQLITE_OK) failOpening(code, "reading the table layout");
  std::vector<Column> found;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    found.emplace_back(columnText(columns.get(), 0), columnText(columns.get(), 1),
                       sqlite3_column_int(columns.get(), 2));
  }
  if (code != SQLITE_DONE) failOpening(code, "reading the table layout");
  if (found.empty()) {
    requireEmptySchema();
    return Layout::None;
  }
  if (found == kChecked) return Layout::Checked;
  if (found == kUnchecked) return Layout::Unchecked;
  throw StoreContentError("its preferences table has columns this program does not know");
}

// A file without the preferences table is taken over only when it holds nothing else, so a database
// of some other program is never changed.
void SqlitePreferenceStore::requireEmptySchema() {
  const Statement count = prepare("SELECT count(*) FROM sqlite_schema");
  const int code = sqlite3_step(count.get());
  if (code != SQLITE_ROW) failOpening(code, "reading the schema");
  if (sqlite3_column_int(count.get(), 0) != 0) throw StoreContentError("it holds another program's tables");
}

std::vector<std::string> SqlitePreferenceStore::loadCache(Layout layout) {
  const Statement rows = prepare(layout == Layout::Checked ? "SELECT key, type, value, checksum FROM preferences"
                                                           : "SELECT key, type, value, NULL FROM preferences");
  std::vector<std::string> unchecked, damaged;
  int code;
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    const std::string key = columnText(rows.get(), 0);
    std::optional<PrefValue> value = decodeValue(rows.get());
    const int checksum = sqlite3_column_type(rows.get(), 3);
    if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT || !value ||
        (checksum != SQLITE_NULL &&
         (checksum != SQLITE_INTEGER || sqlite3_column_int64(rows.get(), 3) != prefChecksum(key, *value)))) {
      damaged.push_back(printableKey(key));
      continue;
    }
    if (checksum == SQLITE_NULL) unchecked.push_back(key);
    cache_.set(key, std::move(*value));
  }
  if (code != SQLITE_DONE) failOpening(code, "reading the preferences");
  if (!damaged.empty()) throw StoreContentError(describeDamagedRows(damaged));
  return unchecked;
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  Statement owned(statement);
  if (code != SQLITE_OK) failOpening(code, "preparing a statement");
  return owned;
}

void SqlitePreferenceStore::run(sqlite3_stmt* statement, const char* what) {
  const int code = sqlite3_step(statement);
  // reset() repeats a failed step's error, so the message read in fail() is still the step's.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (code != SQLITE_DONE) fail(code, what);
}

std::string SqlitePreferenceStore::lastError(int code) const {
  if (!db_) return sqlite3_errstr(code);
  std::string text = sqlite3_errmsg(db_.get());
  // SQLite's "disk I/O error" says nothing of the cause the system gave.
  if (const int error = sqlite3_system_errno(db_.get()); error != 0) {
    text += ": " + std::generic_category().message(error);
  }
  return text;
}

void SqlitePreferenceStore::requireWritable() const {
  if (readOnly_) {
    throw PreferenceStoreError(fmt::format("profile store {} was opened for reading only", path_.string()));
  }
}

void SqlitePreferenceStore::fail(int code, const char* what) const {
  std::string why = lastError(code);
  // A write past the process's file-size limit fails as one on a full disk does, and SQLite cannot
  // tell them apart; the limit is the likelier cause when there is one.
  const int primary = code & 0xff;
  if (rlimit limit{}; (primary == SQLITE_IOERR || primary == SQLITE_FULL) && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                      limit.rlim_cur != RLIM_INFINITY) {
    why +=
        fmt::format("; the disk is full or files may not grow past this process's size limit of {} bytes (ulimit -f)",
                    limit.rlim_cur);
  }
  throw PreferenceStoreError(fmt::format("profile store {}: {} failed ({})", path_.string(), what, why));
}

void SqlitePreferenceStore::failOpening(int code, const char* what) const {
  // The header is checked before SQLite opens the file, but a newer page 1 may come from PATH-wal:
  // SQLite then says "unsupported file format", an SQL error like those of a damaged schema.
  if (blamesContents(code)) throw StoreContentError(lastError(code));
  fail(code, what);
}

std::optional<PrefValue> SqlitePreferenceStore::get(std::string_view key) const { return cache_.get(key); }

void SqlitePreferenceStore::write(std::string_view key, const PrefValue& value) {
  int code = bindText(upsert_.get(), 1, key);
  if (code == SQLITE_OK) code = bindText(upsert_.get(), 2, prefTypeName(value));
  if (code == SQLITE_OK) code = bindValue(upsert_.get(), 3, value);
  if (code == SQLITE_OK) code = sqlite3_bind_int64(upsert_.get(), 4, prefChecksum(key, value));
  if (code != SQLITE_OK) fail(code, "saving a preference");
  run(upsert_.get(), "saving a preference");
}

void SqlitePreferenceStore::set(std::string_view key, PrefValue value) {
  if (cache_.holds(key, value)) return;
  requireWritable();
  write(key, value);
  cache_.set(key, std::move(value));
}

void SqlitePreferenceStore::setAll(const std::vector<std::pair<std::string, PrefValue>>& values) {
  if (std::all_of(values.begin(), values.end(),
                  [this](const auto& entry) { return cache_.holds(entry.first, entry.second); })) {
    return;
  }
  requireWritable();
  execute("BEGIN IMMEDIATE", "saving preferences");
  try {
    for (const auto& [key, value] : values) write(key, value);
    execute("COMMIT", "saving preferences");
  } catch (const PreferenceStoreError&) {
    // SQLite may have rolled back already; a second rollback then fails harmlessly.
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  for (const auto& [key, value] : values) cache_.set(key, value);
}

void SqlitePreferenceStore::execute(const char* sql, const char* what) {
  const int code = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) fail(code, what);
}

bool SqlitePreferenceStore::hasKey(std::string_view key) const { return cache_.hasKey(key); }

void SqlitePreferenceStore::deleteKey(std::string_view key) {
  if (!cache_.hasKey(key)) return;
  requireWritable();
  const int code = bindText(erase_.get(), 1, key);
  if (code != SQLITE_OK) fail(code, "deleting a preference");
  run(erase_.get(), "deleting a preference");
  cache_.deleteKey(key);
}

void SqlitePreferenceStore::deleteAll() {
  if (cache_.empty()) return;
  requireWritable();
  run(eraseAll_.get(), "deleting all preferences");
  cache_.deleteAll();
}

std::vector<std::pair<std::string, PrefValue>> SqlitePreferenceStore::entries() const { return cache_.entries(); }

}  // namespace iw

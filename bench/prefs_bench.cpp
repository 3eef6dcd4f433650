// The preference store on a real SQLite file: a read, a set that changes the value (one commit),
// a set of the value already stored (skipped without touching the file), opening a profile of 200
// keys (every row read and checked), and a read as a session makes it, through the checks of the
// values the game can use.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "profile/CheckedPreferenceStore.h"

namespace {

class PrefsBench : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    std::string pattern = (std::filesystem::temp_directory_path() / "ironwake-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
    dir_ = pattern;
    store_ = iw::SqlitePreferenceStore::open(dir_ / "profile.db");
    store_->setInt("volume", 7);
    store_->setString("name", "Ada");
  }

  void TearDown(const benchmark::State&) override {
    store_.reset();
    std::filesystem::remove_all(dir_);
  }

 protected:
  std::filesystem::path dir_;
  std::unique_ptr<iw::PreferenceStore> store_;
};

BENCHMARK_F(PrefsBench, GetExisting)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(store_->getInt("volume"));
}

BENCHMARK_F(PrefsBench, SetChanged)(benchmark::State& state) {
  std::int32_t value = 0;
  for (auto _ : state) store_->setInt("volume", value ^= 1);
}

BENCHMARK_F(PrefsBench, SetUnchanged)(benchmark::State& state) {
  for (auto _ : state) store_->setInt("volume", 7);
}

BENCHMARK_F(PrefsBench, GetCheckedComposedKey)(benchmark::State& state) {
  store_->setInt("2SelectedLevel", 7);
  CheckedPreferenceStore checked(std::move(store_));
  for (auto _ : state) benchmark::DoNotOptimize(checked.getInt("2SelectedLevel"));
}

BENCHMARK_F(PrefsBench, OpenTwoHundredKeys)(benchmark::State& state) {
  for (int i = 0; i < 200; ++i) store_->setString("key " + std::to_string(i), std::string(20, 'v'));
  store_.reset();
  for (auto _ : state) benchmark::DoNotOptimize(iw::SqlitePreferenceStore::open(dir_ / "profile.db"));
}

}  // namespace

BENCHMARK_MAIN();

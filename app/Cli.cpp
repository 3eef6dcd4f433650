/*
 * Declares the command line, parses it, then prepares what the chosen command needs in a fixed
 * order: data folder, settings, profile store. Only then does it run the play session or the
 * single profile command, whose result becomes the exit code. The option variables are locals
 * bound by reference, filled in during parsing and read afterwards, so they must outlive the
 * parse.
 */
#include "app/Cli.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>

#include "app/DataFolder.h"
#include "app/PlaySession.h"
#include "app/ProfileCommands.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/analytics/AnalyticsOutbox.h"
#include "engine/prefs/ProfilePath.h"

namespace iw::app {

int runCli(int argc, char** argv, const WindowFactory& window) {
  CLI::App app{"Ironwake: the game, headless. Plays sessions with the player bot and keeps the profile."};
  app.require_subcommand(1);
  // Global options may also follow the subcommand (`play --seed 3`); subcommands inherit this.
  app.fallthrough();
  std::optional<std::string> profileFlag;
  // Optional, so that an explicit seed of 0 differs from no seed at all.
  std::optional<std::uint64_t> seed;
  app.add_option("--profile", profileFlag,
                 "Profile file (SQLite; \":memory:\" keeps nothing). Default: $IRONWAKE_PROFILE, else "
                 "$XDG_DATA_HOME/ironwake/profile.db, else ~/.local/share/ironwake/profile.db");
  app.add_option("--seed", seed, "Seed of the random generator; the same seed repeats a session exactly");
  std::optional<std::string> dataFlag;
  app.add_option("--data", dataFlag,
                 "Data folder (settings, scenes, catalogues). Default: $IRONWAKE_DATA, else the folder installed "
                 "with the program (<prefix>/share/ironwake/data), else the source folder of the build")
      ->type_name("DIR");
  std::vector<std::string> assignments;
  // Each --set takes exactly one value, so a subcommand word after it is not swallowed as another
  // assignment. take_all keeps the repeats in the order given, which the rule that the last one
  // wins depends on.
  app.add_option("--set", assignments,
                 "Override a setting of data/settings.json (repeatable; the last wins). Environment variables "
                 "IRONWAKE_<KEY> (upper case, '.' as '_') override the file, --set overrides both")
      ->type_name("KEY=VALUE")
      ->expected(1)
      ->take_all();
  bool openLinks = false;
  app.add_flag("--open-links", openLinks, "Open the links the game opens with xdg-open (otherwise only printed)");

  CLI::App* play = app.add_subcommand("play", "Run the game from the splash scene (or --scene) on the simulated clock");
  PlayOptions playOptions;
  play->add_option("--scene", playOptions.scene, "Start at this scene of the build list (name or index)");
  play->add_option("--seconds", playOptions.seconds, "Stop after this much simulated real time")
      ->check(CLI::PositiveNumber);
  play->add_flag("--log", playOptions.showLog, "Show the debug log lines in the transcript");
  play->add_flag("--realtime", playOptions.realTime, "Pace the session to real time instead of running flat out");
  // A list option would otherwise go on taking the words after it; this limits each --trace to one
  // pattern.
  play->add_option(
          "--trace", playOptions.trace,
          "Print each showing and hiding of objects whose path matches this glob (repeatable), e.g. */retryPanel")
      ->allow_extra_args(false);
  // The transformer replaces the typed word with the enum's value and rejects words outside the
  // map. If the option is absent, bot.mode keeps its initial value.
  play->add_option("--mode", playOptions.bot.mode,
                   "The bot plays waves matches or team battles (default: the profile's mode)")
      ->transform(CLI::CheckedTransformer(
          std::map<std::string, kit::GameMode>{{"waves", kit::GameMode::Waves}, {"team", kit::GameMode::TeamBattle}}));
  play->add_option("--map", playOptions.bot.map, "Map 0 to 3 (default: the profile's map)")->check(CLI::Range(0, 3));
  play->add_option("--level", playOptions.bot.level, "Level 0 to 19 on that map (default: the profile's level)")
      ->check(CLI::Range(0, 19));
  play->add_option("--matches", playOptions.bot.matches, "Results to play before the session ends (default 1)")
      ->check(CLI::PositiveNumber);
  WindowOptions windowOptions;
  bool inWindow = false;
  CLI::Option* windowFlag =
      play->add_flag("--window", inWindow, "Draw the session in a window; mouse and keyboard play");
  std::string size;
  play->add_option("--size", size, "Window size in pixels (default 1280x720)")
      ->type_name("WxH")
      ->check(CLI::Validator(
          [&windowOptions](std::string& text) -> std::string {
            // The scan must convert exactly three items: "1280x720" gives 3, "1280" gives 1, and
            // "1280x720p" gives 4 because the last %c catches trailing text. The separator must be
            // a lower-case x.
            int width = 0, height = 0;
            char x = 0, rest = 0;
            if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || x != 'x' || width < 64 ||
                height < 64 || width > 8192 || height > 8192) {
              return "expected WIDTHxHEIGHT, each 64 to 8192, not " + text;
            }
            // The validator stores the parsed size itself, as a side effect; the string bound to
            // --size is not read afterwards. Returning an empty string tells CLI11 that the value
            // is accepted.
            windowOptions.width = width;
            windowOptions.height = height;
            return "";
          },
          "WxH"))
      ->needs(windowFlag);
  play->add_flag("--bot", windowOptions.watchOnly, "In a window, the player bot plays and the window only watches")
      ->needs(windowFlag);
  // The pointer is kept so that --at can require --screenshot, which in turn requires --window.
  CLI::Option* screenshot =
      play->add_option("--screenshot", windowOptions.screenshot, "Write a PNG of the window at --at, then end")
          ->type_name("FILE")
          ->needs(windowFlag);
  play->add_option("--at", windowOptions.screenshotAt, "Scaled time of the screenshot (default 0)")
      ->check(CLI::NonNegativeNumber)
      ->needs(screenshot);

  CLI::App* profile = app.add_subcommand("profile", "Show and change the stored profile");
  profile->require_subcommand(1);
  // Shared by several subcommands, which works because exactly one subcommand is parsed per run:
  // key serves both get and set.
  std::string key, value, file;
  CLI::App* get = profile->add_subcommand("get", "Print the value stored under KEY");
  get->add_option("KEY", key)->required();
  CLI::App* set = profile->add_subcommand("set", "Store VALUE under KEY");
  set->add_option("KEY", key)->required();
  set->add_option("VALUE", value)->required();
  // Stays at Guess unless --type is given, leaving the choice to profileSet.
  ValueType type = ValueType::Guess;
  set->add_option("--type", type, "int, float or string (default: int for integers, float for numbers, else string)")
      ->transform(CLI::CheckedTransformer(std::map<std::string, ValueType>{
          {"int", ValueType::Int}, {"float", ValueType::Float}, {"string", ValueType::String}}));
  CLI::App* list = profile->add_subcommand("list", "Every key with its type and value, sorted");
  CLI::App* exportCommand = profile->add_subcommand("export", "Write the profile as JSON to standard output or FILE");
  std::optional<std::string> exportFile;
  exportCommand->add_option("FILE", exportFile, "Write to FILE instead, replacing it whole (or not at all)");
  CLI::App* importCommand = profile->add_subcommand("import", "Store every value of an exported JSON file");
  importCommand->add_option("FILE", file)->required()->check(CLI::ExistingFile);
  CLI::App* reset = profile->add_subcommand("reset", "Delete every stored value");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives here as a ParseError; exit() prints the fitting text and
    // returns 0 for help, nonzero for a real error.
    return app.exit(error);
  }

  // The data folder and the settings come first: a bad one stops the command before the profile is
  // touched.
  std::filesystem::path dataDir;
  Settings settings;
  try {
    dataDir = resolveDataFolder(dataFlag, Settings::processEnvironment, runningExecutable());
    settings = Settings::load(dataDir / "settings.json", Settings::processEnvironment, assignments);
  } catch (const DataFolderError& error) {
    std::cerr << "ironwake: " << error.what() << '\n';
    return 1;
  } catch (const SettingsError& error) {
    std::cerr << "ironwake: " << error.what() << '\n';
    return 1;
  }

  // Opening the profile reports a file that had to be moved aside; show that even without --log.
  LogSink previous = setLogSink([](LogLevel level, std::string_view line) {
    // Messages go to standard error because get, list and export write their results to standard
    // output, which may be piped into another program.
    if (level != LogLevel::Info) std::cerr << logLevelName(level) << ": " << line << '\n';
  });
  // Declared outside the try block because the commands below use both the store and its path.
  std::unique_ptr<PreferenceStore> store;
  std::filesystem::path profilePath;
  try {
    // Commands that only read open the profile for reading: they change nothing on disk.
    const bool reads = *get || *list || *exportCommand;
    profilePath = resolveProfilePath(profileFlag);
    // play, set, import and reset get write access. A new subcommand that only reads has to be
    // added to the condition above, or it will open the profile for writing.
    store = openPreferenceStore(profilePath, reads ? StoreAccess::Read : StoreAccess::Write);
  } catch (const PreferenceStoreError& error) {
    std::cerr << "ironwake: " << error.what() << '\n';
    // Profile store failures return 2, here and below, while a bad data folder or bad settings
    // return 1.
    return 2;
  }
  // Put back before any command runs; runPlaySession installs a sink of its own.
  setLogSink(std::move(previous));

  try {
    if (*play) {
      // Without --seed each run draws a fresh seed, so two such runs normally differ.
      playOptions.seed = seed ? *seed : std::random_device{}();
      playOptions.openLinks = openLinks;
      playOptions.dataDir = dataDir;
      playOptions.analyticsOutbox = AnalyticsOutbox::besideProfile(profilePath);
      if (inWindow) {
        if (!window) {
          std::cerr << "ironwake: --window is unavailable: this program was built without SDL2\n";
          return 1;
        }
        // In a window the bot plays only with --bot. Without a window this line is skipped and
        // botPlays keeps its default.
        playOptions.botPlays = windowOptions.watchOnly;
        // Captures by reference are enough: window and windowOptions belong to this call, which
        // does not return until runPlaySession has finished.
        playOptions.observe = [&window, &windowOptions](Engine& engine) { return window(engine, windowOptions); };
      }
      // Hands over the store and the settings, so nothing after this point may use them; the
      // return guarantees that.
      return runPlaySession(std::move(store), std::move(settings), playOptions, std::cout, std::cerr);
    }
    // A subcommand tests true when it was the one parsed, so one of these branches runs.
    if (*get) return profileGet(*store, key, std::cout, std::cerr);
    if (*set) return profileSet(*store, key, value, type, std::cerr);
    if (*list) return profileList(*store, std::cout);
    if (*exportCommand) return profileExport(*store, exportFile, std::cout, std::cerr);
    if (*importCommand) return profileImport(*store, file, std::cerr);
    if (*reset) return profileReset(*store);
  } catch (const PreferenceStoreError& error) {
    // A write that failed: what was written before it stays.
    std::cerr << "ironwake: " << error.what() << '\n';
    return 2;
  }
  return 0;
}

}  // namespace iw::app

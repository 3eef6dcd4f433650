/*
 * Declares the whole command line with CLI11, parses it, and carries out the one command it names.
 * The stages run from the least to the most costly: help and version need nothing, then the data
 * folder and settings are read, then simulate runs and returns, and only the remaining commands
 * open the stored profile. Each stage that fails prints one message to standard error and returns
 * its exit code, so a later stage can rely on the earlier ones. The options write straight into
 * local variables of runCli, which the later stages read.
 */
#include "app/cli/Cli.h"

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <regex>
#include <thread>

#include "app/cli/ArgumentChecks.h"
#include "app/cli/DataFolder.h"
#include "app/cli/ExitCodes.h"
#include "app/cli/InputFile.h"
#include "app/cli/ProfileCommands.h"
#include "app/cli/ProfileKeyNames.h"
#include "app/cli/RunScript.h"
#include "app/cli/SimulateCommand.h"
#include "app/cli/UnknownArgument.h"
#include "app/session/Interrupt.h"
#include "app/session/PlaySession.h"
#include "engine/analytics/AnalyticsOutbox.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/prefs/ProfilePath.h"
#include "engine/scene/SceneError.h"

namespace iw::app {

namespace {

constexpr const char* kExitCodesHelp =
    "Exit codes: 0 done, 1 bad input (an argument, setting, scene, script or file), 2 the profile cannot be "
    "opened or written, 3 a script's check failed, 4 the bot gave up on the session, 130 stopped by Ctrl-C (after "
    "reporting what was done).";

// A misspelt command or option named with the nearest valid one; else CLI11's own words for what went
// wrong, without its internals. Exit code 1 for any of them.
int parseFailure(CLI::App& app, const CLI::ParseError& error, const std::vector<std::string>& args) {
  // CLI11 reports --help and --version as parse errors with the success code; app.exit prints
  // their text and returns 0.
  if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(error);
  // Tried before CLI11's message, because a misspelt word can also show up there as some other
  // complaint.
  if (std::optional<std::string> unknown = unknownArgument(app, args)) {
    std::cerr << "ironwake: " << *unknown << "\nRun `ironwake --help` (or `ironwake <command> --help`) for more.\n";
    return kExitBadInput;
  }
  std::string message = error.what();
  // "--matches: 1 required K missing": an option given without its value.
  static const std::regex missing(R"(^(\S+): \d+ required \S+ missing$)");
  // The example becomes "--matches needs a value". A message of another shape passes through
  // unchanged.
  message = std::regex_replace(message, missing, "$1 needs a value");
  std::cerr << "ironwake: " << message << "\nRun `ironwake --help` (or `ironwake <command> --help`) for more.\n";
  return kExitBadInput;
}

}  // namespace

int runCli(int argc, char** argv, const WindowFactory& window, BatchShare* share) {
  // Line by line even into a pipe, so that a session that is killed leaves its transcript so far.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  // Past a file-size limit a write then fails with an error the program reports (as it does a full
  // disk) instead of the process dying of the signal with nothing said.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app{"Ironwake: the game, headless. Plays sessions with the player bot and keeps the profile.", "ironwake"};
  // Makes a command line without a command a parse error, so the code after the parse can count on
  // one being set.
  app.require_subcommand(1);
  const std::string version = std::string("ironwake ") + IRONWAKE_VERSION;
  app.set_version_flag("-v,--version", version);
  app.footer(kExitCodesHelp);
  // Global options may also follow the subcommand (`play --seed 3`); subcommands inherit this.
  app.fallthrough();
  // The options keep references to these locals, so they must be declared before the parse and
  // live as long as `app`. An optional stays empty when the option is not given, which tells a
  // default apart from a typed value.
  std::optional<std::string> profileFlag;
  // Empty without --seed: play then draws a random seed, while simulate and run-script use 0.
  std::optional<std::uint64_t> seed;
  app.add_option("--profile", profileFlag,
                 "Profile file (SQLite; \":memory:\" keeps nothing). Default: $IRONWAKE_PROFILE, else "
                 "$XDG_DATA_HOME/ironwake/profile.db, else ~/.local/share/ironwake/profile.db")
      ->type_name("PATH");
  app.add_option("--seed", seed, "Seed of the random generator; the same seed repeats a session exactly")
      ->type_name("N")
      ->check(seedNumber());
  std::optional<std::string> dataFlag;
  app.add_option("--data", dataFlag,
                 "Data folder (settings, scenes, catalogues). Default: $IRONWAKE_DATA, else the folder installed "
                 "with the program (<prefix>/share/ironwake/data), else the source folder of the build")
      ->type_name("DIR");
  std::vector<std::string> assignments;
  // expected(1) makes each --set take a single assignment, so a command written after it is not
  // swallowed; take_all keeps every repetition, in order.
  app.add_option("--set", assignments,
                 "Override a setting of data/settings.json (repeatable; the last wins). Environment variables "
                 "IRONWAKE_<KEY> (upper case, '.' as '_') override the file, --set overrides both")
      ->type_name("KEY=VALUE")
      ->expected(1)
      ->take_all();
  bool openLinks = false;
  app.add_flag("--open-links", openLinks, "Open the links the game opens with xdg-open (otherwise only printed)");
  bool offline = false;
  app.add_flag("--offline", offline,
               "Answer the game's connectivity check inside the program (no internet needed); without it the "
               "check asks the address of the probe.url setting");

  CLI::App* play = app.add_subcommand("play", "Run the game from the splash scene (or --scene) on the simulated clock");
  // Shared by play and run-script: both commands bind their transcript flags to these options, and
  // only one of the two can be run at a time.
  PlayOptions playOptions;
  play->add_option("--scene", playOptions.scene,
                   "Start at this scene of the build list (name or index); a scene outside the game's flow "
                   "(Duel) needs --seconds")
      ->type_name("NAME|INDEX");
  play->add_option("--seconds", playOptions.seconds, "Stop after this much simulated real time")
      ->type_name("S")
      ->check(positiveSeconds());
  bool quiet = false, json = false;
  // What the transcript shows, for a session the bot plays and for one a script plays.
  auto transcriptFlags = [&](CLI::App* command) {
    command->add_flag("--log", playOptions.showLog, "Show the debug log lines in the transcript");
    command
        ->add_option(
            "--trace", playOptions.trace,
            "Print each showing and hiding of objects whose path matches this glob (repeatable), e.g. */retryPanel")
        ->type_name("GLOB")
        ->allow_extra_args(false);
    // Kept so that --json can exclude it; giving both is refused in the parse.
    CLI::Option* quietFlag =
        command->add_flag("--quiet", quiet, "Print only the result lines and the session's summary");
    command->add_flag("--json", json, "Print each transcript line as one JSON object with the same facts")
        ->excludes(quietFlag);
  };
  transcriptFlags(play);
  play->add_flag("--realtime", playOptions.realTime, "Pace the session to real time instead of running flat out");
  std::optional<std::string> mode;
  // Held as text and turned into a game mode after the parse; without the option the mode in
  // PlayOptions stands.
  play->add_option("--mode", mode,
                   "The bot plays waves matches, team battles or the story (default: waves), chosen on the "
                   "main menu")
      ->type_name("waves|team|story")
      ->check(oneOf({"waves", "team", "story"}));
  play->add_option("--map", playOptions.bot.map, "Map 0 to 3 (default: the profile's map)")
      ->type_name("M")
      ->check(wholeNumber(0, 3));
  play->add_option(
          "--level", playOptions.bot.level,
          "Level 0 to 19 on that map, or the level the scene \"GamePlay\" opens with (default: the newest open "
          "level)")
      ->type_name("L")
      ->check(wholeNumber(0, 19));
  play->add_option("--matches", playOptions.bot.matches,
                   "Results to play before the session ends, 1 to 1000000 (default 1)")
      ->type_name("K")
      ->check(wholeNumber(1, 1000000));

  WindowOptions windowOptions;
  bool inWindow = false;
  CLI::Option* windowFlag =
      play->add_flag("--window", inWindow, "Draw the session in a window; mouse and keyboard play");
  // Only gives CLI11 somewhere to put the text. The numbers reach windowOptions through the check
  // below.
  std::string size;
  play->add_option("--size", size, "Window size in pixels (default 1280x720)")
      ->type_name("WxH")
      ->check(CLI::Validator(
          [&windowOptions](std::string& text) -> std::string {
            int width = 0, height = 0;
            char x = 0, rest = 0;
            // The fourth conversion is there to fail. "1280x720" fills exactly three fields,
            // "1280x720p" fills four and "1280" only one, so both of the latter are refused.
            if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || x != 'x' || width < 64 ||
                height < 64 || width > 8192 || height > 8192) {
              return "expected WIDTHxHEIGHT, each 64 to 8192, not " + text;
            }
            // Stored by the check itself, and only once both sides have passed; without --size the
            // defaults of WindowOptions remain.
            windowOptions.width = width;
            windowOptions.height = height;
            return "";
          },
          ""))
      ->needs(windowFlag);
  play->add_flag("--bot", windowOptions.watchOnly, "In a window, the player bot plays and the window only watches")
      ->needs(windowFlag);
  CLI::Option* screenshot =
      play->add_option("--screenshot", windowOptions.screenshot, "Write a PNG of the window at --at, then end")
          ->type_name("FILE")
          ->needs(windowFlag);
  // Needs --screenshot, which itself needs --window, so a time given without either of them is
  // refused.
  play->add_option("--at", windowOptions.screenshotAt, "Scaled time of the screenshot (default 0)")
      ->type_name("SECONDS")
      ->check(nonNegativeSeconds())
      ->needs(screenshot);

  CLI::App* runScriptCommand = app.add_subcommand(
      "run-script", "Play a script of steps (press, hold, look, move, wait, check, set, dump) instead of the bot");
  std::string scriptFile;
  runScriptCommand->add_option("FILE", scriptFile, "The script, or - for standard input (the README lists the steps)")
      ->required();
  transcriptFlags(runScriptCommand);

  CLI::App* simulate = app.add_subcommand(
      "simulate", "Play many independent sessions with the bot, each on a fresh profile, and report on them");
  SimulationOptions simulation;
  // hardware_concurrency may return 0 when the count is unknown; the maximum keeps at least one
  // thread. An explicit --jobs replaces this value.
  simulation.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::filesystem::path reportFolder = "ironwake-report";
  simulate->add_option("--sessions", simulation.sessions, "Sessions to play, 1 to 100000")
      ->type_name("N")
      ->required()
      ->check(wholeNumber(1, 100000));
  simulate->add_option("--matches", simulation.matches, "Results each session plays, 1 to 1000 (default 5)")
      ->type_name("K")
      ->check(wholeNumber(1, 1000));
  simulate->add_option("--jobs", simulation.jobs, "Threads, 1 to 1024 (default: one per core)")
      ->type_name("J")
      ->check(wholeNumber(1, 1024));
  // Separate from the mode of play, since the allowed words differ: "both" exists only here and
  // "story" only there.
  std::optional<std::string> simulatedMode;
  simulate
      ->add_option("--mode", simulatedMode,
                   "waves, team, or both (even sessions waves, odd ones team battles); default: waves, what a "
                   "fresh profile plays. Each session starts at the splash as a first launch; a team battle "
                   "session's profile has team battle opened")
      ->type_name("waves|team|both")
      ->check(oneOf({"waves", "team", "both"}));
  simulate
      ->add_option("--out", reportFolder,
                   "Folder for report.txt, report.csv, report.json and the charts (default ironwake-report)")
      ->type_name("DIR");

  CLI::App* profile = app.add_subcommand("profile", "Show and change the stored profile");
  profile->require_subcommand(1);
  // `key` is bound to get and to set alike; only the command that was named fills it.
  std::string key, value, file;
  CLI::App* get = profile->add_subcommand("get", "Print the value stored under KEY");
  get->add_option("KEY", key)->required();
  CLI::App* set = profile->add_subcommand("set", "Store VALUE under KEY");
  set->add_option("KEY", key)->required();
  set->add_option("VALUE", value)->required();
  std::optional<std::string> typeName;
  set->add_option("--type", typeName,
                  "int, float or string (default: int for integers, float for numbers, else string)")
      ->type_name("int|float|string")
      ->check(oneOf({"int", "float", "string"}));
  CLI::App* list = profile->add_subcommand("list", "Every key with its type and value, sorted");
  CLI::App* exportCommand = profile->add_subcommand("export", "Write the profile as JSON to standard output or FILE");
  std::optional<std::string> exportFile;
  exportCommand->add_option("FILE", exportFile, "Write to FILE instead, replacing it whole (or not at all)");
  CLI::App* importCommand = profile->add_subcommand("import", "Store every value of an exported JSON file");
  // ExistingFile refuses a missing path or a folder during the parse. A file that exists but
  // cannot be read is reported later, when it is read.
  importCommand->add_option("FILE", file)->required()->check(CLI::ExistingFile);
  CLI::App* reset =
      profile->add_subcommand("reset", "Delete every stored value (on a terminal, after asking; --yes asks nothing)");
  bool sure = false;
  reset->add_flag("--yes,-y", sure, "Delete without asking");

  CLI::App* help = app.add_subcommand("help", "Show the help of ironwake or of a command (`ironwake help play`)");
  std::vector<std::string> helpTopic;
  help->add_option("COMMAND", helpTopic, "A command, or a command and its subcommand (profile set)");
  CLI::App* versionCommand = app.add_subcommand("version", "Print the version");

  // The words after the program's name, kept for the message about an unknown word. The minimum
  // covers an argc of 0, where skipping the name would step past the end of the range.
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return parseFailure(app, error, args);
  }
  // An App tests true when the parse met its command; the dispatch below works the same way.
  // Version and help are answered before the data folder is looked for, so they work without one.
  if (*versionCommand) {
    std::cout << version << '\n';
    return kExitDone;
  }
  if (*help) {
    CLI::App* topic = &app;
    std::string usage = "ironwake";
    // Walks down one level per word: for `help profile set` the topic goes from the program to
    // profile and then to set, and the usage line grows to "ironwake profile set". With no words
    // the topic stays the whole program.
    for (const std::string& name : helpTopic) {
      CLI::App* sub = nullptr;
      // The filter that accepts everything matters: called without one, get_subcommands returns
      // just the commands that were parsed.
      for (CLI::App* c : topic->get_subcommands([](CLI::App*) { return true; })) {
        if (c->get_name() == name) sub = c;
      }
      // help and version are turned down as topics like an unknown word. The message is made from
      // the level reached so far, so a wrong word after profile is judged against the subcommands
      // of profile.
      if (!sub || sub == help || sub == versionCommand) {
        std::cerr << "ironwake: help: " << unknownCommand(*topic, name) << '\n';
        return kExitBadInput;
      }
      topic = sub;
      usage += " " + name;
    }
    // The formatter, not help(): help() would show the command just parsed, `help` itself.
    std::cout << app.get_formatter()->make_help(topic, usage, CLI::AppFormatMode::Normal);
    return kExitDone;
  }
  playOptions.style = json ? TranscriptStyle::Json : quiet ? TranscriptStyle::Quiet : TranscriptStyle::Text;
  if (mode) {
    // The check on --mode has let through only three words, so whatever is neither team nor story
    // is waves.
    playOptions.bot.mode = *mode == "team"    ? kit::GameMode::TeamBattle
                           : *mode == "story" ? kit::GameMode::Story
                                              : kit::GameMode::Waves;
  }
  // Without --type the type is left for profileSet to guess from the value. The text was checked
  // in the parse, so the last case is "string".
  ValueType type = !typeName              ? ValueType::Guess
                   : *typeName == "int"   ? ValueType::Int
                   : *typeName == "float" ? ValueType::Float
                                          : ValueType::String;

  // The data folder and the settings come first: a bad one stops the command before the profile is
  // touched.
  std::filesystem::path dataDir;
  Settings settings;
  try {
    // Has to precede the settings, which are read from the folder it returns. Both steps throw
    // their own error type, and either one ends the command as bad input.
    dataDir = resolveDataFolder(dataFlag, Settings::processEnvironment, runningExecutable());
    settings = Settings::load(dataDir / "settings.json", Settings::processEnvironment, assignments);
  } catch (const DataFolderError& error) {
    std::cerr << "ironwake: " << error.what() << '\n';
    return kExitBadInput;
  } catch (const SettingsError& error) {
    std::cerr << "ironwake: " << error.what() << '\n';
    return kExitBadInput;
  }
  if (*play) {
    std::optional<std::string> why;
    // Asked before the profile is opened, so refused options leave it untouched. A build list that
    // cannot be loaded is turned into a reason too and ends the same way.
    try {
      why = playRefusal(BuildList::load(dataDir / "scenes" / "build.json"), playOptions);
    } catch (const SceneError& error) {
      why = error.what();
    }
    if (why) {
      std::cerr << "ironwake: " << *why << '\n';
      return kExitBadInput;
    }
  }

  // Ctrl-C ends a session or batch after its frame, with the report of what was done.
  if (*play || *simulate) stopOnInterrupt();
  if (*simulate) {
    // Every session has a fresh profile of its own: the stored one is not opened.
    simulation.seed = seed ? *seed : 0;
    // An empty optional equals none of these words, so without --mode all three tests fail and
    // SimulationOptions keeps its own mode. "both" sets the alternation and leaves the mode alone.
    simulation.alternateModes = simulatedMode == "both";
    if (simulatedMode == "team") simulation.mode = kit::GameMode::TeamBattle;
    if (simulatedMode == "waves") simulation.mode = kit::GameMode::Waves;
    simulation.dataDir = dataDir;
    simulation.offline = offline;
    // The settings can be moved because simulate ends here. The terminal test looks at standard
    // error, the stream handed over beside the report's output.
    return runSimulate(simulation, std::move(settings), reportFolder, std::cout, std::cerr, isatty(STDERR_FILENO) != 0,
                       share);
  }

  // A file to import is read whole before the profile is locked, so a slow source (a pipe) never
  // keeps other sessions out of it.
  std::string importText;
  if (*importCommand) {
    try {
      importText = readInputFile(file, false);
    } catch (const InputFileError& error) {
      std::cerr << "ironwake: " << error.what() << '\n';
      return kExitBadInput;
    }
  }

  // Opening the profile reports a file that had to be moved aside; show that even without --log.
  LogSink previous = setLogSink([](LogLevel level, std::string_view line) {
    // Goes to standard error, so that the output of get, list or export on standard output is not
    // mixed with it.
    if (level != LogLevel::Info) std::cerr << logLevelName(level) << ": " << line << '\n';
  });
  // Declared outside the try block, since the commands further down use both the store and the
  // path it came from.
  std::unique_ptr<PreferenceStore> store;
  std::filesystem::path profilePath;
  try {
    // Commands that only read open the profile for reading: they change nothing on disk.
    const bool reads = *get || *list || *exportCommand;
    profilePath = resolveProfilePath(profileFlag);
    // Set only when the look at the path itself fails. The refusal is then skipped and
    // openPreferenceStore deals with the path.
    std::error_code missing;
    // Listing or exporting a file that is not there would show an empty profile as if it were one.
    if ((*list || *exportCommand) && profilePath != ":memory:" && !std::filesystem::exists(profilePath, missing) &&
        !missing) {
      std::cerr << "ironwake: no profile at " << profilePath.string()
                << " (nothing has been stored there yet; --profile or IRONWAKE_PROFILE names another)\n";
      return kExitProfile;
    }
    // Everything but get, list and export opens for writing, play and run-script included.
    store = openPreferenceStore(profilePath, reads ? StoreAccess::Read : StoreAccess::Write);
  } catch (const PreferenceStoreError& error) {
    std::cerr << "ironwake: " << error.what() << '\n';
    return kExitProfile;
  }
  // The temporary sink covers just the opening; from here log lines go where they went before.
  setLogSink(std::move(previous));

  try {
    if (*play || *runScriptCommand) {
      // A script plays the same way each time unless given a seed; the bot's sessions differ.
      playOptions.seed = seed ? *seed : *play ? std::random_device{}() : 0;
      playOptions.openLinks = openLinks;
      playOptions.offline = offline;
      playOptions.dataDir = dataDir;
      // Derived from the resolved profile path, so sessions on different profile folders do not
      // share an outbox by accident.
      playOptions.analyticsOutbox = AnalyticsOutbox::besideProfile(profilePath);
      if (*play) {
        if (inWindow) {
          // An empty factory means the program cannot open windows. Tested here because the parser
          // accepts --window either way.
          if (!window) {
            std::cerr << "ironwake: --window is unavailable: this program was built without SDL2\n";
            return kExitBadInput;
          }
          // In a window a person plays unless --bot was given. Without a window this line is not
          // reached and the default of PlayOptions holds.
          playOptions.botPlays = windowOptions.watchOnly;
          // The lambda refers to locals of runCli, which stay alive for as long as runPlaySession
          // runs.
          playOptions.observe = [&window, &windowOptions](Engine& engine) { return window(engine, windowOptions); };
        }
        // Store and settings are given away here, so the function must return at once: the profile
        // commands below need a store that is still held.
        return runPlaySession(std::move(store), std::move(settings), playOptions, std::cout, std::cerr);
      }
      return runScript(std::move(store), std::move(settings), playOptions, scriptFile, std::cin, std::cout, std::cerr);
    }
    if (*get) return profileGet(*store, key, std::cout, std::cerr);
    // The key names come from the data folder, which is one reason profile commands need it as
    // well.
    if (*set) return profileSet(*store, key, value, type, namedProfileKeys(dataDir), std::cerr);
    if (*list) return profileList(*store, std::cout);
    if (*exportCommand) return profileExport(*store, exportFile, std::cout, std::cerr);
    if (*importCommand) return profileImport(*store, importText, file, std::cerr);
    if (*reset) {
      // A person at a terminal is asked first; a script or a pipe is not.
      if (!sure && isatty(STDIN_FILENO)) {
        std::cerr << "Delete every value stored in " << profilePath.string() << "? [y/N] " << std::flush;
        std::string answer;
        // At the end of input the answer stays empty, which counts as no.
        std::getline(std::cin, answer);
        // Only these three spellings delete; "YES" or a bare Enter leaves the profile as it is and
        // returns the bad input code.
        if (answer != "y" && answer != "Y" && answer != "yes") {
          std::cerr << "ironwake: nothing deleted\n";
          return kExitBadInput;
        }
      }
      return profileReset(*store);
    }
  } catch (const PreferenceStoreError& error) {
    // A write that failed: what was written before it stays.
    std::cerr << "ironwake: " << error.what() << '\n';
    // Covers any of the commands above that lets a store error through, sessions and scripts as
    // well as the profile commands.
    return kExitProfile;
  }
  return kExitDone;
}

}  // namespace iw::app

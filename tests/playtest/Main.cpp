/*
 * Turns the command line into a Playtest, finds the named scenario in the registry and plays it. A
 * scenario reports failure by throwing RunFailure, which becomes exit code 1; an unknown name or a
 * client count that the cast does not allow gives 2 before anything is played.
 */
#include <CLI/CLI.hpp>

#include "playtest/Scenario.h"

int main(int argc, char** argv) {
  std::string name;
  bool list = false;
  zd::Playtest playtest;
  zd::LinkQuality& link = playtest.rigOptions.link;

  CLI::App app("Plays a scenario on a virtual clock, and exits with 0 only if its outcome held");
  app.add_option("scenario", name, "The scenario to play");
  app.add_flag("--list", list, "Name the scenarios");
  app.add_option("--seed", playtest.rigOptions.seed, "The same seed replays the same run");
  app.add_option("--clients", playtest.clients, "How many clients play")->check(CLI::PositiveNumber);
  app.add_option("--latency", link.latencyMs, "Round trip to the relay, in ms")->check(CLI::NonNegativeNumber);
  app.add_option("--loss", link.lossPercent, "Packets lost each way, in percent")->check(CLI::Range(0, 100));
  app.add_option("--shots", playtest.shots, "A folder for the first client's screen at each stage");
  // On a bad option or a request for help the macro returns from main with CLI11's own exit code,
  // so nothing below runs.
  CLI11_PARSE(app, argc, argv);

  const auto& scenarios = zd::Scenario::All();
  if (list) {
    for (const auto& [each, scenario] : scenarios) fmt::print("{:<20}{}\n", each, scenario->summary);
    return 0;
  }
  const auto found = scenarios.find(name);
  if (found == scenarios.end()) {
    fmt::print(stderr, "There is no scenario \"{}\"; --list names them\n", name);
    return 2;
  }
  const zd::Scenario& scenario = *found->second;
  // Zero means that no count was asked for, since the option itself admits only positive numbers.
  // A fixed cast of 4 therefore accepts no option or --clients 4, and refuses --clients 5.
  if (scenario.cast == zd::Scenario::Cast::Fixed && playtest.clients != 0 &&
      playtest.clients != scenario.usualClients) {
    fmt::print(stderr, "The {} scenario always plays with {} clients\n", name, scenario.usualClients);
    return 2;
  }
  if (playtest.clients == 0) playtest.clients = scenario.usualClients;
  try {
    scenario.play(playtest);
  } catch (const zd::RunFailure& failure) {
    fmt::print("{} FAILED with seed {} {}\n", name, playtest.rigOptions.seed, failure.what());
    return 1;
  }
  fmt::print("{} passed\n", name);
}

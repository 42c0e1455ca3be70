/*
 * Turns the command line into game options, runs the game and maps its result to an exit code: 0
 * for an empty text, otherwise 1 with the text on stderr. Options that are left out keep the
 * values set before parsing.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "apps/game/Game.h"
#include "platform/storage/PrefsFile.h"

int main(int argc, char** argv) {
  zd::GameOptions options{.dataFolder = zd::DefaultDataFolder()};
  CLI::App app("Zandrift: drop, loot, build, and be the last one standing");
  app.add_option("--data", options.dataFolder, "The folder for the profile and settings")->type_name("DIR");
  // The parser fills a pair, with x between the numbers, so 1280x720 arrives as 1280 and 720. It
  // starts from the default size, which the copy after parsing hands back if the option is absent.
  std::pair size(options.windowSize.x, options.windowSize.y);
  app.add_option("--size", size, "The window's size in pixels")
      ->delimiter('x')
      ->type_name("WxH")
      ->check(CLI::Range(180, 8192).description(""));
  zd::ServerChoice& servers = options.servers;
  app.add_option("--server", servers.host, "A zandrift-server on its usual ports; without any, you play alone")
      ->type_name("HOST");
  app.add_option("--web", servers.gameDataAddress, "The web server's base address")->type_name("URL");
  app.add_option("--social-web", servers.socialAddress, "The one for friends and parties, if it differs")
      ->type_name("URL");
  app.add_option("--relay", servers.relays, "The relay of all regions, or of eu, us or asia")
      ->type_name("[REGION=]HOST[:PORT]");
  CLI11_PARSE(app, argc, argv);
  options.windowSize = {size.first, size.second};

  const std::string problem = zd::RunGame(options);
  if (!problem.empty()) fmt::print(stderr, "{}\n", problem);
  return problem.empty() ? 0 : 1;
}

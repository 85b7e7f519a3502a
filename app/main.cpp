// ronda: until the application screens exist, plays one match of the shipped
// board in the terminal and prints its events. Usage: ronda [seed]
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "app/TerminalMatch.h"
#include "core/DocumentReader.h"

namespace {

// The assets beside the executable, else the source tree's.
std::filesystem::path AssetsDir(const char* argv0) {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", error);
  if (error) executable = std::filesystem::absolute(argv0);
  std::filesystem::path beside = executable.parent_path() / "assets";
  if (std::filesystem::exists(beside / "Board" / "Board.json")) return beside;
  return RONDA_ASSETS_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint32_t seed = std::random_device{}();
  if (argc > 1) {
    try {
      seed = static_cast<std::uint32_t>(std::stoul(argv[1]));
    } catch (const std::exception&) {
      std::cerr << "usage: ronda [seed]\n";
      return 2;
    }
  }
  std::filesystem::path board = AssetsDir(argv[0]) / "Board";
  try {
    TerminalMatch match(std::cout, seed);
    std::cout << "Seed " << seed << "\n";
    match.Play(DocumentReader::ParseFile("board", (board / "Board.json").string()),
               DocumentReader::ParseFile("rules", (board / "GameConfig.json").string()), {"Ana", "Bruno", "Carla"}, 1000);
  } catch (const DocumentError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}

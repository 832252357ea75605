// Where a test finds the checkout's hand-written data, the build's shared demonstration
// databases and the server program. CMake writes them into test_paths.txt beside the test
// programs, and they are read when the test runs, so that no path of the checkout is compiled
// into a test: a clone in another folder builds its tests from the compiler cache.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace zorvat::test {

class TestPaths {
 public:
  // The paths of the build that made the running test program.
  static const TestPaths& Get() {
    static const TestPaths paths(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test_paths.txt");
    return paths;
  }

  std::filesystem::path Data() const { return Named("data"); }
  std::filesystem::path DemoDatabases() const { return Named("demo_databases"); }
  std::filesystem::path ServerProgram() const { return Named("server_program"); }

 private:
  explicit TestPaths(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw std::runtime_error("test paths missing: " + file.string());
    for (std::string line; std::getline(input, line);) {
      const auto equals = line.find('=');
      if (equals != std::string::npos) paths_[line.substr(0, equals)] = line.substr(equals + 1);
    }
  }

  std::filesystem::path Named(const std::string& name) const {
    const auto found = paths_.find(name);
    if (found == paths_.end()) throw std::runtime_error("test path not given: " + name);
    return found->second;
  }

  std::map<std::string, std::filesystem::path> paths_;
};

}  // namespace zorvat::test

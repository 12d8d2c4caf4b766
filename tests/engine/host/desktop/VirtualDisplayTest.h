#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace desktop_test {

// A test that needs a real window. It runs itself again in a child process: under xvfb-run
// where there is no display (skipped when that is not installed either), and with the leak
// checker off, since SDL and the libraries below it keep allocations until the process ends
// that a sanitized build would report as leaks. The parent passes on what the child says.
// Each test gets a scratch folder of its own; sound is always the silent dummy driver.
//
//   TEST_F(SomeWindowTest, Case) {
//     if (runsInChild()) return;
//     ...the test...
//   }
class VirtualDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir_ = std::filesystem::temp_directory_path() / ("crunchpup_desktop_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // True in the parent, which has run the test in a child (or skipped it) and has nothing
  // left to do; false in the child, which runs the test.
  bool runsInChild() {
    if (std::getenv(kChildVariable)) {
      EXPECT_TRUE(hasDisplay()) << "the child has no display";
      return !hasDisplay();
    }
    std::string launcher;
    if (!hasDisplay()) {
      if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        skip();
        return true;
      }
      // xvfb-run -a looks for a free display from its start number; several test processes
      // starting at once from the same number can all pick the same one, and all but one fail.
      // Each starts its search from a number of its own.
      launcher = "xvfb-run -a -n " + std::to_string(100 + ::getpid() % 20000) + " ";
    }
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string command = std::string(kChildVariable) + "=1 ASAN_OPTIONS='" + (asan ? asan : "") +
                                ":detect_leaks=0' " + launcher + "'" + self + "' --gtest_filter=" +
                                info->test_suite_name() + "." + info->name();
    std::string output;
    EXPECT_EQ(run(command, output), 0) << output;
    return true;
  }

  std::filesystem::path path(const std::string& name) const { return dir_ / name; }

 private:
  static constexpr const char* kChildVariable = "CRUNCHPUP_WINDOW_TEST_CHILD";

  static bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
      if (const char* v = std::getenv(name); v && *v) return true;
    return false;
  }
  void skip() { GTEST_SKIP() << "no display, and xvfb-run is not installed"; }

  // Runs a command, returning its exit status and what it printed.
  static int run(const std::string& command, std::string& output) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    return pclose(pipe);
  }

  std::filesystem::path dir_;
};

}  // namespace desktop_test

#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace desktop_test {

// A test that needs a real window. Where there is no display it runs itself again in a child
// process under xvfb-run and passes on what the child says; with neither, it is skipped.
// Each test gets a scratch folder of its own. Sound is always the silent dummy driver.
//
//   TEST_F(SomeWindowTest, Case) {
//     if (!needsVirtualDisplay()) { ...the test...; }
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

  // False when a display is there for the test to use. True when the test ran in a child
  // (or was skipped) and the caller has nothing left to do.
  bool needsVirtualDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
      if (const char* v = std::getenv(name); v && *v) return false;
    if (std::getenv(kChildVariable)) {
      ADD_FAILURE() << "xvfb-run started the test without a display";
      return true;
    }
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
      skip();
      return true;
    }
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string output;
    const int status = run(std::string(kChildVariable) + "=1 xvfb-run -a '" + self + "' --gtest_filter=" +
                               info->test_suite_name() + "." + info->name(),
                           output);
    EXPECT_EQ(status, 0) << output;
    return true;
  }

  std::filesystem::path path(const std::string& name) const { return dir_ / name; }

 private:
  static constexpr const char* kChildVariable = "CRUNCHPUP_VIRTUAL_DISPLAY_CHILD";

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

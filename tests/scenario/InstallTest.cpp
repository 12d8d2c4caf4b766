#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/host/headless/ScratchFolderTest.h"

// `cmake --install` as a packager runs it, then the installed game from another folder.
namespace {

class InstallTest : public headless_test::ScratchFolderTest {
 protected:
  int shell(const std::string& command) const {
    const int status = std::system((command + " >'" + path("out.txt") + "' 2>'" + path("err.txt") + "' </dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(InstallTest, TheInstalledGameRunsFromAnyFolderOnItsOwnData) {
  const std::string prefix = path("prefix");
  ASSERT_EQ(shell("'" CRUNCHPUP_CMAKE "' --install '" CRUNCHPUP_BUILD_DIR "' --prefix '" + prefix + "'"), 0)
      << read(path("err.txt"));
  for (const char* file : {"bin/crunchpup", "share/applications/crunchpup.desktop",
                           "share/icons/hicolor/256x256/apps/crunchpup.png", "share/crunchpup/content/anim/game_igaguri.json",
                           "share/crunchpup/content/localization/en.json", "share/crunchpup/assets/fonts/DejaVuSans.ttf"})
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix + "/" + file)) << file;
  const std::string entry = read(prefix + "/share/applications/crunchpup.desktop");
  EXPECT_NE(entry.find("\nExec=crunchpup\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=crunchpup\n"), std::string::npos) << entry;

  const std::string game = "cd / && '" + prefix + "/bin/crunchpup' --headless --data-dir '" + path("data") + "' --seconds 2";
  ASSERT_EQ(shell(game + " --screenshot 1.5:'" + path("shot.png") + "'"), 0) << read(path("err.txt"));
  EXPECT_TRUE(std::filesystem::is_regular_file(path("shot.png")));

  // The installed copy is the one read: a damaged installed graph is named in the failure,
  // and the scene it breaks ends the run as a failure. A number too large for a double is
  // such damage as much as a cut-off file.
  const std::string graph = prefix + "/share/crunchpup/content/anim/game_igaguri.json";
  std::string tooLarge = read(graph);
  const std::size_t length = tooLarge.find("\"length\":");
  ASSERT_NE(length, std::string::npos);
  const std::size_t number = tooLarge.find_first_of("0123456789", length);
  tooLarge.replace(number, tooLarge.find_first_not_of("0123456789.", number) - number, "1e400");
  for (const std::string& damaged : {read(graph).substr(0, 10), tooLarge}) {
    std::ofstream(graph, std::ios::binary | std::ios::trunc) << damaged;
    EXPECT_EQ(shell(game), 1) << damaged.substr(0, 40);
    EXPECT_NE(read(path("err.txt")).find("the game could not start: Building scene 'Main_Scene' failed: " + graph),
              std::string::npos)
        << read(path("err.txt"));
  }
}

}  // namespace

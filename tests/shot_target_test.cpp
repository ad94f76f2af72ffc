// A script's `shot FILE` writes only a .png inside the folders it is allowed,
// and replaces nothing but an earlier picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/shot_target.h"

namespace {

namespace fs = std::filesystem;

TEST(ShotTarget, ConfinesScreenshotsToAllowedFoldersAndLeavesOtherFilesAlone) {
    const fs::path root = fs::temp_directory_path() / ("oneroom-shots-" + std::to_string(::getpid()));
    const fs::path outside = root / "outside";
    fs::create_directories(root / "in" / "sub");
    fs::create_directories(outside);
    fs::create_directories(root / "in" / "folder.png");
    std::ofstream(root / "in" / "notes.png") << "not a picture";
    std::ofstream(root / "in" / "old.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n....", 12);
    fs::create_symlink(outside, root / "in" / "away");
    const fs::path in = root / "in";

    const struct {
        fs::path file;
        const char* refused;  // nullptr: allowed
    } cases[] = {
        {in / "a.png", nullptr},
        {in / "sub" / "a.png", nullptr},
        {in / "old.png", nullptr},                   // an earlier shot is replaced
        {in / "a.txt", "must name a .png file"},
        {in / "a.PNG.sh", "must name a .png file"},
        {in / "sub" / ".." / "a.png", "must not climb"},
        {outside / "a.png", "outside"},
        {"/a.png", "outside"},
        {in / "away" / "a.png", "outside"},          // through a link that leads out
        {in / "missing" / "a.png", "does not exist"},
        {in / "notes.png", "is not a PNG picture"},
        {in / "folder.png", "is not a PNG picture"},
        {in / "\x1b[2J.png", "control bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        const engine::Result<fs::path> t = app::shotTarget(c.file.string(), {in});
        if (c.refused) {
            EXPECT_NE(t.error().find(c.refused), std::string::npos) << t.error();
        } else {
            ASSERT_TRUE(t) << t.error();
            EXPECT_EQ(*t, fs::weakly_canonical(c.file));
        }
    }
    fs::remove_all(root);
}

}  // namespace

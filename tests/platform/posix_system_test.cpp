#include "platform/posix_system.h"

#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "platform/runtime_error.h"
#include "support/temporary_directory.h"

namespace orvantis {
namespace {

using std::filesystem::perms;

class RealSystem : public testing::Test {
protected:
    static std::optional<ErrorNumber> errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const RuntimeError& error) {
            return error.number();
        }
        return std::nullopt;
    }

    TemporaryDirectory directory;
    PosixSystem system;
    Files files{system.fileSystem()};
};

TEST_F(RealSystem, HostErrorsBecomeErrorNumbersAndNothingHangs) {
    const std::string pipe = directory / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);

    EXPECT_EQ(errorOf([&] { files.read(directory / "A.DAT"); }), ErrorNumber::fileNotFound);
    EXPECT_EQ(errorOf([&] { files.read(directory / "nowhere/A.DAT"); }), ErrorNumber::pathNotFound);
    EXPECT_EQ(errorOf([&] { files.read(pipe); }), ErrorNumber::accessError);
    EXPECT_EQ(errorOf([&] { files.read("/dev/zero"); }), ErrorNumber::accessError);
    EXPECT_EQ(errorOf([&] { files.write(pipe, "x"); }), ErrorNumber::deviceUnavailable);
    EXPECT_EQ(errorOf([&] { files.write("/dev/full", "x"); }), ErrorNumber::diskFull);
    EXPECT_EQ(errorOf([&] { files.write("/dev/null", "x"); }), std::nullopt);
}

TEST_F(RealSystem, ReplacingKeepsSpellingAndPermissionsAndRespectsWriteProtection) {
    const std::string path = directory / "orte.dat";
    files.write(path, "old");
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
    files.replace(directory / "ORTE.DAT", "new");
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);

    std::filesystem::permissions(path, perms::owner_read);
    EXPECT_EQ(errorOf([&] { files.replace(path, "newer"); }), ErrorNumber::permissionDenied);
    EXPECT_EQ(files.read(path), "new");
    EXPECT_EQ(files.find(directory / "*"), std::vector<std::string>{"orte.dat"});
}

TEST_F(RealSystem, AChildGetsItsArgumentsAndInputUntouched) {
    const std::string input(300'000, 'x');
    const std::string copy = directory / "A;rm $B";
    EXPECT_TRUE(system.run({.arguments = {system.findProgram("tee").value(), copy}, .input = input}));
    EXPECT_EQ(files.read(copy), input);

    EXPECT_FALSE(system.run({.arguments = {"true"}, .input = input})) << "it has not read its input";
    EXPECT_FALSE(system.run({.arguments = {"false"}}));
    EXPECT_FALSE(system.run({.arguments = {copy}}));
    EXPECT_EQ(system.findProgram(copy), std::nullopt);
}

}  // namespace
}  // namespace orvantis

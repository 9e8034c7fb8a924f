/*
 * Loads shared libraries through FrontEndLibrary and checks what comes of a missing file, a file
 * without the entry point, and the default place to look. The failure cases go through OpenError,
 * which turns the constructor's exception into text the tests can search.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/render/FrontEndLibrary.h"

namespace RenderTest {
namespace {

std::string OpenError(const std::filesystem::path& file) {
    try {
        Engine::FrontEndLibrary library(file);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "opened";
}

TEST(FrontEndLibraryTest, AMissingLibraryIsAnErrorNamingIt) {
    EXPECT_NE(
        OpenError("/nonexistent/libbrisklet_window.so").find("/nonexistent/libbrisklet_window.so"),
        std::string::npos);
}

TEST(FrontEndLibraryTest, ALibraryWithoutTheEntryPointIsRefused) {
    // The C maths library loads by its bare name, so it is the symbol look-up that fails and the
    // message has to name the symbol.
    EXPECT_NE(OpenError("libm.so.6").find(Engine::CreateFrontEndSymbol), std::string::npos);
}

TEST(FrontEndLibraryTest, TheLibraryIsLookedForBesideTheProgram) {
    const std::filesystem::path file = Engine::FrontEndLibrary::BesideProgram();
    EXPECT_EQ(file.filename(), Engine::FrontEndLibrary::FileName);
    EXPECT_TRUE(std::filesystem::is_directory(file.parent_path()));
}

}  // namespace
}  // namespace RenderTest

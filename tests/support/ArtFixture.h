/*
 * Writes art files into a temporary folder and runs a headless player on that folder, so that a
 * test can place clips and read back pixels or error messages. The host exists only once start has
 * run, so start comes before placing or capturing.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/headless/HeadlessHost.h"
#include "platform/system/DiskFiles.h"
#include "platform/system/TempDir.h"
#include "runtime/Error.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"

namespace rt {

/// A player whose whole art is what the test writes.
class ArtFixture : public ::testing::Test {
protected:
    void write(const std::string& file, const std::string& text) {
        ASSERT_TRUE(platform::DiskFiles(art.path()).write(art.path() + "/" + file, text));
    }
    void start(const std::string& yaml = "") {
        write("test.yaml", yaml);
        host.reset();
        host.emplace(platform::HeadlessOptions{.artDir = art.path()});
    }
    Ref<Clip> place(std::string_view symbol) { return player().root().addNew<Clip>(symbol); }

    /// 0xAARRGGBB of the screen, on nothing.
    static std::uint32_t pixelAt(int x, int y) {
        // Captures a single pixel: the shift by (-x, -y) brings the wanted point to the origin.
        return capture(player().root(), 1, 1, Matrix::translation(-x, -y))->pixel(0, 0);
    }

    template <class Action>
    static std::string errorOf(Action action) {
        try {
            action();
        } catch (const ArtError& error) {
            return error.what();
        }
        return "no error";
    }

    // Declared before the host, so the folder is deleted only after the host is gone.
    platform::TempDir art;
    std::optional<platform::HeadlessHost> host;
};

}  // namespace rt

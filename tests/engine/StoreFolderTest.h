#pragma once

#include "engine/headless/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

// A fixture with a fresh folder for a store file, removed after each test.
class StoreFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch = Engine::TempFolder("chess3d-store");
        folder = scratch.Path();
        file = folder / "store.sqlite";
    }
    void TearDown() override { scratch = {}; }

    Engine::TempFolder scratch;
    std::filesystem::path folder;
    std::filesystem::path file;
};

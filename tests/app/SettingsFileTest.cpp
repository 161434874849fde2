/*
 * Checks settings reading from both ends: the defaults shipped with the build must load and yield
 * usable advert settings, while a file named by the caller must raise an error instead of being
 * quietly ignored.
 */
#include "app/SettingsFile.h"
#include "content/HouseAdverts.h"
#include "engine/ads/HouseAdSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

TEST(SettingsFile, TheBuildShipsItsAdvertSettingsNextToTheProgram) {
    ASSERT_TRUE(std::filesystem::exists(Frontend::DefaultSettingsFile())) << Frontend::DefaultSettingsFile();
    const Engine::Settings settings = Frontend::ReadSettings("");
    EXPECT_FALSE(settings.GetString("ads.unitId").empty());
    EXPECT_TRUE(Content::HouseAdvert({{settings.GetString("ads.keyword")}}, 0)) << "the keyword has adverts";
    const Engine::Ads::HouseAdSettings house = Engine::Ads::HouseAdSettings::From(settings);
    EXPECT_GT(house.loadDelaySeconds, 0.0);
    EXPECT_EQ(house.failureRate, 0.0) << "a shipped build does not fail loads on purpose";
}

TEST(SettingsFile, AGivenFileThatIsMissingOrHoldsABadValueStopsWithTheReason) {
    EXPECT_THROW(Frontend::ReadSettings("/nonexistent/settings.ini"), std::runtime_error);
    const auto file = std::filesystem::temp_directory_path() / "chess3d-settings-test.ini";
    // The temporary stream closes at the end of this statement, so the line is written out before
    // ReadSettings opens the file.
    std::ofstream(file) << "ads.loadDelaySeconds = soon\n";
    // Caught by hand because the message must name the bad key; invalid_argument does not derive
    // from runtime_error, so the two failures stay distinct.
    try {
        Frontend::ReadSettings(file.string());
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("ads.loadDelaySeconds"), std::string::npos) << e.what();
    }
    std::filesystem::remove(file);
}

} // namespace

/*
 * Checks the parsing of "key = value" text, number reads with a fallback and a range, errors that
 * tell the reader where to look, and the separate settings of each runtime. Syntax errors surface
 * in Parse, while a bad number surfaces only when it is read.
 */
#include "engine/util/Settings.h"
#include "engine/headless/Headless.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

TEST(Settings, ReadsKeysAndValuesPastSpacesCommentsAndBlankLines) {
    const Engine::Settings s = Engine::Settings::Parse("# the build\n\n  ads.unitId =  house-1 \r\n"
                                                       "ads.loadDelaySeconds=1.5 # seconds\nempty =\n",
                                                       "test.ini");
    EXPECT_EQ(s.GetString("ads.unitId"), "house-1");
    EXPECT_EQ(s.GetNumber("ads.loadDelaySeconds", 0, 0, 10), 1.5);
    // A key with an empty value is present, so its fallback is not used.
    EXPECT_TRUE(s.Has("empty"));
    EXPECT_EQ(s.GetString("empty", "fallback"), "");
    EXPECT_EQ(s.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(s.GetNumber("missing", 2.5, 0, 10), 2.5);
}

TEST(Settings, ABadLineIsRefusedWithItsFileAndLineNumber) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"a = 1\njust words\n", "test.ini:2: expected \"key = value\", got \"just words\""},
        {"a = 1\n = 2\n", "test.ini:2: expected \"key = value\", got \"= 2\""},
        {"a = 1\n# note\na = 2\n", "test.ini:3: \"a\" is set twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Engine::Settings::Parse(c.text, "test.ini");
            // Reached only if Parse did not throw; the failure is recorded and the loop goes on to
            // the next case.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(Settings, ANumberThatIsNoneOrOutOfRangeIsRefusedNamingTheKey) {
    // Covers no number, trailing text, non-finite values and both sides of the range 0 to 1. NaN
    // needs its own check, because comparing it with either limit is false.
    for (const char* value : {"", "fast", "1.5s", "nan", "inf", "-0.5", "2"}) {
        SCOPED_TRACE(value);
        Engine::Settings s;
        s.Set("ads.failureRate", value);
        try {
            s.GetNumber("ads.failureRate", 0, 0, 1);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("\"ads.failureRate\""), std::string::npos) << e.what();
        }
    }
}

TEST(Settings, AMissingFileIsAnErrorThatNamesIt) {
    // The inner handler checks the message and rethrows, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                Engine::Settings::ReadFile("/nonexistent/chess3d.ini");
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("/nonexistent/chess3d.ini"), std::string::npos);
                throw;
            }
        },
        std::runtime_error);
}

TEST(Settings, EachRuntimeHasItsOwn) {
    // Both runtimes are alive together, so settings shared between them would show up in b.
    Engine::Headless a, b;
    Engine::Settings::Of(a).Set("k", "a");
    EXPECT_EQ(Engine::Settings::Of(a).GetString("k"), "a");
    EXPECT_FALSE(Engine::Settings::Of(b).Has("k"));
}

} // namespace

/*
 * Checks how a keyword list and a serial number pick a house advert. The serial walks through the
 * chosen keyword's captions and wraps round at the end, and a list in which no keyword has adverts
 * yields an empty result.
 */
#include "content/HouseAdverts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(HouseAdverts, TheChessKeywordTakesTurnsThroughItsTipsEachWithAWholePicture) {
    const auto captions = Content::HouseAdvertCaptions("chess");
    ASSERT_GE(captions.size(), 2u);
    std::set<std::string> seen;
    // Two laps, so that a serial equal to captions.size() is seen to come back to caption 0.
    for (std::uint64_t serial = 0; serial < captions.size() * 2; ++serial) {
        const auto advert = Content::HouseAdvert({{"chess"}}, serial);
        ASSERT_TRUE(advert);
        EXPECT_EQ(advert->caption, captions[serial % captions.size()]);
        ASSERT_TRUE(advert->image);
        EXPECT_GT(advert->image->width, advert->image->height) << "a landscape picture";
        EXPECT_EQ(advert->image->rgba.size(), std::size_t(advert->image->width * advert->image->height * 4));
        seen.insert(advert->caption);
    }
    EXPECT_EQ(seen.size(), captions.size());
    EXPECT_NE(captions[0].find("2D"), std::string::npos) << "the first tip is the 2D view: " << captions[0];
}

TEST(HouseAdverts, TheFirstKeywordWithAdvertsChoosesAndOthersGetNone) {
    // "shoes" has no adverts, so the choice must pass on to "chess".
    EXPECT_TRUE(Content::HouseAdvert({{"shoes", "chess"}}, 0));
    EXPECT_FALSE(Content::HouseAdvert({{"shoes"}}, 0));
    EXPECT_FALSE(Content::HouseAdvert({{}}, 0));
    EXPECT_FALSE(Content::HouseAdvert({{"Chess"}}, 0)) << "keywords match exactly";
}

} // namespace

#include "FakeHost.h"

#include "capture/Sch2ScptWrappers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace snapscribe {
namespace {

// Against an unbound host the wrappers stay as new.
class WalkWrappers : public ::testing::Test {
protected:
    WalkWrappers() : saved_(SchApi) { SchApi = TSchApiTable{}; }
    ~WalkWrappers() override { SchApi = saved_; }

private:
    TSchApiTable saved_;
};

TEST_F(WalkWrappers, GiveTheClassOfEachCapturedKind) {
    TWalkWrappers wrappers;
    for (const std::uint8_t kind :
         {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 36, 38, 39, 40, 41, 43, 44, 47, 48, 49, 50, 54}) {
        const TSchHandle handle = 1000 + kind;
        const TSchObject* wrapper = wrappers.Read(handle, kind);
        ASSERT_NE(wrapper, nullptr) << int(kind);
        EXPECT_EQ(wrapper->GetKind(), kind);
        EXPECT_EQ(wrapper->Handle, handle);
    }
    // Text objects are read through their parts only.
    for (const std::uint8_t kind : {0, 5, 17, 37, 42, 57, 127})
        EXPECT_EQ(wrappers.Read(1, kind), nullptr) << int(kind);
    // The id's top bit does not choose the class.
    EXPECT_NE(dynamic_cast<const TSchPart*>(wrappers.Read(1, skPart | 128)), nullptr);
}

// The part wrapper is renewed, not made anew: after a part the host answered in full, a part whose queries it refuses
// holds nothing of the first.
TEST(WalkWrappersOfParts, StartEveryPartAsNew) {
    test::TFakeSheet sheet;
    const TSchHandle answered = sheet.AddPart(130, 80, "RES", "R1", "$R1 = 10k", {"Resistor"});
    sheet.Objects[answered - 1].Color = 128;
    const TSchHandle refusing = sheet.AddPart(0, 0, "CAP", "C1", "1n");
    sheet.Objects[refusing - 1].Refuses = true;
    TWalkWrappers wrappers;
    ASSERT_STREQ(dynamic_cast<TSchPart*>(wrappers.Read(answered, skPart))->LibReference, "RES");

    const auto& part = dynamic_cast<const TSchPart&>(*wrappers.Read(refusing, skPart));
    const TSchPart fresh(refusing);
    EXPECT_EQ(part.Handle, refusing);
    EXPECT_EQ(part.Kind, skPart);
    EXPECT_EQ(std::tie(part.X, part.Y, part.Color, part.Selection),
              std::tie(fresh.X, fresh.Y, fresh.Color, fresh.Selection));
    EXPECT_STREQ(part.LibReference, "");
    EXPECT_EQ(std::tie(part.DesignatorHandle, part.PartTypeHandle),
              std::tie(fresh.DesignatorHandle, fresh.PartTypeHandle));
    EXPECT_TRUE(std::all_of(std::begin(part.DescriptionHandles), std::end(part.DescriptionHandles),
                            [](TSchHandle handle) { return handle == 0; }));
    EXPECT_EQ(part.UniqueId, fresh.UniqueId);
}

} // namespace
} // namespace snapscribe

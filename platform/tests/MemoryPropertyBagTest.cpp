/*
 * Exercises the property bag's contract: a value equal to its default is not stored, and reading
 * with the same default still gives it back. A table of cases covers what counts as equal for each
 * kind of value. The single tests then cover key matching, replacement, removal and the order of
 * entries.
 */
#include "platform/MemoryPropertyBag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using platform::MemoryPropertyBag;
using platform::Picture;
using platform::PicturePtr;
using platform::PropertyValue;

namespace {

// Two objects with equal contents. The cases below use them to show that pictures compare by
// object and not by what they look like.
const PicturePtr Icon = std::make_shared<Picture>(Picture { Picture::Icon, 16, 16, {}, {} });
const PicturePtr SameLookingIcon
    = std::make_shared<Picture>(Picture { Picture::Icon, 16, 16, {}, {} });

struct WriteCase
{
    const char* name;
    PropertyValue value;
    PropertyValue defaultValue;
    // Whether the key must be in the bag after the write; false where the value equals the
    // default.
    bool stored;
};

class MemoryPropertyBagWrite : public testing::TestWithParam<WriteCase>
{ };

// Whatever is left out, the value written must come back when read with the same default.
TEST_P(MemoryPropertyBagWrite, ReadsBackTheValueWritten)
{
    const WriteCase& c = GetParam();
    MemoryPropertyBag bag;
    bag.WriteProperty(u"Key", c.value, c.defaultValue);

    // Reading alone cannot tell a stored value from the default handed in, so the bag is also
    // asked for the entry itself.
    EXPECT_EQ(bag.Find(u"Key") != nullptr, c.stored);
    EXPECT_EQ(bag.ReadProperty(u"Key", c.defaultValue), c.value);
}

// Equality is strict about kind and value: -1 is not folded into 1 as another "true", and 0 is not
// the same as empty text. Treating either pair as equal would lose the written value on reading.
INSTANTIATE_TEST_SUITE_P(Values, MemoryPropertyBagWrite,
    testing::Values(WriteCase { "IntegerEqualToDefault", 2, 2, false },
        WriteCase { "IntegerOtherThanDefault", 3, 2, true },
        WriteCase { "BooleanTrueAgainstIntegerOne", -1, 1, true },
        WriteCase { "ZeroAgainstEmptyText", 0, std::u16string(), true },
        WriteCase {
            "TextEqualToDefault", std::u16string(u"xpAdd"), std::u16string(u"xpAdd"), false },
        WriteCase {
            "TextDifferingInCaseOnly", std::u16string(u"XPADD"), std::u16string(u"xpAdd"), true },
        WriteCase { "NoPictureAgainstNone", PicturePtr(), PicturePtr(), false },
        WriteCase { "PictureAgainstNone", Icon, PicturePtr(), true },
        WriteCase { "SamePictureObject", Icon, Icon, false },
        WriteCase { "AnotherPictureObjectThatLooksAlike", SameLookingIcon, Icon, true }),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST(MemoryPropertyBag, MissingKeyReadsAsTheDefault)
{
    MemoryPropertyBag bag { { u"caption", std::u16string(u"OK") } };
    EXPECT_EQ(bag.ReadProperty(u"ButtonStyle", 2), PropertyValue(2));
}

TEST(MemoryPropertyBag, KeysMatchWithoutRegardToAsciiCase)
{
    MemoryPropertyBag bag { { u"buttonstyle", 0 }, { u"XPColor_Hover", 5 } };

    EXPECT_EQ(bag.ReadProperty(u"ButtonStyle", 2), PropertyValue(0));
    EXPECT_EQ(bag.ReadProperty(u"BUTTONSTYLE", 2), PropertyValue(0));
    EXPECT_EQ(bag.ReadProperty(u"xpcolor_hover", 0), PropertyValue(5));
    // Folding is ASCII only: a Cyrillic key in another case is another key.
    bag.Set(u"Ключ", 1);
    EXPECT_EQ(bag.ReadProperty(u"ключ", 7), PropertyValue(7));
}

TEST(MemoryPropertyBag, WriteInAnotherCaseReplacesTheStoredValue)
{
    MemoryPropertyBag bag { { u"caption", std::u16string(u"Old") } };
    bag.WriteProperty(u"Caption", std::u16string(u"New"), std::u16string(u"xpAdd"));

    // The write must find "caption" under "Caption"; a case-sensitive search would leave two
    // entries here.
    EXPECT_EQ(bag.Size(), 1u);
    EXPECT_EQ(
        bag.ReadProperty(u"CAPTION", std::u16string()), PropertyValue(std::u16string(u"New")));
}

// A stale value under a key that is now left out would read back instead of the default.
TEST(MemoryPropertyBag, WritingTheDefaultRemovesAnEarlierValue)
{
    MemoryPropertyBag bag { { u"buttonstyle", 0 } };
    bag.WriteProperty(u"ButtonStyle", 2, 2);

    EXPECT_EQ(bag.Find(u"buttonstyle"), nullptr);
    EXPECT_EQ(bag.ReadProperty(u"ButtonStyle", 2), PropertyValue(2));
}

TEST(MemoryPropertyBag, ReadGivesTheStoredKindEvenWhenTheDefaultIsAnother)
{
    MemoryPropertyBag bag { { u"ButtonStyle", std::u16string(u"x") } };
    // The default does not convert or reject what is stored: text comes back although the caller
    // offered an integer.
    EXPECT_EQ(bag.ReadProperty(u"ButtonStyle", 2), PropertyValue(std::u16string(u"x")));
}

TEST(MemoryPropertyBag, KeepsTheOrderInWhichKeysWereFirstStored)
{
    MemoryPropertyBag bag;
    bag.WriteProperty(u"B", 1, 0);
    bag.WriteProperty(u"A", 1, 0);
    // Matches the first key, so the value becomes 2 in place. The entry keeps its position ahead
    // of "A" but takes the new spelling "b".
    bag.WriteProperty(u"b", 2, 0);

    // Fatal on failure, because the lines below index both entries.
    ASSERT_EQ(bag.Entries().size(), 2u);
    EXPECT_EQ(bag.Entries()[0].first, u"b");
    EXPECT_EQ(bag.Entries()[0].second, PropertyValue(2));
    EXPECT_EQ(bag.Entries()[1].first, u"A");
}

} // namespace

/*
 * Checks how typed settings turn values into the strings of the plain store and back. A value is
 * written through one setting object and then read through the raw store or a new object, so the
 * stored form is tested apart from its writer. The settings in a test share one key, so what one
 * leaves there is what the next one reads, and the order of the lines matters.
 */
#include "Game/TypedPrefs/Impl/ClassicPrefs.h"
#include "Game/TypedPrefs/Impl/SerializedPrefs.h"
#include "Game/TypedPrefs/Impl/TextPrefs.h"
#include "Platform/Prefs/Prefs.h"
#include "Schema/Wire/Snapshot.h"
#include "Support/WorldTest.h"

namespace Zorvala::TypedPrefs {
namespace {

class TypedPrefsTest : public WorldTest {
protected:
    template <class Setting, class T>
    void ExpectStoredAs(const T& value, const std::string& text) {
        Setting("key", {}).SetValue(value);
        EXPECT_EQ(_store.GetString("kZem_key"), text);
        EXPECT_TRUE(Setting("key", {}).GetValue() == value) << text;
    }

    PlainPrefs& _store = World::Get<PlainPrefs>();
};

TEST_F(TypedPrefsTest, EachTypeHasItsStoredForm) {
    // -2 is the byte FE followed by seven FF bytes, so the Base64 text holds the eight bytes with
    // the lowest first.
    ExpectStoredAs<LongPrefs>(int64_t{-2}, "/v////////8=");
    ExpectStoredAs<DateTimePrefs>(DateTime(1970, 1, 1), "621355968000000000");
    ExpectStoredAs<ColorPrefs>(Color{1, 0, 0.2f, 1}, "#FF0033FF");
    ExpectStoredAs<Vector3Prefs>(Vec3{1, -2.5f, 0.1f}, "1|-2.5|0.1");
    ExpectStoredAs<IntListPrefs>(std::vector{3, -1}, "3|-1");
    ExpectStoredAs<StringListPrefs>(std::vector<std::string>{"a", "", "b"}, "a||b");
    ExpectStoredAs<JsonPrefs<std::vector<int>>>(std::vector{1}, "[1]");
    ExpectStoredAs<GenericListPrefs<int>>(std::vector{1}, "WzFd");
    ExpectStoredAs<DictionaryPrefs<int, bool>>(OrderedMap<int, bool>{{1, true}}, "eyIxIjp0cnVlfQ==");

    // Reset writes the default itself, which the settings below read as the integer 3 and as true.
    EnumPrefs<AuthType>("key", AuthType::Google).Reset();
    EXPECT_EQ(IntPrefs("key", 0).GetValue(), 3);
    EXPECT_TRUE(BoolPrefs("key", false).GetValue());
    IntPrefs("key", 0).DeleteKey();
    EXPECT_EQ(FloatPrefs("key", 1.5f).GetValue(), 1.5f);
}

TEST_F(TypedPrefsTest, AMomentIsStoredAsItsOwnClockReadsItWithoutItsZone) {
    // Eight hours are 288,000,000,000 ticks of 100 ns, exactly how far this text lies above the
    // one for midnight; the offset itself is dropped.
    DateTimePrefs("key", {}).SetValue(*DateTime::Parse("1970-01-01T08:00:00+08:00"));
    EXPECT_EQ(_store.GetString("kZem_key"), "621356256000000000");
    EXPECT_EQ(DateTimePrefs("key", {}).GetValue().ToIso(), "1970-01-01T08:00:00Z");
}

TEST_F(TypedPrefsTest, AnEnumerationMemberThatNoIntHoldsIsRefusedAndNothingIsWritten) {
    enum class Wide : int64_t { Low = -3, High = int64_t{1} << 32 };
    enum class Unsigned : uint32_t { High = 0x8000'0000 };
    EnumPrefs<Wide>("key", Wide::Low).Reset();
    EXPECT_THROW(EnumPrefs<Wide>("key", {}).SetValue(Wide::High), std::overflow_error);
    // 0x80000000 is 2147483648, one more than the largest int.
    EXPECT_THROW(EnumPrefs<Unsigned>("key", {}).SetValue(Unsigned::High), std::overflow_error);
    EXPECT_EQ(IntPrefs("key", 0).GetValue(), -3);

    IntPrefs("key", 0).SetValue(42);
    EXPECT_EQ(EnumPrefs<Wide>("key", Wide::Low).GetValue(), Wide{42}) << "a number that names no member";
}

TEST_F(TypedPrefsTest, ADamagedTextFallsBackOnTheDefault) {
    StringPrefs("key", "").SetValue("1|2");
    // Only the missing third part comes from the default.
    EXPECT_EQ(Vector3Prefs("key", {7, 8, 9}).GetValue(), (Vec3{1, 2, 9}));
    EXPECT_EQ(LongPrefs("key", 7).GetValue(), 7);
    EXPECT_EQ(ColorPrefs("key", Color::Rgb(0)).GetValue(), Color::Rgb(0));
    EXPECT_THROW(DateTimePrefs("key", {}).GetValue(), std::invalid_argument);
    EXPECT_THROW(GenericListPrefs<int>("key", {}).GetValue(), JsonException);
    // An empty list reads back as the default, not as an empty list.
    EXPECT_EQ(IntListPrefs("key", {7}).SetValue({}).GetValue(), std::vector{7});
    EXPECT_EQ(_log.TakeErrors().size(), 3u);
}

}  // namespace
}  // namespace Zorvala::TypedPrefs

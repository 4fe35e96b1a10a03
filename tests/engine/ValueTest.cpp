/*
 * Checks that values survive a round trip through the XML cache format, that broken or oversized
 * documents give an error, and that the array helpers find, remove and draw the right items. The
 * serializer tests share one serializer that knows a single class, whose defaults fill in what a
 * document lacks. The searches are compared by address, so they show which item was found and not
 * merely an equal one.
 */
#include "engine/ArrayUtil.h"
#include "engine/XMLSerializer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace nautelo::test {
namespace {

using testing::ElementsAre;

const ModelClass buoyClass{"sea.Buoy", {{"name", ""}, {"depth", 0}, {"lights", ValueList()}}};
const XMLSerializer serializer({&buoyClass});

std::string repeated(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

TEST(Serializer, WritesTheCacheFormatAndReadsItBack)
{
    Record buoy(buoyClass);
    buoy["name"] = "A & <B>";
    buoy["depth"] = 1.25;
    // The null at index 1 is not written: the keys go from 0 to 2, and reading must restore the
    // gap as a null. 3e9 is beyond a 32-bit int and is written as a Number, while the type on "5"
    // keeps it from coming back as a number.
    const Value value = ValueList{
        buoy, Value(), Record{{"i", -5}, {"n", 5.5}, {"big", 3e9}, {"s", "5"}, {"b", false}}};

    const auto text = serializer.toXML(value);
    EXPECT_EQ(text, R"(<Array>
  <element key="0">
    <sea.Buoy>
      <name>A &amp; &lt;B&gt;</name>
      <depth>1.25</depth>
      <lights>
        <Array />
      </lights>
    </sea.Buoy>
  </element>
  <element key="2">
    <Object>
      <element key="i" type="int">-5</element>
      <element key="n" type="Number">5.5</element>
      <element key="big" type="Number">3000000000</element>
      <element key="s" type="String">5</element>
      <element key="b" type="Boolean">false</element>
    </Object>
  </element>
</Array>)");
    EXPECT_EQ(*serializer.fromXML(text), value);
}

TEST(Serializer, DropsNullsBlanksAndUnknownMembersButKeepsNaN)
{
    const auto record =
        serializer.fromXML(serializer.toXML(Record{{"none", {}}, {"text", " a b "}}));
    EXPECT_EQ(*record, Value(Record{{"text", "a b"}}));

    const auto buoy =
        serializer.fromXML("<sea.Buoy><!-- a --><colour>red</colour><depth>NaN</depth></sea.Buoy>");
    // NaN is unequal even to itself, so comparing whole records would fail here.
    EXPECT_TRUE(std::isnan(*(*buoy)["depth"].get<double>()));
    EXPECT_TRUE((*buoy)["colour"].isNull());
    EXPECT_EQ((*buoy)["lights"], Value(ValueList()));
}

TEST(Serializer, RefusesBrokenAndGreedyDocuments)
{
    const auto entryAt = [](const std::string& key) {
        return R"(<Array><element key=")" + key + R"(" type="int">1</element></Array>)";
    };
    // An index decides how long its list must be, so a short document can ask for a vast one: key
    // 2000000000 needs over two thousand million places, and each inner list with key 9000 needs
    // 9001. The last document is well formed but nests 100,000 lists.
    for (const std::string& document : std::vector<std::string>{
             "",
             "<Array><element key=\"0\">",
             "<sea.Whale/>",
             "<Array><element key=\"0\"/></Array>",
             entryAt("2000000000"),
             entryAt("-1"),
             "<Array>" + repeated("<element key=\"0\">" + entryAt("9000") + "</element>", 2)
                 + "</Array>",
             repeated("<Array><element key=\"0\">", 100'000) + "<Array/>"
                 + repeated("</element></Array>", 100'000),
         })
        EXPECT_FALSE(serializer.fromXML(document)) << document.substr(0, 80);
}

TEST(PropertySearch, WalksDottedPathsAndPassesOverWhatLacksThem)
{
    const auto spot = [](Value id) { return Record{{"spot", Record{{"id", std::move(id)}}}}; };
    const Value list =
        ValueList{Value(), Record{{"spot", {}}}, spot("7"), spot(7), spot(0), spot("07")};

    EXPECT_EQ(ArrayUtil::getFirstByProperty(list, "spot.id", 7), &list.at(2));
    EXPECT_THAT(ArrayUtil::getByProperty(list, "spot.id", "7"),
                ElementsAre(&list.at(2), &list.at(3)));
    // Numbers and their text match each other, so 7 finds "7", but "07" is not "7". An empty text
    // matches neither the 0 at index 4 nor the null spot at index 1.
    EXPECT_EQ(ArrayUtil::getFirstByProperty(list, "spot.id", 0), &list.at(4));
    EXPECT_EQ(ArrayUtil::getFirstByProperty(list, "spot.id", ""), nullptr);
    EXPECT_EQ(ArrayUtil::getFirstByProperty(Value(), "spot", 7), nullptr);
    EXPECT_TRUE(ArrayUtil::hasRequired(spot(7), PropertyRequirement("id", 7)));
}

TEST(PropertySearch, RemovesAndDrawsItems)
{
    // Removing all 1s leaves the text "1", removing 2 takes one of the two, and "water" with its
    // line break takes only "low water". Drawing three of the three items left must give each
    // once.
    ValueList list{1, "1", 2, 1, 2, "low water", "high water"};
    ArrayUtil::removeAllSimilarItem(list, 1);
    ArrayUtil::removeItem(list, 2);
    ArrayUtil::removeStringItem(list, "water\r\n");
    ASSERT_EQ(list, (ValueList{"1", 2, "high water"}));

    std::mt19937 random;
    EXPECT_THAT(ArrayUtil::getRandomItems(list, 3, random),
                testing::UnorderedElementsAre(&list[0], &list[1], &list[2]));
}

} // namespace
} // namespace nautelo::test

/*
 * Feeds small map texts to ImportMap and checks the resulting values and the errors for damaged
 * input. Import wraps a few objects in a complete map of 33 by 18 tiles of 16 pixels, so the tests
 * state only what matters to them. Error messages are matched from their beginning, where the file
 * name and, if known, the line stand.
 */
#include "engine/level/map_importer.h"

#include <gmock/gmock.h>

namespace cinnabar {
namespace {

std::vector<Value> Import(const std::string& objects, const std::string& property = "extends") {
    return ImportMap(
        "<map width='33' height='18' tilewidth='16' tileheight='16'>\n"
        "<properties><property name='" +
            property +
            "' value='Hall'/></properties>\n"
            "<objectgroup name='Things'>\n" +
            objects + "</objectgroup></map>",
        "room.tmx");
}

TEST(MapImporter, ObjectsBecomeChildrenOfTheirLayerInUnitsWithYUp) {
    const Value room = Import(R"(
        <object type="Spawner" x="40" y="224"><properties>
          <property name="Integer" type="int" value="70001"/>
          <property name="Body.size" value="[2, 3]"/>
        </properties><point/></object>
        <object class="Spikes" x="64" y="224" width="48" height="32"/>)")
                           .at(0);

    const auto things = room["children"]["Things"]["children"].AsMap();
    ASSERT_EQ(things.size(), 2u);
    // Pixels become tiles and y is turned upwards from the map's bottom edge: 40 / 16 = 2.5 and
    // (18 * 16 - 224) / 16 = 4.
    EXPECT_EQ(things[0].value["position"].AsVec2(), Vec2(2.5f, 4));
    // A plain property name goes under LevelFields, while a dotted one such as Body.size is split
    // into nested keys.
    EXPECT_EQ(things[0].value["LevelFields"]["Integer"].AsInt(), 70001);
    EXPECT_EQ(things[0].value["Body"]["size"].AsVec2(), Vec2(2, 3));
    EXPECT_EQ(things[0].value["Body"]["size"].Where().line, 7);
    EXPECT_EQ(things[1].value["extends"].AsString(), "Spikes");
    // An object with a size is placed at the centre of its bottom left tile, not of the whole
    // rectangle: its left edge is at 4 and its bottom at 4 - 2 = 2, and half a tile is added to
    // both.
    EXPECT_EQ(things[1].value["position"].AsVec2(), Vec2(4.5f, 2.5f));
    EXPECT_EQ(things[1].value["Span"]["size"].AsVec2(), Vec2(3, 2));
}

TEST(MapImporter, AMapThatExtendsNothingIsOnlyAGrid) {
    EXPECT_TRUE(Import("", "author").empty());
}

TEST(MapImporter, FaultsNameTheirLine) {
    for (const std::string object : {"<object x='0' y='0'/>", "<object type=Unquoted/>"})
        EXPECT_THAT([&] { Import(object); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("room.tmx:4")));
}

TEST(MapImporter, ATruncatedGarbledOrWronglyTypedRoomIsNamed) {
    const std::string whole =
        "<map width='33' height='18' tilewidth='16' tileheight='16'>\n"
        "<properties><property name='extends' value='Hall'/></properties>\n"
        "<objectgroup name='Things'><object type='Spawner' x='40' y='224'/></objectgroup>"
        "</map>";
    // The binary sample is given its length of 6 because it contains a zero byte, at which a plain
    // literal would end. For these inputs only the file name is required in the message, not a
    // line.
    for (const std::string& damaged :
         {whole.substr(0, whole.size() / 2), whole.substr(0, 20), std::string("\xff\xfe<\x00m\x01", 6),
          std::string(), whole.substr(0, whole.find("x='40'")) + "x='left'/></objectgroup></map>"}) {
        EXPECT_THAT([&] { ImportMap(damaged, "room.tmx"); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("room.tmx")))
            << damaged;
    }
}

}  // namespace
}  // namespace cinnabar

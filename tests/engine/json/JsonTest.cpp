/*
 * Writes and reads sample records to pin down the JSON format and what happens to bad input. A
 * type lists its members once in Fields, which serves both directions, and the defaulted
 * comparisons let whole records be checked at once. Wrong values inside a document leave the
 * defaults, while a wrong document gives no result.
 */
#include "engine/json/Json.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

enum class Kind { Plain, Rare };

struct Part {
    int id = 7;

    void Fields(JsonFields& field) { field("id", id); }
    bool operator==(const Part&) const = default;
};

struct Record {
    std::string name = "none";
    int count = 1;
    std::int64_t big = 2;
    float ratio = 0.1f;
    bool on = true;
    Kind kind = Kind::Plain;
    std::vector<Part> parts;

    void Fields(JsonFields& field) {
        field("name", name)("count", count)("big", big)("ratio", ratio)("on", on)("kind", kind)("parts", parts);
    }
    bool operator==(const Record&) const = default;
};

TEST(Json, WritesCompactlyInFieldOrderAndReadsItBack) {
    // The big number is 2^53 + 1, which a double cannot hold, so it must stay an integer
    // throughout. The float must come out as 0.35, not as the 0.34999999 it becomes when widened.
    const Record record{"Rồng \"{\n", -3, 9007199254740993, 0.35f, false, Kind::Rare, {{1}, {2}}};
    const std::string text = Json::Write(record);
    EXPECT_EQ(text, R"({"name":"Rồng \"{\n","count":-3,"big":9007199254740993,"ratio":0.35,"on":false,"kind":1,)"
                    R"("parts":[{"id":1},{"id":2}]})");
    EXPECT_EQ(Json::Read<Record>(text), record);
    EXPECT_EQ(Json::Write(std::vector<Part>{}), "[]");
}

TEST(Json, KeepsDefaultsForWhatIsMissingUnknownOrOfTheWrongKind) {
    // The last text holds numbers too large for their fields, such as 3000000000 for an int that
    // ends at 2147483647: they are dropped, not wrapped or clamped.
    for (const char* text : {"{}", R"({"other":[1,{"count":5}]})",
                             R"({"name":1,"count":"x","big":null,"ratio":[],"on":"no","kind":{},"parts":3})",
                             R"({"count":3000000000,"big":18446744073709551615,"ratio":1e300,"kind":1e30})"})
        EXPECT_EQ(Json::Read<Record>(text), Record{}) << text;
    EXPECT_EQ(Json::Read<Part>(R"({"id":3.0})")->id, 3);
}

TEST(Json, RefusesWhatIsNotTheWantedDocument) {
    for (const char* text : {"", "{", "[]", "null", "{} x"})
        EXPECT_FALSE(Json::Read<Record>(text)) << text;
    EXPECT_FALSE(Json::Read<std::vector<Part>>("{}"));
    // A parser that recursed for each bracket could run out of stack here instead of refusing.
    EXPECT_FALSE(Json::Read<Record>(std::string(100000, '[')));
}

TEST(Json, ReadsSharedRecordsThatAreNeverNull) {
    const auto parts = Json::Read<std::vector<std::shared_ptr<Part>>>(R"([{"id":1},null])").value();
    // The null element became a Part with its default id of 7.
    EXPECT_EQ(Json::Write(parts), R"([{"id":1},{"id":7}])");
    EXPECT_TRUE(parts[1]);
}

} // namespace

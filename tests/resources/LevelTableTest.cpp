/*
 * Loads a two-row level table through DataManager and formats it back, which shows that no field
 * and no row order is lost. The fault cases each spoil one detail of that same table, so the
 * expected message can name the row and the field. Each test puts its table in the store before it
 * calls LoadAll.
 */
#include "resources/DataManager.h"
#include "support/EngineTest.h"

using testing::HasSubstr;

namespace {

constexpr const char* kFile = "BinConfigData/chapter.json";

// The guide's chapter, whose ids are not in ascending order.
const std::string kTable = R"([
{"id":9,"chapter":1001,"custom":1,"matrixLayerParam":[[0]],"matrixCardLayout":[[2,1]],"matrixPropCard":[0,0],"matrixFixedCardLayout":[101,101],"TimeBar":30},
{"id":5,"chapter":1001,"custom":2,"matrixLayerParam":[[],[]],"matrixCardLayout":[[1,2],[1,3]],"matrixPropCard":[1,2],"matrixFixedCardLayout":[102,102,3],"TimeBar":60}
]
)";

// Replaces the last occurrence, so text found in both rows changes in the second. The text must
// occur: otherwise rfind gives npos and replace throws.
std::string Changed(std::string_view from, std::string_view to) {
    std::string table = kTable;
    return table.replace(table.rfind(from), from.size(), to);
}

using LevelTable = EngineTest;

}  // namespace

TEST_F(LevelTable, KeepsEveryFieldAndTheStoredOrder) {
    AddFile(kFile, kTable);
    DataManager& data = DataManager::Ins();
    data.LoadAll();
    EXPECT_EQ(FormatLevelTable(data.p_chapter.value()), kTable);
    EXPECT_EQ(data.GetChapterItemByID(5)->TimeBar, 60);

    EXPECT_EQ(data.GetChapterItemByID(7), nullptr);
    EXPECT_EQ(mLog.Take("can't find the id 7 in chapter"), 1);
}

TEST_F(LevelTable, RowsOutOfLevelOrderKeepTheirPlaces) {
    std::string swapped = Changed(R"("custom":2)", R"("custom":1)");
    // Both rows now hold custom 1, and find hits the first of them; the 10 is the length of
    // "custom":1 with its quotes.
    swapped.replace(swapped.find(R"("custom":1)"), 10, R"("custom":2)");
    AddFile(kFile, swapped);
    DataManager::Ins().LoadAll();
    EXPECT_EQ(FormatLevelTable(DataManager::Ins().p_chapter.value()), swapped);
    // Dict starts with the stored first row, id 9, although the other row has both the lower id
    // and the lower custom.
    EXPECT_EQ(DataManager::Ins().p_chapter->Dict.begin()->second.custom, 2);
}

TEST_F(LevelTable, AFaultNamesItsRowAndLoadsNothing) {
    // The value 4294967356 is 2^32 + 60: cut to 32 bits it would pass as the valid 60, so the
    // range has to be checked before narrowing.
    const std::pair<std::string, const char*> kCases[] = {
        {"[{", "parse error"},
        {"{}", "not a list of rows"},
        {"[3]", "row 1: id is missing"},
        {Changed(R"("id":5)", R"("id":9)"), "row 2 (id 9): the id is taken"},
        {Changed(R"(1001,"custom":2)", R"(1,"custom":1)"), "row 2 (id 5): chapter 1 ends after 1"},
        {Changed("[[],[]]", "[]"), "row 2 (id 5): matrixLayerParam"},
        {Changed("[[],[]]", "[[],[],[]]"), "row 2 (id 5): matrixCardLayout needs"},
        {Changed("[1,3]", "[1,11]"), "row 2 (id 5): matrixCardLayout must"},
        {Changed("[1,3]", "[1,4]"), "row 2 (id 5): matrixFixedCardLayout"},
        {Changed("[0,0]", "[0]"), "row 1 (id 9): matrixPropCard"},
        {Changed("[0,0]", "0"), "row 1 (id 9): matrixPropCard must be a list"},
        {Changed(":60", ":0"), "row 2 (id 5): TimeBar must be positive"},
        {Changed(":60", ":1.5"), "row 2 (id 5): TimeBar must hold whole"},
        {Changed(":60", ":4294967356"), "row 2 (id 5): TimeBar must hold whole"},
    };
    for (const auto& [table, message] : kCases) {
        // Adding a file under a name already in use replaces it, so each round loads its own
        // table.
        AddFile(kFile, table);
        EXPECT_THAT([] { DataManager::Ins().LoadAll(); },
                    testing::ThrowsMessage<LevelTableError>(HasSubstr(message)));
    }
    EXPECT_FALSE(DataManager::Ins().p_chapter);
    EXPECT_THAT([] { DataManager::Ins().Load("absent"); },
                testing::ThrowsMessage<LevelTableError>(HasSubstr("absent.json is missing")));
}

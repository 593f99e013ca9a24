// Loads the level table once, at start-up, and holds it for the rest of the run.
#pragma once

#include <optional>
#include <string_view>

#include "resources/LevelTable.h"
#include "util/Singleton.h"

class DataManager : public Singleton<DataManager> {
public:
    // The game cannot run without its levels: a missing or faulty table throws a LevelTableError.
    void LoadAll();
    // Reads the table "BinConfigData/" + name anew at every call.
    QXExcelDataClass::chapter Load(std::string_view name) const;
    // Logs an error and answers null when there is no such row.
    const QXExcelDataClass::chapterItem* GetChapterItemByID(int id) const;

    // Empty until `LoadAll` has succeeded.
    std::optional<QXExcelDataClass::chapter> p_chapter;
};

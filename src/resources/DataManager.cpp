/*
 * Reads tables from the built-in store, has ParseLevelTable check them, and looks up rows in the
 * one LoadAll kept.
 */
#include "resources/DataManager.h"

#include <fmt/core.h>

#include "engine/Console.h"
#include "engine/io/Assets.h"

void DataManager::LoadAll() { p_chapter = Load("chapter"); }

QXExcelDataClass::chapter DataManager::Load(std::string_view name) const {
    const std::string file = fmt::format("BinConfigData/{}.json", name);
    const engine::Blob stored = engine::Assets::Get().Read(file);
    if (!stored) throw LevelTableError(fmt::format("level table: {} is missing", file));
    return ParseLevelTable(stored.bytes);
}

const QXExcelDataClass::chapterItem* DataManager::GetChapterItemByID(int id) const {
    // Before LoadAll succeeds, an id is treated like an unknown one: logged and answered with
    // null.
    const auto* row = p_chapter ? p_chapter->Dict.Find(id) : nullptr;
    if (!row) engine::Console::Error(fmt::format("can't find the id {} in chapter", id));
    return row;
}

/*
 * Holds the parts of the record conversion that need no template: padding while writing and
 * reading, bounded reads from the input, and the errors for fields that cannot be converted.
 */
#include "util/XConvert.h"

#include "util/LogMgr.h"
#include "util/TextEncoding.h"
#include "util/TypeName.h"

namespace Vorn::Utilities {

void XConvert::Level::Align(size_t to) {
    alignment = std::max(alignment, to);
    // Packing limits the padding but not the recorded alignment: 5 bytes aligned to 8 under
    // packing 4 grow to 8, and 8 is recorded.
    bytes.resize(Padded(bytes.size(), std::min(to, packing)));
}

std::string_view XConvert::Cursor::Take(size_t count) {
    if (offset + count > bytes.size()) throw std::out_of_range("the record runs past the end of its bytes");
    offset += count;
    return bytes.substr(offset - count, count);
}

std::string XConvert::Cursor::TakeText(size_t count) {
    std::string text = TextEncoding::ValidUtf8(Take(count));
    // For a text of zeros alone, npos + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    return text.erase(0, text.find_first_not_of('\0'));
}

void XConvert::Align(Cursor& cursor, size_t to, size_t packing, size_t& levelAlignment) {
    levelAlignment = std::max(levelAlignment, to);
    cursor.offset = Padded(cursor.offset, std::min(to, packing));
}

void XConvert::Fail(const std::type_info& record, const char* field, std::string_view fault) {
    throw std::invalid_argument(fmt::format("{}::{}{}", TypeName(record), field, fault));
}

void XConvert::FailUnsupported(const std::type_info& record, const char* field, const std::type_info& kind,
                               bool isScalar) {
    // Only a scalar's message names the field and its type; others name just the record.
    if (isScalar) Fail(record, field, " not support typeof " + TypeName(kind));
    throw std::invalid_argument("not support typeof " + TypeName(record));
}

void XConvert::Report(const std::exception& failure) { LogMgr::Ins().LogInfo(failure.what()); }

}  // namespace Vorn::Utilities

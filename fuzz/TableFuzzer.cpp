// A table can be replaced by a download: any bytes must load safely, every cell must be safe to read as any type, and
// every text must be safe to use as a format.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/TextFormat.h"
#include "core/table/DBFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DBFile table;
    const bool loaded = table.CreateDBFromMemory({reinterpret_cast<const char*>(data), size});
    const bool keyedByNumber = loaded && DBFile::isWholeNumber(table.columnTypes().front());

    for (const Row row : table.rows()) {
        if (keyedByNumber && table.GetFieldsByIndexKey(row.key()) != row) std::abort();
        for (int column = -1; column <= table.GetFieldsNum(); ++column) {
            const std::string& text = row.text(column);
            const std::string formatted = formatText(text, row.integer(column), text, row.real(column), row.key());
            if (formatted.size() > kLongestFormattedText) std::abort();
        }
    }
    return 0;
}

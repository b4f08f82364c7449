/*
 * Reads the whole file into memory and hands its bytes to the parser.
 */
#include "core/DataBase.h"

#include "engine/service/Files.h"

bool DataBase::CreateDBFromFile(std::string_view name) {
    const auto bytes = engine::Files::read(name);
    return bytes && !bytes->empty() && CreateDBFromMemory(*bytes);
}

// One of the game's tables, read from a file on the engine's search paths.
#pragma once

#include <string_view>

#include "core/table/DBFile.h"

class DataBase : public DBFile {
public:
    using DBFile::DBFile;

    // False for a missing or empty file, and for one that does not parse.
    bool CreateDBFromFile(std::string_view name);
};

// The pictures of a hero or monster, all named after the one picture cell of its table row.
#pragma once

#include <string>
#include <string_view>

// Each is empty when the cell holds no picture name.
std::string headPicture(std::string_view cell);
// A monster's cell may name a picture of another format, but its head is a PNG.
std::string monsterHeadPicture(std::string_view cell);
std::string bodyPicture(std::string_view cell);
// The small icon on the battlefield's step bar.
std::string markerPicture(std::string_view cell);

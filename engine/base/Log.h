// The log, and the report of content that was asked for but is missing or damaged. Safe on any thread.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

enum class LogLevel { Info, Warning, Error };
enum class Asset { Picture, Sheet, Font, Sound, Text, Layout, Binding, Table };

using LogSink = std::function<void(LogLevel, std::string_view line)>;
using MissingAssetSink = std::function<void(Asset, std::string_view name)>;

// Both return the sink that was in place. Without a log sink, lines go to standard error.
LogSink setLogSink(LogSink sink);
MissingAssetSink setMissingAssetSink(MissingAssetSink sink);

void writeLog(LogLevel level, std::string_view line);

// Logs the asset by name and tells the sink, which is how a strict run learns of it.
void reportMissing(Asset kind, std::string_view name);

// Texts, numbers and enumerators, joined into one text.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    [[maybe_unused]] const auto append = [&text]<class Piece>(const Piece& piece) {
        if constexpr (std::is_enum_v<Piece>) {
            text += std::to_string(static_cast<long long>(piece));
        } else if constexpr (std::is_arithmetic_v<Piece> && !std::same_as<Piece, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

template <class... Pieces>
void logInfo(const Pieces&... pieces) {
    writeLog(LogLevel::Info, concat(pieces...));
}

template <class... Pieces>
void logWarning(const Pieces&... pieces) {
    writeLog(LogLevel::Warning, concat(pieces...));
}

template <class... Pieces>
void logError(const Pieces&... pieces) {
    writeLog(LogLevel::Error, concat(pieces...));
}

}  // namespace engine

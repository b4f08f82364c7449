// Cuts the input into frames and reads each into a pooled message. A bad frame costs exactly that frame and leaves one
// line in the log; one that is unknown or too long is discarded as it arrives, never stored whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "net/PacketClientFactoryManager.h"

class InputStream;
struct FrameHeader;

class FrameReader {
public:
    // The message is good only during the call. Answering false stops the reading.
    using Handler = std::function<bool(const Packet&)>;

    // Reads until no whole frame is left or one is rejected; the next call goes on from there.
    void _ProcessPacketData(InputStream& input, const Handler& handle);

    // The ring size that holds the longest frame that is accepted.
    std::size_t ringSizeNeeded() const;

private:
    bool readFrame(InputStream& input, const Handler& handle);
    bool reject(InputStream& input, const FrameHeader& header, std::string_view reason);
    void discardArrived(InputStream& input);

    PacketClientFactoryManager mFactories;
    std::uint64_t mBytesToDiscard = 0;
};

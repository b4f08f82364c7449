/*
 * Handles what Wire's inline move cannot: appending a writer's fields and stopping a reader after
 * a fault.
 */
#include "server/Common/Wire.h"

void Wire::fail(std::string_view reason) {
    if (ok()) mFault = reason;
    // With nothing left to read, later fields end in writeOrFail and stay unchanged.
    mEnd = mNext;
}

void Wire::writeOrFail(const void* field, std::size_t size) {
    if (isReading()) return fail("the body ends inside a field");
    const auto* bytes = static_cast<const std::uint8_t*>(field);
    mOut->insert(mOut->end(), bytes, bytes + size);
}

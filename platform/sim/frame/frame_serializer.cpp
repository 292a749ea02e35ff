/*
 * Grows the writer's buffer and takes bytes for the reader, with a bounds check before anything is
 * copied.
 */
#include "platform/sim/frame/frame_serializer.h"

namespace romp {

void FrameWriter::Grow(size_t extra) { buffer.resize(2 * (used + extra)); }

ByteView FrameReader::ReadBytes(size_t size) {
    Require(size <= left.size());
    if (!ok) return {};
    const ByteView taken = left.first(size);
    left = left.subspan(size);
    return taken;
}

void FrameReader::ReadInto(void* target, size_t size) {
    // After a failure the target keeps its value.
    if (const ByteView bytes = ReadBytes(size); !bytes.empty()) std::memcpy(target, bytes.data(), size);
}

}  // namespace romp

#ifndef PAVOLEN_CORE_FRAMESINK_H
#define PAVOLEN_CORE_FRAMESINK_H

struct YuvFrame;
struct ZoomState;

// Something that shows decoded pictures of a live stream: a pane's renderer.
//
// The viewer list of a DevStreamSlot holds opaque pointers, because the device
// record itself also joins that list while local recording takes the stream.
// A pane joins as `viewerKey(sink)`; the decode fan-out skips the record's own
// address and hands every other entry back through `sinkFromViewer`.
class FrameSink
{
public:
    virtual ~FrameSink();

    // Called on the player's decode thread while the slot's mutex is held.
    // planeLayout: 0 two planes (Y and interleaved UV), 1 three planes.
    // zoom: the digital-zoom state of the record that owns the stream.
    virtual void pushYuvFrame(const YuvFrame *frame, int planeLayout, const ZoomState *zoom) = 0;
};

inline void *viewerKey(FrameSink *sink)
{
    return static_cast<void *>(sink);
}

inline FrameSink *sinkFromViewer(void *viewer)
{
    return static_cast<FrameSink *>(viewer);
}

#endif // PAVOLEN_CORE_FRAMESINK_H

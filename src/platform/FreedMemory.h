#pragma once

namespace platform {

// Hands the pages of memory the program has freed back to the system. The
// allocator keeps freed memory for later use; after a large window is built
// from its design, the design's memory is not needed again soon.
void returnFreedMemory();

} // namespace platform

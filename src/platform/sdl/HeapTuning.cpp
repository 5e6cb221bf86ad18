#include "platform/sdl/HeapTuning.h"

#include <malloc.h>

namespace trevolo::sdl {

void keepBigBlocksMapped() {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

}  // namespace trevolo::sdl

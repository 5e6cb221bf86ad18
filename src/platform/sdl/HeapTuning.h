#pragma once

namespace trevolo::sdl {

// Decoded images and textures come and go in blocks of a few hundred kilobytes. glibc would
// raise its mmap threshold past them after the first is freed and then keep their pages in
// the heap for good; a fixed threshold hands each one back to the system when freed. Call
// once, before the window opens.
void keepBigBlocksMapped();

}  // namespace trevolo::sdl
